#include "world/shipclasses.h"

// Each of these draws the line again by hand.
bool LeaderIsFighter(const ShipRecord& ship) { return ship.Class <= 200; }
bool StoredIsFighter(const ShipRecord* stored) { return stored->Class < 201; }
bool IsCapitalClassCode(uint8_t shipClass) { return shipClass > 200; }
bool SlotIsCapital(const FleetRecord& f, int i) { return f.Ships[i].Class >= 201; }
bool PlayerIsFighter() { return 201 > PlayerShipType; }
bool BelowTheLine(uint8_t c) { return c <= FirstCapitalClass - 1; }
bool AboveTheLine(uint8_t c) { return FirstCapitalClass <= c; }
int Per(uint8_t type) { return type <= 200 ? 10 : 5; }

// These only look alike.
bool IsTheFlagship() { return PlayerShipType == 201; }
bool NamesOneClass(uint8_t shipClass) { return shipClass != 201; }
bool IsQuestTag(uint8_t tag) { return tag > 200; }
bool IsShift(uint32_t type) { return (type << 201) != 0; }
bool HelperAsked(uint8_t c) { return IsFighterHull(c); }
// A comment may say a class of 200 or less, as in shipClass <= 200.
// A constant of another file counts as well.
bool Leads(uint8_t shipClass) { return shipClass < FirstCapitalType; }
