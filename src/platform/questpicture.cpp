/*
 * Shows a stored quest picture. ShowQuestPicture saves the screen once per sequence, unscrambles
 * the picture into a scratch file, paints its cell lines and deletes the scratch file. It then
 * frames, presents and holds the picture, and restores the saved screen. Both flags stay set
 * across calls; nothing here clears them.
 */
#include "platform/questpicture.h"

#include <cerrno>
#include <cstdio>

#include "platform/celllines.h"
#include "platform/dialogs.h"
#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/ioresult.h"
#include "platform/movie.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"

bool QuestPictureScreenSaved = false;
bool SkipQuestPictures = false;

namespace {

constexpr int QuestPictureCells = QuestPictureColumns * QuestPictureRows;

bool SkipKeyHeld() {
    return KeyHeld[KeyEsc] || ConfirmKeyHeld();
}

// One wait per tenth, polling first so that KeyHeld is current; 0 tenths holds nothing.
void HoldQuestPicture(uint16_t tenths) {
    for (int step = 0; step < tenths; step++) {
        PollInput();
        WaitAndRecordFrame(100);
        if (SkipKeyHeld()) {
            SkipQuestPictures = true;
            break;
        }
    }
}

}  // namespace

bool PaintQuestPicture(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    int painted = 0;
    std::string line;
    CellLineRecord cell;
    // A line longer than any cell line for the whole picture ends the loop, keeping what was
    // painted.
    while (ReadLineWithin(f, LongestCellLine(QuestPictureCells), line) == LineRead) {
        if (line.empty()) continue;
        // A single cell past the inner area is ignored; a run longer than what is
        // left is corrupt, as is a line longer than any cell line.
        int left = QuestPictureCells - painted;
        // With all 78 x 48 = 3744 cells painted, left is 0.
        if (line[0] != 'x' && left == 0) continue;
        if (!ParseCellLine(line, left, cell)) break;
        // Row-major: painted 78 lands on (1, 2), and painted 3743 on (78, 48).
        for (int i = 0; i < cell.Count; i++, painted++)
            PutCell(1 + painted % QuestPictureColumns, 1 + painted / QuestPictureColumns, cell.Colour, cell.Glyph);
    }
    std::fclose(f);
    // Also true when a malformed line stopped painting partway.
    return true;
}

void DrawQuestPictureFrame() {
    for (int x = 1; x <= QuestPictureColumns; x++) {
        PutCell(x, 0, 15, 196);
        PutCell(x, QuestPictureRows + 1, 15, 196);
    }
    for (int y = 1; y <= QuestPictureRows; y++) {
        PutCell(0, y, 15, 179);
        PutCell(QuestPictureColumns + 1, y, 15, 179);
    }
    // Corners (0, 0), (0, 49), (79, 0) and (79, 49) get glyph 32.
    for (int x : {0, QuestPictureColumns + 1})
        for (int y : {0, QuestPictureRows + 1}) PutCell(x, y, 15, 32);
}

void ShowQuestPicture(const std::string& name, uint16_t tenths) {
    // The screen is saved before anything can draw over it, so that even a
    // failed picture returns to the screen the sequence started from.
    if (!QuestPictureScreenSaved) {
        SaveScreen();
        QuestPictureScreenSaved = true;
    }
    bool unscrambled = UnscramblePictureFile(name) == IoOk;
    std::string scratch = ScratchFolder + PictureScratchFile;
    // Cleared so that the error shown for a failed open reports that open's errno.
    errno = 0;
    bool painted = unscrambled && PaintQuestPicture(scratch);
    if (unscrambled && !painted) ShowIoError(IoResultFromErrno(errno, scratch, IoReadError), PictureScratchFile);
    // Removed whether or not painting succeeded.
    DeleteScratchFile(PictureScratchFile);
    if (painted) {
        DrawQuestPictureFrame();
        PresentScreen();
        ClearKeys();
        HoldQuestPicture(tenths);
        // Keys are dropped again so that the key that skipped does not reach the screen that
        // follows.
        ClearKeys();
    }
    RestoreScreen();
}
