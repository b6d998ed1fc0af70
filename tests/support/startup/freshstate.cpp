// Every test program keeps the game's state as it stands before its first case,
// as the game does before its main menu: a game's end and every start of a game
// go back to it.
#include <gtest/gtest.h>

#include "shell/gamereset.h"

namespace {

class FreshGameStateKept : public ::testing::Environment {
    void SetUp() override { KeepFreshGameState(); }
};

[[maybe_unused]] ::testing::Environment* const Kept = ::testing::AddGlobalTestEnvironment(new FreshGameStateKept);

}  // namespace
