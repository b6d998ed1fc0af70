// The two lists of the fixture's globals.
#pragma once
#define GAME_STATE_GLOBALS(X) X(GameDay)
#define PROGRAM_GLOBALS(X) X(SoundVolume)
