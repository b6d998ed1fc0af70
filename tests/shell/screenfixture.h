// A test of the shell's screens in the game's real window, driven by scripted input.
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "inputscript.h"
#include "testenv.h"

struct ShellScreenTest : ::testing::Test {
    TestFolder Folder;
    void SetUp() override;
    void TearDown() override;
};

// Types the letters of a text, one key a poll; the first after ready.
std::vector<ScriptStepRecord> TypeLetters(const std::string& letters, std::function<bool()> ready = {});
// True once the condition has held at the start of a poll, and after polls more polls.
std::function<bool()> AfterPolls(int polls);
// The interim base view of a running game.
std::function<bool()> BaseLoopShows();
