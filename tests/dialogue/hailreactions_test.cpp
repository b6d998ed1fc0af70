// What the player's words over the radio do at once: attitudes by faction and
// band, the answer's delay, ships that stop attacking with their escorts, the
// hired wingman's orders and refusals, the casino ship and a quest ship.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dialogue/hailreactions.h"
#include "dialogue/wingmen.h"
#include "platform/random.h"
#include "radiofixture.h"
#include "space/flightstate.h"
#include "space/relations.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/credits.h"
#include "world/questrecords.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

using HailReactions = RadioTest;

// Attitudes move by 5 and are clamped to the range -125 to 125. For example, 122 raised gives 125
// rather than 127, and -122 lowered gives -125.
TEST(Attitudes, RaiseAndLowerInStepsOfFiveUpToTheEnds) {
    struct Case {
        int a, raised, lowered;
    } cases[] = {{0, 5, -5}, {119, 124, 114}, {120, 125, 115}, {122, 125, 117}, {125, 125, 120},
                 {-119, -114, -124}, {-120, -115, -125}, {-122, -117, -125}, {-125, -120, -125}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.raised, RaiseAttitude(c.a)) << c.a;
        EXPECT_EQ(c.lowered, LowerAttitude(c.a)) << c.a;
    }
}

// The attitudes a ship ends with after the sentence, over many tries, and how
// often it changed.
struct Outcome {
    // Holds the distinct attitudes a ship ended with over all tries.
    std::set<int> Attitudes;
    // Counts the tries whose final attitude differs from the starting one.
    int Changed = 0;
};

// The rate tolerances below (0.04 and 0.03) are judged against this number of tries.
constexpr int Tries = 2000;

// Each try clears both ship tables, sets the counts to 1 with fighter slot 0 active, and adds one
// fresh ship. So every try starts with a ship that has no answer pending, and earlier tries cannot
// block later ones.
Outcome Talk(bool capital, uint8_t faction, int8_t attitude, uint8_t choice, const std::string& name = "") {
    Outcome o;
    for (int i = 0; i < Tries; i++) {
        Fighters.Fill(FighterRecord{});
        Capitals.Fill(CapitalRecord{});
        FighterCount = CapitalCount = 1;
        Fighters[0].Active = true;
        // The RadioTest helpers are named with their class because Talk is a free function, not a
        // fixture member.
        uint16_t s = capital ? RadioTest::Capital(faction, attitude, name) : RadioTest::Fighter(faction, attitude, name);
        // The ship is hailed under its own stored name, so a name given to Talk also takes part in
        // the reaction.
        ReactToHail(s, capital, choice, capital ? Capitals[s].Name : Fighters[s].Name);
        int after = capital ? Capitals[s].Attitude : Fighters[s].Attitude;
        o.Attitudes.insert(after);
        if (after != attitude) o.Changed++;
    }
    return o;
}

TEST_F(HailReactions, FactionsTakeTheirRemarksByBandThreeTimesInFour) {
    struct Case {
        const char* what;
        bool capital;
        uint8_t faction;
        int8_t attitude;
        uint8_t choice;
        int changedTo;  // the attitude when it changes; the entry's when never
    } cases[] = {
        {"neutral pirate, no hassles", false, 1, 0, 1, 5},
        {"neutral pirate, go home to mommy", false, 1, 0, 4, -5},
        {"neutral pirate, line 2", false, 1, 0, 2, 0},
        {"neutral pirate capital, line 3", true, 1, 10, 3, 15},
        {"friendly pirate, line 1", false, 1, 50, 1, 50},
        {"friendly pirate, line 4", false, 1, 50, 4, 45},
        {"hostile pirate, line 3", false, 1, -50, 3, -45},
        {"hostile pirate, line 1", false, 1, -50, 1, -50},
        {"hostile Grathuun, line 1", false, 2, -50, 1, -45},
        {"neutral Grathuun capital never", true, 2, 0, 3, 0},
        {"neutral Vessari, line 2", false, 3, 0, 2, 5},
        {"neutral Vessari capital never", true, 3, 0, 2, 0},
        {"friendly merchant, line 3", false, 4, 40, 3, 40},
        {"friendly merchant, line 4", false, 4, 40, 4, 35},
        {"neutral merchant capital, line 3", true, 4, 0, 3, 5},
        {"Kelvite never", false, 5, 0, 3, 0},
        {"neutral hunter, line 4", false, 6, 0, 4, -5},
        {"hostile militia, line 3", false, 7, -20, 3, -15},
        {"friendly militia at 122, line 4", false, 7, 122, 4, 117},
    };
    for (const Case& c : cases) {
        // Each case reseeds, so its rate comes from the same draws in every run.
        SeedRandom(7);
        Outcome o = Talk(c.capital, c.faction, c.attitude, c.choice);
        // A case that never changes must leave only the starting attitude in every one of the 2000
        // tries.
        if (c.changedTo == c.attitude) {
            EXPECT_EQ(std::set<int>{c.attitude}, o.Attitudes) << c.what;
            continue;
        }
        // A case that changes gives exactly two final values. Its rate must lie within 0.04 of
        // three in four, that is, between 1420 and 1580 changed tries out of 2000.
        EXPECT_EQ((std::set<int>{c.attitude, c.changedTo}), o.Attitudes) << c.what;
        EXPECT_NEAR(0.75, static_cast<double>(o.Changed) / Tries, 0.04) << c.what;
    }
}

