// Routes between star systems over the jump links of the star map: how many
// jumps apart two systems are, which jump point leads on toward a destination,
// and the course the player charts. Nothing is searched while the game runs:
// the jump counts are a fixed table and routes follow it greedily.
#pragma once
#include <cstdint>
#include <vector>

// The charted course from its start system (first entry) to its destination
// (last entry); a length of 0 is no course.
extern std::vector<uint16_t> ChartedCourse;
extern uint16_t ChartedCourseLength;

// The jump count of two systems, the same both ways: 0 for a system with itself
// and for a system outside 1..32. Eight pairs count more than their fewest jumps.
uint8_t JumpCount(uint8_t a, uint8_t b);
// The nav point of system `from` whose jump leads on toward `to`: a direct link
// first, else the lowest-numbered jump point with the smallest count onward.
// 0 when `from` has no jump point or either system is outside 1..32.
uint8_t NextJumpPoint(uint8_t from, uint8_t to);
// Charts the course from `from` to `to` into ChartedCourse; with `extend` the
// systems are appended to the present course (whose last entry is `from`). A
// start or destination outside 1..32 leaves the course as it was.
void PlotCourse(uint8_t from, uint8_t to, bool extend);
// No course any more.
void ClearCourse();
