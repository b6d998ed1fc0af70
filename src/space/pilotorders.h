// What a computer ship's orders ask of it, as its pilot and its throttle both
// read them: the order in force with its target, and where that order keeps
// the ship (the anchor distance), how far and in which direction its target
// lies, and how the ship named by it moves.
#pragma once
#include <cstdint>

#include "world/ships.h"

// The measure of one order in force.
struct OrderGeometry {
    uint8_t Order = 0;            // the ShipOrder code in force
    uint16_t Target = 0;          // its target field
    bool TargetIsFighter = false;
    bool Tactical = false;        // taken from TacticalOrder, else from Order
    uint16_t Anchor = 0;          // cells from where the order keeps the ship; 0 without one
    uint16_t Distance = 0;        // cells to the target (ship, nav point, docking cell, leader)
    uint8_t Aim = 0;              // heading toward the target or the anchor point; 0 none
    uint8_t TargetHeading = 0;    // the target ship's Heading (the leader's in formation)
    uint8_t TargetSpeed = 0;
    bool Valid = true;            // false: the order names no ship or nav point of the tables
};

// A tactical order in 1..99 is in force with its target, else the standing order.
OrderGeometry OrderInForce(const FighterRecord& s);
OrderGeometry OrderInForce(const CapitalRecord& s);

// Measures the order in force of a computer ship. A fleet attack first checks
// the ship it attacks and picks the first ship of the enemy fleet when that is
// gone (the own fleet is set free when none is left). A target index at or
// above its table's count, or a nav point outside 1..NavPointCount, leaves
// Valid false. `wingman` measures a patrol around the player's ship.
void MeasureOrder(FighterRecord& s, OrderGeometry& g, bool wingman);
void MeasureOrder(CapitalRecord& s, OrderGeometry& g);

// Ends the order in force: a tactical one is dropped, a standing one becomes
// patrol (FreeFlightOrder).
template <typename Ship>
void EndOrderInForce(Ship& s, const OrderGeometry& g) {
    if (g.Tactical)
        s.TacticalOrder = NoTacticalOrder;
    else
        s.Order = FreeFlightOrder;
}

// Sets the order in force to a new code, in the field it came from.
template <typename Ship>
void SetOrderInForce(Ship& s, const OrderGeometry& g, uint8_t code) {
    if (g.Tactical)
        s.TacticalOrder = code;
    else
        s.Order = code;
}

// The code of the order in force as the record holds it now.
template <typename Ship>
uint8_t OrderInForceNow(const Ship& s, const OrderGeometry& g) {
    return OrderCode(g.Tactical ? s.TacticalOrder : s.Order);
}

// The reach of a gun of that type and booster: trunc(range x 13/10) for
// boost 1, x 16/10 for 2, doubled for 3.
uint16_t GunReach(uint8_t gun, uint8_t boost);

// The mission kind of a ship's MissionTag (PlayerMissions 1..15), 0 for any other tag.
uint8_t MissionKindOfTag(uint8_t tag);
