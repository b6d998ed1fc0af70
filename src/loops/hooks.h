// Fills every hook of the subsystems, each record by its own filler in this
// folder: the game at start-up (through the shell's InstallGameHooks, which
// fills the platform's too), and every test program, benchmark and fuzz target
// at its start.
#pragma once

void InstallHooks();
