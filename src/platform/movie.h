// Movie recording: the screen as a stream of changed cell blocks.
#pragma once
#include <cstdint>

extern bool MovieRecording;  // a movie is being recorded

// F6 in the game's loops and dialogs: starts or stops a recording.
void ToggleMovieRecording();
// Hands the frame just presented (lasting ms milliseconds) to the recorder.
void RecordMovieFrame(uint16_t ms);
// Closes the movie file as it stands, without a closing time line, and stops recording
// (the quit through the window's close button).
void CloseMovieFile();

// The MOVIE PLAYER screen of the main menu.
void RunMoviePlayer();
