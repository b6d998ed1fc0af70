// Movie recording: the screen as a stream of changed cell blocks.
#pragma once

extern bool MovieRecording;  // a movie is being recorded
