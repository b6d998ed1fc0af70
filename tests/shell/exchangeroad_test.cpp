// A new pilot walks from his ship to the commodity exchange of base 4, bumps
// its console, passes the palm scanner and trades grain by key and by click;
// the market file holds the lower stock, and his next visit finds it so.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <queue>
#include <string>
#include <vector>

#include "onfoot/onfootworld.h"
#include "platform/options.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "trade/exchange.h"
#include "trade/market.h"
#include "trade/marketlines.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

using ExchangeRoad = ShellScreenTest;

constexpr SDL_Keycode WalkKeys[4] = {SDLK_UP, SDLK_RIGHT, SDLK_DOWN, SDLK_LEFT};
constexpr int StepX[4] = {0, 1, 0, -1};
constexpr int StepY[4] = {-1, 0, 1, 0};

bool Passable(int x, int y) {
    if (!IsOnWalkingMap(x, y)) return false;
    const BaseFieldRecord& cell = WalkingMap[x][y];
    bool free = cell.Occupant == 255 || (x == PlayerX && y == PlayerY);
    return (cell.Walkable || cell.IsDoor) && free;
}

bool IsExchangeConsole(int x, int y) {
    return IsOnWalkingMap(x, y) && WalkingMap[x][y].Kind == 'C' && !WalkingMap[x][y].Walkable;
}

// The walk to the nearest exchange console, planned afresh at every poll round
// whoever stands in the way: the arrow key of the first step, or the key that
// bumps the console once the player stands beside it. -1 when no way is left.
struct ExchangeWalk {
    SDL_Keycode Held = 0;
    int Next = -1;      // arrow index of the next step
    bool Beside = false;
    int Bump = -1;      // arrow index toward the console

    void Plan() {
        std::array<std::array<int, WalkingMapHeight + 2>, WalkingMapWidth + 2> first{};
        for (auto& column : first) column.fill(-2);
        std::queue<std::pair<int, int>> open;
        first[PlayerX][PlayerY] = -1;
        open.push({PlayerX, PlayerY});
        Next = -1;
        Beside = false;
        while (!open.empty()) {
            auto [x, y] = open.front();
            open.pop();
            for (int d = 0; d < 4; d++) {
                if (IsExchangeConsole(x + StepX[d], y + StepY[d])) {
                    Next = first[x][y];
                    Beside = Next == -1;
                    Bump = d;
                    return;
                }
            }
            for (int d = 0; d < 4; d++) {
                int nx = x + StepX[d], ny = y + StepY[d];
                if (!Passable(nx, ny) || first[nx][ny] != -2) continue;
                first[nx][ny] = first[x][y] == -1 ? d : first[x][y];
                open.push({nx, ny});
            }
        }
    }
    void Hold(SDL_Keycode key) {
        if (Held == key) return;
        SDL_Event e;
        if (Held != 0) e = KeyUpEvent(Held), SDL_PushEvent(&e);
        if (key != 0) e = KeyDownEvent(key), SDL_PushEvent(&e);
        Held = key;
    }
};

// Walks while it plans a step; ready once the player stands beside a console.
// The base then holds at least 500 units of grain, whatever a new game gave it.
ScriptStepRecord WalkToTheExchange(ExchangeWalk& walk) {
    return {"walk to the exchange", [&walk] {
                if (!BaseLoopShows()()) return false;
                walk.Plan();
                walk.Hold(walk.Beside || walk.Next < 0 ? 0 : WalkKeys[walk.Next]);
                if (walk.Beside) SetBaseStock(4, 1, 500);
                return walk.Beside;
            }, {}};
}

// Walks into the console; the question "Use computer terminal?" takes it.
ScriptStepRecord BumpTheConsole(ExchangeWalk& walk) {
    return {"bump the console", [&walk] {
                if (!BaseLoopShows()()) return false;
                walk.Hold(WalkKeys[walk.Bump]);
                return true;
            }, {}};
}

std::vector<ScriptStepRecord> AnswerYes(ExchangeWalk& walk) {
    return {{"Yes", [&walk] {
                 if (!ScreenShows(21, "Use computer terminal?")()) return false;
                 walk.Hold(0);
                 return true;
             }, {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}}};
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
    ResumeSlot = 0;
    ExchangeWalk walk;
    int stockBefore = -1, stockStored = -1, stockNextVisit = -1;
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
    EXPECT_EQ(9, CargoUnits[1]);
    EXPECT_EQ(stockBefore - 9, stockStored);
    EXPECT_EQ(stockBefore - 9, stockNextVisit);
    // The exchange's price history in plain text goes when he leaves it.
    EXPECT_EQ(std::vector<std::string>{}, leftOnTheBase);
    EXPECT_EQ(std::vector<std::string>{}, leftAfterTheGame);
}
