/*
 * Runs the flight's navigation map screen. Each frame it draws either the sector map or the
 * current system's map, then the MAP DETAILS or MISSIONS panel, the clock and the fixed layout,
 * and then handles the wheel, clicks and keys until the exit box, Escape or a quit closes it.
 * EnterNavMap first prepares the shared state: fleet markers, the player's map cell, NavMapEntries
 * and the sector scroll. Under the autopilot, RunNavMap hands one pass to the autopilot instead of
 * looping. The system map routines take a MapWindowRecord, so the same drawing and click code
 * serves the handheld window by shifting cells and clipping to its bounds. Clicks choose the
 * destination through SelectedNavPoint or SelectedFleetMarker, with FleetIsNavTarget telling which
 * one counts.
 */
#include "space/navmap.h"

#include <algorithm>
#include <cstdlib>

#include "casino/casinoship.h"
#include "handheld/gamemenu.h"
#include "missions/missionprogress.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/music.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "space/autopilotmap.h"
#include "space/flightcommands.h"
#include "space/flightscreens.h"
#include "space/flightstate.h"
#include "space/sectormap.h"
#include "space/spacescene.h"
#include "space/spacescenery.h"
#include "space/systementry.h"
#include "world/bases.h"
#include "world/clock.h"
#include "world/fleetmarkers.h"
#include "world/fleetrecords.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/routing.h"
#include "world/vocabulary.h"

bool NavMapSectorMode = true;
bool NavMapShowDetails = true;
uint8_t NavMapMission = 1;
uint8_t PlayerMapColumn = 2, PlayerMapRow = 2;
bool FleetMarkerOrder = false;
// Indexed from 1 like the nav points; entry 0 is never filled.
NavMapEntryRecord NavMapEntries[MaxNavPoints + 1];
uint8_t NavMapEntryCount = 0;

// Fields are Left, Right, Top, Bottom, ShiftColumn, ShiftRow, DetailsRow and Handheld, so on the
// nav map each map cell is drawn at its own screen cell and details start at row 7.
const MapWindowRecord NavMapWindow = {2, 44, 2, 42, 0, 0, 7, false};
// Map cell (c, r) lands on screen cell (c + 1, r + 2), so the player's clamp range of 2..44 by
// 2..42 maps exactly onto this window's columns 3..45 and rows 4..44.
const MapWindowRecord HandheldMapWindow = {3, 45, 4, 44, 1, 2, 33, true};

// Both bounds are inclusive.
bool InMapWindow(const MapWindowRecord& w, int x, int y) { return x >= w.Left && x <= w.Right && y >= w.Top && y <= w.Bottom; }
bool MouseInMapWindow(const MapWindowRecord& w) { return InMapWindow(w, MouseX, MouseY); }

