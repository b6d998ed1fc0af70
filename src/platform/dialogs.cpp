/*
 * Modal text-screen dialogs and their helpers: yes/no choice, quantity slider, pause, I/O error
 * box, mouse cursor and close box. Each dialog loop polls input, draws, and ends the frame; in the
 * game that is FinishGameDialogFrame. Keys are cleared when a dialog starts and ends, so a press
 * neither leaks in nor out. AskQuantity narrows the mouse bounds while it runs and widens them
 * again afterwards.
 */
#include "platform/dialogs.h"

#include <SDL.h>

#include <cstdio>

#include "platform/hooks.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/options.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/startup.h"
#include "platform/timing.h"
#include "platform/video.h"

// One game dialog frame: present the screen, wait a frame, record the movie frame, then choose the
// music.
void FinishGameDialogFrame() {
    PresentScreen();
    DelayMs(FrameMs);
    RecordMovieFrame(35);
    ChooseMusicOfPlace();
}

namespace {

// The answers Yes and No in the box below the question, the chosen one framed in white.
void DrawYesNoChoice(bool yes) {
    DrawBox(35, 24, 43, 28, 0);
    WriteText(38, 25, 2, "Yes");
    WriteText(38, 27, 2, "No");
    // The frame surrounds row 25 for Yes or row 27 for No. Its gap is one wider for Yes, so the
    // corners sit at 36 and 42 for Yes and at 36 and 41 for No.
    int top = yes ? 24 : 26;
    std::string gap(yes ? 5 : 4, ' ');
    WriteText(36, top, 15, "\xDA" + gap + "\xBF");
    WriteText(35, top + 1, 15, "\xC4\xB4" + gap + "\xC3\xC4");
    WriteText(36, top + 2, 15, "\xC0" + gap + "\xD9");
    WriteText(38, top + 1, 15, yes ? "Yes" : "No");
}

// The chooser of AskYesNo and of the quit question; inGame adds the movie key, the
// recorder and the music, which the quit question does without.
bool RunYesNoChooser(bool initial, bool inGame) {
    bool choice = initial;
    ClearKeys();
    for (bool done = false; !done;) {
        PollInput();
        if (inGame) HandleMovieKey();
        // Only fresh presses move the choice: up or keypad 8 picks Yes, down or keypad 2 picks No.
        if (KeyFreshPress(KeyUp) || KeyFreshPress(KeyKeypad0 + 8)) choice = true;
        if (KeyFreshPress(KeyDown) || KeyFreshPress(KeyKeypad0 + 2)) choice = false;
        if (ConfirmKeyHeld()) done = true;
        // Esc is checked after confirm, so both in the same frame answer No.
        if (KeyHeld[KeyEsc]) {
            choice = false;
            done = true;
        }
        // Drawn also in the frame that takes the answer, so the last picture shows it.
        DrawYesNoChoice(choice);
        if (inGame) {
            FinishGameDialogFrame();
        } else {
            PresentScreen();
            SDL_Delay(FrameMs);
        }
    }
    ClearKeys();
    return choice;
}

// The slider of AskQuantity: the value, its bar of up to 38 cells and the blink counter.
struct QuantityRecord {
    uint16_t Maximum;
    uint16_t Value;
    int Bar;
    int Blink;
};

void SetQuantity(QuantityRecord& q, int value) {
    q.Value = static_cast<uint16_t>(value);
    // Example: Maximum 10 and Value 5 give a bar of 19 cells; Maximum 0 leaves the bar empty
    // without dividing.
    q.Bar = q.Maximum > 0 ? q.Value * 38 / q.Maximum : 0;
}

void DrawQuantity(const QuantityRecord& q) {
    DrawBox(17, 18, 64, 30, 15);
    WriteText(35, 20, 15, "How many?");
    std::string value = std::to_string(q.Value);
    // Centred on the row: "150" starts at column (79 - 3) / 2 = 38. Blink values 0 to 10 draw in
    // colour 2 and 11 to 20 in colour 10.
    WriteText((79 - static_cast<int>(value.size())) / 2, 22, q.Blink <= 10 ? 2 : 10, value);
    WriteText(19, 24, 2, "- [");
    WriteText(60, 24, 2, "] +");
    WriteText(22, 24, 2, std::string(q.Bar, '\xFE'));
    uint8_t done = MouseIn(35, 26, 42, 28) ? 15 : 2;
    WriteText(35, 26, done, "\xDA" + std::string(6, '\xC4') + "\xBF");
    WriteText(35, 27, done, "\xB3 DONE \xB3");
    WriteText(35, 28, done, "\xC0" + std::string(6, '\xC4') + "\xD9");
}

// One frame's keys and mouse; true when the dialog is done.
bool StepQuantity(QuantityRecord& q) {
    bool done = false;
    // A press on DONE ends the dialog; a press on the minus or plus end steps the value by one
    // within 0 to Maximum.
    if (ItemKeyPressed(false)) {
        if (MouseIn(35, 26, 42, 28))
            done = true;
        else if (MouseIn(18, 23, 20, 25) && q.Value > 0)
            SetQuantity(q, q.Value - 1);
        else if (MouseIn(61, 23, 63, 25) && q.Value < q.Maximum)
            SetQuantity(q, q.Value + 1);
    }
    // Dragging along the bar needs no fresh press.
    if (KeyHeld[KeyAnyMouseButton] && MouseIn(21, 23, 60, 25)) {
        if (MouseX == 21) {
            SetQuantity(q, 0);
        } else if (MouseX == 60) {
            SetQuantity(q, q.Maximum);
        } else {
            // Between the ends, the value comes from the bar. Example: Maximum 100 and MouseX 40
            // give Bar 19 and Value 19 * 100 / 38 = 50.
            q.Bar = MouseX - 21;
            q.Value = static_cast<uint16_t>(q.Bar * q.Maximum / 38);
        }
    }
    if (KeyHeld[KeyEsc]) {
        // Esc both ends the dialog and answers 0.
        q.Value = 0;
        done = true;
    }
    if (KeyHeld[KeyWheelUp] && q.Value < q.Maximum) {
        SetQuantity(q, q.Value + 1);
        // The wheel flag is cleared by hand, so each notch moves the value only once.
        KeyHeld[KeyWheelUp] = false;
    }
    if (KeyHeld[KeyWheelDown] && q.Value > 0) {
        SetQuantity(q, q.Value - 1);
        KeyHeld[KeyWheelDown] = false;
    }
    return done;
}

// A cursor arm on (x, y), drawn only inside the mouse bounds.
void PutCursorArm(int x, int y, uint8_t glyph) {
    if (x < MouseMinX || x > MouseMaxX || y < MouseMinY || y > MouseMaxY) return;
    if (x < 0 || x >= ScreenColumns || y < 0 || y >= ScreenRows) return;
    PutCell(x, y, CursorColourAt(static_cast<uint8_t>(x), static_cast<uint8_t>(y)), glyph);
}

}  // namespace

