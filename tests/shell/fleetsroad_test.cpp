// The Vessari fleet of Loye seen by a new pilot: on the navigation map, as his
// destination, and its losses kept after he lands.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "space/flightstate.h"
#include "space/hits.h"
#include "space/spacescene.h"
#include "world/fleetrecords.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

using FleetsRoad = ShellScreenTest;

bool AnyRowShows(const std::string& text) {
    for (int row = 0; row < 50; row++)
        if (ScreenShows(row, text)()) return true;
    return false;
}

// The fleet standing in Loye, the system of Basin.
uint16_t LoyeFleet() {
    for (uint16_t f = 0; f < FleetCount; f++)
        if (Fleets[f].System == 2 && !Fleets[f].Ships.empty() && Fleets[f].Ships[0].Name == "Conundrum") return f;
    return NoFleet;
}

uint16_t LiveFighterOf(uint16_t fleet, uint16_t ship) {
    for (uint16_t s = 1; s < FighterCount; s++)
        if (Fighters[s].Active && Fighters[s].FleetIndex == fleet && Fighters[s].FleetShipIndex == ship) return s;
    return NoShip;
}

// Hands the game a mouse event on a cell found only while the game runs (the
// script's own steps name their cells beforehand).
void PushMouseEvent(SDL_Event e) {
    if (e.type == SDL_MOUSEMOTION) {
        CellToWindowPixel(e.motion.x, e.motion.y, e.motion.x, e.motion.y);
        e.motion.windowID = 0;
    } else {
        CellToWindowPixel(e.button.x, e.button.y, e.button.x, e.button.y);
        e.button.windowID = 0;
    }
    SDL_PushEvent(&e);
}

// A new game: take off from Basin, n opens the map, whose system map shows the
// Vessari fleet a blue '*' on row 36 near column 15; the pointer on it shows its details, a click
// makes it the destination and the readout names it. A wingman of the fleet is
// destroyed and another hit; after the landing the first stays lost and the
// second keeps its damage.
TEST_F(FleetsRoad, ANewPilotSeesTheVessariFleetOfLoyeAndItsLossesStay) {
    uint16_t fleet = NoFleet;
    int column = 0, row = 0;
    bool starred = false, detailed = false, chosen = false, readout = false, hit = false, kept = false;
    StartInputScript(NewPilotAlBo() + std::vector<ScriptStepRecord>{
        CloseWelcomePage(),
        {"hold Left into the ship", BaseLoopShows(), {KeyDownEvent(SDLK_LEFT)}},
        {"Yes, take off", ScreenShows(21, "Enter your ship?"),
         {KeyUpEvent(SDLK_LEFT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
        TakeTheControlsAboard(),
        TapKey(SDLK_n,
               [&] {
                   if (OnBase || !GameRunning || !Fighters[0].Active) return false;
                   fleet = LoyeFleet();
                   return fleet != NoFleet && LiveFighterOf(fleet, 1) != NoShip;
               }),
        ClickAt(30, 46, ScreenShows(46, "CURRENT\xDBSYSTEM\xDBMAP")),  // the tab fills its blanks
        {"the system map shows the fleet: point at it",
         [&] {
             for (const FleetMarkerRecord& m : FleetMarkers)
                 if (m.Fleet == fleet) column = m.Column, row = m.Row;
             const ScreenBufferRecord& cell = ScreenBuffer[column][row];
             starred = row == 36 && column >= 13 && column <= 17 && cell.Glyph == '*' && cell.Colour == 9;
             if (!starred) return false;
             PushMouseEvent(MotionToCellEvent(column, row));
             return true;
         },
         {}},
        {"its details: click it",
         [&] {
             if (MouseX != column || MouseY != row) return false;
             // The faction's line is written over the top of the details box.
             detailed = AnyRowShows("Vessari\xC4" "fleet") && AnyRowShows("Flagship:") && AnyRowShows("Conundrum");
             if (!detailed) return false;
             PushMouseEvent(ButtonEvent(true, column, row));
             PushMouseEvent(ButtonEvent(false, column, row));
             return true;
         },
         {}},
        TapKey(SDLK_ESCAPE,
               [&] {
                   chosen = FleetIsNavTarget && SelectedFleetMarker < FleetMarkers.size() &&
                            FleetMarkers[SelectedFleetMarker].Fleet == fleet;
                   return chosen;
               }),
        {"the readout names the fleet; a wingman destroyed, another hit: turn for the base",
         [&] {
             // "VESSARI FLEET" scrolls through the ten cells of the readout's top line.
             readout = !OnBase && ScreenShows(2, "SARI FLE")();
             if (!readout) return false;
             uint16_t lost = LiveFighterOf(fleet, 1), hurt = LiveFighterOf(fleet, 2);
             if (lost == NoShip || hurt == NoShip) return false;
             for (int i = 0; i < 100 && ApplyHitToFighter(lost, 60000, 1, NoShip, false, false, true, true); i++) {
             }
             // Through the shield into the armour, which does not mend by itself.
             ApplyHitToFighter(hurt, static_cast<uint16_t>(Fighters[hurt].Shield[1] + 10), 1, NoShip, false, false, true,
                               true);
             hit = !Fleets[fleet].Ships[1].Exists;
             return true;
         },
         {KeyDownEvent(SDLK_RIGHT)}},
        {"heading for the base: throttle up", [] { return Fighters[0].Heading == HeadingToBase4(); },
         {KeyUpEvent(SDLK_RIGHT), KeyDownEvent(SDLK_UP)}},
        {"near the base: let go", [] { return NearbyBase() != 0; }, {KeyUpEvent(SDLK_UP)}},
    } + RequestLandingOverTheRadio({}) + std::vector<ScriptStepRecord>{{"landed", [] { return OnBase; }, {}}} +
        QuitThroughGameMenu([&] {
            if (!BaseLoopShows()()) return false;
            const FleetRecord& f = Fleets[fleet];
            kept = !f.Ships[1].Exists && f.Ships[2].Exists && f.Ships[2].DamageCount > 0 && f.Ships[0].Exists;
            return true;
        }) +
        std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(starred) << column << "," << row;
    EXPECT_TRUE(detailed);
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(readout);
    EXPECT_TRUE(hit);
    EXPECT_TRUE(kept);
}

}  // namespace
