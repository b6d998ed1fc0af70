// The two ends of every game: the state a game starts from and what its end clears away.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "casino/casinoship.h"
#include "dialogue/messageline.h"
#include "fleets/control.h"
#include "fleets/news.h"
#include "onfoot/combat.h"
#include "onfoot/onfootworld.h"
#include "platform/folders.h"
#include "platform/movie.h"
#include "platform/runstate.h"
#include "platform/scrambler.h"
#include "platform/stagedfiles.h"
#include "platform/startup.h"
#include "platform/video.h"
#include "shell/gamedriver.h"
#include "shell/gamereset.h"
#include "space/flightstate.h"
#include "world/gamestate.h"
#include "loops/baseloop.h"
#include "world/ships.h"
#include "testenv.h"
#include "trade/market.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/fleetrecords.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/pathing.h"
#include "world/playerstate.h"
#include "world/records.h"
#include "world/routing.h"
#include "handheld/savefile.h"
#include "diskfaults.h"
#include "gamestatedigest.h"
#include "inputscript.h"
#include "savefixtures.h"
#include "savetextfixtures.h"

namespace fs = std::filesystem;

namespace {

struct GameDriver : ::testing::Test {
    TestFolder Folder{false};
    void SetUp() override { CreateUserFolders(); }
    void TearDown() override {
        StopMovieRecording();
        AskBeforeQuit = false;
        GameRunning = false;
        PendingLoadSlot = 0;
    }
};

// People, paths and things of the on-foot world.
void LeaveOnFootThingsBehind() {
    AllocCharacter();
    AllocCharacter();
    Characters[0].Health = 20;
    Characters[0].Equipment[8] = {52, 9};
    Blood.push_back({});
    BloodCount = 1;
    Smoke.push_back({});
    SmokeCount = 1;
    GroundObjects.push_back({});
    GroundObjectCount = 1;
    Backpack.push_back({});
    BackpackCount = 1;
    Locker.push_back({});
    LockerCount = 1;
    ReservedCells.push_back({});
    AutomaticDoors.push_back({});
    PathingDirections.push_back({});
}

void ExpectThePlayerAloneAndNoOnFootThings() {
    EXPECT_EQ(1, CharacterCount);
    EXPECT_EQ(1u, Characters.size());
    EXPECT_TRUE(Blood.empty() && Smoke.empty() && GroundObjects.empty() && Backpack.empty() && Locker.empty() &&
                ReservedCells.empty() && AutomaticDoors.empty() && PathingDirections.empty() && Passengers.empty());
    EXPECT_EQ(0, BloodCount + SmokeCount + GroundObjectCount + BackpackCount + LockerCount + PassengerListCount);
}

// Everything a finished game (a death, a quit) may leave behind.
void LeaveAGameBehind() {
    GameRunning = false;
    OnBase = false;
    GameOver = QuitRequested = true;
    WelcomePending = false;
    FightLeftOnBase = FightLeftAboard = ScreenJustClosed = FleetIsNavTarget = true;
    SelectedFleetMarker = 3;
    TurretAiFitted.Fill(true);
    TurretAiOn.Fill(false);
    TurretCapacitor.Fill(true);
    CurrentSaveSlot = 6;
    SavedBannerFrames = 90;
    ChartedCourse = {1, 2, 3};
    ChartedCourseLength = 3;
    Passengers.push_back({true, 3, "Someone"});
    PassengerListCount = 1;
    BoardedShips.push_back({});
    LeaveOnFootThingsBehind();
    Fleets.resize(4);
    FleetCount = 4;
    FleetBattles.resize(2);
    FleetBattleCount = 2;
    JumpingFleets.resize(1);
    JumpingFleetCount = 1;
    JumpInFlashes.resize(1);
    JumpInFlashCount = 1;
    for (auto& slots : SystemControl) slots.fill(3);
    SystemOwner.fill(3);
    SystemOccupation[5].Faction = 1;
    FighterCount = 77;
    CapitalCount = 9;
    // A base's notice of the last flight, still being typed.
    ShowMessageLine(7, "RAGOZIN", "Standing by for automatic landing request...");
    MessageSpeakerShip = 2;
    NewsPageMode = 3;
    NewsLines = {"Fleet destroyed"};
    NewsKinds = {3};
    NewsLineCount = 1;
    PlayerProficiencies.Fill(900);
    PlayerWounds[4].Severity = 30;
    BannedFromBase.Fill(4);
    BaseVisited.Fill(true);
    MissionResultQueue[2].Code = 110;
    TerminalPurchaseMade = false;
    CasinoBanDays = 3;
    AchievementList = {"Won the war"};
    PlayerOnFoot = true;
    CombatCursorX = CombatCursorY = 1;
    UniverseUpgradePending = true;
    ArriveAtShipHatch = false;
    PlayerQuickness = ZephraneLevel = 50;
    RepairNanobots = 44;
    CarriedWeight = 12000;
    FirstBaseLoop = false;
    CasinoShipAfloat = false;
    CarriesArmsOnCasino = true;
    AskBeforeQuit = false;
}

void PutOffersOnTheBoards() {
    MerchantOffers[1].Kind = 2;
    MercenaryOffers[2].Kind = 10;
    FixerOffers[3].Kind = 101;
    PlayerMissions[4].Kind = 5;
}

TEST_F(GameDriver, EveryGameStartsFromTheSameState) {
    LeaveAGameBehind();
    // Every game starts from the reset: a new game once its pilot is named, a
    // load as the game driver starts it.
    ResetGameState();
    StartGameState();

    EXPECT_TRUE(GameRunning && OnBase && WelcomePending && AskBeforeQuit);
    EXPECT_FALSE(GameOver || QuitRequested || PlayerOnFoot || UniverseUpgradePending);
    EXPECT_FALSE(FightLeftOnBase || FightLeftAboard || ScreenJustClosed || FleetIsNavTarget);
    EXPECT_EQ(NoFleet, SelectedFleetMarker);
    for (int seat = 2; seat <= 4; seat++) {
        EXPECT_FALSE(TurretAiFitted[seat]);
        EXPECT_TRUE(TurretAiOn[seat]);
        EXPECT_FALSE(TurretCapacitor[seat]);
    }
    EXPECT_EQ(0, CurrentSaveSlot);
    EXPECT_EQ(0, SavedBannerFrames);
    EXPECT_EQ(0, ChartedCourseLength);
    EXPECT_TRUE(ChartedCourse.empty());
    EXPECT_TRUE(Passengers.empty() && BoardedShips.empty());
    EXPECT_EQ(0, PassengerListCount);
    // The seven fleets that stand in their systems when a game starts, and nothing else of the war.
    EXPECT_EQ(7, FleetCount);
    EXPECT_EQ(0, FleetBattleCount + JumpingFleetCount + JumpInFlashCount);
    EXPECT_TRUE(FleetBattles.empty() && JumpingFleets.empty() && JumpInFlashes.empty());
    for (uint8_t s = 1; s <= 32; s++) {
        EXPECT_EQ(HomeFactionOfSystem(s), SystemControl[s][1]);
        EXPECT_EQ(NoFaction, SystemControl[s][2]);
        EXPECT_EQ(NoFaction, SystemControl[s][3]);
        EXPECT_EQ(HomeFactionOfSystem(s), SystemOwner[s]);
        EXPECT_EQ(NoFaction, SystemOccupation[s].Faction);
    }
    EXPECT_EQ(1, FighterCount);
    EXPECT_EQ(1, CapitalCount);
    EXPECT_EQ(1, NewsPageMode);
    for (int16_t p : PlayerProficiencies) EXPECT_EQ(0, p);
    for (const WoundRecord& w : PlayerWounds) EXPECT_EQ(0, w.Severity);
    for (int b = 1; b <= 46; b++) {
        EXPECT_EQ(0, BannedFromBase[b]);
        EXPECT_EQ(b == 4, BaseVisited[b]) << "base " << b;  // the start base counts as visited
    }
    for (const MissionResultRecord& r : MissionResultQueue) EXPECT_EQ(0, r.Code);
    EXPECT_TRUE(TerminalPurchaseMade);
    EXPECT_EQ(0, CasinoBanDays);
    EXPECT_TRUE(NewsLines.empty() && NewsKinds.empty());
    EXPECT_EQ(0, NewsLineCount);
    EXPECT_TRUE(AchievementList.empty());
    EXPECT_EQ(60, CombatCursorX);
    EXPECT_EQ(32, CombatCursorY);
    EXPECT_TRUE(ArriveAtShipHatch && FirstBaseLoop && CasinoShipAfloat);
    EXPECT_FALSE(CarriesArmsOnCasino);
    EXPECT_EQ(0, PlayerQuickness + ZephraneLevel);
    EXPECT_EQ(0, RepairNanobots);
    EXPECT_EQ(0, CarriedWeight);
    // Nothing is left on the message line.
    EXPECT_TRUE(MessageText.empty() && MessageSpeaker.empty());
    EXPECT_EQ(0, MessageTypedChars);
    EXPECT_GE(MessageLineFrames, 100);
    EXPECT_EQ(0, MessageSpeakerShip);
    ExpectThePlayerAloneAndNoOnFootThings();
    EXPECT_EQ(UnhurtHealth, Characters[0].Health);  // equipped afresh
    EXPECT_EQ(0, Characters[0].Equipment[8].Item);
}

// A new game has filled its boards before it starts; a loaded one gets them from the save.
TEST_F(GameDriver, OnlyAGameToBeLoadedClearsTheMissionBoards) {
    for (uint8_t slot : {0, 3}) {
        PutOffersOnTheBoards();
        PendingLoadSlot = slot;
        // Each as PlayGame starts it: a game to load starts anew.
        if (slot > 0)
            StartChosenGame();
        else
            StartGameState();
        bool kept = slot == 0;
        EXPECT_EQ(kept, MerchantOffers[1].Kind == 2) << "slot " << int(slot);
        EXPECT_EQ(kept, MercenaryOffers[2].Kind == 10);
        EXPECT_EQ(kept, FixerOffers[3].Kind == 101);
        EXPECT_EQ(kept, PlayerMissions[4].Kind == 5);
        EXPECT_EQ(slot, PendingLoadSlot);  // the base loop takes it
    }
}

// Every game's start, over the reset, sets what every game starts with where a
// fresh program differs: the program's flags of a running game, the turrets'
// controllers switched on, the player equipped on the start base, which counts
// as visited, and the war of the 32 systems, with what finding their systems
// and bases looked up and the ship slots past the player's own where a fleet
// ship's worth is worked out. Whatever else a game holds is the reset's, and
// stays.
TEST_F(GameDriver, EveryGamesStartSetsItsOwnStartValuesAndNothingElse) {
    const std::set<std::string> own = {
        "GameRunning", "OnBase", "QuitRequested", "AskBeforeQuit", "MusicState", "CurrentMusic", "CurrentMusicFile",
        "RandomState", "WelcomePending", "TurretAiOn", "Characters", "BaseVisited", "BaseClass", "BaseNationality",
        "BasePopulationMin", "BasePopulationMax", "BaseSecurity", "Fleets", "FleetCount", "SystemControl",
        "SystemOwner", "SystemOccupation", "UniverseSystemName", "UniverseMapColumn", "UniverseMapRow",
        "UniverseQuadrant", "UniverseNavCount", "UniverseNavX", "UniverseNavY", "UniverseBaseName",
        "UniverseBaseNumber", "UniverseBaseKind", "UniverseJumpTarget", "UniverseAsteroidSize",
        "UniverseAsteroidInnerRadius"};
    UnsettleGameState();
    std::string before = DescribeGameState();
    StartGameState();
    std::istringstream changed(FirstDifferences(before, DescribeGameState(), 1000000));
    for (std::string line; std::getline(changed, line);) {
        std::string global = line.substr(0, line.find_first_of(".[:"));
        bool workedOut = (global == "Fighters" || global == "Capitals") && line.rfind(global + "[0]", 0) != 0;
        EXPECT_TRUE(own.count(global) || workedOut) << line;
    }
    ResetGameState();
}

TEST_F(GameDriver, TheEndDeletesTheRunsScratchFilesAndKeepsThePlayersQuests) {
    StartGameState();
    for (const char* name : {"quorvanesec.tmp", "done.tmp", "quests/a.scn", "quests/b.pic", "quests/mine.txt",
                             "quests/mine.qst", "quests/mine.img", "temp0001.tmp", "temp0002.tmp", "temp0003.tmp",
                             "temp0004.tmp", "temp0005.tmp", "saves/1.sav", "done.tmp.staged", "quorvanesec.tmp.old",
                             "quests/a.scn.staged", "quests/b.pic.old"})
        WriteWholeFile(name, "x");
    Passengers.push_back({true, 3, "Someone"});
    LeaveOnFootThingsBehind();
    AchievementList = {"Won the war"};
    QuestNavMarkers = {{2, 3}};
    NewsLines = {"Fleet destroyed"};
    EndGameState();

    for (const char* gone : {"quorvanesec.tmp", "done.tmp", "quests/a.scn", "quests/b.pic", "temp0001.tmp",
                             "temp0002.tmp", "temp0003.tmp", "temp0004.tmp", "temp0005.tmp", "done.tmp.staged",
                             "quorvanesec.tmp.old", "quests/a.scn.staged", "quests/b.pic.old"})
        EXPECT_FALSE(fs::exists(gone)) << gone;
    for (const char* kept : {"quests/mine.txt", "quests/mine.qst", "quests/mine.img", "saves/1.sav"})
        EXPECT_TRUE(fs::exists(kept)) << kept;
    EXPECT_FALSE(AskBeforeQuit);
    // The ship tables as the program starts: the player's slot alone.
    EXPECT_EQ(1, FighterCount);
    EXPECT_EQ(1, CapitalCount);
    EXPECT_TRUE(Passengers.empty() && AchievementList.empty() && QuestNavMarkers.empty() && NewsLines.empty());
    ExpectThePlayerAloneAndNoOnFootThings();
}

// The market file that cannot go is reported; the rest of the clean-up still happens.
TEST_F(GameDriver, AScratchFileThatCannotBeDeletedIsReportedAndTheEndGoesOn) {
    StartGameState();
    fs::create_directories("quorvanesec.tmp/stuck");
    WriteWholeFile("quests/a.scn", "x");
    testing::internal::CaptureStderr();
    EndGameState();
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, errors.find("quorvanesec.tmp")) << errors;
    EXPECT_FALSE(fs::exists("quests/a.scn"));
    EXPECT_FALSE(AskBeforeQuit);
}

