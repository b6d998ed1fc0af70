// The player's settings, one of them listed with a game's state too.
#pragma once
#include <cstdint>

extern uint8_t GameSpeed;
extern uint8_t SoundVolume;
