// What fixers say: every picker's lines by scripted draw, and the job of an
// offer told in the fixer's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "missionfixture.h"
#include "missions/fixerlines.h"
#include "platform/random.h"
#include "world/missionrecords.h"

namespace {

using FixerLines = MissionTest;

// Every offer gets Id 4242, the deadline "2671.020.10" and a pay of 5300 in Amounts[1], which the
// deadline and payment sentences read back from slot 7. The parameters fill Params from index 1,
// and the record is reset first so that nothing from an earlier offer in the slot remains.
MissionRecord2& Offer(int slot, uint8_t kind, std::initializer_list<uint16_t> params, const std::string& name2) {
    MissionRecord2& r = FixerOffers[slot];
    r = MissionRecord2{};
    r.Kind = kind;
    r.Name2 = name2;
    r.Id = 4242;
    r.Deadline = "2671.020.10";
    r.Amounts[1] = 5300;
    int p = 1;
    for (uint16_t v : params) r.Params[p++] = v;
    return r;
}

// The job text is always written into a new string, so any text seen comes from WriteFixerJobText
// alone.
std::string Job(int slot) {
    std::string text;
    WriteFixerJobText(text, slot);
    return text;
}

}  // namespace

// For each picker, draw n must give line n. The picker must ask for exactly one draw over the
// number of its lines, for example three for "ask for work", and the one-line writers ask for one
// as well. The text starts as "old" to show that each picker replaces what it is given.
TEST_F(FixerLines, EachPickerWritesTheLineOfItsDraw) {
    struct Case {
        const char* What;
        std::function<void(std::string&)> Pick;
        std::vector<std::string> Lines;
    };
    const std::vector<Case> cases = {
        {"ask for work", PickAskForWorkLine,
         {"I'm looking for work. You offering any?", "You here for the beer, or do you need a pilot for hire?",
          "You looking for somebody to do a job?"}},
        {"fixer accepts", PickFixerAcceptLine,
         {"You came at just the right time.", "Yeah, I have a job for you.", "Sure. You seem reliable enough.",
          "You bet. Here's the deal...", "About time. I've been sitting here for ages waiting for a pilot to hire.",
          "I was waiting for somebody else, but he never showed up, so I guess you'll have to do.",
          "Hey, how did you know?"}},
        {"fixer refuses", PickFixerRefuseLine,
         {"I don't know you. Get yourself a good reputation and maybe we'll talk.",
          "The job I'm offering isn't for rookies. Come back when you've made a reputation for yourself.",
          "I need a pilot with a better name than yours. Sorry."}},
        {"return for payment", PickReturnForPaymentLine,
         {"Return here for the payment.", "Come back here for your payment after the job's done.",
          "When you've completed the job, I'll have the payment ready for you here."}},
        {"deal", PickDealQuestionLine,
         {"What do you say, interested?", "Does that sound like something you could do?", "Have we got a deal?"}},
        {"player accepts", PickPlayerAcceptLine,
         {"Sure. I need the cash.", "You've got yourself a deal.", "Yeah. Sounds like a piece of cake."}},
        {"player declines", PickPlayerDeclineLine,
         {"Nah, that doesn't sound like something for me.", "That isn't really the kind of work I'm looking for.",
          "Maybe some other time."}},
        {"good luck", PickGoodLuckLine, {"Excellent!", "Great!", "Good. Don't screw up.", "Good luck."}},
        {"second thoughts", PickSecondThoughtsLine,
         {"Changed your mind about my job?", "Interested in the job after all?", "Having second thoughts?"}},
        {"refresh", PickRefreshMemoryLine, {"Maybe... What was the job again?", "Refresh my memory..."}},
        {"hurry", PickHurryUpLine,
         {"Hurry up and get the job done, already!", "Why are you still here? Get moving!",
          "I ain't paying you for hanging around here. Get cracking!"}},
        {"dismiss", PickDismissLine,
         {"Get out of my sight. I don't ever wanna see you again, you hear me?",
          "If I knew you were such a rookie, I never would have hired you."}},
        {"payment", PickPaymentLine,
         {"Good job! Here's your payment.",
          "You've done a satisfactory job. I'll transfer the credits to your account immediately."}},
        {"thanks", WriteThanksLine, {"Thanks."}},
        {"no more", WriteNoMoreMissionsLine, {"I haven't got any more missions for you."}},
        {"no cabins", WriteNoCabinsLine, {"Sorry, but I haven't got any vacant passenger cabins on my ship."}},
        {"identity answer", PickIdentityAnswerLine,
         {"Who are you?", "Who's asking?", "Who wants to know?", "Maybe.", "That's right."}},
        {"identity question", [](std::string& t) { PickIdentityQuestionLine(t, "Ilsa/Voren/1/2/1"); },
         {"You're Ilsa Voren, right?", "Is your name Ilsa Voren?", "I'm looking for Ilsa Voren. Is that you?"}},
        {"deadline", [](std::string& t) { WriteDeadlineSentence(t, 7); },
         {"Finish the job before 2671.020.10.", "You've got until 2671.020.10 to do it.",
          "The deadline is 2671.020.10."}},
        {"payment sentence", [](std::string& t) { WritePaymentSentence(t, 7); },
         {"I'll pay you 5300 credits.", "The job pays 5300 credits.", "I've got 5300 credits to pay you."}},
    };
    // The deadline and payment sentences read slot 7, so slot 7 holds an offer before any case
    // runs.
    Offer(7, MessageToPersonKind, {}, "Ilsa/Voren");
    for (const Case& c : cases)
        for (size_t n = 0; n < c.Lines.size(); n++) {
            MissionDrawScript script({static_cast<int32_t>(n)});
            std::string text = "old";
            c.Pick(text);
            EXPECT_EQ(text, c.Lines[n]) << c.What << " " << n;
            EXPECT_EQ(script.Asked(), std::vector<int32_t>{static_cast<int32_t>(c.Lines.size())}) << c.What;
        }
}

