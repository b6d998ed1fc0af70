// Small records of the space view and the maps, and the growable lists that
// belong to them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One star streak of the hyperspace jump: it moves one cell toward the jump
// point in x on every animation frame divisible by XPeriod, in y on every
// frame divisible by YPeriod, and ends when it gets there.
struct JumpStarRecord {
    bool Active;
    uint16_t X;
    uint16_t Y;
    uint8_t XPeriod;
    uint8_t YPeriod;
};

constexpr int JumpStarCount = 100;
extern JumpStarRecord JumpStars[JumpStarCount + 1];  // 1..100

// A signed column and row offset (a capital ship's muzzle offsets).
struct Modifiers {
    int16_t X;
    int16_t Y;
};

// One blinking light of a base in space.
struct BlinkingLightRecord {
    bool On;
    char Glyph;         // always '*'
    uint8_t LightType;  // 1..3: its colours and blink phase
    uint16_t X;
    uint16_t Y;
};

// One nav point marked by a quest; System 0 marks a free entry.
struct NavMarkerRecord {
    uint8_t System;
    uint8_t NavPoint;
};

constexpr size_t MaxQuestNavMarkers = 255;  // the count is a byte
constexpr size_t MaxAchievements = 50000;
constexpr size_t AchievementLineLength = 40;
constexpr size_t AchievementWrapWidth = 39;  // words join on a line up to this width
constexpr size_t MaxAchievementLines = 10;  // lines of one achievement

extern std::vector<NavMarkerRecord> QuestNavMarkers;  // emptied at every scene change
// The finished quests' achievements, lines of at most 40 characters, newest
// first, at most 50000 lines; the quest code adds to it.
extern std::vector<std::string> AchievementList;

// Marks a nav point: takes the first free entry, else appends while there is
// room. Returns the 1-based entry, or 0 when the list is full.
size_t AddQuestNavMarker(uint8_t system, uint8_t navPoint);
// Adds a finished quest's achievement at the front of AchievementList: the text
// word-wrapped at blanks into at most 10 lines in reading order (words join on
// a line up to 39 characters, a word of 40 stands alone, a longer one is broken
// at 40), followed by an empty line when older achievements follow. A blank text adds nothing; a full list loses its
// last lines.
void AddAchievementToLog(const std::string& text);
// Puts lines at the front of AchievementList in their order; the list keeps at
// most MaxAchievements lines, the oldest falling off.
void InsertAchievementLines(const std::vector<std::string>& lines);
// Empties the lists above, as at the start of a game.
void ClearSharedLists();
