// Movies: cell lines, the recorder's file and the decoder that plays it back.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/celllines.h"
#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/movie.h"
#include "platform/screen.h"
#include "testenv.h"

namespace fs = std::filesystem;

namespace {

TEST(CellLines, EveryGlyphAndAttributeReadsBackAsWritten) {
    for (int count : {1, 2, 100}) {
        for (int g = 0; g < 256; g++) {
            uint8_t colour = static_cast<uint8_t>(255 - g);
            std::string line = CellLineText(count, colour, static_cast<uint8_t>(g));
            ASSERT_EQ(std::string::npos, line.find_first_of("\n\r")) << "glyph " << g;
            CellLineRecord cell{};
            ASSERT_TRUE(ParseCellLine(line, 100, cell)) << line;
            EXPECT_EQ(count, cell.Count);
            EXPECT_EQ(colour, cell.Colour);
            EXPECT_EQ(g, cell.Glyph);
        }
    }
    EXPECT_EQ("7A", CellLineText(1, 7, 'A'));
    EXPECT_EQ("x100c31\xDB", CellLineText(100, 31, 219));
    EXPECT_EQ("15/10", CellLineText(1, 15, 10));
    EXPECT_EQ("x3c0/13", CellLineText(3, 0, 13));
}

TEST(CellLines, PlainLinesOfOtherWritersStillRead) {
    // A raw carriage return at the end of a line is a glyph like any other.
    CellLineRecord cell{};
    ASSERT_TRUE(ParseCellLine("7\r", 1, cell));
    EXPECT_EQ(13, cell.Glyph);
    ASSERT_TRUE(ParseCellLine("7/", 1, cell));  // the slash glyph itself
    EXPECT_EQ('/', cell.Glyph);
    ASSERT_TRUE(ParseCellLine("2555", 1, cell));  // attribute 255, glyph '5'
    EXPECT_EQ(255, cell.Colour);
    EXPECT_EQ('5', cell.Glyph);
}

TEST(CellLines, MalformedLinesAreRefused) {
    struct {
        const char* Line;
        int MaxCount;
    } cases[] = {
        {"", 100},          {"A", 100},       {"256A", 100},   {"x5", 100},    {"x5c", 100},
        {"xc7A", 100},      {"x0c7A", 100},   {"x101c7A", 100}, {"x3c7A", 2},   {"7A", 0},
        {"x99999999999999999999c7A", 100},    {"7/300", 100},  {"7/", 0},      {"a7/1x", 100},
    };
    for (const auto& c : cases) {
        CellLineRecord cell{};
        EXPECT_FALSE(ParseCellLine(c.Line, c.MaxCount, cell)) << c.Line;
    }
}

// Each test records in its own folder.
struct MovieTest : ::testing::Test {
    TestFolder Folder{false};
    void SetUp() override {
        CreateUserFolders();
        ClearScreen();
    }
    void TearDown() override { StopMovieRecording(); }

    static std::vector<std::string> FileLines(const std::string& path) {
        std::vector<std::string> lines;
        FILE* f = std::fopen(path.c_str(), "rb");
        std::string line;
        while (f && ReadLineWithin(f, SIZE_MAX, line) == LineRead) lines.push_back(line);
        if (f) std::fclose(f);
        return lines;
    }
};

TEST_F(MovieTest, TheFirstFreeNumberIsTakenAndNoMovieIsReplaced) {
    for (int k : {1, 2, 3, 5}) WriteWholeFile(MovieFilePath(k), "old");
    EXPECT_EQ("movies/movie300.qvr", MovieFilePath(300));
    EXPECT_EQ(4, FirstFreeMovieNumber());
    ASSERT_EQ(MovieStarted, BeginMovieRecording());
    EXPECT_EQ(4, MovieNumber);
    EXPECT_EQ("movies/movie004.qvr", MovieFileName);
    StopMovieRecording();
    EXPECT_EQ(6, FirstFreeMovieNumber());
    for (int k : {1, 2, 3, 5}) EXPECT_EQ("old", ReadWholeFile(MovieFilePath(k)));
}

// A movie's name that something else holds is passed by, never written
// through: a link to another movie, a link to nowhere (whose file the movie
// would make), a named pipe (whose open would wait for a reader for ever).
TEST_F(MovieTest, WhatStandsAtAMoviesNameIsPassedByUnwritten) {
    WriteWholeFile("kept.qvr", "old");
    fs::create_symlink(fs::absolute("kept.qvr"), MovieFilePath(1));
    fs::create_symlink(fs::absolute("nowhere.qvr"), MovieFilePath(2));
    ASSERT_EQ(0, mkfifo(MovieFilePath(3).c_str(), 0644));
    EXPECT_EQ(4, FirstFreeMovieNumber());
    EXPECT_EQ("", RunInChildWithin(10, [] {
        bool started = BeginMovieRecording() == MovieStarted && MovieNumber == 4;
        PutCell(0, 0, 15, 'A');
        RecordMovieFrame(25);
        StopMovieRecording();
        return started;
    }));
    EXPECT_EQ("old", ReadWholeFile("kept.qvr"));
    EXPECT_FALSE(fs::exists(fs::symlink_status("nowhere.qvr")));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(MovieFilePath(3))));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(MovieFilePath(4))));
}

