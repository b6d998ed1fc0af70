// Helpers of the store's and the autodoc's tests: a player with nothing worn
// or carried, base 4, the store's state as a visit opens it.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dealerfixture.h"  // MouseAt
#include "world/onfootobjects.h"

struct StoreTest : ::testing::Test {
    void SetUp() override;
    void TearDown() override;
};

// The SELL page on a source (3 backpack, 4 locker, 5 equipped).
void ShowSellSource(uint8_t source);
// The BUY page on a section (1..7).
void ShowBuySection(uint8_t section);
// A stack put straight into a list, keeping its count right.
void PutStack(std::vector<BackpackItemRecord>& list, uint8_t item, uint8_t load, uint16_t count);
// The codes of TerminalRows 1..TerminalRowCount.
std::vector<int> RowCodes();
