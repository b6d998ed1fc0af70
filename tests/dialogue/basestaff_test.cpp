// The base staff who do business in their talk: the hotel's concierge, the prison's
// administrator and the government's clerks, played with keys in the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/basestaff.h"
#include "dialogue/dialoguebox.h"
#include "inputscript.h"
#include "onfoot/arrival.h"
#include "onfoot/sight.h"
#include "platform/options.h"
#include "quests/questengine.h"
#include "talkscript.h"
#include "world/baseprofiles.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/starmap.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace {

constexpr uint8_t Colour = 11;

// A hotel of one room on an empty map: a door at (40, 30) in the lobby ('G'), walls
// around, and the room's area 'K' on the side given.
struct HotelTalk : TalkTest {
    // Each test starts from a cleared walking map with one hotel room door at (40, 30). The room
    // lies above the door, 100 credits are in hand and a crowd of 4 makes the quoted price 8.
    void SetUp() override {
        TalkTest::SetUp();
        // Every cell is reset, so glyphs and doors from earlier tests cannot reach BuildDoorList
        // or the door checks.
        for (auto& column : WalkingMap)
            for (BaseFieldRecord& cell : column) cell = {};
        AutomaticDoors.clear();
        HotelRoomDoorCount = 1;
        // The room doors are indexed from 1, which is why a successful rent leaves RentedRoom at
        // 1.
        HotelRoomDoors[1] = {40, 30};
        RoomTo(0, -1);
        RentedRoom = 0;
        // 'X' is never written by RoomTo, so finding 'K' afterwards shows that the rent read the
        // area behind the door.
        RentedRoomArea = 'X';
        BasePopulationMin = 4;
        PlayerCredits = 100;
        PlayerGender = 1;
        PlayerLastName = "Dalton";
        CurrentBase = 4;
        // No ban is set, so the concierge makes his offer; the banned case sets entry 4, the
        // current base.
        BannedFromBase.Fill(0);
        // The quest engine runs, so a rent reports a credits event into LastQuestEvent; reset here
        // so a missing event reads as Kind 0.
        QuestRunning = true;
        LastQuestEvent = {};
    }
    // The fixtures share these globals, so they are put back to the values the other tests expect.
    void TearDown() override {
        QuestRunning = false;
        AutomaticDoors.clear();
        HotelRoomDoorCount = 0;
        RentedRoom = 0;
        TalkTest::TearDown();
    }
    // The 3x3 block around the door is walled with 'Y'. The lobby 'G' goes on the side opposite
    // (dx, dy) and the room 'K' on the side of (dx, dy). For example, (1, 0) puts 'G' at (39, 30)
    // and 'K' at (41, 30).
    void RoomTo(int dx, int dy) {
        for (int x = 39; x <= 41; x++)
            for (int y = 29; y <= 31; y++) WalkingMap[x][y].Kind = 'Y';
        WalkingMap[40 - dx][30 - dy].Kind = 'G';
        WalkingMap[40 + dx][30 + dy].Kind = 'K';
    }
    // The whole offer, accept and deduction exchange, with the price written into both his offer
    // and his confirmation.
    std::vector<ScriptStepRecord> RentScript(const std::string& price) {
        return Script({{HeOffers("Welcome, sir. Would you like to rent a room? They're only " + price + " credits per night.")},
                       Accept(),
                       {ISay("Yeah. I need a place to crash for the night."),
                        HeSays("Excellent! I've deducted the " + price +
                               " credits from your account. Here's your keycard. Hope you enjoy your stay!"),
                        ISay("I'm sure I will.")}});
    }
};

