// Music: the shipped tracks load, and the two choosers start the track each situation wants.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "world/basemusic.h"
#include "onfoot/combat.h"
#include "platform/folders.h"
#include "platform/music.h"
#include "platform/options.h"
#include "testenv.h"
#include "world/gamestate.h"
#include "world/starmap.h"

namespace fs = std::filesystem;

namespace {

// The audio device as the game opens it, on SDL's dummy driver, in a folder with the game's music.
struct MusicTest : ::testing::Test {
    // Folder.Path holds a music folder with the shipped tracks, and BrokenMusicTest copies a real
    // track out of it.
    TestFolder Folder;
    // This is kept so that TearDown closes the mixer only if Mix_OpenAudio succeeded, because
    // gtest still runs TearDown after an ASSERT in SetUp fails.
    bool AudioOpen = false;
    void SetUp() override {
        CreateUserFolders();
        ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_AUDIO)) << SDL_GetError();
        AudioOpen = Mix_OpenAudio(11025, AUDIO_S16SYS, 2, 256) == 0;
        ASSERT_TRUE(AudioOpen) << Mix_GetError();
        // The music globals outlive each test, so every test starts from the same state: volume 3
        // so tracks may start, no combat, not on foot, base 4, and both flag sets cleared.
        MusicVolume = 3;
        CombatMode = false;
        PlayerOnFoot = false;
        CurrentBase = 4;
        ClearMusicState();
        for (bool& flag : BaseMusicState) flag = false;
        // This runs in every SetUp, so a MusicFileExists entry that one test overrides is back to
        // what the folder holds for the next test.
        ProbeMusicFiles();
    }
    void TearDown() override {
        StopMusic();
        if (AudioOpen) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // This gives "" whenever the mixer is silent, even though CurrentMusicFile may still name the
    // last track, as it does after TrackEnds.
    static std::string Playing() { return Mix_PlayingMusic() ? CurrentMusicFile : ""; }
    // Flags 0 to 5 that are set, so comparing against a one-element vector checks that exactly
    // that flight flag is set and no other.
    static std::vector<int> FlightFlags() {
        std::vector<int> set;
        for (int i = 0; i < 6; i++)
            if (MusicState[i]) set.push_back(i);
        return set;
    }
    // The track ended: every track plays once.
    static void TrackEnds() { Mix_HaltMusic(); }
};

TEST_F(MusicTest, EveryTrackIsShippedAndLoads) {
    for (int track = 0; track < MusicTrackCount; track++) {
        SCOPED_TRACE(MusicTrackNames[track]);
        EXPECT_TRUE(MusicFileExists[track]);
        Mix_Music* music = Mix_LoadMUS(MusicFilePath(track).c_str());
        EXPECT_NE(nullptr, music) << Mix_GetError();
        if (music) Mix_FreeMusic(music);
    }
    // These two check the path form, a music/ prefix and a .ogg suffix, and that base 38's track
    // is the base0011 file.
    EXPECT_EQ("music/base0011.ogg", MusicFilePath(Base38Track));
    EXPECT_EQ("music/flyingb.ogg", MusicFilePath(FlyingBTrack));
}

TEST_F(MusicTest, EveryBaseHasItsTrack) {
    const std::map<std::string, std::vector<int>> bases = {
        {"base0001", {1, 39}},
        {"base0002", {3, 6, 7, 12, 16, 19, 23, 29, 34, 35, 41, 44}},
        {"base0003", {4, 9, 10, 18, 28, 33, 43, 45}},
        {"base0004", {2, 24, 25, 42}},
        {"base0005", {5, 30, 46}},
        {"base0006", {8, 13, 14, 15, 22, 31, 32, 36, 40}},
        {"base0007", {11, 21, 37}},
        {"base0008", {17}},
        {"base0009", {20}},
        {"base0010", {26, 27}},
        {"base0011", {38}},
    };
    // This counts the table entries, so an entry dropped from the table shows up as a count other
    // than 46.
    int listed = 0;
    for (const auto& [name, numbers] : bases)
        for (int base : numbers) {
            listed++;
            // ASSERT stops before NoMusicTrack could be used as an index into MusicTrackNames
            // below.
            ASSERT_NE(NoMusicTrack, BaseMusicTrack(base)) << base;
            EXPECT_EQ(name, MusicTrackNames[BaseMusicTrack(base)]) << base;
        }
    EXPECT_EQ(46, listed);
    // These lie outside the table on both sides, including negative and byte-sized values.
    for (int base : {0, 47, 255, -1}) EXPECT_EQ(NoMusicTrack, BaseMusicTrack(base)) << base;
}

