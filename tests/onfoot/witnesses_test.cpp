// Witnesses of the player's attacks on a base: who sees, what it costs, what they
// say, who comes; and the victim's cry for help.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fightfixture.h"
#include "onfoot/closeblow.h"
#include "onfoot/combat.h"
#include "onfoot/onfootworld.h"
#include "onfoot/sight.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "world/baseprofiles.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

// Fixture for every test below: the player at (10,10), a shopkeeper victim one cell east at
// (11,10), base class 3, current base 4, no bans, player gender 1. Loops call SetUp again for each
// case, so every case starts from this same world rather than from what the case before left.
struct WitnessTest : FightTest {
    // Index of the victim character that Person returns; SetUp replaces it each time it runs.
    uint8_t Victim = 0;
    void SetUp() override {
        FightTest::SetUp();
        BaseClass = 3;
        CurrentBase = 4;
        // Zeroing the bans first lets the killing tests read BannedFromBase[4] as only what the
        // witnessed act added.
        BannedFromBase.Fill(0);
        PlayerGender = 1;
        PlacePlayer(10, 10);
        Victim = Person("Shopkeeper", 11, 10);
        LightUp();
    }
    void TearDown() override {
        // BannedFromBase is cleared again on the way out so that a ban raised here does not carry
        // into a later test.
        BannedFromBase.Fill(0);
        FightTest::TearDown();
    }
};

// Each case puts one character of the role at (10,15), on the player's column. Any blocker goes at
// (10,12), between the player at (10,10) and that character. Attacker index 0 is the player.
TEST_F(WitnessTest, WhoWitnessesAnAttack) {
    struct Case {
        const char* name;
        const char* role;
        uint8_t blinded, stunned, unconscious;
        int blocker;  // 0 none, 1 a wall, 2 a person, 3 smoke on the line
        bool guardsPlayer;
        bool witness;
    } cases[] = {
        {"a police officer in view", "Police Officer", 0, 0, 0, 0, false, true},
        {"blind", "Police Officer", 91, 0, 0, 0, false, false},
        {"stunned", "Police Officer", 0, 91, 0, 0, false, false},
        {"senseless", "Police Officer", 0, 0, 51, 0, false, false},
        {"behind a wall", "Police Officer", 0, 0, 0, 1, false, false},
        {"behind a person", "Police Officer", 0, 0, 0, 2, false, false},
        {"behind smoke", "Police Officer", 0, 0, 0, 3, false, false},
        {"the player's own bodyguard", "Bodyguard", 0, 0, 0, 0, true, false},
    };
    for (const Case& k : cases) {
        // The fixture's SetUp has already run once, so this call only gives each case a fresh
        // world.
        SetUp();
        uint8_t w = Person(k.role, 10, 15);
        CharacterRecord& c = Characters[w];
        c.Blinded = k.blinded;
        c.Stunned = k.stunned;
        c.Unconscious = k.unconscious;
        // GuardedCharacter 0 makes this bodyguard the player's own guard, and the case expects
        // such a guard never to report the player.
        if (k.guardsPlayer) c.GuardedCharacter = 0;
        if (k.blocker == 1) WalkingMap[10][12].SeeThrough = false;
        if (k.blocker == 2) Person("Crowd", 10, 12);
        // Smoke of density 5 on the base itself, not on a ship. SmokeCount is set from the
        // vector's size so that the count and the records agree.
        if (k.blocker == 3) {
            SmokeRecord s;
            s.X = 10;
            s.Y = 12;
            s.Density = 5;
            s.ShipIndex = OnTheBase;
            s.ShipTag = NoShipTag;
            s.ShipInFighterTable = false;
            Smoke.push_back(s);
            SmokeCount = static_cast<uint16_t>(Smoke.size());
        }
        // RallyBystanders returns the index of the reporting character, or 0 when nobody reports,
        // so comparing with w tells whether this character was the reporter.
        EXPECT_EQ(RallyBystanders(Victim, 0, true) == w, k.witness) << k.name;
    }
    // Anybody else pays attention two times in three.
    int seen = 0;
    // A plain patron with nothing in the way should report in about two of three seeds. A
    // tolerance of 0.06 over 600 seeds accepts 364 to 436 reports.
    for (uint32_t seed = 1; seed <= 600; seed++) {
        SetUp();
        uint8_t w = Person("Patron", 10, 15);
        SeedRandom(seed);
        if (RallyBystanders(Victim, 0, true) == w) seen++;
    }
    EXPECT_NEAR(seen / 600.0, 2.0 / 3, 0.06);
}

