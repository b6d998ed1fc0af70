/*
 * Runs the picture editor's file dialogs, each as its own frame loop over a copy of the screen
 * taken on entry. Every frame puts the copy back, draws the list box or question box, reads the
 * click, then draws the cursor, presents the screen and waits. ImageFileNames is rebuilt from the
 * quest folder when the Open or Save as dialog starts. ListHit turns the mouse into a close mark,
 * a page arrow or a 1-based list number, and StepList turns that into a page change or a choice.
 * On the way out each dialog restores the screen and mouse bounds and clears the keys.
 */
#include "quests/imagedialogs.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/ioresult.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "quests/imagedraw.h"

// Indexed from 0, while the dialogs speak of 1-based list numbers, hence the -1 and -2 where names
// are read.
std::vector<std::string> ImageFileNames;

namespace {

// Ten names per column and three columns per page; each page starts one column (10 names) after
// the one before, so neighbouring pages share 20 names.
constexpr int NamesPerColumn = 10, NamesPerPage = 30;
constexpr uint8_t ListBoundsLeft = 3, ListBoundsTop = 2, ListBoundsRight = 34, ListBoundsBottom = 26;
constexpr int DialogWaitMs = 25;

// What a click on the list box hits.
enum ListHitCode : int { HitNothing = 0, HitClose = -1, HitPageBack = -2, HitPageOn = -3 };

// The screen a dialog draws over, put back under every frame so that the cursor
// leaves no trail, and at the end.
struct CoveredScreenRecord {
    ScreenGrid Cells;
};
// Plain byte copies of the whole grid; CoverScreen must run before the first UncoverScreen.
void CoverScreen(CoveredScreenRecord& covered) { std::memcpy(covered.Cells, ScreenBuffer, sizeof(ScreenGrid)); }
void UncoverScreen(const CoveredScreenRecord& covered) { std::memcpy(ScreenBuffer, covered.Cells, sizeof(ScreenGrid)); }

// Fixed screen boxes; the close mark is the X drawn at column 34, row 2.
bool OnCloseMark() { return MouseIn(33, 1, 35, 3); }
bool OnPageBack() { return MouseIn(3, 24, 5, 26); }
bool OnPageOn() { return MouseIn(32, 24, 34, 26); }

// Name k (1..30) of a page: its column and row.
int NameColumn(int k) { return 4 + 10 * ((k - 1) / NamesPerColumn); }
// Example: k = 1 is column 4, row 5; k = 10 is column 4, row 23; k = 11 starts the second column
// at column 14, row 5.
int NameRow(int k) { return 2 * ((k - 1) % NamesPerColumn + 1) + 3; }
bool OnName(int k) { return MouseIn(NameColumn(k) - 1, NameRow(k) - 1, NameColumn(k) + 8, NameRow(k)); }

// The names of page p that exist: list numbers first..first + count - 1 (1-based).
int PageFirst(int page) { return (page - 1) * NamesPerColumn + 1; }
// Example with 45 names: page 2 starts at name 11 with 35 left, clamped to 30; page 3 starts at 21
// and shows its 25; a page past the end gets 0.
int PageCount(int page) {
    int left = static_cast<int>(ImageFileNames.size()) - PageFirst(page) + 1;
    return std::clamp(left, 0, NamesPerPage);
}

// The marks are tested before the names, so they win; a name is returned as its list number, which
// is positive and cannot be taken for one of the negative codes.
int ListHit(int page) {
    if (OnCloseMark()) return HitClose;
    if (OnPageBack()) return HitPageBack;
    if (OnPageOn()) return HitPageOn;
    for (int k = 1; k <= PageCount(page); k++)
        if (OnName(k)) return PageFirst(page) + k - 1;
    return HitNothing;
}

// Pages on a click; the name's list number (1-based) when a name was clicked.
int StepList(int& page, int hit) {
    // Close and page hits return HitNothing, so callers test hit itself for HitClose.
    if (hit == HitPageBack && page > 1) page--;
    if (hit == HitPageOn && ImageListHasNextPage(page)) page++;
    return hit > 0 ? hit : HitNothing;
}

// Case-blind byte order, so "abc" and "ABC" compare equal; the cast keeps toupper defined for
// bytes above 127.
bool NameLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) < std::toupper(static_cast<unsigned char>(y));
    });
}

