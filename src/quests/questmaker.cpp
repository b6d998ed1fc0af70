/*
 * Runs the quest maker's two screens: a menu of explanatory text with two items, and a compile
 * screen that lists quest sources. Both loop once per frame in the same order: poll input, redraw
 * the whole screen, read the mouse, act on a click, draw the cursor, present, then wait FrameMs;
 * Esc or the close box ends the loop. The compile list is built once each time that screen opens,
 * from the quests folder's regular .txt files, and CompileListTop scrolls a window of ten names
 * over it. Clicking a name opens the file, checks it, compiles it only if the check passed, and
 * waits for a key.
 */
#include "quests/questmaker.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "platform/dialogs.h"
#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/ioresult.h"
#include "platform/movie.h"
#include "platform/screen.h"
#include "platform/stars.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "quests/imageeditor.h"
#include "quests/questcheck.h"
#include "quests/questcompiler.h"
#include "quests/questlexer.h"

// The listed names, in sorted order; a name's number is its index plus one, as CompileListItemAt
// answers it.
std::vector<std::string> CompileList;
// The number, from 1, of the name on the list's first row; BuildCompileList resets it to 1 and the
// arrow items move it by one.
int CompileListTop = 1;

namespace {

constexpr uint8_t TextColour = LightGrey, HotItemColour = White, HotNameColour = LightCyan;
// Names sit at column 35 from row 25 downward, ten at a time, inside the frame drawn from column
// 33.
constexpr int SourceListColumn = 35, SourceListFirstRow = 25, ShownNames = 10;
// Names are cut to CompileNameLength (8) characters, so the ninth position compares two zeros and
// never decides the order.
constexpr size_t SortedPositions = 9;

// The close box's click area covers columns 77 to 79 and rows 0 to 2.
bool OverCloseBox() { return MouseIn(77, 0, 79, 2); }

void DrawMenuTexts() {
    const char* const lines[] = {
        "Using the Quorvane Sector quest scripting language, you can create your own",
        "storylines for other players to play through. You just write your 'quest' ",
        "in a source file (a raw text file), which you can then compile to a",
        "loadable quest file using the below compiler. A compiled quest file can",
        "be loaded by placing it in the 'QUESTS' folder of your game directory and",
        "then pressing 'Q' while landed on a planet or base in the game.",
    };
    // Six lines placed two rows apart, on rows 7, 9, and so on up to 17.
    int row = 7;
    for (const char* line : lines) {
        WriteTextOpaque(3, row, TextColour, line);
        row += 2;
    }
    WriteTextOpaque(3, 37, TextColour, "For more information about how to write your own quests, please read the");
    WriteTextOpaque(3, 39, TextColour, "Quest Maker's Manual found in the 'QUESTS' folder of your game directory.");
    WriteTextOpaque(3, 41, TextColour, "Here you can also find the example quest \"Grathuun Hunt\" (ghunt.txt).");
}

// Each click area runs from the row above its text to the row below, so the compile item drawn on
// row 25 takes clicks on rows 24 to 26.
bool OverCompileItem() { return MouseIn(26, 24, 52, 26); }
bool OverDrawItem() { return MouseIn(29, 28, 49, 30); }

void DrawMenuFrame() {
    ClearScreen();
    DrawMenuStars();
    DrawCloseBox(OverCloseBox());
    DrawMenuTexts();
    // The whole frame is redrawn on every pass, so an item's highlight follows the mouse. It uses
    // the position read on the previous pass, because ReadMouse runs after drawing.
    WriteText(27, 25, OverCompileItem() ? HotItemColour : LightBlue, "C O M P I L E   Q U E S T");
    // A 17-character rule on row 27 between the two items.
    WriteText(31, 27, 8, std::string(17, '\xC4'));
    WriteText(30, 29, OverDrawItem() ? HotItemColour : LightBlue, "D R A W   I M A G E");
}

// The mouse and key handling that ends every frame of both screens.
void EndMakerFrame() {
    DrawMouseCursor(1);
    MoveMouseByKeys(true);
}

}  // namespace

void RunQuestMakerMenu() {
    // Clears the keys so that a key still held from the screen that opened the menu is not taken
    // as a click or an Esc.
    ClearKeys();
    SetMouseBounds(0, 0, 79, 49);
    for (bool done = false; !done;) {
        PollInput();
        DrawMenuFrame();
        ReadMouse();
        // A click acts on the item under the mouse. A sub-screen runs to its own end inside this
        // pass, and the menu is fully redrawn on the next pass.
        if (ItemKeyPressed(false)) {
            if (OverCloseBox()) done = true;
            else if (OverCompileItem()) RunCompileQuestScreen();
            else if (OverDrawItem()) RunImageEditor();
        }
        EndMakerFrame();
        // Esc is checked after the click, so the frame is still finished and presented before the
        // loop ends.
        done = done || KeyHeld[KeyEsc];
        PresentScreen();
        DelayMs(FrameMs);
    }
    // Clears the keys again so that the Esc or click that ended the menu is not seen by its
    // caller.
    ClearKeys();
}

