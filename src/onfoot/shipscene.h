// The walking scene aboard ships in flight: which ship's interior the player
// walks and the building of that scene.
#pragma once
#include <cstdint>

extern uint16_t WalkedShip;        // craft-table slot of the other ship the player walks
extern bool WalkedShipIsFighter;   // that ship is in Fighters
extern uint16_t DockedShip;        // the second ship of the walking scene, 65501 none

// Builds the walkable scene of the player's ship (and the docked ship when given)
// and puts the player on foot.
void BuildScene(uint16_t ship, uint16_t a, uint8_t kind, uint8_t b, uint8_t c);
