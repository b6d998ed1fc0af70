// What a ship's next cell does to it: asteroids smashed, ships rammed, cargo
// containers and ejected pilots scooped or smashed by the player's ship.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogue/messageline.h"
#include "onfoot/combat.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "space/collisions.h"
#include "space/flightstate.h"
#include "space/shipmotion.h"
#include "spacefixture.h"
#include "testenv.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/spaceobjects.h"
#include "world/vocabulary.h"

namespace {

// Drives EnterCell, CollisionFactor and the capital-ship footprint calls on scenes built with
// ResetSpaceScene and the Add helpers. It then reads back ships' shields, armour, speed, spin and
// course, along with objects' Active and Gone flags, cargo, passengers, missions and MessageText.
// Sounds records every effect sent through SoundTraceHook, which SetUp installs and TearDown
// removes, so loudness can be checked in order. Ships are given 1000 shield and 1000 armour on
// each side, so whatever they lost is the damage taken, whichever side was hit. The random seed is
// fixed so chance-based cases repeat.
std::vector<std::pair<int, int>> Sounds;
// Every effect played is appended; tests clear the list before each action they check.
void HearSound(uint8_t effect, uint8_t loudness) { Sounds.emplace_back(effect, loudness); }

// The loudness of each asteroid sound heard, in order.
std::vector<int> AsteroidSounds() {
    std::vector<int> heard;
    // Only AsteroidHitSound entries are kept, so other effects in the same action do not disturb
    // the comparison.
    for (auto [effect, loudness] : Sounds)
        if (effect == AsteroidHitSound) heard.push_back(loudness);
    return heard;
}

class Collisions : public ::testing::Test {
protected:
    void SetUp() override {
        // The player's ship sits at (20000, 20000); tests about it put objects at (20000, 19999)
        // and enter that cell on course 1.
        ResetSpaceScene(20000, 20000);
        // A fixed seed makes the chance-based counts repeat exactly.
        SeedRandom(7);
        Sounds.clear();
        SoundTraceHook = HearSound;
    }
    // Unhooked so no later test writes into Sounds.
    void TearDown() override { SoundTraceHook = nullptr; }
};

// Shields of 1000 on every side: what a ship has lost of them is the damage it took.
template <typename Ship>
void Shielded(Ship& s) {
    // The maxima match the current values, so each side starts full.
    s.MaxShield = 1000;
    for (int side = 1; side <= 4; side++) {
        s.Shield[side] = 1000;
        s.MaxArmour[side] = s.Armour[side] = 1000;
    }
}

template <typename Ship>
int DamageTaken(const Ship& s) {
    int lost = 0;
    // Each side begins at 1000 shield plus 1000 armour, so 2000 less what is left is that side's
    // loss. For example, a side at 950 shield and 1000 armour adds 50.
    for (int side = 1; side <= 4; side++) lost += 2000 - s.Shield[side] - s.Armour[side];
    return lost;
}

template <typename Ship>
void Moving(Ship& s, uint8_t speed, uint8_t course, bool large, uint8_t faction) {
    s.Speed = speed;
    // Course and heading are set alike, so the ship moves the way it points.
    s.Course = s.Heading = course;
    s.Faction = faction;
    // Only record types with a LargeHull member take the large flag; for others this line is not
    // compiled and the argument is ignored.
    if constexpr (requires { s.LargeHull; }) s.LargeHull = large;
    Shielded(s);
}

}  // namespace

TEST_F(Collisions, TheCollisionFactorGrowsWithTheSumOnOneCourseAndWithTheDifferenceAcross) {
    // Courses run to 32, so 9 is eight steps from 1 and still counts as one way, while 10 does
    // not. Across, equal speeds differ by nothing and leave 0.05, and 30 against a stopped ship
    // gives 0.2.
    EXPECT_DOUBLE_EQ(0.67, CollisionFactor(60, 1, 60, 1));
    EXPECT_DOUBLE_EQ(0.67, CollisionFactor(60, 1, 60, 9));    // a quarter turn still counts as one way
    EXPECT_DOUBLE_EQ(0.05, CollisionFactor(60, 1, 60, 10));
    EXPECT_DOUBLE_EQ(0.05, CollisionFactor(60, 1, 60, 17));   // head-on
    EXPECT_DOUBLE_EQ(0.2, CollisionFactor(30, 1, 0, 1));      // a stopped ship: by the difference
}

