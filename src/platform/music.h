// Music: one OGG track at a time on the mixer's music channel, chosen every frame.
#pragma once

// Which base-related track was last started: [0] the base track, [1] fighting, [2] onship.
extern bool BaseMusicState[3];

// Notes which of the music files exist.
void ProbeMusicFiles();
// The per-frame choosers of flight and of bases (and walking aboard).
void ChooseFlightMusic();
void ChooseBaseMusic();
// Forgets which flight track was started and which hostiles were near.
void ClearMusicState();
