// Computer ships picking their fights: who searches, the nearest enemy and
// its ties, the guarded area, mission ships spared, escorts called in.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "space/acquisition.h"
#include "space/flightstate.h"
#include "space/spacescene.h"
#include "spacefixture.h"
#include "world/fleetrecords.h"
#include "world/missionrecords.h"
#include "world/ships.h"

namespace {

constexpr uint16_t X0 = 20000, Y0 = 20000;

template <typename Ship>
void Ready(Ship& s) {
    s.Order = FreeFlightOrder;
    s.GuardRadius = NoShip;
    s.WaypointX = s.X;
    s.WaypointY = s.Y;
    s.Faction = 1;
}

class Acquisition : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSpaceScene(X0 - 3000, Y0 - 3000);
        SeedRandom(4);
        FleetConstructions.clear();
        FleetConstructionCount = 0;
    }
    static uint16_t Searcher(bool fighter = true) {
        uint16_t s = fighter ? AddFighter(X0, Y0) : AddCapital(X0, Y0);
        if (fighter)
            Ready(Fighters[s]);
        else
            Ready(Capitals[s]);
        // Fighter candidates pass a roll of two in three; missions' convoy
        // ships always look, which keeps these tests free of it.
        PlayerMissions[1].Kind = 7;
        if (fighter)
            Fighters[s].MissionTag = 1;
        else
            Capitals[s].MissionTag = 1;
        return s;
    }
};

}  // namespace

TEST_F(Acquisition, OnlyShipsThatAreNotBusySearch) {
    struct Case { const char* what; uint16_t order, tactical; int flag; bool searches; } cases[] = {
        {"free flight", 1, 0, 0, true},   {"holding a nav point", 4, 0, 0, true}, {"escorting", 8, 0, 0, true},
        {"attacking", 3, 0, 0, false},    {"attacking 15", 15, 0, 0, false},     {"docking 19", 19, 0, 0, false},
        {"jumping 17", 17, 0, 0, false},  {"tactical", 1, 5, 0, false},          {"tactical 100", 1, 100, 0, true},
        {"idle", 0, 0, 0, false},         {"jumping out", 1, 0, 1, false},       {"landing", 1, 0, 2, false},
        {"disabled", 1, 0, 3, true},      {"pilotless", 1, 0, 4, true},          {"idle, fleet building", 0, 0, 5, true},
        {"under the autopilot", 1, 0, 6, true},
    };
    for (const Case& k : cases) {
        SetUp();
        uint16_t s = Searcher();
        FighterRecord& f = Fighters[s];
        f.Order = k.order;
        f.TacticalOrder = k.tactical;
        uint16_t leader = AddFighter(X0, Y0 + 3);
        Fighters[leader].PeacefulTo.Fill(true);
        Fighters[leader].Faction = 1;
        f.PeacefulTo[1] = true;
        f.Target = leader;
        f.TargetIsFighter = true;
        if (k.flag == 1) f.JumpingOut = true;
        if (k.flag == 2) f.Landing = true;
        if (k.flag == 3) f.Disabled = true;
        if (k.flag == 4) f.PilotAboard = false;
        if (k.flag == 5) {
            Fleets.assign(1, FleetRecord{});
            FleetCount = 1;
            f.FleetIndex = 0;
            FleetConstructions.assign(1, BuildingFleetRecord{0, 1});
            FleetConstructionCount = 1;
        }
        // Under the autopilot a ship must lie within 50000 cells along both
        // axes, which every cell of a system does.
        if (k.flag == 6) AutopilotEngaged = true;
        uint16_t enemy = AddFighter(X0 + 30, Y0);
        if (k.flag == 5) {
            // A fleet ship takes up a fight only with a ship that attacks it.
            Fighters[enemy].Order = AttackOrder;
            Fighters[enemy].Target = s;
            Fighters[enemy].TargetIsFighter = true;
        }
        AcquireTargets();
        bool attacks = (f.Order == 3 && f.Target == enemy) || (f.TacticalOrder == 3 && f.TacticalTarget == enemy);
        EXPECT_EQ(k.searches, attacks) << k.what;
        AutopilotEngaged = false;
        Fleets.clear();
        FleetCount = 0;
    }
}

