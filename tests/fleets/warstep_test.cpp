// The strategic step of the war: occupations, reconquests, idle fleets, the
// neighbours worth an attack, and where new fleets are founded.
#include <gtest/gtest.h>

#include <string>

#include "fleets/control.h"
#include "fleets/fleetcreation.h"
#include "fleets/news.h"
#include "fleets/war.h"
#include "fleets/warstep.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "space/proximitygrid.h"
#include "world/bases.h"
#include "world/fleetrecords.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

constexpr uint8_t Pirate = 1, Vessari = 3;

struct WarStep : ::testing::Test {
    void SetUp() override {
        ClearFleetTables();
        ResetNewsFeed();
        Fighters.Fill(FighterRecord{});
        Capitals.Fill(CapitalRecord{});
        FighterCount = 1;
        CapitalCount = 1;
        ClearProximityGrid();
        CurrentSystem = 30;
        OnBase = false;
        for (uint8_t s = 1; s <= SystemCount; s++) {
            ClearSystemControl(s);
            SystemControl[s][1] = HomeFactionOfSystem(s);
            SystemOwner[s] = HomeFactionOfSystem(s);
            SystemOccupation[s] = SystemOccupiedRecord{};
        }
        SeedRandom(46);
    }
    void TearDown() override {
        ClearFleetTables();
        ResetNewsFeed();
    }

    static uint16_t FleetIn(uint8_t system, uint8_t faction, uint16_t value = 100) {
        uint16_t f = CreateFleetAtNavPoint(system, 1, faction);
        uint16_t s = AddShipToFleet(f, 201, 0, 1, 1, "");
        Fleets[f].Ships[s].CombatValue = value;
        return f;
    }
    // The feed wraps a story at its spaces: the text is looked for in the lines
    // joined up again, a wrapped line's end followed by a space.
    static bool FeedHolds(const std::string& text) {
        std::string joined;
        for (const std::string& line : NewsLines) joined += line + " ";
        return joined.find(text) != std::string::npos;
    }
};

TEST_F(WarStep, AnOccupationWaitsWhileAnEnemyStandsInTheSystemThenTakesIt) {
    constexpr uint8_t Vortex = 3;
    SystemOccupation[Vortex] = {1, Pirate};
    uint16_t defender = FleetIn(Vortex, Vessari);
    StepOccupations();
    EXPECT_EQ(1, SystemOccupation[Vortex].Countdown);
    EXPECT_EQ(Vessari, SystemControl[Vortex][1]);
    EXPECT_EQ(0, NewsLineCount);
    Fleets[defender].System = 2;  // the defender has left
    StepOccupations();
    EXPECT_EQ(Pirate, SystemControl[Vortex][1]);
    EXPECT_EQ(Pirate, SystemOwner[Vortex]);
    EXPECT_EQ(NoFaction, SystemOccupation[Vortex].Faction);
    EXPECT_TRUE(FeedHolds("Pirate forces gain control of the Vortex Prime system."));
    ASSERT_FALSE(NewsKinds.empty());
    EXPECT_EQ(4, NewsKinds[0]) << "in the pirates' colour";
}

// Mend: a countdown stored at 0 completes at the next step instead of
// wrapping round to 65535 steps.
TEST_F(WarStep, AnOccupationCountdownStoredAtZeroCompletesAtTheNextStep) {
    SystemOccupation[7] = {0, 5};
    StepOccupations();
    EXPECT_EQ(5, SystemControl[7][1]);
    EXPECT_TRUE(FeedHolds("Kelvite forces gain control of"));
}

TEST_F(WarStep, AHomeFactionSendsAFleetToWinBackItsSystem) {
    constexpr uint8_t Lost = 3, Home = 2;  // Vortex Prime, next to Loye
    SystemControl[Lost][1] = Pirate;
    uint16_t vessari = FleetIn(Home, Vessari);
    bool need[FleetFactions + 1] = {};
    Reconquer(Lost, Vessari, need);
    EXPECT_EQ(FleetGoToSystem, Fleets[vessari].Order);
    EXPECT_EQ(Lost, Fleets[vessari].OrderTarget);
    // On its way: nobody else is sent.
    uint16_t second = FleetIn(Home, Vessari);
    Reconquer(Lost, Vessari, need);
    EXPECT_EQ(FleetFree, Fleets[second].Order);
    // With a pirate fleet in the system, it is attacked instead.
    Fleets[vessari].Order = FleetFree;
    uint16_t pirates = FleetIn(Lost, Pirate, 1);
    SeedRandom(1);
    Reconquer(Lost, Vessari, need);
    uint16_t sent = Fleets[vessari].Order == FleetAttackFleet ? vessari : second;
    EXPECT_EQ(FleetAttackFleet, Fleets[sent].Order);
    EXPECT_EQ(pirates, Fleets[sent].OrderTarget);
    // ... unless that fleet is resupplying.
    Fleets[vessari].Order = Fleets[second].Order = FleetFree;
    Fleets[pirates].RepairSlots[2] = 0;
    Reconquer(Lost, Vessari, need);
    EXPECT_EQ(FleetFree, Fleets[vessari].Order);
    EXPECT_EQ(FleetFree, Fleets[second].Order);
    EXPECT_FALSE(need[Vessari]);
}

