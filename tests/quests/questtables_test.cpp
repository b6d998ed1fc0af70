// The quest-wide resets on a world holding quest items, the ONLOAD changes of
// variables and timers, and the item names of quest scripts.
#include <gtest/gtest.h>

#include <string>

#include "quests/questengine.h"
#include "quests/questtables.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/questrecords.h"

namespace {

// Item codes of quest items: 250 plus the quest item's slot. Slot 3's "GOLDEN IDOL" gets 253 in
// the item-code test, and these are slots 1, 2 and 4.
constexpr uint8_t Idol = 251, Map = 252, Key = 254;

// A place on foot with quest items everywhere they can be: on the ground, in
// the hands of the player and of someone else, adjacent backpack stacks (one of
// three items) and the locker.
void BuildWorldWithQuestItems() {
    ClearQuestTables();
    QuestItems[1].Name = "Golden Idol";
    QuestItems[1].Weight = 2000;
    QuestItems[2].Name = "Star Map";
    QuestItems[2].Weight = 300;
    QuestItems[4].Name = "Key";
    QuestItems[4].Weight = 50;
    // Three characters, of whom only the first two are present; the third's key is out of the
    // world the reset touches.
    Characters.assign(3, {});
    CharacterCount = 3;
    Characters[0].Present = Characters[1].Present = true;
    Characters[0].Equipment[RightHandSlot] = {Idol, 0};
    Characters[0].Equipment[LeftHandSlot] = {Knife, 0};
    Characters[1].Equipment[FirstCarrySlot] = {Map, 0};
    Characters[2].Equipment[FirstCarrySlot] = {Key, 0};  // not present: not on the map
    // Ground entries: item, load, then position. The key lies with load 3.
    GroundObjects = {{Key, 3, 10, 10}, {Knife, 0, 11, 10}, {Idol, 0, 12, 10}};
    GroundObjectCount = 3;
    // Backpack entries: item, load, count. The idol stack holds three.
    Backpack = {{Knife, 0, 1}, {Idol, 0, 3}, {Map, 0, 1}, {Knife, 5, 2}, {Key, 0, 1}};
    BackpackCount = 5;
    Locker = {{Map, 0, 1}, {Key, 0, 1}, {Knife, 0, 1}};
    LockerCount = 3;
    // The weight counts the first character's equipment and the backpack: knives 1 + 1 + 2 = 4,
    // idols 1 + 3 = 4, one map and one key. Character 1's map, the locker and the ground add
    // nothing.
    CarriedWeight = static_cast<int32_t>(ComputeCarriedWeight());
}

}  // namespace

TEST(ClearQuestTables, TakesEveryQuestItemOutOfTheWorld) {
    BuildWorldWithQuestItems();
    int32_t knife = ItemWeight(Knife);
    ASSERT_EQ(4 * knife + 4 * 2000 + 300 + 50, CarriedWeight);

    // The world built above must be in place first: the reset finds quest items by their codes
    // above 250.
    ClearQuestTables();

    ASSERT_EQ(3u, GroundObjects.size()) << "the entries stay in the list";
    // Quest items on the ground are zeroed in place, load included, and the entries stay in the
    // list.
    EXPECT_EQ(0, GroundObjects[0].Item + GroundObjects[0].Load + GroundObjects[2].Item);
    EXPECT_EQ(Knife, GroundObjects[1].Item);
    EXPECT_EQ(0, Characters[0].Equipment[RightHandSlot].Item);
    EXPECT_EQ(Knife, Characters[0].Equipment[LeftHandSlot].Item);
    EXPECT_EQ(0, Characters[1].Equipment[FirstCarrySlot].Item);
    EXPECT_EQ(Key, Characters[2].Equipment[FirstCarrySlot].Item) << "only the people on the map";
    // Backpack and locker entries with quest items are removed outright, and their counts follow
    // the shrunk lists.
    ASSERT_EQ(2u, Backpack.size());
    EXPECT_EQ(2, BackpackCount);
    EXPECT_EQ(Knife, Backpack[0].Item);
    EXPECT_EQ(Knife, Backpack[1].Item);
    ASSERT_EQ(1u, Locker.size());
    EXPECT_EQ(1, LockerCount);
    // The stack of three idols weighs three idols.
    EXPECT_EQ(4 * knife, CarriedWeight);
    // After the reset the item table still gives the idol its weight of 2000.
    EXPECT_EQ(2000, QuestItems[1].Weight);
    // The world lists are emptied by hand so the next test starts without them.
    Backpack.clear();
    Locker.clear();
    GroundObjects.clear();
    BackpackCount = LockerCount = GroundObjectCount = 0;
}

