// A game's clock, one global of which nobody listed.
#pragma once
#include <cstdint>

extern uint16_t GameYear, GameDay;
extern uint8_t GameHour;
extern const uint8_t HoursPerDay;      // a constant: no state
extern void (*ClockWait)(uint16_t ms);  // a seam: no state
extern uint16_t& Today;                 // a second name of GameDay: no state
