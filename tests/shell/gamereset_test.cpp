// The reset of a game's state goes back to the copy the program keeps at its start.
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// A program that kept no fresh copy of the game's state has nothing to go back
// to: its reset stops it, naming what is missing, rather than start a game from
// the last one's leftovers. The program that shows it keeps no copy at all, as
// every test program keeps one before its first case.
TEST(GameResetDeathTest, AResetWithoutTheFreshCopyStopsTheProgramAndSaysWhy) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(execl(QV_RESET_WITHOUT_FRESH_COPY, QV_RESET_WITHOUT_FRESH_COPY, static_cast<char*>(nullptr)),
                 "ResetGameState: no fresh copy of the game's state was kept \\(KeepFreshGameState");
}

}  // namespace
