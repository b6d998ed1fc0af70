/*
 * Works out headings, heading arithmetic, single cell steps and octagonal distances on the world
 * grid, and draws straight lines of screen cells. AngleOfOffset gives degrees, and
 * HeadingFromAngle cuts them into the 32 headings. NearHeadings runs both for every offset within
 * 63 cells to fill the table HeadingTowards reads. BoxHeadings then builds the per-heading search
 * boxes from that same table. The two namespace-scope tables are initialised in the order they are
 * defined, so the heading table exists before the boxes read it.
 */
#include "world/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/random.h"
#include "platform/screen.h"

namespace {

// Offsets of the aim mark six cells ahead, by heading 1..32.
constexpr int8_t AimOffsetX[33] = {0,  0,  1,  2,  3,  4,  5,  6,  6,  6,  6,  6,  5,  4,  3,  2, 1,
                                   0, -1, -2, -3, -4, -5, -6, -6, -6, -6, -6, -5, -4, -3, -2, -1};
// Heading 9 reads X 6 and Y 0, six cells right; heading 17 reads 0 and 6, six cells down. Index 0
// is unused.
constexpr int8_t AimOffsetY[33] = {0, -6, -6, -6, -5, -4, -3, -2, -1, 0,  1,  2,  3,  4,  5,  6, 6,
                                   6, 6,  6,  5,  4,  3,  2,  1,  0, -1, -2, -3, -4, -5, -6, -6};

// Used to reject heading 0 and values above 32 before they index the tables or the heading
// arithmetic.
bool IsHeading(int h) { return h >= 1 && h <= 32; }

// Wraps any whole number into 1..32.
uint8_t WrapHeading(int h) { return static_cast<uint8_t>(((h - 1) % 32 + 32) % 32 + 1); }

}  // namespace

