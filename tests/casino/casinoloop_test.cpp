// The four games' own loops in the real window, driven by scripted input:
// a round of each, left by its leave control, QUIT or Esc with the credits
// moved as the screen showed; and the handheld loading a game from inside
// each, which leaves at once and moves no money.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "casino/casinogames.h"
#include "casino/casinoscreen.h"
#include "casinofixture.h"
#include "handheld/handheld.h"
#include "inputscript.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/timing.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/credits.h"
#include "world/gamestate.h"

namespace {

void NoPause(int16_t) {}

// The handheld loads a saved game in which the player holds 777 credits.
void HandheldThatLoadsAGame() {
    PlayerCredits = 777;
    HandheldGameLoaded = true;
}

struct CasinoLoop : ::testing::Test {
    TestFolder Folder;
    void SetUp() override {
        ASSERT_TRUE(OpenTestWindow(640, 400)) << SDL_GetError();
        SettleTestWindow();
        CasinoPause = NoPause;
        PlayerCredits = 100;
        QuitRequested = false;
        ScreenJustClosed = false;
        SeedRandom(424242);
        ClearScreen();
    }
    void TearDown() override {
        StopInputScript();
        CasinoPause = DelayMs;
        CasinoOpenHandheld = OpenHandheld;
        HandheldGameLoaded = false;
        QuitRequested = false;
        CloseTestWindow();
    }
};

// A row's text with the filling between words (full blocks) read as spaces.
std::string RowWords(int row) {
    std::string text = ScreenRowText(row);
    for (char& c : text)
        if (static_cast<uint8_t>(c) == 219) c = ' ';
    return text;
}

std::function<bool()> RowShows(int row, const std::string& text) {
    return [row, text] { return RowWords(row).find(text) != std::string::npos; };
}

// The net amount a result line shows.
double ResultAmount(const std::string& row) {
    if (row.find("BREAK EVEN") != std::string::npos) return 0;
    size_t lose = row.find("YOU LOSE "), win = row.find("YOU WIN ");
    if (lose != std::string::npos) return -std::stod(row.substr(lose + 9));
    return std::stod(row.substr(win + 8));
}

std::function<bool()> Credits(double amount) {
    return [amount] { return PlayerCredits == amount; };
}

}  // namespace

TEST_F(CasinoLoop, RouletteAChipOnRedSpunAndLeftByTheX) {
    std::string result;
    StartInputScript(
        {
            ClickAt(18, 23, ScreenShows(28, "CREDITS:")),  // red
            ClickAt(59, 14, Credits(95)),                  // SPIN
            // The click clears the result and leaves.
            ClickAt(78, 1, [&result] {
                if (RowWords(7).find("YOU ") == std::string::npos) return false;
                result = RowWords(7);
                return true;
            }),
        },
        3000);
    PlayRoulette();
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_TRUE(ScreenJustClosed);
    ASSERT_FALSE(result.empty());
    EXPECT_DOUBLE_EQ(PlayerCredits, 100 + ResultAmount(result));
}

TEST_F(CasinoLoop, RouletteChipsComeBackWhenLeftByEsc) {
    StartInputScript({
        ClickAt(30, 14, ScreenShows(28, "CREDITS:")),  // the 1
        ClickAt(20, 35, Credits(95)),                  // 19-36
        TapKey(SDLK_ESCAPE, Credits(90)),
    });
    PlayRoulette();
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_DOUBLE_EQ(PlayerCredits, 100);
}

TEST_F(CasinoLoop, BlackjackDealStandAndEsc) {
    std::string result;
    StartInputScript({
        ClickAt(39, 45, RowShows(20, "BLACKJACK PAYS")),  // DEAL
        ClickAt(49, 45, Credits(95)),                        // STAND
        TapKey(SDLK_ESCAPE, [&result] {
            if (RowWords(21).find("YOU ") == std::string::npos) return false;
            result = RowWords(21);
            return true;
        }),
    });
    PlayBlackjack();
    EXPECT_TRUE(InputScriptFinished());
    ASSERT_FALSE(result.empty());
    EXPECT_DOUBLE_EQ(PlayerCredits, 100 + ResultAmount(result));
}

