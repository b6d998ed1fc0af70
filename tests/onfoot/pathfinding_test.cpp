// Path finding on fixture maps: the search, the stored paths and their following,
// the exchange of cells and the threat grid.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "mapfixture.h"
#include "onfoot/basemap.h"
#include "onfoot/onfootworld.h"
#include "onfoot/pathfinding.h"
#include "onfoot/place.h"
#include "onfoot/sight.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/pathing.h"
#include "world/questrecords.h"

namespace {

using Cell = std::pair<int, int>;

// Room A (2..10, 2..10) and room B (12..20, 2..10) with a door at (11, 5) between
// them; room C (24..30, 2..8) walled off from both.
MapFixture TwoRoomsAndAClosedOne() {
    MapFixture map;
    map.Room(2, 2, 10, 10, 'A');
    map.Room(12, 2, 20, 10, 'B');
    map.Set(11, 5, '|', 'p', 'Y');
    map.Room(24, 2, 30, 8, 'C');
    return map;
}

struct PathTest : ::testing::Test {
    void SetUp() override { Load(TwoRoomsAndAClosedOne()); }
    void Load(const MapFixture& map) {
        map.Load();
        // Walking a base: aboard a ship nobody flees by the threat grid.
        PlayerOnFoot = false;
        ResetCharactersToPlayer();
        PathingDirections.clear();
        // A whole, unhurt player: one an earlier case left dead or knocked out
        // paints no zone of his own.
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        Characters[0].X = PlayerX = 80;
        Characters[0].Y = PlayerY = 80;
        PathSearchesThisFrame = 0;
    }
    void TearDown() override {
        PlayerOnFoot = false;
        DockedShip = NoWalkedShip;
        QuestRunning = false;
        QuestCharacters.Fill(QuestCharacterRecord{});
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        PathingDirections.clear();
        AutomaticDoors.clear();
        PathSearchesThisFrame = 0;
    }
    static uint8_t Add(uint8_t x, uint8_t y) {
        uint8_t i = AllocCharacter();
        Characters[i].X = x;
        Characters[i].Y = y;
        WalkingMap[x][y].Occupant = i;
        return i;
    }
    // The cells a stored path leads through from its start, the start excluded.
    static std::vector<Cell> CellsOf(uint8_t slot, int x, int y) {
        std::vector<Cell> cells;
        const PathingDirectionRecord* path = PathOfSlot(slot);
        if (!path) return cells;
        for (int p = path->Position; p >= 0; p--) {
            int dx, dy;
            StepOffset(StepCodeOfNeighbour(path->Steps[p]), dx, dy);
            if (dx == 0 && dy == 0) continue;
            x += dx;
            y += dy;
            cells.emplace_back(x, y);
        }
        return cells;
    }
};

TEST_F(PathTest, APathToTheOwnCellIsOneStepOfNothingAndStaysInUse) {
    uint8_t i = Add(5, 5);
    uint8_t slot = FindPath(5, 5, 5, 5, 0, 0, false);
    ASSERT_EQ(1, slot);
    EXPECT_EQ(std::vector<uint8_t>{0}, PathingDirections[0].Steps);
    Characters[i].PathSlot = slot;
    Characters[i].TimeBudget = 1000;
    for (int n = 0; n < 3; n++) EXPECT_EQ(0, FollowPath(i, 100));
    EXPECT_EQ(slot, Characters[i].PathSlot);
    EXPECT_EQ(5, Characters[i].X);
}

TEST_F(PathTest, AStraightRunIsFollowedStepByStepAndThenReleased) {
    uint8_t i = Add(3, 5);
    Characters[i].DestinationX = 8;
    Characters[i].DestinationY = 5;
    Characters[i].State = 24;
    Characters[i].PathSlot = FindPath(3, 5, 8, 5, 0, 0, false);
    std::vector<Cell> expected{{4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}};
    EXPECT_EQ(expected, CellsOf(Characters[i].PathSlot, 3, 5));
    EXPECT_EQ(2, FollowPath(i, 0)) << "a step the budget does not cover is only named";
    EXPECT_EQ(4u, PathOfSlot(Characters[i].PathSlot)->Position);
    for (int n = 0; n < 5; n++) {
        EXPECT_EQ(2, FollowPath(i, 100)) << n;
        Characters[i].X++;  // the behaviour makes the step
    }
    EXPECT_EQ(0, Characters[i].PathSlot);
    EXPECT_TRUE(PathingDirections[0].Steps.empty());
    EXPECT_EQ(0, Characters[i].DestinationX + Characters[i].DestinationY);
    EXPECT_EQ(0, Characters[i].State) << "walking to a cell ends there";
}

TEST_F(PathTest, DoorsArePassedOnlyStraight) {
    uint8_t slot = FindPath(9, 3, 13, 8, 0, 0, false);
    std::vector<Cell> cells = CellsOf(slot, 9, 3);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(Cell(13, 8), cells.back());
    auto door = std::find(cells.begin(), cells.end(), Cell(11, 5));
    ASSERT_NE(cells.end(), door);
    EXPECT_EQ(Cell(10, 5), *(door - 1)) << "entered straight; it may be left at a corner";
    // A door reached only at a corner is no way through, even when it is walkable.
    MapFixture map = TwoRoomsAndAClosedOne();
    map.Set(10, 5, '#', 'h', 'Y');
    map.Set(12, 5, '#', 'h', 'Y');
    Load(map);
    ASSERT_TRUE(WalkingMap[11][5].Walkable && WalkingMap[11][5].IsDoor);
    slot = FindPath(9, 3, 13, 8, 0, 0, false);
    cells = CellsOf(slot, 9, 3);
    EXPECT_EQ(cells.end(), std::find(cells.begin(), cells.end(), Cell(11, 5)));
    ASSERT_FALSE(cells.empty());
    EXPECT_LE(cells.back().first, 10) << "it ends in room A, nearest the target";
}

TEST_F(PathTest, AnAirlocksDoorIsShutToPathsInAShipScene) {
    MapFixture map = TwoRoomsAndAClosedOne();
    map.Fill(12, 2, 20, 10, 250, 'i', 'D');  // room B becomes an airlock
    Load(map);
    ASSERT_TRUE(FindPath(9, 5, 13, 5, 0, 0, false) != 0);
    EXPECT_EQ(Cell(13, 5), CellsOf(1, 9, 5).back());
    PathingDirections.clear();
    PlayerOnFoot = true;
    uint8_t slot = FindPath(9, 5, 13, 5, 0, 0, false);
    std::vector<Cell> cells = CellsOf(slot, 9, 5);
    EXPECT_TRUE(cells.empty() || cells.back().first <= 10);
}

TEST_F(PathTest, TheAvoidCellIsNeverEntered) {
    MapFixture map;
    map.Room(2, 2, 20, 2, 'A');  // a corridor one cell wide
    Load(map);
    uint8_t slot = FindPath(3, 2, 15, 2, 9, 2, false);
    std::vector<Cell> cells = CellsOf(slot, 3, 2);
    EXPECT_EQ((std::vector<Cell>{{4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}}), cells) << "as near as it gets";
    // As the target itself: the nearest closed cell.
    PathingDirections.clear();
    slot = FindPath(3, 2, 9, 2, 9, 2, false);
    EXPECT_EQ(Cell(8, 2), CellsOf(slot, 3, 2).back());
}

TEST_F(PathTest, AWalledOffTargetGetsThePathToTheNearestReachedCellInRingOrder) {
    // Target (27, 5) in room C: room B's cell (20, 5) straight across is nearest.
    uint8_t slot = FindPath(3, 5, 27, 5, 0, 0, false);
    ASSERT_NE(0, slot);
    EXPECT_EQ(Cell(20, 5), CellsOf(slot, 3, 5).back());
    // A hall around a walled box holding the target (7, 5): (7, 3) above, (7, 7) below,
    // (5, 5) left and (9, 5) right are all two cells off. The ring's top row is looked
    // at first, so (7, 3) wins, though (5, 5) lies nearer the start.
    MapFixture map;
    map.Room(3, 3, 11, 7, 'A');
    map.Fill(6, 4, 8, 6, '#', 'h', 'Y');
    map.Set(7, 5, 250, 'i', 'B');
    Load(map);
    slot = FindPath(4, 6, 7, 5, 0, 0, false);
    ASSERT_NE(0, slot);
    EXPECT_EQ(Cell(7, 3), CellsOf(slot, 4, 6).back());
    EXPECT_EQ(2, PathSearchesThisFrame) << "the search and the one to the nearest cell";
}

TEST_F(PathTest, NothingNearerThanTheStartGivesNoPath) {
    // From room C's corner nearest the target no reachable cell is nearer.
    EXPECT_EQ(0, FindPath(30, 8, 60, 60, 0, 0, false));
    EXPECT_TRUE(PathingDirections.empty());
}

TEST_F(PathTest, OpenGroundIsCrossedWhereItIsSolidOnlyWhenAsked) {
    MapFixture map;
    map.Room(2, 2, 20, 2, 'A');
    map.Set(9, 2, '#', 'c', 'Z');  // a parked ship blocking the corridor
    Load(map);
    ASSERT_FALSE(WalkingMap[9][2].Walkable);
    EXPECT_EQ(Cell(8, 2), CellsOf(FindPath(3, 2, 15, 2, 0, 0, false), 3, 2).back());
    std::vector<Cell> cells = CellsOf(FindPath(3, 2, 15, 2, 0, 0, true), 3, 2);
    ASSERT_EQ(12u, cells.size());
    EXPECT_EQ(Cell(15, 2), cells.back());
}

TEST_F(PathTest, TheSearchMarksWrapAt65535) {
    OpenMark = 65533;
    ClosedMark = 65532;
    ASSERT_NE(0, FindPath(3, 3, 6, 6, 0, 0, false));
    EXPECT_EQ(65535, OpenMark);
    EXPECT_EQ(65534, ClosedMark);
    EXPECT_EQ(65534, WalkingMap[3][3].SearchMark);
    WalkingMap[40][40].SearchMark = 65534;  // a mark the wrap must clear
    ASSERT_NE(0, FindPath(3, 3, 6, 6, 0, 0, false));
    EXPECT_EQ(3, OpenMark);
    EXPECT_EQ(2, ClosedMark);
    EXPECT_EQ(0, WalkingMap[40][40].SearchMark);
    EXPECT_EQ(2, WalkingMap[3][3].SearchMark);
}

TEST_F(PathTest, AFullPathListGivesNoPath) {
    PathingDirections.assign(250, PathingDirectionRecord{{2}, 0});
    EXPECT_EQ(0, FindPath(3, 3, 6, 6, 0, 0, false));
    PathingDirections[100].Steps.clear();
    EXPECT_EQ(101, FindPath(3, 3, 6, 6, 0, 0, false));
}

TEST_F(PathTest, ABlockedStepWaitsGivesUpOrPlansAnew) {
    uint8_t walker = Add(3, 5);
    uint8_t blocker = Add(4, 5);
    CharacterRecord& c = Characters[walker];
    auto start = [&] {
        PathingDirections.clear();
        c.DestinationX = 8;
        c.DestinationY = 5;
        c.State = 0;
        c.PathSlot = FindPath(3, 5, 8, 5, 0, 0, false);
        c.TimeBudget = 200;
    };
    // The tenth block in a row always ends the path.
    start();
    c.BlockedSteps = 8;
    EXPECT_EQ(0, FollowPath(walker, 0));
    EXPECT_EQ(9, c.BlockedSteps);
    EXPECT_EQ(0, c.PathSlot);
    EXPECT_EQ(0, c.TimeBudget);
    EXPECT_EQ(0, c.DestinationX);
    // With five searches made this frame it only waits.
    start();
    PathSearchesThisFrame = 5;
    EXPECT_EQ(0, FollowPath(walker, 0));
    EXPECT_NE(0, c.PathSlot);
    PathSearchesThisFrame = 0;
    // A quest character never gives up: it plans around the one in the way.
    QuestRunning = true;
    c.FirstName = "Quill";
    QuestCharacters[2].FirstName = "Quill";
    start();
    c.BlockedSteps = 8;
    EXPECT_EQ(2, FollowPath(walker, 0));
    std::vector<Cell> around = CellsOf(c.PathSlot, 3, 5);
    ASSERT_FALSE(around.empty());
    EXPECT_EQ(Cell(8, 5), around.back());
    EXPECT_EQ(around.end(), std::find(around.begin(), around.end(), Cell(4, 5)));
    // Someone with business there (State 10 and up) walks on as if the cell were free.
    QuestRunning = false;
    start();
    c.State = 11;
    EXPECT_EQ(2, FollowPath(walker, 0));
    EXPECT_EQ(3u, PathOfSlot(c.PathSlot)->Position);
    (void)blocker;
}

TEST_F(PathTest, TheChanceOfGivingUpGrowsWithTheBlocks) {
    uint8_t walker = Add(3, 5);
    Add(4, 5);
    CharacterRecord& c = Characters[walker];
    int gaveUp = 0;
    for (uint32_t seed = 1; seed <= 900; seed++) {
        PathingDirections.clear();
        c.DestinationX = 8;
        c.DestinationY = 5;
        c.PathSlot = FindPath(3, 5, 8, 5, 0, 0, false);
        c.BlockedSteps = 4;  // the block makes 5: one chance in 5
        PathSearchesThisFrame = 0;
        SeedRandom(seed);
        if (FollowPath(walker, 100) == 0) gaveUp++;
    }
    EXPECT_NEAR(180, gaveUp, 45);
}

TEST_F(PathTest, BrokenPathsAndMissingDestinationsAreLetGo) {
    uint8_t walker = Add(3, 5);
    Add(4, 5);
    CharacterRecord& c = Characters[walker];
    c.PathSlot = 7;  // past the list
    EXPECT_EQ(0, FollowPath(walker, 100));
    EXPECT_EQ(0, c.PathSlot);
    PathingDirections.resize(2);
    c.PathSlot = 2;  // a freed entry
    EXPECT_EQ(0, FollowPath(walker, 100));
    EXPECT_EQ(0, c.PathSlot);
    // A re-plan without a destination would head for the map's corner: the path is let go.
    c.PathSlot = FindPath(3, 5, 8, 5, 0, 0, false);
    c.DestinationX = c.DestinationY = 0;
    c.BlockedSteps = 0;
    int released = 0;
    for (uint32_t seed = 1; seed <= 20; seed++) {
        PathingDirections.clear();
        c.PathSlot = FindPath(3, 5, 8, 5, 0, 0, false);
        c.BlockedSteps = 0;
        PathSearchesThisFrame = 0;
        SeedRandom(seed);
        EXPECT_EQ(0, FollowPath(walker, 100));
        EXPECT_EQ(0, c.PathSlot);
        released += PathingDirections[0].Steps.empty();
    }
    EXPECT_EQ(20, released);
}

TEST_F(PathTest, APathLeavesWithItsCharacter) {
    uint8_t a = Add(3, 3);
    uint8_t b = Add(5, 5);
    Characters[a].PathSlot = FindPath(3, 3, 8, 8, 0, 0, false);
    Characters[b].PathSlot = FindPath(5, 5, 8, 8, 0, 0, false);
    Characters[a].Present = false;
    CompactCharacters();
    EXPECT_TRUE(PathingDirections[0].Steps.empty());
    EXPECT_FALSE(PathingDirections[1].Steps.empty());
    uint8_t c = Add(6, 6);
    Characters[c].PathSlot = 2;
    Characters[c].Present = false;
    EXPECT_EQ(c, AllocCharacter()) << "the free entry is taken again";
    EXPECT_TRUE(PathingDirections[1].Steps.empty());
    Characters[1].PathSlot = FindPath(5, 5, 8, 8, 0, 0, false);
    ResetCharactersToPlayer();
    for (const PathingDirectionRecord& path : PathingDirections) EXPECT_TRUE(path.Steps.empty());
}

TEST_F(PathTest, ASwapExchangesCellsAndPlansFromTheNewOnes) {
    Characters[0].X = PlayerX = 3;
    Characters[0].Y = PlayerY = 3;
    WalkingMap[3][3].Occupant = 0;
    uint8_t k = Add(4, 3);
    Characters[k].DestinationX = 9;
    Characters[k].DestinationY = 3;
    Characters[k].PathSlot = FindPath(4, 3, 9, 3, 0, 0, false);
    SwapCharacterPositions(0, k);
    EXPECT_EQ(4, PlayerX);
    EXPECT_EQ(3, PlayerY);
    EXPECT_EQ(3, Characters[k].X);
    EXPECT_EQ(0, WalkingMap[4][3].Occupant);
    EXPECT_EQ(k, WalkingMap[3][3].Occupant);
    std::vector<Cell> cells = CellsOf(Characters[k].PathSlot, 3, 3);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(Cell(9, 3), cells.back());
    EXPECT_EQ(1u, std::count_if(PathingDirections.begin(), PathingDirections.end(),
                                [](const PathingDirectionRecord& p) { return !p.Steps.empty(); }))
        << "the old path is freed";
    SwapCharacterPositions(0, 250);  // nobody: nothing changes
    EXPECT_EQ(4, PlayerX);
}

// What a search leaves: its answer, the path, the searches counted, and every
// cell's mark (so the reached cells of a target out of reach are compared too).
struct SearchOutcome {
    uint8_t Slot;
    std::vector<uint8_t> Steps;
    uint8_t Searches;
    uint16_t Open;
    std::vector<uint16_t> Marks;
    bool operator==(const SearchOutcome&) const = default;
};

struct SearchCase {
    int FromX, FromY, ToX, ToY, AvoidX, AvoidY;
    bool OpenGround;
};

SearchOutcome SearchWith(bool shortcut, const SearchCase& c) {
    for (int x = 1; x <= WalkingMapWidth; x++)
        for (int y = 1; y <= WalkingMapHeight; y++) WalkingMap[x][y].SearchMark = 0;
    ClosedMark = 0;
    OpenMark = 1;
    PathingDirections.clear();
    PathSearchesThisFrame = 0;
    PathSearchSkipsUnreachableTargets = shortcut;
    SearchOutcome out{};
    out.Slot = FindPath(static_cast<uint8_t>(c.FromX), static_cast<uint8_t>(c.FromY), static_cast<uint8_t>(c.ToX),
                        static_cast<uint8_t>(c.ToY), static_cast<uint8_t>(c.AvoidX), static_cast<uint8_t>(c.AvoidY),
                        c.OpenGround);
    PathSearchSkipsUnreachableTargets = true;
    if (const PathingDirectionRecord* path = PathOfSlot(out.Slot)) out.Steps = path->Steps;
    out.Searches = PathSearchesThisFrame;
    out.Open = OpenMark;
    for (int x = 1; x <= WalkingMapWidth; x++)
        for (int y = 1; y <= WalkingMapHeight; y++) out.Marks.push_back(WalkingMap[x][y].SearchMark);
    return out;
}

void ExpectSameAsTheFullSearch(const SearchCase& c, const char* where) {
    SearchOutcome full = SearchWith(false, c);
    SearchOutcome quick = SearchWith(true, c);
    EXPECT_TRUE(full == quick) << where << ": from " << c.FromX << "," << c.FromY << " to " << c.ToX << "," << c.ToY
                               << " avoiding " << c.AvoidX << "," << c.AvoidY << " open ground " << c.OpenGround
                               << ": slot " << int(full.Slot) << " / " << int(quick.Slot) << ", steps "
                               << full.Steps.size() << " / " << quick.Steps.size();
}

// Rooms of 7 x 7 behind walls with a door in the middle of each wall, a closed
// box round (86, 82), a strip of open ground that is solid but for pilots, and a
// room whose one door can be met only at a corner.
MapFixture MazeOfRooms() {
    MapFixture map;
    map.Fill(1, 1, 88, 84, '#', 'h', 'Y');
    for (int x = 1; x <= 88; x++)
        for (int y = 1; y <= 84; y++) {
            bool wallX = x % 8 == 0, wallY = y % 8 == 0;
            if (!wallX && !wallY)
                map.Set(x, y, 250, 'i', static_cast<char>('A' + (x / 8 + y / 8) % 20));
            else if (!(wallX && wallY) && (wallX ? y % 8 == 4 : x % 8 == 4))
                map.Set(x, y, wallX ? '|' : '-', 'p', 'Y');
        }
    map.Fill(85, 81, 87, 83, '#', 'h', 'Y');
    map.Set(86, 82, 250, 'i', 'B');
    map.Fill(33, 33, 39, 33, '#', 'c', 'Z');  // open ground across a room
    // The room at (41..47, 41..47) keeps one door, at (44, 40), with a wall above
    // it: from the room above only a corner meets it, from inside it leads out.
    for (const Cell& wall : {Cell{40, 44}, Cell{48, 44}, Cell{44, 48}, Cell{44, 39}})
        map.Set(wall.first, wall.second, '#', 'h', 'Y');
    return map;
}

TEST_F(PathTest, TheShortcutPastAWallAnswersAsTheFullSearch) {
    // The two rooms and the closed one: every pair of a few starts and targets,
    // with and without an avoid cell, reachable, walled off, off the map.
    std::vector<Cell> starts{{3, 5}, {9, 3}, {13, 8}, {27, 5}, {30, 8}};
    std::vector<Cell> targets{{3, 5}, {8, 9}, {11, 5}, {19, 3}, {27, 5}, {29, 7}, {60, 60}, {6, 1}, {0, 0}, {200, 90}};
    for (const Cell& from : starts)
        for (const Cell& to : targets)
            for (const Cell& avoid : {Cell{0, 0}, Cell{11, 5}, Cell{10, 5}})
                ExpectSameAsTheFullSearch(
                    {from.first, from.second, to.first, to.second, avoid.first, avoid.second, false}, "two rooms");
    // The maze: starts in a corner, the middle, beside the open ground and in the
    // room behind the corner door, targets all over it; some people standing about.
    Load(MazeOfRooms());
    for (const Cell& standing : {Cell{5, 3}, Cell{4, 7}, Cell{43, 38}, Cell{12, 20}})
        WalkingMap[standing.first][standing.second].Walkable = false;
    starts = {{2, 2}, {5, 3}, {36, 30}, {44, 44}, {86, 82}, {87, 84}};
    int compared = 0;
    for (const Cell& from : starts)
        for (int x = 2; x <= 88; x += 7)
            for (int y = 1; y <= 84; y += 9) {
                for (bool openGround : {false, true})
                    ExpectSameAsTheFullSearch({from.first, from.second, x, y, 0, 0, openGround}, "maze");
                compared++;
            }
    for (const Cell& from : starts)
        for (const SearchCase& c : {SearchCase{0, 0, 86, 82, 0, 0, false}, SearchCase{0, 0, 36, 36, 36, 34, false},
                                    SearchCase{0, 0, 36, 36, 36, 34, true}, SearchCase{0, 0, 44, 44, 0, 0, false},
                                    SearchCase{0, 0, 4, 8, 4, 8, false}})
            ExpectSameAsTheFullSearch({from.first, from.second, c.ToX, c.ToY, c.AvoidX, c.AvoidY, c.OpenGround},
                                      "maze, set cases");
    // A fighter who cannot step into his foe's cell plans round it: the foe's cell
    // is both target and cell to avoid, beside him straight or at a corner, in a
    // room, beside a doorway and beside the one met only at a corner.
    for (const Cell& from : {Cell{36, 30}, Cell{7, 4}, Cell{44, 41}, Cell{2, 2}})
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++) {
                int x = from.first + dx, y = from.second + dy;
                ExpectSameAsTheFullSearch({from.first, from.second, x, y, x, y, false}, "maze, foe beside");
            }
    EXPECT_GT(compared, 500);
}

