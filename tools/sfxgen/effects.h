// The game's sound effects, in the order of their effect numbers (1..37).
#pragma once
#include "synth.h"

struct EffectRecord {
    const char* Name;    // file name without ".wav"
    Wave (*Make)();      // draws the effect at SynthRate
    double Peak;         // loudness it is normalised to, as a fraction of full scale
    bool Loops;          // played looping: its end must run on into its start
};

constexpr int EffectCount = 37;
extern const EffectRecord Effects[EffectCount];
