// Docking in the running game. A new pilot launched from Basin stops beside the
// disabled fighter of the man he hunts, docks, watches the tube grow a column a
// frame, walks across to its pilot and talks to him, walks back and takes the
// controls again. Another jumps into Adavene, docks with the casino ship and
// walks up to a roulette table.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "casino/casinoship.h"
#include "inputscript.h"
#include "onfoot/arrival.h"
#include "onfoot/onfootworld.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "space/flightstate.h"
#include "space/proximitygrid.h"
#include "space/spacescene.h"
#include "space/spawners.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

using DockingRoad = ShellScreenTest;

bool InFlight() { return !OnBase && GameRunning && Fighters[0].Active && !PlayerOnFoot; }

std::vector<ScriptStepRecord> BoardAndLaunch() {
    return {{"hold Left into the ship", BaseLoopShows(), {KeyDownEvent(SDLK_LEFT)}},
            {"the ship asks: Yes", ScreenShows(21, "Enter your ship?"),
             {KeyUpEvent(SDLK_LEFT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            TakeTheControlsAboard()};
}

std::vector<ScriptStepRecord> QuitToTheMenu() {
    return QuitThroughGameMenu(AfterPolls(3)) +
           std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}};
}

// The player's fighter on (x, y), the ship he targets in line beside it, his
// throttle cut: his last two units of speed go at the next two throttle updates,
// long before they would carry him a cell, so a frame sees him come to rest there.
void StopAt(uint16_t x, uint16_t y, uint16_t target, bool targetIsFighter) {
    FighterRecord& p = Fighters[0];
    PlayerSpaceX = p.X = x;
    PlayerSpaceY = p.Y = y;
    MoveInProximityGrid(0, true, p.X, p.Y, p.GridX, p.GridY);
    CentreViewOnPlayer();
    p.Speed = 2;
    p.SetSpeed = 0;
    p.MoveCounter = 0;
    ThrottleSetting = 0;
    p.Target = target;
    p.TargetIsFighter = targetIsFighter;
}

// The man the player hunts (a bounty, alive), his fighter knocked out a moment
// ago; the player stops beside it.
uint16_t StopBesideTheHuntedMansFighter() {
    SeedRandom(5353);
    PlayerMissionRecord hunt;
    hunt.Kind = BountyAliveKind;
    hunt.Name1 = "Tamsin/Hale/1";
    hunt.Deadline = "2671.020.10";
    hunt.Id = 778;
    PlayerMissions[1] = hunt;
    uint16_t slot = SpawnFighter(81, Fighters[0].X - 40, Fighters[0].Y, 0, 0, 0);
    if (slot == NoShip) return NoShip;
    FighterRecord& f = Fighters[slot];
    f.MissionTag = 1;
    f.Attitude = 0;
    f.Speed = f.SetSpeed = 0;
    f.Disabled = true;
    f.DisabledTimer = 0;
    StopAt(static_cast<uint16_t>(f.X + 1), f.Y, slot, true);
    return slot;
}

// The tube at each frame of its growth: its columns laid on the map (floor on
// the airlocks' row between walls), and the screen's row of it, which changes
// with every column, in sight of the player or in the fog beyond it.
struct TubeFrameRecord {
    int Columns = 0;
    std::string Shown;
};
std::vector<TubeFrameRecord>* TubeFrames = nullptr;
void (*GameWait)(uint16_t) = nullptr;

TubeFrameRecord TubeFrame() {
    TubeFrameRecord f;
    for (int x = 1; x <= WalkingMapWidth; x++) {
        auto wall = [x](int y) { return WalkingMap[x][y].Glyph == '-' && WalkingMap[x][y].Kind == 'Y'; };
        f.Columns += wall(41) && wall(43) && WalkingMap[x][42].Glyph == FloorGlyph && WalkingMap[x][42].Kind == 'Z';
    }
    f.Shown = ScreenRowText(42 - ViewOriginY);
    return f;
}

void WatchTubeFrame(uint16_t ms) {
    if (TubeFrames) TubeFrames->push_back(TubeFrame());
    GameWait(ms);
}

// Installed for the whole game (the take-off waits too), watching only from the
// docking's Yes till the player walks.
struct TubeWatch {
    std::vector<TubeFrameRecord> Frames;
    TubeWatch() {
        GameWait = AnimationWait;
        AnimationWait = WatchTubeFrame;
    }
    void Watch(bool on) { TubeFrames = on ? &Frames : nullptr; }
    ~TubeWatch() {
        AnimationWait = GameWait;
        TubeFrames = nullptr;
    }
};

bool IsOwnPilotConsole(int x, int y) {
    const BaseFieldRecord& cell = WalkingMap[x][y];
    return x > 43 && cell.Kind == 'B' && cell.Glyph == 22 && !cell.Walkable;
}

}  // namespace

