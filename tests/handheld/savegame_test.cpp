// Saving and loading whole games through the slot files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "handheld/savegame.h"
#include "handheld/savefile.h"
#include "handheld/saveslots.h"
#include "loops/savedgamestate.h"
#include "gamestatedigest.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/scrambler.h"
#include "platform/stagedfiles.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "savefixtures.h"
#include "savetextfixtures.h"
#include "diskfaults.h"
#include "inputscript.h"
#include "quests/questload.h"
#include "testenv.h"
#include "testwindow.h"
#include "trade/market.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/playerstate.h"
#include "world/routing.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/textlines.h"

namespace fs = std::filesystem;

namespace {

struct SavedGames : ::testing::Test {
    TestFolder Folder;
    void SetUp() override {
        SetUpGameToLoadInto();
        PendingLoadSlot = 0;
        CurrentSaveSlot = 0;
        ResumeSlot = 0;
        SavedBannerFrames = 0;
    }
    void TearDown() override {
        MarketBuildPause = DelayMs;
        SavedBannerFrames = 0;
    }
};

// The first value that differs, named by its section and line.
std::string FirstDifference(const SavedGameRecord& want, const SavedGameRecord& have) {
    std::vector<std::string> a = LinesOf(SavedGameText(want)), b = LinesOf(SavedGameText(have));
    std::string section = "header";
    int line = 0;
    for (std::size_t n = 0; n < std::max(a.size(), b.size()); n++, line++) {
        std::string x = n < a.size() ? a[n] : "<none>", y = n < b.size() ? b[n] : "<none>";
        if (SaveSectionOfLine(x) != 0) {
            section = x;
            line = -1;
        }
        if (x != y) return section + " line " + std::to_string(line + 1) + ": \"" + x + "\" became \"" + y + "\"";
    }
    return "";
}

std::function<bool()> AfterPollCount(int polls) {
    auto start = std::make_shared<int>(-1);
    return [=] {
        if (*start < 0) *start = InputScriptPolls();
        return InputScriptPolls() - *start >= polls;
    };
}

SavedGameRecord GameNow() {
    SavedGameRecord game;
    CaptureSavedGame(game);
    return game;
}

// A capital ship the file keeps whole: no afterburner on a 202, the shields its
// class and generator give.
SavedGameRecord KnownCapitalGame() {
    SavedGameRecord g = KnownSavedGame();
    g.Ship.Type = 202;
    CapitalRecord& c = g.Ship.Capital;
    c.ShipClass = 202;
    c.LargeHull = false;
    c.Attitude = -20;
    c.Faction = 7;
    c.EcmLevel = 3;
    c.MaxShield = 600;
    c.Shield.Fill(600);
    c.GunType[2][5] = 6;
    c.MissileType[2] = 3;
    c.LauncherReload[1] = 250;
    c.Order = 12;
    c.TacticalOrder = 4;
    c.Name = "Long Haul";
    c.TurretFacing = {{15, 8, 22}};
    c.AiStyle = 1;
    g.Fittings.ComponentFitted[AfterburnerComponent] = false;
    return g;
}

TEST_F(SavedGames, EveryCarriedValueComesBackAndSavesToTheSameBytes) {
    for (const SavedGameRecord& known : {KnownSavedGame(), KnownCapitalGame()}) {
        ResetGameToLoadInto();  // every load goes into a game started afresh
        ApplySavedGame(known);
        SavedGameRecord before = GameNow();
        before.Header.SaveName = "Before the big run";
        SaveName = "Before the big run";
        ASSERT_TRUE(SaveGame(2, true));
        std::string first = ReadWholeFile("saves/2.sav");
        ResetGameToLoadInto();
        ApplySavedGame(NewGameSavedGame());  // another game in between
        ResetGameToLoadInto();
        ASSERT_TRUE(LoadGame(2));
        SavedGameRecord after = GameNow();
        after.Header.SaveName = SaveName;
        EXPECT_EQ("", FirstDifference(before, after)) << "ship type " << int(known.Ship.Type);
        EXPECT_EQ(known.Ship.Type, PlayerShipType);
        ASSERT_TRUE(SaveGame(2, true));
        EXPECT_EQ(first, ReadWholeFile("saves/2.sav")) << "saved again, the same bytes";
    }
    // A few values read straight from the game's own tables.
    EXPECT_EQ(12345.5, PlayerCredits);
    EXPECT_EQ(11, GameDay);
    EXPECT_EQ(3700, GameTicks);
    EXPECT_EQ(30, BannedFromBase[12]);
    EXPECT_EQ(14, PlayerWounds[1].Severity);
    EXPECT_EQ(30, PlayerWounds[2].Severity);
    EXPECT_EQ((std::vector<uint16_t>{2, 7, 12}), ChartedCourse);
    EXPECT_EQ("Long Haul", Capitals[0].Name);
    EXPECT_EQ(7500, EnergyCapacity);  // engine level 4
    EXPECT_EQ(2, CurrentSaveSlot);
    EXPECT_FALSE(fs::exists(SaveScratchFile));
    EXPECT_FALSE(fs::exists(MarketScratchFile));
}

TEST_F(SavedGames, WoundsMoveToTheFrontAndTheGeneratorSetsTheShields) {
    SavedGameRecord known = KnownSavedGame();
    ApplySavedGame(known);
    PlayerWounds.Fill({});
    PlayerWounds[5] = {false, '!', 9, 1, 2, 3};
    PlayerWounds[17] = {true, '#', 20, 4, 5, 6};
    // Saved with the shields worn down: the load fills them.
    Fighters[0].Shield = {{400, 0, 499, 120}};
    SaveName = "Wounded";
    ASSERT_TRUE(SaveGame(1, true));
    ResetGameToLoadInto();
    Fighters[0].MaxShield = 1;
    ASSERT_TRUE(LoadGame(1));
    EXPECT_EQ(9, PlayerWounds[1].Severity);
    EXPECT_EQ('#', PlayerWounds[2].Glyph);
    EXPECT_EQ(0, PlayerWounds[5].Severity);
    // Type 3 with a generator of level 2: 400 + 100 on every side.
    EXPECT_EQ(500, Fighters[0].MaxShield);
    for (int side = 1; side <= 4; side++) EXPECT_EQ(500, Fighters[0].Shield[side]) << "side " << side;

    // Without a generator the hull's own top, and the shields as saved but never above it.
    ShieldGeneratorLevel = 0;
    Fighters[0].Shield = {{400, 0, 499, 120}};
    ASSERT_TRUE(SaveGame(1, true));
    ResetGameToLoadInto();
    ASSERT_TRUE(LoadGame(1));
    EXPECT_EQ(400, Fighters[0].MaxShield);
    EXPECT_EQ((SideWords{{400, 0, 400, 120}}), Fighters[0].Shield);
}

// A file may hold its sections in any order: a ship section after the fittings
// must not leave the ship's own top over the generator's.
TEST_F(SavedGames, TheGeneratorSetsTheShieldsWhereverTheShipSectionStands) {
    ApplySavedGame(KnownSavedGame());
    ShieldGeneratorLevel = 2;
    Fighters[0].MaxShield = 5;
    Fighters[0].Shield = {{400, 0, 499, 120}};
    std::string text = SavedGameText(GameNow());
    std::size_t from = text.find("[PLAYER SHIP]\n");
    std::size_t to = text.find("\n[", from) + 1;
    std::string ship = text.substr(from, to - from);
    text.erase(from, to - from);
    text.insert(text.find("[OTHER STUFF]"), ship);
    WriteSave(6, text);
    ResetGameToLoadInto();
    ASSERT_TRUE(LoadGame(6));
    EXPECT_EQ(500, Fighters[0].MaxShield);
    for (int side = 1; side <= 4; side++) EXPECT_EQ(500, Fighters[0].Shield[side]) << "side " << side;
}

TEST_F(SavedGames, AQuickSaveTakesTheSlotOnceItIsOnTheDisk) {
    ApplySavedGame(KnownSavedGame());
    SaveName = "Ann Lee";
    ASSERT_TRUE(SaveGame(4, true));
    EXPECT_EQ(4, ResumeSlot);
    EXPECT_EQ(4, CurrentSaveSlot);
    EXPECT_EQ(250, SavedBannerFrames);
    EXPECT_EQ("Ann Lee", SaveName);
    SavedGameRecord game;
    bool damaged = true;
    ASSERT_TRUE(ReadSavedGame(4, game, damaged));
    EXPECT_EQ("Ann Lee", game.Header.SaveName);
    EXPECT_FALSE(fs::exists(SaveScratchFile));
}

// A folder where the plain save or the new slot file must go: the box, the old
// save byte for byte, no banner and the slot not taken.
TEST_F(SavedGames, AFailedWriteLeavesTheOldSaveWhole) {
    ApplySavedGame(KnownSavedGame());
    SaveName = "Old";
    ASSERT_TRUE(SaveGame(3, true));
    std::string old = ReadWholeFile("saves/3.sav");
    for (const std::string& inTheWay : {SaveScratchFile, std::string("saves/3.sav") + PartialFileEnding}) {
        fs::create_directory(inTheWay);
        ResumeSlot = 0;
        CurrentSaveSlot = 0;
        SavedBannerFrames = 0;
        SaveName = "New";
        PlayerCredits = 1;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(SaveGame(3, true)) << inTheWay;
        EXPECT_NE("", testing::internal::GetCapturedStderr()) << "the error box";
        EXPECT_EQ(old, ReadWholeFile("saves/3.sav")) << inTheWay;
        EXPECT_EQ(0, ResumeSlot) << inTheWay;
        EXPECT_EQ(0, CurrentSaveSlot) << inTheWay;
        EXPECT_EQ(0, SavedBannerFrames) << inTheWay;
        fs::remove(inTheWay);
    }
    EXPECT_FALSE(fs::exists(SaveScratchFile + PartialFileEnding));
}

// A save that fails, on the plain copy or on the slot file: by the time the
// error box waits for a key, no plain copy of the save is left on the disk.
TEST_F(SavedGames, NoPlainCopyOutlivesAFailedSave) {
    ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
    ApplySavedGame(KnownSavedGame());
    const struct {
        const char* What;
        void (*Break)();
        void (*Mend)();
        std::uintmax_t FullDiskBytes;  // 0: room for any file
    } faults[] = {
        // The plain save, which holds the market (323 KB), does not fit.
        {"full disk under the plain copy", [] {}, [] {}, 4096},
        {"slot file cannot be made", [] { fs::create_directory("saves/3.sav" + PartialFileEnding); },
         [] { fs::remove("saves/3.sav" + PartialFileEnding); }, 0},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.What);
        fault.Break();
        SaveName = "Lost";
        bool copyDuringBox = true;
        StartInputScript({TapKey(SDLK_SPACE, [&] {
            if (!ScreenShows(20, "Error:")()) return false;
            copyDuringBox = fs::exists(fs::symlink_status(SaveScratchFile));
            return true;
        })});
        bool saved = true;
        {
            std::optional<FullDisk> full;
            if (fault.FullDiskBytes > 0) full.emplace(fault.FullDiskBytes);
            saved = SaveGame(3, true);
        }
        EXPECT_FALSE(saved);
        ASSERT_TRUE(InputScriptFinished());
        EXPECT_FALSE(copyDuringBox);
        EXPECT_FALSE(fs::exists(fs::symlink_status(SaveScratchFile)));
        fault.Mend();
    }
    CloseOffscreenTestWindow();
}

