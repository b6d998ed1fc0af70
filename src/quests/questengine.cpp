#include "quests/questengine.h"

#include <algorithm>
#include <cmath>

#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/questpicture.h"
#include "platform/runstate.h"
#include "quests/questconditions.h"
#include "quests/questhooks.h"
#include "quests/questresults.h"
#include "world/questrecords.h"
#include "world/records.h"
#include "world/starmap.h"
#include "world/texthelpers.h"

bool QuestRunning = false;
std::string CurrentQuestName;
QuestEventRecord LastQuestEvent;
uint32_t QuestEventsOffered = 0;
QuestHookRecord QuestHooks;
void (*QuestEventTraceHook)(const QuestEventRecord& event) = nullptr;

namespace {

int EventDepth = 0;          // events being offered now, one inside another
bool ChainOnLoad = false;    // the chain running now began while a scene loaded
bool DepthLogged = false;    // the first event past the depth was logged

// The upper-cased name of the system a jump arrives in; empty off the map.
std::string JumpTargetName(const QuestEventRecord& e) {
    if (e.Kind != QuestEventJumped || e.Number < 1 || e.Number > SystemCount) return "";
    LookUpUniverse(static_cast<uint8_t>(e.Number), 1);
    return UpperCaseLetters(UniverseSystemName);
}

// The flight screens read the lookup's answers for the chosen destination; a
// jump's matching and several results looked other systems up.
void RestoreDestinationAnswers() {
    uint8_t selected = CALL_HOOK(QuestHooks.SelectedNavPoint);
    uint8_t jumpTarget = JumpTargetOf(CurrentSystem, selected);
    if (jumpTarget != 0) LookUpUniverse(jumpTarget, 1);
    else LookUpUniverse(CurrentSystem, selected);
}

bool OfferToTriggers(const QuestEventRecord& e) {
    std::string jumpTarget = JumpTargetName(e);
    for (int t = 1; t <= QuestTriggerSlots; t++)
        for (int c = 1; c <= QuestTriggerEvents; c++)
            if (ConditionMatchesEvent(QuestTriggers[t].Events[c], e, jumpTarget) && FireQuestTrigger(t, c))
                return true;
    return false;
}

bool Dispatch(const QuestEventRecord& e) {
    if (!QuestRunning) return false;
    if (EventDepth >= MaxQuestEventDepth) {
        if (!DepthLogged) AppendLog("A quest's triggers raised events more than 256 deep; the deeper ones were dropped.");
        DepthLogged = true;
        return false;
    }
    // Each event's picture sequence saves the screen once and is skipped as a whole.
    QuestPictureScreenSaved = false;
    SkipQuestPictures = false;
    LastQuestEvent = e;
    QuestEventsOffered++;
    if (QuestEventTraceHook) QuestEventTraceHook(e);
    EventDepth++;
    bool stop = OfferToTriggers(e);
    EventDepth--;
    if (!OnBase) RestoreDestinationAnswers();
    return stop;
}

}  // namespace

bool QuestCharacterBearsName(const std::string& fullName) {
    if (!QuestRunning) return false;
    for (int i = 1; i <= QuestCharacterSlots; i++) {
        if (QuestCharacterName(QuestCharacters[i]) == fullName) return true;
    }
    return false;
}

bool RaiseQuestEvent(uint8_t event, uint16_t number, const std::string& name, int64_t value) {
    return Dispatch({event, number, name, value});
}

bool RaiseQuestEventOnLoad(uint8_t event, uint16_t number, const std::string& name, int64_t value) {
    bool outer = ChainOnLoad;
    ChainOnLoad = true;
    bool stop = Dispatch({event, number, name, value});
    ChainOnLoad = outer;
    return stop;
}

bool QuestChainOnLoad() { return ChainOnLoad; }

bool FireQuestTrigger(int trigger, int condition) {
    if (trigger < 1 || trigger > QuestTriggerSlots || QuestTriggers[trigger].Repeats == 0) return false;
    for (int k = 1; k <= QuestTriggerEvents; k++)
        if (k != condition && !ConditionHoldsAsState(QuestTriggers[trigger].Events[k])) return false;
    return RunTriggerResults(trigger);
}

bool RaiseCreditsEvent(double before) {
    double whole = std::clamp(std::trunc(before), 0.0, 2147483647.0);
    return RaiseQuestEvent(QuestEventCredits, 0, "", static_cast<int64_t>(whole));
}