TEST_F(MovieTest, WhenAllNamesAreTakenNothingIsRecorded) {
    for (int k = 1; k <= 999; k++) WriteWholeFile(MovieFilePath(k), "old");
    EXPECT_EQ(0, FirstFreeMovieNumber());
    EXPECT_EQ(MovieNamesTaken, BeginMovieRecording());
    EXPECT_FALSE(MovieRecording);
    PutCell(0, 0, 15, 'A');
    RecordMovieFrame(25);
    for (int k : {1, 500, 999}) EXPECT_EQ("old", ReadWholeFile(MovieFilePath(k)));
}

TEST_F(MovieTest, BlankFramesWriteNothingAndTheirTimeGoesIntoTheFirstTimeLine) {
    ASSERT_EQ(MovieStarted, BeginMovieRecording());
    RecordMovieFrame(25);
    RecordMovieFrame(25);
    StopMovieRecording();
    EXPECT_EQ(std::vector<std::string>({"d50"}), FileLines(MovieFileName));
}

TEST_F(MovieTest, AChangedFrameWritesItsBlocksAfterTheTimeOfTheFramesBefore) {
    ASSERT_EQ(MovieStarted, BeginMovieRecording());
    for (int x = 0; x < 10; x++)
        for (int y = 0; y < 10; y++) PutCell(x, y, 31, 219);  // block 1, all equal
    RecordMovieFrame(25);
    RecordMovieFrame(25);
    RecordMovieFrame(25);
    PutCell(79, 49, 7, 'Z');  // the last cell of block 40
    RecordMovieFrame(25);
    StopMovieRecording();
    std::vector<std::string> expected = {"d0", "a1", "x100c31\xDB", "d75", "a40", "x99c0 ", "7Z", "d25"};
    EXPECT_EQ(expected, FileLines(MovieFileName));
}

TEST_F(MovieTest, TimeLinesStopGrowingBelow65535) {
    ASSERT_EQ(MovieStarted, BeginMovieRecording());
    RecordMovieFrame(65535);  // would reach 65535: not added
    RecordMovieFrame(60000);
    RecordMovieFrame(5534);   // 65534 exactly
    RecordMovieFrame(1);      // one more would pass the cap
    PutCell(0, 0, 15, 'A');
    RecordMovieFrame(65535);  // a changed frame's own time is capped as well
    StopMovieRecording();
    std::vector<std::string> lines = FileLines(MovieFileName);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ("d65534", lines.front());
    EXPECT_EQ("d65534", lines.back());
}

// A full disk, as the file-size limit makes it: the close fails, the movie stays
// open, and the close that later succeeds leaves one closing time line.
// (What the failed writes held is lost: the library drops it.)
TEST_F(MovieTest, ACloseTriedAgainWritesTheClosingTimeLineOnce) {
    ASSERT_EQ(MovieStarted, BeginMovieRecording());
    PutCell(0, 0, 15, 'A');
    RecordMovieFrame(25);
    RecordMovieFrame(40);
    rlimit before{};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &before));
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = before;
    full.rlim_cur = 0;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &full));
    ToggleMovieRecording();  // without a window the error goes to standard error
    ToggleMovieRecording();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(MovieRecording);
    ToggleMovieRecording();
    EXPECT_FALSE(MovieRecording);
    std::vector<std::string> lines = FileLines(MovieFileName);
    auto timeLines = std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l[0] == 'd'; });
    EXPECT_EQ(1, timeLines) << testing::PrintToString(lines);
    EXPECT_EQ('d', lines.empty() ? ' ' : lines.back()[0]);
}

TEST_F(MovieTest, AFileThatCannotBeCreatedLeavesRecordingOff) {
    fs::remove_all("movies");
    WriteWholeFile("movies", "a file where the folder should be");
    EXPECT_EQ(MovieFileFailed, BeginMovieRecording());
    EXPECT_FALSE(MovieRecording);
    PutCell(0, 0, 15, 'A');
    RecordMovieFrame(25);  // must not write anywhere
    StopMovieRecording();
    EXPECT_EQ("a file where the folder should be", ReadWholeFile("movies"));
}

