// Scripted input: events pushed into SDL's queue reach the key table, the text and the mouse cell.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/startup.h"
#include "platform/video.h"
#include "testenv.h"

namespace {

class Input : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER)) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        ClearKeys();
        TextInput.clear();
        GameRunning = false;
        OnBase = false;
    }
    void TearDown() override { SDL_Quit(); }

    static void Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    static void Down(SDL_Keycode key) { Key(SDL_KEYDOWN, key); }
    static void Up(SDL_Keycode key) { Key(SDL_KEYUP, key); }
    static void Button(Uint32 type, Uint8 button, int x = 0, int y = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void Wheel(int x, int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.x = x;
        e.wheel.y = y;
        e.wheel.direction = direction;
        SDL_PushEvent(&e);
    }
    static void Text(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text, sizeof e.text.text);
        SDL_PushEvent(&e);
    }
    static void Motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    static void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    }
    // A key pressed in this poll, as a screen that simulates a press sets it.
    static void Press(int k) {
        KeyHeld[k] = true;
        KeyRepeat[k] = 25;
    }
};

TEST_F(Input, KeysAreNumberedByWhatTheLayoutProduces) {
    struct { SDL_Keycode key; int code; } cases[] = {
        {SDLK_UP, 1}, {SDLK_RIGHT, 4}, {SDLK_SPACE, 5}, {SDLK_RSHIFT, 7}, {SDLK_RETURN, 8}, {SDLK_ESCAPE, 11},
        {SDLK_EXCLAIM, 12}, {SDLK_BACKSLASH, 17}, {SDLK_SLASH, 25}, {SDLK_0, 26}, {SDLK_9, 35}, {SDLK_COLON, 36},
        {SDLK_QUESTION, 41}, {SDLK_AT, 42}, {SDLK_LEFTBRACKET, 43}, {SDLK_RIGHTBRACKET, 45}, {SDLK_BACKQUOTE, 48},
        {SDLK_a, 49}, {SDLK_m, 61}, {SDLK_p, 64}, {SDLK_z, 74}, {SDLK_DELETE, 75}, {SDLK_PAGEDOWN, 80},
        {SDLK_F1, 81}, {SDLK_F11, 91}, {SDLK_LALT, 95}, {SDLK_RALT, 96}, {SDLK_KP_0, 97}, {SDLK_KP_1, 98},
        {SDLK_KP_9, 106}, {SDLK_KP_ENTER, 107},
        // Keys the game has no number for.
        {SDLK_F12, 0}, {SDLK_QUOTE, 0}, {SDLK_LCTRL, 0}, {SDLK_KP_PLUS, 0}, {SDLK_CAPSLOCK, 0},
    };
    for (auto c : cases) EXPECT_EQ(c.code, KeyCodeOf(c.key)) << SDL_GetKeyName(c.key);
}

TEST_F(Input, HeldKeyIsFreshOnceAndRepeatsAfter25PollsThenEvery4th) {
    Down(SDLK_x);
    std::vector<int> fresh, repeats;
    for (int poll = 1; poll <= 30; poll++) {
        PollInput();
        int k = KeyCodeOf(SDLK_x);
        if (KeyFreshPress(k)) fresh.push_back(poll);
        if (KeyPressRepeats(k)) repeats.push_back(poll);
    }
    EXPECT_EQ(std::vector<int>{1}, fresh);
    EXPECT_EQ((std::vector<int>{1, 26, 30}), repeats);
    // Releasing keeps the counter; only KeyHeld drops.
    uint8_t counter = KeyRepeat[KeyCodeOf(SDLK_x)];
    Up(SDLK_x);
    PollInput();
    EXPECT_FALSE(KeyHeld[KeyCodeOf(SDLK_x)]);
    EXPECT_EQ(counter == 0 ? 3 : counter - 1, KeyRepeat[KeyCodeOf(SDLK_x)]);
}

TEST_F(Input, ClearedKeyStaysUpUntilPressedAnew) {
    Down(SDLK_DOWN);
    PollInput();
    ASSERT_TRUE(KeyHeld[KeyDown]);
    ClearKeys();
    Key(SDL_KEYDOWN, SDLK_DOWN, 1);  // the operating system's own repeat
    for (int i = 0; i < 3; i++) PollInput();
    EXPECT_FALSE(KeyHeld[KeyDown]);
    Up(SDLK_DOWN);
    Down(SDLK_DOWN);
    PollInput();
    EXPECT_TRUE(KeyFreshPress(KeyDown));
}

