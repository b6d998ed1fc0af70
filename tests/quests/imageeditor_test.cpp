// The quest picture editor in the real window, driven by scripted mouse and keys:
// the first frame, menus and their greys, the chooser, blocks pasted and dragged,
// selections, text, Esc, and the file dialogs with what a failed or dropped save,
// open or exit leaves behind.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "inputscript.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/startup.h"
#include "quests/imagedialogs.h"
#include "quests/imagedraw.h"
#include "quests/imageeditor.h"
#include "quests/imageeditorstate.h"
#include "testenv.h"
#include "testwindow.h"

namespace fs = std::filesystem;

namespace {

// A step that runs a check at the next poll and hands over nothing.
// Steps run at the start of a poll, when the last frame has been drawn: a check of the
// screen waits until the screen shows what the frame before drew (ready).
ScriptStepRecord Check(std::function<void()> check, std::function<bool()> ready = {}) {
    return {"check", [check, ready] {
                if (ready && !ready()) return false;
                check();
                return true;
            },
            {}};
}

// The button goes down (or up) on a cell once the game has read the mouse there.
ScriptStepRecord PressAt(int column, int row, std::function<bool()> ready = {}) {
    ScriptStepRecord step = ClickAt(column, row, std::move(ready));
    step.Events = {ButtonEvent(true, column, row)};
    return step;
}
ScriptStepRecord ReleaseAt(int column, int row) {
    ScriptStepRecord step = ClickAt(column, row);
    step.Events = {ButtonEvent(false, column, row)};
    return step;
}

// Menu items are clicked once the menu is open: the cursor covers letters of the item it is on.
std::function<bool()> MenuOpen(uint8_t menu) {
    return [menu] { return ImageEditor.Menu == menu; };
}

bool ScreenHas(const std::string& text) {
    for (int row = 0; row < ScreenRows; row++)
        if (ScreenRowText(row).find(text) != std::string::npos) return true;
    return false;
}
std::function<bool()> Showing(const std::string& text) {
    return [text] { return ScreenHas(text); };
}

bool PictureBlank() {
    for (int x = 1; x <= QuestPictureColumns; x++)
        for (int y = 1; y <= QuestPictureRows; y++)
            if (ImageCell(x, y).Glyph != ' ' || ImageCell(x, y).Colour != 0) return false;
    return true;
}

uint8_t ColourAt(int x, int y) { return ScreenBuffer[x][y].Colour; }

// FILE, Exit, and Yes when the editor asks about unsaved changes.
std::vector<ScriptStepRecord> Leave(bool unsaved) {
    std::vector<ScriptStepRecord> steps{ClickAt(4, 0), ClickAt(4, 7, MenuOpen(MenuFile))};
    if (unsaved) steps.push_back(ClickAt(14, 15, Showing("Discard")));
    return steps;
}

std::vector<ScriptStepRecord> operator+(std::vector<ScriptStepRecord> a, const std::vector<ScriptStepRecord>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A dot of the brush at (5, 5): the picture is changed and unsaved.
std::vector<ScriptStepRecord> BrushDot() { return {ClickAt(5, 5, ScreenShows(0, " FILE "))}; }

// The mode chosen from the DRAW MODE menu, which a click on the picture then closes.
std::vector<ScriptStepRecord> ChooseMode(uint8_t mode) {
    return {ClickAt(20, 0), ClickAt(18, 2 + mode, MenuOpen(MenuDrawMode)), ClickAt(60, 45)};
}

struct ImageEditorTest : ::testing::Test {
    TestFolder Folder{false};
    void SetUp() override {
        UserFolder.clear();
        fs::create_directory("quests");  // the player's own, not the shipped quests
        fs::create_directory_symlink(fs::path(QV_ASSETS_DIR) / "graphics", "graphics");
        ASSERT_TRUE(OpenTestWindow(640, 400)) << SDL_GetError();
        SettleTestWindow();
    }
    void TearDown() override {
        StopInputScript();
        CloseTestWindow();
    }
    void Run(std::vector<ScriptStepRecord> steps) {
        StartInputScript(std::move(steps), 1500);
        RunImageEditor();
        EXPECT_TRUE(InputScriptFinished());
        EXPECT_FALSE(AskBeforeQuit);
        EXPECT_TRUE(ImageFileNames.empty());
    }
};

}  // namespace

TEST_F(ImageEditorTest, FirstFrameMenusAndTheirGreys) {
    Run(std::vector<ScriptStepRecord>{
            // The pointer away from the bar and the frame, wherever the last test left it.
            MoveMouseTo(30, 20, ScreenShows(0, " EDIT ")),
            Check([] {
                EXPECT_EQ(" FILE ", ScreenRowText(0, 2, 7));
                EXPECT_EQ(" EDIT ", ScreenRowText(0, 9, 14));
                EXPECT_EQ(" DRAW MODE: Brush ", ScreenRowText(0, 16, 33));
                EXPECT_EQ(" DRAW ICON: \xB1 ", ScreenRowText(0, 35, 48));
                EXPECT_EQ(" SIZE: 1 ", ScreenRowText(0, 50, 58));
                EXPECT_EQ(" STYLE: Circle ", ScreenRowText(0, 60, 74));
                EXPECT_EQ(15, ColourAt(47, 0));
                EXPECT_TRUE(PictureBlank());
                EXPECT_EQ(179, ScreenBuffer[0][10].Glyph);
                EXPECT_EQ(' ', ScreenBuffer[0][0].Glyph);
            }, ScreenShows(49, "(30, 20)")),
            Check([] { EXPECT_EQ(" (30, 20) ", ScreenRowText(49, 2, 11)); }, ScreenShows(49, "(30, 20)")),
            ClickAt(4, 0),
            Check([] {
                EXPECT_EQ(8, ColourAt(4, 5));    // Save
                EXPECT_NE(8, ColourAt(4, 3));    // New
                EXPECT_EQ(15, ColourAt(3, 0));   // the open menu's label
            }, ScreenShows(7, "Exit")),
            ClickAt(11, 0),
            Check([] {
                for (int row = 3; row <= 6; row++) EXPECT_EQ(8, ColourAt(11, row)) << row;
                EXPECT_EQ(' ', ScreenBuffer[4][5].Glyph);  // FILE closed
            }, ScreenShows(6, "Undo")),
            // A click on the picture outside the menu closes it without drawing.
            ClickAt(40, 30),
            Check([] {
                EXPECT_EQ(MenuNone, ImageEditor.Menu);
                EXPECT_TRUE(PictureBlank());
            }),
            // The labels stand after the mode's name.
            ClickAt(20, 0),
            ClickAt(18, 9, MenuOpen(MenuDrawMode)),
            Check([] {
                EXPECT_EQ(MenuDrawMode, ImageEditor.Menu);  // choosing a mode keeps the menu open
                EXPECT_EQ(" DRAW ICON: ", ScreenRowText(0, 34, 45));
            }, ScreenShows(0, "Fill ")),
            ClickAt(18, 7),
            Check([] { EXPECT_EQ(" TEXT COLOR: ", ScreenRowText(0, 34, 46)); }, ScreenShows(0, "Text ")),
            ClickAt(18, 8),
            Check([] { EXPECT_EQ("Select ", ScreenRowText(0, 28, 34)); }, ScreenShows(0, "Select ")),
        } + Leave(false));
}

TEST_F(ImageEditorTest, ChooserOffersEveryColourAndGlyph) {
    Run(std::vector<ScriptStepRecord>{
            ClickAt(40, 0, ScreenShows(0, " FILE ")),
            Check([] {
                for (int row = 1; row <= 16; row++)
                    for (int col = 1; col <= 16; col++)
                        EXPECT_EQ(16 * (row - 1) + col - 1, ColourAt(2 * col + 4, 2 * row + 3));
                // Glyphs 1..254 but the tab, line feed and carriage return, 16 a row.
                int k = 0;
                for (int glyph = 1; glyph <= 254; glyph++) {
                    if (glyph == 9 || glyph == 10 || glyph == 13) continue;
                    EXPECT_EQ(glyph, ScreenBuffer[2 * (k % 16 + 1) + 41][2 * (k / 16 + 1) + 3].Glyph);
                    k++;
                }
                EXPECT_EQ(251, k);
                EXPECT_EQ(218, ScreenBuffer[35][4].Glyph);  // colour 15 is marked
                EXPECT_EQ(217, ScreenBuffer[37][6].Glyph);
                EXPECT_EQ(218, ScreenBuffer[68][24].Glyph);  // and glyph 177
            }, ScreenShows(3, "Character:")),
            ClickAt(9, 8),   // the cell right of colour 17's, a row below
            ClickAt(44, 5),  // the glyph 1's right neighbour
            Check([] {
                EXPECT_EQ(17, ImageEditor.DrawColour);
                EXPECT_EQ(1, ImageEditor.DrawGlyph);
                EXPECT_EQ(MenuChooser, ImageEditor.Menu);
            }),
            ClickAt(77, 45),  // outside the chooser: closes it
            ClickAt(5, 5),
            Check([] {
                EXPECT_EQ(1, ImageCell(5, 5).Glyph);
                EXPECT_EQ(17, ImageCell(5, 5).Colour);
            }),
        } + Leave(true));
}

TEST_F(ImageEditorTest, BlocksArePastedDraggedAndStamped) {
    std::vector<ScriptStepRecord> steps = {ClickAt(10, 5, ScreenShows(0, " FILE "))};
    steps = steps + ChooseMode(ModeSelect);
    steps = steps + std::vector<ScriptStepRecord>{
        // A select that stays in one column makes no selection.
        PressAt(10, 5), ReleaseAt(10, 9),
        Check([] { EXPECT_FALSE(ImageEditor.SelectionShown); }),
        PressAt(10, 5), ReleaseAt(19, 8),
        Check([] { EXPECT_TRUE(ImageEditor.SelectionShown); }),
        ClickAt(11, 0), ClickAt(11, 3), ClickAt(11, 4),  // EDIT, Copy, Paste
        Check([] {
            EXPECT_TRUE(ImageEditor.Floating && !ImageEditor.SelectionShown);
            EXPECT_EQ(34, ImageEditor.U);
            EXPECT_EQ(22, ImageEditor.V);
        }),
        PressAt(35, 23), MoveMouseTo(70, 23), ReleaseAt(79, 23),
        Check([] {
            EXPECT_EQ(69, ImageEditor.U);
            EXPECT_EQ(78, ImageEditor.Right);
        }),
        PressAt(70, 23), ReleaseAt(70, 0),
        Check([] { EXPECT_EQ(1, ImageEditor.V); }),
        // FILE stamps the floating block into the picture, and Undo takes it back.
        ClickAt(4, 0),
        Check([] {
            EXPECT_FALSE(ImageEditor.Floating);
            EXPECT_TRUE(ImageUndoAvailable);
            EXPECT_EQ(177, ImageCell(69, 1).Glyph);
            EXPECT_EQ(177, ImageCell(10, 5).Glyph);
        }),
    };
    Run(steps + std::vector<ScriptStepRecord>{ClickAt(4, 7), ClickAt(14, 15, Showing("Discard"))});
}

// A ring started while a pasted block floats has its own centre; the block stays put.
TEST_F(ImageEditorTest, AShapeWhileABlockFloatsKeepsTheBlock) {
    std::vector<ScriptStepRecord> steps = ChooseMode(ModeSelect);
    steps = steps + std::vector<ScriptStepRecord>{PressAt(1, 1), ReleaseAt(78, 48), ClickAt(11, 0), ClickAt(11, 3)};
    steps = steps + ChooseMode(ModeCircle);
    steps = steps + std::vector<ScriptStepRecord>{
        ClickAt(11, 0), ClickAt(11, 4),
        Check([] {
            EXPECT_EQ(1, ImageEditor.U);
            EXPECT_EQ(1, ImageEditor.V);
        }),
        PressAt(5, 5), ReleaseAt(8, 5),
        Check([] {
            EXPECT_TRUE(ImageEditor.Floating);
            EXPECT_EQ(1, ImageEditor.U);
            EXPECT_EQ(1, ImageEditor.V);
            EXPECT_EQ(78, ImageEditor.Right);
            EXPECT_EQ(48, ImageEditor.Bottom);
            EXPECT_EQ(177, ImageCell(8, 5).Glyph);
            EXPECT_EQ(177, ImageCell(2, 5).Glyph);
        }),
    };
    Run(steps + Leave(true));
}

TEST_F(ImageEditorTest, TextEscAndTheCloseRequest) {
    std::vector<ScriptStepRecord> steps = ChooseMode(ModeText);
    steps = steps + std::vector<ScriptStepRecord>{
        ClickAt(70, 10),
        TapKey(SDLK_a), TapKey(SDLK_b), TapKey(SDLK_c), TapKey(SDLK_d), TapKey(SDLK_e), TapKey(SDLK_f),
        TapKey(SDLK_g), TapKey(SDLK_h), TapKey(SDLK_i), TapKey(SDLK_j),
        Check([] {
            EXPECT_EQ("abcdefghi", ImageEditor.Text);  // up to column 78
            EXPECT_EQ(179, ScreenBuffer[79][10].Glyph);  // no cursor past column 78
        }),
        TapKey(SDLK_RETURN),
        Check([] {
            EXPECT_EQ('i', ImageCell(78, 10).Glyph);
            EXPECT_FALSE(ImageEditor.Typing);
        }),
        // The window's close button asks; No leaves the picture and its undo as they were.
        RequestQuit(),
        TapKey(SDLK_ESCAPE, ScreenShows(21, "Are you sure you want to quit?")),
        ClickAt(11, 0), ClickAt(11, 6),
        Check([] { EXPECT_TRUE(PictureBlank()); }),
        // Esc held over two frames: the menu closes, then the selection ends.
    };
    steps = steps + ChooseMode(ModeSelect);
    steps = steps + std::vector<ScriptStepRecord>{
        PressAt(10, 5), ReleaseAt(19, 8), ClickAt(11, 0),
        {"Esc down", {}, {KeyDownEvent(SDLK_ESCAPE)}},
        Check([] { EXPECT_EQ(MenuNone, ImageEditor.Menu); }),
        {"Esc up", [] { return !ImageEditor.SelectionShown; }, {KeyUpEvent(SDLK_ESCAPE)}},
        Check([] { EXPECT_FALSE(ImageEditor.SelectionShown); }),
    };
    Run(steps + Leave(true));
}

// Only a write that worked clears "unsaved": a failed one and a dialog left by Esc keep
// Save offered and the picture unnamed; Exit and Open ask before unsaved work goes.
TEST_F(ImageEditorTest, UnsavedWorkIsKeptUntilItIsSavedOrDropped) {
    fs::create_directory("quests/pic1.img.new");  // the write cannot finish
    WriteWholeFile("quests/bad.img", "x0c7Z\n");
    std::vector<ScriptStepRecord> steps = BrushDot();
    steps = steps + std::vector<ScriptStepRecord>{
        ClickAt(4, 0), ClickAt(4, 6),  // FILE, Save as
        TapKey(SDLK_ESCAPE, ScreenShows(3, "Save")),
        ClickAt(4, 0),
        Check([] { EXPECT_NE(8, ColourAt(4, 5)); }, ScreenShows(7, "Exit")),
        ClickAt(4, 5),  // Save: asks for a name
        TapKey(SDLK_p, ScreenShows(3, "Save")), TapKey(SDLK_i), TapKey(SDLK_c), TapKey(SDLK_1),
        TapKey(SDLK_RETURN),
        TapKey(SDLK_SPACE, Showing("pic1.img")),  // the error box
        ClickAt(4, 0),
        Check([] {
            EXPECT_TRUE(ImageEditor.Modified);
            EXPECT_TRUE(ImageEditor.FileName.empty());
            EXPECT_NE(8, ColourAt(4, 5));
        }, ScreenShows(7, "Exit")),
        // Open asks first; No stays with the picture.
        ClickAt(4, 4),
        ClickAt(21, 15, Showing("Discard")),
        Check([] {
            EXPECT_EQ(MenuFile, ImageEditor.Menu);
            EXPECT_EQ(177, ImageCell(5, 5).Glyph);
        }),
        // A damaged picture is refused: picture, name and undo stay.
        ClickAt(4, 4),
        ClickAt(14, 15, Showing("Discard")),
        ClickAt(4, 5, ScreenShows(3, "Open:")),
        TapKey(SDLK_SPACE, Showing("bad.img")),
        Check([] {
            EXPECT_EQ(177, ImageCell(5, 5).Glyph);
            EXPECT_TRUE(ImageEditor.FileName.empty());
            EXPECT_TRUE(ImageUndoAvailable);
            EXPECT_EQ(MenuFile, ImageEditor.Menu);
        }),
        ClickAt(4, 7),  // Exit asks; No stays
        ClickAt(21, 15, Showing("Discard")),
        Check([] { EXPECT_FALSE(ImageEditor.ExitRequested); }),
        ClickAt(4, 7, MenuOpen(MenuFile)),
        ClickAt(14, 15, Showing("Discard")),
    };
    Run(steps);
    EXPECT_FALSE(fs::exists("quests/pic1.img"));
}

TEST(ImageFileList, ListsOnlyNamesThatOpenAndSaveAgain) {
    TestFolder folder(false);
    UserFolder.clear();
    fs::create_directories("quests/d.img");
    for (const char* name : {"B.img", "a.img", "C.img", "ab.img", "long name.img", "abcdefghij.img", "x.IMG", "y.txt"})
        WriteWholeFile(fs::path("quests") / name, "x3744c0 \n");
    BuildImageFileList();
    EXPECT_EQ((std::vector<std::string>{"a", "ab", "B", "C"}), ImageFileNames);
}

TEST(ImageFileList, PagesOfThirtyNames) {
    struct Case {
        int Names, Page;
        bool RightArrow, LeftArrow;
        std::string FirstShown, LastShown;
    } cases[] = {
        {25, 1, false, false, "n01", "n25"},
        {31, 1, true, false, "n01", "n30"},
        {31, 2, false, true, "n11", "n31"},
    };
    for (const Case& c : cases) {
        ImageFileNames.clear();
        for (int k = 1; k <= c.Names; k++) ImageFileNames.push_back((k < 10 ? "n0" : "n") + std::to_string(k));
        ClearScreen();
        MouseX = MouseY = 0;
        DrawImageFileList(c.Page);
        EXPECT_EQ(c.RightArrow, ScreenBuffer[33][25].Glyph == 26) << c.Names << " page " << c.Page;
        EXPECT_EQ(c.LeftArrow, ScreenBuffer[4][25].Glyph == 27) << c.Names << " page " << c.Page;
        EXPECT_EQ(c.FirstShown, ScreenRowText(5, 4, 6));
        int shown = c.Names - (c.Page - 1) * 10;
        int last = std::min(shown, 30);
        EXPECT_EQ(c.LastShown, ScreenRowText(2 * ((last - 1) % 10 + 1) + 3, 4 + 10 * ((last - 1) / 10),
                                             6 + 10 * ((last - 1) / 10)));
        EXPECT_EQ(9, ScreenBuffer[4][5].Colour);
        MouseX = 5, MouseY = 4;  // the row above a name is its too
        DrawImageFileList(c.Page);
        EXPECT_EQ(15, ScreenBuffer[4][5].Colour);
    }
    ImageFileNames.clear();
}
