/*
 * Turns a press on the dealer page into an action: a tab switch, a scroll of one row, or a buy,
 * sell or repair of a shown row. All of these work through the shared terminal state.
 */
#include "trade/dealerterminal.h"

#include "trade/dealerhotspots.h"
#include "trade/equipmentdealer.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalstate.h"
#include "world/onfootobjects.h"

namespace {

void ChooseTab(bool& tab) {
    if (tab) return;
    // Choosing a new tab clears all three flags and scrolls to the top. Pressing the tab that is
    // already active keeps its scroll position.
    BuyTabActive = SellTabActive = RepairTabActive = false;
    tab = true;
    ListFirstRow = 1;
}

void ScrollBack() {
    if (ListFirstRow > 1) ListFirstRow--;
}

void ScrollMore() {
    if (ListFirstRow + DealerRowsShown() - 1 < TerminalRowCount) ListFirstRow++;
}

}  // namespace

bool DealerPress(uint8_t hotspot) {
    // A press while an item waits always ends the wait, because PlaceEquipment clears
    // TerminalSelection whether or not a mount was hit. The hotspot then still acts below.
    if (TerminalSelection > 0) PlaceEquipment();
    switch (hotspot) {
    case QuitHotspot: return true;
    case BuyTabHotspot: ChooseTab(BuyTabActive); break;
    case SellTabHotspot: ChooseTab(SellTabActive); break;
    case RepairTabHotspot: ChooseTab(RepairTabActive); break;
    case BackHotspot: ScrollBack(); break;
    case MoreHotspot: ScrollMore(); break;
    default: {
        // Mount hotspots fall through here. Row hotspots are 201..214, and the row passed on is
        // numbered from 1 within the shown rows.
        if (hotspot <= DealerRowHotspot || hotspot > DealerRowHotspot + OtherRowsShown) break;
        uint8_t row = static_cast<uint8_t>(hotspot - DealerRowHotspot);
        if (BuyTabActive) BuyEquipment(row);
        else if (SellTabActive) SellEquipment(row);
        else if (RepairTabActive) RepairEquipment(row);
    }
    }
    return false;
}

void DealerWheel(bool up) {
    if (up) ScrollBack();
    else ScrollMore();
}

bool CancelPlacement() {
    if (TerminalSelection == 0) return false;
    TerminalSelection = 0;
    return true;
}
