// The market file as the game keeps it: the build, the owed hours with their
// daily steps, the stocks that missions set, the two small operations, and
// damaged or missing files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "fleets/control.h"
#include "fleets/marketevents.h"
#include "marketfixture.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "testenv.h"
#include "trade/economy.h"
#include "trade/market.h"
#include "trade/marketlines.h"
#include "trade/marketprices.h"
#include "trade/missioncargo.h"
#include "world/bases.h"
#include "world/clock.h"
#include "world/fleetrecords.h"
#include "world/missionrecords.h"
#include "platform/random.h"
#include "world/starmap.h"

namespace fs = std::filesystem;

namespace {

using Market = MarketTest;

// The folder listing expected when the market file is the only file present; tests compare
// FolderFiles() against it to show an operation left no other file behind.
const std::vector<std::string> OnlyTheMarket = {"quorvanesec.tmp"};

// The system and nav point of a base.
std::pair<uint16_t, uint16_t> PlaceOfBase(int base) {
    for (uint8_t s = 1; s <= SystemCount; s++) {
        // Looking up nav point 1 first fills UniverseNavCount for system s; the bound is copied
        // into n once, so the lookups inside the loop cannot move it.
        LookUpUniverse(s, 1);
        for (uint8_t k = 1, n = UniverseNavCount; k <= n; k++) {
            LookUpUniverse(s, k);
            if (UniverseBaseNumber == base) return {s, k};
        }
    }
    // {0, 0} means no nav point carries the base; callers assert a nonzero system before using it.
    return {0, 0};
}

// Filled from empty text, so the tests get a complete market held in memory with no file involved,
// ready for the step functions.
std::unique_ptr<MarketLinesRecord> NewMarket() {
    auto market = std::make_unique<MarketLinesRecord>();
    ReadMarketText("", *market);
    return market;
}

uint16_t Stock(const MarketLinesRecord& market, int base, int commodity) {
    // MarketLinesRecord::Lines is indexed by the 1-based line number from BaseLineNumber, while
    // the vectors from StoredMarketLines are 0-based, so those use BaseLineNumber - 1 or
    // BaseLineIndex.
    return MarketLineStock(market.Lines[BaseLineNumber(base, commodity)]);
}

// Daily steps seen in the index line of commodity 1: each moves the history on by one field.
int DailyStepsBetween(const std::string& before, const std::string& after) {
    // Fields 2..31 hold a 30-field history; after d daily steps, field f of before sits at field f
    // + d of after. The smallest d that fits wins, for example one step makes before's field 2
    // equal after's field 3. The result is -1 when nothing fits.
    for (int days = 0; days < 30; days++) {
        bool shifted = true;
        for (int f = 2; f + days <= 31; f++) shifted = shifted && Field(before, f) == Field(after, f + days);
        if (shifted) return days;
    }
    return -1;
}

int ErrorLines(const std::string& text) {
    int count = 0;
    // Counts every occurrence of "Error:", starting each search one past the last hit.
    for (size_t at = text.find("Error:"); at != std::string::npos; at = text.find("Error:", at + 1)) count++;
    return count;
}

// Both are filled by RecordProgress through the MarketBuildPause hook, one entry per call; tests
// clear them before a build.
std::vector<int> FilledCells;
std::vector<int16_t> Pauses;
void RecordProgress(int16_t ms) {
    Pauses.push_back(ms);
    int filled = 0;
    // Row 15, columns 20..59, is a 40-cell bar; each cell must be one of the two accepted glyph
    // and colour pairs, and any other pair fails the test.
    for (int x = 20; x < 60; x++) {
        const ScreenBufferRecord& cell = ScreenBuffer[x][15];
        if (cell.Glyph == 0xDB && cell.Colour == 15)
            filled++;
        else if (cell.Glyph != 0xB1 || cell.Colour != 7)
            ADD_FAILURE() << "a stray cell at column " << x;
    }
    FilledCells.push_back(filled);
}

}  // namespace