TEST_F(WitnessTest, TheReporterStandsWhereThePlayerSeesHim) {
    uint8_t officer = Person("Police Officer", 10, 15);
    EXPECT_EQ(RallyBystanders(Victim, 0, true), officer);
    // The room scrolled off the screen: the officer still sees, but nobody reports the player.
    ViewOriginX = 20;
    ASSERT_FALSE(IsCellVisible(10, 15));
    EXPECT_EQ(RallyBystanders(Victim, 0, true), 0);
    // Another attacker than the player is reported from anywhere.
    uint8_t thug = Person("Thug", 10, 11);
    EXPECT_EQ(RallyBystanders(Victim, thug, true), officer);
}

// A witnessed assault costs 2000. Hitting a police officer costs 5000 even with no witness. The
// four base classes the cases name as pirate, prison, research and hideout bases fine nothing and
// record no offence.
TEST_F(WitnessTest, AssaultFinesAndLinesByBaseAndWitness) {
    struct Case {
        const char* name;
        uint8_t baseClass;
        const char* victimRole;
        const char* witnessRole;
        bool guardsVictim;
        int32_t fine;
        uint8_t offence;
    } cases[] = {
        {"a patron saw it", 3, "Shopkeeper", "Patron", false, 2000, AssaultOffence},
        {"a police officer saw it", 3, "Shopkeeper", "Police Officer", false, 2000, AssaultOffence},
        {"the victim's bodyguard saw it", 3, "Shopkeeper", "Bodyguard", true, 2000, AssaultOffence},
        {"an officer hit, nobody about", 3, "Police Officer", nullptr, false, 5000, PoliceAssaultOffence},
        {"a pirate base", 5, "Shopkeeper", "Police Officer", false, 0, 0},
        {"a prison base", 9, "Shopkeeper", "Police Officer", false, 0, 0},
        {"a research facility", 11, "Shopkeeper", "Police Officer", false, 0, 0},
        {"a pirate hideout", 12, "Shopkeeper", "Police Officer", false, 0, 0},
    };
    for (const Case& k : cases) {
        SetUp();
        BaseClass = k.baseClass;
        Characters[Victim].FirstName = k.victimRole;
        if (k.witnessRole) {
            uint8_t w = Person(k.witnessRole, 10, 15);
            if (k.guardsVictim) Characters[w].GuardedCharacter = Victim;
        }
        ForceDraws({{3, 1}, {3, -1}});
        WitnessAssault(Victim, 0, false);
        EXPECT_EQ(OutstandingFines, k.fine) << k.name;
        if (k.offence != 0) {
            EXPECT_EQ(CriminalOffences[k.offence], 1) << k.name;
        }
        // Only the 2000-fine cases show a box. The unwitnessed officer assault and the unpunishing
        // bases show none.
        bool boxed = k.fine == 2000;
        EXPECT_EQ(Boxes.size(), boxed ? 1u : 0u) << k.name;
    }
    // Every line by the witness's role and the player's gender.
    struct LineCase {
        const char* role;
        bool guards;
        uint8_t gender;
        std::vector<std::string> lines;
    } lines[] = {
        {"Police Officer", false, 1, {"\"You're not getting away with that!\"||", "\"You just earned yourself a fine!\"||"}},
        {"Bodyguard", true, 0, {"\"You're gonna regret doing that!\"||", "\"Big mistake, girl!\"||"}},
        {"Bodyguard", true, 1, {"\"You're gonna regret doing that!\"||", "\"Big mistake, buddy!\"||"}},
        {"Patron", false, 0,
         {"\"Somebody help!|This woman just attacked somebody!\"|", "\"Hey! I saw that!\"||", "\"Help! Assault!\"||"}},
        {"Bodyguard", false, 1,
         {"\"Somebody help!|This guy just attacked somebody!\"|", "\"Hey! I saw that!\"||", "\"Help! Assault!\"||"}},
    };
    for (const LineCase& k : lines) {
        std::set<std::string> heard;
        for (uint32_t seed = 1; seed <= 60; seed++) {
            SetUp();
            PlayerGender = k.gender;
            uint8_t w = Person(k.role, 10, 15);
            if (k.guards) Characters[w].GuardedCharacter = Victim;
            SeedRandom(seed);
            WitnessAssault(Victim, 0, true);
            // Only the first box of each run is collected.
            if (!Boxes.empty()) heard.insert(Boxes[0]);
        }
        EXPECT_EQ(heard, std::set<std::string>(k.lines.begin(), k.lines.end())) << k.role;
    }
}

