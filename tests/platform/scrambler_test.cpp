#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/ioresult.h"
#include "platform/scrambler.h"
#include "platform/stagedfiles.h"
#include "diskfaults.h"
#include "testenv.h"

namespace fs = std::filesystem;

namespace {

// Every byte value once, then again in reverse: crosses the chunk border.
std::string AllByteValues() {
    std::string s;
    for (int i = 0; i < 256; i++) s += static_cast<char>(i);
    for (int i = 255; i >= 0; i--) s += static_cast<char>(i);
    return s;
}

std::string Lines(int count, char fill, std::size_t width) {
    std::string s;
    for (int i = 0; i < count; i++) s += std::string(width, fill) + "\n";
    return s;
}

// Bytes written as hexadecimal digits, two a byte.
std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// Partial files a conversion wrote and did not clear away (a folder or link
// that a test put in their place does not count).
int PartialFilesLeft() {
    int left = 0;
    for (const auto& entry : fs::recursive_directory_iterator("."))
        left += entry.is_regular_file() && !entry.is_symlink() && entry.path().extension() == PartialFileEnding;
    return left;
}

// Each test works in its own empty folder with the folders the game writes into.
struct ScramblerTest : ::testing::Test {
    TestFolder Folder{false};
    void SetUp() override {
        CreateUserFolders();
        fs::create_directory("data");
    }
};

// A stored file, the plain file it is written from, and the scratch file it is read back into.
struct ConverterPair {
    const char* Name;
    std::string Plain, Stored, Scratch;
    ScrambledFileKind Kind;
    std::function<int16_t()> Scramble, Unscramble;
};

// A map's reader says how large a stored map of its kind may be: the file
// layer knows no map. The tests' maps stay within this.
constexpr uint64_t TestMapBytes = 4096;

// The interior maps are read into memory; the test keeps what was read where
// the other converters write theirs.
template <typename Read>
std::function<int16_t()> KeptAs(const char* file, Read read) {
    return [file, read] {
        std::string plain;
        int16_t code = read(plain);
        WriteWholeFile(file, plain);
        return code;
    };
}

std::vector<ConverterPair> ConverterPairs() {
    return {
        {"market", "temp0001.tmp", "quorvanesec.tmp", "temp0001.tmp", MarketFileKind, ScrambleMarketFile,
         UnscrambleMarketFile},
        {"base map", "7.bas", "data/7.bas", "base map read", BaseLayoutKind, [] { return ScrambleBaseLayout(7); },
         KeptAs("base map read", [](std::string& plain) { return UnscrambleBaseLayout(7, TestMapBytes, plain); })},
        {"ship map", "210.shp", "data/210.shp", "ship map read", ShipLayoutKind,
         [] { return ScrambleShipLayout(210); },
         KeptAs("ship map read", [](std::string& plain) { return UnscrambleShipLayout(210, TestMapBytes, plain); })},
        // A save is read back into memory; here its text takes the scratch file's place.
        {"save", "temp0002.tmp", "saves/3.sav", "temp0002.tmp", SaveFileKind, [] { return ScrambleSaveFile(3); },
         [] {
             std::string plain;
             int16_t code = UnscrambleSaveText(3, plain);
             WriteWholeFile("temp0002.tmp", plain);
             return code;
         }},
        // The list of finished quests goes both ways in memory: here its text
        // comes from a plain file and is kept as the maps' is.
        {"done list", "done list written", "done.tmp", "done list read", DoneListKind,
         [] { return ScrambleDoneListText(ReadWholeFile("done list written")); },
         KeptAs("done list read", [](std::string& plain) { return UnscrambleDoneListText(plain); })},
        {"scene", "temp0004.tmp", "quests/intro.scn", "temp0004.tmp", QuestFileKind,
         [] { return ScrambleSceneFile("intro"); }, [] { return UnscrambleSceneFile("intro"); }},
        {"picture", "temp0004.tmp", "quests/map.pic", "temp0005.tmp", QuestFileKind,
         [] { return ScramblePictureFile("map"); }, [] { return UnscramblePictureFile("map"); }},
    };
}

}  // namespace

