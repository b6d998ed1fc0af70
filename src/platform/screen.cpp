/*
 * Draws into ScreenBuffer, the 80 by 50 grid indexed [column][row], and clips every drawing
 * routine to it cell by cell, so text or boxes running past an edge lose only the cells outside.
 * SaveScreen and RestoreScreen copy the whole grid to and from the single SavedScreen, so a second
 * save before a restore loses the first picture.
 */
#include "platform/screen.h"

#include <cstring>

ScreenGrid ScreenBuffer;
ScreenGrid SavedScreen;
ScreenGrid ShadowScreen;

// An off-grid cell is ignored, not clamped: a call at x = 80 changes nothing.
void PutCell(int x, int y, uint8_t colour, uint8_t glyph) {
    if (x < 0 || x >= ScreenColumns || y < 0 || y >= ScreenRows) return;
    ScreenBuffer[x][y].Glyph = glyph;
    ScreenBuffer[x][y].Colour = colour;
}

// Spaces are skipped so the cell below shows through: "A B" at x = 10 sets columns 10 and 12 and
// leaves 11 as it was.
void WriteText(int x, int y, uint8_t colour, const std::string& text) {
    for (size_t i = 0; i < text.size(); i++) {
        uint8_t c = static_cast<uint8_t>(text[i]);
        if (c != ' ') PutCell(x + static_cast<int>(i), y, colour, c);
    }
}

void WriteTextOpaque(int x, int y, uint8_t colour, const std::string& text) {
    for (size_t i = 0; i < text.size(); i++)
        PutCell(x + static_cast<int>(i), y, colour, static_cast<uint8_t>(text[i]));
}

// Only glyphs change; each cell keeps the colour already painted there.
void WriteGlyphs(int x, int y, const std::string& text) {
    // Callers keep labels inside the grid; the bounds test only guards memory.
    for (size_t i = 0; i < text.size(); i++) {
        int cx = x + static_cast<int>(i);
        if (cx < 0 || cx >= ScreenColumns || y < 0 || y >= ScreenRows) continue;
        ScreenBuffer[cx][y].Glyph = static_cast<uint8_t>(text[i]);
    }
}

void DrawColumn(int x, int top, int bottom, uint8_t colour, uint8_t glyph) {
    for (int y = top; y <= bottom; y++) PutCell(x, y, colour, glyph);
}

void BlankCell(int x, int y) { PutCell(x, y, 0, BlankGlyph); }

void BlankCells(int x1, int y1, int x2, int y2) {
    for (int x = x1; x <= x2; x++)
        for (int y = y1; y <= y2; y++) BlankCell(x, y);
}

// Columns 1..78 and rows 1..48, so the outer ring that DrawTerminalBorder draws stays.
void ClearPlayArea() { BlankCells(1, 1, 78, 48); }

void ClearScreen() {
    for (auto& column : ScreenBuffer)
        for (auto& cell : column) cell = {32, 0};
}

void DrawBoxFrame(int x1, int y1, int x2, int y2, uint8_t colour) {
    for (int x = x1; x <= x2; x++) {
        PutCell(x, y1, colour, 196);
        PutCell(x, y2, colour, 196);
    }
    for (int y = y1; y <= y2; y++) {
        PutCell(x1, y, colour, 179);
        PutCell(x2, y, colour, 179);
    }
    // Corners go last, overwriting the edge glyphs the two loops left in the four corner cells.
    PutCell(x1, y1, colour, 218);
    PutCell(x1, y2, colour, 192);
    PutCell(x2, y1, colour, 191);
    PutCell(x2, y2, colour, 217);
}

void DrawBox(int x1, int y1, int x2, int y2, uint8_t colour) {
    DrawBoxFrame(x1, y1, x2, y2, colour);
    for (int x = x1 + 1; x < x2; x++)
        for (int y = y1 + 1; y < y2; y++) PutCell(x, y, colour, 32);
}

void DrawFilledBox(int x1, int y1, int x2, int y2, uint8_t frameColour, uint8_t fillColour) {
    // The panel counts from 1: its frame sits one cell up and left of the given corners.
    uint8_t frame = static_cast<uint8_t>(frameColour + 16 * fillColour);
    for (int x = x1 - 1; x <= x2 - 1; x++) {
        PutCell(x, y1 - 1, frame, 196);
        PutCell(x, y2 - 1, frame, 196);
    }
    for (int y = y1 - 1; y <= y2 - 1; y++) {
        PutCell(x1 - 1, y, frame, 179);
        PutCell(x2 - 1, y, frame, 179);
    }
    PutCell(x1 - 1, y1 - 1, frame, 218);
    PutCell(x1 - 1, y2 - 1, frame, 192);
    PutCell(x2 - 1, y1 - 1, frame, 191);
    PutCell(x2 - 1, y2 - 1, frame, 217);
    // The fill lies just inside the frame: with x1 = 5 and x2 = 10 the frame takes columns 4 and 9
    // and the full blocks columns 5 to 8.
    for (int x = x1; x <= x2 - 2; x++)
        for (int y = y1; y <= y2 - 2; y++) PutCell(x, y, fillColour, 219);
}

void DrawTerminalBorder(bool blank) {
    for (int x = 1; x <= 78; x++) {
        PutCell(x, 0, 15, 196);
        PutCell(x, 49, 15, 196);
    }
    for (int y = 1; y <= 48; y++) {
        PutCell(0, y, 15, 179);
        PutCell(79, y, 15, 179);
    }
    if (blank) ClearPlayArea();
}

void SaveScreen() { std::memcpy(SavedScreen, ScreenBuffer, sizeof(ScreenGrid)); }

void RestoreScreen() { std::memcpy(ScreenBuffer, SavedScreen, sizeof(ScreenGrid)); }
