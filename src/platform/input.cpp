/*
 * Turns SDL events into the game's key table and mouse cell. Each poll (ReadInput) first runs the
 * test tap, then lets go of keys whose release was put off, then counts down the repeat counters
 * of held keys, and only then handles new events. So a key pressed in this poll keeps its fresh
 * count through the frame that follows. PressKey and ReleaseKey share the per-poll flags. Typed
 * text is filtered and capped. The pointer's pixel position is kept apart and becomes a clamped
 * cell only when ReadMouse runs. The line editors read the same counters through KeyPressRepeats.
 */
#include "platform/input.h"

#include "platform/framecache.h"
#include "platform/glyphs.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/startup.h"
#include "platform/video.h"

// Indexed by the codes KeyCodeOf returns, 1 to KeyCount; every loop here starts at 1 because 0
// means no key.
bool KeyHeld[KeyCount + 1];
// Set to 25 on a press and lowered by one each poll; at 0 the key repeats and the counter restarts
// at 3. A key held steadily therefore repeats 25 polls after its press, then every 4th poll.
uint8_t KeyRepeat[KeyCount + 1];
std::string TextInput;
int32_t MouseX = 0, MouseY = 0;
// Inclusive cell bounds that ReadMouse and MoveMouseByKeys clamp to; the defaults span 80 by 50
// cells.
uint8_t MouseMinX = 0, MouseMinY = 0, MouseMaxX = 79, MouseMaxY = 49;
bool WindowVisible = true, WindowFocused = true, MouseInWindow = true;
// Runs at the very start of each poll, before put-off releases are applied and before any event is
// read.
void (*PollInputHook)() = nullptr;

namespace {

// The most bytes TextInput holds; typed text beyond it is dropped.
constexpr size_t TextInputLimit = 255;
constexpr int KeyLetterM = LetterKey('m');

// The pointer's last position in window pixels, taken from the events like the keys,
// so that scripted motion reaches ReadMouse as a real mouse does.
int PointerX = 0, PointerY = 0;

// A key let go in the poll that brought its press stays down until the next poll, so that
// a tap or click shorter than a frame still reaches the frame that polled it.
bool PressedThisPoll[KeyCount + 1];
bool ReleasePending[KeyCount + 1];

// The count of 25 makes the press read as fresh until the next poll counts it down. Clearing
// ReleasePending keeps a key down when it is pressed again after a release in the same poll.
void PressKey(int k) {
    KeyHeld[k] = true;
    KeyRepeat[k] = 25;
    PressedThisPoll[k] = true;
    ReleasePending[k] = false;
}

// A release in the same poll as its press is put off. For example, a tap whose key-down and key-up
// both arrive in one poll leaves KeyHeld true for this frame, and the next poll's
// ApplyPendingReleases lets it go.
void ReleaseKey(int k) {
    if (PressedThisPoll[k])
        ReleasePending[k] = true;
    else
        KeyHeld[k] = false;
}

// A button whose release waits for the next poll counts as let go.
bool MouseButtonStaysDown() {
    return (KeyHeld[KeyLeftMouseButton] && !ReleasePending[KeyLeftMouseButton]) ||
           (KeyHeld[KeyRightMouseButton] && !ReleasePending[KeyRightMouseButton]);
}

// Lets go of the keys released in the previous poll; the new poll's presses are its own.
void ApplyPendingReleases() {
    // Runs before the new poll's events, so keys released during the last poll are up before this
    // poll's presses are read.
    for (int k = 1; k <= KeyCount; k++) {
        if (ReleasePending[k]) KeyHeld[k] = false;
        ReleasePending[k] = PressedThisPoll[k] = false;
    }
}

void HandleKeyDown(const SDL_KeyboardEvent& e) {
    if (e.repeat) return;  // the counters make the repeat, not the operating system
    SDL_Keycode sym = e.keysym.sym;
    // Alt+Enter and F12 switch fullscreen and never reach the key table. F12 also has no code in
    // KeyCodeOf, so its release is ignored too.
    if ((sym == SDLK_RETURN && AltHeld()) || sym == SDLK_F12) {
        ToggleFullscreen();
        return;
    }
    int k = KeyCodeOf(sym);
    if (k) PressKey(k);
}

void HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_EXPOSED:
            // What the window showed is gone; the picture kept in the back buffer is not.
            ForceWholeCopy();
            WindowVisible = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            WindowVisible = true;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            WindowVisible = false;
            if (GameRunning) PressKey(KeyLetterP);  // a hidden game pauses itself
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: WindowFocused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: WindowFocused = false; break;
        // Sent for every new size, the window manager's (RESIZED) and the game's own.
        case SDL_WINDOWEVENT_SIZE_CHANGED: FollowWindowSize(); break;
        case SDL_WINDOWEVENT_ENTER: MouseInWindow = true; break;
        case SDL_WINDOWEVENT_LEAVE: MouseInWindow = false; break;
        default: break;
    }
}

