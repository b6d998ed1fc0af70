// Shared operations on mission slots and the passenger list.
// interim: only what accepting a mission needs so far.
#pragma once
#include <cstdint>
#include <string>

// The first free slot 1..15 of PlayerMissions, or 0 when all fifteen are held.
uint8_t FreeMissionSlot();

// Empties one record of a mission table (MissionTableCode 1..4); any other
// table code or a slot outside the table changes nothing.
void ClearMissionSlot(uint8_t table, uint8_t slot);

// Reuses the first inactive passenger entry, else appends one.
void AddPassenger(const std::string& name, uint8_t tag);
