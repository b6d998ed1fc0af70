// The equipment dealer's hotspots: the page's buttons and rows, the overlaps
// of the drawing's areas, and which mounts of each hull answer for each
// waiting item.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "dealerfixture.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/ships.h"

namespace {

using DealerHotspots = DealerTest;

uint8_t HotspotAt(int x, int y) {
    MouseAt(x, y);
    return TerminalHotspot(EquipmentDealerTerminal, 1);
}

// Every hotspot of the drawing that answers somewhere.
std::set<int> DiagramAnswers() {
    std::set<int> found;
    for (int x = 41; x <= 78; x++)
        for (int y = 5; y <= 48; y++)
            if (uint8_t h = HotspotAt(x, y); h >= 7 && h <= 25) found.insert(h);
    return found;
}

}  // namespace

TEST_F(DealerHotspots, ThePageAnswersWithItsButtonsAndTheRowsTheListReaches) {
    struct Case {
        uint8_t tab;
        int rows, first, x, y;
        uint8_t hotspot;
    } cases[] = {
        {2, 12, 1, 68, 44, 1},  {2, 12, 1, 78, 48, 1},  {2, 12, 1, 4, 6, 2},    {2, 12, 1, 10, 8, 2},
        {2, 12, 1, 13, 7, 3},   {2, 12, 1, 36, 8, 4},   {2, 12, 1, 11, 34, 5},  {2, 12, 1, 29, 36, 6},
        {3, 12, 1, 11, 44, 5},  {3, 12, 1, 29, 46, 6},  {3, 9, 1, 11, 34, 0},  {2, 12, 1, 11, 44, 0},
        {2, 12, 1, 3, 15, 201}, {2, 12, 1, 37, 16, 201}, {2, 12, 1, 20, 32, 209}, {2, 12, 1, 20, 33, 0},
        {2, 12, 1, 2, 15, 0},   {2, 12, 1, 38, 15, 0},
        // Twelve rows from row 4 reach nine shown rows, on every tab.
        {2, 12, 4, 20, 31, 209}, {3, 12, 4, 20, 32, 209}, {3, 12, 4, 20, 33, 0}, {3, 20, 4, 20, 41, 214},
        {4, 20, 7, 20, 42, 214}, {4, 20, 8, 20, 42, 0},   {3, 0, 1, 20, 15, 0},
        // Nothing of the drawing answers on the left.
        {2, 12, 1, 40, 20, 0},
    };
    for (const Case& c : cases) {
        ShowTab(c.tab);
        TerminalRowCount = static_cast<uint8_t>(c.rows);
        ListFirstRow = static_cast<uint8_t>(c.first);
        EXPECT_EQ(c.hotspot, HotspotAt(c.x, c.y)) << "tab " << int(c.tab) << " at " << c.x << "," << c.y;
    }
}

TEST_F(DealerHotspots, WhereAreasOverlapTheLaterTestWins) {
    struct Case {
        uint8_t hull;
        std::function<void()> set;
        int x, y;
        uint8_t hotspot;
    } cases[] = {
        {1, [] {}, 55, 18, 22},   // engine and front armour
        {1, [] {}, 58, 17, 9},    {1, [] {}, 60, 17, 9},  // the radar inside the front armour
        {1, [] {}, 52, 18, 7},    {1, [] {}, 63, 30, 7},  {1, [] {}, 63, 31, 23},
        {4, [] {}, 68, 44, 7},    {4, [] {}, 70, 44, 7},  {4, [] {}, 71, 44, 1},  // the engine over QUIT
        {4, [] { ShieldGeneratorLevel = 2; }, 59, 25, 8}, {4, [] { ShieldGeneratorLevel = 2; }, 57, 26, 8},
        {4, [] { ShieldGeneratorLevel = 2; }, 61, 26, 23}, {4, [] { ShieldGeneratorLevel = 3; }, 61, 26, 8},
        {202, [] {}, 54, 32, 10}, {202, [] {}, 64, 32, 10}, {202, [] {}, 52, 32, 25},
        {202, [] { Capitals[0].EcmLevel = 0; }, 54, 32, 25}, {202, [] { Capitals[0].EcmLevel = 2; }, 52, 32, 10},
        {1, [] { Fighters[0].MissileType = 2; }, 61, 10, 14}, {1, [] { Fighters[0].MissileType = 2; }, 62, 13, 14},
        {1, [] { Fighters[0].MissileType = 2; }, 60, 10, 0},  {1, [] { Fighters[0].MissileType = 2; }, 60, 12, 22},
        {1, [] { Fighters[0].MissileType = 1; }, 60, 10, 14},
        {1, [] {}, 61, 12, 22},   // no launcher: the armour under it
        // Hull 5's engine shows through its armour where a side's test leaves cells out.
        {5, [] {}, 70, 25, 7},    {5, [] {}, 70, 24, 23}, {5, [] {}, 45, 36, 7},  {5, [] {}, 46, 36, 24},
        {5, [] {}, 44, 34, 7},    {5, [] {}, 46, 34, 25},
        {3, [] { TurretMounted[2] = true; }, 57, 39, 11}, {3, [] {}, 57, 39, 0},
        {3, [] { TurretMounted[2] = true, Fighters[0].GunType[2] = 1; }, 58, 39, 19},
        {205, [] {}, 59, 23, 0},  // the generators' core is no side
    };
    for (const Case& c : cases) {
        GiveDealerShip(c.hull);
        c.set();
        EXPECT_EQ(c.hotspot, HotspotAt(c.x, c.y)) << "hull " << int(c.hull) << " at " << c.x << "," << c.y;
    }
}