// ---- the compile screen ----

namespace {

// A listed source's name: the file name up to its first blank or dot, at most
// 8 characters; a longer name is cut and will not be found.
std::string SourceListName(const std::filesystem::path& file) {
    // The file name is cut at its first blank or dot: "ghunt.txt" becomes "ghunt", "my quest.txt"
    // becomes "my", and "longquestname.txt" becomes "longques".
    std::string name = file.filename().string();
    // When there is no blank or dot, find_first_of gives npos and substr keeps the whole name.
    name = name.substr(0, name.find_first_of(" ."));
    return name.substr(0, CompileNameLength);
}

// Only a file whose extension is exactly ".txt", compared as path text, is listed.
bool HasTextExtension(const std::filesystem::path& file) { return file.extension() == ".txt"; }

// Whether a comes before b: upper-cased, character by character, over at most
// nine positions.
bool SortsBefore(const std::string& a, const std::string& b) {
    for (size_t i = 0; i < SortedPositions; i++) {
        // Past a name's end the character counts as 0, so "AB" sorts before "ABC". Two names equal
        // over all nine positions give false, which keeps them in their current order.
        int ca = i < a.size() ? std::toupper(static_cast<unsigned char>(a[i])) : 0;
        int cb = i < b.size() ? std::toupper(static_cast<unsigned char>(b[i])) : 0;
        if (ca != cb) return ca < cb;
    }
    return false;
}

void DrawCompileTexts() {
    WriteTextOpaque(3, 13, TextColour, "The below list shows the .txt files located in the 'QUESTS' folder of your");
    WriteTextOpaque(3, 15, TextColour, "Quorvane Sector game directory.");
    WriteTextOpaque(3, 19, TextColour, "Click on a file to compile it...");
}

void DrawListFrame() {
    WriteTextOpaque(33, 23, LightBlue, "\xDA\xC4\xC4 Source \xC4\xC4\xBF");
    WriteText(37, 23, HotItemColour, "Source");
    for (int row = 24; row <= 35; row++)
        WriteTextOpaque(33, row, LightBlue, "\xB3" + std::string(12, ' ') + "\xB3");
    WriteTextOpaque(33, 36, LightBlue, "\xC0" + std::string(12, '\xC4') + "\xD9");
}

void DrawCompileScreen() {
    ClearScreen();
    DrawMenuStars();
    DrawCompileTexts();
    DrawListFrame();
    // The close box lights up when the mouse is over it, judged by the same test that a click
    // uses.
    DrawCloseBox(CompileListItemAt() == CompileItemClose);
    // An empty list draws no names and no arrows, only the frame.
    if (!CompileList.empty()) DrawCompileList();
}

bool ResultKeyHeld() { return ConfirmKeyHeld() || KeyHeld[KeyEsc]; }

// Shows the prompt and then waits, polling once per frame, until a confirm key or Esc is held. The
// keys are cleared before the wait, so the click that started the compile cannot end it at once,
// and cleared again after it.
void WaitForResultKey() {
    WriteText(5, 45, TextColour, "Press SPACE to continue...");
    PresentScreen();
    ClearKeys();
    while (!ResultKeyHeld()) {
        PollInput();
        WaitAndRecordFrame(FrameMs);
    }
    ClearKeys();
}

// Whether a listed source opens to be read: only a regular file does, so that
// a named pipe of its name never makes the screen wait for a writer. Its size
// is the check's to refuse, with its own reason.
bool SourceOpens(const std::string& path) {
    // UINT64_MAX lets any size through, and the code is discarded; only whether the file opened
    // matters here.
    int16_t code = IoOk;
    std::FILE* file = OpenRegularFile(path, UINT64_MAX, code);
    if (file) std::fclose(file);
    return file != nullptr;
}

void ActOnCompileItem(bool& done) {
    int item = CompileListItemAt();
    int count = static_cast<int>(CompileList.size());
    // Names are numbered from 1, so item k is CompileList[k-1]. Up stops at the first name. Down
    // stops once the last name is on the last row: with 12 names, the top goes no further than 3,
    // which shows names 3 to 12.
    if (item >= 1 && item <= count) CompileListedSource(CompileList[static_cast<size_t>(item) - 1]);
    else if (item == CompileItemClose) done = true;
    else if (item == CompileItemUp && CompileListTop > 1) CompileListTop--;
    else if (item == CompileItemDown && CompileListTop + ShownNames - 1 < count) CompileListTop++;
}

}  // namespace

