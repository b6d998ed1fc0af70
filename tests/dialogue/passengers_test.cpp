// The people of running missions and everybody else on foot, played with keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/bystanders.h"
#include "dialogue/missioncontacts.h"
#include "inputscript.h"
#include "onfoot/landingpassengers.h"
#include "platform/random.h"
#include "talkscript.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/starmap.h"

namespace {

// The player's questions that check the person's identity. The test accepts any of them.
const std::vector<std::string> IdentityQuestions = {"You're Noor Vance, right?", "Is your name Noor Vance?",
                                                    "I'm looking for Noor Vance. Is that you?"};
// Any one of these replies may answer.
const std::vector<std::string> IdentityAnswers = {"Who are you?", "Who's asking?", "Who wants to know?", "Maybe.", "That's right."};

// Character 1 is the person the player talks to, in colour 9.
struct PeopleTalk : TalkTest {
    void SetUp() override {
        TalkTest::SetUp();
        // Character 0 is the player. Both characters are present, and character 1 speaks in colour
        // 9.
        Characters.assign(2, CharacterRecord{});
        Characters[0].Present = Characters[1].Present = true;
        Characters[1].Colour = 9;
        CharacterCount = 2;
        PlayerMissions.Fill({});
        ActiveMissions.Fill(0);
        for (uint16_t& units : CargoUnits) units = 0;
        PlayerCredits = 0;
        // Gender 1 is the one the police lines below answer with "sir".
        PlayerGender = 1;
    }
    void TearDown() override {
        PlayerMissions.Fill({});
        ActiveMissions.Fill(0);
        for (uint16_t& units : CargoUnits) units = 0;
        // Back to the player alone, so later suites start from one character.
        Characters.assign(1, CharacterRecord{});
        CharacterCount = 1;
        TalkTest::TearDown();
    }
    PlayerMissionRecord& Mission(uint8_t kind) {
        // Always fills slot 3 and makes it the only active mission. The reference it returns lets
        // a case adjust the record.
        PlayerMissionRecord& m = PlayerMissions[3];
        m = {};
        m.Kind = kind;
        m.Name1 = "Oskar/Fenn/0/1/1";
        m.Name2 = "Noor/Vance/1/1/1";
        // The payment: 700.
        m.Amounts[1] = 700;
        ActiveMissions.Fill(0);
        AddActiveMission(3);
        return m;
    }
    void Talk(std::vector<ScriptStepRecord> steps, const std::string& label = "") {
        // Talks with character 1 about the mission in slot 3.
        Play(std::move(steps), [] { TalkToPassenger(3, 1); }, label);
    }
};

TEST_F(PeopleTalk, MessagesAndItemsAreDeliveredToTheNamedPerson) {
    Mission(MessageToPersonKind).Text = "the eagle has landed";
    // The delivery line quotes the sender from Name1 and the text from the record.
    Talk({ISayOneOf(IdentityQuestions), HeSaysOneOf(IdentityAnswers), ISay("Oskar Fenn says 'the eagle has landed'."),
          HeSays("Ok. Thank you for delivering the message.")},
         "message");
    EXPECT_TRUE(PlayerMissions[3].Completed);
    // With Name1 now Ilse Marr, the thanks refer to "her".
    Mission(ItemToPersonKind).Name1 = "Ilse/Marr/1/1/1";
    Talk({ISayOneOf(IdentityQuestions), HeSaysOneOf(IdentityAnswers), ISay("I have an item for you from Ilse Marr."),
          HeSays("Thanks. I'll let her know I've received it.")},
         "item");
    EXPECT_TRUE(PlayerMissions[3].Completed);
}

TEST_F(PeopleTalk, TheReceiverOfCargoTakesTheWholeLoadOnly) {
    struct Case {
        uint16_t carried;
        std::string answer;
        uint16_t left;
        bool done;
    } cases[] = {
        {12, "I need 20 units. You've only got 12!", 12, false},
        {0, "What're you trying to pull? You haven't got any ", 0, false},
        {25, "Great! Here's your payment. I'll have my men unload the ", 5, true},
    };
    for (const Case& c : cases) {
        PlayerMissionRecord& m = Mission(SmuggleToPersonKind);
        // Commodity 9 is wanted, 20 units of it.
        m.Params[5] = 9;
        m.Amounts[2] = 20;
        CargoUnits[9] = c.carried;
        Talk({ISayOneOf(IdentityQuestions), HeSaysOneOf(IdentityAnswers), ISay("I have some "), HeSays(c.answer)},
             std::to_string(c.carried));
        EXPECT_EQ(c.left, CargoUnits[9]) << c.carried;
        EXPECT_EQ(c.done, PlayerMissions[3].Completed) << c.carried;
    }
    // A commodity code past the hold's forty is never carried.
    for (uint16_t code : {0, 41, 250}) {
        PlayerMissionRecord& m = Mission(SmuggleToPersonKind);
        m.Params[5] = code;
        m.Amounts[2] = 20;
        CargoUnits[9] = 25;
        Talk({ISayOneOf(IdentityQuestions), HeSaysOneOf(IdentityAnswers), ISay("I have some"),
              HeSays("What're you trying to pull? You haven't got any")},
             "code " + std::to_string(code));
        EXPECT_FALSE(PlayerMissions[3].Completed) << code;
    }
}

TEST_F(PeopleTalk, CaptivesPassengersAndRescuedPilotsEachHaveTheirLines) {
    Mission(BountyAliveKind);
    Talk({HeSaysOneOf({"I'll make sure you regret capturing me!", "Let me go! Now!", "You have no idea who you're messing with!",
                       "When I get free, I'm gonna cut you up!", "This is the last mistake you'll ever make!"})},
         "captive");
    Mission(PassengerJobKind);
    // A woman, so the passenger's own lines can say "busy woman". Twelve seeds each must give one
    // line of this set.
    Characters[1].IsMale = false;
    for (uint32_t seed = 1; seed <= 12; seed++) {
        SeedRandom(seed);
        Talk({HeSaysOneOf({"Let's get moving. I haven't got all day.", "You're not getting paid to waste my time.",
                           "I sure hope it doesn't take too long to get there. I'm a busy woman, you know.",
                           "I'm in need of transport, not conversation.",
                           "Let me know when we get there. Beyond that, stay out of my way."})},
             "passenger");
    }
    Mission(SmuggleToShipKind);
    // A load for a ship gives an empty script: talking on foot says nothing.
    Talk({}, "a load for a ship: nothing said on foot");
    // The pilot blames the same attackers for one mission whatever came before.
    PlayerMissionRecord& m = Mission(RescuePilotKind);
    m.Id = 4321;
    std::string blamed;
    for (uint32_t seed = 1, heard = 0; heard < 3 && seed < 400; seed++) {
        SeedRandom(seed);
        // Keeps only seeds whose first Random(5) is 4, the draw that leads to the attacker line.
        // It reseeds so the talk sees the same draws, for up to 399 seeds.
        if (Random(5) != 4) continue;
        SeedRandom(seed);
        int which = -1;
        Talk({HeSaysOneOf({"Those damn kelvites came", "Those damn Grathuun came", "Those damn pirates came"}, &which)},
             "attackers");
        std::string now = std::to_string(which);
        if (blamed.empty()) blamed = now;
        // For one mission Id, each seed that reaches the line names the same attackers.
        EXPECT_EQ(blamed, now) << seed;
        heard++;
    }
    EXPECT_FALSE(blamed.empty());
    // Another of his lines names the base he wants to go to.
    uint8_t system = 0, nav = 0;
    // Takes the first system from 1 to 32 with a nav point for base 9. UniverseBaseName, read
    // right after, is expected to name that base.
    for (uint8_t s = 1; s <= 32 && !nav; s++)
        if ((nav = NavPointOfBase(s, 9))) system = s;
    std::string base = UniverseBaseName;
    m.Kind = RescueToldPilotKind;
    m.Params[5] = system;
    m.Params[6] = nav;
    for (uint32_t seed = 1; seed < 400; seed++) {
        SeedRandom(seed);
        // The first seed whose Random(5) is 2 leads to the destination line. One such talk is
        // enough.
        if (Random(5) != 2) continue;
        SeedRandom(seed);
        Talk({HeSays("Thanks. Now just take me to " + base + " and I'll make sure you're paid.")}, "destination");
        break;
    }
}

// Bystanders: character 1 as set up by each case.
struct BystanderTalk : PeopleTalk {
    void Talk(bool talkative, std::vector<ScriptStepRecord> steps, const std::string& label = "") {
        // Talks with character 1, colour 9. The flag decides whether he is talkative.
        Play(std::move(steps), [talkative] { TalkToBystander(1, 9, talkative); }, label);
    }
};

TEST_F(BystanderTalk, ThoseFleeingOrFightingThePlayerAnswerInKind) {
    CharacterRecord& c = Characters[1];
    c.FirstName = "Police Officer";
    // States 13 and 23 with target 0, the player, flee from the player. States 11, 12, 21 and 22
    // fight him.
    for (uint8_t state : {13, 23}) {
        c.State = state;
        c.Target = 0;
        Talk(true, {HeSaysOneOf({"Please don't hurt me...", "What do you want from me?!", "I don't wanna die!", "Get away from me!",
                                 "Please leave me alone."})},
             "fleeing " + std::to_string(state));
    }
    for (uint8_t state : {11, 12, 21, 22}) {
        c.State = state;
        Talk(true, {HeSaysOneOf({"I'm gonna mess you up!", "You'll regret messing with me!", "Say your last prayer, loser!"})},
             "fighting " + std::to_string(state));
    }
    // Fleeing from somebody else, he is the officer he is.
    c.State = 13;
    // With target 1 he flees from someone else, so the ordinary police lines come instead, and
    // with seed 5 at that.
    c.Target = 1;
    SeedRandom(5);
    Talk(false, {HeSaysOneOf({"Please get out of my way, sir.", "You're interfering with police business.",
                              "If you're not in need of police assistance", "Sorry, I'm busy...", "I ain't got time to chat."})},
         "fleeing another");
}

TEST_F(BystanderTalk, ARescuedPilotThanksThePlayerAndNamesTheRewardHePaid) {
    CharacterRecord& c = Characters[1];
    c.Stance = TravellingStance;
    // Travelling aboard the player's ship, he asks to be dropped at the next base.
    c.ShipIndex = PlayerShipPlace;
    Talk(true, {HeSays("Thank you so much for saving me. I owe you my life! If you can just drop me off at the next base you "
                       "visit, I'll be sure to make it worth your while.")},
         "aboard");
    c.ShipIndex = OnTheBase;
    // Dropped on the base with mission slot 203 and seed 777, he pays RescueReward(777). He then
    // stops being willing to talk.
    c.MissionSlot = 203;
    c.RandomSeed = 777;
    c.WillTalk = true;
    std::string amount = std::to_string(RescueReward(777));
    Talk(true, {HeSays("I know that you rescued me. Also, I've transferred " + amount +
                       " credits to your account as a token of my appreciation."),
                ISay("Thanks.")},
         "dropped off");
    EXPECT_FALSE(c.WillTalk);
    // Afterwards, a quiet talk gives only a short thanks.
    Talk(false, {HeSays("Thank you for saving me, but I need to get on with my business now...")}, "thanked");
    // Slot 250 gives the wingman line. WillTalk stays true, so the same line comes on every talk.
    c.MissionSlot = 250;
    c.WillTalk = true;
    for (int i = 0; i < 2; i++)
        Talk(c.WillTalk, {HeSays("Thank you for dropping me off. I'll tell every wingman I know that you rescued me."), ISay("Thanks.")},
             "the wingman, again and again");
    EXPECT_TRUE(c.WillTalk);
}

TEST_F(BystanderTalk, PoliceAndGuardsSpeakByRoleAndToSirOrMaam) {
    struct Case {
        const char* role;
        uint8_t gender;
        std::vector<std::string> lines;
    } cases[] = {
        {"Police Officer", 1, {"Please get out of my way, sir.", "You're interfering with police business.",
                               "If you're not in need of police assistance, please stop wasting my time.", "Sorry, I'm busy...",
                               "I ain't got time to chat."}},
        {"Police Officer", 0, {"Please get out of my way, ma'am."}},
        {"Guard", 1, {"Please step back, sir.", "State your business with the administrator, not me.",
                      "It's a criminal offence to distract a prison guard on duty, you know.",
                      "I'm not in charge here. Talk to the administrator.", "I can't talk while on duty."}},
        {"Security Guard", 0, {"Please step back, ma'am.", "State your business with the clerk, not me.",
                               "I'm not in charge here. Talk to the clerk.", "I can't let you pass without clearance.",
                               "This area is off limits for civilians."}},
    };
    for (const Case& c : cases) {
        Characters[1].FirstName = c.role;
        PlayerGender = c.gender;
        for (size_t n = 0; n < c.lines.size(); n++) {
            // A talkative officer draws random(2) before his line.
            for (bool talkative : {false, true}) {
                uint32_t seed = 1;
                // Finds the first seed that would give line n, drawing Random(2) first when he is
                // talkative. It then reseeds so the talk makes the same draws.
                for (;; seed++) {
                    SeedRandom(seed);
                    if (talkative) Random(2);
                    if (static_cast<size_t>(Random(5)) == n) break;
                }
                SeedRandom(seed);
                Talk(talkative, {HeSays(c.lines[n])}, std::string(c.role) + " " + std::to_string(n));
            }
        }
    }
}

TEST_F(BystanderTalk, OnlyATalkativePersonMakesSmallTalkAndOnlyHalfTheTime) {
    const std::vector<std::string> brushOffs = {"Sorry, I'm busy...", "I ain't got time to chat.", "Go pester somebody else.",
                                                "I can't help you.", "Whatever you're selling, I ain't interested.", "Go away.",
                                                "I don't give to beggars..."};
    const std::vector<std::vector<ScriptStepRecord>> chats = {
        {ISay("Excuse me... You know where I can find some work?"), HeSays("Nope.")},
        {ISay("You need help with anything?"), HeSays("Like what?"), ISay("I don't know. Anything..."), HeSays("Uhm, no.")},
        {HeSays("Can I help you?"), ISay("Nah. Nevermind.")},
        {HeSays("What do you want?"), ISay("A fortune and a top-of-the-line ship. Know where I can get that?"),
         HeSays("Do I look like I do?"), ISay("Not really."), HeSays("Then what are you asking me for?")},
    };
    Characters[1].FirstName = "Rolf";
    for (uint32_t seed = 1; seed <= 16; seed++) {
        SeedRandom(seed);
        // Replays the talk's draws: Random(2) picks a chat (1) or a brush-off. Then Random(4)
        // picks one of four chats, or Random(7) one of seven brush-offs.
        bool chat = Random(2) == 1;
        int n = chat ? Random(4) : Random(7);
        SeedRandom(seed);
        Talk(true, chat ? chats[n] : std::vector<ScriptStepRecord>{HeSays(brushOffs[n])}, "talkative " + std::to_string(seed));
        SeedRandom(seed);
        // A quiet person skips the first draw and picks a brush-off straight from Random(7).
        n = Random(7);
        SeedRandom(seed);
        Talk(false, {HeSays(brushOffs[n])}, "quiet " + std::to_string(seed));
    }
}

}  // namespace
