// Start-up and shut-down of the real platform (window, OpenGL, audio on SDL's dummy
// driver), what they leave in "log.txt", and the quit through the window's close button.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "inputscript.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/options.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/startup.h"
#include "platform/video.h"
#include "testenv.h"
#include "testwindow.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the length of a test.
struct ScopedEnvironment {
    std::string Name;
    std::optional<std::string> Previous;
    ScopedEnvironment(const std::string& name, const std::string& value) : Name(name) {
        if (const char* old = std::getenv(name.c_str())) Previous = old;
        setenv(name.c_str(), value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (Previous)
            setenv(Name.c_str(), Previous->c_str(), 1);
        else
            unsetenv(Name.c_str());
    }
};

// The renderer's threads are chosen first, before SDL and the audio start threads of
// their own, and said on standard error: the log holds the start-up's steps alone.
const std::string RendererThreadsLine =
    "Renderer threads: LP_NUM_THREADS=" + std::to_string(RendererThreadsHere()) + " (the game's choice).\n";

const std::string NormalRunLog =
    "SDL video initialized.\nSDL timer initialized.\nSDL audio initialized.\nOpening audio...\n"
    "Loading sounds...\nSetting video mode...\nSetting up OpenGL...\nLoading font map...\n"
    "Deleting texture...\nProgram successfully shut down.\n";

int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

class StartUpAndShutDown : public ::testing::Test {
protected:
    TestFolder Folder;
    // A renderer chosen by whoever runs the tests would change the log's first line.
    ScopedEnvironment Renderer{"LP_NUM_THREADS", std::to_string(RendererThreadsHere())};
    void SetUp() override { UseOffscreenVideoWithoutDisplay(); }
    void TearDown() override {
        Fullscreen = false;
        AskBeforeQuit = false;
    }
};

TEST_F(StartUpAndShutDown, NormalRunOpensADesktopSizedWindowAndLogsEveryStep) {
    WriteWholeFile("log.txt", "left from the last run\n");
    testing::internal::CaptureStderr();
    bool started = StartUp();
    std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(started) << ReadWholeFile("log.txt");
    EXPECT_EQ(0u, errors.find(RendererThreadsLine)) << errors;
    ASSERT_NE(nullptr, MainWindow);
    int w = 0, h = 0;
    SDL_GetWindowSize(MainWindow, &w, &h);
    EXPECT_EQ(DesktopWidth, w);  // no options yet: the window takes the desktop's size
    EXPECT_EQ(DesktopHeight, h);
    EXPECT_EQ(ChooseVideoLayout(w, h, true).GlyphSize, GlyphWidth);
    EXPECT_NE(0u, FontTexture);
    EXPECT_TRUE(AudioOpen);
    EXPECT_TRUE(SoundLoaded[1] && SoundLoaded[37]);
    ShutDown();
    EXPECT_EQ(nullptr, MainWindow);
    EXPECT_EQ(nullptr, GLContext);
    EXPECT_EQ(0u, FontTexture);
    EXPECT_FALSE(AudioOpen);
    EXPECT_EQ(NormalRunLog, ReadWholeFile("log.txt"));
    std::string options = ReadWholeFile("options.txt");
    EXPECT_EQ(15, LineCount(options));
    std::string defaults = "6\n3\n6\n5\n5\n40\n24\nF\nT\nF\n\n";
    EXPECT_EQ(defaults, options.substr(0, defaults.size()));
}

TEST_F(StartUpAndShutDown, StoredWindowSizeAndFullscreenAreUsed) {
    WriteWholeFile("options.txt", "6\n3\n6\n5\n5\n40\n24\nF\nT\nF\n\n960\n600\n0\nT\n");
    ASSERT_TRUE(StartUp());
    int w = 0, h = 0;
    SDL_GetWindowSize(MainWindow, &w, &h);
    EXPECT_EQ(960, w);
    EXPECT_EQ(600, h);
    EXPECT_EQ(12, GlyphWidth);
    ShutDown();
    WriteWholeFile("options.txt", "6\n3\n6\n5\n5\n40\n24\nF\nT\nT\n\n960\n600\n0\nT\n");
    ASSERT_TRUE(StartUp());
    EXPECT_TRUE(SDL_GetWindowFlags(MainWindow) & SDL_WINDOW_FULLSCREEN);
    ShutDown();
    EXPECT_EQ("6\n3\n6\n5\n5\n40\n24\nF\nT\nT\n\n960\n600\n0\nT\n", ReadWholeFile("options.txt"));
}

// Without a sound device the game logs it and runs silent instead of not at all.
TEST_F(StartUpAndShutDown, NoAudioDeviceRunsSilent) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    ScopedEnvironment file("SDL_DISKAUDIOFILE", (Folder.Path / "no such folder" / "out.raw").string());
    ASSERT_TRUE(StartUp()) << ReadWholeFile("log.txt");
    EXPECT_FALSE(AudioOpen);
    for (int n = 1; n <= SoundEffectCount; n++) EXPECT_FALSE(SoundLoaded[n]);
    PlaySound(2, 100);
    ShutDown();
    EXPECT_EQ(
        "SDL video initialized.\nSDL timer initialized.\nSDL audio initialized.\nOpening audio...\n"
        "Unable to open audio device, running without sound.\nLoading sounds...\nSetting video mode...\n"
        "Setting up OpenGL...\nLoading font map...\nDeleting texture...\nProgram successfully shut down.\n",
        ReadWholeFile("log.txt"));
}

