/*
 * Supplies each line a fixer and the player speak in a hiring conversation, writing it into the
 * caller's string. Most lines pick one of a few fixed phrasings with MissionRandom. The job
 * paragraph is built from a FixerOffers record through Job, a short-lived view that turns the
 * offer's params into system, base, name and pronoun words. Job draws its own word choices with
 * the offer's Id as seed, so repeated asks describe the same offer in the same words, and the
 * paragraph is cut to FixerLineLength. Every function replaces the text it is given rather than
 * appending to it.
 */
#include "missions/fixerlines.h"

#include <initializer_list>

#include "missions/offerdraws.h"
#include "platform/random.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/namekeys.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

// One of the lines, each as likely as the others.
void PickLine(std::string& text, std::initializer_list<const char*> lines) {
    // The draw indexes the list directly, so it must fall in 0..size-1 and the list must not be
    // empty.
    int n = MissionRandom(static_cast<int32_t>(lines.size()));
    text = lines.begin()[n];
}

// Cuts over-long text to FixerLineLength characters; shorter text comes back unchanged.
std::string CutFixerLine(std::string text) {
    if (text.size() > FixerLineLength) text.resize(FixerLineLength);
    return text;
}

// An offer's fields as the fixer's words put them.
struct Job {
    // A reference, so a Job must not outlive its offer record; WriteFixerJobText builds it as a
    // temporary inside one expression.
    const MissionRecord2& R;
    // Narrows the param to a byte, so every range check below works on the narrowed value.
    uint8_t P(int k) const { return static_cast<uint8_t>(R.Params[k]); }
    std::string Num(int64_t v) const { return std::to_string(v); }
    // A system number outside 1..SystemCount gives an empty name. LookUpUniverse writes into the
    // shared UniverseSystemName, so that name is read straight after the call, before another
    // lookup can overwrite it.
    std::string System(int k) const {
        if (P(k) < 1 || P(k) > SystemCount) return "";
        LookUpUniverse(P(k), 0);
        return UniverseSystemName;
    }
    // The system comes from param k and the base's nav point from param k+1; a nav point above
    // MaxNavPoints is looked up as 0. For example, Base(3) reads params 3 and 4, which is why
    // kinds that use Base(3) read their nav number elsewhere.
    std::string Base(int k) const {
        if (P(k) < 1 || P(k) > SystemCount) return "";
        LookUpUniverse(P(k), P(k + 1) <= MaxNavPoints ? P(k + 1) : 0);
        return UniverseBaseName;
    }
    std::string Nav(int k) const { return Num(P(k)); }
    std::string FullName2() const { return NameKeyFullName(R.Name2); }
    // All five pronoun helpers follow this one check of Name2's key, so the job's person and the
    // pronouns always agree.
    bool Male() const { return NameKeyIsMale(R.Name2); }
    std::string Him() const { return Male() ? "him" : "her"; }
    std::string He() const { return Male() ? "he" : "she"; }
    std::string His() const { return Male() ? "His" : "Her"; }
    std::string HeIs() const { return Male() ? "He's" : "She's"; }
    // A commodity number above CommodityCount gives an empty name; zero passes the check.
    std::string Goods(int k) const { return P(k) <= CommodityCount ? CommodityNameLower(P(k)) : ""; }
    // The same offer always picks the same words: the draw is seeded with its Id.
    int SeededDraw(int32_t n) const {
        // Random runs inside DrawSeeded under the offer's Id, and the lambda stores its result in
        // v for return.
        int v = 0;
        DrawSeeded(R.Id, [&] { v = Random(n); });
        return v;
    }
    std::string Opener() const { return SeededDraw(2) == 0 ? "I have an acquaintance" : "There's a friend of mine"; }
    std::string Attackers() const {
        static const char* const who[3] = {"kelvites", "Grathuun", "pirates"};
        // The three groups are drawn evenly from the seeded draw, so one offer always names the
        // same attackers.
        return who[SeededDraw(3)];
    }
    // Lists systems 4 to 6, stopping at the first zero param. For example, P(5) = 0 gives only
    // System(4), while all three set give "A, B or C".
    std::string Places4or() const {
        if (P(5) == 0) return System(4);
        if (P(6) == 0) return System(4) + " or " + System(5);
        return System(4) + ", " + System(5) + " or " + System(6);
    }
    // P(5) counts the guards here; 0 or a count above 6 gives an empty phrase.
    std::string Guards() const {
        static const char* const guards[7] = {"", "a bodyguard.", "a couple of bodyguards.", "three bodyguards.",
                                              "four bodyguards.", "five bodyguards.", "six bodyguards."};
        return P(5) <= 6 ? guards[P(5)] : "";
    }
};

