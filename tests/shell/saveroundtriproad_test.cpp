// A new pilot walks to the exchange of base 4 and saves on the handheld's SAVE
// page; he walks on, quits, and loads the save from the main menu's LOAD GAME
// screen: the game loaded is, field by field, the game that was saved.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loops/statedigest.h"
#include "platform/runstate.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "world/credits.h"
#include "world/gamestate.h"

namespace {

using SaveRoundTripRoad = ShellScreenTest;

}  // namespace

TEST_F(SaveRoundTripRoad, AGameLoadedFromTheLoadScreenIsTheGameSaved) {
    ResumeSlot = 0;
    ConsoleWalk toExchange{'C'};
    ConsoleWalk toShipyard{'B'};
    std::string atSave, afterLoad, played;
    std::string loadedName;
    StartInputScript(
        NewPilotAlBo() +
            std::vector<ScriptStepRecord>{
                CloseWelcomePage(),
                WalkToConsole(toExchange),
                {"c on the base", BaseLoopShows(), {KeyDownEvent(SDLK_c)}},
                {"c let go", ScreenShows(47, "PWR"), {KeyUpEvent(SDLK_c)}},
                ClickAt(56, 7),
                ClickAt(20, 15, ScreenShows(8, "SELECT A SAVED GAME SLOT")),
            } +
            TypeLetters("digest", AfterPolls(3)) +
            std::vector<ScriptStepRecord>{
                TapKey(SDLK_RETURN, ScreenShows(15, "digest")),
                TapKey(SDLK_ESCAPE,
                       [&] {
                           if (!ScreenShows(8, "GAME SAVED")()) return false;
                           atSave = WriteStateDigest();
                           return true;
                       }),
                // He plays on, so that the load has something to undo.
                WalkToConsole(toShipyard),
            } +
            QuitThroughGameMenu([&] {
                if (!BaseLoopShows()()) return false;
                played = WriteStateDigest();
                return true;
            }) +
            std::vector<ScriptStepRecord>{
                ClickAt(39, 29, ScreenShows(25, "N E W   G A M E")),
                ClickAt(20, 15, ScreenShows(15, "digest")),
            } +
            QuitThroughGameMenu([&] {
                if (!BaseLoopShows()()) return false;
                afterLoad = WriteStateDigest();
                loadedName = SaveName;
                return true;
            }) +
            std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(25, "N E W   G A M E"), {}}},
        5000);
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_EQ("digest", loadedName);
    ASSERT_FALSE(atSave.empty());
    EXPECT_TRUE(CompareStateDigests(atSave, played).Differs) << "the walk on changed the game";
    EXPECT_EQ("", DigestDifferenceText(CompareStateDigests(atSave, afterLoad)));
}