TEST_F(HailReactions, AShipNamedForAFactionIsTakenForItTooEachMatchDrawingAndTheLaterDeciding) {
    // A merchant listed as "Pirate": the pirate's row raises it on line 1, but the
    // merchant's row (drawn after it) leaves it whenever its own draw takes it.
    SeedRandom(3);
    Outcome o = Talk(false, 4, 0, 1, "Pirate");
    EXPECT_EQ((std::set<int>{0, 5}), o.Attitudes);
    EXPECT_NEAR(0.75 * 0.25, static_cast<double>(o.Changed) / Tries, 0.03);
}

TEST_F(HailReactions, TheAnswerIsScheduledOnceAndASecondSentenceChangesNothing) {
    uint16_t s = Fighter(1, 0);
    // The first sentence schedules an answer with a countdown between 50 and 249 and sets
    // WillHail.
    ReactToHail(s, false, 1, "Pirate");
    uint8_t delay = Fighters[s].HailCountdown;
    EXPECT_TRUE(Fighters[s].WillHail);
    EXPECT_GE(delay, 50);
    EXPECT_LT(delay, 250);
    int8_t attitude = Fighters[s].Attitude;
    for (int i = 0; i < 50; i++) ReactToHail(s, false, 4, "Pirate");
    EXPECT_EQ(attitude, Fighters[s].Attitude);
    EXPECT_EQ(delay, Fighters[s].HailCountdown);
    // A ship without its pilot neither changes nor answers.
    uint16_t empty = Fighter(1, 0);
    Fighters[empty].PilotAboard = false;
    ReactToHail(empty, false, 1, "Pirate");
    // A countdown still at 0 means no answer was scheduled.
    EXPECT_EQ(0, Fighters[empty].HailCountdown);
}

TEST_F(HailReactions, DelaysAreFiftyTo249AndTheFriendlyWingmansFiftyTo149) {
    uint16_t ship = Fighter(1, 0);
    uint16_t capital = Capital(4, 0);
    uint16_t w = Fighter(6, 30, "Rick Dalton");
    WingmanHired = true;
    WingmanShip = w;
    std::set<int> ships, capitals, wingman;
    for (int i = 0; i < 3000; i++) {
        // The countdowns are cleared every round; otherwise the pending answer would block
        // rescheduling, as the previous test shows.
        Fighters[ship].HailCountdown = Capitals[capital].HailCountdown = Fighters[w].HailCountdown = 0;
        ReactToHail(ship, false, 2, "Pirate");
        ReactToHail(capital, true, 1, "Merchant");
        ReactToHail(w, false, 5, "Rick Dalton");
        ships.insert(Fighters[ship].HailCountdown);
        capitals.insert(Capitals[capital].HailCountdown);
        wingman.insert(Fighters[w].HailCountdown);
    }
    EXPECT_EQ(50, *ships.begin());
    EXPECT_EQ(249, *ships.rbegin());
    EXPECT_EQ(50, *capitals.begin());
    EXPECT_EQ(249, *capitals.rbegin());
    EXPECT_EQ(50, *wingman.begin());
    EXPECT_EQ(149, *wingman.rbegin());
}