TEST_F(DockingRoad, TheHuntedPilotIsVisitedThroughTheTubeAndTheControlsTakenBack) {
    TubeWatch tube;
    uint16_t craft = NoShip;
    uint8_t pilot = NoCharacter;
    bool docked = false, named = false, answered = false, flying = false;
    auto settled = std::make_shared<int>(0);
    ConsoleWalk toPilot{'B'}, back{'B'};
    toPilot.Wanted = [&](int x, int y) { return pilot != NoCharacter && WalkingMap[x][y].Occupant == pilot; };
    back.Wanted = IsOwnPilotConsole;
    StartInputScript(
        NewPilotAlBo() + std::vector<ScriptStepRecord>{CloseWelcomePage()} + BoardAndLaunch() +
            std::vector<ScriptStepRecord>{
                {"the hunted man's fighter disabled beside him",
                 [&, settled] {
                     if (!InFlight() || ++*settled < 20) return false;
                     craft = StopBesideTheHuntedMansFighter();
                     return craft != NoShip;
                 },
                 {}},
                {"Dock with target?: Yes",
                 [&] {
                     Fighters[craft].Disabled = true;  // still out when the question comes
                     Fighters[craft].DisabledTimer = 0;
                     if (!ScreenShows(21, "Dock with target?")()) return false;
                     tube.Watch(true);
                     return true;
                 },
                 {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
                {"aboard, docked beside the craft, its pilot in his seat",
                 [&] {
                     if (!WalkingViewShows()()) return false;
                     tube.Watch(false);
                     docked = DockedBesideShip == craft && WalkedShip == craft && WalkedShipIsFighter;
                     for (uint8_t i = 1; i < CharacterCount; i++)
                         if (Characters[i].Present && Characters[i].ShipIndex == craft && Characters[i].MissionSlot == 1)
                             pilot = i;
                     named = pilot != NoCharacter && CharacterDisplayName(pilot) == "Tamsin Hale";
                     return true;
                 },
                 {}},
                WalkIntoAndAnswer(toPilot, "Talk to Tamsin Hale?"),
                {"his words: Enter",
                 [&] {
                     answered = ScreenHolds("capturing me!")() || ScreenHolds("Let me go! Now!")() ||
                                ScreenHolds("who you're messing with!")() || ScreenHolds("cut you up!")() ||
                                ScreenHolds("mistake you'll ever make!")();
                     return answered;
                 },
                 {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
                WalkIntoAndAnswer(back, "Use ship controls?"),
                {"flying again, undocked",
                 [&] {
                     flying = InFlight() && DockedBesideShip == 0;
                     return flying;
                 },
                 {}}} +
            QuitToTheMenu(),
        2000);
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(docked);
    EXPECT_TRUE(named);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(flying);
    // The tube grew from nothing one column a frame, every frame shown.
    ASSERT_GE(tube.Frames.size(), 3u);
    EXPECT_EQ(0, tube.Frames.front().Columns);
    for (size_t i = 1; i < tube.Frames.size(); i++) {
        EXPECT_EQ(tube.Frames[i - 1].Columns + 1, tube.Frames[i].Columns) << i;
        EXPECT_NE(tube.Frames[i - 1].Shown, tube.Frames[i].Shown) << i;
    }
}

TEST_F(DockingRoad, TheCasinoShipIsBoardedAndARouletteTableOffersAGame) {
    bool docked = false, asked = false;
    auto settled = std::make_shared<int>(0);
    ConsoleWalk toTable{'B'};
    toTable.Wanted = [](int x, int y) {
        const BaseFieldRecord& cell = WalkingMap[x][y];
        return x <= 43 && (y == 39 || y == 45) && cell.Glyph == 'O' && cell.Colour == 2;
    };
    StartInputScript(
        NewPilotAlBo() + std::vector<ScriptStepRecord>{CloseWelcomePage()} + BoardAndLaunch() +
            std::vector<ScriptStepRecord>{
                // A seeded flight from here: the ship put on a jump point of Loye
                // whose link is turned to Adavene.
                {"on a jump point led to Adavene: j",
                 [settled] {
                     if (!InFlight() || ++*settled < 20) return false;
                     uint8_t j = 0;
                     for (uint8_t n = NavPointCount; n >= 1; n--)
                         if (NavPoints[n].IsJumpPoint) j = n;
                     if (j == 0) return false;
                     NavPoints[j].Target = CasinoSystem;
                     SeedRandom(2468);
                     JumpFuel = 5;
                     StopAt(NavPoints[j].X, NavPoints[j].Y, NoShip, true);
                     Fighters[0].Speed = 0;
                     return true;
                 },
                 {KeyDownEvent(SDLK_j)}},
                {"in Adavene: stopped beside the casino ship",
                 [] {
                     if (CurrentSystem != CasinoSystem || JumpFrame != 0 || !InFlight()) return false;
                     const CapitalRecord& c = Capitals[1];
                     if (!c.Active || c.Name != CasinoShipName) return false;
                     uint16_t reach = c.LargeHull ? 3 : 2;
                     StopAt(static_cast<uint16_t>(c.X + reach), c.Y, 1, false);
                     return true;
                 },
                 {KeyUpEvent(SDLK_j)}},
                {"Dock with target?: Yes", ScreenShows(21, "Dock with target?"),
                 {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
                {"aboard the casino ship",
                 [&] {
                     if (!WalkingViewShows()()) return false;
                     docked = DockedBesideShip == 1 && WalkedShip == 1 && !WalkedShipIsFighter;
                     return true;
                 },
                 {}},
                WalkIntoAndAnswer(toTable, "Play roulette?", SDLK_ESCAPE),
                {"not now: walking again",
                 [&] {
                     asked = true;
                     return WalkingViewShows()();
                 },
                 {}}} +
            QuitToTheMenu(),
        2000);
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(docked);
    EXPECT_TRUE(asked);
}
