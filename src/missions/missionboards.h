// The guild boards: the Mercenaries' and the Merchants' Guild keep 16 places of
// offers each, the same at every base. Game time owes them refresh steps (one
// a half hour), run when the player lands, wakes or opens a guild terminal:
// offers past their deadline go, now and then one is withdrawn, and each board
// grows toward a size set by the player's standing with its guild. A new game
// prepares the first offers, and a game saved by an older version has all its
// missions made anew, behind a progress bar.
#pragma once
#include <cstdint>

extern uint8_t BoardRefreshPending;  // refresh steps owed to the boards, at most 240
extern bool BoardRefreshLatch;       // BoardRefreshPending has been raised for the current half hour

// The offers a board aims at for a reputation: 4 at 0..5 up to 16 at 141 and above.
int GuildBoardSize(uint8_t reputation);
// One refresh step of both boards: expired offers go, then with chance 1 in 2
// each missing offer up to the board's size is made.
void ExpireAndRefillGuildBoards();
// Runs every owed step, each first withdrawing with chance 1 in 6.
void RefreshGuildBoards();
// At every new game minute of the loops, with chance 1 in 180 one random
// place of each board is emptied.
void MaybeWithdrawGuildOffers();

// Empties the Merchants', Mercenaries' and fixers' offers, the player's
// missions and the missions running in space.
void ClearAllMissionTables();
// Empties every mission table and makes 4 Merchants' and 4 Mercenaries'
// offers under a progress bar drawn over the screen ("Preparing missions..."
// at (30, 33), the track at row 35 from column 20), then the fixers' offers
// of the current system.
void PrepareMissionsForNewGame();
// As PrepareMissionsForNewGame, but each board is filled to its size by the
// present reputations, and the passengers of the player's missions are put
// ashore first.
void ResetAllMissions();
// On landing: the missions that end or change at this base.
void CheckMissionsOnLanding();