TEST_F(Market, ANewMarket) {
    ClearScreen();
    FilledCells.clear();
    Pauses.clear();
    // The hook replaces the pause, so the build runs at full speed while each pause length and the
    // bar's state are recorded.
    MarketBuildPause = RecordProgress;
    BuildCommodityMarket(true);
    EXPECT_EQ(OnlyTheMarket, FolderFiles());
    EXPECT_EQ("Preparing commodity market...", ScreenRowText(13, 26, 54));
    ASSERT_EQ(46u, FilledCells.size());
    // The bar after base b holds b * 40 / 46 cells, rounded down. Base 1 gives 0, base 23 gives
    // 920 / 46 = 20, and base 46 gives 40.
    for (int b = 1; b <= 46; b++) EXPECT_EQ(b * 40 / 46, FilledCells[b - 1]) << "after base " << b;
    EXPECT_EQ(std::vector<int16_t>(46, 50), Pauses);

    std::vector<std::string> lines = StoredMarketLines();
    // 1880 lines are 40 index lines plus 46 bases × 40 commodities.
    ASSERT_EQ(1880u, lines.size());
    for (size_t n = 1; n <= lines.size(); n++) EXPECT_TRUE(MarketLineIsSound(static_cast<int>(n), lines[n - 1])) << n;
    for (int c = 1; c <= 40; c++) EXPECT_EQ(FormatMarketPrice(CommodityBasePrice(c)), Field(lines[c - 1], 1)) << c;
    // The first index line opens with the base price of commodity 1 in two-decimal form, followed
    // by the '-' that separates fields.
    EXPECT_EQ("22.00-", lines[0].substr(0, 6));
    for (int b = 1; b <= 46; b++)
        for (int c = 1; c <= 40; c++)
            EXPECT_EQ(!BaseTradesCommodity(b, c), lines[BaseLineIndex(b, c)] == UntradedBaseLine) << b << "/" << c;
}

TEST_F(Market, MadeAnewAfterAnOlderSaveKeepingWhatEventsTouch) {
    BuildCommodityMarket(true);
    std::vector<std::string> old = StoredMarketLines();
    // 40 index lines plus 40 × 40 base lines make a market with only 40 bases.
    old.resize(40 + 40 * 40);  // a market of 40 bases
    old[BaseLineIndex(12, 11)] = "123";
    // Stock 123 followed by thirty history fields 2..31, so this line is well formed but easy to
    // tell apart from anything a build makes.
    for (int f = 2; f <= 31; f++) old[BaseLineIndex(12, 11)] += "-4.00";
    old[BaseLineIndex(12, 12)] = "junk";
    StoreMarketLines(old);
    MarketEventBases[1] = 12;
    MarketEventKinds[1] = 9;  // touches 11 and 12 at base 12
    MarketEventBases[2] = 44;
    MarketEventKinds[2] = 1;  // base 44 is missing from the old market
    WriteWholeFile("log.txt", "");

    // The same seed is used again for the fresh build below, so the two sets of index lines can be
    // compared exactly.
    SeedRandom(3);
    BuildCommodityMarket(false);
    EXPECT_EQ((std::vector<std::string>{"log.txt", "quorvanesec.tmp"}), FolderFiles());
    std::vector<std::string> made = StoredMarketLines();
    ASSERT_EQ(1880u, made.size());
    for (size_t n = 1; n <= made.size(); n++) EXPECT_TRUE(MarketLineIsSound(static_cast<int>(n), made[n - 1])) << n;
    // The line an event touches comes through the rebuild byte for byte, while the junk line
    // beside it is replaced.
    EXPECT_EQ(old[BaseLineIndex(12, 11)], made[BaseLineIndex(12, 11)]);
    EXPECT_NE("junk", made[BaseLineIndex(12, 12)]);
    EXPECT_EQ(1, ErrorLines(ReadWholeFile("log.txt")));

    // Everything else is a new game's: the index lines come out as from a fresh build.
    SeedRandom(3);
    BuildCommodityMarket(true);
    std::vector<std::string> fresh = StoredMarketLines();
    for (int c = 1; c <= 40; c++) EXPECT_EQ(fresh[c - 1], made[c - 1]) << c;
}

