// Combat mode: the payout of the player's time to the world, the leaving rule,
// the player's steps and their costs, and the hands ready to attack with.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mapfixture.h"
#include "onfoot/behaviour.h"
#include "onfoot/combat.h"
#include "onfoot/arrival.h"
#include "onfoot/charactermessage.h"
#include "onfoot/combatmode.h"
#include "onfoot/resultboxes.h"
#include "onfoot/walkstep.h"
#include "onfoot/interaction.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "onfoot/pathfinding.h"
#include "onfoot/walkkeys.h"
#include "platform/input.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "quests/questengine.h"
#include "space/flightstate.h"
#include "spacefixture.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/gamestate.h"
#include "world/loophooks.h"
#include "world/onfootobjects.h"
#include "world/pathing.h"
#include "world/walkingmap.h"
#include "world/items.h"
#include "inputscript.h"
#include "testenv.h"
#include "testwindow.h"
#include "platform/screen.h"
#include "platform/runstate.h"
#include <SDL.h>

namespace {

// Tests combat mode: paying out the player's spent time to the world, the rule for who stops him
// leaving, his steps and their costs, and which hands are ready to attack. The fixture loads a
// fixed map and resets the shared globals before each case. Table tests call SetUp again for every
// row, because each row needs the same clean world. Trace hooks record the order of sub-steps and
// space frames while the payout runs. A second fixture runs the whole mode in an offscreen window,
// driven by scripted keys.
std::vector<std::string> Trace;
// Holds the size of each CombatSlice in call order, so a payout of 12 shows up as {5, 5, 2}.
std::vector<int> Slices;
// Installed as SpaceTraceHook: it keeps the slice values and the names of sub-steps and space
// frames, and drops every other step name, so Trace shows only their interleaving.
void RecordStep(const char* step, int value) {
    std::string name = step;
    if (name == "CombatSlice") Slices.push_back(value);
    if (name == "CombatSubStep" || name == "SpaceFrame") Trace.push_back(name);
}

// A room of area 'A' that holds the player's start at (20,20), and below it a filled block whose
// cells are of kind 'Z', the kind the leaving-rule case treats as open ground.
MapFixture Hall() {
    MapFixture map;
    map.Room(2, 2, 40, 30, 'A');
    map.Fill(2, 40, 86, 83, 250, 'i', 'Z');
    return map;
}

// The result box of a blow shows without waiting.
void NoResultBoxWait(uint16_t, uint16_t) {}

// Esc freshly pressed in every poll: a screen that opens closes at once.
void PressEsc() {
    KeyHeld[KeyEsc] = true;
    KeyRepeat[KeyEsc] = 26;
}

struct CombatModeTest : ::testing::Test {
    // The map must be loaded before Place, because Place writes an occupant into WalkingMap;
    // ResetCharactersToPlayer comes before the record reset so slot 0 stays the player.
    void SetUp() override {
        Hall().Load();
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        CarriedWeight = 0;  // unladen: a load an earlier case left would slow every step
        Place(20, 20);
        ViewOriginX = ViewOriginY = 0;
        OnBase = true;
        PlayerOnFoot = false;
        GameOver = false;
        EndBaseLoop = false;
        QuitRequested = false;
        CombatMode = true;
        // With GameSpeed 9, each full slice of 5 shows nine sub-steps in these tests, and every
        // sub-step advances GameTicks by one.
        GameSpeed = 9;
        TimeUsed = 0;
        GameTicks = 100;
        ResetWalkCommands();
        ClearKeys();
        Trace.clear();
        Slices.clear();
        SpaceTraceHook = RecordStep;
        ResultBoxWait = NoResultBoxWait;
    }
    // Restores the hooks and the real result-box wait, so later suites see no recording and real
    // delays.
    void TearDown() override {
        SpaceTraceHook = nullptr;
        ResultBoxWait = WaitFrames;
        CombatMode = false;
        OnBase = false;
        GameOver = false;
        TimeUsed = 0;
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        PathingDirections.clear();
        ResetWalkCommands();
        ClearKeys();
        FightLeftOnBase = FightLeftAboard = false;
    }
    // Keeps the player's coordinates and Characters[0] in step, and marks the cell with occupant
    // 0, the player's own index.
    static void Place(uint8_t x, uint8_t y) {
        PlayerX = Characters[0].X = x;
        PlayerY = Characters[0].Y = y;
        WalkingMap[x][y].Occupant = 0;
    }
    // Registers the new character as the occupant of its cell, so moves into that cell find him.
    static uint8_t Add(uint8_t x, uint8_t y, uint8_t stance) {
        uint8_t i = AllocCharacter();
        Characters[i].X = x;
        Characters[i].Y = y;
        Characters[i].Stance = stance;
        Characters[i].ShipIndex = OnTheBase;
        WalkingMap[x][y].Occupant = i;
        return i;
    }
    // The baseline that blocks leaving: State 11, targeting the player, in combat; each
    // leaving-rule row changes one field of it.
    static uint8_t Attacker(uint8_t x, uint8_t y) {
        uint8_t i = Add(x, y, WalkingStance);
        Characters[i].State = 11;
        Characters[i].Target = 0;
        Characters[i].InCombat = true;
        return i;
    }
};

TEST_F(CombatModeTest, ThePayoutRunsFullSlicesWithTicksAndARestWithout) {
    struct Case {
        int16_t balance;
        std::vector<int> slices;
        size_t subSteps;
        int16_t left;
    } cases[] = {
        {12, {5, 5, 2}, 18, 0},
        {5, {5}, 9, 0},
        {4, {4}, 0, 0},
        {0, {}, 0, 0},
        {-7, {}, 0, -7},
    };
    // A lone walker in State 5 gives the sub-steps someone to move. For balance 12, two full
    // slices of 5 run 9 sub-steps each, 18 in all, and the leftover 2 is paid without sub-steps or
    // ticks.
    for (const Case& k : cases) {
        SetUp();
        uint8_t walker = Add(10, 10, WalkingStance);
        Characters[walker].State = 5;
        TimeUsed = k.balance;
        uint16_t ticks = GameTicks;
        // PayOutTimeUsed is only called for a positive balance, so rows 0 and -7 check that the
        // fixture leaves nothing run and -7 stays owed.
        if (TimeUsed > 0) {
            EXPECT_FALSE(PayOutTimeUsed());
        }
        EXPECT_EQ(Slices, k.slices) << "balance " << k.balance;
        EXPECT_EQ(Trace.size(), k.subSteps) << "balance " << k.balance;
        EXPECT_EQ(GameTicks, ticks + k.subSteps) << "balance " << k.balance;
        EXPECT_EQ(TimeUsed, k.left) << "balance " << k.balance;
    }
}

TEST_F(CombatModeTest, ThePlayersDeathStopsThePayout) {
    Add(10, 10, WalkingStance);
    TimeUsed = 20;
    // With the player already dead, the first slice ends the payout, returns true and drops the
    // rest of the balance.
    GameOver = true;
    EXPECT_TRUE(PayOutTimeUsed());
    EXPECT_EQ(Slices.size(), 1u) << "the first slice ends it";
    EXPECT_EQ(TimeUsed, 0);
}

TEST_F(CombatModeTest, AboardInFlightEachFullSliceRunsASpaceFrame) {
    // StartFramesInScene is followed by reinstalling the hook and speed, so the recording covers
    // this payout.
    StartFramesInScene(5);
    SpaceTraceHook = RecordStep;
    GameSpeed = 9;
    OnBase = false;
    PlayerOnFoot = true;
    TimeUsed = 12;
    EXPECT_FALSE(PayOutTimeUsed());
    std::vector<std::string> expected = {"SpaceFrame"};
    // Expected order: a SpaceFrame, then that slice's nine sub-steps, twice.
    for (int k = 0; k < 9; k++) expected.push_back("CombatSubStep");
    expected.push_back("SpaceFrame");
    for (int k = 0; k < 9; k++) expected.push_back("CombatSubStep");
    EXPECT_EQ(Trace, expected) << "no space frame for the rest of 2";
    EXPECT_EQ(Slices, (std::vector<int>{5, 5, 2}));

    // The ship's death sequence takes him out of the interior and ends the mode.
    Trace.clear();
    Slices.clear();
    // With the ship's death under way, one space frame runs and the payout returns true, having
    // left the interior and combat mode.
    DeathFrame = 1;
    CombatMode = true;
    TimeUsed = 12;
    EXPECT_TRUE(PayOutTimeUsed());
    EXPECT_EQ(Trace, std::vector<std::string>{"SpaceFrame"});
    EXPECT_FALSE(PlayerOnFoot);
    EXPECT_FALSE(CombatMode);
    EXPECT_EQ(TimeUsed, 0);
    EXPECT_EQ(DockedShip, NoWalkedShip);
    // Clears the space scene and the walked ship so later cases start on the base.
    ResetSpaceScene();
    WalkedShip = 0;
}

TEST_F(CombatModeTest, TheLeavingRule) {
    struct Case {
        const char* name;
        void (*change)(CharacterRecord& c);
        bool blocks;
    } cases[] = {
        {"aiming at the player", [](CharacterRecord&) {}, true},
        {"unconscious", [](CharacterRecord& c) { c.Unconscious = 51; }, false},
        {"stunned", [](CharacterRecord& c) { c.Stunned = 91; }, false},
        {"dead", [](CharacterRecord& c) { c.Dead = true; }, false},
        {"captive", [](CharacterRecord& c) { c.Stance = CaptiveStance; }, false},
        {"aiming at someone else", [](CharacterRecord& c) { c.Target = 3; }, false},
        {"not in combat", [](CharacterRecord& c) { c.InCombat = false; }, false},
        {"absent", [](CharacterRecord& c) { c.Present = false; }, false},
        {"looting him", [](CharacterRecord& c) { c.State = 17; }, true},
        {"fleeing", [](CharacterRecord& c) { c.State = 13; }, false},
        {"closing in from State2", [](CharacterRecord& c) { c.State = 0; c.State2 = 12; }, true},
        {"in a docking fight", [](CharacterRecord& c) { c.State = 21; }, true},
    };
    // Each row starts from a fresh attacker at (10,10); only the listed field differs from the
    // blocking baseline.
    for (const Case& k : cases) {
        SetUp();
        uint8_t i = Attacker(10, 10);
        k.change(Characters[i]);
        EXPECT_EQ(BlocksLeavingCombat(i), k.blocks) << k.name;
    }
    // A docking fight does not hold him on the open ground.
    SetUp();
    uint8_t i = Attacker(10, 10);
    // State 22 with the player's cell of kind 'Z' does not block.
    Characters[i].State = 22;
    WalkingMap[20][20].Kind = 'Z';
    EXPECT_FALSE(BlocksLeavingCombat(i));
}

TEST_F(CombatModeTest, AcrossTheSeamOfADockingNobodyHoldsHim) {
    PlayerOnFoot = true;
    OnBase = false;
    WalkedShip = 2;
    // The player stands at x 60 in ship 2. The attacker at x 30 counts as in the other ship; moved
    // to x 50, he is on the player's side and blocks.
    Place(60, 20);
    uint8_t i = Attacker(30, 20);
    Characters[i].ShipIndex = 2;
    Characters[i].ShipInFighterTable = WalkedShipIsFighter;
    EXPECT_FALSE(BlocksLeavingCombat(i)) << "in the other ship";
    Characters[i].X = 50;
    EXPECT_TRUE(BlocksLeavingCombat(i)) << "on his side";
    WalkedShip = 0;
    PlayerOnFoot = false;
}

TEST_F(CombatModeTest, StepsAndWaitsCostTime) {
    struct Case {
        const char* name;
        std::vector<int> commands;
        int16_t cost;
        int dx, dy;
        bool waitLeft;
    } cases[] = {
        {"straight", {WalkCmdRight}, 50, 1, 0, false},
        {"diagonal", {WalkCmdUpLeft}, 70, -1, -1, false},
        {"opposites cancel", {WalkCmdUp, WalkCmdDown}, 0, 0, 0, false},
        {"north then east", {WalkCmdUp, WalkCmdRight}, 100, 1, -1, false},
        {"wait", {WalkCmdWait}, 50, 0, 0, false},
        {"wait with a step", {WalkCmdWait, WalkCmdLeft}, 50, -1, 0, true},
    };
    // A straight step costs 50 and a diagonal 70. Up and then right are two straight steps, 100,
    // ending one cell diagonally away. Up with down cancels for nothing. With wait and a step both
    // set, the step is taken for 50 and the wait request stays pending.
    for (const Case& k : cases) {
        SetUp();
        for (int c : k.commands) WalkCommands[c] = true;
        MovePlayerInCombat();
        EXPECT_EQ(TimeUsed, k.cost) << k.name;
        EXPECT_EQ(PlayerX, 20 + k.dx) << k.name;
        EXPECT_EQ(PlayerY, 20 + k.dy) << k.name;
        EXPECT_EQ(WalkCommands[WalkCmdWait], k.waitLeft) << k.name;
        EXPECT_EQ(WalkingMap[PlayerX][PlayerY].Occupant, 0) << k.name;
    }
    // Into a wall: nothing and no cost.
    SetUp();
    // (2,2) is the room's corner, so a step up hits the wall: no move and no time.
    Place(2, 2);
    WalkCommands[WalkCmdUp] = true;
    MovePlayerInCombat();
    EXPECT_EQ(TimeUsed, 0);
    EXPECT_EQ(PlayerY, 2);
}

TEST_F(CombatModeTest, ChangingPlacesNeedsSAndAWillingWalker) {
    struct Case {
        const char* name;
        uint8_t stance, state;
        bool sHeld, swaps;
    } cases[] = {
        {"walker with s", WalkingStance, 0, true, true},
        {"walker without s", WalkingStance, 0, false, false},
        {"seated with s", SeatedStance, 0, true, false},
        {"attacker with s", WalkingStance, 11, true, false},
    };
    for (const Case& k : cases) {
        SetUp();
        // The occupant stands right of the player; only a walker with no order, with s held,
        // changes places, for the cost of a straight step.
        uint8_t o = Add(21, 20, k.stance);
        Characters[o].State = k.state;
        Characters[o].Target = 0;
        KeyHeld[LetterKey('s')] = k.sHeld;
        WalkCommands[WalkCmdRight] = true;
        // The hook presses Esc on each poll, so the close-combat screen opened by a bump closes at
        // once.
        PollInputHook = PressEsc;
        MovePlayerInCombat();
        PollInputHook = nullptr;
        EXPECT_EQ(PlayerX == 21 && Characters[o].X == 20, k.swaps) << k.name;
        // A bump that does not change places opens the close-combat screen: closed
        // at once, it costs nothing.
        EXPECT_EQ(TimeUsed, k.swaps ? 50 : 0) << k.name;
        KeyHeld[LetterKey('s')] = false;
    }
}

TEST_F(CombatModeTest, AreasAndTheirQuestEvent) {
    MapFixture map = Hall();
    // Cells x 21 to 25 become area 'B', so one step right crosses from 'A' into 'B'.
    map.Fill(21, 10, 25, 25, 250, 'i', 'B');
    map.Load();
    Place(20, 20);
    PlayerArea = 'A';
    QuestRunning = true;
    uint32_t offered = QuestEventsOffered;
    WalkCommands[WalkCmdRight] = true;
    MovePlayerInCombat();
    EXPECT_EQ(PlayerArea, 'B');
    EXPECT_EQ(PreviousPlayerArea, 'A');
    EXPECT_EQ(QuestEventsOffered, offered + 1);
    EXPECT_EQ(LastQuestEvent.Kind, QuestEventAreaEntered);
    // Within the area no event.
    WalkCommands[WalkCmdRight] = true;
    MovePlayerInCombat();
    EXPECT_EQ(QuestEventsOffered, offered + 1);
    QuestRunning = false;
}

TEST_F(CombatModeTest, AHandIsReadyWithALoadedGunALaserOrAGrenade) {
    struct Case {
        uint8_t item, load;
        bool ready;
    } cases[] = {
        {51, 5, true}, {51, 0, false}, {56, 5, false}, {57, 5, false}, {58, 1, true},
        {99, 0, true}, {100, 0, true}, {201, 0, true}, {202, 3, true}, {1, 50, false}, {0, 0, false},
    };
    // Characters[0] is cleared once by SetUp; each row overwrites only the right-hand slot. By the
    // table, 51 and 58 need a load above zero, 56 and 57 are never ready, 99, 100 and 201 are
    // ready even with no load, and an empty slot is not.
    for (const Case& k : cases) {
        Characters[0].Equipment[RightHandSlot] = {k.item, k.load};
        EXPECT_EQ(IsHandReady(RightHandSlot), k.ready) << int(k.item) << " load " << int(k.load);
    }
}

TEST_F(CombatModeTest, FrameDelaysByGameSpeed) {
    // At speed 1 a slice takes three idle frames (105 = 3 × 35); at speed 9 it is 6 = 3 × 2.
    // Speeds 0 and 10 give no delay.
    EXPECT_EQ(CombatIdleFrameMs(1), 35);
    EXPECT_EQ(CombatSliceMs(1), 105);
    EXPECT_EQ(CombatHitFlashMs(1), 20);
    EXPECT_EQ(CombatIdleFrameMs(9), 2);
    EXPECT_EQ(CombatSliceMs(9), 6);
    EXPECT_EQ(CombatHitFlashMs(9), 1);
    EXPECT_EQ(CombatIdleFrameMs(0), 0);
    EXPECT_EQ(CombatSliceMs(10), 0);
}

// True from the n-th poll on.
std::function<bool()> FromPoll(int n) {
    // The counter is shared through the pointer, so copies of the std::function count polls
    // together; FromPoll(3) answers false, false, then true.
    auto count = std::make_shared<int>(0);
    return [n, count] { return ++*count >= n; };
}

// Whole runs of combat mode in a window, driven by scripted keys.
struct CombatModeRun : CombatModeTest {
    TestFolder Folder;
    void SetUp() override {
        // The window opens before the base SetUp, and recording is switched off so whole runs do
        // not fill Trace.
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        CombatModeTest::SetUp();
        SpaceTraceHook = nullptr;
        GameRunning = true;
        ViewOriginX = ViewOriginY = 0;
    }
    void TearDown() override {
        // Stops the script before the base TearDown resets the globals that the script's checks
        // read.
        StopInputScript();
        GameRunning = false;
        CombatModeTest::TearDown();
        CloseOffscreenTestWindow();
    }
};

TEST_F(CombatModeRun, AStunnedPlayerSeesTheWorldRunOnByItself) {
    Characters[0].Stunned = 95;
    uint16_t ticks = GameTicks;
    bool ran = false;
    uint16_t after = 0;
    StartInputScript({{"three frames of five units: he comes round",
                       [&] {
                           // 27 ticks are three full slices of nine sub-steps. Clearing Stunned
                           // here lets the player act, after which ticks must stay at 'after'
                           // until he leaves.
                           ran = GameTicks >= ticks + 27;
                           if (ran) Characters[0].Stunned = 0;
                           after = GameTicks;
                           return ran;
                       },
                       {}},
                      {"leave", FromPoll(3), {KeyDownEvent(SDLK_ESCAPE)}}});
    RunCombatMode();
    EXPECT_TRUE(ran);
    EXPECT_EQ((after - ticks) % 9, 0) << "whole slices of five only";
    EXPECT_EQ(GameTicks, after) << "once he can act the world waits for him";
    EXPECT_EQ(PlayerX, 20);
    EXPECT_FALSE(WalkCommands[WalkCmdGameMenu]) << "every request is cleared on the way out";
}

TEST_F(CombatModeRun, BothHandsReadyAskWhichAndEscSpendsNothing) {
    // Both items are ready by the readiness table, so acting has to ask which hand to use.
    Characters[0].Equipment[LeftHandSlot] = {99, 0};
    Characters[0].Equipment[RightHandSlot] = {201, 3};
    std::string left = EquippedItemLabel(false, LeftHandSlot, 0, false);
    std::string right = EquippedItemLabel(false, RightHandSlot, 0, false);
    bool asked = false;
    StartInputScript({{"act", FromPoll(2), {KeyDownEvent(SDLK_RETURN)}},
                      {"both labels shown: Esc",
                       [&] {
                           // The right label is right-aligned on row 1: its first glyph sits at
                           // column 79 minus its length.
                           asked = ScreenShows(1, left)() && ScreenShows(1, right)() &&
                                   ScreenBuffer[79 - right.size()][1].Glyph == static_cast<uint8_t>(right[0]);
                           return asked;
                       },
                       {KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}},
                      {"leave", FromPoll(3), {KeyDownEvent(SDLK_ESCAPE)}}});
    RunCombatMode();
    EXPECT_TRUE(asked);
    EXPECT_EQ(TimeUsed, 0);
}

TEST_F(CombatModeRun, GoingAboardUnderFireLeavesAFightPending) {
    // The player's ship parked on strip 1 below him; he stands on the base.
    auto parkShipBelowPlayer = [this] {
        // Strip 1 at (30,45) is a non-walkable cell of kind 'Z' directly below the player at
        // (30,44), so acting on it offers boarding.
        LandingStrips[1] = LandingStripRecord{1, false, 30, 45, 0};
        PlayerLandingStrip = 1;
        WalkingMap[30][45].Kind = 'Z';
        WalkingMap[30][45].Colour = 2;
        WalkingMap[30][45].Walkable = false;
        PlayerOnFoot = false;
        Place(30, 44);
    };
    for (bool underFire : {true, false}) {
        parkShipBelowPlayer();
        uint8_t guard = Attacker(10, 10);
        if (!underFire) Characters[guard].InCombat = false;
        StartInputScript({{"the question: Yes", ScreenShows(21, "Enter your ship?"), {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}}});
        ActOnCell(30, 45);
        EXPECT_TRUE(PlayerOnFoot) << "aboard his ship";
        // The second pass expects false though the first left the flag true, so boarding sets the
        // flag both ways rather than only raising it.
        EXPECT_EQ(FightLeftOnBase, underFire);
        RemoveCharacter(guard);
    }
    // Blind, the ship is not found.
    parkShipBelowPlayer();
    // No script runs here: a blinded player is not asked, and he stays off the ship.
    Characters[0].Blinded = 95;
    ActOnCell(30, 45);
    EXPECT_FALSE(PlayerOnFoot);
    PlayerLandingStrip = 0;
}

TEST_F(CombatModeRun, AHelplessPersonIsAttackedOrManaged) {
    bool asked = false;
    // A captive next to the player turns a step right into the attack-or-manage question.
    uint8_t captive = Add(21, 20, CaptiveStance);
    // Esc: neither, and no time.
    StartInputScript({{"the question: Esc",
                       [&] {
                           asked = ScreenShows(21, "Attack or manage this character?")() && ScreenShows(25, "Attack")() &&
                                   ScreenShows(27, "Manage")();
                           return asked;
                       },
                       {KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}}});
    WalkCommands[WalkCmdRight] = true;
    MovePlayerInCombat();
    EXPECT_TRUE(asked);
    EXPECT_EQ(TimeUsed, 0);
    EXPECT_EQ(PlayerX, 20);
    EXPECT_EQ(Characters[captive].X, 21);
}

TEST_F(CombatModeTest, TalkOrdersTellTheQuestWhenTheyEnd) {
    QuestRunning = true;
    uint8_t gone = Add(30, 10, WalkingStance);
    Characters[gone].Dead = true;
    uint8_t talker = Add(10, 10, WalkingStance);
    Characters[talker].FirstName = "Ann";
    Characters[talker].State = 19;
    Characters[talker].Target = gone;
    // The talker's order aims at a dead character, so it ends, and the quest gets the talker's
    // first name in capitals.
    RunCharacterBehaviour(talker, 3);
    EXPECT_EQ(LastQuestEvent.Kind, QuestEventCharacterOrderCompleted);
    EXPECT_EQ(LastQuestEvent.Name, "ANN");
    QuestRunning = false;
}

TEST_F(CombatModeRun, ThePlayersDeathOrTheBaseLoopsEndEndsIt) {
    // Each flag is raised on the third poll; RunCombatMode must return on it. Both flags are
    // cleared so the next pass and later tests start live.
    for (bool* flag : {&GameOver, &EndBaseLoop}) {
        int polls = 0;
        StartInputScript({{"the end",
                           [&] {
                               *flag = ++polls >= 3;
                               return *flag;
                           },
                           {}}});
        RunCombatMode();
        EXPECT_TRUE(InputScriptFinished());
        GameOver = EndBaseLoop = false;
    }
}

}  // namespace