void HandleMouseButton(const SDL_MouseButtonEvent& e, bool down) {
    PointerX = e.x;
    PointerY = e.y;
    // Other buttons are ignored, but their position has already updated the pointer.
    int k = e.button == SDL_BUTTON_LEFT ? KeyLeftMouseButton : e.button == SDL_BUTTON_RIGHT ? KeyRightMouseButton : 0;
    if (!k) return;
    // The button itself is set here directly and its repeat counter is left as it was; only
    // KeyAnyMouseButton goes through PressKey.
    if (down) {
        KeyHeld[k] = true;
        PressedThisPoll[k] = true;
        ReleasePending[k] = false;
        PressKey(KeyAnyMouseButton);
        return;
    }
    ReleaseKey(k);
    // KeyAnyMouseButton stays down while either button still counts as held. For example,
    // releasing left while right is held keeps it down.
    if (!MouseButtonStaysDown()) ReleaseKey(KeyAnyMouseButton);
}

void HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: ConfirmQuitProgram(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(e.window); break;
        case SDL_KEYDOWN: HandleKeyDown(e.key); break;
        case SDL_KEYUP:
            if (int k = KeyCodeOf(e.key.keysym.sym)) ReleaseKey(k);
            break;
        case SDL_TEXTINPUT: {
            // Each byte of the UTF-8 text counts as one code-page-437 character.
            std::string typed = FilterTextInput(e.text.text);
            // For example, with 250 bytes already held and 8 typed, only the first 5 are added; at
            // 255 or more nothing is added.
            TextInput += typed.substr(0, TextInputLimit - std::min(TextInputLimit, TextInput.size()));
            break;
        }
        case SDL_MOUSEBUTTONDOWN: HandleMouseButton(e.button, true); break;
        case SDL_MOUSEBUTTONUP: HandleMouseButton(e.button, false); break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports y reversed, and negating it restores the physical direction,
            // so amount < 0 means down. A y of 0 counts as up.
            int amount = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            KeyHeld[amount < 0 ? KeyWheelDown : KeyWheelUp] = true;
            break;
        }
        case SDL_MOUSEMOTION:
            PointerX = e.motion.x;
            PointerY = e.motion.y;
            break;
        default: break;
    }
}

void MovePointerToCell(int column, int row) {
    // CellToWindowPixel writes the pixel into PointerX and PointerY, so ReadMouse agrees with the
    // warp even when there is no window.
    CellToWindowPixel(column, row, PointerX, PointerY);
    if (MainWindow) SDL_WarpMouseInWindow(MainWindow, PointerX, PointerY);
}

// The character a key adds in a line editor, 0 for none.
using KeyCharacterFunction = char (*)(int key, bool shift);

char LetterOf(int k, bool shift) {
    // Assumes the letters have consecutive codes from KeyLetterA, as KeyCodeOf gives them.
    if (k < KeyLetterA || k > KeyLetterA + 25) return 0;
    return static_cast<char>((shift ? 'A' : 'a') + (k - KeyLetterA));
}

// Returns -1 rather than 0 for no digit, because 0 is itself a digit.
int DigitOf(int k) { return k >= KeyDigit0 && k <= KeyDigit0 + 9 ? k - KeyDigit0 : -1; }

