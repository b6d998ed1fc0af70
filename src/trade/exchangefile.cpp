#include "trade/exchangefile.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/ioresult.h"
#include "platform/scrambler.h"
#include "trade/exchange.h"
#include "trade/market.h"
#include "trade/marketlines.h"
#include "trade/terminalstate.h"
#include "world/starmap.h"
#include "world/texthelpers.h"

std::string GraphLine;
double GraphHigh = 0;
double GraphLow = 0;
bool ExchangeLoaded = false;

namespace {

// Where the parts of the market text lie: the 40 index lines, then the block
// of the current base; each end is just past the last line end.
struct MarketSpans {
    std::size_t IndexEnd = std::string::npos;
    std::size_t BlockStart = std::string::npos;
    std::size_t BlockEnd = std::string::npos;
    bool Whole() const { return BlockEnd != std::string::npos; }
};

// The offset of the line after the one starting at `from`; npos past the text.
std::size_t NextLineStart(const std::string& text, std::size_t from) {
    if (from == std::string::npos || from >= text.size()) return std::string::npos;
    std::size_t end = text.find('\n', from);
    return end == std::string::npos ? text.size() : end + 1;
}

std::size_t SkipLines(const std::string& text, std::size_t from, int lines) {
    for (int n = 0; n < lines && from != std::string::npos; n++) from = NextLineStart(text, from);
    return from;
}

MarketSpans FindSpans(const std::string& text, int base) {
    MarketSpans spans;
    if (base < 1 || base > MarketBases) return spans;
    spans.IndexEnd = SkipLines(text, 0, MarketCommodities);
    std::size_t start = SkipLines(text, spans.IndexEnd, MarketCommodities * (base - 1));
    std::size_t end = SkipLines(text, start, MarketCommodities);
    if (end == std::string::npos) return spans;
    spans.BlockStart = start;
    spans.BlockEnd = end;
    return spans;
}

std::string_view LineAt(const std::string& text, std::size_t at) {
    std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line(text.data() + at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

uint16_t StockOf(std::string_view line) {
    return static_cast<uint16_t>(std::clamp<int64_t>(TextToWholeNumber(std::string(MarketField(line, 1))), 0, 65535));
}

// The stored market as plain text with its parts found; false, after one error
// box, when it cannot be read or lacks the index lines or this base's block.
bool ReadMarketWithBlock(std::string& text, MarketSpans& spans) {
    if (UnscrambleMarketText(text) != IoOk) return false;
    spans = FindSpans(text, CurrentBase);
    if (spans.Whole()) return true;
    ShowIoError(IoReadError, MarketFileName);
    return false;
}

bool WriteSnapshot(const std::string& text, const MarketSpans& spans) {
    std::string_view all(text);
    std::string_view block = all.substr(spans.BlockStart, spans.BlockEnd - spans.BlockStart);
    std::string snapshot(all.substr(0, spans.IndexEnd));
    snapshot += block;
    // The last line of a market without a final line end still ends one here.
    if (!block.empty() && block.back() != '\n') snapshot += '\n';
    int16_t code = WriteFileBytes(ScratchFolder + ExchangeSnapshotFile, snapshot, false);
    if (code != IoOk) ShowIoError(code, ExchangeSnapshotFile);
    return code == IoOk;
}

// The base's block with each stock replaced, everything after the first "-"
// of each line kept as it was.
std::string BlockWithStocks(std::string_view block) {
    std::string out;
    out.reserve(block.size() + 64);
    std::size_t at = 0;
    for (int k = 1; k <= MarketCommodities && at < block.size(); k++) {
        std::size_t end = block.find('\n', at);
        end = end == std::string_view::npos ? block.size() : end + 1;
        std::string_view line = block.substr(at, end - at);
        std::size_t dash = line.find('-');
        if (dash == std::string_view::npos) dash = line.find_first_of("\r\n");
        if (dash == std::string_view::npos) dash = line.size();
        out += std::to_string(ExchangeStock[k]);
        out += line.substr(dash);
        at = end;
    }
    return out;
}

}  // namespace

void ClearExchangeTables() {
    ExchangeStock.Fill(0);
    IndexPrice.Fill(0);
    YesterdayIndexPrice.Fill(0);
}

bool LoadExchange() {
    if (MarketHoursPending > 0) CatchUpMarket();
    std::string text;
    MarketSpans spans;
    if (!ReadMarketWithBlock(text, spans) || !WriteSnapshot(text, spans)) return false;
    std::size_t at = 0;
    for (int c = 1; c <= MarketCommodities; c++, at = NextLineStart(text, at)) {
        std::string_view line = LineAt(text, at);
        IndexPrice[c] = TextToAmount(std::string(MarketField(line, 1)));
        YesterdayIndexPrice[c] = TextToAmount(std::string(MarketField(line, 2)));
    }
    at = spans.BlockStart;
    for (int k = 1; k <= MarketCommodities; k++, at = NextLineStart(text, at)) ExchangeStock[k] = StockOf(LineAt(text, at));
    ExchangeLoaded = true;
    return true;
}

void WriteBackExchange() {
    // The visit is over with the snapshot: the prices go back into the scrambled market.
    DeleteScratchFile(ExchangeSnapshotFile);
    if (!ExchangeLoaded) return;
    ExchangeLoaded = false;
    std::string text;
    MarketSpans spans;
    if (!ReadMarketWithBlock(text, spans)) return;
    std::string_view all(text);
    std::string out;
    out.reserve(text.size() + 64);
    out += all.substr(0, spans.BlockStart);
    out += BlockWithStocks(all.substr(spans.BlockStart, spans.BlockEnd - spans.BlockStart));
    out += all.substr(spans.BlockEnd);
    ScrambleMarketText(std::move(out));
}

void GraphRange(const std::string& line, double& high, double& low) {
    high = low = 0;
    std::string_view rest(line);
    for (int field = 1; field <= MarketFields; field++) {
        std::size_t dash = rest.find('-');
        if (field >= 2) {
            double value = TextToAmount(std::string(rest.substr(0, dash)));
            high = field == 2 ? value : std::max(high, value);
            low = field == 2 ? value : std::min(low, value);
        }
        if (dash == std::string_view::npos) break;
        rest.remove_prefix(dash + 1);
    }
}

void ReadGraphLine(bool local) {
    std::string path = ScratchFolder + ExchangeSnapshotFile;
    std::vector<std::string> lines;
    // The snapshot is the market's plain lines, which travel in a saved game.
    if (int16_t code = ReadTextLines(path, LargestSaveFileBytes, MarketLineLimit, lines); code != IoOk) {
        ShowIoError(code, ExchangeSnapshotFile);
        return;
    }
    // The index lines come first, then the base's block; a line the snapshot
    // lacks reads as empty.
    int number = (local ? MarketCommodities : 0) + std::clamp<int>(TerminalSelection, 1, MarketCommodities);
    std::size_t at = static_cast<std::size_t>(number - 1);
    GraphLine = at < lines.size() ? lines[at] : "";
    GraphRange(GraphLine, GraphHigh, GraphLow);
}
