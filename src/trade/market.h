// The commodity market of the whole game and the state the base terminals keep.
// The market lives only in its scrambled file "quorvanesec.tmp": each operation
// unscrambles it once, works on its lines and scrambles it again, and nothing of
// it is held in memory between operations.
#pragma once
#include <cstdint>

#include "trade/marketlines.h"

extern uint8_t MarketHoursPending;  // market hours owed to the market, at most 240
extern bool MarketHourLatch;        // MarketHoursPending has been raised for the current full hour
extern bool TerminalPurchaseMade;   // set by the base terminals when the player buys an item

constexpr uint8_t MaxMarketHoursPending = 240;
constexpr int16_t MarketBuildPauseMs = 50;  // after each base while the market is built

// The pause after each base of the build, so that the player sees the bar
// fill; DelayMs in the game, a stand-in in tests and benchmarks.
extern void (*MarketBuildPause)(int16_t ms);

// Writes the whole market (index prices with 30 days of history, every base's
// stocks and local prices) as at a new game, drawing its progress into the box
// from (18, 11) to (61, 17) that the caller has drawn. Not fresh (after loading
// a game saved with another number of bases) it keeps the base lines that a
// running market event touches from the old market; an old market that cannot
// be read counts as empty. File errors are shown through ShowIoError.
void BuildCommodityMarket(bool fresh);
// The same market, its bar drawn alike, in `market` alone: nothing is written,
// for a caller that must know the file can be written before it goes on.
void BuildMarketLines(bool fresh, MarketLinesRecord& market);

// Runs the hours the market owes (MarketHoursPending) in order, with the daily
// step before the hour that ends at noon, and counts them down to 0. A market
// that cannot be opened shows one error box and the hours count as done.
void CatchUpMarket();
// One hour of the market: every index price walks, every base's stocks move
// (on the player's base, the cargo of missions first).
void MarketHourlyStep(MarketLinesRecord& market);
// The daily step: every index line and every traded base line records today's
// price in front of its history.
void MarketDailyStep(MarketLinesRecord& market);

// Stock of commodity 1..40 at base 1..46: 0 empties it, more raises a lower
// stock to that many units. Other bases and commodities change nothing.
void SetBaseStock(int base, int commodity, uint16_t units);
// The current index price of commodity 1..40 in whole credits; 0 for other
// codes and when the market cannot be opened.
uint16_t ReadIndexPrice(int commodity);

// A base is occupied while its system is held by another faction than the one
// holding it at the start of a game; its producers then make nothing.
bool BaseIsFree(int base);

// The reading and writing protocol of every market operation. OpenMarket
// unscrambles the stored market and reads it, damaged lines made anew (and
// logged); a market file that is gone is made anew as a new game's (logged, no
// box); false, after one error box, when it cannot be read. StoreMarket writes the
// lines and scrambles them into place. Both leave no plain scratch file behind.
bool OpenMarket(MarketLinesRecord& market);
bool StoreMarket(const MarketLinesRecord& market);
