// The title screen and the main menu: layout, hit boxes and the menu driven by scripted input.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "inputscript.h"
#include "platform/runstate.h"
#include "platform/stars.h"
#include "savefixtures.h"
#include "screenfixture.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/options.h"
#include "platform/screen.h"
#include "platform/startup.h"
#include "platform/video.h"
#include "shell/mainmenu.h"
#include "space/flightcommands.h"
#include "testenv.h"
#include "testwindow.h"
#include "platform/random.h"
#include "world/gamestate.h"

namespace {

TEST(MainMenuItems, HitBoxesFollowTheRowsOfTheItemsShown) {
    struct { int resume, x, y, item; } cases[] = {
        // Without RESUME the items start on row 23 and NEW GAME reaches up to row 21.
        {0, 31, 21, NewGameItem}, {0, 47, 24, NewGameItem}, {0, 30, 22, NoMenuItem}, {0, 48, 23, NoMenuItem},
        {0, 40, 25, NoMenuItem},  {0, 40, 20, NoMenuItem},  {0, 30, 26, LoadGameItem}, {0, 48, 28, LoadGameItem},
        {0, 27, 30, MoviePlayerItem}, {0, 51, 32, MoviePlayerItem}, {0, 28, 34, QuestMakerItem},
        {0, 50, 36, QuestMakerItem}, {0, 32, 38, OptionsMenuItem}, {0, 46, 40, OptionsMenuItem},
        {0, 35, 42, QuitItem}, {0, 43, 44, QuitItem}, {0, 34, 42, NoMenuItem}, {0, 40, 45, NoMenuItem},
        // With RESUME everything moves down two rows.
        {3, 31, 20, ResumeItem}, {3, 47, 22, ResumeItem}, {3, 40, 23, NoMenuItem}, {3, 40, 24, NewGameItem},
        {3, 40, 26, NewGameItem}, {3, 40, 27, NoMenuItem}, {3, 48, 30, LoadGameItem}, {3, 27, 34, MoviePlayerItem},
        {3, 28, 38, QuestMakerItem}, {3, 46, 42, OptionsMenuItem}, {3, 35, 46, QuitItem}, {3, 40, 47, NoMenuItem},
    };
    for (auto c : cases) {
        ResumeSlot = static_cast<uint8_t>(c.resume);
        MouseX = c.x;
        MouseY = c.y;
        EXPECT_EQ(c.item, MainMenuItemAt()) << "resume " << c.resume << " at " << c.x << "," << c.y;
    }
    ResumeSlot = 0;
}

TEST(TitleStars, FillEveryEntryAboveTheBottomRowWithNoOrthogonalNeighbours) {
    for (uint32_t seed : {1u, 2u, 77u, 4242u}) {
        SeedRandom(seed);
        ScatterTitleStars();
        for (int l1 = 1; l1 <= StarLayers; l1++)
            for (int i = 1; i <= StarsPerLayer; i++) {
                const StarRecord& a = Stars[l1][i];
                ASSERT_LT(a.X, 80);
                ASSERT_LT(a.Y, 49);  // never on the row of the web address
                for (int l2 = 1; l2 <= StarLayers; l2++)
                    for (int j = 1; j <= StarsPerLayer; j++) {
                        const StarRecord& b = Stars[l2][j];
                        ASSERT_NE(1, std::abs(a.X - b.X) + std::abs(a.Y - b.Y)) << "seed " << seed;
                    }
            }
    }
}

TEST(Logo, NameFillsColumnsFiveToSeventyNineOnRowsSixToTwelve) {
    ClearScreen();
    DrawLogoLower(4);
    int firstColumn = 80, lastColumn = -1, firstRow = 50, lastRow = -1;
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++)
            if (ScreenBuffer[x][y].Glyph == 219) {
                EXPECT_EQ(4, ScreenBuffer[x][y].Colour);
                firstColumn = std::min(firstColumn, x), lastColumn = std::max(lastColumn, x);
                firstRow = std::min(firstRow, y), lastRow = std::max(lastRow, y);
            }
    EXPECT_EQ(5, firstColumn);
    EXPECT_EQ(79, lastColumn);
    EXPECT_EQ(6, firstRow);
    EXPECT_EQ(12, lastRow);
    // The initials stand seven rows tall, the other letters five.
    for (int column : {6, 51}) EXPECT_EQ(219, ScreenBuffer[column][6].Glyph) << column;
    for (int column = 12; column <= 44; column++) EXPECT_EQ(' ', ScreenBuffer[column][7].Glyph) << column;
    // The gaps show what lies beneath (the stars).
    ClearScreen();
    PutCell(8, 8, 7, 250);
    DrawLogoLower(4);
    EXPECT_EQ(250, ScreenBuffer[8][8].Glyph);
}

