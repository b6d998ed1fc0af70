// The new-game screen driven as a player would: names, gender, the new world, the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "casino/casinoship.h"
#include "diskfaults.h"
#include "gamestatedigest.h"
#include "onfoot/onfootworld.h"
#include "onfoot/statusline.h"
#include "onfoot/walkstep.h"
#include "platform/dialogs.h"
#include "platform/ioresult.h"
#include "platform/runstate.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "platform/stagedfiles.h"
#include "platform/startup.h"
#include "platform/timing.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "shell/newgame.h"
#include "space/flightstate.h"
#include "trade/market.h"
#include "trade/marketlines.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace fs = std::filesystem;

namespace {

using NewGameScreen = ShellScreenTest;

// The state of the world as the game shows its first base.
struct FirstBaseRecord {
    bool Seen = false;
    std::string Date, FirstName, LastName, BaseName;
    uint8_t Gender = 9, System = 0, Base = 0, Quadrant = 0, NavPoint = 0, ShipType = 0;
    double Credits = 0;
    uint16_t Ticks = 1, Fighters = 0;
    uint8_t Gun = 0, Launcher = 9, Ecm = 0;
    bool Scoop = true, BaseVisited = false, MarketFile = false, DoneListEmpty = false, AskBeforeQuit = false;
    int8_t Standings[8] = {};
};

FirstBaseRecord TakeFirstBase() {
    FirstBaseRecord r;
    r.Seen = true;
    r.Date = FormatDateTime();
    r.Ticks = GameTicks;
    r.FirstName = PlayerFirstName;
    r.LastName = PlayerLastName;
    r.Gender = PlayerGender;
    r.Credits = PlayerCredits;
    r.System = CurrentSystem;
    r.Base = CurrentBase;
    r.BaseName = CurrentBaseName;
    r.Quadrant = CurrentQuadrant;
    r.NavPoint = SelectedNavPoint;
    r.ShipType = PlayerShipType;
    r.Fighters = FighterCount;
    r.Gun = Fighters[0].GunType[1];
    r.Launcher = Fighters[0].MissileType;
    r.Ecm = Fighters[0].EcmLevel;
    r.Scoop = ComponentFitted[ScoopComponent];
    for (int f = 1; f <= 7; f++) r.Standings[f] = FactionStanding[f];
    r.BaseVisited = BaseVisited[4];
    r.MarketFile = fs::exists(MarketFileName);
    r.DoneListEmpty = fs::exists(DoneListFileName) && fs::file_size(DoneListFileName) == 0;
    r.AskBeforeQuit = AskBeforeQuit;
    return r;
}

TEST_F(NewGameScreen, APilotIsNamedAndTheGameStartsOnBasinInLoye) {
    CargoUnits[3] = 20;
    PlayerCredits = 10;
    // No quest counts as finished in a new game, whatever a list left about says.
    WriteWholeFile(DoneListFileName, "scrambled names of quests finished in an earlier game");
    FirstBaseRecord first;
    auto firstNameShown = [](const std::string& name) {
        return [name] {
            std::string row = ScreenRowText(20);
            return row.find(name) != std::string::npos && row.find(name + "o") == std::string::npos;
        };
    };
    std::vector<ScriptStepRecord> steps = {TapKey(SDLK_RETURN, ScreenShows(20, "YOUR FIRST NAME:"))};
    // Enter on the empty name did nothing: the letters still go into the first name,
    // which takes 15 of the 17.
    steps = steps + TypeLetters("abcdefghijklmnopq", AfterPolls(2)) +
            std::vector<ScriptStepRecord>{TapKey(SDLK_BACKSPACE, firstNameShown("abcdefghijklmno")),
                                          TapKey(SDLK_RETURN, firstNameShown("abcdefghijklmn")),
                                          TapKey(SDLK_RETURN, ScreenShows(25, "YOUR LAST NAME:"))} +
            TypeLetters("quillquillquillq", AfterPolls(2)) +
            std::vector<ScriptStepRecord>{TapKey(SDLK_RETURN, ScreenShows(25, "quillquillquill")),
                                          TapKey(SDLK_RIGHT, ScreenShows(30, "YOUR GENDER:")),
                                          TapKey(SDLK_RETURN, [] { return PlayerGender == 0; }),
                                          CloseWelcomePage()} +
            QuitThroughGameMenu([&] {
                if (!BaseLoopShows()()) return false;
                first = TakeFirstBase();
                return true;
            });
    StartInputScript(steps);
    RunNewGameScreen();
    ASSERT_TRUE(InputScriptFinished());

    ASSERT_TRUE(first.Seen);
    EXPECT_EQ("abcdefghijklmn", first.FirstName);
    EXPECT_EQ("quillquillquill", first.LastName);  // 15 of the 16
    EXPECT_EQ(0, first.Gender);
    EXPECT_EQ("2671.011.10:25", first.Date);
    EXPECT_EQ(0, first.Ticks);
    EXPECT_DOUBLE_EQ(3500, first.Credits);
    EXPECT_EQ(2, first.System);
    EXPECT_EQ(4, first.Base);
    EXPECT_EQ("Basin", first.BaseName);
    EXPECT_EQ(1, first.Quadrant);
    EXPECT_EQ(7, first.NavPoint);
    EXPECT_EQ(1, first.ShipType);
    EXPECT_EQ(1, first.Fighters);
    EXPECT_EQ(1, first.Gun);
    EXPECT_EQ(0, first.Launcher);
    EXPECT_EQ(1, first.Ecm);
    EXPECT_FALSE(first.Scoop);
    const int8_t standings[8] = {0, -50, -50, 0, 0, -120, 0, 0};
    for (int f = 1; f <= 7; f++) EXPECT_EQ(standings[f], first.Standings[f]) << "faction " << f;
    EXPECT_TRUE(first.BaseVisited);
    EXPECT_TRUE(first.MarketFile);
    EXPECT_TRUE(first.DoneListEmpty);
    EXPECT_TRUE(first.AskBeforeQuit);
    EXPECT_EQ(0, CargoUnits[3]);

    // Esc on the base ended the game and its clean-up ran.
    EXPECT_FALSE(GameRunning);
    EXPECT_FALSE(AskBeforeQuit);
    EXPECT_FALSE(fs::exists(MarketFileName));
    EXPECT_FALSE(fs::exists(DoneListFileName));
}

// The filled cells of the market's progress bar at each of its pauses.
std::vector<int> MarketBarCells;
bool MarketBarStray = false;
std::string MarketBarTitle;

void RecordMarketBar(int16_t ms) {
    int filled = 0;
    for (int x = 20; x < 60; x++) {
        const ScreenBufferRecord& cell = ScreenBuffer[x][15];
        if (cell.Glyph == 0xDB && cell.Colour == 15)
            filled++;
        else
            MarketBarStray = MarketBarStray || cell.Glyph != 0xB1 || cell.Colour != 7;
    }
    MarketBarCells.push_back(filled);
    MarketBarTitle = ScreenRowText(13, 26, 54);
    DelayMs(ms);
}

std::string StoredMarketText() {
    std::string text;
    UnscrambleMarketText(text);
    return text;
}

// Every line of the stored market passes the check.
bool StoredMarketIsSound() {
    std::string text;
    if (UnscrambleMarketText(text) != 0) return false;
    std::vector<std::string> lines = SplitMarketText(text);
    if (lines.size() != MarketLineCount) return false;
    for (int n = 1; n <= MarketLineCount; n++)
        if (!MarketLineIsSound(n, lines[n - 1])) return false;
    return true;
}

// The names typed on the new-game screen, and Enter on the gender asked.
std::vector<ScriptStepRecord> NameAPilot(const std::string& first, const std::string& last) {
    return TypeLetters(first, ScreenShows(20, "YOUR FIRST NAME:")) +
           std::vector<ScriptStepRecord>{TapKey(SDLK_RETURN, ScreenShows(20, first))} +
           TypeLetters(last, ScreenShows(25, "YOUR LAST NAME:")) +
           std::vector<ScriptStepRecord>{TapKey(SDLK_RETURN, ScreenShows(25, last)),
                                         TapKey(SDLK_RETURN, ScreenShows(30, "YOUR GENDER:"))};
}

// NEW GAME builds the market under the player's eyes, a grey track filling white
// base by base; on the base the market runs the hours owed and stays sound
// until the player leaves the game.
TEST_F(NewGameScreen, TheMarketIsBuiltUnderItsBarThenMovesWithTheHoursOnTheBase) {
    MarketBarCells.clear();
    MarketBuildPause = RecordMarketBar;
    bool soundOnTheBase = false, soundAfterTheHours = false, movedWithTheHours = false;
    std::string landedMarket;
    StartInputScript(NameAPilot("ab", "cd") +
                     std::vector<ScriptStepRecord>{CloseWelcomePage(),
                                                   // Hours owed while the player stands on the base
                                                   // are run by the base loop's next frame.
                                                   TapKey(SDLK_F1, [&] {
                                                       if (!BaseLoopShows()()) return false;
                                                       soundOnTheBase = StoredMarketIsSound();
                                                       landedMarket = StoredMarketText();
                                                       MarketHoursPending = 30;
                                                       return true;
                                                   })} +
                     QuitThroughGameMenu([&] {
                         if (MarketHoursPending != 0) return false;
                         soundAfterTheHours = StoredMarketIsSound();
                         movedWithTheHours = StoredMarketText() != landedMarket;
                         return true;
                     }));
    RunNewGameScreen();
    MarketBuildPause = DelayMs;
    ASSERT_TRUE(InputScriptFinished());
    ASSERT_EQ(46u, MarketBarCells.size());
    for (int b = 1; b <= 46; b++) EXPECT_EQ(b * 40 / 46, MarketBarCells[b - 1]) << "after base " << b;
    EXPECT_FALSE(MarketBarStray);
    EXPECT_EQ("Preparing commodity market...", MarketBarTitle);
    EXPECT_TRUE(soundOnTheBase);
    EXPECT_TRUE(soundAfterTheHours);
    EXPECT_TRUE(movedWithTheHours);
    EXPECT_EQ(0, MarketHoursPending);
    EXPECT_FALSE(fs::exists(MarketFileName));
}

TEST_F(NewGameScreen, EscDuringTheGenderKeepsTheNamesAndStartsNoGame) {
    PlayerCredits = 10;
    StartInputScript(TypeLetters("ab", ScreenShows(20, "YOUR FIRST NAME:")) +
                     std::vector<ScriptStepRecord>{TapKey(SDLK_RETURN, ScreenShows(20, "ab"))} +
                     TypeLetters("cd", ScreenShows(25, "YOUR LAST NAME:")) +
                     std::vector<ScriptStepRecord>{TapKey(SDLK_RETURN, ScreenShows(25, "cd")),
                                                   TapKey(SDLK_ESCAPE, ScreenShows(30, "YOUR GENDER:"))});
    RunNewGameScreen();
    ASSERT_TRUE(InputScriptFinished());
    EXPECT_EQ("ab", PlayerFirstName);
    EXPECT_EQ("cd", PlayerLastName);
    EXPECT_DOUBLE_EQ(10, PlayerCredits);
    EXPECT_FALSE(fs::exists(MarketFileName));
    EXPECT_FALSE(AskBeforeQuit);
}

TEST_F(NewGameScreen, EscDuringTheNamesLeavesAtOnce) {
    StartInputScript(TypeLetters("xy", ScreenShows(20, "YOUR FIRST NAME:")) +
                     std::vector<ScriptStepRecord>{TapKey(SDLK_ESCAPE, ScreenShows(20, "xy"))});
    RunNewGameScreen();
    ASSERT_TRUE(InputScriptFinished());
    EXPECT_EQ("xy", PlayerFirstName);
    EXPECT_EQ("", PlayerLastName);
    EXPECT_FALSE(fs::exists(MarketFileName));
}

// What a game that ended aboard a docked craft leaves behind: the craft walked
// and the one docked, the area last walked, a mission slot emptied with its Id,
// a quest item's weight, a charged gun in a ship slot, the marker's blink.
void LeaveTheGameAboardADockedCraft() {
    WalkedShip = 1;
    WalkedShipIsFighter = true;
    DockedShip = 0;
    PreviousPlayerArea = 'E';
    PlayerMissions[1].Id = 508;
    QuestItems[1].Weight = 400;
    Fighters[7].GunCharge[1] = 15;
    BlinkPhase = 7;
}

// Where a game ends with the player, as its end leaves him: killed on foot on a
// base, or quitting on foot aboard the casino ship.
void EndedDeadOnABase() { OnBase = true; }
void EndedOnTheCasinoShip() {
    OnBase = false;
    PlayerOnFoot = true;
    WalkedShip = 1;
    WalkedShipIsFighter = false;
    CasinoShipAfloat = true;
    CurrentSystem = CasinoSystem;
}

// A new game from the same draws, played 20 polls on the base: the state then.
// Once it is over, `endedAs` leaves the player where that game ended.
std::string PlayANewGameAndLeaveIt(void (*endedAs)()) {
    StartTheDrawsAgain();
    std::string digest;
    StartInputScript(NameAPilot("al", "bo") +
                     std::vector<ScriptStepRecord>{CloseWelcomePage(), {"on the base a while", AfterPolls(20), {}}} +
                     QuitThroughGameMenu([&digest] {
                         if (!BaseLoopShows()()) return false;
                         digest = WriteStateDigest();
                         LeaveTheGameAboardADockedCraft();
                         return true;
                     }));
    RunNewGameScreen();
    EXPECT_TRUE(InputScriptFinished());
    endedAs();
    return digest;
}

// The next game starts as the program's first would: nothing of the last is
// left in the tables, nor in the draws that follow from them, wherever the
// last game left the player.
TEST_F(NewGameScreen, ASecondNewGameStartsWhereTheFirstDid) {
    std::string first = PlayANewGameAndLeaveIt(EndedDeadOnABase);
    ASSERT_FALSE(first.empty());
    std::string second = PlayANewGameAndLeaveIt(EndedOnTheCasinoShip);
    EXPECT_EQ("", DigestDifferenceText(CompareStateDigests(first, second))) << "after a death on a base";
    EXPECT_EQ(0, Fighters[7].GunCharge[1]) << "a ship slot keeps the last game's charge";
    std::string third = PlayANewGameAndLeaveIt([] {});
    EXPECT_EQ("", DigestDifferenceText(CompareStateDigests(first, third))) << "after the casino ship";
}

// A line of the error box as it shows from column 28 to the box's edge: its
// gaps and the rest of the row keep the box's red blocks.
std::string ErrorBoxLine(const std::string& text) {
    std::string line = text + std::string(25 - text.size(), ' ');
    std::replace(line.begin(), line.end(), ' ', '\xDB');
    return line;
}

// The full disk of a row of the test below, from the first pause of the
// market's building (just before the new game writes its files) until the box
// shows: nothing else of the menus meets it.
std::optional<FullDisk> DiskFilledForTheGame;
std::uintmax_t RoomOnTheDisk = 0;

void FillTheDiskOnce(int16_t) {
    if (RoomOnTheDisk > 0 && !DiskFilledForTheGame) DiskFilledForTheGame.emplace(RoomOnTheDisk);
}

// NEW GAME in a play folder that does not take the files a game writes before
// it starts (a folder where one goes, or a full disk under it): one box naming
// the file and why, then the main menu, with no game started and none of the
// files left. The next NEW GAME in a folder that takes them plays as it would
// have without the failed one. The full disk takes no file past 4096 bytes: the
// empty list of finished quests fits, the market (323 KB) does not.
TEST_F(NewGameScreen, AGameWhoseFilesCannotBeWrittenStartsNothing) {
    std::string played = PlayANewGameAndLeaveIt([] {});
    ASSERT_FALSE(played.empty());
    const std::string doneStaged = DoneListFileName + StagedFileEnding, marketStaged = MarketFileName + StagedFileEnding;
    struct Case {
        const char* What;
        std::string Folder;
        std::uintmax_t FullDiskBytes;  // 0: room for any file
        std::string File;
        int16_t Code;
    };
    const Case cases[] = {
        {"finished quests' name taken", DoneListFileName, 0, DoneListFileName, IoAccessDenied},
        {"market's name taken", MarketFileName, 0, MarketFileName, IoAccessDenied},
        {"market on a full disk", "", 4096, MarketFileName, IoWriteError},
    };
    MarketBuildPause = FillTheDiskOnce;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        StartTheDrawsAgain();
        if (!c.Folder.empty()) fs::create_directory(c.Folder);
        RoomOnTheDisk = c.FullDiskBytes;
        std::string boxFile, boxReason;
        bool startedNothing = false;
        StartInputScript(NewPilotAlBo() +
                         std::vector<ScriptStepRecord>{
                             TapKey(SDLK_SPACE,
                                    [&] {
                                        if (!ScreenShows(20, "Error:")()) return false;
                                        DiskFilledForTheGame.reset();
                                        boxFile = ScreenRowText(20, 28, 52);
                                        boxReason = ScreenRowText(22, 28, 52);
                                        return true;
                                    }),
                             // A second box would wait for a key the script never gives.
                             ClickAt(39, 43, [&] {
                                 if (!ScreenShows(27, "L O A D   G A M E")()) return false;
                                 startedNothing = !GameRunning && !AskBeforeQuit;
                                 return true;
                             })});
        RunMainMenuLoop();
        DiskFilledForTheGame.reset();
        RoomOnTheDisk = 0;
        if (!c.Folder.empty()) fs::remove(c.Folder);
        EXPECT_TRUE(InputScriptFinished());
        EXPECT_EQ(ErrorBoxLine("Error: " + c.File), boxFile);
        EXPECT_EQ(ErrorBoxLine(IoErrorMessage(c.Code)), boxReason);
        EXPECT_TRUE(startedNothing);
        for (const std::string& name : {DoneListFileName, MarketFileName, doneStaged, marketStaged})
            EXPECT_FALSE(fs::exists(fs::symlink_status(name))) << name;
    }
    MarketBuildPause = DelayMs;
    std::string after = PlayANewGameAndLeaveIt([] {});
    EXPECT_EQ("", DigestDifferenceText(CompareStateDigests(played, after)));
}

}  // namespace