namespace {

// Shared by the course line and the corners around the chosen destination, so the two always
// match.
constexpr uint8_t CourseColour = LightCyan;

// True for the 3×3 block of screen cells centred on (x, y).
bool MouseNear(int x, int y) { return MouseIn(x - 1, y - 1, x + 1, y + 1); }

// Clamped to the vector's size so that a FleetMarkerCount larger than the markers held never
// indexes past FleetMarkers.
uint16_t MarkerCount() { return static_cast<uint16_t>(std::min<size_t>(FleetMarkerCount, FleetMarkers.size())); }
// A fleet destination counts only while its marker index still lies among the markers.
bool FleetDestination() { return FleetIsNavTarget && SelectedFleetMarker < MarkerCount(); }

// The brackets round a map cell, clipped to the window or not.
void WriteCorners(const MapWindowRecord& w, int column, int row, uint8_t colour, bool clipped) {
    // The clipped path goes through WriteMapWindowText, which drops cells outside the window and
    // leaves the middle cell's glyph in place.
    if (clipped) {
        WriteMapWindowText(w, column - 1, row - 1, colour, "\xDA \xBF", 0, 0);
        WriteMapWindowText(w, column - 1, row + 1, colour, "\xC0 \xD9", 0, 0);
    } else {
        WriteText(column - 1 + w.ShiftColumn, row - 1 + w.ShiftRow, colour, "\xDA \xBF");
        WriteText(column - 1 + w.ShiftColumn, row + 1 + w.ShiftRow, colour, "\xC0 \xD9");
    }
}

// The map cell (x, y) of the system map is under the pointer, or next to it.
bool MouseNear(const MapWindowRecord& w, int x, int y) { return MouseNear(x + w.ShiftColumn, y + w.ShiftRow); }

// While landed, the nav point of the base the player stands on.
bool LandedAt(const NavMapEntryRecord& e) { return OnBase && e.BaseNumber != 0 && e.BaseNumber == CurrentBase; }

// Days the player is still banned from what stands at nav point p; 0 none.
int BanDaysAt(uint8_t p) {
    // A base ban is read through the nav point's Target slot into Bases; an out-of-range slot, or
    // a base that BannedFromBase does not hold, gives 0.
    if (p >= 1 && p <= NavPointCount && p <= MaxNavPoints && NavPoints[p].HasBase) {
        uint8_t slot = NavPoints[p].Target;
        if (slot >= 1 && slot <= MaxSystemBases && BannedFromBase.Holds(Bases[slot].BaseNumber))
            return BannedFromBase[Bases[slot].BaseNumber];
        return 0;
    }
    // The casino ship is not a base nav point, so its ban comes from CasinoBanDays, and only while
    // the ship is afloat at its nav point in the casino system.
    if (CurrentSystem == CasinoSystem && p == CasinoNavPoint && CasinoShipAfloat) return CasinoBanDays;
    return 0;
}

void DrawNavPointDetails(const MapWindowRecord& w, uint8_t p) {
    const NavMapEntryRecord& e = NavMapEntries[p];
    int row = w.DetailsRow;
    WriteText(51, row, 7, "Nav " + std::to_string(p));
    WriteText(51, row + 2, 7, e.Name);
    WriteText(51, row + 3, 7, e.KindText);
    int days = BanDaysAt(p);
    if (days <= 0) return;
    std::string text = days == 1 ? "Banned: 1 day left" : "Banned: " + std::to_string(days) + " days left";
    // Leaves two blank rows under the last line written: row+5 after a name at row+2, or row+6
    // after a kind line at row+3.
    WriteText(51, row + (e.KindText.empty() ? 5 : 6), 12, text);
}

std::string ShortFlagshipName(const std::string& name, uint8_t faction) {
    // Faction 2 gets a prefix, so its name is cut harder: over 9 characters it keeps 6 and adds
    // three dots, giving 9. Other names over 22 characters keep 19 plus dots, so they never exceed
    // 22.
    if (faction == 2) return "Unidentified " + (name.size() > 9 ? name.substr(0, 6) + "..." : name);
    return name.size() > 22 ? name.substr(0, 19) + "..." : name;
}

void DrawFleetDetails(const MapWindowRecord& w, const FleetMarkerRecord& m) {
    int row = w.DetailsRow;
    DrawFilledBox(52, row + 1, 77, row + 11, 0, 0);  // cells 51..76 of the details' eleven rows
    WriteText(51, row, m.Colour, FactionName(m.Faction) + " fleet");
    // A stale fleet index or an empty fleet shows only the faction line.
    if (m.Fleet >= Fleets.size() || Fleets[m.Fleet].Ships.empty()) return;
    // Ship 0 is taken as the flagship. When its Name differs from OriginalName, both names are
    // listed under separate headings.
    const ShipRecord& flagship = Fleets[m.Fleet].Ships[0];
    bool renamed = flagship.Name != flagship.OriginalName;
    WriteText(51, row + 3, m.Colour, renamed ? "Current flagship:" : "Flagship:");
    WriteText(53, row + 5, m.Colour, ShortFlagshipName(flagship.Name, m.Faction));
    if (!renamed) return;
    WriteText(51, row + 8, m.Colour, "Original flagship:");
    WriteText(53, row + 10, m.Colour, ShortFlagshipName(flagship.OriginalName, m.Faction));
}

// Markers and their details walk the same order. FleetMarkerOrder picks which end goes first, so
// overlapping markers take turns on top as DrawSystemMap flips it.
void DrawFleetMarkersAndDetails(const MapWindowRecord& w, bool details) {
    uint16_t count = MarkerCount();
    for (uint16_t n = 0; n < count; n++) {
        // With 3 markers, this walks 0,1,2 while the order flag is set and 2,1,0 otherwise.
        uint16_t i = FleetMarkerOrder ? n : static_cast<uint16_t>(count - 1 - n);
        const FleetMarkerRecord& m = FleetMarkers[i];
        WriteMapWindowText(w, m.Column, m.Row, m.Colour, "*", 0, 0);
        bool chosen = FleetIsNavTarget && i == SelectedFleetMarker;
        // The chosen fleet's corners take the course colour, and the others take their own marker
        // colour.
        WriteCorners(w, m.Column, m.Row, chosen ? CourseColour : m.Colour, true);
    }
    if (!details) return;
    for (uint16_t n = 0; n < count; n++) {
        uint16_t i = FleetMarkerOrder ? n : static_cast<uint16_t>(count - 1 - n);
        const FleetMarkerRecord& m = FleetMarkers[i];
        int x = m.Column + w.ShiftColumn, y = m.Row + w.ShiftRow;
        // Fleet details need the pointer exactly on the marker's cell, unlike nav points, which
        // also answer on neighbouring cells.
        if (MouseIn(x, y, x, y)) DrawFleetDetails(w, m);
    }
}

void StepBlink() {
    // Cycles 0..19, twenty frames a round; the blinking parts are lit while the counter is at most
    // 10, which is the first 11 frames.
    BlinkCounter = BlinkCounter >= 19 ? 0 : static_cast<uint8_t>(BlinkCounter + 1);
}

// A tab: its frame, its row of blocks under the text, and its words lit while chosen.
void DrawTab(int x1, int x2, int top, const std::string& words, bool chosen) {
    // The width includes both corners, and each tab's words plus four fill it exactly: "SECTOR
    // MAP" is 10 + 4 = 14 columns, 4..17.
    int width = x2 - x1 + 1;
    WriteText(x1, top, FaceColour, "\xDA" + std::string(width - 2, '\xC4') + "\xBF");
    WriteText(x1, top + 2, FaceColour, "\xC0" + std::string(width - 2, '\xC4') + "\xD9");
    for (int x = x1; x <= x2; x++) PutCell(x, top + 1, 7, 219);
    WriteText(x1, top + 1, FaceColour, "\xB3 " + words + " \xB3");
    // The chosen tab rewrites its words in LitColour over the same cells, starting after the side
    // and space.
    if (chosen) WriteText(x1 + 2, top + 1, LitColour, words);
}

void DrawButtonBox(int x1, int y1, int x2, int y2, uint8_t colour) {
    int width = x2 - x1 + 1;
    // Uses WriteTextOpaque, unlike the tabs, with each inner row written as sides around spaces.
    WriteTextOpaque(x1, y1, colour, "\xDA" + std::string(width - 2, '\xC4') + "\xBF");
    for (int y = y1 + 1; y < y2; y++) WriteTextOpaque(x1, y, colour, "\xB3" + std::string(width - 2, ' ') + "\xB3");
    WriteTextOpaque(x1, y2, colour, "\xC0" + std::string(width - 2, '\xC4') + "\xD9");
}

void DrawMapArrow(const int (&cells)[8][3]) {
    // Each table row is {column, row, run length}, drawn as a run of that many cells going right
    // from the column.
    for (const auto& c : cells)
        for (int i = 0; i < c[2]; i++) PutCell(c[0] + i, c[1], 8, 219);
}

void FillCells(int x1, int y1, int x2, int y2, uint8_t colour, uint8_t glyph) {
    for (int x = x1; x <= x2; x++)
        for (int y = y1; y <= y2; y++) PutCell(x, y, colour, glyph);
}

// Steps through 1..count, wrapping at both ends; nothing with no count.
void StepWrapping(uint8_t& value, int count, bool forward) {
    // For example, with count 5, forward from 5 gives 1 and back from 1 gives 5. A stale 9 stepped
    // back also gives 5.
    if (count <= 0) return;
    if (forward)
        value = value >= count ? 1 : static_cast<uint8_t>(value + 1);
    else
        value = value <= 1 || value > count ? static_cast<uint8_t>(count) : static_cast<uint8_t>(value - 1);
}

// Bounded by both the scene's nav point count and MaxNavPoints.
void StepNavPoint(bool forward) { StepWrapping(SelectedNavPoint, std::min<int>(NavPointCount, MaxNavPoints), forward); }

// With no mission the panel stays on mission 1, so it never shows "MISSION 0".
void StepMission(bool forward) {
    int count = CountNavMapMissions();
    if (count == 0) {
        NavMapMission = 1;
        return;
    }
    StepWrapping(NavMapMission, count, forward);
}

// The arrows (and Home and End) step the mission while the MISSIONS panel
// shows one, else the nav point on the system map.
void StepByArrow(bool forward) {
    // With MAP DETAILS shown on the sector map, the arrows do nothing.
    if (!NavMapShowDetails && CountNavMapMissions() > 0)
        StepMission(forward);
    else if (!NavMapSectorMode)
        StepNavPoint(forward);
}

// True for the exit box.
bool ButtonClick() {
    // The areas match the boxes DrawNavMapLayout draws: arrows at 51..62 and 65..76 over rows
    // 33..42, tabs on rows 45..47 and 28..30, and the switch at 53..73. None of them overlap, so
    // one click acts at most once.
    if (MouseIn(51, 33, 62, 42)) StepByArrow(false);
    if (MouseIn(65, 33, 76, 42)) StepByArrow(true);
    if (MouseIn(4, 45, 17, 47)) NavMapSectorMode = true;
    if (MouseIn(21, 45, 42, 47)) NavMapSectorMode = false;
    if (MouseIn(66, 28, 77, 30)) NavMapShowDetails = false;
    if (MouseIn(50, 28, 64, 30)) NavMapShowDetails = true;
    if (MouseIn(53, 45, 73, 47)) IgnoreNewContacts = !IgnoreNewContacts;
    // Any button hit above has already acted even when the same click also lands on the close box.
    return MouseOnCloseBox();
}

// One frame of the opened screen; true when it closes.
bool NavMapFrame() {
    ChooseFlightMusic();
    ClearScreen();
    if (NavMapSectorMode)
        DrawSectorMap();
    else
        DrawSystemMap(true);
    // The panel is drawn after the map and before the layout, so the frame and tabs go over it.
    if (!NavMapShowDetails) DrawMissionsPanel();
    DrawNavMapClock();
    DrawNavMapLayout();
    PollInput();
    DrawCloseBox(MouseOnCloseBox());
    HandleMovieKey();
    NavMapWheel();
    // The close request from a click is kept and combined with the keys' result, so an exit click
    // on this frame is not lost.
    bool close = NavMapClicks();
    ReadMouse();
    DrawMouseCursor(1);
    MoveMouseByKeys(false);
    SectorMapDrag();
    close = NavMapKeys() || close;
    PresentScreen();
    // There is no frame delay once a quit is requested, so the loop ends without waiting.
    if (!QuitRequested) DelayMs(FrameMs);
    RecordMovieFrame(35);
    return close || QuitRequested;
}

}  // namespace

