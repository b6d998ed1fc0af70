/*
 * Gives the handheld the flight, market, wingmen and map code it calls, by storing functions in
 * the HandheldHooks record. Small adapters in the unnamed namespace read or write the flight
 * globals (PlayerSpaceX, PlayerSpaceY, SelectedNavPoint) and send map drawing, clicks and drags to
 * the sector or system map code, all inside HandheldMapWindow. The handheld can reach these only
 * after InstallHandheldHooks has stored them.
 */
#include "loops/handheldhooks.h"

#include "dialogue/wingmen.h"
#include "handheld/handheld.h"
#include "platform/input.h"
#include "space/flightstate.h"
#include "space/navmap.h"
#include "space/sectormap.h"
#include "space/sequences.h"
#include "space/spacescene.h"
#include "space/spacescenery.h"
#include "space/systementry.h"
#include "trade/economy.h"
#include "trade/market.h"
#include "world/starmap.h"

namespace {

// The flight state is reset before CurrentSystem is entered, so the entry starts from the reset
// state.
void EnterLandedSystem() {
    ResetFlightState();
    EnterSystem(CurrentSystem);
}

// This is the mirror of WriteFlightPlace and works on the same three globals, so a place read here
// can be written back unchanged.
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
    // Prices are filled for indexes 1..ReferencePriceCount, each taken from field 1 of line
    // IndexLineNumber(c); if the market cannot be opened, prices is left untouched and false is
    // returned.
    for (int c = 1; c <= ReferencePriceCount; c++) prices[c] = MarketFieldValue(market.Lines[IndexLineNumber(c)], 1);
    return true;
}

// The flight's maps in the handheld's window, on the nav map's own state.
void SetUpMaps() {
    // The blink counter and blink slots are cleared so blinking starts afresh, and the drag anchor
    // is zeroed at the end.
    BlinkCounter = 0;
    ResetSectorBlinkSlots();
    SetUpSectorScroll(HandheldMapWindow);
    BuildNavMapEntries();
    ComputePlayerMapCell();
    DragAnchorColumn = DragAnchorRow = 0;
}

void ChooseSectorMap() {
    // Only the blink state is reset here; the scroll and nav entries that SetUpMaps built are
    // kept.
    ResetSectorBlinkSlots();
    BlinkCounter = 0;
}

void DrawMap(bool sector) {
    if (sector)
        DrawSectorMap(HandheldMapWindow);
    else
        DrawSystemMap(true, HandheldMapWindow);
}

void ClickMap(bool sector) {
    // Clicks outside the map window are dropped before either map sees them.
    if (!MouseInMapWindow(HandheldMapWindow)) return;
    if (sector)
        SectorMapClick(HandheldMapWindow);
    else
        SystemMapClick(HandheldMapWindow);
}

// Both maps drag through SectorMapDrag, and sector tells it which map is shown.
void DragMap(bool sector) { SectorMapDrag(HandheldMapWindow, sector); }

}  // namespace

void InstallHandheldHooks() {
    HandheldHooks.EnterLandedSystem = EnterLandedSystem;
    HandheldHooks.ReadFlightPlace = ReadFlightPlace;
    HandheldHooks.WriteFlightPlace = WriteFlightPlace;
    HandheldHooks.ReadIndexPrices = ReadIndexPrices;
    HandheldHooks.BuildCommodityMarket = BuildCommodityMarket;
    HandheldHooks.GenerateWingmenForHire = GenerateWingmenForHire;
    HandheldHooks.TargetStock = BaseTargetStock;
    HandheldHooks.StockRate = BaseStockRate;
    HandheldHooks.SetUpMaps = SetUpMaps;
    HandheldHooks.ChooseSectorMap = ChooseSectorMap;
    HandheldHooks.DrawMap = DrawMap;
    HandheldHooks.ClickMap = ClickMap;
    HandheldHooks.DragMap = DragMap;
}
