// What a fired trigger's results do to the game's tables, and the events they
// raise in turn, one result at a time and as a trigger's run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/questpicture.h"
#include "platform/scrambler.h"
#include "quests/questengine.h"
#include "quests/questhooks.h"
#include "quests/questresults.h"
#include "quests/questtables.h"
#include "quests/sceneloader.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/questrecords.h"
#include "world/records.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"
#include "testenv.h"

namespace {

// Collects every event record the trace hook installed in SetUp receives. It is cleared in SetUp,
// so each case of the table test hears only its own results.
std::vector<QuestEventRecord> Heard;
// Ship results push the ship number given to the spawn hook, while character results push 1000
// plus the template number. One vector can then tell the two apart: the template case expects {5,
// 1003}.
std::vector<int> Spawned;

// Hooks and counts are saved by member initialisers when the fixture is built, before any SetUp.
// The table test calls SetUp once per case, so these fields still hold the values from before the
// test when TearDown restores them.
struct ResultsTest : ::testing::Test {
    QuestHookRecord SavedHooks = QuestHooks;
    uint16_t SavedFighterCount = FighterCount, SavedCapitalCount = CapitalCount;
    uint8_t SavedShipType = PlayerShipType, SavedNavPointCount = NavPointCount;
    // Leaves the game tables in a known blank state and swaps every hook the results use for one
    // that records into Heard or Spawned. Running it again clears whatever the previous case left.
    void SetUp() override {
        ClearSceneTables();
        ClearQuestTables();
        QuestRunning = true;
        MissionResultQueue.Fill({});
        Heard.clear();
        Spawned.clear();
        // Events are recorded rather than acted on, so a case can compare kind, number, name and
        // value in the order they were raised.
        QuestEventTraceHook = [](const QuestEventRecord& e) { Heard.push_back(e); };
        QuestHooks.SpawnQuestShip = [](uint8_t, uint8_t ship, bool) { Spawned.push_back(ship); };
        QuestHooks.SpawnQuestCharacter = [](uint8_t t) { Spawned.push_back(1000 + t); };
        // The list position is the mission number plus 3. Mission 1 therefore reports position 4,
        // which the completed-mission case checks in the result queue.
        QuestHooks.QuestMissionListPosition = [](uint8_t m) { return static_cast<uint8_t>(m + 3); };
        // Slots 0 to 5 are emptied and both counts set to 6. Any slot a case fills (1 to 4) lies
        // inside the range the ship results scan.
        for (int i = 0; i < 6; i++) Fighters[i] = {}, Capitals[i] = {};
        FighterCount = CapitalCount = 6;
    }
    // Also turns SkipQuestPictures off again, because the picture case sets it and nothing else in
    // the fixture resets it.
    void TearDown() override {
        QuestHooks = SavedHooks;
        QuestEventTraceHook = nullptr;
        QuestRunning = false;
        ClearSceneTables();
        ClearQuestTables();
        for (int i = 0; i < 6; i++) Fighters[i] = {}, Capitals[i] = {};
        FighterCount = SavedFighterCount;
        CapitalCount = SavedCapitalCount;
        PlayerShipType = SavedShipType;
        NavPointCount = SavedNavPointCount;
        SkipQuestPictures = false;
    }
};

// Holds only the four fields the cases compare. The defaulted equality lets EXPECT_EQ compare
// whole vectors, including their order.
struct EventSeen {
    uint8_t Kind;
    uint16_t Number;
    std::string Name;
    int64_t Value;
    bool operator==(const EventSeen&) const = default;
};

std::vector<EventSeen> HeardEvents() {
    std::vector<EventSeen> seen;
    for (const QuestEventRecord& e : Heard) seen.push_back({e.Kind, e.Number, e.Name, e.Value});
    return seen;
}

// A ship counts as present only with Active set. Fighters[4] in the order case has the name
// without this flag, and it is expected to keep its order.
void LiveFighter(int slot, const std::string& name) {
    Fighters[slot].Active = true;
    Fighters[slot].Name = name;
}

void LiveCapital(int slot, const std::string& name) {
    Capitals[slot].Active = true;
    Capitals[slot].Name = name;
}

// Reads the name that LookUpUniverse leaves in UniverseSystemName and upper-cases it, the form the
// nav-point results are given.
std::string SystemName(uint8_t system) {
    LookUpUniverse(system, 1);
    return UpperCaseLetters(UniverseSystemName);
}

// Always fills mission slot 1. Objectives 1 to the given count get non-empty text, and a count of
// 0 leaves none.
void MissionWithObjectives(const std::string& name, int objectives) {
    QuestMissions[1].Name = name;
    for (int k = 1; k <= objectives; k++) QuestMissions[1].Objectives[k] = "Objective";
}

}  // namespace

