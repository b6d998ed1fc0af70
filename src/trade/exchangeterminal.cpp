/*
 * Turns keys, hotspot presses and the mouse wheel on the exchange page into selection moves, view
 * changes, purchases and sales. The commodity selection (TerminalSelection) scrolls inside a
 * window starting at ListFirstRow, and the cargo selection (CargoSelectedRow) inside a four-row
 * window starting at CargoFirstRow; both lists wrap at their ends. Keyboard moves and view changes
 * re-read the graph line while a graph is shown, so the graph follows the selection. Purchases go
 * through BuyCommodity and sales through SellFromSelectedCargoRow, which both rebuild the rows.
 */
#include "trade/exchangeterminal.h"

#include <algorithm>

#include "platform/input.h"
#include "trade/exchange.h"
#include "trade/exchangefile.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/onfootobjects.h"

namespace {

constexpr uint8_t LastFirstRow = CommodityCount - CommodityRowsShown + 1;  // 32
// While a list key is held, it repeats on every fifth call of ExchangeKeys.
constexpr uint8_t ListKeyRepeat = 5;

bool GraphShown() { return SellTabActive || RepairTabActive; }

void FollowWithGraph() {
    if (GraphShown()) ReadGraphLine(SellTabActive);
}

// Digits 1, 2 and 3 stand for the three counts, and Shift turns a purchase into a sale; only the
// first digit held acts.
bool QuantityKeys(uint16_t buy[3]) {
    for (int i = 0; i < 3; i++) {
        if (!DigitHeld(i + 1)) continue;
        if (ShiftHeld())
            SellFromSelectedCargoRow(buy[i]);
        else
            BuyCommodity(TerminalSelection, buy[i]);
        return true;
    }
    return false;
}

bool ListKeys() {
    if (KeyHeld[KeyHome]) CargoUp();
    else if (KeyHeld[KeyEnd]) CargoDown();
    else if (KeyHeld[KeyPageUp]) CommodityUp();
    else if (KeyHeld[KeyPageDown]) CommodityDown();
    else return false;
    return true;
}

}  // namespace

void OpenExchangePage() {
    TerminalPage = 1;
    TerminalSelection = 1;
    CargoFirstRow = 1;
    CargoSelectedRow = 1;
    BuildExchangeRows();
}

void CommodityUp() {
    if (TerminalSelection > 1) {
        TerminalSelection--;
        // The window scrolls up once the selection passes its top; from commodity 1 the selection
        // wraps to the last, with the window at its final position.
        if (ListFirstRow > TerminalSelection) ListFirstRow--;
    } else {
        TerminalSelection = CommodityCount;
        ListFirstRow = LastFirstRow;
    }
    FollowWithGraph();
}

void CommodityDown() {
    if (TerminalSelection < CommodityCount) {
        TerminalSelection++;
        // The selection is kept within the nine rows that start at ListFirstRow.
        if (ListFirstRow + 8 < TerminalSelection) ListFirstRow++;
    } else {
        TerminalSelection = 1;
        ListFirstRow = 1;
    }
    FollowWithGraph();
}

void CargoUp() {
    if (CargoSelectedRow > 1) {
        CargoSelectedRow--;
        if (CargoFirstRow > CargoSelectedRow) CargoFirstRow--;
    } else if (TerminalRowCount > 1) {
        CargoSelectedRow = TerminalRowCount;
        // With more rows than the window shows, the last row is put at the bottom; 7 rows give a
        // first row of 4.
        if (TerminalRowCount > CargoRowsShown) CargoFirstRow = static_cast<uint8_t>(TerminalRowCount - 3);
    }
}

void CargoDown() {
    if (CargoSelectedRow < TerminalRowCount) {
        CargoSelectedRow++;
        if (CargoFirstRow + 3 < CargoSelectedRow) CargoFirstRow++;
    } else {
        CargoSelectedRow = 1;
        CargoFirstRow = 1;
    }
}

void ChooseExchangeView(ExchangeView view) {
    BuyTabActive = view == ListView;
    SellTabActive = view == LocalGraphView;
    RepairTabActive = view == IndexGraphView;
    FollowWithGraph();
}