TEST(Logo, EmblemRowsStartWhereTheyShould) {
    ClearScreen();
    DrawLogoUpper(1);
    EXPECT_EQ(std::string(10, '\xDB'), ScreenRowText(2, 35, 44));
    EXPECT_EQ("\xDB\xDB       \xDB\xDB\xDB\xDB\xDB", ScreenRowText(14, 31, 44));
    EXPECT_EQ(std::string(10, '\xDB'), ScreenRowText(17, 33, 42));
    EXPECT_EQ(' ', ScreenBuffer[34][2].Glyph);
    EXPECT_EQ(1, ScreenBuffer[33][9].Colour);
    EXPECT_EQ(' ', ScreenBuffer[37][9].Glyph);  // the ring's hole
}

// The menu is on the screen (the version line, which no cursor covers).
std::function<bool()> MenuShown() { return ScreenShows(14, "v0.7.2"); }

// The menu as every road starts it, the window system's pointer kept off it.
struct MainMenu : ShellScreenTest {
    void SetUp() override {
        ShellScreenTest::SetUp();
        if (HasFatalFailure()) return;
        SettleTestWindow();
        ClearScreen();
    }
};

TEST_F(MainMenu, FrameShowsTheItemsTheVersionAndTheAddress) {
    MainMenuFrame();
    EXPECT_EQ("v0.7.2", ScreenRowText(14, 68, 73));
    EXPECT_EQ(WebAddressLine, ScreenRowText(49, 21, 20 + static_cast<int>(WebAddressLine.size())));
    EXPECT_EQ(8, ScreenBuffer[21][49].Colour);
    struct { int row, column; const char* text; int separatorColumn, separatorLength; } items[] = {
        {23, 32, "N E W   G A M E", 33, 13}, {27, 31, "L O A D   G A M E", 32, 15},
        {31, 28, "M O V I E   P L A Y E R", 30, 19}, {35, 29, "Q U E S T   M A K E R", 34, 11},
        {39, 33, "O P T I O N S", 37, 5}, {43, 36, "Q U I T", 0, 0},
    };
    for (auto i : items) {
        int length = static_cast<int>(std::string(i.text).size());
        EXPECT_EQ(i.text, ScreenRowText(i.row, i.column, i.column + length - 1));
        EXPECT_EQ(9, ScreenBuffer[i.column][i.row].Colour);
        if (i.separatorLength == 0) continue;
        EXPECT_EQ(std::string(i.separatorLength, '\xC4'),
                  ScreenRowText(i.row + 2, i.separatorColumn, i.separatorColumn + i.separatorLength - 1));
        EXPECT_NE(196, ScreenBuffer[i.separatorColumn - 1][i.row + 2].Glyph);
    }
    EXPECT_EQ(std::string::npos, ScreenRowText(21).find("R E S U M E"));

    ResumeSlot = 4;
    MainMenuFrame();
    EXPECT_EQ("R E S U M E", ScreenRowText(21, 34, 44));
    EXPECT_EQ(std::string(9, '\xC4'), ScreenRowText(23, 35, 43));
    EXPECT_EQ("N E W   G A M E", ScreenRowText(25, 32, 46));
    EXPECT_EQ("Q U I T", ScreenRowText(45, 36, 42));
}

TEST_F(MainMenu, ItemUnderTheMouseIsWhiteAndEnterOnQuitEndsTheMenu) {
    StartInputScript({
        MoveMouseTo(40, 31),
        {"wait for the highlight", [] { return ScreenBuffer[28][31].Colour == 15; }, {}},
        MoveMouseTo(39, 43),
        TapKey(SDLK_RETURN, MouseOn(39, 43)),
    });
    RunMainMenuLoop();
    EXPECT_TRUE(InputScriptFinished());
}

TEST_F(MainMenu, OptionsAreChangedOnTheirScreenAndEscReturnsToTheMenu) {
    SoundVolume = 6;
    GameSpeed = 6;
    StartInputScript({
        ClickAt(40, 39),
        ClickAt(36, 9, ScreenShows(9, "SOUND VOLUME:")),  // sound volume 2
        ClickAt(33, 17, [] { return SoundVolume == 2; }),  // game speed 1
        TapKey(SDLK_ESCAPE, [] { return GameSpeed == 1; }),
        ClickAt(39, 43, MenuShown()),
    });
    RunMainMenuLoop();
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ(2, SoundVolume);
    EXPECT_EQ(1, GameSpeed);
    SoundVolume = 6;
    GameSpeed = 6;
}

using RoadStart = ShellScreenTest;

