// The save slots as the load list reads them from the scrambled headers.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "platform/scrambler.h"
#include "savefixtures.h"
#include "savetextfixtures.h"
#include "platform/folders.h"
#include "handheld/savefile.h"
#include "handheld/savegame.h"
#include "handheld/saveslots.h"
#include "platform/dialogs.h"
#include "platform/ioresult.h"
#include "diskfaults.h"
#include "testenv.h"

namespace fs = std::filesystem;

namespace {

struct SaveSlots : ::testing::Test {
    TestFolder Folder{false};
    void SetUp() override { CreateUserFolders(); }
};

TEST_F(SaveSlots, ACurrentSaveShowsItsHeader) {
    WriteSave(1, SaveText("Before the big run", "0.7.2"));
    WriteSave(10, SaveText("Old one", "0.6.5", "2", "4", "1234567.5"));
    SaveSlotRecord slot = ReadSaveSlot(1);
    EXPECT_EQ(SlotLoadable, slot.Status);
    EXPECT_EQ("Before the big run              ", slot.Title);
    EXPECT_EQ("Jonathan Quill", slot.Player);
    EXPECT_EQ("Guamao, New Beijing", slot.Location);
    EXPECT_EQ("3,500.00", slot.Credits);
    EXPECT_EQ("2671.015.08:30:12", slot.Time);
    EXPECT_EQ("", slot.RequiredVersion);
    EXPECT_FALSE(fs::exists(SaveScratchFile));  // the scratch copy is gone again

    slot = ReadSaveSlot(10);
    EXPECT_EQ(SlotLoadable, slot.Status);
    EXPECT_EQ("Basin, Loye", slot.Location);
    EXPECT_EQ("1,234,567.50", slot.Credits);
}

TEST_F(SaveSlots, ASaveOfANewerVersionIsRefused) {
    for (const char* version : {"0.7.3", "0.8", "1.0"}) {
        WriteSave(2, SaveText("From the future", version));
        SaveSlotRecord slot = ReadSaveSlot(2);
        EXPECT_EQ(SlotTooNew, slot.Status) << version;
        EXPECT_EQ(version, slot.RequiredVersion);
        EXPECT_TRUE(SlotShowsSave(slot));
    }
}

TEST_F(SaveSlots, MissingEmptyAndUnreadableSavesShowAsEmptySlots) {
    WriteWholeFile("saves/4.sav", "");
    fs::create_directory("saves/6.sav");  // cannot be read as a file
    testing::internal::CaptureStderr();
    struct {
        int Slot;
        SaveSlotStatus Status;
    } cases[] = {{3, SlotMissing}, {4, SlotBlank}, {6, SlotUnreadable}};
    for (const auto& c : cases) {
        SaveSlotRecord slot = ReadSaveSlot(c.Slot);
        EXPECT_EQ(c.Status, slot.Status) << "slot " << c.Slot;
        EXPECT_EQ(std::string(32, '-'), slot.Title);
        EXPECT_FALSE(SlotShowsSave(slot));
    }
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, errors.find("saves/6.sav")) << errors;
    EXPECT_FALSE(fs::exists(SaveScratchFile));  // not even empty
}

// A header that stops before its version line cannot tell which version wrote
// it: the save is shown as damaged and cannot be loaded.
TEST_F(SaveSlots, AHeaderCutBeforeItsVersionLineIsDamaged) {
    WriteSave(5, "Short\nJonathan\nQuill\n2\n4\n3500\n2671.011.10:25:00\n1\n[GAME VERSION]\n");
    // The version line lies past the first chunk of the file: only whole lines
    // of the chunk are read, so the header ends before it.
    WriteSave(7, "Long\nJonathan\nQuill\n2\n4\n3500\n2671.011.10:25:00\n" + std::string(240, '1') +
                     "\n[GAME VERSION]\n0.7.2\n");
    for (int k : {5, 7}) {
        SaveSlotRecord slot = ReadSaveSlot(k);
        EXPECT_EQ(SlotDamaged, slot.Status) << "slot " << k;
        EXPECT_TRUE(SlotShowsSave(slot));
        EXPECT_EQ("", slot.RequiredVersion);
    }
    EXPECT_EQ("Short                           ", ReadSaveSlot(5).Title);
}

