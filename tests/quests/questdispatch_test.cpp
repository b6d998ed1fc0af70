// The running quest hearing the game: which conditions match an offered event,
// which hold as states, and how the triggers fire one after another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/questpicture.h"
#include "platform/runstate.h"
#include "quests/questclock.h"
#include "quests/questconditions.h"
#include "quests/questengine.h"
#include "quests/questhooks.h"
#include "quests/questtables.h"
#include "world/credits.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/starmap.h"
#include "testenv.h"

namespace {

// Every event offered to the quest, in the order it was raised, is collected here by the trace
// hook. It is cleared in SetUp and again between the two runs of the depth test, so its size
// counts the events offered.
std::vector<QuestEventRecord> Heard;
// Nav point 3 is 40 cells away and every other nav point reports 0. The distance cases compare
// this current distance with the earlier one carried in the event's value.
uint16_t FakeDistance(uint8_t nav) { return nav == 3 ? 40 : 0; }
// The player is always in area 'D', so area conditions naming "D" can match and "C" never does.
char FakeArea() { return 'D'; }
// The selected nav point is always 2; only the in-flight test installs this fake.
uint8_t FakeDestination() { return 2; }

// A running quest in a known world: timer 1 at 11, variable 2 "Gold" at 3, five
// units of commodity 5, 1500 credits, standing 30 with faction 2, 40 cells to
// nav point 3, the player in the bar (D) of base 4, Basin.
struct DispatchTest : ::testing::Test {
    // The real hooks are copied when the fixture is built, before SetUp swaps in the fakes.
    // TearDown puts them back so the fakes never reach other tests.
    QuestHookRecord SavedHooks = QuestHooks;
    void SetUp() override {
        // Both tables are emptied first, so triggers and variables left by an earlier test cannot
        // match or fire here.
        ClearSceneTables();
        ClearQuestTables();
        // A quest must be running, since RaiseQuestEvent does nothing without one (see
        // WithoutAQuestNothingFires).
        QuestRunning = true;
        OnBase = true;
        QuestTimers[1].Value = 11;
        QuestVariables[2] = {"Gold", 3};
        // Every commodity starts at zero, so only commodity 5 has anything in the hold.
        for (uint16_t& units : CargoUnits) units = 0;
        CargoUnits[5] = 5;
        PlayerCredits = 1500;
        FactionStanding[2] = 30;
        CurrentBase = 4;
        CurrentBaseName = "Basin";
        QuestHooks.NavPointDistance = FakeDistance;
        QuestHooks.PlayerArea = FakeArea;
        Heard.clear();
        // The lambda needs no capture because Heard is a namespace-scope global.
        QuestEventTraceHook = [](const QuestEventRecord& e) { Heard.push_back(e); };
    }
    void TearDown() override {
        QuestHooks = SavedHooks;
        // Without this, events raised in later tests would still be pushed into Heard.
        QuestEventTraceHook = nullptr;
        QuestRunning = false;
        ClearSceneTables();
        ClearQuestTables();
        OnBase = false;
    }
};

// A trigger with these conditions and results.
void SetTrigger(int t, std::vector<QuestTriggerEventRecord> events, std::vector<QuestTriggerResultRecord> results,
                int8_t repeats = 1) {
    // The trigger is reset first because tests reuse index 1. Without the reset, a third condition
    // from an earlier SetTrigger would survive a two-condition one.
    QuestTriggers[t] = {};
    // Slot numbering starts at 1, so events[0] lands in Events[1] and slot 0 keeps its default.
    for (size_t k = 0; k < events.size(); k++) QuestTriggers[t].Events[static_cast<int>(k) + 1] = events[k];
    for (size_t k = 0; k < results.size(); k++) QuestTriggers[t].Results[static_cast<int>(k) + 1] = results[k];
    // The repeat count decides how often the trigger fires. With 1 it fires once and drops to 0
    // (see the on-load test), with 2 it fires twice, and with -1 it fires on every match.
    QuestTriggers[t].Repeats = repeats;
}

// This builds a result that adds amount to the variable with this name, using the "+" operator.
QuestTriggerResultRecord AddToVariable(const std::string& name, int32_t amount = 1) {
    return {ActionVariable, name, "+", amount};
}

// The variables of the triggers that fired, read back as a count.
int32_t Variable(int i) { return QuestVariables[i].Value; }

}  // namespace

