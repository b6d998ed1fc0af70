// Conversations played with keys in the offscreen window: each utterance is a step
// that waits until its box shows the words and then presses Enter, so a script
// is the whole talk in order and anything said beyond it stops the test.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "inputscript.h"
#include "testenv.h"

constexpr int CharacterBoxRow = 3, PlayerBoxRow = 38;

// The rows of the box whose first row is `row`, joined as they were wrapped.
std::string BoxText(int row);
// The box whose first row is `row` shows the text among its rows joined as wrapped.
std::function<bool()> BoxShows(int row, const std::string& text);
// The box shows one of the texts; `which` receives the index of the one shown.
std::function<bool()> BoxShowsOneOf(int row, std::vector<std::string> texts, int* which = nullptr);

ScriptStepRecord HeSays(const std::string& text);
ScriptStepRecord ISay(const std::string& text);
ScriptStepRecord HeSaysOneOf(std::vector<std::string> texts, int* which = nullptr);
ScriptStepRecord ISayOneOf(std::vector<std::string> texts, int* which = nullptr);
// The offer typed without a wait, the prompt under it: no key.
ScriptStepRecord HeOffers(const std::string& text);
// At the Accept/Reject prompt: the answer, given with Enter.
std::vector<ScriptStepRecord> Accept();
std::vector<ScriptStepRecord> Reject();
// Escape while the first words are typed (at a slow DialogueSpeed), or at the prompt.
ScriptStepRecord EscapeWhileHeSpeaks();
ScriptStepRecord EscapeAtPrompt();

// Joins steps and lists of steps into one script.
std::vector<ScriptStepRecord> Script(std::initializer_list<std::vector<ScriptStepRecord>> parts);

// The window, the typing without waits and a seeded generator; puts back what it
// changed.
struct TalkTest : ::testing::Test {
    TestFolder Folder;
    uint8_t SavedSpeed = 0;
    void (*SavedWait)(uint16_t) = nullptr;
    void SetUp() override;
    void TearDown() override;
    // Runs the talk under the script and checks that every step was used.
    void Play(std::vector<ScriptStepRecord> steps, const std::function<void()>& talk, const std::string& label = "");
};
