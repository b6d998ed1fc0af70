#include "trade/marketlines.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "platform/filehelpers.h"
#include "trade/economy.h"
#include "trade/marketprices.h"
#include "world/clock.h"

namespace {

bool IsDigit(char ch) { return static_cast<unsigned char>(ch - '0') < 10; }

// Checks the field that starts at `at`: digits with at most one "." and at
// least one digit. A stock is whole and at most 65535; a price has at most five
// digits before its point once leading zeros are skipped (below 100000), and an
// index price has a digit other than 0 (above 0). The line ends in a NUL, which
// no field holds, so the scans need no bound. Returns where the field ends (its
// "-" or a NUL), nullptr when it is not sound.
template <bool Stock, bool Index>
const char* CheckField(const char* at) {
    const char* start = at;
    while (*at == '0') at++;
    const char* significant = at;
    while (IsDigit(*at)) at++;
    std::ptrdiff_t wholeDigits = at - significant;
    bool nonZero = wholeDigits > 0;
    bool anyDigit = at > start;
    if (*at == '.') {
        if (Stock) return nullptr;
        const char* fraction = ++at;
        for (; IsDigit(*at); at++) nonZero = nonZero || *at != '0';
        anyDigit = anyDigit || at > fraction;
    }
    if (!anyDigit || (*at != '-' && *at != '\0') || wholeDigits > 5) return nullptr;
    if (Index && !nonZero) return nullptr;
    if (Stock && wholeDigits == 5) {
        uint32_t stock = 0;
        for (const char* digit = significant; digit < at; digit++) stock = stock * 10 + static_cast<uint32_t>(*digit - '0');
        if (stock > HighestStock) return nullptr;
    }
    return at;
}

std::string_view WithoutFinalReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// An edit that lengthens a line padded with leading zeros could take it past
// the limit: such a line is written again with every number in its plain form,
// which always fits.
void FitMarketLine(std::string& line) {
    if (line.size() <= MarketLineLimit) return;
    std::string fitted;
    for (int field = 1; field <= MarketFields; field++) {
        std::string_view text = MarketField(line, field);
        if (field > 1) fitted += '-';
        if (text.find('.') == std::string_view::npos)
            fitted += std::to_string(static_cast<uint32_t>(MarketFieldValue(line, field)));
        else
            fitted += FormatMarketPrice(MarketFieldValue(line, field));
    }
    line = fitted;
}

}  // namespace

bool MarketLineIsSound(std::string_view line, bool baseLine) {
    line = WithoutFinalReturn(line);
    if (line.size() > MarketLineLimit) return false;
    // A copy ended by a NUL stops the field scans without a bound of their own;
    // a NUL inside the line stops them too, and fails it like any stray character.
    char ended[MarketLineLimit + 1];
    std::copy(line.begin(), line.end(), ended);
    ended[line.size()] = '\0';
    const char* end = ended + line.size();
    const char* at = baseLine ? CheckField<true, false>(ended) : CheckField<false, true>(ended);
    for (int field = 2; field <= MarketFields; field++) {
        if (!at || *at != '-') return false;
        at++;  // the "-"
        at = baseLine ? CheckField<false, false>(at) : CheckField<false, true>(at);
    }
    return at == end;
}

bool MarketLineIsSound(int lineNumber, std::string_view line) {
    return MarketLineIsSound(line, lineNumber > MarketCommodities);
}

std::string_view MarketField(std::string_view line, int field) {
    std::size_t start = 0;
    for (int f = 1; f < field; f++) {
        std::size_t dash = line.find('-', start);
        if (dash == std::string_view::npos) return {};
        start = dash + 1;
    }
    std::size_t dash = line.find('-', start);
    return line.substr(start, dash == std::string_view::npos ? line.npos : dash - start);
}

