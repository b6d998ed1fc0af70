// Sound effects: 37 short WAV files played on 16 mixing channels.
#pragma once
#include <SDL_mixer.h>
#include <cstdint>
#include <string>

// The effects the game names, among them those with a channel of their own; every effect
// number 1..37 names its file in the order of SoundFileName.
enum SoundEffect : uint8_t {
    AfterburnerSound = 1,        // loops on channel 0
    FighterExplosionSound = 11,  // explosions share channel 2
    ArmourSound = 12,            // a hit on the hull
    ShieldSound = 13,            // a hit on the shields
    ScoopSound = 14,             // something taken aboard through the scoop
    StaticSound = 15,            // the communication screen's static; loops on channel 1
    MissileLaunchSound = 16,
    MissileExplosionSound = 17,
    CapitalExplosionSound = 18,
    AsteroidHitSound = 19,
    DeathScreamSound = 20,
    PunchSound = 21,             // a fist, or any hand that holds no blade, rod or spray
    PulseShotSound = 22,
    ReloadSound = 23,            // a clip going into or out of a weapon, a dose taken
    HandgunShotSound = 24,
    RifleShotSound = 25,
    LaserShotSound = 26,
    KickSound = 27,
    JumpExplosionSound = 28,     // the flash of a jump
    ThrowSound = 29,             // a grenade leaves the hand
    GrenadeBlastSound = 30,
    StabSound = 31,              // a knife or a vibroblade
    ZapSound = 32,               // a stun rod
    SpraySound = 33,             // pepper spray
    CreditsSound = 34,           // credits taken
    EmpBlastSound = 35,
    GrathuunGunShotSound = 36,
    GrathuunRifleShotSound = 37,
};
constexpr int SoundEffectCount = 37;
constexpr int MixingChannels = 16;
constexpr int ReservedChannels = 3;  // 0, 1 and 2 are handed out only by number

extern Mix_Chunk* SoundChunks[SoundEffectCount + 1];  // 1..37; empty for a file that could not be decoded
extern bool SoundLoaded[SoundEffectCount + 1];        // the effect's file was found at start-up
extern uint8_t Channel2Effect;                        // the explosion last started on channel 2; 0 before the first
extern bool AudioOpen;                                // the audio device is open; without it the game is silent

// "sounds/<name>.wav" of an effect 1..37, relative to DataFolder.
std::string SoundFileName(int effect);

// Opens the audio device (11025 Hz, signed 16-bit, stereo, 256-frame buffer) with 16 mixing
// channels of which the first 3 are reserved. False when there is no device to open.
bool OpenAudio();
// Halts and closes the device when it is open.
void CloseAudio();

// Loads the 37 effects; with no audio device every effect counts as missing.
void LoadSounds();
void FreeSounds();

// Starts an effect at a loudness 0..100, scaled by SoundVolume.
void PlaySound(uint8_t effect, uint8_t loudness);
// Tests hear every effect asked for (and its loudness) through this hook, with or
// without a sound card; the game leaves it empty.
extern void (*SoundTraceHook)(uint8_t effect, uint8_t loudness);
void StopAfterburnerSound();
void StopStaticSound();

// The channel volume 0..128 of an effect at that loudness under a SoundVolume 0..10.
int EffectVolume(int loudness, int soundVolume);

// Sets the music channel's volume from a volume 0..10.
void SetMusicVolume(uint8_t volume);
// Pauses or resumes every effect channel.
void PauseSoundChannels(bool pause);
