// A new pilot's first flight read back from the game's window: the cockpit
// over the space view, and the flight keys pushed through SDL changing it.
#include <gtest/gtest.h>

#include "platform/runstate.h"
#include "platform/screen.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "world/ships.h"

namespace {

using FlightCockpit = ShellScreenTest;

// Compares only the glyph byte of the cell, not its colour, so a box line drawn in any colour
// still passes.
bool CellIs(int column, int row, uint8_t glyph) { return ScreenBuffer[column][row].Glyph == glyph; }

// In flight with the cockpit drawn: the speed boxes, the radar's scope and the
// readout's box.
bool CockpitShown() {
    // Every condition must hold together; each ScreenShows call builds a check that still has to
    // be invoked, hence the trailing ().
    return !OnBase && GameRunning && Fighters[0].Active && ScreenShows(47, "SET")() && ScreenShows(47, "KPS")() &&
           CellIs(68, 38, 179) && CellIs(68, 47, 179) && CellIs(68, 5, 179) && CellIs(5, 5, 219);
}

TEST_F(FlightCockpit, TheFlightKeysChangeWhatTheCockpitShows) {
    // Each flag is set by its step's check, so it stays false when the script never reaches that
    // step or its check never holds.
    bool flying = false, damage = false, noTarget = false, halfShields = false, destination = false;
    // Each step waits for its check to hold, then sends its events, so every key is released by
    // the following step only after its effect has been seen on screen.
    StartInputScript(NewPilotAlBo() + std::vector<ScriptStepRecord>{
        CloseWelcomePage(),
        {"walk into the ship", BaseLoopShows(), {KeyDownEvent(SDLK_LEFT)}},
        {"the ship asks: let Left go, Yes", ScreenShows(21, "Enter your ship?"),
         {KeyUpEvent(SDLK_LEFT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
        TakeTheControlsAboard(),
        {"flying: r",
         [&] { return flying = CockpitShown(); },
         {KeyDownEvent(SDLK_r)}},
        {"the damage list: e",
         [&] { return damage = ScreenShows(38, "DAMAGE")() && ScreenShows(41, "Generator")(); },
         {KeyUpEvent(SDLK_r), KeyDownEvent(SDLK_e)}},
        {"no target: Shift+s",
         [&] { return noTarget = ScreenShows(4, "NO")() && ScreenShows(7, "TARGET")(); },
         {KeyUpEvent(SDLK_e), KeyDownEvent(SDLK_LSHIFT), KeyDownEvent(SDLK_s)}},
        {"half shields: d",
         [&] { return halfShields = ShieldPowerLevel == 1 && CellIs(10, 1, 171); },
         {KeyUpEvent(SDLK_s), KeyUpEvent(SDLK_LSHIFT), KeyDownEvent(SDLK_d)}},
        {"the destination with its arrows and distance",
         [&] {
             // With the target cleared by Shift+s, the panel shows the destination instead: arrows
             // on rows 4 and 7 and the distance's m on row 9.
             return destination = !TargetPanelShowsTarget && ScreenShows(4, "/\\")() && ScreenShows(7, "\\/")() &&
                                   ScreenShows(9, "m")();
         },
         {KeyUpEvent(SDLK_d)}},
    } + QuitThroughGameMenu(AfterPolls(2)) +
                     std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(flying);
    EXPECT_TRUE(damage);
    EXPECT_TRUE(noTarget);
    EXPECT_TRUE(halfShields);
    EXPECT_TRUE(destination);
    // The quit through the game menu has ended the game before the script returns to the main
    // menu.
    EXPECT_FALSE(GameRunning);
}

}  // namespace
