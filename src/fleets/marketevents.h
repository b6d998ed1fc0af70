// The market events that news stories start at bases: a record harvest, a
// factory fire, a holiday season ... While one runs, the commodity market of its
// base treats the commodities concerned differently; the news tells of it when
// it has got about and again when it ends.
#pragma once
#include <cstdint>
#include <string>

#include "world/indexedarray.h"

constexpr int MarketEventSlots = 5;  // searched in the order 1..5
constexpr int MarketEventKindCount = 29;
constexpr uint8_t MarketEventStoryTold = 255;  // the stage once the opening story is out

// Per slot: the event's base 1..46 (0 = the slot is free) and its
// MarketEventKind 1..29 (0 = none).
extern IndexedArray<uint8_t, 1, MarketEventSlots> MarketEventBases;
extern IndexedArray<uint8_t, 1, MarketEventSlots> MarketEventKinds;
// Per slot: game hours left.
extern IndexedArray<uint8_t, 1, MarketEventSlots> MarketEventHours;
// Per slot: hours since the event began while its opening story is untold;
// MarketEventStoryTold once it has been told.
extern IndexedArray<uint8_t, 1, MarketEventSlots> MarketEventStages;
// Per slot: what the story is about, at most 60 characters: a person's name
// key, an animal, a surname, or a digit "1".."3" choosing how the story goes.
constexpr size_t MarketEventSubjectLimit = 60;
extern IndexedArray<std::string, 1, MarketEventSlots> MarketEventSubjects;
// Per slot: the bartender has passed the event on.
extern IndexedArray<bool, 1, MarketEventSlots> MarketEventTold;
// The kinds of the last five events opened, newest first; none of them opens again.
extern IndexedArray<uint8_t, 1, MarketEventSlots> RecentMarketEventKinds;

// Empties slot 1..5; other numbers change nothing.
void ClearMarketEvent(int slot);
// Empties every slot and forgets the recent kinds, as for a new game.
void ResetMarketEvents();
// The hourly step of the events: each ages, tells its opening story once it has
// got about, ends with its closing story; now and then a new one opens.
void StepMarketEvents();
// Opens a new event at a base in the first free slot, if the draws find a base
// and a kind that fit. Returns the slot, 0 when none was opened.
int OpenMarketEvent();
// The names of a base: its own and its system's, looked up on the star map.
// False, with both empty, for a base on no nav point.
bool FindBaseNames(uint8_t base, std::string& baseName, std::string& systemName);
