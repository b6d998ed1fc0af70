/*
 * Tests which quest tables each clear resets and which it leaves, when quest events get through,
 * and when a character name counts as taken. FillQuestTables writes a value into every table that
 * differs from what a clear puts there, so each check proves a reset and not a leftover. All
 * tables and flags are shared globals. Each test therefore sets the flags it needs, such as
 * QuestRunning, and puts them back or clears the tables at the end, so no state carries into the
 * next test.
 */
#include <gtest/gtest.h>

#include "platform/questpicture.h"
#include "quests/questclock.h"
#include "quests/questengine.h"
#include "world/questrecords.h"
#include "world/records.h"

namespace {

// Writes something into every quest table, as a running quest would.
void FillQuestTables() {
    // Slots are used from index 1 up to and including the staging slot; index 0 is never written.
    for (int i = 1; i <= QuestCharacterStaging; i++) {
        QuestCharacters[i].Active = true;
        QuestCharacters[i].FirstName = "Ana";
        // 40 is set so that it differs from the 124 that ClearQuestTables gives, while
        // ClearSceneTables must keep it.
        QuestCharacters[i].TotalHealth = 40;
        // These entries are the opposite of their cleared values (true and item 0), so both resets
        // can be seen.
        QuestCharacters[i].Fingers[3] = false;
        QuestCharacters[i].Equipment[7] = {51, 12};
    }
    for (auto& d : QuestCharacterDialogues) d = {"Ana Varga", {"STEP 1", "Hello."}, 2, {{{true}, 1, 1}}, 1};
    for (auto& s : QuestShips) {
        s.Active = true;
        s.Attitude = 0;
        s.Faction = 7;
        s.ShipName = "RAVEN";
        s.Gun = 3;
        s.TurretRear = 2;
        s.TurretRearBoost = 1;
        s.Experience = 3;
    }
    for (auto& d : QuestShipDialogues) d = {"RAVEN", {"Hold still."}, 1, 1, 1};
    // The second field, 900, is the weight that ClearQuestTables must keep while emptying the
    // name.
    for (auto& item : QuestItems) item = {"Data Core", 900, 1, "Basin", 4, 5};
    for (auto& m : QuestMissions) {
        m.Name = "Find Her";
        m.Completed = true;
        m.Objectives[2] = "Ask around";
        m.ObjectiveDone[2] = true;
    }
    for (auto& t : QuestTriggers) {
        t.Repeats = 2;
        t.Events[1] = {18, "", 1, 500};
        t.Results[5] = {3, "A", "B", 7};
    }
    for (auto& v : QuestVariables) v = {"KEY", 12};
    for (auto& t : QuestTimers) t = {300, true};
    for (auto& l : QuestBartenderLines) l = "Heard of her?";
    // Both nav lists are left non-empty so that the scene clear's emptying of them is visible.
    QuestClearNavs = {{3, 4}, {5, 1}};
    QuestNavMarkers = {{3, 4}};
    QuestBartenderExemptBase = 12;
    BartenderQuestLineTold = true;
    QuestDoneCountdown = 80;
    AchievementText = "Found her.";
}

}  // namespace

// A scene clear frees the staged characters but keeps who they are, and resets every per-scene
// table.
TEST(ClearSceneTables, EmptiesTheSceneAndSetsTheShipDefaults) {
    FillQuestTables();
    ClearSceneTables();

    for (int i = 1; i <= QuestCharacterStaging; i++) {
        EXPECT_FALSE(QuestCharacters[i].Active) << i;
        EXPECT_EQ("Ana", QuestCharacters[i].FirstName) << "the character stays for the quest";
        EXPECT_EQ(40, QuestCharacters[i].TotalHealth);
    }
    for (const auto& d : QuestCharacterDialogues) {
        EXPECT_TRUE(d.CharacterName.empty());
        EXPECT_TRUE(d.Lines.empty() && d.Steps.empty());
        EXPECT_EQ(0, d.LineCount + d.StepCount);
    }
    // Nothing the scene gave its ships is left: each is free again, with the
    // values of a ship no quest has described.
    for (const auto& s : QuestShips) {
        EXPECT_FALSE(s.Active);
        EXPECT_TRUE(s.ShipName.empty());
        // The fill wrote 0, 7 and 3 into these fields, so each expectation here checks a reset
        // value and not data left over from the fill.
        EXPECT_EQ(255, s.Attitude);
        EXPECT_EQ(1, s.Faction);
        EXPECT_EQ(QuestValueNotGiven, s.Gun);
        EXPECT_EQ(QuestValueNotGiven, s.TurretRear);
        EXPECT_EQ(0, s.TurretRearBoost);
        EXPECT_EQ(2, s.Experience);
    }
    // All ships are inactive and indexing starts at 1, so the first free slot found is 1.
    EXPECT_EQ(1, FreeQuestShip());
    for (const auto& d : QuestShipDialogues) {
        EXPECT_TRUE(d.ShipName.empty() && d.Lines.empty());
        EXPECT_EQ(0, d.LineCount + d.Step + d.Line);
    }
    for (const auto& t : QuestTriggers) {
        EXPECT_EQ(0, t.Repeats);
        for (const auto& e : t.Events) EXPECT_TRUE(e.Kind == 0 && e.Name.empty() && e.Number == 0 && e.Value == 0);
        for (const auto& r : t.Results) EXPECT_TRUE(r.Kind == 0 && r.Name.empty() && r.Text.empty() && r.Value == 0);
    }
    for (const auto& l : QuestBartenderLines) EXPECT_TRUE(l.empty());
    EXPECT_EQ(0, QuestBartenderExemptBase);
    EXPECT_FALSE(BartenderQuestLineTold);
    EXPECT_EQ(0, QuestDoneCountdown);
    EXPECT_TRUE(AchievementText.empty());
    EXPECT_TRUE(QuestClearNavs.empty());
    EXPECT_TRUE(QuestNavMarkers.empty());
    // The quest-wide tables are left alone.
    EXPECT_EQ("KEY", QuestVariables[1].Name);
    EXPECT_TRUE(QuestTimers[5].Running);
    EXPECT_EQ("Find Her", QuestMissions[1].Name);
    EXPECT_EQ("Data Core", QuestItems[4].Name);
}

