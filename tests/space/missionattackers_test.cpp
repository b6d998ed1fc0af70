// The attackers missions draw: pirates on a loaded transport, raiders on a
// convoy or an escorted ship, from scripted draws.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "missionfixture.h"
#include "space/missionattackers.h"
#include "spacefixture.h"
#include "world/credits.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

// The player at (20000, 20000) in Loye with radar range 1000; nav points 1..4
// lie 100 cells apart eastwards, so a route from 1 to 4 is 300 cells long.
void Scene() {
    ResetSpaceScene(20000, 20000);
    NavPointCount = 4;
    for (uint8_t v = 1; v <= 4; v++) {
        NavPoints[v] = NavPointRecord{};
        NavPoints[v].X = static_cast<uint16_t>(20000 + 100 * v);
        NavPoints[v].Y = 20000;
    }
}

struct MissionAttackers : MissionTest {
    void SetUp() override {
        MissionTest::SetUp();
        Scene();
        PlayerShipType = 1;
        CurrentSystem = 2;
    }
};

PlayerMissionRecord& Underway(uint8_t slot, uint8_t kind, std::initializer_list<uint16_t> params) {
    PlayerMissionRecord& m = PlayerMissions[slot];
    m = PlayerMissionRecord{};
    m.Kind = kind;
    m.Deadline = "2671.020.10";
    int p = 1;
    for (uint16_t v : params) m.Params[p++] = v;
    ActiveMissions[1] = slot;
    return m;
}

uint16_t MissionShip(uint8_t mission, uint16_t x, uint16_t y) {
    uint16_t s = AddFighter(x, y);
    Fighters[s].MissionTag = mission;
    return s;
}

// The attackers built since slot `from`.
std::vector<uint16_t> Attackers(uint16_t from) {
    std::vector<uint16_t> found;
    for (uint16_t i = from; i < FighterCount; i++)
        if (Fighters[i].Active && Fighters[i].Attitude == -125) found.push_back(i);
    return found;
}

}  // namespace

TEST_F(MissionAttackers, ATransportsPiratesComeInWavesUntilItsBudgetIsSpent) {
    PlayerMissionRecord& m = Underway(2, AmbushedTransportKind, {5, 3, 2, 7, 11});
    m.Amounts[2] = m.Amounts[3] = 10;
    ActiveMissionCounters[2] = 2;
    uint16_t first = FighterCount;
    {
        // The ambush, three pirates asked (two left in the budget), at the radar's
        // northern edge: x = 20000 + 1000 - 1000, the root 1000 turned north.
        MissionDrawScript script({0, 2, 1000, 0});
        SpawnMissionShips();
        EXPECT_TRUE(script.Used());
        EXPECT_EQ(script.Asked(), (std::vector<int32_t>{30, 3, 2000, 2}));
    }
    std::vector<uint16_t> pirates = Attackers(first);
    ASSERT_EQ(pirates.size(), 2u);
    for (uint16_t s : pirates) {
        const FighterRecord& f = Fighters[s];
        EXPECT_EQ(f.Order, AttackOrder);
        EXPECT_EQ(f.Target, 0);
        EXPECT_TRUE(f.TargetIsFighter);
        EXPECT_LE(CellDistance(f.X, 20000, f.Y, 19000), 60);  // placed on a free cell near it
    }
    EXPECT_EQ(ActiveMissionCounters[2], 0);
    {
        MissionDrawScript none({});  // the budget spent: not even a draw
        SpawnMissionShips();
        m.Amounts[3] = 0;
        ActiveMissionCounters[2] = 3;  // with the cargo gone, none either
        SpawnMissionShips();
    }
    EXPECT_EQ(Attackers(first).size(), 2u);
}

TEST_F(MissionAttackers, AConvoysWavesGrowLikelierAlongItsRouteAndRarerWithEachWave) {
    struct Case {
        const char* What;
        uint16_t ShipX;  // the convoy ship on the route from nav 1 (20100) to nav 4 (20400)
        uint8_t Waves;
        int32_t Draw;
        bool Wave;
    };
    const Case cases[] = {
        {"at the start", 20100, 0, 0, false},
        {"at the goal, the first wave certain", 20400, 0, 99, true},
        {"at the goal, the second at 75", 20400, 1, 74, true},
        {"at the goal, not the second at 75", 20400, 1, 75, false},
        {"halfway, the first at 50", 20250, 0, 49, true},
        {"halfway, the third never", 20250, 2, 0, false},
    };
    for (const Case& c : cases) {
        Scene();
        Underway(3, ConvoyKind, {2, 4, 11, 0, 1, 0, 1});
        uint16_t ship = MissionShip(3, c.ShipX, 20000);
        ActiveMissionCounters[3] = c.Waves;
        uint16_t first = FighterCount;
        std::vector<int32_t> draws{c.Draw};
        if (c.Wave) draws.insert(draws.end(), {0, 2, 1000, 1, 0});  // one pirate, targetting P6
        MissionDrawScript script(draws);
        SpawnMissionShips();
        EXPECT_TRUE(script.Used()) << c.What;
        EXPECT_EQ(Attackers(first).size(), c.Wave ? 1u : 0u) << c.What;
        EXPECT_EQ(ActiveMissionCounters[3], c.Waves + (c.Wave ? 1 : 0)) << c.What;
        (void)ship;
    }
}