// Each case: tables set up, results run in order as one trigger, then the
// tables checked and the events raised compared in their order.
TEST_F(ResultsTest, ResultsChangeTheTablesAndRaiseTheirEvents) {
    // A case's results run one after another through RunQuestResult, standing in for one trigger's
    // run. Events holds what Heard must contain afterwards, in that order.
    struct Case {
        const char* Label;
        std::function<void()> Setup;
        std::vector<QuestTriggerResultRecord> Results;
        std::function<void()> Check;
        std::vector<EventSeen> Events;
    } cases[] = {
        {"adding is capped, one cap for every changer", [] { QuestVariables[1] = {"X", 1999999990}; },
         {{ActionVariable, "X", "+", 100}}, [] { EXPECT_EQ(MaxQuestVariableValue, QuestVariables[1].Value); },
         {{11, 1, "", 0}}},
        {"a subtraction stops at 0", [] { QuestVariables[2] = {"Y", 3}; }, {{ActionVariable, "Y", "-", 5}},
         [] { EXPECT_EQ(0, QuestVariables[2].Value); }, {{11, 2, "", 0}}},
        {"an unknown operator changes nothing but is heard", [] { QuestVariables[1] = {"x", 4}; },
         {{ActionVariable, "X", "*", 5}}, [] { EXPECT_EQ(4, QuestVariables[1].Value); }, {{11, 1, "", 0}}},
        {"a variable no entry bears", [] {}, {{ActionVariable, "NONE", "+", 5}}, [] {}, {}},
        {"a timer the clock ran past two million still counts on",
         [] { QuestTimers[3].Value = 2500000; }, {{ActionTimerSet, "+", "3", 1}},
         [] { EXPECT_EQ(2500001, QuestTimers[3].Value); }, {{10, 3, "", 0}}},
        {"timers start and stop by their number as text", [] { QuestTimers[2].Running = true; },
         {{ActionTimerStart, "", "4", 0}, {ActionTimerStop, "", "2", 0}, {ActionTimerStart, "", "6", 0},
          {ActionTimerSet, "=", "x", 9}},
         [] {
             // Only timers 4 and 2 are checked. The empty event list means none of these starts,
             // stops, or the "=" set with the text "x" as its number raised an event.
             EXPECT_TRUE(QuestTimers[4].Running);
             EXPECT_FALSE(QuestTimers[2].Running);
         },
         {}},
        {"a mission completed with a notice", [] { MissionWithObjectives("FIND HER", 0); },
         {{ActionMission, "FIND HER", "COMPLETED", 0}},
         [] {
             // Completion queues NoticeCompleted in slot 1 of the result queue, at list position 4
             // from the hook, and raises kind 4, number 1.
             EXPECT_TRUE(QuestMissions[1].Completed);
             EXPECT_EQ(NoticeCompleted, MissionResultQueue[1].Code);
             EXPECT_EQ(4, MissionResultQueue[1].Position);
         },
         {{4, 1, "FIND HER", 0}}},
        {"a mission failed", [] { MissionWithObjectives("FIND HER", 0); }, {{ActionMission, "FIND HER", "FAILED", 0}},
         [] { EXPECT_EQ(NoticeFailed, MissionResultQueue[1].Code); }, {{4, 3, "FIND HER", 0}}},
        {"an expired mission takes no further outcome",
         [] {
             // One objective and the Expired flag: neither the whole-mission outcome nor objective
             // 1 is taken, nothing is queued and no event is raised.
             MissionWithObjectives("FIND HER", 1);
             QuestMissions[1].Expired = true;
         },
         {{ActionMission, "FIND HER", "COMPLETED", 0}, {ActionMission, "FIND HER", "COMPLETED", 1}},
         [] {
             EXPECT_FALSE(QuestMissions[1].Completed);
             EXPECT_EQ(0, MissionResultQueue[1].Code);
         },
         {}},
        {"the last objective completes the mission without a notice", [] { MissionWithObjectives("FIND HER", 2); },
         {{ActionMission, "FIND HER", "COMPLETED", 1}, {ActionMission, "FIND HER", "COMPLETED", 2},
          {ActionMission, "FIND HER", "COMPLETED", 12}},
         [] {
             // Completing objectives 1 and 2 completes the mission but queues no notice. The third
             // result, naming objective 12, is heard with value 0 instead.
             EXPECT_TRUE(QuestMissions[1].Completed);
             EXPECT_EQ(0, MissionResultQueue[1].Code);
         },
         {{4, 1, "FIND HER", 1}, {4, 1, "FIND HER", 2}, {4, 1, "FIND HER", 0}}},
        {"REMOVEMISSION empties it", [] { MissionWithObjectives("FIND HER", 2); },
         {{ActionRemoveMission, "FIND HER", "", 0}}, [] { EXPECT_EQ("", QuestMissions[1].Objectives[1]); }, {}},
        {"more credits taken than held leave none", [] { PlayerCredits = 300.75; },
         {{ActionRemoveCredits, "", "", 500}, {ActionRemoveCredits, "", "", 0}},
         [] { EXPECT_EQ(0, PlayerCredits); }, {{18, 0, "", 300}}},
        {"the credits event carries at most 2147483647", [] { PlayerCredits = 9999999999.0; },
         {{ActionRemoveCredits, "", "", 1}}, [] { EXPECT_EQ(9999999998.0, PlayerCredits); },
         {{18, 0, "", 2147483647}}},
        {"cargo taken, and all of it past the units held",
         [] {
             // All cargo is zeroed, then two goods hold 5 units each. Taking 2 of the first leaves
             // 3; taking 9 of the second, more than held, leaves 0.
             for (uint16_t& units : CargoUnits) units = 0;
             CargoUnits[1] = 5;
             CargoUnits[2] = 5;
         },
         {{ActionRemoveCargo, CommodityNameUpper(1), "", 2}, {ActionRemoveCargo, CommodityNameUpper(2), "", 9}},
         [] {
             EXPECT_EQ(3, CargoUnits[1]);
             EXPECT_EQ(0, CargoUnits[2]);
         },
         {}},
        {"no or fewer units than none take nothing",
         [] {
             // Zero units, a negative count and an unknown commodity name all leave the 5 units
             // untouched.
             CargoUnits[1] = 5;
         },
         {{ActionRemoveCargo, CommodityNameUpper(1), "", 0}, {ActionRemoveCargo, CommodityNameUpper(1), "", -3},
          {ActionRemoveCargo, "NO SUCH GOODS", "", 1}},
         [] { EXPECT_EQ(5, CargoUnits[1]); }, {}},
        {"a nav point marked twice is freed at once", [] {},
         {{ActionMarkNavPoint, SystemName(3), "", 2}, {ActionMarkNavPoint, SystemName(3), "", 2},
          {ActionMarkNavPoint, SystemName(4), "", 1}, {ActionRemoveNavPointMark, SystemName(3), "", 2}},
         [] {
             // System 3 was marked twice and took two entries. The single remove clears both to
             // System 0, but they stay in the vector, so its size is still 3.
             ASSERT_EQ(3u, QuestNavMarkers.size());
             EXPECT_EQ(0, QuestNavMarkers[0].System);
             EXPECT_EQ(0, QuestNavMarkers[1].System);
             EXPECT_EQ(4, QuestNavMarkers[2].System);
         },
         {}},
        {"ALL unmarks every nav point", [] { QuestNavMarkers = {{3, 2}, {4, 1}}; },
         {{ActionRemoveNavPointMark, "ALL", "", 0}, {ActionMarkNavPoint, SystemName(5), "", 1}},
         [] { EXPECT_EQ(1u, QuestNavMarkers.size()); }, {}},
        {"a free marker is taken again", [] { QuestNavMarkers = {{3, 2}, {0, 0}}; },
         {{ActionMarkNavPoint, SystemName(5), "", 7}},
         [] {
             // The entry with System 0 is reused instead of a new one being appended, so the size
             // stays 2 and slot 1 takes nav point 7.
             ASSERT_EQ(2u, QuestNavMarkers.size());
             EXPECT_EQ(7, QuestNavMarkers[1].NavPoint);
         },
         {}},
        {"every ship of the name takes the order; the attitude only the first",
         [] {
             // The three names differ only in case, and all three live ships take the order.
             LiveFighter(1, "Raven");
             LiveFighter(2, "RAVEN");
             LiveCapital(3, "raven");
             // Named like the others but left inactive, so the order must pass it by.
             Fighters[4].Name = "RAVEN";  // not live
         },
         {{ActionChangeShipOrder, "RAVEN", "", 0x104}, {ActionChangeShipAttitude, "RAVEN", "", -30}},
         [] {
             // Fighters keep the whole value 0x104. The capital keeps 4 as its Order, and its
             // TacticalOrder stays 0.
             EXPECT_EQ(0x104, Fighters[1].Order);
             EXPECT_EQ(0x104, Fighters[2].Order);
             EXPECT_EQ(4, Capitals[3].Order);
             EXPECT_EQ(0, Capitals[3].TacticalOrder);
             EXPECT_NE(0x104, Fighters[4].Order);
             // Only the first matching ship, fighter 1, takes the attitude; fighter 2 keeps 0.
             EXPECT_EQ(-30, Fighters[1].Attitude);
             EXPECT_EQ(0, Fighters[2].Attitude);
         },
         {}},
        {"a target by name: a capital ship found after a fighter wins",
         [] {
             // HAWK names both fighter 2 and capital 2. The expectations below show the capital is
             // chosen: Target 2 and not a fighter.
             LiveFighter(1, "RAVEN");
             LiveFighter(2, "HAWK");
             LiveCapital(2, "HAWK");
         },
         {{ActionChangeShipOrderTarget, "RAVEN", "HAWK", 0}},
         [] {
             EXPECT_EQ(2, Fighters[1].Target);
             EXPECT_FALSE(Fighters[1].TargetIsFighter);
         },
         {}},
        {"the player as target",
         [] {
             // PLAYER as a target gives Target 0 with TargetIsFighter set, after PlayerShipType
             // has been set to 3.
             LiveCapital(1, "RAVEN");
             PlayerShipType = 3;
         },
         {{ActionChangeShipOrderTarget, "RAVEN", "PLAYER", 0}},
         [] {
             EXPECT_EQ(0, Capitals[1].Target);
             EXPECT_TRUE(Capitals[1].TargetIsFighter);
         },
         {}},
        {"a nav point outside the system leaves the waypoint",
         [] {
             // The target text "10" exceeds NavPointCount 3. Target still becomes 10, but the move
             // order's WaypointX stays at 77.
             LiveFighter(1, "RAVEN");
             Fighters[1].Order = MoveToOrder;
             Fighters[1].WaypointX = 77;
             NavPointCount = 3;
         },
         {{ActionChangeShipOrderTarget, "RAVEN", "10", 0}},
         [] {
             EXPECT_EQ(10, Fighters[1].Target);
             EXPECT_EQ(77, Fighters[1].WaypointX);
         },
         {}},
        {"only a template number spawns a ship or a character",
         [] {
             // Template 7 stands on slots 5 and 6. The single spawn expected, ship 5, shows only
             // one ship is created for it, and template 0 spawns nothing.
             QuestShips[2].Template = 0;
             QuestShips[5].Template = 7;
             QuestShips[6].Template = 7;
         },
         {{ActionCreateShip, "", "", 0}, {ActionCreateShip, "", "", 7}, {ActionCreateCharacter, "", "", 0},
          {ActionCreateCharacter, "", "", 3}},
         [] { EXPECT_EQ((std::vector<int>{5, 1003}), Spawned); }, {}},
        {"a skipped picture stays skipped for its event", [] { SkipQuestPictures = true; },
         {{ActionShowImage, "harbour", "", 10}}, [] { EXPECT_TRUE(SkipQuestPictures); }, {}},
    };
    // SetUp is called again for each case so the tables start blank. The trace is opened after the
    // results run, so only failures in Check and in the event comparison carry the label.
    for (const Case& c : cases) {
        SetUp();
        c.Setup();
        for (const QuestTriggerResultRecord& r : c.Results) RunQuestResult(r);
        SCOPED_TRACE(c.Label);
        c.Check();
        EXPECT_EQ(c.Events, HeardEvents());
    }
}

