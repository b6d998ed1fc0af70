// The three prefixes in front of every file name the game opens. All are empty,
// so every file lies relative to the working directory (the game's folder).
#pragma once
#include <functional>
#include <string>

extern std::string DataFolder;     // game data: data/, music/, sounds/
extern std::string UserFolder;     // the player's files: options, log, movies, saves, quests
extern std::string ScratchFolder;  // scratch files of a run
extern std::string VersionText;    // the program's version

// A file of the player's quests folder: UserFolder + "quests/" + fileName (the
// folder itself, with its closing separator, for an empty name).
std::string QuestFolderPath(const std::string& fileName);

// Sets the prefixes and creates "movies", "quests" and "saves" where missing.
void CreateUserFolders();

// Deletes every entry of the folder (its path with the closing separator; empty
// for the working folder) whose name `picked` takes: a file, a link (never what
// it points to), an empty folder. What cannot go is left.
void DeleteFilesNamed(const std::string& folder, const std::function<bool(const std::string& name)>& picked);