TEST_F(Collisions, ShipsRamEachOtherByTheirSpeedsCoursesAndHulls) {
    struct Ship {
        bool fighter;
        uint8_t speed, course;
        bool large;
    };
    struct Result {
        int damage;
        uint8_t speed;
        int spin;  // -100 untouched
        uint8_t course;
    };
    // Each case gives the rammer s and the rammed t with starting speed, course and hull size,
    // then the damage, speed, spin and course each should have after one EnterCell.
    struct Case {
        const char* name;
        Ship s, t;
        Result sAfter, tAfter;
    } cases[] = {
        {"two fighters at 60 on one course", {true, 60, 1, false}, {true, 60, 1, false},
         {134, 20, 7, 30}, {134, 60, 7, 30}},
        {"two fighters at 60 head-on", {true, 60, 1, false}, {true, 60, 17, false},
         {10, 20, -7, 4}, {10, 20, -7, 20}},
        {"a slow fighter pushes one alongside", {true, 20, 1, false}, {true, 30, 2, false},
         {57, 6, 11, 32}, {57, 31, -10, 3}},
        {"a fighter runs into a stopped one", {true, 30, 1, false}, {true, 0, 1, false},
         {40, 10, 10, 31}, {40, 0, 13, 31}},
        {"a capital ship rams a fighter", {false, 40, 1, false}, {true, 30, 2, false},
         {94, 30, -100, 1}, {142, 36, -10, 4}},
        {"a large capital ship rams a fighter", {false, 40, 1, true}, {true, 30, 2, false},
         {71, 30, -100, 1}, {165, 36, -10, 4}},
        {"a fighter rams a capital ship", {true, 50, 9, false}, {false, 10, 9, false},
         {122, 16, 8, 6}, {81, 10, -100, 9}},
        {"a fighter rams a large capital ship", {true, 50, 9, false}, {false, 10, 9, true},
         {142, 16, 8, 6}, {61, 10, -100, 9}},
        {"capital ships of one size", {false, 20, 1, false}, {false, 20, 1, false},
         {92, 20, -100, 1}, {92, 20, -100, 1}},
        {"a large capital ship rams a small one", {false, 20, 1, true}, {false, 20, 1, false},
         {73, 20, -100, 1}, {110, 20, -100, 1}},
        {"a small capital ship rams a large one", {false, 20, 1, false}, {false, 20, 1, true},
         {110, 20, -100, 1}, {73, 20, -100, 1}},
    };
    // Both fighters at 60 on course 1 take 134 each; the rammer drops to 20 while the rammed keeps
    // 60. Head-on, the same speeds cost only 10 each. A large hull shifts damage onto the other
    // ship: a capital ramming a fighter takes 94 and gives 142, a large one takes 71 and gives
    // 165.
    for (const Case& k : cases) {
        ResetSpaceScene(20000, 20000);
        // The rammed ship covers (10000, 10000); the rammer comes from below.
        uint16_t t = k.t.fighter ? AddFighter(10000, 10000) : AddCapital(10000, 10000);
        uint16_t s = k.s.fighter ? AddFighter(10000, 10010) : AddCapital(10000, 10010);
        // Rammed faction 4 against rammer faction 1 is a pair that always collides, as the next
        // test shows, so no case depends on chance.
        if (k.t.fighter) Moving(Fighters[t], k.t.speed, k.t.course, false, 4);
        else Moving(Capitals[t], k.t.speed, k.t.course, k.t.large, 4);
        if (k.s.fighter) Moving(Fighters[s], k.s.speed, k.s.course, false, 1);
        else Moving(Capitals[s], k.s.speed, k.s.course, k.s.large, 1);
        // The rammer enters the rammed ship's cell on its own course.
        EnterCell(10000, 10000, k.s.course, s, k.s.fighter);
        auto check = [&](const char* who, bool fighter, uint16_t slot, const Result& r) {
            if (fighter) {
                const FighterRecord& f = Fighters[slot];
                EXPECT_EQ(r.damage, DamageTaken(f)) << k.name << ": " << who;
                EXPECT_EQ(r.speed, f.Speed) << k.name << ": " << who;
                EXPECT_EQ(r.spin, f.Spin) << k.name << ": " << who;
                // A fighter's SpinStep follows its Spin, and it stays 0 for a ship left unspun
                // (-100).
                EXPECT_EQ(r.spin == -100 ? 0 : r.spin, f.SpinStep) << k.name << ": " << who;
                EXPECT_EQ(r.course, f.Course) << k.name << ": " << who;
            } else {
                const CapitalRecord& c = Capitals[slot];
                EXPECT_EQ(r.damage, DamageTaken(c)) << k.name << ": " << who;
                EXPECT_EQ(r.speed, c.Speed) << k.name << ": " << who;
                EXPECT_EQ(r.spin, c.Spin) << k.name << ": " << who;
                EXPECT_EQ(r.course, c.Course) << k.name << ": " << who;
            }
        };
        check("rammer", k.s.fighter, s, k.sAfter);
        check("rammed", k.t.fighter, t, k.tAfter);
    }
}

