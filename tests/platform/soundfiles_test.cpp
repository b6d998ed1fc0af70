// The shipped sound effects: each one loads through the mixer as the game
// opens it, is audible, keeps clear of full scale, and the looping ones run
// on from their end into their start without a click.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "testenv.h"

namespace {

// The effect files in the order of their effect numbers 1..37.
const char* const EffectFiles[] = {
    "aburn",   "gun1",     "gun2",     "gun3",    "gun4",     "gun5",    "gun6",   "gun7",
    "gun8",    "gun9",     "fexplode", "armor",   "shield",   "scooped", "static", "missile",
    "mexplode", "cexplode", "asthit",  "dscream", "punch",    "pulse",   "clip",   "handgun",
    "rifle",   "laser",    "kick",     "jumpexp", "throw",    "gexplode", "stab",  "zap",
    "spray",   "kaching",  "empblast", "ghandgun", "grifle",
};
constexpr int EffectFileCount = sizeof(EffectFiles) / sizeof(EffectFiles[0]);

bool Loops(const std::string& name) { return name == "aburn" || name == "static"; }

// The audio device as the game opens it, on SDL's dummy driver.
struct MixerSession {
    bool Open = false;
    int Channels = 0;
    MixerSession() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        Open = Mix_OpenAudio(11025, AUDIO_S16SYS, 2, 256) == 0;
        int rate = 0;
        Uint16 format = 0;
        if (Open) Mix_QuerySpec(&rate, &format, &Channels);
    }
    ~MixerSession() {
        if (Open) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

// A loaded effect as the device's 16-bit frames, first channel only (the
// files are mono, so every channel carries the same samples).
struct LoadedEffect {
    bool Loaded = false;
    std::vector<int> Samples;
};

LoadedEffect LoadEffect(const std::string& name, int channels) {
    LoadedEffect e;
    std::string path = "sounds/" + name + ".wav";
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return e;
    e.Loaded = true;
    const Sint16* s = reinterpret_cast<const Sint16*>(chunk->abuf);
    size_t frames = chunk->alen / (2 * channels);
    for (size_t i = 0; i < frames; i++) e.Samples.push_back(s[i * channels]);
    Mix_FreeChunk(chunk);
    return e;
}

class SoundFiles : public ::testing::Test {
  protected:
    TestFolder Folder;
    MixerSession Mixer;
    void SetUp() override {
        ASSERT_TRUE(Mixer.Open) << Mix_GetError();
        ASSERT_GT(Mixer.Channels, 0);
    }
};

TEST_F(SoundFiles, EveryEffectLoadsAudibleShortAndBelowFullScale) {
    ASSERT_EQ(37, EffectFileCount);
    for (const char* name : EffectFiles) {
        LoadedEffect e = LoadEffect(name, Mixer.Channels);
        ASSERT_TRUE(e.Loaded) << name << ": " << Mix_GetError();
        ASSERT_FALSE(e.Samples.empty()) << name;
        int peak = 0;
        for (int x : e.Samples) peak = std::max(peak, std::abs(x));
        EXPECT_GT(peak, 3000) << name << " is (nearly) silent";
        EXPECT_LT(peak, 32000) << name << " reaches full scale";
        EXPECT_LT(e.Samples.size(), 11025u * 4) << name << " is longer than a sound effect should be";
        if (!Loops(name)) {
            // A one-shot starts and stops at rest, or it clicks.
            EXPECT_LT(std::abs(e.Samples.front()), 330) << name << " starts with a click";
            EXPECT_LT(std::abs(e.Samples.back()), 330) << name << " stops with a click";
        }
    }
}

TEST_F(SoundFiles, LoopingEffectsRunOnFromTheirEndIntoTheirStart) {
    for (const char* name : {"aburn", "static"}) {
        LoadedEffect e = LoadEffect(name, Mixer.Channels);
        ASSERT_TRUE(e.Loaded) << name << ": " << Mix_GetError();
        ASSERT_GT(e.Samples.size(), 1000u) << name;
        // The step across the seam must look like any step inside the sound:
        // no larger than a few times the mean step between neighbours.
        double meanStep = 0;
        for (size_t i = 1; i < e.Samples.size(); i++) meanStep += std::abs(e.Samples[i] - e.Samples[i - 1]);
        meanStep /= e.Samples.size() - 1;
        int seam = std::abs(e.Samples.front() - e.Samples.back());
        EXPECT_LE(seam, 3 * meanStep) << name << ": the loop jumps by " << seam << " at its seam";
        // And the loop is not faded to silence at the seam (which would
        // make it pulse once per pass).
        int edge = 0;
        for (size_t i = 0; i < 110; i++) {
            edge = std::max({edge, std::abs(e.Samples[i]), std::abs(e.Samples[e.Samples.size() - 1 - i])});
        }
        EXPECT_GT(edge, 1000) << name << " fades out at its seam";
    }
}

}  // namespace
