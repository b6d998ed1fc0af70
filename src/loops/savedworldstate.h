// The world around the pilot and its saved record: the hold, passengers,
// missions and boards, the wingmen, backpack and locker, the people of the
// place, boarded ships, the war and the place itself, taken from the running
// game and put back by a load.
#pragma once
#include "world/savedgame.h"

// The world as it stands, every section of it that the file carries.
void CaptureSavedWorld(SavedWorldRecord& world);
// One section read from the file, taken into the game in file order.
void ApplySavedWorldSection(const SavedGameRecord& game, int section);
// Once every section is in: the place rebuilt around the loaded values (strip
// markings, landmark, hotel doors and the rented one, doors, seats, the parked
// ships and the player's own), the player moved off a cell he cannot stand on,
// indexes that name nothing made none, and the cell flags derived again.
void FinishSavedWorld(const SavedGameRecord& game);
