// Music: one OGG track at a time on the mixer's music channel, each played once.
// Two choosers, called every frame, keep the right track going: one for flight
// and one for bases and walking. The event tracks (launch, jump, landing,
// death, mission results, victory) are started by their own sequences.
#pragma once
#include <SDL_mixer.h>

#include <string>

// The tracks, in the order of MusicFileExists.
enum MusicTrack : int {
    FirstBaseTrack = 0,  // base0001..base0010 are 0..9
    CombatTrack = 10,
    CompleteTrack = 11,
    DeadTrack = 12,
    FailedTrack = 13,
    FightingTrack = 14,
    FlyingATrack = 15,
    FlyingBTrack = 16,
    JumpTrack = 17,
    LandingTrack = 18,
    OnShipTrack = 19,
    PiratesTrack = 20,
    VictoryTrack = 21,
    Base38Track = 22,  // base0011
};
constexpr int MusicTrackCount = 23;
constexpr int NoMusicTrack = -1;
extern const char* const MusicTrackNames[MusicTrackCount];

// Which flight track was last started (MusicState).
enum FlightMusicFlag : int {
    DeadMusicFlag = 0, FlyingMusicFlag = 1, CombatMusicFlag = 2, JumpMusicFlag = 3, PiratesMusicFlag = 4,
    LandingMusicFlag = 5,
};
// Which base track was last started (BaseMusicState).
enum BaseMusicFlag : int { BaseTrackFlag = 0, FightingMusicFlag = 1, OnShipMusicFlag = 2 };

extern bool MusicFileExists[MusicTrackCount];
extern Mix_Music* CurrentMusic;       // the loaded track, or null
extern std::string CurrentMusicFile;  // the file it was loaded from, empty for none
extern bool MusicState[6];
extern bool BaseMusicState[3];
extern bool HostileFactionNear[8];    // by faction 1..7: an armed hostile ship of it is in radar range
extern bool PiratesMusicPending;      // a pirate came near while neither pirates nor combat played

// "music/<name>.ogg" under DataFolder.
std::string MusicFilePath(int track);
// The track of a base (base0001..base0011), NoMusicTrack for a number without one.
int BaseMusicTrack(int base);

// Looks for the 23 files again, so that files added while the game runs are found.
void ProbeMusicFiles();
// Stops and frees the current track, then loads the file and plays it once;
// nothing at music volume 0. A file that cannot be loaded leaves the music silent.
void PlayMusicFile(const std::string& path);
// Tests hear every track asked for through this hook, whatever the volume; the
// game leaves it empty.
extern void (*MusicTraceHook)(const std::string& path);
// Halts the music and frees the loaded track.
void StopMusic();
void ClearMusicState();

// Every frame of flight and of the screens opened in flight.
void ChooseFlightMusic();
// The track ChooseBaseMusic wants for that situation, with its BaseMusicState flag.
int WantedBaseTrack(bool combatMode, bool onFoot, int base, int& flag);
