// The exchange's part of the terminal loop as tables of (state, input) to
// (selection, view, trade): the selections with their wraps, the keys with
// their repeat and latch, the buttons and the wheel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "marketfixture.h"
#include "platform/input.h"
#include "testenv.h"
#include "trade/exchange.h"
#include "trade/exchangefile.h"
#include "trade/exchangeterminal.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/onfootobjects.h"

namespace {

// Every test starts on an opened exchange page where each commodity has 1000 in stock and no key
// is held. TearDown clears the keys again, so a held key cannot carry into the next test.
struct ExchangeFlow : MarketTest {
    void SetUp() override {
        MarketTest::SetUp();
        PrepareExchange(5, 1e6);  // a hold of 250
        ExchangeStock.Fill(1000);
        OpenExchangePage();
        ClearKeys();
    }
    void TearDown() override {
        ClearKeys();
        MarketTest::TearDown();
    }
    // Replaces the whole key state for one frame. Every key is released first, so the frame holds
    // exactly the listed keys, and an empty list means all keys are up.
    static void Hold(std::vector<int> keys) {
        ClearKeys();
        for (int k : keys) KeyHeld[k] = true;
    }
    // Puts 20 units of each of commodities 1 to rows into the hold, then rebuilds the exchange
    // rows so the cargo list has that many rows. With rows 0 only the rebuild runs.
    static void GiveCargo(int rows) {
        for (int c = 1; c <= rows; c++) CargoUnits[c] = 20;
        BuildExchangeRows();
    }
};

constexpr int Digit(int d) { return KeyDigit0 + d; }

}  // namespace

// Each case reads as the selection and first shown row before, the direction, then both after. The
// cases show a nine-row window: down from 9 with row 1 first goes to 10 and scrolls the first row
// to 2, while 8 to 9 keeps it at 1. Up from 1 wraps to 40 with 32 first, the last nine rows.
TEST_F(ExchangeFlow, TheCommoditySelectionWraps) {
    struct Case {
        uint8_t selected, first;
        bool down;
        uint8_t selectedAfter, firstAfter;
    } cases[] = {
        {1, 1, false, 40, 32}, {40, 32, true, 1, 1}, {5, 5, false, 4, 4},  {6, 5, false, 5, 5},
        {9, 1, true, 10, 2},   {8, 1, true, 9, 1},   {20, 12, true, 21, 13},
    };
    for (const Case& c : cases) {
        TerminalSelection = c.selected;
        ListFirstRow = c.first;
        if (c.down) CommodityDown();
        else CommodityUp();
        EXPECT_EQ(c.selectedAfter, TerminalSelection) << int(c.selected) << (c.down ? " down" : " up");
        EXPECT_EQ(c.firstAfter, ListFirstRow) << int(c.selected) << (c.down ? " down" : " up");
    }
}

TEST_F(ExchangeFlow, TheCargoSelectionWraps) {
    struct Case {
        int rows;
        uint8_t selected, first;
        bool down;
        uint8_t selectedAfter, firstAfter;
    } cases[] = {
        {6, 1, 1, false, 6, 3}, {3, 1, 1, false, 3, 1}, {1, 1, 1, false, 1, 1}, {1, 1, 1, true, 1, 1},
        {6, 6, 3, true, 1, 1},  {6, 4, 1, true, 5, 2},  {6, 3, 3, false, 2, 2}, {0, 1, 1, true, 1, 1},
    };
    for (const Case& c : cases) {
        // SetUp runs again for each case, so every case starts from a fresh page and hold. The
        // cases show a four-row cargo window: with six rows, up from 1 wraps to 6 with row 3
        // first, and down from 4 with row 1 first goes to 5 and scrolls to 2. With one row or none
        // the selection stays at 1.
        SetUp();
        GiveCargo(c.rows);
        CargoSelectedRow = c.selected;
        CargoFirstRow = c.first;
        if (c.down) CargoDown();
        else CargoUp();
        EXPECT_EQ(c.selectedAfter, CargoSelectedRow) << c.rows << " rows, " << int(c.selected) << (c.down ? " down" : " up");
        EXPECT_EQ(c.firstAfter, CargoFirstRow) << c.rows << " rows, " << int(c.selected) << (c.down ? " down" : " up");
    }
}

TEST_F(ExchangeFlow, AHeldListKeyRepeatsEveryFifthFrame) {
    ExchangeKeyState keys;
    std::vector<int> moved;
    // Page Down is held for twelve frames and the selection moves only on frames 1, 6 and 11. The
    // first frame acts at once, and the key state carried in keys spaces each repeat five frames
    // later.
    for (int frame = 1; frame <= 12; frame++) {
        uint8_t before = TerminalSelection;
        Hold({KeyPageDown});
        ExchangeKeys(keys);
        if (TerminalSelection != before) moved.push_back(frame);
    }
    EXPECT_EQ((std::vector<int>{1, 6, 11}), moved);
    // Let go, and the next press acts at once.
    Hold({});
    ExchangeKeys(keys);
    Hold({KeyPageUp});
    ExchangeKeys(keys);
    EXPECT_EQ(3, TerminalSelection);
    GiveCargo(3);
    // End comes straight after Page Up, with no frame of released keys in between, and leaves the
    // cargo selection on row 1. After an empty frame, End steps it down to 2 and Home steps it
    // back to 1.
    Hold({KeyEnd});
    ExchangeKeys(keys);
    EXPECT_EQ(1, CargoSelectedRow);  // the counter had just gone to 0
    Hold({});
    ExchangeKeys(keys);
    Hold({KeyEnd});
    ExchangeKeys(keys);
    EXPECT_EQ(2, CargoSelectedRow);
    Hold({});
    ExchangeKeys(keys);
    Hold({KeyHome});
    ExchangeKeys(keys);
    EXPECT_EQ(1, CargoSelectedRow);
}

