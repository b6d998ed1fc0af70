/*
 * Draws every system on one large sector grid seen through a scrolled map window, and turns clicks
 * into charted courses. SectorCellOf places a system by its quadrant, and the scroll plus the
 * window's shift turn that into a screen cell. DrawSectorMap advances BlinkCounter each frame,
 * which steps the blink slots and flashes the current system. A click picks systems only while no
 * drag anchor is set, and SectorMapDrag moves or clears that anchor every frame.
 */
#include "space/sectormap.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "space/flightstate.h"
#include "space/navmap.h"
#include "space/spacescenery.h"
#include "space/systementry.h"
#include "world/fleetrecords.h"
#include "world/routing.h"

int SectorScrollColumn = 0;
int SectorScrollRow = 0;
uint8_t SectorBlinkSlot[SystemCount + 1];
int DragAnchorColumn = 0, DragAnchorRow = 0;

namespace {

constexpr int MaxScrollColumn = 44, MaxScrollRow = 42;

// The screen cell of a system's marker; false for a system outside the map.
bool ScreenCellOf(const MapWindowRecord& w, uint8_t system, int& column, int& row) {
    // Sector cell plus window shift minus scroll: sector column 60 with shift 1 and scroll 30
    // shows at column 31.
    if (!SectorCellOf(system, column, row)) return false;
    column += w.ShiftColumn - SectorScrollColumn;
    row += w.ShiftRow - SectorScrollRow;
    return true;
}

bool CourseHolds(uint8_t system) {
    return std::find(ChartedCourse.begin(), ChartedCourse.end(), system) != ChartedCourse.end();
}

// The link s-t is a leg when the course steps between them somewhere.
bool IsCourseLeg(uint8_t s, uint8_t t) {
    for (size_t j = 0; j < ChartedCourse.size(); j++) {
        if (ChartedCourse[j] != s) continue;
        if (j > 0 && ChartedCourse[j - 1] == t) return true;
        if (j + 1 < ChartedCourse.size() && ChartedCourse[j + 1] == t) return true;
    }
    return false;
}

// Every jump link once, from the lower-numbered system; with legsOnly just the course's.
void DrawJumpLinks(const MapWindowRecord& w, bool legsOnly) {
    for (uint8_t s = 1; s <= SystemCount; s++) {
        if (legsOnly && !CourseHolds(s)) continue;
        int sc, sr;
        SectorCellOf(s, sc, sr);
        LookUpUniverse(s, 0);
        uint8_t count = UniverseNavCount;
        for (uint8_t k = 1; k <= count; k++) {
            uint8_t t = JumpTargetOf(s, k);
            // Each link appears in both systems' lists; keeping only t above s draws it once.
            if (t <= s) continue;
            if (legsOnly && !IsCourseLeg(s, t)) continue;
            int tc, tr;
            if (!SectorCellOf(t, tc, tr)) continue;
            DrawMapLine(w, sc, sr, tc, tr, legsOnly ? 11 : 8, legsOnly ? 249 : 250, SectorScrollColumn, SectorScrollRow);
        }
    }
}

void StepBlinkSlot(uint8_t s) {
    // Steps 1, 2, 3, then 1 again; a slot with no faction also falls back to 1, so a system whose
    // slot 2 is empty stays on slot 1.
    uint8_t slot = SectorBlinkSlot[s] >= 3 ? 1 : static_cast<uint8_t>(SectorBlinkSlot[s] + 1);
    if (SystemControl[s][slot] == NoFaction) slot = 1;
    SectorBlinkSlot[s] = slot;
}

void DrawSectorSystem(const MapWindowRecord& w, uint8_t s) {
    int c, r;
    SectorCellOf(s, c, r);
    if (BlinkCounter == 19) StepBlinkSlot(s);
    uint8_t colour = SystemMarkerColour(s);
    // BlinkCounter cycles 0..19, so slots step once every 20 frames and the current system shows
    // colour 11 for 11 of them.
    if (s == CurrentSystem && BlinkCounter <= 10) colour = 11;
    LookUpUniverse(s, 0);
    std::string name = UniverseSystemName;
    int x = SectorScrollColumn, y = SectorScrollRow;
    // The name is centred two rows under the marker: a 7-letter name starts at c - 3, and "(*)"
    // starts at c - 1 so its star sits on c.
    WriteMapWindowText(w, c - static_cast<int>(name.size()) / 2, r + 2, colour == 11 ? 11 : 7, name, x, y);
    WriteMapWindowText(w, c - 1, r, colour, "(*)", x, y);
    if (!ChartedCourse.empty() && ChartedCourse.back() == s && s != CurrentSystem) {
        WriteMapWindowText(w, c - 1, r - 1, 11, "\xDA \xBF", x, y);
        WriteMapWindowText(w, c - 1, r + 1, 11, "\xC0 \xD9", x, y);
    }
    int sx = c + w.ShiftColumn - x, sy = r + w.ShiftRow - y;
    bool pointed = InMapWindow(w, sx, sy) && MouseInMapWindow(w) && std::abs(MouseX - sx) <= 1 && std::abs(MouseY - sy) <= 1;
    if (!pointed) return;
    if (w.Handheld) {
        SystemBasesText(s, false);
    } else if (NavMapShowDetails && !AutopilotEngaged) {
        WriteText(50 + (21 - static_cast<int>(name.size())) / 2, 3, 15, name + " System");
        SystemBasesText(s, true);
    }
}

void DrawQuadrants(const MapWindowRecord& w) {
    int x = SectorScrollColumn, y = SectorScrollRow;
    WriteMapWindowText(w, 2, 43, 8, std::string(87, '-'), x, y);
    // The dividers lie at row 43 and column 45, the offsets SectorCellOf adds, so they fall
    // between the quadrants.
    for (int row = 2; row <= 84; row++) WriteMapWindowText(w, 45, row, 8, "|", x, y);
    WriteMapWindowText(w, 45, 43, 0, "\xFA", x, y);
    // By those offsets the lower left holds quadrant 1, upper right 3, lower right 4, and upper
    // left any other code.
    WriteMapWindowText(w, 15, 45, 15, "Crimson Quadrant", x, y);
    WriteMapWindowText(w, 15, 3, 15, "Viridian Quadrant", x, y);
    WriteMapWindowText(w, 60, 3, 15, "Mauve Quadrant", x, y);
    WriteMapWindowText(w, 59, 45, 15, "Alizarin Quadrant", x, y);
}

// A click on a system: Shift extends the course, the current system clears it,
// any other system but the destination charts a new one.
void ClickSystem(uint8_t s) {
    bool shift = KeyHeld[KeyLeftShift] || KeyHeld[KeyRightShift];
    // With Shift and a course, the new leg runs from the course's end; a click on that end does
    // nothing.
    if (shift && !ChartedCourse.empty()) {
        if (s != ChartedCourse.back()) PlotCourse(static_cast<uint8_t>(ChartedCourse.back()), s, true);
        return;
    }
    if (s == CurrentSystem) {
        ClearCourse();
        // Docked, the nav point of the current base is selected; the count is read once from the
        // system lookup before the loop looks up each point.
        if (!OnBase) return;
        LookUpUniverse(CurrentSystem, 0);
        uint8_t count = UniverseNavCount;
        for (uint8_t p = 1; p <= count; p++) {
            LookUpUniverse(CurrentSystem, p);
            if (UniverseBaseNumber != 0 && UniverseBaseNumber == CurrentBase) {
                SelectedNavPoint = p;
                break;
            }
        }
        return;
    }
    if (!ChartedCourse.empty() && s == ChartedCourse.back()) return;
    PlotCourse(CurrentSystem, s, false);
    // Fewer than two entries means no jump to make; otherwise entry 1 is the next system, and the
    // nav point leading there becomes selected.
    if (ChartedCourse.size() < 2) return;
    LookUpUniverse(CurrentSystem, 0);
    uint8_t count = UniverseNavCount;
    for (uint8_t p = 1; p <= count; p++) {
        if (JumpTargetOf(CurrentSystem, p) == ChartedCourse[1]) {
            SelectedNavPoint = p;
            break;
        }
    }
    FleetIsNavTarget = false;
}

}  // namespace