TEST(ClearQuestTables, ResetsCharactersAndMissionsToTheirDefaults) {
    // The fields set here all differ from the defaults, so each check below shows the reset and
    // not a leftover value.
    QuestCharacters[4] = {};
    QuestCharacters[4].Active = true;
    QuestCharacters[4].LastName = "Venn";
    QuestCharacters[4].Stance = 7;
    QuestCharacters[4].Faction = 2;
    QuestCharacters[4].Eyes[2] = false;
    QuestCharacters[4].Equipment[2] = {1, 40};
    QuestMissions[3].Name = "ESCORT";
    QuestMissions[3].ObjectiveGap[9] = 2;
    QuestMissions[3].ExpiryDate = "2671.20.10";
    ClearQuestTables();
    const QuestCharacterRecord defaults;
    const QuestCharacterRecord& c = QuestCharacters[4];
    EXPECT_FALSE(c.Active);
    EXPECT_TRUE(c.LastName.empty());
    // Defaults the reset restores: stance 9, faction 9, guarded character 250 and every eye on.
    EXPECT_EQ(9, c.Stance);
    EXPECT_EQ(9, c.Faction);
    EXPECT_EQ(250, c.GuardedCharacter);
    EXPECT_TRUE(c.Eyes[2]);
    EXPECT_EQ(defaults.Equipment[2], c.Equipment[2]);
    EXPECT_EQ(0, QuestMissions[3].ObjectiveGap[9]);
    EXPECT_TRUE(QuestMissions[3].ExpiryDate.empty() && QuestMissions[3].Name.empty());
    // Slots outside the tables change nothing.
    ClearQuestMission(0);
    ClearQuestMission(6);
    ResetQuestCharacter(12);
}

// Adding is held at MaxQuestVariableValue and subtracting stops at 0. Set is not clamped: it
// stores -5. The sums near the 32-bit limit are made without overflowing.
TEST(ChangesAtLoad, SetAddAndSubtractWithinTheBounds) {
    struct {
        int32_t Before;
        uint8_t Op;
        int32_t Amount;
        int32_t After;
    } cases[] = {
        {MaxQuestVariableValue - 4, QuestAdd, 5, MaxQuestVariableValue},
        {3, QuestSubtract, 10, 0},
        {0, QuestSet, -5, -5},
        {10, QuestAdd, -3, 7},
        {100, QuestAdd, 40000, 40100},
        // Near the 32-bit edge the sum does not wrap.
        {2147483600, QuestAdd, 2147483600, MaxQuestVariableValue},
        {-2147483600, QuestSubtract, 2147483600, 0},
        {2147483600, QuestSubtract, -2147483600, 2147483647},
    };
    // With the quest running each change raises its event, so every case offers exactly two: one
    // for the variable and one for the timer.
    QuestRunning = true;
    for (const auto& c : cases) {
        QuestVariables[2].Value = c.Before;
        QuestTimers[5].Value = c.Before;
        QuestEventsOffered = 0;
        ChangeQuestVariableAtLoad(2, c.Op, c.Amount);
        EXPECT_EQ(c.After, QuestVariables[2].Value) << c.Before << " op " << int(c.Op) << " " << c.Amount;
        EXPECT_EQ(QuestEventVariable, LastQuestEvent.Kind);
        EXPECT_EQ(2, LastQuestEvent.Number);
        ChangeQuestTimerAtLoad(5, c.Op, c.Amount);
        EXPECT_EQ(c.After, QuestTimers[5].Value);
        EXPECT_EQ(QuestEventTimer, LastQuestEvent.Kind);
        EXPECT_EQ(5, LastQuestEvent.Number);
        EXPECT_EQ(2u, QuestEventsOffered);
    }
    // Outside the tables nothing changes and nothing is raised.
    QuestEventsOffered = 0;
    // Timer 6 and variable 0 lie outside the tables, so nothing is raised.
    ChangeQuestTimerAtLoad(6, QuestSet, 1);
    ChangeQuestVariableAtLoad(0, QuestSet, 1);
    EXPECT_EQ(0u, QuestEventsOffered);
    // Before the quest runs the change is made and no event is offered.
    QuestRunning = false;
    ChangeQuestVariableAtLoad(2, QuestSet, 9);
    EXPECT_EQ(9, QuestVariables[2].Value);
    EXPECT_EQ(0u, QuestEventsOffered);
    ClearQuestTables();
}

