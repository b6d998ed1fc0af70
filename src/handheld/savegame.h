// Saved games and the save banner.
#pragma once
#include <cstdint>
#include <string>

extern uint8_t SavedBannerFrames;  // presented frames for which the save banner still shows
extern std::string SaveName;       // the current save's name as the player typed it (at most 32 characters)
