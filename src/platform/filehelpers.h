// Small file operations shared by the game's subsystems.
#pragma once
#include <cstdio>
#include <string>

// Creates the file empty, or empties it when it exists. False, after the error
// box has shown why, when it cannot be written.
bool CreateEmptyFile(const std::string& path);
// True when nothing is left to read.
bool AtEndOfFile(std::FILE* file);
// The next line without its line end (LF; a CR before it is no part of the
// line); empty past the end of the file.
std::string ReadTextLine(std::FILE* file);
