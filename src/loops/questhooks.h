// Hands the quest engine what it reaches of the flight and the walking world
// (QuestHooks, quests/questhooks.h), and the names of the people the game makes
// the running quest's characters to keep clear of (FullNameTakenByQuest,
// world/namekeys.h).
#pragma once
#include <cstdint>

void InstallQuestHooks();

// Puts character 1.. down on the base beside the player's ship, as a quest's
// LEAVEPLAYERSHIP order does: only on a base whose strip 1..7 the ship stands
// on, on a free floor cell within six cells of it (drawn at most 1000 times,
// then the first such cell of the square). False when there is none: the
// character stays aboard, a passenger.
bool LeavePlayerShip(uint16_t character);