// A crowd of 4 gives a price of 8, so 100 credits fall to 92. The quest event carries the balance
// from before the charge, and the door at (40, 30) is added to the door list as a walkable door.
TEST_F(HotelTalk, ARoomRentedForTwiceTheCrowdOpensItsDoorAndHeWelcomesThePlayerBack) {
    Play(RentScript("8"), [] { TalkToHotelConcierge(Colour); });
    EXPECT_EQ(92.0, PlayerCredits);
    EXPECT_EQ(QuestEventCredits, LastQuestEvent.Kind);
    EXPECT_EQ(100, LastQuestEvent.Value) << "the credits before the rent";
    EXPECT_EQ(1, RentedRoom);
    EXPECT_EQ('K', RentedRoomArea);
    ASSERT_EQ(1u, AutomaticDoors.size());
    EXPECT_EQ(40, AutomaticDoors[0].X);
    EXPECT_TRUE(WalkingMap[40][30].Walkable && WalkingMap[40][30].IsDoor);
    // Once a room is rented he only greets the player by surname and makes no offer.
    Play({HeSays("Welcome back, Mr. Dalton. Are you enjoying your stay here?"),
          ISayOneOf({"No complaints.", "Yeah. Thanks.", "As always."})},
         [] { TalkToHotelConcierge(Colour); });
    EXPECT_EQ(92.0, PlayerCredits) << "nothing taken twice";
    // Gender 0 turns "Mr." into "Miss"; the player's reply is one of the same three lines.
    PlayerGender = 0;
    Play({HeSays("Welcome back, Miss Dalton."), ISayOneOf({"No complaints.", "Yeah. Thanks.", "As always."})},
         [] { TalkToHotelConcierge(Colour); });
}

// A room above or below the door (dy set) gives a horizontal door, and a room to either side (dx
// set) gives a vertical one.
TEST_F(HotelTalk, TheDoorRunsAcrossTheWayIntoTheRoom) {
    struct Case {
        int dx, dy;
        bool vertical;
    } cases[] = {{0, -1, false}, {1, 0, true}, {0, 1, false}, {-1, 0, true}};
    for (const Case& c : cases) {
        // Both are reset per case, so each rent adds exactly one door and is not turned into a
        // welcome back.
        AutomaticDoors.clear();
        RentedRoom = 0;
        RoomTo(c.dx, c.dy);
        // The third argument labels the case in any failure message.
        Play(RentScript("8"), [] { TalkToHotelConcierge(Colour); }, std::to_string(c.dx) + "," + std::to_string(c.dy));
        ASSERT_EQ(1u, AutomaticDoors.size());
        EXPECT_EQ(c.vertical, AutomaticDoors[0].Vertical) << c.dx << "," << c.dy;
        EXPECT_EQ('K', RentedRoomArea) << c.dx << "," << c.dy;
    }
}

// With no crowd the price is 0, so nothing is deducted, yet the credits event is still raised with
// the full 100.
TEST_F(HotelTalk, AnEmptyBaseRentsForNothingAndStillTellsTheQuest) {
    BasePopulationMin = 0;
    Play(RentScript("0"), [] { TalkToHotelConcierge(Colour); });
    EXPECT_EQ(100.0, PlayerCredits);
    EXPECT_EQ(1, RentedRoom);
    EXPECT_EQ(QuestEventCredits, LastQuestEvent.Kind);
    EXPECT_EQ(100, LastQuestEvent.Value);
    // A crowd of 200 makes a price of 400, kept in a byte: 144.
    RentedRoom = 0;
    BasePopulationMin = 200;
    // The balance covers the quoted 144, so the script runs to the deduction line.
    PlayerCredits = 1000;
    Play(RentScript("144"), [] { TalkToHotelConcierge(Colour); });
}