TEST_F(HailReactions, AHostileShipTalkedRoundStopsAttackingAndItsEscortsWithIt) {
    // The militia leader at -20 attacks slot 0. The fighter escort follows it as a fighter; the
    // capital `wide` has the same target index but with TargetIsFighter false.
    uint16_t leader = Fighter(7, -20);
    Fighters[leader].Order = AttackOrder;
    Fighters[leader].Target = 0;
    Fighters[leader].TacticalOrder = BreakOffOrder;
    Fighters[leader].TacticalTarget = 0;
    uint16_t escort = Fighter(7, -60);
    Fighters[escort].Order = EscortWestOrder;
    Fighters[escort].Target = leader;
    Fighters[escort].TargetIsFighter = true;
    Fighters[escort].TacticalOrder = AttackOrder;
    Fighters[escort].TacticalTarget = 0;
    uint16_t wide = Capital(7, -60);
    Capitals[wide].Order = EscortWestOrder;
    Capitals[wide].Target = leader;
    Capitals[wide].TargetIsFighter = false;  // aimed at capital ship `leader`: not a follower
    Capitals[wide].TacticalOrder = AttackOrder;
    // Militia at -20 told line 3 rises to -15 three times in four: find a draw that does.
    for (uint32_t seed = 1; Fighters[leader].Attitude == -20; seed++) {
        SeedRandom(seed);
        Fighters[leader].HailCountdown = 0;
        ReactToHail(leader, false, 3, "Militia");
    }
    EXPECT_EQ(-15, Fighters[leader].Attitude);
    EXPECT_EQ(FreeFlightOrder, Fighters[leader].Order);
    EXPECT_EQ(NoTacticalOrder, Fighters[leader].TacticalOrder);
    // The escort takes the leader's new attitude (-15, up from -60) and drops its attack along
    // with the leader.
    EXPECT_EQ(-15, Fighters[escort].Attitude);
    EXPECT_EQ(NoTacticalOrder, Fighters[escort].TacticalOrder);
    // `wide` is aimed at capital index `leader`, a different ship, so it keeps -60 and goes on
    // attacking.
    EXPECT_EQ(-60, Capitals[wide].Attitude);
    EXPECT_EQ(AttackOrder, Capitals[wide].TacticalOrder);
}

TEST_F(HailReactions, AFleetShipKeepsItsAttitudeButItsFollowersTakeIt) {
    uint16_t leader = Capital(1, 0);
    Capitals[leader].FleetIndex = 3;
    uint16_t escort = Fighter(1, 40);
    Fighters[escort].Order = WideEscortNorthOrder;
    Fighters[escort].Target = leader;
    Fighters[escort].TargetIsFighter = false;
    // Over 40 tries the fleet ship's attitude stays 0 each time, yet each try still schedules an
    // answer.
    for (int i = 0; i < 40; i++) {
        Capitals[leader].HailCountdown = 0;
        ReactToHail(leader, true, 1, "Pirate");
        EXPECT_EQ(0, Capitals[leader].Attitude);
        EXPECT_GT(Capitals[leader].HailCountdown, 0);
    }
    // The escort starts at 40 and ends at 0, the fleet leader's attitude.
    EXPECT_EQ(0, Fighters[escort].Attitude);
}

TEST_F(HailReactions, ADisabledShipKeepsItsAttitudeButAnswers) {
    uint16_t s = Fighter(1, 0);
    Fighters[s].Disabled = true;
    for (int i = 0; i < 40; i++) {
        Fighters[s].HailCountdown = 0;
        ReactToHail(s, false, 1, "Pirate");
        EXPECT_EQ(0, Fighters[s].Attitude);
    }
    // Being disabled blocks the attitude change but not the answer.
    EXPECT_TRUE(Fighters[s].WillHail);
}

// ---- The hired wingman ----

struct WingmanOrders : RadioTest {
    uint16_t W = 0;
    // Hires a hunter (faction 6) at attitude 30 as the wingman, with formation off.
    void SetUp() override {
        RadioTest::SetUp();
        W = Fighter(6, 30, "Rick Dalton");
        WingmanHired = true;
        WingmanShip = W;
        WingmanInFormation = false;
    }
    void TearDown() override {
        WingmanInFormation = false;
        RadioTest::TearDown();
    }
    // Clears the countdown so the previous order's pending answer does not block this one, and
    // clears WingmanOrderAccepted so each check sees only this order's result.
    void Order(uint8_t choice) {
        Fighters[W].HailCountdown = 0;
        WingmanOrderAccepted = false;
        ReactToHail(W, false, choice, "Rick Dalton");
    }
};

