// Small helpers of the casino's tests: keys pressed for one routine call and
// the screen read cell by cell.
#pragma once
#include <initializer_list>
#include <string>

#include "platform/input.h"
#include "platform/screen.h"

// The keys read as fresh presses until ReleaseCasinoKeys.
inline void PressCasinoKeys(std::initializer_list<int> keys) {
    for (int k = 0; k <= KeyCount; k++) KeyHeld[k] = false;
    for (int k : keys) {
        KeyHeld[k] = true;
        KeyRepeat[k] = 25;
    }
}
inline void ReleaseCasinoKeys() { PressCasinoKeys({}); }

inline uint8_t GlyphAt(int x, int y) { return ScreenBuffer[x][y].Glyph; }
inline uint8_t ColourAt(int x, int y) { return ScreenBuffer[x][y].Colour; }
// Text written over a filled box shows the filling where its spaces are:
// read full blocks as spaces.
inline std::string WordsText(int x, int y, int length) {
    std::string s;
    for (int i = 0; i < length; i++) {
        uint8_t g = ScreenBuffer[x + i][y].Glyph;
        s += g == 219 ? ' ' : static_cast<char>(g);
    }
    return s;
}
inline std::string CellsText(int x, int y, int length) {
    std::string s;
    for (int i = 0; i < length; i++) s += static_cast<char>(ScreenBuffer[x + i][y].Glyph);
    return s;
}