// Each row pairs a condition (kind, text, number, value) with an offered event (kind, number,
// text, value) against the fixture's world. Take "credits rose past 1000": the event carries the
// earlier credits of 900 and the credits are now 1500. 1500 passes 1000, so it matches, and it
// also matches from exactly 1000, but not from 1001, which was above already.
TEST_F(DispatchTest, ConditionsMatchTheEventsTheyWaitFor) {
    struct Case {
        QuestTriggerEventRecord Condition;
        QuestEventRecord Event;
        bool Matches;
        const char* Label;
        // This is passed as the third argument, the name of the system jumped to. The two "VEGA"
        // rows differ only here, so the match comes from comparing it with the condition's text.
        std::string JumpTarget = "";
    } cases[] = {
        {{1, "", 0, 0}, {1, 0, "ANA VARGA", 0}, true, "an empty name takes anyone"},
        {{1, "ANA VARGA", 0, 0}, {1, 0, "BO", 0}, false, "another name"},
        {{3, "BASIN", 0, 0}, {20, 0, "BASIN", 0}, false, "another kind"},
        {{12, "", 0, 0}, {12, 0, "RAVEN", 0}, false, "an order completed needs its ship"},
        {{24, "ANA", 0, 0}, {24, 0, "ANA", 0}, true, "the character's order"},
        {{13, "DATA CORE", 0, 0}, {13, 0, "Data Core", 0}, true, "items by the upper-cased name"},
        {{2, "", 0, 0}, {2, 7, "SOL", 0}, true, "any jump"},
        {{2, "VEGA", 1, 0}, {2, 7, "SOL", 0}, true, "jumped to", "VEGA"},
        {{2, "VEGA", 1, 0}, {2, 7, "SOL", 0}, false, "jumped elsewhere", "ARDEN"},
        {{2, "", 1, 0}, {2, 40, "SOL", 0}, false, "to a system off the map", ""},
        {{2, "SOL", 2, 0}, {2, 7, "SOL", 0}, true, "jumped from"},
        {{2, "SOL", 3, 0}, {2, 7, "SOL", 0}, false, "an unknown jump form"},
        {{4, "FIND HER", 1, 0}, {4, 1, "FIND HER", 0}, true, "mission completed"},
        {{4, "FIND HER", 1, 0}, {4, 1, "FIND HER", 2}, false, "an objective of it"},
        {{4, "FIND HER", 2, 0}, {4, 1, "FIND HER", 0}, false, "expired, not completed"},
        {{5, "SOL", 3, 0}, {5, 3, "SOL", 0}, true, "nav point visited"},
        {{5, "SOL", 3, 0}, {5, 4, "SOL", 0}, false, "another nav point"},
        {{6, "PIRATE", 0, 0}, {6, 1, "RAVEN", 0}, true, "a pirate"},
        {{7, "GRATHUUN", 0, 0}, {7, 1, "RAVEN", 0}, false, "a pirate is no Grathuun"},
        {{8, "MILITIA", 0, 0}, {8, 7, "RAVEN", 0}, true, "militia"},
        {{9, "MILITIA", 0, 0}, {9, 8, "RAVEN", 0}, false, "faction 8"},
        {{6, "RAVEN", 0, 0}, {6, 0, "RAVEN", 0}, true, "by the ship's name"},
        {{6, "", 0, 0}, {6, 3, "X", 0}, true, "any ship"},
        {{10, ">", 1, 10}, {10, 1, "", 0}, true, "timer above"},
        {{10, ">", 1, 11}, {10, 1, "", 0}, false, "timer not above"},
        {{10, "=", 2, 0}, {10, 1, "", 0}, false, "another timer"},
        {{10, "=", 9, 0}, {10, 9, "", 0}, false, "timer 9"},
        {{10, "!", 1, 11}, {10, 1, "", 0}, false, "an unknown operator"},
        {{11, "gold", 1, 2}, {11, 2, "", 0}, true, "variable above, its name in any case"},
        {{11, "GOLD", 0, 4}, {11, 2, "", 0}, false, "variable not equal"},
        {{11, "SILVER", 0, 3}, {11, 2, "", 0}, false, "another variable"},
        {{11, "", 0, 0}, {11, 11, "", 0}, false, "variable 11"},
        {{15, "", 5, 0}, {15, 5, "", 0}, true, "bought anywhere"},
        {{16, "BASIN", 5, 0}, {16, 5, "", 0}, true, "sold on this base"},
        {{15, "HARBOUR", 5, 0}, {15, 5, "", 0}, false, "bought elsewhere"},
        {{15, "", 41, 0}, {15, 41, "", 0}, false, "commodity 41"},
        {{15, "", 0, 0}, {15, 0, "", 0}, false, "commodity 0"},
        {{17, ">", 5, 4}, {17, 5, "", 4}, true, "hold rose past 4"},
        {{17, ">", 5, 4}, {17, 5, "", 3}, false, "hold was below 4"},
        {{17, "<", 5, 6}, {17, 5, "", 6}, true, "hold fell below 6"},
        {{17, "=", 5, 5}, {17, 5, "", 9}, true, "hold level"},
        {{17, "=", 41, 0}, {17, 41, "", 0}, false, "hold of commodity 41"},
        {{18, ">", 0, 1000}, {18, 0, "", 900}, true, "credits rose past 1000"},
        {{18, ">", 0, 1000}, {18, 0, "", 1000}, true, "from exactly 1000"},
        {{18, ">", 0, 1000}, {18, 0, "", 1001}, false, "were above already"},
        {{18, "<", 0, 2000}, {18, 0, "", 2000}, true, "credits fell below 2000"},
        {{18, "<", 0, 2000}, {18, 0, "", 1999}, false, "were below already"},
        {{18, "=", 0, 1500}, {18, 0, "", 0}, true, "credits level"},
        {{19, "D", 0, 0}, {19, 0, "", 0}, true, "the bar of any base"},
        {{19, "D", 4, 0}, {19, 0, "", 0}, true, "the bar of base 4"},
        {{19, "D", 5, 0}, {19, 0, "", 0}, false, "the bar of base 5"},
        {{19, "", 0, 0}, {19, 0, "", 0}, false, "an unknown area word"},
        {{19, "C", 0, 0}, {19, 0, "", 0}, false, "another area"},
        {{29, ">", 2, 20}, {29, 2, "", 0}, true, "standing above"},
        {{29, ">", 8, -100}, {29, 8, "", 0}, false, "faction 8"},
        {{29, ">", 0, -100}, {29, 0, "", 0}, false, "faction 0"},
        {{30, "<", 3, 5000}, {30, 3, "", 50}, true, "came under 50 cells"},
        {{30, "<", 3, 5000}, {30, 3, "", 49}, false, "was under 50 already"},
        {{30, ">", 3, 3000}, {30, 3, "", 30}, true, "went past 30 cells"},
        {{30, ">", 3, 3000}, {30, 3, "", 31}, false, "was past 30 already"},
        {{30, "=", 3, 4000}, {30, 3, "", 0}, true, "distance level"},
        {{30, "=", 10, 0}, {30, 10, "", 0}, false, "nav point 10"},
        {{31, "", 0, 0}, {31, 0, "", 0}, false, "no such kind"},
        {{0, "", 0, 0}, {0, 0, "", 0}, false, "an unused condition"},
    };
    // Each row is checked on its own, and its label is printed on failure.
    for (const Case& c : cases)
        EXPECT_EQ(c.Matches, ConditionMatchesEvent(c.Condition, c.Event, c.JumpTarget)) << c.Label;
}

