/*
 * Finds the live fighter or capital ship whose fleet and fleet-ship indices match a stored fleet
 * ship, by a linear scan of the live ship table.
 */
#include "fleets/livefleetships.h"

#include "world/fleetrecords.h"
#include "world/ships.h"

namespace {

template <typename Ship, int Last>
uint16_t FindLinked(const IndexedArray<Ship, 0, Last>& table, uint16_t count, uint16_t fleet, uint16_t ship,
                    bool activeOnly) {
    // Slot 0 is skipped, and the scan stops at count or at the table's last index, whichever comes
    // first; the first match wins.
    for (uint16_t i = 1; i < count && i <= Last; i++) {
        const Ship& s = table[i];
        if (s.FleetIndex == fleet && s.FleetShipIndex == ship && (s.Active || !activeOnly)) return i;
    }
    return NoShip;
}

}  // namespace

uint16_t LiveSlotOfFleetShip(uint16_t fleet, uint16_t ship, bool isFighter, bool activeOnly) {
    return isFighter ? FindLinked(Fighters, FighterCount, fleet, ship, activeOnly)
                     : FindLinked(Capitals, CapitalCount, fleet, ship, activeOnly);
}