TEST(ScrambleString, RoundTripsKeepsLengthAndHidesTheText) {
    for (uint16_t key : {uint16_t(0), uint16_t(0xFFFF), ScrambleStartKeys[SaveFileKind]}) {
        for (const std::string& plain : {std::string(), std::string("A"), std::string(255, ' '), AllByteValues()}) {
            std::string scrambled = ScrambleString(plain, key);
            EXPECT_EQ(plain.size(), scrambled.size());
            EXPECT_EQ(plain, UnscrambleString(scrambled, key));
            if (plain.size() > 1) {
                EXPECT_NE(plain, scrambled);
            }
        }
    }
}

// Every stored file depends on the keys and the formula: these answers were
// worked out from them once and must never change.
TEST(ScrambleString, KnownAnswersOfEveryKindsKey) {
    const char* answers[7] = {"", "4dc447d7225a3cbc", "1f6a0f9f49220f6b", "2bf2576fa705d30e",
                              "f2232be536568839", "995c038acde28ce4", "a0278c559fdc9e75"};
    for (int kind = 1; kind <= 6; kind++) {
        EXPECT_EQ(FromHex(answers[kind]), ScrambleString("Quorvane", ScrambleStartKeys[kind])) << kind;
        EXPECT_EQ("Quorvane", UnscrambleString(FromHex(answers[kind]), ScrambleStartKeys[kind])) << kind;
    }
}

TEST(ScrambleString, AChangedByteChangesTheRestOfTheString) {
    std::string a(40, 'x'), b = a;
    b[10] = 'y';
    std::string sa = ScrambleString(a, 1234), sb = ScrambleString(b, 1234);
    EXPECT_EQ(sa.substr(0, 10), sb.substr(0, 10));
    int differing = 0;
    for (std::size_t i = 11; i < a.size(); i++) differing += sa[i] != sb[i];
    EXPECT_GT(differing, 20);
}

TEST(ScrambleString, EveryKindHasItsOwnKey) {
    std::set<uint16_t> keys(ScrambleStartKeys + 1, ScrambleStartKeys + 7);
    EXPECT_EQ(6u, keys.size());
    EXPECT_EQ(1, ScrambleMultiplier % 4);
    EXPECT_EQ(1, ScrambleAddend % 2);
}

TEST_F(ScramblerTest, EveryConverterGivesItsFileBackByteForByte) {
    const std::pair<const char*, std::string> contents[] = {
        {"empty", ""},
        {"one chunk and a byte", std::string(250, 'q')},
        {"text without a final line break", "first line\r\nsecond line\nlast line"},
        {"all byte values", AllByteValues()},
        {"several chunks", Lines(30, 'm', 40)},
    };
    for (const ConverterPair& pair : ConverterPairs()) {
        for (const auto& [what, plain] : contents) {
            SCOPED_TRACE(std::string(pair.Name) + ", " + what);
            WriteWholeFile(pair.Plain, plain);
            ASSERT_EQ(IoOk, pair.Scramble());
            // A plain scratch file goes once scrambled; a map's source file stays.
            EXPECT_EQ(pair.Plain.rfind("temp", 0) != 0, fs::exists(pair.Plain));
            std::string stored = ReadWholeFile(pair.Stored);
            EXPECT_EQ(plain.size(), stored.size());
            if (!plain.empty()) {
                EXPECT_NE(plain, stored);
            }
            fs::remove(pair.Plain);
            fs::remove(pair.Scratch);
            ASSERT_EQ(IoOk, pair.Unscramble());
            EXPECT_EQ(plain, ReadWholeFile(pair.Scratch));
            EXPECT_FALSE(fs::exists(pair.Stored + PartialFileEnding));
        }
    }
}