TEST_F(Collisions, ShipsOfOneFactionUsuallyPassThroughEachOtherButNotThePlayer) {
    int rams = 0;
    const int tries = 1000;
    // 1000 tries of two faction-1 fighters on one course; between 6 and 39 of them should collide.
    for (int i = 0; i < tries; i++) {
        ResetSpaceScene(20000, 20000);
        uint16_t t = AddFighter(10000, 10000);
        uint16_t s = AddFighter(10000, 10001);
        Moving(Fighters[t], 30, 1, false, 1);
        Moving(Fighters[s], 30, 1, false, 1);
        EnterCell(10000, 10000, 1, s, true);
        // Any loss on the rammed ship counts as a ram.
        rams += DamageTaken(Fighters[t]) > 0 ? 1 : 0;
    }
    EXPECT_GT(rams, 5);
    EXPECT_LT(rams, 40);
    // A pirate and a merchant always collide; so does the player with anyone.
    for (uint8_t faction : {4, 1}) {
        for (int i = 0; i < 20; i++) {
            ResetSpaceScene(20000, 20000);
            uint16_t t = AddFighter(10000, 10000);
            uint16_t s = AddFighter(10000, 10001);
            Moving(Fighters[t], 30, 1, false, faction);
            Moving(Fighters[s], 30, 1, false, 1);
            // p and the player both carry faction 0, yet the player entering p's cell always rams
            // it.
            uint16_t p = AddFighter(20000, 19999);
            Moving(Fighters[p], 30, 1, false, 0);
            Moving(Fighters[0], 30, 1, false, 0);
            // With faction 1 the pair shares a faction and would collide only by chance, so only
            // the faction-4 pair is driven and checked.
            if (faction != 1) EnterCell(10000, 10000, 1, s, true);
            EnterCell(20000, 19999, 1, 0, true);
            if (faction != 1) {
                // At 30 on one course, a ram costs 68.
                EXPECT_EQ(68, DamageTaken(Fighters[t]));
            }
            EXPECT_EQ(68, DamageTaken(Fighters[p]));
        }
    }
}

