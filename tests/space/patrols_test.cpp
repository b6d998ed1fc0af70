// Patrols searching the player's hold: the chance at a nav point, the patrol
// chosen, the hail, the count and the verdicts; and the radar's scan of his target.
#include <gtest/gtest.h>

#include <string>

#include "dialogue/messageline.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "space/flightstate.h"
#include "space/patrols.h"
#include "spacefixture.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/playerstate.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"

namespace {

// The scene's origin, which is also the player's spot; nav point 1 lies 100 cells east of it.
constexpr uint16_t X0 = 20000, Y0 = 20000;

class PatrolSearch : public ::testing::Test {
protected:
    // Each test, and each trial that calls SetUp again, starts with no offences, fines, standings,
    // incidents or search findings, and with nav point 1 as the only nav point.
    void SetUp() override {
        ResetSpaceScene(X0, Y0);
        SeedRandom(8);
        NavPointCount = 1;
        NavPoints[1] = NavPointRecord{};
        NavPoints[1].X = X0 + 100;
        NavPoints[1].Y = Y0;
        NavPointIncidents.Fill(0);
        FactionStanding.Fill(0);
        CriminalOffences.Fill(0);
        OutstandingFines = 0;
        HiddenCompartmentCapacity = 0;
        PatrolNavPoint = 0;
        SearchFoundContraband = SearchFoundCompartments = SearchFoundCorpse = false;
        // One default character and a count of 1; ACorpseAboardIsFound grows the table to three.
        Characters.assign(1, CharacterRecord{});
        CharacterCount = 1;
        QuestRunning = false;
    }
    // A patrol fighter of the faction waiting at nav point 1, dx cells from it.
    static uint16_t Patroller(uint8_t faction, int dx) {
        uint16_t s = AddFighter(static_cast<uint16_t>(X0 + 100 + dx), Y0);
        FighterRecord& f = Fighters[s];
        f.Faction = faction;
        f.Order = FreeFlightOrder;
        f.WaypointX = X0 + 100;
        f.WaypointY = Y0;
        f.Name = "Arrowen";
        return s;
    }
    // The search under way with the patrol, at its last step.
    static uint16_t SearchEnding() {
        uint16_t s = Patroller(7, 0);
        PatrolShip = s;
        PatrolNavPoint = 1;
        ContrabandSearchTimer = 1;
        Fighters[s].TacticalOrder = EscortSouthEastOrder;
        // With no characters still being typed, the message line is free for the verdict.
        MessageTypedChars = 0;
        return s;
    }
};

}  // namespace

// The chance: both patrols' encounter chances, five per offence, less a
// quarter of the two standings and the incidents there, at least 5 percent.
TEST_F(PatrolSearch, TheChanceOfASearchFollowsTheRecordAndTheStandings) {
    // Each case runs 2000 trials, so low and high bracket the chance times 20: the 5 percent floor
    // gives about 100, 30 percent about 600, 40 percent about 800 and 10 percent about 200. In the
    // third case, 4 offences give 20 and a standing of -80 adds a quarter of 80, another 20. In
    // the first, a standing of 120 would take 30 away, so the floor holds.
    struct Case { uint8_t militia, government, offences; int8_t standing; uint8_t incidents; int low, high; } cases[] = {
        {0, 0, 0, 120, 0, 60, 140},     // floor of 5 percent
        {20, 10, 0, 0, 0, 540, 660},    // 30
        {0, 0, 4, -80, 0, 740, 860},    // 20 + 20
        {20, 10, 0, 0, 20, 140, 260},   // 30 - 20
        {100, 0, 0, 0, 0, 2000, 2000},  // certain
    };
    for (const Case& k : cases) {
        int searched = 0;
        for (int trial = 0; trial < 2000; trial++) {
            SetUp();
            // A different seed per trial keeps the trials independent draws.
            SeedRandom(static_cast<uint32_t>(1000 + trial));
            NavPoints[1].EncounterChance[7] = k.militia;
            NavPoints[1].EncounterChance[3] = k.government;
            CriminalOffences[2] = k.offences;
            // The government's standing only: the militia stays willing to search.
            FactionStanding[3] = k.standing;
            NavPointIncidents[1] = k.incidents;
            // 5 cells east of nav point 1, the only candidate.
            Patroller(7, 5);
            RunPatrolSearch();
            // A nonzero PatrolShip means the roll was won and a patrol chosen.
            searched += PatrolShip != 0 ? 1 : 0;
            // A roll lost marks the nav point too: it is not rolled again.
            EXPECT_TRUE(NavPoints[1].EncounterDone);
        }
        EXPECT_GE(searched, k.low) << int(k.militia) << "/" << int(k.government) << "/" << int(k.offences);
        EXPECT_LE(searched, k.high) << int(k.militia) << "/" << int(k.government) << "/" << int(k.offences);
    }
}

