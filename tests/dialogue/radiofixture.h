// A flight for the radio's tests: empty ship tables, the player's fighter in
// slot 0 in the middle of the view, the message line and log empty, no wingman
// and no missions, the generator seeded.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "testenv.h"

constexpr uint16_t PlayerCellX = 20000, PlayerCellY = 20000;

struct RadioTest : ::testing::Test {
    void SetUp() override;
    void TearDown() override;
    // A crewed ship in the next slot of its table, in view unless placed elsewhere.
    static uint16_t Fighter(uint8_t faction, int8_t attitude, const std::string& name = "",
                            uint16_t x = PlayerCellX + 10, uint16_t y = PlayerCellY + 5);
    static uint16_t Capital(uint8_t faction, int8_t attitude, const std::string& name = "",
                            uint16_t x = PlayerCellX - 10, uint16_t y = PlayerCellY - 5);
};

// The same with the game's window open (offscreen), for the screens that wait
// for keys; the script is stopped at the end.
struct RadioScreenTest : RadioTest {
    TestFolder Folder;
    void SetUp() override;
    void TearDown() override;
};

// The text of row 49 from column 0 to 79.
std::string MessageRow();
// Glyph and colour of a screen cell.
uint8_t GlyphAt(int x, int y);
uint8_t ColourAt(int x, int y);
// Ready once the condition has held at the start of a poll and `polls` more polls have run.
std::function<bool()> AfterPollsOf(std::function<bool()> condition, int polls);