TEST_F(StartUpAndShutDown, FailuresLogTheirErrorAndReleaseEverything) {
    {
        ScopedEnvironment driver("SDL_AUDIODRIVER", "no such driver");
        EXPECT_FALSE(StartUp());
        EXPECT_EQ("SDL video initialized.\nSDL timer initialized.\nError: Unable to initialize SDL audio!\n",
                  ReadWholeFile("log.txt"));
        EXPECT_FALSE(SDL_WasInit(0));
    }
    // A folder without the font maps: the window opens, the video set-up fails.
    fs::remove("graphics");
    fs::create_directory("graphics");
    fs::copy_file(fs::path(QV_ASSETS_DIR) / "graphics" / "icon.bmp", "graphics/icon.bmp");
    EXPECT_FALSE(StartUp());
    std::string log = ReadWholeFile("log.txt");
    EXPECT_NE(std::string::npos, log.find("Setting video mode...\nSetting up OpenGL...\nLoading font map...\nError: "))
        << log;
    EXPECT_EQ(nullptr, MainWindow);
    EXPECT_EQ(nullptr, GLContext);
    EXPECT_FALSE(AudioOpen);
    EXPECT_FALSE(SDL_WasInit(0));
    EXPECT_FALSE(fs::exists("options.txt"));
}

// A play folder that takes no line of the log (write-protected; here a folder
// where the log goes). Until the video is set up the window shows nothing, so no
// box may wait there for a key the player cannot know he must press: every lost
// line goes to standard error, and the failure once into the desktop's message
// box. The game starts, and shuts down without a box either.
TEST_F(StartUpAndShutDown, AnUnwritableLogWaitsForNoKey) {
    fs::create_directory("log.txt");
    static int polls;
    static std::vector<std::string> boxes;
    polls = 0;
    boxes.clear();
    auto noBox = StartUpFailureBox;
    StartUpFailureBox = [](const std::string& reason) { boxes.push_back(reason); };
    // A box that waits gets its key at once, so the test ends either way.
    PollInputHook = [] {
        polls++;
        SDL_Event key = KeyDownEvent(SDLK_SPACE);
        SDL_PushEvent(&key);
    };
    testing::internal::CaptureStderr();
    bool started = StartUp();
    int pollsAtStart = polls;
    if (started) ShutDown();
    std::string errors = testing::internal::GetCapturedStderr();
    PollInputHook = nullptr;
    StartUpFailureBox = noBox;
    ASSERT_TRUE(started) << errors;
    EXPECT_EQ(0, pollsAtStart) << "a key was waited for at the start";
    EXPECT_EQ(0, polls) << "a key was waited for at the shut-down";
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Error: log.txt\nFile access denied", boxes[0]);
    std::string lines = NormalRunLog;
    for (std::size_t from = 0, end; (end = lines.find('\n', from)) != std::string::npos; from = end + 1)
        EXPECT_NE(std::string::npos, errors.find(lines.substr(from, end - from) + "\n")) << errors;
}