TEST_F(PatrolSearch, TheNearestWillingPatrolAtTheNavPointIsChosen) {
    NavPoints[1].EncounterChance[7] = 100;
    // By distance from the nav point, the candidates are at 1, 2, 3, 30 (the tied pair) and 40
    // cells. The first three are ruled out, so the choice falls on the tie.
    uint16_t unwilling = Patroller(3, -1);
    // A standing of -20 with faction 3 makes that ship unwilling.
    FactionStanding[3] = -20;
    uint16_t busy = Patroller(7, -2);
    Fighters[busy].TacticalOrder = JumpOutOrder;
    uint16_t elsewhere = Patroller(7, -3);
    Fighters[elsewhere].WaypointX = X0;
    uint16_t far = Patroller(7, 40);
    uint16_t tieFirst = Patroller(7, -30);
    uint16_t tieLast = Patroller(7, -30);
    RunPatrolSearch();
    // Of two ships at the same distance, the later slot is chosen.
    EXPECT_EQ(tieLast, PatrolShip);
    EXPECT_EQ(1, PatrolNavPoint);
    EXPECT_TRUE(NavPoints[1].EncounterDone);
    const FighterRecord& p = Fighters[tieLast];
    // The patrol takes one of the four diagonal escort slots, orders 8, 10, 12 or 14, around the
    // player's ship, slot 0.
    EXPECT_TRUE(p.TacticalOrder == 8 || p.TacticalOrder == 10 || p.TacticalOrder == 12 || p.TacticalOrder == 14);
    EXPECT_EQ(0, p.TacticalTarget);
    EXPECT_TRUE(p.TacticalTargetIsFighter);
    (void)unwilling, (void)far, (void)tieFirst;
    // Without a willing patrol the nav point stays to be rolled again.
    SetUp();
    NavPoints[1].EncounterChance[7] = 100;
    Patroller(3, 0);
    FactionStanding[3] = -20;
    RunPatrolSearch();
    EXPECT_EQ(0, PatrolShip);
    // The roll is not spent when nobody can carry it out.
    EXPECT_FALSE(NavPoints[1].EncounterDone);
    // A nav point 500 cells away or more sends nobody.
    SetUp();
    NavPoints[1].EncounterChance[7] = 100;
    NavPoints[1].X = X0 + 500;
    Patroller(7, 0);
    RunPatrolSearch();
    EXPECT_EQ(0, PatrolShip);
    EXPECT_FALSE(NavPoints[1].EncounterDone);
}

TEST_F(PatrolSearch, ThePatrolHailsOnceNearAndDecidesWhatItWillFind) {
    uint16_t s = Patroller(7, 0);
    Fighters[s].X = X0 + 50;  // out of view and 50 cells away
    PatrolShip = s;
    PatrolNavPoint = 1;
    MessageTypedChars = 0;
    RunPatrolSearch();
    // No hail yet: the timer stays at 0 until the patrol comes closer.
    EXPECT_EQ(0, ContrabandSearchTimer);
    // 39 cells is close enough, but the hail waits while MessageTypedChars shows another message
    // still being typed.
    Fighters[s].X = X0 + 39;
    MessageTypedChars = 3;  // another message still being typed
    RunPatrolSearch();
    EXPECT_EQ(0, ContrabandSearchTimer);
    MessageTypedChars = 0;
    // Five units of cargo 11 against 4 units of hidden compartments leave one unit to find.
    CargoUnits[11] = 5;
    HiddenCompartmentCapacity = 4;
    RunPatrolSearch();
    // The search lasts 30 to 39 steps, and one of two lines is spoken under the militia's name.
    EXPECT_GE(ContrabandSearchTimer, 30);
    EXPECT_LE(ContrabandSearchTimer, 39);
    EXPECT_TRUE(MessageText == "Maintain speed and course for contraband search." ||
                MessageText == "Prepare to be searched. Maintain speed and course.");
    EXPECT_EQ("MILITIA", MessageSpeaker);
    EXPECT_EQ(s, MessageSpeakerShip);
    EXPECT_TRUE(SearchFoundContraband);  // 5 units, 4 hidden
    EXPECT_FALSE(SearchFoundCorpse);
    uint8_t before = ContrabandSearchTimer;
    RunPatrolSearch();
    // Each later call counts the timer down by one.
    EXPECT_EQ(before - 1, ContrabandSearchTimer);
}

