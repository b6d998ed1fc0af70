#include "world/spaceobjects.h"

// The tags again under names of their own.
constexpr uint8_t RescuedWingmanSlot = 250, FirstFactionSlot = 200;
bool Wingman(const CharacterRecord& c) { return c.MissionSlot == RescuedWingmanSlot; }
uint8_t Faction(const CharacterRecord& c) { return static_cast<uint8_t>(c.MissionSlot - FirstFactionSlot); }
constexpr uint8_t Hired = WingmanTag;
bool HiredOne(uint8_t missionTag) { return Hired == missionTag; }
