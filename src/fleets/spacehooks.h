// What the fleets reach of the flight and the space simulation. The flight
// includes the fleets to give their ships orders, report what befalls them and
// mark them on the map, so the fleets call back through this record, which the
// loops fill at start-up (InstallLoopHooks); every test program fills it too. A
// hook left empty does nothing and answers no: no slot, no ship built, no free
// cell, no hit landed, the autopilot off.
#pragma once
#include <cstdint>

struct FleetSpaceHookRecord {
    // A slot of Fighters (resp. Capitals) for a new ship; NoShip when the table is full.
    uint16_t (*AllocFighterSlot)() = nullptr;
    uint16_t (*AllocCapitalSlot)() = nullptr;
    // Builds a live ship of the class into the slot at world cell (x, y) and
    // registers it in the proximity grid; false, with nothing built, for a slot
    // or a class outside the table.
    bool (*BuildFighter)(uint16_t slot, uint8_t shipClass, uint16_t x, uint16_t y) = nullptr;
    bool (*BuildCapitalShip)(uint16_t slot, uint8_t shipClass, uint16_t x, uint16_t y) = nullptr;
    // Takes a ship's entry out of square (sx, sy) of the proximity grid.
    void (*RemoveFromProximityGrid)(uint16_t ship, uint16_t sx, uint16_t sy, bool isFighter) = nullptr;
    // Gives a live ship a faction: whom it is peaceful to, its attitude and colour.
    void (*SetShipFaction)(uint16_t ship, uint8_t faction, bool isFighter) = nullptr;
    // Raises a live fleet ship to top grade, and gives it the stored damage of
    // the fleet ship its links name.
    void (*UpgradeFleetShip)(bool isFighter, uint16_t slot) = nullptr;
    bool (*ApplyFleetShipDamage)(bool isFighter, uint16_t slot) = nullptr;
    // Whether nothing stands on a world cell (one outside the world never is
    // free); for a run of tests near one cell, the ships around it collected once.
    bool (*IsWorldCellFree)(int x, int y) = nullptr;
    void (*CollectShipsAroundCell)(uint16_t x, uint16_t y) = nullptr;
    bool (*IsCollectedCellFree)(uint16_t x, uint16_t y) = nullptr;
    // A blow on a ship of Fighters (resp. Capitals), as space deals it; false
    // when it destroyed the ship.
    bool (*ApplyHitToFighter)(uint16_t ship, uint16_t damage, uint8_t side, uint16_t attacker, bool attackerIsFighter,
                              bool gunHit, bool noAutoTarget, bool live) = nullptr;
    bool (*ApplyHitToCapital)(uint16_t ship, uint16_t damage, uint8_t side, uint16_t attacker, bool attackerIsFighter,
                              bool gunHit, bool noAutoTarget, bool live) = nullptr;
    // The autopilot flies the player's ship.
    bool (*AutopilotEngaged)() = nullptr;
    // The fleet of the selected fleet marker has left the player's system
    // `system` for `to`: when it was the destination, the flight heads for the
    // jump point it took instead.
    void (*SelectedFleetLeft)(uint8_t system, uint8_t to) = nullptr;
};
extern FleetSpaceHookRecord FleetSpaceHooks;
