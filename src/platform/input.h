// Keyboard, mouse and text input, read from the window system's events once per frame.
#pragma once
#include <SDL.h>
#include <cstdint>
#include <string>

// The game's own key numbers; they index KeyHeld and KeyRepeat.
enum KeyCode : int {
    KeyUp = 1, KeyDown = 2, KeyLeft = 3, KeyRight = 4, KeySpace = 5,
    KeyLeftShift = 6, KeyRightShift = 7, KeyEnter = 8, KeyBackspace = 9, KeyTab = 10, KeyEsc = 11,
    KeyFullStop = 24,
    KeyDigit0 = 26,  // digit d is KeyDigit0 + d
    KeyLetterA = 49, // letters a..z follow in order; p is 64, m is 61
    KeyDelete = 75, KeyInsert = 76, KeyHome = 77, KeyEnd = 78, KeyPageUp = 79, KeyPageDown = 80,
    KeyF1 = 81,      // F1..F11 are 81..91
    KeyAnyMouseButton = 92, KeyLeftMouseButton = 93, KeyRightMouseButton = 94,
    KeyLeftAlt = 95, KeyRightAlt = 96,
    KeyKeypad0 = 97, // keypad digit d is KeyKeypad0 + d
    KeyKeypadEnter = 107, KeyWheelUp = 108, KeyWheelDown = 109,
};
constexpr int KeyCount = 109;

extern bool KeyHeld[KeyCount + 1];       // the key (button, wheel direction) is down
extern uint8_t KeyRepeat[KeyCount + 1];  // 25 in the poll of the press, then aged by every poll
extern std::string TextInput;            // typed text since its reader last emptied it (at most 255)
extern int32_t MouseX, MouseY;           // the cell under the mouse, inside the mouse bounds
extern uint8_t MouseMinX, MouseMinY, MouseMaxX, MouseMaxY;
extern bool WindowVisible, WindowFocused, MouseInWindow;

// The KeyCode of a key of the keyboard layout; 0 for a key the game has no number for.
int KeyCodeOf(SDL_Keycode key);

// The key number of a letter 'a'..'z'.
constexpr int LetterKey(char letter) { return KeyLetterA + (letter - 'a'); }
constexpr int KeyLetterP = LetterKey('p');  // pause, wherever the game pauses

// A key latch counts a command's delay up to GuardFull; a held key may fire the
// command again once its counter is full.
constexpr uint8_t GuardFull = 15;
// Held now: either Shift, either Alt, a letter 'a'..'z'.
bool ShiftHeld();
bool AltHeld();
bool LetterHeld(char letter);
bool DigitHeld(int digit);  // a digit key 0..9 of the main keyboard
// Enter, keypad Enter or Space held: the keys that take a choice or go on.
bool ConfirmKeyHeld();

// Fresh press: down in this poll. Press with repeat: the press, 25 polls later, then every 4th poll.
bool KeyFreshPress(int key);
bool KeyPressRepeats(int key);

// Ages the repeat counters, then turns every pending event into key, text, mouse and window state.
void PollInput();
// The same for a loop that runs its frames without pacing, thousands a second (the
// autopilot): the window system is asked for new events at most once a millisecond,
// while the events already queued (pushed ones among them) are taken at every call.
void PollInputUnpaced();
// Run at the start of every PollInput when set: scripted input (the tests) hands in its
// events here, one poll at a time, as a player's keys would arrive between frames.
extern void (*PollInputHook)();
void ClearKeys();
// Lets the window system work during long waits; events stay queued for PollInput.
void PumpEvents();
// Waits for a keyboard key (1..91): mouse buttons, Alt, the keypad and the wheel do not count.
void WaitForAnyKey();

// Sets MouseX, MouseY from the pointer's last position in the window.
void ReadMouse();
void SetMouseBounds(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2);
// The mouse cell lies in columns x1..x2 and rows y1..y2.
bool MouseIn(int x1, int y1, int x2, int y2);
void WarpMouseToCell(uint8_t column, uint8_t row);
// How MoveMouseByKeys takes Home, End, Page Up and Page Down (and keypad 7, 1, 9, 3):
// not at all, as jumps to the bounds, or as one diagonal step (up-left, down-left,
// up-right, down-right).
enum class MouseKeyMode : uint8_t { Steps, Edges, Diagonals };
// Arrow keys (and keypad 4, 6, 8, 2) move the mouse cell one step per call, within the bounds.
void MoveMouseByKeys(MouseKeyMode mode);
// With edges, Home, End, Page Up and Page Down jump to the bounds.
inline void MoveMouseByKeys(bool edges) { MoveMouseByKeys(edges ? MouseKeyMode::Edges : MouseKeyMode::Steps); }

// One step of a line editor for the keys pressed in this poll, in KeyCode order.
void EditTextLine(std::string& text, uint8_t maxLength);
void EditShortName(std::string& text);  // at most 8 letters and digits
void EditNumber(std::string& text, uint8_t maxLength);

// Keeps the characters that have a picture in the font maps.
std::string FilterTextInput(const std::string& text);
