// The player's own fire: the guns of the seat he sits in and, at the pilot's
// seat, the selected missile.
#pragma once

// Once a frame: turns the frame's fire commands into shots and a missile when
// the guns are charged, the energy suffices and a launcher is loaded; both
// commands are consumed whatever fired.
void FirePlayerWeapons();
