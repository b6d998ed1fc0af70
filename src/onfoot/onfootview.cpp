#include "onfoot/onfootview.h"

#include <cmath>
#include <cstdlib>

#include "onfoot/combat.h"
#include "onfoot/onfootworld.h"
#include "onfoot/sight.h"
#include "onfoot/statusline.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/video.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/geometry.h"
#include "world/walkingmap.h"

uint16_t DarknessSeed = 1;

namespace {

// The view the wipes work on: everything inside the screen frame.
constexpr int ViewLeft = 1, ViewRight = 78, ViewTop = 1, ViewBottom = 48;

// The straight-line distance between two cells, rounded down.
int StraightDistance(int x1, int y1, int x2, int y2) {
    int dx = x1 - x2, dy = y1 - y2;
    return static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

// A cell whose game distance to (x, y) lies in [r, r + 8]: the band a ring
// step looks at.
bool InRingBand(int column, int row, int x, int y, int r) {
    int d = CellDistance(static_cast<uint16_t>(column), static_cast<uint16_t>(x), static_cast<uint16_t>(row),
                         static_cast<uint16_t>(y));
    return d >= r && d <= r + 8;
}

void DrawEmptyFrame() {
    for (int column = 0; column < ScreenColumns; column++)
        for (int row = 0; row < ScreenRows; row++) PutCell(column, row, 0, BlankGlyph);
    for (int column = 1; column <= 78; column++) {
        PutCell(column, 0, White, 196);
        PutCell(column, 49, White, 196);
    }
    for (int row = 1; row <= 48; row++) {
        PutCell(0, row, White, 179);
        PutCell(79, row, White, 179);
    }
}

// Copies ring i from ShadowScreen; false when the ring held no cell.
bool CopyRing(int x, int y, int i) {
    bool copied = false;
    for (int column = ViewLeft; column <= ViewRight; column++)
        for (int row = ViewTop; row <= ViewBottom; row++)
            if (StraightDistance(column, row, x, y) == i && InRingBand(column, row, x, y, i)) {
                ScreenBuffer[column][row] = ShadowScreen[column][row];
                copied = true;
            }
    return copied;
}

// Blanks the cells beyond r within the band; false when none was blanked.
bool BlankBeyond(int x, int y, int r) {
    bool blanked = false;
    for (int column = ViewLeft; column <= ViewRight; column++)
        for (int row = ViewTop; row <= ViewBottom; row++)
            if (StraightDistance(column, row, x, y) > r && InRingBand(column, row, x, y, r)) {
                ScreenBuffer[column][row] = {BlankGlyph, 0};
                blanked = true;
            }
    return blanked;
}

bool EscHeld() { return KeyHeld[KeyEsc]; }

// The lit area of a blinded player: within `clear` all is seen; out to `dark`
// a ragged fringe, drawn per cell.
struct SightRadii {
    int Clear, Dark;
};

SightRadii SightOfBlindness(uint8_t blinded) {
    int v = blinded < 50 ? 50 : blinded > 91 ? 91 : blinded;
    int clear = 85 - v;
    return {clear < 0 ? 0 : clear, 93 - v};
}

bool CellLit(int x, int y, const SightRadii& sight, int fringe) {
    int dx = std::abs(x - PlayerX), dy = std::abs(y - PlayerY);
    if (dx > sight.Dark || dy > sight.Dark) return false;
    int d = CellDistance(static_cast<uint16_t>(x), PlayerX, static_cast<uint16_t>(y), PlayerY);
    if (d < sight.Clear) return true;
    if (d > sight.Dark || d >= 256) return false;
    int e = StraightDistance(x, y, PlayerX, PlayerY);
    return e <= sight.Clear || sight.Dark - e - fringe > 0;
}

}  // namespace

void DrawDarkness() {
    if (Characters.empty() || Characters[0].Blinded == 0) {
        // Sight come back clears the darkness of the last blind frame, so
        // nobody stays unseen on a cell that was dark.
        for (auto& column : WalkingMap)
            for (BaseFieldRecord& cell : column) cell.Dark = false;
        return;
    }
    SightRadii sight = SightOfBlindness(Characters[0].Blinded);
    SeedRandom(DarknessSeed);
    for (int x = 1; x <= WalkingMapWidth; x++)
        for (int y = 1; y <= WalkingMapHeight; y++) {
            BaseFieldRecord& cell = WalkingMap[x][y];
            cell.Dark = false;
            // Drawn for every cell, shown or not, so each cell keeps its number.
            int fringe = Random(8) + 1;
            int column = x - ViewOriginX, row = y - ViewOriginY;
            if (column < 1 || column > 78 || row < 1 || row > 48) continue;
            if (CellLit(x, y, sight, fringe)) continue;
            PutCell(column, row, 0, BlankGlyph);
            cell.Dark = true;
        }
    SeedRandomFromClock();
}

void RedrawOnFootView() {
    UpdateSightAndDoors();
    DrawWalkingMap();
    if (AboardInFlight()) DrawStarsOnWalkingMap();
    DrawBlood();
    DrawGroundObjects();
    DrawCharacters(CombatMode);
    DrawSmoke();
    if (IsCellOnScreen(PlayerX, PlayerY)) PutCell(PlayerX - ViewOriginX, PlayerY - ViewOriginY, 2, GameOver ? '%' : 7);
    DrawDarkness();
    if (GameOver)
        DrawScreenBorder();
    else
        DrawStatusLine();
}

void RingWipeOpen(int x, int y) {
    DrawEmptyFrame();
    if (IsCellOnScreen(PlayerX, PlayerY)) PutCell(x, y, 2, 7);
    PresentScreen();
    ClearKeys();
    for (int i = 0; i < 10; i++) {
        PollInput();
        if (!EscHeld()) DelayMs(150);
    }
    for (int ring = 0;; ring++) {
        bool copied = CopyRing(x, y, ring);
        PollInput();
        if (EscHeld() || !copied) break;
        PresentScreen();
        PumpEvents();
        DelayMs(50);
    }
    ClearKeys();
}

void RingWipeClose(int x, int y) {
    ClearKeys();
    bool escaped = false;
    for (int r = 100;; r--) {
        bool blanked = BlankBeyond(x, y, r);
        PollInput();
        escaped = EscHeld();
        if (escaped || r == 0) break;
        if (blanked) {
            PresentScreen();
            PumpEvents();
            WaitAndRecordFrame(50);
        }
    }
    if (!escaped) {
        PresentScreen();
        for (int i = 0; i < 10; i++) {
            WaitAndRecordFrame(100);
        }
    }
    ClearKeys();
}
