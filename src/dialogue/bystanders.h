// Small talk with anyone on foot who is neither staff nor tied to the player.
#pragma once
#include <cstdint>

// The person (character), speaking in the colour; talkative: he may make small talk.
void TalkToBystander(uint8_t character, uint8_t colour, bool talkative);
