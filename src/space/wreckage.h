// What a destroyed ship leaves behind: cargo containers scattered around the
// wreck and the people aboard floating in escape capsules, and how both drift
// and age until they are gone.
#pragma once
#include <cstdint>

// Scatters containers around the wreck of the ship (a capital ship when
// isCapital, else a fighter) in that slot: the player's own cargo for slot 0,
// the hold as the player left it for a ship he boarded, else a draw by hull.
void DropShipCargo(bool isCapital, uint16_t slot);
// Lets the pilot or crew of the wreck out as ejected pilots: the hired wingman,
// the person a mission is about, the crew the player met aboard, or strangers.
// Nothing for slot 0.
void DropShipCrew(bool isCapital, uint16_t slot);

// Each slow block: a container (pilot) not tied to anyone ages; it is gone at
// age 250, and past 150 with a chance of 1 in 100 a block.
void AgeCargoContainers();
void AgeEjectedPilots();
