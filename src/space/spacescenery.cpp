/*
 * Draws the fixed scenery of the space view in world cells through PutWorldCell, which drops any
 * cell outside the view. DrawJumpPointVortices and DrawBases paint shapes that do not blink.
 * DrawBaseLights advances BlinkCounter once per call and colours the blinking lights, the plain
 * nav-point markers and the jump-point rings by its phase: 1..40 dark, 51..60 bright, the rest
 * dim. BasePictureColour picks each picture character's colour from the base kind, and a few base
 * numbers get their own area maps keyed on picture line and column.
 */
#include "space/spacescenery.h"

#include <initializer_list>

#include "platform/random.h"
#include "platform/screen.h"
#include "space/spacescene.h"
#include "space/spaceview.h"
#include "world/bases.h"
#include "world/starmap.h"

// Reset to 0 at the end of DrawBaseLights once it reaches 70, so the drawing code sees values
// 1..70 and one cycle lasts 70 calls.
uint8_t BlinkCounter = 0;

namespace {

// Each vortex cell draws its own random colour, so the disc changes from frame to frame; every
// call also advances the shared Random generator.
void PutVortexCell(int x, int y, uint8_t glyph) { PutWorldCell(x, y, RandomJumpPointColour(), glyph); }

// A disc centred on (x, y): rows y-1..y+1 span x-3..x+3, rows y±2 span x-2..x+2, and rows y±3 span
// x-1..x+1, with different glyphs on the top and bottom rows.
void DrawVortex(int x, int y) {
    for (int d = -1; d <= 1; d++) {
        PutVortexCell(x + d, y - 3, '.');
        PutVortexCell(x + d, y + 3, '\'');
        for (int c = -3; c <= 3; c++) PutVortexCell(x + c, y + d, ':');
    }
    for (int d = -2; d <= 2; d++) {
        PutVortexCell(x + d, y - 2, ':');
        PutVortexCell(x + d, y + 2, ':');
    }
}

// Inclusive bounds; an empty list returns false.
bool InRanges(int value, std::initializer_list<std::pair<int, int>> ranges) {
    for (auto [from, to] : ranges)
        if (value >= from && value <= to) return true;
    return false;
}

// An inclusive rectangle in the 1-based picture line and column numbers that BasePictureColour
// receives.
struct Area {
    int LineFrom, LineTo, ColumnFrom, ColumnTo;
};

bool InAreas(int line, int column, std::initializer_list<Area> areas) {
    for (const Area& a : areas)
        if (line >= a.LineFrom && line <= a.LineTo && column >= a.ColumnFrom && column <= a.ColumnTo) return true;
    return false;
}

bool IsDust(uint8_t ch) { return ch == '\'' || ch == '.' || ch == ':' || ch == '`'; }
bool IsIn(uint8_t ch, const char* set) {
    for (const char* p = set; *p; p++)
        if (static_cast<uint8_t>(*p) == ch) return true;
    return false;
}

uint8_t GardenWorldColour(uint8_t baseNumber, uint8_t ch, int line) {
    if (IsDust(ch)) return 9;
    if (ch == '*') return 15;
    bool framed = baseNumber == 18 || baseNumber == 33;
    int top = framed ? 2 : 1, bottom = framed ? 20 : 21;
    return line == top || line == bottom ? 15 : 2;
}

uint8_t Base30Colour(uint8_t ch, int line, int column) {
    if (line == 1 || line == 21) return 15;
    bool yellow = InAreas(line, column,
                          {{6, 18, 5, 10}, {9, 9, 11, 11}, {10, 15, 15, 20}, {13, 13, 22, 22}, {15, 15, 22, 22},
                           {16, 16, 20, 20}, {3, 6, 18, 24}, {7, 9, 25, 27}});
    bool green = InAreas(line, column, {{6, 8, 15, 16}, {17, 19, 13, 17}, {2, 3, 6, 8}});
    if (IsDust(ch)) return yellow ? 14 : 9;
    if (ch == '*') return 15;
    return green ? 2 : 8;
}

// The bright areas work both ways: dust is 14 inside them and 9 outside, while solid characters
// are 8 inside and 2 outside.
uint8_t CapitalPlanetColour(uint8_t ch, int line, int column) {
    if (line == 1 || line == 21) return 15;
    bool bright = InAreas(line, column, {{3, 3, 6, 10}, {4, 4, 4, 14}, {5, 6, 3, 21}, {7, 7, 5, 19}, {8, 8, 6, 17},
                                         {9, 9, 9, 14}});
    if (IsDust(ch)) return bright ? 14 : 9;
    if (ch == '*') return 15;
    return bright ? 8 : 2;
}

// Types 1..3 each have a dim and a peak colour. Any other type stays 8 for the whole cycle, as
// every type does during 1..40.
uint8_t LightColour(uint8_t type) {
    if (InRanges(BlinkCounter, {{1, 40}})) return 8;
    bool peak = InRanges(BlinkCounter, {{51, 60}});
    switch (type) {
    case 1: return peak ? 12 : 4;
    case 2: return peak ? 14 : 6;
    case 3: return peak ? 11 : 9;
    default: return 8;
    }
}

// By the blink phase: dark, then the two colours of a marker.
uint8_t PhaseColour(uint8_t dim, uint8_t bright) {
    if (BlinkCounter <= 40) return 8;
    // For example, BlinkCounter 55 gives bright and 45 gives dim.
    return InRanges(BlinkCounter, {{51, 60}}) ? bright : dim;
}

// Twelve offsets about 20 cells from the centre, so the ring is drawn as twelve separate markers
// rather than a closed circle.
constexpr int NavRingOffsets[12][2] = {{0, -20}, {11, -17}, {17, -10}, {20, 0},   {11, 17},  {17, 10},
                                    {0, 20},  {-11, 17}, {-17, 10}, {-20, 0}, {-11, -17}, {-17, -10}};

// JumpFlash above 30 makes the ring blink in the phase colours, 1..30 holds it at 12, and 0 leaves
// it at a steady 8.
void DrawRing(const NavPointRecord& nav) {
    uint8_t colour = 8;
    if (nav.JumpFlash > 30)
        colour = PhaseColour(6, 14);
    else if (nav.JumpFlash > 0)
        colour = 12;
    for (const auto& offset : NavRingOffsets) PutWorldCell(nav.X + offset[0], nav.Y + offset[1], colour, 233);
}

}  // namespace

