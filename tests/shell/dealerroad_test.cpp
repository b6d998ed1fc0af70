// A new pilot walks from his ship to the shipyard's console on base 4, passes
// the palm scanner and, at the equipment dealer, buys a torpedo launcher and
// places it on his ship's drawing, buys a torpedo and sells it back, and has
// his damaged front armour repaired, its colour showing the damage first.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/screen.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/playerstate.h"
#include "world/ships.h"

namespace {

using DealerRoad = ShellScreenTest;

const std::string Credits = "CREDITS : ";

std::function<bool()> DealerShows(const std::string& credits) { return ScreenShows(3, Credits + credits); }

// Turns the wheel, a notch a poll, until the list's first shown row is `first`.
ScriptStepRecord WheelTo(int first) {
    return {"wheel to row " + std::to_string(first), [first] {
                if (!ScreenShows(3, Credits)()) return false;
                if (ListFirstRow == first) return true;
                SDL_Event wheel = WheelEvent(ListFirstRow < first ? -1 : 1);
                SDL_PushEvent(&wheel);
                return false;
            }, {}};
}

}  // namespace

TEST_F(DealerRoad, ANewPilotBuysPlacesSellsAndRepairsAtTheShipyard) {
    ConsoleWalk walk{'B'};
    uint8_t sideColour = 0;
    struct {
        uint8_t launcher = 0, torpedoes = 9;
        bool armourWhole = false;
        double credits = 0;
    } left;  // the ship as he leaves the dealer
    StartInputScript(
        NewPilotAlBo() + std::vector<ScriptStepRecord>{CloseWelcomePage(),
                                                       // The front armour is at half when he arrives.
                                                       WalkToConsole(walk, [] { Fighters[0].Armour[1] = 50; }),
                                                       BumpTheConsole(walk)} +
            AnswerYes(walk) +
            std::vector<ScriptStepRecord>{
                ClickAt(38, 30, ScreenShows(8, "PLACE PALM ON")),  // the hand
                // The mouse clicks a row right of its name, which the pointer would hide.
                // Row 23 of a new pilot's list, the Torpedo Launcher, shown ninth.
                WheelTo(15),
                ClickAt(28, 31, Both(DealerShows("3,500.00"), ScreenShows(31, "Torpedo Launcher"))),
                ClickAt(61, 11, ScreenShows(4, "SELECT PLACEMENT")),  // its place on the drawing
                WheelTo(1),
                ClickAt(28, 23, Both(DealerShows("1,500.00"), ScreenShows(23, "Proton Torpedo"))),
                ClickAt(15, 7, Both(DealerShows("1,485.00"), ScreenShows(4, "ITEM BOUGHT"))),  // SELL
                ClickAt(28, 15, ScreenShows(15, "Proton Torpedo (1)")),
                ClickAt(26, 7, Both(DealerShows("1,492.00"), ScreenShows(4, "ITEM SOLD"))),  // REPAIR
                ClickAt(28, 15,
                        [&sideColour] {
                            if (!ScreenShows(15, "Plasteel Armor")()) return false;
                            // Read before the mouse reaches the row, which makes the side blink.
                            if (sideColour == 0) sideColour = ScreenBuffer[59][12].Colour;
                            return true;
                        }),
                TapKey(SDLK_ESCAPE,
                       [&left] {
                           if (!DealerShows("1,342.00")() || !ScreenShows(4, "ITEM REPAIRED")()) return false;
                           left = {Fighters[0].MissileType, PlayerMissiles[1],
                                   Fighters[0].Armour[1] == Fighters[0].MaxArmour[1], PlayerCredits};
                           return true;
                       }),
            } +
            QuitThroughGameMenu(BaseLoopShows()) +
            std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}},
        3000);
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_EQ(1, left.launcher);
    EXPECT_EQ(0, left.torpedoes);
    EXPECT_TRUE(left.armourWhole);
    EXPECT_EQ(1342, left.credits);
    EXPECT_EQ(14, sideColour);  // half the armour gone
}
