// The lines of the market file: the check, the edits and reading a damaged text.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "fleets/news.h"
#include "marketfixture.h"
#include "trade/marketlines.h"
#include "trade/marketprices.h"
#include "platform/random.h"

namespace {

// A line of n fields from one text, or a given first field and the rest.
std::string Fields(const std::string& first, const std::string& rest, int count = 31) {
    // With an empty first the result starts with "-" and is meant to follow a prefix; count - 1
    // fields of rest are added, so Fields("", x, 29) adds 28.
    std::string line = first;
    for (int i = 2; i <= count; i++) line += "-" + rest;
    return line;
}

// A whole sound market text as a new game makes it.
std::string NewMarketText() {
    auto market = std::make_unique<MarketLinesRecord>();
    // Reading an empty text finds every line missing, so each line is made as a new game makes it.
    ReadMarketText("", *market);
    return MarketText(*market);
}

std::vector<std::string> Lines(const std::string& text) { return SplitMarketText(text); }

std::string MarketTextOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::vector<int> Range(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; n++) numbers.push_back(n);
    return numbers;
}

}  // namespace

TEST(MarketLines, TheCheck) {
    // The table shows the two kinds. An index line needs a price above 0 in its first field, while
    // a base line needs a whole stock up to 65535, leading zeros allowed. So "22.00" and "65536"
    // pass only as index lines. A zero price after the first field passes only in a base line.
    struct Case {
        const char* name;
        std::string line;
        bool index, base;  // sound as an index line, as a base line
    } cases[] = {
        {"prices", Fields("22.00", "21.98"), true, false},
        {"stock and prices", Fields("350", "23.15"), true, true},
        {"untraded", UntradedBaseLine, false, true},
        {"whole prices", Fields("22", "21"), true, true},
        {"1 decimal", Fields("1110.0", "1109.5"), true, false},
        {"30 fields", Fields("22.00", "21.98", 30), false, false},
        {"32 fields", Fields("22.00", "21.98", 32), false, false},
        {"empty", "", false, false},
        {"empty field", Fields("22.00", "21.98") + "-", false, false},
        {"a sign", "-" + Fields("22.00", "21.98", 30), false, false},
        {"a plus", Fields("+22.00", "21.98"), false, false},
        {"two dots", Fields("350", "2.1.9"), false, false},
        {"a dot alone", Fields("350", "."), false, false},
        {"a space", Fields("350", "21.98 "), false, false},
        {"a letter", Fields("350", "2e3"), false, false},
        {"a comma", Fields("350", "21,98"), false, false},
        {"stock 65535", Fields("65535", "1.00"), true, true},
        {"stock 65536", Fields("65536", "1.00"), true, false},
        {"stock with a dot", Fields("350.0", "1.00"), true, false},
        {"huge stock", Fields("99999999999999999999999", "1.00"), false, false},
        {"padded stock", Fields("000000000000000000350", "1.00"), true, true},
        {"index price 0", Fields("0.00", "21.98"), false, false},
        {"old index price 0", Fields("22", "0"), false, true},
        {"price 99999.9", Fields("350", "99999.9"), true, true},
        {"price 99999.99", "350-99999.99" + Fields("", "1", 30), true, true},
        {"price 100000", Fields("350", "100000"), false, false},
        {"price 100000.0", Fields("350", "100000.0"), false, false},
        {"huge price", Fields("350", "1" + std::string(6, '0') + ".5"), false, false},
        {"a final CR", Fields("22.00", "21.98") + "\r", true, false},
        {"two CRs", Fields("22.00", "21.98") + "\r\r", false, false},
        {"a CR inside", "22.00\r-" + Fields("22.00", "21.98", 30), false, false},
        {"a NUL", Fields("22.00", "21.98") + std::string(1, '\0'), false, false},
        {"a NUL in a field", Fields("350", std::string("21\0.98", 6)), false, false},
        {"a NUL after the stock", std::string("350\0", 4) + Fields("", "1.00"), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.index, MarketLineIsSound(c.line, false)) << c.name;
        EXPECT_EQ(c.base, MarketLineIsSound(c.line, true)) << c.name;
    }
}

