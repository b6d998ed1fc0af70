/*
 * Lets the mission tests steer the mission generators' draws and the market file. While a
 * MissionDrawScript, CyclingDraws or RecordedDraws object lives, MissionRandom points at its
 * source. Each destructor puts Random back. All three share the one ScriptAsked list, so two
 * objects alive at once record into the same list. MissionTest resets the mission tables, clock,
 * place and credits, and writes a flat market into the test's folder.
 */
#include "missionfixture.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "missions/missionboards.h"
#include "missions/offerdraws.h"
#include "platform/random.h"
#include "platform/scrambler.h"
#include "platform/timing.h"
#include "quests/questengine.h"
#include "trade/marketlines.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/starmap.h"

namespace {

std::vector<int32_t> ScriptValues;
std::vector<int32_t> ScriptAsked;
size_t ScriptNext = 0;
std::function<void()> ScriptWatch;

// A draw with n <= 0 returns 0 without calling the watcher, recording, or using a value. A value
// that is not below n fails the test but is still returned.
int32_t ScriptedRandom(int32_t n) {
    if (n <= 0) return 0;
    if (ScriptWatch) ScriptWatch();
    ScriptAsked.push_back(n);
    if (ScriptNext >= ScriptValues.size()) {
        ADD_FAILURE() << "an unscripted draw of random(" << n << ") after " << ScriptValues.size() << " values";
        return 0;
    }
    int32_t value = ScriptValues[ScriptNext++];
    if (value >= n) ADD_FAILURE() << "scripted " << value << " for random(" << n << ")";
    return value;
}

// Returns the draw's 0-based position modulo n: the third draw, of random(2), gives (3-1)%2 = 0.
int32_t CyclingRandom(int32_t n) {
    if (n <= 0) return 0;
    ScriptAsked.push_back(n);
    return static_cast<int32_t>((ScriptAsked.size() - 1) % static_cast<size_t>(n));
}

// Non-positive arguments are not recorded, but they still go to Random.
int32_t RecordedRandom(int32_t n) {
    if (n > 0) ScriptAsked.push_back(n);
    return Random(n);
}

// Stands in for MissionOfferPause so that offer screens do not wait.
void NoPause(int16_t) {}

// A price as the market file writes it: 2 decimals below 1000, 1 from there.
std::string PriceText(double price) {
    char text[32];
    // FlatIndexPrice tops out at 500, so the flat market only uses two decimals.
    std::snprintf(text, sizeof text, price < 1000 ? "%.2f" : "%.1f", price);
    return text;
}

// Gives 31 dash-separated fields, first followed by 30 copies of field: Repeated("0","77") is
// "77-0-0-...-0".
std::string Repeated(const std::string& field, const std::string& first) {
    std::string line = first;
    for (int k = 2; k <= 31; k++) line += "-" + field;
    return line;
}

}  // namespace

// Each script restarts the recorded list and the reading position.
MissionDrawScript::MissionDrawScript(std::vector<int32_t> values, std::function<void()> onDraw) {
    ScriptValues = std::move(values);
    ScriptWatch = std::move(onDraw);
    ScriptAsked.clear();
    ScriptNext = 0;
    MissionRandom = ScriptedRandom;
}

MissionDrawScript::~MissionDrawScript() {
    MissionRandom = Random;
    ScriptWatch = nullptr;
}
std::vector<int32_t> MissionDrawScript::Asked() const { return ScriptAsked; }
// This is separate from overrunning the script, which fails at the draw itself.
bool MissionDrawScript::Used() const { return ScriptNext == ScriptValues.size(); }

CyclingDraws::CyclingDraws() {
    ScriptAsked.clear();
    MissionRandom = CyclingRandom;
}
CyclingDraws::~CyclingDraws() { MissionRandom = Random; }
std::vector<int32_t> CyclingDraws::Asked() const { return ScriptAsked; }

RecordedDraws::RecordedDraws() {
    ScriptAsked.clear();
    MissionRandom = RecordedRandom;
}
RecordedDraws::~RecordedDraws() { MissionRandom = Random; }
std::vector<int32_t> RecordedDraws::Asked() const { return ScriptAsked; }
int RecordedDraws::Count(int32_t argument) const {
    return static_cast<int>(std::count(ScriptAsked.begin(), ScriptAsked.end(), argument));
}

uint16_t FlatIndexPrice(int commodity) { return static_cast<uint16_t>(100 + 10 * commodity); }

// Writes 40 index lines, each repeating its price in all 31 fields. Then come 46 bases times 40
// commodities of stock lines: FlatStock followed by 30 zeros.
void StoreFlatMarket() {
    std::string text;
    for (int c = 1; c <= 40; c++) {
        std::string price = PriceText(FlatIndexPrice(c));
        text += Repeated(price, price) + "\n";
    }
    for (int b = 1; b <= 46; b++)
        for (int c = 1; c <= 40; c++) text += Repeated("0", std::to_string(FlatStock)) + "\n";
    ASSERT_EQ(0, ScrambleMarketText(text));
}

uint16_t StoredStock(int base, int commodity) {
    std::string text;
    EXPECT_EQ(0, UnscrambleMarketText(text));
    std::vector<std::string> lines = SplitMarketText(text);
    // BaseLineNumber is 1-based. A line past the file's end reads as stock 0, and only the text
    // before the first '-' is parsed.
    size_t n = static_cast<size_t>(BaseLineNumber(base, commodity) - 1);
    if (n >= lines.size()) return 0;
    return static_cast<uint16_t>(std::stoul(lines[n].substr(0, lines[n].find('-'))));
}

// Folder is built before SetUp runs, so StoreFlatMarket writes into this test's own folder.
void MissionTest::SetUp() {
    PlayerMissions.Fill({});
    MercenaryOffers.Fill({});
    MerchantOffers.Fill({});
    FixerOffers.Fill({});
    ActiveMissions.Fill(0);
    ActiveMissionCounters.Fill(0);
    MissionResultQueue.Fill({});
    QuestMissions.Fill({});
    Passengers.clear();
    PassengerListCount = 0;
    BoardedShips.clear();
    ResetCharactersToPlayer();
    MercenaryReputation = MerchantReputation = FixerReputation = 0;
    BoardRefreshPending = 0;
    QuestRunning = false;
    CurrentSystem = 2;
    CurrentBase = 4;
    GameYear = 2671;
    GameDay = 11;
    GameHour = 10;
    GameMinute = 25;
    GameTicks = 0;
    PlayerCredits = 3500;
    PlayerShipType = 5;
    CargoExpansion = false;
    PlayerOnFoot = false;
    MissionOfferPause = NoPause;
    SeedRandom(38);
    StoreFlatMarket();
}

// Puts the real pause and generator back even when a test replaced them directly.
void MissionTest::TearDown() {
    MissionOfferPause = DelayMs;
    MissionRandom = Random;
}

// The record is cleared first, so every field not set here is at its default. Params are filled
// from index 1 in the given order: {7,3} sets Params[1]=7 and Params[2]=3.
PlayerMissionRecord& HoldMission(uint8_t slot, uint8_t kind, std::initializer_list<uint16_t> params, int32_t units,
                                 int32_t unitsDone) {
    PlayerMissionRecord& m = PlayerMissions[slot];
    m = PlayerMissionRecord{};
    m.Kind = kind;
    m.Amounts[1] = 1000;
    m.Amounts[2] = units;
    m.Amounts[3] = unitsDone;
    m.Deadline = "2671.020.10";
    int p = 1;
    for (uint16_t v : params) m.Params[p++] = v;
    return m;
}
