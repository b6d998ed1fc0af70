// Sleep in the rented hotel room: the eyes close, game time runs fast while the
// world goes on (the clock, bleeding, timers, missions, the war and the people
// wandering about), and the player wakes rested, by his alarm, or not at all.
#pragma once
#include <cstdint>

// Each wait of the sleep's screens (the wipes, the snoring, the messages), the movie
// recorder fed the same time. Tests put a counter of the waits in its place.
extern void (*SleepWait)(uint16_t ms);

// The chooser under the bed: 0 don't sleep (or Esc), 1..4 for 1, 2, 4 or 8 hours.
uint8_t AskSleepTime();
// Sleeps for choice 1..4 (1, 2, 4 or 8 hours): cycles of two game minutes each,
// refused with "You're not tired" after 480 minutes awake or fewer.
void SleepFor(uint8_t choice);
// One wandering step of the wandering people of the place while the player sleeps;
// nobody steps onto the player's cell.
void WanderWhileAsleep();
// The screen wipes before and after sleep.
void CloseEyesWipe();
void OpenEyesWipe();