// Mission 1 is completed with only objective 2 done. Conditions spell it "FIND HER", so the rows
// show the name matched without regard to case.
TEST_F(DispatchTest, OtherConditionsHoldAsStatesOfTheGame) {
    QuestMissions[1].Name = "Find Her";
    QuestMissions[1].Completed = true;
    QuestMissions[1].ObjectiveDone[2] = true;
    struct Case {
        QuestTriggerEventRecord Condition;
        bool Holds;
        const char* Label;
    } cases[] = {
        {{0, "", 0, 0}, true, "unused"},
        {{4, "FIND HER", 1, 0}, true, "completed"},
        {{4, "FIND HER", 2, 0}, false, "not expired"},
        {{4, "FIND HER", 1, 2}, true, "objective 2 done"},
        {{4, "FIND HER", 1, 3}, false, "objective 3 open"},
        {{4, "FIND HER", 1, 12}, false, "objective 12"},
        {{4, "FIND HER", 2, 5}, true, "no demand"},
        {{4, "NOBODY", 3, 0}, true, "no such mission"},
        {{10, ">", 1, 10}, true, "timer above"},
        {{10, "<", 1, 10}, false, "timer not below"},
        {{10, "?", 1, 0}, true, "an unknown operator makes no demand"},
        {{10, ">", 9, -5}, false, "timer 9"},
        {{11, "GOLD", 0, 3}, true, "variable equal"},
        {{11, "GOLD", 2, 3}, false, "variable not below"},
        {{11, "SILVER", 0, 0}, false, "a variable that is not there"},
        {{11, "", 0, 0}, false, "no variable named"},
        {{17, "=", 5, 5}, true, "hold"},
        {{17, "=", 41, 0}, false, "commodity 41"},
        {{18, ">", 0, 1000}, true, "credits"},
        {{29, "<", 2, 40}, true, "standing"},
        {{29, "<", 8, 40}, false, "faction 8"},
        {{30, "=", 3, 4000}, true, "distance"},
        {{30, "=", 10, 0}, false, "nav point 10"},
        {{3, "", 0, 0}, false, "a landing is no state"},
    };
    // Each row is judged against the fixture's world with no event offered. An unused slot, an
    // unknown mission and an unknown operator all hold, so they never block a trigger, while a
    // landing never holds.
    for (const Case& c : cases) EXPECT_EQ(c.Holds, ConditionHoldsAsState(c.Condition)) << c.Label;
}

