/*
 * Keeps track of which of the 23 OGG tracks exist, plays one track at a time through SDL_mixer,
 * and chooses the flight and base tracks. ChooseFlightMusic runs every frame. It starts FlyingB or
 * a hostile track when nothing is playing, and it switches between flying and combat or pirates
 * music as HostileFactionNear changes. Every start goes through StartFlightTrack, which clears
 * MusicState, HostileFactionNear and PiratesMusicPending and then sets a single flag. So after a
 * start, hostile music follows only once HostileFactionNear is set again.
 */
#include "platform/music.h"

#include <algorithm>
#include <filesystem>

#include "platform/datafilestream.h"
#include "platform/folders.h"
#include "platform/options.h"
#include "platform/video.h"

const char* const MusicTrackNames[MusicTrackCount] = {
    "base0001", "base0002", "base0003", "base0004", "base0005", "base0006", "base0007", "base0008",
    "base0009", "base0010", "combat",   "complete", "dead",     "failed",   "fighting", "flyinga",
    "flyingb",  "jump",     "landing",  "onship",   "pirates",  "victory",  "base0011",
};

bool MusicFileExists[MusicTrackCount];
Mix_Music* CurrentMusic = nullptr;
std::string CurrentMusicFile;
bool MusicState[6];
bool BaseMusicState[3];
bool HostileFactionNear[8];
bool PiratesMusicPending = false;

namespace {

// The base track of every base 1..46, as the number n of "base000n" (11 for base0011).
constexpr uint8_t BaseTrackNumbers[47] = {
    0,                                   // no base 0
    1, 4, 2, 3, 5, 2, 2, 6, 3, 3,        // bases 1..10
    7, 2, 6, 6, 6, 2, 8, 3, 2, 9,        // 11..20
    7, 6, 2, 4, 4, 10, 10, 3, 2, 5,      // 21..30
    6, 6, 3, 2, 2, 6, 7, 11, 1, 6,       // 31..40
    2, 4, 3, 2, 3, 5,                    // 41..46
};

// Only factions 1..7 are checked; entry 0 is never looked at.
bool AnyHostileFactionNear() {
    return std::any_of(HostileFactionNear + 1, HostileFactionNear + 8, [](bool near) { return near; });
}

// Starts a flight track when its file is there; the state records it even when it is not.
void StartFlightTrack(int track, int flag) {
    // With the file missing, nothing plays, so the next frame finds no music and starts a track
    // again.
    if (MusicFileExists[track]) PlayMusicFile(MusicFilePath(track));
    ClearMusicState();
    MusicState[flag] = true;
}

// A pending pirate picks the pirates track over combat; the start then clears the pending flag.
void StartHostileTrack() {
    if (PiratesMusicPending)
        StartFlightTrack(PiratesTrack, PiratesMusicFlag);
    else
        StartFlightTrack(CombatTrack, CombatMusicFlag);
}

}  // namespace

std::string MusicFilePath(int track) {
    // For example, track 10 gives DataFolder + "music/combat.ogg".
    return DataFolder + "music/" + MusicTrackNames[track] + ".ogg";
}

int BaseMusicTrack(int base) {
    if (base < 1 || base > 46) return NoMusicTrack;
    int n = BaseTrackNumbers[base];
    // Base 2 has n = 4 and gives track 3 (base0004). Base 38 has n = 11 and gives Base38Track
    // (22), because base0011 comes after victory in the track order.
    return n == 11 ? Base38Track : FirstBaseTrack + n - 1;
}

void ProbeMusicFiles() {
    for (int track = 0; track < MusicTrackCount; track++) {
        // The error_code overload does not throw; a file that cannot be checked counts as missing.
        std::error_code ec;
        MusicFileExists[track] = std::filesystem::exists(MusicFilePath(track), ec);
    }
}

void (*MusicTraceHook)(const std::string& path) = nullptr;

void PlayMusicFile(const std::string& path) {
    // The hook runs before the volume check, so tests see each requested path even at volume 0.
    if (MusicTraceHook) MusicTraceHook(path);
    if (MusicVolume == 0) return;
    StopMusic();
    // The 1 hands the stream to the mixer, which frees it together with the music.
    CurrentMusic = Mix_LoadMUS_RW(OpenDataFileStream(path), 1);
    // On failure, StopMusic has already emptied CurrentMusicFile, so no file is recorded.
    if (!CurrentMusic) return;
    CurrentMusicFile = path;
    Mix_PlayMusic(CurrentMusic, 1);
}

void StopMusic() {
    if (Mix_PlayingMusic()) Mix_HaltMusic();
    if (CurrentMusic) Mix_FreeMusic(CurrentMusic);
    CurrentMusic = nullptr;
    CurrentMusicFile.clear();
}

void ClearMusicState() {
    std::fill(std::begin(MusicState), std::end(MusicState), false);
    std::fill(std::begin(HostileFactionNear), std::end(HostileFactionNear), false);
    PiratesMusicPending = false;
}

void ChooseFlightMusic() {
    if (MusicVolume == 0) return;
    // The death, jump and landing sequences own the music until they clear their flag.
    if (MusicState[DeadMusicFlag] || MusicState[JumpMusicFlag] || MusicState[LandingMusicFlag]) return;
    // Tracks play once, so this happens whenever a track has ended as well as at the start.
    if (!Mix_PlayingMusic()) {
        if (!AnyHostileFactionNear())
            StartFlightTrack(FlyingBTrack, FlyingMusicFlag);
        else
            StartHostileTrack();
        return;
    }
    // When the hostiles are gone, combat or pirates music gives way to flying music.
    if ((MusicState[CombatMusicFlag] || MusicState[PiratesMusicFlag]) && !AnyHostileFactionNear())
        StartFlightTrack(FlyingBTrack, FlyingMusicFlag);
    // A start clears the hostile flags, so at most one start happens per call.
    if (MusicState[FlyingMusicFlag] && AnyHostileFactionNear()) StartHostileTrack();
}

// Combat mode wins over walking on foot, and walking on foot wins over the base's own track; flag
// receives the matching BaseMusicState index.
int WantedBaseTrack(bool combatMode, bool onFoot, int base, int& flag) {
    if (combatMode) {
        flag = FightingMusicFlag;
        return FightingTrack;
    }
    if (onFoot) {
        flag = OnShipMusicFlag;
        return OnShipTrack;
    }
    flag = BaseTrackFlag;
    return BaseMusicTrack(base);
}