TEST_F(PathTest, TheShortcutFollowsTheMapAsItChanges) {
    Load(MazeOfRooms());
    SearchCase intoTheBox{80, 76, 86, 82, 0, 0, false};
    SearchOutcome shut = SearchWith(true, intoTheBox);
    ASSERT_NE(0, shut.Slot);
    EXPECT_EQ(2, shut.Searches) << "walled off: the search to the nearest cell follows";
    // A gap in the box's wall lets the search in at once.
    WalkingMap[85][82].Walkable = true;
    SearchOutcome open = SearchWith(true, intoTheBox);
    EXPECT_EQ(1, open.Searches);
    EXPECT_TRUE(SearchWith(false, intoTheBox) == open);
    // Someone standing in the gap shuts it again; a door there is passed straight only.
    WalkingMap[85][82].Walkable = false;
    EXPECT_TRUE(SearchWith(true, intoTheBox) == shut);
    WalkingMap[85][82].IsDoor = true;
    ExpectSameAsTheFullSearch(intoTheBox, "a door into the box");
    EXPECT_EQ(1, SearchWith(true, intoTheBox).Searches);
    ExpectSameAsTheFullSearch({84, 83, 86, 82, 0, 0, false}, "the door met at a corner");
    // Aboard a ship an airlock's door stays shut to paths.
    MapFixture ship = TwoRoomsAndAClosedOne();
    ship.Fill(12, 2, 20, 10, 250, 'i', 'D');
    Load(ship);
    SearchCase throughTheAirlock{9, 5, 13, 5, 0, 0, false};
    EXPECT_EQ(1, SearchWith(true, throughTheAirlock).Searches);
    PlayerOnFoot = true;
    EXPECT_EQ(2, SearchWith(true, throughTheAirlock).Searches);
    ExpectSameAsTheFullSearch(throughTheAirlock, "an airlock aboard");
    PlayerOnFoot = false;
    ExpectSameAsTheFullSearch(throughTheAirlock, "an airlock on a base");
}

