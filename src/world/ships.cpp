/*
 * Holds the two ship tables of the current system, their counts and the player's world cell, with
 * the checks that keep a (slot, table flag) pair inside them. Slot 0 of each table is kept for the
 * player, so both counts start at 1 and computer ships fill slots upward. The helpers also map a
 * capital ship's 5 x 5 picture onto world cells and ask whether any ship of a faction is busy at a
 * nav point.
 */
#include "world/ships.h"

#include "world/credits.h"
#include "world/geometry.h"
#include "world/playerstate.h"
#include "world/shipclasses.h"
#include "world/starmap.h"

IndexedArray<FighterRecord, 0, FighterSlots - 1> Fighters;
uint16_t FighterCount = 1;
IndexedArray<CapitalRecord, 0, CapitalSlots - 1> Capitals;
uint16_t CapitalCount = 1;
uint16_t PlayerSpaceX = 0, PlayerSpaceY = 0;

bool PlayerShipIsFighter() { return IsFighterHull(PlayerShipType); }

bool IsNoTarget(uint16_t target) { return target == NoShip || target == NoTarget; }

bool InShipTable(uint16_t slot, bool isFighter) {
    // Both limits are checked so that a count above the table size still cannot index past its
    // end.
    if (isFighter) return slot < FighterCount && slot < FighterSlots;
    return slot < CapitalCount && slot < CapitalSlots;
}

bool IsLiveShip(uint16_t slot, bool isFighter) {
    if (isFighter) return slot < FighterCount && slot < FighterSlots && Fighters[slot].Active;
    return slot < CapitalCount && slot < CapitalSlots && Capitals[slot].Active;
}

void RotateFighterCourse(bool clockwise, uint16_t fighter, uint8_t steps) {
    // Bounded by the table's own index range, not by FighterCount, so a slot past the count is
    // still turned.
    if (!Fighters.Holds(fighter)) return;
    FighterRecord& f = Fighters[fighter];
    f.Course = RotateHeading(clockwise, f.Course, steps);
}

uint8_t CapitalGlyphAt(const CapitalRecord& ship, int x, int y) {
    // The picture's centre cell (3, 3) lies on X, Y. With X = 100, x = 98 gives column 1 and x =
    // 102 gives column 5.
    int column = x - ship.X + 3;
    int row = y - ship.Y + 3;
    if (column < 1 || column > 5 || row < 1 || row > 5) return ' ';
    const std::string& line = ship.Shape[row];
    // A row shorter than the column reads as blank rather than indexing past its text.
    if (static_cast<int>(line.size()) < column) return ' ';
    return static_cast<uint8_t>(line[static_cast<size_t>(column - 1)]);
}

bool CapitalOccupiesCell(const CapitalRecord& ship, int x, int y) { return CapitalGlyphAt(ship, x, y) != ' '; }

namespace {

template <typename Ship>
bool NearNavPointOrFlyingThere(const Ship& s, uint8_t faction, uint8_t missionTag, const NavPointRecord& nav) {
    if (!s.Active || s.Faction != faction || s.MissionTag != missionTag) return false;
    if (CellDistance(s.X, nav.X, s.Y, nav.Y) <= RadarRange) return true;
    // The second case counts a ship only when its waypoint is exactly the nav point's cell and the
    // ship is near the player.
    return s.WaypointX == nav.X && s.WaypointY == nav.Y && CellDistance(s.X, PlayerSpaceX, s.Y, PlayerSpaceY) <= RadarRange;
}

}  // namespace

bool FactionShipNearNavPoint(uint8_t faction, uint8_t navPoint, uint8_t missionTag) {
    if (navPoint < 1 || navPoint > NavPointCount || navPoint > MaxNavPoints) return false;
    const NavPointRecord& nav = NavPoints[navPoint];
    // Starts at 1 to pass over the player's slot 0 in both tables.
    for (int i = 1; i < FighterCount && i < FighterSlots; i++)
        if (NearNavPointOrFlyingThere(Fighters[i], faction, missionTag, nav)) return true;
    for (int i = 1; i < CapitalCount && i < CapitalSlots; i++)
        if (NearNavPointOrFlyingThere(Capitals[i], faction, missionTag, nav)) return true;
    return false;
}
