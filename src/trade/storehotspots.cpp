/*
 * Hit-tests the mouse against fixed screen rectangles on the autodoc booth's and the store's pages
 * and returns the hotspot number under it, 0 for none. Each test overwrites the result, so where
 * rectangles overlap, the one tested last wins.
 */
#include "trade/storehotspots.h"

#include "platform/input.h"
#include "trade/autodoc.h"
#include "trade/storelists.h"
#include "trade/storeterminal.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalstate.h"
#include "world/onfootobjects.h"

namespace {

// Takes x1, x2, y1, y2 but passes them to MouseIn as x1, y1, x2, y2. A miss leaves any earlier hit
// in place.
void Test(uint8_t& result, uint8_t number, int x1, int x2, int y1, int y2) {
    if (MouseIn(x1, y1, x2, y2)) result = number;
}

// The SELL page's list by its source; -1 for a selection with no list.
int SellLength() {
    bool source = TerminalSelection >= SellBackpackSource && TerminalSelection <= SellEquippedSource;
    return source ? StoreSellListLength() : -1;
}

}  // namespace

uint8_t AutodocHotspot(uint8_t page) {
    uint8_t result = 0;
    // Pages above 1 have no hotspots at all.
    if (page > 1) return result;
    Test(result, QuitHotspot, 68, 78, 44, 48);
    if (page == 0) {
        Test(result, AutodocScanHotspot, 24, 56, 20, 32);
        return result;
    }
    for (int w = 1; w <= MaxPlayerWounds; w++) {
        const WoundRecord& wound = PlayerWounds[w];
        // A wound mark is a single cell; wounds of severity 0 are skipped.
        if (wound.Severity != 0 && MouseIn(wound.X, wound.Y, wound.X, wound.Y))
            result = static_cast<uint8_t>(WoundMarkHotspot + w);
    }
    return result;
}

uint8_t StoreHotspot(uint8_t page) {
    uint8_t result = 0;
    Test(result, QuitHotspot, 68, 78, 44, 48);
    bool buy = page == 0;
    // The BUY page counts TerminalRows; the SELL page counts its source's list, and -1 skips the
    // rows and arrows.
    int length = buy ? TerminalRowCount : SellLength();
    int rows = buy ? StoreBuyRowsShown : StoreSellRowsShown;
    int right = buy ? 64 : 66;
    // Row n covers screen rows 2n+11..2n+12 and is clickable only where a list entry fills it. For
    // example, with ListFirstRow 4 and length 5, only n 1 and 2 test.
    for (int n = 1; n <= rows && length >= 0; n++)
        if (ListFirstRow + n - 1 <= length) Test(result, static_cast<uint8_t>(StoreRowHotspot + n), 24, right, 2 * n + 11, 2 * n + 12);
    // All seven tab rectangles are tested on both pages; tab t spans rows 5t+6..5t+10.
    for (int t = 1; t <= AllSection; t++) Test(result, static_cast<uint8_t>(StoreFirstTabHotspot + t - 1), 4, 19, 5 * t + 6, 5 * t + 10);
    Test(result, StoreBuyHotspot, 36, 48, 5, 8);
    Test(result, StoreSellHotspot, 55, 68, 5, 8);
    if (length < 0) return result;
    int x = buy ? 68 : 69, up = buy ? 14 : 20;
    if (ListFirstRow > 1) Test(result, StoreUpHotspot, x, x + 4, up, up + 4);
    // The down arrow is offered only while entries lie past the last shown row.
    if (ListFirstRow + rows - 1 < length) Test(result, StoreDownHotspot, x, x + 4, up + 6, up + 10);
    return result;
}