// Insertion sort by SortsBefore. It moves a name left only past names that strictly follow it, so
// equal names keep their listing order.
void SortCompileList() {
    for (size_t i = 1; i < CompileList.size(); i++)
        for (size_t j = i; j > 0 && SortsBefore(CompileList[j], CompileList[j - 1]); j--)
            std::swap(CompileList[j], CompileList[j - 1]);
}

void BuildCompileList() {
    CompileList.clear();
    CompileListTop = 1;
    // The error_code overloads turn a missing or unreadable folder, or an entry that cannot be
    // examined, into an empty or shorter list instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(QuestFolderPath(""), error)) {
        // The 90-name limit is applied in the folder's listing order, before sorting, so when
        // there are more sources the kept names depend on that order.
        if (CompileList.size() >= MaxCompileListNames) break;
        if (!entry.is_regular_file(error) || !HasTextExtension(entry.path())) continue;
        CompileList.push_back(SourceListName(entry.path()));
    }
    // Sorting runs only when there are at least two names.
    if (CompileList.size() > 1) SortCompileList();
}

// Rows 25 to 34 hold names 1 to 10 of the window, each taking clicks on columns 35 to 42. Names
// are tested before the close box, and the close box before the arrows. The down test top+9 <
// count matches ActOnCompileItem's and DrawCompileList's test: with 12 names and the top at 3, 12
// < 12 fails, so there is no down item.
int CompileListItemAt() {
    int count = static_cast<int>(CompileList.size());
    for (int r = 1; r <= ShownNames; r++) {
        int number = CompileListTop + r - 1;
        if (number <= count && MouseIn(SourceListColumn, 24 + r, SourceListColumn + 7, 24 + r)) return number;
    }
    if (MouseOnCloseBox()) return CompileItemClose;
    if (CompileListTop > 1 && MouseIn(43, 24, 45, 26)) return CompileItemUp;
    if (CompileListTop + 9 < count && MouseIn(43, 33, 45, 35)) return CompileItemDown;
    return 0;
}

void DrawCompileList() {
    int count = static_cast<int>(CompileList.size());
    int item = CompileListItemAt();
    // The up arrow appears only when the list is scrolled; the down arrow only when names remain
    // below the tenth row.
    if (CompileListTop > 1) PutCell(44, 25, item == CompileItemUp ? HotNameColour : LightBlue, 24);
    if (count - CompileListTop + 1 > ShownNames)
        PutCell(44, 34, item == CompileItemDown ? HotNameColour : LightBlue, 25);
    for (int r = 1; r <= ShownNames; r++) {
        int number = CompileListTop + r - 1;
        // Stops at the list's end, so a short list leaves the lower rows blank.
        if (number < 1 || number > count) break;
        uint8_t colour = item == number ? HotNameColour : LightBlue;
        WriteText(SourceListColumn, SourceListFirstRow + r - 1, colour, CompileList[static_cast<size_t>(number) - 1]);
    }
}

void CompileListedSource(const std::string& name) {
    // The result box covers rows 37 to 47, over the lower part of the screen; the screen's next
    // frame redraws it away.
    DrawBox(3, 37, 76, 47, LightBlue);
    WriteTextOpaque(5, 37, HotItemColour, " Result ");
    std::string base = QuestFolderPath(name);
    // A source that does not open as a regular file is reported as not found, even when something
    // of that name exists.
    if (!SourceOpens(base + ".txt")) {
        WriteText(5, 39, TextColour, "File not found.");
    } else {
        // The check reads the .txt file and sets QuestCheckPassed. CompileQuest is given the path
        // without an extension.
        CheckQuestSource(base + ".txt");
        if (QuestCheckPassed) {
            WriteText(5, 42, TextColour, "Compiling file:");
            // The success line only when the quest file was really written; a
            // failure has shown its error box.
            if (CompileQuest(base)) WriteText(5, 43, TextColour, "Source file compiled to quest file '" + name + ".qst'.");
        }
    }
    // Waits in every case, so each result, including "File not found", stays on screen until a key
    // is pressed.
    WaitForResultKey();
}

void RunCompileQuestScreen() {
    // The list is rebuilt each time this screen opens, so sources added while it is open appear
    // only on the next visit.
    BuildCompileList();
    ClearKeys();
    for (bool done = false; !done;) {
        PollInput();
        DrawCompileScreen();
        ReadMouse();
        if (ItemKeyPressed(false)) ActOnCompileItem(done);
        EndMakerFrame();
        done = done || KeyHeld[KeyEsc];
        PresentScreen();
        DelayMs(FrameMs);
    }
    ClearKeys();
}
