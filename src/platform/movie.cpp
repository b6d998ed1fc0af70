#include "platform/movie.h"

bool MovieRecording = false;
