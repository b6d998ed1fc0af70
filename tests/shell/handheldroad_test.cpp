// The handheld on a new game's base: a save from its SAVE page, the game quit
// from the menu and loaded again from the main menu, then a load from its LOAD
// page; Shift+Q answered No plays on.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handheld/savefile.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/video.h"
#include "savefixtures.h"
#include "savetextfixtures.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/starmap.h"

namespace {

using HandheldRoad = ShellScreenTest;

// c held until the handheld shows.
std::vector<ScriptStepRecord> OpenTheHandheld(std::function<bool()> ready) {
    // Two steps. c goes down once `ready` holds and is let go only when row 47 shows "PWR", so the
    // key stays held through every poll in between.
    return {{"c", std::move(ready), {KeyDownEvent(SDLK_c)}},
            {"c let go", ScreenShows(47, "PWR"), {KeyUpEvent(SDLK_c)}}};
}

}  // namespace

TEST_F(HandheldRoad, APilotSavesOnTheHandheldQuitsAndLoadsBack) {
    // A known save is placed in slot 5 under its own SaveName, so that a load from it can be told
    // apart from the "road" save the pilot makes.
    SavedGameRecord fixture = KnownSavedGame();
    fixture.Header.SaveName = "Fixture game";
    WriteSave(5, SavedGameText(fixture));
    std::string loadedFromMenu, loadedFromHandheld;
    uint8_t baseAfterLoad = 0;
    bool playedOnAfterNo = false;
    StartInputScript(
        NewPilotAlBo() + std::vector<ScriptStepRecord>{CloseWelcomePage()} + OpenTheHandheld(BaseLoopShows()) +
            std::vector<ScriptStepRecord>{
                ClickAt(56, 7),
                ClickAt(20, 18, ScreenShows(8, "SELECT A SAVED GAME SLOT")),
            } +
            TypeLetters("road", AfterPolls(3)) +
            std::vector<ScriptStepRecord>{
                TapKey(SDLK_RETURN, ScreenShows(18, "road")),
                TapKey(SDLK_ESCAPE, ScreenShows(8, "GAME SAVED")),
            } +
            QuitThroughGameMenu(BaseLoopShows()) +
            std::vector<ScriptStepRecord>{
                ClickAt(39, 29, ScreenShows(25, "N E W   G A M E")),
                ClickAt(20, 18, ScreenShows(18, "road")),
            } +
            OpenTheHandheld([&] {
                // Records SaveName once the base shows after the main menu's load, before the
                // handheld is opened a second time.
                if (!BaseLoopShows()()) return false;
                loadedFromMenu = SaveName;
                return true;
            }) +
            std::vector<ScriptStepRecord>{
                ClickAt(68, 7),
                MoveMouseTo(20, 24, ScreenShows(8, "SELECT GAME TO LOAD")),
                ClickAt(20, 24, ScreenShows(22, fixture.Header.FirstName)),
                {"Shift+Q",
                 [&] {
                     // Waits until SaveName has become the fixture's, which shows that the
                     // handheld's load took effect. It then records that name and the current base
                     // before Shift+Q is pressed.
                     if (!BaseLoopShows()() || SaveName != fixture.Header.SaveName) return false;
                     loadedFromHandheld = SaveName;
                     baseAfterLoad = CurrentBase;
                     return true;
                 },
                 {KeyDownEvent(SDLK_LSHIFT), KeyDownEvent(SDLK_q)}},
                {"let go", ScreenShows(21, "Really quit game?"), {KeyUpEvent(SDLK_q), KeyUpEvent(SDLK_LSHIFT)}},
                TapKey(SDLK_RETURN, AfterPolls(1)),
            } +
            QuitThroughGameMenu([&] {
                // Reached after Return answers the quit prompt. Once the base shows again, play
                // must still be running with no quit requested.
                if (!BaseLoopShows()()) return false;
                playedOnAfterNo = GameRunning && !QuitRequested;
                return true;
            }) +
            std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(25, "N E W   G A M E"), {}}},
        4000);
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_EQ("road", loadedFromMenu);
    EXPECT_EQ("Fixture game", loadedFromHandheld);
    // The base after the handheld's load must be the fixture's own, not the base of the game that
    // was running before.
    EXPECT_EQ(fixture.Header.Base, baseAfterLoad);
    EXPECT_TRUE(playedOnAfterNo);
    // After the final quit through the menu, the slot kept for resuming must be 3 and no game may
    // be running.
    EXPECT_EQ(3, ResumeSlot);
    EXPECT_FALSE(GameRunning);
}
