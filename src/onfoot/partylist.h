// The people travelling with the player, listed on foot (l).
#pragma once
#include <cstdint>

void ShowPartyList(uint8_t mode);