char TextLineCharacter(int k, bool shift) {
    if (char c = LetterOf(k, shift)) return c;
    // With shift, the digit indexes the string: shift+7 gives '/' and shift+0 gives '='.
    if (int d = DigitOf(k); d >= 0) return shift ? "=!\"#'%&/()"[d] : static_cast<char>('0' + d);
    switch (k) {
        case KeySpace: return ' ';
        // These raw numbers are the codes KeyCodeOf returns for punctuation keys, such as 40 for
        // the equals key and 22 for the comma.
        case 40: return '=';
        case 21: return '+';
        case 41: return '?';
        case 22: return shift ? ';' : ',';
        case 24: return shift ? ':' : '.';
        case 38: return shift ? '>' : '<';
        case 23: return shift ? '_' : '-';
        case 17: return shift ? '*' : '\'';
        default: return 0;
    }
}

// Accepts letters and unshifted digits only; a shifted digit adds nothing.
char ShortNameCharacter(int k, bool shift) {
    if (char c = LetterOf(k, shift)) return c;
    int d = DigitOf(k);
    return d >= 0 && !shift ? static_cast<char>('0' + d) : 0;
}

char NumberCharacter(int k, bool) {
    // Accepts top-row and keypad digits alike; shift is ignored.
    if (int d = DigitOf(k); d >= 0) return static_cast<char>('0' + d);
    if (k >= KeyKeypad0 && k <= KeyKeypad0 + 9) return static_cast<char>('0' + (k - KeyKeypad0));
    return 0;
}

// Applies every key that fires in this poll, whether a fresh press or a repeat, in key-code order
// rather than typing order. Backspace on an empty line does nothing, and a character that would
// pass maxLength is dropped. The counters change only in ReadInput, so this is meant to run once
// per poll.
void EditLine(std::string& text, size_t maxLength, KeyCharacterFunction characterOf) {
    bool shift = ShiftHeld();
    for (int k = 1; k <= KeyCount; k++) {
        if (!KeyPressRepeats(k)) continue;
        if (k == KeyBackspace) {
            if (!text.empty()) text.pop_back();
        } else if (char c = characterOf(k, shift); c && text.size() < maxLength) {
            text += c;
        }
    }
}

}  // namespace

bool AltHeld() { return KeyHeld[KeyLeftAlt] || KeyHeld[KeyRightAlt]; }
bool ShiftHeld() { return KeyHeld[KeyLeftShift] || KeyHeld[KeyRightShift]; }
bool LetterHeld(char letter) { return KeyHeld[LetterKey(letter)]; }

bool DigitHeld(int digit) { return KeyHeld[KeyDigit0 + digit]; }

// Returns 0 for keys the game does not use, F12 among them.
int KeyCodeOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return KeyLetterA + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return KeyDigit0 + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F11) return KeyF1 + (key - SDLK_F1);
    // SDL numbers keypad 1 to 9 in one run with keypad 0 after them, so keypad 0 is its own case
    // below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return KeyKeypad0 + 1 + (key - SDLK_KP_1);
    switch (key) {
        case SDLK_UP: return KeyUp;
        case SDLK_DOWN: return KeyDown;
        case SDLK_LEFT: return KeyLeft;
        case SDLK_RIGHT: return KeyRight;
        case SDLK_SPACE: return KeySpace;
        case SDLK_LSHIFT: return KeyLeftShift;
        case SDLK_RSHIFT: return KeyRightShift;
        case SDLK_RETURN: return KeyEnter;
        case SDLK_BACKSPACE: return KeyBackspace;
        case SDLK_TAB: return KeyTab;
        case SDLK_ESCAPE: return KeyEsc;
        case SDLK_EXCLAIM: return 12;
        case SDLK_QUOTEDBL: return 13;
        case SDLK_HASH: return 14;
        case SDLK_DOLLAR: return 15;
        case SDLK_AMPERSAND: return 16;
        case SDLK_BACKSLASH: return 17;
        case SDLK_LEFTPAREN: return 18;
        case SDLK_RIGHTPAREN: return 19;
        case SDLK_ASTERISK: return 20;
        case SDLK_PLUS: return 21;
        case SDLK_COMMA: return 22;
        case SDLK_MINUS: return 23;
        case SDLK_PERIOD: return KeyFullStop;
        case SDLK_SLASH: return 25;
        case SDLK_COLON: return 36;
        case SDLK_SEMICOLON: return 37;
        case SDLK_LESS: return 38;
        case SDLK_GREATER: return 39;
        case SDLK_EQUALS: return 40;
        case SDLK_QUESTION: return 41;
        case SDLK_AT: return 42;
        case SDLK_LEFTBRACKET: return 43;
        case SDLK_RIGHTBRACKET: return 45;
        case SDLK_CARET: return 46;
        case SDLK_UNDERSCORE: return 47;
        case SDLK_BACKQUOTE: return 48;
        case SDLK_DELETE: return KeyDelete;
        case SDLK_INSERT: return KeyInsert;
        case SDLK_HOME: return KeyHome;
        case SDLK_END: return KeyEnd;
        case SDLK_PAGEUP: return KeyPageUp;
        case SDLK_PAGEDOWN: return KeyPageDown;
        case SDLK_LALT: return KeyLeftAlt;
        case SDLK_RALT: return KeyRightAlt;
        case SDLK_KP_0: return KeyKeypad0;
        case SDLK_KP_ENTER: return KeyKeypadEnter;
        default: return 0;
    }
}

