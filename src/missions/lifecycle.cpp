/*
 * Ends a player's running mission in one of three ways (completed, failed or expired) and expires
 * quest missions. Each ending adjusts credits, reputation and a fixer job's stage, marks the
 * record, takes the mission off the active list and queues a notice. Every player-mission ending
 * first passes through RunningMission, so a record that is empty or already ended is left alone.
 * Queued notices wait in MissionResultQueue until CountDownMissionNotices brings each one to a
 * threshold and hands it to ShowMissionNotice.
 */
#include "missions/lifecycle.h"

#include "missions/missionresult.h"
#include "quests/questengine.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/texthelpers.h"

// Defaults to the game's result display; because it is a plain pointer, it can be reassigned.
void (*ShowMissionNotice)(const std::string& title, const std::string& status) = ShowMissionResult;

namespace {

// Subtracted on failure or expiry, with the result clamped at zero so the uint8_t never wraps.
constexpr uint8_t ReputationLost = 5;

// The mission in slot 1..15 while it runs: held, and neither completed, failed nor expired.
PlayerMissionRecord* RunningMission(uint8_t mission) {
    // A number the table does not hold, such as 0 or 16, yields nullptr here, so every ending
    // ignores it.
    if (!PlayerMissions.Holds(mission)) return nullptr;
    PlayerMissionRecord& m = PlayerMissions[mission];
    // Returning nullptr for an ended record is what makes repeated ending calls do nothing after
    // the first.
    if (m.Kind == NoMissionKind || m.Completed || m.Expired || m.Failed) return nullptr;
    return &m;
}

bool IsFixerKind(uint8_t kind) { return kind >= FirstFixerKind && kind <= LastFixerKind; }

// Guild kinds 1..100 pay on completion, as do passenger jobs and the rescue-to-nav-run range. A
// kind whose giver may be the client pays now only when the giver is not the client. Every other
// kind gets no payment here.
bool PaysAtCompletion(const PlayerMissionRecord& m) {
    if (m.Kind >= 1 && m.Kind < FirstFixerKind) return true;
    if (m.Kind == PassengerJobKind || (m.Kind >= RescuePilotKind && m.Kind <= ShipRunBetweenNavPointsKind)) return true;
    return GiverMayBeClient(m.Kind) && !m.GiverIsClient;
}

// The quest hears of the balance as it was before the payment, also when the
// payment meets the ceiling of the credits.
void PayMission(const PlayerMissionRecord& m) {
    // The balance is read before AddCredits so the quest event gets the pre-payment figure.
    double before = PlayerCredits;
    AddCredits(m.Amounts[1]);
    if (QuestRunning) RaiseCreditsEvent(before);
}

// A failure or an expiry: five points of the kind's reputation, and a fixer
// job's stage.
void LoseStanding(PlayerMissionRecord& m) {
    // Example: a reputation of 12 drops to 7, and a reputation of 3 drops to 0 rather than
    // wrapping.
    if (uint8_t* reputation = ReputationOfKind(m.Kind))
        *reputation = static_cast<uint8_t>(*reputation > ReputationLost ? *reputation - ReputationLost : 0);
    if (IsFixerKind(m.Kind)) m.Params[FixerStageParam] = FixerStageEnded;
}

// Numbers outside the quest table and quests already marked expired return early, so the event and
// notice are raised once.
void ExpireQuestMission(uint8_t quest) {
    if (!QuestMissions.Holds(quest)) return;
    QuestMissionRecord& q = QuestMissions[quest];
    if (q.Expired) return;
    q.Expired = true;
    RaiseQuestEvent(QuestEventMission, QuestMissionExpired, UpperCaseText(q.Name), 0);
    // The true flag selects the quest half of the player's mission list when computing the notice
    // position.
    QueueMissionNotice(NoticeExpired, MissionListPosition(true, quest));
}

bool HasEnded(const QuestMissionRecord& q) { return q.Completed || q.Expired || q.Failed; }

// These map the three thresholds at which CountDownMissionNotices shows a notice: 0, 100 and
// anything else (200).
const char* NoticeStatus(uint8_t code) {
    if (code == 0) return "COMPLETED";
    if (code == 100) return "FAILED";
    return "EXPIRED";
}

}  // namespace

bool GiverMayBeClient(uint8_t kind) {
    return (kind >= MessageToPersonKind && kind <= AssassinationKind) || kind == SmuggleToPersonKind ||
           kind == SmuggleToShipKind || kind == GuardedKillKind;
}

