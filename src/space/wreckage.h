// Cargo containers and ejected pilots drifting in space.
#pragma once

// Each slow block: a container (pilot) not tied to a mission ages; it is gone at
// age 250, and past 150 with a chance of 1 in 100 a block.
void AgeCargoContainers();
void AgeEjectedPilots();