TEST_F(HotelTalk, NoRoomIsRentedWithoutTheMoneyOrWithoutADoorOrWhenTheTalkEnds) {
    // Half a credit short of 8: the comparison uses the fractional balance, and the short player
    // is refused.
    PlayerCredits = 7.5;
    Play(Script({{HeOffers("They're only 8 credits per night.")},
                 Accept(),
                 {ISay("Yeah. I need a place to crash for the night."),
                  HeSays("I'm sorry to tell you, but you haven't got enough credits in your account.")}}),
         [] { TalkToHotelConcierge(Colour); }, "poor");
    // A hotel without room doors charges nothing for a room it cannot give.
    PlayerCredits = 100;
    // With no room doors the offer is still made, but accepting it ends in a refusal.
    HotelRoomDoorCount = 0;
    Play(Script({{HeOffers("They're only 8 credits per night.")},
                 Accept(),
                 {ISay("Yeah. I need a place to crash for the night."), HeSays("I'm sorry, but we have no rooms free.")}}),
         [] { TalkToHotelConcierge(Colour); }, "no doors");
    // Neither refusal charged anything, and no quest event was raised.
    EXPECT_EQ(100.0, PlayerCredits);
    EXPECT_EQ(0, LastQuestEvent.Kind);
    HotelRoomDoorCount = 1;
    // With the doors back, a Reject ends the talk with the player's "No thanks."
    Play(Script({{HeOffers("They're only 8 credits per night.")}, Reject(), {ISay("No thanks.")}}),
         [] { TalkToHotelConcierge(Colour); }, "reject");
    // At speed 1 his line is still being spoken when the Escape arrives; speed 9 is put back for
    // the rest of the test.
    DialogueSpeed = 1;
    Play({EscapeWhileHeSpeaks()}, [] { TalkToHotelConcierge(Colour); }, "escape in the offer");
    DialogueSpeed = 9;
    Play({HeOffers("They're only 8 credits per night."), EscapeAtPrompt()}, [] { TalkToHotelConcierge(Colour); },
         "escape at the prompt");
    // After the escapes the talk is marked aborted. None of the refused, rejected or aborted talks
    // rented a room, added a door or moved a credit.
    EXPECT_TRUE(DialogueAborted);
    EXPECT_EQ(0, RentedRoom);
    EXPECT_TRUE(AutomaticDoors.empty());
    EXPECT_EQ(100.0, PlayerCredits);
    // A ban at base 4, the current base, gets one of seven insults in place of any offer.
    BannedFromBase[4] = 3;
    Play({HeSaysOneOf({"We don't like criminals around here.", "If you don't leave, I'll call the cops.",
                       "Your kind isn't welcome here.", "Don't you think you've caused enough trouble?",
                       "People like you should be shot.", "If I were you, I'd get in my ship and take off.",
                       "I don't like trouble-makers."})},
         [] { TalkToHotelConcierge(Colour); }, "banned");
}

TEST_F(HotelTalk, TheRentedDoorKeepsItsPlaceInAFullDoorList) {
    // A map of 300 doors: the list keeps 254 of them, so the rented one is its 255th.
    for (int i = 0; i < 300; i++) {
        // 300 door-like cells are laid in rows of 80 from (1, 1); the last one, i = 299, lands at
        // (60, 4).
        BaseFieldRecord& cell = WalkingMap[1 + i % 80][1 + i / 80];
        cell.Glyph = '-';
        cell.Colour = 15;
    }
    // The rebuilt list stops at 254 entries even though the map holds 300 candidates.
    BuildDoorList();
    EXPECT_EQ(254u, AutomaticDoors.size());
    Play(RentScript("8"), [] { TalkToHotelConcierge(Colour); });
    // The rented door is appended after the cap, at index 254, with the door's own coordinates.
    ASSERT_EQ(255u, AutomaticDoors.size());
    EXPECT_EQ(40, AutomaticDoors.back().X);
    EXPECT_EQ(30, AutomaticDoors.back().Y);
}

// Bounty missions for prisoners taken alive, delivered at base 4.
struct PrisonTalk : TalkTest {
    // The first systems, scanning from 1, that hold bases 4 and 9, with the nav points at which
    // those bases sit.
    uint8_t System = 0, Nav = 0, OtherSystem = 0, OtherNav = 0;
    void SetUp() override {
        TalkTest::SetUp();
        // The scan stops as soon as both are found; a zero nav point means the base is not in that
        // system.
        for (uint8_t s = 1; s <= 32 && (!System || !OtherSystem); s++) {
            if (uint8_t n = NavPointOfBase(s, 4); n && !System) System = s, Nav = n;
            if (uint8_t n = NavPointOfBase(s, 9); n && !OtherSystem) OtherSystem = s, OtherNav = n;
        }
        // The assertion in SetUp ends the test at once if the star map has no system for either
        // base.
        ASSERT_TRUE(System && OtherSystem);
        CurrentBase = 4;
        BannedFromBase.Fill(0);
        PlayerMissions.Fill({});
        ActiveMissions.Fill(0);
        PlayerCredits = 0;
        Passengers.clear();
        QuestRunning = false;
    }
    void TearDown() override {
        PlayerMissions.Fill({});
        ActiveMissions.Fill(0);
        Passengers.clear();
        TalkTest::TearDown();
    }
    // Builds a live-bounty mission in the slot: the prison's system and nav point go in Params 9
    // and 10, and StepDone[1] marks the captive as taken. The reward is 1000 times the slot, and
    // an active passenger carries the same key.
    void Captive(uint8_t slot, uint8_t system, uint8_t nav, bool taken, const std::string& key) {
        PlayerMissionRecord& m = PlayerMissions[slot];
        m.Kind = BountyAliveKind;
        m.Params[9] = system;
        m.Params[10] = nav;
        m.StepDone[1] = taken;
        m.Name1 = key;
        m.Amounts[1] = 1000 * slot;
        AddActiveMission(slot);
        Passengers.push_back({true, slot, key});
    }
};