// "Attack my target" (choice 2) is refused for factions 3, 4, 6 and 7 and accepted for 1, 2 and 5.
TEST_F(WingmanOrders, AttackMyTargetIsRefusedForTheLawAndHonestTrade) {
    struct Case {
        uint8_t faction;
        bool accepted;
    } cases[] = {{1, true}, {2, true}, {3, false}, {4, false}, {5, true}, {6, false}, {7, false}};
    for (const Case& c : cases) {
        uint16_t t = Fighter(c.faction, 0);
        Fighters[t].PlayerOwned = true;
        // Choice 2 acts on fighter slot 0's target.
        Fighters[0].Target = t;
        Fighters[0].TargetIsFighter = true;
        Fighters[W].TacticalOrder = NoTacticalOrder;
        Order(2);
        EXPECT_EQ(c.accepted, WingmanOrderAccepted) << int{c.faction};
        EXPECT_EQ(c.accepted ? uint8_t{AttackOrder} : NoTacticalOrder, Fighters[W].TacticalOrder) << int{c.faction};
        if (c.accepted) {
            EXPECT_EQ(t, Fighters[W].TacticalTarget);
        }
        // The target was marked PlayerOwned beforehand; only an accepted attack clears the mark.
        EXPECT_EQ(!c.accepted, Fighters[t].PlayerOwned) << int{c.faction};
    }
}

TEST_F(WingmanOrders, OrdersNeedingATargetDoNothingWithoutALiveOne) {
    uint16_t gone = Fighter(1, 0);
    Fighters[gone].Active = false;
    struct Case {
        const char* what;
        uint16_t target;
        bool isFighter;
    } cases[] = {{"none", NoShip, true},        {"past the table", 2000, true}, {"past the count", 40, true},
                 {"a wreck", gone, true},        {"himself", 0, true}};
    for (Case c : cases) {
        // W is known only after SetUp, so the "himself" case is filled in here.
        if (std::string(c.what) == "himself") c.target = W;
        Fighters[0].Target = c.target;
        Fighters[0].TargetIsFighter = c.isFighter;
        Fighters[W].Order = FreeFlightOrder;
        Fighters[W].TacticalOrder = NoTacticalOrder;
        Order(2);
        EXPECT_EQ(NoTacticalOrder, Fighters[W].TacticalOrder) << c.what;
        // Without a live target, choice 2 still counts as accepted but gives no tactical order,
        // and choice 4 leaves him in free flight.
        EXPECT_TRUE(WingmanOrderAccepted) << c.what;
        Order(4);
        EXPECT_EQ(FreeFlightOrder, Fighters[W].Order) << c.what;
    }
}

TEST_F(WingmanOrders, EngageProtectCoverAndFormOnWing) {
    uint16_t t = Capital(4, 20);
    Fighters[0].Target = t;
    Fighters[0].TargetIsFighter = false;
    // Choice 4 on a capital target makes him escort it: the order becomes EscortSouthEastOrder,
    // aimed at the capital.
    Order(4);
    EXPECT_EQ(EscortSouthEastOrder, Fighters[W].Order);
    EXPECT_EQ(t, Fighters[W].Target);
    EXPECT_FALSE(Fighters[W].TargetIsFighter);
    Fighters[W].TacticalOrder = AttackOrder;
    // Choice 7 forms him on the player's wing. He keeps the escort order, his target becomes
    // fighter 0, and his tactical order and target are cleared.
    Order(7);
    EXPECT_TRUE(WingmanInFormation);
    EXPECT_EQ(EscortSouthEastOrder, Fighters[W].Order);
    EXPECT_EQ(0, Fighters[W].Target);
    EXPECT_TRUE(Fighters[W].TargetIsFighter);
    EXPECT_EQ(NoTacticalOrder, Fighters[W].TacticalOrder);
    EXPECT_EQ(NoShip, Fighters[W].TacticalTarget);
    Order(5);
    EXPECT_FALSE(WingmanInFormation);
    PlayerShipType = 201;
    Capitals[0].Active = true;
    // With PlayerShipType at 201 and capital slot 0 active, choice 5 leaves him aimed at a capital
    // ship.
    Order(5);
    EXPECT_FALSE(Fighters[W].TargetIsFighter);
    // Choices 1 and 6 both break formation into free flight and count as accepted.
    for (uint8_t choice : {1, 6}) {
        WingmanInFormation = true;
        Order(choice);
        EXPECT_EQ(FreeFlightOrder, Fighters[W].Order);
        EXPECT_FALSE(WingmanInFormation);
        EXPECT_TRUE(WingmanOrderAccepted);
    }
}

