// The growable tables of the game state taken together.
#pragma once

// Empties every dynamic table of the game state (counts 0) and leaves Characters
// with exactly the player, as the main menu does before anything is shown.
void ClearDynamicTables();
