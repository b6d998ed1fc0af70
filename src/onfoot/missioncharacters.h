// Characters of the current place that belong to a player mission.
#pragma once
#include <cstdint>
#include <string>

// The first character of the current place, present and alive, whose name is
// the passenger's name key becomes the passenger of mission slot: behaviour
// state 20, stance 6, MissionSlot slot.
void MarkPassengerCharacter(const std::string& nameKey, uint8_t slot);
