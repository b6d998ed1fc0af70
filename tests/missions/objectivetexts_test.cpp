// The objectives of the mission chosen on the navigation map, read off the screen.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "missionfixture.h"
#include "missions/missionprogress.h"
#include "platform/screen.h"
#include "testenv.h"
#include "world/missionrecords.h"
#include "world/questrecords.h"

namespace {

using MissionObjectives = MissionTest;

// The left column of the objectives panel; every text and colour read in this file starts here.
constexpr int Column = 51;

// Only trailing spaces are dropped, since screen rows come back padded; a leading space would
// still fail a match.
std::string Trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The panel's lines from row 5 down, joined with single spaces (so a wrapped
// sentence reads whole again), and a '|' for each blank row between them.
std::string PanelText() {
    // Example: lines A and B on rows 6 and 7, a blank row 8, and line C on row 9 give "A B|C".
    // Blank rows before the first line or after the last add nothing, because bars are written
    // only ahead of a following line.
    std::string text;
    int blanks = 0;
    for (int row = 5; row < ScreenRows; row++) {
        std::string line = Trimmed(ScreenRowText(row, Column));
        if (line.empty()) {
            blanks++;
            continue;
        }
        // A wrapped sentence continues after one space; any blank rows in between become that many
        // bars.
        if (!text.empty()) text += blanks > 0 ? std::string(blanks, '|') : " ";
        blanks = 0;
        text += line;
    }
    return text;
}

// Only the row's first cell is read, so this is the colour of a line's first character.
uint8_t ColourAt(int row) { return ScreenBuffer[Column][row].Colour; }

}  // namespace

// With 10 and 12, the text starts on row 11 in colour 12, and the return value is the last row
// written.
TEST_F(MissionObjectives, ASentenceWrapsAtSpacesWithin26Columns) {
    struct Case {
        std::string Text;
        int LastRow;
        std::initializer_list<const char*> Lines;
    };
    // "Pass through this nav poin" is exactly 26 characters and stays on row 11. "point." makes
    // 28, so the break falls at the last space and row 12 gets "point.". A 28-letter word cannot
    // fit and takes a row of its own, unbroken.
    const Case cases[] = {
        {"Pass through this nav pt.", 11, {"Pass through this nav pt."}},
        {"Pass through this nav poin", 11, {"Pass through this nav poin"}},
        {"Pass through this nav point.", 12, {"Pass through this nav", "point."}},
        {"Go Antidisestablishmentarianism now", 13, {"Go", "Antidisestablishmentarianism", "now"}},
    };
    for (const Case& c : cases) {
        ClearScreen();
        EXPECT_EQ(WriteObjectiveText(10, 12, c.Text), c.LastRow) << c.Text;
        int row = 11;
        for (const char* line : c.Lines) {
            EXPECT_EQ(Trimmed(ScreenRowText(row, Column)), line) << c.Text;
            EXPECT_EQ(ColourAt(row), 12) << c.Text;
            row++;
        }
        // The row after the last expected line must be empty, so no extra line was written.
        EXPECT_EQ(Trimmed(ScreenRowText(row, Column)), "") << c.Text;
    }
}

