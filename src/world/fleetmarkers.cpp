/*
 * Builds the list of map markers for the fleets of the player's system. On a base, each fleet
 * there gets a marker at its stored position. In flight, fighters are walked first and then
 * capitals. Each fleet's first live ship creates its marker, and the fleet's lead ship
 * (FleetShipIndex 0) moves it onto itself. Positions become grid cells 100 units wide, clamped to
 * the map. The refresh rebuilds the list and puts the selection back on the same fleet's new
 * marker.
 */
#include "world/fleetmarkers.h"

#include <algorithm>
#include <vector>

#include "platform/runstate.h"
#include "world/fleetrecords.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

// The faction's colour; NoFaction keeps what the marker held.
bool FactionMarkerColour(uint8_t faction, uint8_t& colour) {
    // Only factions 0, 1, 2, 3 and 5 have a colour. For any other faction the marker keeps the
    // colour it held.
    switch (faction) {
        case 0: colour = 2; return true;
        case 1: colour = 4; return true;
        case 2: colour = 14; return true;
        case 3: colour = 9; return true;
        case 5: colour = 5; return true;
        default: return false;
    }
}

// The marker of the fleet, NoFleet when it has none yet.
uint16_t MarkerOf(uint16_t fleet) {
    // Returns the marker's index, with NoFleet meaning "not found".
    for (uint16_t m = 0; m < FleetMarkers.size(); m++)
        if (FleetMarkers[m].Fleet == fleet) return m;
    return NoFleet;
}

// The walk over the live ships keeps each fleet's marker by fleet index, so a
// rebuild at every ship lost stays one pass over the tables.
template <typename Table>
void MarkLiveShips(Table& table, uint16_t count, bool isFighter, std::vector<uint16_t>& markerOf) {
    // The walk starts at slot 1 and stops at the count or at the first slot the table does not
    // hold.
    for (uint16_t s = 1; s < count && table.Holds(s); s++) {
        const auto& live = table[s];
        if (!live.Active || !IsFleetIndex(live.FleetIndex)) continue;
        uint16_t& marker = markerOf[live.FleetIndex];
        // The marker is appended, so its index is the last one. A later lead ship of the same
        // fleet moves that marker onto itself, even a capital after a fighter.
        if (marker == NoFleet) {
            MakeFleetMarker(live.FleetIndex, s, isFighter, NoFleet);
            marker = static_cast<uint16_t>(FleetMarkers.size() - 1);
        } else if (live.FleetShipIndex == 0) {
            MakeFleetMarker(live.FleetIndex, s, isFighter, marker);
        }
    }
}

}  // namespace

uint8_t FleetMarkerColumn(uint16_t x) {
    // (x − 20950) / 100 + 1 maps 21050 to 2 and 25250 to 44; anything beyond is clamped to those
    // ends.
    if (x < 21050) return 2;
    if (x > 25250) return 44;
    return static_cast<uint8_t>((x - 20950) / 100 + 1);
}

uint8_t FleetMarkerRow(uint16_t y) {
    // Likewise, 20950 gives 2 and 24950 gives 42.
    if (y < 20950) return 2;
    if (y > 24950) return 42;
    return static_cast<uint8_t>((y - 20850) / 100 + 1);
}

void MakeFleetMarker(uint16_t fleet, uint16_t slot, bool isFighter, uint16_t marker) {
    if (!IsFleetIndex(fleet)) return;
    // Any out-of-range index, NoFleet included, appends a new marker. FleetMarkerCount is kept
    // equal to the list's size.
    if (marker >= FleetMarkers.size()) {
        FleetMarkers.emplace_back();
        marker = static_cast<uint16_t>(FleetMarkers.size() - 1);
        FleetMarkerCount = static_cast<uint16_t>(FleetMarkers.size());
    }
    FleetMarkerRecord& m = FleetMarkers[marker];
    const FleetRecord& f = Fleets[fleet];
    m.Fleet = fleet;
    m.ShipSlot = slot;
    m.IsFighter = isFighter;
    m.Faction = f.Faction;
    FactionMarkerColour(f.Faction, m.Colour);
    uint16_t x = f.X, y = f.Y;
    // A slot the table holds supplies the live ship's position; otherwise the fleet's stored X, Y
    // stays.
    if (slot < NoFleet && isFighter && Fighters.Holds(slot)) {
        x = Fighters[slot].X;
        y = Fighters[slot].Y;
    } else if (slot < NoFleet && !isFighter && Capitals.Holds(slot)) {
        x = Capitals[slot].X;
        y = Capitals[slot].Y;
    }
    m.Column = FleetMarkerColumn(x);
    m.Row = FleetMarkerRow(y);
}

void RebuildFleetMarkers() {
    FleetMarkers.clear();
    FleetMarkerCount = 0;
    if (OnBase) {
        for (uint16_t fleet = 0; IsFleetIndex(fleet); fleet++)
            if (Fleets[fleet].System == CurrentSystem && CurrentSystem != 0) MakeFleetMarker(fleet, NoFleet, false, NoFleet);
        return;
    }
    // The vector is static, so its storage persists between calls. The assign resets every entry
    // to NoFleet on each call.
    static std::vector<uint16_t> markerOf;
    markerOf.assign(std::min<size_t>(FleetCount, Fleets.size()), NoFleet);
    MarkLiveShips(Fighters, FighterCount, true, markerOf);
    MarkLiveShips(Capitals, CapitalCount, false, markerOf);
}

void RefreshFleetMarkers() {
    // An out-of-range selection, NoFleet included, is dropped, and no fleet is reselected.
    if (SelectedFleetMarker >= FleetMarkers.size()) {
        SelectedFleetMarker = NoFleet;
        RebuildFleetMarkers();
        return;
    }
    // The fleet is read before the rebuild clears the list. MarkerOf then finds its new marker, or
    // gives NoFleet if the fleet no longer has one.
    uint16_t fleet = FleetMarkers[SelectedFleetMarker].Fleet;
    SelectedFleetMarker = NoFleet;
    RebuildFleetMarkers();
    SelectedFleetMarker = MarkerOf(fleet);
}
