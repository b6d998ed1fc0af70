/*
 * UpdateSystemControl runs the war's strategic step in a fixed order. Occupations count down and
 * may hand a system to its occupier with a news story. Home factions sometimes send a fleet to win
 * back a lost system. Idle fleets that are not resupplying attack, hold at a nav point or move on
 * a neighbour. Fleet entries out of play may mark their faction as short of a fleet. A
 * needNewFleet flag per faction 1..FleetFactions collects these wants across the steps, and the
 * last step founds one fleet for each flagged faction at a random base. Random chances gate most
 * steps, so each call acts on only part of the candidates.
 */
#include "fleets/warstep.h"

#include <string>

#include "fleets/control.h"
#include "fleets/fleetcreation.h"
#include "fleets/fleetorders.h"
#include "fleets/news.h"
#include "fleets/war.h"
#include "platform/random.h"
#include "world/bases.h"
#include "world/fleetrecords.h"
#include "world/starmap.h"
#include "world/textlines.h"
#include "world/vocabulary.h"

namespace {

constexpr size_t MaxNewFleetBases = 9;  // bases that compete to build one

struct FactionNewsRecord {
    uint8_t Faction;
    const char* Word;
    uint8_t Colour;
};
// Only these four factions have a capture story; a capture by any other faction posts nothing.
constexpr FactionNewsRecord FactionNews[] = {
    {PirateFaction, "Pirate", 4}, {GrathuunFaction, "Grathuun", 14}, {VessariFaction, "Vessari", 9}, {KelviteFaction, "Kelvite", 5}};

// Busy while any repair slot holds a ship (a value below NoFleet) or a rebuild is under way.
bool IsBusyResupplying(const FleetRecord& f) {
    for (uint16_t held : f.RepairSlots)
        if (held < NoFleet) return true;
    return f.RebuildShip < NoFleet;
}

// Only factions 1..7 index needNewFleet; 0 and higher values are never flagged.
bool IsFleetFaction(uint8_t faction) { return faction >= 1 && faction <= FleetFactions; }

void TellCapture(uint8_t system, uint8_t faction) {
    for (const FactionNewsRecord& news : FactionNews) {
        if (news.Faction != faction) continue;
        // Fills UniverseSystemName, which the second story line uses.
        LookUpUniverse(system, 0);
        ClearDialogueLines();
        // PostNewsStory wraps and dates these two lines and posts them with the faction's colour
        // as their kind.
        DialogueLines[1] = std::string(news.Word) + " forces gain control of";
        DialogueLines[2] = " the " + UniverseSystemName + " system.";
        PostNewsStory(news.Colour);
        return;
    }
}

}  // namespace

// Step 1: occupations count down while the occupier stands alone in the system.
void StepOccupations() {
    for (uint8_t s = 1; s <= SystemCount; s++) {
        SystemOccupiedRecord& occupation = SystemOccupation[s];
        uint8_t o = occupation.Faction;
        if (o == NoFaction || FindOpposingFleet(s, o) != NoFleet) continue;
        // A countdown stored at 0 completes now rather than wrapping round.
        if (occupation.Countdown > 0) occupation.Countdown--;
        if (occupation.Countdown != 0) continue;
        // Both the first control entry and the owner go to the occupier, and the occupation is
        // cleared so that it cannot complete twice.
        SystemControl[s][1] = o;
        SystemOwner[s] = o;
        occupation.Faction = NoFaction;
        TellCapture(s, o);
    }
}

namespace {

// The fleets of factions other than `faction` standing in the system.
std::vector<uint16_t> OtherFleetsIn(uint8_t system, uint8_t faction) {
    // Fleets are collected in index order; callers take back(), the highest-numbered one, as the
    // enemy to face.
    std::vector<uint16_t> found;
    for (uint16_t f = 0; f < FleetCount && f < Fleets.size(); f++)
        if (Fleets[f].System == system && Fleets[f].Faction != faction) found.push_back(f);
    return found;
}

bool AnyBusy(const std::vector<uint16_t>& fleets) {
    for (uint16_t f : fleets)
        if (IsBusyResupplying(Fleets[f])) return true;
    return false;
}

// A fleet of faction h outside s already on its way to win it back.
bool ReconquestUnderWay(uint8_t s, uint8_t h) {
    // Fleets out of play (System 0) or already in s do not count; a fleet counts when it is going
    // to s or attacking a fleet that stands in s.
    for (uint16_t f = 0; f < FleetCount && f < Fleets.size(); f++) {
        const FleetRecord& fleet = Fleets[f];
        if (fleet.Faction != h || fleet.System == 0 || fleet.System == s) continue;
        if (fleet.Order == FleetGoToSystem && fleet.OrderTarget == s) return true;
        if (fleet.Order == FleetAttackFleet && IsFleetIndex(fleet.OrderTarget) && Fleets[fleet.OrderTarget].System == s)
            return true;
    }
    return false;
}

}  // namespace

