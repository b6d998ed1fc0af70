// A lit room with the player and whoever a fight test adds, every wait of the
// announcements and boxes counted instead of waited, every message box and
// sound kept in order.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

struct FightTest : ::testing::Test {
    // The three lines of every box shown, joined by '|', in order.
    static std::vector<std::string> Boxes;
    static std::vector<uint8_t> Sounds;
    void SetUp() override;
    void TearDown() override;
    // A person on (x, y) of the base with a role and an optional last name.
    static uint8_t Person(const std::string& first, uint8_t x, uint8_t y, const std::string& last = "");
    // Puts the player on (x, y).
    static void PlacePlayer(uint8_t x, uint8_t y);
    // Draws the room's sight so that everybody in it is seen.
    static void LightUp();
    // Seeds the generator so that the draws in `draws` (n, wanted; wanted -1 any) come out.
    static void ForceDraws(const std::vector<std::pair<int, int>>& draws);
};
