/*
 * Holds the quest tables and the helpers that find a free entry in them, join a character's full
 * name and unpack a quest's cell code. Each Free function scans its table from entry 1 up to that
 * table's slot count and returns the first entry its test calls free: an inactive character or
 * ship, an empty name or line, or a trigger with no repeats left. A 0 result means every scanned
 * entry is taken.
 */
#include "world/questrecords.h"

#include "world/walkingmap.h"

// Sized to QuestCharacterStaging so that entry 11 exists beyond the ten entries that hold
// characters.
IndexedArray<QuestCharacterRecord, 1, QuestCharacterStaging> QuestCharacters;
IndexedArray<QuestCharacterDialogueRecord, 1, QuestCharacterSlots> QuestCharacterDialogues;
IndexedArray<QuestShipRecord, 1, QuestShipSlots> QuestShips;
IndexedArray<QuestShipDialogueRecord, 1, QuestShipSlots> QuestShipDialogues;
IndexedArray<QuestItemRecord, 1, QuestItemSlots> QuestItems;
IndexedArray<QuestMissionRecord, 1, QuestMissionSlots> QuestMissions;
IndexedArray<QuestTriggerRecord, 1, QuestTriggerSlots> QuestTriggers;
IndexedArray<QuestVariableRecord, 1, QuestVariableSlots> QuestVariables;
IndexedArray<QuestTimerRecord, 1, QuestTimerSlots> QuestTimers;
IndexedArray<std::string, 1, QuestBartenderLineSlots> QuestBartenderLines;
uint8_t QuestBartenderExemptBase = 0;
bool BartenderQuestLineTold = false;
std::vector<ClearNavRecord> QuestClearNavs;

namespace {

// The first entry from `first` to `last` that `isFree` accepts; 0 when none does.
template <typename Table, typename Test>
int FirstFree(const Table& table, int last, Test isFree) {
    // The bound is inclusive, and `last` can be below the table's size; for QuestCharacters it is
    // 10 of 11.
    for (int i = Table::FirstIndex; i <= last; i++)
        if (isFree(table[i])) return i;
    return 0;
}

}  // namespace

// The staging entry is never handed out: it only holds the block being read.
int FreeQuestCharacter() {
    return FirstFree(QuestCharacters, QuestCharacterSlots, [](const auto& c) { return !c.Active; });
}
int FreeQuestCharacterDialogue() {
    return FirstFree(QuestCharacterDialogues, QuestCharacterSlots,
                     [](const auto& d) { return d.CharacterName.empty(); });
}
int FreeQuestShip() {
    return FirstFree(QuestShips, QuestShipSlots, [](const auto& s) { return !s.Active; });
}
int FreeQuestShipDialogue() {
    return FirstFree(QuestShipDialogues, QuestShipSlots, [](const auto& d) { return d.ShipName.empty(); });
}
int FreeQuestItem() {
    return FirstFree(QuestItems, QuestItemSlots, [](const auto& i) { return i.Name.empty(); });
}
int FreeQuestMission() {
    return FirstFree(QuestMissions, QuestMissionSlots, [](const auto& m) { return m.Name.empty(); });
}
int FreeQuestTrigger() {
    // Only a count of exactly 0 frees a trigger; any other value keeps the slot.
    return FirstFree(QuestTriggers, QuestTriggerSlots, [](const auto& t) { return t.Repeats == 0; });
}
int FreeQuestVariable() {
    return FirstFree(QuestVariables, QuestVariableSlots, [](const auto& v) { return v.Name.empty(); });
}
int FreeQuestBartenderLine() {
    return FirstFree(QuestBartenderLines, QuestBartenderLineSlots, [](const auto& l) { return l.empty(); });
}

std::string QuestCharacterName(const QuestCharacterRecord& q) {
    return q.LastName.empty() ? q.FirstName : q.FirstName + " " + q.LastName;
}

bool QuestCellFromCode(int32_t code, uint8_t& x, uint8_t& y) {
    // Zeroing first makes every false return leave the cell at 0,0.
    x = y = 0;
    // Five digits with a leading 1; the column and the row must lie on a map.
    if (code < 10000 || code > 19999) return false;
    // For 10537: 10537 / 100 = 105, 105 % 100 = 5 for the column; 10537 % 100 = 37 for the row.
    int column = code / 100 % 100, row = code % 100;
    if (!IsOnWalkingMap(column, row)) return false;
    // Both values are at most 99 here, so each fits in a byte.
    x = static_cast<uint8_t>(column);
    y = static_cast<uint8_t>(row);
    return true;
}
