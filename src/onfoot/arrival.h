// Arrival on a base: the base's walking map built before anyone walks on it.
#pragma once

// Builds the walking map of CurrentBase: its map, profile, strips, landmark, doors,
// view origin and flags; nobody stands on it yet.
void LoadBaseMap();
// Stamps the player's ship on its strip and puts him on the cell beside the pad
// centre; a new game stands on strip 3.
void PlacePlayerBesideShip(bool newGame);
// After a landing: the player where he comes onto the base, marker on.
void PlacePlayerAtEntrance();
// The staff, mission characters, wingmen, passengers and quest people of the base.
void PopulateBase();
