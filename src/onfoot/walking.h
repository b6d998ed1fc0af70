// The player on foot: his step and what it leads to, the view following him,
// his marker and the status line under the walking view.
#pragma once
#include <cstdint>

extern bool PlayerMarkerEnabled;        // the blinking marker shows where the player stands
extern uint16_t PathSearchesThisFrame;  // path searches the characters have made this frame

// Keeps the view on the player and scrolls it by the view flags (m with a direction).
void ScrollViewToPlayer();
// The cost of walking each cell, for the characters' path searches this frame.
void BuildWalkCostGrid();
// The player's step by the latched direction flags, with what the cell he steps
// on leads to (a door, a terminal, a person, his ship's controls).
void WalkStep();
void DrawPlayerMarker();
// The status line under the walking view; the border alone once the player is dead.
void DrawStatusLine();
void DrawScreenBorder();
// The people of the base party with the player (l on foot).
void ShowPartyList(uint8_t mode);
