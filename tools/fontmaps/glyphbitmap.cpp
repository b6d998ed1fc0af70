/*
 * Loads bitmap fonts into a SourceFontRecord and compares glyph pictures. ReadPsfFont decodes a
 * PSF version 1 file, plain or gzip, through ReadGzipFile. ReadBdfFont parses a BDF text file line
 * by line. Both fill Glyphs in file order and map code points to glyph indices. FindGlyph then
 * copies a glyph out by code point, and ScaleGlyph and SameGlyph work on single GlyphRecords.
 */
#include "glyphbitmap.h"

#include <fstream>
#include <sstream>
#include <vector>
#include <zlib.h>

namespace {

// gzread reads plain files as they are, so one reader serves both kinds.
bool ReadGzipFile(const std::string& path, std::vector<uint8_t>& bytes) {
    gzFile in = gzopen(path.c_str(), "rb");
    if (!in) return false;
    uint8_t chunk[65536];
    int got;
    while ((got = gzread(in, chunk, sizeof chunk)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    // gzread returns 0 at the end of the data and a negative value on error, so only a clean end
    // counts as success; bytes are appended to whatever the vector already held.
    bool ok = got == 0;
    gzclose(in);
    return ok;
}

// Gives 0..15 for a hex digit of either case and -1 for anything else, which the BDF reader treats
// as no ink.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ReadPsfFont(const std::string& path, SourceFontRecord& font, std::string& error) {
    std::vector<uint8_t> data;
    if (!ReadGzipFile(path, data)) {
        error = "cannot read " + path;
        return false;
    }
    if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04) {
        error = path + " is not a PSF version 1 font";
        return false;
    }
    const uint8_t mode = data[2];
    const int height = data[3];
    // Bit 0 of the mode selects 512 glyphs instead of 256, and either of bits 1 and 2 marks a
    // Unicode table; a font without a table is refused.
    const int count = (mode & 1) ? 512 : 256;
    const bool hasTable = (mode & 6) != 0;
    // The whole bitmap block must be present: with 256 glyphs of height 16 that is 4 + 256 * 16 =
    // 4100 bytes before the table.
    if (height < 1 || height > MaxGlyphSize || !hasTable || data.size() < 4 + size_t(count) * height) {
        error = path + " has no Unicode table or is cut short";
        return false;
    }
    font.Width = 8;
    font.Height = height;
    font.GlyphCount = count;
    font.GlyphOfCodePoint.clear();
    for (int g = 0; g < count; g++) {
        GlyphRecord& glyph = font.Glyphs[g];
        glyph = GlyphRecord{8, height, {}};
        for (int y = 0; y < height; y++) {
            uint8_t row = data[4 + g * height + y];
            // Each row is one byte with the leftmost pixel in the high bit, so 0x80 inks only x =
            // 0.
            for (int x = 0; x < 8; x++) glyph.Ink[y][x] = (row >> (7 - x)) & 1;
        }
    }
    // Each glyph lists its code points as 16-bit words up to 0xFFFF; after 0xFFFE come
    // combining sequences, which a single cell cannot use.
    size_t at = 4 + size_t(count) * height;
    // Words are little-endian; reading stops when fewer than two bytes remain, leaving any later
    // glyphs without code points.
    for (int g = 0; g < count && at + 1 < data.size(); g++) {
        bool inSequence = false;
        while (at + 1 < data.size()) {
            uint16_t word = uint16_t(data[at] | (data[at + 1] << 8));
            at += 2;
            if (word == 0xFFFF) break;
            if (word == 0xFFFE) inSequence = true;
            else if (!inSequence) font.GlyphOfCodePoint.emplace(word, g);
        }
    }
    return true;
}

bool ReadBdfFont(const std::string& path, SourceFontRecord& font, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    // Resetting the record starts GlyphCount at 0 and drops any earlier code-point mapping.
    font = SourceFontRecord{};
    int boxX = 0, boxY = 0;  // offset of the bounding box from the origin
    std::string line;
    int encoding = -1, bbw = 0, bbh = 0, bbx = 0, bby = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "FONTBOUNDINGBOX") {
            words >> font.Width >> font.Height >> boxX >> boxY;
        } else if (key == "ENCODING") {
            words >> encoding;
        } else if (key == "BBX") {
            words >> bbw >> bbh >> bbx >> bby;
        } else if (key == "BITMAP") {
            // The size is checked only when a bitmap starts, so FONTBOUNDINGBOX must come before
            // the first BITMAP.
            if (font.Width < 1 || font.Width > MaxGlyphSize || font.Height < 1 || font.Height > MaxGlyphSize) {
                error = path + " has no usable FONTBOUNDINGBOX";
                return false;
            }
            if (font.GlyphCount == int(std::size(font.Glyphs))) {
                error = path + " has more glyphs than the generator holds";
                return false;
            }
            GlyphRecord& glyph = font.Glyphs[font.GlyphCount];
            glyph = GlyphRecord{font.Width, font.Height, {}};
            // Row 0 of the cell is the top of the bounding box.
            const int top = (font.Height + boxY) - (bby + bbh);
            const int left = bbx - boxX;
            // Exactly bbh hex lines are read; the ENDCHAR line after them goes back to the outer
            // loop, which ignores keys it does not know.
            for (int y = 0; y < bbh && std::getline(in, line); y++) {
                for (int x = 0; x < bbw; x++) {
                    // Pixel x sits in hex digit x / 4 at bit 3 - x % 4; for x = 5 that is digit 1,
                    // bit 2. Missing or non-hex digits leave the pixel blank.
                    size_t digit = size_t(x / 4);
                    int value = digit < line.size() ? HexDigit(line[digit]) : -1;
                    if (value < 0 || !((value >> (3 - x % 4)) & 1)) continue;
                    int cx = left + x, cy = top + y;
                    if (cx < 0 || cx >= font.Width || cy < 0 || cy >= font.Height) {
                        error = path + ": glyph " + std::to_string(encoding) + " leaves the bounding box";
                        return false;
                    }
                    glyph.Ink[cy][cx] = true;
                }
            }
            if (encoding >= 0) font.GlyphOfCodePoint.emplace(uint32_t(encoding), font.GlyphCount);
            font.GlyphCount++;
            // Resetting the encoding keeps a glyph with no ENCODING line from taking the previous
            // glyph's code point.
            encoding = -1;
        }
    }
    if (font.GlyphCount == 0) {
        error = path + " holds no glyphs";
        return false;
    }
    return true;
}

