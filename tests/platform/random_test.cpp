/*
 * Checks the seeded random source: each draw lies from zero up to below its argument, two thousand
 * draws of ten reach all ten values, arguments of one or less give zero, and reseeding repeats a
 * sequence.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"

TEST(Random, StaysBelowItsArgumentAndCoversTheRange) {
    SeedRandom(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; i++) {
        int v = Random(10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        seen.insert(v);
    }
    EXPECT_EQ(10u, seen.size());
}

TEST(Random, ZeroOrNegativeArgumentGivesZero) {
    for (int n : {0, -1, -65536}) EXPECT_EQ(0, Random(n));
    EXPECT_EQ(0, Random(1));
}

TEST(Random, SameSeedRepeatsTheSequence) {
    for (uint32_t seed : {0u, 1u, 65400u}) {
        SeedRandom(seed);
        int a[5];
        for (int& v : a) v = Random(1000000);
        // Reseeding with the same value must replay the five recorded draws in order.
        SeedRandom(seed);
        for (int v : a) EXPECT_EQ(v, Random(1000000));
    }
}
