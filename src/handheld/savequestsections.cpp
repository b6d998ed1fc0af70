#include "handheld/savequestsections.h"

#include <algorithm>
#include <cctype>

#include "fleets/marketevents.h"
#include "fleets/news.h"
#include "handheld/savegame.h"
#include "quests/dialoguesteps.h"
#include "quests/questfiles.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/questrecords.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

// The quest's texts are read back as long as the quest's loaders make them
// (world/questrecords.h); this one limit is the saved game's own.
constexpr std::size_t QuestTextLongest = 255;
constexpr std::size_t WordCountMost = 65535;  // lists counted by a word: script lines, steps, clear-navs
constexpr std::size_t ReplyCountMost = 255;   // a step counts its replies in a byte

// What the program that wrote the file knew of the quest tables.
struct QuestVersionRecord {
    bool Before0461 = false;
    bool Before047 = false;
    bool Before064 = false;
    bool Before065 = false;
};

QuestVersionRecord QuestVersionOf(const std::string& version) {
    return {!VersionAtLeast(version, "0.4.6.1"), !VersionAtLeast(version, "0.4.7"),
            !VersionAtLeast(version, "0.6.4"), !VersionAtLeast(version, "0.6.5")};
}

// A count before its entries of at least `linesEach` lines. A count above its
// table or above what the lines left can hold damages the file, before anything
// is sized by it.
template <typename V>
std::size_t CountLine(V& v, std::size_t count, std::size_t most, std::size_t linesEach) {
    if constexpr (Reading<V>) {
        uint64_t read = NumberOfLine<uint32_t>(v.Take());
        std::size_t left = v.Lines.size() - std::min(v.At, v.Lines.size());
        if (read > most || read * linesEach > left) {
            v.Damaged = true;
            return 0;
        }
        return static_cast<std::size_t>(read);
    } else {
        v.Number(count);
        return count;
    }
}

// A list written as its count and its entries; the reader sizes it to the count.
// The writer writes no more than the reader takes.
template <typename V, typename T, typename F>
void CountedQuestList(V& v, std::vector<T>& list, std::size_t most, std::size_t linesEach, F entry) {
    std::size_t count = CountLine(v, std::min(list.size(), most), most, linesEach);
    if constexpr (Reading<V>) list.assign(count, T{});
    for (std::size_t k = 0; k < count; k++) entry(v, list[k]);
}

template <typename V>
void QuestCharacterLines(V& v, QuestCharacterRecord& c, const QuestVersionRecord& version) {
    Field(v, c.Active);
    Field(v, c.Colour);
    v.Text(c.FirstName, CharacterNameLength);
    v.Text(c.HomeName, HomeNameLength);
    Field(v, c.HomeIsBase);
    Field(v, c.IsMale);
    Field(v, c.MapX);
    Field(v, c.MapY);
    v.Text(c.LastName, CharacterNameLength);
    Field(v, c.Stance);
    if (version.Before0461) return;
    for (EquipRecord& slot : c.Equipment) {
        Field(v, slot.Item);
        Field(v, slot.Load);
    }
    Field(v, c.TotalHealth);
    for (uint8_t* part : {&c.LeftArm, &c.RightArm, &c.Head, &c.Torso, &c.LeftLeg, &c.RightLeg}) Field(v, *part);
    Field(v, c.GuardedCharacter);
    Field(v, c.Blinded);
    Field(v, c.Bleeding);
    Field(v, c.Drunk);
    Field(v, c.Fingers);
    Field(v, c.Ears);
    Field(v, c.Eyes);
    Field(v, c.Nose);
    Field(v, c.InCombat);
    v.Text(c.Order, QuestTextLongest);
    Field(v, c.Spare1);
    Field(v, c.Unconscious);
    Field(v, c.Poisoned);
    Field(v, c.Precision);
    Field(v, c.Speed);
    Field(v, c.Strength);
    Field(v, c.Stunned);
    v.Text(c.OrderTarget, QuestTextLongest);
    Field(v, c.Spare2);
    Field(v, c.TimeBudget);
    if (version.Before047) return;
    Field(v, c.Template);
    if (version.Before065) return;
    Field(v, c.Faction);
}

