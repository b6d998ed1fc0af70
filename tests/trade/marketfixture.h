// Helpers of the market tests: scripted draws for the market's rules, and the
// plain lines of the stored market file.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "testenv.h"

// While alive, the market's draws come from the script, in order; it records
// the argument of every draw. A draw past the end of the script, or a scripted
// value not below its argument, fails the test.
struct DrawScript {
    explicit DrawScript(std::vector<int32_t> values);
    ~DrawScript();
    DrawScript(const DrawScript&) = delete;
    DrawScript& operator=(const DrawScript&) = delete;
    std::vector<int32_t> Asked() const;
    bool Used() const;  // every scripted value was drawn
};

// While alive, every draw of the market's rules is 0, so index prices stand
// still and stocks move by their whole rate, except the 1-in-48 drift, which
// comes only with `drift`.
struct FixedDraws {
    explicit FixedDraws(bool drift = false);
    ~FixedDraws();
    FixedDraws(const FixedDraws&) = delete;
    FixedDraws& operator=(const FixedDraws&) = delete;
};

// A test with its own folder, no market events, the war as at a new game,
// base 4 as the player's base, no missions, a fixed seed and no build pauses.
struct MarketTest : ::testing::Test {
    TestFolder Folder{false};
    void SetUp() override;
    void TearDown() override;
};

// The open exchange of base 4 with every index price at 100 (as yesterday)
// and every stock at the base's target, the player's ship of that type with
// an empty hold (no nanobots, no hidden compartment) and those credits, the
// terminal state as at opening.
void PrepareExchange(uint8_t shipType, double credits);

// The stored market's plain lines (unscrambled through a file of the test's own).
std::vector<std::string> StoredMarketLines();
// Stores the lines (each ended by "\n") as the scrambled market.
void StoreMarketLines(const std::vector<std::string>& lines);
void StoreMarketText(const std::string& text);
// The files the folder holds, by name.
std::vector<std::string> FolderFiles();
// Field 1..31 of a line.
std::string Field(const std::string& line, int field);
// Line number (1-based) of base b, commodity c, as an index into a vector of lines.
size_t BaseLineIndex(int base, int commodity);
