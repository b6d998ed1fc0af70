/*
 * Writes and reads the cell-line text form. CellLineText adds the "x"+count+"c" prefix only for
 * runs. ParseCellLine reads the count through ParseDecimal, bounded by maxCount, and ParseCellText
 * tries the plain form before the escaped one.
 */
#include "platform/celllines.h"

namespace {

bool BreaksLine(uint8_t glyph) { return glyph == 10 || glyph == 13; }

std::string CellText(uint8_t colour, uint8_t glyph) {
    std::string text = std::to_string(colour);
    if (BreaksLine(glyph)) return text + "/" + std::to_string(glyph);
    return text + static_cast<char>(glyph);
}

// One cell written as attribute and glyph, plain or escaped.
bool ParseCellText(const std::string& line, std::size_t from, CellLineRecord& cell) {
    // A cell needs at least one digit and one glyph byte.
    if (line.size() < from + 2) return false;
    uint32_t colour = 0, glyph = 0;
    std::size_t last = line.size() - 1;
    // Plain form: everything except the last byte must be an attribute from 0 to 255, and the last
    // byte is the glyph. "7A" gives 7 and 'A'; "77" gives 7 and '7'. In "7/10", "7/1" is not a
    // number, so the escaped form is tried and gives 7 and 10.
    if (ParseDecimal(line, from, last, 255, colour)) {
        glyph = static_cast<uint8_t>(line[last]);
    } else {
        std::size_t slash = line.find('/', from);
        if (slash == std::string::npos || !ParseDecimal(line, from, slash, 255, colour) ||
            !ParseDecimal(line, slash + 1, line.size(), 255, glyph))
            return false;
    }
    cell.Colour = static_cast<uint8_t>(colour);
    cell.Glyph = static_cast<uint8_t>(glyph);
    return true;
}

}  // namespace

std::string CellLineText(int count, uint8_t colour, uint8_t glyph) {
    if (count == 1) return CellText(colour, glyph);
    return "x" + std::to_string(count) + "c" + CellText(colour, glyph);
}

bool ParseDecimal(const std::string& text, std::size_t from, std::size_t to, uint32_t max, uint32_t& value) {
    if (from >= to || to > text.size()) return false;
    uint64_t v = 0;
    for (std::size_t i = from; i < to; i++) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<uint64_t>(c - '0');
        // Checking after each digit keeps the value small. With max 255, "256" fails at its third
        // digit.
        if (v > max) return false;
    }
    value = static_cast<uint32_t>(v);
    return true;
}

bool ParseCellLine(const std::string& line, int maxCount, CellLineRecord& cell) {
    // A line that does not start with 'x' is a single cell; an empty line fails the length check
    // in ParseCellText.
    if (line.empty() || line[0] != 'x') {
        cell.Count = 1;
        return maxCount >= 1 && ParseCellText(line, 0, cell);
    }
    std::size_t c = line.find('c');
    uint32_t count = 0;
    // "x78c7A" reads count 78 between the 'x' and the first 'c'. A maxCount below 1 rejects every
    // run.
    if (c == std::string::npos || maxCount < 1 || !ParseDecimal(line, 1, c, static_cast<uint32_t>(maxCount), count) ||
        count == 0)
        return false;
    cell.Count = static_cast<int>(count);
    return ParseCellText(line, c + 1, cell);
}
