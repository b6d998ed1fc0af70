// What a fired trigger does: its RESULT lines carried out in order. Results
// that change a timer, a variable, a mission or the credits raise events of
// their own, which run the whole dispatch again before the next result.
#pragma once
#include "world/questrecords.h"

// Runs the results of trigger 1..25 (one firing counted off a positive
// REPEATS first). True when the chain must stop: a result changed the scene,
// or an event it raised did. A QUESTDONE ends the run without stopping the chain.
bool RunTriggerResults(int trigger);

// How one result leaves the run.
enum QuestResultEnd : uint8_t { ResultGoesOn, ResultStopsChain, ResultEndsRun };
// One result as the trigger runs it; the tests run them one by one.
QuestResultEnd RunQuestResult(const QuestTriggerResultRecord& result);

// Character c is present and his full name, upper-cased, is `name`.
bool IsCharacterNamed(int c, const std::string& name);

// The six item results (create, remove, give, place on a base, rename, place).
QuestResultEnd RunQuestItemResult(const QuestTriggerResultRecord& result);
