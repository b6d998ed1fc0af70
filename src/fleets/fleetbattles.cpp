/*
 * Fights fleet battles one round at a time. ResolveFleetBattles walks FleetBattles and gives each
 * due battle a FightRound. FightRound sums each fleet's strength, splits it evenly over that
 * fleet's enemies as damage, and then lets HitFleet spend each fleet's damage in random hits on
 * its existing ships. Every hit goes through ApplyBattleHit. It strikes the live ship when the
 * fleet is in the player's system under autopilot; otherwise it strikes a scratch copy built past
 * the end of the fighter or capital table and wiped afterwards. The hold-back and weakest rules
 * both read battle.Rounds, which FightRound raises before anything is counted.
 */
#include "fleets/fleetbattles.h"

#include <algorithm>
#include <vector>

#include "fleets/control.h"
#include "fleets/fleetships.h"
#include "fleets/fleetsinspace.h"
#include "fleets/livefleetships.h"
#include "fleets/war.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "space/flightstate.h"
#include "space/hits.h"
#include "world/fleetrecords.h"
#include "world/shipclasses.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

constexpr uint8_t HoldBackRounds = 3;    // capital classes 202..204 stay out of rounds 1..3
constexpr uint8_t WeakestRuleRounds = 3; // below this round nobody strikes harder than the weakest
constexpr uint8_t MaxRounds = 255;

// Because Rounds is raised before strengths are counted, classes 202..204 sit out the first three
// rounds and fight from round 4 on; while held back they add no strength, and hits drawn on them
// use up damage without effect.
bool HoldsBack(uint8_t shipClass, uint8_t rounds) {
    return shipClass >= 202 && shipClass <= 204 && rounds <= HoldBackRounds;
}

bool HasShips(uint16_t fleet) { return IsFleetIndex(fleet) && Fleets[fleet].ShipCount > 0; }

// Sums CombatValue over existing ships that are not held back, capped at 65535; the loop also
// stops at the list's end when ShipCount exceeds Ships.size().
uint16_t BattleStrength(uint16_t fleet, uint8_t rounds) {
    uint16_t strength = 0;
    const FleetRecord& f = Fleets[fleet];
    for (uint16_t s = 0; s < f.ShipCount && s < f.Ships.size(); s++)
        if (f.Ships[s].Exists && !HoldsBack(f.Ships[s].Class, rounds)) strength = AddCapped(strength, f.Ships[s].CombatValue);
    return strength;
}

// A battle in the player's own system waits while the player flies without autopilot; battles
// elsewhere always fight.
bool IsBattleDue(const FleetBattleRecord& battle) {
    if (battle.System == 0 || battle.FleetCount == 0) return false;
    return battle.System != CurrentSystem || OnBase || AutopilotEngaged;
}

// A fleet entry still in the battle: below 65500 and naming a fleet.
bool InBattle(uint16_t entry) { return entry < NoFleet && IsFleetIndex(entry); }

std::vector<uint16_t> ExistingShips(uint16_t fleet) {
    std::vector<uint16_t> ships;
    const FleetRecord& f = Fleets[fleet];
    for (uint16_t s = 0; s < f.ShipCount && s < f.Ships.size(); s++)
        if (f.Ships[s].Exists) ships.push_back(s);
    return ships;
}

// HitFleet asks this after every hit, because a hit can end the battle (System 0) or empty the
// fleet.
bool StillFighting(uint16_t b, uint16_t i) {
    const FleetBattleRecord& battle = FleetBattles[b];
    return battle.System != 0 && i < battle.Fleets.size() && InBattle(battle.Fleets[i]) && HasShips(battle.Fleets[i]);
}

// The hits of one fleet's share of damage, ship by random ship.
void HitFleet(uint16_t b, uint16_t i, uint16_t damage) {
    uint16_t fleet = FleetBattles[b].Fleets[i];
    std::vector<uint16_t> ships = ExistingShips(fleet);
    while (!ships.empty() && damage > 0) {
        size_t pick = static_cast<size_t>(Random(static_cast<int32_t>(ships.size())));
        uint16_t s = ships[pick];
        uint8_t shipClass = Fleets[fleet].Ships[s].Class;
        // Fighter hulls take 50..74 per hit, others 150..199; the last hit is trimmed to the
        // damage left. For example, 400 on capitals could go 170, 180, then 50.
        uint16_t hit = IsFighterHull(shipClass) ? Random(25) + 50 : Random(50) + 150;
        hit = std::min(hit, damage);
        damage = static_cast<uint16_t>(damage - hit);
        if (!HoldsBack(shipClass, FleetBattles[b].Rounds)) ApplyBattleHit(fleet, s, hit);
        if (!StillFighting(b, i)) return;
        // A destroyed ship is dropped by re-listing, so it can't be drawn again.
        if (!Fleets[fleet].Ships[s].Exists) ships = ExistingShips(fleet);
    }
}