// Only slots 2 and 7 are both taken and due at this prison. Slot 3 belongs to base 9 and slot 5 is
// still at large, so two claims are made, in slot order.
TEST_F(PrisonTalk, EachCaptiveDueHereIsClaimedInTurnAndLedAway) {
    Captive(2, System, Nav, true, "Ivo/Brand/0/1/1");
    Captive(3, OtherSystem, OtherNav, true, "Una/Kerr/1/1/1");  // another prison's
    Captive(5, System, Nav, false, "Lem/Oster/0/1/1");           // still at large
    Captive(7, System, Nav, true, "Tess/Varga/1/1/1");
    // The pronoun follows the key: Ivo's key gives "him" and Tess's gives "her".
    Play({ISay("I'd like to claim the reward on Ivo Brand. I've got him on my ship."),
          HeSays("I'll have the guards take him into custody. The reward will be transferred to your account automatically."),
          ISay("Thanks."),
          ISay("I'd like to claim the reward on Tess Varga. I've got her on my ship."),
          HeSays("I'll have the guards take her into custody."),
          ISay("Thanks.")},
         [] { TalkToPrisonAdministrator(Colour); });
    EXPECT_TRUE(PlayerMissions[2].Completed);
    EXPECT_TRUE(PlayerMissions[7].Completed);
    EXPECT_FALSE(PlayerMissions[3].Completed);
    EXPECT_FALSE(PlayerMissions[5].Completed);
    // The rewards for slots 2 and 7: 2000 + 7000.
    EXPECT_EQ(9000.0, PlayerCredits);
    std::vector<bool> aboard;
    for (const PassengerRecord& p : Passengers) aboard.push_back(p.Active);
    // The passengers keep their order (slots 2, 3, 5, 7), and only the two claimed captives are
    // made inactive.
    EXPECT_EQ((std::vector<bool>{false, true, true, false}), aboard);
    // Nothing left to claim here.
    Play({HeSays("Can I help you?"), ISay("No, I'm just looking around.")}, [] { TalkToPrisonAdministrator(Colour); });
}

// The government building's clerks: counter 3 sends the player to 9 ("B"), 9 to 12
// ("E"), and 12 takes the fines.
struct ClerkTalk : TalkTest {
    // Clerk counters 3, 9 and 12 are wired in sequence. The fines exactly equal the balance, every
    // offence count is 2, and every standing is 0, so each change a payment makes can be seen.
    void SetUp() override {
        TalkTest::SetUp();
        ClerkCounter = 3;
        SecondClerkCounter = 9;
        FineClerkCounter = 12;
        OutstandingFines = 500;
        PlayerCredits = 500;
        CriminalOffences.Fill(2);
        FactionStanding.Fill(0);
        QuestRunning = true;
        LastQuestEvent = {};
    }
    void TearDown() override {
        OutstandingFines = 0;
        CriminalOffences.Fill(0);
        FactionStanding.Fill(0);
        QuestRunning = false;
        TalkTest::TearDown();
    }
    // Sets the counter being spoken to, puts the player's request for fine payment before the
    // given steps, and plays them.
    void AtCounter(uint8_t counter, std::vector<ScriptStepRecord> steps, const std::string& label = "") {
        TalkingClerkCounter = counter;
        steps.insert(steps.begin(), ISay("I'd like to pay my fines."));
        Play(std::move(steps), [] { TalkToGovernmentClerk(Colour); }, label);
    }
    // The fine offer with the amount written in, followed by an Accept and the player's agreement.
    std::vector<ScriptStepRecord> PayScript(const std::string& amount) {
        return Script({{HeOffers("Okay. Let me just find you in our database... Look's like you've got outstanding fines to the "
                               "amount of " + amount + " credits. Would you like to pay that now?")},
                       Accept(),
                       {ISay("Yeah, I'd like to pay it.")}});
    }
};