// Mended: a hold of 0 units divided the hidden share by zero; it hides nothing.
TEST_F(PatrolSearch, AShipWithoutAHoldHasNoCompartmentsToFind) {
    // Ship type 199 has no cargo capacity, so with 50 units of hidden compartments the search must
    // find no compartments in any of 200 seeded trials.
    int found = 0;
    for (int trial = 0; trial < 200; trial++) {
        SetUp();
        SeedRandom(static_cast<uint32_t>(trial));
        PlayerShipType = 199;  // no hold
        ASSERT_EQ(0, PlayerCargoCapacity());
        HiddenCompartmentCapacity = 50;
        // 95 cells west of the nav point is 5 cells east of the player, so the hail comes at once.
        PatrolShip = Patroller(7, -95);
        PatrolNavPoint = 1;
        MessageTypedChars = 0;
        RunPatrolSearch();
        // The search did begin, so the zero count below comes from the findings, not from a search
        // that never started.
        ASSERT_GT(ContrabandSearchTimer, 0);
        found += SearchFoundCompartments ? 1 : 0;
    }
    EXPECT_EQ(0, found);
}

TEST_F(PatrolSearch, TheVerdictFinesAndTurnsThePatrolOrLetsThePlayerGo) {
    // The verdict text; the findings; whether cargo 37 was dumped; the fine and offence slot
    // expected; and the standing lost with faction 3.
    struct Case { const char* text; bool corpse, contraband, dumped, compartments; int32_t fine; uint8_t offence; int loss; }
    cases[] = {
        {"Corpse detected on ship! Neutralize offender!", true, true, false, true, 1000, 13, 4},
        {"Dumping your contraband won't save you, smuggler!", false, true, true, true, 1500, 6, 5},
        {"Contraband detected! Target offender and fire at will!", false, true, false, false, 1500, 6, 5},
        {"Illegal compartments detected! Engage offender!", false, false, false, true, 1000, 5, 4},
        {"No contraband detected. You may proceed.", false, false, false, false, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SetUp();
        uint16_t s = SearchEnding();
        // A faction 3 ship beside the patrol joins a guilty verdict, while the faction 4 stranger
        // is left alone.
        uint16_t companion = Patroller(3, 3);
        uint16_t stranger = Patroller(4, 4);
        SearchFoundCorpse = k.corpse;
        SearchFoundContraband = k.contraband;
        SearchFoundCompartments = k.compartments;
        // With contraband found and cargo 37 at 0, the patrol gives the dumping verdict.
        CargoUnits[37] = k.dumped ? 0 : 10;
        FactionStanding[3] = 10;
        FactionStanding[7] = -116;
        // Fines this close to the int32 limit show the sum capping at 2147483647 for both the 1000
        // and the 1500 fine.
        OutstandingFines = 2147483000;
        RunPatrolSearch();
        EXPECT_EQ(k.text, MessageText) << k.text;
        EXPECT_EQ(0, PatrolShip) << k.text;
        EXPECT_EQ(0, ContrabandSearchTimer) << k.text;
        EXPECT_TRUE(NavPoints[1].EncounterDone) << k.text;
        bool guilty = k.fine > 0;
        EXPECT_EQ(guilty ? 2147483647 : 2147483000, OutstandingFines) << k.text;
        if (guilty) {
            EXPECT_EQ(1, CriminalOffences[k.offence]) << k.text;
        }
        EXPECT_EQ(10 - k.loss, FactionStanding[3]) << k.text;
        // Faction 7's standing ends at -120 in every guilty case.
        EXPECT_EQ(guilty ? -120 : -116, FactionStanding[7]) << k.text;
        // A guilty verdict sets the patrol and its companion to tactical order 3 and the
        // companion's attitude to -120. An innocent one clears the patrol's tactical order to 0.
        EXPECT_EQ(guilty ? 3 : 0, Fighters[s].TacticalOrder) << k.text;
        EXPECT_EQ(guilty ? 3 : 0, Fighters[companion].TacticalOrder) << k.text;
        EXPECT_EQ(guilty ? -120 : 0, Fighters[companion].Attitude) << k.text;
        EXPECT_EQ(NoTacticalOrder, Fighters[stranger].TacticalOrder) << k.text;
    }
}

TEST_F(PatrolSearch, TheEndWaitsForTheMessageLineAndAPatrolGoneEndsItSilently) {
    uint16_t s = SearchEnding();
    // While a message is still being typed, the last step waits, keeping the patrol and a timer of
    // 1.
    MessageTypedChars = 4;
    RunPatrolSearch();
    EXPECT_EQ(s, PatrolShip);
    EXPECT_EQ(1, ContrabandSearchTimer);
    // Losing the patrol ends the search without marking the nav point done.
    Fighters[s].Active = false;
    RunPatrolSearch();
    EXPECT_EQ(0, PatrolShip);
    EXPECT_EQ(0, ContrabandSearchTimer);
    EXPECT_FALSE(NavPoints[1].EncounterDone);
    // A patrol slot past the table's count names nobody.
    SearchEnding();
    PatrolShip = 400;
    RunPatrolSearch();
    EXPECT_EQ(0, PatrolShip);
}

TEST_F(PatrolSearch, ACorpseAboardIsFound) {
    Characters.resize(3);
    CharacterCount = 3;
    // A dead character present on ship 0, the player's, is what the search finds.
    Characters[2].Present = true;
    Characters[2].Dead = true;
    Characters[2].ShipIndex = 0;
    PatrolShip = Patroller(7, -95);
    PatrolNavPoint = 1;
    MessageTypedChars = 0;
    RunPatrolSearch();
    EXPECT_TRUE(SearchFoundCorpse);
}

namespace {

class TargetScan : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSpaceScene(X0, Y0);
        SeedRandom(6);
        // The scan counter starts at 0, so the 26th call is the first attempt.
        ScanStepCounter = 0;
        QuestRunning = false;
    }
};

}  // namespace

