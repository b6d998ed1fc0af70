/*
 * Draws the cockpit's target readout (columns 68–78, rows 1–11) and radar scope (rows 37–47). The
 * readout shows one of three things. It can show the destination, a selected fleet or nav point
 * with direction arrows and distance. It can show the static pattern while the targeting system
 * fails, or else the player's target, whether ship, cargo container or ejected pilot.
 * UpdateRadarStatic sets RadarStaticShown, which DrawTargetReadout reads to choose static; long
 * names scroll through a shared offset, timer and direction that RestartReadoutScroll resets.
 * RadarBlip places a world position either on the scope's inner grid or on its rim by bearing.
 */
#include "space/readout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/random.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "space/cockpit.h"
#include "space/flightstate.h"
#include "space/spacescene.h"
#include "world/bases.h"
#include "world/fleetrecords.h"
#include "world/geometry.h"
#include "world/namekeys.h"
#include "world/playerstate.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"

// 0 when no burst runs; otherwise the frame of the current burst, counted 1..4 and reset to 0 on
// reaching 5, so a burst lasts five updates.
uint8_t RadarStaticFrames = 0;
// 10 × 10 glyphs, 1-based, drawn over the readout while static is shown; refreshed only when a
// burst starts.
IndexedArray<IndexedArray<uint8_t, 1, 10>, 1, 10> RadarStaticPattern;