TEST_F(MissionObjectives, EachKindWritesItsOrdersAndStatus) {
    struct Case {
        uint8_t Kind;
        std::initializer_list<uint16_t> Params;
        int32_t Units;
        std::string Text;
    };
    // Two blank rows separate each case's orders from the expiry line.
    const std::string expires = "||Expires on 2671.020.10";
    // The last case pushes two params 256 past their values. The goods, the base and the system
    // all print empty rather than as the values 256 lower, while the sentence's other words stay
    // in place.
    const Case cases[] = {
        {DeliveryKind, {2, 7, 1}, 20, "Deliver 20 units of Grain to Basin in the Loye system." + expires},
        {AmbushedTransportKind, {2, 7, 2, 5, 3}, 12,
         "Transport 12 units of Luxury Foods from Pyrdion in the Loye system to Basin in the Loye system." + expires},
        {DeliveryToShipKind, {2, 3, 9}, 5, "Deliver 5 units of Iron to the MERIDIAN at Nav 3 in the Loye system." + expires},
        {TransportToShipKind, {2, 3, 2, 5, 4}, 6,
         "Transport 6 units of Furs from Pyrdion in the Loye system to the MERIDIAN at Nav 3 in the Loye system." +
             expires},
        {ConvoyKind, {2, 7, 1, 0, 3, 0, 1, 0, 1}, 8,
         "Escort a caravan of 2 Merchants in the Loye system from Nav 3 to Basin.|Deliver 8 units of Grain to "
         "Basin." + expires},
        {ScoutKind, {2, 3}, 0, "Go to Loye, Nav 3|Pass through this nav point." + expires},
        {PatrolKind, {2, 1, 3, 0, 5}, 0,
         "Go to Loye, Nav 3 Go to Loye, Nav 5|Pass through these nav points and destroy all Pirates encountered." +
             expires},
        {AttackHostilesKind, {2, 4, 1}, 0, "Attack and destroy all Pirates at Nav 4 in the Loye system." + expires},
        {EscortKind, {2, 4, 1}, 0, "Escort the MERIDIAN from Nav 1 to Nav 4 in the Loye system." + expires},
        {BountyDeadKind, {2, 1, 0, 0, 0, 0, 1}, 0,
         "Find and kill the Pirate Ilsa Voren somewhere in the Loye system. Target may have fled to the New Beijing "
         "system." + expires},
        {BountyDeadKind, {2, 1, 3, 4, 0, 0, 2}, 0,
         "Find and kill a rogue Grathuun somewhere in the Loye system. Target may have fled to the New Beijing, "
         "Vortex Prime or Vichy system." + expires},
        {AssassinationKind, {0, 0, 2, 1, 3, 0, 0, 0, 3}, 0,
         "Find and assassinate the Vessari pilot Oskar Bren somewhere in the Loye system. Target may have "
         "travelled to the New Beijing or Vortex Prime system." + expires},
        {PassengerJobKind, {0, 0, 2, 7}, 0, "Transport Oskar Bren to Basin in the Loye system." + expires},
        {RescueToldPilotKind, {0, 0, 2, 0, 2, 5}, 4,
         "Rescue the ejected pilot Oskar Bren at Nav 4 in the Loye system.|Transport Oskar Bren to Pyrdion in the "
         "Loye system." + expires},
        {ShipRunBetweenNavPointsKind, {2, 7, 2, 1, 3}, 0,
         "Destroy the DRIFT moving from Nav 1 to Nav 3 in the Loye system.|Pick up cargo left behind.|Deliver cargo "
         "to Ilsa Voren on Basin in the Loye system." + expires},
        {DeliveryKind, {2 + 256, 7, 1 + 256}, 20, "Deliver 20 units of  to in the  system." + expires},
    };
    for (const Case& c : cases) {
        PlayerMissionRecord& m = HoldMission(3, c.Kind, c.Params, c.Units);
        // A slash in either name reads as a space on the panel. Name1 is the ship for the convoy,
        // escort and kinds below 51, and a person otherwise; Name2 is a ship only for the ship-run
        // kind.
        m.Name1 = c.Kind == ConvoyKind || c.Kind < 51 || c.Kind == EscortKind ? "MERIDIAN" : "Ilsa/Voren";
        m.Name2 = c.Kind == ShipRunBetweenNavPointsKind ? "DRIFT" : "Oskar/Bren";
        ClearScreen();
        DrawMissionObjective(3);
        EXPECT_EQ(PanelText(), c.Text) << int{c.Kind};
        // Row 6 holds the first order line, which is colour 12 while no step is done.
        EXPECT_EQ(ColourAt(6), 12) << int{c.Kind};
    }
}

