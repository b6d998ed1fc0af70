// The state digest: every game table a saved game holds, written field by field
// as text, one "Table[entry].Field=value" line a field, so two digests of the
// game (before a save and after its load) can be compared line by line and a
// difference names the table, the entry and the field. Entries the save does not
// keep either (a free board slot, a healed wound, an empty stack) are left out:
// those lists are numbered from 1 as the save packs them; every other entry
// keeps the index the game gives it.
#pragma once
#include <string>

// The digest of the game as it stands. It reads the market and the list of
// finished quests from their files, as a save does.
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

// The difference for a failure message: "line 12: Ships[3].Shields[1]=300 / =250";
// "" when the digests are equal.
std::string DigestDifferenceText(const DigestDifferenceRecord& difference);
