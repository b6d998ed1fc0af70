// The guild boards and the fixers' offers, and the player's accepted missions.
#pragma once
#include <cstdint>

extern uint8_t BoardRefreshPending;  // refresh steps owed to the boards, at most 240
extern bool BoardRefreshLatch;       // BoardRefreshPending has been raised for the current half hour

// Empties the Merchants' and Mercenaries' Guild boards, the fixer offers and the
// player's fifteen accepted missions.
void ClearAllMissionTables();
// Empties every mission table and fills the boards of a new game, showing its
// progress inside the box from (18, 31) to (61, 37) that the caller has drawn.
void PrepareMissionsForNewGame();
// Works off the refresh steps the boards owe (BoardRefreshPending).
void RefreshGuildBoards();
// On landing: the missions that end or change at this base.
void CheckMissionsOnLanding();
// Fills the fixers' offers of the bases of the system (on arriving there).
void GenerateFixerOffers(uint8_t system);