void SystemMapClick(const MapWindowRecord& w) {
    uint16_t count = MarkerCount();
    // Fleet markers are tried before nav points, so a marker over a nav point wins; a marker is
    // hit only on its exact cell.
    for (uint16_t n = 0; n < count; n++) {
        // The marker drawn last, on top, is the one taken.
        uint16_t i = FleetMarkerOrder ? static_cast<uint16_t>(count - 1 - n) : n;
        const FleetMarkerRecord& m = FleetMarkers[i];
        if (MouseX != m.Column + w.ShiftColumn || MouseY != m.Row + w.ShiftRow) continue;
        // Choosing a fleet always clears the course, even when the same fleet is chosen again.
        ClearCourse();
        FleetIsNavTarget = true;
        SelectedFleetMarker = i;
        return;
    }
    // Lower nav numbers win when the pointer is near several, since the first hit returns.
    for (uint8_t p = 1; p <= NavMapEntryCount; p++) {
        const NavMapEntryRecord& e = NavMapEntries[p];
        int labelX = e.Column + w.ShiftColumn + 2, y = e.Row + w.ShiftRow;
        // Nav points answer on the 3×3 around their cell, and in the handheld window also on the
        // column two to the right across three rows.
        bool near = MouseNear(w, e.Column, e.Row) || (w.Handheld && MouseIn(labelX, y - 1, labelX, y + 1));
        if (!near) continue;
        // Clicking the already chosen nav point keeps its course.
        if (p != SelectedNavPoint) ClearCourse();
        SelectedNavPoint = p;
        FleetIsNavTarget = false;
        return;
    }
}

