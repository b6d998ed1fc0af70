// A trigger's conditions read against the game: whether one matches an event
// that is offered, and whether one holds as a state of the game when another
// condition of its trigger matched.
#pragma once
#include <string>

#include "quests/questengine.h"
#include "world/questrecords.h"

// Whether condition `c` matches the event. `jumpTarget` is the upper-cased name
// of the system a JUMPED event arrives in (empty for other events or a system
// outside the map). A number outside its table (timer, variable, commodity,
// faction, nav point) never matches.
bool ConditionMatchesEvent(const QuestTriggerEventRecord& c, const QuestEventRecord& e, const std::string& jumpTarget);
// Whether condition `c` holds with no event: unused conditions and levels that
// stand hold; pure event kinds never do.
bool ConditionHoldsAsState(const QuestTriggerEventRecord& c);