// The game in the sample quest's first scene, as a save made there holds it.
SavedGameRecord HuntingGame() {
    ResetGameToLoadInto();
    ApplySavedGame(KnownSavedGame());
    EXPECT_TRUE(LoadQuest(true, "ghunt"));
    SavedGameRecord hunting = GameNow();
    hunting.Header.SaveName = "Inside the hunt";
    return hunting;
}

// A play folder that cannot take what a load writes beside the game's tables
// (the list of finished quests, the market: a folder where the file goes, or a
// full disk under it) refuses the load with one box before anything changed:
// the game, its market and the folder stay as they were. What the load does not
// need, the base map's scratch file and the log, stops nothing. A full disk
// here takes no file past a size (FullDisk): the list of finished quests (198
// bytes) fails on one of 128, the market (323 KB) on one of 4096; the base
// map's scratch file would hold the market.
TEST_F(SavedGames, ALoadThatCannotWriteItsFilesLeavesTheGameAsItWas) {
    SavedGameRecord elsewhere = KnownSavedGame();
    elsewhere.Header.SaveName = "Elsewhere";
    elsewhere.Quest.DoneList.clear();
    for (char n = '1'; n <= '9'; n++) elsewhere.Quest.DoneList.push_back(std::string("Another quest ") + n + ", done");
    WriteSave(5, SavedGameText(elsewhere));
    // The same game without its market, which a load then keeps as it is.
    WriteSave(6, WithoutSection(SavedGameText(elsewhere), SaveSectionHeader(CommoditiesSection)));
    const std::string doneStaged = DoneListFileName + StagedFileEnding, marketStaged = MarketFileName + StagedFileEnding,
                      mapScratch = MarketScratchFile + PartialFileEnding;
    struct Case {
        const char* What;
        std::vector<std::string> Folders;
        std::uintmax_t FullDiskBytes;  // 0: room for any file
        uint8_t Slot;       // 5, or 6 for the game without its market
        std::string Fails;  // the file the box names, empty when the game loads
    };
    const Case cases[] = {
        {"finished quests' name taken", {doneStaged}, 0, 5, doneStaged},
        {"finished quests on a full disk", {}, 128, 5, DoneListFileName},
        {"market's name taken", {marketStaged}, 0, 5, marketStaged},
        {"market on a full disk", {}, 4096, 5, MarketFileName},
        {"map's scratch name taken, no log", {MarketScratchFile, mapScratch, "log.txt"}, 0, 5, ""},
        {"map's scratch file on a full disk", {}, 4096, 6, ""},
        {"nothing takes a file", {MarketScratchFile, "log.txt"}, 128, 5, DoneListFileName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        SavedGameRecord before = NewGameSavedGame();
        before.Quest.DoneList = {"The first quest"};
        ResetGameToLoadInto();
        ApplySavedGame(before);
        CurrentSaveSlot = 1;
        SaveName = "Kept";
        fs::remove("log.txt");
        std::string digest = WriteStateDigest();
        std::map<std::string, std::string> files = PlayFolderFiles();
        for (const std::string& folder : c.Folders) fs::create_directory(folder);
        // A load that is to go goes into a game reset, as every load does; one
        // that fails must leave the game it met as it was.
        if (c.Fails.empty()) ResetGameToLoadInto();
        testing::internal::CaptureStderr();
        bool loaded = false;
        {
            std::optional<FullDisk> full;
            if (c.FullDiskBytes > 0) full.emplace(c.FullDiskBytes);
            loaded = LoadGame(c.Slot);
        }
        std::string boxes = testing::internal::GetCapturedStderr();
        for (const std::string& folder : c.Folders) fs::remove(folder);
        EXPECT_EQ(c.Fails.empty(), loaded);
        EXPECT_EQ(c.Fails.empty() ? 0 : 1, ErrorBoxCount(boxes)) << boxes;
        if (loaded) {
            EXPECT_EQ("Elsewhere", SaveName);
            EXPECT_EQ(elsewhere.Quest.DoneList, GameNow().Quest.DoneList);
            continue;
        }
        EXPECT_EQ(0u, boxes.rfind("Error: " + c.Fails + ": ", 0)) << boxes;
        EXPECT_EQ("", DigestDifferenceText(CompareStateDigests(digest, WriteStateDigest())));
        EXPECT_EQ("", ChangedFiles(files, PlayFolderFiles()));
        EXPECT_EQ(1, CurrentSaveSlot);
        EXPECT_EQ("Kept", SaveName);
    }
}

// A save made inside the sample quest, whose scenes and picture the play folder
// does not take (a folder where one goes, a full disk under it, or an old scene
// that cannot be replaced), is refused with one box naming that file, and
// nothing changed: the game, the quest it runs with that quest's extracted
// files, and so the next save, stay as they were. On a full disk the save
// carries no market (323 KB, it would fail first), and the first file past the
// disk's room fails: scene 1 (2081 bytes) on one of 1024, the picture (2496
// bytes, written after scenes of 2081, 1393 and 461) on one of 2200.
TEST_F(SavedGames, ALoadThatCannotWriteItsQuestsFilesLeavesTheRunningQuestAsItWas) {
    SavedGameRecord hunting = HuntingGame();
    WriteSave(5, SavedGameText(hunting));
    WriteSave(6, WithoutSection(SavedGameText(hunting), SaveSectionHeader(CommoditiesSection)));
    struct Case {
        const char* What;
        std::string Folder;
        std::uintmax_t FullDiskBytes;  // 0: room for any file
        std::string Immutable, Box;
    };
    const Case cases[] = {
        {"a scene's name taken", "quests/3.scn" + StagedFileEnding, 0, "",
         "Error: quests/3.scn.staged: File access denied (5)\n"},
        {"a scene on a full disk", "", 1024, "", "Error: quests/1.scn: Disk write error (101)\n"},
        {"the picture's name taken", "quests/1.pic" + StagedFileEnding, 0, "",
         "Error: quests/1.pic.staged: File access denied (5)\n"},
        {"the picture on a full disk", "", 2200, "", "Error: quests/1.pic: Disk write error (101)\n"},
        // Last: a file system without the flag skips the case.
        {"a scene that cannot be replaced", "", 0, "quests/2.scn", "Error: quests/2.scn: File access denied (5)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ResetGameToLoadInto();
        ApplySavedGame(NewGameSavedGame());
        ASSERT_TRUE(LoadQuest(true, "ghunt"));
        CurrentSaveSlot = 1;
        SaveName = "Kept";
        SavedGameRecord before = GameNow();
        before.Header.SaveName = "Kept";
        std::string digest = WriteStateDigest();
        std::map<std::string, std::string> files = PlayFolderFiles();
        if (!c.Folder.empty()) fs::create_directory(c.Folder);
        std::unique_ptr<ImmutableFile> fixed;
        if (!c.Immutable.empty()) fixed = std::make_unique<ImmutableFile>(c.Immutable);
        if (fixed && !fixed->Set) GTEST_SKIP() << "the file system keeps no immutable flag";
        testing::internal::CaptureStderr();
        bool loaded = false;
        {
            std::optional<FullDisk> full;
            if (c.FullDiskBytes > 0) full.emplace(c.FullDiskBytes);
            loaded = LoadGame(c.FullDiskBytes > 0 ? 6 : 5);
        }
        std::string boxes = testing::internal::GetCapturedStderr();
        fixed.reset();
        fs::remove(c.Folder);
        EXPECT_FALSE(loaded);
        EXPECT_EQ(c.Box, boxes);
        EXPECT_EQ("", DigestDifferenceText(CompareStateDigests(digest, WriteStateDigest())));
        EXPECT_EQ("", ChangedFiles(files, PlayFolderFiles()));
        EXPECT_EQ(1, CurrentSaveSlot);
        EXPECT_EQ("Kept", SaveName);
        // The quest's characters, dialogues and scene go into the next save whole.
        ASSERT_TRUE(SaveGame(2, true));
        SavedGameRecord saved;
        bool damaged = true;
        ASSERT_TRUE(ReadSavedGame(2, saved, damaged));
        EXPECT_EQ("", FirstDifference(before, saved));
    }
    ResetGameToLoadInto();
    ApplySavedGame(NewGameSavedGame());  // no quest left running
}

// A load stages its files, and a save writes its plain text and then its slot
// under partial names; what stands at such a name (a link to another slot's
// save, a link to nowhere, a named pipe) is replaced by a new file, never
// written through or waited on: the other save stays byte for byte, no file is
// made where a link leads, and the load or the save goes on as with nothing there.
TEST_F(SavedGames, WhatStandsAtAPartialNameHarmsNoSave) {
    SavedGameRecord hunting = HuntingGame();
    WriteSave(2, SavedGameText(hunting));
    WriteSave(1, SaveText("The first", "0.7.2"));
    const std::string first = ReadWholeFile("saves/1.sav");
    // The game and the scene as a load with nothing in the way leaves them.
    ResetGameToLoadInto();
    ApplySavedGame(NewGameSavedGame());
    ResetGameToLoadInto();
    SeedRandom(2671);
    ASSERT_TRUE(LoadGame(2));
    const SavedGameRecord loaded = GameNow();
    const std::string scene = ReadWholeFile("quests/1.scn");
    enum InTheWay { LinkToSlot1, LinkToNowhere, Pipe };
    struct Case {
        const char* What;
        std::string Partial;
        InTheWay Thing;
        bool Saving;
    };
    const std::string plainSave = ScratchFolder + SaveScratchFile, nowhere = "nowhere.sav";
    const Case cases[] = {
        {"a link to slot 1 at a scene's staged name", "quests/1.scn" + StagedFileEnding, LinkToSlot1, false},
        {"a named pipe at a scene's staged name", "quests/1.scn" + StagedFileEnding, Pipe, false},
        {"a named pipe at the finished quests' staged name", DoneListFileName + StagedFileEnding, Pipe, false},
        {"a link to slot 1 at slot 3's partial name", "saves/3.sav" + PartialFileEnding, LinkToSlot1, true},
        {"a named pipe at slot 3's partial name", "saves/3.sav" + PartialFileEnding, Pipe, true},
        {"a link to slot 1 at the plain save's name", plainSave, LinkToSlot1, true},
        {"a link to nowhere at the plain save's name", plainSave, LinkToNowhere, true},
        {"a named pipe at the plain save's name", plainSave, Pipe, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ResetGameToLoadInto();
        ApplySavedGame(KnownSavedGame());
        WriteWholeFile("saves/1.sav", first);
        fs::remove("quests/1.scn");
        fs::remove("saves/3.sav");
        if (c.Thing == Pipe) {
            ASSERT_EQ(0, mkfifo(c.Partial.c_str(), 0644));
        } else {
            fs::create_symlink(fs::absolute(c.Thing == LinkToSlot1 ? "saves/1.sav" : nowhere), c.Partial);
        }
        std::string failed = RunInChildWithin(10, [&] {
            if (c.Saving) {
                SavedGameRecord saved, now = GameNow();
                now.Header.SaveName = SaveName;
                bool damaged = true;
                std::string difference =
                    SaveGame(3, true) && ReadSavedGame(3, saved, damaged) ? FirstDifference(now, saved) : "not saved";
                if (!difference.empty()) std::fprintf(stderr, "%s\n", difference.c_str());
                return difference.empty();
            }
            ResetGameToLoadInto();
            SeedRandom(2671);
            std::string difference = LoadGame(2) ? FirstDifference(loaded, GameNow()) : "not loaded";
            if (ReadWholeFile("quests/1.scn") != scene) difference += " the scene differs";
            if (!difference.empty()) std::fprintf(stderr, "%s\n", difference.c_str());
            return difference.empty();
        });
        bool left = fs::exists(fs::symlink_status(c.Partial));
        fs::remove(c.Partial);
        EXPECT_EQ("", failed);
        EXPECT_FALSE(left);
        EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere))) << "a file was made where the link led";
        fs::remove(nowhere);
        EXPECT_TRUE(ReadWholeFile("saves/1.sav") == first) << "slot 1's save was written over";
    }
}

