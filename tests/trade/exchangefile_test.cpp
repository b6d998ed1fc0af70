// The exchange and the market file: the load with its snapshot, the write-back
// of the stocks, and the price history of the graphs.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "diskfaults.h"
#include "marketfixture.h"
#include "platform/scrambler.h"
#include "testenv.h"
#include "trade/exchange.h"
#include "trade/exchangefile.h"
#include "trade/market.h"
#include "trade/marketlines.h"
#include "trade/terminalstate.h"

namespace fs = std::filesystem;

namespace {

struct ExchangeFile : MarketTest {
    std::vector<std::string> Lines;
    void SetUp() override {
        MarketTest::SetUp();
        BuildCommodityMarket(true);
        Lines = StoredMarketLines();
        ClearExchangeTables();
        ExchangeLoaded = false;
        TerminalSelection = 1;
    }
    void TearDown() override {
        ExchangeLoaded = false;
        MarketTest::TearDown();
    }
    static std::vector<std::string> SnapshotLines() {
        std::vector<std::string> lines;
        std::string text = ReadWholeFile(ExchangeSnapshotFile);
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = text.find('\n', at);
            lines.push_back(text.substr(at, end - at));
            at = end == std::string::npos ? text.size() : end + 1;
        }
        return lines;
    }
};

}  // namespace

TEST_F(ExchangeFile, TheLoadReadsPricesAndThisBasesStocksAndKeepsASnapshot) {
    Lines[IndexLineNumber(3) - 1] = "55.25-54.75" + Lines[IndexLineNumber(3) - 1].substr(Lines[2].find('-', 6));
    Lines[BaseLineIndex(4, 7)] = "4321" + Lines[BaseLineIndex(4, 7)].substr(Lines[BaseLineIndex(4, 7)].find('-'));
    StoreMarketLines(Lines);
    ASSERT_TRUE(LoadExchange());
    EXPECT_DOUBLE_EQ(55.25, IndexPrice[3]);
    EXPECT_DOUBLE_EQ(54.75, YesterdayIndexPrice[3]);
    EXPECT_EQ(4321, ExchangeStock[7]);
    for (int c = 1; c <= 40; c++) EXPECT_EQ(std::stoi(Field(Lines[BaseLineIndex(4, c)], 1)), ExchangeStock[c]) << c;
    EXPECT_TRUE(ExchangeLoaded);

    std::vector<std::string> snapshot = SnapshotLines();
    ASSERT_EQ(80u, snapshot.size());
    for (int c = 1; c <= 40; c++) {
        EXPECT_EQ(Lines[c - 1], snapshot[c - 1]);
        EXPECT_EQ(Lines[BaseLineIndex(4, c)], snapshot[40 + c - 1]);
    }
    // Only the stored market and the snapshot are left.
    EXPECT_EQ((std::vector<std::string>{"quorvanesec.tmp", "temp0002.tmp"}), FolderFiles());
}

TEST_F(ExchangeFile, TheLoadCatchesTheMarketUpFirst) {
    FixedDraws draws;
    MarketHoursPending = 3;
    ASSERT_TRUE(LoadExchange());
    EXPECT_EQ(0, MarketHoursPending);
    std::vector<std::string> caughtUp = StoredMarketLines();
    EXPECT_NE(Lines, caughtUp);
    for (int c = 1; c <= 40; c++) EXPECT_EQ(Field(caughtUp[BaseLineIndex(4, c)], 1), std::to_string(ExchangeStock[c])) << c;
}

TEST_F(ExchangeFile, AMissingOrNonNumericFieldReadsZero) {
    Lines[0] = "22.00";
    Lines[1] = "x1-35.00-35.00";
    Lines[BaseLineIndex(4, 2)] = "-" + Lines[BaseLineIndex(4, 2)];
    StoreMarketLines(Lines);
    ASSERT_TRUE(LoadExchange());
    EXPECT_DOUBLE_EQ(22, IndexPrice[1]);
    EXPECT_DOUBLE_EQ(0, YesterdayIndexPrice[1]);
    EXPECT_DOUBLE_EQ(0, IndexPrice[2]);
    EXPECT_DOUBLE_EQ(35, YesterdayIndexPrice[2]);
    EXPECT_EQ(0, ExchangeStock[2]);
}