TEST_F(Input, MouseButtonsFoldIntoTheKeyTable) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    PollInput();
    EXPECT_TRUE(KeyHeld[KeyLeftMouseButton]);
    EXPECT_EQ(0, KeyRepeat[KeyLeftMouseButton]);
    EXPECT_TRUE(KeyFreshPress(KeyAnyMouseButton));
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    PollInput();
    EXPECT_FALSE(KeyHeld[KeyLeftMouseButton]);
    EXPECT_TRUE(KeyHeld[KeyRightMouseButton]);
    EXPECT_TRUE(KeyHeld[KeyAnyMouseButton]);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
    PollInput();
    EXPECT_FALSE(KeyHeld[KeyAnyMouseButton]);  // the middle button counts for nothing
}

// A tap or click shorter than a frame lands in one poll with its release; the frame that
// polled it must still see it down, once.
TEST_F(Input, PressAndReleaseInOnePollCountOnceForThatPoll) {
    Down(SDLK_RETURN);
    Up(SDLK_RETURN);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    PollInput();
    EXPECT_TRUE(KeyFreshPress(KeyEnter));
    EXPECT_TRUE(KeyHeld[KeyLeftMouseButton]);
    EXPECT_TRUE(KeyFreshPress(KeyAnyMouseButton));
    PollInput();
    EXPECT_FALSE(KeyHeld[KeyEnter]);
    EXPECT_FALSE(KeyHeld[KeyLeftMouseButton]);
    EXPECT_FALSE(KeyHeld[KeyAnyMouseButton]);
    // Pressed again in the poll after: a fresh press of its own.
    Down(SDLK_RETURN);
    Up(SDLK_RETURN);
    PollInput();
    EXPECT_TRUE(KeyFreshPress(KeyEnter));
    ClearKeys();
    PollInput();
    EXPECT_FALSE(KeyHeld[KeyEnter]);
}

// The autopilot polls thousands of times a second and asks the window system at most
// once a millisecond: what is already queued must still arrive at the very next poll,
// and the keys age as in any poll.
TEST_F(Input, AnUnpacedPollTakesEveryQueuedEventAtOnce) {
    for (int poll = 1; poll <= 300; poll++) {
        bool down = poll % 2 == 1;
        Key(down ? SDL_KEYDOWN : SDL_KEYUP, SDLK_ESCAPE);
        if (poll % 3 == 0) Down(SDLK_p);
        PollInputUnpaced();
        ASSERT_EQ(down, KeyHeld[KeyEsc]) << poll;
        ASSERT_EQ(poll % 3 == 0, KeyFreshPress(LetterKey('p'))) << poll;
        if (poll % 3 == 0) Up(SDLK_p);
    }
}

TEST_F(Input, WheelHoldsItsKeyUntilTheReaderClearsIt) {
    struct { int x, y; Uint32 direction; int key; } cases[] = {
        {0, -1, SDL_MOUSEWHEEL_NORMAL, KeyWheelDown},
        {0, 2, SDL_MOUSEWHEEL_NORMAL, KeyWheelUp},
        {1, 0, SDL_MOUSEWHEEL_NORMAL, KeyWheelUp},  // a horizontal scroll
        {0, 1, SDL_MOUSEWHEEL_FLIPPED, KeyWheelDown},
    };
    for (auto c : cases) {
        ClearKeys();
        Wheel(c.x, c.y, c.direction);
        for (int i = 0; i < 5; i++) PollInput();
        EXPECT_TRUE(KeyHeld[c.key]) << c.x << "," << c.y;
        EXPECT_FALSE(KeyHeld[c.key == KeyWheelUp ? KeyWheelDown : KeyWheelUp]);
    }
}

TEST_F(Input, TypedTextKeepsEveryByteThatHasAGlyph) {
    Text("\xC3\xA9");  // é arrives as two bytes, two code-page-437 characters
    Text("a\tb");
    PollInput();
    EXPECT_EQ("\xC3\xA9" "ab", TextInput);
    EXPECT_EQ("AB", FilterTextInput(std::string("A\x00\x09\x0A\x0D" "B", 6)));
    // What does not fit in 255 characters is dropped.
    TextInput = std::string(250, 'x');
    Text("1234567890");
    PollInput();
    EXPECT_EQ(std::string(250, 'x') + "12345", TextInput);
}