bool AskYesNo(bool initial) { return RunYesNoChooser(initial, true); }

bool QuitYesNo(bool initial) { return RunYesNoChooser(initial, false); }

uint16_t AskQuantity(uint16_t maximum) {
    // Starts at the maximum with a full bar.
    QuantityRecord q{maximum, maximum, 38, 0};
    WarpMouseToCell(38, 27);  // the pointer onto DONE
    SetMouseBounds(18, 19, 63, 29);
    ClearKeys();
    for (bool done = false; !done;) {
        PollInput();
        HandleMovieKey();
        ReadMouse();
        if (++q.Blink > 20) q.Blink = 0;
        DrawQuantity(q);
        DrawMouseCursor(1);
        MoveMouseByKeys(true);
        done = StepQuantity(q);
        FinishGameDialogFrame();
    }
    // Gives back the wider mouse bounds of 1 to 78 by 1 to 48.
    SetMouseBounds(1, 1, 78, 48);
    ClearKeys();
    return q.Value;
}

void DrawPauseBox() {
    DrawFilledBox(28, 22, 53, 28, 15, 1);
    WriteText(34, 23, 31, "GAME PAUSED");
    WriteText(29, 25, 31, "Press 'P' to resume...");
    PresentScreen();
}

void PauseGame() {
    SaveScreen();
    ClearKeys();
    DrawPauseBox();
    PauseSoundChannels(true);
    // Only the live volume is set to 0; MusicVolume is kept and restored when the pause ends.
    if (MusicVolume > 0) SetMusicVolume(0);
    do {
        PollInput();
        DelayMs(FrameMs);
    } while (!KeyHeld[KeyLetterP]);
    if (MusicVolume > 0) SetMusicVolume(MusicVolume);
    PauseSoundChannels(false);
    ClearKeys();
    RestoreScreen();
}

