// The fillers leave no hook empty: after the game's start-up fills them
// (InstallGameHooks, which runs InstallHooks, as every test program does at its
// start), every entry of every hook record and every lone hook is filled. The
// hooks are not listed here by hand: the build lists every one the headers of
// src/ declare (scripts/list-hooks.sh), so a new record or hook is checked from
// the build that declares it. The seams are lone hooks that start filled; the
// taps (scripts/hook-taps.txt) stay empty by design and are passed by.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "everyhook.inc"
#include "fixturehooks.inc"
#include "platform/hooks.h"
#include "shell/gamehooks.h"

namespace {

void WaitForTheGadget(uint16_t) {}
void SpinTheGadget(uint8_t) {}
bool AskTheGadget(uint8_t) { return true; }

}  // namespace

// The fixture's hooks (tests/loops/hookfixture): a folder whose filler forgot an
// entry of its record and a lone hook.
GadgetHookRecord GadgetHooks;
void (*GadgetRepaint)() = nullptr;
void (*GadgetWait)(uint16_t ms) = WaitForTheGadget;
void (*GadgetTraceHook)(const char* step) = nullptr;
GadgetAnswer GadgetAsk = nullptr;
GadgetRecord Gadget;

namespace {

// The places (from 1, in the record's order) of the record's empty entries.
template <typename Record>
std::vector<size_t> EmptyEntries(const Record& record) {
    using Entry = void (*)();
    static_assert(sizeof(Record) % sizeof(Entry) == 0, "a hook record holds function pointers alone");
    std::array<Entry, sizeof(Record) / sizeof(Entry)> entries;
    std::memcpy(entries.data(), &record, sizeof(Record));
    std::vector<size_t> empty;
    for (size_t i = 0; i < entries.size(); i++)
        if (entries[i] == nullptr) empty.push_back(i + 1);
    return empty;
}

template <typename Record>
void NoteEmptyEntries(std::vector<std::string>& empty, const char* name, const Record& record) {
    for (size_t entry : EmptyEntries(record)) {
        std::string place = name;
        place += " entry ";
        place += std::to_string(entry);
        empty.push_back(place);
    }
}

template <typename Hook>
void NoteEmptyHook(std::vector<std::string>& empty, const char* name, Hook hook) {
    if (hook == nullptr) empty.push_back(name);
}

#define NOTE_EMPTY_RECORD(record) NoteEmptyEntries(empty, #record, record);
#define NOTE_EMPTY_HOOK(hook) NoteEmptyHook(empty, #hook, hook);
#define PASS_TAP(tap)
#define NOTE_NAME(hook) listed.push_back(#hook);

std::vector<std::string> EmptyGameHooks() {
    std::vector<std::string> empty;
    EVERY_HOOK(NOTE_EMPTY_RECORD, NOTE_EMPTY_HOOK, PASS_TAP)
    return empty;
}

std::vector<std::string> EmptyFixtureHooks() {
    std::vector<std::string> empty;
    FIXTURE_HOOKS(NOTE_EMPTY_RECORD, NOTE_EMPTY_HOOK, PASS_TAP)
    return empty;
}

std::vector<std::string> ListedGameHooks() {
    std::vector<std::string> listed;
    EVERY_HOOK(NOTE_NAME, NOTE_NAME, NOTE_NAME)
    return listed;
}

// The fixture's filler, which forgets GadgetHooks.Stop and GadgetRepaint.
void InstallGadgetHooks() {
    GadgetHooks = {};
    GadgetHooks.Spin = SpinTheGadget;
    GadgetAsk = AskTheGadget;
}

TEST(HookFillers, EveryHookIsFilled) {
    // The platform's answers of the test programs come back afterwards, so the
    // cases that follow run with no game behind the platform's screens.
    const PlatformHookRecord kept = PlatformHooks;
    InstallGameHooks();
    const std::vector<std::string> empty = EmptyGameHooks();
    PlatformHooks = kept;
    EXPECT_EQ(std::vector<std::string>{}, empty);
}

TEST(HookFillers, TheListHoldsTheRecordsTheLoneHooksAndTheTaps) {
    const std::vector<std::string> listed = ListedGameHooks();
    for (const char* hook : {"PlatformHooks", "LoopHooks", "InteractionHooks", "HandheldHooks", "QuestHooks",
                             "FleetHooks", "TerminalRefreshGuildBoards", "GuildDrawMissionOffer",
                             "GuildAcceptMissionOffer", "OfferMarkPassenger", "ResultRepaintSpaceView",
                             "DeliveryRebuildWalkingMap", "FullNameTakenByQuest", "StartUpFailureBox",
                             "SpaceTraceHook", "PollInputHook"})
        EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), hook)) << hook;
}

TEST(HookFillers, TheCheckNamesWhatAFillerForgotInANewFolder) {
    InstallGadgetHooks();
    const std::vector<std::string> forgotten{"GadgetHooks entry 2", "GadgetRepaint"};
    EXPECT_EQ(forgotten, EmptyFixtureHooks());
}

}  // namespace
