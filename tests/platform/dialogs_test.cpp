// The dialogs in the real window, driven by scripted input and read back from the screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "inputscript.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "onfoot/onfootworld.h"
#include "platform/stars.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/walkingmap.h"

namespace {

// The dialogs run in SDL's offscreen window (the same OpenGL through EGL): there the
// pointer warp of AskQuantity arrives as an event at the next poll, where under X it may
// arrive any number of polls later and undo a scripted move.
class Dialog : public ::testing::Test {
protected:
    TestFolder Folder;
    void SetUp() override {
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        ClearScreen();
    }
    void TearDown() override {
        StopInputScript();
        CloseOffscreenTestWindow();
    }
};

int CountGlyphs(int row, uint8_t glyph) {
    std::string text = ScreenRowText(row);
    return static_cast<int>(std::count(text.begin(), text.end(), static_cast<char>(glyph)));
}

TEST_F(Dialog, AskYesNoTakesTheAnswerChosenWithTheArrows) {
    struct {
        const char* name;
        bool initial;
        std::vector<SDL_Keycode> keys;
        bool answer;
    } cases[] = {
        {"Enter at once", false, {SDLK_RETURN}, false},
        {"Up, then Enter", false, {SDLK_UP, SDLK_RETURN}, true},
        {"Down, then Space", true, {SDLK_DOWN, SDLK_SPACE}, false},
        {"keypad", false, {SDLK_KP_8, SDLK_KP_ENTER}, true},
        {"Esc after Up", false, {SDLK_UP, SDLK_ESCAPE}, false},
    };
    for (const auto& c : cases) {
        std::vector<ScriptStepRecord> steps;
        for (SDL_Keycode key : c.keys) steps.push_back(TapKey(key));
        StartInputScript(steps);
        EXPECT_EQ(c.answer, AskYesNo(c.initial)) << c.name;
        // The last picture shows the answer framed in white.
        int row = c.answer ? 25 : 27;
        EXPECT_EQ(std::string("\xC4\xB4"), ScreenRowText(row, 35, 36)) << c.name;
        EXPECT_EQ(15, ScreenBuffer[38][row].Colour) << c.name;
        EXPECT_EQ(2, ScreenBuffer[38][c.answer ? 27 : 25].Colour) << c.name;
    }
}

std::function<bool()> QuantityShows(const std::string& value, int bar) {
    return [value, bar] {
        int column = (79 - static_cast<int>(value.size())) / 2;
        // The bar ends at column 21 + bar (the cursor's arms may cover cells inside it).
        bool barEnds = (bar == 0 || ScreenBuffer[21 + bar][24].Glyph == 254) && ScreenBuffer[22 + bar][24].Glyph != 254;
        return ScreenRowText(22, column, column + static_cast<int>(value.size()) - 1) == value && barEnds;
    };
}

TEST_F(Dialog, AskQuantityStartsAtTheMaximumOnDone) {
    StartInputScript({TapKey(SDLK_RETURN, QuantityShows("10", 38))});
    EXPECT_EQ(10, AskQuantity(10));
    EXPECT_EQ("How many?", ScreenRowText(20, 35, 43));
    EXPECT_EQ(1, MouseMinX);
    EXPECT_EQ(1, MouseMinY);
    EXPECT_EQ(78, MouseMaxX);
    EXPECT_EQ(48, MouseMaxY);
}

TEST_F(Dialog, AskQuantityStepsDragsAndCancels) {
    // Three clicks on the minus end.
    StartInputScript({ClickAt(19, 24), ClickAt(19, 24), ClickAt(19, 24), ClickAt(38, 27, QuantityShows("7", 26))});
    EXPECT_EQ(7, AskQuantity(10));
    // Dragging along the bar to column 40, once the dialog's own pointer warp has arrived.
    ClearScreen();
    StartInputScript({
        {"press on the bar", ScreenShows(20, "How many?"), {MotionToCellEvent(40, 24), ButtonEvent(true, 40, 24)}},
        {"let go", QuantityShows("5", 19), {ButtonEvent(false, 40, 24)}},
        ClickAt(38, 27),
    });
    EXPECT_EQ(5, AskQuantity(10));
    // The plus end stops at the maximum; Esc gives 0 whatever was chosen.
    StartInputScript({ClickAt(62, 24), ClickAt(62, 24), TapKey(SDLK_ESCAPE, QuantityShows("3", 38))});
    EXPECT_EQ(0, AskQuantity(3));
}

TEST_F(Dialog, AskQuantityWheelStaysTurnedWhileItCannotAct) {
    StartInputScript({
        {"wheel up at the maximum", {}, {WheelEvent(1)}},
        {"still turned", [] { return KeyHeld[KeyWheelUp]; }, {}},
        {"wheel down", QuantityShows("4", 38), {WheelEvent(-1), WheelEvent(-1)}},
        TapKey(SDLK_ESCAPE, [] { return !KeyHeld[KeyWheelUp] && !KeyHeld[KeyWheelDown]; }),
    });
    EXPECT_EQ(0, AskQuantity(4));
    EXPECT_TRUE(InputScriptFinished());
}

std::string Blocked(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '\xDB');
    return text;
}