TEST_F(MusicTest, AtVolumeZeroNothingStarts) {
    MusicVolume = 0;
    ChooseFlightMusic();
    ChooseBaseMusic();
    PlayMusicFile("music/jump.ogg");
    // At volume zero even a direct PlayMusicFile loads nothing, and unlike a missing track no
    // flight flag is recorded.
    EXPECT_EQ(nullptr, CurrentMusic);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(FlightFlags().empty());
}

TEST_F(MusicTest, FlightMusicFollowsTheHostilesNear) {
    ChooseFlightMusic();  // calm, from silence
    EXPECT_EQ("music/flyingb.ogg", Playing());
    EXPECT_EQ(std::vector<int>{FlyingMusicFlag}, FlightFlags());

    HostileFactionNear[1] = true;  // a pirate comes near
    PiratesMusicPending = true;
    ChooseFlightMusic();
    EXPECT_EQ("music/pirates.ogg", Playing());
    EXPECT_EQ(std::vector<int>{PiratesMusicFlag}, FlightFlags());
    // Pending is used up by the chooser once the pirates track starts.
    EXPECT_FALSE(PiratesMusicPending);

    HostileFactionNear[1] = true;  // still near: the pirates track goes on
    Mix_Music* pirates = CurrentMusic;
    ChooseFlightMusic();
    // The same CurrentMusic pointer shows the pirates track was not loaded again.
    EXPECT_EQ(pirates, CurrentMusic);

    HostileFactionNear[1] = false;  // all calm again
    ChooseFlightMusic();
    EXPECT_EQ("music/flyingb.ogg", Playing());
    EXPECT_EQ(std::vector<int>{FlyingMusicFlag}, FlightFlags());

    HostileFactionNear[3] = true;  // a Vessari ship turns hostile
    // Faction 3 chooses the combat track where faction 1 chose pirates.
    ChooseFlightMusic();
    EXPECT_EQ("music/combat.ogg", Playing());
    EXPECT_EQ(std::vector<int>{CombatMusicFlag}, FlightFlags());

    TrackEnds();  // the combat track ran out while the hostile is still near
    HostileFactionNear[3] = true;
    // Playing() is now "" while the combat flag is still set, so this checks the chooser starts
    // combat again rather than trusting the flag.
    ChooseFlightMusic();
    EXPECT_EQ("music/combat.ogg", Playing());
}

TEST_F(MusicTest, PiratesFromSilenceSetThePiratesFlag) {
    HostileFactionNear[1] = true;
    PiratesMusicPending = true;
    ChooseFlightMusic();
    EXPECT_EQ("music/pirates.ogg", Playing());
    EXPECT_EQ(std::vector<int>{PiratesMusicFlag}, FlightFlags());
}

TEST_F(MusicTest, EventTracksAreNotReplacedWhileTheirSequenceRuns) {
    for (int flag : {DeadMusicFlag, JumpMusicFlag, LandingMusicFlag}) {
        SCOPED_TRACE(flag);
        // The music and flags are reset on each pass, so each event flag is tested alone.
        StopMusic();
        ClearMusicState();
        MusicState[flag] = true;
        HostileFactionNear[2] = true;
        ChooseFlightMusic();
        EXPECT_EQ("", Playing());
        EXPECT_EQ(std::vector<int>{flag}, FlightFlags());
    }
}

