// A game a year into the war, for the benchmarks that measure the world steps
// on a sector full of fleets, battles and constructions.
#pragma once

// Starts a new game and runs a game year of war as sleep runs it, once per
// program; later calls do nothing.
void PlayAYearOfWar();
