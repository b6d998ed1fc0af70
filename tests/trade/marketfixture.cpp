/*
 * Gives the market tests control over the market's random draws and a known world to start from.
 * DrawScript and FixedDraws point MarketRandom at one of the two draw functions here and set it
 * back to Random when they end. The script, the draws asked and the read position are file-level
 * statics, so only one guard should be alive at a time. MarketTest resets shared game state before
 * each test. The store and read helpers pass the market through a scratch file and delete it
 * afterwards.
 */
#include "marketfixture.h"

#include <filesystem>
#include <sstream>

#include "fleets/control.h"
#include "fleets/marketevents.h"
#include "platform/scrambler.h"
#include "trade/economy.h"
#include "trade/exchange.h"
#include "trade/market.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "trade/marketlines.h"
#include "trade/marketprices.h"
#include "world/fleetrecords.h"
#include "world/missionrecords.h"
#include "platform/random.h"
#include "world/starmap.h"

namespace fs = std::filesystem;

namespace {

std::vector<int32_t> ScriptValues;
std::vector<int32_t> ScriptAsked;
size_t ScriptNext = 0;

// Records n first, so Asked also lists unscripted draws; past the script's end it fails the test
// and carries on with 0.
int32_t ScriptedRandom(int32_t n) {
    ScriptAsked.push_back(n);
    if (ScriptNext >= ScriptValues.size()) {
        ADD_FAILURE() << "an unscripted draw of Random(" << n << ")";
        return 0;
    }
    int32_t value = ScriptValues[ScriptNext++];
    // The n > 0 guard lets Random(0) be scripted with 0, which the stock rules ask for with rates
    // of -1, 0 and 1.
    if (n > 0 && value >= n) ADD_FAILURE() << "scripted " << value << " for Random(" << n << ")";
    return value;
}

void NoPause(int16_t) {}

bool FixedDrift = false;
// Answers 1 to the drift's draw of 48 unless drift is wanted, so no drift happens; every other
// draw gets 0.
int32_t FixedRandom(int32_t n) { return n == 48 && !FixedDrift ? 1 : 0; }

}  // namespace

DrawScript::DrawScript(std::vector<int32_t> values) {
    ScriptValues = std::move(values);
    ScriptAsked.clear();
    ScriptNext = 0;
    MarketRandom = ScriptedRandom;
}

// Sets Random back, not whatever was installed before this guard.
DrawScript::~DrawScript() { MarketRandom = Random; }

FixedDraws::FixedDraws(bool drift) {
    FixedDrift = drift;
    MarketRandom = FixedRandom;
}

FixedDraws::~FixedDraws() { MarketRandom = Random; }

std::vector<int32_t> DrawScript::Asked() const { return ScriptAsked; }

bool DrawScript::Used() const { return ScriptNext == ScriptValues.size(); }

void MarketTest::SetUp() {
    for (int slot = 1; slot <= MarketEventSlots; slot++) ClearMarketEvent(slot);
    for (uint8_t s = 1; s <= SystemCount; s++) SystemControl[s][1] = HomeFactionOfSystem(s);
    for (auto& offer : MerchantOffers) offer = MissionRecord2{};
    for (auto& mission : PlayerMissions) mission = PlayerMissionRecord{};
    CurrentBase = 4;
    MarketHoursPending = 0;
    MarketBuildPause = NoPause;
    SeedRandom(2671);
}

void MarketTest::TearDown() { MarketBuildPause = NoPause; }

void PrepareExchange(uint8_t shipType, double credits) {
    PlayerShipType = shipType;
    CargoExpansion = false;
    HiddenCompartmentCapacity = 0;
    RepairNanobots = 0;
    PlayerCredits = credits;
    for (int c = 1; c <= CommodityCount; c++) {
        CargoUnits[c] = 0;
        CargoPurchasePrice[c] = 0;
        IndexPrice[c] = 100;
        YesterdayIndexPrice[c] = 100;
        // Stocks take base 4's targets, matching the CurrentBase that MarketTest sets.
        ExchangeStock[c] = BaseTargetStock(4, c);
    }
    OpenTerminalState();
}

std::vector<std::string> StoredMarketLines() {
    EXPECT_EQ(0, UnscrambleMarketFile());
    std::string text = ReadWholeFile(MarketScratchFile);
    fs::remove(MarketScratchFile);
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline splits at '\n' only: a '\r' stays on its line, and a final '\n' adds no empty line.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void StoreMarketText(const std::string& text) {
    WriteWholeFile(MarketScratchFile, text);
    // On failure ASSERT_EQ returns from here, leaving the scratch file in place.
    ASSERT_EQ(0, ScrambleMarketFile());
    fs::remove(MarketScratchFile);
}

void StoreMarketLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    StoreMarketText(text);
}

std::vector<std::string> FolderFiles() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(".")) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Field(const std::string& line, int field) { return std::string(MarketField(line, field)); }

size_t BaseLineIndex(int base, int commodity) { return static_cast<size_t>(BaseLineNumber(base, commodity) - 1); }
