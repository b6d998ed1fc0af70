// Objects, stains, lists and passengers of the on-foot world.
// interim: only the boarded ships and the passenger list so far; ground
// objects, blood and smoke join this unit when the on-foot records are built.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One ship the player has boarded; found again by its ship triple.
struct BoardedShipRecord {
    uint16_t Cargo[41];      // units per CommodityCode 1..40 still aboard (slot 0 unused)
    bool CargoExpansion;     // its hold takes half again its class capacity
    bool TurretFitted[5];    // turret seats 2 (rear), 3 (starboard), 4 (port)
    uint8_t ShipTag;         // the ship's MissionTag when boarded
    uint16_t ShipIndex;      // its slot in its ship table; 0 = entry free
    bool ShipInFighterTable;
};

constexpr size_t MaxBoardedShips = 65000;
extern std::vector<BoardedShipRecord> BoardedShips;  // indexed from 0

// One person carried aboard the player's ship. An inactive entry is free.
struct PassengerRecord {
    bool Active = false;
    uint8_t Tag = 0;   // mission slot 1..15, 200 + faction for a rescued pilot, 250 the wingman
    std::string Name;  // the person's name key, at most 40 characters
};

extern std::vector<PassengerRecord> Passengers;
extern uint16_t PassengerListCount;  // entries of Passengers; the list never shrinks

// Empties the lists of the on-foot world: the boarded ships and the passengers.
void ClearOnFootLists();
