// Docking with the player's target: stopped in line beside a ship that lies
// dead in space (or beside the open casino ship), the player is asked
// "Dock with target?" and on Yes walks through a docking tube into it.
#pragma once

// Called by the space frame when the player's ship has stopped, and again
// when DockPromptDelay has counted down; asks once the count reaches 0.
void CheckDocking();