bool SectorCellOf(uint8_t system, int& column, int& row) {
    column = row = 0;
    if (system < 1 || system > SystemCount) return false;
    LookUpUniverse(system, 0);
    // Quadrants 3 and 4 move right 45 columns, 1 and 4 down 43 rows: cell (10, 5) in quadrant 4
    // becomes (55, 48).
    column = UniverseMapColumn + (UniverseQuadrant == 3 || UniverseQuadrant == 4 ? 45 : 0);
    row = UniverseMapRow + (UniverseQuadrant == 1 || UniverseQuadrant == 4 ? 43 : 0);
    return true;
}

void ResetSectorBlinkSlots() { std::fill(std::begin(SectorBlinkSlot), std::end(SectorBlinkSlot), 1); }

void SetUpSectorScroll(const MapWindowRecord& w) {
    int c, r;
    SectorCellOf(CurrentSystem, c, r);
    // Places the current system 24 cells from the window's corner, clamped to the scroll range:
    // sector column 60 with shift 1 gives scroll 37.
    SectorScrollColumn = std::clamp(c + w.ShiftColumn - 24, 0, MaxScrollColumn);
    SectorScrollRow = std::clamp(r + w.ShiftRow - 24, 0, MaxScrollRow);
}

uint8_t SystemMarkerColour(uint8_t system) {
    if (system < 1 || system > SystemCount) return 7;
    uint8_t slot = SectorBlinkSlot[system];
    if (slot < 1 || slot > 3) slot = 1;
    switch (SystemControl[system][slot]) {
    case 0: return 2;
    case 1: return 4;
    case 2: return 14;
    case 3: return 9;
    case 5: return 5;
    default: return 7;
    }
}