template <typename V>
void QuestTextLine(V& v, std::string& line) {
    v.Text(line, QuestTextLongest);
}

// A script's lines after their count.
template <typename V>
void ScriptLines(V& v, std::vector<std::string>& lines, uint16_t& count) {
    CountedQuestList(v, lines, WordCountMost, 1, QuestTextLine<V>);
    count = static_cast<uint16_t>(lines.size());
}

template <typename V>
void DialogueSection(V& v, QuestCharacterDialogueRecord& d) {
    v.Text(d.CharacterName, QuestWordLength);
    ScriptLines(v, d.Lines, d.LineCount);
}

// The saved steps take the numbers the script gives its steps, in order; a saved
// step the script lacks takes 0. The replies stay as saved.
void NumberSavedSteps(QuestCharacterDialogueRecord& d) {
    QuestCharacterDialogueRecord script = d;
    IndexDialogueStepsOf(script);
    for (std::size_t k = 0; k < d.Steps.size(); k++)
        d.Steps[k].StepNumber = k < script.Steps.size() ? script.Steps[k].StepNumber : 0;
}

// The replies chosen of one step, after their count.
template <typename V>
void StepLines(V& v, StepRecord& step) {
    std::size_t count = CountLine(v, std::min(step.RepliesChosen.size(), ReplyCountMost), ReplyCountMost, 1);
    if constexpr (Reading<V>) step.RepliesChosen.assign(count, false);
    for (std::size_t k = 0; k < count; k++) {
        bool chosen = step.RepliesChosen[k];
        Field(v, chosen);
        step.RepliesChosen[k] = chosen;
    }
    step.ReplyCount = static_cast<uint8_t>(count);
}

// The steps are written without their numbers: the reader takes them from the
// script the previous section read, as the scene loader numbers them.
template <typename V>
void RepliesLines(V& v, QuestCharacterDialogueRecord& d) {
    CountedQuestList(v, d.Steps, WordCountMost, 1, StepLines<V>);
    d.StepCount = static_cast<uint16_t>(d.Steps.size());
    if constexpr (Reading<V>) NumberSavedSteps(d);
}

template <typename V>
void MissionLines(V& v, QuestMissionRecord& m) {
    Field(v, m.Completed);
    v.Text(m.Description, QuestTextLongest);
    Field(v, m.Expired);
    v.Text(m.ExpiryDate, DeadlineLength);
    Field(v, m.Failed);
    v.Text(m.Name, MissionNameLength);
    for (int k = 1; k <= QuestObjectives; k++) {
        Field(v, m.ObjectiveDone[k]);
        v.Text(m.Objectives[k], ObjectiveLength);
        Field(v, m.ObjectiveGap[k]);
    }
}

// Twelve lines, then the fittings from 0.4.7 and the crew from 0.6.5, written
// last though it precedes the turrets in the record.
template <typename V>
void QuestShipLines(V& v, QuestShipRecord& s, const QuestVersionRecord& version) {
    Field(v, s.Active);
    Field(v, s.Attitude);
    Field(v, s.Faction);
    Field(v, s.NavPoint);
    Field(v, s.System);
    v.Text(s.ClassName, ShipClassLength);
    v.Text(s.ShipName, ShipNameLength);
    Field(v, s.Template);
    Field(v, s.Order);
    v.Text(s.OrderTarget, ShipNameLength);
    Field(v, s.X);
    Field(v, s.Y);
    if (version.Before047) return;
    for (uint8_t* value : {&s.Armour, &s.Ecm, &s.Gun, &s.GunBoost, &s.GunCooler, &s.Experience, &s.MissileAmount,
                           &s.MissileType, &s.Morale, &s.Shields, &s.TurretLeft, &s.TurretLeftBoost,
                           &s.TurretLeftCooler, &s.TurretRear, &s.TurretRearBoost, &s.TurretRearCooler,
                           &s.TurretRight, &s.TurretRightBoost, &s.TurretRightCooler})
        Field(v, *value);
    if (version.Before065) return;
    Field(v, s.SpawnCharacters);
}

