// The lists, with each fault the check reports: GameHour in neither, SoundVolume
// in both, GameDay twice, and WindowWidth, which no header declares.
#pragma once

#define GAME_STATE_GLOBALS(X) \
    X(GameYear) X(GameDay) \
    X(GameDay) X(SoundVolume)

#define PROGRAM_GLOBALS(X) \
    X(GameSpeed) X(SoundVolume) \
    X(WindowWidth)