TEST_F(ExchangeFile, TheWriteBackChangesOnlyThisBasesStocks) {
    ASSERT_TRUE(LoadExchange());
    ExchangeStock[1] = 7;
    ExchangeStock[40] = 65535;
    ExchangeStock[12] = 0;
    WriteBackExchange();
    EXPECT_FALSE(ExchangeLoaded);
    std::vector<std::string> after = StoredMarketLines();
    ASSERT_EQ(Lines.size(), after.size());
    for (std::size_t i = 0; i < Lines.size(); i++) {
        bool block = i >= BaseLineIndex(4, 1) && i <= BaseLineIndex(4, 40);
        if (!block) {
            EXPECT_EQ(Lines[i], after[i]) << "line " << i + 1;
            continue;
        }
        int c = static_cast<int>(i - BaseLineIndex(4, 1)) + 1;
        EXPECT_EQ(std::to_string(ExchangeStock[c]), Field(after[i], 1)) << c;
        EXPECT_EQ(Lines[i].substr(Lines[i].find('-')), after[i].substr(after[i].find('-'))) << c;
    }
    // The snapshot, the prices in plain text, goes with the visit.
    EXPECT_EQ((std::vector<std::string>{"quorvanesec.tmp"}), FolderFiles());
}

TEST_F(ExchangeFile, OnlyALoadGivesTheWriteBackStocksToWrite) {
    ExchangeStock.Fill(0);
    WriteBackExchange();  // nothing was loaded: the market keeps its stocks
    EXPECT_EQ(Lines, StoredMarketLines());
    ASSERT_TRUE(LoadExchange());
    ExchangeStock[5] = 1;
    WriteBackExchange();
    ExchangeStock[5] = 2;
    WriteBackExchange();  // a second write-back has no load of its own
    EXPECT_EQ("1", Field(StoredMarketLines()[BaseLineIndex(4, 5)], 1));
}

TEST_F(ExchangeFile, AShortOrMissingMarketIsNeitherLoadedNorWritten) {
    // The market lacks base 4's block: the load fails and keeps the tables;
    // a write-back leaves the file as it was.
    std::vector<std::string> shortMarket(Lines.begin(), Lines.begin() + 40 + 3 * 40 + 39);
    StoreMarketLines(shortMarket);
    ExchangeStock[1] = 99;
    EXPECT_FALSE(LoadExchange());
    EXPECT_EQ(99, ExchangeStock[1]);
    EXPECT_FALSE(ExchangeLoaded);
    ExchangeLoaded = true;
    WriteBackExchange();
    EXPECT_EQ(shortMarket, StoredMarketLines());

    // No market at all: an unscramble that fails must not scramble an empty
    // market over it, nor leave a scratch file.
    fs::remove(MarketFileName);
    EXPECT_FALSE(LoadExchange());
    ExchangeLoaded = true;
    WriteBackExchange();
    EXPECT_FALSE(fs::exists(MarketFileName));
    EXPECT_FALSE(fs::exists("temp0001.tmp"));
}

TEST_F(ExchangeFile, TheGraphsReadTheSnapshot) {
    std::string local = "120-10.50-12.25-9.75";
    for (int k = 4; k <= 30; k++) local += "-11.00";
    Lines[BaseLineIndex(4, 5)] = local;
    StoreMarketLines(Lines);
    ASSERT_TRUE(LoadExchange());
    TerminalSelection = 5;
    ReadGraphLine(true);
    EXPECT_EQ(local, GraphLine);
    EXPECT_DOUBLE_EQ(12.25, GraphHigh);
    EXPECT_DOUBLE_EQ(9.75, GraphLow);
    ReadGraphLine(false);
    EXPECT_EQ(Lines[4], GraphLine);
    // The market changes, the snapshot does not.
    StoreMarketLines(std::vector<std::string>(3, "1-2-3"));
    ReadGraphLine(true);
    EXPECT_EQ(local, GraphLine);
    // Without a snapshot the graph keeps what it had.
    fs::remove(ExchangeSnapshotFile);
    ReadGraphLine(false);
    EXPECT_EQ(local, GraphLine);
}