void DrawSectorMap(const MapWindowRecord& w) {
    BlinkCounter = BlinkCounter >= 19 ? 0 : static_cast<uint8_t>(BlinkCounter + 1);
    DrawJumpLinks(w, false);
    // Course legs are drawn in a second pass, in colour 11 over the first pass's links, so they
    // stay visible where both lie.
    DrawJumpLinks(w, true);
    for (uint8_t s = 1; s <= SystemCount; s++) DrawSectorSystem(w, s);
    DrawQuadrants(w);
}

void SectorMapClick(const MapWindowRecord& w) {
    // Once a press has set the anchor, further calls select nothing until SectorMapDrag clears it
    // on release.
    if (DragAnchorColumn == 0 && DragAnchorRow == 0) {
        for (uint8_t s = 1; s <= SystemCount; s++) {
            int c, r;
            ScreenCellOf(w, s, c, r);
            if (InMapWindow(w, c, r) && std::abs(MouseX - c) <= 1 && std::abs(MouseY - r) <= 1) ClickSystem(s);
        }
    }
    DragAnchorColumn = MouseX;
    DragAnchorRow = MouseY;
}

void SectorMapDrag() { SectorMapDrag(NavMapWindow, NavMapSectorMode); }

void SectorMapDrag(const MapWindowRecord& w, bool mapShown) {
    bool held =
        KeyHeld[KeyAnyMouseButton] || KeyHeld[KeyLeftMouseButton] || KeyHeld[KeyRightMouseButton] || ConfirmKeyHeld();
    if (!mapShown || !held) {
        DragAnchorColumn = DragAnchorRow = 0;
        return;
    }
    if (MouseInMapWindow(w)) {
        if (DragAnchorColumn != 0 && DragAnchorRow != 0) {
            // The map follows the pointer: moving from anchor 30 to 27 raises the scroll by 3, at
            // most to 44; moving right lowers it, never below 0.
            if (MouseX < DragAnchorColumn) SectorScrollColumn = std::min(SectorScrollColumn + DragAnchorColumn - MouseX, MaxScrollColumn);
            if (MouseX > DragAnchorColumn) SectorScrollColumn = std::max(SectorScrollColumn - (MouseX - DragAnchorColumn), 0);
        }
        if (DragAnchorRow != 0) {
            if (MouseY < DragAnchorRow) SectorScrollRow = std::min(SectorScrollRow + DragAnchorRow - MouseY, MaxScrollRow);
            if (MouseY > DragAnchorRow) SectorScrollRow = std::max(SectorScrollRow - (MouseY - DragAnchorRow), 0);
        }
    }
    // The anchor follows the mouse even outside the window, so each frame scrolls by the step
    // since the previous one.
    DragAnchorColumn = MouseX;
    DragAnchorRow = MouseY;
}
