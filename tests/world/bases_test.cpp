#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/filehelpers.h"
#include "testenv.h"
#include "world/bases.h"
#include "world/fleetrecords.h"
#include "world/records.h"
#include "world/starmap.h"
#include "world/namekeys.h"
#include "world/texthelpers.h"

namespace {
// What the space-scene reset does before a system is built.
void EmptySystemTables() {
    BaseCount = 0;
    BlinkingLightCount = 0;
    NavPointCount = 0;
    for (auto& n : NavPoints) n = {};
}

// Adds every base of a system as entering it does.
void AddBasesOfSystem(uint8_t system) {
    LookUpUniverse(system, 1);
    for (uint8_t k = 1, n = UniverseNavCount; k <= n; k++) {
        LookUpUniverse(system, k);
        if (!UniverseBaseName.empty())
            AddBaseToSystem(UniverseBaseName, UniverseBaseNumber, UniverseBaseKind, UniverseNavX, UniverseNavY);
    }
}

std::string Repeat(char c, int n) { return std::string(static_cast<size_t>(n), c); }

// A picture file of `blocks` pictures whose lines read "<block letter><line letter>...".
std::string PictureFile(int blocks, const std::string& lineEnd = "\n") {
    std::string text;
    for (int b = 0; b < blocks; b++)
        for (int l = 0; l < BasePictureLines; l++) {
            // Appended piece by piece: g++ 12 takes a long temporary string's move for
            // a copy past its end (-Warray-bounds).
            text += char('A' + b);
            text += char('a' + l);
            text.append(27, '=');
            text += lineEnd;
        }
    return text;
}

void WritePictureFile(const std::string& content) {
    std::filesystem::create_directory("data");
    WriteWholeFile("data/bases.txt", content);
}

void SetPictureSlot(int slot, const std::string& line) {
    for (int l = 1; l <= BasePictureLines; l++) BasePictures[slot][l] = line;
}

struct WorldReaderRecord {
    const char* File;
    std::function<bool()> ReadsNothing;
};

// The readers of the world's data files, each answering whether it took nothing.
bool BasePictureReadsNothing() {
    EmptySystemTables();
    SetPictureSlot(1, "kept");
    AddBaseToSystem("Pyrdion", 2, 4, 21400, 23000);
    return BasePictures[1][1] == "kept";
}

bool ListReadsNothing(const char* file) {
    ForgetListFiles();
    std::string entry;
    return !ReadRandomListEntry(entry, file);
}

bool CompanyListReadsNothing() {
    ForgetCompanyNames();
    return ReadCompanyName(1).empty();
}

// The readers of the world's line files, whose lines are all short.
const WorldReaderRecord LineFileReaders[] = {
    {"data/bases.txt", BasePictureReadsNothing},
    {"data/nouns.txt", [] { return ListReadsNothing("nouns.txt"); }},
};
}  // namespace

// The world's data files (the base pictures, the name lists, the company list)
// when one is no file of the game's: a named pipe, whose reading would wait for
// a writer for ever; a device that never ends; a folder; one larger than any
// data file. Each is refused unread with its box, and nothing is taken from it.
TEST(WorldDataFiles, AFileThatIsNoFileIsRefusedUnread) {
    TestFolder folder(false);
    std::filesystem::create_directory("data");
    std::vector<WorldReaderRecord> readers(std::begin(LineFileReaders), std::end(LineFileReaders));
    readers.push_back({"data/comps.txt", CompanyListReadsNothing});
    for (const auto& r : readers)
        for (int kind = 0; kind < NoFileKinds; kind++) {
            SCOPED_TRACE(std::string(r.File) + ", " + NoFileKindName(NoFileKind(kind)));
            MakeNoFile(NoFileKind(kind), r.File, LargestDataFileBytes);
            EXPECT_EQ("", RunInChildWithin(10, [&r] {
                testing::internal::CaptureStderr();
                bool nothing = r.ReadsNothing();
                std::string boxes = testing::internal::GetCapturedStderr();
                return nothing && boxes.find(std::string("Error: ") + r.File) != std::string::npos;
            }));
            std::filesystem::remove_all(r.File);
        }
}

