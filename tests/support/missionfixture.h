// Helpers of the mission tests: the generators' draws scripted, a market of
// known index prices, and the mission tables as at the start of a game.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "testenv.h"

// While alive, the offer generators' own draws come from the script, in order,
// and the argument of every draw is recorded. A draw of random(0) takes no
// value (it is 0, as the game's generator gives it without a draw). A draw past
// the end of the script fails the test, as does a value not below its argument.
struct MissionDrawScript {
    explicit MissionDrawScript(std::vector<int32_t> values, std::function<void()> onDraw = {});
    ~MissionDrawScript();
    MissionDrawScript(const MissionDrawScript&) = delete;
    MissionDrawScript& operator=(const MissionDrawScript&) = delete;
    std::vector<int32_t> Asked() const;  // the arguments of the draws so far
    bool Used() const;                   // every scripted value was drawn
};

// While alive, the generators' draws count up, each below its argument (the
// k-th draw gives k modulo its argument), so that every search of a place
// meets every candidate in turn; the arguments are recorded.
struct CyclingDraws {
    CyclingDraws();
    ~CyclingDraws();
    CyclingDraws(const CyclingDraws&) = delete;
    CyclingDraws& operator=(const CyclingDraws&) = delete;
    std::vector<int32_t> Asked() const;
};

// While alive, the generators draw from the game's generator as usual, and
// the arguments are recorded.
struct RecordedDraws {
    RecordedDraws();
    ~RecordedDraws();
    RecordedDraws(const RecordedDraws&) = delete;
    RecordedDraws& operator=(const RecordedDraws&) = delete;
    std::vector<int32_t> Asked() const;
    int Count(int32_t argument) const;  // the draws of that argument
};

// The index price of commodity c in the market StoreFlatMarket writes.
uint16_t FlatIndexPrice(int commodity);
// Stores a sound market whose index prices are FlatIndexPrice and whose stocks are all FlatStock.
constexpr uint16_t FlatStock = 77;
void StoreFlatMarket();
// The stock of commodity c at base b in the stored market.
uint16_t StoredStock(int base, int commodity);

// A test with its own folder (the data folders linked) and a flat market; the
// mission tables, the running list, the notices and the passengers empty;
// reputations 0; the player on Basin (base 4, nav 7 of Loye, system 2) at
// 2671.011.10:25 with a ship of 250 units; no quest; no pauses; a fixed seed.
struct MissionTest : ::testing::Test {
    TestFolder Folder;
    void SetUp() override;
    void TearDown() override;
};

struct PlayerMissionRecord;
// Player mission `slot` made anew: the kind, Params from 1 on, the units asked
// for and done, a payment of 1000 and a deadline nine days ahead.
PlayerMissionRecord& HoldMission(uint8_t slot, uint8_t kind, std::initializer_list<uint16_t> params,
                                 int32_t units = 0, int32_t unitsDone = 0);
