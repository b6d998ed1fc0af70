// The world sub-step: one tick of the game clock and everything that hangs off
// it. Each time-advancing loop runs nine a frame, in a variant of its own.
#pragma once
#include <cstdint>

enum WorldStepKind : uint8_t {
    SpaceFrameStep,  // the space frame's: no grenades, smoke or blood drops
    OnFootStep,      // walking aboard the flying ship: everything
    BaseStep,        // on a base: no fleet resupply
    AutopilotStep,   // under the autopilot: as the space frame's, but control before the
                     // fleets and the mission notices kept for normal flight
    SleepStep,       // asleep in the hotel: a hundred ticks at once, the people wander
};

void WorldSubStep(WorldStepKind kind);

// Tests follow the schedule of the frame and of the sub-steps through this hook:
// it hears the name of each scheduled routine (and a value, such as a frame time)
// just before it runs. The game leaves it empty.
extern void (*SpaceTraceHook)(const char* step, int value);
inline void TraceSpaceStep(const char* step, int value = 0) {
    if (SpaceTraceHook) SpaceTraceHook(step, value);
}