// Disengage (choice 3) clears the fanatic flag and marks both of his targets PlayerOwned. Factions
// 1 and 4 then drop their attacks; factions 2 and 5 keep them. In every case the wingman clears
// all his own orders and targets.
TEST_F(WingmanOrders, DisengageLetsHisTargetsGoAndTheLawfulOnesLeaveOff) {
    struct Case {
        uint8_t faction;
        bool leavesOff;
    } cases[] = {{1, true}, {2, false}, {4, true}, {5, false}};
    for (const Case& c : cases) {
        uint16_t a = Fighter(c.faction, -50);
        uint16_t b = Capital(c.faction, -50);
        Fighters[a].Fanatic = true;
        Fighters[a].TacticalOrder = AttackOrder;
        Fighters[a].Order = BreakOffOrder;
        Capitals[b].Order = AttackOrder;
        Fighters[W].TacticalOrder = BreakOffOrder;
        Fighters[W].TacticalTarget = a;
        Fighters[W].TacticalTargetIsFighter = true;
        Fighters[W].Order = AttackOrder;
        Fighters[W].Target = b;
        Fighters[W].TargetIsFighter = false;
        Order(3);
        EXPECT_FALSE(Fighters[a].Fanatic);
        EXPECT_TRUE(Fighters[a].PlayerOwned);
        EXPECT_TRUE(Capitals[b].PlayerOwned);
        EXPECT_EQ(c.leavesOff ? NoTacticalOrder : uint8_t{AttackOrder}, Fighters[a].TacticalOrder) << int{c.faction};
        EXPECT_EQ(c.leavesOff ? FreeFlightOrder : BreakOffOrder, Fighters[a].Order) << int{c.faction};
        EXPECT_EQ(c.leavesOff ? FreeFlightOrder : AttackOrder, Capitals[b].Order) << int{c.faction};
        EXPECT_EQ(NoTacticalOrder, Fighters[W].TacticalOrder);
        EXPECT_EQ(NoShip, Fighters[W].TacticalTarget);
        EXPECT_EQ(FreeFlightOrder, Fighters[W].Order);
        EXPECT_EQ(NoShip, Fighters[W].Target);
    }
}

TEST_F(WingmanOrders, HisRenewalAnswerAndHisHostileMood) {
    // While an answer is awaited (state 2), choice 1 sets state 3 and choice 2 sets state 4.
    // ContractAnswer treats these states as accepted and declined.
    WingmanContractState = 2;
    Order(1);
    EXPECT_EQ(3, WingmanContractState);
    WingmanContractState = 2;
    Order(2);
    EXPECT_EQ(4, WingmanContractState);
    // Back to state 0 before the mood checks that follow.
    WingmanContractState = 0;
    // Hostile: talked round five times in six, and then he says nothing.
    int calmed = 0;
    // At -20 he calms in about five tries of six, roughly 1000 of 1200, with a margin of ±48. When
    // calmed he rises to -15 and schedules no answer.
    for (int i = 0; i < 1200; i++) {
        Fighters[W].Attitude = -20;
        Order(1);
        if (Fighters[W].Attitude == -15) {
            calmed++;
            EXPECT_EQ(0, Fighters[W].HailCountdown);
        } else {
            EXPECT_EQ(-20, Fighters[W].Attitude);
        }
    }
    EXPECT_NEAR(5.0 / 6, calmed / 1200.0, 0.04);
    Fighters[W].Attitude = -50;
    // At -50, choice 2 may lower him to -55, and it schedules an answer at least 50 frames away.
    Order(2);
    EXPECT_TRUE(Fighters[W].Attitude == -50 || Fighters[W].Attitude == -55);
    EXPECT_GE(Fighters[W].HailCountdown, 50);
}

// ---- The casino ship, a convoy and a quest ship ----

