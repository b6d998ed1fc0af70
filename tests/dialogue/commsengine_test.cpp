// The radio's frame step: reply delays, who speaks when, and what each kind of
// ship answers, with the orders mission ships take on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "casino/casinoship.h"
#include "dialogue/commsengine.h"
#include "dialogue/messageline.h"
#include "dialogue/shipreplies.h"
#include "dialogue/wingmen.h"
#include "missions/missionships.h"
#include "radiofixture.h"
#include "space/flightstate.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

using CommsEngine = RadioTest;

// A message has been typed out: the line is free again.
void LineFree() { MessageTypedChars = 0; }

// Three ships fall due in the same call. Fighter a is created before b, and fighters win over
// capital ships. Each call lets at most one ship speak, and only while MessageTypedChars is 0. A
// ship that loses keeps its countdown of 1 and speaks on a later free call. The speaker label is
// its faction's name in capitals: "MERCHANT" for faction 4 and "PIRATE" for faction 1.
TEST_F(CommsEngine, DueShipsSpeakOneAFrameFightersFirstLowerSlotsFirstAndOnlyOnAFreeLine) {
    uint16_t capital = Capital(4, 30);
    uint16_t a = Fighter(4, 30), b = Fighter(1, 30);
    Capitals[capital].HailCountdown = 1;
    Fighters[b].HailCountdown = 1;
    Fighters[a].HailCountdown = 1;
    UpdateComms();
    EXPECT_EQ(a, MessageSpeakerShip);
    EXPECT_FALSE(MessageSpeakerIsCapital);
    EXPECT_EQ("MERCHANT", MessageSpeaker);
    EXPECT_EQ(0, Fighters[a].HailCountdown);
    EXPECT_EQ(1, Fighters[b].HailCountdown);
    EXPECT_EQ(1, Capitals[capital].HailCountdown);
    for (int frame = 0; frame < 30; frame++) UpdateComms();  // the line is still being typed
    EXPECT_EQ(1, Fighters[b].HailCountdown);
    EXPECT_EQ(a, MessageSpeakerShip);
    // Zeroing MessageTypedChars is what lets the next call pick b. Without it, b would wait on
    // like it did through the 30 busy frames.
    LineFree();
    UpdateComms();
    EXPECT_EQ(b, MessageSpeakerShip);
    EXPECT_EQ("PIRATE", MessageSpeaker);
    LineFree();
    UpdateComms();
    EXPECT_EQ(capital, MessageSpeakerShip);
    EXPECT_TRUE(MessageSpeakerIsCapital);
    // A capital speaker's text colour is its radar colour, asked for with the capital flag set.
    EXPECT_EQ(RadarColour(true, capital), MessageColour);
}

// Worked timing: delay 3 leaves 2 after the first call, and the ship speaks in the second. Delays
// 1 and 2 both speak in call 1. Delay 250 speaks in call 249.
TEST_F(CommsEngine, ADelayOfNSpeaksInTheCallNMinusOneAndOneOrTwoInTheFirst) {
    struct Case {
        uint8_t delay;
        int call;
    } cases[] = {{1, 1}, {2, 1}, {3, 2}, {250, 249}};
    for (const Case& c : cases) {
        // The count is reset each case, so the ship of each case is made afresh.
        FighterCount = 1;
        uint16_t s = Fighter(3, 0);
        Fighters[s].HailCountdown = c.delay;
        LineFree();
        int spoke = 0;
        // The 260-call cap is above the largest delay of 250. The loop stops at the first call
        // whose message has begun typing, that is, MessageTypedChars became non-zero.
        for (int call = 1; call <= 260 && spoke == 0; call++) {
            UpdateComms();
            if (MessageTypedChars != 0) spoke = call;
        }
        EXPECT_EQ(c.call, spoke) << "delay " << int(c.delay);
    }
}

