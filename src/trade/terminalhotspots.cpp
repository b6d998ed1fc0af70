/*
 * Finds which clickable element of a terminal page lies under the mouse. Pages are described by
 * tables of inclusive cell rectangles and by evenly spaced list rows. These are tested in order
 * into one result, so a later match replaces an earlier one. TerminalHotspot first drops pages the
 * kind lacks, then sends each kind and page to its table tests or to DealerHotspot, AutodocHotspot
 * or StoreHotspot.
 */
#include "trade/terminalhotspots.h"

#include <algorithm>

#include "platform/input.h"
#include "trade/dealerhotspots.h"
#include "trade/storehotspots.h"
#include "world/onfootobjects.h"

namespace {

// One rectangle of cells, both ends included.
struct HotspotArea {
    uint8_t Number;
    // Columns X1..X2 and rows Y1..Y2, passed to MouseIn as X1, Y1, X2, Y2.
    int X1, X2, Y1, Y2;
};

// The areas in the order of evaluation: every area holding the mouse sets the
// result, so a later one wins.
template <std::size_t N>
void TestAreas(uint8_t& result, const HotspotArea (&areas)[N]) {
    for (const HotspotArea& a : areas)
        if (MouseIn(a.X1, a.Y1, a.X2, a.Y2)) result = a.Number;
}

// Guild lists test at most this many rows, and fewer when TerminalRowCount is smaller.
constexpr int GuildOfferRows = 16;
constexpr HotspotArea QuitArea[] = {{QuitHotspot, 68, 78, 44, 48}};
constexpr HotspotArea ScannerPage[] = {{QuitHotspot, 68, 78, 44, 48}, {ScannerHotspot, 29, 48, 17, 39}};

constexpr HotspotArea ExchangePage[] = {
    {QuitHotspot, 68, 78, 44, 48},
    {ListHotspot, 10, 15, 2, 4},
    {LocalGraphHotspot, 17, 31, 2, 4},
    {IndexGraphHotspot, 32, 46, 2, 4},
    {Buy1Hotspot, 47, 53, 2, 4},
    {Buy10Hotspot, 54, 61, 2, 4},
    {Buy100Hotspot, 62, 70, 2, 4},
    {Sell1Hotspot, 26, 33, 45, 47},
    {Sell10Hotspot, 34, 42, 45, 47},
    {Sell100Hotspot, 43, 52, 45, 47},
    {CommodityUpHotspot, 72, 76, 12, 16},
    {CommodityDownHotspot, 72, 76, 20, 24},
    {CargoUpHotspot, 73, 75, 35, 37},
    {CargoDownHotspot, 73, 75, 39, 41},
};

// Rows of two screen lines each: row n covers lines first + 2n - 2 and first + 2n - 1.
void TestRows(uint8_t& result, uint8_t base, int rows, int x1, int x2, int firstLine) {
    for (int n = 1; n <= rows; n++)
        if (MouseIn(x1, firstLine + 2 * n - 2, x2, firstLine + 2 * n - 1)) result = static_cast<uint8_t>(base + n);
}

// The guild terminals' pages 0..4.
constexpr HotspotArea KeypadPage[] = {
    {QuitHotspot, 68, 78, 44, 48},   {FirstDigitHotspot, 38, 42, 36, 40},     {FirstDigitHotspot + 1, 32, 36, 18, 22},
    {FirstDigitHotspot + 2, 38, 42, 18, 22}, {FirstDigitHotspot + 3, 44, 48, 18, 22}, {FirstDigitHotspot + 4, 32, 36, 24, 28},
    {FirstDigitHotspot + 5, 38, 42, 24, 28}, {FirstDigitHotspot + 6, 44, 48, 24, 28}, {FirstDigitHotspot + 7, 32, 36, 30, 34},
    {FirstDigitHotspot + 8, 38, 42, 30, 34}, {FirstDigitHotspot + 9, 44, 48, 30, 34}, {ClearHotspot, 44, 48, 36, 40},
};
constexpr HotspotArea ThumbPage[] = {{QuitHotspot, 68, 78, 44, 48}, {ThumbPadHotspot, 38, 41, 24, 29}};
constexpr HotspotArea OfferViewButtons[] = {
    {QuitHotspot, 68, 78, 44, 48}, {AcceptHotspot, 31, 48, 44, 48}, {MainHotspot, 1, 11, 44, 48}};
constexpr HotspotArea MerchantArrows[] = {{PreviousOfferHotspot, 3, 14, 20, 28}, {NextOfferHotspot, 65, 76, 20, 28}};

uint8_t GuildHotspot(TerminalKind kind, uint8_t page) {
    const bool merc = kind == MercenaryGuildTerminal;
    const int firstLine = merc ? 10 : 13;
    uint8_t result = 0;
    switch (page) {
    case 0:
        if (merc) TestAreas(result, KeypadPage);
        else TestAreas(result, ThumbPage);
        break;
    // Page 3 tests QUIT and the list rows across columns 19..60.
    case 3:
        TestAreas(result, QuitArea);
        TestRows(result, OfferRowHotspot, std::min<int>(TerminalRowCount, GuildOfferRows), 19, 60, firstLine);
        break;
    // Page 4 tests the offer view's buttons, plus a list at columns 6..29 for the Mercenaries or
    // the two arrows for the Merchants.
    case 4:
        TestAreas(result, OfferViewButtons);
        if (merc) TestRows(result, OfferRowHotspot, std::min<int>(TerminalRowCount, GuildOfferRows), 6, 29, firstLine);
        else TestAreas(result, MerchantArrows);
        break;
    // Pages 1 and 2 have only QUIT.
    default: TestAreas(result, QuitArea); break;
    }
    return result;
}

uint8_t ExchangeMainPage() {
    uint8_t result = 0;
    TestAreas(result, ExchangePage);
    if (BuyTabActive) TestRows(result, CommodityRowHotspot, CommodityRowsShown, 4, 71, 10);
    TestRows(result, CargoRowHotspot, CargoRowsShown, 4, 71, 35);
    return result;
}

}  // namespace

// The elements past QUIT of the other kinds' pages come with their screens.
bool TerminalHasPage(TerminalKind kind, uint8_t page) {
    switch (kind) {
    case EquipmentDealerTerminal:
    case ExchangeTerminal:
    case AutodocTerminal: return page <= 1;
    case MercenaryGuildTerminal:
    case MerchantGuildTerminal: return page <= 4;
    // The store accepts any page, and StoreHotspot receives it as given.
    case StoreTerminal: return true;
    default: return false;
    }
}

uint8_t TerminalHotspot(TerminalKind kind, uint8_t page) {
    if (!TerminalHasPage(kind, page)) return 0;
    uint8_t result = 0;
    // Page 0 of the dealer and of the exchange shows the palm scanner, and both share one table.
    if ((kind == EquipmentDealerTerminal || kind == ExchangeTerminal) && page == 0) {
        TestAreas(result, ScannerPage);
    } else if (kind == ExchangeTerminal && page == 1) {
        result = ExchangeMainPage();
    } else if (kind == EquipmentDealerTerminal && page == 1) {
        result = DealerHotspot();
    } else if (kind == AutodocTerminal) {
        result = AutodocHotspot(page);
    } else if (kind == StoreTerminal) {
        result = StoreHotspot(page);
    } else if (kind == MercenaryGuildTerminal || kind == MerchantGuildTerminal) {
        result = GuildHotspot(kind, page);
    } else {
        TestAreas(result, QuitArea);
    }
    return result;
}
