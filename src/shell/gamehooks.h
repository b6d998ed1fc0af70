// What the shell hands the platform so that its screens can ask the running game,
// and every hook of the subsystems (through the loops' InstallHooks).
#pragma once

// Fills PlatformHooks with the game's answers, and every other hook.
void InstallGameHooks();
