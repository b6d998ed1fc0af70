// The handheld's pages besides saving and loading: home with the news, missions,
// manifest, trade information, the maps and the statistics.
#pragma once
#include <cstdint>
#include <string>

#include "handheld/handheld.h"

// The kind of a base in words by its BaseClass ("Agricultural Base"); empty for
// the kinds shown without one. The home page's header and the trade page's
// location panel use it.
std::string BaseClassWords(uint8_t baseClass);

// The missions page entered: the missions counted (PageCount, 0 for none), the
// first chosen. Previous and next step round the list.
void EnterMissionsPage(HandheldStateRecord& state);
void StepHandheldMission(HandheldStateRecord& state, bool forward);
// Whether the DELETE button may remove player mission slot 1..15: finished,
// failed or expired, unless a fixer's job waits for its payment from the giver.
bool MissionMayBeDeleted(uint8_t slot);
// The DELETE button of the missions page on the chosen mission.
void DeleteHandheldMission(HandheldStateRecord& state);

// The manifest's lines built into ListLines (ListCount); its sub-pages, at least 1.
uint16_t CountManifestPages(HandheldStateRecord& state);
// The bases of the star map listed by name into ListLines; its sub-pages.
uint16_t BuildTradeList(HandheldStateRecord& state);
// Trade names compare over their first nine places upper-cased; a name that
// ends first sorts first. Negative, 0 or positive.
int CompareTradeNames(const std::string& a, const std::string& b);
// The top imports and exports of a base worked out into the state.
void WorkOutTradeLists(HandheldStateRecord& state, uint8_t base);

// A news filter button: 1 all news, 2 trade news, 3 war news.
void ChooseNewsFilter(HandheldStateRecord& state, uint8_t mode);
// The page shown, into the display (pages 0, 3, 4, 7 and 9..16).
void DrawHandheldPage(HandheldStateRecord& state);
