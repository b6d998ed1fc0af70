/*
 * Draws the exchange's main page each frame from shared terminal state. It draws the window
 * borders, the hold room and credits, and the tab and BUY buttons. The upper window shows a status
 * message, a price graph or the commodity list, followed by the cargo list, the SELL buttons and
 * the quit box. Buttons and rows light up when their hotspot is the one under the mouse (hotspot 1
 * of the exchange terminal) or when their view is active. The graph reads GraphLine, GraphHigh and
 * GraphLow, so ReadGraphLine must have filled them for the current selection.
 */
#include "trade/exchangescreen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/screen.h"
#include "trade/economy.h"
#include "trade/exchange.h"
#include "trade/exchangefile.h"
#include "trade/marketlines.h"
#include "trade/marketprices.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalscreen.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"

namespace {

constexpr uint8_t Normal = Magenta, Highlight = LightMagenta;     // the upper window
constexpr uint8_t CargoNormal = Green, CargoHighlight = LightGreen;  // the lower window
constexpr uint8_t HoveredRow = Yellow;
// The graph spans screen rows 10 to 22, which is 12 steps.
constexpr int GraphTopRow = 10, GraphBottomRow = 22;

// Buttons and list rows compare their own hotspot with this one to decide whether they are
// hovered.
uint8_t ExchangeScreenHotspot() { return TerminalHotspot(ExchangeTerminal, 1); }

// A button is lit when its view is active or when the mouse is over it.
uint8_t ExchangeButtonColour(uint8_t hotspot, bool lit, uint8_t normal, uint8_t highlight) {
    return lit || ExchangeScreenHotspot() == hotspot ? highlight : normal;
}

void DrawExchangeWindows() {
    // The upper window's frame runs over rows 6..28, the cargo window's over rows 31..43.
    std::string dots(76, static_cast<char>(Dot));
    WriteText(2, 6, Highlight, dots);
    WriteText(2, 28, Highlight, dots);
    WriteText(2, 31, CargoNormal, dots);
    WriteText(2, 43, CargoNormal, dots);
    for (int y = 7; y <= 27; y++) {
        PutCell(2, y, Highlight, Dot);
        PutCell(77, y, Highlight, Dot);
    }
    for (int y = 32; y <= 42; y++) {
        PutCell(2, y, CargoNormal, Dot);
        PutCell(77, y, CargoNormal, Dot);
    }
}

void DrawButtonFrames() {
    WriteText(7, 3, Highlight, "\xFA\xFA\xFA      \xFA\xFA             \xFA\xFA             \xFA\xFA                      \xFA\xFA\xFA");
    for (int y : {4, 5}) {
        PutCell(7, y, Highlight, Dot);
        PutCell(72, y, Highlight, Dot);
    }
    WriteText(24, 46, CargoNormal, "\xFA\xFA\xFA                         \xFA\xFA\xFA");
    for (int y : {44, 45}) {
        PutCell(24, y, CargoNormal, Dot);
        PutCell(54, y, CargoNormal, Dot);
    }
}

void DrawBoxButton(int x, const std::string& label, uint8_t colour) {
    std::string bar(label.size(), '\xC4');
    WriteText(x, 2, colour, "\xDA" + bar + "\xBF");
    WriteText(x, 3, colour, "\xB3" + label + "\xB3");
    WriteText(x, 4, colour, "\xC0" + bar + "\xD9");
}

void DrawListArrow(int row, bool up, uint8_t colour) {
    WriteText(73, row, colour, "\xDA\xC4\xBF");
    WriteText(73, row + 1, colour, std::string("\xB3") + (up ? '\x18' : '\x19') + "\xB3");
    WriteText(73, row + 2, colour, "\xC0\xC4\xD9");
}

void DrawButtons() {
    // BuyTabActive, SellTabActive and RepairTabActive mark the list, local graph and index graph
    // views on this page.
    DrawBoxButton(10, "LIST", ExchangeButtonColour(ListHotspot, BuyTabActive, Normal, Highlight));
    DrawBoxButton(18, "LOCAL GRAPH", ExchangeButtonColour(LocalGraphHotspot, SellTabActive, Normal, Highlight));
    DrawBoxButton(33, "INDEX GRAPH", ExchangeButtonColour(IndexGraphHotspot, RepairTabActive, Normal, Highlight));
    WriteText(48, 3, ExchangeButtonColour(Buy1Hotspot, false, Normal, Highlight), "BUY 1");
    WriteText(55, 3, ExchangeButtonColour(Buy10Hotspot, false, Normal, Highlight), "BUY 10");
    WriteText(63, 3, ExchangeButtonColour(Buy100Hotspot, false, Normal, Highlight), "BUY 100");
    DrawListArrow(13, true, ExchangeButtonColour(CommodityUpHotspot, false, Normal, Highlight));
    DrawListArrow(21, false, ExchangeButtonColour(CommodityDownHotspot, false, Normal, Highlight));
    DrawListArrow(35, true, ExchangeButtonColour(CargoUpHotspot, false, CargoNormal, CargoHighlight));
    DrawListArrow(39, false, ExchangeButtonColour(CargoDownHotspot, false, CargoNormal, CargoHighlight));
}

// Hovering outranks selection; contraband uses its own pair of colours for the selected and plain
// states.
uint8_t ExchangeRowColour(bool hovered, bool selected, int commodity, uint8_t normal, uint8_t highlight) {
    if (hovered) return HoveredRow;
    bool contraband = IsContraband(commodity);
    if (selected) return contraband ? 12 : highlight;
    return contraband ? 4 : normal;
}

void DrawCommodityList() {
    uint8_t hot = ExchangeScreenHotspot();
    for (int i = 1; i <= CommodityRowsShown; i++) {
        // r is the commodity shown on visible line i; the lines fall on every second screen row
        // from row 10.
        int r = ListFirstRow + i - 1;
        if (r < 1 || r > MarketCommodities) continue;
        bool hovered = hot == CommodityRowHotspot + i;
        WriteText(4, 2 * i + 8, ExchangeRowColour(hovered, r == TerminalSelection, r, Normal, Highlight), TerminalRows[r].Text);
    }
}

void DrawAxes() {
    std::string axis = "\xC0\xC4\xC5" + std::string(57, '\xC4') + "\xB4";
    WriteText(11, 24, 15, axis);
    for (int y = 11; y <= 23; y++) PutCell(11, y, 15, 179);
    PutCell(11, GraphTopRow, 15, 194);
    PutCell(11, GraphBottomRow, 15, 197);
    WriteText(8, 26, 7, "30 days ago                                                1 day ago");
    std::string low = FormatMarketPrice(GraphLow), high = FormatMarketPrice(GraphHigh);
    // The price labels end at column 9, just left of the axis.
    WriteText(10 - static_cast<int>(low.size()), GraphBottomRow, 7, low);
    WriteText(10 - static_cast<int>(high.size()), GraphTopRow, 7, high);
}

void DrawPoints() {
    std::string_view rest(GraphLine);
    for (int field = 1; field <= MarketFields; field++) {
        std::size_t dash = rest.find('-');
        if (field >= 2) {
            // k is the number of days back, 1..30; it is plotted at column 73-2k, so one day ago
            // sits at column 71 and 30 days ago at column 13.
            int k = field - 1;
            double value = TextToAmount(std::string(rest.substr(0, dash)));
            PutCell(73 - 2 * k, GraphPointRow(value, GraphHigh, GraphLow), Highlight, 7);
        }
        if (dash == std::string_view::npos) break;
        rest.remove_prefix(dash + 1);
    }
}

void DrawGraph() {
    // The local graph reads this base's line of the snapshot, the index graph the index line.
    bool local = SellTabActive;
    uint8_t c = static_cast<uint8_t>(TerminalSelection);
    WriteCentred(61, 11, 8, 7, (local ? "Local Price of " : "Index Price of ") + CommodityName(c));
    // A high or low of zero is read as no price history, unless a market event opens the commodity
    // here.
    if ((GraphLow == 0 || GraphHigh == 0) && !MarketEventOpensCommodity(CurrentBase, c)) {
        WriteText(29, 16, 12, "THIS COMMODITY IS ILLEGAL");
        WriteText(32, 18, 12, "AND NOT TRADED HERE");
        return;
    }
    DrawAxes();
    DrawPoints();
}

void DrawUpperWindow() {
    // The status message replaces the upper window and counts down one frame per draw.
    if (TerminalStatusFrames > 0) {
        WriteCentred(72, 4, 17, 15, TerminalStatusText);
        TerminalStatusFrames--;
    } else if (SellTabActive || RepairTabActive) {
        DrawGraph();
    } else {
        DrawCommodityList();
    }
}

void DrawCargoList() {
    uint8_t hot = ExchangeScreenHotspot();
    for (int i = 1; i <= CargoRowsShown; i++) {
        // n is the position in the cargo list and r its slot in TerminalRows; n = 1 is slot 41.
        int n = CargoFirstRow + i - 1;
        int r = ExchangeCargoFirstRow - 1 + n;
        // Slots past the list, or cleared by BuildExchangeRows, have Code 0 and are not drawn.
        if (!TerminalRows.Holds(r) || TerminalRows[r].Code == 0) continue;
        const ItemRecord& row = TerminalRows[r];
        bool hovered = hot == CargoRowHotspot + i;
        WriteText(4, 2 * i + 33, ExchangeRowColour(hovered, n == CargoSelectedRow, row.Code, CargoNormal, CargoHighlight), row.Text);
    }
}

void DrawSellButtons() {
    WriteText(27, 46, ExchangeButtonColour(Sell1Hotspot, false, CargoNormal, CargoHighlight), "SELL 1");
    WriteText(35, 46, ExchangeButtonColour(Sell10Hotspot, false, CargoNormal, CargoHighlight), "SELL 10");
    WriteText(44, 46, ExchangeButtonColour(Sell100Hotspot, false, CargoNormal, CargoHighlight), "SELL 100");
}

}  // namespace

