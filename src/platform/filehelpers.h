// Small file operations shared by the game's subsystems.
#pragma once
#include <string>

// Creates the file empty, or empties it when it exists. False, after the error
// box has shown why, when it cannot be written.
bool CreateEmptyFile(const std::string& path);
