// Packs a hand-drawn base map (UTF-8 text, tools/basemaps/maps/<n>.txt) into the
// game's scrambled data/<n>.bas after checking it with the game's own rules, and
// unpacks a stored map into the source form again.
//
//   basemaps pack <n> <source.txt> <n.bas>     refuses a map that breaks a rule
//   basemaps unpack <n> <n.bas> <source.txt>
//   basemaps check <n> <n.bas>
//   basemaps compose <n> <source.txt>        a regular map composed from the base's tables
//   basemaps ship pack|unpack|check <t> ...  the interior layouts of ship type t (data/<t>.shp)
//
// The source form is described in README.md.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "compose.h"
#include "cp437.h"
#include "onfoot/basemap.h"
#include "onfoot/basemapcheck.h"
#include "onfoot/shiplayoutcheck.h"
#include "onfoot/shipscene.h"
#include "platform/scrambler.h"
#include "utf8.h"
#include "world/shiptypes.h"

namespace {

// Every glyph, colour and kind row of a base map is checked against and padded to this width.
constexpr int Width = WalkingMapWidth;
// Section headers of the source form, in the order they must appear; a ship source uses only the
// first three.
const char* const LayerNames[4] = {"@glyphs", "@colours", "@kinds", "@reserved"};

// Prints "where:line: why" to stderr and returns false, so callers can write "return Fail(...)"
// or, with the comma operator, "return Fail(...), 1" to get an exit code.
bool Fail(const std::string& where, int line, const std::string& why) {
    std::cerr << where << ":" << line << ": " << why << "\n";
    return false;
}

// Reads the whole file in binary, so CR bytes and bytes past ASCII arrive unchanged; false only
// when the file cannot be opened.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// The result is the stream's state after writing, so a failed open or a failed write both give
// false.
bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// The source split into its header (legend) and its four layers of 84 lines.
struct SourceRecord {
    std::map<int, char> Legend;  // glyph -> colour letter for '.'
    std::vector<std::string> Layers[4];
    int FirstLine[4] = {0, 0, 0, 0};  // line number of each layer's first line
};

// Parses a "legend " line after its six-character prefix as pairs of a glyph and a colour letter,
// skipping spaces between pairs; a later entry for the same glyph replaces an earlier one, and
// legend lines may come anywhere outside a layer.
bool ReadLegend(const std::string& line, const std::string& where, int number, SourceRecord& src) {
    std::vector<char32_t> chars;
    if (!DecodeUtf8(line.substr(6), chars)) return Fail(where, number, "not valid UTF-8");
    for (size_t i = 0; i < chars.size();) {
        if (chars[i] == ' ') {
            i++;
            continue;
        }
        int glyph = UnicodeToCp437(chars[i]);
        // Fails on a character with no code-page-437 code, on a glyph at the end of the line
        // without its letter, and on a letter outside a..r.
        if (glyph < 0 || i + 1 >= chars.size() || chars[i + 1] < 'a' || chars[i + 1] > 'r')
            return Fail(where, number, "a legend entry is a glyph followed by its colour letter a..r");
        src.Legend[glyph] = static_cast<char>(chars[i + 1]);
        i += 2;
    }
    return true;
}

// Splits the text into the legend and the layers. Once a header is seen, the next layerLines lines
// are taken as they stand; between layers only blank lines, '#' comments, legend lines and the
// next header in order are allowed.
bool SplitSource(const std::string& text, const std::string& where, SourceRecord& src, int layers = 4,
                 int layerLines = MapLayerLines) {
    std::istringstream in(text);
    std::string line;
    int number = 0, layer = -1;
    // A space glyph gets colour letter 'a' unless a legend line names another.
    src.Legend[' '] = 'a';
    while (std::getline(in, line)) {
        number++;
        // Drops a trailing CR so files with CRLF line ends read the same as LF files.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Inside a layer nothing is interpreted, so a row that begins with '#' or is blank still
        // counts as a row.
        if (layer >= 0 && src.Layers[layer].size() < static_cast<size_t>(layerLines)) {
            src.Layers[layer].push_back(line);
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("legend ", 0) == 0) {
            if (!ReadLegend(line, where, number, src)) return false;
            continue;
        }
        if (layer + 1 < layers && line == LayerNames[layer + 1]) {
            layer++;
            src.FirstLine[layer] = number + 1;
            continue;
        }
        // Anything else, including a header out of order or text after the last layer, ends the
        // split with an error.
        return Fail(where, number, "expected " + std::string(layer + 1 < layers ? LayerNames[layer + 1] : "the end"));
    }
    // A file that ends before a layer is full fails here, reporting the number of the last line
    // read.
    for (int k = 0; k < layers; k++)
        if (src.Layers[k].size() != static_cast<size_t>(layerLines))
            return Fail(where, number, std::string(LayerNames[k]) + " needs " + std::to_string(layerLines) + " lines");
    return true;
}

// The glyph rows in code page 437, each padded to the map's width with spaces.
bool ConvertGlyphs(const SourceRecord& src, const std::string& where, std::vector<std::string>& out) {
    // Each row is decoded from UTF-8 and mapped character by character to code page 437; the width
    // check counts characters, not UTF-8 bytes, and short rows are padded with spaces.
    for (int y = 0; y < MapLayerLines; y++) {
        std::vector<char32_t> chars;
        int number = src.FirstLine[0] + y;
        if (!DecodeUtf8(src.Layers[0][y], chars)) return Fail(where, number, "not valid UTF-8");
        if (chars.size() > static_cast<size_t>(Width)) return Fail(where, number, "longer than 88 columns");
        std::string row;
        for (char32_t ch : chars) {
            int code = UnicodeToCp437(ch);
            if (code < 0) return Fail(where, number, "a character without a code-page-437 glyph");
            row += static_cast<char>(code);
        }
        row.resize(Width, ' ');
        out.push_back(row);
    }
    return true;
}

// '.' and the columns past a colour row's end take the legend's colour of the glyph
// drawn there; kind rows are padded with 'X', the outside.
bool ConvertColoursAndKinds(const SourceRecord& src, const std::string& where, std::vector<std::string>& out) {
    // Colour rows are padded with '.' first so that columns past the row's end are filled from the
    // legend like any written '.'. The lookup reads out[y], so the glyph rows must already fill
    // out[0..MapLayerLines-1], which Pack ensures by calling ConvertGlyphs first.
    for (int y = 0; y < MapLayerLines; y++) {
        std::string row = src.Layers[1][y];
        int number = src.FirstLine[1] + y;
        if (row.size() > static_cast<size_t>(Width)) return Fail(where, number, "longer than 88 columns");
        row.resize(Width, '.');
        for (int x = 0; x < Width; x++) {
            if (row[x] != '.') continue;
            // Example: with a legend entry giving glyph g the letter 'c', a '.' above g becomes
            // 'c'; a '.' above a space with no legend line for it becomes 'a'.
            auto glyph = static_cast<uint8_t>(out[y][x]);
            auto it = src.Legend.find(glyph);
            if (it == src.Legend.end())
                return Fail(where, number, "column " + std::to_string(x + 1) + ": no legend colour for glyph " +
                                               std::to_string(glyph));
            row[x] = it->second;
        }
        out.push_back(row);
    }
    // Kind rows get no legend lookup; a short row is filled with 'X'.
    for (int y = 0; y < MapLayerLines; y++) {
        std::string row = src.Layers[2][y];
        if (row.size() > static_cast<size_t>(Width)) return Fail(where, src.FirstLine[2] + y, "longer than 88 columns");
        row.resize(Width, 'X');
        out.push_back(row);
    }
    return true;
}

// Reserved rows keep their marks; trailing blanks go, so that a packed map unpacks
// and packs again to the same bytes.
void ConvertReserved(const SourceRecord& src, std::vector<std::string>& out) {
    // Reserved rows get no width check and no padding.
    for (const std::string& line : src.Layers[3]) {
        std::string row = line;
        while (!row.empty() && row.back() == ' ') row.pop_back();
        out.push_back(row);
    }
}

// Every line ends with a newline, the last one included.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Prints at most the first 60 faults CheckBaseMap finds and a count of the rest; true only when
// there are none.
bool ReportFaults(int base, const std::string& where, const std::vector<std::string>& lines) {
    auto faults = CheckBaseMap(base, lines);
    constexpr size_t shown = 60;
    for (size_t i = 0; i < faults.size() && i < shown; i++) std::cerr << where << ": " << DescribeFault(faults[i]) << "\n";
    if (faults.size() > shown) std::cerr << where << ": and " << faults.size() - shown << " more faults\n";
    return faults.empty();
}

// Returns 0 on success and 1 on any failure. The layers are appended to lines in file order
// (glyphs, colours, kinds, reserved), and the map is checked before anything is written, so a
// refused map leaves the target file untouched.
int Pack(int base, const std::string& source, const std::string& stored) {
    std::string text;
    if (!ReadFile(source, text)) return Fail(source, 0, "cannot be read"), 1;
    SourceRecord src;
    std::vector<std::string> lines;
    if (!SplitSource(text, source, src) || !ConvertGlyphs(src, source, lines) ||
        !ConvertColoursAndKinds(src, source, lines))
        return 1;
    ConvertReserved(src, lines);
    if (!ReportFaults(base, source, lines)) {
        std::cerr << source << ": not packed\n";
        return 1;
    }
    // Scrambled with BaseLayoutKind; ReadStored unscrambles with the same kind.
    if (!WriteFile(stored, ScrambleFileText(BaseLayoutKind, JoinLines(lines)))) return Fail(stored, 0, "cannot be written"), 1;
    return 0;
}

// Fails only when the unscrambled text holds more than MapFileLines lines; a file with fewer lines
// passes here, and Unpack refuses it by its own count.
bool ReadStored(const std::string& stored, std::vector<std::string>& lines) {
    std::string text;
    if (!ReadFile(stored, text)) return Fail(stored, 0, "cannot be read");
    if (!SplitMapLines(UnscrambleFileText(BaseLayoutKind, text), MapFileLines, lines))
        return Fail(stored, 0, "holds more lines than a base map");
    return true;
}

// out arrives holding the header comment and is extended by value. Glyph rows are turned back from
// code page 437 into UTF-8, the other layers are copied as stored; colours come out cell by cell,
// so the written source needs no legend, and reserved rows come out without their trailing blanks.
bool WriteSource(const std::vector<std::string>& lines, std::string out, const std::string& source) {
    for (int k = 0; k < 4; k++) {
        out += std::string(LayerNames[k]) + "\n";
        for (int y = 0; y < MapLayerLines; y++) {
            const std::string& line = lines[k * MapLayerLines + y];
            if (k != 0) {
                out += line + "\n";
                continue;
            }
            for (char c : line) AppendUtf8(out, Cp437ToUnicode[static_cast<uint8_t>(c)]);
            out += "\n";
        }
    }
    // The || turns a failed write into a printed message and false.
    return WriteFile(source, out) || Fail(source, 0, "cannot be written");
}

// Needs exactly MapFileLines lines, since WriteSource indexes k * MapLayerLines + y for all four
// layers.
int Unpack(int base, const std::string& stored, const std::string& source) {
    std::vector<std::string> lines;
    if (!ReadStored(stored, lines)) return 1;
    if (lines.size() != static_cast<size_t>(MapFileLines)) return Fail(stored, 0, "is not a base map"), 1;
    return WriteSource(lines, "# Base " + std::to_string(base) + ", unpacked from " + stored + "\n", source) ? 0 : 1;
}

// Writes the source of a composed map; a map that breaks a rule is not written.
int Compose(int base, const std::string& source) {
    // ComposeBaseMap returns no lines only for a base outside 1..46; otherwise failure is empty or
    // names what did not fit.
    std::string failure;
    std::vector<std::string> lines = ComposeBaseMap(base, failure);
    if (lines.empty()) return Fail(source, 0, "not a base"), 1;
    if (!failure.empty() || !ReportFaults(base, source, lines)) {
        if (!failure.empty()) std::cerr << source << ": " << failure << "\n";
        // A map that fails is still written, to the target name plus ".failed", so what was
        // composed can be looked at.
        WriteSource(lines, "# FAILED\n", source + ".failed");
        std::cerr << source << ": not written; what was composed is in " << source << ".failed\n";
        return 1;
    }
    // The area letters are only comments; SplitSource skips '#' lines outside the layers.
    std::string header = "# Base " + std::to_string(base) + ", composed by `basemaps compose` from its strips, staff posts\n"
                         "# and profile; areas: A field, B shipyard, C exchange, D bar, E Mercenaries' Guild,\n"
                         "# F Merchants' Guild, G hotel lobby, K hotel room, H autodoc, J store, I range, U government.\n";
    return WriteSource(lines, header, source) ? 0 : 1;
}

// Exit code 0 when the stored map passes CheckBaseMap, 1 when it cannot be read or has faults.
int Check(int base, const std::string& stored) {
    std::vector<std::string> lines;
    if (!ReadStored(stored, lines)) return 1;
    return ReportFaults(base, stored, lines) ? 0 : 1;
}

// Ship interior layouts: three layers of LayoutHeight lines, at most LayoutWidth
// wide. A space in the glyph or colour layer keeps what lies under the ship (the
// landing field, the stars); kind rows run to the layout's width, 'X' outside.
std::string TrimRight(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// SetShipInteriorGeometry is called first because it decides LayoutHeight and LayoutWidth for the
// type; each of the three layers must hold exactly LayoutHeight lines. Glyph and colour rows are
// stored trimmed of trailing spaces, kind rows padded with 'X' to the full width.
bool ConvertShipSource(const std::string& text, const std::string& where, int type, std::vector<std::string>& lines) {
    SetShipInteriorGeometry(static_cast<uint8_t>(type), false);
    int h = LayoutHeight, w = LayoutWidth;
    SourceRecord src;
    if (!SplitSource(text, where, src, 3, h)) return false;
    for (int y = 0; y < h; y++) {
        std::vector<char32_t> chars;
        int number = src.FirstLine[0] + y;
        if (!DecodeUtf8(src.Layers[0][y], chars)) return Fail(where, number, "not valid UTF-8");
        std::string row;
        for (char32_t ch : chars) {
            int code = UnicodeToCp437(ch);
            if (code < 0) return Fail(where, number, "a character without a code-page-437 glyph");
            row += static_cast<char>(code);
        }
        // The width is checked after conversion, when each character is one byte, and before
        // trimming, so trailing spaces also count toward it.
        if (row.size() > static_cast<size_t>(w)) return Fail(where, number, "wider than the layout");
        lines.push_back(TrimRight(row));
    }
    for (int y = 0; y < h; y++) {
        std::string row = TrimRight(src.Layers[1][y]);
        if (row.size() > static_cast<size_t>(w)) return Fail(where, src.FirstLine[1] + y, "wider than the layout");
        lines.push_back(row);
    }
    for (int y = 0; y < h; y++) {
        std::string row = src.Layers[2][y];
        if (row.size() > static_cast<size_t>(w)) return Fail(where, src.FirstLine[2] + y, "wider than the layout");
        row.resize(static_cast<size_t>(w), 'X');
        lines.push_back(row);
    }
    return true;
}

// The same report as ReportFaults, with the faults of CheckShipLayout for the type.
bool ReportShipFaults(int type, const std::string& where, const std::vector<std::string>& lines) {
    auto faults = CheckShipLayout(static_cast<uint8_t>(type), lines);
    constexpr size_t shown = 60;
    for (size_t i = 0; i < faults.size() && i < shown; i++) std::cerr << where << ": " << DescribeFault(faults[i]) << "\n";
    if (faults.size() > shown) std::cerr << where << ": and " << faults.size() - shown << " more faults\n";
    return faults.empty();
}

// Fails only on more than MostShipLayoutLines lines; the exact count for a type is checked by the
// unpack command.
bool ReadStoredShip(const std::string& stored, std::vector<std::string>& lines) {
    std::string text;
    if (!ReadFile(stored, text)) return Fail(stored, 0, "cannot be read");
    if (!SplitMapLines(UnscrambleFileText(ShipLayoutKind, text), MostShipLayoutLines, lines))
        return Fail(stored, 0, "holds more lines than a ship's layout");
    return true;
}

// args is the command line without the program name: args[0] is "ship", args[1] the action and
// args[2] the type, which atoi reads as 0 when it is not a number. A wrong action or argument
// count prints the usage text and returns 2.
int ShipCommand(const std::vector<std::string>& args) {
    int type = std::atoi(args[2].c_str());
    if (args[1] == "pack" && args.size() == 5) {
        std::string text;
        std::vector<std::string> lines;
        if (!ReadFile(args[3], text)) return Fail(args[3], 0, "cannot be read"), 1;
        if (!ConvertShipSource(text, args[3], type, lines)) return 1;
        if (!ReportShipFaults(type, args[3], lines)) return std::cerr << args[3] << ": not packed\n", 1;
        if (!WriteFile(args[4], ScrambleFileText(ShipLayoutKind, JoinLines(lines)))) return Fail(args[4], 0, "cannot be written"), 1;
        return 0;
    }
    std::vector<std::string> lines;
    // Exit code 0 only when the stored layout can be read and CheckShipLayout finds no fault.
    if (args[1] == "check" && args.size() == 4) return ReadStoredShip(args[3], lines) && ReportShipFaults(type, args[3], lines) ? 0 : 1;
    if (args[1] == "unpack" && args.size() == 5) {
        if (!ReadStoredShip(args[3], lines)) return 1;
        // The geometry must be set before LayoutHeight is read; a height of 0, or a line count
        // other than three layers of that height, is refused.
        SetShipInteriorGeometry(static_cast<uint8_t>(type), false);
        if (LayoutHeight == 0 || lines.size() != static_cast<size_t>(3 * LayoutHeight))
            return Fail(args[3], 0, "is not a layout of type " + args[2]), 1;
        std::string out = "# Interior of ship type " + args[2] + ", unpacked from " + args[3] + "\n";
        for (int k = 0; k < 3; k++) {
            out += std::string(LayerNames[k]) + "\n";
            for (int y = 0; y < LayoutHeight; y++) {
                const std::string& line = lines[static_cast<size_t>(k * LayoutHeight + y)];
                // Colour and kind rows are copied as stored, so the trimmed colour rows come back
                // short.
                if (k == 0)
                    for (char c : line) AppendUtf8(out, Cp437ToUnicode[static_cast<uint8_t>(c)]);
                else
                    out += line;
                out += "\n";
            }
        }
        return WriteFile(args[4], out) ? 0 : (Fail(args[4], 0, "cannot be written"), 1);
    }
    std::cerr << "usage: basemaps ship pack <t> <source.txt> <t.shp> | unpack <t> <t.shp> <source.txt> | check <t> <t.shp>\n";
    return 2;
}

}  // namespace

// Ship commands are dispatched before any base number is read, since their second argument is a
// ship type. A base outside 1..46 or fewer than three arguments prints the usage text and returns
// 2; a known command with the wrong count of arguments falls through to "unknown command".
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 3 && args[0] == "ship") return ShipCommand(args);
    int base = args.size() >= 2 ? std::atoi(args[1].c_str()) : 0;
    if (base < 1 || base > 46 || args.size() < 3) {
        std::cerr << "usage: basemaps pack <n> <source.txt> <n.bas> | unpack <n> <n.bas> <source.txt> | check <n> <n.bas>\n";
        return 2;
    }
    if (args[0] == "pack" && args.size() == 4) return Pack(base, args[2], args[3]);
    if (args[0] == "unpack" && args.size() == 4) return Unpack(base, args[2], args[3]);
    if (args[0] == "check" && args.size() == 3) return Check(base, args[2]);
    if (args[0] == "compose" && args.size() == 3) return Compose(base, args[2]);
    std::cerr << "basemaps: unknown command\n";
    return 2;
}