bool FindGlyph(const SourceFontRecord& font, uint32_t codePoint, GlyphRecord& glyph) {
    auto found = font.GlyphOfCodePoint.find(codePoint);
    if (found == font.GlyphOfCodePoint.end()) return false;
    glyph = font.Glyphs[found->second];
    return true;
}

GlyphRecord ScaleGlyph(const GlyphRecord& glyph, int scaleX, int scaleY) {
    // The scaled size must stay within MaxGlyphSize, since Ink holds no more. Each target pixel
    // reads its source by integer division, so with scaleX 2, column 5 reads column 2.
    GlyphRecord scaled{glyph.Width * scaleX, glyph.Height * scaleY, {}};
    for (int y = 0; y < scaled.Height; y++)
        for (int x = 0; x < scaled.Width; x++) scaled.Ink[y][x] = glyph.Ink[y / scaleY][x / scaleX];
    return scaled;
}

bool SameGlyph(const GlyphRecord& a, const GlyphRecord& b) {
    if (a.Width != b.Width || a.Height != b.Height) return false;
    // Only pixels inside Width x Height are compared; ink beyond them does not matter.
    for (int y = 0; y < a.Height; y++)
        for (int x = 0; x < a.Width; x++)
            if (a.Ink[y][x] != b.Ink[y][x]) return false;
    return true;
}
