// What the player has found aboard ships, kept across places and saved with the game.
#pragma once
#include <cstddef>
#include <cstdint>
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
