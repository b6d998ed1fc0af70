// The handheld's mission page for fixers' jobs and the quest's missions: the
// job told in one wording per kind, who pays and how, and the status line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missionfixture.h"
#include "missions/lifecycle.h"
#include "missions/offertexts.h"
#include "platform/screen.h"
#include "testenv.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/questrecords.h"

namespace {

// Joins entries 1 through OfferTextLineCount of OfferTextLines with nothing between them, skipping
// entry 0. Entries past the count are left out, so the "stale" fill only shows up if the drawn
// count covers lines the draw never rewrote.
std::string JoinedOfferText() {
    std::string text;
    for (int i = 1; i <= OfferTextLineCount; i++) text += OfferTextLines[i];
    return text;
}

// Screen rows come back padded with spaces, as a blank row is 80 spaces, so only the trailing
// padding is cut. Leading spaces stay, so text printed in the wrong column still fails the
// comparison.
std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The places come from the star map: system 1 New Beijing (Andingmen at nav 5),
// 2 Loye (Basin at nav 7), 3 Vortex Prime, 4 Vichy. The giver is Ilse Marek,
// the person of the job Tomas Rusk, the ship the Kestrel.
struct FixerTextTest : MissionTest {
    // Every test starts from a blank screen and a text buffer full of "stale", so any line the
    // draw fails to write or empty is caught. The wide handheld is the default, which puts the
    // text at column 5, row 13.
    void SetUp() override {
        MissionTest::SetUp();
        ClearScreen();
        OfferTextLines.Fill("stale");
        HasPallix5000 = true;
    }
    // Resets the slot to a default record before filling it, so nothing from an earlier case
    // carries over. Params are stored from index 1: {1, 5, 2, 7} gives Params[1]=1 through
    // Params[4]=7. Name1 ends up as "Ilse Marek" and Name2 as "Tomas Rusk" in the expected texts.
    // Amounts[1] (1500) is the payment and Amounts[2] (20) the units. The reference is returned so
    // a case can change fields afterwards.
    static PlayerMissionRecord& Job(uint8_t slot, uint8_t kind, const std::vector<uint16_t>& params, bool client,
                                    const char* name2 = "Tomas/Rusk/0/1/1") {
        PlayerMissionRecord& m = PlayerMissions[slot];
        m = PlayerMissionRecord{};
        m.Kind = kind;
        int i = 1;
        for (uint16_t p : params) m.Params[i++] = p;
        m.GiverIsClient = client;
        m.Name1 = "Ilse/Marek/1/0/0";
        m.Name2 = name2;
        m.Amounts[1] = 1500;
        m.Amounts[2] = 20;
        m.Deadline = "2671.012.10";
        return m;
    }
    // The status line below the text printed from (x, y).
    static std::string StatusBelow(int x, int y) {
        // Text is printed on every other row, so the scan steps down two rows at a time. It stops
        // at the first row whose four columns from x are blank and reads the status two rows below
        // that. For example, text on rows 13, 15 and 17 leaves row 19 blank and the status on row
        // 21.
        int r = y;
        while (ScreenRowText(r, x, x + 3) != "    ") r += 2;
        return Trimmed(ScreenRowText(r + 2, x));
    }
};

// Strings, so a case's text is a literal joined to one (a temporary std::string of
// a long literal, moved on, is a copy past its end to g++ 12's -Warray-bounds).
const std::string ReturnToGiver =
    " Return to Ilse Marek on Andingmen in the New Beijing system for payment of 1500 credits when mission is completed.";
const std::string PaidOnCompletion = " Automatic payment of 1500 credits when mission is completed.";

}  // namespace

