#include "platform/movie.h"

#include "shell/interimscreen.h"

bool MovieRecording = false;

// interim: records nothing; starting and stopping a movie file comes with the recorder.
void ToggleMovieRecording() {}

// interim: records nothing; writing changed blocks comes with the recorder.
void RecordMovieFrame(uint16_t) {}

// interim: there is no movie file yet, so only the flag is cleared.
void CloseMovieFile() { MovieRecording = false; }

// interim: a placeholder screen; the list of movies and their playback come with the movie player.
void RunMoviePlayer() { ShowInterimScreen("M O V I E   P L A Y E R"); }