TEST_F(Collisions, AsteroidsBreakAndKnockTheShipAbout) {
    // Faster ships spin less: 35 gives 10, 40 gives 9 and 90 gives 4.
    struct Case { uint8_t speed; int spinMagnitude; } cases[] = {{35, 10}, {40, 9}, {90, 4}};
    for (const Case& k : cases) {
        ResetSpaceScene(20000, 20000);
        Sounds.clear();
        Moving(Fighters[0], k.speed, 1, false, 0);
        uint8_t a = AddAsteroid(20000, 19999);
        EnterCell(20000, 19999, 1, 0, true);
        EXPECT_FALSE(Asteroids[a].Active);
        // The asteroid breaks up: it is inactive, with its explosion at stage 1.
        EXPECT_EQ(1, Asteroids[a].ExplosionStage);
        int damage = DamageTaken(Fighters[0]);
        // Damage is at least twice the speed and less than that plus 40.
        EXPECT_GE(damage, 2 * k.speed) << int(k.speed);
        EXPECT_LT(damage, 2 * k.speed + 40) << int(k.speed);
        EXPECT_EQ(k.spinMagnitude, std::abs(Fighters[0].Spin)) << int(k.speed);
        EXPECT_EQ(Fighters[0].Spin, Fighters[0].SpinStep);
        // Speed is halved by integer division, so 35 becomes 17.
        EXPECT_EQ(k.speed / 2, Fighters[0].Speed);
        // The player's own hit plays once, at loudness 100.
        EXPECT_EQ(std::vector<int>{100}, AsteroidSounds());
    }
    // A computer capital ship is not spun or slowed; the player hears it by its distance.
    ResetSpaceScene(20000, 20000);
    Sounds.clear();
    uint16_t c = AddCapital(20010, 20000);
    Moving(Capitals[c], 30, 9, false, 4);
    AddAsteroid(20013, 20000);
    EnterCell(20013, 20000, 9, c, false);
    EXPECT_EQ(30, Capitals[c].Speed);
    EXPECT_EQ(-100, Capitals[c].Spin);
    // At least twice its speed of 30, as with fighters.
    EXPECT_GE(DamageTaken(Capitals[c]), 60);
    // With the asteroid 13 columns from the player, the capital's hit plays at loudness 15.
    EXPECT_EQ(std::vector<int>{15}, AsteroidSounds());
    // Far away it is silent.
    Sounds.clear();
    uint16_t f = AddFighter(20100, 20000);
    AddAsteroid(20101, 20000);
    EnterCell(20101, 20000, 9, f, true);
    EXPECT_EQ(std::vector<int>{0}, AsteroidSounds());
}

TEST_F(Collisions, ACapitalShipRamsAnotherOnceHoweverManyCellsItMeets) {
    uint16_t c = AddCapital(10000, 10000);
    uint16_t d = AddCapital(10003, 10000);  // its left column lies under c's right column one step on
    Moving(Capitals[c], 20, 9, false, 1);
    Moving(Capitals[d], 20, 9, false, 4);
    // Widens c's footprint with a three-cell row, which puts the fighter under it after the move.
    Capitals[c].Shape[5] = " XXX ";
    uint16_t f = AddFighter(10002, 10002);  // under the new row's right cell one step on
    Moving(Fighters[f], 0, 1, false, 4);
    // The step east to (10001, 10000) would overlap both d and the fighter.
    EXPECT_FALSE(CapitalFootprintFree(c, 10001, 10000));
    CapitalFootprintCollisions(c, 9, 10001, 10000);
    // d takes one ram of 92 though three of c's cells meet it; c takes 92 back, plus 36 from the
    // fighter, and slows from 20 to 15.
    EXPECT_EQ(92, DamageTaken(Capitals[d]));       // once, from three cells
    EXPECT_EQ(92 + 36, DamageTaken(Capitals[c]));  // and the fighter's ram on top
    EXPECT_EQ(54, DamageTaken(Fighters[f]));
    EXPECT_EQ(15, Capitals[c].Speed);
    // Moving, it stays where it was.
    Capitals[c].MoveCounter = 100;
    MoveCapitalShip(c);
    EXPECT_EQ(10000, Capitals[c].X);
    EXPECT_GT(DamageTaken(Capitals[d]), 92);
}

namespace {

// The player's fighter slowly entering a cell above it with nose and course as given.
void Approach(uint8_t heading, uint8_t course, uint8_t speed) {
    Fighters[0].Heading = heading;
    Fighters[0].Course = course;
    Fighters[0].Speed = speed;
    // Fresh shields on each call, so damage is read from zero.
    Shielded(Fighters[0]);
}

void FillHold(int freeTenths) {
    // Capacity and use are counted in tenths: whole units go to CargoUnits[5], and the remaining
    // tenths go to RepairNanobots, one tenth each. With capacity 100 and 9 tenths free, 991 used
    // gives 99 units and 1 nanobot.
    int capacity = PlayerCargoCapacity() * 10;
    int rest = capacity - freeTenths;
    CargoUnits[5] = static_cast<uint16_t>(rest / 10);
    RepairNanobots = static_cast<uint16_t>(rest % 10);
}

}  // namespace