TEST_F(Input, WindowEventsSetTheFlagsAndHidingPausesAGame) {
    Window(SDL_WINDOWEVENT_HIDDEN);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_LEAVE);
    PollInput();
    EXPECT_FALSE(WindowVisible);
    EXPECT_FALSE(WindowFocused);
    EXPECT_FALSE(MouseInWindow);
    EXPECT_FALSE(KeyHeld[KeyCodeOf(SDLK_p)]);  // no game to pause
    GameRunning = true;
    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Window(SDL_WINDOWEVENT_ENTER);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    PollInput();
    EXPECT_FALSE(WindowVisible);
    EXPECT_TRUE(WindowFocused);
    EXPECT_TRUE(MouseInWindow);
    EXPECT_TRUE(KeyFreshPress(KeyCodeOf(SDLK_p)));
    Window(SDL_WINDOWEVENT_EXPOSED);
    PollInput();
    EXPECT_TRUE(WindowVisible);
}

TEST_F(Input, CloseButtonEndsTheProgramOutsideAGame) {
    // The program ends in a process of its own, started afresh: a fork would copy
    // SDL's timer thread out of this one, and with it a lock that the copy's exit
    // could wait on for ever.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TestFolder folder(false);  // the quit saves the options
    AskBeforeQuit = false;     // no game open
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EXIT(PollInput(), ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(std::filesystem::exists("options.txt"));
}

// A key that ends the wait arrives from another thread, after a mouse click and a keypad key.
TEST_F(Input, WaitForAnyKeyIgnoresMouseButtonsAndTheKeypad) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    Down(SDLK_KP_5);
    Wheel(0, 1);
    Down(SDLK_LALT);
    SDL_TimerID timer = SDL_AddTimer(
        50, [](Uint32, void*) -> Uint32 { Down(SDLK_q); return 0; }, nullptr);
    WaitForAnyKey();
    SDL_RemoveTimer(timer);
    EXPECT_EQ(0, SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN));  // q was read
    for (int k = 1; k <= KeyCount; k++) EXPECT_FALSE(KeyHeld[k]) << k;
}

// The line editors act on keys pressed in this poll, in key order.
struct EditCase {
    std::string before;
    int maxLength;
    std::vector<int> keys;
    bool shift;
    std::string after;
};

void RunEditCases(const std::vector<EditCase>& cases, void (*edit)(std::string&, uint8_t)) {
    for (const auto& c : cases) {
        ClearKeys();
        for (int k : c.keys) {
            KeyHeld[k] = true;
            KeyRepeat[k] = 25;
        }
        KeyHeld[KeyLeftShift] = c.shift;
        std::string text = c.before;
        edit(text, static_cast<uint8_t>(c.maxLength));
        EXPECT_EQ(c.after, text) << "from \"" << c.before << "\"";
    }
}

constexpr int A = KeyLetterA, D0 = KeyDigit0, KP0 = KeyKeypad0;

// Enter, keypad Enter and Space take a choice or go on; nothing else does.
TEST_F(Input, OnlyEnterKeypadEnterAndSpaceConfirm) {
    struct { int key; bool confirms; } cases[] = {
        {KeyEnter, true}, {KeyKeypadEnter, true}, {KeySpace, true},
        {KeyEsc, false}, {KeyAnyMouseButton, false}, {KeyLeftMouseButton, false}, {0, false},
    };
    for (auto c : cases) {
        ClearKeys();
        KeyHeld[c.key] = c.key != 0;
        EXPECT_EQ(c.confirms, ConfirmKeyHeld()) << c.key;
    }
    ClearKeys();
}

TEST_F(Input, EditTextLineFollowsItsKeyTable) {
    std::vector<int> digits, punctuation = {17, 22, 23, 24, 38};
    for (int d = 0; d <= 9; d++) digits.push_back(D0 + d);
    RunEditCases(
        {
            {"AB", 2, {A + 2}, false, "AB"},                      // full
            {"AB", 2, {KeyBackspace, A + 2}, false, "Ac"},        // Backspace goes first
            {"", 5, {KeyBackspace}, false, ""},
            {"", 30, {A, A + 25}, false, "az"},
            {"", 30, {A, A + 25}, true, "AZ"},
            {"", 30, digits, false, "0123456789"},
            {"", 30, digits, true, "=!\"#'%&/()"},
            {"", 30, punctuation, false, "',-.<"},
            {"", 30, punctuation, true, "*;_:>"},
            {"", 30, {KeySpace, 21, 40, 41}, true, " +=?"},
            {"x", 30, {12, 25, 36, 42, KP0 + 5, KeyTab, KeyEnter, KeyAnyMouseButton}, false, "x"},  // no character
        },
        EditTextLine);
}

