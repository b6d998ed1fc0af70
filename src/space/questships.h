// The ships of the running quest in space: a scene's SHIP block (QuestShips)
// made into a live ship with everything the quest gave it, tagged 200 + its
// number so that the quest's events and dialogues find it. It lives with the
// ship builders it needs; the quest engine reaches it through no include of
// its own.
#pragma once
#include <cstdint>
#include <string>

// The ship class of a quest's TYPE keyword (upper case) for a ship of the
// faction; 0 for a keyword the quests do not know.
uint8_t QuestShipClass(const std::string& type, uint8_t faction);

// Makes quest ship `ship` (1..30) in the current system. `system` only says
// whose nav point a ship without a position stands by; with nearPlayer such a
// ship comes in on the circle of 150 cells around the player instead. A TYPE
// the quests do not know makes nothing.
void SpawnQuestShip(uint8_t system, uint8_t ship, bool nearPlayer);

// Makes every quest ship placed in the system (not a template) on its entry.
void SpawnSystemQuestShips(uint8_t system);
