#include "shell/mainmenu.h"

#include <SDL.h>

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/movieplayer.h"
#include "platform/music.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/stars.h"
#include "platform/startup.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "quests/questmaker.h"
#include "shell/gamedriver.h"
#include "shell/gamehooks.h"
#include "shell/gamereset.h"
#include "shell/newgame.h"
#include "world/gamestate.h"

namespace {

// One item of the menu: its text, where it stands (row relative to the base row), the
// separator line below it and the columns of its hit box.
struct MenuItemRecord {
    uint8_t Code;
    const char* Text;
    int Column;
    int RowOffset;
    int SeparatorLength, SeparatorColumn;  // length 0: no separator
    int HitLeft, HitRight;
};

const MenuItemRecord MenuItems[] = {
    {ResumeItem, "R E S U M E", 34, -4, 9, 35, 31, 47},
    {NewGameItem, "N E W   G A M E", 32, 0, 13, 33, 31, 47},
    {LoadGameItem, "L O A D   G A M E", 31, 4, 15, 32, 30, 48},
    {MoviePlayerItem, "M O V I E   P L A Y E R", 28, 8, 19, 30, 27, 51},
    {QuestMakerItem, "Q U E S T   M A K E R", 29, 12, 11, 34, 28, 50},
    {OptionsMenuItem, "O P T I O N S", 33, 16, 5, 37, 32, 46},
    {QuitItem, "Q U I T", 36, 20, 0, 0, 35, 43},
};

// The item rows move down two rows to make room for RESUME.
bool ResumeShown() { return ResumeSlot > 0; }
int BaseRow() { return ResumeShown() ? 25 : 23; }
bool ItemShown(const MenuItemRecord& item) { return item.Code != ResumeItem || ResumeShown(); }
int MenuItemRow(const MenuItemRecord& item) { return BaseRow() + item.RowOffset; }

// The emblem: per row its first column and the alternating runs of blocks and gaps.
struct LogoRowRecord {
    int Row, Column;
    int Runs[3];
};

const LogoRowRecord EmblemRows[] = {
    {2, 35, {10, 0, 0}}, {3, 34, {12, 0, 0}}, {4, 33, {4, 7, 3}},  {5, 33, {5, 7, 2}},
    {6, 35, {8, 0, 0}},  {7, 34, {10, 0, 0}}, {8, 33, {5, 2, 5}},  {9, 33, {4, 4, 4}},
    {10, 33, {4, 4, 4}}, {11, 33, {5, 2, 5}}, {12, 34, {10, 0, 0}}, {13, 35, {8, 0, 0}},
    {14, 31, {2, 7, 5}}, {15, 31, {3, 7, 4}}, {16, 32, {12, 0, 0}}, {17, 33, {10, 0, 0}},
};

// "QUORVANE SECTOR" on rows 6 to 12 from column 5: the initials 6 cells wide and 7 tall, the
// other letters 4 wide and 5 tall standing on row 12, one column between letters, three
// between the words. '#' is a block, anything else a gap that shows the stars.
const char* const NameRows[7] = {
    " ####                                        #####                         ",
    "##  ##                                      ##                             ",
    "##  ## #  #  ##  ###  #  #  ##  #  # ####   ##     ####  ### ####  ##  ### ",
    "##  ## #  # #  # #  # #  # #  # ## # #       ####  #    #     ##  #  # #  #",
    "## ### #  # #  # ###  #  # #### # ## ###        ## ###  #     ##  #  # ### ",
    "##  ## #  # #  # # #   ##  #  # #  # #          ## #    #     ##  #  # # # ",
    " ### # ####  ##  #  #  ##  #  # #  # ####   #####  ####  ###  ##   ##  #  #",
};

std::string Blocks(const std::string& pattern) {
    std::string row = pattern;
    for (char& c : row) c = c == '#' ? '\xDB' : ' ';
    return row;
}

void DrawMenuItems() {
    for (const MenuItemRecord& item : MenuItems) {
        if (!ItemShown(item)) continue;
        int row = MenuItemRow(item);
        WriteTextOpaque(item.Column, row, 9, item.Text);
        if (item.SeparatorLength > 0)
            WriteTextOpaque(item.SeparatorColumn, row + 2, 8, std::string(item.SeparatorLength, '\xC4'));
    }
}

void HighlightItem(uint8_t code) {
    for (const MenuItemRecord& item : MenuItems)
        if (item.Code == code && ItemShown(item)) WriteTextOpaque(item.Column, MenuItemRow(item), 15, item.Text);
}

void ResetMenuInput() {
    ClearKeys();
    SetMouseBounds(0, 0, 79, 49);
}

// Carries out a chosen item; true for QUIT.
bool ActOnMainMenuItem(uint8_t item) {
    switch (item) {
        case NewGameItem:
            // The game's own stars stay: the title stars are not scattered again.
            RunNewGameScreen();
            ResetMenuInput();
            break;
        case LoadGameItem:
            RunLoadGameScreen();
            ResetMenuInput();
            break;
        case MoviePlayerItem: RunMoviePlayer(); break;
        case QuestMakerItem: RunQuestMakerMenu(); break;
        case OptionsMenuItem: RunOptionsScreen(); break;
        case QuitItem: return true;
        case ResumeItem:
            PendingLoadSlot = ResumeSlot;
            PlayGame();
            ClearScreen();
            ScatterTitleStars();
            ResetMenuInput();
            break;
        default: break;
    }
    return false;
}

}  // namespace