TEST(ClearQuestTables, PutsTheQuestWideTablesIntoTheirStartState) {
    FillQuestTables();
    ClearQuestTables();

    for (const auto& v : QuestVariables) EXPECT_TRUE(v.Name.empty() && v.Value == 0);
    for (const auto& item : QuestItems) {
        EXPECT_TRUE(item.Name.empty());
        EXPECT_EQ(900, item.Weight) << "the weight stays for taking the item away";
    }
    for (const auto& t : QuestTimers) EXPECT_TRUE(t.Value == 0 && !t.Running);
    for (const auto& m : QuestMissions) {
        EXPECT_TRUE(m.Name.empty() && !m.Completed);
        EXPECT_TRUE(m.Objectives[2].empty() && !m.ObjectiveDone[2]);
    }
    // This loop covers only QuestCharacterSlots, while the fill reached as far as the staging
    // slot.
    for (int i = 1; i <= QuestCharacterSlots; i++) {
        const QuestCharacterRecord& c = QuestCharacters[i];
        EXPECT_FALSE(c.Active);
        EXPECT_TRUE(c.FirstName.empty());
        EXPECT_EQ(124, c.TotalHealth);
        EXPECT_TRUE(c.Fingers[3]);
        EXPECT_EQ(0, c.Equipment[7].Item);
        EXPECT_EQ(15, c.Colour);
    }
    // After the clear, every Free* lookup returns the lowest index, 1, because no slot is in use.
    EXPECT_EQ(1, FreeQuestCharacter());
    EXPECT_EQ(1, FreeQuestVariable());
    EXPECT_EQ(1, FreeQuestMission());
    EXPECT_EQ(1, FreeQuestItem());
    // The scene tables are left alone.
    EXPECT_EQ(2, QuestTriggers[1].Repeats);
    EXPECT_EQ("RAVEN", QuestShips[1].ShipName);
    // Clears the scene data the fill left, so later tests start without it.
    ClearSceneTables();
}

TEST(RaiseQuestEvent, ReachesAQuestOnlyWhileOneRuns) {
    QuestRunning = false;
    QuestEventsOffered = 0;
    // With no quest running, the event is refused and the offered count stays at 0.
    EXPECT_FALSE(RaiseQuestEvent(QuestEventCredits, 0, "", 3500));
    EXPECT_EQ(0u, QuestEventsOffered);

    QuestRunning = true;
    // Both flags are set first, so their clearing by the call can only come from RaiseQuestEvent.
    QuestPictureScreenSaved = SkipQuestPictures = true;
    RaiseQuestEvent(QuestEventCredits, 0, "", 3500);
    EXPECT_EQ(1u, QuestEventsOffered);
    EXPECT_EQ(QuestEventCredits, LastQuestEvent.Kind);
    EXPECT_EQ(3500, LastQuestEvent.Value);
    // Each event's picture sequence starts afresh.
    EXPECT_FALSE(QuestPictureScreenSaved);
    EXPECT_FALSE(SkipQuestPictures);
    QuestRunning = false;
}

TEST(QuestCharacterNames, TakenOnlyByTheTenCharactersOfARunningQuest) {
    ClearQuestTables();
    QuestCharacters[3].FirstName = "Mara";
    QuestCharacters[3].LastName = "Venn";
    QuestCharacters[10].FirstName = "Oracle";
    // The staging slot gets a full name to show that it lies outside the ten slots that are
    // searched.
    QuestCharacters[QuestCharacterStaging].FirstName = "Staged";
    QuestCharacters[QuestCharacterStaging].LastName = "Person";
    struct Case {
        bool Running;
        const char* Name;
        bool Taken;
    } cases[] = {
        {true, "Mara Venn", true}, {true, "Oracle", true},     {true, "Mara", false},
        {true, "Oracle ", false},  {true, "Staged Person", false}, {true, " ", false},
        {false, "Mara Venn", false},
    };
    // A name is taken only as first name, space, last name, or a first name alone when there is no
    // last name. A trailing space, a lone first name and " " (which empty slots might seem to
    // match) are not taken, and nothing is taken while the quest is stopped.
    for (const Case& c : cases) {
        QuestRunning = c.Running;
        EXPECT_EQ(c.Taken, QuestCharacterBearsName(c.Name)) << c.Name << (c.Running ? " running" : " stopped");
    }
    // Restores the stopped state and empty tables for the tests that follow.
    QuestRunning = false;
    ClearQuestTables();
}
