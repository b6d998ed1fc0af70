// The file scrambler: several stored files (the market, interior maps, saved
// games, the list of finished quests, compiled quests with their scenes and
// pictures) are kept scrambled so that they cannot be read or edited as text.
// Nothing parses a stored file directly: a reader unscrambles it into a fixed
// plain scratch file and parses that, or into memory (the market, the maps, a
// save, the list of finished quests); a writer writes the scratch file and
// scrambles it into place, or scrambles the text it holds.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/folders.h"

// Which kind of stored file; each has its own starting key.
enum ScrambledFileKind : uint8_t {
    MarketFileKind = 1,   // the commodity market
    BaseLayoutKind = 2,   // base interior maps
    ShipLayoutKind = 3,   // ship interior maps
    SaveFileKind = 4,     // saved games
    DoneListKind = 5,     // the list of finished quests
    QuestFileKind = 6,    // compiled quests, their scenes and pictures (and the compiled quest lines)
};

// Every stored file of the game was written with these values: never change them.
constexpr uint16_t ScrambleStartKeys[7] = {0, 0x1C5B, 0x4E27, 0x7A93, 0xA3D1, 0xC86F, 0xF135};
constexpr uint16_t ScrambleMultiplier = 0x6F4D;  // 1 mod 4, so the key runs through all 65536 values
constexpr uint16_t ScrambleAddend = 0x3A97;      // odd

// A file is converted in chunks of this many bytes, each from the kind's starting key.
constexpr std::size_t ScrambleChunkBytes = 249;

// Stored files of the run (under ScratchFolder).
inline const std::string MarketFileName = "quorvanesec.tmp";
inline const std::string DoneListFileName = "done.tmp";

// The plain scratch files (under ScratchFolder) and who uses them.
inline const std::string MarketScratchFile = "temp0001.tmp";   // the market
inline const std::string SaveScratchFile = "temp0002.tmp";     // saved games and save headers
inline const std::string QuestScratchFile = "temp0003.tmp";    // compiled quests (reading)
inline const std::string SceneScratchFile = "temp0004.tmp";    // scenes; pictures (writing)
inline const std::string PictureScratchFile = "temp0005.tmp";  // the picture being shown

// Deletes a plain scratch file once its reader has parsed it or its writer has
// scrambled it into place, so that no stored file lies about in plain text; a
// file that is not there, or cannot go, is left.
void DeleteScratchFile(const std::string& name);
// The file of save slot 1..10: UserFolder + "saves/<slot>.sav".
std::string SaveSlotFilePath(int slot);
// Deletes what a save cut short by a crash left: the partial slot files
// "saves/<slot>.sav.new" (the slot's own file is the good save) and the save's
// plain copy. For the start of the program, when no save is being written.
void DeleteUnfinishedSaves();
// Deletes every plain scratch file, "temp0001.tmp" to "temp0005.tmp".
void DeletePlainScratchFiles();
// The plain scratch files, first to last.
inline const std::string* const PlainScratchFiles[] = {&MarketScratchFile, &SaveScratchFile, &QuestScratchFile,
                                                       &SceneScratchFile, &PictureScratchFile};

// A stored file is written under its own name plus this ending and renamed into
// place once complete, so that a failed write leaves the old file whole.
inline const std::string PartialFileEnding = ".new";

// The same-length scrambled text and its inverse:
// UnscrambleString(ScrambleString(s, k), k) == s for every text and key.
std::string ScrambleString(const std::string& plain, uint16_t key);
std::string UnscrambleString(const std::string& scrambled, uint16_t key);

// A whole stored file's bytes, chunk by chunk from the kind's starting key, as the
// file converters write and read them; for the tools that prepare data files.
std::string ScrambleFileText(ScrambledFileKind kind, const std::string& plain);
std::string UnscrambleFileText(ScrambledFileKind kind, const std::string& scrambled);
// The same bytes as ScrambleFileText, made in place as the file converters make
// them, several chunks side by side: for a writer that holds a stored file's
// plain text itself (the files a load stages, stagedfiles.h).
void ScrambleStoredText(ScrambledFileKind kind, std::string& text);