std::string CargoRoomText() {
    int capacity = PlayerCargoCapacity();
    std::string free;
    // Whole units are shown while RepairNanobots is a multiple of 10. Otherwise the room is shown
    // in tenths: capacity 20 with 183 tenths used shows 1.7, and an overfull hold gets a "-" sign.
    if (RepairNanobots % 10 == 0) {
        free = std::to_string(capacity - static_cast<int>(CargoUnitsUsed()));
    } else {
        long tenths = capacity * 10L - static_cast<long>(CargoTenthsUsed());
        free = (tenths < 0 ? "-" : "") + std::to_string(std::labs(tenths) / 10) + "." + std::to_string(std::labs(tenths) % 10);
    }
    std::string text = free + "/" + std::to_string(capacity);
    if (HiddenCompartmentCapacity > 0) text += " (" + std::to_string(HiddenCompartmentCapacity) + ")";
    return text;
}

int GraphPointRow(double value, double high, double low) {
    double span = high - low;
    if (span <= 0) return GraphBottomRow;
    // Example: high 20 and low 8 give 12 steps of 1. A value of 14.5 rises 6 steps to row 16, and
    // a value of 20 rises 12 steps to row 10.
    int rise = static_cast<int>(std::trunc((value - low) / (span / 12)));
    return std::clamp(GraphBottomRow - rise, GraphTopRow, GraphBottomRow);
}

void DrawExchangePage() {
    DrawExchangeWindows();
    WriteText(2, 45, 7, CargoRoomText());
    WriteText(2, 47, 7, FormatCredits(PlayerCredits));
    DrawButtonFrames();
    // The commodity headings are drawn only in the list view; the graphs draw their own title.
    if (!SellTabActive && !RepairTabActive)
        WriteText(4, 8, 8, "COMMODITY            AMOUNT      LOCAL PRICE      INDEX PRICE");
    WriteText(4, 33, 8, "COMMODITY            AMOUNT   PRICE PAID   PRICE HERE   PROFIT HERE");
    DrawButtons();
    DrawUpperWindow();
    DrawCargoList();
    DrawSellButtons();
    DrawQuitBox(ExchangeTerminal, 1);
}
