// Trading at the commodity exchange of the base the player is on: the rows of
// its two lists, and buying and selling commodities, with the cargo that the
// player's accepted transport jobs pick up here.
#pragma once
#include <cstdint>
#include <string>

#include "world/credits.h"
#include "world/indexedarray.h"

// Held only while the exchange is open, loaded from the market file and the
// stocks written back when it closes.
extern IndexedArray<uint16_t, 1, CommodityCount> ExchangeStock;     // this base's stock of each commodity
extern IndexedArray<double, 1, CommodityCount> IndexPrice;           // the index price now
extern IndexedArray<double, 1, CommodityCount> YesterdayIndexPrice;  // the index price at the latest daily step

constexpr uint16_t ExchangeStockLimit = 5000;  // a base buys no more once it holds this many
constexpr int ExchangeCargoRowLimit = 55;      // cargo rows, from row 41 of TerminalRows
constexpr int ExchangeCargoFirstRow = 41;

// The row texts' columns (from 1), under the exchange screen's headings.
constexpr int RowNameColumn = 1, RowStockColumn = 22, RowLocalPriceColumn = 34, RowIndexColumn = 51;
constexpr int RowUnitsColumn = 22, RowPaidColumn = 31, RowSellColumn = 44, RowProfitColumn = 57;

// A price as the exchange shows and charges it: 2 decimals below 1000, else 1,
// read back from that text.
double ShownPrice(double price);
// The local price of commodity 1..40 at the current base with the stock in
// memory; what a unit costs here, and what it brings (96 % of it).
double ExchangeLocalPrice(int commodity);
double ExchangeBuyPrice(int commodity);
double ExchangeSellPrice(int commodity);
// What a unit brings at a local price: 96 % of it, rounded as shown.
double SellPriceOf(double local);
// The index column: the price, and its change since the latest daily step after
// an arrow up (glyph 30) or down (31).
std::string IndexPriceText(int commodity);

// Rows 1..40 the commodities, rows 41 on the cargo the player can sell here;
// TerminalRowCount counts the cargo rows.
void BuildExchangeRows();
// Buys up to `count` units of commodity 1..40 at one price; the tests before
// the first unit give the status message.
void BuyCommodity(uint8_t commodity, uint16_t count);
// Sells up to `count` units of commodity 1..40 from the player's own cargo
// (mission 0) or from accepted mission 1..15's cargo.
void SellCommodity(uint8_t commodity, uint8_t mission, uint16_t count);