// A scene change inside a trigger's results stops the remaining results and the scan of later
// triggers, and it loads the new scene's tables.
TEST_F(ResultsTest, ASceneChangeEndsTheRunAndTheOldScenesTriggers) {
    TestFolder folder(false);
    CreateUserFolders();
    // Scene 2 is written to the scratch file and scrambled under the name "2", so the scene-change
    // result has a file to load.
    WriteWholeFile(ScratchFolder + SceneScratchFile, "SCENE 2\nVARIABLE : NEW : 0\n/SCENE\n");
    ASSERT_EQ(0, ScrambleSceneFile("2"));
    QuestVariables[1] = {"X", 0};
    QuestTriggers[1] = {};
    QuestTriggers[1].Events[1] = {3, "", 0, 0};
    QuestTriggers[1].Results[1] = {ActionVariable, "X", "+", 1};
    QuestTriggers[1].Results[2] = {ActionChangeScene, "2", "", 0};
    QuestTriggers[1].Results[3] = {ActionVariable, "X", "+", 10};
    QuestTriggers[1].Repeats = 1;
    // Trigger 2 copies trigger 1 without its scene change. It would add to X if the scan reached
    // it after the change.
    QuestTriggers[2] = QuestTriggers[1];
    QuestTriggers[2].Results[2] = {};
    QuestSceneChanged = false;
    EXPECT_TRUE(RaiseQuestEvent(3, 0, "BASIN", 0));
    EXPECT_TRUE(QuestSceneChanged);
    EXPECT_EQ(1, QuestVariables[1].Value) << "neither the third result nor trigger 2 ran";
    // Scene 2 declares no triggers, so the table now holds nothing in trigger 2.
    EXPECT_EQ(0, QuestTriggers[2].Repeats) << "the new scene's tables";
    // Nothing in TearDown resets this flag, so the test clears it itself.
    QuestSceneChanged = false;
}

