// What the shell hands the platform so that its screens can ask the running game,
// and the subsystems so that they can run the world sub-step of the loops.
#pragma once

// Fills PlatformHooks with the game's answers, and LoopHooks.
void InstallGameHooks();
