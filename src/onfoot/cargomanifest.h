// The list of what a ship carries, shown by the cargo screen, the handheld's
// manifest and the inventory: commodities (contraband split into the parts the
// hidden compartment hides and the rest), mission cargo, repair nanobots,
// passengers and captives, and corpses aboard.
#pragma once
#include <cstdint>

// The codes beside the lines (ListLineCodes).
constexpr uint16_t HiddenCargoCode = 40;     // + commodity: its hidden units
constexpr uint16_t MissionCargoLineCode = 100;  // + mission slot; 100 alone the nanobots
constexpr uint16_t PassengerLineCode = 200;  // + index in Passengers
constexpr uint16_t CorpseLineCode = 300;     // + index in Characters

constexpr uint16_t OwnHold = 65500;  // the boarded-ship argument for the player's own hold

// Fills ListLines and ListLineCodes with the player's own hold (OwnHold) or
// the hold of BoardedShips entry boardedShip, and returns the number of lines,
// at most 90. With includePassengers the passengers come first (at most 25
// lines) and no corpses are listed. A boarded ship past the list has no lines.
int BuildCargoList(bool includePassengers, uint16_t boardedShip);