TEST_F(GameDriver, AMovieRecordedDuringTheGameEndsWithATimeLine) {
    ASSERT_EQ(MovieStarted, BeginMovieRecording());
    StartGameState();
    RecordMovieFrame(25);
    EndGameState();
    EXPECT_FALSE(MovieRecording);
    std::string movie = ReadWholeFile("movies/movie001.qvr");
    ASSERT_FALSE(movie.empty());
    size_t lastLine = movie.rfind('\n', movie.size() - 2);
    EXPECT_EQ('d', movie[lastLine + 1]) << movie.substr(lastLine + 1);
}

// RESUME of a save that is gone, and a load of one that cannot be played, leave
// everything as it was.
TEST_F(GameDriver, ASaveThatCannotBeLoadedChangesNothing) {
    WriteWholeFile("saves/2.sav", "");
    WriteSave(3, "Cut\nJonathan\nQuill\n2\n");
    WriteWholeFile(SaveScratchFile, "Future\nA\nB\n2\n4\n3500\n2671.011.10:25:00\n1\n[GAME VERSION]\n9.0\n");
    ScrambleSaveFile(4);
    for (uint8_t slot : {1, 2, 3, 4}) {
        LeaveAGameBehind();
        PlayerCredits = 777;
        PendingLoadSlot = slot;
        testing::internal::CaptureStderr();
        PlayGame();
        std::string told = testing::internal::GetCapturedStderr();
        EXPECT_NE(std::string::npos, told.find("saves/" + std::to_string(slot) + ".sav")) << told;
        EXPECT_FALSE(GameRunning);
        EXPECT_EQ(0, PendingLoadSlot);
        EXPECT_DOUBLE_EQ(777, PlayerCredits);
        EXPECT_EQ(77, FighterCount);
        EXPECT_EQ(4u, Fleets.size());
        EXPECT_TRUE(GameOver);
        EXPECT_EQ(1u, NewsLines.size());
    }
}

