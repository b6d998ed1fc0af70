// Glyphs the generator draws itself: pictures the 8-pixel font lacks, the line-drawing set
// from its shape rules, the block elements, and the check that frames join across cells.
#pragma once
#include <string>

#include "glyphbitmap.h"

// Where the strokes of line-drawing glyphs run in a cell: first and last row or column
// of the single line and of the two lines of a double line.
struct BoxBandsRecord {
    int SingleColumn[2], LeftColumn[2], RightColumn[2];  // vertical lines
    int SingleRow[2], TopRow[2], BottomRow[2];           // horizontal lines
};

// Lines of an 8 by 8 cell: single lines two pixels wide and one high, double lines
// centred on the cell with a one-pixel gap.
extern const BoxBandsRecord EightPixelBands;

// The codes 179..218 draw lines; 219..223 are the solid and half blocks.
constexpr bool IsLineGlyph(int code) { return code >= 179 && code <= 218; }
constexpr bool IsBlockGlyph(int code) { return code >= 219 && code <= 223; }

// The hand-drawn 8 by 8 picture of a code, false for codes the font has right.
bool HandDrawnGlyph(int code, GlyphRecord& glyph);
// A line-drawing glyph (179..218) built from its arms.
GlyphRecord DrawLineGlyph(int code, int width, int height, const BoxBandsRecord& bands);
// A block element (219..223): the full cell or exactly one half of it.
GlyphRecord DrawBlockGlyph(int code, int width, int height);
// Empty when every line-drawing glyph of a 256-glyph set meets its neighbours exactly,
// otherwise a description of the first seam that breaks.
std::string CheckLineSeams(const GlyphRecord (&glyphs)[256]);