TEST_F(Input, EditShortNameTakesEightLettersAndUnshiftedDigits) {
    RunEditCases(
        {
            {"", 8, {A + 1, D0 + 7}, false, "7b"},  // digits come before letters
            {"", 8, {A + 1, D0 + 7}, true, "B"},
            {"ABCDEFGH", 8, {A}, false, "ABCDEFGH"},
            {"ABCDEFGH", 8, {KeyBackspace}, false, "ABCDEFG"},
            {"", 8, {KeySpace, 23, KP0 + 1}, false, ""},
        },
        [](std::string& text, uint8_t) { EditShortName(text); });
}

TEST_F(Input, EditNumberTakesDigitsAndKeypadDigitsOnly) {
    RunEditCases(
        {
            {"12", 4, {KP0 + 5}, false, "125"},
            {"12", 4, {D0 + 3, KP0 + 9}, true, "1239"},
            {"1234", 4, {D0}, false, "1234"},
            {"12", 4, {A, KeySpace, 23}, false, "12"},
            {"12", 4, {KeyBackspace}, false, "1"},
        },
        EditNumber);
}

TEST_F(Input, HeldKeyTypesAgainWhenItRepeats) {
    Down(SDLK_x);
    std::string text;
    for (int poll = 1; poll <= 30; poll++) {
        PollInput();
        EditTextLine(text, 40);
    }
    EXPECT_EQ("xxx", text);
}

// The mouse cell comes from the pointer through the drawing's own scale and offsets.
class Mouse : public Input {
protected:
    void UseWindow(int width, int height) {
        Fullscreen = false;
        KeepAspect = true;
        WindowWidth = static_cast<uint16_t>(width);
        WindowHeight = static_cast<uint16_t>(height);
        ApplyVideoLayout();
    }
    void SetUp() override {
        Input::SetUp();
        SetMouseBounds(0, 0, 79, 49);
    }
};

TEST_F(Mouse, PointerAtACellsPixelCentreGivesThatCell) {
    // 1024 by 768: 12-pixel cells in a 960 by 720 area, the picture 60 logical pixels down,
    // each window pixel 15/16 of a logical pixel.
    UseWindow(1024, 768);
    for (int column = 0; column < 80; column++)
        for (int row = 0; row < 50; row++) {
            double lx = column * 12 + 6, ly = row * 12 + 6 + 60;
            Motion(static_cast<int>(lx * 1024 / 960), static_cast<int>(ly * 768 / 720));
            PollInput();
            ReadMouse();
            ASSERT_EQ(column, MouseX) << column << "," << row;
            ASSERT_EQ(row, MouseY) << column << "," << row;
        }
}

TEST_F(Mouse, CellIsKeptInsideTheBounds) {
    UseWindow(1024, 768);
    SetMouseBounds(1, 1, 78, 48);
    struct { int x, y, column, row; } cases[] = {
        {0, 0, 1, 1},         // in the top bar
        {1023, 767, 78, 48},  // in the bottom bar
        {512, 30, 40, 1},
        {5000, 384, 78, 25},  // past the window's edge
        {-40, 384, 1, 25},
    };
    for (auto c : cases) {
        Motion(c.x, c.y);
        PollInput();
        ReadMouse();
        EXPECT_EQ(c.column, MouseX) << c.x << "," << c.y;
        EXPECT_EQ(c.row, MouseY) << c.x << "," << c.y;
    }
}

// A rectangle is given by its corners, columns first: (x1, y1) to (x2, y2),
// borders included; the mouse cell and any other cell are tested alike.
TEST_F(Mouse, MouseInTakesTheCornersColumnFirstBordersIncluded) {
    struct { int x, y; bool in; } cases[] = {
        {10, 2, true},  {40, 2, true},  {10, 4, true}, {40, 4, true}, {25, 3, true},
        {9, 3, false},  {41, 3, false}, {25, 1, false}, {25, 5, false},
    };
    for (auto c : cases) {
        MouseX = c.x;
        MouseY = c.y;
        EXPECT_EQ(c.in, MouseIn(10, 2, 40, 4)) << c.x << "," << c.y;
        EXPECT_EQ(c.in, CellWithin(c.x, c.y, 10, 2, 40, 4)) << c.x << "," << c.y;
    }
}

