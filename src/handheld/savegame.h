// Saved games: the save header, the version check, the writer and the loader.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ioresult.h"
#include "platform/scrambler.h"
#include "world/indexedarray.h"
#include "world/savedgame.h"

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

// The header lines at the start of a save's plain text.
SaveHeaderRecord ReadSaveHeaderText(const std::string& text);

// True when version v is version r or newer: the parts between the dots are
// compared as numbers from the left; when v runs out of parts while r still has
// some, v is older.
bool VersionAtLeast(const std::string& v, const std::string& r);

constexpr int SaveNameLongest = 31;  // a typed save name

// Reads and checks the whole save of slot 1..10 without touching the game. False
// when it cannot be read (the error box has said why; `damaged` false) or is
// damaged (`damaged` true, nothing shown).
bool ReadSavedGame(uint8_t slot, SavedGameRecord& game, bool& damaged);
// Loads the game saved in slot 1..10. A save that cannot be read, is damaged
// ("Savegame is damaged") or whose files the play folder does not take, or
// cannot put in place, is refused with its one box and changes nothing: false.
bool LoadGame(uint8_t slot);
// The stage writes the files a load puts beside the game's tables
// (LoadedFilesRecord) whole under their staged names before the load changes
// anything; false, after one box naming the file and with nothing staged left,
// when the play folder does not take them (a write-protected or full disk). Then
// the load puts them in place (LoopHooks.ApplyStagedGame), or drops them.
bool StageLoadedFiles(const SavedGameRecord& game, LoadedFilesRecord& loaded);
// The load the player chose on the handheld's LOAD page, or with LOAD GAME or
// RESUME on the main menu, for the base loop to make once the stay it replaces
// is over. ChooseSavedGame reads and checks the save of slot 1..10 and stages
// its files, once: the checked record and the staged files are kept until
// LoadChosenGame puts them in place, or DropChosenGame drops them (the game
// ended otherwise). False after the one box that says why, with nothing kept:
// the screens that hand a load on must not leave where the player is for a load
// that cannot be made. LoadChosenGame loads a slot nobody chose as LoadGame does.
bool ChooseSavedGame(uint8_t slot);
bool LoadChosenGame(uint8_t slot);
void DropChosenGame();
// Saves the game into slot 1..10: with quick under the current save's name,
// else under a name the player types on the slot's row of the save page. True
// once the slot file is in place; false when the player cancelled or the write
// failed (its box shown, the old save whole).
bool SaveGame(uint8_t slot, bool quick);
// F8 on a base: saves again to the slot last used; a game never saved has no
// slot to save to, and the key does nothing.
void QuickSave();
// Set by LoadGame for a save made when the universe had fewer bases: how many
// bases came since (46 minus the save's), and that the base loop must build them.
extern uint8_t AddedBaseCount;
extern bool UniverseUpgradePending;