void EndDialogFrame() {
    DrawMouseCursor(1);
    MoveMouseByKeys(true);
    PresentScreen();
    DelayMs(DialogWaitMs);
}

// The cell right after the name is drawn or blanked each frame, so the cursor blinks there.
void DrawTypedName(const std::string& typed, bool cursorShown) {
    WriteText(13, 3, 15, typed);
    int x = 13 + static_cast<int>(typed.size());
    if (cursorShown) PutCell(x, 3, 15, 219);
    else PutCell(x, 3, 0, 32);
}

bool ImageFileExists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(ImageFilePath(name), ec);
}

// Writes under name unless the player declines to replace another picture of that name.
// 1 written, 0 declined, -1 failed.
int SaveUnder(const std::string& name, const std::string& currentName, bool askAlways) {
    // Saving under the current name never asks. A typed name asks only when its file is on disk; a
    // clicked name (askAlways) asks without checking.
    bool clash = name != currentName && (askAlways || ImageFileExists(name));
    if (clash && !ConfirmOverwrite()) return 0;
    return WriteImageFile(name) ? 1 : -1;
}

}  // namespace

// Example: "HOUSE1" passes; "" fails, and so does "HOUSE_123" on both its "_" and its nine
// characters.
bool ImageNameValid(const std::string& name) {
    if (name.empty() || name.size() > 8) return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

std::string ImageFilePath(const std::string& name) { return QuestFolderPath(name + ".img"); }

bool WriteImageFile(const std::string& name) {
    IoFailureRecord failure = WritePictureFile(ImageFilePath(name), ImagePicture);
    // The editor names its pictures without their folder: the picture, or its partial file.
    if (failure.Code != IoOk) ShowIoError(failure.Code, std::filesystem::path(failure.FileName).filename().string());
    return failure.Code == IoOk;
}

bool ReadImageFile(const std::string& name) {
    int16_t code = ReadPictureFile(ImageFilePath(name), ImagePicture);
    if (code != IoOk) ShowIoError(code, name + ".img");
    return code == IoOk;
}

// Any error from the folder walk ends it, keeping the names found so far.
void BuildImageFileList() {
    ImageFileNames.clear();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(QuestFolderPath(""), ec), end; !ec && it != end; it.increment(ec)) {
        if (ImageFileNames.size() >= MaxImageFileNames) break;
        std::error_code kindError;
        if (!it->is_regular_file(kindError) || it->path().extension() != ".img") continue;
        // Only names the editor can open and save again under the same name.
        std::string name = it->path().stem().string();
        if (ImageNameValid(name)) ImageFileNames.push_back(name);
    }
    // stable_sort keeps the folder's order among names that differ only in case.
    std::stable_sort(ImageFileNames.begin(), ImageFileNames.end(), NameLess);
}

// Example with 45 names: page 2 has a next page because 2 * 10 + 20 = 40 < 45; page 3 has none
// because 50 is not below 45. The last page, showing names 21..45, therefore reaches the last
// name.
bool ImageListHasNextPage(int page) {
    return !ImageFileNames.empty() && page * NamesPerColumn + 20 < static_cast<int>(ImageFileNames.size());
}

void DrawImageFileList(int page) {
    DrawFilledBox(3, 2, 36, 28, 15, 0);
    WriteText(33, 1, 15, "\xC2");
    WriteText(33, 2, 15, "\xB3");
    PutCell(34, 2, OnCloseMark() ? 14 : 15, 'X');
    WriteText(33, 3, 15, "\xC0\xC4\xB4");
    // With no names, only the box and the close mark are drawn.
    if (ImageFileNames.empty()) return;
    if (page > 1) PutCell(4, 25, OnPageBack() ? 15 : 9, 27);
    if (ImageListHasNextPage(page)) PutCell(33, 25, OnPageOn() ? 15 : 9, 26);
    for (int k = 1; k <= PageCount(page); k++)
        WriteText(NameColumn(k), NameRow(k), OnName(k) ? 15 : 9, ImageFileNames[PageFirst(page) + k - 2]);
}

