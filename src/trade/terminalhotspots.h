// Where the clickable elements of the base terminal screens lie: one test
// gives the number of the element under the mouse cell, and the loop, the
// screens and the actions all go by that number.
#pragma once
#include <cstdint>

#include "trade/terminalstate.h"

constexpr uint8_t QuitHotspot = 1;
constexpr uint8_t ScannerHotspot = 2;  // the palm scanner of the dealer and the exchange

// The exchange's main page.
constexpr uint8_t ListHotspot = 2, LocalGraphHotspot = 3, IndexGraphHotspot = 4;
constexpr uint8_t Buy1Hotspot = 5, Buy10Hotspot = 6, Buy100Hotspot = 7;
constexpr uint8_t Sell1Hotspot = 8, Sell10Hotspot = 9, Sell100Hotspot = 10;
constexpr uint8_t CommodityUpHotspot = 12, CommodityDownHotspot = 13;
constexpr uint8_t CargoUpHotspot = 14, CargoDownHotspot = 15;
constexpr uint8_t CommodityRowHotspot = 100;  // + shown row 1..9
constexpr uint8_t CargoRowHotspot = 200;      // + shown row 1..4
constexpr int CommodityRowsShown = 9;
constexpr int CargoRowsShown = 4;

// The guild terminals: the Mercenaries' keypad (digit d is FirstDigitHotspot
// + d), the Merchants' thumb pad, the offer view's buttons and arrows, and the
// rows of the lists (200 + n).
constexpr uint8_t FirstDigitHotspot = 2, ClearHotspot = 12, ThumbPadHotspot = 2;
constexpr uint8_t AcceptHotspot = 2, MainHotspot = 3, PreviousOfferHotspot = 4, NextOfferHotspot = 5;
constexpr uint8_t OfferRowHotspot = 200;  // + listed row 1..16

// Whether the kind (1..6) has that page.
bool TerminalHasPage(TerminalKind kind, uint8_t page);

// The number of the element under (MouseX, MouseY) on the page of the kind; 0
// for none. Where elements overlap the one tested later wins. A kind outside
// 1..6 or a page the kind lacks gives 0, not even QUIT.
uint8_t TerminalHotspot(TerminalKind kind, uint8_t page);