// Counter 3 sends the player on to 9, shown as "B", and 9 sends him to 12, shown as "E". Any other
// counter names counter 3.
TEST_F(ClerkTalk, TheClerksSendThePlayerRoundTheCounters) {
    AtCounter(3, {HeSays("That's at Counter B. Not here.")}, "first");
    AtCounter(9, {HeSays("The clerk at Counter E will help you with that.")}, "second");
    // Counters 1 and 14 are neither of the wired three, so both point back to counter 3.
    AtCounter(1, {HeSays("Fine Payment is at Counter 3.")}, "any other");
    AtCounter(14, {HeSays("Fine Payment is at Counter 3.")}, "any other, lettered");
    // Counters up to 7 are shown as digits, and from 8 on as letters starting at A: 8 is A, 9 is
    // B, 12 is E and 14 is G.
    EXPECT_EQ("7", CounterText(7));
    EXPECT_EQ("A", CounterText(8));
    EXPECT_EQ("G", CounterText(14));
}

// Paying clears the fine, the balance and every offence count. A negative standing with faction 3
// is raised to 0, while 0 or a positive standing is kept.
TEST_F(ClerkTalk, TheThirdTakesTheWholeFineAndWipesTheRecord) {
    struct Case {
        int8_t standing, after;
    } cases[] = {{-30, 0}, {-1, 0}, {0, 0}, {30, 30}};
    for (const Case& c : cases) {
        OutstandingFines = 500;
        PlayerCredits = 500;
        CriminalOffences.Fill(2);
        FactionStanding[3] = c.standing;
        // Another faction's standing of -20 must come through the payment untouched.
        FactionStanding[1] = -20;
        auto steps = PayScript("500");
        steps.push_back(HeSays("Good. And... it's done. Thank you for paying your fines. Have a nice day!"));
        AtCounter(12, steps, std::to_string(c.standing));
        EXPECT_EQ(0, OutstandingFines);
        EXPECT_EQ(0.0, PlayerCredits);
        for (uint8_t n : CriminalOffences) EXPECT_EQ(0, n);
        EXPECT_EQ(c.after, FactionStanding[3]) << int(c.standing);
        EXPECT_EQ(-20, FactionStanding[1]) << "only the government forgives";
    }
    // The quest engine is running, yet the payment leaves LastQuestEvent at Kind 0.
    EXPECT_EQ(0, LastQuestEvent.Kind) << "a fine raises no quest event";
}

TEST_F(ClerkTalk, AFineIsPaidWholeOrNotAtAll) {
    // One hundredth of a credit short of 500: the whole fine or nothing.
    PlayerCredits = 499.99;
    FactionStanding[3] = -30;
    auto steps = PayScript("500");
    steps.push_back(HeSays("Hmmm. Looks like you currently don't have enough credits to pay off your fines. We don't accept "
                           "partial payments, so come back when you can afford to pay all your fines at once."));
    AtCounter(12, steps, "short");
    AtCounter(12, Script({{HeOffers("Would you like to pay that now?")}, Reject(), {ISay("Not right now.")}}), "reject");
    AtCounter(12, {HeOffers("Would you like to pay that now?"), EscapeAtPrompt()}, "escape at the prompt");
    DialogueSpeed = 1;
    // Played without AtCounter, so no request line is prepended and the Escape arrives as the
    // player is speaking.
    TalkingClerkCounter = 12;
    Play({EscapeWhileHeSpeaks()}, [] { TalkToGovernmentClerk(Colour); }, "escape as I speak");
    DialogueSpeed = 9;
    // None of the four failed or aborted visits changed the fine, the balance, an offence or the
    // standing.
    EXPECT_EQ(500, OutstandingFines);
    EXPECT_EQ(499.99, PlayerCredits);
    EXPECT_EQ(2, CriminalOffences[5]);
    EXPECT_EQ(-30, FactionStanding[3]);
    // With nothing owed, the clerk says so and makes no offer.
    OutstandingFines = 0;
    AtCounter(12, {HeSays("Okay. Let me just find you in our database... It doesn't seem like you have any outstanding fines!"),
                   ISay("Oh. My mistake.")},
              "none");
}

}  // namespace
