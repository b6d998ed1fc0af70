// Saved-game texts for the tests and the fuzzing seeds: a known game with every
// carried section filled, a new game's save, the older layouts the reader still
// takes, and one damaged file for each rule that refuses a save.
#pragma once
#include <string>
#include <vector>

#include "world/savedgame.h"

// A fighter of type 3 with every carried value set to one the file keeps.
SavedGameRecord KnownSavedGame();
// What a game just begun on base 4 saves, with a new game's market.
SavedGameRecord NewGameSavedGame();

// The text with the lines of one section (after its header, up to the next) replaced.
// The lines of a text, split at its line feeds.
std::vector<std::string> LinesOf(const std::string& text);
// The lines of one section of a save's text, without its header.
std::vector<std::string> SectionLinesOf(const std::string& text, const std::string& header);
// Lines as a text, each ended by a line feed.
std::string JoinedLines(const std::vector<std::string>& lines);
// The text without a section: its header and its lines.
std::string WithoutSection(const std::string& text, const std::string& header);
std::string ReplaceSection(const std::string& text, const std::string& header, const std::string& lines);
// The sections of a written text in another order ("[OTHER STUFF]" stays last),
// with a line "[FOO]" and a value of no section between two of them.
std::string ShuffledSections(const std::string& text, unsigned seed);

// An older layout of a section, written into the known game's text.
struct OldLayoutRecord {
    std::string Name;
    std::string Version;
};
std::string OldLayoutText(const OldLayoutRecord& layout);
std::vector<OldLayoutRecord> OldLayouts();

struct DamagedCaseRecord {
    std::string Name;
    std::string Text;
};
std::vector<DamagedCaseRecord> DamagedSaveTexts();