// The shared tail of both rescue kinds: the pilot is to be brought to the base of params 5 and 6
// and ejected in system 3; only the ejection place, passed in, differs.
std::string Rescue(const Job& j, const std::string& where) {
    return " and had to eject. Please rescue " + j.Him() + " and bring " + j.Him() + " to " + j.Base(5) + " in the " +
           j.System(5) + " system. " + j.His() + " name is " + j.FullName2() + " and " + j.He() + " ejected " + where +
           " in the " + j.System(3) + " system.";
}

// One paragraph per fixer kind; any other kind gives an empty string. inSystem3 is built up front
// and used only by the kinds whose sentence ends with it.
std::string JobText(const Job& j) {
    const MissionRecord2& r = j.R;
    std::string inSystem3 = " in the " + j.System(3) + " system.";
    switch (r.Kind) {
    case MessageToPersonKind:
        return "I need you to go to " + j.Base(3) + " in the " + j.System(3) + " system and find " + j.FullName2() +
               ". Tell " + j.Him() + " '" + r.Text + "'.";
    case MessageToShipKind:
        return "I need you to go to Nav " + j.Nav(4) + " in the " + j.System(3) + " system and send the message '" +
               r.Text + "' to the " + r.Name2 + ".";
    case ItemToPersonKind:
        return "I have an item I need delivered to " + j.FullName2() + " on " + j.Base(3) + inSystem3;
    case ItemToShipKind:
        return "I have an item I need delivered to the " + r.Name2 + " at Nav " + j.Nav(4) + inSystem3;
    case AssassinationKind:
        return "I have a... disagreement with a " + FactionPersonName(j.P(9)) + " called " + j.FullName2() +
               ". I want you to kill " + j.Him() + ". Last I heard " + j.He() + " was somewhere in the " +
               j.System(3) + " system, but " + j.He() + " may have travelled to the " + j.Places4or() + " system.";
    case PassengerJobKind:
        // When the giver is the client, the passenger is "me" instead of Name2's full name.
        return "I want you to transport " + (r.GiverIsClient ? std::string("me") : j.FullName2()) + " to " +
               j.Base(3) + inSystem3;
    case SmuggleToPersonKind:
        return j.Opener() + " that's interested in " + j.Num(r.Amounts[2]) + " units of " + j.Goods(5) +
               ". If you've got it, or know where to get it, you can deliver it to " + j.Him() + " on " + j.Base(3) +
               " in the " + j.System(3) + " system. " + j.His() + " name is " + j.FullName2() + ".";
    case SmuggleToShipKind:
        // Reads its goods from param 7, while the person version reads param 5.
        return j.Opener() + " that's interested in " + j.Num(r.Amounts[2]) + " units of " + j.Goods(7) +
               ". If you've got it, or know where to get it, you can deliver it to" + " him on the " + r.Name2 +
               " at Nav " + j.Nav(4) + inSystem3;
    case RescuePilotKind:
        return "A friend of mine was attacked by " + j.Attackers() + Rescue(j, "at a nav point");
    case RescueToldPilotKind:
        // The nav number comes from Amounts[2], not from a param.
        return "I've just heard that a friend of mine was attacked by " + j.Attackers() +
               Rescue(j, "at Nav " + j.Num(r.Amounts[2]));
    case RecoverContainerKind:
        return "There's a cargo container that's been jettisoned at a nav point in the " + j.System(3) +
               " system. Not sure which one, I'm afraid. But find it and deliver it to me here.";
    case RecoverToldContainerKind:
        // The nav comes from Amounts[2] here as well; the kind without it names only the system.
        return "There's a cargo container that's been jettisoned at Nav " + j.Num(r.Amounts[2]) + " in the " +
               j.System(3) + " system. Go pick it up and deliver it to me here.";
    case ShipRunBetweenNavPointsKind:
        return "The " + r.Name2 + " is travelling from Nav " + j.Nav(4) + " to Nav " + j.Nav(5) + " in the " +
               j.System(3) + " system. It has some cargo onboard that belongs to me. I want you to intercept and " +
               "destroy it." + " Then pick up the cargo left behind and deliver it to me here.";
    case GuardedKillKind:
        // The paragraph ends with Guards(), whose phrase carries the closing full stop.
        return "I want " + j.FullName2() + " killed. You can find " + j.Him() + " on " + j.Base(3) + " in the " +
               j.System(3) + " system. " + j.HeIs() + " usually protected by " + j.Guards();
    default:
        return "";
    }
}

}  // namespace

// Each Pick function below writes one phrasing chosen evenly by MissionRandom.
void PickAskForWorkLine(std::string& text) {
    PickLine(text, {"I'm looking for work. You offering any?",
                "You here for the beer, or do you need a pilot for hire?",
                "You looking for somebody to do a job?"});
}