// Every file written is made new, whatever stood at its name: a link is never
// written through (a save or a scene would land on the file it leads to, or the
// link go into place), a named pipe never waited on. The converters of every
// kind, both ways where the way back writes a scratch file, the scratch file a
// failed way back empties, the market written straight from memory, and the
// files a load or a new game stages.
TEST_F(ScramblerTest, EveryFileIsMadeNewWhateverStandsAtItsName) {
    const std::string plain = Lines(30, 'p', 40);
    for (const ConverterPair& pair : ConverterPairs()) {
        SCOPED_TRACE(pair.Name);
        EXPECT_EQ("", WritePastEachThingInTheWay(pair.Stored + PartialFileEnding, pair.Stored, [&] {
            WriteWholeFile(pair.Plain, plain);
            return pair.Scramble() == IoOk;
        }));
        // The maps and the saves are read into memory, the others into their scratch file.
        if (pair.Scratch.rfind("temp", 0) != 0 || pair.Kind == SaveFileKind) continue;
        EXPECT_EQ("", WritePastEachThingInTheWay(pair.Scratch + PartialFileEnding, pair.Scratch,
                                                 [&] { return pair.Unscramble() == IoOk; }));
        // Without its stored file the way back leaves the scratch file empty.
        fs::remove(pair.Stored);
        EXPECT_EQ("", WritePastEachThingInTheWay(pair.Scratch, pair.Scratch, [&] { return pair.Unscramble() != IoOk; }));
    }
    EXPECT_EQ("", WritePastEachThingInTheWay(MarketFileName, MarketFileName,
                                             [&] { return ScrambleMarketText(plain) == IoOk; }));
    const std::vector<StoredFileRecord> staged = {{DoneListKind, DoneListFileName, plain},
                                                  {QuestFileKind, "intro.scn", plain, QuestFolderPath("")}};
    for (const StoredFileRecord& file : staged) {
        SCOPED_TRACE(file.Name);
        std::string stored = file.Folder + file.Name;
        EXPECT_EQ("", WritePastEachThingInTheWay(stored + StagedFileEnding, stored, [&] {
            return StageStoredFiles(staged) && PutStagedFilesInPlace(staged);
        }));
    }
}

// The save converters and the load lists name one file for a slot.
TEST_F(ScramblerTest, ASlotsSaveIsStoredWhereItsPathSays) {
    EXPECT_EQ(UserFolder + "saves/3.sav", SaveSlotFilePath(3));
    EXPECT_EQ(UserFolder + "saves/10.sav", SaveSlotFilePath(10));
    WriteWholeFile("temp0002.tmp", "[HEADER]\n");
    ASSERT_EQ(IoOk, ScrambleSaveFile(3));
    EXPECT_TRUE(fs::exists(SaveSlotFilePath(3)));
}

TEST_F(ScramblerTest, StoredFilesHoldTheirKnownBytes) {
    std::string twoChunks;
    for (int i = 0; i < 249; i++) twoChunks += static_cast<char>('a' + i % 26);
    twoChunks += "end\n";
    std::string twoChunksStored = FromHex("c215d57c4b88de9cee334b89");
    // Its last 13 bytes span the chunk border: the second chunk starts again from the key.
    struct {
        const char* Name;
        std::string Plain;
        std::string Stored;  // the first bytes, the rest compared by length
        std::string StoredEnd;
        std::size_t Length;
    } cases[] = {
        {"empty", "", "", "", 0},
        {"one chunk", "Jonathan Quill\n", FromHex("e903fa23a80d891593dad198a0adbf"), "", 15},
        {"two chunks", twoChunks, twoChunksStored, FromHex("6411a26c78b6579703c65bfe9c"), 253},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteWholeFile(SaveScratchFile, c.Plain);
        ASSERT_EQ(IoOk, ScrambleSaveFile(3));
        std::string stored = ReadWholeFile("saves/3.sav");
        ASSERT_EQ(c.Length, stored.size());
        EXPECT_EQ(c.Stored, stored.substr(0, c.Stored.size()));
        EXPECT_EQ(c.StoredEnd, stored.substr(stored.size() - c.StoredEnd.size()));
        std::string back = "something else";
        ASSERT_EQ(IoOk, UnscrambleSaveText(3, back));
        EXPECT_EQ(c.Plain, back);
    }
}

TEST_F(ScramblerTest, EveryChunkStartsFromTheKindsKey) {
    std::string plain = AllByteValues() + "tail";  // 516 bytes: chunks of 249, 249 and 18
    for (const ConverterPair& pair : ConverterPairs()) {
        SCOPED_TRACE(pair.Name);
        WriteWholeFile(pair.Plain, plain);
        ASSERT_EQ(IoOk, pair.Scramble());
        uint16_t key = ScrambleStartKeys[pair.Kind];
        std::string expected;
        for (std::size_t at = 0; at < plain.size(); at += ScrambleChunkBytes)
            expected += ScrambleString(plain.substr(at, ScrambleChunkBytes), key);
        EXPECT_EQ(expected, ReadWholeFile(pair.Stored));
        // The tools' text form writes the same bytes and reads them back, and
        // so does the text a writer holds, scrambled in place.
        EXPECT_EQ(expected, ScrambleFileText(pair.Kind, plain));
        EXPECT_EQ(plain, UnscrambleFileText(pair.Kind, expected));
        std::string inPlace = plain;
        ScrambleStoredText(pair.Kind, inPlace);
        EXPECT_EQ(expected, inPlace);
    }
}