TEST_F(Dialog, ErrorBoxShowsTheFileAndTheReasonUntilAKey) {
    struct { int16_t code; const char* message; } cases[] = {
        {2, "File not found"}, {5, "File access denied"}, {101, "Disk write error"}, {13, "Unknown error"},
    };
    for (auto c : cases) {
        ClearScreen();
        // A mouse click does not end the wait; a key does.
        StartInputScript({{"click", {}, {ButtonEvent(true, 0, 0), ButtonEvent(false, 0, 0)}}, TapKey(SDLK_a)});
        ShowIoError(c.code, "saves/3.sav");
        EXPECT_TRUE(InputScriptFinished());
        // The gaps of the texts leave the red blocks of the box.
        EXPECT_EQ(Blocked("Error: saves/3.sav"), ScreenRowText(20, 28, 45)) << c.code;
        EXPECT_EQ(Blocked(c.message), ScreenRowText(22, 28, 27 + static_cast<int>(std::strlen(c.message)))) << c.code;
        EXPECT_EQ(79, ScreenBuffer[28][22].Colour);
        EXPECT_EQ(76, ScreenBuffer[26][18].Colour);
        EXPECT_EQ(218, ScreenBuffer[26][18].Glyph);
        EXPECT_EQ(217, ScreenBuffer[53][24].Glyph);
        EXPECT_EQ((ScreenBufferRecord{219, 4}).Colour, ScreenBuffer[40][23].Colour);
    }
    // A long name runs past the box up to the screen's edge.
    StartInputScript({TapKey(SDLK_a)});
    ShowIoError(3, std::string(60, 'n'));
    EXPECT_EQ(Blocked("Error: ") + std::string(45, 'n'), ScreenRowText(20, 28, 79));
}

TEST(ErrorBoxWithoutWindow, GoesToStandardErrorWithoutWaiting) {
    ::testing::internal::CaptureStderr();
    ShowIoError(2, "data/7.bas");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, err.find("data/7.bas"));
    EXPECT_NE(std::string::npos, err.find("File not found"));
}

TEST_F(Dialog, KeyHelpDrawsItsPageAndWaitsForItsKeys) {
    StartInputScript({TapKey(SDLK_x), TapKey(SDLK_h)});
    ShowKeyHelp(2);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ(218, ScreenBuffer[4][11].Glyph);
    EXPECT_EQ(192, ScreenBuffer[4][39].Glyph);
    EXPECT_EQ(217, ScreenBuffer[75][39].Glyph);
    EXPECT_EQ("Key                Function", ScreenRowText(13, 18, 44));
    EXPECT_EQ("SHIFT+Q............Quit game", ScreenRowText(37, 18, 45));
    EXPECT_EQ(31, ScreenBuffer[30][13].Colour);  // the gap inside a line shows the blue ground
    EXPECT_EQ(' ', ScreenBuffer[30][13].Glyph);
    // Page 1 fills the screen from row 2 to row 48.
    StartInputScript({TapKey(SDLK_ESCAPE)});
    ShowKeyHelp(1);
    EXPECT_EQ("SHIFT+Q            Quit game", ScreenRowText(46, 18, 45));
    EXPECT_EQ(192, ScreenBuffer[4][48].Glyph);
    // An unknown kind draws nothing and still waits.
    ClearScreen();
    StartInputScript({TapKey(SDLK_ESCAPE, [] { return InputScriptPolls() > 3; }), TapKey(SDLK_F10)});
    ShowKeyHelp(9);
    EXPECT_EQ(std::string(80, ' '), ScreenRowText(13));
}

