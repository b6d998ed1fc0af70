/*
 * Keeps the commodity market file: one index price line for each commodity and one line for each
 * base and commodity, read whole into a MarketLinesRecord, changed, and scrambled back.
 * MarketHoursPending counts the hours the game owes the market, and CatchUpMarket replays them.
 * Each replayed hour walks the index prices and moves the base stocks; the hour that ends at noon
 * first shifts the day's prices into their history. BuildCommodityMarket makes the file anew,
 * keeping old base lines that a market event touches when it is not building fresh. SetBaseStock
 * and ReadIndexPrice each open the file for a single value.
 */
#include "trade/market.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "fleets/control.h"
#include "platform/folders.h"
#include "platform/ioresult.h"
#include "platform/log.h"
#include "platform/progress.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "trade/economy.h"
#include "trade/marketlines.h"
#include "trade/marketprices.h"
#include "trade/missioncargo.h"
#include "world/bases.h"
#include "world/clock.h"
#include "world/fleetrecords.h"
#include "world/starmap.h"

uint8_t MarketHoursPending = 0;
bool MarketHourLatch = false;
bool TerminalPurchaseMade = true;
void (*MarketBuildPause)(int16_t ms) = DelayMs;

namespace {

constexpr int NoonStepLabel = 11;  // the owed hour that began at 11:00 ends at noon

// The progress bar of the build: a grey track of 40 cells on row 15 that fills
// white base by base, under its title.
constexpr int ProgressColumn = 20;
constexpr int ProgressRow = 15;

void LogMarketDamage(const MarketDamageRecord& damage) {
    if (!damage.Any()) return;
    AppendLog("Error: the commodity market file was damaged: " + std::to_string(damage.Unsound + damage.Missing) +
              " lines made anew, " + std::to_string(damage.Extra) + " surplus lines dropped");
}

// The old market as lines, without any check; empty when it cannot be read.
std::vector<std::string> ReadOldMarketLines() {
    std::string text;
    UnscrambleMarketText(text);
    return SplitMarketText(text);
}

void DrawBuildTrack() {
    DrawProgressTrack(ProgressColumn, ProgressRow);
    WriteTextOpaque(26, 13, 15, "Preparing commodity market...");
}

void ShowBuildProgress(int base) {
    // Base b of MarketBases fills b * ProgressTrackCells / MarketBases cells, followed by a pause
    // each time.
    FillProgressTrack(ProgressColumn, ProgressRow, base * ProgressTrackCells / MarketBases);
    MarketBuildPause(MarketBuildPauseMs);
}

// The clock hour (1..24) at which the first owed hour began.
int FirstOwedHourLabel() {
    // Counts the owed hours back from GameHour within a day: at hour 3 with 5 hours owed, (3 - 5 +
    // 24) % 24 = 22; a result of 0 is shown as 24.
    int label = (GameHour - MarketHoursPending % HoursPerDay + HoursPerDay) % HoursPerDay;
    return label == 0 ? HoursPerDay : label;
}

void WalkIndexLine(std::string& line) {
    // Field 1 holds the current index price and field 2 the one before; the walked price replaces
    // the first field.
    double cur = MarketFieldValue(line, 1);
    double prev = MarketFieldValue(line, 2);
    ReplaceFirstField(line, FormatIndexPrice(WalkIndexPrice(cur, prev)));
}

// Goods a mission wants at the player's base: a pick-up empties the stock, a
// delivery keeps at least the units it needs. False when no mission wants the
// commodity, so that the stock moves as usual.
bool SetMissionStock(std::string& line, int base, int commodity) {
    uint8_t mission = FindCargoMission(base, commodity);
    if (mission == 0) return false;
    if (mission == CargoPickUpHere) {
        ReplaceFirstField(line, "0");
        return true;
    }
    uint16_t units = MissionCargoUnits(mission);
    // A delivery raises a stock that is too small to its units plus MarketRandom(10), capped at
    // HighestStock; a stock that is large enough is left as it is.
    if (MarketLineStock(line) < units)
        ReplaceFirstField(line, std::to_string(std::min<int>(units + MarketRandom(10), HighestStock)));
    return true;
}

void MoveBaseStocks(MarketLinesRecord& market, int base) {
    bool free = BaseIsFree(base);
    // Missions steer stocks only at the base the player is at.
    bool missions = base == CurrentBase && BaseHasCargoMission(base);
    for (int c = 1; c <= MarketCommodities; c++) {
        std::string& line = market.Lines[BaseLineNumber(base, c)];
        if (missions && SetMissionStock(line, base, c)) continue;
        uint16_t target = BaseTargetStock(base, c);
        int16_t rate = BaseStockRate(base, c);
        // A commodity with neither a target nor a rate keeps its line unchanged.
        if (target == 0 && rate == 0) continue;
        ReplaceFirstField(line, std::to_string(MoveStock(MarketLineStock(line), rate, target, free)));
    }
}

}  // namespace

