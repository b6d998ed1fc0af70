// The factions that hold the star systems when a game starts.
#include <gtest/gtest.h>

#include <set>

#include "fleets/control.h"
#include "world/fleetrecords.h"
#include "world/starmap.h"

namespace {

TEST(HomeFactions, TheVessariHoldFifteenSystemsThePiratesThreeAndNobodyTheRest) {
    const std::set<int> vessari = {1, 2, 3, 4, 6, 9, 10, 11, 12, 16, 19, 22, 23, 27, 28};
    const std::set<int> pirates = {5, 13, 25};
    for (int s = 1; s <= SystemCount; s++) {
        uint8_t expected = vessari.count(s) ? 3 : pirates.count(s) ? 1 : NoFaction;
        EXPECT_EQ(expected, HomeFactionOfSystem(static_cast<uint8_t>(s))) << "system " << s;
    }
    // No system, and codes past the star map, belong to nobody.
    for (int s : {0, 33, 255}) EXPECT_EQ(NoFaction, HomeFactionOfSystem(static_cast<uint8_t>(s))) << "system " << s;
}

}  // namespace
