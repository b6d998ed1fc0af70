/*
 * Converts a quest picture between its grid of cells and a text of run-length cell lines, and
 * reads and writes that text as a file. Cells are taken in file order, row by row. Writing merges
 * each run of equal neighbouring cells into one line with a count. Reading paints the lines onto a
 * blank picture and rejects the whole text at the first bad line, so the caller's picture changes
 * only when every line reads. Writing replaces the old file through a partial file.
 */
#include "platform/picturefile.h"

#include "platform/celllines.h"
#include "platform/filehelpers.h"
#include "platform/ioresult.h"
#include "platform/scrambler.h"

namespace {

// The n-th cell in file order, 0-based.
ScreenBufferRecord& CellInOrder(PictureRecord& picture, int n) {
    // Cells is indexed [x][y], so n = QuestPictureColumns gives x 0, y 1: the first cell of the
    // second row.
    return picture.Cells[n % QuestPictureColumns][n / QuestPictureColumns];
}
const ScreenBufferRecord& CellInOrder(const PictureRecord& picture, int n) {
    return picture.Cells[n % QuestPictureColumns][n / QuestPictureColumns];
}

bool SameCell(const ScreenBufferRecord& a, const ScreenBufferRecord& b) {
    return a.Glyph == b.Glyph && a.Colour == b.Colour;
}

// The next line of text from at, without its line feed and a carriage return before it.
std::string NextLine(const std::string& text, std::size_t& at) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    // at moves past the line feed; on the last line it goes past the end, which ends the caller's
    // loop.
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// Paints the text's lines over a blank picture; the number of the first line
// it refuses, 0 when every line reads.
int PaintPictureLines(const std::string& text, PictureRecord& read) {
    BlankPicture(read);
    int painted = 0, number = 0;
    CellLineRecord cell;
    for (std::size_t at = 0; at < text.size();) {
        std::string line = NextLine(text, at);
        number++;
        // Empty lines are skipped but still counted, so the returned number matches the text's own
        // line numbering.
        if (line.empty()) continue;
        int left = PictureCells - painted;
        // Once every cell is painted, any line that does not start with 'x' is skipped without
        // being checked.
        if (line[0] != 'x' && left == 0) continue;
        // Returns the 1-based number of the first refused line; a text too short for the picture
        // leaves the remaining cells blank and still returns 0.
        if (!ParseCellLine(line, left, cell)) return number;
        for (int i = 0; i < cell.Count; i++) CellInOrder(read, painted++) = {cell.Glyph, cell.Colour};
    }
    return 0;
}

}  // namespace

bool InsidePicture(int x, int y) { return x >= 1 && x <= QuestPictureColumns && y >= 1 && y <= QuestPictureRows; }

void BlankPicture(PictureRecord& picture) {
    for (auto& column : picture.Cells)
        for (auto& cell : column) cell = {BlankGlyph, 0};
}

std::string PictureFileText(const PictureRecord& picture) {
    std::string text;
    int run = 1;
    for (int n = 0; n < PictureCells; n++) {
        const ScreenBufferRecord& cell = CellInOrder(picture, n);
        // Three equal cells followed by a different one grow the run to 3 and produce a single
        // line with count 3; the last cell always closes its run.
        if (n + 1 < PictureCells && SameCell(cell, CellInOrder(picture, n + 1))) {
            run++;
            continue;
        }
        text += CellLineText(run, cell.Colour, cell.Glyph) + "\n";
        run = 1;
    }
    return text;
}

bool ParsePictureText(const std::string& text, PictureRecord& picture) {
    PictureRecord read;
    // Reading into a local copy leaves picture untouched on failure.
    if (PaintPictureLines(text, read) != 0) return false;
    picture = read;
    return true;
}

int DamagedPictureLine(const std::string& text) {
    PictureRecord read;
    return PaintPictureLines(text, read);
}

IoFailureRecord WritePictureFile(const std::string& path, const PictureRecord& picture) {
    return ReplaceFileWhole(path, path + PartialFileEnding, PictureFileText(picture));
}

int16_t ReadPictureFile(const std::string& path, PictureRecord& picture) {
    std::string text;
    int16_t code = ReadRegularFile(path, LargestPictureFileBytes, text);
    if (code != IoOk) return code;
    // Any line that cannot be parsed is reported as IoCrcError.
    return ParsePictureText(text, picture) ? IoOk : IoCrcError;
}
