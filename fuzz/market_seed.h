// A new game's plain market file, the same at every call.
#pragma once
#include <memory>
#include <string>

#include "platform/random.h"
#include "trade/marketlines.h"

inline std::string NewMarketText() {
    SeedRandom(2671);
    auto market = std::make_unique<MarketLinesRecord>();
    ReadMarketText("", *market);
    return MarketText(*market);
}
