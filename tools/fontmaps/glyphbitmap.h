// Glyph pictures as the font-map generator handles them, and the fonts it reads them from.
#pragma once
#include <cstdint>
#include <map>
#include <string>

constexpr int MaxGlyphSize = 16;

// One glyph: which pixels of its Width x Height cell are inked.
struct GlyphRecord {
    int Width = 0;
    int Height = 0;
    bool Ink[MaxGlyphSize][MaxGlyphSize] = {};  // [row][column]
};

// A font read from disk: its glyphs and, for every Unicode code point it covers, the glyph
// drawn for it (the first one listed when a font names a code point twice).
struct SourceFontRecord {
    int Width = 0;
    int Height = 0;
    int GlyphCount = 0;
    GlyphRecord Glyphs[8192];
    std::map<uint32_t, int> GlyphOfCodePoint;
};


// PC Screen Font version 1 (8 pixels wide), gzip-compressed or plain, with its Unicode table.
bool ReadPsfFont(const std::string& path, SourceFontRecord& font, std::string& error);
// Bitmap Distribution Format with ISO 10646 encodings; every glyph is placed in the
// font's bounding box.
bool ReadBdfFont(const std::string& path, SourceFontRecord& font, std::string& error);

// The glyph of a code point, false when the font has none.
bool FindGlyph(const SourceFontRecord& font, uint32_t codePoint, GlyphRecord& glyph);

// Every pixel repeated across x by scaleX and down by scaleY.
GlyphRecord ScaleGlyph(const GlyphRecord& glyph, int scaleX, int scaleY);
bool SameGlyph(const GlyphRecord& a, const GlyphRecord& b);