TEST_F(Acquisition, AFreeShipAttacksByItsStandingOrderOthersByATacticalOne) {
    uint16_t s = Searcher();
    uint16_t enemy = AddFighter(X0 + 30, Y0);
    AcquireTargets();
    EXPECT_EQ(AttackOrder, Fighters[s].Order);
    EXPECT_EQ(enemy, Fighters[s].Target);
    EXPECT_TRUE(Fighters[s].TargetIsFighter);
    // A freighter breaking off its cargo transfer.
    SetUp();
    uint16_t t = Searcher();
    FighterRecord& f = Fighters[t];
    f.Order = DockOrder;
    f.Target = 0;
    f.Transferring = true;
    f.SequenceFrame = 300;
    uint16_t capital = AddCapital(X0 + 30, Y0);
    AcquireTargets();
    EXPECT_EQ(DockOrder, f.Order);
    EXPECT_EQ(AttackOrder, f.TacticalOrder);
    EXPECT_EQ(capital, f.TacticalTarget);
    EXPECT_FALSE(f.TacticalTargetIsFighter);
    EXPECT_FALSE(f.Transferring);
    EXPECT_EQ(0, f.SequenceFrame);
}

// The nearest enemy wins; at equal distance a fighter takes the capital ship
// and a capital ship the fighter, as each looks at that kind first.
TEST_F(Acquisition, TheNearestEnemyWinsAndTiesGoToTheKindLookedAtFirst) {
    for (bool fighter : {true, false}) {
        SetUp();
        uint16_t s = Searcher(fighter);
        uint16_t farFighter = AddFighter(X0 + 40, Y0);
        uint16_t tieFighter = AddFighter(X0, Y0 + 30);
        uint16_t tieCapital = AddCapital(X0 - 30, Y0);
        AcquireTargets();
        uint16_t target = fighter ? Fighters[s].Target : Capitals[s].Target;
        bool isFighter = fighter ? Fighters[s].TargetIsFighter : Capitals[s].TargetIsFighter;
        EXPECT_EQ(fighter ? tieCapital : tieFighter, target) << fighter;
        EXPECT_EQ(!fighter, isFighter) << fighter;
        (void)farFighter;
    }
}

// Between equally near capital ships the one the grid lists first wins (its
// squares taken column by column from the west), however far its square
// lies from the searcher's own.
TEST_F(Acquisition, EquallyNearCapitalShipsGoToTheOneTheGridListsFirst) {
    struct Case {
        const char* name;
        int west, east;  // cells from the searcher, both along its row
    } cases[] = {
        {"a square west against the searcher's own", 30, 30},
        {"two squares west against one east", 45, 45},
    };
    for (bool fighter : {true, false}) {
        for (const Case& c : cases) {
            SetUp();
            uint16_t s = Searcher(fighter);
            uint16_t east = AddCapital(static_cast<uint16_t>(X0 + c.east), Y0);
            uint16_t west = AddCapital(static_cast<uint16_t>(X0 - c.west), Y0);
            AcquireTargets();
            uint16_t target = fighter ? Fighters[s].Target : Capitals[s].Target;
            EXPECT_EQ(west, target) << c.name << (fighter ? ", fighter" : ", capital ship");
            (void)east;
        }
    }
}

// Candidates come from the six grid squares around the searcher: 250 cells
// east lies in reach, 300 does not.
TEST_F(Acquisition, NoEnemyBeyondTheSearchSquaresAndNoFriendIsTaken) {
    uint16_t s = Searcher();
    AddFighter(X0 + 300, Y0);
    uint16_t friendly = AddFighter(X0 + 10, Y0);
    Fighters[friendly].PeacefulTo.Fill(true);
    Fighters[friendly].Faction = 1;
    Fighters[s].PeacefulTo[1] = true;
    AcquireTargets();
    EXPECT_EQ(FreeFlightOrder, Fighters[s].Order);
    uint16_t inReach = AddFighter(X0 + 250, Y0);
    AcquireTargets();
    EXPECT_EQ(AttackOrder, Fighters[s].Order);
    EXPECT_EQ(inReach, Fighters[s].Target);
}

