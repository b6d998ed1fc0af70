// A ship bought in play: a new pilot with credits to spare buys a Stradent in
// base 4's shipyard and walks into it on his pad.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inputscript.h"
#include "onfoot/onfootworld.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/shiptypes.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

using BoardingRoad = ShellScreenTest;

constexpr int HeRow = 3, PlayerRow = 38;

// Enter once the box holds the text and has stood still a while: a key pressed
// while the words are still typed only hurries them.
ScriptStepRecord EnterWhenSaid(int row, const std::string& text) {
    // Watch is shared by every call of the returned check, so it can remember the rows last read
    // and how many polls in a row they stayed the same.
    struct Watch {
        std::string Shown;
        int Polls = 0;
    };
    auto watch = std::make_shared<Watch>();
    return TapKey(SDLK_RETURN, [row, text, watch] {
        std::string shown = ScreenRowText(row) + ScreenRowText(row + 2) + ScreenRowText(row + 4);
        // Any change in the three rows sets Polls back to 0, so Enter waits until the text has
        // been unchanged for 20 polls in a row; while words are still being typed, each poll
        // resets the count.
        watch->Polls = shown == watch->Shown ? watch->Polls + 1 : 0;
        watch->Shown = shown;
        return watch->Polls >= 20 && BoxHolds(row, text)();
    });
}

// The ship on display is a cell with glyph 'X' in colour 2 whose Kind is not 'Z'; IsOwnShipOnPad
// asks for Kind 'Z', so the two tests never match the same cell.
bool IsStradentOnDisplay(int x, int y) {
    const BaseFieldRecord& cell = WalkingMap[x][y];
    return cell.Glyph == 'X' && cell.Colour == 2 && cell.Kind != 'Z';
}

bool IsOwnShipOnPad(int x, int y) { return WalkingMap[x][y].Kind == 'Z' && WalkingMap[x][y].Colour == 2; }

}  // namespace

TEST_F(BoardingRoad, ANewPilotBuysAStradentAndWalksIntoItOnHisPad) {
    DialogueSpeed = 9;
    bool display = false, pad = false, bought = false, aboard = false;
    StartInputScript(
        NewPilotAlBo() +
        std::vector<ScriptStepRecord>{CloseWelcomePage(), {"credits to spare", [] {
                                                               // Credits are set only once the base loop shows, so
                                                               // the purchase does not fail for lack of money.
                                                               if (!BaseLoopShows()()) return false;
                                                               PlayerCredits = 400000;
                                                               return true;
                                                           },
                                                           {}}} +
        WalkInto("the Stradent on display", IsStradentOnDisplay, 21, "Enquire about new ship?", display) +
        std::vector<ScriptStepRecord>{ListenToTheQuestion(HeRow), TapKey(SDLK_RETURN, AcceptChosen),
                                      EnterWhenSaid(PlayerRow, "Sounds great!"),
                                      EnterWhenSaid(HeRow, "Thanks for your business"),
                                      {"the new ship on his pad", [&] {
                                           if (!BaseLoopShows()()) return false;
                                           // bought needs both the player's ship type and the
                                           // class parked on his own landing strip to be 4; a
                                           // purchase that changed only one of them fails it.
                                           bought = PlayerShipType == 4 &&
                                                    LandingStrips[PlayerLandingStrip].ParkedClass == 4;
                                           return true;
                                       },
                                       {}}} +
        WalkInto("his new ship", IsOwnShipOnPad, 21, "Enter your ship?", pad) +
        QuitThroughGameMenu([&] {
            if (!PlayerOnFoot || !BaseLoopShows()()) return false;
            // The type 4 interior is laid on the walking map first, so the walkable check reads
            // the new ship's cells.
            SetShipInteriorGeometry(4, false);
            aboard = WalkingMap[PlayerX][PlayerY].Walkable && PlayerShipType == 4;
            return true;
        }) +
        std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    // Each flag is set only by its own script step, so a false one names the step that was never
    // reached or did not hold.
    EXPECT_TRUE(display);
    EXPECT_TRUE(bought);
    EXPECT_TRUE(pad);
    EXPECT_TRUE(aboard);
}