void DrawMapLine(int x1, int y1, int x2, int y2, uint8_t colour, uint8_t glyph, int scrollX, int scrollY) {
    DrawMapLine(NavMapWindow, x1, y1, x2, y2, colour, glyph, scrollX, scrollY);
}

void DrawMapLine(const MapWindowRecord& w, int x1, int y1, int x2, int y2, uint8_t colour, uint8_t glyph, int scrollX,
                 int scrollY) {
    // The window shift is folded into the scroll, so subtracting the scroll below both scrolls and
    // shifts each point.
    scrollX -= w.ShiftColumn;
    scrollY -= w.ShiftRow;
    int dx = x2 - x1, dy = y2 - y1;
    int sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
    int straightX = sx, straightY = 0;
    int longest = std::abs(dx), shortest = std::abs(dy);
    // The major axis advances on every cell. When |dx| ≤ |dy| the roles swap so rows are major,
    // and equal lengths give a pure diagonal.
    if (longest <= shortest) {
        straightX = 0;
        straightY = sy;
        std::swap(longest, shortest);
    }
    // The error term starts at half the major length, spreading the diagonal steps evenly. For
    // (0,0)→(4,2): longest 4, shortest 2, the term starts at 2, and the plotted cells are
    // (0,0),(1,1),(2,1),(3,2),(4,2). A zero-length line plots its one cell.
    int numerator = longest / 2;
    int x = x1, y = y1;
    for (int i = 0; i <= longest; i++) {
        // Clipping is tested on the screen cell, after the shift and scroll.
        if (InMapWindow(w, x - scrollX, y - scrollY)) PutCell(x - scrollX, y - scrollY, colour, glyph);
        numerator += shortest;
        if (numerator >= longest) {
            numerator -= longest;
            x += sx;
            y += sy;
        } else {
            x += straightX;
            y += straightY;
        }
    }
}