// Each of the four states freezes the countdown at 5 over 20 calls and keeps the ship silent. One
// call after the state is cleared, the countdown drops 5 to 4. An inactive ship's countdown stays
// at 4.
TEST_F(CommsEngine, ShipsInASequenceOrWithoutTheirPilotKeepTheirDelay) {
    struct Case {
        const char* name;
        // Captureless lambdas convert to this plain function pointer. With on set to true, the
        // lambda puts the ship into the state; for the pilot case, true means the pilot is absent.
        void (*set)(FighterRecord&, bool);
    } cases[] = {
        {"transferring", [](FighterRecord& s, bool on) { s.Transferring = on; }},
        {"jumping out", [](FighterRecord& s, bool on) { s.JumpingOut = on; }},
        {"landing", [](FighterRecord& s, bool on) { s.Landing = on; }},
        {"without its pilot", [](FighterRecord& s, bool on) { s.PilotAboard = !on; }},
    };
    for (const Case& c : cases) {
        uint16_t s = Fighter(4, 0);
        Fighters[s].HailCountdown = 5;
        c.set(Fighters[s], true);
        for (int call = 0; call < 20; call++) UpdateComms();
        EXPECT_EQ(5, Fighters[s].HailCountdown) << c.name;
        EXPECT_EQ(0, MessageTypedChars) << c.name;
        c.set(Fighters[s], false);
        UpdateComms();
        EXPECT_EQ(4, Fighters[s].HailCountdown) << c.name;
        Fighters[s].Active = false;  // gone: skipped, its answer lost
        for (int call = 0; call < 10; call++) UpdateComms();
        EXPECT_EQ(4, Fighters[s].HailCountdown) << c.name;
    }
}

// 200 forced answers from one ship. Every draw must come from {1, 2, 3}, all three must appear,
// and no two consecutive draws may match.
TEST_F(CommsEngine, TwoAnswersInARowNeverDrawTheSameVariant) {
    uint16_t s = Fighter(4, 30);
    std::vector<uint8_t> drawn;
    for (int turn = 0; turn < 200; turn++) {
        Fighters[s].HailCountdown = 1;
        LineFree();
        UpdateComms();
        drawn.push_back(LastReplyVariant);
    }
    std::set<uint8_t> seen(drawn.begin(), drawn.end());
    EXPECT_EQ((std::set<uint8_t>{1, 2, 3}), seen);
    for (size_t i = 1; i < drawn.size(); i++) ASSERT_NE(drawn[i - 1], drawn[i]) << "turn " << i;
    // The line follows the variant.
    const char* friendly[] = {"How's the going, friend?", "Good to see a friendly ship.", "How's the business treating you?"};
    // Variant v selects friendly[v - 1]. These are faction 4's lines at attitude 30, the same line
    // the reply table gives for variant 2.
    EXPECT_EQ(friendly[drawn.back() - 1], MessageText);
}

