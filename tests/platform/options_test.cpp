// The options file: its defaults, the rules for missing and damaged lines, and the
// 15 lines written back.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>

#include "platform/options.h"
#include "platform/video.h"
#include "diskfaults.h"
#include "testenv.h"

namespace fs = std::filesystem;

namespace {

// Every setting the file holds, to compare in one go.
struct SettingsRecord {
    int Sound, Music, Game, Autopilot, Dialogue, MarginX, MarginY;
    bool Line8, Line9, Full;
    int Width, Height, Resume;
    bool Aspect;
    bool operator==(const SettingsRecord&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SettingsRecord& s) {
    return out << s.Sound << "/" << s.Music << "/" << s.Game << "/" << s.Autopilot << "/" << s.Dialogue << "/"
               << s.MarginX << "/" << s.MarginY << "/" << s.Line8 << s.Line9 << s.Full << "/" << s.Width << "x"
               << s.Height << "/" << s.Resume << "/" << s.Aspect;
}

SettingsRecord CurrentSettings() {
    return {SoundVolume, MusicVolume, GameSpeed, AutopilotSpeed, DialogueSpeed, ViewScrollMarginX, ViewScrollMarginY,
            OptionLine8, OptionLine9, Fullscreen, WindowWidth, WindowHeight, ResumeSlot, KeepAspect};
}

class OptionsFile : public ::testing::Test {
protected:
    TestFolder Folder{false};
    void SetUp() override {
        DesktopWidth = 1920;
        DesktopHeight = 1080;
        // Something other than the defaults, so that a value left unread would show.
        SoundVolume = MusicVolume = GameSpeed = 1;
        Fullscreen = true;
        WindowWidth = WindowHeight = 1;
    }
    void TearDown() override { Fullscreen = false; }
};

const SettingsRecord Defaults{6, 3, 6, 5, 5, 40, 24, false, true, false, 1920, 1080, 0, true};

TEST_F(OptionsFile, MissingFileGivesTheDefaultsWithADesktopSizedWindow) {
    ReadOptions();
    EXPECT_EQ(Defaults, CurrentSettings());
}

TEST_F(OptionsFile, FileOfAnOlderVersionWithTenLinesKeepsItsValuesAndDefaultsTheRest) {
    WriteWholeFile("options.txt", "7\n2\n3\n4\n9\n30\n20\nT\nF\nT\n");
    ReadOptions();
    EXPECT_EQ((SettingsRecord{7, 2, 3, 4, 9, 30, 20, true, false, true, 1920, 1080, 0, true}), CurrentSettings());
}

// What a crash during a rewrite or a hand edit leaves must not silence the game, stop it,
// switch fullscreen on or open a window of nothing.
TEST_F(OptionsFile, DamagedLinesTakeTheirDefaultsAndValuesStayInRange) {
    struct {
        const char* name;
        std::string text;
        SettingsRecord expected;
    } cases[] = {
        {"empty", "", Defaults},
        {"cut after three lines", "8\n2\n4\n", {8, 2, 4, 5, 5, 40, 24, false, true, false, 1920, 1080, 0, true}},
        {"cut inside a line", "8\n2\n4\n5\n5\n40\n24\nF\nT\nF\n\n14", {8, 2, 4, 5, 5, 40, 24, false, true, false, 640, 1080, 0, true}},
        {"binary junk", std::string("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16), Defaults},
        {"not numbers", "x\n-3\n4.5\n \nsix\n\n24a\nY\n?\nTRUE\n\nwide\n\nabc\nyes\n", Defaults},
        {"out of range", "12\n11\n0\n12\n99\n999\n300\nT\nF\nF\n\n5000\n100\n11\nF\n",
         {10, 10, 1, 9, 9, 40, 24, true, false, false, 1920, 400, 0, false}},
        {"scroll margins of 0", "6\n3\n6\n5\n5\n0\n0\n", {6, 3, 6, 5, 5, 1, 1, false, true, false, 1920, 1080, 0, true}},
        {"tiny window", "6\n3\n6\n5\n5\n40\n24\nF\nT\nF\n\n0\n0\n3\nT\n", {6, 3, 6, 5, 5, 40, 24, false, true, false, 640, 400, 3, true}},
        {"written on Windows", "2\r\n9\r\n7\r\n", {2, 9, 7, 5, 5, 40, 24, false, true, false, 1920, 1080, 0, true}},
    };
    for (const auto& c : cases) {
        WriteWholeFile("options.txt", c.text);
        ReadOptions();
        EXPECT_EQ(c.expected, CurrentSettings()) << c.name;
    }
}

// An options file that is no regular file (a named pipe would keep the start-up
// waiting for a writer, a device never ends, a folder) or one larger than the
// reader takes is not read at all: the defaults, as for a missing file. One of
// just the largest size is read.
TEST_F(OptionsFile, AFileThatIsNoOptionsFileGivesTheDefaultsUnread) {
    const std::string stored = "7\n2\n3\n4\n9\n30\n20\nT\nF\nT\n\n800\n600\n4\nF\n";
    for (int kind = 0; kind < NoFileKinds; kind++) {
        SCOPED_TRACE(NoFileKindName(NoFileKind(kind)));
        MakeNoFile(NoFileKind(kind), "options.txt", LargestOptionsFileBytes);
        if (kind == TooLargeNoFile) {
            WriteWholeFile("options.txt", stored);  // good lines, then more than the reader takes
            fs::resize_file("options.txt", LargestOptionsFileBytes + 1);
        }
        EXPECT_EQ("", RunInChildWithin(10, [] {
            ReadOptions();
            if (CurrentSettings() == Defaults) return true;
            std::fprintf(stderr, "read %s\n", ::testing::PrintToString(CurrentSettings()).c_str());
            return false;
        }));
        fs::remove_all("options.txt");
    }
    WriteWholeFile("options.txt", stored);
    fs::resize_file("options.txt", LargestOptionsFileBytes);
    ReadOptions();
    EXPECT_EQ((SettingsRecord{7, 2, 3, 4, 9, 30, 20, true, false, true, 800, 600, 4, false}), CurrentSettings());
}

TEST_F(OptionsFile, WindowSizeIsKeptWithinTheDesktopAndFullscreenIsReadAsStored) {
    WriteWholeFile("options.txt", "6\n3\n6\n5\n5\n40\n24\nF\nT\nT\n\n2560\n1440\n10\nT\n");
    DesktopWidth = 1280;
    DesktopHeight = 1024;
    ReadOptions();
    EXPECT_TRUE(Fullscreen);
    EXPECT_EQ(1280, WindowWidth);
    EXPECT_EQ(1024, WindowHeight);
    EXPECT_EQ(10, ResumeSlot);
}

TEST_F(OptionsFile, WritesFifteenLinesThatReadBackTheSame) {
    SettingsRecord written{0, 10, 9, 1, 3, 12, 7, true, false, true, 1024, 700, 4, false};
    SoundVolume = 0, MusicVolume = 10, GameSpeed = 9, AutopilotSpeed = 1, DialogueSpeed = 3;
    ViewScrollMarginX = 12, ViewScrollMarginY = 7;
    OptionLine8 = true, OptionLine9 = false, Fullscreen = true;
    WindowWidth = 1024, WindowHeight = 700, ResumeSlot = 4, KeepAspect = false;
    ASSERT_TRUE(WriteOptions());
    EXPECT_EQ("0\n10\n9\n1\n3\n12\n7\nT\nF\nT\n\n1024\n700\n4\nF\n", ReadWholeFile("options.txt"));
    EXPECT_FALSE(fs::exists("options.txt.new"));
    SetDefaultOptions();
    ReadOptions();
    EXPECT_EQ(written, CurrentSettings());
}

TEST_F(OptionsFile, FailedWriteLeavesTheOldFileWhole) {
    WriteWholeFile("options.txt", "6\n3\n");
    fs::create_directory("options.txt.new");  // the partial file cannot be created
    EXPECT_FALSE(WriteOptions());
    EXPECT_EQ("6\n3\n", ReadWholeFile("options.txt"));
    fs::remove("options.txt.new");
    fs::remove("options.txt");
    fs::create_directory("options.txt");  // the complete file cannot be renamed into place
    EXPECT_FALSE(WriteOptions());
    EXPECT_TRUE(fs::is_directory("options.txt"));
    EXPECT_FALSE(fs::exists("options.txt.new"));
}

// The new options go into a file made new, whatever stood at its partial name.
TEST_F(OptionsFile, TheOptionsAreWrittenNewWhateverStandsAtThePartialName) {
    SetDefaultOptions();
    GameSpeed = 9;
    EXPECT_EQ("", WritePastEachThingInTheWay("options.txt.new", "options.txt", [] { return WriteOptions(); }));
}

}  // namespace
