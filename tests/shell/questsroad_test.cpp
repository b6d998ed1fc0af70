// A new pilot on base 4 opens the QUESTS screen: none at first; then, with
// compiled quests put in quests/, he sorts them, is refused the one from a
// newer game and the one that needs another finished, starts the trial and
// sees its picture, and is asked about it when he comes back: No keeps it,
// Yes lists the quests again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>

#include "inputscript.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "quests/questengine.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "testenv.h"
#include "world/questrecords.h"

namespace fs = std::filesystem;

namespace {

using QuestsRoad = ShellScreenTest;

void StoreQuest(const std::string& file, const std::string& header, const std::string& version) {
    std::string plain = "QUEST\n" + version + "\n1\n" + header + "SCENE 1\n/SCENE\n";
    WriteWholeFile(fs::path("quests") / (file + ".qst"), ScrambleFileText(QuestFileKind, plain));
}

// The quests a player has put in quests/: the trial as the tests compile it,
// one from a newer game, one that needs a quest he has not finished.
void PutQuests() {
    fs::copy_file(fs::path(QV_ASSETS_DIR) / ".." / "tests" / "quests" / "data" / "trial.qst", "quests/trial.qst");
    StoreQuest("newer", "TITLE : Newer Times\nAUTHOR : Zed\n", "0.9");
    StoreQuest("sequel", "TITLE : The Sequel\nAUTHOR : Abe\nREQUIRED : The Prequel : Abe\n", "0.7.2");
}

// The trial's picture: a yellow block after a thousand blue blanks.
bool PictureShows() { return ScreenBuffer[65][13].Glyph == 219 && ScreenBuffer[65][13].Colour == 14; }

}  // namespace

TEST_F(QuestsRoad, ListRefuseStartAndAbandonAQuestOnBase4) {
    // A pilot who has put the shipped sample quest away.
    fs::remove("quests/ghunt.qst");
    bool none = false, byAuthor = false, newer = false, sequel = false, picture = false, asked = false;
    StartInputScript(NewPilotAlBo() + std::vector<ScriptStepRecord>{
        CloseWelcomePage(),
        TapKey(SDLK_q, BaseLoopShows()),
        TapKey(SDLK_ESCAPE, [&] { return none = ScreenShows(24, "No quests found...")(); }),
        {"quests put in quests/", [] {
             if (!BaseLoopShows()()) return false;
             PutQuests();
             return true;
         }, {}},
        TapKey(SDLK_q, BaseLoopShows()),
        ClickAt(50, 14, ScreenShows(16, "Newer Times")),
        ClickAt(8, 16, [&] {
            return byAuthor = ScreenShows(16, "Abe")() && ScreenShows(18, "The Trial")() &&
                              ScreenShows(20, "Newer Times")();
        }),
        TapKey(SDLK_SPACE, [&] { return sequel = ScreenShows(21, "You must have completed")(); }),
        ClickAt(8, 20, ScreenShows(14, "Title")),
        TapKey(SDLK_SPACE, [&] { return newer = ScreenShows(23, "You need at least v0.9 of the game")(); }),
        ClickAt(8, 18, ScreenShows(14, "Title")),
        TapKey(SDLK_SPACE, ScreenShows(23, "will now be loaded.")),
        {"the trial's picture", [&] { return picture = PictureShows(); }, {}},
        TapKey(SDLK_q, [] { return !PictureShows() && BaseLoopShows()(); }),
        TapKey(SDLK_RETURN, [&] { return asked = ScreenShows(28, "Abandon current quest?")(); }),
        {"the quest kept", [] { return BaseLoopShows()() && QuestRunning; }, {}},
        TapKey(SDLK_q, BaseLoopShows()),
        TapKey(SDLK_UP, ScreenShows(28, "Abandon current quest?")),
        TapKey(SDLK_RETURN, [] { return ScreenBuffer[39][31].Colour == 15; }),
        TapKey(SDLK_ESCAPE, Both(ScreenShows(20, "The Trial"), [] { return !QuestRunning; })),
    } + QuitThroughGameMenu(BaseLoopShows()) +
        std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(none);
    EXPECT_TRUE(byAuthor);
    EXPECT_TRUE(sequel);
    EXPECT_TRUE(newer);
    EXPECT_TRUE(picture);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(QuestRunning);
}