// Band edges traced from the cases: faction 1 is hostile at -20 but not at -19, and switches again
// between 19 and 20. Attitudes beyond ±125 and factions 0 or 8 give an empty line. PlayerGender 1
// yields "flyboy" and 0 yields "flygirl".
TEST_F(CommsEngine, RepliesGoByFactionBandVariantAndTheGenderOfThePlayer) {
    struct Case {
        uint8_t faction;
        int attitude;
        uint8_t variant;
        bool capital;
        uint8_t gender;
        const char* line;
    } cases[] = {
        {1, -20, 1, false, 1, "You're finished, flyboy!"},
        {1, -20, 1, false, 0, "You're finished, flygirl!"},
        {1, -19, 1, false, 0, "Forget this meet happened, we got no problem."},
        {1, 19, 3, false, 1, "Not looking for trouble, ace."},
        {1, 20, 2, false, 1, "Catch you on the next run."},
        {2, 125, 2, false, 0, "Monkey-girl, you make me laugh!"},
        {2, 0, 1, false, 1, "I have no time to dally with you, monkey-boy."},
        {2, -125, 3, true, 1, "I shall mount your bones in my hall!"},
        {3, 0, 2, true, 1, "We have you on our screens. Continue on course."},
        {3, -50, 1, false, 1, "We've accessed your file, pirate. You're dead."},
        {4, 30, 2, false, 1, "Good to see a friendly ship."},
        {4, -30, 3, true, 1, "What are you trying to do, scare away my business?"},
        {5, 100, 1, false, 1, "Traitor to humanity, feel our wrath!"},
        {5, -100, 3, true, 1, "Repent, technophile, and accept our judgement!"},
        {6, 0, 2, false, 0, "Just smoking out a little game, flygirl."},
        {6, -20, 1, false, 1, "Killing you will put me in the black, flyboy!"},
        {7, 40, 3, false, 1, "Let me know if you hit trouble in my quad."},
        {7, 40, 3, true, 1, ""},  // capital ships have no militia lines
        {4, 126, 1, false, 1, ""},  // beyond every band
        {4, -126, 1, false, 1, ""},
        {0, 0, 1, false, 1, ""},
        {8, 0, 1, false, 1, ""},
    };
    // Gender is global state read by ShipReplyLine, so it is set before every call.
    for (const Case& c : cases) {
        PlayerGender = c.gender;
        EXPECT_EQ(c.line, ShipReplyLine(c.faction, c.attitude, c.variant, c.capital))
            << "faction " << int(c.faction) << " attitude " << c.attitude << " variant " << int(c.variant);
    }
}

// A militia capital at attitude 40 has an empty line in the reply table. It still spends its turn:
// countdown 0 and a fresh variant. Because nothing was typed, the fighter can speak on the very
// next call without LineFree.
TEST_F(CommsEngine, AShipWithoutALineSaysNothingButItsTurnIsSpent) {
    uint16_t c = Capital(7, 40);  // a militia capital ship
    uint16_t f = Fighter(4, 30);
    Capitals[c].HailCountdown = 1;
    // Seeding 2 makes a changed value proof that a draw happened, since consecutive draws never
    // repeat.
    LastReplyVariant = 2;
    UpdateComms();
    EXPECT_EQ(0, Capitals[c].HailCountdown);
    EXPECT_NE(2, LastReplyVariant);  // drawn all the same
    EXPECT_EQ(0, MessageTypedChars);
    Fighters[f].HailCountdown = 1;  // the line stayed free for the next ship
    UpdateComms();
    EXPECT_EQ(f, MessageSpeakerShip);
}

// Any ban overrides attitude and variant, with "day" for 1 and "days" otherwise. With no ban, -19
// still greets and -20 warns. Attitude 126 gives nothing.
TEST_F(CommsEngine, TheCasinoShipGreetsWarnsOrTellsOfTheBan) {
    struct Case {
        uint8_t banDays;
        int attitude;
        uint8_t variant;
        const char* line;
    } cases[] = {
        {1, 30, 1, "You're banned from the casino for 1 day."},
        {3, -50, 2, "You're banned from the casino for 3 days."},
        {0, -19, 1, "Everybody's welcome at the Lucky Lady casino!"},
        {0, 125, 3, "No minors, dogs or weapons allowed. Ten drinks minimum."},
        {0, -20, 2, "You're pushing your luck."},
        {0, -125, 3, "We'll add you helmet to our wall."},
        {0, 126, 1, ""},
    };
    for (const Case& c : cases) {
        CasinoBanDays = c.banDays;
        EXPECT_EQ(c.line, CasinoShipLine(c.attitude, c.variant)) << int(c.banDays) << " " << c.attitude;
    }
    // In its system, capital ship 1 under its name speaks its own lines.
    CasinoBanDays = 0;
    CurrentSystem = 24;
    // Faction 9 lies outside ShipReplyLine's factions. The casino ship's text comes from
    // CasinoShipLine, and its speaker is the ship name in capitals.
    uint16_t lady = Capital(9, -30, "Lucky Lady");
    Capitals[lady].HailCountdown = 1;
    UpdateComms();
    EXPECT_EQ("LUCKY LADY", MessageSpeaker);
    EXPECT_EQ(CasinoShipLine(-30, LastReplyVariant), MessageText);
    CasinoShipAfloat = false;  // gone from the game, a ship of that name is nobody's casino
    Capitals[lady].HailCountdown = 1;
    LineFree();
    // Clearing the text first means an empty result proves nothing was said.
    MessageText.clear();
    UpdateComms();
    EXPECT_EQ("", MessageText);
}

