#include "world/records.h"

#include <algorithm>
#include <cstddef>

#include "world/starmap.h"

JumpStarRecord JumpStars[JumpStarCount + 1] = {};
std::vector<NavMarkerRecord> QuestNavMarkers;
std::vector<std::string> AchievementList;

size_t AddQuestNavMarker(uint8_t system, uint8_t navPoint) {
    size_t entry = FindFreeQuestNavMarker();
    if (entry == 0) {
        if (QuestNavMarkers.size() >= MaxQuestNavMarkers) return 0;
        QuestNavMarkers.push_back({});
        entry = QuestNavMarkers.size();
    }
    QuestNavMarkers[entry - 1] = {system, navPoint};
    return entry;
}

namespace {

// The text's words broken into lines: a word goes on the current line while the
// line with a blank and the word stays within the wrap width.
std::vector<std::string> WrapAchievement(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(start, end - start);
        start = end + 1;
        while (word.size() > AchievementLineLength) {  // a word wider than a line is broken
            if (!line.empty()) lines.push_back(line);
            line.clear();
            lines.push_back(word.substr(0, AchievementLineLength));
            word.erase(0, AchievementLineLength);
        }
        if (word.empty()) continue;
        if (!line.empty() && line.size() + 1 + word.size() > AchievementWrapWidth) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

void AddAchievementToLog(const std::string& text) {
    std::vector<std::string> lines = WrapAchievement(text);
    if (lines.empty()) return;  // no text, no achievement
    if (!AchievementList.empty()) lines.push_back("");  // sets it apart from the older ones
    if (lines.size() > MaxAchievementLines) lines.resize(MaxAchievementLines);
    InsertAchievementLines(lines);
}

void InsertAchievementLines(const std::vector<std::string>& lines) {
    size_t count = std::min(lines.size(), MaxAchievements);
    AchievementList.insert(AchievementList.begin(), lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count));
    if (AchievementList.size() > MaxAchievements) AchievementList.resize(MaxAchievements);
}

void ClearSharedLists() {
    QuestNavMarkers.clear();
    AchievementList.clear();
    for (auto& star : JumpStars) star = {};
}
