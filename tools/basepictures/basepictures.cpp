// Converts the hand-drawn base pictures from UTF-8 (box-drawing, block and shade characters)
// into data/bases.txt: 46 pictures of 21 lines of 29 code-page-437 bytes, each line ended by
// a line feed, picture k being the block of base number k.
//
// Source layout: a line "@ <base number> <anything>" starts a picture; the next 21 lines are
// the picture, taken as they stand (leading spaces count, missing trailing spaces are padded).
// Outside pictures, empty lines and lines starting with '#' are ignored. The pictures must
// come in order 1..46.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cp437.h"
#include "utf8.h"

namespace {

constexpr int PictureCount = 46;
constexpr int PictureLines = 21;
constexpr int PictureColumns = 29;



// Codes that cannot stand inside a picture line: no glyph (0), or a tab or line break in the file.
bool IsForbiddenCode(int code) { return code == 0 || code == 9 || code == 10 || code == 13; }


bool Fail(const std::string& where, int lineNumber, const std::string& why) {
    std::cerr << where << ":" << lineNumber << ": " << why << "\n";
    return false;
}

// Turns one picture line into exactly 29 code-page-437 bytes.
bool ConvertPictureLine(const std::string& source, const std::string& where, int lineNumber, std::string& out) {
    std::vector<char32_t> chars;
    if (!DecodeUtf8(source, chars)) return Fail(where, lineNumber, "not valid UTF-8");
    if (chars.size() > static_cast<size_t>(PictureColumns))
        return Fail(where, lineNumber, "picture line longer than 29 characters");
    out.clear();
    for (char32_t ch : chars) {
        int code = UnicodeToCp437(ch);
        if (code < 0 || IsForbiddenCode(code)) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(ch));
            return Fail(where, lineNumber, std::string("character ") + hex + " has no code-page-437 glyph for a picture");
        }
        out += static_cast<char>(code);
    }
    out.resize(PictureColumns, ' ');
    return true;
}

// Reads the whole source and gives the 966 picture lines in file order.
bool ConvertSource(std::istream& in, const std::string& where, std::vector<std::string>& lines) {
    std::string text;
    int lineNumber = 0;
    int pictures = 0;
    while (std::getline(in, text)) {
        lineNumber++;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty() || text[0] == '#') continue;
        if (text[0] != '@') return Fail(where, lineNumber, "text outside a picture; start a picture with \"@ <base number>\"");
        int number = 0;
        std::istringstream header(text.substr(1));
        if (!(header >> number) || number != pictures + 1)
            return Fail(where, lineNumber, "expected the picture of base " + std::to_string(pictures + 1));
        for (int l = 0; l < PictureLines; l++) {
            if (!std::getline(in, text)) return Fail(where, lineNumber, "picture ends before its 21st line");
            lineNumber++;
            if (!text.empty() && text.back() == '\r') text.pop_back();
            std::string converted;
            if (!ConvertPictureLine(text, where, lineNumber, converted)) return false;
            lines.push_back(converted);
        }
        pictures++;
    }
    if (pictures != PictureCount)
        return Fail(where, lineNumber, "found " + std::to_string(pictures) + " pictures, the game has 46 bases");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: basepictures <bases.utf8.txt> <data/bases.txt>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    std::vector<std::string> lines;
    if (!ConvertSource(in, argv[1], lines)) return 1;
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[2] << "\n";
        return 1;
    }
    std::cout << "wrote " << lines.size() << " lines to " << argv[2] << "\n";
    return 0;
}
