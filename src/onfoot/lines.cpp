#include "onfoot/lines.h"

#include <cmath>
#include <cstdlib>

#include "onfoot/grenades.h"
#include "onfoot/onfootworld.h"
#include "onfoot/sceneplace.h"
#include "onfoot/sight.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/walkingmap.h"

int16_t TimeUsed = 0;

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

// How the cells of a line are judged.
enum class LineKind { Open, Sight, Shot };

bool CellBlocks(LineKind kind, int x, int y, bool end) {
    const BaseFieldRecord& cell = WalkingMap[x][y];
    if (kind == LineKind::Sight && SmokeAt(x, y)) return true;
    if (end) return false;
    if (!cell.SeeThrough) return true;
    if (kind == LineKind::Open) return false;
    if (cell.Occupant != NoOccupant) return true;
    return kind == LineKind::Shot && (!IsCellRevealed(x, y) || SmokeAt(x, y));
}

// Two walls meeting at the corner between two diagonal cells close the line.
bool CornerBlocks(int px, int py, int cx, int cy) {
    if (px == cx || py == cy) return false;
    return !WalkingMap[px][cy].SeeThrough && !WalkingMap[cx][py].SeeThrough;
}

// One walk along a line from cell to cell, the long axis a cell each step and the
// short one when its share has built up: lines of fire, sight and throws alike.
struct LineStepRecord {
    int X, Y;
    int Dx, Dy;
    int LongRun, ShortRun;
    bool AlongX;
    int Error;
};

LineStepRecord StartLineStep(int x1, int y1, int x2, int y2) {
    LineStepRecord l{};
    l.X = x1;
    l.Y = y1;
    l.Dx = x2 - x1;
    l.Dy = y2 - y1;
    l.AlongX = std::abs(l.Dx) > std::abs(l.Dy);
    l.LongRun = l.AlongX ? std::abs(l.Dx) : std::abs(l.Dy);
    l.ShortRun = l.AlongX ? std::abs(l.Dy) : std::abs(l.Dx);
    l.Error = l.LongRun / 2;
    return l;
}

void AdvanceLineStep(LineStepRecord& l) {
    l.Error += l.ShortRun;
    if (l.Error >= l.LongRun) {
        l.Error -= l.LongRun;
        l.X += Sign(l.Dx);
        l.Y += Sign(l.Dy);
    } else {
        l.X += l.AlongX ? Sign(l.Dx) : 0;
        l.Y += l.AlongX ? 0 : Sign(l.Dy);
    }
}

// What the aim line paints on each cell the line of fire passes.
struct LinePaintRecord {
    uint8_t Colour, Glyph;
};

bool WalkLine(LineKind kind, int x1, int y1, int x2, int y2, const LinePaintRecord* paint = nullptr) {
    if (!IsOnWalkingMap(x1, y1) || !IsOnWalkingMap(x2, y2)) return false;
    LineStepRecord line = StartLineStep(x1, y1, x2, y2);
    int px = x1, py = y1;
    for (int step = 0; step <= line.LongRun; step++) {
        int cx = line.X, cy = line.Y;
        // The start never blocks the walkers' tests; sight also ignores the target.
        bool start = step == 0, target = step == line.LongRun;
        bool end = start || (target && kind != LineKind::Open);
        // A closed line stays closed: the cells past the block need no look.
        if (CellBlocks(kind, cx, cy, end) || CornerBlocks(px, py, cx, cy)) return false;
        if (paint && IsCellOnScreen(cx, cy)) PutCell(cx - ViewOriginX, cy - ViewOriginY, paint->Colour, paint->Glyph);
        px = cx;
        py = cy;
        AdvanceLineStep(line);
    }
    return true;
}

}  // namespace