// With the quest off, the event returns false, the variable stays at 3 and not even the trace hook
// hears it.
TEST_F(DispatchTest, WithoutAQuestNothingFires) {
    SetTrigger(1, {{3, "", 0, 0}}, {AddToVariable("GOLD")});
    QuestRunning = false;
    EXPECT_FALSE(RaiseQuestEvent(3, 0, "BASIN", 0));
    EXPECT_EQ(3, Variable(2));
    EXPECT_TRUE(Heard.empty());
}

TEST_F(DispatchTest, ATriggerFiresAsOftenAsItsRepeatsAllow) {
    QuestVariables[1] = {"COUNT", 0};
    // The same trigger is rebuilt for each repeat count, and four landings are offered. A count of
    // 2 stops at two firings, while -1 fires all four times.
    for (int8_t repeats : {int8_t{2}, int8_t{-1}}) {
        QuestVariables[1].Value = 0;
        SetTrigger(1, {{3, "", 0, 0}}, {AddToVariable("COUNT")}, repeats);
        for (int landing = 0; landing < 4; landing++) RaiseQuestEvent(3, 0, "BASIN", 0);
        EXPECT_EQ(repeats == 2 ? 2 : 4, Variable(1)) << "REPEATS " << int{repeats};
    }
}

TEST_F(DispatchTest, EveryMatchingTriggerFiresInOrder) {
    QuestVariables[1] = {"ORDER", 0};
    // Trigger 2 waits for kind 20, which is never offered. Triggers 1 and 3 both match, and the
    // order shows in the result: 1 then 3 gives =1, +10, 11, while the reverse would leave 1.
    SetTrigger(1, {{3, "", 0, 0}}, {{ActionVariable, "ORDER", "=", 1}});
    SetTrigger(2, {{20, "", 0, 0}}, {{ActionVariable, "ORDER", "=", 7}});
    SetTrigger(3, {{3, "BASIN", 0, 0}}, {{ActionVariable, "ORDER", "+", 10}});
    RaiseQuestEvent(3, 0, "BASIN", 0);
    EXPECT_EQ(11, Variable(1)) << "trigger 1 then trigger 3";
    // The landing is heard first, then each variable change raises its own kind-11 event, which is
    // heard in turn.
    ASSERT_EQ(3u, Heard.size());
    EXPECT_EQ(11, Heard[1].Kind);
    EXPECT_EQ(11, Heard[2].Kind);
}