template <typename V>
void ShipDialogueLines(V& v, QuestShipDialogueRecord& d) {
    v.Text(d.ShipName, ShipNameLength);
    Field(v, d.Step);
    Field(v, d.Line);
    ScriptLines(v, d.Lines, d.LineCount);
}

template <typename V>
void TriggerLines(V& v, QuestTriggerRecord& t) {
    Field(v, t.Repeats);
    for (QuestTriggerEventRecord& e : t.Events) {
        Field(v, e.Kind);
        v.Text(e.Name, QuestWordLength);
        Field(v, e.Number);
        Field(v, e.Value);
    }
    for (QuestTriggerResultRecord& r : t.Results) {
        Field(v, r.Kind);
        v.Text(r.Name, QuestWordLength);
        v.Text(r.Text, QuestWordLength);
        Field(v, r.Value);
    }
}

// The weight came last, in 0.6.4; an older item weighs nothing.
template <typename V>
void ItemLines(V& v, QuestItemRecord& item, const QuestVersionRecord& version) {
    v.Text(item.Name, QuestItemNameLength);
    Field(v, item.Location);
    v.Text(item.LocationName, QuestWordLength);
    Field(v, item.X);
    Field(v, item.Y);
    if (version.Before064) return;
    Field(v, item.Weight);
}

template <typename V, typename R>
void NavLines(V& v, R& nav) {
    Field(v, nav.System);
    Field(v, nav.NavPoint);
}

