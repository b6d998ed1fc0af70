// The distances of the player's ship to the nav points of the system.
#pragma once

// Measures them again; with raiseEvent the quest hears of each that changed.
void UpdateNavPointDistances(bool raiseEvent);