// Ends on a chosen name, the close mark or Esc; the chosen picture is read before the screen is
// put back.
std::string OpenImageDialog() {
    CoveredScreenRecord covered;
    CoverScreen(covered);
    SetMouseBounds(ListBoundsLeft, ListBoundsTop, ListBoundsRight, ListBoundsBottom);
    BuildImageFileList();
    ClearKeys();
    int page = 1, chosen = HitNothing;
    for (bool done = false; !done;) {
        PollInput();
        ReadMouse();
        UncoverScreen(covered);
        DrawImageFileList(page);
        WriteText(4, 3, 7, "Open:");
        // Only a frame with a click tests the list, so hovering only recolours names.
        int hit = ItemKeyPressed(false) ? ListHit(page) : HitNothing;
        chosen = StepList(page, hit);
        done = hit == HitClose || chosen != HitNothing || KeyHeld[KeyEsc];
        EndDialogFrame();
    }
    std::string name = chosen > 0 ? ImageFileNames[static_cast<std::size_t>(chosen - 1)] : "";
    // A failed read gives an empty name, which the caller sees as a cancel.
    if (!name.empty() && !ReadImageFile(name)) name.clear();
    UncoverScreen(covered);
    SetMouseBounds(0, 0, ScreenColumns - 1, ScreenRows - 1);
    ClearKeys();
    return name;
}

// Ends once a write is done (saved 1) or has failed (saved -1), or on the close mark or Esc. A
// declined overwrite (saved 0) keeps the dialog open.
bool SaveImageAsDialog(const std::string& currentName, std::string& savedName) {
    CoveredScreenRecord covered;
    CoverScreen(covered);
    SetMouseBounds(ListBoundsLeft, ListBoundsTop, ListBoundsRight, ListBoundsBottom);
    BuildImageFileList();
    ClearKeys();
    // The typed name starts as the current name, so Enter right away saves over it without the
    // question.
    std::string typed = currentName;
    uint8_t blinkCounter = 0;
    bool cursorShown = true;
    int page = 1, saved = 0;
    for (bool done = false; !done;) {
        PollInput();
        ReadMouse();
        StepCursorBlink(blinkCounter, cursorShown);
        UncoverScreen(covered);
        DrawImageFileList(page);
        WriteText(4, 3, 7, "Save as:");
        EditShortName(typed);
        DrawTypedName(typed, cursorShown);
        if ((KeyHeld[KeyEnter] || KeyHeld[KeyKeypadEnter]) && !typed.empty()) {
            saved = SaveUnder(typed, currentName, false);
            if (saved == 1) savedName = typed;
            done = saved != 0;
        } else if (KeyPressRepeats(KeyAnyMouseButton)) {
            int hit = ListHit(page);
            int chosen = StepList(page, hit);
            if (chosen > 0) {
                savedName = ImageFileNames[static_cast<std::size_t>(chosen - 1)];
                saved = SaveUnder(savedName, currentName, true);
            }
            done = hit == HitClose || saved != 0;
        }
        if (KeyHeld[KeyEsc]) done = true;
        EndDialogFrame();
    }
    UncoverScreen(covered);
    SetMouseBounds(0, 0, ScreenColumns - 1, ScreenRows - 1);
    ClearKeys();
    return saved == 1;
}

bool AskImageQuestion(const std::string& question) {
    CoveredScreenRecord covered;
    CoverScreen(covered);
    // The caller's bounds are kept and restored, because the question is also asked from inside
    // the Save as dialog, whose bounds are not the full screen.
    uint8_t bounds[4] = {MouseMinX, MouseMinY, MouseMaxX, MouseMaxY};
    SetMouseBounds(6, 12, 31, 16);
    ClearKeys();
    int answer = -1;
    while (answer < 0) {
        PollInput();
        ReadMouse();
        UncoverScreen(covered);
        DrawFilledBox(6, 12, 33, 18, 15, 0);
        WriteText(7, 13, 7, question);
        bool onYes = MouseIn(13, 14, 17, 16), onNo = MouseIn(20, 14, 23, 16);
        WriteText(14, 15, onYes ? 15 : 9, "Yes");
        WriteText(21, 15, onNo ? 15 : 9, "No");
        // A click counts only over one of the two words; Esc answers No.
        if (ItemKeyPressed(false) && (onYes || onNo)) answer = onYes ? 1 : 0;
        if (KeyHeld[KeyEsc]) answer = 0;
        EndDialogFrame();
    }
    UncoverScreen(covered);
    SetMouseBounds(bounds[0], bounds[1], bounds[2], bounds[3]);
    ClearKeys();
    return answer == 1;
}

bool ConfirmOverwrite() { return AskImageQuestion("Overwrite existing file?"); }