// A line file that reports no size but reads on (a link to such a file), or
// that holds a line longer than any the game's texts hold, is damaged: it is
// refused with its box before it fills the memory, and nothing is taken from it.
TEST(WorldDataFiles, AFileThatReadsOnOrHoldsAnOverlongLineIsDamaged) {
    TestFolder folder(false);
    std::filesystem::create_directory("data");
    const struct {
        const char* Name;
        std::function<void(const char*)> Make;
    } kinds[] = {
        {"reads on", [](const char* file) { MakeEndlessFileLink(file); }},
        {"an overlong line", [](const char* file) { WriteWholeFile(file, "2\n" + Repeat('x', 4096) + "\nBeta\n"); }},
    };
    for (const auto& r : LineFileReaders)
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(r.File) + ", " + kind.Name);
            kind.Make(r.File);
            EXPECT_EQ("", RunInChildWithin(10, [&r] {
                testing::internal::CaptureStderr();
                bool nothing = r.ReadsNothing();
                std::string boxes = testing::internal::GetCapturedStderr();
                return nothing && boxes.find(std::string("Error: ") + r.File + ": CRC error") != std::string::npos;
            }));
            std::filesystem::remove(r.File);
        }
}

// Each world data file holds what its reader can use and no more: the shipped
// file, and one at its bound in lines and in bytes, are read; a byte more, a
// line more of nothing but line ends, or as many line ends as any data file
// may hold, is damaged: refused with its box, and nothing is taken from it.
TEST(WorldDataFiles, AFileHoldsNoMoreThanItsKindCanUse) {
    TestFolder folder(false);
    std::filesystem::create_directory("data");
    const struct {
        const char* File;
        std::size_t MostLines;
        uint64_t LargestBytes;
        std::function<bool()> ReadsNothing;
    } kinds[] = {
        {"data/bases.txt", MostBasePictureFileLines, LargestBasePictureFileBytes, BasePictureReadsNothing},
        {"data/animals.txt", MostListFileLines, LargestListFileBytes, [] { return ListReadsNothing("animals.txt"); }},
        {"data/comps.txt", MostCompanyFileLines, LargestCompanyFileBytes, CompanyListReadsNothing},
    };
    for (const auto& kind : kinds) {
        std::string full = FullLineFile(kind.MostLines, LongestDataLineBytes);
        ASSERT_EQ(kind.LargestBytes, full.size()) << kind.File << ": its bound is its lines at their longest";
        std::string shipped = ReadWholeFile(std::string(QV_ASSETS_DIR "/") + kind.File);
        for (const auto& c : BoundFileCases(shipped, full, kind.MostLines)) {
            SCOPED_TRACE(std::string(kind.File) + ", " + c.Name);
            ASSERT_FALSE(c.Text.empty());
            WriteWholeFile(kind.File, c.Text);
            EXPECT_EQ("", ReadOrRefusedAsDamaged(kind.File, c.Read, kind.ReadsNothing));
        }
        std::filesystem::remove(kind.File);
    }
}

TEST(Bases, AddingABaseGivesItsSlotLightsAndNavPoint) {
    TestFolder folder(false);
    WritePictureFile(PictureFile(2));
    EmptySystemTables();
    AddNavPoint(24400, 24700);
    AddBaseToSystem("Loye Naval Base", 1, 6, 22400, 24500);
    ASSERT_EQ(1, BaseCount);
    const BaseRecord& base = Bases[1];
    EXPECT_TRUE(base.Exists);
    EXPECT_EQ("Loye Naval Base", base.Name);
    EXPECT_EQ(1, base.BaseNumber);
    EXPECT_EQ(6, base.Kind);
    EXPECT_EQ(22400, base.X);
    EXPECT_EQ(24500, base.Y);
    ASSERT_EQ(8, BlinkingLightCount);
    for (int i = 1; i <= 8; i++) {
        EXPECT_TRUE(BlinkingLights[i].On);
        EXPECT_EQ('*', BlinkingLights[i].Glyph);
        EXPECT_EQ(3, BlinkingLights[i].LightType);
    }
    EXPECT_EQ(22396, BlinkingLights[1].X);
    EXPECT_EQ(24490, BlinkingLights[1].Y);
    EXPECT_EQ(22410, BlinkingLights[8].X);
    EXPECT_EQ(24504, BlinkingLights[8].Y);
    ASSERT_EQ(2, NavPointCount);
    EXPECT_TRUE(NavPoints[2].HasBase);
    EXPECT_FALSE(NavPoints[2].IsJumpPoint);
    EXPECT_EQ(BaseCount, NavPoints[2].Target);
    EXPECT_EQ(22400, NavPoints[2].X);
    EXPECT_EQ(24500, NavPoints[2].Y);
    EXPECT_EQ("Aa" + Repeat('=', 27), BasePictures[1][1]);
    EXPECT_EQ("Au" + Repeat('=', 27), BasePictures[1][21]);

    AddBaseToSystem("Pyrdion", 2, 4, 21400, 23000);  // base 2 has no lights
    EXPECT_EQ(8, BlinkingLightCount);
    EXPECT_EQ("Ba" + Repeat('=', 27), BasePictures[2][1]);
    AddBaseToSystem("Xidan", 8, 3, 24800, 21900);  // one light at the centre
    ASSERT_EQ(9, BlinkingLightCount);
    EXPECT_EQ(1, BlinkingLights[9].LightType);
    EXPECT_EQ(24800, BlinkingLights[9].X);
    EXPECT_EQ(21900, BlinkingLights[9].Y);

    AddBaseToSystem("A base whose name runs on far too long", 20, 9, 1, 1);
    EXPECT_EQ("A base whose name runs on far ", Bases[4].Name);
}

