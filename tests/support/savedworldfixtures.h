// The world of the known saved game: every table of the sections from
// "[PASSENGERS]" to "[BARTENDER SAID]" filled with values the file keeps.
#pragma once
#include "world/savedgame.h"

void FillKnownWorld(SavedWorldRecord& w);
