// The pilot a new game starts with.
#pragma once

// The starting ship (a class-1 fighter in slot 0 of Fighters), its equipment,
// and the standings, reputations and records of a new pilot. The new-game
// screen calls it after setting the clock, the credits and the cargo, and
// before the commodity market is built.
void InitNewGamePlayer();