TEST_F(Mouse, WarpedCellReadsBackInEveryLayout) {
    struct { int w, h; bool fullscreen; } layouts[] = {
        {640, 400, false}, {1024, 768, false}, {1920, 1080, false}, {1366, 768, false}, {800, 600, false},
        {1280, 1024, true}, {3840, 2160, true},
    };
    for (auto l : layouts) {
        UseWindow(l.w, l.h);
        DesktopWidth = static_cast<uint16_t>(l.w);
        DesktopHeight = static_cast<uint16_t>(l.h);
        Fullscreen = l.fullscreen;
        ApplyVideoLayout();
        for (int column = 0; column < 80; column++)
            for (int row = 0; row < 50; row++) {
                WarpMouseToCell(static_cast<uint8_t>(column), static_cast<uint8_t>(row));
                MouseX = MouseY = -1;
                ReadMouse();
                ASSERT_EQ(column, MouseX) << l.w << "x" << l.h << " " << column << "," << row;
                ASSERT_EQ(row, MouseY) << l.w << "x" << l.h << " " << column << "," << row;
            }
    }
    Fullscreen = false;
}

TEST_F(Mouse, ArrowKeysStepTheCellAndEdgeKeysJumpToTheBounds) {
    UseWindow(1920, 1080);
    SetMouseBounds(1, 1, 78, 48);
    WarpMouseToCell(77, 10);
    Press(KeyRight);
    Press(KeyKeypad0 + 8);
    MoveMouseByKeys(false);
    EXPECT_EQ(78, MouseX);
    EXPECT_EQ(9, MouseY);
    MoveMouseByKeys(false);  // held: one step per call, stopped at the bound
    EXPECT_EQ(78, MouseX);
    EXPECT_EQ(8, MouseY);
    ClearKeys();
    Press(KeyHome);
    Press(KeyPageDown);
    MoveMouseByKeys(false);
    EXPECT_EQ(78, MouseX);
    MoveMouseByKeys(true);
    EXPECT_EQ(1, MouseX);
    EXPECT_EQ(48, MouseY);
    ReadMouse();  // the pointer followed the cell
    EXPECT_EQ(1, MouseX);
    EXPECT_EQ(48, MouseY);
    // On foot, m with a direction scrolls the view and leaves the cell alone.
    ClearKeys();
    OnBase = true;
    Press(KeyCodeOf(SDLK_m));
    Press(KeyRight);
    MoveMouseByKeys(true);
    EXPECT_EQ(1, MouseX);
}

TEST_F(Mouse, TheDiagonalKeysStepTheCellOneDiagonalCell) {
    UseWindow(1920, 1080);
    SetMouseBounds(1, 1, 78, 48);
    struct {
        int key;
        int dx, dy;
    } cases[] = {
        {KeyHome, -1, -1},           {KeyKeypad0 + 7, -1, -1}, {KeyPageUp, 1, -1},   {KeyKeypad0 + 9, 1, -1},
        {KeyPageDown, 1, 1},         {KeyKeypad0 + 3, 1, 1},   {KeyEnd, -1, 1},      {KeyKeypad0 + 1, -1, 1},
        {KeyRight, 1, 0},            {KeyKeypad0 + 8, 0, -1},
    };
    for (const auto& c : cases) {
        ClearKeys();
        WarpMouseToCell(40, 25);
        Press(c.key);
        MoveMouseByKeys(MouseKeyMode::Diagonals);
        EXPECT_EQ(40 + c.dx, MouseX) << c.key;
        EXPECT_EQ(25 + c.dy, MouseY) << c.key;
    }
    // At a corner the step stops at the bounds, one axis at a time.
    ClearKeys();
    WarpMouseToCell(78, 1);
    Press(KeyPageUp);
    MoveMouseByKeys(MouseKeyMode::Diagonals);
    EXPECT_EQ(78, MouseX);
    EXPECT_EQ(1, MouseY);
    ClearKeys();
    Press(KeyEnd);
    MoveMouseByKeys(MouseKeyMode::Diagonals);
    EXPECT_EQ(77, MouseX);
    EXPECT_EQ(2, MouseY);
    // Without the mode they do nothing.
    ClearKeys();
    WarpMouseToCell(40, 25);
    Press(KeyHome);
    MoveMouseByKeys(MouseKeyMode::Steps);
    EXPECT_EQ(40, MouseX);
    EXPECT_EQ(25, MouseY);
}

}  // namespace
