// The music chooser of bases and of walking aboard.
#pragma once

// Every frame of the base loop, of on-foot combat and of the screens opened on
// a base or while walking aboard: fighting in combat mode, onship while walking
// aboard in flight, else the base's own track.
void ChooseBaseMusic();
// A screen that may be opened on a base, walking aboard or at the controls
// keeps the music of where it was opened going.
void KeepMusicGoing();