// Without its font map the game cannot draw a letter: it tells the player why
// on standard error and in the desktop's message box, not only in the log.
TEST_F(StartUpAndShutDown, AMissingFontMapTellsThePlayerWhy) {
    fs::remove("graphics");
    fs::create_directory("graphics");
    fs::copy_file(fs::path(QV_ASSETS_DIR) / "graphics" / "icon.bmp", "graphics/icon.bmp");
    static std::vector<std::string> boxes;
    boxes.clear();
    auto noBox = StartUpFailureBox;
    StartUpFailureBox = [](const std::string& reason) { boxes.push_back(reason); };
    testing::internal::CaptureStderr();
    EXPECT_FALSE(StartUp());
    std::string errors = testing::internal::GetCapturedStderr();
    StartUpFailureBox = noBox;
    std::string reason = "Error: Unable to load font map " + FontMapFileName(GlyphWidth) + "!";
    EXPECT_NE(std::string::npos, errors.find(reason + "\n")) << errors;
    EXPECT_EQ(std::vector<std::string>{reason}, boxes);
    EXPECT_NE(std::string::npos, ReadWholeFile("log.txt").find(reason));
    // Where no desktop can show the box, asking for it costs nothing.
    ScopedEnvironment display("DISPLAY", ":65535");
    ShowStartUpFailureBox(reason);
}

// A save cut short by a crash leaves its partial slot file and its plain copy:
// the next start deletes both and keeps the slot's own save.
TEST_F(StartUpAndShutDown, AStartDeletesWhatACrashedSaveLeft) {
    fs::create_directory("saves");
    WriteWholeFile("saves/3.sav", "the good save");
    WriteWholeFile("saves/3.sav.new", "half a save");
    WriteWholeFile("saves/10.sav.new", "another half");
    WriteWholeFile("saves/notes.new", "the player's own");
    WriteWholeFile("temp0002.tmp", "the plain save");
    ASSERT_TRUE(StartUp()) << ReadWholeFile("log.txt");
    ShutDown();
    EXPECT_EQ("the good save", ReadWholeFile("saves/3.sav"));
    EXPECT_FALSE(fs::exists("saves/3.sav.new"));
    EXPECT_FALSE(fs::exists("saves/10.sav.new"));
    EXPECT_TRUE(fs::exists("saves/notes.new"));
    EXPECT_FALSE(fs::exists("temp0002.tmp"));
}

// A run killed while it wrote files under their partial names, while a load or
// a quest's start held its files staged, or while old files waited aside,
// leaves them for good: the next start deletes each (a link, not what it
// points to), and keeps the files they were to replace and the player's own.
TEST_F(StartUpAndShutDown, AStartDeletesThePartialFilesAKilledRunLeft) {
    fs::create_directories("quests");
    fs::create_directories("saves");
    WriteWholeFile("saves/1.sav", "the good save");
    std::vector<std::string> gone = {"options.txt.new", "temp0001.tmp.new", "temp0003.tmp.new", "temp0004.tmp.new",
                                     "quests/pic1.img.new"};
    for (const char* name : {"done.tmp", "quorvanesec.tmp", "quests/2.scn", "quests/12.pic"})
        for (const char* ending : {".new", ".staged", ".old"}) gone.push_back(name + std::string(ending));
    const char* const kept[] = {"done.tmp", "quests/2.scn", "quests/notes.new", "quests/mine.txt.old",
                                "saves/notes.new", "notes.staged", "saves/1.sav"};
    for (const std::string& name : gone) WriteWholeFile(name, "x");
    for (const char* name : kept) WriteWholeFile(name, "x");
    fs::remove("quests/2.scn.new");
    fs::create_symlink("../saves/1.sav", "quests/2.scn.new");
    ASSERT_TRUE(StartUp()) << ReadWholeFile("log.txt");
    ShutDown();
    for (const std::string& name : gone) EXPECT_FALSE(fs::exists(fs::symlink_status(name))) << name;
    for (const char* name : kept) EXPECT_TRUE(fs::exists(name)) << name;
    EXPECT_EQ("x", ReadWholeFile("saves/1.sav"));
}