void FightRound(uint16_t b) {
    FleetBattleRecord& battle = FleetBattles[b];
    // Rounds stops at 255 rather than wrapping back into the opening rules.
    if (battle.Rounds < MaxRounds) battle.Rounds++;
    size_t n = std::min<size_t>(battle.FleetCount, battle.Fleets.size());
    std::vector<uint16_t> strength(n, 0), damage(n, 0);
    // Starts at NoFleet (65500) so it only shrinks. An in-battle fleet with no ships counts with
    // strength 0, which makes weakest 0 for the opening rounds.
    uint16_t weakest = NoFleet;
    for (size_t i = 0; i < n; i++) {
        if (!InBattle(battle.Fleets[i])) continue;
        if (HasShips(battle.Fleets[i])) strength[i] = BattleStrength(battle.Fleets[i], battle.Rounds);
        weakest = std::min(weakest, strength[i]);
    }
    for (size_t i = 0; i < n; i++) {
        if (!InBattle(battle.Fleets[i])) continue;
        uint8_t faction = Fleets[battle.Fleets[i]].Faction;
        auto isEnemy = [&](size_t k) { return InBattle(battle.Fleets[k]) && Fleets[battle.Fleets[k]].Faction != faction; };
        uint16_t enemies = 0;
        // Enemies include listed fleets of another faction that have no ships left, so they still
        // take a share.
        for (size_t k = 0; k < n; k++) enemies += isEnemy(k);
        if (enemies == 0) continue;
        // In rounds 1 and 2 each fleet strikes with at most the weakest strength.
        if (battle.Rounds < WeakestRuleRounds) strength[i] = std::min(strength[i], weakest);
        for (size_t k = 0; k < n; k++)
            if (isEnemy(k)) damage[k] = AddCapped(damage[k], strength[i] / enemies);
    }
    // Damage is dealt only after every share is summed, so strengths this round are not cut by
    // earlier hits; entries are checked again because earlier HitFleet calls may have removed
    // fleets.
    for (size_t i = 0; i < n; i++)
        if (InBattle(FleetBattles[b].Fleets[i]) && HasShips(FleetBattles[b].Fleets[i]) && damage[i] > 0)
            HitFleet(b, static_cast<uint16_t>(i), damage[i]);
}

// A copy of a stored ship for one hit, built past the end of its table; the
// table's count is put back afterwards (slot 0 stays the player's even in an
// empty table).
struct ScratchSlot {
    // Stays NoShip when no copy could be built.
    uint16_t Slot = NoShip;
    uint16_t SavedCount = 0;
};

ScratchSlot OpenScratchSlot(uint16_t fleet, uint16_t ship, bool isFighter) {
    uint16_t& count = isFighter ? FighterCount : CapitalCount;
    ScratchSlot scratch{NoShip, count};
    // Slot 0 is never used; an empty table builds its copy at 1.
    uint16_t slot = count == 0 ? 1 : count;
    if (isFighter ? !Fighters.Holds(slot) : !Capitals.Holds(slot)) return scratch;
    // The count is raised before the ship is built so the slot lies inside the table, and it is
    // restored if building fails. For example, CapitalCount 0 builds at slot 1, goes to 2 during
    // the hit, and returns to 0.
    count = static_cast<uint16_t>(slot + 1);
    if (MaterialiseFleetShip(fleet, ship, slot, true))
        scratch.Slot = slot;
    else
        count = scratch.SavedCount;
    return scratch;
}

// Called only with a built slot, because ApplyBattleHit returns before this when the slot is
// NoShip.
void CloseScratchSlot(const ScratchSlot& scratch, bool isFighter) {
    if (isFighter) {
        Fighters[scratch.Slot] = FighterRecord{};
        FighterCount = scratch.SavedCount;
    } else {
        Capitals[scratch.Slot] = CapitalRecord{};
        CapitalCount = scratch.SavedCount;
    }
}

}  // namespace

// The sum is taken in 32 bits before the cap, so 65000 + 1000 gives 65535.
uint16_t AddCapped(uint16_t a, uint32_t b) { return static_cast<uint16_t>(std::min<uint32_t>(a + b, 65535u)); }

void ApplyBattleHit(uint16_t fleet, uint16_t ship, uint16_t damage) {
    const ShipRecord* stored = StoredFleetShip(fleet, ship);
    if (stored == nullptr || !stored->Exists) return;
    bool isFighter = IsFighterHull(stored->Class);
    bool live = Fleets[fleet].System == CurrentSystem && AutopilotEngaged;
    ScratchSlot scratch;
    if (!live) scratch = OpenScratchSlot(fleet, ship, isFighter);
    uint16_t slot = live ? LiveSlotOfFleetShip(fleet, ship, isFighter, true) : scratch.Slot;
    if (slot == NoShip) return;
    // The side struck is drawn from 1..4.
    uint8_t side = static_cast<uint8_t>(Random(4) + 1);
    auto hit = isFighter ? ApplyHitToFighter : ApplyHitToCapital;
    bool survived = hit(slot, damage, side, NoShip, true, true, false, live);
    if (survived) {
        StoreLiveShipDamage(isFighter, slot);
        uint16_t value = FleetShipCombatValue(fleet, ship, slot);
        // The stored ship is looked up again after the hit and the store, and is written only if
        // it is still found.
        if (ShipRecord* again = StoredFleetShip(fleet, ship)) again->CombatValue = value;
    }
    if (!live) CloseScratchSlot(scratch, isFighter);
}

// Fights one round in every battle that is due.
void ResolveFleetBattles() {
    // Counts are read again each time round: a hit can end battles and fleets.
    for (uint16_t b = 0; b < FleetBattleCount && b < FleetBattles.size(); b++)
        if (IsBattleDue(FleetBattles[b])) FightRound(b);
}