// Chunks are converted side by side in groups: every length around a group's
// edge comes out as chunk after chunk from the key, and the market's text
// converters write and read the same bytes as its file converters.
TEST_F(ScramblerTest, LongFilesAndTheMarketsTextConvertChunkByChunk) {
    constexpr std::size_t chunk = ScrambleChunkBytes;
    for (std::size_t size : {std::size_t(1), 248 * std::size_t(8), chunk * 8 - 1, chunk * 8, chunk * 8 + 1,
                             chunk * 16 - 1, chunk * 16, chunk * 16 + 1, chunk * 17 + 5, chunk * 24 + 3,
                             chunk * 40 + 248}) {
        SCOPED_TRACE(size);
        std::string plain;
        for (std::size_t i = 0; i < size; i++) plain += static_cast<char>((i * 37 + i / 249) & 0xFF);
        std::string expected;
        for (std::size_t at = 0; at < size; at += ScrambleChunkBytes)
            expected += ScrambleString(plain.substr(at, ScrambleChunkBytes), ScrambleStartKeys[MarketFileKind]);
        WriteWholeFile("temp0001.tmp", plain);
        ASSERT_EQ(IoOk, ScrambleMarketFile());
        EXPECT_EQ(expected, ReadWholeFile("quorvanesec.tmp"));
        fs::remove("quorvanesec.tmp");
        ASSERT_EQ(IoOk, ScrambleMarketText(plain));
        EXPECT_EQ(expected, ReadWholeFile("quorvanesec.tmp"));
        std::string back = "old";
        ASSERT_EQ(IoOk, UnscrambleMarketText(back));
        EXPECT_EQ(plain, back);
    }
    EXPECT_EQ(0, PartialFilesLeft());
    // A shorter market written over a longer one leaves nothing of the old.
    ASSERT_EQ(IoOk, ScrambleMarketText(std::string(5000, 'x')));
    ASSERT_EQ(IoOk, ScrambleMarketText("short"));
    std::string back;
    ASSERT_EQ(IoOk, UnscrambleMarketText(back));
    EXPECT_EQ("short", back);
    fs::remove("quorvanesec.tmp");
    testing::internal::CaptureStderr();
    back = "old";
    EXPECT_EQ(IoFileNotFound, UnscrambleMarketText(back));
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("quorvanesec.tmp"));
    EXPECT_EQ("", back);
}

TEST_F(ScramblerTest, CompiledQuestsUnscrambleWithTheQuestKey) {
    std::string plain = Lines(10, 'Q', 30);
    std::string stored;
    for (std::size_t at = 0; at < plain.size(); at += ScrambleChunkBytes)
        stored += ScrambleString(plain.substr(at, ScrambleChunkBytes), ScrambleStartKeys[QuestFileKind]);
    WriteWholeFile("quests/rescue.qst", stored);
    ASSERT_EQ(IoOk, UnscrambleQuestFile("rescue"));
    EXPECT_EQ(plain, ReadWholeFile("temp0003.tmp"));
}

TEST_F(ScramblerTest, AnotherKindsKeyGivesNoReadableText) {
    std::string plain = Lines(8, 'k', 20);
    WriteWholeFile("temp0001.tmp", plain);
    ASSERT_EQ(IoOk, ScrambleMarketFile());
    fs::copy_file("quorvanesec.tmp", "done.tmp");
    std::string wrong;
    ASSERT_EQ(IoOk, UnscrambleDoneListText(wrong));
    EXPECT_EQ(plain.size(), wrong.size());
    EXPECT_NE(plain, wrong);
}

