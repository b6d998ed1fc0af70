// The commodity market of the whole game and the state the base terminals keep.
// The market lives only in its scrambled file "quorvanesec.tmp".
#pragma once
#include <cstdint>

extern uint8_t MarketHoursPending;  // market hours owed to the market, at most 240
extern bool MarketHourLatch;        // MarketHoursPending has been raised for the current full hour
extern bool TerminalPurchaseMade;   // set by the base terminals when the player buys an item

// Writes the whole market file (price history and per-base stocks), fresh at a
// new game, showing its progress inside the box from (18, 11) to (61, 17) that
// the caller has drawn. File errors are shown through ShowIoError.
void BuildCommodityMarket(bool fresh);