// In the person's '/'-separated name, a third field of 1 gives "her" and "she" and a third field
// of 0 gives "him" and "he".
TEST_F(FixerLines, TheJobIsToldWithThePersonsGenderAndTheOffersPlaces) {
    struct Case {
        uint8_t Kind;
        std::initializer_list<uint16_t> Params;
        const char* Name2;
        std::string Text;
    };
    const Case cases[] = {
        {MessageToPersonKind, {0, 0, 2, 5}, "Ilsa/Voren/1/2/1",
         "I need you to go to Pyrdion in the Loye system and find Ilsa Voren. Tell her 'The eagle sleeps'."},
        {MessageToPersonKind, {0, 0, 2, 5}, "Oskar/Bren/0/2/1",
         "I need you to go to Pyrdion in the Loye system and find Oskar Bren. Tell him 'The eagle sleeps'."},
        {MessageToShipKind, {0, 0, 2, 3}, "DRIFT",
         "I need you to go to Nav 3 in the Loye system and send the message 'The eagle sleeps' to the DRIFT."},
        {AssassinationKind, {0, 0, 2, 1, 3, 4, 0, 0, 1}, "Ilsa/Voren/1/2/1",
         "I have a... disagreement with a pirate called Ilsa Voren. I want you to kill her. Last I heard she was "
         "somewhere in the Loye system, but she may have travelled to the New Beijing, Vortex Prime or Vichy system."},
        {AssassinationKind, {0, 0, 2, 1, 0, 0, 0, 0, 1}, "Ilsa/Voren/1/2/1",
         "I have a... disagreement with a pirate called Ilsa Voren. I want you to kill her. Last I heard she was "
         "somewhere in the Loye system, but she may have travelled to the New Beijing system."},
        {SmuggleToShipKind, {0, 0, 2, 3, 0, 0, 11}, "DRIFT", ""},
        {GuardedKillKind, {0, 0, 2, 7, 2}, "Ilsa/Voren/1/2/1",
         "I want Ilsa Voren killed. You can find her on Basin in the Loye system. She's usually protected by a couple "
         "of bodyguards."},
        {GuardedKillKind, {0, 0, 2, 7, 9}, "Oskar/Bren/0/2/1",
         "I want Oskar Bren killed. You can find him on Basin in the Loye system. He's usually protected by "},
        {ShipRunBetweenNavPointsKind, {0, 0, 2, 1, 3}, "DRIFT",
         "The DRIFT is travelling from Nav 1 to Nav 3 in the Loye system. It has some cargo onboard that belongs to "
         "me. I want you to intercept and destroy it. Then pick up the cargo left behind and deliver it to me here."},
        {RecoverToldContainerKind, {0, 0, 2}, "",
         "There's a cargo container that's been jettisoned at Nav 0 in the Loye system. Go pick it up and deliver it "
         "to me here."},
        {ScoutKind, {2, 3}, "", ""},
    };
    for (const Case& c : cases) {
        MissionRecord2& r = Offer(9, c.Kind, c.Params, c.Name2);
        r.Text = "The eagle sleeps";
        std::string text = Job(9);
        // Only two parts of the smuggling text are checked, so the rest of it may vary.
        if (c.Kind == SmuggleToShipKind) {
            // Kind 108 always speaks of a man, whoever waits on the ship.
            EXPECT_NE(text.find("deliver it to him on the DRIFT at Nav 3 in the Loye system."), std::string::npos);
            EXPECT_NE(text.find("units of plutonium"), std::string::npos);
            continue;
        }
        EXPECT_EQ(text, c.Text) << int{c.Kind};
    }
    // Slot 41 is past the forty offer slots and gives an empty text.
    EXPECT_EQ(Job(41), "");
}