TEST(Bases, LightsOfEverySystem) {
    TestFolder folder(false);
    WritePictureFile("");
    int most = 0, mostSystem = 0, total = 0;
    for (uint8_t s = 1; s <= SystemCount; s++) {
        EmptySystemTables();
        AddBasesOfSystem(s);
        LookUpUniverse(s, 1);
        EXPECT_LE(NavPointCount, UniverseNavCount);
        for (int slot = 1; slot <= BaseCount; slot++) EXPECT_EQ(slot, NavPoints[NavPointCount - BaseCount + slot].Target);
        total += BlinkingLightCount;
        if (BlinkingLightCount > most) most = BlinkingLightCount, mostSystem = s;
    }
    EXPECT_EQ(10, most);
    EXPECT_EQ(28, mostSystem);
    EXPECT_EQ(42, total);
}

TEST(Bases, FullTablesTakeNoMore) {
    TestFolder folder(false);
    WritePictureFile("");
    EmptySystemTables();
    for (int i = 0; i < 6; i++) AddBaseToSystem("Haack Naval Base", 39, 6, 100, 100);
    EXPECT_EQ(MaxSystemBases, BaseCount);
    EXPECT_EQ(MaxBlinkingLights, BlinkingLightCount);
    EXPECT_EQ(4, NavPointCount);

    EmptySystemTables();
    for (int i = 0; i < MaxNavPoints; i++) AddNavPoint(1, 1);
    AddBaseToSystem("Basin", 4, 2, 100, 100);
    EXPECT_EQ(0, BaseCount);
    EXPECT_EQ(MaxNavPoints, NavPointCount);
}

TEST(BasePictures, LinesAreCutAndPadded) {
    TestFolder folder(false);
    std::string file = PictureFile(1);
    file.append(40, 'x').append("\n");    // block 2, line 1: long
    file += "short\n";                     // line 2
    file += "\n";                          // line 3: empty
    file += "crlf line\r\n";               // line 4
    file += "\xB0\xB1\xB2\xDB\xC9\xCD\n";  // line 5: drawing characters
    for (int l = 6; l <= BasePictureLines; l++) file += "line " + std::to_string(l) + "\n";
    WritePictureFile(file);
    EmptySystemTables();
    AddBaseToSystem("Pyrdion", 2, 4, 0, 0);
    EXPECT_EQ(Repeat('x', 29), BasePictures[1][1]);
    EXPECT_EQ("short" + Repeat(' ', 24), BasePictures[1][2]);
    EXPECT_EQ(Repeat(' ', 29), BasePictures[1][3]);
    EXPECT_EQ("crlf line" + Repeat(' ', 20), BasePictures[1][4]);
    EXPECT_EQ("\xB0\xB1\xB2\xDB\xC9\xCD" + Repeat(' ', 23), BasePictures[1][5]);
    EXPECT_EQ("line 21" + Repeat(' ', 22), BasePictures[1][21]);
}

