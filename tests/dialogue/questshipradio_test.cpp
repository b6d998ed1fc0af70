// Quest ships' radio scripts on fixture scripts: who opens a dialogue, the
// lookups the radio's menu and the hail reactions use, and every statement of
// the ship's turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/commsengine.h"
#include "dialogue/hailreactions.h"
#include "dialogue/messageline.h"
#include "dialogue/questshipradio.h"
#include "platform/random.h"
#include "quests/questclock.h"
#include "quests/questengine.h"
#include "quests/questtables.h"
#include "questscenes.h"
#include "radiofixture.h"
#include "space/proximitygrid.h"
#include "world/questrecords.h"
#include "testenv.h"
#include "world/ships.h"

namespace {

// Each test starts with an empty proximity grid, no quest ship dialogues, variables or timers, and
// a quest running. The player's fighter is given the grid square of its own cell.
struct QuestShipRadio : RadioTest {
    void SetUp() override {
        RadioTest::SetUp();
        ClearProximityGrid();
        QuestShipDialogues.Fill({});
        QuestVariables.Fill({});
        QuestTimers.Fill({});
        QuestRunning = true;
        QuestDoneCountdown = 0;
        Fighters[0].GridX = GridSquareOf(PlayerCellX);
        Fighters[0].GridY = GridSquareOf(PlayerCellY);
    }
    void TearDown() override {
        ClearProximityGrid();
        QuestShipDialogues.Fill({});
        QuestVariables.Fill({});
        QuestTimers.Fill({});
        QuestRunning = false;
        QuestDoneCountdown = 0;
        RadioTest::TearDown();
    }
    // Dialogue d for the ship named so, with these lines.
    static QuestShipDialogueRecord& Script(int d, const std::string& ship, std::vector<std::string> lines) {
        QuestShipDialogueRecord& r = QuestShipDialogues[d];
        r.ShipName = ship;
        r.Lines = std::move(lines);
        r.LineCount = static_cast<uint16_t>(r.Lines.size());
        return r;
    }
    // A quest fighter registered in the grid.
    static uint16_t QuestFighter(const std::string& name, uint16_t x = PlayerCellX + 10, uint16_t y = PlayerCellY + 5,
                                 uint8_t tag = 203) {
        // By default the fighter sits 10 cells right of the player and 5 below, in view, with tag
        // 203, which these tests treat as a quest ship's; tags 4 and 231 are not.
        uint16_t s = Fighter(1, 0, name, x, y);
        Fighters[s].MissionTag = tag;
        Fighters[s].GridX = GridSquareOf(x);
        Fighters[s].GridY = GridSquareOf(y);
        // Entered in the proximity grid so that the hail search can find the ship.
        AddToProximityGrid(s, Fighters[s].GridX, Fighters[s].GridY, true);
        return s;
    }
    // The ship's turn as the radio takes it: its line and what it said.
    static std::string Turn(uint16_t s, bool capital = false) {
        // A countdown of 1 makes the ship's turn fall due on this UpdateComms. The message line is
        // forgotten first, so the returned text is only what this turn said.
        if (capital) Capitals[s].HailCountdown = 1;
        else Fighters[s].HailCountdown = 1;
        ForgetMessageLine();
        UpdateComms();
        return MessageText;
    }
};

// Two SHIP lines in one step, spoken on separate turns.
const std::vector<std::string> Greeting = {"STEP 1", "SHIP: Halt, pilot.", "SHIP: State your business.",
                                           "/STEP"};

TEST_F(QuestShipRadio, AShipInReachAndViewOpensItsDialogueOneTimeInThree) {
    Script(1, "NIGHT OWL", Greeting);
    uint16_t s = QuestFighter("Night Owl");
    int opened = 0;
    for (int i = 0; i < 1500; i++) {
        QuestShipDialogues[1].Line = 0;
        Fighters[s].HailCountdown = 0;
        StartQuestShipHails();
        if (QuestShipDialogues[1].Line == 0) continue;
        opened++;
        EXPECT_EQ(1, QuestShipDialogues[1].Line);
        EXPECT_GE(Fighters[s].HailCountdown, 50);
        EXPECT_LE(Fighters[s].HailCountdown, 249);
    }
    EXPECT_NEAR(1.0 / 3, opened / 1500.0, 0.04);
}

TEST_F(QuestShipRadio, NoShipOpensOutsideTheFiveByFiveSquaresOrViewOrRules) {
    struct Case {
        const char* what;
        uint16_t dx, dy;
        uint8_t tag;
        std::vector<std::string> lines;
        bool running;
    } cases[] = {
        {"three squares away", 120, 0, 203, Greeting, true},
        {"in reach, off the screen", 60, 0, 203, Greeting, true},
        {"not a quest ship", 10, 5, 4, Greeting, true},
        {"a tag past the quest ships", 10, 5, 231, Greeting, true},
        {"the player speaks first", 10, 5, 203, {"STEP 1", "PLAYER: 2: Hello.", "/STEP"}, true},
        {"no quest", 10, 5, 203, Greeting, false},
    };
    for (const Case& c : cases) {
        // SetUp and TearDown run around each case to empty the tables again. With 60 calls, a ship
        // able to open one time in three would stay shut only with chance (2/3)^60, about 3e-11.
        SetUp();
        QuestRunning = c.running;
        Script(1, "NIGHT OWL", c.lines);
        uint16_t s = QuestFighter("Night Owl", PlayerCellX + c.dx, PlayerCellY + c.dy, c.tag);
        for (int i = 0; i < 60; i++) StartQuestShipHails();
        EXPECT_EQ(0, QuestShipDialogues[1].Line) << c.what;
        EXPECT_EQ(0, Fighters[s].HailCountdown) << c.what;
        TearDown();
    }
}

TEST_F(QuestShipRadio, ARunOfShipLinesIsSpoken249FramesApartAndThenTheDialogueIsOver) {
    Script(2, "NIGHT OWL", Greeting);
    uint16_t s = QuestFighter("Night Owl");
    QuestShipDialogues[2].Line = 1;
    // ShipSpeaksNext returns the number of the ship's open dialogue: 2 here, and 0 once the
    // dialogue is over.
    EXPECT_EQ(2, ShipSpeaksNext(false, s, "Night Owl"));
    EXPECT_EQ("Halt, pilot.", Turn(s));
    EXPECT_EQ("NIGHT OWL", MessageSpeaker);
    // After a line the countdown is 250, so the next line comes on the 249th UpdateComms counted
    // below.
    EXPECT_EQ(250, Fighters[s].HailCountdown);
    // 249 frames later the next line.
    MessageTypedChars = 0;
    int frames = 0;
    ForgetMessageLine();
    while (MessageText.empty() && frames < 400) {
        UpdateComms();
        frames++;
    }
    EXPECT_EQ(249, frames);
    EXPECT_EQ("State your business.", MessageText);
    // The /STEP after the last line closes the dialogue.
    EXPECT_EQ(ShipDialogueOver, QuestShipDialogues[2].Step);
    EXPECT_EQ(0, ShipSpeaksNext(false, s, "Night Owl"));
}

TEST_F(QuestShipRadio, StatementsRunAfterTheLineAndTheDialogueWaitsForThePlayer) {
    QuestVariables[3].Name = "Payment";
    QuestVariables[3].Value = 100;
    // The SHIP line and the statements after it run in one turn. TIMER 1 ADD +30 on a cleared
    // timer gives 30, PAYMENT - 5 takes 100 to 95, and VARIABLE NOSUCH names no variable. The turn
    // stops at the PLAYER lines.
    Script(1, "NIGHT OWL",
           {"STEP 4", "SHIP: Pay the toll.", "TIMER: 2: START", "TIMER: 9: START", "TIMER: 1: ADD: +30",
            "VARIABLE: PAYMENT: - 5", "VARIABLE: NOSUCH: 5", "PLAYER: 5: Here.", "PLAYER: 6: Never.", "/STEP",
            "STEP 5", "SHIP: Thanks.", "/STEP", "STEP 6", "SHIP: Then burn!", "/STEP"});
    uint16_t s = QuestFighter("Night Owl");
    QuestShipDialogues[1].Line = 1;
    EXPECT_EQ("Pay the toll.", Turn(s));
    EXPECT_TRUE(QuestTimers[2].Running);
    EXPECT_EQ(30, QuestTimers[1].Value);
    EXPECT_EQ(95, QuestVariables[3].Value);
    EXPECT_EQ(4, QuestShipDialogues[1].Step);
    EXPECT_EQ(0, Fighters[s].HailCountdown);  // it waits
    EXPECT_TRUE(PlayerMaySpeakToShip(false, s, "Night Owl"));
    EXPECT_EQ((std::vector<std::string>{"Here.", "Never."}), QuestShipMenu("Night Owl"));
    EXPECT_EQ(14, FindShipAnswerLine(false, s, 2, "Night Owl"));
    EXPECT_EQ(11, FindShipAnswerLine(false, s, 1, "Night Owl"));
    EXPECT_EQ(0, FindShipAnswerLine(false, s, 3, "Night Owl"));
    ReactToHail(s, false, 2, "Night Owl");
    EXPECT_EQ(14, QuestShipDialogues[1].Line);
    Fighters[s].HailCountdown = 0;
    EXPECT_EQ("Then burn!", Turn(s));
    EXPECT_EQ(ShipDialogueOver, QuestShipDialogues[1].Step);
    EXPECT_FALSE(PlayerMaySpeakToShip(false, s, "Night Owl"));
}

TEST_F(QuestShipRadio, AVariableChangesInEveryValueForm) {
    struct Case {
        const char* value;
        int32_t expected;
    } cases[] = {{"+5", 25}, {"+ 5", 25}, {"-5", 15}, {"- 5", 15}, {"5", 5}, {"= 5", 5}, {"=5", 5},
                 {"lots", 0}, {"100000", 100000}};
    for (const Case& c : cases) {
        QuestVariables[1].Name = "Gold";
        QuestVariables[1].Value = 20;
        Script(1, "NIGHT OWL", {"STEP 1", "SHIP: Hm.", std::string("variable: gold: ") + c.value, "/STEP"});
        uint16_t s = QuestFighter("Night Owl");
        QuestShipDialogues[1].Line = 1;
        // Step is reset because the previous case closed the dialogue. Each case adds another
        // fighter, and the new one takes the turn.
        QuestShipDialogues[1].Step = 0;
        Turn(s);
        EXPECT_EQ(c.expected, QuestVariables[1].Value) << c.value;
        EXPECT_EQ(ShipDialogueOver, QuestShipDialogues[1].Step) << c.value;  // the /STEP after it ends it
    }
}

TEST_F(QuestShipRadio, TheDialogueEndsTheQuestChangesTheSceneOrJumps) {
    // Each row gives the quest countdown, Step, Line and hail countdown after one turn; a Line of
    // 0 is not checked. QUESTDONE in any form starts the countdown at 80. A GOTO that finds its
    // step, even its own, sets Line to that STEP's line and waits 250. A missing step, a step that
    // only jumps to itself, an unknown keyword or the end of the lines closes the dialogue. A
    // second SHIP line after a statement waits for the next turn.
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        uint16_t countdown;  // the quest's end started
        uint16_t step;
        uint16_t line;
        uint8_t hail;
    } cases[] = {
        {"QUESTDONE 3", {"STEP 1", "SHIP: Done.", "QUESTDONE: 3"}, 80, 0, 2, 0},
        {"QUESTDONE alone", {"STEP 1", "SHIP: Done.", "QUESTDONE"}, 80, 0, 2, 0},
        {"QUESTDONE SHOWMESSAGE", {"STEP 1", "SHIP: Done.", "QUESTDONE: showmessage"}, 80, 0, 2, 0},
        {"GOTO found", {"STEP 1", "SHIP: Go.", "GOTO: 7", "/STEP", "STEP 7", "SHIP: Seven.", "/STEP"}, 0, 7, 5, 250},
        {"GOTO missing", {"STEP 1", "SHIP: Go.", "GOTO: 8", "/STEP"}, 0, ShipDialogueOver, 2, 0},
        {"GOTO back to its own line", {"STEP 1", "SHIP: Go.", "GOTO: 1", "/STEP"}, 0, 1, 1, 250},
        {"GOTO round without a word", {"STEP 1", "SHIP: Go.", "GOTO: 2", "STEP 2", "GOTO: 2"}, 0, ShipDialogueOver, 3, 0},
        {"an unknown keyword", {"STEP 1", "SHIP: Go.", "SING: la", "PLAYER: 2: x"}, 0, ShipDialogueOver, 2, 0},
        {"the end of the script", {"STEP 1", "SHIP: Last words."}, 0, ShipDialogueOver, 2, 0},
        {"a SHIP line after a statement", {"STEP 1", "SHIP: A.", "TIMER: 1: START", "SHIP: B."}, 0, 0, 3, 250},
    };
    for (const Case& c : cases) {
        SetUp();
        Script(1, "NIGHT OWL", c.lines);
        uint16_t s = QuestFighter("Night Owl");
        QuestShipDialogues[1].Line = 1;
        Turn(s);
        EXPECT_EQ(c.countdown, QuestDoneCountdown) << c.what;
        EXPECT_EQ(c.step, QuestShipDialogues[1].Step) << c.what;
        if (c.line != 0) {
            EXPECT_EQ(c.line, QuestShipDialogues[1].Line) << c.what;
        }
        EXPECT_EQ(c.hail, Fighters[s].HailCountdown) << c.what;
        TearDown();
    }
}

