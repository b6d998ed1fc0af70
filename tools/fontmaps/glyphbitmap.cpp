#include "glyphbitmap.h"

#include <fstream>
#include <sstream>
#include <vector>
#include <zlib.h>

const uint16_t Cp437CodePoint[256] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

namespace {

// gzread reads plain files as they are, so one reader serves both kinds.
bool ReadGzipFile(const std::string& path, std::vector<uint8_t>& bytes) {
    gzFile in = gzopen(path.c_str(), "rb");
    if (!in) return false;
    uint8_t chunk[65536];
    int got;
    while ((got = gzread(in, chunk, sizeof chunk)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    bool ok = got == 0;
    gzclose(in);
    return ok;
}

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
    const int count = (mode & 1) ? 512 : 256;
    const bool hasTable = (mode & 6) != 0;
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
            for (int x = 0; x < 8; x++) glyph.Ink[y][x] = (row >> (7 - x)) & 1;
        }
    }
    // Each glyph lists its code points as 16-bit words up to 0xFFFF; after 0xFFFE come
    // combining sequences, which a single cell cannot use.
    size_t at = 4 + size_t(count) * height;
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
            for (int y = 0; y < bbh && std::getline(in, line); y++) {
                for (int x = 0; x < bbw; x++) {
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
    GlyphRecord scaled{glyph.Width * scaleX, glyph.Height * scaleY, {}};
    for (int y = 0; y < scaled.Height; y++)
        for (int x = 0; x < scaled.Width; x++) scaled.Ink[y][x] = glyph.Ink[y / scaleY][x / scaleX];
    return scaled;
}

bool SameGlyph(const GlyphRecord& a, const GlyphRecord& b) {
    if (a.Width != b.Width || a.Height != b.Height) return false;
    for (int y = 0; y < a.Height; y++)
        for (int x = 0; x < a.Width; x++)
            if (a.Ink[y][x] != b.Ink[y][x]) return false;
    return true;
}
