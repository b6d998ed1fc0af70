#include "handheld/savegame.h"

uint8_t SavedBannerFrames = 0;
std::string SaveName;
