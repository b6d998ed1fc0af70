// Friend or foe between the ships of a system: the one test that target
// acquisition, the guns of computer ships, shots and missiles in flight and the
// hits ask before they treat a ship as an enemy.
#pragma once
#include <cstdint>

#include "space/proximitygrid.h"
#include "world/ships.h"

// The player has ordered his wingman to form on his wing; any other order to
// the wingman, and the escorts' spawning at launch, clear it.
extern bool WingmanInFormation;

// Lawful factions: government, merchants, hunters and militia.
bool IsLawfulFaction(uint8_t faction);
// A ship is hostile to the player when its attitude is below -19.
constexpr bool IsHostileToPlayer(int8_t attitude) { return attitude < -19; }

// Whether ship a (of Capitals when aIsCapital, else of Fighters) treats ship b
// as an enemy. Not symmetric: the hired wingman's rules look at who comes
// first, while the player's ship (slot 0) always counts as the second. An
// index of 65500 or more, or outside its table, is nobody's enemy.
bool AreHostile(uint16_t a, uint16_t b, bool aIsCapital, bool bIsCapital);

// The same test of one ship against many, for a search that asks it of every
// ship around: AskHostilityOf reads ship a's side once, and IsAskedHostileTo
// answers as AreHostile(a, b, ...) would, while nothing of ship a changes.
void AskHostilityOf(uint16_t a, bool aIsCapital);
bool IsAskedHostileTo(uint16_t b, bool bIsCapital);
// False when IsAskedHostileTo is false for every ship the summary sums up;
// true when one of them may be an enemy.
bool MayBeAskedHostileAmong(const RelationSummaryRecord& ships);
// What ship s in its slot adds to such a summary.
RelationSummaryRecord RelationSummaryOf(const FighterRecord& s, uint16_t slot);
RelationSummaryRecord RelationSummaryOf(const CapitalRecord& s, uint16_t slot);