// Seeds are searched until the patron at (10,15) reports and the officer at (39,39), far from the
// player, ends in State 12. The loop stops at the first such seed, and the expectations after it
// check that run. The victim is made female so that the "that woman" line can match.
TEST_F(WitnessTest, AKillingCostsAndBansAndBringsThePoliceUnseen) {
    uint8_t patron = 0, officer = 0;
    // The patron reports; the officer runs in without seeing anything.
    uint32_t seed = 0;
    for (uint32_t s = 1; s <= 2000 && seed == 0; s++) {
        SetUp();
        patron = Person("Patron", 10, 15);
        officer = Person("Police Officer", 39, 39);
        Characters[Victim].IsMale = false;
        SeedRandom(s);
        WitnessMurder(Victim, 0, true);
        if (!Boxes.empty() && Characters[officer].State == 12) seed = s;
    }
    ASSERT_NE(seed, 0u);
    // 30000 is the fine for a witnessed killing of someone who is not an officer.
    EXPECT_EQ(OutstandingFines, 30000);
    EXPECT_EQ(CriminalOffences[MurderOffence], 1);
    EXPECT_GT(BannedFromBase[4], 0) << "a killing lengthens the ban";
    EXPECT_EQ(Characters[officer].Target, 0);
    EXPECT_FALSE(Characters[officer].InCombat) << "called out, not set on a fight";
    EXPECT_EQ(Characters[patron].State, 0) << "with a fight going on the witness does not turn";
    std::set<std::string> lines = {"\"Somebody help!|This guy just killed somebody!\"|",
                                   "\"Hey! You just killed that woman!\"||", "\"Help! Murder! Police!\"||"};
    EXPECT_TRUE(lines.count(Boxes[0])) << Boxes[0];
    // A police officer killed: 50000 with nobody about; a pirate base punishes nothing.
    SetUp();
    Characters[Victim].FirstName = "Police Officer";
    WitnessMurder(Victim, 0, false);
    EXPECT_EQ(OutstandingFines, 50000);
    EXPECT_EQ(CriminalOffences[PoliceKillingOffence], 1);
    SetUp();
    // On class 12 a police officer stands in view, yet the killing costs nothing.
    BaseClass = 12;
    Person("Police Officer", 10, 15);
    WitnessMurder(Victim, 0, false);
    EXPECT_EQ(OutstandingFines, 0);
    // Prison bases do punish a killing.
    SetUp();
    // Class 9 fined nothing for an assault, but a witnessed killing there still costs the full
    // 30000.
    BaseClass = 9;
    Person("Police Officer", 10, 15);
    WitnessMurder(Victim, 0, true);
    EXPECT_EQ(OutstandingFines, 30000);
}

// A witnessed killing by the player's fist lengthens the ban once, by the killing's
// days, as a killing by a shot does: the blow itself adds only the assault's.
TEST_F(WitnessTest, AKillingByABlowBansOnceLikeAShot) {
    // The victim is left at 1 in Health, Head and Torso so that one blow can kill. Runs where the
    // blow does not kill, or nobody reports, are skipped. afterBlow holds the days the blow alone
    // added, and killingDays is what WitnessMurder adds on top.
    bool reported = false;
    for (uint32_t s = 1; s <= 2000 && !reported; s++) {
        SetUp();
        Person("Patron", 10, 15);
        CharacterRecord& v = Characters[Victim];
        v.Health = v.Head = v.Torso = 1;
        SeedRandom(s);
        StrikeCloseBlow(Victim, RightHandBlow, TorsoZone);
        if (!v.Dead) continue;
        uint8_t afterBlow = BannedFromBase[4];
        WitnessMurder(Victim, 0, true);
        reported = !Boxes.empty();
        if (!reported) continue;
        int killingDays = BannedFromBase[4] - afterBlow;
        // An assault's days are at most 3 on any base, a killing's at least 4.
        EXPECT_GT(killingDays, 0);
        // If the blow had also added the killing's days, afterBlow would be at least 4 and could
        // not be less than killingDays. For example, 3 days from the blow and 4 from the killing
        // passes.
        EXPECT_LT(afterBlow, killingDays) << "the blow added the killing's days as well";
    }
    EXPECT_TRUE(reported);
}

// Starting 10 below the int32 maximum, the 5000 fine for an officer assault would overflow, so the
// sum must clamp at 2147483647. The offence count must stay at 250 rather than grow.
TEST_F(WitnessTest, FinesAndCountsSaturate) {
    Characters[Victim].FirstName = "Police Officer";
    OutstandingFines = 2147483647 - 10;
    CriminalOffences[PoliceAssaultOffence] = 250;
    WitnessAssault(Victim, 0, false);
    EXPECT_EQ(OutstandingFines, 2147483647);
    EXPECT_EQ(CriminalOffences[PoliceAssaultOffence], 250);
}

// The same world as WitnessTest, grouped under a separate name for the victim's cries.
struct CryTest : WitnessTest {};

