// What the player's bump into a cell does: talk, use, sit, board, take off.
#pragma once

// The player bumped into the walking-map cell (x, y).
void InteractWithCell(int x, int y);