TEST_F(DispatchTest, OneTriggerIsOfferedTheEventByEachMatchingCondition) {
    QuestVariables[1] = {"COUNT", 0};
    // Two event conditions can never both hold, since the other one is tested as a state and a
    // landing is no state.
    SetTrigger(1, {{3, "", 0, 0}, {3, "BASIN", 0, 0}}, {AddToVariable("COUNT")}, -1);
    // Each condition matches; the other is then tested as a state, and a
    // landing is none: a trigger of two event conditions never fires.
    RaiseQuestEvent(3, 0, "BASIN", 0);
    EXPECT_EQ(0, Variable(1));
    // The offer by the crossing finds the hold at 5 and the credits at 1500 as states. The offer
    // by the credits level finds ">1000" true as a state, since 1500 is above it. The trigger
    // therefore fires twice.
    SetTrigger(1, {{18, ">", 0, 1000}, {17, "=", 5, 5}, {18, "=", 0, 1500}}, {AddToVariable("COUNT")}, -1);
    RaiseCreditsEvent(900);
    EXPECT_EQ(2, Variable(1)) << "by the crossing and by the level";
}

TEST_F(DispatchTest, ALevelConditionGatesATriggerOfAnother) {
    QuestVariables[1] = {"COUNT", 0};
    // The timer event matches, since 11 is above 10, and the variable holds at 3, so the trigger
    // fires once.
    SetTrigger(1, {{10, ">", 1, 10}, {11, "GOLD", 0, 3}}, {AddToVariable("COUNT")}, -1);
    RaiseQuestEvent(10, 1, "", 0);
    EXPECT_EQ(1, Variable(1));
    QuestVariables[2].Value = 4;
    RaiseQuestEvent(10, 1, "", 0);
    EXPECT_EQ(1, Variable(1)) << "the variable no longer 3";
    // Setting the variable back to 3 raises a variable event that matches, but the timer is now 3.
    // That condition no longer holds as a state, so nothing fires.
    QuestTimers[1].Value = 3;
    ChangeQuestVariable(2, QuestSet, 3);
    EXPECT_EQ(1, Variable(1)) << "the timer no longer above 10";
}

// A trigger raising the event it waits for fed itself until the stack broke.
TEST_F(DispatchTest, EventsNestAtMost256Deep) {
    QuestVariables[1] = {"X", 0};
    // Each addition to X raises a variable event that again satisfies "X above -1", so the trigger
    // would feed itself without the depth cap.
    SetTrigger(1, {{11, "X", 1, -1}}, {AddToVariable("X")}, -1);
    // Hitting the cap makes the outer call return false. The count shows one firing for each level
    // down to MaxQuestEventDepth.
    EXPECT_FALSE(RaiseQuestEvent(11, 1, "", 0));
    EXPECT_EQ(MaxQuestEventDepth, Variable(1)) << "every event offered fired the trigger once";
    EXPECT_EQ(static_cast<size_t>(MaxQuestEventDepth), Heard.size());
    // Two triggers raising each other end the same way.
    QuestVariables[2] = {"Y", 0};
    // Each trigger's result raises the other's event, which reaches the same cap through two
    // triggers.
    SetTrigger(1, {{11, "X", 1, -1}}, {AddToVariable("Y")}, -1);
    SetTrigger(2, {{11, "Y", 1, -1}}, {AddToVariable("X")}, -1);
    Heard.clear();
    RaiseQuestEvent(11, 1, "", 0);
    EXPECT_EQ(static_cast<size_t>(MaxQuestEventDepth), Heard.size());
}

