// The backpack and the locker: stacks, their sort order and removal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/carrieditems.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/questrecords.h"

namespace {

// Clears both carried lists, their counts and the quest items' names before and after every test,
// because they are globals.
struct Stacks : ::testing::Test {
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    // The quest items' names too: a quest item's label is its quest's name for it, and
    // the cases expect none named.
    static void Clear() {
        Backpack.clear();
        BackpackCount = 0;
        Locker.clear();
        LockerCount = 0;
        for (int j = 1; j <= QuestItemSlots; j++) QuestItems[j] = {};
    }
};

// The backpack as "label x count" lines, in order.
std::vector<std::string> Shown(const std::vector<BackpackItemRecord>& list) {
    std::vector<std::string> lines;
    for (const BackpackItemRecord& s : list) lines.push_back(ItemLabel(false, s.Item, s.Load) + " x" + std::to_string(s.Count));
    return lines;
}

using Lines = std::vector<std::string>;

}  // namespace

// Codes 1-20 are group 1, 51-100 and 151-200 group 2, 101-150 group 3, and 201-250 group 4. The
// codes 0, 21-50 and 251-255 fall into group 5, the last one.
TEST(ItemGroups, EveryCodeFallsInItsGroup) {
    for (int code = 0; code <= 255; code++) {
        int expected = code >= 1 && code <= 20                                     ? 1
                       : (code >= 51 && code <= 100) || (code >= 151 && code <= 200) ? 2
                       : code >= 101 && code <= 150                                ? 3
                       : code >= 201 && code <= 250                                ? 4
                                                                                   : 5;
        EXPECT_EQ(expected, ItemGroup(static_cast<uint8_t>(code))) << code;
    }
}

// Stacks sort by group, then by label compared character by character. So "Credits (1200)" from
// load 12 comes before "Credits (500)" from load 5, and "C-244" comes before "C-47" at the third
// character. Stacks with the same label sort by falling load and join only at equal load, except
// items whose label shows no load, which join and take the new load. Grenade load 203 reads "(3)",
// and the unnamed quest item 252 sorts last with an empty label.
TEST_F(Stacks, AddingSortsByGroupLabelAndFallingLoad) {
    struct Case {
        const char* Name;
        std::vector<std::pair<uint8_t, uint8_t>> Added;
        Lines Expected;
    } cases[] = {
        {"an unloaded item joins one stack and takes the new load", {{101, 3}, {101, 0}}, {"Knife x2"}},
        {"a clip of less load follows", {{151, 30}, {151, 12}}, {"C-47 Clip (30) x1", "C-47 Clip (12) x1"}},
        {"a clip of more load goes before", {{151, 30}, {151, 40}}, {"C-47 Clip (40) x1", "C-47 Clip (30) x1"}},
        {"an equal clip joins its stack", {{151, 30}, {151, 12}, {151, 30}}, {"C-47 Clip (30) x2", "C-47 Clip (12) x1"}},
        {"the pistol's '2' sorts before the rifle's '4'", {{51, 6}, {52, 10}}, {"C-244 Pistol (10) x1", "C-47 Assault Rifle (6) x1"}},
        {"groups come in order",
         {{250, 5}, {101, 0}, {151, 6}, {1, 80}},
         {"Aramid Vest (80%) x1", "C-47 Clip (6) x1", "Knife x1", "Credits (500) x1"}},
        {"credits keep apart by amount and sort by the amount in their label",
         {{250, 5}, {201, 0}, {250, 12}, {250, 5}},
         {"Credits (1200) x1", "Credits (500) x2", "Hand Grenade x1"}},
        {"a quest item stays behind every group", {{252, 0}, {1, 50}, {206, 0}}, {"Aramid Vest (50%) x1", "ElectroCuffs x1", " x1"}},
        {"grenades keep apart by fuse", {{201, 0}, {201, 203}, {201, 0}}, {"Hand Grenade (3) x1", "Hand Grenade x2"}},
        {"a shorter equal label stops", {{153, 12}, {53, 12}}, {"M-42 Clip (12) x1", "M-42 Machine Pistol (12) x1"}},
    };
    for (const Case& c : cases) {
        Clear();
        for (auto [code, load] : c.Added) AddToBackpack(code, load);
        EXPECT_EQ(c.Expected, Shown(Backpack)) << c.Name;
        // BackpackCount must track the vector's size after every add.
        EXPECT_EQ(Backpack.size(), BackpackCount) << c.Name;
    }
}

// The locker sorts by the same rules: the helmet (code 11, group 1) comes before the ampule (204,
// group 4). Adding to the backpack leaves the locker alone, and RemoveLockerEntry takes a 0-based
// index.
TEST_F(Stacks, LockerKeepsItsOwnStacks) {
    AddToLocker(204, 3);
    AddToLocker(11, 100);
    AddToBackpack(101, 0);
    EXPECT_EQ((Lines{"Plasteel Helmet (100%) x1", "Lumeric Ampule (3) x1"}), Shown(Locker));
    EXPECT_EQ(2, LockerCount);
    EXPECT_EQ((Lines{"Knife x1"}), Shown(Backpack));
    RemoveLockerEntry(0);
    EXPECT_EQ((Lines{"Lumeric Ampule (3) x1"}), Shown(Locker));
    EXPECT_EQ(1, LockerCount);
}

// With load 0 everywhere the order is vest, rifle, knife, grenade. Indexes are 0-based: index 1
// removes the rifle, while 3 and 65535 lie past the three entries left and change nothing.
TEST_F(Stacks, RemovingClosesTheGapAndIgnoresEntriesPastTheList) {
    for (uint8_t code : {1, 51, 101, 201}) AddToBackpack(code, 0);
    RemoveBackpackEntry(1);
    EXPECT_EQ((Lines{"Aramid Vest (0%) x1", "Knife x1", "Hand Grenade x1"}), Shown(Backpack));
    RemoveBackpackEntry(3);
    RemoveBackpackEntry(65535);
    EXPECT_EQ(3, BackpackCount);
    RemoveBackpackEntry(2);
    RemoveBackpackEntry(0);
    EXPECT_EQ((Lines{"Knife x1"}), Shown(Backpack));
    EXPECT_EQ(1, BackpackCount);
}

// A stack at 65535, the top of its count, is not raised; the added knife opens a second stack of
// 1.
TEST_F(Stacks, AFullStackOpensAnother) {
    Backpack.push_back({101, 0, 65535});
    BackpackCount = 1;
    AddToBackpack(101, 0);
    ASSERT_EQ(2u, Backpack.size());
    EXPECT_EQ(65535, Backpack[0].Count);
    EXPECT_EQ(1, Backpack[1].Count);
}