// A pilot scooped up walks the ship's decks: its layouts come from the data folder,
// and nobody else is aboard.
class Scooping : public Collisions {
protected:
    TestFolder Folder;
    // Starts with only the player as a character, and with the ship flown, not on foot.
    void SetUp() override {
        Collisions::SetUp();
        ResetCharactersToPlayer();
        PlayerOnFoot = false;
    }
    void TearDown() override {
        // Repeated after each test so scooped pilots do not carry over.
        ResetCharactersToPlayer();
        Collisions::TearDown();
    }
};

TEST_F(Scooping, OnlyASlowStraightApproachScoops) {
    // Each case gives course, heading, speed and whether the container comes aboard; speed 10
    // misses even with the nose on course.
    struct Case { uint8_t course, heading, speed; bool scooped; } cases[] = {
        {1, 1, 0, true}, {1, 3, 0, true}, {1, 2, 0, false}, {1, 32, 0, false},  // no wrap-around
        {5, 4, 1, true}, {5, 6, 1, false}, {5, 7, 1, true}, {5, 5, 10, false}, {32, 31, 0, true}, {31, 1, 0, false},
    };
    for (const Case& k : cases) {
        ResetSpaceScene(20000, 20000);
        Approach(k.heading, k.course, k.speed);
        // Commodity 7, amount 2.
        uint8_t c = AddContainer(20000, 19999, 7, 2);
        EnterCell(20000, 19999, k.course, 0, true);
        std::string name = std::to_string(k.course) + "/" + std::to_string(k.heading) + "/" + std::to_string(k.speed);
        EXPECT_EQ(k.scooped, !CargoContainers[c].Active) << name;
        EXPECT_EQ(k.scooped ? 2 : 0, CargoUnits[7]) << name;
        // A container not scooped is smashed instead: Gone is set rather than left floating.
        EXPECT_EQ(!k.scooped, CargoContainers[c].Gone) << name;
    }
    // A damaged scoop and more speed lower the chance: speed 5 and 40 damage miss 80 times in 100.
    int scooped = 0;
    // 500 tries at speed 5 with 40 scoop damage; about 100 scoops are expected.
    for (int i = 0; i < 500; i++) {
        ResetSpaceScene(20000, 20000);
        Approach(1, 1, 5);
        Fighters[0].ComponentDamage[ScoopComponent] = 40;
        uint8_t c = AddContainer(20000, 19999, 7, 1);
        EnterCell(20000, 19999, 1, 0, true);
        scooped += CargoContainers[c].Active ? 0 : 1;
    }
    EXPECT_GT(scooped, 70);
    EXPECT_LT(scooped, 130);
}

