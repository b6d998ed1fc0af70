/*
 * Holds the loop hook record and the test trace tap, both empty until filled.
 */
#include "world/loophooks.h"

LoopHookRecord LoopHooks;
void (*SpaceTraceHook)(const char*, int) = nullptr;