TEST_F(MusicTest, AMissingTrackStaysSilentButItsStateIsRecorded) {
    MusicFileExists[FlyingBTrack] = false;
    ChooseFlightMusic();
    // The file is marked missing, so nothing loads, yet the flying flag is set as if the track
    // played.
    EXPECT_EQ(nullptr, CurrentMusic);
    EXPECT_EQ(std::vector<int>{FlyingMusicFlag}, FlightFlags());
}

TEST_F(MusicTest, BaseMusicFollowsThePlaceAndCombat) {
    CurrentBase = 38;
    ChooseBaseMusic();
    EXPECT_EQ("music/base0011.ogg", Playing());
    Mix_Music* track = CurrentMusic;
    // The same CurrentMusic pointer after the second call shows the track was not reloaded.
    ChooseBaseMusic();  // the wanted track plays: not started again
    EXPECT_EQ(track, CurrentMusic);

    CombatMode = true;  // on-foot combat starts
    ChooseBaseMusic();
    EXPECT_EQ("music/fighting.ogg", Playing());
    EXPECT_TRUE(BaseMusicState[FightingMusicFlag]);
    // Fighting replaces the base-track flag rather than adding to it.
    EXPECT_FALSE(BaseMusicState[BaseTrackFlag]);

    CombatMode = false;  // and ends
    ChooseBaseMusic();
    EXPECT_EQ("music/base0011.ogg", Playing());

    PlayerOnFoot = true;  // walking aboard the ship in flight
    ChooseBaseMusic();
    EXPECT_EQ("music/onship.ogg", Playing());
    EXPECT_TRUE(BaseMusicState[OnShipMusicFlag]);

    PlayerOnFoot = false;
    TrackEnds();
    CurrentBase = 26;
    ChooseBaseMusic();
    // Base 26 maps to base0010, so the track changes with the place.
    EXPECT_EQ("music/base0010.ogg", Playing());
}

TEST_F(MusicTest, ABaseWithoutATrackStartsNothingButRecordsTheBaseTrack) {
    for (int base : {0, 47}) {
        StopMusic();
        for (bool& flag : BaseMusicState) flag = false;
        // A stale fighting flag is set first, to see that the chooser clears it even when it
        // starts nothing.
        BaseMusicState[FightingMusicFlag] = true;
        // The cast is there because CurrentBase is assigned a uint8_t, so 0 and 47 fit.
        CurrentBase = static_cast<uint8_t>(base);
        ChooseBaseMusic();
        EXPECT_EQ(nullptr, CurrentMusic);
        EXPECT_TRUE(BaseMusicState[BaseTrackFlag]);
        EXPECT_FALSE(BaseMusicState[FightingMusicFlag]);
    }
}

// A folder of its own, where the music files can be made to fail.
struct BrokenMusicTest : MusicTest {
    // Own is constructed after MusicTest's Folder, and the relative music/ paths below then fall
    // in it, while Folder.Path still reaches the shipped tracks.
    TestFolder Own{false};
};

TEST_F(BrokenMusicTest, MissingAndUnreadableFilesLeaveTheMusicSilent) {
    fs::create_directory("music");
    WriteWholeFile("music/flyingb.ogg", "not a sound at all");
    ProbeMusicFiles();
    // Only flyingb exists, and it holds text rather than sound, so every other track counts as
    // missing.
    for (int track = 0; track < MusicTrackCount; track++) EXPECT_EQ(track == FlyingBTrack, MusicFileExists[track]);
    ChooseFlightMusic();
    EXPECT_EQ(nullptr, CurrentMusic);
    EXPECT_FALSE(Mix_PlayingMusic());
    // The file exists but fails to load, so nothing plays and the flying flag is still recorded.
    EXPECT_EQ(std::vector<int>{FlyingMusicFlag}, FlightFlags());
    // A file added while the game runs is found by the next look.
    fs::copy_file(Folder.Path / "music" / "combat.ogg", "music/combat.ogg");
    ProbeMusicFiles();
    EXPECT_TRUE(MusicFileExists[CombatTrack]);
}

}  // namespace
