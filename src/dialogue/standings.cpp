#include "dialogue/standings.h"

#include <algorithm>

#include "world/playerstate.h"
#include "world/vocabulary.h"

namespace {

void ChangeStanding(uint8_t faction, int by) {
    if (!FactionStanding.Holds(faction)) return;
    FactionStanding[faction] = static_cast<int8_t>(std::clamp(FactionStanding[faction] + by, -120, 120));
}

}  // namespace

// interim: the victim's faction and the government only; their enemies and
// allies, and the quest event, come with the standings.
void AdjustStandingsForKill(uint8_t faction) {
    if (!FactionStanding.Holds(faction)) return;
    ChangeStanding(faction, -5);
    ChangeStanding(VessariFaction, -10);
}

// interim: weighs as AdjustStandingsForKill until the fleets' weights are built.
void AdjustStandingsForCapitalKill(uint8_t faction) { AdjustStandingsForKill(faction); }