TEST_F(SaveSlots, HeaderValuesThatNameNothingReadAsEmptyOrZero) {
    struct {
        const char* System;
        const char* Base;
        const char* Credits;
    } cases[] = {{"2", "9", "x"}, {"", "", ""}, {"40", "4", "-5"}, {"300", "4", "12"}};
    for (const auto& c : cases) {
        WriteSave(8, SaveText("Odd", "0.7.2", c.System, c.Base, c.Credits));
        SaveSlotRecord slot = ReadSaveSlot(8);
        EXPECT_EQ(SlotLoadable, slot.Status);
        EXPECT_EQ("", slot.Location) << c.System << "/" << c.Base;
    }
    EXPECT_EQ("12.00", ReadSaveSlot(8).Credits);
    WriteSave(8, SaveText("Odd", "0.7.2", "2", "4", "-5"));
    EXPECT_EQ("0.00", ReadSaveSlot(8).Credits);
}

// The credits line of a save is the player's text: whatever it holds, the slot
// shows a balance the game can have and reading it never fails.
TEST_F(SaveSlots, AnyCreditsLineShowsABalanceTheGameCanHave) {
    struct {
        std::string Credits;
        const char* Shown;
    } cases[] = {
        {"1e62", "9,999,999,999.00"},  {"1e308", "9,999,999,999.00"}, {"0x1p200", "9,999,999,999.00"},
        {"99999999999", "9,999,999,999.00"}, {"1e309", "0.00"},   {"inf", "0.00"},
        {"-inf", "0.00"},              {"nan", "0.00"},               {"-1e62", "0.00"},
        {"1e-400", "0.00"},            {"12.5", "12.50"},             {std::string(60, '9'), "9,999,999,999.00"},
    };
    for (const auto& c : cases) {
        WriteSave(8, SaveText("Odd", "0.7.2", "2", "4", c.Credits));
        SaveSlotRecord slot = ReadSaveSlot(8);
        EXPECT_EQ(SlotLoadable, slot.Status) << c.Credits;
        EXPECT_EQ(c.Shown, slot.Credits) << c.Credits;
    }
}

// Header lines of random bytes and random numbers: every slot reads without
// failing and its texts stay within the slot's frame.
TEST_F(SaveSlots, RandomHeaderLinesNeverBreakTheLoadList) {
    std::mt19937 random(11);
    auto randomLine = [&] {
        std::string line;
        switch (random() % 3) {
            case 0:  // bytes, line feeds left out
                for (int n = random() % 80; n > 0; n--) {
                    char c = static_cast<char>(random() % 256);
                    line += c == '\n' ? ' ' : c;
                }
                return line;
            case 1: return std::to_string(static_cast<int64_t>(random()) - 2147483648LL);
            default: {
                const char* signs[] = {"", "-", "+"};
                return std::string(signs[random() % 3]) + std::to_string(random() % 1000) + "." +
                       std::to_string(random()) + "e" + std::to_string(static_cast<int>(random() % 700) - 350);
            }
        }
    };
    for (int run = 0; run < 120; run++) {
        std::string text;
        for (int line = 1; line <= 8; line++) text += randomLine() + "\n";
        WriteSave(3, text + "[GAME VERSION]\n" + (run % 2 ? randomLine() : "0.7.2") + "\n");
        SaveSlotRecord slot = ReadSaveSlot(3);
        EXPECT_TRUE(SlotShowsSave(slot)) << text;
        EXPECT_EQ(SaveTitleLength, static_cast<int>(slot.Title.size())) << text;
        EXPECT_LE(slot.Credits.size(), 16u) << text;
        for (const std::string* t : {&slot.Player, &slot.Location, &slot.Credits, &slot.Time, &slot.RequiredVersion})
            EXPECT_LE(static_cast<int>(t->size()), SaveSlotTextLength) << text;
    }
}

// A slot's name, as long as any the game writes, stays within the slot's frame.
TEST_F(SaveSlots, ALongNameIsCutToTheTitleWidth) {
    WriteSave(9, SaveText(std::string(40, 'N'), "0.7.2"));
    EXPECT_EQ(std::string(32, 'N'), ReadSaveSlot(9).Title);
}