TEST_F(ExchangeFlow, QuantityKeysTradeOncePerPress) {
    // Frames of held keys and the units in the hold after each.
    struct Frame {
        std::vector<int> keys;
        uint16_t hold;
    };
    std::vector<Frame> frames = {
        {{Digit(2)}, 0},                       // not yet released since the page opened
        {{}, 0},
        {{Digit(2)}, 10},
        {{Digit(2)}, 10},                      // held: once
        {{Digit(2), Digit(3)}, 10},            // another key while one is held: nothing
        {{Digit(3)}, 10},
        {{}, 10},
        {{Digit(3)}, 110},
        {{}, 110},
        {{Digit(1), KeyLeftShift}, 109},       // Shift sells from the selected row
        {{}, 109},
        {{Digit(3), KeyRightShift}, 9},        // at most what the row holds, up to 100
        {{}, 9},
        {{Digit(2), KeyLeftShift}, 0},
    };
    ExchangeKeyState keys;
    // With commodity 9 selected, every trade lands in CargoUnits[9]. By the frames, digits 1, 2
    // and 3 trade 1, 10 and 100 units. The last Shift sale of 10 against the 9 held empties the
    // row to 0.
    TerminalSelection = 9;
    int n = 0;
    for (const Frame& f : frames) {
        Hold(f.keys);
        ExchangeKeys(keys);
        EXPECT_EQ(f.hold, CargoUnits[9]) << "frame " << ++n;
    }
}

TEST_F(ExchangeFlow, FunctionKeysChooseTheView) {
    // A snapshot of 80 empty lines, the line count a load writes, is put at its name before any
    // view key is pressed.
    WriteWholeFile(ExchangeSnapshotFile, std::string(80, '\n'));
    ExchangeKeyState keys;
    struct Case {
        int key;
        bool list, local, index;
    } cases[] = {{KeyF1 + 1, false, true, false}, {KeyF1 + 2, false, false, true}, {KeyF1, true, false, false}};
    // After each function key exactly one view flag is set: F2 turns on the local view, F3 the
    // index and F1 the list.
    for (const Case& c : cases) {
        Hold({c.key});
        ExchangeKeys(keys);
        EXPECT_EQ(c.list, BuyTabActive) << c.key;
        EXPECT_EQ(c.local, SellTabActive) << c.key;
        EXPECT_EQ(c.index, RepairTabActive) << c.key;
    }
}

TEST_F(ExchangeFlow, ButtonsAndRows) {
    GiveCargo(6);
    ListFirstRow = 3;
    CargoFirstRow = 2;
    // Only QUIT makes ExchangePress return true; a row press returns false.
    EXPECT_TRUE(ExchangePress(QuitHotspot));
    // A row hotspot counts from the first row shown, giving first + offset - 1. Offset 9 with
    // ListFirstRow 3 selects commodity 11, and offset 4 with CargoFirstRow 2 selects cargo row 5.
    EXPECT_FALSE(ExchangePress(CommodityRowHotspot + 9));
    EXPECT_EQ(11, TerminalSelection);
    ExchangePress(CargoRowHotspot + 4);
    EXPECT_EQ(5, CargoSelectedRow);
    ExchangePress(Buy10Hotspot);
    EXPECT_EQ(10, CargoUnits[11]);
    ExchangePress(Sell100Hotspot);  // row 5: commodity 5's 20 units
    EXPECT_EQ(0, CargoUnits[5]);
    ExchangePress(CommodityDownHotspot);
    EXPECT_EQ(12, TerminalSelection);
    ExchangePress(CargoUpHotspot);
    EXPECT_EQ(4, CargoSelectedRow);
}

TEST_F(ExchangeFlow, SellButtonsNeedCargoInTheHold) {
    // An empty hold: the SELL buttons do nothing, even on a row a market event
    // made look traded.
    TerminalRowCount = 1;
    // The row count says one row and TerminalRows[41] gets a record with 5 in its last field. With
    // no cargo held, neither the button nor the direct sell call moves the stock or the credits
    // from SetUp's 1000 and 1e6.
    TerminalRows[41] = ItemRecord{"", 0, 0, 0, 5};
    ExchangePress(Sell1Hotspot);
    SellFromSelectedCargoRow(1);
    EXPECT_EQ(1000, ExchangeStock[1]);
    EXPECT_EQ(1e6, PlayerCredits);
}

TEST_F(ExchangeFlow, TheWheelMovesTheListUnderThePointer) {
    GiveCargo(3);
    struct Case {
        int x, y, wheel;
        uint8_t selection, cargo;
    } cases[] = {
        {40, 15, KeyWheelDown, 2, 1}, {2, 2, KeyWheelUp, 1, 1},    {77, 28, KeyWheelUp, 40, 1},
        {40, 31, KeyWheelDown, 40, 2}, {77, 47, KeyWheelUp, 40, 1}, {40, 29, KeyWheelUp, 40, 1},
        {1, 15, KeyWheelUp, 40, 1},   {40, 48, KeyWheelUp, 40, 1},
    };
    // Each case turns the wheel once with the pointer on a cell, starting from the selections the
    // previous case left. A turn over the commodity list moves its selection, wrapping 1 up to 40,
    // and a turn over the cargo list moves the cargo row. At (40,29), (1,15) and (40,48) neither
    // selection changes.
    for (const Case& c : cases) {
        MouseX = c.x;
        MouseY = c.y;
        Hold({c.wheel});
        ExchangeWheel();
        EXPECT_EQ(c.selection, TerminalSelection) << c.x << "," << c.y;
        EXPECT_EQ(c.cargo, CargoSelectedRow) << c.x << "," << c.y;
    }
}