TEST_F(ScramblerTest, SaveHeaderHoldsTheWholeLinesOfTheFirstChunk) {
    // The ten header lines of a save, then its sections.
    std::string header = "My save\nAnna\nKovacs\n2\n4\n3500\n2671.011.10:25:00\n1\n[GAME VERSION]\n0.7.2\n";
    std::string longHeader = Lines(9, 'n', 26) + "0.7.12\n";  // the version line crosses byte 249
    ASSERT_GT(longHeader.size(), ScrambleChunkBytes);
    const struct {
        const char* What;
        std::string Save, Header;
    } cases[] = {
        {"a long save", header + Lines(400, 's', 24), header + Lines(7, 's', 24)},  // 249 = 74 + 7 * 25
        {"version line across the chunk's end", longHeader + Lines(50, 's', 10), Lines(9, 'n', 26)},
        {"a save shorter than a chunk", header + "end", header + "end"},
        {"a save of exactly one chunk", Lines(9, 'e', 26) + std::string(6, 'e'), Lines(9, 'e', 26) + "eeeeee"},
        {"an empty save", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        WriteWholeFile("temp0002.tmp", c.Save);
        ASSERT_EQ(IoOk, ScrambleSaveFile(5));
        WriteWholeFile("temp0002.tmp", "stale");
        std::string got = "stale";
        ASSERT_EQ(IoOk, UnscrambleSaveHeader(5, got));
        EXPECT_EQ(c.Header, got);
        EXPECT_EQ("stale", ReadWholeFile("temp0002.tmp"));  // read into memory, no file written
        EXPECT_LE(got.size(), ScrambleChunkBytes);
    }
}

TEST_F(ScramblerTest, AFailedConversionKeepsTheStoredFileAndReportsTheCause) {
    const std::string oldStored = "the old stored file";
    const std::string oldScratch = "an earlier conversion";
    const struct {
        const char* What;
        std::function<void()> Break;
        std::function<int16_t()> Convert;
        int16_t Code;
        std::string Stored;        // must still hold oldStored afterwards (scrambling)
        std::string EmptyScratch;  // must be empty afterwards (unscrambling)
    } cases[] = {
        {"missing plain file", [] { fs::remove("temp0002.tmp"); }, [] { return ScrambleSaveFile(3); },
         IoFileNotFound, "saves/3.sav", ""},
        {"unreadable plain file",
         [] {
             fs::remove("temp0001.tmp");
             fs::create_directory("temp0001.tmp");
         },
         ScrambleMarketFile, IoAccessDenied, "quorvanesec.tmp", ""},
        {"folder refuses a new file", [] { fs::create_directory("saves/3.sav" + PartialFileEnding); },
         [] { return ScrambleSaveFile(3); }, IoAccessDenied, "saves/3.sav", ""},
        // A list of 21 bytes does not fit.
        {"disk full", [] {},
         [] {
             FullDisk disk(8);
             return ScrambleDoneListText("an earlier conversion");
         },
         IoWriteError, "done.tmp", ""},
        {"missing plain scene", [] { fs::remove("temp0004.tmp"); }, [] { return ScrambleSceneFile("intro"); },
         IoFileNotFound, "quests/intro.scn", ""},
        {"missing save", [] { fs::remove("saves/3.sav"); },
         [] {
             std::string plain;
             return UnscrambleSaveText(3, plain);
         },
         IoFileNotFound, "", ""},
        {"missing save, header only", [] { fs::remove("saves/3.sav"); },
         [] {
             std::string header;
             return UnscrambleSaveHeader(3, header);
         },
         IoFileNotFound, "", ""},
        {"missing map folder", [] { fs::remove_all("data"); },
         KeptAs("base map read", [](std::string& plain) {
             plain = "an earlier map";
             return UnscrambleBaseLayout(7, TestMapBytes, plain);
         }),
         IoPathNotFound, "", "base map read"},
        // A quest's file that is no regular file is no file of the game's: damaged.
        {"unreadable scene",
         [] {
             fs::remove("quests/intro.scn");
             fs::create_directory("quests/intro.scn");
         },
         [] { return UnscrambleSceneFile("intro"); }, IoCrcError, "", "temp0004.tmp"},
        {"quest name leaving the quest folder", [] {}, [] { return UnscrambleQuestFile("../saves/3"); },
         IoAccessDenied, "", ""},
        {"scene name leaving the quest folder", [] {}, [] { return ScrambleSceneFile("../saves/3"); },
         IoAccessDenied, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        for (const char* stored : {"quorvanesec.tmp", "saves/3.sav", "done.tmp", "data/7.bas"})
            WriteWholeFile(stored, oldStored);
        fs::remove_all("quests/intro.scn");
        WriteWholeFile("quests/intro.scn", oldStored);
        for (const char* scratch : {"temp0001.tmp", "temp0002.tmp", "temp0003.tmp", "temp0004.tmp"})
            WriteWholeFile(scratch, oldScratch);
        c.Break();
        EXPECT_EQ(c.Code, c.Convert());
        if (!c.Stored.empty()) {
            EXPECT_EQ(oldStored, ReadWholeFile(c.Stored));
        }
        if (!c.EmptyScratch.empty()) {
            EXPECT_EQ("", ReadWholeFile(c.EmptyScratch));
        }
        EXPECT_EQ(0, PartialFilesLeft());
        fs::remove_all("saves/3.sav" + PartialFileEnding);
        fs::remove_all("temp0001.tmp");
        fs::create_directory("data");
    }
    EXPECT_FALSE(fs::exists("saves/3.scn"));  // the refused scene name wrote nothing
}

// A stored file that is no file of the game's (a named pipe, whose reading
// would wait for a writer for ever; a device that never ends; a folder; one
// larger than its kind's readers take) is refused unread as damaged.
TEST_F(ScramblerTest, AStoredFileThatIsNoFileIsRefusedUnread) {
    const struct {
        const char* What;
        const char* File;
        uint64_t Largest;
        std::function<int16_t()> Read;
    } readers[] = {
        {"market", "quorvanesec.tmp", LargestSaveFileBytes, UnscrambleMarketFile},
        {"market text", "quorvanesec.tmp", LargestSaveFileBytes,
         [] {
             std::string plain;
             return UnscrambleMarketText(plain);
         }},
        {"done list", "done.tmp", LargestSaveFileBytes,
         [] {
             std::string plain;
             return UnscrambleDoneListText(plain);
         }},
        {"base map", "data/7.bas", TestMapBytes,
         [] {
             std::string plain;
             return UnscrambleBaseLayout(7, TestMapBytes, plain);
         }},
        {"ship map", "data/210.shp", TestMapBytes,
         [] {
             std::string plain;
             return UnscrambleShipLayout(210, TestMapBytes, plain);
         }},
    };
    for (const auto& r : readers)
        for (int kind = 0; kind < NoFileKinds; kind++) {
            SCOPED_TRACE(std::string(r.What) + ", " + NoFileKindName(NoFileKind(kind)));
            MakeNoFile(NoFileKind(kind), r.File, r.Largest);
            EXPECT_EQ("", RunInChildWithin(10, [&r] {
                testing::internal::CaptureStderr();
                int16_t code = r.Read();
                std::string boxes = testing::internal::GetCapturedStderr();
                return code == IoCrcError && boxes.find(r.File) != std::string::npos;
            }));
            fs::remove_all(r.File);
        }
}

TEST(IoResult, ErrnoMapsToTheGamesResultCodes) {
    TestFolder folder(false);
    fs::create_directory("saves");
    const struct {
        int Err;
        const char* Path;
        int16_t Fallback, Code;
    } cases[] = {
        {ENOENT, "saves/1.sav", IoReadError, IoFileNotFound},
        {ENOENT, "temp0002.tmp", IoReadError, IoFileNotFound},
        {ENOENT, "movies/movie001.qvr", IoReadError, IoPathNotFound},
        {ENOTDIR, "saves/1.sav/x", IoReadError, IoPathNotFound},
        {EMFILE, "x", IoReadError, IoTooManyOpenFiles},
        {EACCES, "x", IoReadError, IoAccessDenied},
        {EISDIR, "x", IoWriteError, IoAccessDenied},
        {ENOSPC, "x", IoReadError, IoWriteError},
        {EROFS, "x", IoWriteError, IoWriteProtected},
        {EIO, "x", IoReadError, IoReadError},
        {EIO, "x", IoWriteError, IoWriteError},
        {0, "x", IoWriteError, IoWriteError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Err) + " " + c.Path);
        EXPECT_EQ(c.Code, IoResultFromErrno(c.Err, c.Path, c.Fallback));
    }
}
