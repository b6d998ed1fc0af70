/*
 * Tests the game clock held in GameYear, GameDay, GameHour, GameMinute and GameTicks. SetClock
 * writes all five directly and ExpectClock compares all five, so each case starts from a chosen
 * moment. The cases check that single ticks roll over into minute, hour, day and year, and that
 * the fast advance moves in larger steps and drops whatever overruns a minute. They also check
 * that MinutesAwake stops at its limit, and how dates are written as text and measured against the
 * clock.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"
#include "world/clock.h"

namespace {
// A moment of the game clock; as the rollover cases show, ticks run from 0 to 5999 within a
// minute.
struct Moment {
    uint16_t year, day;
    uint8_t hour, minute;
    uint16_t ticks;
};

void SetClock(const Moment& m) {
    GameYear = m.year;
    GameDay = m.day;
    GameHour = m.hour;
    GameMinute = m.minute;
    GameTicks = m.ticks;
}

void ExpectClock(const Moment& m, const std::string& label) {
    EXPECT_EQ(m.year, GameYear) << label;
    EXPECT_EQ(m.day, GameDay) << label;
    EXPECT_EQ(m.hour, GameHour) << label;
    EXPECT_EQ(m.minute, GameMinute) << label;
    EXPECT_EQ(m.ticks, GameTicks) << label;
}
}  // namespace

// A minute holds 6000 ticks, an hour 60 minutes, and a day 24 hours counted from 0. A year holds
// 365 days counted from 1, so 23:59 on day 365 rolls to 00:00 on day 1 of the next year.
TEST(Clock, TickRollsOverMinuteHourDayAndYear) {
    struct Case {
        const char* label;
        Moment before, after;
    } cases[] = {
        {"tick", {2671, 11, 10, 25, 0}, {2671, 11, 10, 25, 1}},
        {"last tick of a minute", {2671, 11, 10, 25, 5998}, {2671, 11, 10, 25, 5999}},
        {"minute", {2671, 11, 10, 25, 5999}, {2671, 11, 10, 26, 0}},
        {"hour", {2671, 11, 10, 59, 5999}, {2671, 11, 11, 0, 0}},
        {"day", {2671, 11, 23, 59, 5999}, {2671, 12, 0, 0, 0}},
        {"year", {2671, 365, 23, 59, 5999}, {2672, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SetClock(c.before);
        AdvanceClock();
        ExpectClock(c.after, c.label);
    }
}

// AdvanceClockFast adds 100 ticks. Reaching or passing 6000 sets ticks to 0 and adds one minute,
// so from 5950 the 50 ticks past the minute are lost rather than carried over.
TEST(Clock, FastAdvanceDropsTicksPastTheMinute) {
    struct Case {
        const char* label;
        Moment before, after;
    } cases[] = {
        {"within the minute", {2671, 11, 10, 25, 5899}, {2671, 11, 10, 25, 5999}},
        {"exactly to the minute", {2671, 11, 10, 25, 5900}, {2671, 11, 10, 26, 0}},
        {"50 ticks lost", {2671, 11, 10, 25, 5950}, {2671, 11, 10, 26, 0}},
        {"year", {2671, 365, 23, 59, 5999}, {2672, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SetClock(c.before);
        AdvanceClockFast();
        ExpectClock(c.after, c.label);
    }
}

// From tick 5999 with 958 minutes awake, three minutes of single ticks cross three minute
// boundaries, but the count stops at 960. The 300 fast advances then leave the count at 100.
TEST(Clock, MinutesAwakeCountsToItsLimitAndNotWhileSleeping) {
    SetClock({2671, 11, 10, 25, 5999});
    MinutesAwake = 958;
    for (int i = 0; i < 3 * TicksPerMinute; i++) AdvanceClock();
    EXPECT_EQ(960, MinutesAwake);
    SetClock({2671, 11, 10, 25, 0});
    MinutesAwake = 100;
    for (int i = 0; i < 300; i++) AdvanceClockFast();
    EXPECT_EQ(100, MinutesAwake);
    EXPECT_EQ(30, GameMinute);  // 300 x 100 ticks = 5 minutes
}

// The date is the year, a three-digit day and a two-digit hour joined by dots, then minutes and
// seconds after colons. Seconds are ticks divided by 100, so tick 740 gives 07, tick 99 gives 00
// and tick 5999 gives 59.
TEST(Clock, DateTexts) {
    struct Case {
        Moment at;
        const char* hour;
        const char* minute;
        const char* seconds;
    } cases[] = {
        {{2671, 11, 10, 25, 740}, "2671.011.10", "2671.011.10:25", "2671.011.10:25:07"},
        {{2671, 5, 3, 7, 99}, "2671.005.03", "2671.005.03:07", "2671.005.03:07:00"},
        {{2672, 365, 23, 59, 5999}, "2672.365.23", "2672.365.23:59", "2672.365.23:59:59"},
        {{2671, 100, 0, 0, 0}, "2671.100.00", "2671.100.00:00", "2671.100.00:00:00"},
    };
    for (const Case& c : cases) {
        SetClock(c.at);
        EXPECT_EQ(c.hour, FormatDateHour());
        EXPECT_EQ(c.minute, FormatDateTime());
        EXPECT_EQ(c.seconds, FormatDateTimeSeconds());
    }
}

// DeadlineTextAfter adds whole hours to the current hour and drops the minutes: 22:40 on day 365
// plus 14 hours gives 36, which rolls to 2672.001.12. Likewise day 364 hour 0 plus 255 hours is 10
// days and 15 hours later, which is day 9 of the next year.
TEST(Clock, DeadlinesFallOnFullHoursAhead) {
    struct Case {
        Moment at;
        uint8_t hours;
        const char* expected;
    } cases[] = {
        {{2671, 365, 22, 40, 0}, 14, "2672.001.12"},
        {{2671, 5, 3, 59, 0}, 0, "2671.005.03"},
        {{2671, 11, 23, 0, 0}, 1, "2671.012.00"},
        {{2671, 364, 0, 0, 0}, 255, "2672.009.15"},
    };
    for (const Case& c : cases) {
        SetClock(c.at);
        EXPECT_EQ(c.expected, DeadlineTextAfter(c.hours));
    }
}

// A fixed seed makes the 1000 draws repeatable. Each deadline text is 11 characters long, and
// every whole number of hours from 12 to 35 turns up, 24 values in all.
TEST(Clock, RandomDeadlineLiesTwelveToThirtyFiveHoursAhead) {
    SetClock({2671, 365, 20, 0, 0});
    SeedRandom(3);
    std::set<int32_t> hoursAhead;
    for (int i = 0; i < 1000; i++) {
        std::string deadline = RandomDeadlineText();
        ASSERT_EQ(11u, deadline.size());
        hoursAhead.insert(MinutesUntil(deadline) / 60);
    }
    EXPECT_EQ(24u, hoursAhead.size());
    EXPECT_EQ(12, *hoursAhead.begin());
    EXPECT_EQ(35, *hoursAhead.rbegin());
}

// At 10:25 a date is passed from the first tick of its hour: hour 10 is already 25 minutes behind,
// while hour 11 is still 35 minutes ahead.
TEST(Clock, DatesPassFromTheFirstTickOfTheirHour) {
    SetClock({2671, 11, 10, 25, 3000});
    struct Case {
        const char* date;
        bool passed;
        int32_t minutes;
    } cases[] = {
        {"2671.011.10", true, -25},
        {"2671.011.11", false, 35},
        {"2671.011.09", true, -85},
        {"2671.012.00", false, 815},
        {"2671.010.23", true, -685},
        {"2670.365.23", true, -15085},
        {"2672.001.00", false, 510575},
        // Fields that are not numbers read as 0.
        {"", true, -1403894065},
        {"2671.0x1.10", true, -15865},
        {"2671.011", true, -625},
    };
    // A missing or unreadable field counts as 0. So "2671.011" means hour 0 of day 11, 625 minutes
    // back, and "0x1" makes day 0, 11 days and 25 minutes back.
    for (const Case& c : cases) {
        EXPECT_EQ(c.passed, IsDatePassed(c.date)) << c.date;
        EXPECT_EQ(c.minutes, MinutesUntil(c.date)) << c.date;
    }
}

// MinutesUntil stays inside the int32 range: a date far ahead gives INT32_MAX and one far behind
// gives INT32_MIN. Once the clock stands at year 65535, year 9999 counts as passed.
TEST(Clock, MinutesUntilAFarYearStaysInRange) {
    SetClock({2671, 11, 10, 25, 0});
    EXPECT_EQ(INT32_MAX, MinutesUntil("9999.365.23"));
    SetClock({65535, 365, 23, 59, 0});
    EXPECT_EQ(INT32_MIN, MinutesUntil("0000.001.00"));
    EXPECT_TRUE(IsDatePassed("9999.365.23"));
}