bool IsLineOpen(int x1, int y1, int x2, int y2) { return WalkLine(LineKind::Open, x1, y1, x2, y2); }
bool IsBlastLineOpen(int x1, int y1, int x2, int y2) { return IsLineOpen(x1, y1, x2, y2); }
bool CanSee(int x1, int y1, int x2, int y2) { return WalkLine(LineKind::Sight, x1, y1, x2, y2); }
bool IsShotLineClear(int x1, int y1, int x2, int y2) { return WalkLine(LineKind::Shot, x1, y1, x2, y2); }
void DrawAimLine(int x1, int y1, int x2, int y2, uint8_t colour, uint8_t glyph) {
    LinePaintRecord paint{colour, glyph};
    WalkLine(LineKind::Shot, x1, y1, x2, y2, &paint);
}

namespace {

// Whether the flying grenade stops before cell (x, y).
bool StopsThrow(int x, int y) {
    const BaseFieldRecord& cell = WalkingMap[x][y];
    if (!cell.Walkable && !cell.SeeThrough) return true;
    // Tables and the like: one time in two it comes down before them; water and
    // chasms never stop it.
    if (cell.SeeThrough && !cell.Walkable && cell.Glyph != '~' && cell.Glyph != 247 && Random(2) == 0) return true;
    return cell.Occupant != NoOccupant;
}

}  // namespace

void DrawThrowLine(int x1, int y1, int x2, int y2, uint8_t colour, uint8_t glyph, int& endX, int& endY) {
    endX = x1;
    endY = y1;
    if (!IsOnWalkingMap(x1, y1)) return;
    LineStepRecord line = StartLineStep(x1, y1, x2, y2);
    for (int step = 0; step <= line.LongRun; step++) {
        int cx = line.X, cy = line.Y;
        if (!IsOnWalkingMap(cx, cy) || (step > 0 && StopsThrow(cx, cy))) return;
        ShowFlyingGrenade(cx, cy, colour, glyph, cx == x2 && cy == y2);
        endX = cx;
        endY = cy;
        AdvanceLineStep(line);
    }
}

void AddTimeUsed(uint16_t n) { TimeUsed = static_cast<int16_t>(TimeUsed + n > 32000 ? 32000 : TimeUsed + n); }
void SubtractTimeUsed(uint16_t n) { TimeUsed = static_cast<int16_t>(TimeUsed - n < -32000 ? -32000 : TimeUsed - n); }

void AddTimeBudget(uint8_t i, uint16_t n) {
    CharacterRecord* c = CharacterAt(i);
    if (!c) return;
    c->TimeBudget = static_cast<uint16_t>(c->TimeBudget + n > 32000 ? 32000 : c->TimeBudget + n);
}

namespace {

uint16_t ClampToWord(double v) { return static_cast<uint16_t>(v < 0 ? 0 : v > 65535 ? 65535 : v); }

}  // namespace

uint16_t ActionTime(uint16_t t, uint8_t s, uint8_t i) {
    const CharacterRecord* c = CharacterAt(i);
    double e = t;
    if (s > 50) e = std::trunc(50.0 / s * t);
    if (s < 50) e = e + std::trunc((50.0 - s) / 25.0 * t);
    if (c) e = e + std::trunc(c->Stunned / 50.0 * e);
    if (i == 0 && PlayerQuickness > 0) e = e - std::trunc(PlayerQuickness / 200.0 * e);
    return ClampToWord(e);
}

uint16_t StepTime(bool diagonal, uint8_t i) {
    const CharacterRecord* c = CharacterAt(i);
    uint8_t speed = c ? c->Speed : 50;
    double a = ActionTime(diagonal ? 70 : 50, speed, i);
    if (c) a = std::trunc((11.0 - (c->LeftLeg + c->RightLeg) / 200.0 * 10.0) * a);
    if (i == 0 && CarriedWeight > CarryThreshold) {
        double room = static_cast<double>(MaxCarriedWeight) - CarryThreshold;
        double r = room > 0 ? (static_cast<double>(MaxCarriedWeight) - CarriedWeight) / room : 0;
        a = std::trunc((6.0 - 5.0 * r) * a);
        if (a > 65000) a = 65000;
    }
    return ClampToWord(a);
}
