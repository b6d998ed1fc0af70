// The picture editor as a player uses it, in the real window: a brush stroke, a ring
// and a text drawn, saved as "pic1", the editor left; opened again, pic1 shows every
// cell as it was drawn.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "inputscript.h"
#include "platform/folders.h"
#include "platform/picturefile.h"
#include "quests/imagedialogs.h"
#include "quests/imagedraw.h"
#include "quests/imageeditor.h"
#include "quests/imageeditorstate.h"
#include "testenv.h"
#include "testwindow.h"

namespace fs = std::filesystem;

namespace {

ScriptStepRecord ButtonAt(bool down, int column, int row, std::function<bool()> ready = {}) {
    ScriptStepRecord step = ClickAt(column, row, std::move(ready));
    step.Events = {ButtonEvent(down, column, row)};
    return step;
}

// Menu items are clicked once the menu is open: the cursor covers letters of the item it is on.
std::function<bool()> MenuOpen(uint8_t menu) {
    return [menu] { return ImageEditor.Menu == menu; };
}

ScriptStepRecord Mode(int item) { return ClickAt(18, 2 + item, MenuOpen(MenuDrawMode)); }

}  // namespace

TEST(ImageEditorRoad, DrawSaveAndOpenAgain) {
    TestFolder folder(false);
    UserFolder.clear();
    fs::create_directory("quests");  // the player's own, not the shipped quests
    fs::create_directory_symlink(fs::path(QV_ASSETS_DIR) / "graphics", "graphics");
    ASSERT_TRUE(OpenTestWindow(640, 400)) << SDL_GetError();
    SettleTestWindow();

    PictureRecord drawn;
    StartInputScript(
        {
            // A brush stroke along row 5.
            ButtonAt(true, 5, 5, ScreenShows(0, " FILE ")), ButtonAt(true, 12, 5), ButtonAt(false, 20, 5),
            // A ring round (40, 24) through (44, 24).
            ClickAt(20, 0), Mode(ModeCircle), ClickAt(60, 45),
            ButtonAt(true, 40, 24), ButtonAt(false, 44, 24),
            // A text at (10, 40).
            ClickAt(20, 0), Mode(ModeText), ClickAt(60, 45),
            ClickAt(10, 40), TapKey(SDLK_h), TapKey(SDLK_i), TapKey(SDLK_RETURN),
            // FILE, Save: "pic1", Enter.
            ClickAt(4, 0), ClickAt(4, 5, MenuOpen(MenuFile)),
            TapKey(SDLK_p, ScreenShows(3, "Save")), TapKey(SDLK_i), TapKey(SDLK_c), TapKey(SDLK_1),
            TapKey(SDLK_RETURN),
            {"keep the picture", [&drawn] {
                 if (ScreenRowText(49, 60, 77).find("pic1.img") == std::string::npos) return false;
                 drawn = ImagePicture;
                 return true;
             }, {}},
            ClickAt(4, 0), ClickAt(4, 7, MenuOpen(MenuFile)),
        },
        2000);
    RunImageEditor();
    ASSERT_TRUE(InputScriptFinished());
    ASSERT_TRUE(fs::exists("quests/pic1.img"));
    EXPECT_EQ(177, drawn.Cells[11][4].Glyph);   // (12, 5) of the stroke
    EXPECT_EQ(177, drawn.Cells[43][23].Glyph);  // (44, 24) of the ring
    EXPECT_EQ('h', drawn.Cells[9][39].Glyph);

    StartInputScript({
        ClickAt(4, 0), ClickAt(4, 4, MenuOpen(MenuFile)),
        ClickAt(5, 5, [] { return !ImageFileNames.empty(); }),
        ClickAt(4, 0, ScreenShows(49, "pic1.img")), ClickAt(4, 7, MenuOpen(MenuFile)),
    });
    RunImageEditor();
    ASSERT_TRUE(InputScriptFinished());
    EXPECT_EQ(PictureFileText(drawn), PictureFileText(ImagePicture));
    StopInputScript();
    CloseTestWindow();
}
