// The one rule of every hook: a filled hook is called with its arguments and its
// answer returned; an empty one stops the checked build naming the hook, and in
// the plain build does nothing and answers zero.
#include <gtest/gtest.h>

#include "platform/hooks.h"

namespace {

struct ProbeHookRecord {
    int (*Answer)(int n) = nullptr;
    void (*Tell)(int& heard, int n) = nullptr;
};

TEST(Hooks, AFilledHookHearsItsArgumentsAndGivesItsAnswer) {
    ProbeHookRecord probe;
    probe.Answer = [](int n) { return 2 * n; };
    probe.Tell = [](int& heard, int n) { heard = n; };
    int heard = 0;
    CALL_HOOK(probe.Tell, heard, 7);
    EXPECT_EQ(7, heard);
    EXPECT_EQ(10, CALL_HOOK(probe.Answer, 5));
}

#ifdef NDEBUG
TEST(Hooks, AnEmptyHookDoesNothingAndAnswersZeroInThePlainBuild) {
    ProbeHookRecord probe;
    int heard = 3;
    CALL_HOOK(probe.Tell, heard, 7);
    EXPECT_EQ(3, heard);
    EXPECT_EQ(0, CALL_HOOK(probe.Answer, 5));
}
#else
TEST(HooksDeathTest, AnEmptyHookStopsTheCheckedBuildWithItsName) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ProbeHookRecord probe;
    EXPECT_DEATH(CALL_HOOK(probe.Answer, 5), "Empty hook called: probe\\.Answer");
}
#endif

}  // namespace
