// The player's walking step on fixture maps, with the commands latched by hand.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "mapfixture.h"
#include "onfoot/arrival.h"
#include "onfoot/basemap.h"
#include "onfoot/combat.h"
#include "onfoot/interaction.h"
#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "onfoot/sight.h"
#include "onfoot/statusline.h"
#include "onfoot/walkstep.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "quests/questengine.h"
#include "world/gamestate.h"
#include "onfoot/walkkeys.h"
#include "world/characters.h"
#include "world/missionrecords.h"
#include "world/pathing.h"
#include "world/ships.h"

namespace {

// Room A (2..30, 2..30) with room B (32..40, 2..10) east of it through a doorway at
// (31, 5), a counter of kind 'C' at (20, 20) ... and open ground 'Z' below.
MapFixture Hall() {
    // Room A, room B, the doorway and the open ground all use cell values 250 and 'i' and differ
    // in their area letter.
    MapFixture map;
    map.Room(2, 2, 30, 30, 'A');
    map.Room(32, 2, 40, 10, 'B');
    // The doorway cell between room A and room B carries the letter 'Y'.
    map.Set(31, 5, 250, 'i', 'Y');
    // Row 10, columns 10 to 12, carries the letter 'C'. The push and neighbour tests stand a
    // character or the player next to this strip.
    map.Fill(10, 10, 12, 10, 250, 'i', 'C');  // a strip of another area letter inside the hall
    // Open ground 'Z' covers columns 2 to 86 and rows 40 to 83. One more cell at (1, 83) gives the
    // left-edge case a cell in column 1 to start from.
    map.Fill(2, 40, 86, 83, 250, 'i', 'Z');
    map.Set(1, 83, 250, 'i', 'Z');
    return map;
}

// Every cell passed to BumpIntoCell during a step is recorded here, so tests can see which cell a
// blocked step ran into.
std::vector<std::pair<int, int>> Bumps;
void RecordBump(int x, int y) { Bumps.push_back({x, y}); }

struct WalkTest : ::testing::Test {
    void SetUp() override {
        Bumps.clear();
        // Bump handling goes to the recorder for each test, and TearDown restores
        // InteractWithCell.
        BumpIntoCell = RecordBump;
        Load(Hall());
    }
    // Load rebuilds the map and leaves the player as the only character, present at (15, 15). The
    // view is at 0, 0, the current and previous areas are 'A', and the neighbour area is 'Y'.
    void Load(const MapFixture& map) {
        map.Load();
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        ResetWalkCommands();
        Place(15, 15);
        ViewOriginX = 0;
        ViewOriginY = 0;
        PlayerArea = PreviousPlayerArea = 'A';
        NeighbourArea = 'Y';
        OnBase = true;
        EndBaseLoop = false;
        ClearKeys();
    }
    void TearDown() override {
        BumpIntoCell = InteractWithCell;
        OnBase = false;
        EndBaseLoop = false;
        PlayerOnFoot = false;
        CombatMode = false;
        QuestRunning = false;
        WalkedShip = 0;
        WalkedShipIsFighter = false;
        DockedShip = NoWalkedShip;
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        PathingDirections.clear();
        AutomaticDoors.clear();
        ResetWalkCommands();
        ClearKeys();
        PlayerMissions.Fill(PlayerMissionRecord{});
        Fighters[3] = FighterRecord{};
    }
    // The player's cell is cleared only where it is on the map: an earlier
    // case may have left him outside it.
    static void Place(uint8_t x, uint8_t y) {
        // The old player cell is marked 255 only if it lies on the map and still holds the player,
        // 0. The new cell is then set to 0.
        if (IsOnWalkingMap(PlayerX, PlayerY) && WalkingMap[PlayerX][PlayerY].Occupant == 0)
            WalkingMap[PlayerX][PlayerY].Occupant = 255;
        PlayerX = Characters[0].X = x;
        PlayerY = Characters[0].Y = y;
        WalkingMap[x][y].Occupant = 0;
    }
    // The new character is written into the map's occupant grid. Its ShipIndex is 0 on foot and
    // OnTheBase otherwise.
    static uint8_t Add(uint8_t x, uint8_t y, uint8_t stance) {
        uint8_t i = AllocCharacter();
        Characters[i].X = x;
        Characters[i].Y = y;
        Characters[i].Stance = stance;
        Characters[i].ShipIndex = PlayerOnFoot ? 0 : OnTheBase;
        WalkingMap[x][y].Occupant = i;
        return i;
    }
    // Step raises the given commands by hand, bypassing the key latch, and then runs one WalkStep.
    static void Step(std::initializer_list<int> commands) {
        for (int c : commands) WalkCommands[c] = true;
        WalkStep();
    }
};

// Each raised direction moves one cell, and all raised directions are applied in the same frame.
// Up with right ends at (16, 14), up with down cancels out, and up-left, down-right and left
// together end one cell left. A wall at row 2 or a map edge leaves the player where he was.
TEST_F(WalkTest, EachLatchedDirectionMovesOneCell) {
    struct Case {
        std::vector<int> commands;
        uint8_t fromX, fromY, toX, toY;
    } cases[] = {
        {{WalkCmdUp}, 15, 15, 15, 14},
        {{WalkCmdRight}, 15, 15, 16, 15},
        {{WalkCmdDown}, 15, 15, 15, 16},
        {{WalkCmdLeft}, 15, 15, 14, 15},
        {{WalkCmdUpLeft}, 15, 15, 14, 14},
        {{WalkCmdUpRight}, 15, 15, 16, 14},
        {{WalkCmdDownRight}, 15, 15, 16, 16},
        {{WalkCmdDownLeft}, 15, 15, 14, 16},
        {{WalkCmdUp, WalkCmdRight}, 15, 15, 16, 14},     // two latches: both steps in one frame
        {{WalkCmdUp, WalkCmdDown}, 15, 15, 15, 15},      // opposite latches cancel
        {{WalkCmdUpLeft, WalkCmdDownRight, WalkCmdLeft}, 15, 15, 14, 15},
        {{WalkCmdUp}, 15, 2, 15, 2},                     // into the wall: a bump
        {{WalkCmdDown}, 20, 84, 20, 84},                 // the map's bottom edge
        {{WalkCmdLeft}, 1, 83, 1, 83},                   // the map's left edge
    };
    for (const Case& c : cases) {
        Load(Hall());
        Place(c.fromX, c.fromY);
        // The up counter is preset to 9. It reads 0 after any move and 9 when no move was made.
        WalkCommandDelay[WalkCmdUp] = 9;
        std::vector<int> commands = c.commands;
        for (int command : commands) WalkCommands[command] = true;
        WalkStep();
        std::string name = "case from (" + std::to_string(c.fromX) + ", " + std::to_string(c.fromY) + ")";
        EXPECT_EQ(c.toX, PlayerX) << name << " commands " << commands.size();
        EXPECT_EQ(c.toY, PlayerY) << name << " commands " << commands.size();
        EXPECT_EQ(PlayerX, Characters[0].X);
        EXPECT_EQ(PlayerY, Characters[0].Y);
        // After a step the player's new cell holds occupant 0, and a cell he left holds 255.
        EXPECT_EQ(0, WalkingMap[PlayerX][PlayerY].Occupant);
        bool moved = c.toX != c.fromX || c.toY != c.fromY;
        if (moved) {
            EXPECT_EQ(255, WalkingMap[c.fromX][c.fromY].Occupant);
        }
        EXPECT_EQ(moved ? 0 : 9, WalkCommandDelay[WalkCmdUp]) << "the counters restart after a move";
        // All eight direction flags are down after the step, whether the player moved or not.
        for (int d = WalkCmdUp; d <= WalkCmdDownLeft; d++) EXPECT_FALSE(WalkCommands[d]);
    }
}

// The player at (10, 11) steps up into a character at (10, 10). If the step pushes past, the two
// swap cells. Without s held, only a patron or a fleeing character is passed. With s held, a
// mission person, staff in their own area, a quest walker in any area and a captive are passed as
// well. A seated character is never passed. An attacker is passed only with s held and stunned 95,
// unconscious 60 or blinded 95; blinded 90 is not enough.
TEST_F(WalkTest, WhoIsPushedPastAndWhoIsBumped) {
    struct Case {
        const char* what;
        uint8_t stance;
        bool sHeld;
        bool business;      // a captive's or mission person's business with the player
        bool otherArea;     // the character stands on a cell of another area letter
        uint8_t state;      // 11 attacking the player (Target 0)
        uint8_t stunned, unconscious, blinded;
        bool pushed;
    } cases[] = {
        {"a patron walking about", 6, false, false, false, 0, 0, 0, 0, true},
        {"a mission's person walking about", 6, false, true, false, 0, 0, 0, 0, false},
        {"the same with s held", 6, true, true, false, 0, 0, 0, 0, true},
        {"staff at a post", 4, false, false, false, 0, 0, 0, 0, false},
        {"staff at a post, s held", 4, true, false, false, 0, 0, 0, 0, true},
        {"staff behind a counter, s held", 4, true, false, true, 0, 0, 0, 0, false},
        {"a patron in another area", 6, false, false, true, 0, 0, 0, 0, true},
        {"a seated one, s held", 5, true, false, false, 0, 0, 0, 0, false},
        {"a quest walker, s held", 9, true, false, true, 0, 0, 0, 0, true},
        {"a captive", 20, false, false, false, 0, 0, 0, 0, false},
        {"a captive, s held", 20, true, false, false, 0, 0, 0, 0, true},
        {"a guard attacking, s held", 6, true, false, false, 11, 0, 0, 0, false},
        {"a guard attacking, stunned, s held", 6, true, false, false, 11, 95, 0, 0, true},
        {"a guard attacking, stunned", 6, false, false, false, 11, 95, 0, 0, false},
        {"a guard attacking, unconscious, s held", 6, true, false, false, 11, 0, 60, 0, true},
        {"a guard attacking, blinded, s held", 6, true, false, false, 11, 0, 0, 95, true},
        {"a guard attacking, half blind, s held", 6, true, false, false, 11, 0, 0, 90, false},
        {"one fleeing the player", 6, false, false, false, 13, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        Load(Hall());
        Place(10, 11);
        uint8_t k = Add(10, 10, c.stance);
        // Setting the cell's letter to 'A' matches the player's area. Otherwise the cell keeps the
        // 'C' of the strip, which is another area.
        if (!c.otherArea) WalkingMap[10][10].Kind = 'A';
        Characters[k].State = c.state;
        Characters[k].Target = c.state ? 0 : NoCharacter;
        Characters[k].Stunned = c.stunned;
        Characters[k].Unconscious = c.unconscious;
        Characters[k].Blinded = c.blinded;
        if (c.business) Characters[k].MissionSlot = 3;
        // The s key is set directly in KeyHeld, since WalkStep reads it there and not from a
        // latched flag.
        KeyHeld[KeyLetterA + ('s' - 'a')] = c.sHeld;
        Step({WalkCmdUp});
        EXPECT_EQ(c.pushed ? 10 : 11, PlayerY) << c.what;
        EXPECT_EQ(c.pushed ? 11 : 10, Characters[k].Y) << c.what;
        if (c.pushed) {
            EXPECT_EQ(k, WalkingMap[10][11].Occupant) << c.what;
            EXPECT_EQ(0, WalkingMap[10][10].Occupant) << c.what;
        }
    }
}

// A character has business with the player through a mission slot, or by being a captive with
// stance 20. State 12 aimed at the player cancels the mission slot, unless the character is
// stunned at 91. Indexes 255 and 200 give false.
TEST_F(WalkTest, BusinessWithThePlayer) {
    uint8_t k = Add(20, 20, 6);
    CharacterRecord& c = Characters[k];
    EXPECT_FALSE(HasBusinessWithPlayer(k));
    EXPECT_FALSE(HasBusinessWithPlayer(255));
    EXPECT_FALSE(HasBusinessWithPlayer(200)) << "nobody";
    c.MissionSlot = 4;
    EXPECT_TRUE(HasBusinessWithPlayer(k));
    c.State = 12;
    c.Target = 0;
    EXPECT_FALSE(HasBusinessWithPlayer(k)) << "hostile";
    c.Stunned = 91;
    EXPECT_TRUE(HasBusinessWithPlayer(k)) << "stunned: to be managed";
    c = CharacterRecord{};
    c.Present = true;
    c.Stance = 20;
    EXPECT_TRUE(HasBusinessWithPlayer(k)) << "a captive";
}

// A step moves the view by one cell when the player ends up too near an edge. Stepping up to row
// 19 with origin 9 puts him 10 rows down, and the origin moves to 8. At 12 rows down the view
// stays. Going down, 39 rows down moves it and 37 rows does not. Columns follow the same pattern:
// 10 across moves the view, 12 does not, 69 moves it and 67 does not. The origin stays within -3
// to 39 vertically and -3 to 13 horizontally. A player above the view, such as row 4 under origin
// 30, leaves it unmoved.
TEST_F(WalkTest, TheViewFollowsTwelveCellsFromItsEdgesWithinItsLimits) {
    MapFixture map;
    map.Fill(1, 1, 88, 84, 250, 'i', 'A');
    Load(map);
    struct Case {
        int command;
        uint8_t x, y;
        int originX, originY;
        int expectX, expectY;
    } cases[] = {
        {WalkCmdUp, 40, 20, 10, 9, 10, 8},     // row 11 after the step: the view moves
        {WalkCmdUp, 40, 22, 10, 9, 10, 9},     // row 12: it stays
        {WalkCmdUp, 40, 5, 10, -3, 10, -3},    // at its limit
        {WalkCmdDown, 40, 47, 10, 9, 10, 10},  // row 38
        {WalkCmdDown, 40, 45, 10, 9, 10, 9},   // row 37
        {WalkCmdDown, 40, 80, 10, 39, 10, 39},
        {WalkCmdLeft, 22, 30, 11, 9, 10, 9},   // column 10
        {WalkCmdLeft, 24, 30, 11, 9, 11, 9},   // column 12
        {WalkCmdLeft, 5, 30, -3, 9, -3, 9},
        {WalkCmdRight, 77, 30, 9, 9, 10, 9},   // column 68
        {WalkCmdRight, 75, 30, 9, 9, 9, 9},    // column 67
        {WalkCmdRight, 87, 30, 13, 9, 13, 9},
        {WalkCmdUpRight, 77, 20, 9, 9, 10, 8}, // both rules
        {WalkCmdUp, 40, 5, 10, 30, 10, 30},    // off screen: the view stays
    };
    for (const Case& c : cases) {
        Place(c.x, c.y);
        ViewOriginX = static_cast<int16_t>(c.originX);
        ViewOriginY = static_cast<int16_t>(c.originY);
        Step({c.command});
        EXPECT_EQ(c.expectX, ViewOriginX) << "from (" << int(c.x) << ", " << int(c.y) << ") by " << c.command;
        EXPECT_EQ(c.expectY, ViewOriginY) << "from (" << int(c.x) << ", " << int(c.y) << ") by " << c.command;
    }
    // Walking north steadily keeps the player on screen row 12.
    Place(40, 60);
    ViewOriginY = 30;
    for (int n = 0; n < 20; n++) Step({WalkCmdUp});
    // Twenty steps north from row 60 under origin 30 end at row 40 with origin 28, holding the
    // player 12 rows down.
    EXPECT_EQ(12, PlayerY - ViewOriginY);
}

// Each raised view flag moves the origin one cell within the same limits, -3 to 13 across and -3
// to 39 down. Every view flag is lowered by the call, even when the origin is already at its limit
// and cannot move.
TEST_F(WalkTest, TheViewScrollsByHandWithinItsLimits) {
    ViewOriginX = 12;
    ViewOriginY = -2;
    WalkCommands[WalkCmdViewUp] = WalkCommands[WalkCmdViewRight] = true;
    ScrollViewByKeys();
    EXPECT_EQ(13, ViewOriginX);
    EXPECT_EQ(-3, ViewOriginY);
    WalkCommands[WalkCmdViewUp] = WalkCommands[WalkCmdViewRight] = true;
    ScrollViewByKeys();
    EXPECT_EQ(13, ViewOriginX);
    EXPECT_EQ(-3, ViewOriginY);
    for (int c = WalkCmdViewUp; c <= WalkCmdViewLeft; c++) EXPECT_FALSE(WalkCommands[c]);
    WalkCommands[WalkCmdViewDown] = WalkCommands[WalkCmdViewLeft] = true;
    ScrollViewByKeys();
    EXPECT_EQ(12, ViewOriginX);
    EXPECT_EQ(-2, ViewOriginY);
    ViewOriginX = -3;
    ViewOriginY = 39;
    WalkCommands[WalkCmdViewDown] = WalkCommands[WalkCmdViewLeft] = true;
    ScrollViewByKeys();
    EXPECT_EQ(-3, ViewOriginX);
    EXPECT_EQ(39, ViewOriginY);
}

// While a quest runs, moving onto a cell whose letter differs from both the current area and the
// previous area offers one area-entered event. The doorway 'Y' never becomes the previous area. So
// A to doorway to B offers two events, and walking on within B offers none.
TEST_F(WalkTest, TheAreaLettersAndTheAreaEnteredEvents) {
    QuestRunning = true;
    Place(30, 5);
    uint32_t before = QuestEventsOffered;
    Step({WalkCmdRight});  // into the doorway
    EXPECT_EQ('Y', PlayerArea);
    EXPECT_EQ('A', PreviousPlayerArea);
    EXPECT_EQ('B', NeighbourArea);
    EXPECT_EQ(before + 1, QuestEventsOffered);
    EXPECT_EQ(QuestEventAreaEntered, LastQuestEvent.Kind);
    Step({WalkCmdRight});  // into B
    EXPECT_EQ('B', PlayerArea);
    EXPECT_EQ('A', PreviousPlayerArea) << "the doorway is never the previous area";
    EXPECT_EQ(before + 2, QuestEventsOffered);
    Step({WalkCmdRight});
    EXPECT_EQ('B', PreviousPlayerArea);
    EXPECT_EQ(before + 2, QuestEventsOffered) << "walking within B";
    // A -> doorway -> A raises it once.
    Place(30, 5);
    PlayerArea = PreviousPlayerArea = 'A';
    before = QuestEventsOffered;
    Step({WalkCmdRight});
    Step({WalkCmdLeft});
    EXPECT_EQ('A', PlayerArea);
    EXPECT_EQ(before + 1, QuestEventsOffered);
    // Without a quest nothing is raised.
    QuestRunning = false;
    before = QuestEventsOffered;
    Step({WalkCmdRight});
    EXPECT_EQ(before, QuestEventsOffered);
    // The neighbour area: a cell of another letter beside the player.
    Place(9, 11);
    PlayerArea = PreviousPlayerArea = 'A';
    Step({WalkCmdRight});
    EXPECT_EQ('C', NeighbourArea);
    Step({WalkCmdDown});
    EXPECT_EQ('Y', NeighbourArea);
}

// Two docked ships: the other craft up to column 43, the player's own from 44, the
// docking tube of open ground on row 42 between the two airlocks.
MapFixture TwoShips() {
    // Room 'E' spans columns 30 to 41. The hull cell at (42, 42) is its airlock, and tube cells
    // 'Z' run from column 43 to 46. The 'Y' airlock at column 47 leads into room 'A', columns 48
    // to 60.
    MapFixture map;
    map.Room(30, 38, 41, 46, 'E');
    map.Set(42, 42, 250, 'i', 'Y');  // the hull cell of the other craft's airlock
    map.Fill(43, 42, 46, 42, 250, 'i', 'Z');
    map.Room(48, 38, 60, 46, 'A');
    map.Set(47, 42, 250, 'i', 'Y');
    return map;
}

// The player steps from the tube at column 43 onto the other craft's airlock at 42. That offers
// one Boarded event carrying the fighter's name in capitals. Because the craft has a crew member
// in state 21 aimed at the player, combat starts. Walking back out to column 47 offers no Boarded
// event and starts no combat.
TEST_F(WalkTest, SteppingOffTheTubeBoardsTheOtherShipAndMeetsItsHostileCrew) {
    Load(TwoShips());
    PlayerOnFoot = true;
    OnBase = false;
    WalkedShip = 3;
    WalkedShipIsFighter = true;
    Fighters[3].Active = true;
    Fighters[3].Name = "Night Heron";
    QuestRunning = true;
    uint8_t guard = Add(35, 42, 6);
    Characters[guard].ShipIndex = 3;
    Characters[guard].ShipInFighterTable = true;
    Characters[guard].State = 21;
    Characters[guard].Target = 0;
    Place(43, 42);
    // Areas set so that no area-entered event follows and LastQuestEvent keeps BOARDED.
    PlayerArea = PreviousPlayerArea = 'Y';
    uint32_t before = QuestEventsOffered;
    Step({WalkCmdLeft});
    EXPECT_EQ(42, PlayerX);
    EXPECT_EQ(before + 1, QuestEventsOffered);
    EXPECT_EQ(QuestEventBoarded, LastQuestEvent.Kind);
    EXPECT_EQ("NIGHT HERON", LastQuestEvent.Name);
    EXPECT_TRUE(CombatMode);
    // Back into the tube and on to the own side: neither again.
    CombatMode = false;
    for (int n = 0; n < 5; n++) {
        Step({WalkCmdRight});
        EXPECT_NE(QuestEventBoarded, LastQuestEvent.Kind) << n;
    }
    EXPECT_EQ(47, PlayerX);
    EXPECT_FALSE(CombatMode);
    // A crew out of action does not start a fight.
    Place(43, 42);
    // With the only crew member unconscious at 60, boarding again does not start combat.
    Characters[guard].Unconscious = 60;
    Step({WalkCmdLeft});
    EXPECT_FALSE(CombatMode);
}

// BlinkPhase starts at 30 and wraps to 0 on the first of 31 draws, so it ends at 30 again. The
// marker is glyph 7. It is colour 2 for phases 0 to 15 and colour 10 for 16 to 30. A new darkness
// seed is drawn on each phase divisible by 5, seven times in all.
TEST_F(WalkTest, TheMarkerBlinksGreenAndLightGreenAndRenewsTheDarknessSeed) {
    Place(15, 15);
    ViewOriginX = ViewOriginY = 0;
    BlinkPhase = 30;
    std::vector<uint8_t> colours;
    int seedChanges = 0;
    for (int frame = 0; frame < 31; frame++) {
        uint16_t seed = DarknessSeed;
        // The seed is zeroed before each draw, so any nonzero value shows that this draw renewed
        // it. Otherwise the old seed is put back.
        DarknessSeed = 0;
        DrawPlayerMarker();
        colours.push_back(ScreenBuffer[15][15].Colour);
        EXPECT_EQ(7, ScreenBuffer[15][15].Glyph);
        EXPECT_EQ(BlinkPhase % 5 == 0, DarknessSeed != 0) << int(BlinkPhase);
        if (DarknessSeed != 0) seedChanges++;
        else DarknessSeed = seed;
    }
    EXPECT_EQ(30, BlinkPhase) << "31 frames from 0 to 30";
    EXPECT_EQ(7, seedChanges) << "phases 0, 5, ... 30";
    for (int phase = 0; phase <= 30; phase++) EXPECT_EQ(phase <= 15 ? 2 : 10, colours[phase]) << phase;
    // While the base loop ends (the take-off) it is not drawn on a base.
    EndBaseLoop = true;
    PutCell(15, 15, 4, 'x');
    DrawPlayerMarker();
    EXPECT_EQ('x', ScreenBuffer[15][15].Glyph);
    // Aboard a ship in flight it is.
    OnBase = false;
    PlayerOnFoot = true;
    DrawPlayerMarker();
    EXPECT_EQ(7, ScreenBuffer[15][15].Glyph);
}

// The right-hand cell is made unwalkable, so the step calls BumpIntoCell once with (16, 15), and
// the player stays in column 15.
TEST_F(WalkTest, AStepThatCannotBeMadeBumpsIntoTheCell) {
    WalkingMap[16][15].Kind = 'Z';
    WalkingMap[16][15].Colour = 2;
    WalkingMap[16][15].Glyph = '#';
    WalkingMap[16][15].Walkable = false;
    Step({WalkCmdRight});
    EXPECT_EQ((std::vector<std::pair<int, int>>{{16, 15}}), Bumps);
    EXPECT_EQ(15, PlayerX);
}

}  // namespace
