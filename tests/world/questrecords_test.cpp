/*
 * Checks the quest record tables: the defaults of a fresh QuestCharacterRecord, and the Free*
 * lookups that scan a global table for its first unused entry. Each table has its own test of
 * being unused, such as a false Active flag, an empty name or a zero Repeats. One data-driven test
 * therefore drives all nine lookups through take and free callbacks. Entries are numbered from 1,
 * and a lookup returns 0 when its table is full. Tests mark the global tables directly and free
 * them again before returning.
 */
#include <gtest/gtest.h>

#include "world/characters.h"
#include "world/questrecords.h"

// A default-constructed character is inactive, has all six body parts at 100 and every finger, ear
// and eye, carries nothing in any equipment slot and has no names or orders, alongside the fixed
// stat defaults checked here.
TEST(QuestRecords, AFreshCharacterIsUnhurtAndWholeWithTheQuestDefaults) {
    QuestCharacterRecord c;
    EXPECT_FALSE(c.Active);
    EXPECT_EQ(250, c.GuardedCharacter);
    EXPECT_EQ(15, c.Colour);
    EXPECT_EQ(124, c.TotalHealth);
    for (uint8_t part : {c.LeftArm, c.RightArm, c.Head, c.Torso, c.LeftLeg, c.RightLeg}) EXPECT_EQ(100, part);
    for (bool finger : c.Fingers) EXPECT_TRUE(finger);
    for (bool ear : c.Ears) EXPECT_TRUE(ear);
    for (bool eye : c.Eyes) EXPECT_TRUE(eye);
    EXPECT_TRUE(c.Nose);
    EXPECT_TRUE(c.HomeIsBase);
    EXPECT_TRUE(c.IsMale);
    EXPECT_EQ(50, c.Precision);
    EXPECT_EQ(50, c.Speed);
    EXPECT_EQ(50, c.Strength);
    EXPECT_EQ(9, c.Stance);
    EXPECT_EQ(9, c.Faction);
    for (const EquipRecord& slot : c.Equipment) EXPECT_EQ(0, slot.Item);
    EXPECT_TRUE(c.FirstName.empty() && c.LastName.empty() && c.Order.empty() && c.OrderTarget.empty());
    EXPECT_EQ(0, c.MapX);
}

// Each table's own rule of a free entry: the first free one is handed out,
// and a full table gives 0.
TEST(QuestRecords, TheFirstFreeEntryOfEachTable) {
    // Bundles, for one table, its capacity, a Take that marks entry i used by that table's own
    // rule, a Free that undoes it, and the lookup under test.
    struct Case {
        const char* Table;
        int Capacity;
        // Plain function pointers, filled from captureless lambdas, which convert to them.
        void (*Take)(int entry);
        void (*Free)(int entry);
        int (*FirstFree)();
    } cases[] = {
        {"characters", 10, [](int i) { QuestCharacters[i].Active = true; },
         [](int i) { QuestCharacters[i].Active = false; }, FreeQuestCharacter},
        {"character dialogues", 10, [](int i) { QuestCharacterDialogues[i].CharacterName = "Ana Varga"; },
         [](int i) { QuestCharacterDialogues[i].CharacterName.clear(); }, FreeQuestCharacterDialogue},
        {"ships", 30, [](int i) { QuestShips[i].Active = true; }, [](int i) { QuestShips[i].Active = false; },
         FreeQuestShip},
        {"ship dialogues", 30, [](int i) { QuestShipDialogues[i].ShipName = "RAVEN"; },
         [](int i) { QuestShipDialogues[i].ShipName.clear(); }, FreeQuestShipDialogue},
        {"items", 4, [](int i) { QuestItems[i].Name = "Data Core"; }, [](int i) { QuestItems[i].Name.clear(); },
         FreeQuestItem},
        {"missions", 5, [](int i) { QuestMissions[i].Name = "Find Her"; },
         [](int i) { QuestMissions[i].Name.clear(); }, FreeQuestMission},
        {"triggers", 25, [](int i) { QuestTriggers[i].Repeats = -1; }, [](int i) { QuestTriggers[i].Repeats = 0; },
         FreeQuestTrigger},
        {"variables", 10, [](int i) { QuestVariables[i].Name = "KEY"; },
         [](int i) { QuestVariables[i].Name.clear(); }, FreeQuestVariable},
        {"bartender lines", 10, [](int i) { QuestBartenderLines[i] = "Heard of her?"; },
         [](int i) { QuestBartenderLines[i].clear(); }, FreeQuestBartenderLine},
    };
    // For each table, all free gives 1 and all taken gives 0. Freeing the last entry and entry 3
    // gives 3, so the lowest free entry wins. Triggers count as taken with Repeats -1 and as free
    // at 0.
    for (const Case& c : cases) {
        // Entries run from 1 to Capacity; entry 0 is never touched.
        for (int i = 1; i <= c.Capacity; i++) c.Free(i);
        EXPECT_EQ(1, c.FirstFree()) << c.Table;
        for (int i = 1; i <= c.Capacity; i++) c.Take(i);
        EXPECT_EQ(0, c.FirstFree()) << c.Table;
        c.Free(c.Capacity);
        c.Free(3);
        EXPECT_EQ(3, c.FirstFree()) << c.Table;
        // Leaves the shared table empty for the next case and for later tests.
        for (int i = 1; i <= c.Capacity; i++) c.Free(i);
    }
}

// The staging entry of the character being read is never handed out.
TEST(QuestRecords, TheStagingCharacterIsNoFreeEntry) {
    // Entries 1 to 10 are filled and QuestCharacterStaging is left inactive, yet the lookup still
    // reports a full table, so the staging entry is skipped even when free.
    for (int i = 1; i <= 10; i++) QuestCharacters[i].Active = true;
    QuestCharacters[QuestCharacterStaging].Active = false;
    EXPECT_EQ(0, FreeQuestCharacter());
    // The cleanup covers entries 1 to 11, clearing the Active flags set above.
    for (int i = 1; i <= 11; i++) QuestCharacters[i].Active = false;
}
