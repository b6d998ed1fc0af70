#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/filehelpers.h"
#include "platform/movie.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "testenv.h"
#include "testwindow.h"

namespace fs = std::filesystem;

namespace {

TEST(VideoLayout, ChoosesCellSizeAndKeepsTheAspect) {
    struct {
        int w, h;
        bool keep;
        int glyph, logicalW, logicalH, offsetX, offsetY;
    } cases[] = {
        {1920, 1080, true, 16, 1422, 800, 71, 0},  // wider than 16:10: bars left and right
        {1024, 768, true, 12, 960, 720, 0, 60},    // taller: bars above and below
        {1920, 1200, true, 16, 1280, 800, 0, 0},   // the picture's own shape
        {1920, 1080, false, 16, 1280, 800, 0, 0},  // stretched
        {1280, 800, true, 16, 1280, 800, 0, 0},
        {1279, 800, true, 12, 960, 600, 0, 0},
        {960, 600, false, 12, 960, 600, 0, 0},
        {959, 600, true, 8, 640, 400, 0, 0},
        {1280, 799, false, 12, 960, 600, 0, 0},
        {640, 480, true, 8, 640, 480, 0, 40},
        {1280, 1024, true, 16, 1280, 1024, 0, 112},
        {320, 200, true, 8, 640, 400, 0, 0},
    };
    for (auto c : cases) {
        VideoLayoutRecord v = ChooseVideoLayout(c.w, c.h, c.keep);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.keep ? " keep" : " stretch"));
        EXPECT_EQ(c.glyph, v.GlyphSize);
        EXPECT_EQ(c.logicalW, v.LogicalWidth);
        EXPECT_EQ(c.logicalH, v.LogicalHeight);
        EXPECT_EQ(c.offsetX, v.OffsetX);
        EXPECT_EQ(c.offsetY, v.OffsetY);
    }
}

TEST(VideoLayout, ReferenceIsTheDesktopInFullscreenAndTheWindowOtherwise) {
    DesktopWidth = 1280;
    DesktopHeight = 800;
    WindowWidth = 959;
    WindowHeight = 600;
    KeepAspect = true;
    Fullscreen = true;
    ApplyVideoLayout();
    EXPECT_EQ(16, GlyphWidth);
    EXPECT_EQ(16, GlyphHeight);
    Fullscreen = false;
    ApplyVideoLayout();
    EXPECT_EQ(8, GlyphWidth);
    // The last cell of a widened area ends where the picture's right edge lies.
    WindowWidth = 1920;
    WindowHeight = 1080;
    ApplyVideoLayout();
    EXPECT_EQ(1351, 79 * GlyphWidth + ScreenOffsetX + GlyphWidth);
    EXPECT_EQ(800, 49 * GlyphHeight + ScreenOffsetY + GlyphHeight);
}

TEST(VideoLayout, FontMapNamesAndSizes) {
    EXPECT_EQ("graphics/8x8.png", FontMapFileName(8));
    EXPECT_EQ("graphics/12x12.png", FontMapFileName(12));
    EXPECT_EQ("graphics/16x16.png", FontMapFileName(16));
    EXPECT_EQ(256, FontMapSize(8));
    EXPECT_EQ(256, FontMapSize(12));
    EXPECT_EQ(512, FontMapSize(16));
}

TEST(SaveBanner, ShowsCentredOnRowZeroForItsFramesAndStaysInTheBuffer) {
    struct {
        std::string name;
        int column;
    } cases[] = {{"abc", 30}, {"", 32}, {std::string(32, 'x'), 16}};
    for (const auto& c : cases) {
        ClearScreen();
        SaveName = c.name;
        SavedBannerFrames = 2;
        WriteSaveBanner();
        EXPECT_EQ(1, SavedBannerFrames);
        std::string banner = " Game saved: \"" + c.name + "\" ";
        int last = c.column + static_cast<int>(banner.size()) - 1;
        EXPECT_EQ(banner, ScreenRowText(0, c.column, last)) << c.name;
        EXPECT_EQ(31, ScreenBuffer[c.column][0].Colour);
        EXPECT_EQ(31, ScreenBuffer[last][0].Colour);
        EXPECT_EQ(0, ScreenBuffer[c.column - 1][0].Colour);
        EXPECT_EQ(0, ScreenBuffer[last + 1][0].Colour);
    }
    // The last frame counts the banner down to 0; afterwards nothing is written.
    WriteSaveBanner();
    EXPECT_EQ(0, SavedBannerFrames);
    ClearScreen();
    WriteSaveBanner();
    EXPECT_EQ(0, SavedBannerFrames);
    EXPECT_EQ(std::string(80, ' '), ScreenRowText(0));
}

