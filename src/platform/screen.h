// The 80 by 50 cell screen and the primitives every screen draws with.
#pragma once
#include <cstdint>
#include <string>

constexpr int ScreenColumns = 80;
constexpr int ScreenRows = 50;
// Code-page-437 glyphs the screens draw with, named by their pictures.
constexpr uint8_t BlankGlyph = 32;                          // a blank cell: a space in colour 0
constexpr uint8_t Bullet = 7;                               // the round bullet
constexpr uint8_t LightShade = 176, FullBlock = 219;
constexpr uint8_t VerticalLine = 179, HorizontalLine = 196;  // the edges of a single-line box
constexpr uint8_t BigDot = 249;                             // the larger centred dot
constexpr uint8_t Dot = 250;                                // the small centred dot

// The sixteen colours of an attribute, by their names in the text-mode palette:
// a foreground as it stands, a background times 16 (Red + 16 * Blue).
constexpr uint8_t Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6, LightGrey = 7;
constexpr uint8_t DarkGrey = 8, LightBlue = 9, LightGreen = 10, LightCyan = 11, LightRed = 12, LightMagenta = 13;
constexpr uint8_t Yellow = 14, White = 15;

// One cell: a code-page-437 glyph and an attribute (foreground + 16 * background).
struct ScreenBufferRecord {
    uint8_t Glyph;
    uint8_t Colour;
};

// Grids are indexed [column][row] and stored column by column.
using ScreenGrid = ScreenBufferRecord[ScreenColumns][ScreenRows];

extern ScreenGrid ScreenBuffer;  // the picture presented each frame
extern ScreenGrid SavedScreen;   // the one copy a pop-up restores when it closes
extern ScreenGrid ShadowScreen;  // the movie recorder's last frame; a work canvas elsewhere

// Texts are code-page-437 bytes held in std::string.
void PutCell(int x, int y, uint8_t colour, uint8_t glyph);
void WriteText(int x, int y, uint8_t colour, const std::string& text);
void WriteTextOpaque(int x, int y, uint8_t colour, const std::string& text);
void WriteGlyphs(int x, int y, const std::string& text);
// A column of one glyph: column x, rows top..bottom.
void DrawColumn(int x, int top, int bottom, uint8_t colour, uint8_t glyph);
// Blanks cells: a space in colour 0; BlankCells every cell of columns x1..x2, rows y1..y2.
void BlankCell(int x, int y);
void BlankCells(int x1, int y1, int x2, int y2);
void ClearScreen();
// Blanks the play area: the 78 x 48 cells inside the screen's border.
void ClearPlayArea();
// Cell (x, y) lies in columns x1..x2 and rows y1..y2, borders included.
constexpr bool CellWithin(int x, int y, int x1, int y1, int x2, int y2) {
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}
// A clickable item's colour: light cyan while it is the one under the pointer,
// else light blue.
constexpr uint8_t HotColour(uint8_t item, uint8_t hot) { return item == hot ? LightCyan : LightBlue; }
// A single-line frame with its corners at (x1, y1) and (x2, y2); DrawBox also
// fills the inside with spaces of the frame's colour (0 blanks it).
void DrawBoxFrame(int x1, int y1, int x2, int y2, uint8_t colour);
void DrawBox(int x1, int y1, int x2, int y2, uint8_t colour);
void DrawFilledBox(int x1, int y1, int x2, int y2, uint8_t frameColour, uint8_t fillColour);
// The border around the whole screen that the full-screen pages share (glyphs 196
// and 179 in white; the corners stay) and, with `blank`, the inside emptied.
void DrawTerminalBorder(bool blank);

// Pop-ups keep the picture they cover in SavedScreen.
void SaveScreen();
void RestoreScreen();
