#include "world/spaceobjects.h"

// The order of the tags written out again beside the queries that hold it.
bool Travels(const PassengerRecord& p) { return p.Tag > CrewTagBase; }
bool Left(const PassengerRecord& p) { return !p.Active || p.Tag <= CrewTagBase || p.Tag > WingmanTag; }
bool Rescued(const CharacterRecord* c) { return CrewTagBase < c->MissionSlot && WingmanTag >= c->MissionSlot; }

// These only look alike.
bool Crew(uint8_t tag) { return IsShipCrewTag(tag); }
bool NotHired(uint8_t tag) { return tag != WingmanTag; }
uint8_t Faction(uint8_t tag) { return CrewTagFaction(tag); }
