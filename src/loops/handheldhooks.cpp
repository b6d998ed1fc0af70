#include "loops/handheldhooks.h"

#include "dialogue/wingmen.h"
#include "handheld/handheld.h"
#include "space/flightstate.h"
#include "space/sequences.h"
#include "space/spacescene.h"
#include "space/systementry.h"
#include "trade/market.h"
#include "world/starmap.h"

namespace {

void EnterLandedSystem() {
    ResetFlightState();
    EnterSystem(CurrentSystem);
}

void ReadFlightPlace(uint16_t& x, uint16_t& y, uint8_t& selectedNav) {
    x = PlayerSpaceX;
    y = PlayerSpaceY;
    selectedNav = SelectedNavPoint;
}

void WriteFlightPlace(uint16_t x, uint16_t y, uint8_t selectedNav) {
    PlayerSpaceX = x;
    PlayerSpaceY = y;
    SelectedNavPoint = selectedNav;
}

// Each index line's price now: its text before the first "-".
bool ReadIndexPrices(IndexedArray<double, 1, ReferencePriceCount>& prices) {
    MarketLinesRecord market;
    if (!OpenMarket(market)) return false;
    for (int c = 1; c <= ReferencePriceCount; c++) prices[c] = MarketFieldValue(market.Lines[IndexLineNumber(c)], 1);
    return true;
}

}  // namespace

void InstallHandheldHooks() {
    HandheldHooks.EnterLandedSystem = EnterLandedSystem;
    HandheldHooks.ReadFlightPlace = ReadFlightPlace;
    HandheldHooks.WriteFlightPlace = WriteFlightPlace;
    HandheldHooks.ReadIndexPrices = ReadIndexPrices;
    HandheldHooks.BuildCommodityMarket = BuildCommodityMarket;
    HandheldHooks.GenerateWingmenForHire = GenerateWingmenForHire;
}