TEST_F(TargetScan, TheRadarIdentifiesOnEvery26thCallByItsModel) {
    // Over 1000 trials each model's hit count brackets its chance: model 0 never scans, model 1
    // about one in ten, model 3 about 55 in a hundred, model 9 about 80.
    struct Case { uint8_t model; int low, high; } cases[] = {
        {0, 0, 0}, {1, 60, 140}, {3, 480, 620}, {9, 740, 860},
    };
    for (const Case& k : cases) {
        int scanned = 0;
        for (int trial = 0; trial < 1000; trial++) {
            SetUp();
            SeedRandom(static_cast<uint32_t>(trial));
            RadarModel = k.model;
            uint16_t t = AddFighter(X0 + 5, Y0);
            Fighters[0].Target = t;
            Fighters[0].TargetIsFighter = true;
            // The first 25 calls only count, so no scan can land yet.
            for (int call = 0; call < 25; call++) ScanTarget();
            ASSERT_FALSE(Fighters[t].Scanned);
            ScanTarget();
            scanned += Fighters[t].Scanned ? 1 : 0;
            // The 26th call resets the counter to 0 whether or not it scanned.
            EXPECT_EQ(0, ScanStepCounter);
        }
        EXPECT_GE(scanned, k.low) << int(k.model);
        EXPECT_LE(scanned, k.high) << int(k.model);
    }
}

TEST_F(TargetScan, ContainersPilotsAndShipsAreScannedAndTheQuestHearsOfShips) {
    RadarModel = 9;
    QuestRunning = true;
    uint16_t t = AddCapital(X0 + 20, Y0);
    Capitals[t].Faction = 5;
    Capitals[t].Name = "Holy Light";
    Fighters[0].Target = t;
    Fighters[0].TargetIsFighter = false;
    // The loop allows 20 attempts of 26 calls each and stops at the first scan.
    for (int call = 0; call < 26 * 20 && !Capitals[t].Scanned; call++) ScanTarget();
    ASSERT_TRUE(Capitals[t].Scanned);
    EXPECT_EQ(QuestEventShipIdentified, LastQuestEvent.Kind);
    EXPECT_EQ(5, LastQuestEvent.Number);
    // The quest hears the ship's faction and its name in capitals.
    EXPECT_EQ("HOLY LIGHT", LastQuestEvent.Name);
    uint8_t c = AddContainer(X0 + 3, Y0, 7, 5);
    // TargetIsContainer makes Target index the container table rather than the fighters.
    TargetIsContainer = true;
    Fighters[0].Target = c;
    for (int call = 0; call < 26 * 20 && !CargoContainers[c].Scanned; call++) ScanTarget();
    EXPECT_TRUE(CargoContainers[c].Scanned);
    TargetIsContainer = false;
    // The container flag is cleared first, so the pilot flag is the only one set.
    TargetIsPilot = true;
    uint8_t p = AddPilot(X0 + 4, Y0, 1);
    Fighters[0].Target = p;
    for (int call = 0; call < 26 * 20 && !EjectedPilots[p].Scanned; call++) ScanTarget();
    EXPECT_TRUE(EjectedPilots[p].Scanned);
    // A target past its table is left alone.
    TargetIsPilot = false;
    // No result is asserted here; the calls with index 700 only run.
    Fighters[0].Target = 700;
    for (int call = 0; call < 60; call++) ScanTarget();
    // QuestRunning is global, so it is cleared for the tests that follow.
    QuestRunning = false;
}
