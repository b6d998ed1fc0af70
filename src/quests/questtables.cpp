/*
 * Resets the quest's scene-wide and quest-wide tables, applies and tests changes to quest
 * variables, timers and credits, and maps script names to variables and item codes. Every change
 * of a variable or timer passes through ChangedQuestValue and then raises its event. At load time
 * the event goes through RaiseQuestEventOnLoad; in play it goes through RaiseQuestEvent, whose
 * result says whether the scene changed. ClearQuestTables ends by taking the quest's items off the
 * ground, out of present characters' equipment, the backpack and the locker, and then reweighing
 * what the player carries.
 */
#include "quests/questtables.h"

#include <algorithm>
#include <limits>

#include "quests/questclock.h"
#include "quests/questengine.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/questrecords.h"
#include "world/records.h"
#include "world/texthelpers.h"

namespace {

void RemoveQuestItemStacks(std::vector<BackpackItemRecord>& list, uint16_t& count) {
    std::erase_if(list, [](const BackpackItemRecord& stack) { return IsQuestItem(stack.Item); });
    // The count is set from the vector's new size, so the two agree after the removal.
    count = static_cast<uint16_t>(list.size());
}

// Takes the quest's items off the ground, out of the hands and slots of everyone
// on the map, out of the backpack and the locker.
void RemoveQuestItemsFromWorld() {
    for (ObjectRecord& object : GroundObjects)
        if (IsQuestItem(object.Item)) object.Item = object.Load = 0;
    for (CharacterRecord& person : Characters)
        if (person.Present)
            for (EquipRecord& slot : person.Equipment)
                if (IsQuestItem(slot.Item)) slot = {};
    RemoveQuestItemStacks(Backpack, BackpackCount);
    RemoveQuestItemStacks(Locker, LockerCount);
    // Counted afresh rather than item by item: a backpack stack of several quest
    // items weighs each of them.
    CarriedWeight = static_cast<int32_t>(ComputeCarriedWeight());
}

struct FixedItemName {
    const char* Name;
    uint8_t Code;
};

// Names are matched exactly against an already upper-cased name; QuestItemCode tries these before
// the quest's own items.
constexpr FixedItemName FixedItemNames[] = {
    {"ARAMID VEST", 1},          {"TITANIUM VEST", 2},        {"NANOCOMP VEST", 3},
    {"PLASTEEL HELMET", 11},     {"C-47 ASSAULT RIFLE", 51},  {"C-244 PISTOL", 52},
    {"M-42 MACHINE PISTOL", 53}, {"MPR-27 PULSE GUN", 54},    {"MPR-481 PULSE RIFLE", 55},
    {"CROSSBOW", 56},            {"BLOWGUN", 57},             {"M-47 SEMIAUTO LASER GUN", 99},
    {"M-39 LASER RIFLE", 100},   {"KNIFE", 101},              {"STUNROD", 102},
    {"VIBROBLADE", 103},         {"QUARTER-STAFF", 104},      {"SWORD", 105},
    {"BATTLEAXE", 106},          {"FIRE AXE", 107},           {"WRENCH", 108},
    {"METAL PIPE", 109},         {"PEPPER SPRAY", 110},       {"C-47 CLIP", 151},
    {"C-244 CLIP", 152},         {"M-42 CLIP", 153},          {"MPR-27 CLIP", 154},
    {"MPR-481 CLIP", 155},       {"ARROWS", 156},             {"POISONED DARTS", 157},
    {"HAND GRENADE", 201},       {"SMOKE GRENADE", 202},      {"PALLIX5000", 203},
    {"CREDITS", 250},
};

}  // namespace

