/*
 * Checks how nav points are filled with computer ships: the random encounter chance a faction gets
 * from who holds or is taking over the system, the base there, the system a jump point leads to
 * and asteroid fields; the ships each faction brings at forced chances; lanes toward other nav
 * points; quest-cleared nav points; and ships restored when the player jumps straight back.
 * Everything runs on global scene tables, so tests call the fixture's SetUp again to start each
 * case clean. Because chances and spawns are random, helpers sample thousands of draws or hundreds
 * of runs and keep only the smallest and largest value seen. Nav points are forced, or a system is
 * entered, before traffic is spawned or populated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/random.h"
#include "quests/questengine.h"
#include "space/asteroidfields.h"
#include "space/navpointmemory.h"
#include "space/navpopulation.h"
#include "space/proximitygrid.h"
#include "space/spacescene.h"
#include "space/systementry.h"
#include "spacefixture.h"
#include "testenv.h"
#include "world/baseprofiles.h"
#include "world/fleetrecords.h"
#include "world/geometry.h"
#include "world/questrecords.h"
#include "world/shipclasses.h"
#include "world/starmap.h"

namespace {

class NavPopulationTest : public ::testing::Test {
protected:
    TestFolder Folder;
    // Resets every piece of global state the population code reads. Tests call it again between
    // cases, so no case inherits anything from the one before.
    void SetUp() override {
        ResetSpaceScene(1000, 1000);
        ResetSpaceObjects();
        ForgetNavPointShips();
        // Systems are numbered from 1 here, so each system the cases touch starts with no holder.
        for (uint8_t s = 1; s <= SystemCount; s++) ClearSystemControl(s);
        QuestRunning = false;
        QuestClearNavs.clear();
        // Every faction's traffic starts allowed; only AFactionKeptAwayBringsNoTraffic turns it
        // off.
        for (bool& t : TrafficEnabled) t = true;
        // A fixed seed keeps the sampled ranges and spawns the same from run to run.
        SeedRandom(4);
    }
};

// Starts inverted so the first sample sets both ends; after zero draws Min stays above Max.
struct Range {
    int Min = 255, Max = -1;
};

// EncounterChanceOf gives a random value on each call, so 4000 draws are taken to reach the
// extremes the cases list, e.g. 5 and 19 for a jump point nobody holds.
Range ChanceRange(uint8_t system, uint8_t nav, uint8_t faction, int draws = 4000) {
    Range r;
    for (int i = 0; i < draws; i++) {
        int c = EncounterChanceOf(system, nav, faction);
        r.Min = std::min(r.Min, c);
        r.Max = std::max(r.Max, c);
    }
    return r;
}

TEST_F(NavPopulationTest, EncounterChancesFollowControlOccupationBasesLinksAndFields) {
    LoadBaseProfile(1);
    // BasePopulationMax holds only the last loaded profile, so each value is copied out before the
    // next load overwrites it.
    const int naval = BasePopulationMax;  // Loye Naval Base
    LoadBaseProfile(4);
    const int basin = BasePopulationMax;
    LoadBaseProfile(11);
    const int pirateBase = BasePopulationMax;  // Munroe
    LoadBaseProfile(20);
    const int prison = BasePopulationMax;  // Trou
    struct Case {
        std::string Name;
        uint8_t System, Nav, Faction;
        uint8_t Control, Occupier;
        uint16_t Countdown;
        uint8_t LinkedSystemControl;  // of the system the nav point leads to
        // The expected lowest and highest chance over the draws. A merchant base adds one and a
        // half times its population max, e.g. with nobody holding it 5 + basin + basin / 2 up to
        // 19 + basin + basin / 2. A held naval, pirate or prison base adds its max once and lets
        // the top reach 14 past.
        int Min, Max;
    } cases[] = {
        {"nobody holds it: plain point", 1, 2, 1, NoFaction, NoFaction, 0, NoFaction, 0, 0},
        {"nobody holds it: jump point", 2, 1, 4, NoFaction, NoFaction, 0, NoFaction, 5, 19},
        {"nobody holds it: field, pirates", 8, 1, 1, NoFaction, NoFaction, 0, NoFaction, 5, 43},
        {"nobody holds it: field, Kelvites", 8, 1, 5, NoFaction, NoFaction, 0, NoFaction, 5, 43},
        {"nobody holds it: field, government", 8, 1, 3, NoFaction, NoFaction, 0, NoFaction, 5, 19},
        {"held: its own jump point", 2, 1, 3, 3, NoFaction, 0, 3, 25, 49},
        {"held: its own plain point", 1, 2, 3, 3, NoFaction, 0, NoFaction, 0, 19},
        {"held by another: link into own system", 2, 1, 2, 3, NoFaction, 0, 2, 25, 25},
        {"held by another: plain point", 1, 2, 2, 3, NoFaction, 0, NoFaction, 0, 0},
        {"taking over, 150 steps left: redrawn", 2, 1, 3, 3, 3, 150, NoFaction, 5, 19},
        {"taking over, 30 steps left", 2, 1, 3, 3, 3, 30, NoFaction, 15, 39},
        {"occupied by another: link bonus", 2, 1, 2, 3, 5, 0, 2, 25, 25},
        {"the player's side holds it", 2, 1, 0, 0, NoFaction, 0, NoFaction, 25, 49},
        {"merchant base, government held", 2, 7, 4, 3, NoFaction, 0, NoFaction, basin + basin / 2,
         basin + basin / 2},
        {"merchant base, nobody holds it", 2, 7, 4, NoFaction, NoFaction, 0, NoFaction, 5 + basin + basin / 2,
         19 + basin + basin / 2},
        {"merchant base, pirates hold it", 2, 7, 4, 1, NoFaction, 0, NoFaction, 0, 0},
        {"naval base, government held", 2, 2, 3, 3, NoFaction, 0, NoFaction, 25 + naval, 49 + naval + 14},
        {"naval base, merchants", 2, 2, 4, 3, NoFaction, 0, NoFaction, 0, 0},
        {"pirate base, pirate held", 5, 1, 1, 1, NoFaction, 0, NoFaction, 25 + pirateBase, 49 + pirateBase + 14},
        {"prison base, militia held", 12, 2, 7, 7, NoFaction, 0, NoFaction, 25 + prison, 49 + prison + 14},
    };
    // SetUp runs for every case so control, occupation and the seed start the same each time.
    for (const Case& c : cases) {
        SetUp();
        // Only column 1 of the system's control row is set; the cases expect the chance to follow
        // it.
        SystemControl[c.System][1] = c.Control;
        SystemOccupation[c.System].Faction = c.Occupier;
        SystemOccupation[c.System].Countdown = c.Countdown;
        // JumpTargetOf gives 0 for a plain nav point, so only a jump point gets the linked
        // system's holder written.
        uint8_t linked = JumpTargetOf(c.System, c.Nav);
        if (linked) SystemControl[linked][1] = c.LinkedSystemControl;
        Range r = ChanceRange(c.System, c.Nav, c.Faction);
        // The case name is streamed so a failing row can be told apart.
        EXPECT_EQ(c.Min, r.Min) << c.Name;
        EXPECT_EQ(c.Max, r.Max) << c.Name;
    }
}

// A fighter's class, known by its class name and faction.
int ClassOf(const FighterRecord& f) {
    for (int c = 1; c <= 200; c++) {
        const FighterClassRow* row = FighterClassOf(static_cast<uint8_t>(c));
        if (row && f.Name == row->Name && f.Faction == row->Faction) return c;
    }
    return 0;
}

// Ships of each class among the live computer ships.
std::map<int, int> ClassCounts() {
    std::map<int, int> counts;
    // Slot 0 is skipped: the fighter there is the player's, and after a reset both counts start at
    // 1, so added ships begin at slot 1.
    for (uint16_t i = 1; i < FighterCount; i++)
        if (Fighters[i].Active) counts[ClassOf(Fighters[i])]++;
    // Capitals carry their class number, so no name lookup is needed.
    for (uint16_t i = 1; i < CapitalCount; i++)
        if (Capitals[i].Active) counts[Capitals[i].ShipClass]++;
    return counts;
}

// One nav point at (20000, 20000), or two with the second far off.
void ForcedNavPoints(int count, bool secondIsJumpPoint = false) {
    // Both slots are rewritten even when count is 1, so a second point from an earlier run cannot
    // linger. Value-initialising clears every encounter chance, and the second point sits 2000
    // cells east of the first.
    CurrentSystem = 3;
    NavPointCount = static_cast<uint8_t>(count);
    for (int n = 1; n <= 2; n++) {
        NavPoints[n] = NavPointRecord{};
        NavPoints[n].X = static_cast<uint16_t>(20000 + 2000 * (n - 1));
        NavPoints[n].Y = 20000;
    }
    NavPoints[2].IsJumpPoint = secondIsJumpPoint;
}

struct Span {
    // Inverted start, as in Range.
    int Min = 99, Max = -1;
};

// The range of ships per class over many populations of nav point 1, every
// chance of the faction forced to the value.
std::map<int, Span> TrafficSpans(uint8_t faction, uint8_t chance, int navPoints = 1, bool secondIsJumpPoint = false) {
    std::vector<std::map<int, int>> runs;
    for (int run = 0; run < 200; run++) {
        ResetSpaceScene(1000, 1000);
        ForcedNavPoints(navPoints, secondIsJumpPoint);
        for (int n = 1; n <= navPoints; n++) NavPoints[n].EncounterChance[faction] = chance;
        SpawnNavPointTraffic(3, 1);
        runs.push_back(ClassCounts());
    }
    std::map<int, Span> spans;
    // The first pass gathers every class seen in any run, so a class missing from some runs still
    // gets a span.
    for (const auto& counts : runs)
        for (auto [c, n] : counts) spans[c];
    for (const auto& counts : runs)
        for (auto& [c, s] : spans) {
            // A class absent from a run counts as 0 there, which is how spans such as 204:0..1
            // arise. With chance 0 no class is ever seen and the map stays empty.
            int n = counts.count(c) ? counts.at(c) : 0;
            s.Min = std::min(s.Min, n);
            s.Max = std::max(s.Max, n);
        }
    return spans;
}

std::string Describe(const std::map<int, Span>& spans) {
    std::string text;
    // std::map keeps classes ascending and every entry ends with a space, so class 21 at 3 to 4
    // ships reads "21:3..4 " and no ships read "".
    for (auto [c, s] : spans) text += std::to_string(c) + ":" + std::to_string(s.Min) + ".." + std::to_string(s.Max) + " ";
    return text;
}

TEST_F(NavPopulationTest, TrafficOfEachFactionWithForcedChances) {
    struct Case {
        uint8_t Faction, Chance;
        std::string Ships;
    } cases[] = {
        {1, 100, "21:3..4 "},
        {1, 90, "21:1..3 "},
        {2, 100, "41:2..2 42:1..1 204:0..1 "},
        {2, 90, "41:0..2 42:0..1 "},
        {3, 100, "61:1..2 62:2..2 63:1..2 203:0..1 "},
        {4, 100, "81:1..1 82:1..1 83:1..1 202:1..1 "},
        {5, 100, "101:3..4 "},
        {5, 90, "101:1..3 "},
        {6, 100, "121:1..3 122:0..1 123:0..1 "},
        {7, 100, "141:2..3 142:1..2 "},
        {7, 0, ""},
        {3, 0, ""},
    };
    // The whole description must match, so an extra class or a widened span fails the case.
    for (const Case& c : cases)
        EXPECT_EQ(c.Ships, Describe(TrafficSpans(c.Faction, c.Chance)))
            << "faction " << int(c.Faction) << " chance " << int(c.Chance);
}

TEST_F(NavPopulationTest, AFactionKeptAwayBringsNoTraffic) {
    ForcedNavPoints(1);
    // Factions 1 to 7 all get certain traffic, so only the disabled flags can keep the point
    // empty.
    for (uint8_t f = 1; f <= 7; f++) NavPoints[1].EncounterChance[f] = 100;
    for (bool& t : TrafficEnabled) t = false;
    SpawnNavPointTraffic(3, 1);
    // Counts still at 1 mean not one ship was added past the reserved slot 0.
    EXPECT_EQ(1, FighterCount);
    EXPECT_EQ(1, CapitalCount);
}

// Within the 80 by 80 cells round a nav point where its own traffic lands.
bool NearNav(uint16_t x, uint16_t y, const NavPointRecord& nav) {
    // Inclusive at 40 cells on each axis.
    return AbsDiff(x, nav.X) <= 40 && AbsDiff(y, nav.Y) <= 40;
}

// Ships lying outside that square: those of its lanes.
int ShipsAwayFrom(const NavPointRecord& nav) {
    // Inactive ships are not counted.
    int away = 0;
    for (uint16_t i = 1; i < FighterCount; i++)
        if (Fighters[i].Active && !NearNav(Fighters[i].X, Fighters[i].Y, nav)) away++;
    for (uint16_t i = 1; i < CapitalCount; i++)
        if (Capitals[i].Active && !NearNav(Capitals[i].X, Capitals[i].Y, nav)) away++;
    return away;
}

TEST_F(NavPopulationTest, LanesRunTowardTheOtherNavPoints) {
    EXPECT_EQ("21:4..6 ", Describe(TrafficSpans(1, 100, 2)));  // three or four here, one or two on the lane
    // Merchants take a lane only toward a base or a jump point, and land or jump at b.
    EXPECT_EQ("81:1..1 82:1..1 83:1..1 202:1..1 ", Describe(TrafficSpans(4, 100, 2, false)));
    // Toward a jump point one more ship, of any of the four classes.
    std::map<int, Span> toJump = TrafficSpans(4, 100, 2, true);
    for (int c : {81, 82, 83, 202}) {
        EXPECT_EQ(1, toJump[c].Min) << Describe(toJump);
        EXPECT_EQ(2, toJump[c].Max) << Describe(toJump);
    }

    ResetSpaceScene(1000, 1000);
    ForcedNavPoints(2, true);
    // Only nav point 1 has a base and only nav point 2 is a jump point, so exactly one lane ship
    // is expected, flying from 2 to land at 1.
    NavPoints[1].HasBase = true;
    NavPoints[1].EncounterChance[4] = NavPoints[2].EncounterChance[4] = 100;
    SpawnNavPointTraffic(3, 1);
    int lane = 0;
    // Fighters near nav point 1 are its own traffic; any other fighter must be the lane ship.
    for (uint16_t i = 1; i < FighterCount; i++) {
        const FighterRecord& f = Fighters[i];
        if (NearNav(f.X, f.Y, NavPoints[1])) continue;
        lane++;
        EXPECT_EQ(LandOrder, f.Order);  // it came from the jump point and lands at b's base
        // Target 1 is the index of the nav point with the base.
        EXPECT_EQ(1, f.Target);
        EXPECT_EQ(NavPoints[1].X, f.WaypointX);
    }
    for (uint16_t i = 1; i < CapitalCount; i++)
        if (!NearNav(Capitals[i].X, Capitals[i].Y, NavPoints[1])) {
            lane++;
            EXPECT_EQ(LandOrder, Capitals[i].Order);
        }
    EXPECT_EQ(1, lane);
}

TEST_F(NavPopulationTest, AQuestClearedNavPointGetsNoTrafficAndNoLane) {
    ForcedNavPoints(2);
    NavPoints[1].EncounterChance[1] = NavPoints[2].EncounterChance[1] = 100;
    QuestRunning = true;
    // The pair is system and nav point: nav point 2 of system 3 is cleared.
    QuestClearNavs.push_back({3, 2});
    SpawnNavPointTraffic(3, 1);
    EXPECT_EQ(0, ShipsAwayFrom(NavPoints[1]));  // no lane toward the cleared nav point
    // Slot 0 plus at least three fighters shows nav point 1 kept its own traffic.
    EXPECT_GE(FighterCount, 4);

    // Populating a whole system: the cleared nav point stays empty.
    SetUp();
    QuestRunning = true;
    QuestClearNavs.push_back({11, 2});
    // Systems 11, 12 and 4 are all given holder 1.
    SystemControl[11][1] = 1;
    SystemControl[12][1] = 1;
    SystemControl[4][1] = 1;
    EnterSystem(11);
    // Twenty seeds populate the system twenty times, giving the cleared point many chances to
    // receive ships.
    for (int seed = 1; seed <= 20; seed++) {
        SeedRandom(static_cast<uint32_t>(seed));
        PopulateNavPoints(11);
    }
    // Some traffic did appear, so the empty check below cannot pass merely because the system
    // stayed empty.
    EXPECT_GT(FighterCount, 1);
    EXPECT_EQ(0, ShipsAwayFrom(NavPoints[1]));
}

TEST_F(NavPopulationTest, JumpingStraightBackRestoresTheShipsInPlaceOfTraffic) {
    EnterSystem(11);  // Porte: two jump points
    // Copied before population so the checks read the nav point as it was on arrival.
    const NavPointRecord arrival = NavPoints[2];
    // The remembered system and nav point match the ones being entered, which is the case where
    // ships are restored.
    RememberedSystem = 11;
    RememberedNavPoint = 2;
    FighterRecord& waiting = RememberedFighters[11];
    waiting = FighterRecord{};
    waiting.Active = true;
    waiting.Name = "Waiting";
    waiting.X = arrival.X + 5;
    waiting.Y = arrival.Y;
    // Grid squares are set to match the position, so the record agrees with where it sits.
    waiting.GridX = GridSquareOf(waiting.X);
    waiting.GridY = GridSquareOf(waiting.Y);
    SystemControl[11][1] = 4;  // merchants hold it: their traffic everywhere
    SystemControl[12][1] = SystemControl[4][1] = 4;

    // The player arrives right at nav point 2.
    Fighters[0].X = PlayerSpaceX = arrival.X + 30;
    Fighters[0].Y = PlayerSpaceY = arrival.Y;
    PopulateNavPoints(11);
    int nearArrival = 0, named = 0;
    for (uint16_t i = 1; i < FighterCount; i++) {
        const FighterRecord& f = Fighters[i];
        if (!f.Active) continue;
        if (NearNav(f.X, f.Y, arrival)) nearArrival++;
        if (f.Name == "Waiting") named++;
    }
    EXPECT_EQ(1, named);
    EXPECT_EQ(1, nearArrival);  // no traffic or mission ships beside the restored one
    // Each chance of factions 0 to 7 at nav point 2 must stay at 200 or below.
    for (uint8_t j = 0; j <= 7; j++) EXPECT_EQ(0, NavPoints[2].EncounterChance[j] > 200);

    // Arriving elsewhere, the nav point gets fresh traffic instead.
    SetUp();
    EnterSystem(11);
    RememberedSystem = 11;
    RememberedNavPoint = 2;
    RememberedFighters[11] = waiting;
    SystemControl[11][1] = 4;
    Fighters[0].X = PlayerSpaceX = NavPoints[1].X;
    Fighters[0].Y = PlayerSpaceY = NavPoints[1].Y + 10;
    PopulateNavPoints(11);
    // The remembered ship must not appear in any slot.
    for (uint16_t i = 1; i < FighterCount; i++) EXPECT_NE("Waiting", Fighters[i].Name);
}

}  // namespace