// Screens that hold every glyph and every attribute, runs that cross rows and
// blocks, the line-breaking glyphs, and frames that change nothing.
std::vector<std::pair<std::vector<ScreenBufferRecord>, uint16_t>> TestFrames() {
    std::vector<std::pair<std::vector<ScreenBufferRecord>, uint16_t>> frames;
    auto add = [&](auto cellAt, uint16_t ms) {
        std::vector<ScreenBufferRecord> grid(ScreenColumns * ScreenRows);
        for (int x = 0; x < ScreenColumns; x++)
            for (int y = 0; y < ScreenRows; y++) grid[x * ScreenRows + y] = cellAt(x, y);
        frames.push_back({grid, ms});
    };
    auto blank = [](int, int) { return ScreenBufferRecord{32, 0}; };
    auto everything = [](int x, int y) {
        int i = x * ScreenRows + y;
        return ScreenBufferRecord{static_cast<uint8_t>(i), static_cast<uint8_t>(i * 7)};
    };
    auto everythingShifted = [](int x, int y) {
        int i = x * ScreenRows + y + 128;
        return ScreenBufferRecord{static_cast<uint8_t>(i * 3), static_cast<uint8_t>(i)};
    };
    auto breaks = [](int x, int y) {
        return ScreenBufferRecord{static_cast<uint8_t>((x / 3 + y) % 2 ? 10 : 13), static_cast<uint8_t>(y % 3 ? 10 : 13)};
    };
    auto stripes = [](int, int y) { return ScreenBufferRecord{static_cast<uint8_t>('0' + y / 3 % 10), 9}; };
    auto oneCell = [&](int x, int y) { return x == 45 && y == 33 ? ScreenBufferRecord{'!', 200} : stripes(x, y); };
    add(blank, 25);
    add(everything, 25);
    add(everything, 35);
    add(everythingShifted, 100);
    add(breaks, 25);
    add(stripes, 25);
    add(oneCell, 70);
    add(oneCell, 25);
    add(blank, 8);
    return frames;
}

TEST_F(MovieTest, PlayingBackGivesEveryRecordedFrameAtItsTimeLine) {
    auto frames = TestFrames();
    ASSERT_EQ(MovieStarted, BeginMovieRecording());
    // What the player must show at each time line, and for how long.
    std::vector<std::vector<ScreenBufferRecord>> shown = {std::vector<ScreenBufferRecord>(4000, {32, 0})};
    std::vector<uint32_t> times = {0};
    for (const auto& [grid, ms] : frames) {
        std::memcpy(ScreenBuffer, grid.data(), sizeof(ScreenGrid));
        if (std::memcmp(grid.data(), shown.back().data(), sizeof(ScreenGrid)) != 0) {
            shown.push_back(grid);
            times.push_back(0);
        }
        times.back() += ms;
        RecordMovieFrame(ms);
    }
    StopMovieRecording();

    ClearScreen();
    FILE* f = std::fopen(MovieFileName.c_str(), "rb");
    ASSERT_NE(nullptr, f);
    MoviePlaybackRecord playback;
    for (std::size_t i = 0; i < shown.size(); i++) {
        SCOPED_TRACE("time line " + std::to_string(i));
        // The first time line shows the blank start for the frames before the first change.
        ASSERT_EQ(static_cast<int32_t>(times[i]), DecodeMovieFrame(f, playback));
        EXPECT_EQ(0, std::memcmp(ScreenBuffer, shown[i].data(), sizeof(ScreenGrid)));
    }
    EXPECT_EQ(-1, DecodeMovieFrame(f, playback));
    std::fclose(f);
}

TEST_F(MovieTest, CorruptLinesEndPlaybackWithoutPaintingPastTheBlock) {
    struct {
        const char* Name;
        std::string Text;
        int32_t Time;  // of the first frame
        int Painted;   // cells painted before the fault
    } cases[] = {
        {"count past the block", "a1\nx90c7A\nx11c7B\nd25\n", -1, 90},
        {"huge count", "a2\nx4294967297c7A\nd25\n", -1, 0},
        {"cell past the block", "a3\nx100c7A\n7B\nd25\n", -1, 100},
        {"run without c", "a1\nx5\nd25\n", -1, 0},
        {"block 0", "a0\n7A\nd25\n", -1, 0},
        {"block 41", "a41\n7A\nd25\n", -1, 0},
        {"empty line", "a1\n7A\n\n7B\nd25\n", -1, 1},
        {"no time line", "a1\n7A\n", -1, 1},
        {"time 65535", "a1\n7A\nd65535\n", 65535, 1},
        {"bad time", "a1\n7A\nd6x\n", -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteWholeFile("movies/test.qvr", c.Text);
        ClearScreen();
        FILE* f = std::fopen("movies/test.qvr", "rb");
        ASSERT_NE(nullptr, f);
        MoviePlaybackRecord playback;
        EXPECT_EQ(c.Time, DecodeMovieFrame(f, playback));
        std::fclose(f);
        int painted = 0;
        for (auto& column : ScreenBuffer)
            for (auto& cell : column) painted += cell.Colour == 7;
        EXPECT_EQ(c.Painted, painted);
    }
}

}  // namespace