// A damaged save changes nothing of the game.
TEST_F(SavedGames, ADamagedSaveIsRefusedAndChangesNothing) {
    for (const DamagedCaseRecord& c : DamagedSaveTexts()) {
        ResetGameToLoadInto();
        ApplySavedGame(KnownSavedGame());
        CurrentSaveSlot = 1;
        SaveName = "Kept";
        SavedGameRecord before = GameNow();
        std::string marketBefore = ReadWholeFile(MarketFileName);
        WriteSave(5, c.Text);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(LoadGame(5)) << c.Name;
        std::string box = testing::internal::GetCapturedStderr();
        if (!c.Text.empty()) {
            EXPECT_NE(std::string::npos, box.find("Savegame is damaged")) << c.Name;
        }
        EXPECT_EQ("", FirstDifference(before, GameNow())) << c.Name;
        EXPECT_EQ(marketBefore, ReadWholeFile(MarketFileName)) << c.Name;
        EXPECT_EQ(1, CurrentSaveSlot) << c.Name;
        EXPECT_EQ("Kept", SaveName) << c.Name;
    }
}

TEST_F(SavedGames, ShuffledSectionsLoadAsWritten) {
    SavedGameRecord known = KnownSavedGame();
    known.Header.SaveName = "Shuffled";
    std::string text = SavedGameText(known);
    // The people and the place are settled on the base's map as they load, so
    // the game the text makes in its own order is the measure.
    WriteSave(6, text);
    SeedRandom(2671);
    ASSERT_TRUE(LoadGame(6));
    SavedGameRecord inOrder = GameNow();
    WriteSave(6, ShuffledSections(text, 11));
    ResetGameToLoadInto();
    SeedRandom(2671);
    ASSERT_TRUE(LoadGame(6));
    SavedGameRecord after = GameNow();
    EXPECT_EQ("", FirstDifference(inOrder, after));
}