// The file converters. Each returns IoOk (0) when done, else the I/O result
// code of the failure, which it has already shown through ShowIoError.
// A scramble deletes its plain scratch file once the stored file is in place;
// a failed one leaves the stored file as it was. A failed unscramble leaves
// the scratch file empty (unchanged when it cannot be written at all); the
// caller deletes the scratch file an unscramble wrote once it has read it.
int16_t ScrambleMarketFile();    // temp0001.tmp -> quorvanesec.tmp
int16_t UnscrambleMarketFile();  // quorvanesec.tmp -> temp0001.tmp
// The market between its stored file and memory, for an operation that holds
// the plain lines itself: no scratch file is made. The same bytes as through
// "temp0001.tmp"; a failed unscramble leaves the text empty. The scramble
// writes the stored file new under its own name, for speed: a write that fails
// part way leaves damaged lines, which the market's reader makes anew.
int16_t UnscrambleMarketText(std::string& plain);  // quorvanesec.tmp -> plain
int16_t ScrambleMarketText(std::string plain);     // plain -> quorvanesec.tmp
// The interior maps straight into memory: no plain copy is written, so a map is
// built on a full or write-protected disk. Each map's reader knows what its
// kind holds: a stored map larger than `largest`, or one that is no regular
// file, is damaged (IoCrcError) and read no further. A failure leaves the text
// empty.
int16_t UnscrambleBaseLayout(int layout, uint64_t largest, std::string& plain);    // data/<layout>.bas -> plain
int16_t UnscrambleShipLayout(int shipType, uint64_t largest, std::string& plain);  // data/<shipType>.shp -> plain
// The stored interior maps' paths, for the box of a reader that finds a map's
// text damaged.
std::string BaseLayoutFilePath(int layout);
std::string ShipLayoutFilePath(int shipType);
// A saved game is flushed to the disk before it is renamed into place, and its
// folder after, so that a crash leaves the old save or the new one, never a torn
// one. Benchmarks clear SyncSavedGames to time the game's own work.
extern bool SyncSavedGames;
// A slot file larger than this, or one that is no regular file (a named pipe, a
// device, a folder), is no save of this game: the readers below refuse it as
// damaged (IoCrcError) before reading it. The fullest save the game can write
// (every table full) is about 550 KB.
constexpr uint64_t LargestSaveFileBytes = 16 * 1024 * 1024;
// The save's scramble deletes its plain copy also when it fails, before its box.
int16_t ScrambleSaveFile(int slot);  // temp0002.tmp -> saves/<slot>.sav
// A save's bytes, unscrambled straight into memory: no plain copy is written, so
// a load works on a full or write-protected disk. A failure leaves the text empty.
int16_t UnscrambleSaveText(int slot, std::string& plain);
// Only the whole lines within the first chunk of saves/<slot>.sav, or the whole
// save when it is shorter, into memory: a header line cut by the chunk's end is
// left out, never taken in part. A failure leaves the text empty.
int16_t UnscrambleSaveHeader(int slot, std::string& plain);
// The list of finished quests between its stored file and memory, as the
// market: no plain copy is written. A failed unscramble leaves the text empty;
// the scramble replaces the list whole (ReplaceFileWhole), so that a failed
// write keeps the old list.
int16_t UnscrambleDoneListText(std::string& plain);  // done.tmp -> plain
int16_t ScrambleDoneListText(std::string plain);     // plain -> done.tmp
// The largest compiled quest the quest compiler writes: it refuses a larger
// one. Nothing else bounds a quest (a scene may hold any number of lines, a
// picture any number of empty lines), so this is the compiler's own limit,
// with room: over two thousand times the sample quest (7 KB), 32767 scenes of
// 500 bytes, or 600 pictures of one line a cell (26 KB each). The scenes and
// pictures a quest's load extracts are parts of it. So a quest, scene or
// picture file larger than this, or one that is no regular file (a named
// pipe, a device, a folder), is no file of this game: the unscramblers below
// refuse it as damaged (IoCrcError) before reading it.
constexpr uint64_t LargestQuestFileBytes = 16 * 1024 * 1024;
// The names below come from quest files; a name holding a folder separator is
// refused (IoAccessDenied), so that a quest cannot reach outside quests/.
int16_t UnscrambleQuestFile(const std::string& name);    // quests/<name>.qst -> temp0003.tmp
int16_t UnscrambleSceneFile(const std::string& name);    // quests/<name>.scn -> temp0004.tmp
int16_t ScrambleSceneFile(const std::string& name);      // temp0004.tmp -> quests/<name>.scn
int16_t UnscramblePictureFile(const std::string& name);  // quests/<name>.pic -> temp0005.tmp
int16_t ScramblePictureFile(const std::string& name);    // temp0004.tmp -> quests/<name>.pic

// Preparation of the interior-map data files from plain maps in UserFolder;
// nothing in the game calls them. They show no error box: the result code says
// what failed, for the tool that calls them to print.
int16_t ScrambleBaseLayout(int layout);    // <layout>.bas -> data/<layout>.bas
int16_t ScrambleShipLayout(int shipType);  // <shipType>.shp -> data/<shipType>.shp
