// The fillers leave no hook empty: after InstallHooks, as the game and every test
// program run it at their start, every entry of every hook record and every
// single hook is filled.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "handheld/handheld.h"
#include "loops/hooks.h"
#include "missions/missionoffers.h"
#include "missions/missionresult.h"
#include "missions/missionships.h"
#include "onfoot/interaction.h"
#include "quests/questhooks.h"
#include "space/fleethooks.h"
#include "trade/baseterminal.h"
#include "trade/guildscreens.h"
#include "trade/guildterminal.h"
#include "world/loophooks.h"
#include "world/namekeys.h"

namespace {

// The places (from 0, in the record's order) of the record's empty entries.
template <typename Record>
std::vector<size_t> EmptyEntries(const Record& record) {
    using Entry = void (*)();
    static_assert(sizeof(Record) % sizeof(Entry) == 0, "a hook record holds function pointers alone");
    std::array<Entry, sizeof(Record) / sizeof(Entry)> entries;
    std::memcpy(entries.data(), &record, sizeof(Record));
    std::vector<size_t> empty;
    for (size_t i = 0; i < entries.size(); i++)
        if (entries[i] == nullptr) empty.push_back(i);
    return empty;
}

TEST(HookFillers, EveryHookIsFilled) {
    InstallHooks();
    const std::vector<size_t> none;
    EXPECT_EQ(none, EmptyEntries(LoopHooks)) << "LoopHooks";
    EXPECT_EQ(none, EmptyEntries(InteractionHooks)) << "InteractionHooks";
    EXPECT_EQ(none, EmptyEntries(HandheldHooks)) << "HandheldHooks";
    EXPECT_EQ(none, EmptyEntries(QuestHooks)) << "QuestHooks";
    EXPECT_EQ(none, EmptyEntries(FleetHooks)) << "FleetHooks";
    EXPECT_NE(nullptr, TerminalRefreshGuildBoards);
    EXPECT_NE(nullptr, GuildDrawMissionOffer);
    EXPECT_NE(nullptr, GuildAcceptMissionOffer);
    EXPECT_NE(nullptr, OfferMarkPassenger);
    EXPECT_NE(nullptr, ResultRepaintSpaceView);
    EXPECT_NE(nullptr, DeliveryRebuildWalkingMap);
    EXPECT_NE(nullptr, FullNameTakenByQuest);
}

}  // namespace