TEST_F(WarStep, AFactionWithNoFleetToSendNeedsANewOne) {
    SystemControl[3][1] = Pirate;
    bool need[FleetFactions + 1] = {};
    Reconquer(3, Vessari, need);
    EXPECT_TRUE(need[Vessari]);
}

TEST_F(WarStep, HeldOrContestedSystemsAreNoReconquestTargets) {
    uint16_t vessari = FleetIn(2, Vessari);
    SystemControl[3][1] = Pirate;
    SystemControl[3][2] = Vessari;  // contested
    for (int i = 0; i < 500; i++) {
        UpdateSystemControl();
        ASSERT_FALSE(Fleets[vessari].Order == FleetGoToSystem && Fleets[vessari].OrderTarget == 3) << i;
        Fleets[vessari].Order = FleetFree;
        Fleets[vessari].System = 2;
    }
}

TEST_F(WarStep, AnIdleFleetAttacksAnEnemyInItsSystemUnlessItIsAttackedByIt) {
    uint16_t vessari = FleetIn(2, Vessari), pirates = FleetIn(2, Pirate);
    GiveIdleFleetWork(vessari);
    EXPECT_EQ(FleetAttackFleet, Fleets[vessari].Order);
    EXPECT_EQ(pirates, Fleets[vessari].OrderTarget);
    GiveIdleFleetWork(pirates);
    EXPECT_EQ(FleetFree, Fleets[pirates].Order) << "already attacked by that fleet";
}

TEST_F(WarStep, AnIdleOccupierMovesOnWithChanceOneIn150) {
    uint16_t f = FleetIn(2, Vessari);
    int moves[2] = {};
    for (int occupying = 0; occupying < 2; occupying++) {
        SystemOccupation[2].Faction = occupying ? Vessari : NoFaction;
        for (int i = 0; i < 6000; i++) {
            Fleets[f].Order = FleetFree;
            GiveIdleFleetWork(f);
            moves[occupying] += Fleets[f].Order == FleetHoldAtNavPoint;  // half the moves patrol
        }
    }
    EXPECT_GT(moves[0], 40);   // about 6000 / 40 / 2 = 75
    EXPECT_LT(moves[0], 120);
    EXPECT_GT(moves[1], 8);    // about 6000 / 150 / 2 = 20
    EXPECT_LT(moves[1], 36);
}

TEST_F(WarStep, NeighboursWorthAnAttack) {
    // Loye (2, Vessari home) with its neighbours; the fleet is Vessari.
    uint16_t p = FleetIn(2, Vessari, 100);
    struct Case {
        const char* What;
        uint8_t Neighbour;
        void (*Setup)();
        bool Candidate;
    } cases[] = {
        {"its own home faction's system", 3, [] {}, true},
        {"contested", 3, [] { SystemControl[3][2] = Pirate; }, false},
        {"held by a base of another faction", 15, [] { SystemControl[15][1] = Pirate; }, BaseFactionOfSystem(15) == NoFaction || BaseFactionOfSystem(15) == Vessari},
    };
    for (const Case& c : cases) {
        SetUp();
        p = FleetIn(2, Vessari, 100);
        c.Setup();
        TargetRecord target;
        EXPECT_EQ(c.Candidate, NeighbourTarget(p, c.Neighbour, target)) << c.What;
        if (c.Candidate) {
            EXPECT_EQ(c.Neighbour, target.System);
            EXPECT_EQ(NoFleet, target.Enemy);
        }
    }
    // A fleet far from home attacks only where it or the neighbour is at home.
    SetUp();
    uint16_t pirates = FleetIn(2, Pirate, 100);
    TargetRecord target;
    EXPECT_FALSE(NeighbourTarget(pirates, 3, target)) << "neither Loye nor Vortex Prime is the pirates' home";
    // An enemy there: attacked when the odds drawn favour the fleet; a resupplying one never.
    SetUp();
    p = FleetIn(2, Vessari, 100);
    uint16_t enemy = FleetIn(3, Pirate, 50);
    int attacks = 0;
    for (int i = 0; i < 100; i++) {
        TargetRecord t;
        if (NeighbourTarget(p, 3, t)) {
            EXPECT_EQ(enemy, t.Enemy);
            attacks++;
        }
    }
    EXPECT_EQ(100, attacks) << "200 % beats any draw";
    Fleets[enemy].RebuildShip = 0;
    EXPECT_FALSE(NeighbourTarget(p, 3, target));
    Fleets[enemy].RebuildShip = NoFleet;
    Fleets[enemy].Ships[0].CombatValue = 0;
    EXPECT_FALSE(NeighbourTarget(p, 3, target)) << "an enemy of strength 0 is no candidate";
}