double MarketFieldValue(std::string_view line, int field) {
    std::string_view text = MarketField(line, field);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

uint16_t MarketLineStock(std::string_view line) {
    uint32_t stock = 0;
    for (char ch : MarketField(line, 1)) {
        if (ch < '0' || ch > '9') break;
        stock = stock * 10 + static_cast<uint32_t>(ch - '0');
        if (stock > HighestStock) return HighestStock;
    }
    return static_cast<uint16_t>(stock);
}

void ReplaceFirstField(std::string& line, const std::string& text) {
    line.replace(0, line.find('-'), text);
    FitMarketLine(line);
}

void ShiftIndexLine(std::string& line) {
    std::size_t first = line.find('-');
    std::size_t last = line.rfind('-');
    if (first == std::string::npos) return;
    line.erase(last);
    line.insert(0, line, 0, first + 1);
    FitMarketLine(line);
}

void ShiftBaseLine(std::string& line, const std::string& price) {
    std::size_t first = line.find('-');
    if (first == std::string::npos) return;
    line.erase(line.rfind('-'));
    line.insert(first + 1, price + "-");
    FitMarketLine(line);
}

// Walked back from the base price: each day starts from the day after it and
// takes 24 hourly steps compared with the price of the day before that.
IndexHistory NewIndexHistory(int commodity) {
    IndexHistory history{};
    history[0] = CommodityBasePrice(commodity);
    double prev = history[0];
    for (int k = 1; k < MarketFields; k++) {
        history[k] = history[k - 1];
        for (int hour = 0; hour < HoursPerDay; hour++) history[k] = WalkIndexPrice(history[k], prev);
        prev = history[k];
    }
    return history;
}

std::string IndexLineOfHistory(const IndexHistory& history) {
    std::string line = FormatIndexPrice(history[0]);
    for (int k = 1; k < MarketFields; k++) line += "-" + FormatIndexPrice(history[k]);
    return line;
}

IndexHistory HistoryOfIndexLine(std::string_view line) {
    IndexHistory history{};
    for (int k = 0; k < MarketFields; k++) history[k] = MarketFieldValue(line, k + 1);
    return history;
}

// The stock starts at the target and lives through 29 days as a free base with
// no missions; each day's local price is set against that day's index price,
// and the oldest field is the oldest index price itself.
std::string NewBaseLine(int base, int commodity, const IndexHistory& history) {
    if (!BaseTradesCommodity(base, commodity)) return UntradedBaseLine;
    uint16_t target = BaseTargetStock(base, commodity);
    int16_t rate = BaseStockRate(base, commodity);
    uint16_t stock = target;
    std::array<std::string, MarketFields> fields;
    fields[MarketFields - 1] = FormatLocalPrice(history[MarketFields - 1]);
    for (int k = MarketFields - 2; k >= 1; k--) {
        for (int hour = 0; hour < HoursPerDay; hour++) stock = MoveStock(stock, rate, target, true);
        fields[k] = FormatLocalPrice(LocalPrice(base, commodity, stock, target, history[k]));
    }
    fields[0] = std::to_string(stock);
    std::string line = fields[0];
    for (int k = 1; k < MarketFields; k++) line += "-" + fields[k];
    return line;
}

std::vector<std::string> SplitMarketText(const std::string& text) {
    std::vector<std::string> lines;
    lines.reserve(MarketLineCount + 1);
    // A line too long for the market is the check's to refuse, not the split's.
    SplitTextLines(text, std::string::npos, lines);
    return lines;
}

MarketDamageRecord ReadMarketText(const std::string& text, MarketLinesRecord& market) {
    MarketDamageRecord damage;
    std::vector<bool> sound(MarketLineCount + 1, false);
    int lines = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line = WithoutFinalReturn(std::string_view(text).substr(start, end - start));
        start = end + 1;
        if (++lines > MarketLineCount) continue;
        sound[lines] = MarketLineIsSound(lines, line);
        if (sound[lines]) market.Lines[lines].assign(line);
    }
    int present = std::min(lines, MarketLineCount);
    damage.Extra = lines - present;
    damage.Missing = MarketLineCount - present;
    for (int n = 1; n <= MarketLineCount; n++) {
        if (sound[n]) continue;
        if (n <= present) damage.Unsound++;
        if (n <= MarketCommodities) {
            market.Lines[n] = IndexLineOfHistory(NewIndexHistory(n));
        } else {
            int base = (n - MarketCommodities - 1) / MarketCommodities + 1;
            int commodity = (n - MarketCommodities - 1) % MarketCommodities + 1;
            market.Lines[n] = NewBaseLine(base, commodity, HistoryOfIndexLine(market.Lines[commodity]));
        }
    }
    return damage;
}

std::string MarketText(const MarketLinesRecord& market) {
    std::string text;
    WriteMarketText(market, text);
    return text;
}

void WriteMarketText(const MarketLinesRecord& market, std::string& text) {
    std::size_t size = 0;
    for (const std::string& line : market.Lines) size += line.size() + 1;
    text.clear();
    text.reserve(size);
    for (const std::string& line : market.Lines) {
        text += line;
        text += '\n';
    }
}