// Each case is checked by collecting 80 answers into a set and requiring it to equal the expected
// set exactly. So every listed line must be drawn and no other line may be.
TEST_F(CommsEngine, TheHiredWingmanAcknowledgesRefusesTurnsOnThePlayerOrEndsHisContract) {
    uint16_t w = Fighter(6, 30, "Rick Dalton");
    WingmanHired = true;
    WingmanShip = w;
    const std::set<std::string> acks = {"Copy that.",          "You got it.",       "Sure thing.", "Affirmative.",
                                        "Whatever you say, boss.", "You're the boss.", "Consider it done.",
                                        "No problem.",         "My pleasure.",      "Understood."};
    const std::set<std::string> refusals = {"Sorry, can't do that.", "That's a negative.", "Don't ask me to do that.",
                                            "I'm a mercenary, not a criminal.", "What do you think I am? A pirate?"};
    const std::set<std::string> hostile = {"I knew you were trouble...", "I'll show you just how good I am!",
                                           "You'll regret the day you hired me!", "What is it with you people?",
                                           "Our business relationship ends here."};
    struct Case {
        const char* name;
        int8_t attitude;
        bool accepted;
        uint8_t state;
        const std::set<std::string>* lines;
        uint8_t stateAfter;
    } cases[] = {
        {"an order obeyed", 30, true, 0, &acks, 0},
        {"an order refused", -19, false, 0, &refusals, 0},
        {"hostile", -20, true, 0, &hostile, 0},
        {"hostile while his time is up", -20, true, 1, &hostile, 1},
    };
    for (const Case& c : cases) {
        std::set<std::string> heard;
        for (int turn = 0; turn < 80; turn++) {
            Fighters[w].Attitude = c.attitude;
            WingmanOrderAccepted = c.accepted;
            WingmanContractState = c.state;
            Fighters[w].HailCountdown = 1;
            LineFree();
            UpdateComms();
            heard.insert(MessageText);
            ASSERT_EQ("RICK DALTON", MessageSpeaker) << c.name;
            ASSERT_EQ(c.stateAfter, WingmanContractState) << c.name;
        }
        EXPECT_EQ(*c.lines, heard) << c.name;
    }
    // His time is up: he says so and the contract is over.
    Fighters[w].Attitude = 30;
    WingmanContractState = 1;
    Fighters[w].HailCountdown = 1;
    LineFree();
    UpdateComms();
    EXPECT_EQ("Time's up. Good luck!", MessageText);
    EXPECT_EQ(100, WingmanContractState);
    // Past his contract he answers as the hunter he is.
    Fighters[w].HailCountdown = 1;
    LineFree();
    UpdateComms();
    // After the contract, he is answered like any faction 6 fighter at his attitude.
    EXPECT_EQ(ShipReplyLine(6, 30, LastReplyVariant, false), MessageText);
}

// ---- Mission ships ----