TEST_F(WarStep, NewFleetsAreBuiltAtTheFactionsOwnBasesNineAtMost) {
    for (uint8_t s = 1; s <= SystemCount; s++) SystemControl[s][1] = Vessari;
    // First pass: the naval bases, Loye Naval Base (1) and Haack Naval Base (39).
    EXPECT_EQ((std::vector<uint8_t>{1, 39}), NewFleetBases(Vessari, false));
    // Occupations and constructions under way rule their bases out.
    SystemOccupation[2].Faction = Pirate;
    EXPECT_EQ((std::vector<uint8_t>{39}), NewFleetBases(Vessari, false));
    uint16_t building = CreateFleetAtNavPoint(28, 1, Vessari);
    LookUpUniverse(28, 0);
    uint8_t haackNav = 0;
    for (uint8_t k = 1; k <= UniverseNavCount && haackNav == 0; k++) {
        LookUpUniverse(28, k);
        if (UniverseBaseNumber == 39) haackNav = k;
    }
    FleetConstructions = {{building, haackNav}};
    FleetConstructionCount = 1;
    EXPECT_TRUE(NewFleetBases(Vessari, false).empty());
    // Second pass: every base with chance 1 in 2, at most nine, the ninth place
    // going to the last one found.
    SystemOccupation[2].Faction = NoFaction;
    FleetConstructions.clear();
    FleetConstructionCount = 0;
    SeedRandom(5);
    std::vector<uint8_t> expected;
    for (uint8_t s = 1; s <= SystemCount; s++) {
        LookUpUniverse(s, 0);
        uint8_t count = UniverseNavCount;
        for (uint8_t k = 1; k <= count; k++) {
            LookUpUniverse(s, k);
            if (UniverseBaseNumber == 0 || Random(2) != 0) continue;
            if (expected.size() < 9)
                expected.push_back(UniverseBaseNumber);
            else
                expected.back() = UniverseBaseNumber;
        }
    }
    SeedRandom(5);
    std::vector<uint8_t> bases = NewFleetBases(Vessari, true);
    EXPECT_EQ(9u, bases.size());
    EXPECT_EQ(expected, bases);
}

TEST_F(WarStep, AFactionThatNeedsAFleetButHoldsNoBaseGetsNone) {
    for (uint8_t s = 1; s <= SystemCount; s++) SystemControl[s][1] = Vessari;
    EXPECT_TRUE(NewFleetBases(Pirate, false).empty());
    EXPECT_TRUE(NewFleetBases(Pirate, true).empty());
}

// Mend: a free fleet entry whose faction lies outside 1..7 marks no faction
// (it indexed past the faction table).
TEST_F(WarStep, AFreeEntryOfAFactionOutsideTheTableNeedsNothing) {
    // Entries whose fleets are gone, still listing a ship, so that no new fleet takes them.
    Fleets.assign(300, FleetRecord{});
    for (size_t i = 0; i < Fleets.size(); i++) {
        Fleets[i].Faction = static_cast<uint8_t>(i % 2 ? 9 : 200);
        Fleets[i].ShipCount = 1;
        Fleets[i].Ships.resize(1);
    }
    FleetCount = 300;
    for (int i = 0; i < 20; i++) UpdateSystemControl();
    EXPECT_EQ(0, FleetConstructionCount);
}

}  // namespace