uint8_t RandomJumpPointColour() {
    // The cases pair up, so colours 1, 9 and 0 each take two of the seven values and 11 takes the
    // remaining one.
    switch (Random(7) + 1) {
    case 1:
    case 2: return 1;
    case 3:
    case 4: return 9;
    case 5:
    case 6: return 0;
    default: return 11;
    }
}

void DrawJumpPointVortices() {
    // Slots are 1-based, and the loop stops at the smaller of NavPointCount and MaxNavPoints, so a
    // count larger than the table cannot index past its end.
    for (int n = 1; n <= NavPointCount && n <= MaxNavPoints; n++)
        if (NavPoints[n].IsJumpPoint) DrawVortex(NavPoints[n].X, NavPoints[n].Y);
}

// Kinds 2, 4 and 16 colour by picture line and column. Kind 7 uses Base30Colour only for base
// number 30, and any kind not listed gets 7.
uint8_t BasePictureColour(uint8_t kind, uint8_t baseNumber, uint8_t ch, int line, int column) {
    switch (kind) {
    case 1:
    case 5:
        if (ch == 186 || ch == 187 || ch == 188 || ch == 200 || ch == 201 || ch == 205) return 7;
        return ch == 'O' ? 15 : 6;
    case 2:
    case 4: return GardenWorldColour(baseNumber, ch, line);
    case 3:
    case 9:
    case 10:
    case 12: return IsIn(ch, "-/0O\\_|") ? 8 : 7;
    case 6:
    case 11:
        if (IsIn(ch, "-/0\\_|") || ch == 196) return 8;
        return ch == 'O' ? 15 : 7;
    case 7:
        if (baseNumber == 30) return Base30Colour(ch, line, column);
        if (ch == '*') return 7;
        return ch == ':' ? 14 : 8;
    case 8: return ch == '*' ? 15 : 14;
    case 13: return ch == 'O' ? 15 : 7;
    case 16: return CapitalPlanetColour(ch, line, column);
    default: return 7;
    }
}

void DrawBasePicture(uint8_t slot) {
    // Slot 0, slots above MaxSystemBases and bases that do not exist draw nothing.
    if (slot < 1 || slot > MaxSystemBases || !Bases[slot].Exists) return;
    const BaseRecord& base = Bases[slot];
    for (int line = 1; line <= BasePictureLines; line++) {
        const std::string& text = BasePictures[slot][line];
        // A line shorter than BasePictureWidth stops at its own length, so picture text need not
        // be padded.
        for (int column = 1; column <= BasePictureWidth && column <= static_cast<int>(text.size()); column++) {
            uint8_t ch = static_cast<uint8_t>(text[static_cast<size_t>(column - 1)]);
            if (ch == ' ') continue;
            PutWorldCell(base.X + column - 15, base.Y + line - 11,
                         BasePictureColour(base.Kind, base.BaseNumber, ch, line, column), ch);
        }
    }
}

void DrawBases() {
    for (uint8_t b = 1; b <= MaxSystemBases; b++) DrawBasePicture(b);
}

void DrawBaseLights() {
    // The counter is stepped before drawing, so the phase drawn runs 1..70. RepaintSpaceView steps
    // it back one first so that a repaint shows the same phase as the last frame.
    BlinkCounter++;
    for (int i = 1; i <= BlinkingLightCount && i <= MaxBlinkingLights; i++) {
        const BlinkingLightRecord& light = BlinkingLights[i];
        if (light.On) PutWorldCell(light.X, light.Y, LightColour(light.LightType), static_cast<uint8_t>(light.Glyph));
    }
    for (int n = 1; n <= NavPointCount && n <= MaxNavPoints; n++) {
        const NavPointRecord& nav = NavPoints[n];
        // A nav point that has a base gets no marker of its own, and the base picture covers that
        // spot.
        if (nav.IsJumpPoint)
            DrawRing(nav);
        else if (!nav.HasBase)
            PutWorldCell(nav.X, nav.Y, PhaseColour(5, 13), 233);
    }
    // The reset comes after drawing, so phase 70 is drawn once before the counter wraps.
    if (BlinkCounter >= 70) BlinkCounter = 0;
}