bool OpenMarket(MarketLinesRecord& market) {
    std::string text;
    // A market file lost during play would fail every operation after it: the
    // game goes on with a new game's market.
    std::error_code ec;
    // Only a file known not to exist is remade; when exists sets ec, the code falls through to the
    // read, which decides the result.
    if (!std::filesystem::exists(ScratchFolder + MarketFileName, ec) && !ec) {
        // Reading empty text gives a new game's market.
        ReadMarketText("", market);
        AppendLog("Error: the commodity market file was lost: a new market was made");
        StoreMarket(market);
        return true;
    }
    if (UnscrambleMarketText(text) != IoOk) return false;
    // The damage that was read is logged, and the open still succeeds.
    LogMarketDamage(ReadMarketText(text, market));
    return true;
}

bool StoreMarket(const MarketLinesRecord& market) { return ScrambleMarketText(MarketText(market)) == IoOk; }

bool BaseIsFree(int base) {
    uint8_t system = SystemOfBase(static_cast<uint8_t>(std::clamp(base, 0, 255)));
    // A base in no valid system counts as free.
    if (system < 1 || system > SystemCount) return true;
    uint8_t home = HomeFactionOfSystem(system);
    uint8_t control = SystemControl[system][1];
    // A base is free when its system is held by its home faction, or, for a system with no home
    // faction, when it is held by faction 3 or by nobody.
    return control == home || (home == NoFaction && (control == 3 || control == NoFaction));
}

void MarketHourlyStep(MarketLinesRecord& market) {
    for (int c = 1; c <= MarketCommodities; c++) WalkIndexLine(market.Lines[IndexLineNumber(c)]);
    for (int b = 1; b <= MarketBases; b++) MoveBaseStocks(market, b);
}

void MarketDailyStep(MarketLinesRecord& market) {
    // Today's index prices are saved before ShiftIndexLine moves them, because the local prices
    // below are set from them.
    std::array<double, MarketCommodities + 1> today{};
    for (int c = 1; c <= MarketCommodities; c++) {
        std::string& line = market.Lines[IndexLineNumber(c)];
        today[c] = MarketFieldValue(line, 1);
        ShiftIndexLine(line);
    }
    for (int b = 1; b <= MarketBases; b++) {
        for (int c = 1; c <= MarketCommodities; c++) {
            uint16_t target = BaseTargetStock(b, c);
            if (target == 0 && BaseStockRate(b, c) == 0) continue;
            std::string& line = market.Lines[BaseLineNumber(b, c)];
            double price = LocalPrice(b, c, MarketLineStock(line), target, today[c]);
            ShiftBaseLine(line, FormatLocalPrice(price));
        }
    }
}

