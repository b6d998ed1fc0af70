// The movie player: its list of movie files, and playing a movie from it with scripted input.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "inputscript.h"
#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/movieplayer.h"
#include "platform/screen.h"
#include "platform/startup.h"
#include "testenv.h"
#include "testwindow.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> ListedNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= MovieCount; i++) names.push_back(MovieList[i].Name);
    return names;
}

std::string Numbered(const char* stem, int k) {
    std::string digits = std::to_string(k);
    return stem + std::string(3 - digits.size(), '0') + digits;
}

// A movie of one frame: text on row 0, then the closing time line.
std::string OneFrameMovie(const std::string& text, int ms) {
    std::string movie = "d0\na1\n";
    for (int i = 0; i < 100; i++) movie += (i < static_cast<int>(text.size()) && i < 10 ? "15" + text.substr(i, 1) : "0 ") + "\n";
    return movie + "d" + std::to_string(ms) + "\n";
}

struct MovieListTest : ::testing::Test {
    TestFolder Folder;
    void SetUp() override { CreateUserFolders(); }
};

TEST_F(MovieListTest, MovieFilesAreListedByNameWithoutRegardToCase) {
    for (const char* name : {"movie010.qvr", "MOVIE002.qvr", "Movie001.QVR", "longername.qvr", "my movie.qvr"})
        WriteWholeFile(fs::path("movies") / name, "d0\n");
    WriteWholeFile("movies/notes.txt", "not a movie");
    fs::create_directory("movies/folder.qvr");
    BuildMovieList();
    EXPECT_EQ(std::vector<std::string>({"longerna", "Movie001", "MOVIE002", "movie010", "my"}), ListedNames());
    // The list shows at most eight characters; playing uses the file's own name.
    EXPECT_EQ("longername.qvr", MovieList[1].FileName);
    EXPECT_EQ("my movie.qvr", MovieList[5].FileName);
    EXPECT_EQ(1, MovieListTop);
}

TEST_F(MovieListTest, SortingIgnoresCaseAndKeepsTheOrderOfEqualNames) {
    const char* names[] = {"movie2", "MOVIE1", "movie1", "Movie0", "mo", "MOVIE1"};
    MovieCount = 6;
    for (int i = 1; i <= 6; i++) MovieList[i] = {names[i - 1], std::to_string(i)};
    SortMovieList();
    std::vector<std::string> order;
    for (int i = 1; i <= 6; i++) order.push_back(MovieList[i].FileName);
    EXPECT_EQ(std::vector<std::string>({"5", "4", "2", "3", "6", "1"}), order);
}

TEST_F(MovieListTest, OnlyTheCloseBoxAndTheShownEntriesAndArrowsCanBeClicked) {
    struct {
        int Count, Top, X, Y;
        uint8_t Item;
    } cases[] = {
        {0, 1, 35, 21, 0},   {0, 1, 77, 1, MovieCloseItem}, {0, 1, 44, 35, 0},
        {20, 1, 35, 21, 1},  {20, 1, 42, 35, 15},           {20, 1, 43, 35, MovieScrollDownItem},
        {20, 1, 44, 21, 0},  {20, 6, 44, 21, MovieScrollUpItem}, {20, 6, 44, 35, 0},
        {20, 6, 36, 35, 20}, {3, 1, 35, 24, 0},             {3, 1, 34, 21, 0},
    };
    for (const auto& c : cases) {
        MovieCount = static_cast<uint16_t>(c.Count);
        MovieListTop = static_cast<uint16_t>(c.Top);
        MouseX = c.X;
        MouseY = c.Y;
        EXPECT_EQ(c.Item, MovieListItemAt()) << c.Count << " movies from " << c.Top << " at " << c.X << "," << c.Y;
    }
}

// The player's screen in the real window, driven by scripted input.
// A movie that is no file of the game's (a named pipe, whose reading would wait
// for a writer for ever; a device; a folder) is refused unread with its box.
TEST_F(MovieListTest, AMovieThatIsNoFileIsRefusedUnread) {
    for (NoFileKind kind : {NamedPipeNoFile, DeviceLinkNoFile, FolderNoFile}) {
        SCOPED_TRACE(NoFileKindName(kind));
        MakeNoFile(kind, "movies/odd.qvr", 0);
        EXPECT_EQ("", RunInChildWithin(10, [] {
            testing::internal::CaptureStderr();
            PlayMovie("odd.qvr");
            return testing::internal::GetCapturedStderr().find("Error: movies/odd.qvr") != std::string::npos;
        }));
        fs::remove_all("movies/odd.qvr");
    }
}

