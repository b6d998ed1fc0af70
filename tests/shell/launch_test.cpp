// A new game's first launch from Basin, in the game's window: the space view
// shows the base's picture beside the player's green ship and the traffic of
// Loye's nav points round it.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "screenfixture.h"
#include "shell/gamedriver.h"
#include "shell/newpilot.h"
#include "space/asteroidfields.h"
#include "space/flightstate.h"
#include "space/navpointmemory.h"
#include "space/navpopulation.h"
#include "space/proximitygrid.h"
#include "space/sequences.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "space/systementry.h"
#include "world/bases.h"
#include "world/starmap.h"
#include "world/stars.h"

namespace {

using FirstLaunch = ShellScreenTest;

// The launch as the flight loop makes it: the flight's state put back as at
// every launch, the scene emptied, the system entered, the ship placed 11 to
// 20 cells off the base's nav point, the system populated. The cockpit's
// panels are put away, whatever an earlier flight left shown, so that the
// whole space view can be read.
void LaunchFromCurrentBase() {
    ResetFlightState();
    CockpitPanelShown.Fill(false);
    ResetSpaceObjects();
    ForgetNavPointShips();
    ScatterStars();
    EnterSystem(CurrentSystem);
    ClearProximityGrid();
    for (uint8_t k = 1; k <= NavPointCount; k++) {
        LookUpUniverse(CurrentSystem, k);
        if (UniverseBaseName.empty() || UniverseBaseNumber != CurrentBase) continue;
        PlayerSpaceX = static_cast<uint16_t>(UniverseNavX + (Random(2) == 0 ? 1 : -1) * (Random(10) + 11));
        PlayerSpaceY = static_cast<uint16_t>(UniverseNavY + (Random(2) == 0 ? 1 : -1) * (Random(10) + 11));
    }
    FighterRecord& ship = Fighters[0];
    ship.Heading = ship.Course = static_cast<uint8_t>(Random(28) + 1);
    ship.Spin = -100;
    ship.Speed = ship.SetSpeed = 0;
    ship.X = PlayerSpaceX;
    ship.Y = PlayerSpaceY;
    ship.GridX = GridSquareOf(ship.X);
    ship.GridY = GridSquareOf(ship.Y);
    ship.Target = NoShip;
    ship.PilotAboard = true;
    AddToProximityGrid(0, ship.GridX, ship.GridY, true);
    PopulateNavPoints(CurrentSystem);
    CentreViewOnPlayer();
}

TEST_F(FirstLaunch, ShowsBasinsPictureAndTheTrafficRoundThePlayersShip) {
    StartGameState();
    CurrentSystem = 2;
    CurrentBase = 4;
    SelectedNavPoint = 7;
    InitNewGamePlayer();
    OnBase = false;
    SeedRandom(3);
    LaunchFromCurrentBase();
    for (int frame = 0; frame < 3; frame++) SpaceFrame();

    // Basin is the fourth base of Loye; its picture stands round its nav point.
    ASSERT_EQ("Basin", Bases[4].Name);
    int pictureCells = 0, shown = 0;
    for (int line = 1; line <= BasePictureLines; line++)
        for (int column = 1; column <= BasePictureWidth; column++) {
            char ch = BasePictures[4][line][static_cast<size_t>(column - 1)];
            uint16_t x = static_cast<uint16_t>(Bases[4].X + column - 15), y = static_cast<uint16_t>(Bases[4].Y + line - 11);
            if (ch == ' ' || !IsCellInSpaceView(x, y)) continue;
            pictureCells++;
            shown += ScreenBuffer[x - SpaceViewOriginX][y - SpaceViewOriginY].Glyph == static_cast<uint8_t>(ch);
        }
    EXPECT_GT(pictureCells, 100);
    EXPECT_GT(shown, pictureCells * 9 / 10) << "the rest lie under ships";

    // The player's ship, green, near the middle of the view.
    const FighterRecord& player = Fighters[0];
    const ScreenBufferRecord& own = ScreenBuffer[player.X - SpaceViewOriginX][player.Y - SpaceViewOriginY];
    EXPECT_EQ(player.Glyph, own.Glyph);
    EXPECT_EQ(2, own.Colour);

    // Computer ships in view are drawn in the grey of the starting radar.
    int inView = 0;
    for (uint16_t i = 1; i < FighterCount; i++) {
        const FighterRecord& f = Fighters[i];
        if (!f.Active || !IsCellInSpaceView(f.X, f.Y)) continue;
        inView++;
        const ScreenBufferRecord& cell = ScreenBuffer[f.X - SpaceViewOriginX][f.Y - SpaceViewOriginY];
        EXPECT_EQ(f.Glyph, cell.Glyph) << "ship " << i;
        EXPECT_EQ(7, cell.Colour) << "ship " << i;
    }
    EXPECT_GT(inView, 0);
    EXPECT_GT(FighterCount + CapitalCount, 6);  // Loye's other nav points have their traffic too
    EndGameState();
}

}  // namespace