TEST_F(Dialog, PauseWaitsForPAndPutsTheScreenBack) {
    for (int x = 0; x < ScreenColumns; x++) PutCell(x, 24, 0x2E, 'z');
    ScreenGrid before;
    std::memcpy(before, ScreenBuffer, sizeof before);
    StartInputScript({TapKey(SDLK_q, ScreenShows(23, "PAUSED")), TapKey(SDLK_p, ScreenShows(25, "resume..."))});
    PauseGame();
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ(0, std::memcmp(before, ScreenBuffer, sizeof before));
}

TEST(MouseCursor, ArmsTakeAColourThatShowsOnWhatTheyCover) {
    struct { uint8_t glyph, colour, expected; } cases[] = {
        {219, 4, 79}, {'a', 31, 31}, {'a', 247, 240}, {219, 15, 240}, {'a', 7, 15}, {177, 2, 47}, {178, 0, 15}, {219, 0x1E, 31},
    };
    for (auto c : cases) {
        ScreenBuffer[10][10] = {c.glyph, c.colour};
        EXPECT_EQ(c.expected, CursorColourAt(10, 10)) << int(c.glyph) << " in " << int(c.colour);
    }
    // Off the screen the arms are drawn as over an empty cell.
    ScreenBuffer[79][49] = {219, 4};
    EXPECT_EQ(79, CursorColourAt(79, 49));
    for (auto [x, y] : {std::pair{80, 0}, {0, 50}, {255, 255}})
        EXPECT_EQ(15, CursorColourAt(static_cast<uint8_t>(x), static_cast<uint8_t>(y))) << x << "," << y;
}

TEST(MouseCursor, DrawsItsArmsOnlyInsideTheBounds) {
    ClearScreen();
    SetMouseBounds(0, 0, 79, 49);
    MouseX = MouseY = 0;
    DrawMouseCursor(1);
    EXPECT_EQ(180, ScreenBuffer[1][0].Glyph);
    EXPECT_EQ(193, ScreenBuffer[0][1].Glyph);
    EXPECT_EQ(' ', ScreenBuffer[0][0].Glyph);
    ClearScreen();
    SetMouseBounds(1, 1, 78, 48);
    MouseX = 1, MouseY = 1;
    DrawMouseCursor(2);
    EXPECT_EQ(' ', ScreenBuffer[1][0].Glyph);  // above the bounds
    EXPECT_EQ(' ', ScreenBuffer[0][1].Glyph);
    EXPECT_EQ(196, ScreenBuffer[2][1].Glyph);
    EXPECT_EQ(179, ScreenBuffer[1][2].Glyph);
    EXPECT_EQ(15, ScreenBuffer[1][2].Colour);
    SetMouseBounds(0, 0, 79, 49);
}

TEST(Stars, MenuStarsSkipUnplacedEntriesAndWalkingStarsShowOnlyInOpenSpace) {
    for (auto& layer : Stars)
        for (auto& s : layer) s = {100, 100};
    Stars[1][1] = {3, 4};
    Stars[2][7] = {79, 49};
    Stars[3][50] = {0, 0};
    ClearScreen();
    DrawMenuStars();
    EXPECT_EQ((std::pair<int, int>{250, 8}), (std::pair<int, int>{ScreenBuffer[3][4].Glyph, ScreenBuffer[3][4].Colour}));
    EXPECT_EQ(7, ScreenBuffer[79][49].Colour);
    EXPECT_EQ(15, ScreenBuffer[0][0].Colour);
    int drawn = 0;
    for (int y = 0; y < ScreenRows; y++) drawn += CountGlyphs(y, 250);
    EXPECT_EQ(3, drawn);

    // Aboard the flying ship: open space ('X' with a blank) shows stars, the hull does not.
    for (auto& layer : Stars)
        for (auto& s : layer) s = {0, 0};
    WalkingMap[20][30] = {'X', ' '};
    WalkingMap[21][30] = {'Y', ' '};
    WalkingMap[22][30] = {'X', '#'};
    WalkingMap[23][10] = {'X', ' '};
    Stars[1][1] = {20, 30};
    Stars[1][2] = {21, 30};
    Stars[1][3] = {22, 30};
    Stars[1][4] = {23, 10};  // above the view
    ViewOriginX = 10;
    ViewOriginY = 15;
    ClearScreen();
    DrawStarsOnWalkingMap();
    EXPECT_EQ(250, ScreenBuffer[10][15].Glyph);
    drawn = 0;
    for (int y = 0; y < ScreenRows; y++) drawn += CountGlyphs(y, 250);
    EXPECT_EQ(1, drawn);
    ViewOriginX = ViewOriginY = 0;
}

}  // namespace
