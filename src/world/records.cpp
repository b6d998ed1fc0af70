#include "world/records.h"

#include "world/starmap.h"

JumpStarRecord JumpStars[JumpStarCount + 1] = {};
std::vector<ShipInViewRecord> ShipsInView;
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

void ClearSharedLists() {
    ShipsInView.clear();
    QuestNavMarkers.clear();
    AchievementList.clear();
    for (auto& star : JumpStars) star = {};
}