namespace {

// The player's Target with its table flag.
std::pair<uint16_t, bool> PlayerTargetAndTable() {
    // The target slot and whether it indexes Fighters (true) or Capitals, read from whichever ship
    // the player flies.
    return WithPlayerShip([](const auto& s) { return std::pair<uint16_t, bool>{s.Target, s.TargetIsFighter}; });
}

// Damage of the player's targeting component; StaticGoesOn and RadarBlip treat 100 or more as
// destroyed.
uint8_t TargetingDamage() {
    return WithPlayerShip([](const auto& s) { return s.ComponentDamage[TargetingComponent]; });
}

// --- Radar static.

uint8_t StaticGlyph(int draw) {
    // Indexed by a draw of Random(6); two of the six entries are blank, so the pattern is
    // speckled.
    static constexpr uint8_t glyphs[6] = {249, 250, ':', '.', ' ', ' '};
    return glyphs[draw];
}

void NewStaticPattern() {
    for (int i = 1; i <= 10; i++)
        for (int j = 1; j <= 10; j++) RadarStaticPattern[i][j] = StaticGlyph(Random(6));
}

// A draw whose outcome cannot matter is not made, so a whole radar takes no
// numbers from the generator.
bool StaticGoesOn(uint8_t damage) {
    // No radar model means permanent static.
    if (RadarModel == 0) return true;
    // Damage 0 never gives static and damage of 100 or more always does. In between, a new burst
    // can start only while none is running, and it needs the first draw to pass (damage 30 passes
    // on Random(100) results 0 through 29) and then a Random(10) result of 0.
    bool first = (RadarStaticFrames == 0 || damage >= 100) && damage > 0 &&
                 (damage >= 100 || Random(100) + 1 <= damage);
    return first && (damage >= 100 || Random(10) == 0);
}

// --- The readout's texts.

// The window of a long text: it pauses 50 frames at each end and moves one
// character every 20 frames in between. A shorter text than the one before may
// find the offset past its end: it is held within the text.
void ScrollingText(int y, uint8_t colour, const std::string& text) {
    int length = static_cast<int>(text.size());
    // An offset carried from a longer text is pulled back: offset 8 on a 14-character text becomes
    // 4, its last window.
    int offset = std::min<int>(ReadoutScrollOffset, length - 10);
    ReadoutScrollOffset = static_cast<uint8_t>(offset);
    WriteTextOpaque(69, y, colour, text.substr(static_cast<size_t>(offset), 10));
    ReadoutScrollTimer++;
    // With 14 characters, offsets run 0..4: at 0 the window waits 50 frames, then steps forward
    // every 20 frames to 4, waits 50 more, then steps back.
    bool atStart = offset == 0, atEnd = offset + 10 == length;
    if (!atStart && !atEnd) {
        if (ReadoutScrollTimer < 20) return;
        offset += ReadoutScrollForward ? 1 : -1;
    } else {
        if (ReadoutScrollTimer < 50) return;
        ReadoutScrollForward = atStart;
        // Leaving an end moves one step at once, so the end pause does not rerun next frame; from
        // the far end the step lands on length − 11, one before the end.
        offset = atStart ? 1 : length - 11;
    }
    // The clamp keeps the offset within the last full window.
    ReadoutScrollOffset = static_cast<uint8_t>(std::clamp(offset, 0, length - 10));
    ReadoutScrollTimer = 0;
}

void CentredText(int y, uint8_t colour, const std::string& text) {
    // Texts of 10 or more characters start at column 69; "NAV 3", with 5 characters, starts at 69
    // + 5/2 = 71.
    WriteTextOpaque(69 + static_cast<int>(10 - std::min<size_t>(text.size(), 10)) / 2, y, colour, text);
}

// A name, upper-cased: centred when it fits, else through the scrolling window.
void ReadoutText(int y, uint8_t colour, const std::string& text) {
    std::string upper = UpperCaseText(text);
    if (upper.size() > 10)
        ScrollingText(y, colour, upper);
    else
        CentredText(y, colour, upper);
}

void DistanceText(int y, uint16_t x, uint16_t objectY) {
    double cells = CellDistanceReal(PlayerSpaceX, x, PlayerSpaceY, objectY);
    // Converts cells to metres at 100 per cell, truncated: 12.345 cells reads 1234m.
    std::string number = std::to_string(static_cast<long long>(cells * 100));
    // Centred in nine columns, with the tenth left for the m: four digits start at column 71.
    WriteTextOpaque(69 + (9 - static_cast<int>(number.size())) / 2, y, 6, number + "m");
}

// --- Destination mode.

struct Place {
    uint16_t X = 0, Y = 0;
};

Place DestinationFleet() {
    // An out-of-range marker gives the empty place (0, 0), which DrawDestination treats as no
    // destination.
    if (SelectedFleetMarker >= FleetMarkers.size()) return {};
    const FleetMarkerRecord& marker = FleetMarkers[SelectedFleetMarker];
    ReadoutText(2, 15, FactionName(marker.Faction) + " FLEET");
    // The fleet label is still shown when its ship is gone; only the arrows and distance are left
    // out.
    if (!IsLiveShip(marker.ShipSlot, marker.IsFighter)) return {};
    if (marker.IsFighter) return {Fighters[marker.ShipSlot].X, Fighters[marker.ShipSlot].Y};
    return {Capitals[marker.ShipSlot].X, Capitals[marker.ShipSlot].Y};
}

Place DestinationNavPoint() {
    if (SelectedNavPoint < 1 || SelectedNavPoint > NavPointCount || SelectedNavPoint > MaxNavPoints) return {};
    const NavPointRecord& nav = NavPoints[SelectedNavPoint];
    // Jump points show the destination system's name from LookUpUniverse, bases show their name
    // when Target is within the base table, and other nav points show their number.
    if (nav.IsJumpPoint) {
        WriteTextOpaque(70, 1, 15, "JUMP TO");
        LookUpUniverse(nav.Target, 0);
        ReadoutText(2, 15, UniverseSystemName);
    } else if (nav.HasBase && nav.Target >= 1 && nav.Target <= MaxSystemBases) {
        ReadoutText(2, 15, Bases[nav.Target].Name);
    } else {
        WriteTextOpaque(71, 2, 15, "NAV " + std::to_string(SelectedNavPoint));
    }
    return {nav.X, nav.Y};
}

void DrawDirectionArrows(Place d) {
    // Arrows toward the destination are lit (14) and the others dim (6); a 5-cell margin leaves
    // both arrows of an axis dim when nearly aligned. Screen y grows downward, so a destination 10
    // cells smaller in y lights the up arrow.
    auto colour = [](bool toward) -> uint8_t { return toward ? 14 : 6; };
    uint8_t up = colour(d.Y + 5 < PlayerSpaceY), down = colour(d.Y > PlayerSpaceY + 5);
    uint8_t left = colour(d.X + 5 < PlayerSpaceX), right = colour(d.X > PlayerSpaceX + 5);
    WriteTextOpaque(73, 4, up, "/\\");
    WriteTextOpaque(71, 5, left, "/");
    WriteTextOpaque(71, 6, left, "\\");
    WriteTextOpaque(73, 7, down, "\\/");
    WriteTextOpaque(76, 5, right, "\\");
    WriteTextOpaque(76, 6, right, "/");
}

void DrawDestination() {
    // Static is never drawn in destination mode, so its sound is stopped.
    StopStaticSound();
    // The fleet is used only when fleet mode is on and a marker is selected; otherwise the nav
    // point is.
    Place d = FleetIsNavTarget && SelectedFleetMarker < NoShip ? DestinationFleet() : DestinationNavPoint();
    // Either coordinate at 0 means no destination, so nothing beyond a label is drawn.
    if (d.X == 0 || d.Y == 0) return;
    DrawDirectionArrows(d);
    DistanceText(9, d.X, d.Y);
}

// --- Target mode.

void DrawStatic() {
    for (int i = 1; i <= 10; i++)
        for (int j = 1; j <= 10; j++) PutCell(68 + i, j, 15, RadarStaticPattern[i][j]);
    PlaySound(StaticSound, 100);
}

void DrawContainer(uint16_t target) {
    if (!CargoContainers.Holds(target)) return;
    const CargoContainerRecord& c = CargoContainers[target];
    if (!c.Scanned) {
        WriteTextOpaque(70, 1, c.Colour, "UNKNOWN");
    } else {
        // Commodity 250 marks mission cargo, which is shown without an amount.
        bool mission = c.Commodity == 250;
        ReadoutText(5, c.Colour, mission ? "MISSION CARGO" : CommodityNameUpper(c.Commodity));
        if (!mission) CentredText(3, c.Colour, std::to_string(c.Amount) + "x");
    }
    DistanceText(10, c.X, c.Y);
}

void DrawPilot(uint16_t target) {
    if (!EjectedPilots.Holds(target)) return;
    const EjectedPilotRecord& p = EjectedPilots[target];
    if (!p.Scanned) {
        WriteTextOpaque(70, 1, p.Colour, "UNKNOWN");
    } else {
        ReadoutText(4, p.Colour, NameKeyFullName(p.Name));
        ReadoutText(6, p.Colour, EjectedPilotLabel(static_cast<uint8_t>(target)));
    }
    DistanceText(10, p.X, p.Y);
}

uint16_t LockTime(uint8_t missile) {
    // Lock times per missile type, in LockProgress units; all other types take 100.
    if (missile == 1 || missile == 6) return 250;
    if (missile == 3 || missile == 5) return 175;
    return 100;
}

// The lock column: LOCK once the missile holds its lock, else the gauge growing upward.
void DrawLockColumn(uint16_t target, bool targetIsFighter) {
    bool fighter = PlayerShipIsFighter();
    // Nothing is drawn unless a lock is being held and the target is in the firing arc.
    if (!TargetLocked || !IsInFiringArc(0, target, 1, fighter, targetIsFighter, false)) return;
    auto [locked, progress] =
        WithPlayerShip([](const auto& s) { return std::pair<bool, uint16_t>{s.MissileLocked, s.LockProgress}; });
    if (locked) {
        for (int k = 0; k < 4; k++) PutCell(78, 3 + 2 * k, 15, static_cast<uint8_t>("LOCK"[k]));
        return;
    }
    // Missile types 0 and 2, and a selected type with an empty stock, show no gauge.
    if (SelectedMissile == 0 || SelectedMissile == 2 || !PlayerMissiles.Holds(SelectedMissile) ||
        PlayerMissiles[SelectedMissile] == 0)
        return;
    // Lock progress as a percent: type 3 at progress 90 gives 90 × 100 / 175 = 51, which is above
    // 13, 27 and 41, so three cells fill at rows 9, 8 and 7.
    int u = progress * 100 / LockTime(SelectedMissile);
    static constexpr int steps[7] = {13, 27, 41, 55, 69, 83, 97};
    for (int k = 0; k < 7; k++)
        if (u > steps[k]) PutCell(78, 9 - k, 15, 254);
}

template <typename Ship>
void DrawShipPicture(const Ship& s) {
    // The hull colour comes from s, but the armour plates and shield cells come from
    // TargetArmourFraction and TargetShieldFraction, that is, from the player's current target.
    PutCell(73, 6, HullColour(s.Disabled, s.DisabledTimer, s.DisabledDuration), 254);
    struct At { int X, Y; };
    // Index 0 is unused; sides 1..4 sit above, right of, below and left of the hull cell.
    static constexpr At plates[5] = {{}, {73, 5}, {74, 6}, {73, 7}, {72, 6}};
    for (uint8_t side = 1; side <= 4; side++) {
        uint8_t glyph = FillGlyph(TargetArmourFraction(side));
        if (glyph != 0) PutCell(plates[side].X, plates[side].Y, 7, glyph);
    }
    static constexpr uint8_t colours[4] = {0, 12, 14, 10};
    for (uint8_t side = 1; side <= 4; side++) {
        int passed = ThresholdsPassed(TargetShieldFraction(side), 12, 0.077);
        for (int k = 1; k <= 3; k++) {
            uint8_t glyph = ShieldCellGlyph(passed, k);
            if (glyph == 0) continue;
            // Each side has three shield cells: sides 1 and 3 run along rows 3 and 9, and sides 2
            // and 4 run up columns 76 and 70; cell k takes colour 12, 14 or 10.
            At at = side == 1 ? At{71 + k, 3} : side == 3 ? At{71 + k, 9} : side == 2 ? At{76, 8 - k} : At{70, 8 - k};
            PutCell(at.X, at.Y, colours[k], glyph);
        }
    }
}

template <typename Ship>
void DrawShip(const Ship& s, uint16_t target, bool targetIsFighter) {
    // RadarColour takes a capital flag, hence the negation.
    uint8_t colour = RadarColour(!targetIsFighter, target);
    if (s.Scanned)
        ReadoutText(1, colour, s.Name);
    else
        WriteTextOpaque(70, 1, colour, "UNKNOWN");
    DrawLockColumn(target, targetIsFighter);
    DistanceText(10, s.X, s.Y);
    if (s.Scanned) DrawShipPicture(s);
}

void DrawTarget() {
    // The target view draws no static, so its sound is stopped.
    StopStaticSound();
    auto [target, targetIsFighter] = PlayerTargetAndTable();
    // NoShip and above mean no target.
    if (target >= NoShip) {
        WriteTextOpaque(73, 4, 8, "NO");
        WriteTextOpaque(71, 7, 8, "TARGET");
        return;
    }
    // The container and pilot flags take precedence over the ship table flag; a slot the tables do
    // not hold draws nothing.
    if (TargetIsContainer) {
        DrawContainer(target);
    } else if (TargetIsPilot) {
        DrawPilot(target);
    } else if (targetIsFighter ? Fighters.Holds(target) : Capitals.Holds(target)) {
        if (targetIsFighter)
            DrawShip(Fighters[target], target, true);
        else
            DrawShip(Capitals[target], target, false);
    }
}

// The target ship's side over its maximum, 0 without a target ship.
double TargetFraction(uint8_t side, bool armour) {
    // Containers and pilots have no sides, so they give 0.
    if (TargetIsContainer || TargetIsPilot) return 0;
    auto [target, targetIsFighter] = PlayerTargetAndTable();
    if (targetIsFighter) return Fighters.Holds(target) ? SideFraction(Fighters[target], side, armour) : 0;
    return Capitals.Holds(target) ? SideFraction(Capitals[target], side, armour) : 0;
}

// --- Radar.

void DrawScope() {
    // The outer frame, in colour 2 on rows 38 and 47 and columns 69 and 78, is where RadarBlip
    // puts far contacts; the inner frame and marks use colour 10.
    for (int x = 70; x <= 77; x++) {
        PutCell(x, 38, 2, '-');
        PutCell(x, 47, 2, '-');
    }
    for (int y = 39; y <= 46; y++) {
        PutCell(69, y, 2, '|');
        PutCell(78, y, 2, '|');
    }
    for (int x = 71; x <= 76; x++) {
        PutCell(x, 39, 10, '-');
        PutCell(x, 46, 10, '-');
    }
    for (int y = 40; y <= 45; y++) {
        PutCell(70, y, 10, '|');
        PutCell(77, y, 10, '|');
    }
    struct Mark { int X, Y; char Glyph; };
    static constexpr Mark marks[] = {
        {71, 40, '\\'}, {72, 41, '\\'}, {76, 45, '\\'}, {75, 44, '\\'}, {71, 45, '/'}, {72, 44, '/'},
        {76, 40, '/'},  {75, 41, '/'},  {73, 41, '-'},  {74, 41, '-'},  {73, 44, '-'}, {74, 44, '-'},
        {72, 42, '|'},  {72, 43, '|'},  {75, 42, '|'},  {75, 43, '|'}};
    for (const Mark& m : marks) PutCell(m.X, m.Y, 10, static_cast<uint8_t>(m.Glyph));
}

// Slice k holds the bearings above 11.25k up to 11.25(k + 1); 0 is in slice 0.
void RimCell(double bearing, int& column, int& row) {
    // 32 slices of 11.25 degrees walk the outer frame clockwise from column 74 of the top row:
    // bearing 100 gives ceil(8.89) − 1 = 8, column 78 row 43; bearing 360 gives 31, column 73 row
    // 38.
    int k = std::clamp(static_cast<int>(std::ceil(bearing / 11.25)) - 1, 0, 31);
    if (k <= 3) {
        column = 74 + k, row = 38;
    } else if (k <= 11) {
        column = 78, row = 39 + k - 4;
    } else if (k <= 19) {
        column = 77 - (k - 12), row = 47;
    } else if (k <= 27) {
        column = 69, row = 46 - (k - 20);
    } else {
        column = 70 + k - 28, row = 38;
    }
}

// Jump points are drawn in 9, bases in 8, other nav points in 5.
uint8_t NavPointColour(const NavPointRecord& nav) { return nav.IsJumpPoint ? 9 : nav.HasBase ? 8 : 5; }

template <typename Ship, int Slots>
void ShipContacts(const IndexedArray<Ship, 0, Slots>& table, uint16_t count, bool isCapital) {
    // Slot 0 is skipped; the loop stops at the live count or the table size, whichever comes
    // first.
    for (uint16_t i = 1; i < count && i <= Slots; i++)
        if (table[i].Active) RadarBlip(table[i].X, table[i].Y, RadarColour(isCapital, i), '+');
}

void TargetContact() {
    auto [target, targetIsFighter] = PlayerTargetAndTable();
    // Slot 0 is skipped too, as are containers and pilots, which get no marker here.
    if (target == 0 || target >= NoShip || TargetIsContainer || TargetIsPilot) return;
    if (targetIsFighter && Fighters.Holds(target))
        RadarBlip(Fighters[target].X, Fighters[target].Y, RadarColour(false, target), 206);
    if (!targetIsFighter && Capitals.Holds(target))
        RadarBlip(Capitals[target].X, Capitals[target].Y, RadarColour(true, target), 206);
}

}  // namespace