// A movie with no line end that reads on (a sparse file of 4 GiB, a link to a
// file that reports no size and never ends) is damaged at its first line: the
// player stops after a few bytes, with no box, as at any malformed line, and
// the list shows again.
TEST_F(MovieListTest, AMovieWithoutLineEndsStopsAfterAFewBytes) {
    const struct {
        const char* Name;
        std::function<void(const fs::path&)> Make;
    } movies[] = {
        {"4 GiB sparse, no line end",
         [](const fs::path& path) {
             WriteWholeFile(path, "");
             fs::resize_file(path, std::uintmax_t(4) << 30);
         }},
        {"link to a file that reads on", MakeEndlessFileLink},
    };
    for (const auto& movie : movies) {
        SCOPED_TRACE(movie.Name);
        movie.Make("movies/endless.qvr");
        EXPECT_EQ("", RunInChildWithin(10, [] {
            testing::internal::CaptureStderr();
            std::uint64_t before = BytesReadSoFar();
            PlayMovie("endless.qvr");
            std::uint64_t read = BytesReadSoFar() - before;
            std::string boxes = testing::internal::GetCapturedStderr();
            bool stopped = read <= 65536 && boxes.empty();
            if (!stopped) std::fprintf(stderr, "%llu bytes read; boxes: %s\n", static_cast<unsigned long long>(read), boxes.c_str());
            return stopped;
        }));
        fs::remove("movies/endless.qvr");
    }
}

struct MoviePlayerTest : MovieListTest {
    void SetUp() override {
        MovieListTest::SetUp();
        ASSERT_TRUE(OpenTestWindow(640, 400));
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        ClearKeys();
        SetMouseBounds(0, 0, 79, 49);
    }
    void TearDown() override {
        StopInputScript();
        StopMovieRecording();
        CloseTestWindow();
    }
};

TEST_F(MoviePlayerTest, ScrollingDownAndClickingAMoviePlaysIt) {
    for (int k = 1; k <= 20; k++)
        WriteWholeFile("movies/" + Numbered("movie", k) + ".qvr", OneFrameMovie(k == 8 ? "EIGHT" : "OTHER", 0));
    std::vector<ScriptStepRecord> steps;
    for (int i = 0; i < 5; i++) steps.push_back(ClickAt(44, 35, ScreenShows(35, "\x19")));
    steps.push_back(ClickAt(36, 23, ScreenShows(21, "movie006")));  // movie008, two rows below
    steps.push_back(TapKey(SDLK_ESCAPE, ScreenShows(0, "EIGHT")));  // it played; Esc ends it at once
    steps.push_back(TapKey(SDLK_ESCAPE, ScreenShows(19, "Movies")));
    StartInputScript(steps);
    RunMoviePlayer();
    EXPECT_TRUE(InputScriptFinished());
    // The last list frame: entries 6 to 20, the up arrow and no down arrow.
    EXPECT_EQ("movie006", ScreenRowText(21, 35, 42));
    EXPECT_EQ("movie020", ScreenRowText(35, 35, 42));
    EXPECT_EQ(24, ScreenBuffer[44][21].Glyph);
    EXPECT_NE(25, ScreenBuffer[44][35].Glyph);
    EXPECT_EQ(std::string::npos, ScreenRowText(40).find("Only the first 90"));
}

TEST_F(MoviePlayerTest, AtMostNinetyMoviesAreListedAndTheNoticeSaysSo) {
    const std::string notice = "Only the first 90 movie files are shown!";
    for (int count : {89, 90, 91, 120}) {
        SCOPED_TRACE(count);
        fs::remove_all("movies");
        fs::create_directory("movies");
        for (int k = count; k >= 1; k--) WriteWholeFile("movies/" + Numbered("movie", k) + ".qvr", "d0\n");
        StartInputScript({TapKey(SDLK_ESCAPE, ScreenShows(14, "Click on any movie"))});
        RunMoviePlayer();
        EXPECT_TRUE(InputScriptFinished());
        StopInputScript();
        ASSERT_EQ(std::min(count, 90), MovieCount);
        EXPECT_EQ("movie001", MovieList[1].Name);
        EXPECT_EQ(Numbered("movie", std::min(count, 90)), MovieList[MovieCount].Name);
        std::string row = ScreenRowText(40, 20, 20 + static_cast<int>(notice.size()) - 1);
        if (count >= 90) {
            EXPECT_EQ(notice, row);
        } else {
            EXPECT_EQ(std::string::npos, ScreenRowText(40).find("Only")) << ScreenRowText(40);
        }
    }
}

TEST_F(MoviePlayerTest, AnEmptyFolderShowsAnEmptyListAndTheCloseBoxCloses) {
    StartInputScript({ClickAt(78, 1, ScreenShows(14, "Click on any movie"))});
    RunMoviePlayer();
    EXPECT_EQ(0, MovieCount);
    EXPECT_EQ("\xB3            \xB3", ScreenRowText(21, 33, 46));
    EXPECT_EQ("\xB3            \xB3", ScreenRowText(35, 33, 46));
}