TEST(MarketLines, AtMost255Characters) {
    // 31 fields: a padded first field and 30 of "1.00".
    std::string rest = Fields("x", "1.00").substr(1);  // "-1.00" thirty times: 150 characters
    // 104 zeros and "1" make a 105-character first field, giving 255 in all; one more zero makes
    // 256 and fails.
    std::string at = std::string(104, '0') + "1" + rest;
    ASSERT_EQ(255u, at.size());
    EXPECT_TRUE(MarketLineIsSound(at, true));
    EXPECT_TRUE(MarketLineIsSound(at + "\r", true));  // a final CR is not counted
    EXPECT_FALSE(MarketLineIsSound("0" + at, true));
    EXPECT_TRUE(MarketLineIsSound(1, Fields("22.00", "21.98")));  // line 1..40 is an index line
    EXPECT_FALSE(MarketLineIsSound(41, Fields("22.00", "21.98")));
    EXPECT_TRUE(MarketLineIsSound(41, UntradedBaseLine));
    EXPECT_FALSE(MarketLineIsSound(40, UntradedBaseLine));
}

TEST(MarketLines, EditsKeepTheRestOfTheLine) {
    std::string index = "22.00-21.98-21.50" + Fields("", "20.10", 29);
    std::string base = "350-23.15-23.00" + Fields("", "22.99", 29);
    std::string line = base;
    // ReplaceFirstField swaps field 1 alone and keeps every later field; here it turns a stock of
    // 350 into 0.
    ReplaceFirstField(line, "0");
    EXPECT_EQ("0-23.15-23.00" + Fields("", "22.99", 29), line);
    line = index;
    ReplaceFirstField(line, "1000.0");
    EXPECT_EQ("1000.0-21.98-21.50" + Fields("", "20.10", 29), line);

    line = index;
    // A new day on an index line copies field 1 into field 2 and drops field 31, so the line keeps
    // 31 fields.
    ShiftIndexLine(line);
    EXPECT_EQ("22.00-22.00-21.98-21.50" + Fields("", "20.10", 28), line);
    line = base;
    // On a base line the stock stays first, the new price goes into field 2 and the oldest price
    // drops out.
    ShiftBaseLine(line, "24.75");
    EXPECT_EQ("350-24.75-23.15-23.00" + Fields("", "22.99", 28), line);
    line = UntradedBaseLine;
    ShiftBaseLine(line, "2200.0");
    EXPECT_EQ("0-2200.0" + Fields("", "0", 30), line);
    EXPECT_TRUE(MarketLineIsSound(line, true));
}

TEST(MarketLines, AnEditThatWouldOverrunTheLimitWritesPlainNumbers) {
    // Sound, but padded to the limit: a longer price pushes it past 255.
    std::string padded = std::string(194, '0') + "7" + Fields("", "1", 31);
    ASSERT_EQ(255u, padded.size());
    ASSERT_TRUE(MarketLineIsSound(padded, true));
    std::string line = padded;
    // Putting "99999.9" into field 2 and dropping a "-1" adds 6 characters, for 261; the stock is
    // then written as a plain "7" and the line fits.
    ShiftBaseLine(line, "99999.9");
    EXPECT_EQ("7-99999.9" + Fields("", "1", 30), line);
    line = padded;
    ReplaceFirstField(line, "65535");  // shorter: kept as it is
    EXPECT_EQ("65535" + Fields("", "1", 31), line);

    // 100 zeros, "2.50" and 30 fields of "3.25" make 254 characters. Copying that 104-character
    // first field into field 2 would overrun the limit, so both come out as "2.50".
    std::string index = std::string(100, '0') + "2.50" + Fields("", "3.25", 31);
    ASSERT_TRUE(MarketLineIsSound(index, false));
    line = index;
    ShiftIndexLine(line);
    EXPECT_EQ("2.50-2.50" + Fields("", "3.25", 30), line);
    EXPECT_TRUE(MarketLineIsSound(line, false));
}

