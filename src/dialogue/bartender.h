// The bartender: the gossip of the base and of the market, hints and stories.
#pragma once
#include <cstdint>

void TalkToBartender(uint8_t colour);