void PickFixerAcceptLine(std::string& text) {
    PickLine(text, {"You came at just the right time.", "Yeah, I have a job for you.", "Sure. You seem reliable enough.",
                "You bet. Here's the deal...",
                "About time. I've been sitting here for ages waiting for a pilot to hire.",
                "I was waiting for somebody else, but he never showed up, so I guess you'll have to do.",
                "Hey, how did you know?"});
}

void PickFixerRefuseLine(std::string& text) {
    PickLine(text, {"I don't know you. Get yourself a good reputation and maybe we'll talk.",
                "The job I'm offering isn't for rookies. Come back when you've made a reputation for yourself.",
                "I need a pilot with a better name than yours. Sorry."});
}

// The text is cleared first, so an offer FixerOffers does not hold leaves it empty.
void WriteFixerJobText(std::string& text, int offer) {
    text.clear();
    if (!FixerOffers.Holds(offer)) return;
    // Job lives only for this expression; the paragraph is cut to FixerLineLength.
    text = CutFixerLine(JobText(Job{FixerOffers[offer]}));
}

// A missing offer gives an empty deadline, yet a sentence is still written. For example, a draw of
// 1 with deadline D gives "You've got until D to do it."
void WriteDeadlineSentence(std::string& text, int offer) {
    std::string d = FixerOffers.Holds(offer) ? FixerOffers[offer].Deadline : "";
    int n = MissionRandom(3);
    text = n == 0 ? "Finish the job before " + d + "." : n == 1 ? "You've got until " + d + " to do it."
                                                                : "The deadline is " + d + ".";
}

void WritePaymentSentence(std::string& text, int offer) {
    // The payment is Amounts[1]; a missing offer reads "0".
    std::string pay = FixerOffers.Holds(offer) ? std::to_string(FixerOffers[offer].Amounts[1]) : "0";
    int n = MissionRandom(3);
    text = n == 0 ? "I'll pay you " + pay + " credits." : n == 1 ? "The job pays " + pay + " credits."
                                                                 : "I've got " + pay + " credits to pay you.";
}

void PickReturnForPaymentLine(std::string& text) {
    PickLine(text, {"Return here for the payment.", "Come back here for your payment after the job's done.",
                "When you've completed the job, I'll have the payment ready for you here."});
}

void PickDealQuestionLine(std::string& text) {
    PickLine(text, {"What do you say, interested?", "Does that sound like something you could do?", "Have we got a deal?"});
}

void PickPlayerAcceptLine(std::string& text) {
    PickLine(text, {"Sure. I need the cash.", "You've got yourself a deal.", "Yeah. Sounds like a piece of cake."});
}

void PickPlayerDeclineLine(std::string& text) {
    PickLine(text, {"Nah, that doesn't sound like something for me.", "That isn't really the kind of work I'm looking for.",
                "Maybe some other time."});
}

void PickGoodLuckLine(std::string& text) { PickLine(text, {"Excellent!", "Great!", "Good. Don't screw up.", "Good luck."}); }

void PickSecondThoughtsLine(std::string& text) {
    PickLine(text, {"Changed your mind about my job?", "Interested in the job after all?", "Having second thoughts?"});
}

void PickRefreshMemoryLine(std::string& text) { PickLine(text, {"Maybe... What was the job again?", "Refresh my memory..."}); }

void PickHurryUpLine(std::string& text) {
    PickLine(text, {"Hurry up and get the job done, already!", "Why are you still here? Get moving!",
                "I ain't paying you for hanging around here. Get cracking!"});
}

void PickDismissLine(std::string& text) {
    PickLine(text, {"Get out of my sight. I don't ever wanna see you again, you hear me?",
                "If I knew you were such a rookie, I never would have hired you."});
}

void PickPaymentLine(std::string& text) {
    PickLine(text, {"Good job! Here's your payment.",
                "You've done a satisfactory job. I'll transfer the credits to your account immediately."});
}

// These one-line lists still go through PickLine, so they use the same draw-and-index path as the
// others.
void WriteThanksLine(std::string& text) { PickLine(text, {"Thanks."}); }
void WriteNoMoreMissionsLine(std::string& text) { PickLine(text, {"I haven't got any more missions for you."}); }
void WriteNoCabinsLine(std::string& text) {
    PickLine(text, {"Sorry, but I haven't got any vacant passenger cabins on my ship."});
}

// The name key is turned into a full name before one of three question forms is drawn.
void PickIdentityQuestionLine(std::string& text, const std::string& nameKey) {
    std::string name = NameKeyFullName(nameKey);
    int n = MissionRandom(3);
    text = n == 0 ? "You're " + name + ", right?" : n == 1 ? "Is your name " + name + "?"
                                                           : "I'm looking for " + name + ". Is that you?";
}

void PickIdentityAnswerLine(std::string& text) {
    PickLine(text, {"Who are you?", "Who's asking?", "Who wants to know?", "Maybe.", "That's right."});
}