TEST_F(DealerHotspots, WhileAnItemWaitsOnlyTheMountsThatTakeItAnswer) {
    std::set<int> none, sides = {22, 23, 24, 25}, idle = {7, 8, 9, 10, 22, 23, 24, 25};
    struct Case {
        uint8_t hull;
        bool turrets;  // every turret place fitted
        uint8_t waiting;
        std::set<int> answers;
    } cases[] = {
        {1, false, 0, idle},           {205, false, 0, idle},         {1, false, 5, {17}},
        {3, false, 5, {17}},           {3, true, 5, {17, 19}},        {6, true, 13, {17}},
        {201, false, 9, {16, 17, 18}}, {201, true, 9, {16, 17, 18, 19}}, {202, false, 9, {17}},
        {202, true, 9, {17, 19, 20, 21}}, {205, true, 9, {16, 17, 18, 19, 20, 21}},
        {1, false, 20, {14}},          {4, false, 21, {14}},          {201, false, 20, {14, 15}},
        {1, false, 22, none},          {5, false, 22, {11}},          {202, false, 22, {11, 12, 13}},
        {202, true, 22, none},         {205, true, 60, {11, 12, 13}}, {3, true, 61, {11}},
        {4, false, 60, none},          {1, false, 47, none},          {201, false, 45, none},
        {1, false, 15, none},          {1, false, 24, none},          {205, true, 62, none},
    };
    for (const Case& c : cases) {
        GiveDealerShip(c.hull);
        if (c.turrets) TurretMounted.Fill(true);
        TerminalSelection = c.waiting;
        EXPECT_EQ(c.answers, DiagramAnswers()) << "hull " << int(c.hull) << " waiting " << int(c.waiting);
    }
    // A plating answers on the bare sides; a boost or a cooler on the guns
    // without one, the gun of a sold turret too.
    GiveDealerShip(2);
    ArmourMaterial[1] = ArmourMaterial[4] = 0;
    TerminalSelection = 46;
    EXPECT_EQ((std::set<int>{22, 25}), DiagramAnswers());
    GiveDealerShip(4);
    Fighters[0].GunType.Fill(1);
    Fighters[0].GunBoost[1] = 1;
    TerminalSelection = 15;
    EXPECT_EQ((std::set<int>{19}), DiagramAnswers());
    TerminalSelection = 18;
    EXPECT_EQ((std::set<int>{17, 19}), DiagramAnswers());
    // With nothing waiting the fitted mounts answer.
    TerminalSelection = 0;
    TurretMounted[2] = true;
    Fighters[0].MissileType = 1;
    EXPECT_EQ((std::set<int>{7, 8, 9, 10, 11, 14, 17, 19, 22, 23, 24, 25}), DiagramAnswers());
}

TEST_F(DealerHotspots, AHullWithoutADrawingHasOnlyThePage) {
    GiveDealerShip(1);
    PlayerShipType = 7;
    EXPECT_EQ((std::set<int>{}), DiagramAnswers());
    EXPECT_EQ(1, HotspotAt(70, 46));
    EXPECT_EQ(2, HotspotAt(5, 7));
}
