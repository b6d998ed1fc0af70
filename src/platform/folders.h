// The three prefixes in front of every file name the game opens. All are empty,
// so every file lies relative to the working directory (the game's folder).
#pragma once
#include <string>

extern std::string DataFolder;     // game data: data/, music/, sounds/
extern std::string UserFolder;     // the player's files: options, log, movies, saves, quests
extern std::string ScratchFolder;  // scratch files of a run
extern std::string VersionText;    // the program's version

// Sets the prefixes and creates "movies", "quests" and "saves" where missing.
void CreateUserFolders();