TEST_F(CasinoLoop, BlackjackTypedBetThatIsTooLarge) {
    StartInputScript({
        ClickAt(24, 46, RowShows(20, "BLACKJACK PAYS")),  // BET: the text "5" to edit
        TapKey(SDLK_BACKSPACE),
        TapKey(SDLK_2),
        TapKey(SDLK_0),
        TapKey(SDLK_0),
        ClickAt(39, 45),                                     // ends the entry
        ClickAt(39, 45),                                     // DEAL
        TapKey(SDLK_ESCAPE, RowShows(21, "INSUFFICIENT CREDITS")),
    });
    PlayBlackjack();
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_DOUBLE_EQ(PlayerCredits, 100);
}

TEST_F(CasinoLoop, VideoPokerDealDrawAndQuitPaysTheCountUp) {
    StartInputScript({
        ClickAt(39, 45, ScreenShows(44, "CREDITS:")),  // DEAL
        ClickAt(39, 45, Credits(99)),                 // DRAW
        MoveMouseTo(60, 30),                          // off the button, so that its label shows
        ClickAt(72, 46, ScreenShows(45, "D E A L")),  // QUIT
    });
    PlayVideoPoker();
    EXPECT_TRUE(InputScriptFinished());
    // The row lit in the pay table (none for no win) names the hand paid.
    int won = 0, lit = 0;
    const int pays[10] = {0, 250, 50, 25, 9, 6, 4, 3, 2, 1};
    for (int rank = 1; rank <= 9; rank++)
        if (ColourAt(11, rank + 3) == 14) {
            won = pays[rank];
            lit++;
        }
    if (lit != 1) won = 0;  // no win leaves every name yellow
    EXPECT_DOUBLE_EQ(PlayerCredits, 99 + won);
}

TEST_F(CasinoLoop, SlotsSpinAndEscPaysTheRest) {
    StartInputScript({
        ClickAt(39, 45, ScreenShows(44, "CREDITS:")),
        TapKey(SDLK_ESCAPE, [] { return PlayerCredits != 100 && ColourAt(36, 45) == 14; }),
    });
    PlaySlotMachine();
    EXPECT_TRUE(InputScriptFinished());
    std::string row = ScreenRowText(39);
    size_t at = row.find("YOU WIN ");
    double won = at == std::string::npos ? 0 : std::stod(row.substr(at + 8));
    EXPECT_DOUBLE_EQ(PlayerCredits, 99 + won);
}

// c opens the handheld; a game loaded there ends the casino game at once,
// leaving the credits as loaded: chips on the table are not paid back.
TEST_F(CasinoLoop, AGameLoadedOnTheHandheldLeavesEachGameAtOnce) {
    struct Game {
        const char* Name;
        void (*Play)();
        int Row;
        const char* Shows;
        int ClickX, ClickY;  // a stake placed first
    };
    const Game games[] = {
        {"roulette", PlayRoulette, 28, "CREDITS:", 18, 23},
        {"blackjack", PlayBlackjack, 20, "BLACKJACK PAYS", 39, 45},
        {"video poker", PlayVideoPoker, 44, "CREDITS:", 39, 45},
        {"slots", PlaySlotMachine, 44, "CREDITS:", 39, 45},
    };
    for (const Game& g : games) {
        PlayerCredits = 100;
        ScreenJustClosed = false;
        CasinoOpenHandheld = HandheldThatLoadsAGame;
        ClearScreen();
        StartInputScript({
            ClickAt(g.ClickX, g.ClickY, RowShows(g.Row, g.Shows)),
            TapKey(SDLK_c, [] { return PlayerCredits < 100; }),
        });
        g.Play();
        EXPECT_TRUE(InputScriptFinished()) << g.Name;
        EXPECT_DOUBLE_EQ(PlayerCredits, 777) << g.Name;
        EXPECT_TRUE(ScreenJustClosed) << g.Name;
        StopInputScript();
    }
}
