/*
 * ShowGameMenu draws a box sized by GameMenuLayout and then redraws its items each frame, with the
 * chosen one framed. Fresh Up and Down presses move the choice, and the confirm key acts on it.
 * ConfirmQuitGame asks the quit question in its own box, and OptionsAndQuitKeys gives the Shift+O
 * and Shift+Q shortcuts any screen can call.
 */
#include "handheld/gamemenu.h"

#include <string>

#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "world/gamestate.h"

namespace {

// The frame drawn over the chosen item, its words repeated in white.
struct MenuFrameRecord {
    // TopX starts the top and bottom border strings and MiddleX the framed words one column
    // further left.
    int TopX, MiddleX;
    const char* Words;
};

void DrawSelection(uint8_t selection, uint8_t seat) {
    static constexpr MenuFrameRecord frames[] = {
        {31, 30, "Continue Game"}, {34, 33, "Options"}, {33, 32, "Quit Game"},
        {28, 27, "Leave Ship Controls"}, {27, 26, "Leave Turret Controls"}};
    // Choice 4 by a seat other than 1 takes the turret entry (index 4); every other choice takes
    // entry choice - 1.
    const MenuFrameRecord& f = frames[selection == 4 && seat != 1 ? 4 : selection - 1];
    // Rows 22, 24, 26 and 28 match the rows ShowGameMenu writes its items on.
    int row = selection == 4 ? 28 : 20 + 2 * selection;
    // The gap is the words plus two columns, so "Options" (7 letters) gives 9 columns between the
    // corners.
    std::string gap(std::string(f.Words).size() + 2, ' ');
    WriteText(f.TopX, row - 1, 15, "\xDA" + gap + "\xBF");
    WriteText(f.MiddleX, row, 15, "\xC4\xB4 " + std::string(f.Words) + " \xC3\xC4");
    WriteText(f.TopX, row + 1, 15, "\xC0" + gap + "\xD9");
}

// The boxes of the three layouts: on foot, flying at the controls, flying in a turret.
struct MenuLayoutRecord {
    int Left, Right, Bottom;
};

}  // namespace

uint8_t GameMenuLayout(uint8_t seat) {
    // Landed or on foot, the layout is 0 whatever the seat.
    if (OnBase || PlayerOnFoot) return 0;
    return seat == 1 ? 1 : 2;
}

bool ShowGameMenu(uint8_t seat) {
    static constexpr MenuLayoutRecord layouts[] = {{28, 50, 29}, {25, 53, 31}, {24, 54, 31}};
    ClearKeys();
    uint8_t layout = GameMenuLayout(seat);
    const MenuLayoutRecord& box = layouts[layout];
    // On foot only three items are offered; flying adds the leave item, which is chosen first.
    uint8_t last = layout == 0 ? 3 : 4;
    uint8_t selection = last == 4 ? 4 : 1;
    DrawBox(box.Left, 19, box.Right, box.Bottom, 15);
    bool quit = false;
    for (;;) {
        // Clearing the inside each frame erases the previous selection frame.
        DrawBox(box.Left + 2, 21, box.Right - 2, box.Bottom - 2, 0);
        WriteText(33, 22, 2, "Continue Game");
        WriteText(36, 24, 2, "Options");
        WriteText(35, 26, 2, "Quit Game");
        if (layout == 1) WriteText(30, 28, 2, "Leave Ship Controls");
        if (layout == 2) WriteText(29, 28, 2, "Leave Turret Controls");
        DrawSelection(selection, seat);
        PollInput();
        // Esc leaves with quit false.
        if (KeyHeld[KeyEsc]) break;
        if ((KeyFreshPress(KeyUp) || KeyFreshPress(KeyKeypad0 + 8)) && selection > 1) selection--;
        if ((KeyFreshPress(KeyDown) || KeyFreshPress(KeyKeypad0 + 2)) && selection < last) selection++;
        if (ConfirmKeyHeld()) {
            // Options runs its own screen, and the menu then closes like every other choice.
            if (selection == 2) RunOptionsScreen();
            if (selection == 3) quit = true;
            if (selection == 4) PlayerOnFoot = true;
            break;
        }
        PresentScreen();
        DelayMs(FrameMs);
        RecordMovieFrame(35);
    }
    // Clearing the keys keeps the confirm or Esc press from reaching the screen underneath.
    ClearKeys();
    return quit;
}

bool ConfirmQuitGame() {
    DrawBox(28, 18, 50, 30, 15);
    WriteText(31, 21, 2, "Really quit game?");
    // The answer defaults to No.
    return AskYesNo(false);
}

bool OptionsAndQuitKeys() {
    bool options = ShiftHeld() && LetterHeld('o');
    if (options) {
        RunOptionsScreen();
        ClearKeys();
    }
    if (ShiftHeld() && LetterHeld('q')) {
        if (ConfirmQuitGame()) QuitRequested = true;
        ClearKeys();
    }
    // Only the options screen is reported; a confirmed quit shows only through QuitRequested.
    return options;
}
