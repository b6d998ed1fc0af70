/*
 * Decides whether one condition of a trigger matches an event offered to it, and whether one holds
 * with no event as the game stands now. Both entry points branch on the condition's kind and read
 * the same game tables: timers, cargo, faction standing, quest variables, missions, credits, and
 * the hooks for nav-point distance and the player's area. Levels come back as a LevelRecord, so a
 * number outside its table reads as unknown and then neither matches nor holds. Event matching
 * goes by name, by level or by a level crossing a value; state holding compares the level alone.
 */
#include "quests/questconditions.h"

#include <cmath>

#include "platform/hooks.h"
#include "quests/questhooks.h"
#include "quests/questtables.h"
#include "world/credits.h"
#include "world/playerstate.h"
#include "world/starmap.h"
#include "world/texthelpers.h"

namespace {

// A level read from the game: Known is false when the condition's number
// names nothing in its table.
struct LevelRecord {
    bool Known = false;
    double Value = 0;
};

// The tables are read from index 1 up to their count, so 0 or a number past the count gives an
// unknown level.
LevelRecord TimerLevel(int n) {
    if (n < 1 || n > QuestTimerSlots) return {};
    return {true, static_cast<double>(QuestTimers[n].Value)};
}

LevelRecord CargoLevel(int n) {
    if (n < 1 || n > CommodityCount) return {};
    return {true, static_cast<double>(CargoUnits[n])};
}

LevelRecord FactionLevel(int n) {
    if (n < 1 || n > FactionsWithStanding) return {};
    return {true, static_cast<double>(FactionStanding[n])};
}

// 100 times the distance, as the conditions give it.
LevelRecord DistanceLevel(int n) {
    if (n < 1 || n > MaxNavPoints) return {};
    // The hook gives cells, scaled here: 3 cells becomes 300.
    uint16_t cells = CALL_HOOK(QuestHooks.NavPointDistance, static_cast<uint8_t>(n));
    return {true, 100.0 * cells};
}

// x op v for the operator texts "=", ">" and "<"; `other` for any other text.
bool Compare(double x, const std::string& op, double v, bool other) {
    // Level matches pass `other` false and state checks pass true, so an operator text other than
    // these three never matches an event but always holds as a state.
    if (op == "=") return x == v;
    if (op == ">") return x > v;
    if (op == "<") return x < v;
    return other;
}

// The VARIABLE condition's operator is a number: 0 "=", 1 ">", 2 "<".
const char* VariableOperator(uint8_t number) { return number == 1 ? ">" : number == 2 ? "<" : number == 0 ? "=" : ""; }

// An empty wanted name matches every name.
bool NameMatches(const std::string& wanted, const std::string& name) { return wanted.empty() || wanted == name; }

bool FactionWordMatches(const std::string& word, int32_t faction) {
    const char* const words[] = {"PIRATE", "GRATHUUN", "VESSARI", "MERCHANT", "KELVITE", "HUNTER", "MILITIA"};
    // A ship condition may name a faction instead of a ship; it is checked against the event's
    // number, so faction 3 matches "VESSARI".
    return faction >= 1 && faction <= 7 && word == words[faction - 1];
}

// The crossing forms: ">" holds when the level rose past V from `before`, "<"
// when it fell below it; "=" is the level alone.
bool Crossed(double x, const std::string& op, double v, bool rose, bool fell) {
    // "=" ignores the direction of the change.
    if (op == "=") return x == v;
    if (op == ">") return x > v && rose;
    if (op == "<") return x < v && fell;
    return false;
}

bool JumpedMatches(const QuestTriggerEventRecord& c, const QuestEventRecord& e, const std::string& jumpTarget) {
    // Number 0 takes any jump, 1 compares the destination system's name, 2 compares the name of
    // the system left; any other number never matches.
    if (c.Number == 0) return true;
    if (c.Number == 1) return !jumpTarget.empty() && c.Name == jumpTarget;
    return c.Number == 2 && c.Name == e.Name;
}

bool LevelMatches(const QuestTriggerEventRecord& c, const QuestEventRecord& e, LevelRecord level) {
    // The event only says which timer or faction changed; the level compared is the one read from
    // the game now.
    return level.Known && c.Number == e.Number && Compare(level.Value, c.Name, c.Value, false);
}

bool VariableMatches(const QuestTriggerEventRecord& c, const QuestEventRecord& e) {
    int n = e.Number;
    // The slot must be in range and named; names are compared upper-cased on both sides.
    if (n < 1 || n > QuestVariableSlots || QuestVariables[n].Name.empty()) return false;
    return UpperCaseLetters(c.Name) == UpperCaseLetters(QuestVariables[n].Name) &&
           Compare(QuestVariables[n].Value, VariableOperator(c.Number), c.Value, false);
}

bool CrossingMatches(const QuestTriggerEventRecord& c, const QuestEventRecord& e) {
    // `before` is the event's value from before the change. For credits with ">" and V 1000, a
    // balance going from 900 to 1200 matches, while one going from 1100 to 1200 does not. A
    // distance event's value is in cells, so it is scaled by 100 before the comparison.
    double v = c.Value, before = static_cast<double>(e.Value);
    switch (c.Kind) {
    case QuestEventCargoInHold: {
        LevelRecord held = CargoLevel(c.Number);
        return held.Known && c.Number == e.Number && Crossed(held.Value, c.Name, v, v == before, v == before);
    }
    case QuestEventCredits: return Crossed(PlayerCredits, c.Name, v, v >= before, v <= before);
    default: {  // DISTANCETO
        LevelRecord d = DistanceLevel(c.Number);
        return d.Known && c.Number == e.Number && Crossed(d.Value, c.Name, v, 100 * before <= v, 100 * before >= v);
    }
    }
}

bool AreaMatches(const QuestTriggerEventRecord& c) {
    // The area is one character: the condition's name must be exactly that character, and a
    // nonzero number must also equal the current base.
    char area = CALL_HOOK(QuestHooks.PlayerArea);
    return (c.Number == 0 || c.Number == CurrentBase) && !c.Name.empty() && c.Name == std::string(1, area);
}

bool CargoTradeMatches(const QuestTriggerEventRecord& c, const QuestEventRecord& e) {
    // An empty base name in the condition takes a trade at any base.
    return c.Number >= 1 && c.Number <= CommodityCount && c.Number == e.Number &&
           NameMatches(c.Name, UpperCaseLetters(CurrentBaseName));
}

// MISSION as a state: each mission of that name must have reached it.
bool MissionHolds(const QuestTriggerEventRecord& c) {
    // Every mission bearing the name must have reached the state, so a name that no mission bears
    // holds.
    std::string name = UpperCaseLetters(c.Name);
    for (const QuestMissionRecord& m : QuestMissions) {
        if (m.Name.empty() || UpperCaseLetters(m.Name) != name) continue;
        if (c.Value > 0 && c.Number == 1) {
            if (c.Value > QuestObjectives || !m.ObjectiveDone[c.Value]) return false;
        } else if (c.Value <= 0) {
            if ((c.Number == 1 && !m.Completed) || (c.Number == 2 && !m.Expired) || (c.Number == 3 && !m.Failed))
                return false;
        }
    }
    return true;
}

// An unknown level never holds.
bool LevelHolds(LevelRecord level, const std::string& op, double v) {
    return level.Known && Compare(level.Value, op, v, true);
}

}  // namespace

