// The people of a craft boarded for the first time in a stay: the quest
// characters the running quest put aboard, then its crew with their weapons and
// blood, or the casino ship's staff and guests.
#pragma once
#include <cstdint>

#include "onfoot/shipsceneboard.h"

// Quest characters whose home is this craft (by its name), each on his cell.
void PutQuestCharactersAboard(const BoardedCraftRecord& craft);
// The crew (its pilot at his seat, hostile at once on a hostile craft), the
// weapons some factions leave lying about and the blood on a pirate's floor.
// A non-zero seed makes the same crew every time.
void PutCrewAboard(const BoardedCraftRecord& craft, uint16_t seed);
// The casino ship's eight guards, croupiers, two bartenders and 35 guests; the
// chairs are collected from its map.
void PutCasinoPeopleAboard(const BoardedCraftRecord& craft);

// The crew a craft of the layout type flies with, before the one time in six it has one more.
uint8_t CrewOfLayoutType(uint8_t type);
// True when (x, y) lies on the map within the craft's layout and not outside its hull.
bool IsCraftLayoutCell(const BoardedCraftRecord& craft, int x, int y);
// The first cell of kind 'D' on the other craft's side (columns 1..44); false when none.
bool WeaponsAnchor(int& x, int& y);