// The character table is saved here and restored at the end, because TearDown does not restore it.
// Entries 1 and 2 share the name Ana Varga; entry 3 is Bo Dale.
TEST_F(ResultsTest, CharactersTakeTheirOrders) {
    std::vector<CharacterRecord> savedPeople = Characters;
    uint8_t savedCount = CharacterCount;
    Characters.assign(4, {});
    CharacterCount = 4;
    for (int c = 1; c <= 3; c++) {
        Characters[c].Present = true;
        Characters[c].FirstName = c == 3 ? "Bo" : "Ana";
        Characters[c].LastName = c == 3 ? "Dale" : "Varga";
        Characters[c].Target = 0;
        Characters[c].DestinationX = 9;
    }
    // Both characters named Ana Varga take the attack, and Bo Dale keeps DestinationX 9.
    RunQuestResult({ActionChangeCharacterOrder, "ANA VARGA", "ATTACK", 0});
    EXPECT_EQ(11, Characters[1].State);
    EXPECT_TRUE(Characters[2].Hostile) << "attacking the player";
    EXPECT_EQ(0, Characters[2].DestinationX);
    EXPECT_EQ(9, Characters[3].DestinationX);
    RunQuestResult({ActionChangeCharacterOrderTarget, "ANA VARGA", "BO DALE", 0});
    EXPECT_EQ(3, Characters[1].Target);
    EXPECT_FALSE(Characters[1].Hostile);
    RunQuestResult({ActionChangeCharacterOrderTarget, "ANA VARGA", "PLAYER", 0});
    EXPECT_EQ(0, Characters[1].Target);
    EXPECT_TRUE(Characters[1].Hostile) << "attacking again, now the player";
    // An unknown target name leaves the previous target, the player (0), in place.
    RunQuestResult({ActionChangeCharacterOrderTarget, "ANA VARGA", "NOBODY", 0});
    EXPECT_EQ(0, Characters[1].Target) << "no such target: nothing changes";
    // NONE clears the state to 0, sets the target to NoCharacter and drops hostility.
    RunQuestResult({ActionChangeCharacterOrder, "ANA VARGA", "NONE", 0});
    EXPECT_EQ(0, Characters[1].State);
    EXPECT_EQ(NoCharacter, Characters[1].Target);
    EXPECT_FALSE(Characters[1].Hostile);
    Characters = savedPeople;
    CharacterCount = savedCount;
}

