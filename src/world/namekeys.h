// A person's identity as one text, the name key: First/Last/G/N1/N2 (first and
// last name, gender digit "0" a man or "1" a woman, and the NationalityCode of
// each name). Rescued pilots travel under plain full names without "/".
// People get their names from the name lists: the random person, and the
// player's name inside quest texts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/filehelpers.h"
#include "world/indexedarray.h"

// NationalityCode of a name: the lists "ame", "chi", "ger", "rus", "ita", "fre".
constexpr uint8_t American = 1, Chinese = 2, German = 3, Russian = 4, Italian = 5, French = 6;
constexpr uint8_t NationalityCount = 6;
// Name list numbers: the three lists of a nationality.
constexpr uint8_t SurnameList = 1, MensNameList = 2, WomensNameList = 3;
// First and last name together stay shorter than this.
constexpr size_t FullNameLimit = 30;

// Answers whether a running quest's character bears this full name ("First Last",
// or the first name alone). The loops hand it in at start-up (InstallQuestHooks,
// loops/questhooks.cpp); empty, it follows the hook rule of platform/hooks.h.
extern bool (*FullNameTakenByQuest)(const std::string& fullName);

// A list file as read from data/: line 1 the count N as written, then the
// entries. The game's lists never change while it runs, so each is read once.
struct ListFileRecord {
    std::string Path;  // as opened, under the data folder
    std::string CountLine;
    std::vector<std::string> Entries;
};
constexpr int MaxListFiles = 40;  // the game has 23 lists
// A list is kept whole for the run, beside up to MaxListFiles - 1 others: the
// count line and 1023 entries, four times the longest list shipped (242
// animals), hold all the names a list needs, and every list held at this bound
// stays near ten megabytes. A list file of more lines or bytes is damaged.
constexpr std::size_t MostListFileLines = 1024;
constexpr uint64_t LargestListFileBytes = LargestLineFileBytes(MostListFileLines, LongestDataLineBytes);
extern IndexedArray<ListFileRecord, 1, MaxListFiles> ListFiles;
extern int ListFileCount;

// "data/<file>" relative to the game's data folder.
std::string DataListPath(const std::string& file);
// A random entry of a list file: line 1 the count N, then the entries. Gives the
// k-th entry (k random 1..N), or the last one when the file ends before it
// (line 1 itself when N is 0 or no entry follows). With `limit` above 0 k runs to
// that limit instead. The list is read on first use and kept (ListFiles); a
// file that cannot be opened shows the error box and leaves `out` as it was;
// the answer is then false.
bool ReadRandomListEntry(std::string& out, const std::string& file, int32_t limit = 0);
// Drops the lists held, so that the next draw reads them again (a new data
// folder, or a list written anew).
void ForgetListFiles();
// "ame1.txt" .. "rus3.txt": the list of a nationality 1..6 and list number 1..3.
std::string NameListFile(uint8_t nationality, uint8_t list);
// A random name of one list; a nationality or list out of range reads nothing.
bool RandomListName(std::string& out, uint8_t nationality, uint8_t list);

// A random person whose first name is mostly of this nationality (1..6; any other
// value draws one) as a NameKey.
void RandomNameKey(std::string& key, uint8_t nationality);
// A random surname of the nationality; 0 (or a value out of range) draws one.
void RandomSurname(std::string& out, uint8_t nationality);

// The third field is the gender: "0" a man.
bool NameKeyIsMale(const std::string& key);
// The text with "+FIRSTNAME+" and "+LASTNAME+" (in any case) replaced by the
// player's names, at most 255 characters.
std::string FillNamePlaceholders(const std::string& text);

// The key of a character: its names, gender and name tags; empty for an index
// that names nobody.
std::string CharacterNameKey(uint16_t character);
// Gives a character the person of a key: the first and last name (each cut to 20
// characters), the gender and the two name tags (a digit's value, 0 for any
// other character; within a field the last character counts). Fields the key
// lacks keep what the character had, the names apart, which start empty.
struct CharacterRecord;
void TakeNameKey(CharacterRecord& person, const std::string& key);
// The first two fields joined by one space; a text without "/" is its own full name.
std::string NameKeyFullName(const std::string& key);
// The second field; empty for a text without "/".
std::string NameKeyLastName(const std::string& key);
