/*
 * Shows one of six pages of key help (space flight, walking, on-foot combat, the navigation map,
 * trading and treating wounds) and waits until the player closes it. Each page is a row range and
 * a line list in a table; DrawKeyHelpPage draws the box and its lines, and ShowKeyHelp presents
 * the screen and polls until F10, H or Esc is held, clearing key state on entry and on exit.
 */
#include "platform/dialogs.h"

#include <iterator>

#include "platform/input.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"

namespace {

// One key help page: its box rows and its lines below the two heading lines.
struct KeyHelpPageRecord {
    // The box's first and last rows: text starts two rows below Top and ends two rows above
    // Bottom. For page 6, Top 20 puts the headings on rows 22 and 23 and the four lines on rows 24
    // to 27, with Bottom at 29.
    uint8_t Top, Bottom;
    // Points into one of the line arrays below; LineCount is that array's length, taken with
    // std::size so the table follows the arrays.
    const char* const* Lines;
    int LineCount;
};

// Each line sets its key in a 19-character field before the function; alternate lines fill the gap
// with dots to lead the eye across.
const char* const KeyHelpLines1[] = {  // space flight
    "Up arrow           Increase speed",
    "Down arrow.........Decrease speed",
    "Right arrow        Rotate ship clockwise",
    "Left arrow.........Rotate ship counter-clockwise",
    "Home               Full speed",
    "End................Full stop",
    "SPACE              Fire guns",
    "ENTER..............Fire missiles",
    "TAB                Afterburner",
    "1..................Toggle gun 1 on/off",
    "2                  Toggle gun 2 on/off",
    "3..................Toggle gun 3 on/off",
    "F1                 All turret AIs on/off",
    "F2.................Rear turret AI on/off",
    "F3                 Starboard turret AI on/off",
    "F4.................Port turret AI on/off",
    "F5                 Message log",
    "F6.................Start/stop recording movie",
    "A                  Autopilot",
    "J..................Jump",
    "S                  Increase shield level",
    "SHIFT+S............Decrease shield level",
    "G                  Cycle guns",
    "W..................Cycle launchers",
    "C                  Communications",
    "SHIFT+C............Communicate with target",
    "SHIFT+M            Match speed with target",
    "SHIFT+W............Send order to wingman",
    "T                  Next target (spaceship)",
    "SHIFT+T............Next target (cargo/pilot)",
    "L                  Lock target",
    "E..................Examine target",
    "D                  Destination",
    "R..................Damage report",
    "SHIFT+R            Select component to repair",
    "M..................Cargo and passenger manifest",
    "N                  Nav computer",
    "SHIFT+N............Next nav point",
    "P                  Pause game",
    "SHIFT+O............Options",
    "SHIFT+Q            Quit game",
};

const char* const KeyHelpLines2[] = {  // walking on foot
    "Up arrow           Walk up",
    "Down arrow.........Walk down",
    "Right arrow        Walk right",
    "Left arrow.........Walk left",
    "TAB                Run",
    "SPACE or ENTER.....Switch to combat mode",
    "C                  Personal computer (Pallix5000)",
    "E or I.............Equipment/Inventory",
    "L                  Look at characters",
    "M..................Pressing M and any direction",
    "                   key will move the viewable area",
    "Q..................Quest menu",
    "S                  Holding down S will make you",
    "                   switch position with characters",
    "                   instead of talking to them when",
    "                   you walk into them (except if",
    "                   they're sitting on a chair)",
    "F5.................Message log",
    "F6                 Start/stop recording movie",
    "F8                 Quicksave",
    "P..................Pause game",
    "SHIFT+O            Options",
    "SHIFT+Q............Quit game",
};

const char* const KeyHelpLines3[] = {  // on-foot combat mode
    "Up arrow           Walk up",
    "Down arrow.........Walk down",
    "Right arrow        Walk right",
    "Left arrow.........Walk left",
    "SPACE or ENTER     Fire weapon",
    "E..................Equip your character",
    "L                  Look at characters",
    "M..................Pressing M and any direction",
    "                   key will move the viewable area",
    "W..................Wait",
    "F5                 Message log",
    "F6.................Start/stop recording movie",
    "ESC                Exit combat mode",
    "SHIFT+O............Options",
    "SHIFT+Q            Quit game",
};

const char* const KeyHelpLines4[] = {  // navigation map
    "TAB                Toggle quadrant/system map",
    "M..................Toggle mission display on/off",
    "Page up            Next nav point",
    "Page down..........Previous nav point",
    "Home               Next mission",
    "End................Previous mission",
    "SHIFT+O            Options",
    "SHIFT+Q............Quit game",
};

const char* const KeyHelpLines5[] = {  // commodity trading
    "Page up            Previous commodity on base",
    "Page down..........Next commodity on base",
    "Home               Previous commodity on ship",
    "End................Next commodity on ship",
    "1                  Buy 1",
    "2..................Buy 10",
    "3                  Buy 100",
    "SHIFT+1............Sell 1",
    "SHIFT+2            Sell 10",
    "SHIFT+3............Sell 100",
    "F1                 List",
    "F2.................Local graph",
    "F3                 Index graph",
    "SHIFT+O............Options",
    "SHIFT+Q            Quit game",
};

const char* const KeyHelpLines6[] = {  // treating wounds
    "TAB                Select next wound",
    "SPACE or ENTER.....Heal selected wound",
    "SHIFT+O            Options",
    "SHIFT+Q............Quit game",
};

// Entry 0 is an empty page so that a page's kind indexes the table directly; ShowKeyHelp never
// draws it.
const KeyHelpPageRecord KeyHelpPages[7] = {
    {0, 0, nullptr, 0},
    {2, 48, KeyHelpLines1, static_cast<int>(std::size(KeyHelpLines1))},
    {11, 39, KeyHelpLines2, static_cast<int>(std::size(KeyHelpLines2))},
    {14, 34, KeyHelpLines3, static_cast<int>(std::size(KeyHelpLines3))},
    {17, 30, KeyHelpLines4, static_cast<int>(std::size(KeyHelpLines4))},
    {13, 33, KeyHelpLines5, static_cast<int>(std::size(KeyHelpLines5))},
    {20, 29, KeyHelpLines6, static_cast<int>(std::size(KeyHelpLines6))},
};

void DrawKeyHelpPage(const KeyHelpPageRecord& page) {
    // Every page spans columns 4 to 75, so only the rows differ between pages; the text column 18
    // lies well inside.
    DrawBox(4, page.Top, 75, page.Bottom, 31);
    // White on blue; the spaces inside a line leave the box's blue ground.
    int row = page.Top + 2;
    WriteText(18, row++, 31, "Key                Function");
    WriteText(18, row++, 31, "---                --------");
    for (int i = 0; i < page.LineCount; i++) WriteText(18, row++, 31, page.Lines[i]);
}

}  // namespace

// kind picks the page, 1 to 6; any other value draws nothing, but the screen is still presented
// and the wait still runs.
void ShowKeyHelp(uint8_t kind) {
    if (kind >= 1 && kind <= 6) DrawKeyHelpPage(KeyHelpPages[kind]);
    PresentScreen();
    // Key state is cleared before the wait, so the key that called up the help is not taken as the
    // one that closes it.
    ClearKeys();
    for (;;) {
        PollInput();
        // KeyF1 + 9 is F10, since F1 to F11 are numbered in order. These are held-key tests, not
        // fresh presses.
        if (KeyHeld[KeyF1 + 9] || LetterHeld('h') || KeyHeld[KeyEsc]) break;
        // One frame's pause between polls keeps the loop from spinning.
        DelayMs(FrameMs);
    }
    // Cleared again on leaving, so the closing key does not carry into the screen that resumes.
    ClearKeys();
}