TEST_F(MoviePlayerTest, EscStopsALongWaitAndTheLastFrameStays) {
    WriteWholeFile("movies/long.qvr", OneFrameMovie("LONG", 40000));
    StartInputScript({TapKey(SDLK_ESCAPE, ScreenShows(0, "LONG"))});
    PlayMovie("long.qvr");
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ("LONG", ScreenRowText(0, 0, 3));
}

// A line longer than any item of a movie, or a frame of more items than the
// recorder ever writes (every block once, each cell on its own line), damages
// the movie: playback stops there, before the frame after it. The longest item
// and the fullest frame still play.
TEST_F(MoviePlayerTest, LinesAndFramesPastWhatTheRecorderWritesStopPlayback) {
    std::string fullest = "d0\n";
    for (int block = 1; block <= MovieBlockCount; block++) {
        fullest += "a" + std::to_string(block) + "\n";
        for (int cell = 0; cell < MovieBlockCells; cell++) fullest += cell % 2 ? "7A\n" : "7B\n";
    }
    std::string endless = "d0\n";
    for (int item = 0; item <= MovieBlockCount * (1 + MovieBlockCells); item++) endless += "a1\n";
    const struct {
        const char* Name;
        std::string Start;
        bool Plays;
    } cases[] = {
        {"the longest item", "d0\na1\nx100c255/10\n", true},
        {"a line one byte longer", "d0\na1\nx0100c255/10\n", false},
        {"the fullest frame", fullest, true},
        {"a frame of one item more", endless, false},
    };
    for (const auto& c : cases) {
        WriteWholeFile("movies/edge.qvr", c.Start + OneFrameMovie("SHOWN", 0));
        PlayMovie("edge.qvr");
        EXPECT_EQ(c.Plays, ScreenRowText(0, 0, 4) == "SHOWN") << c.Name;
    }
}

// A movie longer than any file the game reads whole plays frame by frame from
// its start, and Esc stops it between two frames.
TEST_F(MoviePlayerTest, AWellMadeMovieOfAnyLengthPlaysFrameByFrame) {
    auto numbered = [](int frame) {
        std::string digits = std::to_string(100000 + frame).substr(1);
        std::string lines = "a1\n";
        for (char digit : digits) lines += "15" + std::string(1, digit) + "\n";
        return lines + "x95c0 \nd25\n";
    };
    std::string movie = "d0\n";
    for (int frame = 1; movie.size() <= LargestDataFileBytes; frame++) movie += numbered(frame);
    WriteWholeFile("movies/long.qvr", movie);
    StartInputScript({TapKey(SDLK_ESCAPE, ScreenShows(0, "00005"))});
    PlayMovie("long.qvr");
    EXPECT_TRUE(InputScriptFinished());
    int shown = std::stoi(ScreenRowText(0, 0, 4));
    EXPECT_GE(shown, 5);
    EXPECT_LE(shown, 6) << "Esc is read before the next frame but one";
}

TEST_F(MoviePlayerTest, AMovieThatCannotBeOpenedShowsTheError) {
    // The box's red ground shows through the spaces of its texts.
    StartInputScript({TapKey(SDLK_SPACE, ScreenShows(20, "movies/gone.qvr"))});
    PlayMovie("gone.qvr");
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ("File\xDBnot\xDB" "found", ScreenRowText(22, 28, 41));
}

TEST_F(MoviePlayerTest, F6StartsAndStopsWithANoticeEach) {
    ClearScreen();
    ToggleMovieRecording();
    ASSERT_TRUE(MovieRecording);
    EXPECT_EQ("RECORDING\xDBMOVIE...", ScreenRowText(23, 30, 47));
    std::string movie = MovieFileName;
    ClearScreen();
    PutCell(10, 10, 12, 'x');
    RecordMovieFrame(25);
    ToggleMovieRecording();
    EXPECT_FALSE(MovieRecording);
    EXPECT_EQ("RECORDING\xDBSTOPPED!", ScreenRowText(23, 30, 47));
    EXPECT_EQ(" \xC4\xC4", ScreenRowText(0, 0, 2));
    EXPECT_EQ("d0\na10\n12x\nx99c0 \nd25\n", ReadWholeFile(movie));
}

TEST_F(MoviePlayerTest, ClosingTheWindowWhileRecordingEndsTheMovieWithItsTimeLine) {
    ASSERT_EQ(MovieStarted, BeginMovieRecording());
    std::string movie = MovieFileName;
    PutCell(5, 5, 14, '*');
    RecordMovieFrame(25);
    RecordMovieFrame(25);
    CloseDownForQuit();
    EXPECT_FALSE(MovieRecording);
    std::string text = ReadWholeFile(movie);
    ASSERT_GE(text.size(), 5u);
    EXPECT_EQ("\nd50\n", text.substr(text.size() - 5));
}

}  // namespace
