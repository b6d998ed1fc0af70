#include "dialogue/standings.h"

#include <algorithm>

#include "quests/questengine.h"
#include "world/playerstate.h"

namespace {

constexpr uint8_t Pirate = 1, Grathuun = 2, Vessari = 3, Merchant = 4, Kelvite = 5, Hunter = 6, Militia = 7;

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
    {{{Pirate, -5}, {Vessari, 2}, {Militia, 2}, {Merchant, 2}}},
    {{{Grathuun, -5}, {Vessari, 2}, {Militia, 2}, {Hunter, 2}}},
    {{{Vessari, -10}, {Pirate, 2}, {Grathuun, 2}}},
    {{{Merchant, -5}, {Vessari, -5}, {Militia, -5}, {Hunter, -5}, {Pirate, 2}}},
    {{{Kelvite, -5}, {Vessari, 2}, {Militia, 2}, {Hunter, 2}}},
    {{{Hunter, -5}, {Vessari, -5}, {Militia, -5}, {Pirate, 2}}},
    {{{Militia, -10}, {Pirate, 2}, {Grathuun, 2}}},
};
constexpr KillWeights FleetKill[FactionsWithStanding] = {
    {{{Pirate, -20}, {Vessari, 8}, {Militia, 8}, {Merchant, 8}}},
    {{{Grathuun, -20}, {Vessari, 10}, {Militia, 10}, {Hunter, 8}}},
    {{{Vessari, -40}, {Pirate, 8}, {Grathuun, 8}}},
    {{{Merchant, -20}, {Vessari, -20}, {Militia, -20}, {Hunter, -8}, {Pirate, 8}}},
    {{{Kelvite, -10}, {Vessari, 8}, {Militia, 8}, {Hunter, 8}}},
    {{{Hunter, -20}, {Vessari, -10}, {Militia, -10}, {Pirate, 8}}},
    {{{Militia, -40}, {Pirate, 8}, {Grathuun, 8}}},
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