// The files a run leaves behind when the window closes, and what stays.
TEST_F(StartUpAndShutDown, QuitDeletesTheRunsScratchFilesAndSavesTheOptions) {
    ASSERT_TRUE(StartUp());
    fs::create_directories("quests");
    const char* const gone[] = {"quorvanesec.tmp", "done.tmp", "quests/a.scn", "quests/b.pic", "temp0001.tmp",
                                "temp0002.tmp", "temp0003.tmp", "temp0004.tmp", "temp0005.tmp",
                                "done.tmp.staged", "quests/a.scn.staged", "quests/b.pic.old"};
    const char* const kept[] = {"quests/c.txt", "quests/d.qst", "quests/e.img", "temp0006.tmp"};
    for (const char* name : gone) WriteWholeFile(name, "x");
    for (const char* name : kept) WriteWholeFile(name, "x");
    MovieRecording = true;
    SoundVolume = 9;
    CloseDownForQuit();
    for (const char* name : gone) EXPECT_FALSE(fs::exists(name)) << name;
    for (const char* name : kept) EXPECT_TRUE(fs::exists(name)) << name;
    EXPECT_FALSE(MovieRecording);
    EXPECT_EQ(nullptr, MainWindow);
    EXPECT_FALSE(SDL_WasInit(0));
    std::string options = ReadWholeFile("options.txt");
    EXPECT_EQ(15, LineCount(options));
    EXPECT_EQ("9\n", options.substr(0, 2));
    // The log ends as after QUIT.
    std::string log = ReadWholeFile("log.txt");
    std::string end = "Loading font map...\nDeleting texture...\nProgram successfully shut down.\n";
    EXPECT_EQ(end, log.substr(log.size() - std::min(log.size(), end.size()))) << log;
    SoundVolume = 6;
}

class QuitQuestion : public ::testing::Test {
protected:
    TestFolder Folder;
    void SetUp() override {
        ASSERT_TRUE(OpenTestWindow(640, 400)) << SDL_GetError();
        SettleTestWindow();
    }
    void TearDown() override {
        StopInputScript();
        AskBeforeQuit = false;
        CloseTestWindow();
    }
};

// The chosen answer's frame: row 25 for Yes, row 27 for No, glyphs 196 and 180 at columns 35, 36.
std::function<bool()> AnswerFramed(bool yes) {
    return [yes] {
        int row = yes ? 25 : 27;
        return ScreenBuffer[35][row].Glyph == 196 && ScreenBuffer[36][row].Glyph == 180 &&
               ScreenBuffer[36][row].Colour == 15;
    };
}

TEST_F(QuitQuestion, NoPutsTheGameScreenBackAndTheGameGoesOn) {
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++) ScreenBuffer[x][y] = {static_cast<uint8_t>('a' + (x + y) % 26), 0x1E};
    ScreenGrid before;
    std::memcpy(before, ScreenBuffer, sizeof before);
    WriteWholeFile("done.tmp", "x");
    AskBeforeQuit = true;
    // Down held as the question opens must not choose No: it was pressed before.
    StartInputScript({
        {"hold Down", {}, {KeyDownEvent(SDLK_DOWN), QuitEvent()}},
        {"Yes is chosen first", Both(ScreenShows(21, "Are you sure you want to quit?"), AnswerFramed(true)), {}},
        TapKey(SDLK_DOWN),
        TapKey(SDLK_RETURN, AnswerFramed(false)),
    });
    PollInput();
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ(0, std::memcmp(before, ScreenBuffer, sizeof before));
    EXPECT_TRUE(fs::exists("done.tmp"));
    EXPECT_FALSE(fs::exists("options.txt"));
    EXPECT_NE(nullptr, MainWindow);
}

TEST_F(QuitQuestion, EscAnswersNoEvenWithYesChosen) {
    AskBeforeQuit = true;
    StartInputScript({RequestQuit(), TapKey(SDLK_UP, ScreenShows(21, "Are you sure")), TapKey(SDLK_ESCAPE)});
    PollInput();
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_NE(nullptr, MainWindow);
}

// Answering Yes, or closing with no game open, ends the program at once with status 0.
TEST(QuitProgram, EndsWithStatusZeroAndTheOptionsSaved) {
    // Each quit ends a process of its own, started afresh, that works in this case's
    // folder: a fork would copy whatever threads an earlier case left running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    int optionLines[2] = {};
    for (bool asked : {true, false}) {
        TestFolder folder;
        EXPECT_EXIT(
            {
                OpenTestWindow(640, 400);
                SettleTestWindow();
                AskBeforeQuit = asked;
                StartInputScript({RequestQuit(), TapKey(SDLK_RETURN, ScreenShows(21, "Are you sure"))});
                for (;;) PollInput();
            },
            ::testing::ExitedWithCode(0), "");
        optionLines[asked] = LineCount(ReadWholeFile("options.txt"));
    }
    // Checked once both have quit: the process of the second quit passes the
    // first one's lines on its way, before its own quit has written anything.
    EXPECT_EQ(15, optionLines[true]) << "asked";
    EXPECT_EQ(15, optionLines[false]) << "not asked";
}

}  // namespace