TEST_F(QuestShipRadio, ACapitalShipsDialogueGoesOnAndEndsLikeAFightersDoes) {
    Script(1, "IRON DUKE", {"STEP 1", "SHIP: One.", "GOTO: 2", "STEP 2", "SHIP: Two.", "/STEP"});
    // The capital is never entered in the proximity grid; its turns come from its countdown alone,
    // through the Capitals table.
    uint16_t s = Capital(4, 0, "Iron Duke");
    Capitals[s].MissionTag = 210;
    QuestShipDialogues[1].Line = 1;
    EXPECT_EQ("One.", Turn(s, true));
    EXPECT_EQ(250, Capitals[s].HailCountdown);
    EXPECT_EQ("Two.", Turn(s, true));
    EXPECT_EQ(ShipDialogueOver, QuestShipDialogues[1].Step);
}

TEST_F(QuestShipRadio, AScriptChangingTheSceneLoadsItInLowerCaseAndStopsAtOnce) {
    // The scene is stored in this TestFolder's quests folder.
    TestFolder folder;
    StoreQuestScene("bridge", {"SHIP", "NAME : Marker", "/SHIP"});
    // Nothing after CHANGESCENE runs, so timer 1 stays stopped, and the load empties the ship
    // dialogues, this one included.
    Script(1, "NIGHT OWL", {"STEP 1", "SHIP: Off we go.", "CHANGESCENE: BRIDGE", "TIMER: 1: START"});
    uint16_t s = QuestFighter("Night Owl");
    QuestShipDialogues[1].Line = 1;
    EXPECT_EQ("Off we go.", Turn(s));
    EXPECT_EQ("Marker", QuestShips[1].ShipName);
    EXPECT_FALSE(QuestTimers[1].Running);
    EXPECT_TRUE(QuestShipDialogues[1].ShipName.empty());
}