void CatchUpMarket() {
    if (MarketHoursPending == 0) return;
    int label = FirstOwedHourLabel();
    auto market = std::make_unique<MarketLinesRecord>();
    // A market that cannot be opened would fail again at every frame: its
    // hours count as done after one error box.
    if (!OpenMarket(*market)) {
        MarketHoursPending = 0;
        return;
    }
    while (MarketHoursPending > 0) {
        // The daily step runs before the hourly step of the hour that began at 11:00.
        if (label == NoonStepLabel) MarketDailyStep(*market);
        MarketHourlyStep(*market);
        MarketHoursPending--;
        // The label wraps from 24 to 1: owing 3 hours from label 22 runs 22, 23 and 24, with no
        // daily step.
        label = label % HoursPerDay + 1;
    }
    StoreMarket(*market);
}

void BuildMarketLines(bool fresh, MarketLinesRecord& market) {
    DrawBuildTrack();
    std::vector<std::string> old;
    if (!fresh) old = ReadOldMarketLines();
    std::array<IndexHistory, MarketCommodities + 1> histories;
    for (int c = 1; c <= MarketCommodities; c++) {
        histories[c] = NewIndexHistory(c);
        market.Lines[IndexLineNumber(c)] = IndexLineOfHistory(histories[c]);
    }
    MarketDamageRecord damage;
    for (int b = 1; b <= MarketBases; b++) {
        for (int c = 1; c <= MarketCommodities; c++) {
            int n = BaseLineNumber(b, c);
            // An old line is kept only when not building fresh, when a market event touches the
            // commodity, and when the old file reached that line; line numbers are 1-based, while
            // the vector is 0-based.
            bool kept = !fresh && MarketEventTouchesCommodity(b, c) && n <= static_cast<int>(old.size());
            if (kept && !MarketLineIsSound(n, old[n - 1])) {
                damage.Unsound++;
                kept = false;
            }
            // Every other line is made new from the commodity's new index history.
            market.Lines[n] = kept ? old[n - 1] : NewBaseLine(b, c, histories[c]);
        }
        ShowBuildProgress(b);
    }
    LogMarketDamage(damage);
}

void BuildCommodityMarket(bool fresh) {
    auto market = std::make_unique<MarketLinesRecord>();
    BuildMarketLines(fresh, *market);
    StoreMarket(*market);
}

void SetBaseStock(int base, int commodity, uint16_t units) {
    if (base < 1 || base > MarketBases || commodity < 1 || commodity > MarketCommodities) return;
    auto market = std::make_unique<MarketLinesRecord>();
    if (!OpenMarket(*market)) return;
    std::string& line = market->Lines[BaseLineNumber(base, commodity)];
    // The stock can only drop to zero or rise; a smaller count that is not zero leaves it
    // unchanged.
    if (units == 0 || units > MarketLineStock(line)) ReplaceFirstField(line, std::to_string(units));
    StoreMarket(*market);
}

uint16_t ReadIndexPrice(int commodity) {
    if (commodity < 1 || commodity > MarketCommodities) return 0;
    std::string text;
    if (UnscrambleMarketText(text) != IoOk) return 0;
    // Only the index lines up to the wanted one are read.
    std::size_t start = 0;
    // Commodity n's index line is taken as text line n, so the loop skips n - 1 newlines.
    for (int n = 1; n < commodity && start < text.size(); n++) {
        std::size_t end = text.find('\n', start);
        start = end == std::string::npos ? text.size() : end + 1;
    }
    bool found = start < text.size();
    // With no newline after the line, find gives npos and substr takes the rest of the text.
    std::string_view line = found ? std::string_view(text).substr(start, text.find('\n', start) - start) : "";
    double price = CommodityBasePrice(commodity);
    if (found && MarketLineIsSound(line, false)) {
        price = MarketFieldValue(line, 1);
    } else {
        MarketDamageRecord damage;
        (found ? damage.Unsound : damage.Missing) = 1;
        LogMarketDamage(damage);
    }
    // A missing or unsound line falls back to the base price, which is logged; the price is capped
    // at HighestStock and truncated to whole units by the cast.
    return static_cast<uint16_t>(std::min<double>(price, HighestStock));
}
