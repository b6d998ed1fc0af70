// A new pilot walks from his ship to the commodity exchange of base 4, bumps
// its console, passes the palm scanner and trades grain by key and by click;
// the market file holds the lower stock, and his next visit finds it so.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scrambler.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "trade/exchange.h"
#include "trade/market.h"
#include "trade/marketlines.h"
#include "world/credits.h"

namespace {

using ExchangeRoad = ShellScreenTest;

// Walks to the exchange; the base then holds at least 500 units of grain,
// whatever a new game gave it.
ScriptStepRecord WalkToTheExchange(ConsoleWalk& walk) {
    return WalkToConsole(walk, [] { SetBaseStock(4, 1, 500); });
}

// The stock of commodity c at base b in the stored market.
int StoredStock(int base, int c) {
    std::string text;
    if (UnscrambleMarketText(text) != 0) return -1;
    std::vector<std::string> lines = SplitMarketText(text);
    std::size_t n = static_cast<std::size_t>(BaseLineNumber(base, c));
    return n <= lines.size() ? std::stoi(std::string(MarketField(lines[n - 1], 1))) : -1;
}

const std::string ListHeading = "COMMODITY            AMOUNT";

std::function<bool()> Holding(int units) {
    return [units] { return CargoUnits[1] == units && ScreenShows(8, ListHeading)(); };
}

// The plain scratch files ("temp0001.tmp" and its kin) lying in the game's folder.
std::vector<std::string> PlainScratchFilesLeft() {
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        if (std::string name = entry.path().filename().string(); name.rfind("temp", 0) == 0) left.push_back(name);
    return left;
}

}  // namespace

TEST_F(ExchangeRoad, ANewPilotTradesAtTheExchangeAndFindsTheStocksAsHeLeftThem) {
    ConsoleWalk walk{'C'};
    int stockBefore = -1, stockStored = -1, stockNextVisit = -1, unitsHeld = -1;
    std::vector<std::string> leftOnTheBase{"not looked"}, leftAfterTheGame{"not looked"};
    StartInputScript(
        NewPilotAlBo() + std::vector<ScriptStepRecord>{CloseWelcomePage(), WalkToTheExchange(walk), BumpTheConsole(walk)} +
            AnswerYes(walk) +
            std::vector<ScriptStepRecord>{
                ClickAt(38, 30, ScreenShows(8, "PLACE PALM ON")),  // the hand
                TapKey(SDLK_1, [&] {  // commodity 1 is selected
                    stockBefore = ExchangeStock[1];
                    return ScreenShows(8, ListHeading)();
                }),
                ClickAt(55, 3, Holding(1)),  // BUY 10
                {"Shift+1 sells one", Holding(11),
                 {KeyDownEvent(SDLK_LSHIFT), KeyDownEvent(SDLK_1), KeyUpEvent(SDLK_1), KeyUpEvent(SDLK_LSHIFT)}},
                ClickAt(27, 46, Holding(10)),  // SELL 1
                TapKey(SDLK_ESCAPE, Holding(9)),
                BumpTheConsole(walk),
            } +
            AnswerYes(walk) +
            std::vector<ScriptStepRecord>{
                ClickAt(38, 30,
                        [&] {
                            if (!ScreenShows(8, "PLACE PALM ON")()) return false;
                            stockStored = StoredStock(4, 1);
                            return true;
                        }),
                TapKey(SDLK_ESCAPE,
                       [&] {
                           stockNextVisit = ExchangeStock[1];
                           return ScreenShows(8, ListHeading)();
                       }),
            } +
            QuitThroughGameMenu([&] {
                if (!BaseLoopShows()()) return false;
                leftOnTheBase = PlainScratchFilesLeft();
                unitsHeld = CargoUnits[1];  // read while the game runs: its end leaves nothing of it
                return true;
            }) +
            std::vector<ScriptStepRecord>{{"the menu again",
                                           [&] {
                                               if (!ScreenShows(27, "L O A D   G A M E")()) return false;
                                               leftAfterTheGame = PlainScratchFilesLeft();
                                               return true;
                                           },
                                           {}}},
        2000);
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_EQ(9, unitsHeld);
    EXPECT_EQ(stockBefore - 9, stockStored);
    EXPECT_EQ(stockBefore - 9, stockNextVisit);
    // The exchange's price history in plain text goes when he leaves it.
    EXPECT_EQ(std::vector<std::string>{}, leftOnTheBase);
    EXPECT_EQ(std::vector<std::string>{}, leftAfterTheGame);
}
