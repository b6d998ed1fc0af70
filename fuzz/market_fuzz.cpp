// Damage to a new game's market file, read as every market operation reads it.
// An input is a line number (its first two bytes, little-endian, counted from 0)
// and text whose lines take the places of the market's lines from there on.
// Reading never crashes, gives only sound lines, changes no line the input left
// alone, gives a market that reads back unchanged, and the edits of the hourly
// and daily steps keep its lines sound.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "market_seed.h"
#include "platform/random.h"
#include "trade/marketlines.h"

namespace {

// The longest numbers the steps write, in place of each line's first field and
// in front of its history: the lines stay sound.
void EditLines(MarketLinesRecord& market, int first, int last) {
    for (int n = first; n <= last; n++) {
        std::string& line = market.Lines[n];
        if (n <= MarketCommodities) {
            ShiftIndexLine(line);
            ReplaceFirstField(line, "99999.9");
        } else {
            ShiftBaseLine(line, "99999.9");
            ReplaceFirstField(line, "65535");
        }
        Require(MarketLineIsSound(n, line));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Made once per process: the new game's market, and the records and the text
    // every input is read into. Each read sets every line of its record, so
    // nothing of an earlier input is left to reset, and the strings keep their
    // room from run to run instead of asking the allocator for a whole market
    // (some 340 KB, several times) at every input.
    static const std::vector<std::string> seed = SplitMarketText(NewMarketText());
    static const auto market = std::make_unique<MarketLinesRecord>();
    static const auto again = std::make_unique<MarketLinesRecord>();
    static std::string text, written;
    if (size < 2) return 0;
    std::size_t first = (data[0] | data[1] << 8) % MarketLineCount;
    std::string damage(reinterpret_cast<const char*>(data) + 2, size - 2);
    std::vector<std::string> replaced = SplitMarketText(damage);
    text.clear();
    for (std::size_t n = 0; n < first; n++) text.append(seed[n]).push_back('\n');
    text += damage;
    if (!damage.empty() && damage.back() != '\n') text += "\n";
    std::size_t after = first + replaced.size();
    for (std::size_t n = after; n < seed.size(); n++) text.append(seed[n]).push_back('\n');

    SeedRandom(static_cast<uint32_t>(size));
    ReadMarketText(text, *market);
    for (int n = 1; n <= MarketLineCount; n++)
        if (static_cast<std::size_t>(n) <= first || static_cast<std::size_t>(n) > after)
            Require(market->Lines[n] == seed[n - 1]);

    // Reading it back finds no damage, so every line is sound.
    WriteMarketText(*market, written);
    Require(!ReadMarketText(written, *again).Any());
    Require(again->Lines == market->Lines);

    int last = static_cast<int>(std::min<std::size_t>(after, MarketLineCount));
    EditLines(*market, static_cast<int>(first) + 1, last);
    return 0;
}
