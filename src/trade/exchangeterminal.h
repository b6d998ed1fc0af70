// The commodity exchange's part of the terminal loop: opening its page, the
// two selections, the views, and what its keys, buttons and wheel do.
#pragma once
#include <cstdint>

// The views of the upper window.
enum ExchangeView : uint8_t { ListView, LocalGraphView, IndexGraphView };

// The repeat and latch of the exchange's keys, kept by the loop for one visit.
struct ExchangeKeyState {
    uint8_t RepeatCounter = 5;    // a held list key acts when it reaches 5
    bool QuantityReleased = false;  // '1', '2', '3' may trade again
};

// The palm scanner opens the page: commodity 1, cargo row 1, rows built.
void OpenExchangePage();
// One step of a selection, wrapping at the ends; the graph follows the commodity.
void CommodityUp();
void CommodityDown();
void CargoUp();
void CargoDown();
// Shows a view; the graphs read their line from the snapshot.
void ChooseExchangeView(ExchangeView view);
// Sells 1, up to 10 or up to 100 units from the selected cargo row.
void SellFromSelectedCargoRow(uint16_t count);

// The page's keys for one frame (the page open, the player not banned).
void ExchangeKeys(ExchangeKeyState& keys);
// A press on the page's hotspot; true when it leaves the terminal.
bool ExchangePress(uint8_t hotspot);
// The wheel moves the list under the pointer.
void ExchangeWheel();