// Called once per update: a running burst advances first, then a passing draw either starts a
// burst or keeps static shown for this frame without a new pattern.
void UpdateRadarStatic() {
    RadarStaticShown = false;
    if (RadarStaticFrames > 0) {
        RadarStaticFrames++;
        RadarStaticShown = true;
        if (RadarStaticFrames == 5) RadarStaticFrames = 0;
    }
    if (!StaticGoesOn(TargetingDamage())) return;
    RadarStaticShown = true;
    // A new pattern is made only when no burst is running, so each burst keeps one pattern.
    if (RadarStaticFrames != 0) return;
    RadarStaticFrames = 1;
    NewStaticPattern();
}

void RestartReadoutScroll() {
    // Puts a new text at its start, with the full 50-frame pause before it moves.
    ReadoutScrollForward = true;
    ReadoutScrollOffset = 0;
    ReadoutScrollTimer = 0;
}

double TargetArmourFraction(uint8_t side) { return TargetFraction(side, true); }
double TargetShieldFraction(uint8_t side) { return TargetFraction(side, false); }

void DrawTargetReadout() {
    // Clears the 10 × 10 area, then draws the box's left edge at column 68 and bottom edge at row
    // 11, leaving their corner blank.
    BlankCells(69, 1, 78, 10);
    for (int y = 1; y <= 10; y++) PutCell(68, y, BoxColour, 179);
    for (int x = 69; x <= 78; x++) PutCell(x, 11, BoxColour, 196);
    BlankCell(68, 11);
    // Destination mode ignores static; target mode shows static instead of the target while
    // RadarStaticShown is set.
    if (!TargetPanelShowsTarget)
        DrawDestination();
    else if (RadarStaticShown)
        DrawStatic();
    else
        DrawTarget();
}