// A game never saved has no slot for F8: the slots are chosen on the handheld.
TEST_F(SavedGames, TheQuickSaveKeyOfAGameNeverSavedSavesNothing) {
    ApplySavedGame(KnownSavedGame());
    WriteSave(1, SaveText("Taken", "0.7.2"));
    CurrentSaveSlot = 0;
    QuickSave();
    EXPECT_EQ(0, CurrentSaveSlot);
    EXPECT_EQ(0, SavedBannerFrames);
    for (int slot = 2; slot <= 10; slot++) EXPECT_FALSE(fs::exists("saves/" + std::to_string(slot) + ".sav")) << slot;
}

// The save page's name entry, typed as a player types: at most 31 characters,
// Enter with no name does nothing, Backspace takes the last one, Esc cancels
// and leaves the slot, its caption and the resume slot as they were.
TEST_F(SavedGames, TheNameIsTypedOnTheSlotsRow) {
    ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
    ApplySavedGame(KnownSavedGame());
    HasPallix5000 = true;
    ListLines[3] = EmptySlotTitle;
    auto row = [](const std::string& text) { return ScreenShows(18, text); };
    std::vector<ScriptStepRecord> steps = {TapKey(SDLK_RETURN), TapKey(SDLK_b, AfterPollCount(3))};
    for (int k = 0; k < 31; k++) steps.push_back(TapKey(SDLK_a));
    steps.push_back(TapKey(SDLK_BACKSPACE, row("b" + std::string(31, 'a').substr(0, 30))));
    steps.push_back(TapKey(SDLK_RETURN, row("b" + std::string(29, 'a'))));
    StartInputScript(steps);
    ASSERT_TRUE(SaveGame(3, false));
    ASSERT_TRUE(InputScriptFinished());
    EXPECT_EQ("b" + std::string(29, 'a'), SaveName);
    EXPECT_EQ(SaveName, ListLines[3]);
    EXPECT_EQ(3, ResumeSlot);
    EXPECT_EQ(0, SavedBannerFrames);  // no banner for a save from the page

    std::string saved = ReadWholeFile("saves/3.sav");
    StartInputScript({TapKey(SDLK_c), TapKey(SDLK_ESCAPE, row("b" + std::string(29, 'a') + "c"))});
    ResumeSlot = 9;
    EXPECT_FALSE(SaveGame(3, false));
    ASSERT_TRUE(InputScriptFinished());
    EXPECT_EQ(saved, ReadWholeFile("saves/3.sav"));
    EXPECT_EQ(SaveName, ListLines[3]);
    EXPECT_EQ(9, ResumeSlot);
    CloseOffscreenTestWindow();
}

TEST(SaveVersions, NewerPartsWinFromTheLeftAsNumbers) {
    struct {
        const char* Have;
        const char* Need;
        bool AtLeast;
    } cases[] = {
        {"0.7.2", "0.7.2", true},  {"0.7.2", "0.7.1", true},   {"0.7.2", "0.6.9", true},  {"0.7.2", "0.7", true},
        {"0.7.2", "", true},       {"0.7.2", "0.7.3", false},  {"0.7.2", "0.8", false},   {"0.7.2", "1", false},
        {"0.7.2", "0.7.2.1", false}, {"0.7.10", "0.7.9", true}, {"1.0", "0.9.9", true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.AtLeast, VersionAtLeast(c.Have, c.Need)) << c.Have << " vs " << c.Need;
}

}  // namespace