TEST_F(FixerTextTest, EveryKindReadsAsWrittenWithItsPayment) {
    const char* ship = "Kestrel";
    // Params[1] and Params[2] give the giver's place (1, 5 reads as Andingmen in New Beijing). The
    // Units field replaces Amounts[2]: it is the "20 units" of kind 107, and for kinds 110 and 112
    // the 4 is printed as "Nav 4". For kind 105, the systems are read from Params[3] onward and a
    // 0 ends the list. {2, 1, 0} gives "Loye or New Beijing", and adding 3 and 4 extends it to
    // Vichy.
    const struct {
        uint8_t Kind;
        std::vector<uint16_t> Params;
        bool Client;
        const char* Name2;
        int32_t Units;
        std::string Text;
    } cases[] = {
        {101, {1, 5, 2, 7}, true, nullptr, 20,
         "Deliver a message to Tomas Rusk on Basin in the Loye system." + ReturnToGiver},
        {102, {1, 5, 2, 7}, false, ship, 20,
         "Deliver a message to the Kestrel at Nav 7 in the Loye system." + PaidOnCompletion},
        {103, {1, 5, 2, 7}, true, nullptr, 20,
         "Deliver an item to Tomas Rusk on Basin in the Loye system." + ReturnToGiver},
        {104, {1, 5, 2, 7}, false, ship, 20,
         "Deliver an item to the Kestrel at Nav 7 in the Loye system." + PaidOnCompletion},
        {105, {1, 5, 2, 1, 0, 0, 0, 0, 1}, true, nullptr, 20,
         "Assassinate the Pirate Tomas Rusk somewhere in the Loye or New Beijing system." + ReturnToGiver},
        {105, {1, 5, 2, 1, 3, 0, 0, 0, 7}, false, nullptr, 20,
         "Assassinate the Militia pilot Tomas Rusk somewhere in the Loye, New Beijing or Vortex Prime "
         "system." + PaidOnCompletion},
        {105, {1, 5, 2, 1, 3, 4, 0, 0, 3}, false, nullptr, 20,
         "Assassinate the Vessari pilot Tomas Rusk somewhere in the Loye, New Beijing, Vortex Prime or "
         "Vichy system." + PaidOnCompletion},
        {106, {1, 5, 2, 7}, true, nullptr, 20,
         "Transport Tomas Rusk to Basin in the Loye system." + PaidOnCompletion},
        {107, {1, 5, 2, 7, 1}, true, nullptr, 20,
         "Smuggle 20 units of Grain to Tomas Rusk on Basin in the Loye system." + ReturnToGiver},
        {108, {1, 5, 2, 7, 0, 0, 5}, false, ship, 20,
         "Smuggle 20 units of Liquor to the Kestrel at Nav 7 in the Loye system." + PaidOnCompletion},
        {109, {1, 5, 2, 0, 1, 5}, true, nullptr, 20,
         "Find and rescue the ejected pilot Tomas Rusk at a nav point in the Loye system. Transport Tomas Rusk to "
         "Andingmen in the New Beijing system. Automatic payment of 1500 credits upon arrival at destination."},
        {110, {1, 5, 2, 0, 1, 5}, true, nullptr, 4,
         "Rescue the ejected pilot Tomas Rusk at Nav 4 in the Loye system. Transport Tomas Rusk to Andingmen in the "
         "New Beijing system. Automatic payment of 1500 credits upon arrival at destination."},
        {111, {1, 5, 2}, true, nullptr, 20,
         "Find and pick up jettisoned cargo at a nav point in the Loye system. Deliver cargo to Ilse Marek on "
         "Andingmen in the New Beijing system for payment of 1500 credits."},
        {112, {1, 5, 2}, false, nullptr, 4,
         "Pick up jettisoned cargo at Nav 4 in the Loye system. Deliver cargo to Ilse Marek on Andingmen in the New "
         "Beijing system for payment of 1500 credits."},
        {113, {1, 5, 2, 3, 7}, true, ship, 20,
         "Intercept and destroy the Kestrel travelling from Nav 3 to Nav 7 in the Loye system. Pick up the cargo left "
         "behind and deliver it to Ilse Marek on Andingmen in the New Beijing system for payment of 1500 credits."},
        {114, {1, 5, 2, 7}, true, nullptr, 20,
         "Kill Tomas Rusk on Basin in the Loye system." + ReturnToGiver},
    };
    for (const auto& c : cases) {
        // A null Name2 keeps the person key. Ship cases pass the plain name "Kestrel", which is
        // printed as "the Kestrel".
        PlayerMissionRecord& m = Job(3, c.Kind, c.Params, c.Client, c.Name2 ? c.Name2 : "Tomas/Rusk/0/1/1");
        m.Amounts[2] = c.Units;
        ClearScreen();
        DrawMissionOffer(PlayerMissionTable, 3);
        // The kind is streamed as an int because a uint8_t would print as a character.
        EXPECT_EQ(c.Text, JoinedOfferText()) << int(c.Kind);
    }
}

