// Shared operations on mission slots and the passenger list.
#pragma once
#include <cstdint>
#include <string>

// Empties one record of a mission table (MissionTableCode 1..4); any other
// table code or a slot outside the table changes nothing. An offer keeps its
// deadline, wording, company and Id; a player mission keeps only its Id, and
// the characters, blood, smoke and ground objects aboard the ships tagged with
// its slot are removed with it.
void ClearMissionSlot(uint8_t table, uint8_t slot);

// The list of missions running in space (ActiveMissions). Mission 1..15 takes
// the first free entry (nothing when it stands there already or all fifteen are
// taken); a convoy or escort (kinds 7, 55, 56) starts with no attack wave sent.
void AddActiveMission(uint8_t mission);
// Frees the first entry holding the mission; nothing when none does.
void RemoveActiveMission(uint8_t mission);

// The place of a mission in the list the player reads: the described quest
// missions first, then the accepted missions. With questOnly, slot names a quest
// mission 1..5; otherwise an accepted mission 1..15. A slot never reached gives
// the length of the list.
uint8_t MissionListPosition(bool questOnly, uint8_t slot);

// Withdraws one random offer of each guild board: a slot 1..16 drawn for the
// Mercenaries' Guild, then one for the Merchants' Guild, each emptied when it
// holds a job.
void WithdrawRandomGuildOffers();

// Takes a person aboard: reuses the first inactive passenger entry, else
// appends one; the name is cut to 40 characters.
void AddPassenger(const std::string& name, uint8_t tag);
// The first active passenger of that name and tag leaves; nothing happens when
// none matches. The list never shrinks.
void RemovePassenger(const std::string& name, uint8_t tag);
// The people aboard: the active entries.
int PassengerCount();
// Whether the player's ship has a cabin left for one more person to transport:
// only the passengers of transport jobs (mission kind 106) take a cabin.
bool HasFreeCabin();
// The passengers of transport jobs aboard: those that take a cabin.
int TransportPassengerCount();

// The missions the player holds, as the nav map's MISSIONS panel and the
// handheld's missions page walk them: the quest missions with a name, then the
// player's missions with a kind.
int CountNavMapMissions();
// The mission number at position 1..count of that list: 200 + entry for a quest
// mission, the slot for a player's mission; 0 past the list.
uint16_t NavMapMissionNumber(int position);