struct ThreatGridTest : PathTest {};

TEST_F(ThreatGridTest, WallsAndEmptySolidCellsAreBlockedButAStandingPersonIsNot) {
    uint8_t k = Add(5, 5);
    WalkingMap[5][5].Walkable = false;  // a seated person
    Characters[k].State = 0;
    BuildWalkCostGrid();
    EXPECT_EQ(100, WalkCostGrid[1][1]);
    EXPECT_EQ(100, WalkCostGrid[6][1]) << "a wall";
    EXPECT_EQ(0, WalkCostGrid[5][5]);
    EXPECT_EQ(0, WalkCostGrid[11][5]) << "a door";
    EXPECT_EQ(0, WalkCostGrid[3][3]);
}

TEST_F(ThreatGridTest, AnAttackerPaintsAZoneWithinItsSightAndTheFirstZoneWins) {
    Characters[0].X = PlayerX = 30;
    Characters[0].Y = PlayerY = 8;
    uint8_t attacker = Add(5, 5);
    Characters[attacker].State = 11;
    Characters[attacker].Target = 0;
    BuildWalkCostGrid();
    EXPECT_EQ(100, WalkCostGrid[5][5]) << "distance 0";
    EXPECT_EQ(95, WalkCostGrid[6][5]);
    EXPECT_EQ(75, WalkCostGrid[9][8]);  // distance 1 + 3 x 1.414, whole cells: 5
    EXPECT_EQ(0, WalkCostGrid[14][8]) << "within reach beyond the wall, out of sight";
    EXPECT_EQ(0, WalkCostGrid[15][5]) << "behind the shut door";
    EXPECT_EQ(100, WalkCostGrid[6][1]) << "a wall stays blocked";
    // The player under attack paints his own zone, radius 10, from his cell.
    EXPECT_EQ(100, WalkCostGrid[30][8]);
    EXPECT_EQ(90, WalkCostGrid[28][8]);
    // A fleeing character's zone (radius 5) does not raise the cells already painted.
    uint8_t fleeing = Add(7, 5);
    Characters[fleeing].State = 13;
    BuildWalkCostGrid();
    EXPECT_EQ(90, WalkCostGrid[7][5]) << "painted first by the attacker at distance 2";
    EXPECT_EQ(100, WalkCostGrid[3][11]) << "the wall below room A";
    // Knocked out, nobody paints.
    Characters[attacker].Unconscious = 60;
    Characters[fleeing].Stunned = 95;
    BuildWalkCostGrid();
    EXPECT_EQ(0, WalkCostGrid[6][5]);
    EXPECT_EQ(0, WalkCostGrid[28][8]);
}

