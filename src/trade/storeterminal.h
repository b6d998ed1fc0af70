// The store on foot: what its presses and the wheel do. It sells the items of
// the on-foot world and buys back what the player wears, carries or keeps in
// the locker aboard his ship. A bought item goes onto his body where a slot
// fits it, else into the backpack.
#pragma once
#include <cstdint>

constexpr uint8_t Pallix5000 = 203;  // the handheld computer, never in a slot or the backpack

// Rows shown at once: the BUY list and the SELL list.
constexpr int StoreBuyRowsShown = 7, StoreSellRowsShown = 13;
// Hotspots of the store's page.
constexpr uint8_t StoreFirstTabHotspot = 2;  // + section 1..7 - 1
constexpr uint8_t StoreBuyHotspot = 9, StoreSellHotspot = 10;
constexpr uint8_t StoreUpHotspot = 11, StoreDownHotspot = 12;
constexpr uint8_t StoreRowHotspot = 20;  // + shown row 1..13

// "How many?" of a stack being sold; the game's slider, a stand-in in tests.
extern uint16_t (*StoreAskQuantity)(uint16_t maximum);

// The page the hotspot test takes: 0 on the BUY page, 1 on the SELL page.
uint8_t StoreHotspotPage();
// A visit opens on the BUY page with every section, and a new advertisement.
void OpenStore();
// One frame of the store: every 400 frames of the counter a new panel and
// colour, never the ones just shown.
void StepStoreAdvert(uint16_t& frameCounter);
// The entries of the list the SELL page shows: the worn rows, the backpack or
// the locker by TerminalSelection; 0 for any other selection.
int StoreSellListLength();
// The entries of the list the open page shows, and the rows it shows at once.
int StoreListLength();
int StoreRowsShown();
// A press on hotspot h; true for QUIT.
bool StorePress(uint8_t hotspot);
// The wheel scrolls the list under the pointer.
void StoreWheel();
// Buying an item at a price: the slot it goes to, the credits, the weight and
// the status message.
void BuyStoreItem(uint8_t item, int32_t price);
// Selling list row r (from 1) of the SELL page's source.
void SellStoreRow(int row);
// The equipment slot a bought item goes to; 0 for the backpack.
uint8_t StoreSlotFor(uint8_t item);
