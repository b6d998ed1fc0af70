// The sequences that end a stay in a system, run to their end in the game's real
// window: a new pilot takes off, jumps from Loye to Regulus (the flash figure
// grows round his ship and the view flashes white), loses his ship there and
// watches it burn and die until the game is over and the menu is back.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/music.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "space/flightcommands.h"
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
// where the pilot then presses j.
void FlyToNavPointOne() {
    FighterRecord& s = Fighters[0];
    RemoveFromProximityGrid(0, s.GridX, s.GridY, true);
    PlayerSpaceX = s.X = NavPoints[1].X;
    PlayerSpaceY = s.Y = NavPoints[1].Y;
    s.SetSpeed = s.Speed = 0;
    s.GridX = GridSquareOf(s.X);
    s.GridY = GridSquareOf(s.Y);
    AddToProximityGrid(0, s.GridX, s.GridY, true);
    CentreViewOnPlayer();
}

// What the window showed while the jump ran (no input is read then), and while
// the lost ship burned: '*' in the colours of fire on the cells round it.
bool SawFlashFigure = false, SawWhiteFlash = false, SawShipBurn = false;
// The jump as the window first showed it: after the pilot pressed j, from the
// jump point he stood on.
bool JumpKeyPressed = false, SawJumpStart = false, JumpStartedByKey = false;

bool FireAroundThePlayer() {
    int column = PlayerSpaceX - SpaceViewOriginX, row = PlayerSpaceY - SpaceViewOriginY;
    for (int x = std::max(1, column - 4); x <= std::min(78, column + 4); x++)
        for (int y = std::max(1, row - 4); y <= std::min(47, row + 4); y++) {
            const ScreenBufferRecord& cell = ScreenBuffer[x][y];
            if (cell.Glyph == '*' && (cell.Colour == 12 || cell.Colour == 14)) return true;
        }
    return false;
}

void WatchAndPresent() {
    if (JumpFrame != 0 && !SawJumpStart) {
        SawJumpStart = true;
        JumpStartedByKey = JumpKeyPressed && CurrentSystem == 2 && PlayerJumpStarted && JumpPointX == NavPoints[1].X &&
                           JumpPointY == NavPoints[1].Y;
    }
    if (JumpFrame != 0) {
        for (int y = 1; y <= 47; y++)
            if (ScreenRowText(y).find("\xC4<M***M>\xC4") != std::string::npos) SawFlashFigure = true;
        bool white = true;
        for (int x = 1; x <= 78 && white; x++)
            for (int y = 1; y <= 47 && white; y++) white = ScreenBuffer[x][y].Glyph == 219 && ScreenBuffer[x][y].Colour == 15;
        SawWhiteFlash = SawWhiteFlash || white;
    }
    if (Fighters[0].ExplosionStage != 0 && Fighters[0].ExplosionStage < 10 && FireAroundThePlayer()) SawShipBurn = true;
    PresentScreen();
}

TEST_F(SequencesRoad, ANewPilotJumpsToRegulusAndDiesThere) {
    bool arrived = false, dying = false;
    SawFlashFigure = SawWhiteFlash = SawShipBurn = false;
    JumpKeyPressed = SawJumpStart = JumpStartedByKey = false;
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
        TakeTheControlsAboard(),
        {"launched: to the jump point",
         [&] {
             // Inside a space frame: the flight has been launched.
             if (OnBase || !GameRunning || !SpaceViewActive || !Fighters[0].Active || CurrentSystem != 2) return false;
             fuel = JumpFuel;
             FlyToNavPointOne();
             return true;
         },
         {}},
        // Pressed once the key's repeat guard has filled after the launch, as it
        // has for a pilot who flew there.
        TapKey(SDLK_j,
               [] {
                   JumpKeyPressed = PlayerSpaceX == NavPoints[1].X && PlayerSpaceY == NavPoints[1].Y &&
                                    FlightCommandDelay[CmdJump] == 15;
                   return JumpKeyPressed;
               }),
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
    EXPECT_TRUE(JumpStartedByKey);
    EXPECT_TRUE(SawFlashFigure);
    EXPECT_TRUE(SawWhiteFlash);
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(dying);
    EXPECT_TRUE(SawShipBurn) << "the lost ship burns in a cloud of '*'";
    EXPECT_FALSE(GameRunning);
}

}  // namespace
