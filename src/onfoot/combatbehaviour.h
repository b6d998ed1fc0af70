// How the people on foot fight: at range and hand to hand, fleeing, reloading,
// switching hands, picking up what lies on the floor, looting the helpless, and
// the police throwing a helpless player off the base. RunHostileBehaviour and
// SettleHostileStep (combat.h) run these inside the behaviour step.
#pragma once
#include <cstdint>

#include "world/characters.h"
#include "world/indexedarray.h"

// The waits after the eviction's words: `frames` of `ms` milliseconds with the
// window, the music and the recorder running. Tests put a counter in its place.
extern void (*EvictionWait)(uint16_t frames, uint16_t ms);

// What each character's pick-up errand went for: a pick-up ends when the object
// no longer holds it. 0 is any weapon or clip (an errand from a saved game).
extern IndexedArray<uint8_t, 0, MaxCharacters - 1> SoughtItem;

// Sends the character for ground object `object` (an index of GroundObjects):
// errand 10 goes for what lies there now, and ends when it is no longer there.
void SendForGroundObject(uint8_t character, uint16_t object);

// The eviction's three lines by the base's kind and the days of the player's ban.
void SetEvictionLines(uint8_t baseKind, uint8_t banDays);
// The kind of the current base from the universe table; 0 when not found.
uint8_t CurrentBaseKind();
// The player is thrown off: a stay on a base ends as a take-off does, the
// flight beginning with him at the controls.
void EvictPlayer();
