// A new pilot walks to the exchange of base 4 and saves on the handheld's SAVE
// page; he walks on, quits, and loads the save from the main menu's LOAD GAME
// screen: the game the load puts back is, field by field, the game the save took.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamestatedigest.h"
#include "platform/runstate.h"
#include "platform/video.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/loophooks.h"
#include "world/savedgame.h"

namespace {

using SaveRoundTripRoad = ShellScreenTest;

// The digests the moment the game is taken into a save and the moment a load has
// put it back, before a frame of play moves anyone.
std::string DigestAtSave, DigestAtLoad;
void (*GameCapture)(SavedGameRecord&) = nullptr;
bool (*GameApply)(const SavedGameRecord&, const LoadedFilesRecord&) = nullptr;

void CaptureAndDigest(SavedGameRecord& game) {
    GameCapture(game);
    DigestAtSave = WriteStateDigest();
}

bool ApplyAndDigest(const SavedGameRecord& game, const LoadedFilesRecord& loaded) {
    bool applied = GameApply(game, loaded);
    DigestAtLoad = WriteStateDigest();
    return applied;
}

// The game's own save and load, with the digests taken around them while it lives.
struct DigestingHooks {
    DigestingHooks() {
        DigestAtSave.clear();
        DigestAtLoad.clear();
        GameCapture = LoopHooks.CaptureSavedGame;
        GameApply = LoopHooks.ApplyStagedGame;
        LoopHooks.CaptureSavedGame = CaptureAndDigest;
        LoopHooks.ApplyStagedGame = ApplyAndDigest;
    }
    ~DigestingHooks() {
        LoopHooks.CaptureSavedGame = GameCapture;
        LoopHooks.ApplyStagedGame = GameApply;
    }
};

}  // namespace

TEST_F(SaveRoundTripRoad, AGameLoadedFromTheLoadScreenIsTheGameSaved) {
    DigestingHooks hooks;
    ASSERT_NE(nullptr, GameCapture);
    ASSERT_NE(nullptr, GameApply);
    ConsoleWalk toExchange{'C'};
    ConsoleWalk toShipyard{'B'};
    std::string atSave, played;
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
                loadedName = SaveName;
                return true;
            }) +
            std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(25, "N E W   G A M E"), {}}},
        5000);
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_EQ("digest", loadedName);
    ASSERT_FALSE(DigestAtSave.empty());
    ASSERT_FALSE(DigestAtLoad.empty());
    EXPECT_EQ("", DigestDifferenceText(CompareStateDigests(DigestAtSave, atSave))) << "the save screen holds the game";
    EXPECT_TRUE(CompareStateDigests(atSave, played).Differs) << "the walk on changed the game";
    EXPECT_EQ("", DigestDifferenceText(CompareStateDigests(DigestAtSave, DigestAtLoad)));
}
