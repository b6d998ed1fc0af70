// Sound effects through the mixer on SDL's dummy audio driver: which effects load, and
// which channel and volume PlaySound gives each.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/filehelpers.h"
#include "platform/music.h"
#include "platform/options.h"
#include "platform/sound.h"
#include "testenv.h"

namespace fs = std::filesystem;

namespace {

// Effects long enough (1.5 s and more) to be still playing when the test looks.
constexpr uint8_t Missile = 16, JumpExplosion = 28, GrenadeExplosion = 30;

class SoundEffects : public ::testing::Test {
protected:
    TestFolder Folder;
    void SetUp() override {
        ASSERT_EQ(0, SDL_Init(SDL_INIT_AUDIO)) << SDL_GetError();
        ASSERT_TRUE(OpenAudio()) << Mix_GetError();
        LoadSounds();
        SoundVolume = 6;
    }
    void TearDown() override {
        FreeSounds();
        CloseAudio();
        SDL_Quit();
        SoundVolume = 6;
    }
    static int PlayingChannels(int from, int to) {
        int n = 0;
        for (int c = from; c <= to; c++) n += Mix_Playing(c) ? 1 : 0;
        return n;
    }
};

TEST_F(SoundEffects, AllThirtySevenLoadFromTheirFiles) {
    EXPECT_EQ("sounds/aburn.wav", SoundFileName(1));
    EXPECT_EQ("sounds/static.wav", SoundFileName(StaticSound));
    EXPECT_EQ("sounds/grifle.wav", SoundFileName(37));
    for (int n = 1; n <= SoundEffectCount; n++) {
        EXPECT_TRUE(SoundLoaded[n]) << SoundFileName(n);
        EXPECT_NE(nullptr, SoundChunks[n]) << SoundFileName(n);
    }
    EXPECT_EQ(MixingChannels, Mix_AllocateChannels(-1));
}

TEST_F(SoundEffects, OrdinaryEffectsTakeTheFirstFreeUnreservedChannelAtTheirLoudness) {
    PlaySound(Missile, 50);
    PlaySound(Missile, 100);
    EXPECT_TRUE(Mix_Playing(3));
    EXPECT_EQ(38, Mix_Volume(3, -1));  // 50 % of 6/10 of 128
    EXPECT_TRUE(Mix_Playing(4));
    EXPECT_EQ(76, Mix_Volume(4, -1));
    EXPECT_EQ(0, PlayingChannels(0, 2));
    // With all thirteen busy an effect is dropped; the reserved channels stay free.
    for (int i = 0; i < 11; i++) PlaySound(GrenadeExplosion, 100);
    EXPECT_EQ(13, PlayingChannels(3, 15));
    PlaySound(JumpExplosion, 100);
    EXPECT_EQ(0, PlayingChannels(0, 2));
}

TEST_F(SoundEffects, LoopsKeepTheirOwnChannelsAndStartOnce) {
    SoundVolume = 10;
    for (int frame = 0; frame < 5; frame++) {
        PlaySound(AfterburnerSound, 10);
        PlaySound(StaticSound, 10);
    }
    EXPECT_TRUE(Mix_Playing(0));
    EXPECT_EQ(128, Mix_Volume(0, -1));  // loudness plays no part
    EXPECT_TRUE(Mix_Playing(1));
    EXPECT_EQ(100, Mix_Volume(1, -1));
    EXPECT_EQ(0, PlayingChannels(2, 15));
    StopAfterburnerSound();
    StopStaticSound();
    EXPECT_EQ(0, PlayingChannels(0, 1));
}

TEST_F(SoundEffects, BiggerExplosionsCutOffSmallerOnesOnTheirChannel) {
    PlaySound(FighterExplosionSound, 80);
    EXPECT_EQ(FighterExplosionSound, Channel2Effect);
    EXPECT_EQ(61, Mix_Volume(2, -1));
    PlaySound(CapitalExplosionSound, 80);  // capital beats fighter
    EXPECT_EQ(CapitalExplosionSound, Channel2Effect);
    PlaySound(FighterExplosionSound, 80);  // fighter does not beat capital: a free channel
    EXPECT_EQ(CapitalExplosionSound, Channel2Effect);
    EXPECT_TRUE(Mix_Playing(3));
    PlaySound(CapitalExplosionSound, 50);  // not loud enough to cut off
    EXPECT_EQ(CapitalExplosionSound, Channel2Effect);
    EXPECT_TRUE(Mix_Playing(4));
    PlaySound(CapitalExplosionSound, 51);
    EXPECT_FALSE(Mix_Playing(5));
    EXPECT_EQ(39, Mix_Volume(2, -1));
}

TEST_F(SoundEffects, VolumeZeroStartsNothingNotEvenTheLoops) {
    SoundVolume = 0;
    for (int e : {1, 15, 18, 16}) PlaySound(static_cast<uint8_t>(e), 100);
    EXPECT_EQ(0, PlayingChannels(0, 15));
}

TEST(SoundVolumes, FollowTheLoudnessAndTheSoundVolume) {
    struct { int loudness, volume, expected; } cases[] = {
        {50, 6, 38}, {100, 6, 76}, {100, 10, 128}, {0, 10, 0}, {100, 0, 0}, {33, 7, 29}, {1, 1, 0}, {75, 5, 48},
    };
    for (auto c : cases) EXPECT_EQ(c.expected, EffectVolume(c.loudness, c.volume)) << c.loudness << " at " << c.volume;
}

TEST(SoundWithoutDevice, EveryEffectIsSilentAndNothingFails) {
    TestFolder folder;
    ASSERT_EQ(0, SDL_Init(SDL_INIT_AUDIO));
    LoadSounds();  // the device was never opened
    for (int n = 1; n <= SoundEffectCount; n++) EXPECT_FALSE(SoundLoaded[n]) << n;
    SoundVolume = 10;
    PlaySound(AfterburnerSound, 100);
    PlaySound(Missile, 100);
    StopAfterburnerSound();
    SetMusicVolume(5);
    PauseSoundChannels(true);
    FreeSounds();
    CloseAudio();
    SDL_Quit();
    SoundVolume = 6;
}

// A sound or music file that is no file of the game's (a named pipe, whose
// reading would wait for a writer for ever; a device that never ends; a folder;
// one larger than any data file) is refused unread: that effect or track stays
// silent.
TEST(SoundFilesMissing, AFileThatIsNoFileIsRefusedUnread) {
    TestFolder folder(false);
    fs::create_directories("sounds");
    fs::create_directories("music");
    for (const char* file : {"sounds/missile.wav", "music/jump.ogg"})
        for (int kind = 0; kind < NoFileKinds; kind++) {
            SCOPED_TRACE(std::string(file) + ", " + NoFileKindName(NoFileKind(kind)));
            MakeNoFile(NoFileKind(kind), file, LargestDataFileBytes);
            EXPECT_EQ("", RunInChildWithin(20, [] {
                if (SDL_Init(SDL_INIT_AUDIO) != 0 || !OpenAudio()) return false;
                LoadSounds();
                bool silent = true;
                for (int n = 1; n <= SoundEffectCount; n++) silent = silent && SoundChunks[n] == nullptr;
                MusicVolume = 3;
                PlayMusicFile("music/jump.ogg");
                return silent && CurrentMusic == nullptr;
            }));
            fs::remove_all(file);
        }
}

TEST(SoundFilesMissing, LeaveOnlyTheirOwnEffectsSilent) {
    TestFolder folder(false);
    fs::create_directory("sounds");
    fs::copy_file(fs::path(QV_ASSETS_DIR) / "sounds" / "missile.wav", "sounds/missile.wav");
    ASSERT_EQ(0, SDL_Init(SDL_INIT_AUDIO));
    ASSERT_TRUE(OpenAudio());
    LoadSounds();
    for (int n = 1; n <= SoundEffectCount; n++) EXPECT_EQ(n == Missile, SoundLoaded[n]) << n;
    SoundVolume = 6;
    PlaySound(AfterburnerSound, 100);
    EXPECT_FALSE(Mix_Playing(0));
    PlaySound(Missile, 100);
    EXPECT_TRUE(Mix_Playing(3));
    FreeSounds();
    CloseAudio();
    SDL_Quit();
}

}  // namespace
