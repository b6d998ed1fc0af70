#include "space/shipdeparture.h"

#include "space/flightstate.h"
#include "space/spacescene.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/ships.h"

namespace {

// The player's target lets go of the ship whenever it names it, whether the
// target readout is on or not.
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

// The hold of a ship the player boarded is remembered apart from the slot.
void ForgetBoardedShip(uint16_t slot, uint8_t tag, bool isFighter) {
    for (BoardedShipRecord& b : BoardedShips) {
        if (b.ShipIndex != slot || b.ShipTag != tag || b.ShipInFighterTable != isFighter) continue;
        b.ShipIndex = 0;
        return;
    }
}

template <typename Ship, int Slots>
void EndDockingWith(IndexedArray<Ship, 0, Slots>& table, uint16_t count, uint16_t slot, bool isFighter) {
    for (uint16_t i = 1; i < count && i <= Slots; i++) {
        Ship& s = table[i];
        if (!s.Active) continue;
        if (IsDockingOrder(OrderCode(s.TacticalOrder)) && s.TacticalTarget == slot &&
            s.TacticalTargetIsFighter == isFighter)
            s.TacticalOrder = NoTacticalOrder;
        if (IsDockingOrder(OrderCode(s.Order)) && s.Target == slot && s.TargetIsFighter == isFighter)
            s.Order = FreeFlightOrder;
    }
}

}  // namespace

void ForgetShip(bool isFighter, uint16_t slot) {
    if (isFighter ? !Fighters.Holds(slot) : !Capitals.Holds(slot)) return;
    uint8_t tag = isFighter ? Fighters[slot].MissionTag : Capitals[slot].MissionTag;
    // The kind is the table flag the scene builder takes: 1 Fighters.
    if (DockedBesideShip == slot && DockedBesideShipKind == (isFighter ? 1 : 0)) DockedBesideShip = 0;
    DropPlayerTarget(slot, isFighter);
    ForgetBoardedShip(slot, tag, isFighter);
    EndDockingWith(Fighters, FighterCount, slot, isFighter);
    EndDockingWith(Capitals, CapitalCount, slot, isFighter);
    // The patrol searching the player is a fighter; gone, it searches no more.
    if (isFighter && PatrolShip != 0 && PatrolShip == slot) {
        PatrolShip = 0;
        ContrabandSearchTimer = 0;
    }
}
