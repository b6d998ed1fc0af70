#include "handheld/handheldpages.h"

#include <string>

#include "fleets/news.h"
#include "platform/screen.h"

// interim: the missions page is not built yet; it lists no mission.
uint16_t CountHandheldMissions(HandheldStateRecord& state) {
    state.SelectedMissionNumber = 1;
    state.MissionDeletable = false;
    return 1;
}

// interim: the manifest page is not built yet; it has one empty sub-page.
uint16_t CountManifestPages() { return 1; }

// interim: the trade information page is not built yet; it has one empty sub-page.
uint16_t CountTradePages() { return 1; }

// interim: no mission is listed, so none is deleted.
void DeleteHandheldMission(HandheldStateRecord&) {}

// interim: the news page is not drawn yet; the filter is only set.
void ChooseNewsFilter(HandheldStateRecord&, uint8_t mode) { NewsPageMode = mode; }

namespace {

const char* PageCaption(uint8_t page) {
    switch (page) {
        case PageMissions: return "MISSIONS";
        case PageManifest: return "MANIFEST";
        case PageTrade: return "TRADE";
        case PageSectorMap: return "SECTOR";
        case PageSystemMap: return "SYSTEM";
        case PageKills: return "KILLS";
        case PageSkills: return "SKILLS";
        case PageStandings: return "FACTION STANDING";
        case PageCriminalRecord: return "CRIMINAL RECORD";
        case PageReputation: return "REPUTATION";
        case PageAchievements: return "ACHIEVEMENTS";
        default: return "";
    }
}

}  // namespace

// interim: the home page, the missions, the manifest, the trade information,
// the maps and the statistics are not built yet: the home page shows nothing
// in the display, the others only their button's caption.
void DrawHandheldPage(const HandheldStateRecord& state) {
    if (state.Page == PageHome) return;
    WriteText(8, 8, 2, PageCaption(state.Page));
}