// Slot 2: a new game's save running the sample quest, whose file lies in quests/.
std::string StoreSaveInTheHunt() {
    SavedGameRecord hunting = NewGameSavedGame();
    hunting.Quest.Tables.Running = true;
    hunting.Quest.Tables.Name = "ghunt";
    std::string text = SavedGameText(hunting);
    WriteSave(2, text);
    fs::copy_file(fs::path(QV_ASSETS_DIR) / "quests" / "ghunt.qst", "quests/ghunt.qst");
    return text;
}

// RESUME of a sound save whose files the play folder does not take (the market,
// a scene of the quest it runs): its one box, and the menu with the last game's
// state as it was. The disk takes no file past a size (FullDisk): the market
// (323 KB) fails on one of 4096; without the market, which the load then keeps,
// scene 1 (2081 bytes, the quest's first file) fails on one of 1024.
TEST_F(GameDriver, ALoadWhoseFilesCannotBeWrittenChangesNothing) {
    std::string hunting = StoreSaveInTheHunt();
    const struct {
        std::string Save, Box;
        std::uintmax_t FullDiskBytes;
    } cases[] = {
        {hunting, "Error: quorvanesec.tmp: Disk write error (101)\n", 4096},
        {WithoutSection(hunting, SaveSectionHeader(CommoditiesSection)),
         "Error: quests/1.scn: Disk write error (101)\n", 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Box);
        WriteSave(2, c.Save);
        LeaveAGameBehind();
        PlayerCredits = 777;
        PendingLoadSlot = 2;
        StartInputScript({});  // a game that starts all the same ends the program, never hangs
        testing::internal::CaptureStderr();
        {
            FullDisk full(c.FullDiskBytes);
            PlayGame();
        }
        std::string told = testing::internal::GetCapturedStderr();
        StopInputScript();
        EXPECT_EQ(c.Box, told);
        EXPECT_FALSE(GameRunning);
        EXPECT_EQ(0, PendingLoadSlot);
        EXPECT_DOUBLE_EQ(777, PlayerCredits);
        EXPECT_EQ(77, FighterCount);
        EXPECT_EQ(4u, Fleets.size());
        EXPECT_FALSE(fs::exists("quests/1.scn"));
    }
}