void Reconquer(uint8_t s, uint8_t h, bool (&needNewFleet)[FleetFactions + 1]) {
    if (ReconquestUnderWay(s, h)) return;
    std::vector<uint16_t> enemies = OtherFleetsIn(s, h);
    if (AnyBusy(enemies)) return;
    // e is the highest-numbered enemy in s, or NoFleet when s is empty, in which case strength 0
    // is asked of FindFleetToSend.
    uint16_t e = enemies.empty() ? NoFleet : enemies.back();
    uint16_t f = FindFleetToSend(h, s, e == NoFleet ? 0 : FleetStrength(e));
    if (f == NoFleet) {
        // No fleet to send flags the home faction for a new one, when it is a fleet faction.
        if (IsFleetFaction(h)) needNewFleet[h] = true;
        return;
    }
    // The chosen fleet stays put while an opposing fleet shares its own system.
    if (FindOpposingFleet(Fleets[f].System, Fleets[f].Faction) != NoFleet) return;
    if (e == NoFleet)
        SetFleetOrder(f, FleetGoToSystem, s, 0, IsFleetLive(f));
    else
        SetFleetOrder(f, FleetAttackFleet, e, 0, IsFleetLive(f));
}

namespace {

// Step 3: home factions send fleets to systems they have lost.
void StepReconquests(bool (&needNewFleet)[FleetFactions + 1]) {
    for (uint8_t s = 1; s <= SystemCount; s++) {
        uint8_t h = HomeFactionOfSystem(s);
        // Only systems with a home faction, not in its first control entry and with an empty
        // second control entry, qualify; each then has a 1 in 48 chance per step.
        if (h == NoFaction || SystemControl[s][1] == h || SystemControl[s][2] != NoFaction) continue;
        if (Random(48) == 0) Reconquer(s, h, needNewFleet);
    }
}

}  // namespace

// Whether neighbour n is worth an attack by fleet p, and against whom.
bool NeighbourTarget(uint16_t p, uint8_t n, TargetRecord& target) {
    const FleetRecord& fleet = Fleets[p];
    uint8_t faction = fleet.Faction;
    // Either the fleet's own system or the neighbour must be one of the faction's home systems.
    if (HomeFactionOfSystem(fleet.System) != faction && HomeFactionOfSystem(n) != faction) return false;
    if (SystemControl[n][2] != NoFaction) return false;
    // An uncontrolled neighbour with no home faction is passed over 8 times in 10.
    if (SystemControl[n][1] == NoFaction && HomeFactionOfSystem(n) == NoFaction && Random(10) < 8) return false;
    uint8_t baseFaction = BaseFactionOfSystem(n);
    if (baseFaction != NoFaction && baseFaction != faction) return false;
    std::vector<uint16_t> others = OtherFleetsIn(n, faction);
    if (AnyBusy(others)) return false;
    if (others.empty()) {
        target = {n, NoFleet};
        return true;
    }
    uint16_t m = FleetStrength(others.back());
    // The attack goes ahead with odds following the strength ratio. Example: strength 60 against
    // 100 gives 60, rejected for draws 60..99, so it goes ahead 6 times in 10. At equal or greater
    // strength it always goes ahead, and an enemy of strength 0 is never attacked.
    if (m == 0 || FleetStrength(p) / static_cast<double>(m) * 100 <= Random(100)) return false;
    target = {n, others.back()};
    return true;
}

namespace {

void AttackNeighbour(uint16_t p) {
    uint8_t system = Fleets[p].System;
    LookUpUniverse(system, 0);
    uint8_t count = UniverseNavCount;
    std::vector<TargetRecord> candidates;
    // Each jump point 1..UniverseNavCount of the fleet's system is checked; a jump target of 0
    // leads nowhere.
    for (uint8_t k = 1; k <= count; k++) {
        uint8_t n = JumpTargetOf(system, k);
        TargetRecord target{};
        if (n != 0 && NeighbourTarget(p, n, target)) candidates.push_back(target);
    }
    if (candidates.empty()) return;
    // One candidate is picked uniformly; an empty neighbour is entered, an occupied one means
    // attacking its enemy fleet.
    const TargetRecord& pick = candidates[static_cast<size_t>(Random(static_cast<int32_t>(candidates.size())))];
    if (pick.Enemy == NoFleet)
        SetFleetOrder(p, FleetGoToSystem, pick.System, 0, IsFleetLive(p));
    else
        SetFleetOrder(p, FleetAttackFleet, pick.Enemy, 0, IsFleetLive(p));
}

}  // namespace