// The guarded area is measured from the waypoint, from the escorted ship, or
// from the searcher itself, by its order.
TEST_F(Acquisition, AShipFightsOnlyWithinItsGuardedArea) {
    struct Case { const char* what; uint16_t order; bool leaderLive; bool takes; } cases[] = {
        {"waypoint far", 1, true, false}, {"holding: itself", 4, true, true},
        {"escort: leader far", 8, true, false}, {"escort, no leader: itself", 8, false, true},
    };
    for (const Case& k : cases) {
        SetUp();
        uint16_t s = Searcher();
        FighterRecord& f = Fighters[s];
        f.Order = k.order;
        f.GuardRadius = 100;
        f.WaypointX = X0 - 300;
        uint16_t leader = AddFighter(X0 - 300, Y0);
        Fighters[leader].Faction = 1;
        Fighters[leader].PeacefulTo.Fill(true);
        f.PeacefulTo[1] = true;
        f.Target = k.leaderLive ? leader : uint16_t{250};
        f.TargetIsFighter = true;
        uint16_t enemy = AddFighter(X0 + 50, Y0);
        AcquireTargets();
        bool took = (f.Order == 3 || f.TacticalOrder == 3) && (f.Target == enemy || f.TacticalTarget == enemy);
        EXPECT_EQ(k.takes, took) << k.what;
    }
}

// Enemies of the player's missions are spared while he is far from them.
TEST_F(Acquisition, MissionShipsAreSparedWhileThePlayerIsFar) {
    struct Case { uint8_t kind; bool contacted; int playerDistance; bool nameMatches; bool spared; } cases[] = {
        {3, false, 200, true, true},   {3, false, 100, true, false},  {7, false, 200, true, true},
        {7, true, 200, true, false},   {55, false, 100, true, false}, {56, true, 200, true, false},
        {56, true, 200, false, true},  {2, false, 200, true, false},  {51, false, 200, true, false},
    };
    for (const Case& k : cases) {
        SetUp();
        uint16_t s = Searcher();
        uint16_t ship = AddFighter(X0 + 30, Y0);
        FighterRecord& m = Fighters[ship];
        PlayerMissions[2].Kind = k.kind;
        PlayerMissions[2].Name1 = "Quiet Star";
        m.MissionTag = 2;
        m.MissionContacted = k.contacted;
        m.Name = k.nameMatches ? "Quiet Star" : "Loud Star";
        PlayerSpaceX = static_cast<uint16_t>(X0 + 30 + k.playerDistance);
        PlayerSpaceY = Y0;
        AcquireTargets();
        EXPECT_EQ(k.spared, Fighters[s].Order == 1) << "kind " << int(k.kind) << " at " << k.playerDistance;
    }
}

TEST_F(Acquisition, EscortsJoinTheirLeadersAttack) {
    // The player's ship, hostile to the searcher, is the only enemy near.
    ResetSpaceScene(X0 + 40, Y0);
    uint16_t s = Searcher();
    Fighters[s].Attitude = -60;
    Fighters[s].PeacefulTo.Fill(true);
    uint16_t escort = AddFighter(X0 + 10, Y0 + 10);
    uint16_t busy = AddFighter(X0 - 10, Y0 + 10);
    for (uint16_t e : {escort, busy}) {
        FighterRecord& f = Fighters[e];
        f.Order = EscortSouthWestOrder;
        f.Target = s;
        f.TargetIsFighter = true;
        f.Faction = 1;
        f.PeacefulTo.Fill(true);
        f.Attitude = 10;
    }
    Fighters[busy].TacticalOrder = MoveToOrder;
    AcquireTargets();
    EXPECT_EQ(AttackOrder, Fighters[s].Order);
    EXPECT_EQ(0, Fighters[s].Target);
    EXPECT_EQ(AttackOrder, Fighters[escort].TacticalOrder);
    EXPECT_EQ(0, Fighters[escort].TacticalTarget);
    EXPECT_EQ(-60, Fighters[escort].Attitude);
    EXPECT_EQ(MoveToOrder, Fighters[busy].TacticalOrder);
    EXPECT_EQ(10, Fighters[busy].Attitude);
}

