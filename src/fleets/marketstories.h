// The news stories of the market events: an opening and a closing story for
// each of the 29 kinds (three kinds close in one of two ways).
#pragma once
#include <cstdint>
#include <string>

// What a story is told with: the names of the event's base and system, its
// person's full name, its subject, and the one number a few kinds tell of.
struct StoryNamesRecord {
    std::string Base;
    std::string System;
    std::string Person;
    std::string Subject;  // for the kinds with variants, the digit choosing one
    uint32_t Number = 0;
};

// The story's text with its names filled in, its lines apart by '\n', each
// line after the first beginning with a space or a punctuation mark. `form` 1
// or 2 chooses the closing story of kinds 8, 18 and 19 (2 the second form);
// empty for a kind outside 1..29.
std::string MarketStoryText(uint8_t kind, bool opening, int form, const StoryNamesRecord& names);
// The kinds whose closing story comes in two forms.
bool HasTwoClosings(uint8_t kind);
// Writes the story into DialogueLines 1..n (line n + 1 left empty).
void WriteStoryLines(const std::string& text);
