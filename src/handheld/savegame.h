// Saved games: the save header, the version check and the loader.
#pragma once
#include <cstdint>
#include <string>

#include "world/indexedarray.h"

// The first ten lines of a save's plain text, one value a line: the save name,
// the first and last name, the system and base numbers, the credits, the date
// and time (YYYY.DDD.HH:MM:SS), the quadrant, "[GAME VERSION]" and the version
// of the program that wrote it.
constexpr int SaveHeaderLines = 10;
enum SaveHeaderLine : int {
    HeaderSaveName = 1, HeaderFirstName, HeaderLastName, HeaderSystem, HeaderBase, HeaderCredits,
    HeaderTime, HeaderQuadrant, HeaderVersionMark, HeaderVersion,
};
struct SaveHeaderRecord {
    IndexedArray<std::string, 1, SaveHeaderLines> Lines;  // past LineCount: empty
    int LineCount = 0;                                    // lines present, at most 10
};

// Reads the header lines of a plain save text (a scratch file). False, with
// errno left by the failed open, when the file cannot be opened.
bool ReadSaveHeaderFile(const std::string& path, SaveHeaderRecord& header);

// True when version v is version r or newer: the parts between the dots are
// compared as numbers from the left; when v runs out of parts while r still has
// some, v is older.
bool VersionAtLeast(const std::string& v, const std::string& r);

// Loads the game saved in slot 1..10; false, with the error shown, when the save
// cannot be read.
bool LoadGame(uint8_t slot);
// Saves the game into slot 1..10; quick saves (F8) into the slot last used.
void SaveGame(uint8_t slot, bool quick);
// Set by LoadGame for a save made when the universe had fewer bases: how many
// bases came since (46 minus the save's).
extern uint8_t AddedBaseCount;