TEST_F(HailReactions, TheCasinoShipTakesAHoldUpAtOnceUnlessItsAnswerIsPending) {
    // The casino ship is set up in system 24 under the name "Lucky Lady" and must take capital
    // index 1.
    CurrentSystem = 24;
    uint16_t casino = Capital(4, 30, "Lucky Lady");
    ASSERT_EQ(1, casino);
    // A hold-up (choice 2) drops it from 30 straight to -20.
    ReactToHail(casino, true, 2, "Lucky Lady");
    EXPECT_EQ(-20, Capitals[casino].Attitude);
    Capitals[casino].Attitude = 30;
    // The first answer is still pending, so a second hold-up leaves the reset 30 alone.
    ReactToHail(casino, true, 2, "Lucky Lady");
    EXPECT_EQ(30, Capitals[casino].Attitude);
    std::set<int> seen;
    // From -30, with the countdown cleared, choices 1 and 2 only ever give -35, -30 or -25.
    for (int i = 0; i < 400; i++) {
        Capitals[casino].Attitude = -30;
        Capitals[casino].HailCountdown = 0;
        ReactToHail(casino, true, 1, "Lucky Lady");
        seen.insert(Capitals[casino].Attitude);
        Capitals[casino].Attitude = -30;
        Capitals[casino].HailCountdown = 0;
        ReactToHail(casino, true, 2, "Lucky Lady");
        seen.insert(Capitals[casino].Attitude);
    }
    EXPECT_EQ((std::set<int>{-35, -30, -25}), seen);
}

TEST_F(HailReactions, AJoinedConvoyChangesItsMannerOfFlight) {
    // Mission slot 4 is set to kind 7, and the ship is tagged with slot 4 and already contacted,
    // so it is treated as a joined convoy.
    PlayerMissionRecord& m = PlayerMissions[4];
    m = {};
    m.Kind = 7;
    uint16_t s = Fighter(4, 10, "Blue Heron");
    Fighters[s].MissionTag = 4;
    Fighters[s].MissionContacted = true;
    struct Case {
        uint8_t choice;
        uint16_t before, after;
    } cases[] = {{1, 16, 4}, {1, 18, 6}, {1, 19, 20}, {1, 5, 5}, {2, 4, 16}, {2, 6, 18}, {2, 20, 19}, {2, 19, 19}};
    for (const Case& c : cases) {
        Fighters[s].Order = c.before;
        Fighters[s].TacticalOrder = AttackOrder;
        Fighters[s].HailCountdown = 0;
        ReactToHail(s, false, c.choice, "Blue Heron");
        EXPECT_EQ(c.after, Fighters[s].Order) << int{c.choice} << " " << c.before;
        EXPECT_EQ(c.choice == 2 ? NoTacticalOrder : uint8_t{AttackOrder}, Fighters[s].TacticalOrder);
        EXPECT_EQ(10, Fighters[s].Attitude);
    }
}

TEST_F(HailReactions, AQuestShipTakesTheAnswerTheReplyLeadsTo) {
    QuestShipDialogues.Fill({});
    QuestShipDialogueRecord& d = QuestShipDialogues[2];
    d.ShipName = "NIGHT OWL";
    d.Lines = {"STEP 1", "SHIP: Who goes there?", "PLAYER: 2: A friend.", "PLAYER: 3: None of your business.",
               "/STEP", "STEP 2", "SHIP: Welcome.", "/STEP", "STEP 3", "SHIP: Then die!", "/STEP"};
    // LineCount must match the number of entries in Lines.
    d.LineCount = static_cast<uint16_t>(d.Lines.size());
    d.Step = 1;
    d.Line = 3;
    uint16_t s = Fighter(1, 0, "Night Owl");
    Fighters[s].MissionTag = 205;
    ReactToHail(s, false, 2, "Night Owl");
    // Reply 2 moves Line from 3 to 9, the "SHIP: Then die!" entry, while the attitude stays 0 and
    // an answer is scheduled.
    EXPECT_EQ(9, d.Line);
    EXPECT_EQ(0, Fighters[s].Attitude);
    EXPECT_GE(Fighters[s].HailCountdown, 50);
    // Not a quest ship by its tag: it talks as the pirate it is.
    Fighters[s].MissionTag = 0;
    Fighters[s].HailCountdown = 0;
    d.Line = 3;
    ReactToHail(s, false, 2, "Night Owl");
    EXPECT_EQ(3, d.Line);
    // The table is cleared again so later tests do not find this dialogue.
    QuestShipDialogues.Fill({});
}

}  // namespace