std::string IoErrorMessage(int16_t code) {
    // Any code not listed gives "Unknown error".
    switch (code) {
        case 2: return "File not found";
        case 3: return "Path not found";
        case 4: return "Too many open files";
        case 5: return "File access denied";
        case 100: return "Disk read error";
        case 101: return "Disk write error";
        case 150: return "Disk is write protected";
        case 152: return "Drive is not ready";
        case 154: return "CRC error in data";
        case 156: return "Disk seek error";
        case 157: return "Unknown media type";
        case 162: return "Hardware failure";
        default: return "Unknown error";
    }
}

void ShowIoError(int16_t code, const std::string& fileName) {
    // The box needs a window that shows the screen; without one nothing can be
    // waited for, and the terminal and the desktop's own box are the witnesses.
    if (!MainWindow || ScreenNotShownYet) {
        std::fprintf(stderr, "Error: %s: %s (%d)\n", fileName.c_str(), IoErrorMessage(code).c_str(), code);
        OfferUnseenFailureBox("Error: " + fileName + "\n" + IoErrorMessage(code));
        return;
    }
    // Draws a bordered box over columns 26 to 53 and rows 18 to 24, fills its inside, writes the
    // message, and waits for a key.
    for (int x = 26; x <= 53; x++) {
        PutCell(x, 18, 76, 196);
        PutCell(x, 24, 76, 196);
    }
    for (int y = 18; y <= 24; y++) {
        PutCell(26, y, 76, 179);
        PutCell(53, y, 76, 179);
    }
    PutCell(26, 18, 76, 218);
    PutCell(26, 24, 76, 192);
    PutCell(53, 18, 76, 191);
    PutCell(53, 24, 76, 217);
    for (int x = 27; x <= 52; x++)
        for (int y = 19; y <= 23; y++) PutCell(x, y, 4, 219);
    WriteText(28, 20, 79, "Error: " + fileName);
    WriteText(28, 22, 79, IoErrorMessage(code));
    PresentScreen();
    WaitForAnyKey();
}

uint8_t CursorColourAt(uint8_t x, uint8_t y) {
    if (x >= ScreenColumns || y >= ScreenRows) return 15;  // as over an empty cell
    uint8_t g = ScreenBuffer[x][y].Glyph, a = ScreenBuffer[x][y].Colour;
    // Over shades and full blocks the glyph's colour is the ground that shows.
    if ((g == 177 || g == 178 || g == 219) && a < 16) return a == 15 ? 240 : static_cast<uint8_t>(a * 16 + 15);
    if (a >= 240) return 240;
    if (a > 15) return static_cast<uint8_t>((a / 16) * 16 + 15);
    return 15;
}

void DrawMouseCursor(uint8_t style) {
    // Style 2 draws straight lines, and any other style draws junction glyphs; only the four cells
    // around the pointer are drawn, never the centre.
    bool lines = style == 2;
    PutCursorArm(MouseX, MouseY - 1, lines ? 179 : 194);
    PutCursorArm(MouseX + 1, MouseY, lines ? 196 : 180);
    PutCursorArm(MouseX, MouseY + 1, lines ? 179 : 193);
    PutCursorArm(MouseX - 1, MouseY, lines ? 196 : 195);
}

void DrawCloseBox(bool hot) {
    WriteText(77, 0, 15, "\xDA\xC4\xBF");
    WriteText(77, 1, 15, "\xB3X\xB3");
    WriteText(77, 2, 15, "\xC0\xC4\xD9");
    if (hot) PutCell(78, 1, 14, 'X');
}

bool MouseOnCloseBox() { return MouseIn(76, 0, 79, 3); }

bool ItemKeyPressed(bool keypadEnter) {
    // Repeating presses of Enter, Space or any mouse button count; keypad Enter counts only when
    // asked for.
    if (KeyPressRepeats(KeyEnter) || KeyPressRepeats(KeySpace) || KeyPressRepeats(KeyAnyMouseButton)) return true;
    return keypadEnter && KeyPressRepeats(KeyKeypadEnter);
}

void ChooseMusicOfPlace() {
    CALL_HOOK(PlatformHooks.ChooseMusicOfPlace);
}

void StepCursorBlink(uint8_t& counter, bool& visible) {
    // Counts up to 10, and on the next call flips visible and starts again, so visible changes on
    // every eleventh call.
    if (counter < 10) {
        counter++;
        return;
    }
    visible = !visible;
    counter = 0;
}