void RadarBlip(uint16_t x, uint16_t y, uint8_t colour, uint8_t glyph) {
    // A radar counts as fitted while it has a model.
    if (RadarModel == 0 || TargetingDamage() >= 100) return;
    uint16_t d = CellDistance(PlayerSpaceX, x, PlayerSpaceY, y);
    int column, row;
    // Within 50 cells the contact goes on the inner grid at 12 cells per screen cell, with columns
    // 73/74 and rows 42/43 as the centre; beyond radar range nothing is drawn.
    if (d < 50) {
        // dx = 30 gives column 76, dx = −30 gives column 71, and dx = 0 gives column 73.
        column = x > PlayerSpaceX ? 74 + (x - PlayerSpaceX) / 12 : 73 - (PlayerSpaceX - x) / 12;
        row = y > PlayerSpaceY ? 43 + (y - PlayerSpaceY) / 12 : 42 - (PlayerSpaceY - y) / 12;
    } else if (d < RadarRange) {
        RimCell(AngleOfOffset(int(x) - PlayerSpaceX, int(y) - PlayerSpaceY), column, row);
    } else {
        return;
    }
    PutCell(column, row, colour, glyph);
}

void DrawRadar() {
    BlankCells(69, 38, 78, 47);
    for (int x = 69; x <= 78; x++) PutCell(x, 37, BoxColour, 196);
    for (int y = 38; y <= 47; y++) PutCell(68, y, BoxColour, 179);
    BlankCell(68, 37);
    DrawScope();
    // Later blips overwrite earlier ones in the same cell, so the order runs pilots, containers,
    // fighters, capitals, nav points, and the target marker last.
    for (const EjectedPilotRecord& p : EjectedPilots)
        if (p.Active) RadarBlip(p.X, p.Y, p.Colour, 249);
    for (const CargoContainerRecord& c : CargoContainers)
        if (c.Active) RadarBlip(c.X, c.Y, c.Colour, 249);
    ShipContacts(Fighters, FighterCount, false);
    ShipContacts(Capitals, CapitalCount, true);
    for (int n = 1; n <= NavPointCount && n <= MaxNavPoints; n++)
        RadarBlip(NavPoints[n].X, NavPoints[n].Y, NavPointColour(NavPoints[n]), 7);
    TargetContact();
}