void WriteMapWindowText(int x, int y, uint8_t colour, const std::string& text, int scrollX, int scrollY) {
    WriteMapWindowText(NavMapWindow, x, y, colour, text, scrollX, scrollY);
}

void WriteMapWindowText(const MapWindowRecord& w, int x, int y, uint8_t colour, const std::string& text, int scrollX,
                        int scrollY) {
    // The row is tested once, so a line off the window draws nothing.
    int row = y + w.ShiftRow - scrollY;
    if (row < w.Top || row > w.Bottom) return;
    for (size_t i = 0; i < text.size(); i++) {
        int column = x + w.ShiftColumn - scrollX + static_cast<int>(i);
        if (column >= w.Left && column <= w.Right && text[i] != ' ') PutCell(column, row, colour, static_cast<uint8_t>(text[i]));
    }
}

// One map cell per 100 space units. For example, 21050 gives 100/100 + 1 = 2, and 25250 gives
// 4300/100 + 1 = 44.
int MapColumnOf(uint16_t spaceX) { return (static_cast<int>(spaceX) - 20950) / 100 + 1; }
int MapRowOf(uint16_t spaceY) { return (static_cast<int>(spaceY) - 20850) / 100 + 1; }

void ComputePlayerMapCell() {
    // The clamp bounds are the space values that map to the window edges (21050→2, 25250→44,
    // 20950→2, 24950→42), so the dot is pinned at the edge beyond them.
    PlayerMapColumn = PlayerSpaceX < 21050 ? 2 : PlayerSpaceX > 25250 ? 44 : static_cast<uint8_t>(MapColumnOf(PlayerSpaceX));
    PlayerMapRow = PlayerSpaceY < 20950 ? 2 : PlayerSpaceY > 24950 ? 42 : static_cast<uint8_t>(MapRowOf(PlayerSpaceY));
}

void BuildNavMapEntries() {
    // Lookup with 0 supplies the system's nav count; each nav point p is then looked up to fill
    // the Universe values read below.
    LookUpUniverse(CurrentSystem, 0);
    NavMapEntryCount = std::min<uint8_t>(UniverseNavCount, MaxNavPoints);
    for (uint8_t p = 1; p <= NavMapEntryCount; p++) {
        NavMapEntryRecord e;
        LookUpUniverse(CurrentSystem, p);
        // Position is saved before the jump branch, because that branch looks up another system.
        uint16_t x = UniverseNavX, y = UniverseNavY;
        if (UniverseBaseNumber != 0) {
            e.Marker = BaseMarker;
            e.BaseNumber = UniverseBaseNumber;
            e.Name = UniverseBaseName;
            const char* label = BaseKindLabel(UniverseBaseKind);
            e.KindText = label ? label : "";
        } else if (UniverseJumpTarget != 0) {
            e.Marker = JumpMarker;
            // Looking up the target system replaces the Universe values, so the nav point is
            // looked up again afterwards.
            LookUpUniverse(UniverseJumpTarget, 0);
            e.Name = "Jump to " + UniverseSystemName;
            LookUpUniverse(CurrentSystem, p);
        } else if (CurrentSystem == CasinoSystem && p == CasinoNavPoint && CasinoShipAfloat) {
            e.Name = CasinoShipName;
            e.KindText = "(Casino Ship)";
        }
        e.Column = MapColumnOf(x);
        e.Row = MapRowOf(y);
        NavMapEntries[p] = e;
    }
}

void BuildNavMapEntriesFromScene() {
    // Builds the same entries from the scene's NavPoints and Bases instead of the star map. There
    // is no casino entry here, and a base with an out-of-range Target keeps the base marker but
    // has no name.
    NavMapEntryCount = std::min<uint8_t>(NavPointCount, MaxNavPoints);
    for (uint8_t p = 1; p <= NavMapEntryCount; p++) {
        const NavPointRecord& nav = NavPoints[p];
        NavMapEntryRecord e;
        if (nav.HasBase) {
            e.Marker = BaseMarker;
            if (nav.Target >= 1 && nav.Target <= MaxSystemBases) {
                e.BaseNumber = Bases[nav.Target].BaseNumber;
                e.Name = Bases[nav.Target].Name;
                const char* label = BaseKindLabel(Bases[nav.Target].Kind);
                e.KindText = label ? label : "";
            }
        } else if (nav.IsJumpPoint) {
            e.Marker = JumpMarker;
            LookUpUniverse(nav.Target, 0);
            e.Name = "Jump to " + UniverseSystemName;
        }
        e.Column = MapColumnOf(nav.X);
        e.Row = MapRowOf(nav.Y);
        NavMapEntries[p] = e;
    }
}