struct MissionAnswers : RadioTest {
    // Missions and nav points are global, so they are cleared both before and after each test to
    // keep cases from leaking.
    void SetUp() override {
        RadioTest::SetUp();
        ActiveMissions.Fill(0);
        for (NavPointRecord& n : NavPoints) n = {};
        NavPointCount = 0;
    }
    void TearDown() override {
        ActiveMissions.Fill(0);
        for (NavPointRecord& n : NavPoints) n = {};
        NavPointCount = 0;
        RadioTest::TearDown();
    }
    // Every call rewrites the same record, PlayerMissions[4]. A reference held from an earlier
    // call therefore sees the new kind and names.
    PlayerMissionRecord& Mission(uint8_t kind, const std::string& name1 = "Blue Heron", const std::string& name2 = "") {
        PlayerMissionRecord& m = PlayerMissions[4];
        m = {};
        m.Kind = kind;
        m.Name1 = name1;
        m.Name2 = name2;
        return m;
    }
    // A mission ship of mission 4 due to answer.
    static uint16_t MissionFighter(uint8_t faction, const std::string& name, int8_t attitude = 0) {
        uint16_t s = Fighter(faction, attitude, name);
        // MissionTag 4 ties the ship to PlayerMissions[4]; ships without it are ignored by the
        // mission code under test.
        Fighters[s].MissionTag = 4;
        return s;
    }
    static uint16_t MissionCapital(uint8_t faction, const std::string& name, int8_t attitude = 0) {
        uint16_t s = Capital(faction, attitude, name);
        Capitals[s].MissionTag = 4;
        return s;
    }
    // Makes the ship due and frees the line, then runs one call. Because the text is cleared
    // first, an empty return means the ship stayed silent.
    static std::string Answer(uint16_t slot, bool isCapital = false) {
        if (isCapital)
            Capitals[slot].HailCountdown = 1;
        else
            Fighters[slot].HailCountdown = 1;
        LineFree();
        MessageText.clear();
        UpdateComms();
        return MessageText;
    }
};

// The table traces the contact rules case by case. An attitude of -20 fails while -19 passes.
// Names are matched case-sensitively. A completed mission never contacts. An earlier contact
// blocks kinds 3 and 60 but not 7 or 55. Kind 7 accepts any name. Kind 59 needs faction 6. Kinds
// 102, 104 and 108 match Name2 ("Grey Owl"), not Name1.
TEST_F(MissionAnswers, AMissionContactNeedsItsNameAGoodEnoughAttitudeAndAnUnfinishedMission) {
    struct Case {
        uint8_t kind;
        const char* name;
        int8_t attitude;
        uint8_t faction;
        bool contacted;
        bool done;
        bool contact;
    } cases[] = {
        {3, "Blue Heron", -19, 4, false, false, true},  {3, "Blue Heron", -20, 4, false, false, false},
        {3, "Blue heron", 0, 4, false, false, false},   {3, "Blue Heron", 0, 4, true, false, false},
        {3, "Blue Heron", 0, 4, false, true, false},    {7, "Anyone", 0, 4, true, false, true},
        {55, "Blue Heron", 0, 4, true, false, true},    {56, "Other", 0, 4, false, false, false},
        {59, "Hunter", 0, 6, false, false, true},       {59, "Hunter", 0, 4, false, false, false},
        {60, "Hunter", 0, 6, true, false, false},       {102, "Grey Owl", 0, 4, false, false, true},
        {104, "Blue Heron", 0, 4, false, false, false},  {108, "Grey Owl", 10, 4, false, false, true},
        {51, "Blue Heron", 0, 4, false, false, false},
    };
    for (const Case& c : cases) {
        PlayerMissionRecord& m = Mission(c.kind, "Blue Heron", "Grey Owl");
        m.Completed = c.done;
        uint16_t s = MissionFighter(c.faction, c.name, c.attitude);
        Fighters[s].MissionContacted = c.contacted;
        EXPECT_EQ(c.contact, IsMissionContact(false, s, c.name)) << "kind " << int(c.kind) << " " << c.name;
    }
    // Slots the test never set up are no contact, whether fighter or capital.
    EXPECT_FALSE(IsMissionContact(false, 900, "Blue Heron"));
    EXPECT_FALSE(IsMissionContact(true, 600, "Blue Heron"));
}

