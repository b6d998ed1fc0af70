#include "world/shipclasses.h"

// The line again under a name of its own, compared with a class or type.
constexpr uint8_t FirstCapitalType = 201;
constexpr uint8_t LastFighterClass = FirstCapitalClass - 1, BigHulls = 200;
int Reach() { return PlayerShipType < FirstCapitalType ? 1 : 2; }
bool Small(uint8_t shipClass) { return LastFighterClass >= shipClass; }
bool Wide(const ShipRecord& s) { return s.Type > BigHulls; }

// These only look alike: one class named, and a number of another kind.
constexpr uint8_t FlagshipType = 201;
constexpr uint8_t UntouchedStage = 200;
bool IsFlagship() { return PlayerShipType == FlagshipType; }
bool Fresh(uint8_t stage) { return stage >= UntouchedStage; }
