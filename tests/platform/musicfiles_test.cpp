/*
 * Checks each shipped music track, listed in Tracks, against the mixer as the game opens it: each
 * must load, be Ogg Vorbis, have a length fitting its kind, and start playing. The fixture opens
 * and closes the audio around each test, and the relative music/ paths are read while Folder is in
 * place.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>

#include "testenv.h"

namespace {

// The game's music tracks in the order of its music table, with the length
// each must have: the themes run long enough not to repeat too soon, the
// event pieces are over in seconds.
struct TrackFixture {
    const char* Name;
    // True asks for 30 to 90 seconds, false for 2 to 15 seconds.
    bool Theme;
};

const TrackFixture Tracks[] = {
    {"base0001", true}, {"base0002", true}, {"base0003", true}, {"base0004", true}, {"base0005", true},
    {"base0006", true}, {"base0007", true}, {"base0008", true}, {"base0009", true}, {"base0010", true},
    {"combat", true},   {"complete", false}, {"dead", false},   {"failed", false},  {"fighting", true},
    {"flyinga", true},  {"flyingb", true},   {"jump", false},   {"landing", false}, {"onship", true},
    {"pirates", true},  {"victory", false},  {"base0011", true},
};

class MusicFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_AUDIO)) << SDL_GetError();
        ASSERT_EQ(0, Mix_OpenAudio(11025, AUDIO_S16SYS, 2, 256)) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    TestFolder Folder;
};

TEST_F(MusicFiles, EveryTrackLoadsAsOggVorbisOfItsLengthAndStarts) {
    // This guards against a track dropped from or added to Tracks without being counted.
    ASSERT_EQ(23u, std::size(Tracks));
    for (const TrackFixture& track : Tracks) {
        const std::string path = std::string("music/") + track.Name + ".ogg";
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        ASSERT_NE(nullptr, music) << path << ": " << Mix_GetError();
        EXPECT_EQ(MUS_OGG, Mix_GetMusicType(music)) << path;
        // SDL_mixer reports -1 when it cannot tell the length, which fails either range.
        double seconds = Mix_MusicDuration(music);
        if (track.Theme) {
            EXPECT_GE(seconds, 30.0) << path;
            EXPECT_LE(seconds, 90.0) << path;
        } else {
            EXPECT_GE(seconds, 2.0) << path;
            EXPECT_LE(seconds, 15.0) << path;
        }
        EXPECT_EQ(0, Mix_PlayMusic(music, 1)) << path << ": " << Mix_GetError();
        EXPECT_EQ(1, Mix_PlayingMusic()) << path;
        // Each track is halted before it is freed, so the next track loads with the mixer silent.
        Mix_HaltMusic();
        Mix_FreeMusic(music);
    }
}

}  // namespace