TEST(RecordingMarker, ShowsRecInRedOnlyWhileRecording) {
    OverlayCellRecord cells[3];
    MovieRecording = false;
    EXPECT_EQ(0, FrameOverlayCells(cells));
    MovieRecording = true;
    ASSERT_EQ(3, FrameOverlayCells(cells));
    MovieRecording = false;
    std::string text;
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(i + 1, cells[i].X);
        EXPECT_EQ(1, cells[i].Y);
        EXPECT_EQ(4, cells[i].Colour);
        text += static_cast<char>(cells[i].Glyph);
    }
    EXPECT_EQ("REC", text);
}

TEST(CString, CopiesAtMost255Characters) {
    EXPECT_STREQ("graphics/8x8.png", ToCString("graphics/8x8.png").c_str());
    EXPECT_EQ(255u, ToCString(std::string(300, 'a')).size());
}

// A font map or icon that is missing or not usable fails the set-up with a line in the log.
class BrokenGraphics : public ::testing::Test {
protected:
    TestFolder Folder{false};
    void SetUp() override {
        WriteWholeFile("log.txt", "");
        fs::create_directory("graphics");
        fs::copy_file(fs::path(QV_ASSETS_DIR) / "graphics/icon.bmp", "graphics/icon.bmp");
    }
    void TearDown() override { CloseTestWindow(); }
    static void SaveImage(int side, Uint32 format, const char* name) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, format);
        IMG_SavePNG(s, name);
        SDL_FreeSurface(s);
    }
};

TEST_F(BrokenGraphics, MissingFontMapFailsTheSetUp) {
    ASSERT_TRUE(OpenTestWindow(640, 400, true, false)) << SDL_GetError();
    EXPECT_FALSE(SetUpVideo(false));
    EXPECT_EQ(0u, FontTexture);
    EXPECT_EQ("Setting up OpenGL...\nLoading font map...\nError: Unable to load font map graphics/8x8.png!\n",
              ReadWholeFile("log.txt"));
}

TEST_F(BrokenGraphics, FontMapOfTheWrongSizeOrPixelFormatIsRefused) {
    ASSERT_TRUE(OpenTestWindow(640, 400, true, false)) << SDL_GetError();
    SaveImage(512, SDL_PIXELFORMAT_RGBA32, "graphics/8x8.png");  // the 16-pixel map's size
    EXPECT_FALSE(SetUpVideo(false));
    SaveImage(256, SDL_PIXELFORMAT_RGB24, "graphics/8x8.png");  // no alpha
    EXPECT_FALSE(SetUpVideo(false));
    EXPECT_EQ(0u, FontTexture);
    std::string refused = "Error: Font map graphics/8x8.png is not 256 by 256 RGBA texels!\n";
    EXPECT_EQ("Setting up OpenGL...\nLoading font map...\n" + refused + "Setting up OpenGL...\nLoading font map...\n" +
                  refused,
              ReadWholeFile("log.txt"));
    SaveImage(256, SDL_PIXELFORMAT_RGBA32, "graphics/8x8.png");
    EXPECT_TRUE(SetUpVideo(false));
    EXPECT_NE(0u, FontTexture);
}

TEST_F(BrokenGraphics, MissingIconFailsTheSetUp) {
    ASSERT_TRUE(OpenTestWindow(640, 400, true, false)) << SDL_GetError();
    SaveImage(256, SDL_PIXELFORMAT_RGBA32, "graphics/8x8.png");
    fs::remove("graphics/icon.bmp");
    EXPECT_FALSE(SetUpVideo(false));
    EXPECT_NE(std::string::npos, ReadWholeFile("log.txt").find("Error: Unable to load window icon graphics/icon.bmp!\n"));
}