// The snapshot is made new whatever stands at its name: a link is never
// written through, a named pipe never waited on.
TEST_F(ExchangeFile, TheSnapshotIsMadeNewWhateverStandsAtItsName) {
    MarketHoursPending = 0;
    EXPECT_EQ("", WritePastEachThingInTheWay(ExchangeSnapshotFile, ExchangeSnapshotFile, [] { return LoadExchange(); }));
}

// A snapshot that is no file of the game's (a named pipe, whose reading would
// wait for a writer for ever; a device; a folder; one larger than a save) is
// refused unread with its box, and the graph keeps what it had.
TEST_F(ExchangeFile, ASnapshotThatIsNoFileIsRefusedUnread) {
    GraphLine = "1-2-3";
    for (int kind = 0; kind < NoFileKinds; kind++) {
        SCOPED_TRACE(NoFileKindName(NoFileKind(kind)));
        fs::remove_all(ExchangeSnapshotFile);
        MakeNoFile(NoFileKind(kind), ExchangeSnapshotFile, LargestSaveFileBytes);
        EXPECT_EQ("", RunInChildWithin(10, [] {
            testing::internal::CaptureStderr();
            ReadGraphLine(false);
            std::string boxes = testing::internal::GetCapturedStderr();
            return GraphLine == "1-2-3" && boxes.find("Error: " + ExchangeSnapshotFile) != std::string::npos;
        }));
        fs::remove_all(ExchangeSnapshotFile);
    }
}

// A snapshot that reports no size but reads on (a link to such a file), or
// that holds a line longer than any market line, is damaged: refused with its
// box before it fills the memory, and the graph keeps what it had.
TEST_F(ExchangeFile, ASnapshotThatReadsOnOrHoldsAnOverlongLineIsDamaged) {
    GraphLine = "1-2-3";
    const struct {
        const char* Name;
        std::function<void()> Make;
    } kinds[] = {
        {"reads on", [] { MakeEndlessFileLink(ExchangeSnapshotFile); }},
        {"an overlong line",
         [] {
             // Appended, not added: g++ 12 takes a long temporary string's move
             // for a copy past its end (-Warray-bounds).
             std::string line(MarketLineLimit + 1, '7');
             line += '\n';
             WriteWholeFile(ExchangeSnapshotFile, line);
         }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        fs::remove_all(ExchangeSnapshotFile);
        kind.Make();
        EXPECT_EQ("", RunInChildWithin(10, [] {
            testing::internal::CaptureStderr();
            ReadGraphLine(false);
            std::string boxes = testing::internal::GetCapturedStderr();
            return GraphLine == "1-2-3" && boxes.find("Error: " + ExchangeSnapshotFile + ": CRC error") != std::string::npos;
        }));
        fs::remove_all(ExchangeSnapshotFile);
    }
    // The longest market line, ended by CR LF, still reads.
    std::string longest(MarketLineLimit, '7');
    WriteWholeFile(ExchangeSnapshotFile, std::string(longest).append("\r\n"));
    ReadGraphLine(false);
    EXPECT_EQ(longest, GraphLine);
}

TEST(ExchangeGraph, HighAndLowOfTheThirtyPrices) {
    struct Case {
        std::string line;
        double high, low;
    } cases[] = {
        {"0-0-0-0", 0, 0},
        {"5000-10-20-5-15", 20, 5},       // the stock is no price
        {"99999-3.5", 3.5, 3.5},
        {"1-7-x-9", 9, 0},                 // a field that is no number reads 0
        {"1", 0, 0},
        {"1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-16-17-18-19-20-21-22-23-24-25-26-27-28-29-30-31-1000", 31, 2},
    };
    for (const Case& c : cases) {
        double high = -1, low = -1;
        GraphRange(c.line, high, low);
        EXPECT_DOUBLE_EQ(c.high, high) << c.line;
        EXPECT_DOUBLE_EQ(c.low, low) << c.line;
    }
}