// What a road chose, saved or flew is gone when the next starts: it starts as the
// program does in a play folder of its own, in the test's own window.
TEST_F(RoadStart, BeginsAsInAFreshPlayFolderWhateverAnEarlierRoadLeft) {
    ResumeSlot = 3;  // a game saved in slot 3
    GameSpeed = DialogueSpeed = 9;
    // the pointer where a click on NEW GAME left it
    StartInputScript({MoveMouseTo(40, 23)});
    while (!InputScriptFinished()) PollInput();
    ReadMouse();
    ASSERT_EQ(40, MouseX);
    ASSERT_EQ(23, MouseY);
    FireKeysArmed = true;
    FlightCommandDelay[CmdOpenComms] = GuardFull;
    TearDown();
    SetUp();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(0, ResumeSlot);
    EXPECT_EQ(6, GameSpeed);
    EXPECT_EQ(5, DialogueSpeed);
    EXPECT_EQ(0, MouseX);
    EXPECT_EQ(0, MouseY);
    EXPECT_FALSE(FireKeysArmed);
    EXPECT_EQ(0, FlightCommandDelay[CmdOpenComms]);
    int width = 0, height = 0;
    SDL_GetWindowSize(MainWindow, &width, &height);
    EXPECT_EQ(640, width);
    EXPECT_EQ(400, height);
    EXPECT_EQ(640, WindowWidth);
    EXPECT_EQ(400, WindowHeight);
    MainMenuFrame();
    EXPECT_EQ("N E W   G A M E", ScreenRowText(23, 32, 46));
}

// RESUME plays the most recent save; closing the window asks only while a game runs.
TEST_F(MainMenu, ResumeStartsAGameDuringWhichClosingAsksFirst) {
    CreateUserFolders();
    WriteSave(7, SaveText("Most recent", "0.7.2"));
    ResumeSlot = 7;
    PendingLoadSlot = 0;
    uint8_t loadedSlot = 0;  // as the game runs: its end leaves nothing of it
    StartInputScript(std::vector<ScriptStepRecord>{
                         ClickAt(40, 21, MenuShown()),
                         RequestQuit([&loadedSlot] {
                             loadedSlot = CurrentSaveSlot;
                             return AskBeforeQuit && GameRunning;
                         }),
                         TapKey(SDLK_ESCAPE, ScreenShows(21, "Are you sure you want to quit?")),
                     } +
                     QuitThroughGameMenu(
                         [] { return ScreenRowText(21).find("Are you sure") == std::string::npos && BaseLoopShows()(); }) +
                     std::vector<ScriptStepRecord>{ClickAt(39, 45, Both(MenuShown(), [] { return !GameRunning; }))});
    RunMainMenuLoop();
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ(0, PendingLoadSlot);  // the game loaded it
    EXPECT_EQ(7, loadedSlot);
    EXPECT_FALSE(AskBeforeQuit);
    EXPECT_NE(nullptr, MainWindow);
}

// The whole run: start-up, the title, the menu, QUIT and shut-down.
TEST(MainMenuRun, FromStartUpThroughTheTitleToQuitAndShutDown) {
    TestFolder folder;
    UseOffscreenVideoWithoutDisplay();
    std::string threads = std::to_string(RendererThreadsHere());
    setenv("LP_NUM_THREADS", threads.c_str(), 1);  // as if whoever runs the tests chose none
    StartInputScript({ClickAt(39, 43, MenuShown())});
    testing::internal::CaptureStderr();
    EXPECT_TRUE(RunMainMenu());
    std::string errors = testing::internal::GetCapturedStderr();
    StopInputScript();
    // The renderer's choice goes to standard error; the log holds the start-up's steps alone.
    EXPECT_NE(std::string::npos, errors.find("Renderer threads: LP_NUM_THREADS=" + threads + " (the game's choice).\n"))
        << errors;
    EXPECT_EQ(
        "SDL video initialized.\nSDL timer initialized.\nSDL audio initialized.\nOpening audio...\n"
        "Loading sounds...\nSetting video mode...\nSetting up OpenGL...\nLoading font map...\n"
        "Deleting texture...\nProgram successfully shut down.\n",
        ReadWholeFile("log.txt"));
    EXPECT_EQ(nullptr, MainWindow);
    // The logo stays in its dark colours.
    EXPECT_EQ((ScreenBufferRecord{219, 4}).Colour, ScreenBuffer[6][6].Colour);
    EXPECT_EQ(1, ScreenBuffer[35][2].Colour);
}

TEST(MainMenuRun, FailedStartUpReturnsFalse) {
    TestFolder folder(false);  // no font maps, no icon
    UseOffscreenVideoWithoutDisplay();
    EXPECT_FALSE(RunMainMenu());
    EXPECT_NE(std::string::npos, ReadWholeFile("log.txt").find("Error: "));
    EXPECT_EQ(nullptr, MainWindow);
}

}  // namespace