// A quest file is named by 1 to 8 letters and digits; any other name opens no file.
bool QuestNameSound(const std::string& name) {
    return !name.empty() && name.size() <= QuestNameLongest &&
           std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// The running quest and, since a save made in the last frames of a finished
// quest must still end it, the countdown after them.
template <typename V>
void InformationLines(V& v, SavedQuestTablesRecord& t) {
    Field(v, t.Running);
    v.Text(t.Name, QuestTextLongest);
    if constexpr (Reading<V>) {
        if (!t.Running || !QuestNameSound(t.Name)) {
            t.Running = false;
            t.Name.clear();
        }
    }
    if (!v.Addition(t.InformationAdditions)) return;
    Field(v, t.DoneCountdown);
}

template <typename V>
void MarketEventLines(V& v, SavedNewsRecord& n) {
    for (SavedMarketEventRecord& e : n.Events) {
        Field(v, e.Base);
        Field(v, e.Hours);
        Field(v, e.Stage);
        Field(v, e.Kind);
        v.Text(e.Subject, MarketEventSubjectLimit);
        Field(v, e.Told);
        // An event at no base or of no kind is a free slot.
        if constexpr (Reading<V>)
            if (e.Base < 1 || e.Base > SavedBaseCount || e.Kind < 1 || e.Kind > MarketEventKindCount) e = {};
    }
    Field(v, n.RecentKinds);
}

template <typename V>
void FeedLines(V& v, SavedNewsRecord& n) {
    std::size_t count = CountLine(v, std::min({n.Lines.size(), n.Kinds.size(), MaxNewsLines}), MaxNewsLines, 2);
    if constexpr (Reading<V>) {
        n.Lines.assign(count, "");
        n.Kinds.assign(count, 0);
    }
    for (std::size_t k = 0; k < count; k++) {
        v.Text(n.Lines[k], NewsLineWidth);
        Field(v, n.Kinds[k]);
    }
    if (!v.Addition(n.Additions)) return;
    Field(v, n.PageMode);
    if constexpr (Reading<V>)
        if (n.PageMode < 1 || n.PageMode > 3) n.PageMode = 1;
}

// A marker in no system is a free entry.
template <typename V>
void MarkerLines(V& v, NavMarkerRecord& marker) {
    NavLines(v, marker);
    if constexpr (Reading<V>)
        if (marker.System < 1 || marker.System > SystemCount) marker = {0, 0};
}

template <typename V>
void AchievementLine(V& v, std::string& line) {
    v.Text(line, AchievementLineLength);
}

// One section of the quest or the news; the writer writes every line whatever
// version the record names.
template <typename V>
void QuestSections(V& v, int section, SavedGameRecord& g) {
    SavedQuestTablesRecord& t = g.Quest.Tables;
    SavedNewsRecord& n = g.Quest.News;
    QuestVersionRecord version = Reading<V> ? QuestVersionOf(g.Version) : QuestVersionRecord{};
    switch (section) {
        case QuestCharactersSection:
            for (QuestCharacterRecord& c : t.Characters) QuestCharacterLines(v, c, version);
            break;
        case QuestCharacterDialoguesSection:
            for (QuestCharacterDialogueRecord& d : t.Dialogues) DialogueSection(v, d);
            break;
        case QuestDialogueRepliesSection:
            for (QuestCharacterDialogueRecord& d : t.Dialogues) RepliesLines(v, d);
            break;
        case QuestBartenderSection:
            Field(v, t.BartenderExemptBase);
            Field(v, t.BartenderTold);
            for (std::string& line : t.BartenderLines) QuestTextLine(v, line);
            break;
        case QuestMissionsSection:
            for (QuestMissionRecord& m : t.Missions) MissionLines(v, m);
            break;
        case QuestShipsSection:
            for (QuestShipRecord& s : t.Ships) QuestShipLines(v, s, version);
            break;
        case QuestShipDialoguesSection:
            for (QuestShipDialogueRecord& d : t.ShipDialogues) ShipDialogueLines(v, d);
            break;
        case QuestVariablesSection:
            for (QuestVariableRecord& variable : t.Variables) {
                v.Text(variable.Name, QuestWordLength);
                Field(v, variable.Value);
            }
            break;
        case QuestTriggersSection:
            for (QuestTriggerRecord& trigger : t.Triggers) TriggerLines(v, trigger);
            break;
        case QuestTimersSection:
            for (QuestTimerRecord& timer : t.Timers) {
                Field(v, timer.Value);
                Field(v, timer.Running);
            }
            break;
        case QuestItemsSection:
            for (QuestItemRecord& item : t.Items) ItemLines(v, item, version);
            break;
        case QuestClearNavsSection: CountedQuestList(v, t.ClearNavs, WordCountMost, 2, NavLines<V, ClearNavRecord>); break;
        case QuestNavMarkersSection: CountedQuestList(v, t.NavMarkers, MaxQuestNavMarkers, 2, MarkerLines<V>); break;
        case QuestInformationSection: InformationLines(v, t); break;
        case CompletedQuestsSection:
            // The list's lines as its file's reader takes them: a longer list is damaged.
            RunOfEntries(
                v, g.Quest.DoneList, MostDoneListLines,
                [](V& r, std::string& line) { r.Text(line, LongestDoneListLine); }, PastMostDamages);
            break;
        case CommodityEventsSection: MarketEventLines(v, n); break;
        case NewsfeedSection: FeedLines(v, n); break;
        case AchievementsSection: CountedQuestList(v, n.Achievements, MaxAchievements, 1, AchievementLine<V>); break;
        default: break;
    }
}

}  // namespace

bool IsQuestSection(int section) { return section > CommoditiesSection && section < OtherStuffSection; }

bool QuestSectionCarried(int section) { return IsQuestSection(section); }

template <typename V>
void QuestSectionLines(V& v, int section, SavedGameRecord& game, const SavedVersionRecord&) {
    QuestSections(v, section, game);
}

template void QuestSectionLines(SaveTextReader&, int, SavedGameRecord&, const SavedVersionRecord&);
template void QuestSectionLines(SaveTextWriter&, int, SavedGameRecord&, const SavedVersionRecord&);