TEST_F(FixerLines, AnOffersOwnWordsComeOutTheSameEveryTimeWithoutDisturbingTheDraws) {
    MissionRecord2& r = Offer(3, SmuggleToPersonKind, {0, 0, 2, 7, 11}, "Ilsa/Voren/1/2/1");
    r.Amounts[2] = 14;
    // The generator state is taken before and after the text is written. Writing it must not move
    // the state, and the extra Random(1000) shows that the same offer gives the same words
    // whatever has been drawn since.
    SeedRandom(5);
    uint32_t before = RandomGeneratorState();
    std::string first = Job(3);
    EXPECT_EQ(RandomGeneratorState(), before);
    Random(1000);
    EXPECT_EQ(Job(3), first);
    EXPECT_NE(first.find(" that's interested in 14 units of plutonium. If you've got it"), std::string::npos);
    EXPECT_NE(first.find("deliver it to her on Basin in the Loye system. Her name is Ilsa Voren."), std::string::npos);
    // Another offer's draw lands on each opener and each attacker in turn.
    std::vector<std::string> openers, attackers;
    // Changing only the Id changes the opener, so the words come from the offer's own fields and
    // not from the shared generator. Across Ids 1 to 40, both of the expected openers must appear.
    for (uint16_t id = 1; id <= 40; id++) {
        r.Id = id;
        std::string t = Job(3);
        openers.push_back(t.substr(0, t.find(" that's")));
    }
    EXPECT_NE(std::find(openers.begin(), openers.end(), "I have an acquaintance"), openers.end());
    EXPECT_NE(std::find(openers.begin(), openers.end(), "There's a friend of mine"), openers.end());
    MissionRecord2& rescue = Offer(4, RescuePilotKind, {0, 0, 2, 0, 2, 7}, "Oskar/Bren/0/2/1");
    for (uint16_t id = 1; id <= 60; id++) {
        rescue.Id = id;
        std::string t = Job(4);
        // The attacker's name starts at character 33 of the rescue text and runs up to " and had".
        // Over Ids 1 to 60 all three names must appear.
        attackers.push_back(t.substr(33, t.find(" and had") - 33));
    }
    for (const char* who : {"kelvites", "Grathuun", "pirates"})
        EXPECT_NE(std::find(attackers.begin(), attackers.end(), who), attackers.end()) << who;
    // Whatever the attacker is, the text from " and had" to the end is the same.
    EXPECT_EQ(Job(4).substr(Job(4).find(" and had")),
              " and had to eject. Please rescue him and bring him to Basin in the Loye system. His name is Oskar Bren "
              "and he ejected at a nav point in the Loye system.");
}
