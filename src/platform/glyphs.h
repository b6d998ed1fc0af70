// The layout shared by every font map: which glyph sits in which of its 16 by 16 cells.
#pragma once
#include <cstdint>

struct GlyphLayoutRecord {
    uint8_t Codes[256];       // code drawn in font-map cell row * 16 + column
    int16_t Positions[256];   // first cell holding a code, -1 for none
};

constexpr GlyphLayoutRecord BuildGlyphLayout() {
    GlyphLayoutRecord t{};
    for (int p = 0; p < 256; p++) {
        // Blank cells where the codes without a picture (0, 9, 10, 13) would sit, and in the last cell.
        if (p == 0 || p == 9 || p == 10 || p == 13 || p == 255)
            t.Codes[p] = 32;
        else
            t.Codes[p] = static_cast<uint8_t>(p <= 31 ? p : p + 1);
    }
    for (int c = 0; c < 256; c++) {
        t.Positions[c] = -1;
        for (int p = 0; p < 256 && t.Positions[c] < 0; p++)
            if (t.Codes[p] == c) t.Positions[c] = static_cast<int16_t>(p);
    }
    return t;
}

inline constexpr GlyphLayoutRecord GlyphLayout = BuildGlyphLayout();
inline constexpr const uint8_t (&GlyphTable)[256] = GlyphLayout.Codes;

// The font-map cell of a code, scanning the table row by row; -1 for 0, 9, 10 and 13.
constexpr int GlyphPosition(uint8_t code) { return GlyphLayout.Positions[code]; }
