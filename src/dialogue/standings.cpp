#include "dialogue/standings.h"

#include <algorithm>

#include "world/playerstate.h"

namespace {

constexpr uint8_t GovernmentFaction = 3;

void Lower(uint8_t faction, int amount) {
    if (!FactionStanding.Holds(faction)) return;
    FactionStanding[faction] = static_cast<int8_t>(std::max(FactionStanding[faction] - amount, -120));
}

}  // namespace

// interim: the victim's faction loses 5 and the government 10; the factions'
// enemies and allies and the quest's event come with the conversations.
void AdjustStandingsForKill(uint8_t faction) {
    if (!FactionStanding.Holds(faction)) return;
    Lower(faction, 5);
    Lower(GovernmentFaction, 10);
}

// interim: weighs as AdjustStandingsForKill until the fleets' weights are built.
void AdjustStandingsForCapitalKill(uint8_t faction) { AdjustStandingsForKill(faction); }