void DrawSystemMapTitle(const MapWindowRecord& w) {
    LookUpUniverse(CurrentSystem, 1);
    int length = static_cast<int>(UniverseSystemName.size());
    // Centres the name alone over 36 columns from column 2; a 10-letter name starts (36 - 10) / 2
    // = 13 in, at column 15 plus the shift.
    WriteText(2 + w.ShiftColumn + (36 - length) / 2, 3 + w.ShiftRow, 15, UniverseSystemName + " System");
}

void DrawCourseLine(const MapWindowRecord& w) {
    // The nav point course applies only while FleetIsNavTarget is clear and the selection is in
    // range; otherwise a still-valid fleet marker gets the line. It is drawn before the markers so
    // they sit over it.
    if (!FleetIsNavTarget && SelectedNavPoint >= 1 && SelectedNavPoint <= NavMapEntryCount) {
        const NavMapEntryRecord& e = NavMapEntries[SelectedNavPoint];
        DrawMapLine(w, PlayerMapColumn, PlayerMapRow, e.Column, e.Row, CourseColour, 250, 0, 0);
    } else if (FleetDestination()) {
        const FleetMarkerRecord& m = FleetMarkers[SelectedFleetMarker];
        DrawMapLine(w, PlayerMapColumn, PlayerMapRow, m.Column, m.Row, CourseColour, 250, 0, 0);
    }
}

void DrawNavPointMarkers(const MapWindowRecord& w) {
    for (uint8_t p = 1; p <= NavMapEntryCount; p++) {
        const NavMapEntryRecord& e = NavMapEntries[p];
        bool landed = LandedAt(e);
        bool target = IsMissionTargetAt(CurrentSystem, p);
        // A mission target takes colour 4 for marker and label alike, overriding the kind's
        // colour.
        uint8_t marker = target ? 4 : e.Marker == BaseMarker ? 2 : e.Marker == JumpMarker ? 9 : 5;
        uint8_t label = target ? 4 : 7;
        // Landed: marker and label blink together during the lit part of the blink cycle, over any
        // target colour.
        if (landed && BlinkCounter <= 10) marker = label = 11;
        const char* glyphs = e.Marker == BaseMarker ? "[\x0F]" : e.Marker == JumpMarker ? "(\x15)" : "(\xE9)";
        int x = e.Column + w.ShiftColumn, y = e.Row + w.ShiftRow;
        WriteText(x - 1, y, marker, glyphs);
        WriteText(x - 2, y + 2, label, "Nav " + std::to_string(p));
        // The landed base gets no selection corners, since its blink already marks it.
        if (!FleetIsNavTarget && p == SelectedNavPoint && !landed) WriteCorners(w, e.Column, e.Row, CourseColour, false);
    }
}

void DrawFleetMarkers(const MapWindowRecord& w) { DrawFleetMarkersAndDetails(w, false); }

void DrawSystemMap(bool live, const MapWindowRecord& w) {
    StepBlink();
    // The counter returns to 0 once every 20 calls, flipping the fleet draw order so stacked
    // markers alternate.
    if (BlinkCounter == 0) FleetMarkerOrder = !FleetMarkerOrder;
    DrawSystemMapTitle(w);
    DrawCourseLine(w);
    DrawNavPointMarkers(w);
    // Details follow the pointer only on the live screen: always in the handheld window, and on
    // the nav map only while MAP DETAILS shows.
    bool details = live && (w.Handheld || NavMapShowDetails);
    if (details)
        for (uint8_t p = 1; p <= NavMapEntryCount; p++)
            if (MouseNear(w, NavMapEntries[p].Column, NavMapEntries[p].Row)) DrawNavPointDetails(w, p);
    DrawFleetMarkersAndDetails(w, details);
    // The player's dot is drawn last so it sits over markers, and it is absent while landed.
    if (!OnBase) PutCell(PlayerMapColumn + w.ShiftColumn, PlayerMapRow + w.ShiftRow, BlinkCounter <= 10 ? 11 : 7, 7);
}

