// The screens of the base terminals: the drawer every frame calls, and the
// parts every terminal page shares (its colours, the QUIT box, centring, the
// palm scanner and the page a banned player sees).
#pragma once
#include <cstdint>
#include <string>

#include "trade/terminalstate.h"

// The colours of a kind, normal and highlighted; 7 and 15 for an unknown kind.
uint8_t TerminalNormalColour(TerminalKind kind);
uint8_t TerminalHighlightColour(TerminalKind kind);
// The column a text of `length` starts at, centred in `width` cells from `x0`.
int CentredColumn(int width, int length, int x0);
// Writes the text centred that way on a row.
void WriteCentred(int width, int x0, int row, uint8_t colour, const std::string& text);

// The QUIT box at columns 69..77, rows 45..47, highlighted while the mouse is on it.
void DrawQuitBox(TerminalKind kind, uint8_t page);
// Kinds 1 and 2, page 0: place the palm on the scanner.
void DrawPalmScanner(TerminalKind kind);
// The page of every kind once the player is banned from the base.
void DrawBannedPage(TerminalKind kind, uint8_t page);

// Draws the page of the open terminal into ScreenBuffer. The banned flag puts
// the banned page in place of the main page of each kind.
void DrawTerminalScreen(TerminalKind kind, uint8_t page, const std::string& typedNumber, bool banned);

// A picture in the three shades: in each line '1' is glyph 176, '2' 177, '3'
// 178, and a blank leaves the cell as it is.
void DrawShadedPicture(int column, int row, uint8_t colour, const char* const* lines, int count);
