#include "space/shipremoval.h"

#include "space/flightstate.h"
#include "space/proximitygrid.h"
#include "space/shipdeparture.h"
#include "space/spacescene.h"
#include "world/fleetrecords.h"
#include "world/playerstate.h"
#include "world/ships.h"

namespace {

template <typename Ship>
void LeaveScene(Ship& s, uint16_t slot, bool isFighter) {
    RemoveFromProximityGrid(slot, s.GridX, s.GridY, isFighter);
    s.Active = false;
}

}  // namespace

// interim: the ship leaves the grid and its slot, and what links to it lets go;
// the people aboard, escorts, missions and quests, and the explosion's sound
// come with the ship removal.
void RemoveShip(uint8_t kind, uint16_t slot) {
    bool isFighter = kind == 0;
    if (!IsLiveShip(slot, isFighter)) return;
    if (isFighter)
        LeaveScene(Fighters[slot], slot, true);
    else
        LeaveScene(Capitals[slot], slot, false);
    ForgetShip(isFighter, slot);
}

// interim: the stored ship stops existing; the fleet's leader, jump, dissolving
// and map markers come with the fleet bookkeeping.
void RemoveShipFromFleet(uint16_t fleet, uint16_t ship, bool, uint16_t, bool) {
    if (ShipRecord* stored = StoredFleetShip(fleet, ship)) stored->Exists = false;
}
