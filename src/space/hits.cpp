#include "space/hits.h"

#include "world/ships.h"

namespace {

// The side's shield takes what it can, the armour the rest, but keeps at least 1.
template <typename Ship>
void SoakHit(Ship& ship, uint16_t damage, uint8_t side) {
    if (!ship.Shield.Holds(side)) return;
    uint16_t& shield = ship.Shield[side];
    uint16_t taken = damage < shield ? damage : shield;
    shield = static_cast<uint16_t>(shield - taken);
    uint16_t rest = static_cast<uint16_t>(damage - taken);
    uint16_t& armour = ship.Armour[side];
    armour = rest < armour ? static_cast<uint16_t>(armour - rest) : static_cast<uint16_t>(armour > 0 ? 1 : 0);
}

}  // namespace

// interim: the shield and then the armour of the side, the armour never below
// 1; no components, sounds, kills or destruction until hits are built.
bool ApplyHitToFighter(uint16_t ship, uint16_t damage, uint8_t side, uint16_t, bool, bool, bool, bool) {
    if (Fighters.Holds(ship) && Fighters[ship].Active) SoakHit(Fighters[ship], damage, side);
    return true;
}

// interim: see ApplyHitToFighter.
bool ApplyHitToCapital(uint16_t ship, uint16_t damage, uint8_t side, uint16_t, bool, bool, bool, bool) {
    if (Capitals.Holds(ship) && Capitals[ship].Active) SoakHit(Capitals[ship], damage, side);
    return true;
}