bool ConfirmKeyHeld() { return KeyHeld[KeyEnter] || KeyHeld[KeyKeypadEnter] || KeyHeld[KeySpace]; }

// True from the poll that brought the press until the next poll counts the 25 down.
bool KeyFreshPress(int key) { return KeyHeld[key] && KeyRepeat[key] == 25; }

// With a steady hold, this is true at the press (25), again at 0 after 25 polls, then at every 4th
// poll.
bool KeyPressRepeats(int key) { return KeyHeld[key] && (KeyRepeat[key] == 0 || KeyRepeat[key] == 25); }

namespace {

// Asking the window system for its news costs microseconds; taking what is queued, nanoseconds.
void ReadInput(bool askWindowSystem) {
    // The order matters. The releases put off in the last poll are applied before the count-down,
    // and the count-down runs before the events. That way, a press handled below keeps its 25
    // until the next poll.
    if (PollInputHook) PollInputHook();
    ApplyPendingReleases();
    // A held key counts down from its press, then repeats every 4th poll.
    for (int k = 1; k <= KeyCount; k++)
        if (KeyHeld[k]) KeyRepeat[k] = KeyRepeat[k] > 0 ? KeyRepeat[k] - 1 : 3;
    SDL_Event e;
    // SDL_PollEvent asks the window system for news, while SDL_PeepEvents with SDL_GETEVENT only
    // takes what is already queued.
    if (askWindowSystem) {
        while (SDL_PollEvent(&e)) HandleEvent(e);
        return;
    }
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) HandleEvent(e);
}

uint32_t LastWindowSystemPoll = 0;

}  // namespace

void PollInput() { ReadInput(true); }

void PollInputUnpaced() {
    // Asks the window system at most once per SDL_GetTicks millisecond; further calls in the same
    // millisecond only drain the queue.
    uint32_t now = SDL_GetTicks();
    ReadInput(now != LastWindowSystemPoll);
    LastWindowSystemPoll = now;
}

// A key still physically held stays up after this, because repeated key-down events are ignored;
// it needs a new press.
void ClearKeys() {
    for (int k = 1; k <= KeyCount; k++) {
        KeyHeld[k] = false;
        KeyRepeat[k] = 0;
        ReleasePending[k] = PressedThisPoll[k] = false;
    }
}

void PumpEvents() { SDL_PumpEvents(); }

// Clears keys before and after the wait, so the key that ends it is not read by the next screen.
void WaitForAnyKey() {
    ClearKeys();
    for (;;) {
        PollInput();
        bool any = false;
        // Only codes 1 to KeyF1 + 10, the F11 code, end the wait.
        for (int k = 1; k <= KeyF1 + 10 && !any; k++) any = KeyHeld[k];
        if (any) break;
    }
    ClearKeys();
}

// Turns the pointer's pixels into a cell, then clamps it. For example, with the defaults, a column
// of 85 gives MouseX 79.
void ReadMouse() {
    int column, row;
    WindowPixelToCell(PointerX, PointerY, column, row);
    MouseX = column;
    MouseY = row;
    if (MouseX < MouseMinX) MouseX = MouseMinX;
    if (MouseX > MouseMaxX) MouseX = MouseMaxX;
    if (MouseY < MouseMinY) MouseY = MouseMinY;
    if (MouseY > MouseMaxY) MouseY = MouseMaxY;
}

