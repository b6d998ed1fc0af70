#include "platform/music.h"

bool BaseMusicState[3] = {false, false, false};

// interim: finds no music files yet; the probe of the music folder comes with the music player.
void ProbeMusicFiles() {}

// interim: starts no track; the flight chooser comes with the music player.
void ChooseFlightMusic() {}

// interim: starts no track; the base chooser comes with the music player.
void ChooseBaseMusic() {}

// interim: there is no flight music state yet; it comes with the music player.
void ClearMusicState() {}