TEST_F(MissionAnswers, ADeliveryShipStopsForTheTransferUnlessItIsFighting) {
    // Kinds 104 and 108 look for the ship under Name2, so "Blue Heron" is moved there.
    for (uint8_t kind : {3, 5, 6, 104, 108}) {
        bool second = kind >= 104;
        Mission(kind, second ? "Ann/Roe/1/2/2" : "Blue Heron", second ? "Blue Heron" : "");
        uint16_t s = MissionFighter(4, "Blue Heron");
        // While the order is 3, the ship only answers with a busy line and keeps that order. Once
        // the order is 1, it gets order 20 aimed at fighter 0.
        Fighters[s].Order = 3;
        std::string busy = Answer(s);
        EXPECT_TRUE(busy == "I'm kinda busy... Mind lending a hand?" || busy == "I've got my hands full at the moment..." ||
                    busy == "You're gonna have to wait until I finish up here...")
            << int(kind) << ": " << busy;
        EXPECT_EQ(3, Fighters[s].Order);
        Fighters[s].Order = 1;  // the fight is over
        EXPECT_EQ("Decrease speed to zero and prepare for transfer.", Answer(s)) << int(kind);
        EXPECT_EQ(20, Fighters[s].Order);
        EXPECT_EQ(0, Fighters[s].Target);
        EXPECT_TRUE(Fighters[s].TargetIsFighter);
        EXPECT_EQ("BLUE HERON", MessageSpeaker);
    }
}

// Hailing any convoy member, here the second, sets the whole convoy going. Each member gets
// contacted, order 6 and target 3, and ActiveMissions[1] becomes 4.
TEST_F(MissionAnswers, AConvoySetsOffForItsBaseWithItsShipsAndThenOnlyAcknowledges) {
    PlayerMissionRecord& m = Mission(7);
    m.Params[2] = 3;  // the destination nav point
    uint16_t lead = MissionFighter(4, "Convoy 1");
    uint16_t second = MissionFighter(4, "Convoy 2");
    uint16_t big = MissionCapital(4, "Convoy 3");
    uint16_t stranger = Fighter(1, 0, "Pirate");  // took the slot of a lost convoy ship
    // The convoy list pairs a ship slot with a type value: Params[4] with Amounts[3], then
    // Params[6]/[7], [8]/[9], [10]/[11] and [12]/[13].
    m.Params[4] = lead;
    m.Amounts[3] = 1;  // the first ship's type: a fighter class
    m.Params[6] = second;
    m.Params[7] = 2;
    m.Params[8] = big;
    m.Params[9] = 202;
    m.Params[10] = stranger;
    m.Params[11] = 1;
    m.Params[12] = 0;  // an empty entry
    m.Params[13] = 1;
    EXPECT_EQ("Great! Let's get moving...", Answer(second));
    for (uint16_t s : {lead, second}) {
        EXPECT_TRUE(Fighters[s].MissionContacted) << s;
        EXPECT_EQ(6, Fighters[s].Order) << s;
        EXPECT_EQ(3, Fighters[s].Target) << s;
    }
    EXPECT_TRUE(Capitals[big].MissionContacted);
    EXPECT_EQ(6, Capitals[big].Order);
    // The stranger sits in a listed slot but has no MissionTag, so it keeps order 0 and target
    // NoShip.
    EXPECT_FALSE(Fighters[stranger].MissionContacted);
    EXPECT_EQ(0, Fighters[stranger].Order);
    EXPECT_EQ(NoShip, Fighters[stranger].Target);
    EXPECT_EQ(4, ActiveMissions[1]);
    // Hailed again: a short acknowledgement, the orders untouched.
    Fighters[second].Order = 16;
    std::string again = Answer(second);
    EXPECT_TRUE(again == "Copy that." || again == "You got it." || again == "Sure thing." || again == "Affirmative." ||
                again == "Understood.")
        << again;
    EXPECT_EQ(16, Fighters[second].Order);
}