void SellFromSelectedCargoRow(uint16_t count) {
    int r = ExchangeCargoFirstRow - 1 + CargoSelectedRow;
    if (CargoSelectedRow < 1 || !TerminalRows.Holds(r)) return;
    const ItemRecord& row = TerminalRows[r];
    // A larger count is capped by the row's units; SellCommodity also stops on its own when the
    // stock or cargo runs out.
    uint16_t units = count == 1 ? 1 : std::min(row.Amount, count);
    SellCommodity(static_cast<uint8_t>(std::min<uint16_t>(row.Code, 255)), row.Slot, units);
}

void ExchangeKeys(ExchangeKeyState& keys) {
    // Releasing every list key makes the counter ready, so a new press acts at once.
    if (keys.RepeatCounter < ListKeyRepeat) keys.RepeatCounter++;
    if (!KeyHeld[KeyHome] && !KeyHeld[KeyEnd] && !KeyHeld[KeyPageUp] && !KeyHeld[KeyPageDown]) keys.RepeatCounter = ListKeyRepeat;
    // A quantity key acts once per press, then must be released before it acts again.
    if (!DigitHeld(1) && !DigitHeld(2) && !DigitHeld(3)) keys.QuantityReleased = true;
    uint16_t counts[3] = {1, 10, 100};
    if (keys.QuantityReleased && QuantityKeys(counts)) keys.QuantityReleased = false;
    if (KeyHeld[KeyF1]) ChooseExchangeView(ListView);
    if (KeyHeld[KeyF1 + 1]) ChooseExchangeView(LocalGraphView);
    if (KeyHeld[KeyF1 + 2]) ChooseExchangeView(IndexGraphView);
    if (keys.RepeatCounter == ListKeyRepeat && ListKeys()) keys.RepeatCounter = 0;
}

bool ExchangePress(uint8_t h) {
    switch (h) {
    case QuitHotspot: return true;
    case ListHotspot: ChooseExchangeView(ListView); break;
    case LocalGraphHotspot: ChooseExchangeView(LocalGraphView); break;
    case IndexGraphHotspot: ChooseExchangeView(IndexGraphView); break;
    case Buy1Hotspot: BuyCommodity(TerminalSelection, 1); break;
    case Buy10Hotspot: BuyCommodity(TerminalSelection, 10); break;
    case Buy100Hotspot: BuyCommodity(TerminalSelection, 100); break;
    case Sell1Hotspot:
    case Sell10Hotspot:
    case Sell100Hotspot:
        // The SELL buttons do nothing while the hold is empty.
        if (CargoUnitsUsed() > 0) SellFromSelectedCargoRow(h == Sell1Hotspot ? 1 : h == Sell10Hotspot ? 10 : 100);
        break;
    case CommodityUpHotspot: CommodityUp(); break;
    case CommodityDownHotspot: CommodityDown(); break;
    case CargoUpHotspot: CargoUp(); break;
    case CargoDownHotspot: CargoDown(); break;
    default:
        // Row hotspots count from 1 within the visible window; with ListFirstRow 5, the third row
        // selects commodity 7.
        if (h > CommodityRowHotspot && h <= CommodityRowHotspot + CommodityRowsShown)
            TerminalSelection = static_cast<uint8_t>(h - CommodityRowHotspot + ListFirstRow - 1);
        else if (h > CargoRowHotspot && h <= CargoRowHotspot + CargoRowsShown)
            CargoSelectedRow = static_cast<uint8_t>(h - CargoRowHotspot + CargoFirstRow - 1);
        break;
    }
    // Only the quit hotspot returns true.
    return false;
}

void ExchangeWheel() {
    bool up = KeyHeld[KeyWheelUp], down = KeyHeld[KeyWheelDown];
    // The wheel moves the commodity list over the upper window and the cargo list over the lower
    // one.
    if (MouseIn(2, 2, 77, 28)) {
        if (up) CommodityUp();
        else if (down) CommodityDown();
    } else if (MouseIn(2, 31, 77, 47)) {
        if (up) CargoUp();
        else if (down) CargoDown();
    }
}