TEST_F(QuestShipRadio, TheMenuOpensADialogueAtTheStepItsFirstLineNames) {
    Script(3, "NIGHT OWL",
           {"STEP 12", "PLAYER: 13: Hail!", "PLAYER: 14: Got cargo?", "/STEP", "STEP 13", "SHIP: Hail to you.",
            "/STEP", "STEP 14", "SHIP: No.", "/STEP"});
    uint16_t s = QuestFighter("Night Owl");
    EXPECT_TRUE(PlayerMaySpeakToShip(false, s, "Night Owl"));
    EXPECT_EQ((std::vector<std::string>{"Hail!", "Got cargo?"}), QuestShipMenu("Night Owl"));
    // Begun whatever the player answers.
    EXPECT_EQ(12, QuestShipDialogues[3].Step);
    EXPECT_EQ(2, QuestShipDialogues[3].Line);
    EXPECT_EQ(8, FindShipAnswerLine(false, s, 2, "night owl"));
    // The same menu again, now from its step.
    EXPECT_EQ((std::vector<std::string>{"Hail!", "Got cargo?"}), QuestShipMenu("Night Owl"));
}

TEST_F(QuestShipRadio, TheAnswerIsTheChosenPlayerLineEvenWithOtherLinesBetween) {
    Script(1, "NIGHT OWL",
           {"STEP 1", "SHIP: Well?", "PLAYER: 2: First.", "TIMER: 1: START", "PLAYER: 3: Second.", "/STEP",
            "STEP 2", "SHIP: One.", "/STEP", "STEP 3", "SHIP: Two.", "/STEP"});
    uint16_t s = QuestFighter("Night Owl");
    QuestShipDialogues[1].Step = 1;
    EXPECT_EQ((std::vector<std::string>{"First.", "Second."}), QuestShipMenu("Night Owl"));
    EXPECT_EQ(10, FindShipAnswerLine(false, s, 2, "Night Owl"));
}

}  // namespace