TEST_F(ThreatGridTest, ZonesByStateAndTarget) {
    uint8_t other = Add(15, 8);
    uint8_t k = Add(5, 5);
    struct Case {
        uint8_t state;
        uint16_t target;
        uint8_t otherState;
        uint8_t atDistance6;  // cell (11... ) inside room A at (5, 9)? distance 4
    } cases[] = {
        {11, 0, 0, 80}, {12, 0, 0, 80}, {19, 0, 0, 80},
        {11, 1, 0, 80},  // set on someone going about his business
        {11, 1, 12, 0},  // set on someone who fights himself
        {13, 250, 0, 0},  // fleeing: radius 5, distance 4 gives 80
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Characters[k].State = c.state;
        Characters[k].Target = c.target == 1 ? other : c.target;
        Characters[other].State = c.otherState;
        BuildWalkCostGrid();
        uint8_t expected = c.state == 13 ? 80 : c.atDistance6;
        EXPECT_EQ(expected, WalkCostGrid[5][9]) << int(c.state) << " " << c.target << " " << int(c.otherState);
    }
}

TEST_F(ThreatGridTest, NoZonesInAShipScene) {
    PlayerOnFoot = true;
    uint8_t k = Add(5, 5);
    Characters[k].ShipIndex = 0;
    Characters[k].State = 11;
    Characters[k].Target = 0;
    BuildWalkCostGrid();
    EXPECT_EQ(0, WalkCostGrid[6][5]);
    EXPECT_EQ(100, WalkCostGrid[6][1]);
}

}  // namespace
