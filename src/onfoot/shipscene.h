// The walking scene aboard ships in flight.
#pragma once
#include <cstdint>

// Builds the walkable scene of the player's ship (and the docked ship when given)
// and puts the player on foot.
void BuildScene(uint16_t ship, uint16_t a, uint8_t kind, uint8_t b, uint8_t c);
// Makes a character of ejected pilot `pilot` for Passengers entry `entry` and
// places it in the ship's interior; false when there is no room aboard.
bool AddCrewCharacter(uint8_t pilot, uint8_t entry);
// Stamps interior layout `shipType` into the walking map with its top-left at
// (left, top): the player's own ship (own) or the boarded ship `boarded`.
void StampInteriorLayout(uint8_t shipType, uint16_t boarded, int left, int top, bool own);
// The tube between two docked ships' airlocks on row `row`, from column `from` to `to`.
void DrawDockingTube(uint8_t kind, uint8_t style, int from, int to, int row);