uint8_t MainMenuItemAt() {
    for (const MenuItemRecord& item : MenuItems) {
        if (!ItemShown(item)) continue;
        int row = MenuItemRow(item);
        // Without RESUME the NEW GAME box reaches up into the rows RESUME would take.
        int top = item.Code == NewGameItem && !ResumeShown() ? row - 2 : row - 1;
        if (MouseIn(item.HitLeft, top, item.HitRight, row + 1)) return item.Code;
    }
    return NoMenuItem;
}

void ScatterTitleStars() { PlaceStars(100, 0, 80, 49); }

void DrawLogoUpper(uint8_t colour) {
    for (const LogoRowRecord& r : EmblemRows) {
        std::string row;
        bool block = true;
        for (int run : r.Runs) {
            row.append(run, block ? '#' : ' ');
            block = !block;
        }
        WriteText(r.Column, r.Row, colour, Blocks(row));
    }
}

void DrawLogoLower(uint8_t colour) {
    for (int i = 0; i < 7; i++) WriteText(5, 6 + i, colour, Blocks(NameRows[i]));
}

void ShowTitleSequence() {
    ClearScreen();
    ScatterTitleStars();
    DrawMenuStars();
    PresentScreen();
    DelayMs(1000);
    // The logo fades in and out over the same stars and stays in its dark colours.
    const uint8_t upperColours[5] = {1, 9, 15, 9, 1}, lowerColours[5] = {4, 12, 15, 12, 4};
    for (int k = 0; k < 5; k++) {
        DrawLogoUpper(upperColours[k]);
        DrawLogoLower(lowerColours[k]);
        PresentScreen();
        DelayMs(50);
    }
    DelayMs(250);
    PresentScreen();
    ResetMenuInput();
}

bool MainMenuFrame() {
    FrameStartTicks = SDL_GetTicks();
    PollInput();
    HandleMovieKey();
    ClearScreen();
    DrawMenuStars();
    WriteText(73 - static_cast<int>(VersionText.size()), 14, 8, "v" + VersionText);
    WriteTextOpaque(21, 49, 8, WebAddressLine);
    DrawMenuItems();
    DrawLogoUpper(1);
    DrawLogoLower(4);
    HighlightItem(MainMenuItemAt());  // the cell found by the previous frame
    ReadMouse();
    DrawMouseCursor(1);
    bool quit = ItemKeyPressed(true) && ActOnMainMenuItem(MainMenuItemAt());
    MoveMouseByKeys(true);
    PresentScreen();
    RecordMovieFrame(FrameMs);
    PaceFrame();
    return quit;
}

void RunMainMenuLoop() {
    while (!MainMenuFrame()) {
    }
}

bool RunMainMenu() {
    InstallGameHooks();
    // What a game's end and every start of a game go back to.
    KeepFreshGameState();
    AskBeforeQuit = false;
    GameRunning = false;
    if (!StartUp()) return false;
    ProbeMusicFiles();
    ShowTitleSequence();
    RunMainMenuLoop();
    ShutDown();
    return true;
}