TEST_F(Market, AnUnreadableOldMarketCountsAsEmpty) {
    testing::internal::CaptureStderr();
    // No market file exists yet and there is no log.txt, so the single error line is expected on
    // standard error, and a full market is built anyway.
    BuildCommodityMarket(false);
    std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(1, ErrorLines(told)) << told;
    EXPECT_EQ(OnlyTheMarket, FolderFiles());
    EXPECT_EQ(1880u, StoredMarketLines().size());
}

TEST_F(Market, SetBaseStock) {
    BuildCommodityMarket(true);
    std::vector<std::string> lines = StoredMarketLines();
    // Only the first field, the stock, is replaced; everything from the first '-' on is kept.
    lines[BaseLineIndex(3, 2)] = "40" + lines[BaseLineIndex(3, 2)].substr(lines[BaseLineIndex(3, 2)].find('-'));
    lines[BaseLineIndex(3, 5)] = "0" + lines[BaseLineIndex(3, 5)].substr(lines[BaseLineIndex(3, 5)].find('-'));
    StoreMarketLines(lines);
    struct Case {
        int base, commodity;
        uint16_t units;
        std::string stock;  // empty: the file does not change
    } cases[] = {
        {3, 2, 0, "0"},       // emptied
        {3, 5, 0, "0"},       // 0 again
        {3, 2, 30, "30"},     // raised from 0
        {3, 2, 20, "30"},     // never lowered
        {3, 2, 30, "30"},
        {3, 2, 65535, "65535"},
        {1, 34, 25, "25"},    // an untraded line takes a stock all the same
        {46, 40, 7, "7"},
        {0, 1, 5, ""}, {47, 1, 5, ""}, {1, 0, 5, ""}, {1, 41, 5, ""}, {-1, 1, 5, ""}, {300, 1, 5, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> before = StoredMarketLines();
        std::string stored = ReadWholeFile(MarketFileName);
        // A base outside 1..46 or a commodity outside 1..40 must leave the file byte for byte
        // unchanged. Otherwise only the stock field of that one line changes: a stock is set to 0
        // or raised, never lowered, so 20 after 30 keeps 30.
        SetBaseStock(c.base, c.commodity, c.units);
        EXPECT_EQ(OnlyTheMarket, FolderFiles());
        if (c.stock.empty()) {
            EXPECT_EQ(stored, ReadWholeFile(MarketFileName)) << c.base << "/" << c.commodity;
            continue;
        }
        std::vector<std::string> after = StoredMarketLines();
        size_t n = BaseLineIndex(c.base, c.commodity);
        std::string& line = before[n];
        line = c.stock + line.substr(line.find('-'));
        EXPECT_EQ(before, after) << c.base << "/" << c.commodity << " " << c.units;
    }
    // An untraded line takes the stock but keeps everything after its one-character first field.
    EXPECT_EQ("25" + UntradedBaseLine.substr(1), StoredMarketLines()[BaseLineIndex(1, 34)]);
}

TEST_F(Market, ReadIndexPrice) {
    BuildCommodityMarket(true);
    std::vector<std::string> lines = StoredMarketLines();
    // 1110.97 must read as 1110, so the fraction is cut off rather than rounded. The next line's
    // 99999.9 must read as 65535.
    lines[10] = "1110.97" + lines[10].substr(lines[10].find('-'));
    lines[39] = "99999.9" + lines[39].substr(lines[39].find('-'));
    lines[4] = "junk";
    StoreMarketLines(lines);
    std::string stored = ReadWholeFile(MarketFileName);
    WriteWholeFile("log.txt", "");
    struct Case {
        int commodity;
        uint16_t price;
    } cases[] = {{1, 22}, {11, 1110}, {40, 65535}, {5, 54}, {0, 0}, {41, 0}, {-5, 0}};
    for (const Case& c : cases) EXPECT_EQ(c.price, ReadIndexPrice(c.commodity)) << c.commodity;
    EXPECT_EQ(stored, ReadWholeFile(MarketFileName));
    EXPECT_EQ((std::vector<std::string>{"log.txt", "quorvanesec.tmp"}), FolderFiles());
    EXPECT_EQ(1, ErrorLines(ReadWholeFile("log.txt")));  // the damaged line 5 only

    fs::remove(MarketFileName);
    testing::internal::CaptureStderr();
    // With the file gone, reading gives 0 and an error on standard error, and no market file is
    // created.
    EXPECT_EQ(0, ReadIndexPrice(1));
    EXPECT_EQ(1, ErrorLines(testing::internal::GetCapturedStderr()));
    EXPECT_EQ((std::vector<std::string>{"log.txt"}), FolderFiles());
}

TEST_F(Market, AnHourMovesTheFirstFieldsOnly) {
    BuildCommodityMarket(true);
    std::vector<std::string> before = StoredMarketLines();
    // Hour 10 with one hour owed includes no noon, so no daily step runs and every field after the
    // first must survive.
    GameHour = 10;
    MarketHoursPending = 1;
    CatchUpMarket();
    EXPECT_EQ(0, MarketHoursPending);
    EXPECT_EQ(OnlyTheMarket, FolderFiles());
    std::vector<std::string> after = StoredMarketLines();
    ASSERT_EQ(before.size(), after.size());
    int moved = 0;
    for (size_t n = 0; n < before.size(); n++) {
        size_t rest = before[n].find('-');
        EXPECT_EQ(before[n].substr(rest), after[n].substr(after[n].find('-'))) << n + 1;
        moved += before[n] != after[n];
    }
    EXPECT_GT(moved, 100);
    for (int b = 1; b <= 46; b++)
        for (int c = 1; c <= 40; c++)
            if (!BaseTradesCommodity(b, c)) {
                // The hourly step leaves untraded lines exactly as they are.
                EXPECT_EQ(UntradedBaseLine, after[BaseLineIndex(b, c)]);
            }
}

TEST_F(Market, EveryStockMovesByItsRate) {
    auto market = NewMarket();
    auto before = std::make_unique<MarketLinesRecord>(*market);
    // The war took base 9's system (a producer of grain); base 4's is held by its own.
    uint8_t taken = SystemOfBase(9);
    // Handing the system to the other of factions 1 and 2 makes base 9 not free while base 4 stays
    // free.
    SystemControl[taken][1] = HomeFactionOfSystem(taken) == 1 ? 2 : 1;
    ASSERT_FALSE(BaseIsFree(9));
    ASSERT_TRUE(BaseIsFree(4));
    // A producer near the limit, a consumer short of its rate.
    ReplaceFirstField(market->Lines[BaseLineNumber(4, 1)], "4980");
    ReplaceFirstField(market->Lines[BaseLineNumber(1, 1)], "9");
    *before = *market;
    {
        // Draws are fixed only for this one step; the index lines stay unchanged, as the check
        // below shows.
        FixedDraws draws;
        MarketHourlyStep(*market);
    }
    for (int c = 1; c <= 40; c++) EXPECT_EQ(before->Lines[c], market->Lines[c]) << "no draw, no walk";
    for (int b = 1; b <= 46; b++) {
        for (int c = 1; c <= 40; c++) {
            int stock = Stock(*before, b, c);
            int rate = BaseStockRate(b, c);
            // Any rate is first taken as a draw of |rate|, skipped if the stock is short. A free
            // base with a positive rate adds instead, unless the sum reaches 5000. So a non-free
            // producer loses its rate, as base 9's grain falls by 40 below.
            int expected = std::abs(rate) <= stock ? stock - std::abs(rate) : stock;
            if (rate > 0 && BaseIsFree(b)) expected = stock + rate < 5000 ? stock + rate : stock;
            EXPECT_EQ(expected, Stock(*market, b, c)) << "base " << b << ", commodity " << c;
        }
    }
    EXPECT_EQ(4980, Stock(*market, 4, 1));  // 4980 + 25 would reach 5000
    EXPECT_EQ(9, Stock(*market, 1, 1));     // 10 cannot be taken from 9
    EXPECT_EQ(Stock(*before, 9, 1) - 40, Stock(*market, 9, 1));
}

TEST_F(Market, MissionsSetTheStocksOfThePlayersBase) {
    auto [system, nav] = PlaceOfBase(4);
    auto [otherSystem, otherNav] = PlaceOfBase(9);
    ASSERT_NE(0, system);
    // An offer takes grain (1) from base 4; a running job delivers 700 units of
    // commodity 9 to it, and another 300 of commodity 34, which base 4 does not trade.
    MerchantOffers[3].Kind = 1;
    MerchantOffers[3].Params[1] = system;
    MerchantOffers[3].Params[2] = nav;
    MerchantOffers[3].Params[3] = 1;
    PlayerMissions[2].Kind = 2;
    PlayerMissions[2].Params[3] = system;
    PlayerMissions[2].Params[4] = nav;
    PlayerMissions[2].Params[5] = 9;
    PlayerMissions[2].Amounts[2] = 700;
    PlayerMissions[5].Kind = 107;
    PlayerMissions[5].Params[3] = system;
    PlayerMissions[5].Params[4] = nav;
    PlayerMissions[5].Params[5] = 34;
    PlayerMissions[5].Amounts[2] = 65533;
    // Finished jobs and jobs of other places want nothing.
    PlayerMissions[7] = PlayerMissions[2];
    PlayerMissions[7].Params[5] = 10;
    PlayerMissions[7].Completed = true;
    PlayerMissions[8] = PlayerMissions[7];
    PlayerMissions[8].Completed = false;
    PlayerMissions[8].Failed = true;
    PlayerMissions[9] = PlayerMissions[7];
    PlayerMissions[9].Completed = false;
    PlayerMissions[9].Expired = true;
    PlayerMissions[10] = PlayerMissions[2];
    PlayerMissions[10].Params[3] = otherSystem;
    PlayerMissions[10].Params[4] = otherNav;
    PlayerMissions[10].Params[5] = 13;
    // Places and goods off the map.
    PlayerMissions[11] = PlayerMissions[2];
    // Adding 256 leaves the low byte equal, so these check that a place or good off the map does
    // not match base 4 or commodity 9.
    PlayerMissions[11].Params[3] = system + 256;
    PlayerMissions[11].Params[5] = 14;
    PlayerMissions[12] = PlayerMissions[2];
    PlayerMissions[12].Params[5] = 9 + 256;

    EXPECT_TRUE(BaseHasCargoMission(4));
    EXPECT_TRUE(BaseHasCargoMission(9));
    EXPECT_FALSE(BaseHasCargoMission(1));
    EXPECT_EQ(CargoPickUpHere, FindCargoMission(4, 1));
    EXPECT_EQ(102, FindCargoMission(4, 9));
    EXPECT_EQ(105, FindCargoMission(4, 34));
    EXPECT_EQ(0, FindCargoMission(4, 10));
    EXPECT_EQ(0, FindCargoMission(4, 14));
    EXPECT_EQ(110, FindCargoMission(9, 13));
    EXPECT_EQ(700, MissionCargoUnits(102));
    EXPECT_EQ(0, MissionCargoUnits(99));
    EXPECT_EQ(0, MissionCargoUnits(116));

    auto market = NewMarket();
    // Stock 100 on lines named only by dead or foreign missions, so their normal rate shows.
    for (auto [b, c] : {std::pair{4, 10}, {4, 14}, {9, 13}}) ReplaceFirstField(market->Lines[BaseLineNumber(b, c)], "100");
    auto before = std::make_unique<MarketLinesRecord>(*market);
    {
        FixedDraws draws;
        MarketHourlyStep(*market);
    }
    // The offer empties base 4's grain; the delivery sets commodity 9 to 700 plus a draw, which is
    // 0 under FixedDraws.
    EXPECT_EQ(0, Stock(*market, 4, 1));
    EXPECT_EQ(700, Stock(*market, 4, 9));  // 700 + a draw of 0
    EXPECT_EQ(65533, Stock(*market, 4, 34));
    EXPECT_EQ(92, Stock(*market, 4, 10));  // consumed as usual (rate -8)
    EXPECT_EQ(95, Stock(*market, 4, 14));
    EXPECT_EQ(103, Stock(*market, 9, 13));  // base 9 is not the player's

    // A stock above the units required stays; a raised stock stops at 65535.
    ReplaceFirstField(market->Lines[BaseLineNumber(4, 9)], "800");
    PlayerMissions[5].Amounts[2] = 65535;
    // Draws are live from here. Landing on base 9 below puts its delivery stock between 700 and
    // 709, while base 4's 800 stays because it is above 700.
    SeedRandom(1);
    MarketHourlyStep(*market);
    EXPECT_EQ(800, Stock(*market, 4, 9));
    EXPECT_EQ(65535, Stock(*market, 4, 34));

    // Landed on base 9, its delivery counts.
    CurrentBase = 9;
    MarketHourlyStep(*market);
    EXPECT_LE(700, Stock(*market, 9, 13));
    EXPECT_GE(709, Stock(*market, 9, 13));
}

TEST_F(Market, TheDailyStepRecordsTodaysPrices) {
    auto market = NewMarket();
    ReplaceFirstField(market->Lines[BaseLineNumber(2, 3)], "100");
    auto before = std::make_unique<MarketLinesRecord>(*market);
    MarketDailyStep(*market);
    for (int c = 1; c <= 40; c++) {
        const std::string& old = before->Lines[c];
        // An index line gains a copy of its first field in front and loses its last field:
        // a-b-...-z becomes a-a-b-...-y.
        EXPECT_EQ(Field(old, 1) + "-" + old.substr(0, old.rfind('-')), market->Lines[c]) << c;
    }
    for (int b = 1; b <= 46; b++) {
        for (int c = 1; c <= 40; c++) {
            const std::string& old = before->Lines[BaseLineNumber(b, c)];
            const std::string& now = market->Lines[BaseLineNumber(b, c)];
            if (!BaseTradesCommodity(b, c)) {
                EXPECT_EQ(old, now);
                continue;
            }
            double price = LocalPrice(b, c, MarketLineStock(old), BaseTargetStock(b, c), MarketFieldValue(before->Lines[c], 1));
            std::string expected = old.substr(0, old.rfind('-'));
            // On a traded base line, the new local price goes in after the stock field and the
            // last field drops. Untraded lines stay unchanged.
            expected.insert(expected.find('-') + 1, FormatMarketPrice(price) + "-");
            EXPECT_EQ(expected, now) << b << "/" << c;
        }
    }
    // For stock 100 at base 2 the expression gives (100 + 7) / 100, that is 1.07 times the index
    // price. Searching from position 4 skips "100-" to end the second field.
    EXPECT_EQ("100-" + FormatMarketPrice((100 + 200 / 5000.0 * 175) / 100 * MarketFieldValue(before->Lines[3], 1)),
              market->Lines[BaseLineNumber(2, 3)].substr(0, market->Lines[BaseLineNumber(2, 3)].find('-', 4)));
}

TEST_F(Market, TheDailyStepComesWithTheHourThatEndsAtNoon) {
    struct Case {
        uint8_t hour;
        uint8_t pending;
        int dailySteps;
    } cases[] = {
        {12, 1, 1}, {11, 1, 0}, {13, 1, 0}, {12, 2, 1}, {11, 23, 0}, {12, 24, 1},
        {10, 240, 10}, {3, 20, 1}, {3, 5, 0}, {3, 30, 1}, {0, 13, 1}, {0, 12, 0}, {23, 239, 10},
    };
    BuildCommodityMarket(true);
    for (const Case& c : cases) {
        std::string before = StoredMarketLines()[0];
        GameHour = c.hour;
        MarketHoursPending = c.pending;
        CatchUpMarket();
        EXPECT_EQ(0, MarketHoursPending);
        EXPECT_EQ(c.dailySteps, DailyStepsBetween(before, StoredMarketLines()[0]))
            << c.pending << " hours owed at " << int(c.hour) << ":xx";
        EXPECT_EQ(OnlyTheMarket, FolderFiles());
    }
}

// A market file lost during play is made anew as a new game's: no box, one
// line in the log, and the operation goes on with it.
TEST_F(Market, ALostMarketIsMadeAnewWithoutABox) {
    // With log.txt present, this operation writes its error there and leaves standard error empty.
    WriteWholeFile("log.txt", "");
    MarketHoursPending = 240;
    testing::internal::CaptureStderr();
    CatchUpMarket();
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    EXPECT_EQ(0, MarketHoursPending);
    EXPECT_EQ(1, ErrorLines(ReadWholeFile("log.txt")));
    EXPECT_EQ((std::vector<std::string>{"log.txt", "quorvanesec.tmp"}), FolderFiles());
    EXPECT_EQ(MarketLineCount, static_cast<int>(StoredMarketLines().size()));

    fs::remove(MarketFileName);
    testing::internal::CaptureStderr();
    SetBaseStock(1, 1, 5);
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    // SetBaseStock rebuilds the missing file and then still applies stock 5, adding a second error
    // line.
    EXPECT_EQ(5, MarketLineStock(StoredMarketLines()[BaseLineNumber(1, 1) - 1]));
    EXPECT_EQ(2, ErrorLines(ReadWholeFile("log.txt")));
}

// A damaged stored market: the next operation makes the damaged lines anew,
// logs one error line, and leaves every other line as it was.
TEST_F(Market, DamagedFilesMendTheirDamagedLinesOnly) {
    BuildCommodityMarket(true);
    const std::vector<std::string> sound = StoredMarketLines();
    auto withFirstField = [](std::string line, const std::string& first) {
        return first + line.substr(line.find('-'));
    };
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> damage;
        size_t firstDamaged, lastDamaged;  // 1-based
    } cases[] = {
        {"empty", [](auto& l) { l.clear(); }, 1, 1880},
        {"short", [](auto& l) { l.resize(700); }, 701, 1880},
        {"long", [](auto& l) { l.push_back(l[0]); l.push_back(""); }, 0, 0},
        {"a sign", [&](auto& l) { l[60] = withFirstField(l[60], "-5"); }, 61, 61},
        {"huge numbers", [&](auto& l) { l[1] = withFirstField(l[1], "123456789012345678901234567890"); }, 2, 2},
        {"stock 65536", [&](auto& l) { l[1500] = withFirstField(l[1500], "65536"); }, 1501, 1501},
        {"index 0", [&](auto& l) { l[39] = withFirstField(l[39], "0"); }, 40, 40},
    };
    for (const Case& c : cases) {
        std::vector<std::string> damaged = sound;
        c.damage(damaged);
        StoreMarketLines(damaged);
        WriteWholeFile("log.txt", "");
        // This call only forces a read; writing 0 again to this line changes nothing, so any
        // difference comes from mending.
        SetBaseStock(20, 1, 0);  // an untraded line, 0 again: no change of its own
        std::vector<std::string> mended = StoredMarketLines();
        ASSERT_EQ(1880u, mended.size()) << c.name;
        for (size_t n = 1; n <= 1880; n++) {
            EXPECT_TRUE(MarketLineIsSound(static_cast<int>(n), mended[n - 1])) << c.name << ", line " << n;
            if (n < c.firstDamaged || n > c.lastDamaged) {
                EXPECT_EQ(sound[n - 1], mended[n - 1]) << c.name << ", line " << n;
            }
        }
        EXPECT_EQ(1, ErrorLines(ReadWholeFile("log.txt"))) << c.name;
        // Removing the log shows that mending left no file other than the market.
        std::remove("log.txt");
        EXPECT_EQ(OnlyTheMarket, FolderFiles()) << c.name;
    }
}
