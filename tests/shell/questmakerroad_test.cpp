// A player compiles the sample quest from the main menu (QUEST MAKER, COMPILE
// QUEST, ghunt), opens the picture editor from the quest maker and leaves it by
// FILE, Exit, leaves the quest maker, starts a new game and takes "Grathuun
// Hunt" from the QUESTS screen on base 4: it starts with its opening picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL.h>

#include "inputscript.h"
#include "platform/screen.h"
#include "quests/imageeditorstate.h"
#include "quests/questengine.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "testenv.h"

namespace {

using QuestMakerRoad = ShellScreenTest;

bool CompileResultShows() {
    return ScreenShows(39, "Checking file for errors:")() && ScreenShows(40, "No errors found.")() &&
           ScreenShows(42, "Compiling file:")() && ScreenShows(43, "Source file compiled to quest file 'ghunt.qst'.")();
}

// The title line of the opening picture.
bool PictureShows() {
    for (int row = 1; row <= 48; row++)
        if (ScreenShows(row, "G R A T H U U N   H U N T")()) return true;
    return false;
}

}  // namespace

TEST_F(QuestMakerRoad, CompileTheSampleThenStartItOnBase4) {
    bool compiled = false, editor = false, listed = false, picture = false;
    StartInputScript(std::vector<ScriptStepRecord>{
        ClickAt(40, 35, ScreenShows(35, "Q U E S T")),
        ClickAt(40, 25, ScreenShows(41, "\"Grathuun Hunt\" (ghunt.txt)")),
        ClickAt(37, 25, [] { return ScreenShows(23, "Source")() && ScreenBuffer[35][25].Glyph == 'g'; }),
        TapKey(SDLK_SPACE, [&] { return compiled = CompileResultShows(); }),
        TapKey(SDLK_ESCAPE, [] { return ScreenShows(23, "Source")() && !ScreenShows(40, "No errors found.")(); }),
        ClickAt(38, 29, ScreenShows(25, "Q U E S T")),  // the cursor covers the item it clicks
        ClickAt(4, 0, [&] { return editor = ScreenShows(0, " EDIT ")(); }),
        ClickAt(4, 7, [] { return ImageEditor.Menu == MenuFile; }),
        TapKey(SDLK_ESCAPE, ScreenShows(29, "D R A W   I M A G E")),
    } + NewPilotAlBo() + std::vector<ScriptStepRecord>{
        CloseWelcomePage(),
        TapKey(SDLK_q, BaseLoopShows()),
        MoveMouseTo(40, 30, ScreenShows(12, "QUESTS")),
        {"the sample listed as an official quest", [&] {
             return listed = ScreenShows(16, "Grathuun Hunt")() && ScreenBuffer[8][16].Colour == 13;
         }, {}},
        ClickAt(8, 16, ScreenShows(14, "Title")),
        TapKey(SDLK_SPACE, ScreenShows(23, "will now be loaded.")),
        {"the opening picture", [&] { return picture = PictureShows(); }, {}},
        TapKey(SDLK_ESCAPE),
    } + QuitThroughGameMenu(BaseLoopShows()) +
        std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(compiled);
    EXPECT_TRUE(editor) << "the picture editor opened from the quest maker";
    EXPECT_TRUE(listed);
    EXPECT_TRUE(picture);
}