TEST_F(DispatchTest, ADoneQuestEndsItsTriggersRunButNotTheScan) {
    // The completion path works with user folders, so these are made in a scratch folder. The
    // quest file "gone" does not exist, so its complaints on stderr are captured and thrown away.
    TestFolder folder(false);
    CreateUserFolders();
    CurrentQuestName = "gone";
    testing::internal::CaptureStderr();
    QuestVariables[1] = {"AFTER", 0};
    // The quest-done result stops its own trigger, so the +100 after it never runs. Trigger 2 is
    // still scanned and adds 1.
    SetTrigger(1, {{3, "", 0, 0}}, {{ActionQuestDone, "", "", 0}, AddToVariable("AFTER", 100)});
    SetTrigger(2, {{3, "", 0, 0}}, {AddToVariable("AFTER")});
    EXPECT_FALSE(RaiseQuestEvent(3, 0, "BASIN", 0));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(1, Variable(1)) << "the done trigger's later result is not run; the next trigger fires";
    // Completion starts the countdown at QuestDoneFrames.
    EXPECT_EQ(QuestDoneFrames, QuestDoneCountdown);
    CurrentQuestName.clear();
}

TEST_F(DispatchTest, TheOnLoadChainPassesOverSceneChanges) {
    QuestSceneChanged = false;
    QuestVariables[1] = {"X", 0};
    QuestVariables[3] = {"Y", 0};
    // "X equal 5" matches the variable set at load. The scene change before AddToVariable does not
    // cut the chain short, and QuestSceneChanged is left false.
    SetTrigger(1, {{11, "X", 0, 5}}, {{ActionChangeScene, "2", "", 0}, AddToVariable("Y")});
    ChangeQuestVariableAtLoad(1, QuestSet, 5);
    EXPECT_FALSE(QuestSceneChanged);
    EXPECT_EQ(1, Variable(3)) << "the result after the scene change ran";
    // The single repeat is used up, dropping the count from 1 to 0.
    EXPECT_EQ(0, QuestTriggers[1].Repeats);
}

TEST_F(DispatchTest, EachEventStartsANewPictureSequence) {
    SkipQuestPictures = true;
    QuestPictureScreenSaved = true;
    // Even an event that no trigger waits for resets both picture flags.
    RaiseQuestEvent(19, 0, "", 0);
    EXPECT_FALSE(SkipQuestPictures);
    EXPECT_FALSE(QuestPictureScreenSaved);
}

TEST_F(DispatchTest, InFlightTheDestinationsLookUpIsPutBack) {
    // In flight, a "jumped to" condition needs a look-up of the selected destination, which
    // overwrites the shared universe fields.
    OnBase = false;
    QuestHooks.SelectedNavPoint = FakeDestination;
    CurrentSystem = 1;
    // This records the fields as they stood before the event, from system 1, nav point 2. After
    // dispatch they must be restored to these values; the trigger has no results, so only the
    // look-up can change them.
    LookUpUniverse(1, 2);
    std::string home = UniverseSystemName;
    uint16_t x = UniverseNavX;
    SetTrigger(1, {{2, "NOWHERE", 1, 0}}, {});
    RaiseQuestEvent(2, 5, "SOL", 0);
    EXPECT_EQ(home, UniverseSystemName);
    EXPECT_EQ(x, UniverseNavX);
}
