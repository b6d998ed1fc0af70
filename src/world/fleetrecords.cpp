/*
 * Defines the fleet tables and the system control arrays, with helpers that reset them and check
 * indexes into them. Each vector travels with its count word, and the lookups test both before
 * indexing, so an index that passes one test but fails the other gives nothing. ClearFleetTables
 * empties every list and the occupations but leaves SystemControl and SystemOwner alone;
 * ClearSystemControl resets those one system at a time.
 */
#include "world/fleetrecords.h"

std::vector<FleetRecord> Fleets;
uint16_t FleetCount = 0;
std::vector<FleetBattleRecord> FleetBattles;
uint16_t FleetBattleCount = 0;
std::vector<FleetJumpingRecord> JumpingFleets;
uint16_t JumpingFleetCount = 0;
std::vector<BuildingFleetRecord> FleetConstructions;
uint16_t FleetConstructionCount = 0;
IndexedArray<SystemOccupiedRecord, 1, 32> SystemOccupation;
std::vector<FleetMarkerRecord> FleetMarkers;
uint16_t FleetMarkerCount = 0;
uint16_t SelectedFleetMarker = NoFleet;
std::vector<JumpingInFlashRecord> JumpInFlashes;
uint16_t JumpInFlashCount = 0;

void ClearFleetTables() {
    Fleets.clear();
    FleetCount = 0;
    FleetBattles.clear();
    FleetBattleCount = 0;
    JumpingFleets.clear();
    JumpingFleetCount = 0;
    FleetConstructions.clear();
    FleetConstructionCount = 0;
    // Filling with a default record sets every system 1..32 to Countdown 0 and Faction NoFaction,
    // not to faction 0.
    SystemOccupation.Fill(SystemOccupiedRecord{});
    FleetMarkers.clear();
    FleetMarkerCount = 0;
    // No marker can stay selected once the marker list is empty.
    SelectedFleetMarker = NoFleet;
    JumpInFlashes.clear();
    JumpInFlashCount = 0;
}

// Both fields must be zero; a fleet with System 0 but ships still counted is not free.
bool IsFleetSlotFree(const FleetRecord& fleet) { return fleet.System == 0 && fleet.ShipCount == 0; }

bool IsFleetIndex(uint16_t fleet) { return fleet < FleetCount && fleet < Fleets.size(); }

bool BattleLists(const FleetBattleRecord& battle, uint16_t fleet) {
    // The loop stops at the shorter of the count and the vector. Fleets that left hold NoFleet, so
    // asking for NoFleet matches them.
    for (uint16_t i = 0; i < battle.FleetCount && i < battle.Fleets.size(); i++)
        if (battle.Fleets[i] == fleet) return true;
    return false;
}

bool AnyShipLeft(const FleetRecord& fleet) {
    // Destroyed ships keep their entries, so ShipCount alone cannot answer; a fleet with no
    // entries gives false.
    for (uint16_t k = 0; k < fleet.ShipCount && k < fleet.Ships.size(); k++)
        if (fleet.Ships[k].Exists) return true;
    return false;
}

ShipRecord* StoredFleetShip(uint16_t fleet, uint16_t ship) {
    if (fleet == NoFleet || ship == NoFleet) return nullptr;
    if (fleet >= FleetCount || fleet >= Fleets.size()) return nullptr;
    FleetRecord& record = Fleets[fleet];
    if (ship >= record.ShipCount || ship >= record.Ships.size()) return nullptr;
    return &record.Ships[ship];
}

void RemoveConstructionEntry(uint16_t index) {
    if (index >= FleetConstructionCount || index >= FleetConstructions.size()) return;
    // Only the last entry is really removed, so the other entries keep their indexes. With a count
    // of 3, index 2 is popped and the count becomes 2, while index 0 only gets Fleet NoFleet and
    // the count stays 3.
    if (index + 1 == FleetConstructionCount) {
        FleetConstructions.pop_back();
        FleetConstructionCount--;
    } else {
        FleetConstructions[index].Fleet = NoFleet;
    }
}

// Nobody holds a system until the game driver gives each its home faction.
std::array<std::array<uint8_t, 4>, 33> SystemControl = [] {
    std::array<std::array<uint8_t, 4>, 33> none{};
    // Index 0 of each table and slot 0 of each system are filled too, though only systems 1..32
    // and slots 1..3 are used.
    for (auto& slots : none) slots.fill(NoFaction);
    return none;
}();
std::array<uint8_t, 33> SystemOwner = [] {
    std::array<uint8_t, 33> none{};
    none.fill(NoFaction);
    return none;
}();

void ClearSystemControl(uint8_t system) {
    // SystemOccupation holds only systems 1..32, so this test keeps its indexing inside range.
    if (system < 1 || system > 32) return;
    SystemControl[system].fill(NoFaction);
    SystemOwner[system] = NoFaction;
    SystemOccupation[system].Faction = NoFaction;
}