TEST_F(MissionAttackers, AConvoyWavesClassAndTargetsFollowTheDraws) {
    PlayerMissionRecord& m = Underway(3, ConvoyKind, {2, 4, 11, 0, 1, 0, 205});
    uint16_t lead = MissionShip(3, 20400, 20000);
    uint16_t capital = AddCapital(20400, 20100);
    Capitals[capital].MissionTag = 3;
    m.Params[6] = capital;  // the second convoy ship, a capital ship (class 205 in P7)
    m.Params[4] = lead;
    m.Amounts[3] = 1;       // its class, a fighter
    uint16_t first = FighterCount;
    // r = 0: Grathuun, their number drawn again (3); targets P6, P4 and P8 (empty: the player).
    MissionDrawScript script({0, 3, 0, 2, 1000, 1, 0, 4, 1});
    SpawnMissionShips();
    EXPECT_TRUE(script.Used());
    std::vector<uint16_t> raiders = Attackers(first);
    ASSERT_EQ(raiders.size(), 3u);
    EXPECT_EQ(Fighters[raiders[0]].Target, capital);
    EXPECT_FALSE(Fighters[raiders[0]].TargetIsFighter);
    EXPECT_EQ(Fighters[raiders[1]].Target, lead);
    EXPECT_TRUE(Fighters[raiders[1]].TargetIsFighter);
    EXPECT_EQ(Fighters[raiders[2]].Target, 0);
    for (uint16_t s : raiders) EXPECT_EQ(Fighters[s].Faction, GrathuunFaction);
}

TEST_F(MissionAttackers, AnEscortedShipDrawsRaidersOnlyWithin749CellsOfThePlayer) {
    for (uint16_t away : {749, 750}) {
        Scene();
        PlayerMissionRecord& m = Underway(4, EscortKind, {2, 4, 1, 0, 1});
        uint16_t escorted = MissionShip(4, 20000, static_cast<uint16_t>(20000 + away));
        m.Params[4] = escorted;
        uint16_t first = FighterCount;
        // d is held at D: the first wave is certain. r = 1: Kelvites, 2 of them,
        // one at the player and one at the escorted ship.
        std::vector<int32_t> draws;
        if (away == 749) draws = {99, 0, 1, 1, 1000, 0, 0, 1};
        MissionDrawScript script(draws);
        SpawnMissionShips();
        EXPECT_TRUE(script.Used()) << away;
        std::vector<uint16_t> raiders = Attackers(first);
        ASSERT_EQ(raiders.size(), away == 749 ? 2u : 0u);
        if (raiders.empty()) continue;
        EXPECT_EQ(Fighters[raiders[0]].Target, 0);
        EXPECT_EQ(Fighters[raiders[1]].Target, escorted);
        EXPECT_EQ(Fighters[raiders[0]].Faction, KelviteFaction);
        EXPECT_LE(CellDistance(Fighters[raiders[0]].X, 20000, Fighters[raiders[0]].Y, 20000 + away - 1000), 60);
    }
}

TEST_F(MissionAttackers, NoWaveWithoutTheMissionsShipOrARoute) {
    struct Case {
        const char* What;
        uint8_t Kind;
        std::initializer_list<uint16_t> Params;
        bool TagShip;
    };
    const Case cases[] = {
        // The escorted ship's slot is 0 before the ships exist: that is the player's.
        {"escort before its ship exists", EscortKind, {2, 4, 1, 0, 1}, false},
        // A stranger in the kept slot.
        {"escort slot taken by a stranger", EscortKind, {2, 4, 1, 1, 1}, false},
        {"escort in another system", EscortKind, {5, 4, 1, 1, 1}, true},
        {"convoy with every ship gone", ConvoyKind, {2, 4, 11, 0, 1, 0, 1}, false},
        {"convoy route of no length", ConvoyKind, {2, 1, 11, 0, 1, 0, 1}, true},
        {"escort route to no nav point", EscortKind, {2, 40, 1, 1, 1}, true},
    };
    for (const Case& c : cases) {
        Scene();
        Underway(5, c.Kind, c.Params);
        uint16_t s = AddFighter(20400, 20000);  // slot 1
        Fighters[s].MissionTag = c.TagShip ? 5 : 9;
        uint16_t first = FighterCount;
        MissionDrawScript none({});
        SpawnMissionShips();
        EXPECT_TRUE(Attackers(first).empty()) << c.What;
        EXPECT_EQ(ActiveMissionCounters[5], 0) << c.What;
    }
}