// With type 203, the capital convoy ship receives order 18 instead of 6, while the convoy's
// fighter still gets 6.
TEST_F(MissionAnswers, AConvoysCapitalShipLandsWithoutEngaging) {
    PlayerMissionRecord& m = Mission(7);
    m.Params[2] = 2;
    uint16_t big = MissionCapital(4, "Convoy 1");
    uint16_t small = MissionFighter(4, "Convoy 2");
    m.Params[4] = big;
    m.Amounts[3] = 203;
    m.Params[6] = small;
    m.Params[7] = 1;
    EXPECT_EQ("Great! Let's get moving...", Answer(big, true));
    EXPECT_EQ(18, Capitals[big].Order);
    EXPECT_EQ(6, Fighters[small].Order);
}

// Kind 55 heads for nav point Params[2]. Nav point 2 is a jump point and gives order 17; nav point
// 3 is not and gives 18. Kind 56 takes order 19 and targets Params[7] (9) as a non-fighter.
TEST_F(MissionAnswers, AnEscortedShipSetsOffForItsDestinationOrItsRendezvous) {
    NavPointCount = 3;
    NavPoints[2].IsJumpPoint = true;
    NavPoints[3].IsJumpPoint = false;
    struct Case {
        uint8_t kind;
        uint16_t param2;
        uint8_t order;
    } cases[] = {{55, 2, 17}, {55, 3, 18}, {56, 0, 19}};
    for (const Case& c : cases) {
        PlayerMissionRecord& m = Mission(c.kind);
        m.Params[2] = c.param2;
        m.Params[7] = 9;
        m.Params[8] = 203;
        uint16_t s = MissionFighter(4, "Blue Heron");
        EXPECT_EQ("Great! Let's get moving...", Answer(s)) << int(c.kind);
        EXPECT_EQ(c.order, Fighters[s].Order) << int(c.kind);
        EXPECT_EQ(c.kind == 56 ? 9 : c.param2, Fighters[s].Target);
        if (c.kind == 56) {
            EXPECT_FALSE(Fighters[s].TargetIsFighter);
        }
        EXPECT_TRUE(Fighters[s].MissionContacted);
        // A repeat hail answers with some other non-empty line and leaves the order at 4.
        Fighters[s].Order = 4;
        std::string again = Answer(s);
        EXPECT_FALSE(again.empty());
        EXPECT_NE("Great! Let's get moving...", again);
        EXPECT_EQ(4, Fighters[s].Order) << "not set again";
        uint16_t other = MissionFighter(4, "Someone Else");
        Answer(other);
        EXPECT_EQ(0, Fighters[other].Order) << "another name is no contact";
    }
}