TEST(MarketLines, FieldsAndStocks) {
    std::string line = "350-23.15-23.00" + Fields("", "22.99", 27) + "-0.5-7";
    EXPECT_EQ("350", MarketField(line, 1));
    EXPECT_EQ("23.00", MarketField(line, 3));
    EXPECT_EQ("7", MarketField(line, 31));
    // Asking past field 31 gives an empty field, not a failure.
    EXPECT_EQ("", MarketField(line, 32));
    EXPECT_DOUBLE_EQ(23.15, MarketFieldValue(line, 2));
    EXPECT_DOUBLE_EQ(0.5, MarketFieldValue(line, 30));
    EXPECT_EQ(350, MarketLineStock(line));
    // MarketLineStock reads field 1 as a whole number, here right at the 65535 limit.
    EXPECT_EQ(65535, MarketLineStock(Fields("65535", "1")));
}

TEST(MarketLines, ANewGamesLines) {
    ResetNewsFeed();
    SeedRandom(11);
    IndexHistory history = NewIndexHistory(1);
    // 22 is commodity 1's base price, as BasePricesOfTheCommodities expects; history[0] is the
    // newest day.
    EXPECT_DOUBLE_EQ(22, history[0]);
    std::string index = IndexLineOfHistory(history);
    EXPECT_EQ("22.00-", index.substr(0, 6));
    EXPECT_TRUE(MarketLineIsSound(index, false));
    // Field k + 1 of the index line is history[k], so field 1 is today and field 31 is
    // history[30], the oldest.
    for (int k = 0; k < 31; k++) EXPECT_EQ(FormatMarketPrice(history[k]), MarketField(index, k + 1)) << k;

    // The oldest field of a base line is the oldest index price; the stock is
    // the target moved through 29 days.
    SeedRandom(12);
    std::string base = NewBaseLine(1, 1, history);
    EXPECT_TRUE(MarketLineIsSound(base, true));
    EXPECT_EQ(FormatMarketPrice(history[30]), MarketField(base, 31));
    // Commodity 34 at base 1 and every commodity at base 20 are untraded and come out as the fixed
    // untraded line.
    EXPECT_EQ(UntradedBaseLine, NewBaseLine(1, 34, history));
    EXPECT_EQ(UntradedBaseLine, NewBaseLine(20, 1, history));

    // The same days replayed by hand.
    SeedRandom(12);
    // The replay starts at the target, 350, with the same seed, so it must draw in NewBaseLine's
    // order: 24 hourly moves per day from day 29 down to day 1, each day followed by that day's
    // price.
    uint16_t stock = 350;
    std::vector<std::string> prices;
    for (int k = 29; k >= 1; k--) {
        for (int h = 0; h < 24; h++) stock = MoveStock(stock, -10, 350, true);
        // Inserting at the front puts day 1's price first, matching field 2, and day 29's last,
        // matching field 30.
        prices.insert(prices.begin(), FormatMarketPrice(LocalPrice(1, 1, stock, 350, history[k])));
    }
    EXPECT_EQ(std::to_string(stock), MarketField(base, 1));
    for (int k = 1; k <= 29; k++) EXPECT_EQ(prices[k - 1], MarketField(base, k + 1)) << k;
}

TEST(MarketLines, ReadingATextSplitsItsLines) {
    // CRLF and LF both end a line, a blank line stays, and a text without a final line end keeps
    // its last line.
    EXPECT_EQ((std::vector<std::string>{"a", "b", "", "c"}), Lines("a\r\nb\n\nc"));
    // Only one '\r' before the '\n' is removed.
    EXPECT_EQ((std::vector<std::string>{"a", "b\r"}), Lines("a\nb\r\r\n"));
    EXPECT_TRUE(Lines("").empty());
}