int32_t ChangedQuestValue(int32_t value, uint8_t op, int64_t amount) {
    int64_t result = amount;
    // Add caps the result at MaxQuestVariableValue and reckons the sum in 64 bits, so a
    // near-maximum value plus a large amount cannot wrap: 2e9 plus 2e9 is 4e9 before the cap.
    if (op == QuestAdd) result = std::min<int64_t>(int64_t{value} + amount, MaxQuestVariableValue);
    else if (op != QuestSet) result = std::max<int64_t>(int64_t{value} - amount, 0);
    // A set keeps the amount as given, only brought into the int32 range, so it is neither capped
    // at MaxQuestVariableValue nor held at 0 or above.
    return static_cast<int32_t>(std::clamp<int64_t>(result, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void ClearSceneTables() {
    QuestDoneCountdown = 0;
    // Scene characters are only made inactive here; their other fields stay until
    // ResetQuestCharacter clears them.
    for (int i = 1; i <= QuestCharacterStaging; i++) QuestCharacters[i].Active = false;
    QuestCharacterDialogues.Fill({});
    QuestBartenderLines.Fill({});
    QuestBartenderExemptBase = 0;
    BartenderQuestLineTold = false;
    QuestClearNavs.clear();
    QuestNavMarkers.clear();
    QuestShips.Fill({});
    QuestShipDialogues.Fill({});
    QuestTriggers.Fill({});
    AchievementText.clear();
}

void ClearQuestTables() {
    QuestVariables.Fill({});
    // The weights stay until the items are gone: the world's items are weighed by them.
    for (QuestItemRecord& item : QuestItems) item.Name.clear();
    QuestTimers.Fill({});
    for (int slot = 1; slot <= QuestMissionSlots; slot++) ClearQuestMission(slot);
    for (int slot = 1; slot <= QuestCharacterSlots; slot++) ResetQuestCharacter(slot);
    RemoveQuestItemsFromWorld();
}

void ClearQuestMission(int slot) {
    if (slot >= 1 && slot <= QuestMissionSlots) QuestMissions[slot] = {};
}

void ResetQuestCharacter(int slot) {
    if (slot >= 1 && slot <= QuestCharacterStaging) QuestCharacters[slot] = {};
}

void ChangeQuestVariableAtLoad(int variable, uint8_t op, int32_t amount) {
    if (variable < 1 || variable > QuestVariableSlots) return;
    QuestVariables[variable].Value = ChangedQuestValue(QuestVariables[variable].Value, op, amount);
    // The result of the load-time event is not looked at; only play-time changes report a scene
    // change.
    RaiseQuestEventOnLoad(QuestEventVariable, static_cast<uint16_t>(variable), "", 0);
}

void ChangeQuestTimerAtLoad(int timer, uint8_t op, int32_t amount) {
    if (timer < 1 || timer > QuestTimerSlots) return;
    QuestTimers[timer].Value = ChangedQuestValue(QuestTimers[timer].Value, op, amount);
    RaiseQuestEventOnLoad(QuestEventTimer, static_cast<uint16_t>(timer), "", 0);
}

bool QuestSceneChanged = false;

bool ChangeQuestVariable(int variable, uint8_t op, int32_t amount) {
    // A number outside the table raises no event and reports no scene change.
    if (variable < 1 || variable > QuestVariableSlots) return false;
    QuestVariables[variable].Value = ChangedQuestValue(QuestVariables[variable].Value, op, amount);
    return RaiseQuestEvent(QuestEventVariable, static_cast<uint16_t>(variable), "", 0);
}

bool ChangeQuestTimer(int timer, uint8_t op, int32_t amount) {
    if (timer < 1 || timer > QuestTimerSlots) return false;
    QuestTimers[timer].Value = ChangedQuestValue(QuestTimers[timer].Value, op, amount);
    return RaiseQuestEvent(QuestEventTimer, static_cast<uint16_t>(timer), "", 0);
}

namespace {

// A comparison code the script language does not have holds for nothing.
bool ComparisonHolds(double a, uint8_t op, double b) {
    // Both sides are compared as double, so int32 values and 64-bit credit amounts compare in one
    // type.
    switch (op) {
        case QuestEqual: return a == b;
        case QuestGreater: return a > b;
        case QuestLess: return a < b;
        default: return false;
    }
}

}  // namespace

bool CompareQuestVariable(int variable, uint8_t op, int32_t value) {
    return variable >= 1 && variable <= QuestVariableSlots && ComparisonHolds(QuestVariables[variable].Value, op, value);
}

bool CompareQuestTimer(int timer, uint8_t op, int32_t value) {
    return timer >= 1 && timer <= QuestTimerSlots && ComparisonHolds(QuestTimers[timer].Value, op, value);
}

bool CompareCredits(uint8_t op, int64_t value) {
    return ComparisonHolds(PlayerCredits, op, static_cast<double>(value));
}

int QuestVariableNamed(const std::string& name) {
    for (int i = 1; i <= QuestVariableSlots; i++)
        if (!QuestVariables[i].Name.empty() && UpperCaseLetters(QuestVariables[i].Name) == name) return i;
    return 0;
}

void UnmarkQuestNavPoint(uint8_t system, int32_t navPoint) {
    for (NavMarkerRecord& marker : QuestNavMarkers)
        if (marker.System == system && marker.NavPoint == navPoint) marker.System = 0;
}

uint8_t QuestItemCode(const std::string& name) {
    // Fixed names are searched first, so a quest item named like a fixed item gets the fixed code.
    for (const FixedItemName& item : FixedItemNames)
        if (name == item.Name) return item.Code;
    for (int j = 1; j <= QuestItemSlots; j++)
        if (!QuestItems[j].Name.empty() && UpperCaseLetters(QuestItems[j].Name) == name)
            return QuestItemCodeOf(j);
    return 0;
}
