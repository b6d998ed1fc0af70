/*
 * Carries out the results of a quest trigger on the shared game tables: ships, characters,
 * missions, timers, variables, credits, cargo and nav markers. RunTriggerResults counts down the
 * trigger's repeats and runs each result slot in turn through RunQuestResult, which sends each
 * action kind to its handler. A handler's answer decides whether the chain goes on, stops (a scene
 * changed, or a raised event asked for the stop), or ends the run (the quest is done). Names are
 * compared against the upper-cased names of ships, characters and missions, so a result's name
 * matches only when it is already in capitals.
 */
#include "quests/questresults.h"

#include <algorithm>
#include <charconv>

#include "platform/hooks.h"
#include "platform/questpicture.h"
#include "quests/questclock.h"
#include "quests/questengine.h"
#include "quests/questhooks.h"
#include "quests/questtables.h"
#include "quests/sceneloader.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/namekeys.h"
#include "world/pathing.h"
#include "world/records.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"

namespace {

// The largest value passed to ShowQuestPicture; a result's value is clamped to 0 through 65000.
constexpr uint16_t MaxPictureTenths = 65000;

QuestResultEnd Stops(bool stop) { return stop ? ResultStopsChain : ResultGoesOn; }

// A whole number written as text; false for anything else.
bool ReadWholeNumber(const std::string& text, int32_t& value) {
    // The whole text must be the number: "12" reads, while "", "12a", " 5", "+5" and a value too
    // large for 32 bits all give false.
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

// The last slot searched is limited by both the count and the array size: with a count of 40 and
// 50 slots it is 39. Every search starts at slot 1.
int LastFighter() { return std::min<int>(FighterCount, FighterSlots) - 1; }
int LastCapital() { return std::min<int>(CapitalCount, CapitalSlots) - 1; }

template <typename Ship>
bool Named(const Ship& s, const std::string& name) { return s.Active && UpperCaseLetters(s.Name) == name; }

// The first live fighter, else the first live capital ship, of that name;
// slot 0 when none is.
struct ShipSlotRecord {
    int Slot = 0;
    bool IsFighter = false;
};

// Fighters are searched before capital ships, so a fighter and a capital of the same name resolve
// to the fighter.
ShipSlotRecord FirstShipNamed(const std::string& name) {
    for (int i = 1; i <= LastFighter(); i++)
        if (Named(Fighters[i], name)) return {i, true};
    for (int i = 1; i <= LastCapital(); i++)
        if (Named(Capitals[i], name)) return {i, false};
    return {};
}

QuestResultEnd ChangeScene(const QuestTriggerResultRecord& r) {
    // During an OnLoad chain no scene change is made, and the chain goes on.
    if (QuestChainOnLoad()) return ResultGoesOn;
    LoadScene(false, r.Name);
    QuestSceneChanged = true;
    // The chain stops because loading the scene replaces the trigger tables that the chain is
    // running from.
    return ResultStopsChain;
}

// Every active ship of the name gets the order, not only the first. A capital keeps only the low 8
// bits, and each ship's tactical order is reset.
void ChangeShipOrders(const QuestTriggerResultRecord& r) {
    for (int i = 1; i <= LastFighter(); i++)
        if (Named(Fighters[i], r.Name)) {
            Fighters[i].Order = static_cast<uint16_t>(r.Value);
            Fighters[i].TacticalOrder = 0;
        }
    for (int i = 1; i <= LastCapital(); i++)
        if (Named(Capitals[i], r.Name)) {
            Capitals[i].Order = static_cast<uint8_t>(r.Value);
            Capitals[i].TacticalOrder = 0;
        }
}

// The other ship a target text names: a capital ship found after a fighter wins.
template <typename Ship>
void TargetShipNamed(Ship& ship, const ShipSlotRecord& self, const std::string& text) {
    // The ship never targets its own slot. The capital loop runs after the fighter loop and
    // overwrites its choice, so a capital match wins.
    for (int i = 1; i <= LastFighter(); i++)
        if (!(self.IsFighter && self.Slot == i) && Named(Fighters[i], text)) {
            ship.Target = static_cast<uint16_t>(i);
            ship.TargetIsFighter = true;
            break;
        }
    for (int i = 1; i <= LastCapital(); i++)
        if (!(!self.IsFighter && self.Slot == i) && Named(Capitals[i], text)) {
            ship.Target = static_cast<uint16_t>(i);
            ship.TargetIsFighter = false;
            break;
        }
}

template <typename Ship>
void SetShipTarget(Ship& ship, const ShipSlotRecord& self, const std::string& text) {
    // "PLAYER" means target 0, with the fighter flag set to match the player's ship.
    if (text == "PLAYER") {
        ship.Target = 0;
        ship.TargetIsFighter = PlayerShipIsFighter();
        return;
    }
    int32_t number = 0;
    bool isNumber = ReadWholeNumber(text, number);
    // Text that is not a number sets target 0 and then searches by name; if no ship matches, the
    // target stays 0.
    ship.Target = static_cast<uint16_t>(isNumber ? number : 0);
    if (!isNumber) return TargetShipNamed(ship, self, text);
    // Only the low 8 bits of the order are compared with the two move orders.
    bool moving = (ship.Order & 0xFF) == MoveToOrder || (ship.Order & 0xFF) == MoveToNoEngageOrder;
    // A nav point the system lacks leaves the waypoint where it was.
    if (!moving || number < 1 || number > NavPointCount) return;
    // The number is also a nav point of the current system: when the ship is under a move order,
    // its waypoint is set to that point's coordinates.
    LookUpUniverse(CurrentSystem, static_cast<uint8_t>(number));
    ship.WaypointX = UniverseNavX;
    ship.WaypointY = UniverseNavY;
}

void ChangeShipOrderTarget(const QuestTriggerResultRecord& r) {
    // Only the first ship of the name gets the target; a name that matches no ship changes
    // nothing.
    ShipSlotRecord self = FirstShipNamed(r.Name);
    if (self.Slot == 0) return;
    if (self.IsFighter) SetShipTarget(Fighters[self.Slot], self, r.Text);
    else SetShipTarget(Capitals[self.Slot], self, r.Text);
}

void ChangeShipAttitude(const QuestTriggerResultRecord& r) {
    ShipSlotRecord s = FirstShipNamed(r.Name);
    if (s.Slot == 0) return;
    (s.IsFighter ? Fighters[s.Slot].Attitude : Capitals[s.Slot].Attitude) = static_cast<int8_t>(r.Value);
}

QuestResultEnd QuestDone(const QuestTriggerResultRecord& r) {
    // The quest number is clamped to 16 bits, and the run ends here.
    MarkQuestDone(static_cast<uint16_t>(std::clamp<int32_t>(r.Value, 0, 65535)));
    return ResultEndsRun;
}

// Missions are numbered from 1; an empty slot never matches, and 0 means none.
int MissionNamed(const std::string& name) {
    for (int i = 1; i <= QuestMissionSlots; i++)
        if (!QuestMissions[i].Name.empty() && UpperCaseLetters(QuestMissions[i].Name) == name) return i;
    return 0;
}

// The notice goes into the first free queue slot, one whose Code is 0; when the queue is full, the
// notice is dropped.
void QueueQuestMissionNotice(uint8_t code, int mission) {
    for (MissionResultRecord& slot : MissionResultQueue)
        if (slot.Code == 0) {
            uint8_t position = CALL_HOOK(QuestHooks.QuestMissionListPosition, static_cast<uint8_t>(mission));
            slot = {code, position};
            return;
        }
}

bool RaiseMission(int mission, uint8_t state, int32_t objective) {
    return RaiseQuestEvent(QuestEventMission, state, UpperCaseLetters(QuestMissions[mission].Name), objective);
}

// The three ends of a mission: the word of the result, the notice, the event's state.
struct MissionEndRecord {
    const char* Word;
    bool QuestMissionRecord::*Flag;
    uint8_t Notice;
    uint8_t State;
};
// An outcome word other than these three changes nothing, and EndMission answers false.
constexpr MissionEndRecord MissionEnds[] = {
    {"COMPLETED", &QuestMissionRecord::Completed, NoticeCompleted, QuestMissionCompleted},
    {"EXPIRED", &QuestMissionRecord::Expired, NoticeExpired, QuestMissionExpired},
    {"FAILED", &QuestMissionRecord::Failed, NoticeFailed, QuestMissionFailed},
};

bool EndMission(int i, const std::string& outcome) {
    for (const MissionEndRecord& end : MissionEnds) {
        if (outcome != end.Word) continue;
        QuestMissions[i].*end.Flag = true;
        QueueQuestMissionNotice(end.Notice, i);
        return RaiseMission(i, end.State, 0);
    }
    return false;
}

// An objective already done raises nothing. Otherwise its event is raised, and when every
// non-empty objective is done, the mission is completed and a second event is raised with
// objective 0. For example, with objectives 1 and 2 set and 1 done, completing 2 raises two
// events. Either event's stop request stops the chain.
bool CompleteObjective(int i, int32_t objective) {
    QuestMissionRecord& m = QuestMissions[i];
    if (m.ObjectiveDone[objective]) return false;
    m.ObjectiveDone[objective] = true;
    bool stop = RaiseMission(i, QuestMissionCompleted, objective);
    for (int k = 1; k <= QuestObjectives; k++)
        if (!m.Objectives[k].empty() && !m.ObjectiveDone[k]) return stop;
    // Completed through its last objective: no notice.
    m.Completed = true;
    return RaiseMission(i, QuestMissionCompleted, 0) || stop;
}

// Value 0 ends the whole mission by the word in Text. Values 1 to QuestObjectives complete that
// objective, and only with the word "COMPLETED". A mission that has already ended ignores both.
QuestResultEnd MissionResult(const QuestTriggerResultRecord& r) {
    int i = MissionNamed(r.Name);
    if (i == 0) return ResultGoesOn;
    const QuestMissionRecord& m = QuestMissions[i];
    if (m.Completed || m.Expired || m.Failed) return ResultGoesOn;
    if (r.Value == 0) return Stops(EndMission(i, r.Text));
    if (r.Value < 1 || r.Value > QuestObjectives || r.Text != "COMPLETED") return ResultGoesOn;
    return Stops(CompleteObjective(i, r.Value));
}

uint8_t ChangeOperator(const std::string& op) {
    // Any text other than "=" or "+" subtracts; VariableResult screens its operator first, but
    // TimerResult passes its Name as it is.
    return op == "=" ? QuestSet : op == "+" ? QuestAdd : QuestSubtract;
}

QuestResultEnd TimerResult(const QuestTriggerResultRecord& r) {
    int32_t timer = 0;
    // The timer's number is the text, from 1 to QuestTimerSlots. Start and stop only set Running;
    // any other kind changes the timer's value.
    if (!ReadWholeNumber(r.Text, timer) || timer < 1 || timer > QuestTimerSlots) return ResultGoesOn;
    if (r.Kind == ActionTimerStart || r.Kind == ActionTimerStop) {
        QuestTimers[timer].Running = r.Kind == ActionTimerStart;
        return ResultGoesOn;
    }
    return Stops(ChangeQuestTimer(timer, ChangeOperator(r.Name), r.Value));
}

QuestResultEnd VariableResult(const QuestTriggerResultRecord& r) {
    int i = QuestVariableNamed(r.Name);
    if (i == 0) return ResultGoesOn;
    // With no valid operator the value is left alone, but the variable's event is still raised.
    if (r.Text == "=" || r.Text == "+" || r.Text == "-")
        QuestVariables[i].Value = ChangedQuestValue(QuestVariables[i].Value, ChangeOperator(r.Text), r.Value);
    return Stops(RaiseQuestEvent(QuestEventVariable, static_cast<uint16_t>(i), "", 0));
}

void CreateShip(const QuestTriggerResultRecord& r) {
    // Template 0 marks the ships a scene places by themselves.
    if (r.Value <= 0) return;
    // Only the first quest ship slot whose template matches is spawned.
    for (int i = 1; i <= QuestShipSlots; i++)
        if (QuestShips[i].Template == r.Value) return CALL_HOOK(QuestHooks.SpawnQuestShip, 0, static_cast<uint8_t>(i), true);
}

void RemoveMission(const QuestTriggerResultRecord& r) {
    for (int i = 1; i <= QuestMissionSlots; i++)
        if (!QuestMissions[i].Name.empty() && UpperCaseLetters(QuestMissions[i].Name) == r.Name) ClearQuestMission(i);
}

QuestResultEnd RemoveCredits(const QuestTriggerResultRecord& r) {
    if (r.Value <= 0) return ResultGoesOn;
    double before = PlayerCredits;
    // Credits never go below zero. The event is given the balance from before the removal.
    if (PlayerCredits - r.Value < 0) PlayerCredits = 0;
    else SubtractCredits(r.Value);
    return Stops(RaiseCreditsEvent(before));
}

void RemoveCargoResult(const QuestTriggerResultRecord& r) {
    uint8_t c = CommodityFromName(r.Name);
    if (c < 1 || c > CommodityCount || r.Value <= 0) return;
    // Removes no more than is held: asking for 50 units of a commodity held at 20 removes 20.
    RemoveCargo(c, static_cast<uint16_t>(std::min<int32_t>(r.Value, CargoUnits[c])));
}

void MarkNavPoint(const QuestTriggerResultRecord& r) {
    AddQuestNavMarker(FindSystemByName(r.Name), static_cast<uint8_t>(r.Value));
}

void RemoveNavPointMark(const QuestTriggerResultRecord& r) {
    // "ALL" clears every quest marker, in every system.
    if (r.Name == "ALL") return QuestNavMarkers.clear();
    UnmarkQuestNavPoint(FindSystemByName(r.Name), r.Value);
}

void CreateQuestCharacter(const QuestTriggerResultRecord& r) {
    // Template 0 marks the characters a scene places by themselves.
    if (r.Value >= 1 && r.Value <= 255) CALL_HOOK(QuestHooks.SpawnQuestCharacter, static_cast<uint8_t>(r.Value));
}

void GiveNoOrder(CharacterRecord& person) {
    person.State = 0;
    person.Target = NoCharacter;
    person.State2 = 0;
    person.Target2 = NoCharacter;
    person.GuardedCharacter = NoCharacter;
}

void GiveCharacterOrder(int c, const std::string& order) {
    CharacterRecord& person = Characters[c];
    if (order == "ATTACK") {
        person.State = RangedFightState;
        // Target 0 stands for the player, as ChangeCharacterOrderTarget sets it for "PLAYER", so
        // attacking it makes the character hostile.
        if (person.Target == 0) person.Hostile = true;
    } else if (order == "TALK") {
        person.State = TalkState;
    } else if (order == "PROTECT") {
        // The character guards its current target, kept in 8 bits.
        person.GuardedCharacter = static_cast<uint8_t>(person.Target);
    } else if (order == "BOARDPLAYERSHIP") {
        person.State = BoardPlayerShipState;
        AddPassenger(CharacterNameKey(static_cast<uint16_t>(c)), person.MissionSlot);
    } else if (order == "BOARDDOCKEDSHIP") {
        person.State = BoardDockedShipState;
    } else if (order == "LEAVEPLAYERSHIP") {
        CALL_HOOK(QuestHooks.LeavePlayerShip, static_cast<uint16_t>(c));
    }
    // A new order drops the walk the character was on.
    ReleasePath(Characters[c].PathSlot);
    Characters[c].DestinationX = Characters[c].DestinationY = 0;
}

void ChangeCharacterOrder(const QuestTriggerResultRecord& r) {
    // Applies to every present character of the name. Hostility is cleared first, so only an order
    // that sets it again leaves the character hostile. An empty order or "NONE" clears every state
    // and target.
    for (int c = 1; c <= LastCharacterIndex(); c++) {
        if (!IsCharacterNamed(c, r.Name)) continue;
        Characters[c].Hostile = false;
        if (r.Text.empty() || r.Text == "NONE") GiveNoOrder(Characters[c]);
        else GiveCharacterOrder(c, r.Text);
    }
}

void ChangeCharacterOrderTarget(const QuestTriggerResultRecord& r) {
    // NoCharacter marks the player, which keeps it apart from 0, meaning not yet found. Otherwise
    // the first living character of the name is the target, and when there is none, nothing
    // changes.
    int target = r.Text == "PLAYER" ? NoCharacter : 0;
    for (int c = 1; c <= LastCharacterIndex() && target == 0; c++)
        if (!Characters[c].Dead && IsCharacterNamed(c, r.Text)) target = c;
    if (target == 0) return;
    for (int c = 1; c <= LastCharacterIndex(); c++) {
        if (!IsCharacterNamed(c, r.Name)) continue;
        CharacterRecord& person = Characters[c];
        person.Hostile = false;
        if (target != NoCharacter) {
            person.Target = static_cast<uint16_t>(target);
            continue;
        }
        // Aiming at the player sets target 0, and a character already fighting, at range or in
        // melee, turns hostile.
        person.Target = 0;
        if (person.State == RangedFightState || person.State == MeleeFightState) person.Hostile = true;
    }
}

void ShowImage(const QuestTriggerResultRecord& r) {
    if (!SkipQuestPictures)
        ShowQuestPicture(r.Name, static_cast<uint16_t>(std::clamp<int32_t>(r.Value, 0, MaxPictureTenths)));
}

}  // namespace

bool IsCharacterNamed(int c, const std::string& name) {
    // A negative index, or one CharacterAt does not resolve, never matches; neither does a
    // character that is not present.
    const CharacterRecord* character = c >= 0 ? CharacterAt(static_cast<uint16_t>(c)) : nullptr;
    return character && character->Present && UpperCaseLetters(CharacterDisplayName(static_cast<uint16_t>(c))) == name;
}

// An action kind not listed here does nothing, and the chain goes on.
QuestResultEnd RunQuestResult(const QuestTriggerResultRecord& r) {
    switch (r.Kind) {
    case ActionChangeScene: return ChangeScene(r);
    case ActionChangeShipOrder: ChangeShipOrders(r); break;
    case ActionChangeShipOrderTarget: ChangeShipOrderTarget(r); break;
    case ActionQuestDone: return QuestDone(r);
    case ActionMission: return MissionResult(r);
    case ActionTimerStart: case ActionTimerStop: case ActionTimerSet: return TimerResult(r);
    case ActionCreateShip: CreateShip(r); break;
    case ActionRemoveMission: RemoveMission(r); break;
    case ActionVariable: return VariableResult(r);
    case ActionChangeShipAttitude: ChangeShipAttitude(r); break;
    case ActionCreateItem: case ActionRemoveItem: case ActionGiveItem: case ActionPlaceItemOnBase:
    case ActionRenameItem: case ActionPlaceItem: return RunQuestItemResult(r);
    case ActionRemoveCredits: return RemoveCredits(r);
    case ActionRemoveCargo: RemoveCargoResult(r); break;
    case ActionMarkNavPoint: MarkNavPoint(r); break;
    case ActionRemoveNavPointMark: RemoveNavPointMark(r); break;
    case ActionCreateCharacter: CreateQuestCharacter(r); break;
    case ActionChangeCharacterOrder: ChangeCharacterOrder(r); break;
    case ActionChangeCharacterOrderTarget: ChangeCharacterOrderTarget(r); break;
    case ActionShowImage: ShowImage(r); break;
    default: break;
    }
    return ResultGoesOn;
}

bool RunTriggerResults(int trigger) {
    // A trigger number outside 1 to QuestTriggerSlots runs nothing.
    if (trigger < 1 || trigger > QuestTriggerSlots) return false;
    // Repeats are counted down before the results run, and a count already at 0 stays at 0.
    if (QuestTriggers[trigger].Repeats > 0) QuestTriggers[trigger].Repeats--;
    for (int k = 1; k <= QuestTriggerResults; k++) {
        // A copy: a scene change refills the table under the running result.
        QuestTriggerResultRecord result = QuestTriggers[trigger].Results[k];
        QuestResultEnd end = RunQuestResult(result);
        // A stop answers true, telling the caller that the chain was cut short; ending the run, or
        // running every result, answers false.
        if (end == ResultStopsChain) return true;
        if (end == ResultEndsRun) return false;
    }
    return false;
}
