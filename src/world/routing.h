// Routes between star systems.
// interim: only the charted course so far; the route finder joins this unit
// when star routing is built.
#pragma once
#include <cstdint>
#include <vector>

// The charted course from its start system (first entry) to its destination
// (last entry); a length of 0 is no course.
extern std::vector<uint16_t> ChartedCourse;
extern uint16_t ChartedCourseLength;
