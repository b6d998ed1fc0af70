// The ships of a running mission found again by the slots it keeps, and what
// they settle when they meet the player (space/navpointships.h puts them
// into space).
#pragma once
#include <cstdint>
#include <string>

#include "world/ships.h"

// The ship (kind 0 fighter, 1 capital ship) is one the player escorts for a
// running mission: a convoy ship, or the escorted ship of its mission.
bool IsEscortedMissionShip(uint8_t kind, uint16_t slot);
// Settles the running mission the ship belongs to when it meets the player or
// leaves: cargo handed over, a convoy ship crossed off, an escort completed.
// Returns what the ship says about goods the player has not brought (the
// caller puts it on the message line); empty when it says nothing.
std::string HandOverMissionCargo(uint8_t kind, uint16_t slot);
// Rebuilds the walking map of the player's ship (and the ship docked to it)
// when cargo handed over on foot leaves the hold. The flight draws that map,
// so the loops hand it in at start-up (InstallMissionHooks,
// loops/missionhooks.cpp); empty, it follows the hook rule of platform/hooks.h.
extern void (*DeliveryRebuildWalkingMap)();

// Mission 1..15 is in use and has neither failed nor expired.
bool IsMissionRunning(uint8_t mission);
// ... and is not completed either.
bool IsMissionOpen(uint8_t mission);
// The units of commodity 1..40 in the hold; 0 for a code outside the table.
uint16_t HeldUnits(uint32_t commodity);

// A ship a mission keeps in its Params: the slot and the table it is in
// (WithShip runs a routine on its record, when there is one).
struct MissionShipRef {
    uint16_t Slot = 0;  // 0: no such ship
    bool IsFighter = true;
};
// The ship of mission 1..15 whose slot stands in Params[slotParam], in Fighters
// when `shipClass` is below 201. A kept slot names the mission's ship only while
// that ship is active, carries the mission's tag and the mission's system (Params[1])
// is the current one: before the ships exist, in another system or after a ship
// has left, the slot names a stranger (or the player's ship), and there is none.
MissionShipRef FindMissionShip(uint8_t mission, int slotParam, uint32_t shipClass);
// Runs f on every active computer ship of both tables (f takes the record).
template <typename F>
void ForEachComputerShip(F&& f) {
    for (int i = 1; i < FighterCount && i < FighterSlots; i++)
        if (Fighters[i].Active) f(Fighters[i]);
    for (int i = 1; i < CapitalCount && i < CapitalSlots; i++)
        if (Capitals[i].Active) f(Capitals[i]);
}
