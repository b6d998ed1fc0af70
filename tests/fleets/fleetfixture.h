// A clean war for the fleet tests: no fleets, battles or constructions, every
// system held by nobody, an empty news feed, and a clean space scene in system 2
// with the player flying (not on a base).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

struct FleetFixture : ::testing::Test {
    void SetUp() override;
    void TearDown() override;
};

// A fleet of the faction in the system standing at (x, y) with the given
// order, its ships (class, order, leader index + 1) added in turn, named
// "Ship 0", "Ship 1" ...
struct TestShip {
    uint8_t Class;
    uint8_t Order;
    uint8_t Target;
};
uint16_t MakeFleet(uint8_t system, uint8_t faction, uint16_t x, uint16_t y, uint8_t order,
                   std::initializer_list<TestShip> ships);
// The live slot of the fleet's ship, 65500 when it is not in space.
uint16_t LiveSlotOf(uint16_t fleet, uint16_t ship, bool isFighter);
// The first nav point of the system with a base of the kind (any base for kind 0,
// none for kind 255); 0 when there is none.
uint8_t NavPointWithBase(uint8_t system, uint8_t kind);
// The news feed joined into one text, lines parted by '|'.
std::string FeedText();