void DrawMissionsPanel() {
    int count = CountNavMapMissions();
    if (count == 0) {
        WriteText(58, 12, 15, "NO MISSIONS");
        return;
    }
    // Kept between openings, the index may exceed the current count. For example, 4 with two
    // missions shows "MISSION 2/2".
    NavMapMission = static_cast<uint8_t>(std::clamp<int>(NavMapMission, 1, count));
    std::string title = "MISSION " + std::to_string(NavMapMission) + "/" + std::to_string(count);
    // Centred over 28 columns from 50: "MISSION 1/3" is 11 characters and starts at 50 + 8 = 58.
    WriteText(50 + (28 - static_cast<int>(title.size())) / 2, 3, 15, title);
    DrawMissionObjective(NavMapMissionNumber(NavMapMission));
}

void DrawNavMapClock() { WriteText(55, 22, 8, FormatDateTimeSeconds()); }

void DrawNavMapLayout() {
    // Lines one cell outside the map window (2..44 by 2..42) and the panel (50..77 by 2..22).
    for (int x = 2; x <= 44; x++) PutCell(x, 1, 15, 196), PutCell(x, 43, 15, 196);
    for (int y = 2; y <= 42; y++) PutCell(1, y, 15, 179), PutCell(45, y, 15, 179);
    for (int x = 50; x <= 77; x++) PutCell(x, 1, 15, 196), PutCell(x, 23, 15, 196);
    for (int y = 2; y <= 22; y++) PutCell(49, y, 15, 179), PutCell(78, y, 15, 179);
    // Fills the surrounding areas with one backdrop glyph, then lays a second glyph and colour
    // along column 47 and row 25.
    FillCells(1, 0, 45, 0, 7, 177);
    FillCells(1, 44, 45, 49, 7, 177);
    FillCells(0, 1, 0, 48, 7, 177);
    FillCells(46, 1, 46, 48, 7, 177);
    for (int row : {0, 24, 26, 49}) FillCells(49, row, 78, row, 7, 177);
    FillCells(48, 1, 48, 23, 7, 177);
    FillCells(79, 1, 79, 23, 7, 177);
    FillCells(48, 27, 79, 48, 7, 177);
    FillCells(47, 2, 47, 47, 8, 176);
    FillCells(48, 25, 77, 25, 8, 176);
    PutCell(48, 24, 8, 176);
    PutCell(48, 26, 8, 176);
    // The tabs come after the backdrop, because their rows 45..47 and 28..30 lie inside the filled
    // areas.
    DrawTab(4, 17, 45, "SECTOR MAP", NavMapSectorMode);
    DrawTab(21, 42, 45, "CURRENT SYSTEM MAP", !NavMapSectorMode);
    DrawTab(50, 64, 28, "MAP DETAILS", NavMapShowDetails);
    DrawTab(66, 77, 28, "MISSIONS", !NavMapShowDetails);
    static constexpr int right[8][3] = {{71, 34, 1}, {71, 35, 2}, {71, 36, 3}, {67, 37, 8},
                                        {67, 38, 8}, {71, 39, 3}, {71, 40, 2}, {71, 41, 1}};
    static constexpr int left[8][3] = {{56, 34, 1}, {55, 35, 2}, {54, 36, 3}, {53, 37, 8},
                                       {53, 38, 8}, {54, 39, 3}, {55, 40, 2}, {56, 41, 1}};
    DrawButtonBox(65, 33, 76, 42, FaceColour);
    DrawMapArrow(right);
    DrawButtonBox(51, 33, 62, 42, FaceColour);
    DrawMapArrow(left);
    // The switch's colour shows its state, and the same colour is used for its box and its text.
    uint8_t switchColour = IgnoreNewContacts ? 59 : 49;
    DrawButtonBox(53, 45, 73, 47, switchColour);
    WriteTextOpaque(53, 46, switchColour, "\xB3IGNORE NEW CONTACTS\xB3");
}

void NavMapWheel() {
    for (int key : {KeyWheelUp, KeyWheelDown}) {
        // The wheel arrives as held keys, and each held key steps once.
        if (!KeyHeld[key]) continue;
        bool forward = key == KeyWheelDown;
        // With MAP DETAILS the wheel steps nav points wherever the pointer is. With MISSIONS the
        // pointer decides: over the map it steps nav points, over the panel it steps the mission,
        // and elsewhere nothing happens.
        if (NavMapShowDetails) {
            if (!NavMapSectorMode) StepNavPoint(forward);
        } else if (MouseIn(1, 1, 45, 43)) {
            if (!NavMapSectorMode) StepNavPoint(forward);
        } else if (MouseIn(49, 1, 78, 23)) {
            StepMission(forward);
        }
    }
    // Cleared after use so a wheel event acts on this frame only and leaves no repeat count
    // behind.
    KeyHeld[KeyWheelUp] = KeyHeld[KeyWheelDown] = false;
    KeyRepeat[KeyWheelUp] = KeyRepeat[KeyWheelDown] = 0;
}