// Slot files that are no save of this game: a named pipe (whose reading would
// wait for a writer for ever), a device, a folder, links to them, and a file
// larger than any save. Each is refused unread, the box naming it, both by the
// load list and by a load; the slots around them read on.
TEST_F(SaveSlots, ASlotFileThatIsNoSaveIsRefusedUnread) {
    WriteSave(1, SaveText("Good", "0.7.2"));
    fs::create_symlink(fs::absolute("saves/1.sav"), "saves/9.sav");  // a link to a save is that save
    ASSERT_EQ(0, mkfifo("saves/2.sav", 0644));
    fs::create_symlink("/dev/zero", "saves/3.sav");
    fs::create_directory("elsewhere");
    fs::create_directory_symlink(fs::absolute("elsewhere"), "saves/4.sav");
    fs::create_directory("saves/5.sav");
    WriteWholeFile("saves/6.sav", "");
    fs::resize_file("saves/6.sav", LargestSaveFileBytes + 1);  // sparse: no disk is filled
    const char* kinds[] = {"", "", "named pipe", "link to a device", "link to a folder", "folder", "too large"};
    for (int slot = 2; slot <= 6; slot++) {
        SCOPED_TRACE(kinds[slot]);
        std::string name = "saves/" + std::to_string(slot) + ".sav";
        testing::internal::CaptureStderr();
        SaveSlotRecord record = CheckSaveSlot(slot);
        SavedGameRecord game;
        bool damaged = true;
        EXPECT_FALSE(ReadSavedGame(static_cast<uint8_t>(slot), game, damaged));
        std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(SlotUnreadable, record.Status);
        EXPECT_FALSE(damaged);  // told by the box, not again as a damaged save
        EXPECT_NE(std::string::npos, errors.find("Error: " + name + ": " + IoErrorMessage(IoCrcError))) << errors;
    }
    EXPECT_EQ(SlotLoadable, ReadSaveSlot(1).Status);
    EXPECT_EQ(SlotLoadable, ReadSaveSlot(9).Status);
}

// A file of exactly the largest size is read; one byte more is not.
TEST_F(SaveSlots, TheLargestSaveIsStillRead) {
    WriteSave(7, SaveText("Full", "0.7.2"));
    fs::resize_file("saves/7.sav", LargestSaveFileBytes);
    SavedGameRecord game;
    bool damaged = false;
    testing::internal::CaptureStderr();
    EXPECT_EQ(SlotLoadable, ReadSaveSlot(7).Status);
    bool read = ReadSavedGame(7, game, damaged);
    EXPECT_EQ("", testing::internal::GetCapturedStderr());  // no box: read whole and judged
    EXPECT_TRUE(read || damaged);
}

// A play folder where no file can be written (the scratch file's name taken by
// a folder, or every new file on a full disk): the load lists and the load read
// every save into memory, whole.
TEST_F(SaveSlots, TheLoadListsReadSavesOnADiskThatTakesNoFile) {
    SavedGameRecord known = KnownSavedGame();
    known.Header.SaveName = "Whole";
    WriteSave(4, SavedGameText(known));
    // The full disk takes no file past one byte: the first byte of an error
    // box would still reach the captured error output, so none goes unseen.
    const struct {
        const char* What;
        void (*Block)();
        std::uintmax_t FullDiskBytes;
    } disks[] = {
        {"scratch name taken", [] { fs::create_directory(SaveScratchFile); }, 0},
        {"disk full", [] {}, 1},
    };
    for (const auto& disk : disks) {
        SCOPED_TRACE(disk.What);
        disk.Block();
        testing::internal::CaptureStderr();
        SaveSlotRecord slot;
        SavedGameRecord game;
        bool damaged = true, read = false;
        {
            std::optional<FullDisk> full;
            if (disk.FullDiskBytes > 0) full.emplace(disk.FullDiskBytes);
            slot = CheckSaveSlot(4);
            read = ReadSavedGame(4, game, damaged);
        }
        EXPECT_TRUE(read);
        EXPECT_EQ("", testing::internal::GetCapturedStderr());
        EXPECT_EQ(SlotLoadable, slot.Status);
        EXPECT_EQ("Whole                           ", slot.Title);
        EXPECT_EQ("Whole", game.Header.SaveName);
        fs::remove(SaveScratchFile);
        fs::remove(SaveScratchFile + PartialFileEnding);
    }
}

}  // namespace