TEST_F(Scooping, GoodsAndNanobotsComeAboardAsFarAsTheHoldHasRoom) {
    // Goods take whole units of free space, rounding down: 35 tenths take 3 of 5, and 9 tenths
    // take none. Nanobots take a tenth each, so 15 tenths take 15 of 25.
    struct Case {
        uint8_t commodity, amount;
        int freeTenths;
        int taken;      // units or nanobots
        bool stays;
        std::string text;
    } cases[] = {
        {7, 5, 100, 5, false, "5 UNITS OF " + CommodityNameUpper(7) + " SCOOPED"},
        {7, 1, 100, 1, false, "1 UNIT OF " + CommodityNameUpper(7) + " SCOOPED"},
        {7, 5, 35, 3, true, "3 UNITS OF " + CommodityNameUpper(7) + " SCOOPED"},
        {7, 5, 10, 1, true, "1 UNIT OF " + CommodityNameUpper(7) + " SCOOPED"},
        // 99 units and one nanobot: 0.9 free, which in floating point came out a
        // hair above 0.9 and "scooped" 0 units at a price of 0 / 0.
        {7, 5, 9, 0, true, "NO CARGO SPACE LEFT"},
        {7, 5, 0, 0, true, "NO CARGO SPACE LEFT"},
        {RepairNanobotsCode, 25, 15, 15, true, "15 REPAIR NANOBOTS SCOOPED"},
        {RepairNanobotsCode, 25, 300, 25, false, "25 REPAIR NANOBOTS SCOOPED"},
        {RepairNanobotsCode, 1, 1, 1, false, "1 REPAIR NANOBOT SCOOPED"},
        {RepairNanobotsCode, 5, 0, 0, true, "NO CARGO SPACE LEFT"},
    };
    for (const Case& k : cases) {
        ResetSpaceScene(20000, 20000);
        Sounds.clear();
        Approach(1, 1, 0);
        FillHold(k.freeTenths);
        // Nanobots already aboard from FillHold, to which the scooped ones are added.
        uint16_t nanobotsBefore = RepairNanobots;
        uint8_t c = AddContainer(20000, 19999, k.commodity, k.amount);
        EnterCell(20000, 19999, 1, 0, true);
        EXPECT_EQ(k.text, MessageText) << k.text;
        EXPECT_EQ(k.stays, CargoContainers[c].Active) << k.text;
        EXPECT_FALSE(CargoContainers[c].Gone) << k.text;
        // What stays in a container is its amount less the part taken; a container not left behind
        // must have been taken whole.
        EXPECT_EQ(k.amount - k.taken, k.stays ? CargoContainers[c].Amount : 0) << k.text;
        if (k.commodity == RepairNanobotsCode) {
            EXPECT_EQ(nanobotsBefore + k.taken, RepairNanobots) << k.text;
        } else {
            EXPECT_EQ(k.taken, CargoUnits[7]) << k.text;
        }
        // Scooping at speed 0 costs nothing.
        EXPECT_EQ(0, DamageTaken(Fighters[0])) << k.text;
        // ScoopSound plays first only when something came aboard.
        EXPECT_EQ(k.taken > 0, !Sounds.empty() && Sounds[0].first == ScoopSound) << k.text;
    }
}

TEST_F(Scooping, ScoopedGoodsDiluteThePricePaidAndMessagesWaitForTheLine) {
    Approach(1, 1, 0);
    // 5 units bought at 100 each, then 5 scooped for nothing, give 10 units averaging 50.
    CargoUnits[9] = 5;
    CargoPurchasePrice[9] = 100;
    AddContainer(20000, 19999, 9, 5);
    // Three typed characters mark the message line as busy.
    MessageTypedChars = 3;
    MessageText = "HAILING";
    EnterCell(20000, 19999, 1, 0, true);
    EXPECT_EQ(10, CargoUnits[9]);
    EXPECT_DOUBLE_EQ(50, CargoPurchasePrice[9]);
    EXPECT_EQ("HAILING", MessageText);  // a message being typed is left alone
    // A first unit of a kind keeps a price of 0 and is not divided by nothing.
    AddContainer(20000, 19999, 11, 2);
    EnterCell(20000, 19999, 1, 0, true);
    EXPECT_EQ(2, CargoUnits[11]);
    EXPECT_DOUBLE_EQ(0, CargoPurchasePrice[11]);
}

TEST_F(Scooping, MissionCargoAdvancesARunningMissionAndAnEndedOneLeavesItAfloat) {
    // Kinds 111 and 112 mark step 1 and 113 marks step 2. Kind 2 takes the cargo with no step, a
    // completed mission takes it with no step, and kind 0 leaves it afloat with no message.
    struct Case {
        uint8_t kind;
        bool completed;
        bool taken;
        int stepDone;  // the step marked done, 0 none
    } cases[] = {
        {111, false, true, 1}, {112, false, true, 1}, {113, false, true, 2}, {2, false, true, 0},
        {113, true, true, 0}, {0, false, false, 0},
    };
    for (const Case& k : cases) {
        ResetSpaceScene(20000, 20000);
        Approach(1, 1, 0);
        PlayerMissions[4].Kind = k.kind;
        PlayerMissions[4].Completed = k.completed;
        // The last argument ties the container to mission slot 4, set up above.
        uint8_t c = AddContainer(20000, 19999, MissionCargoCode, 1, 4);
        EnterCell(20000, 19999, 1, 0, true);
        EXPECT_EQ(k.taken, !CargoContainers[c].Active) << int(k.kind);
        EXPECT_FALSE(CargoContainers[c].Gone) << int(k.kind);
        EXPECT_EQ(k.taken ? "MISSION CARGO SCOOPED" : "", MessageText) << int(k.kind);
        for (int step = 1; step <= 2; step++)
            EXPECT_EQ(step == k.stepDone, PlayerMissions[4].StepDone[step]) << int(k.kind) << " step " << step;
        EXPECT_EQ(0, DamageTaken(Fighters[0])) << int(k.kind);
    }
}

