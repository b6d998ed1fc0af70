// Directions and distances in space. World cells run x to the right and y
// downward; a HeadingCode 1..32 is a direction clockwise from up in steps of
// 11.25 degrees (1 up, 9 right, 17 down, 25 left; 0 none). A relative heading
// 1..32 is a heading seen from another: 1 the same way, 17 the opposite.
#pragma once
#include <cstdint>

// World cells of a star system run 1..WorldEdge on both axes.
constexpr int WorldEdge = 46000;
constexpr double DegreesPerRadian = 57.29577951;  // as the headings and bearings are worked out
// The last row and column a ship steps onto: the motion keeps the player's ship
// within 1..LastShipCell, computer ships within 6..LastShipCell.
constexpr int LastShipCell = WorldEdge - 1;
constexpr bool IsInsideWorld(int x, int y) { return x >= 1 && x <= WorldEdge && y >= 1 && y <= WorldEdge; }

inline uint16_t AbsDiff(uint16_t a, uint16_t b) { return a > b ? a - b : b - a; }
int SignOf(double x);

// The heading of an angle in degrees clockwise from up (0..360).
uint8_t HeadingFromAngle(double angle);
// The direction of an offset of dx, dy cells in degrees clockwise from up: 90
// right, 180 down (and for no offset at all), 270 left.
double AngleOfOffset(double dx, double dy);
// The heading from cell (x1, y1) toward cell (x2, y2); 0 toward the cell itself.
// The guns and pilots ask it of their near neighbours many times a frame, so
// the headings toward the cells up to 63 off on both axes come from a table
// worked out at program start, inline.
constexpr int NearHeadingOffset = 63;
constexpr int NearHeadingSpan = 2 * NearHeadingOffset + 1;
extern const uint8_t* const NearHeadingTable;  // [(dx + 63) x 127 + dy + 63]
uint8_t FarHeadingTowards(int dx, int dy);
inline uint8_t HeadingTowards(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
    int dx = int(x2) - x1, dy = int(y2) - y1;
    if (static_cast<unsigned>(dx + NearHeadingOffset) < unsigned(NearHeadingSpan) &&
        static_cast<unsigned>(dy + NearHeadingOffset) < unsigned(NearHeadingSpan))
        return NearHeadingTable[(dx + NearHeadingOffset) * NearHeadingSpan + dy + NearHeadingOffset];
    return FarHeadingTowards(dx, dy);
}

// A box of offsets from a cell, MinDx..MaxDx by MinDy..MaxDy; empty when a
// minimum lies above its maximum.
struct OffsetBoxRecord {
    int MinDx = 1, MaxDx = 0, MinDy = 1, MaxDy = 0;
};
// The smallest box that holds every offset of up to `reach` (0..63) cells
// along both axes toward which HeadingTowards gives `heading` (0..32): a
// search for ships in a narrow arc need look no farther. Empty for a heading
// or reach outside those.
OffsetBoxRecord HeadingReachBox(uint8_t heading, int reach);
// The smallest box holding both.
OffsetBoxRecord UniteBoxes(const OffsetBoxRecord& a, const OffsetBoxRecord& b);

uint8_t OppositeHeading(uint8_t h);
// Turns heading b by relative heading a (symmetric).
uint8_t AddHeadings(uint8_t a, uint8_t b);
// The relative heading of a seen from b; equal headings give 1.
uint8_t HeadingDifference(uint8_t a, uint8_t b);
// Steps between two headings the shorter way round, 0..16.
uint8_t HeadingDistance(uint8_t a, uint8_t b);
// True when turning counter-clockwise reaches `to` in fewer steps; false when
// either heading lies outside 1..32.
bool TurnLeftIsShorter(uint8_t from, uint8_t to);
// A heading turned one step at a time, 32 wrapping to 1 and 1 to 32.
uint8_t RotateHeading(bool clockwise, uint8_t heading, uint8_t steps);
// Whether a gun facing `firing` may fire toward `towards`: exactly along it,
// or else within one step either side.
bool IsHeadingInArc(uint8_t firing, uint8_t towards, bool exact);

// Whether heading h lies on the clockwise span from lo to hi, both included
// (a span whose lo is above hi wraps past 32).
bool IsHeadingInSpan(uint8_t lo, uint8_t hi, uint8_t h);
// Moves (x, y) one cell toward the direction, in eight directions: the cell
// next to a ship where its shot or missile starts.
void StepOneCell(uint8_t direction, uint16_t& x, uint16_t& y);

// The side of a ship (1 front, 2 right, 3 rear, 4 left) that a relative
// heading strikes; boundary headings fall either way at even chance. Applied
// to an absolute heading it gives the nearest main direction (1 up .. 4 left).
uint8_t HitSide(uint8_t relativeHeading);
// Exchanges 1 and 3, 2 and 4, 5 and 7, 6 and 8; 0 for anything else.
uint8_t OppositeDirection(uint8_t d);

// The coordinate moved to the point six cells ahead along the heading, on an
// octagon; unchanged for a heading outside 1..32.
uint16_t AimMarkCoordinate(bool isXAxis, uint16_t coordinate, uint8_t heading);

// The distance of an offset of dx, dy (both 0 or more) on an octagon: the
// longer minus the shorter plus the shorter times 1.414.
inline double OctagonalDistance(double dx, double dy) {
    if (dx == 0) return dy;
    if (dy == 0) return dx;
    double shorter = dx < dy ? dx : dy, longer = dx < dy ? dy : dx;
    return (longer - shorter) + shorter * 1.414;
}

// The game's one distance on cells: the longer axis difference minus the
// shorter plus the shorter times 1.414. Both x values come first. Inline, as
// the guns and pilots of a battle measure thousands a frame.
inline double CellDistanceReal(uint16_t x1, uint16_t x2, uint16_t y1, uint16_t y2) {
    return OctagonalDistance(AbsDiff(x1, x2), AbsDiff(y1, y2));
}
inline uint16_t CellDistance(uint16_t x1, uint16_t x2, uint16_t y1, uint16_t y2) {
    // The axis difference is whole, so truncating the sum truncates the diagonal part.
    // A diagonal across the whole coordinate range would pass 65535: it stays there.
    double d = CellDistanceReal(x1, x2, y1, y2);
    return d >= 65535.0 ? 65535 : static_cast<uint16_t>(d);  // never negative: the cast truncates
}
double PointDistance(double x1, double x2, double y1, double y2);

// Puts the glyph on every screen cell of the straight line, both ends included.
void DrawCellLine(int x1, int y1, int x2, int y2, uint8_t colour, uint8_t glyph);