// The same job is drawn on both handhelds. The wide one starts the text at column 5, row 13, and
// the narrow one at column 11, row 12. In both, the first character has colour 2 and the row two
// above stays blank.
TEST_F(FixerTextTest, TheJobIsPrintedAtTheMissionPagePlaceOfEitherHandheld) {
    Job(7, MessageToPersonKind, {1, 5, 2, 7}, true);
    for (bool wide : {true, false}) {
        ClearScreen();
        HasPallix5000 = wide;
        DrawMissionOffer(PlayerMissionTable, 7);
        int x = wide ? 5 : 11, y = wide ? 13 : 12;
        EXPECT_EQ("Deliver a message to Tomas Rusk on", Trimmed(ScreenRowText(y, x))) << wide;
        EXPECT_EQ(2, ScreenBuffer[x][y].Colour) << wide;
        EXPECT_EQ("Mission expires on 2671.012.10", StatusBelow(x, y)) << wide;
        EXPECT_EQ(std::string(80, ' '), ScreenRowText(y - 2)) << "no title or rule";
    }
    // The flag is set back so later tests in this fixture start on the wide handheld.
    HasPallix5000 = true;
}

// The cases show the order of the checks. Failed wins over Expired, which wins over Completed. A
// completed job shows "Collect payment" only when the giver is the client, the kind is one the
// giver pays (item delivery, guarded kill) and the stage is still unpaid. An automatic, rescue or
// passenger payment reads as completed at once.
TEST_F(FixerTextTest, TheStatusLineWaitsForTheGiversPaymentOnlyWhereHePays) {
    const struct {
        const char* What;
        uint8_t Kind;
        bool Client, Completed, Expired, Failed;
        uint16_t Stage;
        const char* Status;
    } cases[] = {
        {"running", ItemToPersonKind, true, false, false, false, 1, "Mission expires on 2671.012.10"},
        {"done, the giver still to pay", ItemToPersonKind, true, true, false, false, FixerStageUnpaid,
         "Collect payment"},
        {"done and paid", ItemToPersonKind, true, true, false, false, FixerStagePaid, "MISSION COMPLETED"},
        {"paid automatically", ItemToPersonKind, false, true, false, false, FixerStageUnpaid, "MISSION COMPLETED"},
        {"rescue pays on arrival", RescuePilotKind, true, true, false, false, FixerStageUnpaid, "MISSION COMPLETED"},
        {"passenger pays on arrival", PassengerJobKind, true, true, false, false, FixerStageUnpaid,
         "MISSION COMPLETED"},
        {"guarded kill, unpaid", GuardedKillKind, true, true, false, false, FixerStageUnpaid, "Collect payment"},
        {"expired", ItemToPersonKind, true, true, true, false, FixerStageUnpaid, "MISSION EXPIRED"},
        {"failed", ItemToPersonKind, true, true, true, true, FixerStageUnpaid, "MISSION FAILED"},
    };
    for (const auto& c : cases) {
        PlayerMissionRecord& m = Job(2, c.Kind, {1, 5, 2, 7, 1, 5}, c.Client);
        m.Completed = c.Completed;
        m.Expired = c.Expired;
        m.Failed = c.Failed;
        // The stage is written after Job fills the params, so it overrides whatever the shared
        // param list put in that slot.
        m.Params[FixerStageParam] = c.Stage;
        ClearScreen();
        DrawMissionOffer(PlayerMissionTable, 2);
        EXPECT_EQ(c.Status, StatusBelow(5, 13)) << c.What;
    }
}