bool ConditionMatchesEvent(const QuestTriggerEventRecord& c, const QuestEventRecord& e, const std::string& jumpTarget) {
    // A condition only ever matches an event of its own kind.
    if (c.Kind != e.Kind) return false;
    switch (c.Kind) {
    case QuestEventCharacterKilled: case QuestEventLanded: case QuestEventLaunched: case QuestEventCharacterBlinded:
    case QuestEventCharacterHitByPlayer: case QuestEventCharacterKilledByPlayer: case QuestEventCharacterShotByPlayer:
    case QuestEventCharacterStunned: case QuestEventDocked: case QuestEventBoarded:
        return NameMatches(c.Name, e.Name);
    // An empty name here matches only an empty event name.
    case QuestEventShipOrderCompleted: case QuestEventCharacterOrderCompleted: return c.Name == e.Name;
    // The condition's name is compared as it stands with the event's name upper-cased.
    case QuestEventItemAcquired: case QuestEventItemLost: return c.Name == UpperCaseLetters(e.Name);
    case QuestEventJumped: return JumpedMatches(c, e, jumpTarget);
    // Outcome, mission name and objective value must all be equal.
    case QuestEventMission: return c.Number == e.Number && c.Name == e.Name && c.Value == e.Value;
    case QuestEventNavVisited: return c.Name == e.Name && c.Number == e.Number;
    case QuestEventShipDestroyed: case QuestEventShipDestroyedByPlayer: case QuestEventShipHitByPlayer:
    case QuestEventShipIdentified:
        return NameMatches(c.Name, e.Name) || FactionWordMatches(c.Name, e.Number);
    case QuestEventTimer: return LevelMatches(c, e, TimerLevel(c.Number));
    case QuestEventVariable: return VariableMatches(c, e);
    case QuestEventCargoBought: case QuestEventCargoSold: return CargoTradeMatches(c, e);
    case QuestEventCargoInHold: case QuestEventCredits: case QuestEventDistanceTo: return CrossingMatches(c, e);
    case QuestEventAreaEntered: return AreaMatches(c);
    case QuestEventFactionAttitude: return LevelMatches(c, e, FactionLevel(c.Number));
    default: return false;
    }
}

bool ConditionHoldsAsState(const QuestTriggerEventRecord& c) {
    switch (c.Kind) {
    // Kind 0 is an unused condition slot; it holds so that it never keeps a trigger from firing.
    case 0: return true;
    case QuestEventMission: return MissionHolds(c);
    case QuestEventTimer: return LevelHolds(TimerLevel(c.Number), c.Name, c.Value);
    case QuestEventVariable: {
        // The variable is found by its upper-cased name; 0 means no variable bears it, and then
        // the condition does not hold.
        int n = QuestVariableNamed(UpperCaseLetters(c.Name));
        return n != 0 && Compare(QuestVariables[n].Value, VariableOperator(c.Number), c.Value, true);
    }
    case QuestEventCargoInHold: return LevelHolds(CargoLevel(c.Number), c.Name, c.Value);
    // The balance is always known.
    case QuestEventCredits: return LevelHolds({true, PlayerCredits}, c.Name, c.Value);
    case QuestEventFactionAttitude: return LevelHolds(FactionLevel(c.Number), c.Name, c.Value);
    case QuestEventDistanceTo: return LevelHolds(DistanceLevel(c.Number), c.Name, c.Value);
    default: return false;
    }
}
