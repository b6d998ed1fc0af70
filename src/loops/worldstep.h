// The world sub-step: one tick of the game clock and everything that hangs off
// it. Each time-advancing loop runs nine a frame, in a variant of its own
// (WorldStepKind); the subsystems that advance time themselves (the space frame,
// the autopilot, sleep) run it through LoopHooks.
#pragma once
#include "world/loophooks.h"

void WorldSubStep(WorldStepKind kind);
