// The state every base terminal shares between its loop, its screen, its
// hotspot test and its actions within one frame, and the rows of its lists.
#pragma once
#include <cstdint>
#include <string>

// TerminalKind: the terminal of a console, by the console's letter on the walking map.
using TerminalKind = uint8_t;
constexpr TerminalKind EquipmentDealerTerminal = 1;  // B
constexpr TerminalKind ExchangeTerminal = 2;         // C
constexpr TerminalKind MercenaryGuildTerminal = 3;   // E
constexpr TerminalKind MerchantGuildTerminal = 4;    // F
constexpr TerminalKind AutodocTerminal = 5;          // H
constexpr TerminalKind StoreTerminal = 6;            // J
constexpr TerminalKind TerminalKindCount = 6;

constexpr uint8_t StatusMessageFrames = 100;  // frames a status message stays

extern uint8_t TerminalPage;            // page of the open terminal, 0 when it opens
extern std::string TerminalStatusText;  // the last status message, at most 255 characters
extern uint8_t TerminalStatusFrames;    // frames it is still shown; the screen counts it down
// The three tabs: the dealer's BUY, SELL, REPAIR; the exchange's LIST, LOCAL
// GRAPH, INDEX GRAPH; the store's BUY page (BuyTabActive) or SELL page.
extern bool BuyTabActive, SellTabActive, RepairTabActive;
// The dealer's item waiting for its place; the exchange's commodity; a guild's
// row; the store's section.
extern uint8_t TerminalSelection;
extern uint8_t ListFirstRow;          // first row shown of the scrolling list, from 1
extern uint8_t TerminalBlinkColour;   // 7 or 15: selected rows blink in it
extern uint8_t TerminalBlinkCounter;  // frames since the blink colour changed, 0..7
extern uint8_t CargoFirstRow, CargoSelectedRow;      // the exchange's cargo list, from 1
extern uint8_t AdvertNumber, AdvertColour;           // the store's advertisement
extern uint8_t DiagramHoverCode, DiagramHoverSlot;   // the dealer's hovered row, for the ship diagram

// The values every opening of a terminal gives the shared state; the status
// text stays, but an old message never shows again.
void OpenTerminalState();
// A status message in capitals for 100 drawn frames.
void SetTerminalStatus(const std::string& text);