// The victim is a patron in combat mode, armed with a knife in the left hand and/or a pistol in
// the right. A shown box counts as a cry, and each expected share is checked within 0.05 over 500
// seeds.
TEST_F(CryTest, TheChanceOfCryingByHealthAndHands) {
    struct Case {
        const char* name;
        uint8_t health;
        bool leftArmed, rightArmed;
        double share;
    } cases[] = {
        {"sound and armed both hands: 1 in 5", 100, true, true, 0.2},
        {"sound, empty hands: always", 100, false, false, 1.0},
        {"sound, one hand armed: 1 in 3", 100, true, false, 1.0 / 3},
        {"badly hurt and armed: always", 24, true, true, 1.0},
    };
    for (const Case& k : cases) {
        int cries = 0;
        for (uint32_t seed = 1; seed <= 500; seed++) {
            SetUp();
            // Combat mode is switched on because, as the last loop of the next test shows, cries
            // are not shown without it.
            CombatMode = true;
            CharacterRecord& v = Characters[Victim];
            v.FirstName = "Patron";
            v.Health = k.health;
            if (k.leftArmed) v.Equipment[LeftHandSlot] = {Knife, 0};
            if (k.rightArmed) v.Equipment[RightHandSlot] = {Pistol, 3};
            SeedRandom(seed);
            CryForHelp(Victim);
            if (!Boxes.empty()) cries++;
        }
        EXPECT_NEAR(cries / 500.0, k.share, 0.05) << k.name;
    }
}

// An armed patron stands at (12,12). For these roles no box may appear and the patron's State must
// stay 0.
TEST_F(CryTest, WhoCriesAndWhoAnswers) {
    // Roles that never cry, and no cries on a pirate base.
    for (const char* role : {"Police Officer", "Bodyguard", "Guard", "Security Guard", "Prison Administrator", "Clerk"}) {
        SetUp();
        CombatMode = true;
        Characters[Victim].FirstName = role;
        uint8_t near = Person("Patron", 12, 12);
        Characters[near].Equipment[RightHandSlot] = {Pistol, 3};
        CryForHelp(Victim);
        EXPECT_TRUE(Boxes.empty()) << role;
        EXPECT_EQ(Characters[near].State, 0) << role;
    }
    SetUp();
    // Class 5: even a cry from a patron brings nobody.
    BaseClass = 5;
    Characters[Victim].FirstName = "Patron";
    uint8_t pirate = Person("Patron", 12, 12);
    Characters[pirate].Equipment[RightHandSlot] = {Pistol, 3};
    CryForHelp(Victim);
    EXPECT_EQ(Characters[pirate].State, 0);

    // Answers by what they hold and who they are; everybody gets up.
    struct Case {
        const char* name;
        const char* role;
        uint8_t item;
        uint8_t state;
    } cases[] = {
        {"a gun", "Patron", Pistol, 11},
        {"a blade", "Patron", Knife, 12},
        {"an unarmed bodyguard", "Bodyguard", NoItem, 11},
        {"an unarmed police officer", "Police Officer", NoItem, 11},
        {"an unarmed patron only stands up", "Patron", NoItem, 0},
        {"a bartender never answers", "Bartender", Pistol, 0},
    };
    for (const Case& k : cases) {
        SetUp();
        Characters[Victim].FirstName = "Patron";
        uint8_t i = Person(k.role, 12, 12);
        CharacterRecord& c = Characters[i];
        c.Equipment[RightHandSlot] = {k.item, 3};
        c.Stance = 5;
        CryForHelp(Victim);
        EXPECT_EQ(c.State, k.state) << k.name;
        EXPECT_EQ(c.Target == 0 && c.InCombat, k.state != 0) << k.name;
        EXPECT_EQ(c.Stance, k.role == std::string("Bartender") ? 5 : 6) << k.name;
        // CombatMode is not set in this loop; the test relies on SetUp leaving it off.
        EXPECT_TRUE(Boxes.empty()) << k.name << ": out of combat mode the cry is not shown";
    }
}

TEST_F(CryTest, EarshotOfBystandersAndOfThePolice) {
    // The lambda counts, over 400 seeds, the runs in which an armed character of the role standing
    // at (x,10) ends in State 11. With the victim at (11,10), x 14 is 3 cells away and x 35 is 24
    // cells away.
    auto answers = [&](const char* role, uint8_t x) {
        int n = 0;
        for (uint32_t seed = 1; seed <= 400; seed++) {
            SetUp();
            Characters[Victim].FirstName = "Patron";
            uint8_t i = Person(role, x, 10);
            Characters[i].Equipment[RightHandSlot] = {Pistol, 3};
            SeedRandom(seed);
            CryForHelp(Victim);
            if (Characters[i].State == 11) n++;
        }
        return n;
    };
    EXPECT_GT(answers("Patron", 14), 300) << "3 cells off: nearly always";
    EXPECT_EQ(answers("Patron", 35), 0) << "24 cells off: never";
    // An officer 24 cells away must answer at least once, where a patron at that distance never
    // does.
    EXPECT_GT(answers("Police Officer", 35), 0) << "an officer 24 cells off may come";
}

}  // namespace