// A font map or a window icon that is no file of the game's (a named pipe, whose
// reading would wait for a writer for ever; a device that never ends; a folder;
// one larger than any data file) is refused unread: the set-up fails with its
// error line. Each is tried in a process of its own, with its own window, which
// an alarm ends should the load wait.
TEST(GraphicsFiles, AFontMapOrIconThatIsNoFileIsRefusedUnread) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TestFolder folder(false);
    fs::create_directories("graphics");
    for (const char* file : {"graphics/8x8.png", "graphics/icon.bmp"})
        for (int kind = 0; kind < NoFileKinds; kind++) {
            SCOPED_TRACE(std::string(file) + ", " + NoFileKindName(NoFileKind(kind)));
            std::string line = std::string("Error: Unable to load ") +
                               (file == std::string("graphics/8x8.png") ? "font map " : "window icon ") + file + "!\n";
            EXPECT_EXIT(
                {
                    alarm(30);
                    WriteWholeFile("log.txt", "");
                    fs::copy_file(fs::path(QV_ASSETS_DIR) / "graphics/icon.bmp", "graphics/icon.bmp",
                                  fs::copy_options::overwrite_existing);
                    SDL_Surface* map = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
                    IMG_SavePNG(map, "graphics/8x8.png");
                    SDL_FreeSurface(map);
                    fs::remove(file);
                    MakeNoFile(NoFileKind(kind), file, LargestDataFileBytes);
                    bool refused = OpenTestWindow(640, 400, true, false) && !SetUpVideo(false) &&
                                   ReadWholeFile("log.txt").find(line) != std::string::npos;
                    _exit(refused ? 0 : 1);
                },
                ::testing::ExitedWithCode(0), "");
            fs::remove_all(file);
        }
}

// A few threads for the software renderer, never more than half the cores, and none
// where that would be one alone.
TEST(RendererThreads, AFewButAtMostHalfTheCores) {
    const struct {
        int Cores, Threads;
    } cases[] = {{1, 0}, {2, 0}, {3, 0}, {4, 2}, {5, 2}, {6, 3}, {8, 3}, {64, 3}};
    for (const auto& c : cases) EXPECT_EQ(c.Threads, GameRendererThreads(c.Cores)) << c.Cores << " cores";
}

// The software renderer draws on the game's choice of threads, but a player who chose
// them keeps his choice; the line for the log says which it is.
TEST(RendererThreads, TheGamesChoiceUnlessThePlayerChoseOtherwise) {
    const char* before = std::getenv("LP_NUM_THREADS");
    std::string kept = before ? before : "";
    std::string game = std::to_string(RendererThreadsHere());
    std::string other = game == "5" ? "6" : "5";
    struct {
        const char* Set;  // LP_NUM_THREADS before the choice: unset (null) or the player's
        std::string Value, Line;
    } cases[] = {
        {nullptr, game, "Renderer threads: LP_NUM_THREADS=" + game + " (the game's choice)."},
        {game.c_str(), game, "Renderer threads: LP_NUM_THREADS=" + game + " (the game's choice)."},
        {other.c_str(), other, "Renderer threads: LP_NUM_THREADS=" + other + " (the player's own)."},
        {"0", "0", "Renderer threads: LP_NUM_THREADS=0 (the player's own)."},
    };
    for (const auto& c : cases) {
        if (c.Set) setenv("LP_NUM_THREADS", c.Set, 1);
        else unsetenv("LP_NUM_THREADS");
        EXPECT_EQ(c.Line, ChooseRendererThreads()) << (c.Set ? c.Set : "unset");
        const char* now = std::getenv("LP_NUM_THREADS");
        ASSERT_NE(nullptr, now);
        EXPECT_EQ(c.Value, now);
    }
    if (before) setenv("LP_NUM_THREADS", kept.c_str(), 1);
    else unsetenv("LP_NUM_THREADS");
}

}  // namespace
