// The sequences that end a stay in a system, run to their end in the game's real
// window: a new pilot takes off, jumps from Loye to Regulus (the flash figure
// grows round his ship and the view flashes white), loses his ship there and
// watches it die until the game is over and the menu is back.
#include <gtest/gtest.h>

#include "platform/music.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "space/flightloops.h"
#include "space/flightstate.h"
#include "space/proximitygrid.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

using SequencesRoad = ShellScreenTest;

// The player's fighter moved onto nav point 1 of Loye, its jump point to Regulus,
// and the jump started there as the jump command starts it.
void StartJumpAtNavPointOne() {
    FighterRecord& s = Fighters[0];
    RemoveFromProximityGrid(0, s.GridX, s.GridY, true);
    PlayerSpaceX = s.X = NavPoints[1].X;
    PlayerSpaceY = s.Y = NavPoints[1].Y;
    s.GridX = GridSquareOf(s.X);
    s.GridY = GridSquareOf(s.Y);
    AddToProximityGrid(0, s.GridX, s.GridY, true);
    CentreViewOnPlayer();
    JumpPointX = s.X;
    JumpPointY = s.Y;
    PlayerJumpStarted = true;
    JumpFrame = 1;
}

// What the window showed while the jump ran (no input is read then).
bool SawFlashFigure = false, SawWhiteFlash = false;

void WatchAndPresent() {
    if (JumpFrame != 0) {
        for (int y = 1; y <= 47; y++)
            if (ScreenRowText(y).find("\xC4<M***M>\xC4") != std::string::npos) SawFlashFigure = true;
        bool white = true;
        for (int x = 1; x <= 78 && white; x++)
            for (int y = 1; y <= 47 && white; y++) white = ScreenBuffer[x][y].Glyph == 219 && ScreenBuffer[x][y].Colour == 15;
        SawWhiteFlash = SawWhiteFlash || white;
    }
    PresentScreen();
}

TEST_F(SequencesRoad, ANewPilotJumpsToRegulusAndDiesThere) {
    ResumeSlot = 0;
    bool arrived = false, dying = false;
    SawFlashFigure = SawWhiteFlash = false;
    PresentSpaceFrame = WatchAndPresent;
    int fuel = 0;
    StartInputScript({
        ClickAt(39, 23, ScreenShows(27, "L O A D   G A M E")),
        TapKey(SDLK_a, ScreenShows(20, "YOUR FIRST NAME:")),
        TapKey(SDLK_RETURN, ScreenShows(20, "a")),
        TapKey(SDLK_b, ScreenShows(25, "YOUR LAST NAME:")),
        TapKey(SDLK_RETURN, ScreenShows(25, "b")),
        TapKey(SDLK_RETURN, ScreenShows(30, "YOUR GENDER:")),
        CloseWelcomePage(),
        {"hold Left to walk into the ship", BaseLoopShows(), {KeyDownEvent(SDLK_LEFT)}},
        {"the ship asks: Yes", ScreenShows(21, "Enter your ship?"),
         {KeyUpEvent(SDLK_LEFT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
        {"launched: the jump starts",
         [&] {
             // Inside a space frame: the flight has been launched.
             if (OnBase || !GameRunning || !SpaceViewActive || !Fighters[0].Active || CurrentSystem != 2) return false;
             fuel = JumpFuel;
             StartJumpAtNavPointOne();
             return true;
         },
         {}},
        {"in Regulus with the jump over: the ship is lost",
         [&] {
             if (JumpFrame != 0 || CurrentSystem != 15) return false;
             arrived = NavPoints[SelectedNavPoint].IsJumpPoint && NavPoints[SelectedNavPoint].Target == 2 &&
                       PlayerSpaceX == NavPoints[SelectedNavPoint].X && JumpFuel == fuel - 1 &&
                       MusicState[FlyingMusicFlag];
             Fighters[0].ExplosionStage = 1;  // a destroying hit
             return true;
         },
         {}},
        {"the ship dies in a bare white frame",
         [&] {
             dying = DeathFrame > 100 && DeathFrame < 250 && ScreenBuffer[0][11].Glyph == 179 &&
                     ScreenBuffer[0][11].Colour == 15 && ScreenBuffer[40][48].Glyph == 196 && MusicState[DeadMusicFlag] &&
                     !Fighters[0].Active;
             return dying;
         },
         {}},
        {"the menu again", ScreenShows(27, "L O A D   G A M E"), {}},
    });
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    PresentSpaceFrame = PresentScreen;
    EXPECT_TRUE(SawFlashFigure);
    EXPECT_TRUE(SawWhiteFlash);
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(dying);
    EXPECT_FALSE(GameRunning);
}

}  // namespace
