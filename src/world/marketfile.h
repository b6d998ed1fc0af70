// The size of the commodity market file, by which its reader
// (trade/marketlines.h) and the saved game that carries the file whole both
// bound it: 40 index lines, then 40 lines for each of the 46 bases, each line
// at most 255 characters.
#pragma once
#include <cstddef>

constexpr int MarketCommodities = 40;
constexpr int MarketBases = 46;
constexpr int MarketLineCount = MarketCommodities + MarketBases * MarketCommodities;  // 1880
constexpr std::size_t MarketLineLimit = 255;
