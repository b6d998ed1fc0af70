/*
 * Draws the whole store page on each call: frame, tabs, list rows, a hovered item's description, a
 * timed status box, credits, scroll arrows and the QUIT box. The order in DrawStorePage matters
 * because later elements paint over earlier ones. BuyTabActive and TerminalSelection choose
 * labels, geometry and where rows come from. Highlights come from Hot(), which asks the terminal's
 * hotspot test again for each element. Rows and tabs sit on the same rectangles that StoreHotspot
 * tests, so moving one needs the other moved.
 */
#include "trade/storescreen.h"

#include <algorithm>
#include <string>

#include "platform/screen.h"
#include "trade/storelists.h"
#include "trade/storeterminal.h"
#include "trade/storeadverts.h"
#include "trade/terminaldescriptions.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalscreen.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/texthelpers.h"

namespace {

std::string HorizontalRule(int n) { return std::string(static_cast<std::size_t>(n), static_cast<char>(HorizontalLine)); }
// n rule characters between two corners: n + 2 cells wide.
std::string Corners(uint8_t left, int n, uint8_t right) {
    return static_cast<char>(left) + HorizontalRule(n) + static_cast<char>(right);
}

// The horizontal loop draws the corners, so the side columns skip the top and bottom rows.
void DottedRect(int x1, int x2, int y1, int y2) {
    for (int x = x1; x <= x2; x++) {
        PutCell(x, y1, Green, Dot);
        PutCell(x, y2, Green, Dot);
    }
    DrawColumn(x1, y1 + 1, y2 - 1, Green, Dot);
    DrawColumn(x2, y1 + 1, y2 - 1, Green, Dot);
}

uint8_t Hot() { return TerminalHotspot(StoreTerminal, StoreHotspotPage()); }
uint8_t Lit(bool on) { return on ? LightGreen : Green; }

void DrawAdvertBox() {
    // The bottom rule at row 7 runs columns 0..29, and column 29 closes rows 1..6, framing the
    // advert drawn after it.
    WriteText(0, 7, White, Corners(195, 28, 217));
    PutCell(29, 0, White, 194);
    DrawColumn(29, 1, 6, White, VerticalLine);
    DrawStoreAdvert();
}

// The lower right corner stays open for the QUIT box.
void DrawMainFrame() {
    // The top rule spans columns 20..75. The right wall stops at row 41, where the QUIT box's edge
    // (columns 65..75, then down column 65) takes over, and the bottom rule ends at column 65.
    WriteText(20, 9, LightGreen, Corners(218, 54, 191));
    DrawColumn(20, 10, 46, LightGreen, VerticalLine);
    DrawColumn(75, 10, 41, LightGreen, VerticalLine);
    WriteText(20, 47, LightGreen, Corners(192, 44, 217));
    WriteText(65, 42, LightGreen, Corners(218, 9, 217));
    DrawColumn(65, 43, 46, LightGreen, VerticalLine);
}

const char* TabLabel(int i) {
    // Indexed by section or source number 0..7; index 0 and the SELL page's unused numbers hold
    // empty labels.
    static const char* const Buy[] = {"", "ARMOR", "MELEE WEAPONS", "GUNS", "RIFLES", "AMMUNITION", "MISCELLANEOUS", "A L L"};
    static const char* const Sell[] = {"", "", "", "BACKPACK", "LOCKER", "EQUIPPED", "", ""};
    return BuyTabActive ? Buy[i] : Sell[i];
}

void DrawSectionTabs() {
    int first = BuyTabActive ? ArmorSection : SellBackpackSource;
    int last = BuyTabActive ? AllSection : SellEquippedSource;
    uint8_t hot = Hot();
    for (int i = first; i <= last; i++) {
        // A tab is lit when it is selected or when the hotspot equals its number + 1.
        uint8_t colour = Lit(TerminalSelection == i || hot == i + 1);
        // Tab i fills rows 5i+6..5i+10; tab 1, for example, fills rows 11..15.
        WriteText(4, 5 * i + 6, colour, static_cast<char>(218) + HorizontalRule(15));
        DrawColumn(4, 5 * i + 7, 5 * i + 9, colour, VerticalLine);
        WriteText(4, 5 * i + 10, colour, static_cast<char>(192) + HorizontalRule(15));
        WriteText(6, 5 * i + 8, colour, TabLabel(i));
    }
    int s = TerminalSelection;
    if (s < first || s > last) return;
    // Opens the main frame's left wall beside the selected tab, with corners and three blanks, so
    // the tab joins the frame. Section 2, for example, touches rows 16..20.
    PutCell(20, 5 * s + 6, LightGreen, 217);
    DrawColumn(20, 5 * s + 7, 5 * s + 9, LightGreen, ' ');
    PutCell(20, 5 * s + 10, LightGreen, 191);
}

void DrawInnerWindows() {
    if (BuyTabActive) {
        // The BUY page has a list window and a description window below it; the SELL page has one
        // tall list window.
        DottedRect(23, 65, 11, 27);
        DottedRect(23, 72, 30, 40);
    } else {
        DottedRect(23, 67, 11, 39);
    }
}

void DrawPageTab(int x, int width, const char* label, bool active, uint8_t hotspot) {
    uint8_t colour = Lit(active || Hot() == hotspot);
    WriteText(x, 5, colour, Corners(218, width - 2, 191));
    DrawColumn(x, 6, 8, colour, VerticalLine);
    DrawColumn(x + width - 1, 6, 8, colour, VerticalLine);
    WriteText(x + 5, 7, colour, label);
    // The active tab's opaque row 9 blanks the main frame's top rule under it, so the tab opens
    // into the frame.
    if (active)
        WriteTextOpaque(x, 9, LightGreen, static_cast<char>(217) + std::string(width - 2, ' ') + static_cast<char>(192));
}

void RightAligned(int lastColumn, int y, uint8_t colour, long value) {
    std::string text = std::to_string(value);
    // Ends the number at lastColumn; for example, 1250 with lastColumn 63 starts at column 60.
    WriteText(lastColumn - static_cast<int>(text.size()) + 1, y, colour, text);
}

void DrawRow(int r, int y, uint8_t colour) {
    // BUY rows and equipped rows come from TerminalRows; backpack and locker rows read the stacks
    // directly, with r 1-based.
    if (BuyTabActive || TerminalSelection == SellEquippedSource) {
        if (!TerminalRows.Holds(r)) return;
        WriteText(25, y, colour, TerminalRows[r].Text);
        RightAligned(BuyTabActive ? 63 : 65, y, colour, TerminalRows[r].Price);
        return;
    }
    const auto& list = TerminalSelection == SellLockerSource ? Locker : Backpack;
    const BackpackItemRecord& stack = list[static_cast<std::size_t>(r - 1)];
    std::string label = ItemLabel(false, stack.Item, stack.Load);
    if (stack.Count > 1) label += " x" + std::to_string(stack.Count);
    WriteText(25, y, colour, label);
    // Shows the store's offer for one item, whatever the stack's count.
    RightAligned(65, y, colour, StoreItemValue(stack.Item, stack.Load));
}

void DrawStoreRows() {
    int shown = StoreRowsShown();
    // The window ends at the list's last entry if that comes first.
    int last = std::min(ListFirstRow + shown - 1, StoreListLength());
    uint8_t hot = Hot();
    for (int r = ListFirstRow; r <= last; r++) {
        int n = r - ListFirstRow + 1;
        // A hovered row is colour 14; other rows alternate 7 (odd) and 15 (even), so the shading
        // stays fixed to list entries while scrolling.
        uint8_t colour = hot == StoreRowHotspot + n ? 14 : (r % 2 == 1 ? 7 : 15);
        DrawRow(r, 2 * n + 11, colour);
    }
}

void DrawDescription() {
    uint8_t hot = Hot();
    if (!BuyTabActive || hot <= StoreRowHotspot || hot > StoreRowHotspot + StoreBuyRowsShown) return;
    // Turns the hovered row back into a list entry; for example, the third row hotspot with
    // ListFirstRow 5 gives entry 7.
    int r = hot - StoreRowHotspot - 1 + ListFirstRow;
    if (r < 1 || r > TerminalRowCount || !TerminalRows.Holds(r)) return;
    DrawItemDescription(static_cast<uint8_t>(TerminalRows[r].Code));
}

void DrawStoreStatus() {
    if (TerminalStatusFrames == 0) return;
    // Counts down one per draw, so the box shows for TerminalStatusFrames draws.
    TerminalStatusFrames--;
    DrawBox(25, 32, 70, 38, 0);
    WriteCentred(48, 24, 35, White, TerminalStatusText);
}

void DrawArrow(int x, int y, uint8_t arrow, uint8_t hotspot) {
    uint8_t colour = Lit(Hot() == hotspot);
    WriteText(x, y, colour, Corners(218, 1, 191));
    // A 3 by 3 box with the arrow character in its centre.
    WriteText(x, y + 1, colour, std::string{static_cast<char>(VerticalLine), static_cast<char>(arrow), static_cast<char>(VerticalLine)});
    WriteText(x, y + 2, colour, Corners(192, 1, 217));
}

void DrawArrows() {
    int shown = StoreRowsShown();
    int x = BuyTabActive ? 69 : 70, up = BuyTabActive ? 15 : 21;
    if (ListFirstRow > 1) DrawArrow(x, up, 24, StoreUpHotspot);
    // The down arrow appears only while entries lie past the window.
    if (ListFirstRow + shown - 1 < StoreListLength()) DrawArrow(x, up + 6, 25, StoreDownHotspot);
}

}  // namespace

void DrawStorePage() {
    DrawAdvertBox();
    DrawMainFrame();
    // Drawn after the main frame so the join can open its left wall.
    DrawSectionTabs();
    DrawInnerWindows();
    DrawPageTab(36, 13, "BUY", BuyTabActive, StoreBuyHotspot);
    DrawPageTab(55, 14, "SELL", !BuyTabActive, StoreSellHotspot);
    DrawStoreRows();
    DrawDescription();
    // After the rows, so the status box covers them.
    DrawStoreStatus();
    WriteCentred(44, 21, 44, White, "CREDITS : " + FormatCredits(PlayerCredits));
    DrawArrows();
    DrawQuitBox(StoreTerminal, 0);
}
