#include "space/shipremoval.h"

#include "space/flightstate.h"
#include "space/proximitygrid.h"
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

// The player's target no longer names the ship once it is gone, lest it name
// the next ship built into the slot.
void DropPlayerTarget(uint16_t slot, bool isFighter) {
    if (TargetIsContainer || TargetIsPilot) return;
    WithPlayerShip([&](auto& p) {
        if (p.Target != slot || p.TargetIsFighter != isFighter) return;
        p.Target = NoShip;
        p.MissileLocked = false;
        TargetLocked = false;
        TargetPanelShowsTarget = false;
        ReadoutScrollForward = true;
        ReadoutScrollOffset = 0;
    });
}

}  // namespace

// interim: the ship leaves the grid and its slot, and the player's target lets
// go of it; the people aboard, docking, escorts, missions and quests, and the
// explosion's sound come with the ship removal.
void RemoveShip(uint8_t kind, uint16_t slot) {
    bool isFighter = kind == 0;
    if (!IsLiveShip(slot, isFighter)) return;
    if (isFighter)
        LeaveScene(Fighters[slot], slot, true);
    else
        LeaveScene(Capitals[slot], slot, false);
    DropPlayerTarget(slot, isFighter);
}

// interim: the stored ship stops existing; the fleet's leader, jump, dissolving
// and map markers come with the fleet bookkeeping.
void RemoveShipFromFleet(uint16_t fleet, uint16_t ship, bool, uint16_t, bool) {
    if (ShipRecord* stored = StoredFleetShip(fleet, ship)) stored->Exists = false;
}
