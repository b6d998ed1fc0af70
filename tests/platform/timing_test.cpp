#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/timing.h"

namespace {

TEST(Timing, ShortWaitsSleepCoarselyAndLeaveAtLeast5MsForTheTickCounter) {
    struct { int wait, sleep; } cases[] = {
        {25, 15}, {21, 15}, {20, 10}, {16, 10}, {15, 5}, {11, 5}, {10, 0}, {1, 0}, {0, 0}, {-5, 0}, {999, 15},
    };
    for (auto c : cases) EXPECT_EQ(c.sleep, ShortSleepMs(c.wait)) << c.wait;
}

TEST(Timing, LongWaitsRunInWholeRoundsOf100Ms) {
    struct { int ms, rounds; } cases[] = {
        {999, 0}, {1000, 10}, {1050, 10}, {1500, 15}, {5000, 50}, {25, 0}, {0, 0}, {-1000, 0}, {32767, 327},
    };
    for (auto c : cases) EXPECT_EQ(c.rounds, LongWaitRounds(c.ms)) << c.ms;
}

TEST(Timing, FrameRestIsWhatRemainsOf25MsEvenAcrossTheCounterWrap) {
    EXPECT_EQ(22, FrameRest(1003, 1000));
    EXPECT_EQ(15, ShortSleepMs(22));  // 3 ms into the frame: sleep 15, then count to 22
    EXPECT_EQ(-5, FrameRest(1030, 1000));
    EXPECT_EQ(0, FrameRest(1025, 1000));
    EXPECT_EQ(4, FrameRest(5, 0xFFFFFFF0u));
    EXPECT_GT(0, FrameRest(0xFFFFFFF0u, 5));  // a frame begun long ago is simply overdue
}

TEST(Timing, PaceFrameReturnsAtOnceWhenTheFrameIsOverAndKeepsItsStart) {
    ASSERT_EQ(0, SDL_Init(SDL_INIT_TIMER));
    FrameStartTicks = SDL_GetTicks() - 30;
    uint32_t start = FrameStartTicks;
    PaceFrame();
    EXPECT_EQ(start, FrameStartTicks);
    // A short wait restarts the frame clock; a long one leaves it.
    FrameStartTicks = 123456789;  // 34 hours: not a tick count this test will see
    DelayMs(0);
    EXPECT_NE(123456789u, FrameStartTicks);
    SDL_Quit();
}

}  // namespace