bool GiverOwesPayment(uint8_t kind, bool giverIsClient, uint16_t stage) {
    return GiverMayBeClient(kind) && giverIsClient && stage == FixerStageUnpaid;
}

// The ranges are DeliveryKind up to 50 for Merchants, 51..100 for Mercenaries and 101..150 for
// fixers. Any other kind gets nullptr, so callers skip the reputation change.
uint8_t* ReputationOfKind(uint8_t kind) {
    if (kind >= DeliveryKind && kind < FirstCombatKind) return &MerchantReputation;
    if (kind >= FirstCombatKind && kind < FirstFixerKind) return &MercenaryReputation;
    if (IsFixerKind(kind)) return &FixerReputation;
    return nullptr;
}

// Payment is decided and made before the record is marked Completed. Reputation rises by one but
// stops at MostReputation, so at 144 it stays 144.
void CompleteMission(uint8_t mission) {
    PlayerMissionRecord* m = RunningMission(mission);
    if (!m) return;
    bool paid = PaysAtCompletion(*m);
    if (paid) PayMission(*m);
    if (uint8_t* reputation = ReputationOfKind(m->Kind))
        if (*reputation < MostReputation) ++*reputation;
    // A fixer job left unpaid here gets FixerStageUnpaid, which is the stage GiverOwesPayment
    // looks for when the giver pays later.
    if (IsFixerKind(m->Kind)) m->Params[FixerStageParam] = paid ? FixerStagePaid : FixerStageUnpaid;
    m->Completed = true;
    RemoveActiveMission(mission);
    QueueMissionNotice(NoticeCompleted, MissionListPosition(false, mission));
}

void FailMission(uint8_t mission) {
    PlayerMissionRecord* m = RunningMission(mission);
    if (!m) return;
    LoseStanding(*m);
    m->Failed = true;
    RemoveActiveMission(mission);
    QueueMissionNotice(NoticeFailed, MissionListPosition(false, mission));
}

void ExpireMission(uint8_t mission) {
    // Numbers above 200 go to the quest table after subtracting 200, so 203 becomes quest 3.
    // Numbers 16..200 fall through to RunningMission, which rejects any number the table does not
    // hold.
    if (mission > QuestMissionNumbers) return ExpireQuestMission(static_cast<uint8_t>(mission - QuestMissionNumbers));
    PlayerMissionRecord* m = RunningMission(mission);
    if (!m) return;
    LoseStanding(*m);
    m->Expired = true;
    RemoveActiveMission(mission);
    QueueMissionNotice(NoticeExpired, MissionListPosition(false, mission));
}

void ExpireMissions() {
    for (int q = QuestMissions.FirstIndex; q <= QuestMissions.LastIndex; q++) {
        const QuestMissionRecord& quest = QuestMissions[q];
        // An empty name marks an unused quest slot, and an empty expiry date means the quest has
        // no deadline.
        if (quest.Name.empty() || quest.ExpiryDate.empty() || HasEnded(quest)) continue;
        if (IsDatePassed(quest.ExpiryDate)) ExpireMission(static_cast<uint8_t>(QuestMissionNumbers + q));
    }
    for (int s = PlayerMissions.FirstIndex; s <= PlayerMissions.LastIndex; s++) {
        const PlayerMissionRecord& m = PlayerMissions[s];
        // RunningMission filters out empty and ended slots, so only running missions with a
        // deadline are tested.
        if (m.Deadline.empty() || !RunningMission(static_cast<uint8_t>(s))) continue;
        if (IsDatePassed(m.Deadline)) ExpireMission(static_cast<uint8_t>(s));
    }
}

void QueueMissionNotice(uint8_t code, uint8_t position) {
    // An entry whose Code is 0 is free. When no entry is free, the loop ends and the notice is
    // dropped.
    for (MissionResultRecord& notice : MissionResultQueue) {
        if (notice.Code != 0) continue;
        notice = {code, position};
        return;
    }
}

// Each call lowers every pending code by one and tests it after the decrement. Example: a code of
// 102 reaches 100 on the second call, is shown as FAILED and then freed.
void CountDownMissionNotices() {
    for (MissionResultRecord& notice : MissionResultQueue) {
        if (notice.Code == 0) continue;
        notice.Code--;
        if (notice.Code != 0 && notice.Code != 100 && notice.Code != 200) continue;
        // The title is the list position written as decimal text.
        ShowMissionNotice(std::to_string(notice.Position), NoticeStatus(notice.Code));
        notice.Code = 0;
    }
}
