// Small file operations shared by the game's subsystems.
#pragma once
#include <string>

// Creates the file empty, or empties it when it exists. False, after the error
// box has shown why, when it cannot be written.
bool CreateEmptyFile(const std::string& path);
// Reads the whole file into `text`. False, after the error box has shown why,
// when it cannot be opened or read.
bool ReadFileText(const std::string& path, std::string& text);
// Writes `text` as the whole content of the file. False, after the error box
// has shown why, when it cannot be written.
bool WriteFileText(const std::string& path, const std::string& text);
