#include "dialogue/standings.h"

#include <algorithm>

#include "quests/questengine.h"
#include "world/playerstate.h"
#include "world/vocabulary.h"

namespace {

struct StandingChange {
    uint8_t Faction;
    int8_t By;
};

// What a kill of each faction 1..7 does to the standings, in the order the
// changes are made (and told to the quest): the victim's faction first.
struct KillWeights {
    StandingChange Changes[5];
};
constexpr KillWeights ShipKill[FactionsWithStanding] = {
    {{{PirateFaction, -5}, {VessariFaction, 2}, {MilitiaFaction, 2}, {MerchantFaction, 2}}},
    {{{GrathuunFaction, -5}, {VessariFaction, 2}, {MilitiaFaction, 2}, {HunterFaction, 2}}},
    {{{VessariFaction, -10}, {PirateFaction, 2}, {GrathuunFaction, 2}}},
    {{{MerchantFaction, -5}, {VessariFaction, -5}, {MilitiaFaction, -5}, {HunterFaction, -5}, {PirateFaction, 2}}},
    {{{KelviteFaction, -5}, {VessariFaction, 2}, {MilitiaFaction, 2}, {HunterFaction, 2}}},
    {{{HunterFaction, -5}, {VessariFaction, -5}, {MilitiaFaction, -5}, {PirateFaction, 2}}},
    {{{MilitiaFaction, -10}, {PirateFaction, 2}, {GrathuunFaction, 2}}},
};
constexpr KillWeights FleetKill[FactionsWithStanding] = {
    {{{PirateFaction, -20}, {VessariFaction, 8}, {MilitiaFaction, 8}, {MerchantFaction, 8}}},
    {{{GrathuunFaction, -20}, {VessariFaction, 10}, {MilitiaFaction, 10}, {HunterFaction, 8}}},
    {{{VessariFaction, -40}, {PirateFaction, 8}, {GrathuunFaction, 8}}},
    {{{MerchantFaction, -20}, {VessariFaction, -20}, {MilitiaFaction, -20}, {HunterFaction, -8}, {PirateFaction, 8}}},
    {{{KelviteFaction, -10}, {VessariFaction, 8}, {MilitiaFaction, 8}, {HunterFaction, 8}}},
    {{{HunterFaction, -20}, {VessariFaction, -10}, {MilitiaFaction, -10}, {PirateFaction, 8}}},
    {{{MilitiaFaction, -40}, {PirateFaction, 8}, {GrathuunFaction, 8}}},
};

// Kept within -120..120; the quest hears of every change.
void ChangeStanding(uint8_t faction, int by) {
    FactionStanding[faction] = static_cast<int8_t>(std::clamp(FactionStanding[faction] + by, -120, 120));
    RaiseQuestEvent(QuestEventFactionAttitude, faction, "", 0);
}

void ApplyKill(const KillWeights (&table)[FactionsWithStanding], uint8_t faction) {
    if (!FactionStanding.Holds(faction)) return;
    for (const StandingChange& change : table[faction - 1].Changes) {
        if (change.Faction == 0) break;
        ChangeStanding(change.Faction, change.By);
    }
}

}  // namespace

void AdjustStandingsForKill(uint8_t faction) { ApplyKill(ShipKill, faction); }

void AdjustStandingsForFleetKill(uint8_t faction) { ApplyKill(FleetKill, faction); }
