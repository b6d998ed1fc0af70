// What the shell hands the platform so that its screens can ask the running game.
#pragma once

// Fills PlatformHooks with the game's answers.
void InstallGameHooks();