// Every damaged line is made anew as a new game's; every other line stays as it was.
TEST(MarketLines, OnlyDamagedLinesChange) {
    ResetNewsFeed();
    SeedRandom(5);
    const std::string sound = NewMarketText();
    const std::vector<std::string> lines = Lines(sound);
    ASSERT_EQ(1880u, lines.size());
    struct Case {
        const char* name;
        std::function<std::string(std::vector<std::string>)> damage;
        std::vector<int> damaged;  // line numbers made anew
        // Unsound counts lines present but failing the check, Missing counts lines absent up to
        // 1880, and Extra counts lines after it.
        int unsound, missing, extra;
    } cases[] = {
        {"sound", [](auto l) { return MarketTextOf(l); }, {}, 0, 0, 0},
        {"a sign", [](auto l) { l[44] = "-" + l[44]; return MarketTextOf(l); }, {45}, 1, 0, 0},
        {"huge numbers", [](auto l) { l[0] = Fields("1e300", "5"); l[1] = Fields("99999999999", "5"); return MarketTextOf(l); }, {1, 2}, 2, 0, 0},
        {"stock 65536", [](auto l) { l[100] = "65536" + l[100].substr(l[100].find('-')); return MarketTextOf(l); }, {101}, 1, 0, 0},
        {"index 0", [](auto l) { l[9] = "0.00" + l[9].substr(l[9].find('-')); return MarketTextOf(l); }, {10}, 1, 0, 0},
        {"short", [](auto l) { l.resize(1000); return MarketTextOf(l); }, Range(1001, 1880), 0, 880, 0},
        {"cut in a line", [](auto l) { l.resize(1500); l[1499].resize(20); return MarketTextOf(l); }, Range(1500, 1880), 1, 380, 0},
        {"long", [](auto l) { l.push_back(l[50]); l.push_back("junk"); return MarketTextOf(l); }, {}, 0, 0, 2},
        {"windows line ends", [](auto l) { for (auto& s : l) s += "\r"; return MarketTextOf(l); }, {}, 0, 0, 0},
        {"no final line end", [](auto l) { std::string t = MarketTextOf(l); t.pop_back(); return t; }, {}, 0, 0, 0},
        {"a blank line", [](auto l) { l.insert(l.begin() + 1800, ""); return MarketTextOf(l); }, Range(1801, 1880), 1, 0, 1},
    };
    for (const Case& c : cases) {
        // Every case starts from one seed, so the lines it makes anew come from the same draws.
        SeedRandom(99);
        auto market = std::make_unique<MarketLinesRecord>();
        MarketDamageRecord damage = ReadMarketText(c.damage(lines), *market);
        EXPECT_EQ(c.unsound, damage.Unsound) << c.name;
        EXPECT_EQ(c.missing, damage.Missing) << c.name;
        EXPECT_EQ(c.extra, damage.Extra) << c.name;
        for (int n = 1; n <= 1880; n++) {
            const std::string& line = market->Lines[n];
            // Lines is 1-based; every line must come out sound, damaged or not.
            ASSERT_TRUE(MarketLineIsSound(n, line)) << c.name << ", line " << n;
            bool damaged = std::find(c.damaged.begin(), c.damaged.end(), n) != c.damaged.end();
            if (!damaged) {
                // A kept line must match byte for byte, so "windows line ends" passes only if each
                // '\r' is removed on reading.
                EXPECT_EQ(lines[n - 1], line) << c.name << ", line " << n;
            }
        }
    }
}

TEST(MarketLines, ADamagedLineIsMadeAsANewGamesLine) {
    ResetNewsFeed();
    SeedRandom(5);
    std::vector<std::string> lines = Lines(NewMarketText());
    lines[2] = "x";                               // index line of commodity 3
    lines[BaseLineIndex(1, 1)] = "y";             // base 1, commodity 1
    lines[BaseLineIndex(1, 34)] = "z";            // untraded there
    SeedRandom(8);
    auto market = std::make_unique<MarketLinesRecord>();
    ReadMarketText(MarketTextOf(lines), *market);
    SeedRandom(8);
    EXPECT_EQ(IndexLineOfHistory(NewIndexHistory(3)), market->Lines[3]);
    // The base line is remade against commodity 1's stored index line, which is sound and kept.
    EXPECT_EQ(NewBaseLine(1, 1, HistoryOfIndexLine(lines[0])), market->Lines[BaseLineNumber(1, 1)]);
    EXPECT_EQ(UntradedBaseLine, market->Lines[BaseLineNumber(1, 34)]);
}
