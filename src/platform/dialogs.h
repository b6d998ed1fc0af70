// Dialog boxes, the mouse cursor and the small shared screens.
#pragma once
#include <cstdint>
#include <string>

// Yes/No chooser under a question the caller has drawn: Up and Down choose, Enter, keypad
// Enter or Space take the choice, Esc answers No. True for Yes. Keeps the movie recorder
// (F6) and the music running while it waits.
bool AskYesNo(bool initial);

// The same chooser as the quit question uses it: no movie key, no recorder, no music.
bool QuitYesNo(bool initial);

// "How many?" slider from 0 to maximum (callers ask for at least 2); 0 on Esc. Leaves the
// mouse bounds at (1, 1, 78, 48), those of the game views.
uint16_t AskQuantity(uint16_t maximum);

// The key help page of a kind (1 space flight, 2 on foot, 3 on-foot combat, 4 navigation
// map, 5 commodity trading, 6 treating wounds); waits for Esc, h or F10. Another kind shows
// no page but waits the same way.
void ShowKeyHelp(uint8_t kind);

// Pauses every sound and the music, shows the pause box until p is pressed, then puts
// sound, music and the screen back.
void PauseGame();
void DrawPauseBox();

// The message the error box shows for an I/O result code.
std::string IoErrorMessage(int16_t code);

// The red error box after a failed file operation: the file name and the message of the
// I/O result code; waits for a key. Without a window, or while the window shows nothing
// yet (the start-up before its video set-up), it writes the same to standard error, offers
// the desktop's message box (OfferUnseenFailureBox) and returns at once.
void ShowIoError(int16_t code, const std::string& fileName);

// The cell cursor around (MouseX, MouseY): style 1 points with junctions, style 2 with lines.
void DrawMouseCursor(uint8_t style);
// The attribute for a cursor arm drawn on cell (x, y), so that it shows on what lies there;
// off the screen, that over an empty cell (15).
uint8_t CursorColourAt(uint8_t x, uint8_t y);

// The close box of the small screens at columns 77..79, rows 0..2; its X is yellow when hot.
void DrawCloseBox(bool hot);
// The mouse on the close box or the cells beside it: columns 76..79, rows 0..3.
bool MouseOnCloseBox();

// The item under the mouse acts: Enter, Space, a mouse button (and keypad Enter where the
// screen takes it) held with its repeat counter at 0 or 25.
bool ItemKeyPressed(bool keypadEnter);

// Lets the music chooser of the place the player is in run for a frame.
void ChooseMusicOfPlace();
// Ends a frame of a chooser that runs inside a game: the screen presented, 25 ms
// waited, the frame recorded as 35 ms, the music of the place kept going.
void FinishGameDialogFrame();

// The blinking text cursor of the line editors: visible at first, it flips every 11 frames.
void StepCursorBlink(uint8_t& counter, bool& visible);
