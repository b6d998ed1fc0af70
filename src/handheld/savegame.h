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
// ("Savegame is damaged") or whose files the play folder does not take is
// refused with its one box and changes nothing: false.
bool LoadGame(uint8_t slot);
// The stored files a load writes beside the game's tables: the list of finished
// quests, the market when the save carries one, and the scenes and pictures of
// the quest it runs, split from that quest's file.
struct LoadedFilesRecord {
    std::vector<StoredFileRecord> Files;
    // Why the running quest's file gave no scenes: IoOk when it gave them or no
    // quest runs, IoFileNotFound when there is no such file, else the failure
    // the load shows as it puts the quest back (IoCrcError: a damaged quest).
    int16_t QuestRead = IoOk;
};
// The stage writes them whole under their partial names before the load changes
// anything; false, after one box naming the file and with nothing staged left,
// when the play folder does not take them (a write-protected or full disk). Then
// the load puts them in place (PutStagedFilesInPlace), or a trial drops them.
bool StageLoadedFiles(const SavedGameRecord& game, LoadedFilesRecord& loaded);
// Whether slot 1..10 can be loaded now: the save is whole and sound, and its
// files are staged and dropped again. False after the one box that says why.
// For the screens that hand a load on to the base loop, which must not leave
// where the player is for a load that cannot be made.
bool SavedGameLoadable(uint8_t slot);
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
