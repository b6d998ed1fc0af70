// Frame pacing: every loop waits out the end of its own frame.
#pragma once
#include <cstdint>

// The frame of most loops and screens: 40 frames a second.
constexpr int FrameMs = 25;

extern uint32_t FrameStartTicks;  // SDL tick count at which the current frame or wait began

// Waits about ms milliseconds. Up to 999 ms the wait is exact to the millisecond; longer
// waits run in whole rounds of 100 ms and let the window system work between them.
void DelayMs(int16_t ms);
// Waits for the rest of the frame of FrameMs that began at FrameStartTicks.
void PaceFrame();

// The rules behind the waits, apart from the clock.
// The coarse sleep in front of a wait of that many milliseconds, which leaves at
// least 5 ms for the exact wait on the tick counter.
int ShortSleepMs(int wait);
// The rounds of 100 ms of a long wait; 0 for a wait short enough to be exact.
int LongWaitRounds(int ms);
// What is left of a frame of FrameMs that began at start, now being now (negative: overdue).
int64_t FrameRest(uint32_t now, uint32_t start);