// RESUME of a sound save whose scene cannot go in place (an old quests/2.scn
// that cannot be replaced): its files are staged and the game starts, but they
// cannot be put in place; the game ends at once with the one box, back at the
// menu, with the old scene as it was and no file of the save left.
TEST_F(GameDriver, ALoadWhoseFilesCannotGoInPlaceEndsAtTheMenuWithOneBox) {
    StoreSaveInTheHunt();
    WriteWholeFile("quests/2.scn", "left over");
    ImmutableFile fixed("quests/2.scn");
    if (!fixed.Set) GTEST_SKIP() << "the file system keeps no immutable flag";
    LeaveAGameBehind();
    PendingLoadSlot = 2;
    StartInputScript({});  // a game that goes on all the same ends the program, never hangs
    testing::internal::CaptureStderr();
    PlayGame();
    std::string told = testing::internal::GetCapturedStderr();
    StopInputScript();
    EXPECT_EQ("Error: quests/2.scn: File access denied (5)\n", told);
    EXPECT_FALSE(GameRunning);
    EXPECT_EQ(0, PendingLoadSlot);
    EXPECT_EQ("left over", ReadWholeFile("quests/2.scn"));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator("quests")) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ((std::vector<std::string>{"2.scn", "ghunt.qst"}), left);
    for (const std::string& name : {DoneListFileName, MarketFileName})
        for (const std::string& ending : {std::string(), StagedFileEnding, SetAsideFileEnding})
            EXPECT_FALSE(fs::exists(ScratchFolder + name + ending)) << name + ending;
}

}  // namespace