// A scene changed by a nested event's trigger stops the results of the trigger
// that raised it, and the scan of the outer event.
TEST_F(ResultsTest, ANestedSceneChangeStopsTheOuterTrigger) {
    // Trigger 1's first result changes X, which raises kind 11. Trigger 2 answers that with a
    // scene change before trigger 1's Y result or trigger 3 can run.
    TestFolder folder(false);
    CreateUserFolders();
    WriteWholeFile(ScratchFolder + SceneScratchFile, "SCENE 2\n/SCENE\n");
    ASSERT_EQ(0, ScrambleSceneFile("2"));
    QuestVariables[1] = {"X", 0};
    QuestVariables[2] = {"Y", 0};
    QuestTriggers[1].Events[1] = {3, "", 0, 0};
    QuestTriggers[1].Results[1] = {ActionVariable, "X", "+", 1};
    QuestTriggers[1].Results[2] = {ActionVariable, "Y", "+", 1};
    QuestTriggers[1].Repeats = 1;
    // Kind 11 is the kind raised by the variable results in the table test; trigger 2 listens for
    // it on X.
    QuestTriggers[2].Events[1] = {11, "X", 0, 1};
    QuestTriggers[2].Results[1] = {ActionChangeScene, "2", "", 0};
    QuestTriggers[2].Repeats = 1;
    QuestTriggers[3].Events[1] = {3, "", 0, 0};
    QuestTriggers[3].Results[1] = {ActionVariable, "Y", "+", 10};
    QuestTriggers[3].Repeats = 1;
    EXPECT_TRUE(RaiseQuestEvent(3, 0, "BASIN", 0));
    EXPECT_EQ(1, QuestVariables[1].Value);
    EXPECT_EQ(0, QuestVariables[2].Value) << "neither trigger 1's second result nor trigger 3 ran";
    QuestSceneChanged = false;
}
