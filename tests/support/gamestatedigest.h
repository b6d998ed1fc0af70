// A game's whole state read and changed field by field: every global of
// GAME_STATE_GLOBALS (shell/gamestatelists.h), and every global of the
// program's own that a game does not hand on as it is, through every record,
// array and list it holds.
#pragma once
#include <string>

// One "Global[i].Field=value" line a value, in the order of the lists and of
// each record's fields; a list also gives its size.
std::string DescribeGameState();
// Gives every value described another one, as a game may leave it: a flag
// turned, a number changed in its lowest bit, a text and a list longer by one.
// What the program hands on from one game to the next as it is (the window and
// the screens, the folders, the options, a movie being recorded, what is read
// once a run, ...) is left as it is.
void UnsettleGameState();
// The first `most` values where a description parts from the one a fresh process
// wrote, each named with both values, for a failure's message; empty when they
// are the same.
std::string FirstDifferences(const std::string& expected, const std::string& actual, int most);

// The save digest: every value a saved game holds, each as the description
// above reads it, one "Table[entry].Field=value" line a value under the names of
// the save's tables, so two digests of the game (before a save and after its
// load) can be compared line by line and a difference names the table, the
// entry and the field. The save's rules shape it: a field the save does not hold
// is left out, money is kept to the cent and the clock to the second, and an
// entry the save does not keep either (a free board slot, a healed wound, an
// empty stack) is left out, those lists numbered from 1 as the save packs them;
// every other entry keeps the index the game gives it. The market and the list
// of finished quests are read from their files, as a save reads them.
std::string WriteStateDigest();
// The digest of a game being saved as its load will put it back: the same, but
// for the four shield sides of the player's ship, which a load fills to their
// maximum when a shield generator is fitted. The save side of a comparison.
std::string WriteStateDigestAsLoaded();

// Where two digests first part.
struct DigestDifferenceRecord {
    bool Differs = false;
    int Line = 0;         // 1-based line of the first difference; 0 when equal
    std::string Before;   // that line of the first digest ("" past its end)
    std::string After;    // that line of the second digest ("" past its end)
};

// The first line where the digests differ; Differs false when they are equal.
DigestDifferenceRecord CompareStateDigests(const std::string& before, const std::string& after);

// The difference for a failure message: "line 12: PlayerShip.Shield[3]=300 / ...=250";
// "" when the digests are equal.
std::string DigestDifferenceText(const DigestDifferenceRecord& difference);
