// The equipment dealer in the terminal's loop, in the real window and driven
// by scripted input: the scanner, the tabs, the scroll buttons and the wheel,
// a button held down, a purchase placed on the drawing, Esc during a
// placement, and the ban.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "dealerfixture.h"
#include "inputscript.h"
#include "platform/runstate.h"
#include "testenv.h"
#include "testwindow.h"
#include "trade/baseterminal.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/playerstate.h"
#include "world/ships.h"

namespace {

struct DealerTerminal : DealerTest {
    TestFolder Folder;
    void SetUp() override {
        ASSERT_TRUE(OpenTestWindow(640, 400)) << SDL_GetError();
        SettleTestWindow();
        DealerTest::SetUp();
        OnBase = true;
        BannedFromBase.Fill(0);
        QuitRequested = false;
        ScreenJustClosed = false;
        TerminalPage = 0;
    }
    void TearDown() override {
        StopInputScript();
        OnBase = false;
        BannedFromBase.Fill(0);
        QuitRequested = false;
        DealerTest::TearDown();
        CloseTestWindow();
    }
};

const std::string Scanner = "PLACE PALM ON";
const std::string Credits = "CREDITS : ";

std::function<bool()> First(int row) {
    return [row] { return ListFirstRow == row && ScreenShows(3, Credits)(); };
}

}  // namespace

TEST_F(DealerTerminal, TheTabsTheScrollButtonsAndTheWheelMoveTheList) {
    StartInputScript({
        ClickAt(38, 30, ScreenShows(8, Scanner)),
        ClickAt(25, 35, ScreenShows(3, Credits)),  // MORE
        {"wheel down", First(2), {WheelEvent(-1)}},
        {"wheel down", First(3), {WheelEvent(-1)}},
        ClickAt(14, 35, First(4)),  // BACK
        {"wheel up", First(3), {WheelEvent(1)}},
        ClickAt(15, 7, First(2)),   // SELL: back to the first row
        ClickAt(25, 45, [] { return SellTabActive && ListFirstRow == 1; }),  // MORE: the list is short
        ClickAt(26, 7, [] { return SellTabActive && ListFirstRow == 1; }),   // REPAIR
        TapKey(SDLK_ESCAPE, [] { return RepairTabActive && ScreenShows(26, "NOTHING TO REPAIR")(); }),
    });
    RunBaseTerminal(EquipmentDealerTerminal);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_TRUE(ScreenJustClosed);
}

TEST_F(DealerTerminal, AHeldButtonActsAtOnceThenAfter25PollsThenEvery4) {
    std::vector<int> changes;
    int lastFirst = 1, held = 0;
    StartInputScript({
        ClickAt(38, 30, ScreenShows(8, Scanner)),
        MoveMouseTo(25, 35, ScreenShows(3, Credits)),
        {"hold MORE", MouseOn(25, 35), {ButtonEvent(true, 25, 35)}},
        {"watch", [&] {
             held++;
             if (ListFirstRow != lastFirst) changes.push_back(held - 1), lastFirst = ListFirstRow;
             return held > 40;
         }, {ButtonEvent(false, 25, 35)}},
        TapKey(SDLK_ESCAPE),
    });
    RunBaseTerminal(EquipmentDealerTerminal);
    EXPECT_TRUE(InputScriptFinished());
    // The press acts in the poll that delivers it, before the first watch.
    EXPECT_EQ((std::vector<int>{0, 25, 29, 33, 37}), changes);
}

TEST_F(DealerTerminal, APurchaseIsPlacedOnTheDrawingAndEscDropsAWaitingOne) {
    // Hull 1 at Basin: row 7 of the BUY list is the Laser, on line 27.
    StartInputScript({
        ClickAt(38, 30, ScreenShows(8, Scanner)),
        ClickAt(20, 27, ScreenShows(27, "Laser")),
        TapKey(SDLK_ESCAPE, [] { return TerminalSelection == 5 && ScreenShows(4, "SELECT PLACEMENT")(); }),
        ClickAt(20, 27, [] { return TerminalSelection == 0 && ScreenShows(3, Credits)(); }),
        ClickAt(57, 9, [] { return TerminalSelection == 5; }),  // gun 1
        TapKey(SDLK_ESCAPE, ScreenShows(4, "ITEM BOUGHT")),
    });
    RunBaseTerminal(EquipmentDealerTerminal);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ(1, Fighters[0].GunType[1]);
    EXPECT_EQ(2500, PlayerCredits);
    EXPECT_EQ(0, TerminalSelection);
}

TEST_F(DealerTerminal, ABannedPlayerPassesTheScannerAndMayOnlyLeave) {
    BannedFromBase[4] = 3;
    StartInputScript({
        ClickAt(38, 30, ScreenShows(8, Scanner)),
        ClickAt(15, 7, ScreenShows(22, "You are banned from this base.")),  // SELL: nothing
        {"the wheel", {}, {WheelEvent(-1)}},
        ClickAt(20, 15),  // the first row: nothing
        ClickAt(70, 46, [] { return InputScriptPolls() > 0; }),  // QUIT
    });
    RunBaseTerminal(EquipmentDealerTerminal);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_TRUE(BuyTabActive);
    EXPECT_EQ(1, ListFirstRow);
    EXPECT_EQ(3500, PlayerCredits);
    EXPECT_EQ(0, TerminalSelection);
}