bool NavMapClicks() {
    // Nothing happens on a frame where ItemKeyPressed reports no press.
    if (!ItemKeyPressed(true)) return false;
    // SystemMapClick runs for any click on the system map, and its own hit tests decide what is
    // taken.
    if (!NavMapSectorMode) SystemMapClick();
    if (NavMapSectorMode && MouseInMapWindow(NavMapWindow)) SectorMapClick();
    // While a sector map drag is anchored, the buttons and the close box are ignored.
    if (NavMapSectorMode && (DragAnchorColumn != 0 || DragAnchorRow != 0)) return false;
    return ButtonClick();
}

bool NavMapKeys() {
    // Esc is sampled first, and the keys below still act on the frame that closes.
    bool close = KeyHeld[KeyEsc];
    OptionsAndQuitKeys();
    // Either key opens key help page 4.
    if (KeyHeld[KeyF1 + 9] || KeyHeld[LetterKey('h')]) ShowKeyHelp(4);
    if (KeyPressRepeats(KeyTab)) NavMapSectorMode = !NavMapSectorMode;
    if (KeyPressRepeats(LetterKey('m'))) NavMapShowDetails = !NavMapShowDetails;
    // Page Up steps forward and Page Down back, only on the system map.
    if (!NavMapSectorMode && KeyPressRepeats(KeyPageUp)) StepNavPoint(true);
    if (!NavMapSectorMode && KeyPressRepeats(KeyPageDown)) StepNavPoint(false);
    // Home steps forward and End back, as the key help page tells the player.
    if (!NavMapShowDetails && KeyPressRepeats(KeyHome)) StepByArrow(true);
    if (!NavMapShowDetails && KeyPressRepeats(KeyEnd)) StepByArrow(false);
    if (KeyHeld[LetterKey('p')]) PauseGame();
    return close;
}

void CloseNavMapInFlight() {
    ClearFlightCommands();
    PutCell(0, 48, 0, 32);
    PutCell(79, 48, 0, 32);
    DrawSpaceViewFrame();
    // SelectedNavPoint may lie outside the scene's range, and then the plain lookup of the current
    // system runs.
    bool known = SelectedNavPoint >= 1 && SelectedNavPoint <= NavPointCount && SelectedNavPoint <= MaxNavPoints;
    // A jump point is looked up as its target system's first nav entry and any other choice as
    // that nav point of this system, which leaves the star map values describing the destination.
    if (known && NavPoints[SelectedNavPoint].IsJumpPoint)
        LookUpUniverse(NavPoints[SelectedNavPoint].Target, 1);
    else
        LookUpUniverse(CurrentSystem, SelectedNavPoint);
}

void EnterNavMap() {
    // Restarting at 0 makes the landed blink and the player's dot start lit on the first frame.
    BlinkCounter = 0;
    RefreshFleetMarkers();
    // The autopilot always shows the system map.
    if (AutopilotEngaged) NavMapSectorMode = false;
    ResetSectorBlinkSlots();
    // Under the autopilot, the player's cell, scroll, entries and mouse bounds are set up only
    // when a redraw is asked for.
    bool full = !AutopilotEngaged || AutopilotRedraw;
    if (full) ComputePlayerMapCell();
    // A redraw flag outliving the autopilot must not wipe the shots of a normal opening.
    if (AutopilotRedraw) {
        if (AutopilotEngaged)
            SetUpAutopilot();
        else
            AutopilotRedraw = false;
    }
    // Wraps from 7999 back to 1.
    if (AutopilotEngaged) AutopilotFrame = AutopilotFrame >= 7999 ? 1 : AutopilotFrame + 1;
    if (full) {
        SetUpSectorScroll();
        BuildNavMapEntries();
        SetMouseBounds(0, 0, 79, 49);
    }
    // Cleared so the key that opened the map does not also act on its first frame.
    ClearKeys();
}

void RunNavMap() {
    EnterNavMap();
    // Under the autopilot, one pass runs and the function returns; the frame loop and
    // CloseNavMapInFlight run only without the autopilot.
    if (AutopilotEngaged) {
        RunAutopilotPass();
        return;
    }
    while (!NavMapFrame()) {
    }
    // Keys are cleared before and after the closing steps, so the key that closed the map is not
    // seen again in flight.
    ClearKeys();
    CloseNavMapInFlight();
    ClearKeys();
}