// For kind 59, every tagged faction 6 "Hunter", fighter or capital, receives nav point 5's
// coordinates and is marked contacted. Hailing with a fighter leaves the tagged pirate untouched.
TEST_F(MissionAnswers, TheRaidsHuntersSetOffUnderTheNameHunter) {
    NavPointCount = 6;
    NavPoints[5].X = 31000;
    NavPoints[5].Y = 32000;
    // Capturing this gives the lambda access to Mission. Since Mission always returns
    // PlayerMissions[4], m keeps pointing at the record that raid() resets.
    auto raid = [this]() -> PlayerMissionRecord& {
        PlayerMissionRecord& r = Mission(59);
        r.Params[3] = 1;  // the raid's enemies: pirates
        r.Params[4] = 0;
        r.Params[5] = 5;
        return r;
    };
    PlayerMissionRecord& m = raid();
    uint16_t hunter = MissionFighter(6, "Hunter");
    uint16_t partner = MissionCapital(6, "Hunter");
    uint16_t enemy = MissionFighter(1, "Pirate");
    uint16_t stranger = Fighter(6, 0, "Hunter");
    EXPECT_EQ("You bet! Let's go score some kills!", Answer(hunter));
    EXPECT_EQ("HUNTER", MessageSpeaker);
    EXPECT_TRUE(m.StepDone[1]);
    EXPECT_EQ(4, Fighters[hunter].Order);
    EXPECT_EQ(31000, Fighters[hunter].WaypointX);
    EXPECT_EQ(32000, Capitals[partner].WaypointY);
    EXPECT_TRUE(Capitals[partner].MissionContacted);
    EXPECT_FALSE(Fighters[enemy].MissionContacted);
    EXPECT_EQ(0, Fighters[stranger].Order);
    // Every nav point cleared: nothing is left to hunt.
    m.StepDone[3] = true;
    uint16_t late = MissionFighter(6, "Hunter");
    EXPECT_EQ("Looks like you already cleaned up...", Answer(late));
    EXPECT_FALSE(IsMissionOpen(4)) << "a joined raid with every point cleared is complete";
    // A capital ship of the party always says it is going, and takes the enemies along too.
    raid();
    uint16_t lead = MissionCapital(6, "Hunter");
    Fighters[enemy].MissionContacted = false;
    EXPECT_EQ("You bet! Let's go score some kills!", Answer(lead, true));
    EXPECT_TRUE(Fighters[enemy].MissionContacted);
    // With StepDone[1] unset and StepDone[3] set, the reply stays the same but nobody is marked
    // contacted.
    m.StepDone[1] = false;  // not yet joined: the raid stays open with nothing to hunt
    m.StepDone[3] = true;
    uint16_t last = MissionCapital(6, "Hunter");
    EXPECT_EQ("You bet! Let's go score some kills!", Answer(last, true));
    EXPECT_FALSE(Capitals[last].MissionContacted) << "none left: nobody is sent";
}

// Kind 60 sends only fighters named "Hunter" to nav point Params[2]. The tagged faction 2 capital
// is not contacted. StepDone[2] switches the reply to the one saying the hunt is finished.
TEST_F(MissionAnswers, TheCapitalShipHuntSendsTheHuntersFightersOnly) {
    NavPointCount = 4;
    NavPoints[4].X = 12345;
    PlayerMissionRecord& m = Mission(60);
    m.Params[2] = 4;
    uint16_t hunter = MissionFighter(6, "Hunter");
    uint16_t wing = MissionFighter(6, "Hunter");
    uint16_t target = MissionCapital(2, "Grathuun");
    EXPECT_EQ("You bet! Let's go bag the big one!", Answer(hunter));
    EXPECT_TRUE(m.StepDone[1]);
    EXPECT_EQ(12345, Fighters[wing].WaypointX);
    EXPECT_TRUE(Fighters[wing].MissionContacted);
    EXPECT_FALSE(Capitals[target].MissionContacted);
    m.StepDone[2] = true;
    uint16_t late = MissionFighter(6, "Hunter");
    EXPECT_EQ("You already took care of it...", Answer(late));
    // A capital ship says nothing of the hunt and changes nothing.
    m.StepDone[1] = m.StepDone[2] = false;
    uint16_t big = MissionCapital(6, "Hunter");
    EXPECT_EQ("", Answer(big, true));
    EXPECT_FALSE(m.StepDone[1]);
    EXPECT_EQ(0, Capitals[big].HailCountdown);
}

// Kind 102 is finished by a single hail of Name2's ship. Afterwards that ship is no longer a
// contact, because the mission is completed.
TEST_F(MissionAnswers, AMessageToAShipIsReceivedAndTheMissionCompleted) {
    PlayerMissionRecord& m = Mission(102, "Ann/Roe/1/2/2", "Grey Owl");
    uint16_t s = MissionFighter(4, "Grey Owl");
    EXPECT_EQ("Message received.", Answer(s));
    EXPECT_TRUE(m.StepDone[1]);
    EXPECT_TRUE(m.Completed);
    EXPECT_TRUE(Fighters[s].MissionContacted);
    EXPECT_FALSE(IsMissionContact(false, s, "Grey Owl"));
}

}  // namespace
