/*
 * Plays the game's effects through SDL_mixer: OpenAudio opens the device and reserves channels 0
 * to 2, LoadSounds then fills SoundChunks and SoundLoaded by effect number, and PlaySound routes
 * each request. The afterburner and static loop on channels 0 and 1, explosions compete for
 * channel 2 by rank and loudness, and every other effect takes a free unreserved channel or is
 * dropped.
 */
#include "platform/sound.h"

#include <filesystem>

#include "platform/datafilestream.h"
#include "platform/folders.h"
#include "platform/options.h"
#include "platform/video.h"

Mix_Chunk* SoundChunks[SoundEffectCount + 1];
bool SoundLoaded[SoundEffectCount + 1];
uint8_t Channel2Effect = 0;
bool AudioOpen = false;
void (*SoundTraceHook)(uint8_t, uint8_t) = nullptr;

namespace {

// Index 0 is empty so that effect numbers index the names directly.
const char* const SoundNames[SoundEffectCount + 1] = {
    "",        "aburn",    "gun1",     "gun2",  "gun3",     "gun4",    "gun5",     "gun6",
    "gun7",    "gun8",     "gun9",     "fexplode", "armor", "shield",  "scooped",  "static",
    "missile", "mexplode", "cexplode", "asthit", "dscream", "punch",   "pulse",    "clip",
    "handgun", "rifle",    "laser",    "kick",  "jumpexp",  "throw",   "gexplode", "stab",
    "zap",     "spray",    "kaching",  "empblast", "ghandgun", "grifle",
};

constexpr int AfterburnerChannel = 0, StaticChannel = 1, ExplosionChannel = 2;

// A bigger explosion may cut off a smaller one on channel 2: capital above fighter above missile.
int ExplosionRank(int effect) {
    switch (effect) {
        case CapitalExplosionSound: return 3;
        case FighterExplosionSound: return 2;
        case MissileExplosionSound: return 1;
        default: return 0;
    }
}

// Starts a loop on its own channel unless it runs there already.
void StartLoop(int channel, Mix_Chunk* chunk, int volume) {
    // A loop already running is left alone, so asking for it every frame does not restart it.
    if (Mix_Playing(channel)) return;
    Mix_PlayChannel(channel, chunk, -1);
    Mix_Volume(channel, volume);
}

void HaltIfPlaying(int channel) {
    if (AudioOpen && Mix_Playing(channel)) Mix_HaltChannel(channel);
}

}  // namespace

std::string SoundFileName(int effect) { return std::string("sounds/") + SoundNames[effect] + ".wav"; }

bool OpenAudio() {
    AudioOpen = Mix_OpenAudio(11025, AUDIO_S16SYS, 2, 256) == 0;
    if (!AudioOpen) return false;
    Mix_AllocateChannels(MixingChannels);
    Mix_ReserveChannels(ReservedChannels);
    Channel2Effect = 0;
    return true;
}

void CloseAudio() {
    if (!AudioOpen) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    AudioOpen = false;
}

void LoadSounds() {
    for (int n = 1; n <= SoundEffectCount; n++) {
        SoundLoaded[n] = true;
        SoundChunks[n] = nullptr;
    }
    for (int n = 1; n <= SoundEffectCount; n++) {
        std::string path = DataFolder + SoundFileName(n);
        std::error_code ec;
        // With no device every effect is marked missing, which is what keeps PlaySound from
        // reaching the mixer.
        if (!AudioOpen || !std::filesystem::exists(path, ec)) {
            SoundLoaded[n] = false;
            continue;
        }
        // When decoding fails the chunk stays null while SoundLoaded stays true, so PlaySound
        // tests both.
        SoundChunks[n] = Mix_LoadWAV_RW(OpenDataFileStream(path), 1);
    }
}

void FreeSounds() {
    for (int n = 1; n <= SoundEffectCount; n++) {
        if (SoundLoaded[n] && SoundChunks[n]) Mix_FreeChunk(SoundChunks[n]);
        SoundChunks[n] = nullptr;
        SoundLoaded[n] = false;
    }
}

int EffectVolume(int loudness, int soundVolume) {
    // loudness / 100 x (volume / 10 x 128), truncated, in whole numbers.
    return loudness * soundVolume * 128 / 1000;
}

void PlaySound(uint8_t effect, uint8_t loudness) {
    // The hook runs before any test, so tests see effects asked for at volume 0 or without a
    // device.
    if (SoundTraceHook) SoundTraceHook(effect, loudness);
    if (SoundVolume == 0 || effect < 1 || effect > SoundEffectCount || !SoundLoaded[effect]) return;
    Mix_Chunk* chunk = SoundChunks[effect];
    if (!chunk) return;  // a file that could not be decoded stays silent
    if (effect == AfterburnerSound) {
        // Loops ignore loudness: SoundVolume 5 gives 5 * 128 / 10 = 64, and the static below tops
        // out at 100 rather than 128.
        StartLoop(AfterburnerChannel, chunk, SoundVolume * 128 / 10);
        return;
    }
    if (effect == StaticSound) {
        StartLoop(StaticChannel, chunk, SoundVolume * 100 / 10);
        return;
    }
    int volume = EffectVolume(loudness, SoundVolume);
    int rank = ExplosionRank(effect);
    // Channel 2 is taken when idle, or when the new explosion is louder than 50 and ranks at least
    // as high as the last one started there: a fighter explosion at loudness 60 cuts off a playing
    // missile explosion, one at 50 falls through to a free channel.
    if (rank > 0 && (!Mix_Playing(ExplosionChannel) || (loudness > 50 && rank >= ExplosionRank(Channel2Effect)))) {
        Mix_PlayChannel(ExplosionChannel, chunk, 0);
        Mix_Volume(ExplosionChannel, volume);
        Channel2Effect = effect;
        return;
    }
    // Reserved channels are skipped here; with the other 13 busy the result is -1 and the effect
    // is not heard.
    int channel = Mix_PlayChannel(-1, chunk, 0);  // the first free unreserved channel, if any
    if (channel >= 0) Mix_Volume(channel, volume);
}

void StopAfterburnerSound() { HaltIfPlaying(AfterburnerChannel); }

void StopStaticSound() { HaltIfPlaying(StaticChannel); }

void SetMusicVolume(uint8_t volume) {
    // Scales 0..10 to 0..128: volume 5 gives 64.
    if (AudioOpen) Mix_VolumeMusic(volume * 128 / 10);
}

void PauseSoundChannels(bool pause) {
    if (!AudioOpen) return;
    if (pause)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}
