// The handheld's pages besides saving and loading: home with the news, missions,
// manifest, trade information, the maps and the statistics.
#pragma once
#include <cstdint>

#include "handheld/handheld.h"

// How many missions the missions page can choose from, sub-pages of the
// manifest and of the trade information: at least 1.
uint16_t CountHandheldMissions(HandheldStateRecord& state);
uint16_t CountManifestPages();
uint16_t CountTradePages();
// The DELETE button of the missions page on the chosen mission.
void DeleteHandheldMission(HandheldStateRecord& state);
// A news filter button: 1 all news, 2 trade news, 3 war news.
void ChooseNewsFilter(HandheldStateRecord& state, uint8_t mode);
// The page shown, into the display (pages 0, 3, 4, 7 and 9..16).
void DrawHandheldPage(const HandheldStateRecord& state);