void GiveIdleFleetWork(uint16_t p) {
    const FleetRecord& fleet = Fleets[p];
    uint16_t e = FindOpposingFleet(fleet.System, fleet.Faction);
    if (e != NoFleet) {
        // The order is left alone when the enemy already has this fleet as its attack target.
        if (!(Fleets[e].Order == FleetAttackFleet && Fleets[e].OrderTarget == p))
            SetFleetOrder(p, FleetAttackFleet, e, 0, IsFleetLive(p));
        return;
    }
    // The bound check keeps the SystemOccupation index in range before it is read.
    bool occupier = fleet.System <= SystemCount && SystemOccupation[fleet.System].Faction == fleet.Faction;
    // An occupier acts 1 time in 150, any other fleet 1 time in 40; otherwise the fleet stays
    // idle.
    if (Random(occupier ? 150 : 40) != 0) return;
    if (Random(2) == 1) {
        LookUpUniverse(fleet.System, 0);
        // Half the time the fleet holds at a random nav point 1..UniverseNavCount of its system.
        SetFleetOrder(p, FleetHoldAtNavPoint, static_cast<uint16_t>(Random(UniverseNavCount) + 1), 0, IsFleetLive(p));
    } else {
        AttackNeighbour(p);
    }
}

namespace {

// Step 4: idle fleets that are not resupplying.
void StepIdleFleets() {
    for (uint16_t p = 0; p < FleetCount && p < Fleets.size(); p++) {
        const FleetRecord& fleet = Fleets[p];
        if (fleet.System == 0 || fleet.Order != FleetFree || IsBusyResupplying(fleet)) continue;
        GiveIdleFleetWork(p);
    }
}

// Step 5: a faction whose fleet is gone may want a new one.
void StepFreeEntries(bool (&needNewFleet)[FleetFactions + 1]) {
    for (uint16_t f = 0; f < FleetCount && f < Fleets.size(); f++) {
        // Each out-of-play entry (System 0) flags its faction with a 1 in 18 chance.
        if (Fleets[f].System != 0 || Random(18) != 0) continue;
        if (IsFleetFaction(Fleets[f].Faction)) needNewFleet[Fleets[f].Faction] = true;
    }
}

// True when a construction entry's fleet stands in the system and the entry names this nav point.
bool BuildingAt(uint8_t system, uint8_t navPoint) {
    for (uint16_t e = 0; e < FleetConstructionCount && e < FleetConstructions.size(); e++) {
        uint16_t f = FleetConstructions[e].Fleet;
        if (IsFleetIndex(f) && Fleets[f].System == system && FleetConstructions[e].NavPoint == navPoint) return true;
    }
    return false;
}

}  // namespace

// The bases where the faction could build: its own kind (first pass) or any
// kind with chance 1 in 2 (second pass), in systems it holds with no
// occupation running and no fleet already being built there.
std::vector<uint8_t> NewFleetBases(uint8_t faction, bool anyKind) {
    std::vector<uint8_t> bases;
    for (uint8_t s = 1; s <= SystemCount; s++) {
        if (SystemControl[s][1] != faction || SystemOccupation[s].Faction != NoFaction) continue;
        // The call with point 0 gives the nav count; each later call with point k gives that
        // point's base, number 0 meaning none.
        LookUpUniverse(s, 0);
        uint8_t count = UniverseNavCount;
        for (uint8_t k = 1; k <= count; k++) {
            LookUpUniverse(s, k);
            if (UniverseBaseNumber == 0 || BuildingAt(s, k)) continue;
            if (anyKind ? Random(2) != 0 : !IsOwnBaseKind(faction, UniverseBaseKind)) continue;
            // Past nine, each new base overwrites the ninth place, so eleven bases found leave the
            // first eight and the eleventh.
            if (bases.size() < MaxNewFleetBases)
                bases.push_back(UniverseBaseNumber);
            else
                bases.back() = UniverseBaseNumber;
        }
    }
    return bases;
}

namespace {

// Step 6.
void FoundNewFleets(const bool (&needNewFleet)[FleetFactions + 1]) {
    for (uint8_t f = 1; f <= FleetFactions; f++) {
        if (!needNewFleet[f]) continue;
        std::vector<uint8_t> bases = NewFleetBases(f, false);
        // Own-kind bases are tried first and any kind only when none qualify; each flagged faction
        // founds at most one fleet per step.
        if (bases.empty()) bases = NewFleetBases(f, true);
        if (bases.empty()) continue;
        CreateRandomFleet(f, bases[static_cast<size_t>(Random(static_cast<int32_t>(bases.size())))]);
    }
}

}  // namespace

void UpdateSystemControl() {
    StepOccupations();
    // The flags start clear every step, and reconquests are skipped when no fleet exists at all.
    bool needNewFleet[FleetFactions + 1] = {};
    if (FleetCount > 0) StepReconquests(needNewFleet);
    StepIdleFleets();
    StepFreeEntries(needNewFleet);
    FoundNewFleets(needNewFleet);
}
