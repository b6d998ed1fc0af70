// Turns a plain drawing and its colour map into a quest picture (.img): the
// 78 x 48 cells of a picture in the cell lines the game reads, runs of equal
// cells going on across the ends of rows.
//
// questpictures <drawing> <colours> <out.img>
// Drawing: 48 lines of UTF-8 (box-drawing, block and shade characters), each
// padded with blanks to 78 characters. Colours: lines "= <key> <attribute>"
// name the keys (an attribute is foreground + 16 x background), then 48 lines
// of 78 keys, one per cell. Lines beginning with '#' are comments in both.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cp437.h"
#include "platform/celllines.h"
#include "utf8.h"

namespace {

constexpr int Columns = 78, Rows = 48;

struct CellRecord {
    uint8_t Colour = 0;
    uint8_t Glyph = ' ';
    bool operator==(const CellRecord&) const = default;
};

bool Fail(const std::string& where, int line, const std::string& why) {
    std::cerr << where << ":" << line << ": " << why << "\n";
    return false;
}

// The lines of a file that are not comments.
bool ReadLines(const std::string& path, std::vector<std::pair<int, std::string>>& lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(path, 0, "cannot be read");
    std::string line;
    for (int number = 1; std::getline(in, line); number++) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '#') continue;
        lines.push_back({number, line});
    }
    return true;
}

bool ReadDrawing(const std::string& path, std::vector<CellRecord>& cells) {
    std::vector<std::pair<int, std::string>> lines;
    if (!ReadLines(path, lines)) return false;
    if (lines.size() != Rows) return Fail(path, 0, "a drawing has 48 lines");
    for (int y = 0; y < Rows; y++) {
        std::vector<char32_t> chars;
        if (!DecodeUtf8(lines[y].second, chars)) return Fail(path, lines[y].first, "not valid UTF-8");
        if (chars.size() > Columns) return Fail(path, lines[y].first, "wider than 78 characters");
        for (size_t x = 0; x < chars.size(); x++) {
            int code = UnicodeToCp437(chars[x]);
            if (code <= 0 || code == 9 || code == 10 || code == 13)
                return Fail(path, lines[y].first, "a character the pictures cannot hold");
            cells[static_cast<size_t>(y * Columns) + x].Glyph = static_cast<uint8_t>(code);
        }
    }
    return true;
}

bool ReadColours(const std::string& path, std::vector<CellRecord>& cells) {
    std::vector<std::pair<int, std::string>> lines;
    if (!ReadLines(path, lines)) return false;
    std::map<char, int> keys;
    int y = 0;
    for (const auto& [number, line] : lines) {
        if (!line.empty() && line[0] == '=') {
            std::istringstream legend(line.substr(1));
            char key = 0;
            int colour = -1;
            if (!(legend >> key >> colour) || colour < 0 || colour > 255) return Fail(path, number, "a bad key");
            keys[key] = colour;
            continue;
        }
        if (y == Rows) return Fail(path, number, "more than 48 rows of keys");
        if (line.size() != Columns) return Fail(path, number, "a row of keys has 78 keys");
        for (int x = 0; x < Columns; x++) {
            auto found = keys.find(line[static_cast<size_t>(x)]);
            if (found == keys.end()) return Fail(path, number, "a key with no colour");
            cells[static_cast<size_t>(y * Columns + x)].Colour = static_cast<uint8_t>(found->second);
        }
        y++;
    }
    return y == Rows || Fail(path, 0, "a colour map has 48 rows of keys");
}

std::string PictureLines(const std::vector<CellRecord>& cells) {
    std::string out;
    int run = 1;
    for (size_t i = 0; i < cells.size(); i++) {
        if (i + 1 < cells.size() && cells[i] == cells[i + 1]) {
            run++;
            continue;
        }
        out += CellLineText(run, cells[i].Colour, cells[i].Glyph) + "\n";
        run = 1;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: questpictures <drawing> <colours> <out.img>\n";
        return 2;
    }
    std::vector<CellRecord> cells(static_cast<size_t>(Columns * Rows));
    if (!ReadDrawing(argv[1], cells) || !ReadColours(argv[2], cells)) return 1;
    std::ofstream out(argv[3], std::ios::binary);
    out << PictureLines(cells);
    return out.good() ? 0 : 1;
}