// Zero and NaN both give 0, since both comparisons are false.
int SignOf(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

namespace {
// Where heading k (2..32) ends, in degrees clockwise from up; heading 1 takes
// the rest of the circle.
double HeadingEnd(int k) { return 11.25 * k - 5.625; }
}  // namespace

uint8_t HeadingFromAngle(double angle) {
    // Heading 1 runs from 354.375 past 0 up to 5.625, so it is taken first. Any angle at or above
    // 354.375, or any negative angle, also lands here.
    if (angle >= 354.375 || angle < 5.625) return 1;
    // NaN fails both comparisons above, so it is caught here and also gives 1.
    if (std::isnan(angle)) return 1;
    // The first heading whose end lies beyond the angle: guessed by division,
    // then settled by the same comparisons a walk through them would make.
    int k = std::clamp(static_cast<int>((angle + 5.625) / 11.25) + 1, 2, 32);
    while (k > 2 && angle < HeadingEnd(k - 1)) k--;
    while (k < 32 && angle >= HeadingEnd(k)) k++;
    // For 100 degrees the guess is 10. The end of heading 9, 95.625, lies below the angle and the
    // end of heading 10, 106.875, lies above it, so neither loop moves and the result is 10.
    return static_cast<uint8_t>(k);
}

double AngleOfOffset(double dx, double dy) {
    // Because y runs downward, a negative dy is up. For dx 1 and dy -1, atan gives -45 and the
    // angle is 45, up and to the right. For dx -1 and dy -1 it is 270 + 45 = 315.
    if (dx > 0) return dy == 0 ? 90 : 90 + std::atan(dy / dx) * DegreesPerRadian;
    if (dx < 0) return dy == 0 ? 270 : 270 + std::atan(dy / dx) * DegreesPerRadian;
    // A zero offset also gives 180; HeadingOfOffset screens that case out first.
    return dy < 0 ? 0 : 180;
}

namespace {

// Only the zero offset gives heading 0.
uint8_t HeadingOfOffset(double dx, double dy) { return dx == 0 && dy == 0 ? 0 : HeadingFromAngle(AngleOfOffset(dx, dy)); }

// Filled before main starts; nothing asks for a heading while the program's
// globals are still being set up.
std::array<uint8_t, NearHeadingSpan * NearHeadingSpan> NearHeadings() {
    std::array<uint8_t, NearHeadingSpan * NearHeadingSpan> t{};
    // The index is dx-major: offset (0, -1) sits at 63 × 127 + 62.
    for (int dx = -NearHeadingOffset; dx <= NearHeadingOffset; dx++)
        for (int dy = -NearHeadingOffset; dy <= NearHeadingOffset; dy++)
            t[(dx + NearHeadingOffset) * NearHeadingSpan + dy + NearHeadingOffset] = HeadingOfOffset(dx, dy);
    return t;
}
const std::array<uint8_t, NearHeadingSpan * NearHeadingSpan> NearHeadingValues = NearHeadings();

}  // namespace

// Exposes the table's storage so the inline HeadingTowards can read it without a call.
const uint8_t* const NearHeadingTable = NearHeadingValues.data();

OffsetBoxRecord UniteBoxes(const OffsetBoxRecord& a, const OffsetBoxRecord& b) {
    // A box counts as empty by its x bounds; the default record has both axes empty.
    if (a.MinDx > a.MaxDx) return b;
    if (b.MinDx > b.MaxDx) return a;
    return {std::min(a.MinDx, b.MinDx), std::max(a.MaxDx, b.MaxDx), std::min(a.MinDy, b.MinDy),
            std::max(a.MaxDy, b.MaxDy)};
}

namespace {

// Per heading 0..32 and reach 0..63, from the near headings: the offsets of
// each ring widen the box of their heading, and a reach holds all the rings
// within it.
using HeadingBoxTable = std::array<std::array<OffsetBoxRecord, NearHeadingOffset + 1>, 33>;

HeadingBoxTable BoxHeadings() {
    // Every box starts as the empty default, so the first union at a slot simply takes the single
    // offset.
    HeadingBoxTable boxes{};
    for (int dx = -NearHeadingOffset; dx <= NearHeadingOffset; dx++)
        for (int dy = -NearHeadingOffset; dy <= NearHeadingOffset; dy++) {
            // Heading 0 occurs only at offset (0, 0), so its only box sits at ring 0.
            uint8_t h = NearHeadingValues[(dx + NearHeadingOffset) * NearHeadingSpan + dy + NearHeadingOffset];
            // The ring is the larger axis distance: offset (3, -5) lies on ring 5.
            int ring = std::max(std::abs(dx), std::abs(dy));
            boxes[h][ring] = UniteBoxes(boxes[h][ring], {dx, dx, dy, dy});
        }
    for (auto& byReach : boxes)
        for (int r = 1; r <= NearHeadingOffset; r++) byReach[r] = UniteBoxes(byReach[r], byReach[r - 1]);
    return boxes;
}
const HeadingBoxTable HeadingBoxes = BoxHeadings();

}  // namespace

OffsetBoxRecord HeadingReachBox(uint8_t heading, int reach) {
    // Out-of-range arguments give the default empty box instead of an index past the table.
    if (heading > 32 || reach < 0 || reach > NearHeadingOffset) return {};
    return HeadingBoxes[heading][reach];
}

uint8_t FarHeadingTowards(int dx, int dy) { return HeadingOfOffset(dx, dy); }

// 16 gives 32 and 17 gives 1.
uint8_t OppositeHeading(uint8_t h) { return h + 16 > 32 ? h - 16 : h + 16; }

uint8_t AddHeadings(uint8_t a, uint8_t b) {
    // Relative heading 1 means no turn, hence the -1. For a 5 and b 30 the sum is 34, which wraps
    // to 2. A single subtraction is enough while both inputs lie in 1..32.
    int sum = a + b - 1;
    return static_cast<uint8_t>(sum > 32 ? sum - 32 : sum);
}

// For a 3 and b 30: 3 - 30 + 1 = -26 wraps to 6. Going clockwise from 30 to 3 takes five steps,
// and relative 1 means none.
uint8_t HeadingDifference(uint8_t a, uint8_t b) { return WrapHeading(a - b + 1); }

uint8_t HeadingDistance(uint8_t a, uint8_t b) {
    // The clockwise steps run 0..31; the shorter way round is the smaller of those and 32 minus
    // them. For 2 and 31 the clockwise count is 29, so the result is 3.
    int clockwise = WrapHeading(b - a + 1) - 1;
    return static_cast<uint8_t>(std::min(clockwise, 32 - clockwise));
}

bool TurnLeftIsShorter(uint8_t from, uint8_t to) {
    if (!IsHeading(from) || !IsHeading(to)) return false;
    // From 5 to 3 the count is 2; from 3 to 5 it is 3 - 5 + 32 = 30. Opposite headings tie at 16
    // and give false. Equal headings give 0 against 32, so true.
    int counterClockwise = from - to + (to > from ? 32 : 0);
    int clockwise = 32 - counterClockwise;
    return counterClockwise < clockwise;
}

uint8_t RotateHeading(bool clockwise, uint8_t heading, uint8_t steps) {
    for (int i = 0; i < steps; i++) {
        if (clockwise)
            heading = heading >= 32 ? 1 : heading + 1;
        else
            heading = heading <= 1 ? 32 : heading - 1;
    }
    return heading;
}

bool IsHeadingInArc(uint8_t firing, uint8_t towards, bool exact) {
    if (firing == towards) return true;
    if (exact) return false;
    // Headings 1 and 32 are neighbours across the wrap, which the plain comparison below cannot
    // see.
    if (towards == 1) return firing == 32 || firing == 2;
    if (towards == 32) return firing == 31 || firing == 1;
    // For towards in 2..31 this accepts firing from towards - 1 to towards + 1.
    return firing + 1 >= towards && firing <= towards + 1;
}

bool IsHeadingInSpan(uint8_t lo, uint8_t hi, uint8_t h) {
    if (lo <= hi) return lo <= h && h <= hi;
    // A wrapping span such as lo 30 and hi 3 holds 30, 31, 32, 1, 2 and 3.
    return h >= lo || h <= hi;
}

void StepOneCell(uint8_t direction, uint16_t& x, uint16_t& y) {
    int dx = 0, dy = 0;
    // Straight directions take five headings each and diagonals three: 31..3 up, 4..6 up-right,
    // 7..11 right, and so on round. Direction 0 falls into the up group.
    if (direction <= 3 || direction >= 31) dy = -1;
    else if (direction <= 6) dx = 1, dy = -1;
    else if (direction <= 11) dx = 1;
    else if (direction <= 14) dx = 1, dy = 1;
    else if (direction <= 19) dy = 1;
    else if (direction <= 22) dx = -1, dy = 1;
    else if (direction <= 27) dx = -1;
    else dx = -1, dy = -1;
    // The sum is cast back to 16 bits, so a step left from 0 gives 65535.
    x = static_cast<uint16_t>(x + dx);
    y = static_cast<uint16_t>(y + dy);
}

uint8_t HitSide(uint8_t r) {
    if (!IsHeading(r)) return 0;
    if (r >= 30 || r <= 4) return 1;
    // Headings 5, 13, 21 and 29 lie on the boundary between two sides.
    if (r == 5) return Random(2) == 0 ? 1 : 2;
    if (r <= 12) return 2;
    if (r == 13) return Random(2) == 0 ? 2 : 3;
    if (r <= 20) return 3;
    if (r == 21) return Random(2) == 0 ? 3 : 4;
    if (r <= 28) return 4;
    // Every other valid value has returned above, so only 29 reaches here.
    return Random(2) == 0 ? 4 : 1;  // 29
}

uint8_t OppositeDirection(uint8_t d) {
    switch (d) {
        case 1: return 3;
        case 2: return 4;
        case 3: return 1;
        case 4: return 2;
        case 5: return 7;
        case 6: return 8;
        case 7: return 5;
        case 8: return 6;
        default: return 0;
    }
}

uint16_t AimMarkCoordinate(bool isXAxis, uint16_t coordinate, uint8_t heading) {
    if (!IsHeading(heading)) return coordinate;
    return static_cast<uint16_t>(coordinate + (isXAxis ? AimOffsetX[heading] : AimOffsetY[heading]));
}

double PointDistance(double x1, double x2, double y1, double y2) {
    // The absolute values give OctagonalDistance the nonnegative differences it requires.
    return OctagonalDistance(std::fabs(x1 - x2), std::fabs(y1 - y2));
}

void DrawCellLine(int x1, int y1, int x2, int y2, uint8_t colour, uint8_t glyph) {
    int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    int stepX = SignOf(x2 - x1), stepY = SignOf(y2 - y1);
    bool alongX = dx >= dy;
    int longer = alongX ? dx : dy, shorter = alongX ? dy : dx;
    // The error term starts at half the longer axis, so the short-axis steps fall midway. From
    // (0,0) to (4,2) it draws (0,0), (1,1), (2,1), (3,2) and (4,2).
    int x = x1, y = y1, error = longer / 2;
    // The first cell is drawn before the loop, so a line whose ends coincide draws that one cell.
    PutCell(x, y, colour, glyph);
    for (int i = 0; i < longer; i++) {
        error += shorter;
        if (error >= longer) {
            error -= longer;
            if (alongX) y += stepY; else x += stepX;
        }
        if (alongX) x += stepX; else y += stepY;
        PutCell(x, y, colour, glyph);
    }
}