TEST_F(Scooping, ASmashedContainerHurtsSlowsAndFailsItsMission) {
    // Speed 40 is too fast to scoop, so the container is smashed.
    Approach(1, 1, 40);
    PlayerMissions[2].Kind = 111;
    uint8_t c = AddContainer(20000, 19999, MissionCargoCode, 1, 2);
    Fighters[0].Target = c;
    TargetIsContainer = TargetPanelShowsTarget = true;
    ReadoutScrollOffset = 4;
    ReadoutScrollForward = false;
    EnterCell(20000, 19999, 1, 0, true);
    EXPECT_TRUE(CargoContainers[c].Gone);
    // It was mission 2's cargo, so that mission fails.
    EXPECT_TRUE(PlayerMissions[2].Failed);
    // Damage falls between 20 and 29, and speed drops by a quarter, from 40 to 30.
    EXPECT_GE(DamageTaken(Fighters[0]), 20);
    EXPECT_LT(DamageTaken(Fighters[0]), 30);
    EXPECT_EQ(30, Fighters[0].Speed);
    // The smashed container was the target, so the panel stops showing it and the readout scroll
    // resets.
    EXPECT_FALSE(TargetPanelShowsTarget);
    EXPECT_TRUE(ReadoutScrollForward);
    EXPECT_EQ(0, ReadoutScrollOffset);
    // Without a scoop even a slow approach smashes.
    ResetSpaceScene(20000, 20000);
    ComponentFitted[ScoopComponent] = false;
    Approach(1, 1, 0);
    c = AddContainer(20000, 19999, 7, 1);
    EnterCell(20000, 19999, 1, 0, true);
    EXPECT_TRUE(CargoContainers[c].Gone);
    // A computer ship neither scoops nor smashes.
    uint16_t f = AddFighter(20000, 19990);
    c = AddContainer(20000, 19989, 7, 1);
    EnterCell(20000, 19989, 1, f, true);
    EXPECT_TRUE(CargoContainers[c].Active);
    EXPECT_FALSE(CargoContainers[c].Gone);
}

TEST_F(Scooping, PilotsComeAboardWhileThereIsRoom) {
    Approach(1, 1, 0);
    PlayerMissions[3].Kind = 109;
    // Faction 4, mission slot 3.
    uint8_t p = AddPilot(20000, 19999, 4, 3);
    Fighters[0].Target = p;
    TargetIsPilot = TargetPanelShowsTarget = true;
    EnterCell(20000, 19999, 1, 0, true);
    EXPECT_FALSE(EjectedPilots[p].Active);
    EXPECT_FALSE(TargetPanelShowsTarget);
    // Passengers started empty, so this pilot is the only entry.
    ASSERT_EQ(1u, Passengers.size());
    EXPECT_TRUE(Passengers[0].Active);
    // Tag 3 is the mission slot the pilot belongs to.
    EXPECT_EQ(3, Passengers[0].Tag);
    EXPECT_EQ("Jon/Doe/0/1/1", Passengers[0].Name);
    EXPECT_TRUE(PlayerMissions[3].StepDone[1]);
    EXPECT_EQ("EJECTED PILOT ON BOARD", MessageText);
    EXPECT_EQ(ScoopSound, Sounds.at(0).first);

    // A pilot of no mission is tagged by his faction, in the first free entry.
    PlayerShipType = 4;  // three cabins
    // An empty entry at index 1 with PassengerListCount 2; the next pilot must reuse it rather
    // than append.
    Passengers.push_back({});
    PassengerListCount = 2;
    // Clearing the typed count lets this scoop's message through.
    MessageTypedChars = 0;
    p = AddPilot(20000, 19999, 6);
    EnterCell(20000, 19999, 1, 0, true);
    ASSERT_EQ(2u, Passengers.size());
    // With no mission, faction 6 gives tag 206.
    EXPECT_EQ(206, Passengers[1].Tag);

    // A nose off the course, even by one step, kills him.
    MessageTypedChars = 0;
    // Heading 2 on course 1 is one step off.
    Approach(2, 1, 0);
    p = AddPilot(20000, 19999, 6);
    EnterCell(20000, 19999, 1, 0, true);
    EXPECT_TRUE(EjectedPilots[p].Gone);
}