TEST_F(MissionObjectives, ReachedOrdersTurnRedAndTheStatusFollowsTheEnding) {
    // This record gives eight "Go to" lines on rows 6 to 13, the last of them naming Nav 2.
    PlayerMissionRecord& m = HoldMission(2, PatrolKind, {2, 1, 3, 4, 5, 6, 7, 8, 1, 2});
    // StepDone[2] recolours only the second line, row 7, to 4; the rest stay 12.
    m.StepDone[2] = true;
    ClearScreen();
    DrawMissionObjective(2);
    for (int row = 6; row <= 13; row++) EXPECT_EQ(ColourAt(row), row == 7 ? 4 : 12) << row;
    EXPECT_EQ(Trimmed(ScreenRowText(13, Column)), "Go to Loye, Nav 2");
    EXPECT_EQ(Trimmed(ScreenRowText(14, Column)), "");
    // One blank row follows, then the patrol sentence from row 15.
    EXPECT_EQ(Trimmed(ScreenRowText(15, Column)), "Pass through these nav");

    struct Case {
        bool Completed, Failed, Expired;
        const char* Status;
        uint8_t Colour;
    };
    // Completed shows its status in colour 2; failed and expired show theirs in 12.
    const Case cases[] = {
        {true, false, false, "MISSION COMPLETED", 2},
        {false, true, false, "MISSION FAILED", 12},
        {false, false, true, "MISSION EXPIRED", 12},
    };
    for (const Case& c : cases) {
        PlayerMissionRecord& s = HoldMission(4, ScoutKind, {2, 3});
        s.Completed = c.Completed;
        s.Failed = c.Failed;
        s.Expired = c.Expired;
        ClearScreen();
        DrawMissionObjective(4);
        // Any ending draws the scout's order in colour 4. After the wrapped sentence come two
        // blank rows, so the status takes row 12, where the expiry line would stand.
        EXPECT_EQ(ColourAt(6), 4) << c.Status;
        EXPECT_EQ(Trimmed(ScreenRowText(12, Column)), c.Status);  // the order takes rows 8 and 9
        EXPECT_EQ(ColourAt(12), c.Colour) << c.Status;
    }
}

// The first place pair is where payment is collected and the second is the message's target. At
// fixer stage 4, a completed mission whose giver is the client shows where to collect payment in
// place of the status; at stage 5 the status returns.
TEST_F(MissionObjectives, AGiverWhoStillOwesSaysWhereToCollect) {
    PlayerMissionRecord& m = HoldMission(5, MessageToPersonKind, {2, 7, 2, 5});
    m.Name2 = "Oskar/Bren";
    m.Completed = true;
    m.GiverIsClient = true;
    m.Params[FixerStageParam] = 4;
    ClearScreen();
    DrawMissionObjective(5);
    EXPECT_EQ(PanelText(), "Deliver a message to Oskar Bren on Pyrdion in the Loye system.||Collect payment on Basin "
                           "in the Loye system.");
    m.Params[FixerStageParam] = 5;
    ClearScreen();
    DrawMissionObjective(5);
    EXPECT_EQ(PanelText(), "Deliver a message to Oskar Bren on Pyrdion in the Loye system.||MISSION COMPLETED");
}

TEST_F(MissionObjectives, AQuestMissionListsItsObjectivesAndItsDeadline) {
    // The quest slot is a global record. It is reset before use and again at the end, so no other
    // test sees this one.
    QuestMissionRecord& q = QuestMissions[2];
    q = QuestMissionRecord{};
    q.Name = "The Long Haul";
    q.Objectives[1] = "Meet the broker.";
    q.Objectives[2] = "Fly the crates to Basin.";
    q.ObjectiveGap[2] = 1;
    q.ObjectiveDone[1] = true;
    q.ExpiryDate = "2671.030.00";
    ClearScreen();
    // The number 202 reaches QuestMissions[2].
    DrawMissionObjective(202);
    // Objective 1 is done, and with ObjectiveGap[2] at 1 one blank row stands before objective 2;
    // the expiry line follows after two more.
    EXPECT_EQ(PanelText(), "Meet the broker.|Fly the crates to Basin.||Expires on 2671.030.00");
    EXPECT_EQ(ColourAt(6), 4);
    // Row 6 shows the done objective in 4 and row 8 the open one in 12.
    EXPECT_EQ(ColourAt(8), 12);
    q.Failed = true;
    ClearScreen();
    DrawMissionObjective(202);
    // On failure the open objective turns 4 as well, and the status takes row 11, the expiry
    // line's row.
    EXPECT_EQ(ColourAt(8), 4);
    EXPECT_EQ(Trimmed(ScreenRowText(11, Column)), "MISSION FAILED");
    q = QuestMissionRecord{};
}