// The patrol fighter holding the player for a search looks for a fight all
// the same, and one found calls the search off; a capital ship in the same
// slot number of its own table is no patrol.
TEST_F(Acquisition, APatrolThatFindsAFightCallsOffItsSearch) {
    for (bool fighter : {true, false}) {
        SetUp();
        uint16_t s = Searcher(fighter);
        if (fighter) {
            Fighters[s].TacticalOrder = EscortSouthEastOrder;
            Fighters[s].TacticalTarget = 0;
        }
        PatrolShip = s;
        ContrabandSearchTimer = 20;
        AddFighter(X0 + 30, Y0);
        AcquireTargets();
        if (fighter) {
            EXPECT_EQ(AttackOrder, Fighters[s].Order);
            EXPECT_EQ(NoTacticalOrder, Fighters[s].TacticalOrder);
            EXPECT_EQ(0, PatrolShip);
            EXPECT_EQ(0, ContrabandSearchTimer);
        } else {
            EXPECT_EQ(AttackOrder, Capitals[s].Order);
            EXPECT_EQ(s, PatrolShip);
            EXPECT_EQ(20, ContrabandSearchTimer);
        }
    }
}

TEST_F(Acquisition, FighterCandidatesPassARollOfTwoInThree) {
    int taken = 0;
    for (int trial = 0; trial < 600; trial++) {
        SetUp();
        SeedRandom(static_cast<uint32_t>(100 + trial));
        uint16_t s = Searcher();
        Fighters[s].MissionTag = 0;
        AddFighter(X0 + 30, Y0);
        AcquireTargets();
        taken += Fighters[s].Order == 3 ? 1 : 0;
    }
    EXPECT_GT(taken, 360);
    EXPECT_LT(taken, 440);
}

// In a lawful system nobody is an enemy and the searches pass over the
// crowd as a whole; an outlaw anywhere within the search squares is still
// found, in another block of squares too.
TEST_F(Acquisition, ALawfulCrowdHidesNoOutlawWithinTheSearchSquares) {
    auto lawful = [](FighterRecord& f, uint8_t faction) {
        f.Faction = faction;
        f.PeacefulTo.Fill(true);
        f.PeacefulTo[1] = f.PeacefulTo[2] = f.PeacefulTo[5] = false;
    };
    uint16_t s = Searcher();
    lawful(Fighters[s], 3);
    for (int i = 0; i < 20; i++)
        lawful(Fighters[AddFighter(static_cast<uint16_t>(X0 - 100 + 10 * i), Y0 + 5)], i % 2 == 0 ? 4 : 6);
    uint32_t before = RandomGeneratorState();
    AcquireTargets();
    EXPECT_EQ(FreeFlightOrder, Fighters[s].Order);
    EXPECT_EQ(before, RandomGeneratorState());
    for (uint16_t at : {uint16_t(X0 + 300), uint16_t(X0 + 230)}) {  // beyond the squares; a block further on
        uint16_t outlaw = AddFighter(at, Y0);
        Fighters[outlaw].Faction = 1;
        AcquireTargets();
        if (at == X0 + 300) {
            EXPECT_EQ(FreeFlightOrder, Fighters[s].Order);
            Fighters[outlaw].Active = false;
        } else {
            EXPECT_EQ(AttackOrder, Fighters[s].Order);
            EXPECT_EQ(outlaw, Fighters[s].Target);
        }
    }
}
