/*
 * Keeps the game calendar in shared globals and moves it forward one tick at a time. Once a
 * minute's 6000 ticks have built up, the minute advances and carries into the hour, the day and
 * the year. Moments are written as "YYYY.DDD.HH" texts and read back field by field to compare
 * them with the current hour.
 */
#include "world/clock.h"

#include <algorithm>
#include <limits>

#include "platform/random.h"

uint16_t GameYear = 2671;
uint16_t GameDay = 11;
uint8_t GameHour = 10;
uint8_t GameMinute = 25;
uint16_t GameTicks = 0;
uint16_t MinutesAwake = 0;

namespace {
// One hour on: past 23 the day turns, past 365 the year.
void StepHour(uint16_t& year, uint16_t& day, uint8_t& hour) {
    hour++;
    if (hour <= 23) return;
    hour = 0;
    day++;
    if (day > DaysPerYear) {
        day = 1;
        year++;
    }
}

// The rest of a tick that completed a minute.
void RollOverMinute() {
    GameTicks = 0;
    GameMinute++;
    if (GameMinute <= 59) return;
    GameMinute = 0;
    StepHour(GameYear, GameDay, GameHour);
}

// Pads only below 10, so 7 gives "07" and 123 stays "123".
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// 5 gives "0" + "05" = "005" and 11 gives "011".
std::string ThreeDigits(int n) { return (n < 100 ? "0" : "") + TwoDigits(n); }

std::string DateText(uint16_t year, uint16_t day, uint8_t hour) {
    return std::to_string(year) + "." + ThreeDigits(day) + "." + TwoDigits(hour);
}

// A field of a date text (1-based first character, length) as a number; a
// field that is missing or holds anything but digits reads as 0.
int DateField(const std::string& date, size_t first, size_t length) {
    // "2671.011.10" holds the hour field (10, 2) only because its size is 11 or more; a shorter
    // text reads that field as 0.
    if (date.size() < first - 1 + length) return 0;
    int value = 0;
    for (size_t i = first - 1; i < first - 1 + length; i++) {
        char c = date[i];
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

int64_t MinuteCount(int64_t year, int64_t day, int64_t hour, int64_t minute) {
    // 525600 is 365 × 1440. The count is linear, so differences between two moments come out
    // exact.
    return year * 525600 + day * 1440 + hour * 60 + minute;
}
}  // namespace

void AdvanceClock() {
    GameTicks++;
    if (GameTicks < TicksPerMinute) return;
    // The awake count stops at 960 while the minutes go on.
    if (MinutesAwake < MaxMinutesAwake) MinutesAwake++;
    RollOverMinute();
}

void AdvanceClockFast() {
    // 6000 is a multiple of 100, so from a tick count that is a multiple of 100 the sum reaches
    // exactly 6000. RollOverMinute then resets it to 0.
    GameTicks += 100;
    if (GameTicks < TicksPerMinute) return;
    RollOverMinute();
}

std::string FormatDateHour() { return DateText(GameYear, GameDay, GameHour); }

std::string FormatDateTime() { return FormatDateHour() + ":" + TwoDigits(GameMinute); }

// 100 ticks make a shown second, so the seconds run from 0 to 59.
std::string FormatDateTimeSeconds() { return FormatDateTime() + ":" + TwoDigits(GameTicks / 100); }

std::string DeadlineTextAfter(uint8_t hours) {
    uint16_t year = GameYear, day = GameDay;
    uint8_t hour = GameHour;
    // Each step carries past midnight and the year end. A uint8_t allows at most 255 hours, which
    // is under eleven days.
    for (int i = 0; i < hours; i++) StepHour(year, day, hour);
    return DateText(year, day, hour);
}

std::string RandomDeadlineText() { return DeadlineTextAfter(static_cast<uint8_t>(12 + Random(24))); }

bool IsDatePassed(const std::string& date) {
    // In "2671.011.10" the year is characters 1–4, the day 6–8 and the hour 10–11.
    int year = DateField(date, 1, 4), day = DateField(date, 6, 3), hour = DateField(date, 10, 2);
    if (year != GameYear) return year < GameYear;
    if (day != GameDay) return day < GameDay;
    // An equal hour counts as passed, so a deadline falls due from the first tick of its hour.
    return hour <= GameHour;
}

int32_t MinutesUntil(const std::string& date) {
    // At 2671.011.10:25, "2671.011.12" gives 12 × 60 − (10 × 60 + 25) = 95 minutes.
    int64_t then = MinuteCount(DateField(date, 1, 4), DateField(date, 6, 3), DateField(date, 10, 2), 0);
    int64_t now = MinuteCount(GameYear, GameDay, GameHour, GameMinute);
    // Far-off years would overflow 32 bits; the answer stays at the nearest end instead.
    return static_cast<int32_t>(std::clamp<int64_t>(then - now, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