TEST(BasePictures, AShortFileLeavesBlanksOrTheOldPicture) {
    TestFolder folder(false);
    struct Case {
        const char* label;
        std::string file;
        uint8_t base;
        std::string firstLine, lastLine;
    } cases[] = {
        {"ends inside the block", PictureFile(1) + "Ba\nBb", 2, "Ba" + Repeat(' ', 27), Repeat(' ', 29)},
        {"ends before the block", PictureFile(2), 3, "old", "old"},
        {"ends halfway through the block before", PictureFile(1) + "Ba\n", 3, "old", "old"},
        {"no line end at the end", PictureFile(1) + "Ba\nBb\nBc", 2, "Ba" + Repeat(' ', 27), Repeat(' ', 29)},
        {"empty file", "", 1, "old", "old"},
        {"base number 0", PictureFile(2), 0, "old", "old"},
        {"base number past the file", PictureFile(2), 200, "old", "old"},
        {"line ends of another system", PictureFile(3, "\r\n"), 3, "Ca" + Repeat('=', 27), "Cu" + Repeat('=', 27)},
    };
    for (const Case& c : cases) {
        WritePictureFile(c.file);
        EmptySystemTables();
        SetPictureSlot(1, "old");
        AddBaseToSystem("Somewhere", c.base, 1, 500, 500);
        EXPECT_EQ(c.firstLine, BasePictures[1][1]) << c.label;
        EXPECT_EQ(c.lastLine, BasePictures[1][21]) << c.label;
        EXPECT_EQ(1, BaseCount) << c.label;
    }
}

TEST(BasePictures, AMissingFileStillAddsTheBase) {
    TestFolder folder(false);
    EmptySystemTables();
    SetPictureSlot(1, "old");
    std::filesystem::create_directory("data");  // the folder is there, the file is not
    // Without a window the error box goes to standard error and waits for no key.
    testing::internal::CaptureStderr();
    AddBaseToSystem("Loye Naval Base", 1, 6, 22400, 24500);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ("Error: data/bases.txt: File not found (2)\n", errors);
    EXPECT_EQ("old", BasePictures[1][1]);
    EXPECT_EQ(1, BaseCount);
    EXPECT_EQ(8, BlinkingLightCount);
    EXPECT_EQ(1, NavPointCount);
    EXPECT_TRUE(NavPoints[1].HasBase);
}

TEST(Bases, SystemOfEachBase) {
    struct Case {
        uint8_t base, system;
    } cases[] = {{1, 2}, {3, 1}, {11, 5}, {16, 9}, {20, 12}, {37, 25}, {41, 28}, {45, 32}, {46, 2},
                 {0, 0}, {47, 0}, {255, 0}};
    for (const Case& c : cases) EXPECT_EQ(c.system, SystemOfBase(c.base)) << int(c.base);
    // Every base is found among the nav points of its system.
    for (uint8_t b = 1; b <= BaseNumberCount; b++) {
        uint8_t s = SystemOfBase(b);
        LookUpUniverse(s, 1);
        bool found = false;
        for (uint8_t k = 1, n = UniverseNavCount; k <= n && !found; k++) {
            LookUpUniverse(s, k);
            found = !UniverseBaseName.empty() && UniverseBaseNumber == b;
        }
        EXPECT_TRUE(found) << int(b);
    }
}

TEST(Bases, ControllerHoldsItsOwnKindOfBase) {
    struct Case {
        uint8_t system, controller, expected;
    } cases[] = {
        {2, 3, 3},   {2, 1, NoFaction},  {28, 3, 3},  {1, 3, NoFaction}, {5, 1, 1},
        {13, 1, 1},  {25, 1, 1},         {5, 3, NoFaction}, {2, NoFaction, NoFaction},
    };
    for (const Case& c : cases) {
        SystemControl[c.system][1] = c.controller;
        EXPECT_EQ(c.expected, BaseFactionOfSystem(c.system)) << int(c.system) << " held by " << int(c.controller);
        SystemControl[c.system][1] = NoFaction;
    }
    // With every faction in turn holding every system, only these hold a base of their own.
    std::set<std::pair<int, int>> held;
    for (uint8_t f = 0; f <= 9; f++)
        for (uint8_t s = 1; s <= SystemCount; s++) {
            SystemControl[s][1] = f;
            if (BaseFactionOfSystem(s) == f) held.insert({s, f});
            SystemControl[s][1] = NoFaction;
        }
    std::set<std::pair<int, int>> expected = {{2, 3}, {28, 3}, {5, 1}, {13, 1}, {25, 1}};
    EXPECT_EQ(expected, held);
    for (uint8_t s : {0, 33, 200, 255}) EXPECT_EQ(NoFaction, BaseFactionOfSystem(s)) << int(s);
}