TEST_F(Scooping, WithNoRoomAboardThePilotFloatsOnAndTheListKeepsItsLength) {
    Approach(1, 1, 0);
    // Every cabin is filled with active crew.
    for (int i = 0; i < PlayerPassengerCapacity(); i++) Passengers.push_back({true, 4, "Crew/Man/0/1/1"});
    // No room: every character entry in use.
    while (AllocCharacter() != NoCharacter) {
    }
    // The list length before the scoop attempt.
    size_t length = Passengers.size();
    PlayerMissions[3].Kind = 110;
    uint8_t p = AddPilot(20000, 19999, 4, 3);
    EnterCell(20000, 19999, 1, 0, true);
    // He stays afloat, not smashed, since the approach was slow and straight.
    EXPECT_TRUE(EjectedPilots[p].Active);
    EXPECT_FALSE(EjectedPilots[p].Gone);
    EXPECT_EQ("INSUFFICIENT ROOM ON SHIP", MessageText);
    EXPECT_EQ(length + 1, Passengers.size());
    EXPECT_FALSE(Passengers.back().Active);
    // His rescue has not happened: the mission's first step stays open.
    EXPECT_FALSE(PlayerMissions[3].StepDone[1]);
    // A refused pilot costs the ship nothing.
    EXPECT_EQ(0, DamageTaken(Fighters[0]));
}

TEST_F(Scooping, AKilledPilotCountsAgainstThePlayerAndDecidesHisMissions) {
    // Each case gives the pilot's faction, the kind of mission slot 6, the mission's expected end,
    // and the standing change with the pilot's faction and with faction 3. A faction-1 pilot costs
    // 5 there and gains 2 with faction 3.
    struct Case {
        uint8_t faction, kind;
        bool failed, completed;
        int standingChange, vessariChange;
    } cases[] = {
        {1, 58, true, false, -5, 2},  {1, 57, false, true, -5, 2}, {5, 105, false, true, -5, 2},
        {4, 109, true, false, -5, -5}, {3, 110, true, false, -10, -10}, {8, 0, false, false, 0, 0},
        {9, 2, false, false, 0, 0},
    };
    for (const Case& k : cases) {
        ResetSpaceScene(20000, 20000);
        CharacterKills.Fill(0);
        FactionStanding.Fill(0);
        Approach(1, 1, 20);
        // Kind 0 leaves slot 6 without a mission.
        if (k.kind) PlayerMissions[6].Kind = k.kind;
        uint8_t p = AddPilot(20000, 19999, k.faction, 6);
        EnterCell(20000, 19999, 1, 0, true);
        EXPECT_TRUE(EjectedPilots[p].Gone) << int(k.kind);
        // Each kill counts once against the pilot's faction.
        EXPECT_EQ(1, CharacterKills[k.faction]) << int(k.kind);
        // Only factions up to 7 have a standing checked; for 8 and 9 the expected change is 0.
        EXPECT_EQ(k.standingChange, k.faction <= 7 ? FactionStanding[k.faction] : 0) << int(k.kind);
        EXPECT_EQ(k.vessariChange, FactionStanding[3]) << int(k.kind);
        EXPECT_EQ(k.failed, PlayerMissions[6].Failed) << int(k.kind);
        EXPECT_EQ(k.completed, PlayerMissions[6].Completed) << int(k.kind);
        // Speed 20 drops by a quarter to 15, as with a smashed container.
        EXPECT_EQ(15, Fighters[0].Speed) << int(k.kind);
        EXPECT_GE(DamageTaken(Fighters[0]), 20) << int(k.kind);
    }
}