// A script's test of a timer, a variable or the credits: "=", ">" and "<"; a code
// the language does not have is false whatever the values.
TEST(QuestComparisons, TheThreeCodesCompareAndAnyOtherIsFalse) {
    // Timers, variables and credits share one comparison rule, so each case is tried on all three.
    struct {
        int32_t Value;
        uint8_t Op;
        int32_t Number;
        bool Holds;
    } cases[] = {
        {7, QuestEqual, 7, true},    {7, QuestEqual, 8, false},   {0, QuestEqual, 0, true},
        {8, QuestGreater, 7, true},  {7, QuestGreater, 7, false}, {0, QuestGreater, -1, true},
        {6, QuestLess, 7, true},     {7, QuestLess, 7, false},    {0, QuestLess, -1, false},
        {7, 3, 7, false},            {8, 3, 7, false},            {6, 3, 7, false},
        {7, 255, 7, false},
    };
    for (const auto& c : cases) {
        QuestTimers[3].Value = c.Value;
        QuestVariables[4].Value = c.Value;
        PlayerCredits = c.Value;
        EXPECT_EQ(c.Holds, CompareQuestTimer(3, c.Op, c.Number)) << c.Value << " op " << int(c.Op) << " " << c.Number;
        EXPECT_EQ(c.Holds, CompareQuestVariable(4, c.Op, c.Number)) << c.Value << " op " << int(c.Op) << " " << c.Number;
        EXPECT_EQ(c.Holds, CompareCredits(c.Op, c.Number)) << c.Value << " op " << int(c.Op) << " " << c.Number;
    }
    ClearQuestTables();
    PlayerCredits = 0;
}

TEST(QuestItemCode, EveryFixedNameThenTheQuestsOwn) {
    struct {
        const char* Name;
        uint8_t Code;
    } fixed[] = {
        {"ARAMID VEST", 1}, {"TITANIUM VEST", 2}, {"NANOCOMP VEST", 3}, {"PLASTEEL HELMET", 11},
        {"C-47 ASSAULT RIFLE", 51}, {"C-244 PISTOL", 52}, {"M-42 MACHINE PISTOL", 53}, {"MPR-27 PULSE GUN", 54},
        {"MPR-481 PULSE RIFLE", 55}, {"CROSSBOW", 56}, {"BLOWGUN", 57}, {"M-47 SEMIAUTO LASER GUN", 99},
        {"M-39 LASER RIFLE", 100}, {"KNIFE", 101}, {"STUNROD", 102}, {"VIBROBLADE", 103}, {"QUARTER-STAFF", 104},
        {"SWORD", 105}, {"BATTLEAXE", 106}, {"FIRE AXE", 107}, {"WRENCH", 108}, {"METAL PIPE", 109},
        {"PEPPER SPRAY", 110}, {"C-47 CLIP", 151}, {"C-244 CLIP", 152}, {"M-42 CLIP", 153}, {"MPR-27 CLIP", 154},
        {"MPR-481 CLIP", 155}, {"ARROWS", 156}, {"POISONED DARTS", 157}, {"HAND GRENADE", 201},
        {"SMOKE GRENADE", 202}, {"PALLIX5000", 203}, {"CREDITS", 250},
    };
    ClearQuestTables();
    QuestItems[2].Name = "Knife";       // a fixed name is found as the fixed item
    QuestItems[3].Name = "Golden Idol";
    // Every fixed name keeps its code even though a quest item in slot 2 is called "Knife".
    for (const auto& f : fixed) EXPECT_EQ(f.Code, QuestItemCode(f.Name)) << f.Name;
    // A quest's own item is found by its upper-cased name, with code 250 + slot: 250 + 3 = 253.
    EXPECT_EQ(253, QuestItemCode("GOLDEN IDOL"));
    EXPECT_EQ(0, QuestItemCode("Golden Idol")) << "callers upper-case the name";
    EXPECT_EQ(0, QuestItemCode("knife"));
    // An empty or unknown name gives 0.
    EXPECT_EQ(0, QuestItemCode(""));
    EXPECT_EQ(0, QuestItemCode("SPOON"));
    ClearQuestTables();
}
