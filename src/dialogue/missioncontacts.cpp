/*
 * Runs a conversation with the contact of a fixer offer or an accepted mission, chosen by a
 * reference number. FindJob wraps either record in a ContactJob, and the stage kept in the
 * record's params picks the talk. An offer is pitched, then accepted or declined through the
 * dialogue box. An accepted mission is hurried, completed on salvage, paid, or closed. Each talk
 * writes the next stage back for later calls.
 */
#include "dialogue/missioncontacts.h"

#include "dialogue/dialoguebox.h"
#include "missions/fixerlines.h"
#include "missions/freeslots.h"
#include "missions/lifecycle.h"
#include "missions/missionoffers.h"
#include "quests/questengine.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/playerstate.h"

namespace {

constexpr uint8_t ContactColourParam = 11;
constexpr uint16_t NotDiscussed = 0, Discussed = 1, Running = 2;
// For example, reference 103 names PlayerMissions[3], once FindJob finds no fixer offer 103.
constexpr int FirstMissionReference = 100;  // 101..115 name the accepted missions 1..15

// The fields both kinds of record share, as the contact talks of them.
struct ContactJob {
    MissionParams* Params = nullptr;  // nullptr: the reference names nothing
    uint8_t Kind = 0;
    const std::string* Deadline = nullptr;
    bool GiverIsClient = false;
    int64_t Payment = 0;
    PlayerMissionRecord* Mission = nullptr;  // an accepted mission; nullptr for an offer
    int Offer = 0;                           // the fixer offer 1..40; 0 for a mission
    // Colour and Stage read only the low byte of their param, while SetStage writes the whole
    // value. These methods are const yet write through Params, which ContactJob does not own.
    uint8_t Colour() const { return static_cast<uint8_t>((*Params)[ContactColourParam] & 0xFF); }
    uint16_t Stage() const { return (*Params)[FixerStageParam] & 0xFF; }
    void SetStage(uint16_t stage) const { (*Params)[FixerStageParam] = stage; }
};

template <typename Record>
ContactJob JobOf(Record& r) {
    // Payment is the record's first amount; FindJob sets Mission and Offer afterwards.
    return {&r.Params, r.Kind, &r.Deadline, r.GiverIsClient, static_cast<int64_t>(r.Amounts[1])};
}

ContactJob FindJob(uint8_t reference) {
    // Fixer offers are checked first, so a reference held by FixerOffers is never read as a
    // mission slot.
    if (FixerOffers.Holds(reference)) {
        ContactJob job = JobOf(FixerOffers[reference]);
        job.Offer = reference;
        return job;
    }
    int slot = reference - FirstMissionReference;
    // An empty job, whose Params is null, makes TalkToMissionContact return at once.
    if (!PlayerMissions.Holds(slot)) return {};
    ContactJob job = JobOf(PlayerMissions[slot]);
    job.Mission = &PlayerMissions[slot];
    return job;
}

void ContactSays(const ContactJob& job, const std::string& line) { Say(CharacterSpeaks, job.Colour(), {line}); }

template <typename Writer>
std::string WrittenLine(Writer write) {
    std::string text;
    write(text);
    return text;
}

// The fixer reputation a kind asks for; above 144 no player ever has it.
int ReputationAsked(uint8_t kind) {
    switch (kind) {
    // FirstTalk needs strictly more than the value asked, so -1 lets a reputation of 0 or more
    // through, and assassination needs 76.
    case MessageToPersonKind: case MessageToShipKind: case ItemToPersonKind: case ItemToShipKind: return -1;
    case AssassinationKind: return 75;
    case PassengerJobKind: return 5;
    case SmuggleToPersonKind: case SmuggleToShipKind: return 15;
    case RescuePilotKind: case RescueToldPilotKind: return 50;
    case RecoverContainerKind: case RecoverToldContainerKind: return 30;
    case ShipRunBetweenNavPointsKind: return 105;
    case GuardedKillKind: return 20;
    default: return 255;
    }
}

// The job told, from its own first line, with its deadline, payment and question.
void TellJob(const ContactJob& job, const std::string& first) {
    int n = 1;
    ClearDialogueLines();
    if (!first.empty()) DialogueLines[n++] = first;
    std::string text = WrittenLine([&](std::string& t) { WriteFixerJobText(t, job.Offer); });
    // Without a first line, the job text opens the utterance; after one, each further line is led
    // by a space.
    DialogueLines[n++] = first.empty() ? text : " " + text;
    DialogueLines[n++] = " " + WrittenLine([&](std::string& t) { WriteDeadlineSentence(t, job.Offer); });
    DialogueLines[n++] = " " + WrittenLine([&](std::string& t) { WritePaymentSentence(t, job.Offer); });
    if (job.GiverIsClient && GiverMayBeClient(job.Kind)) DialogueLines[n++] = " " + WrittenLine(PickReturnForPaymentLine);
    DialogueLines[n] = " " + WrittenLine(PickDealQuestionLine);
    // There is no wait after the last row, so the Accept/Reject prompt follows the text directly.
    ShowDialogue(CharacterSpeaks, job.Colour(), false);
}

// The player takes the job, if his handheld and his ship have room for it.
void TakeJob(const ContactJob& job) {
    if (FreeMissionSlot() == 0) {
        // Going back to Discussed makes the next talk SecondTalk, which offers the same job again.
        job.SetStage(Discussed);
        PlayerSays("Sorry, but my Pallix can't store any more missions. I need to complete some active missions or "
                   "delete some old missions first.");
        return;
    }
    if (job.Kind == PassengerJobKind && !HasFreeCabin()) {
        job.SetStage(Discussed);
        PlayerSays(WrittenLine(WriteNoCabinsLine));
        return;
    }
    job.SetStage(Running);
    AcceptMissionOffer(FixerOfferTable, job.Offer);
    PlayerSays(WrittenLine(PickPlayerAcceptLine));
    ContactSays(job, WrittenLine(PickGoodLuckLine));
}

// Tells the job and takes the answer; false when the player declined.
bool OfferJob(const ContactJob& job, const std::string& first) {
    TellJob(job, first);
    // An aborted talk returns true, so FirstTalk leaves the stage as it was.
    if (DialogueAborted) return true;
    if (!AskAcceptOrReject()) {
        PlayerSays(WrittenLine(PickPlayerDeclineLine));
        return false;
    }
    TakeJob(job);
    return true;
}

void FirstTalk(const ContactJob& job) {
    // On a refusal or a passed deadline the stage stays NotDiscussed, and the next talk starts
    // again here.
    bool open = static_cast<int>(FixerReputation) > ReputationAsked(job.Kind);
    PlayerSays(WrittenLine(PickAskForWorkLine));
    if (!open) return ContactSays(job, WrittenLine(PickFixerRefuseLine));
    if (IsDatePassed(*job.Deadline))
        return ContactSays(job, "You should have been here earlier. I had a job for you, but I don't anymore.");
    if (!OfferJob(job, WrittenLine(PickFixerAcceptLine))) job.SetStage(Discussed);
}

void SecondTalk(const ContactJob& job) {
    if (IsDatePassed(*job.Deadline))
        return ContactSays(job, "You should have taken the job earlier. I don't have anything else to offer you.");
    ContactSays(job, WrittenLine(PickSecondThoughtsLine));
    PlayerSays(WrittenLine(PickRefreshMemoryLine));
    // The result is dropped because the stage is already Discussed.
    OfferJob(job, "");
}

void PaidTalk(const ContactJob& job) {
    job.SetStage(FixerStagePaid);
    ContactSays(job, WrittenLine(PickPaymentLine));
    PlayerSays(WrittenLine(WriteThanksLine));
}

void RunningTalk(const ContactJob& job) {
    const PlayerMissionRecord& m = *job.Mission;
    // Only the recovery kinds (step 1 done) and the nav-point run (step 2 done) count; every other
    // kind gets the hurry-up line.
    bool salvaged = ((m.Kind == RecoverContainerKind || m.Kind == RecoverToldContainerKind) && m.StepDone[1]) ||
                    (m.Kind == ShipRunBetweenNavPointsKind && m.StepDone[2]);
    if (!salvaged) return ContactSays(job, WrittenLine(PickHurryUpLine));
    PlayerSays("I've got your cargo.");
    PaidTalk(job);
    // The slot number is taken from the pointer: a Mission at PlayerMissions[3] gives 3 - 1 + 1 =
    // 3.
    CompleteMission(static_cast<uint8_t>(job.Mission - &PlayerMissions[1] + 1));
}

void CollectPayment(const ContactJob& job) {
    double before = PlayerCredits;
    // The payment is the record's first amount. QuestRunning gets the balance from before it was
    // added.
    AddCredits(job.Payment);
    if (QuestRunning) RaiseCreditsEvent(before);
    PaidTalk(job);
}

}  // namespace

void TalkToMissionContact(uint8_t reference) {
    ClearDialogueLines();
    // Cleared so that an abort in an earlier conversation does not end this one.
    DialogueAborted = false;
    ContactJob job = FindJob(reference);
    if (!job.Params) return;
    // The stage is read once. A stage written by a talk, such as Discussed after a decline or Paid
    // after RunningTalk, is acted on only at the next call.
    uint16_t stage = job.Stage();
    // An offer is talked over; an accepted job is hurried, paid or ended.
    if (job.Offer != 0) {
        if (stage == NotDiscussed) FirstTalk(job);
        if (stage == Discussed) SecondTalk(job);
        return;
    }
    if (stage == Running) RunningTalk(job);
    if (stage == FixerStageEnded) ContactSays(job, WrittenLine(PickDismissLine));
    if (stage == FixerStageUnpaid) CollectPayment(job);
    if (stage == FixerStagePaid) ContactSays(job, WrittenLine(WriteNoMoreMissionsLine));
}
