// The game clock: year, day of the year, hour, minute and ticks within the
// minute. The calendar has 365 days and no months or leap years. Moments pass
// between subsystems as date texts "YYYY.DDD.HH" (2671.011.10).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr uint16_t TicksPerMinute = 6000;  // 100 ticks make one shown second
constexpr uint16_t DaysPerYear = 365;
constexpr int HoursPerDay = 24;
constexpr uint16_t MaxMinutesAwake = 960;

extern uint16_t GameYear;
extern uint16_t GameDay;      // 1..365
extern uint8_t GameHour;      // 0..23
extern uint8_t GameMinute;    // 0..59
extern uint16_t GameTicks;    // 0..5999
extern uint16_t MinutesAwake;  // minutes since the player last slept, up to 960

// One tick of game time (one world sub-step).
void AdvanceClock();
// A hundred ticks at once while the player sleeps; ticks past the minute are
// dropped and MinutesAwake is not counted.
void AdvanceClockFast();

std::string FormatDateTimeSeconds();  // YYYY.DDD.HH:MM:SS
std::string FormatDateTime();         // YYYY.DDD.HH:MM
std::string FormatDateHour();         // YYYY.DDD.HH, the current hour

constexpr std::size_t DeadlineLength = 11;  // a deadline's date text, YYYY.DDD.HH

// The date text 12 to 35 hours after the current hour.
std::string RandomDeadlineText();
// The date text `hours` after the current hour (0 gives the current hour).
std::string DeadlineTextAfter(uint8_t hours);

// True from the first tick of the hour the text names; fields that are not
// numbers read as 0, so an empty text has passed.
bool IsDatePassed(const std::string& date);
// Game minutes from now to the start of the hour the text names; negative once
// it has passed. Kept within the range of a signed 32-bit number.
int32_t MinutesUntil(const std::string& date);
