// The player's own fire: the guns of the seat he sits in and, at the pilot's
// seat, the selected missile.
#pragma once
#include <cstdint>

// Once a frame: turns the frame's fire commands into shots and a missile when
// the guns are charged, the energy suffices and a launcher is loaded; both
// commands are consumed whatever fired.
void FirePlayerWeapons();
// The launcher kind a missile type needs: torpedoes (types 1 and 6) the torpedo
// launcher (kind 1), every other type the missile launcher (kind 2).
uint8_t LauncherFor(uint8_t type);