// Kinds 115 and 150 have no wording. The buffer must come back empty, not "stale", and with row 13
// blank the status moves up to row 15.
TEST_F(FixerTextTest, AKindWithoutAWordingLeavesOnlyTheStatusLine) {
    for (uint8_t kind : {115, 150}) {
        Job(4, kind, {1, 5, 2, 7}, false);
        ClearScreen();
        DrawMissionOffer(PlayerMissionTable, 4);
        EXPECT_EQ("", JoinedOfferText()) << "the buffer emptied, no stale text";
        EXPECT_EQ(std::string(80, ' '), ScreenRowText(13)) << int(kind);
        EXPECT_EQ("Mission expires on 2671.012.10", Trimmed(ScreenRowText(15, 5))) << int(kind);
    }
}

// Slot numbers from 200 address the quest table, so 203 reads QuestMissions[3]. The description is
// word-wrapped onto rows 13, 15 and 17. Row 19 stays blank, and the status is on row 21, or empty
// when there is no deadline and no outcome.
TEST_F(FixerTextTest, AQuestMissionShowsItsDescriptionAndAStatusOnlyWhereItHasOne) {
    QuestMissionRecord& q = QuestMissions[3];
    q = QuestMissionRecord{};
    q.Name = "The Long Haul";
    q.Description = "Meet the broker on Basin and fly his crates to New Beijing before the blockade closes.";
    const struct {
        const char* What;
        bool Completed, Expired, Failed;
        const char* Deadline;
        const char* Status;
    } cases[] = {
        {"no deadline", false, false, false, "", ""},
        {"deadline", false, false, false, "2671.030.00", "Mission expires on 2671.030.00"},
        {"completed", true, false, false, "", "MISSION COMPLETED"},
        {"expired", false, true, false, "2671.030.00", "MISSION EXPIRED"},
        {"failed", true, true, true, "2671.030.00", "MISSION FAILED"},
    };
    for (const auto& c : cases) {
        q.Completed = c.Completed;
        q.Expired = c.Expired;
        q.Failed = c.Failed;
        q.ExpiryDate = c.Deadline;
        ClearScreen();
        DrawMissionOffer(PlayerMissionTable, 203);
        EXPECT_EQ("Meet the broker on Basin and fly his", Trimmed(ScreenRowText(13, 5))) << c.What;
        EXPECT_EQ("crates to New Beijing before the", Trimmed(ScreenRowText(15, 5))) << c.What;
        EXPECT_EQ("blockade closes.", Trimmed(ScreenRowText(17, 5))) << c.What;
        EXPECT_EQ(c.Status, Trimmed(ScreenRowText(21, 5))) << c.What;
        EXPECT_EQ(std::string(80, ' '), ScreenRowText(19)) << c.What;
    }
    // An empty description prints nothing; a quest mission past the table draws nothing at all.
    q = QuestMissionRecord{};
    ClearScreen();
    DrawMissionOffer(PlayerMissionTable, 203);
    for (int row = 0; row < 50; row++) EXPECT_EQ(std::string(80, ' '), ScreenRowText(row)) << row;
    // One past the quest table and slot 200 itself (index 0) must both leave the screen untouched.
    DrawMissionOffer(PlayerMissionTable, 200 + QuestMissionSlots + 1);
    DrawMissionOffer(PlayerMissionTable, 200);
    for (int row = 0; row < 50; row++) EXPECT_EQ(std::string(80, ' '), ScreenRowText(row)) << row;
}
