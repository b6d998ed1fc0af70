// Hands the subsystems what they reach of the loops (LoopHooks, world/loophooks.h):
// the world sub-step, the saved game's sections, the handheld, the game menu and
// the quit question, and the catching up after a sleep.
#pragma once

void InstallLoopHooks();