// The bounds are inclusive and are not checked against each other. The current MouseX and MouseY
// stay as they are until the next ReadMouse or key move.
void SetMouseBounds(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2) {
    MouseMinX = x1;
    MouseMinY = y1;
    MouseMaxX = x2;
    MouseMaxY = y2;
}

bool MouseIn(int x1, int y1, int x2, int y2) { return CellWithin(MouseX, MouseY, x1, y1, x2, y2); }

void WarpMouseToCell(uint8_t column, uint8_t row) {
    // Sets the cell at once instead of waiting for the next ReadMouse.
    MouseX = column;
    MouseY = row;
    MovePointerToCell(column, row);
}

void MoveMouseByKeys(MouseKeyMode mode) {
    if (OnBase && KeyHeld[KeyLetterM]) return;  // on foot, m with a direction scrolls the view instead
    int x = MouseX, y = MouseY;
    bool diagonal = mode == MouseKeyMode::Diagonals;
    // In Diagonals mode, Home, PageUp, PageDown and End and keypad 7, 9, 3 and 1 step diagonally;
    // otherwise these flags stay false.
    bool upLeft = diagonal && (KeyHeld[KeyHome] || KeyHeld[KeyKeypad0 + 7]);
    bool upRight = diagonal && (KeyHeld[KeyPageUp] || KeyHeld[KeyKeypad0 + 9]);
    bool downRight = diagonal && (KeyHeld[KeyPageDown] || KeyHeld[KeyKeypad0 + 3]);
    bool downLeft = diagonal && (KeyHeld[KeyEnd] || KeyHeld[KeyKeypad0 + 1]);
    // Each axis moves at most one cell per call and stops at the bounds. Opposite keys held
    // together cancel out.
    if ((KeyHeld[KeyRight] || KeyHeld[KeyKeypad0 + 6] || upRight || downRight) && MouseX < MouseMaxX) MouseX++;
    if ((KeyHeld[KeyLeft] || KeyHeld[KeyKeypad0 + 4] || upLeft || downLeft) && MouseX > MouseMinX) MouseX--;
    if ((KeyHeld[KeyUp] || KeyHeld[KeyKeypad0 + 8] || upLeft || upRight) && MouseY > MouseMinY) MouseY--;
    if ((KeyHeld[KeyDown] || KeyHeld[KeyKeypad0 + 2] || downLeft || downRight) && MouseY < MouseMaxY) MouseY++;
    // In Edges mode, the same keys jump to a bound instead, overriding any arrow step taken above.
    if (mode == MouseKeyMode::Edges) {
        if (KeyHeld[KeyHome] || KeyHeld[KeyKeypad0 + 7]) MouseX = MouseMinX;
        if (KeyHeld[KeyEnd] || KeyHeld[KeyKeypad0 + 1]) MouseX = MouseMaxX;
        if (KeyHeld[KeyPageUp] || KeyHeld[KeyKeypad0 + 9]) MouseY = MouseMinY;
        if (KeyHeld[KeyPageDown] || KeyHeld[KeyKeypad0 + 3]) MouseY = MouseMaxY;
    }
    // Warps only when the cell changed, so a call with no key held leaves the real pointer alone.
    if (MouseX != x || MouseY != y) MovePointerToCell(MouseX, MouseY);
}

void EditTextLine(std::string& text, uint8_t maxLength) { EditLine(text, maxLength, TextLineCharacter); }

// Short names hold at most 8 characters.
void EditShortName(std::string& text) { EditLine(text, 8, ShortNameCharacter); }

void EditNumber(std::string& text, uint8_t maxLength) { EditLine(text, maxLength, NumberCharacter); }

// Drops the bytes that have no glyph in the font layout (0, 9, 10 and 13) and keeps every other
// byte unchanged.
std::string FilterTextInput(const std::string& text) {
    std::string kept;
    for (char c : text)
        if (GlyphPosition(static_cast<uint8_t>(c)) >= 0) kept += c;
    return kept;
}
