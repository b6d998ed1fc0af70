/*
 * Sets up the war at the start of a game and answers the small lookups the war makes of its shared
 * tables. RebuildWarSituation walks systems 1 to SystemCount in order. For each one it clears
 * control, gives control slot 1 and ownership to the faction from HomeFactions, appends that
 * system's entries of StartingFleets to Fleets and leaves it unoccupied. The other functions read
 * or edit SystemControl, SystemOccupation, Fleets, FleetBattles and FleetConstructions in place,
 * and check indices before touching them.
 */
#include "fleets/control.h"

#include "fleets/fleetcreation.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "world/fleetrecords.h"
#include "world/gamestate.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

// The faction holding each system 0..32 when a game starts: the Vessari
// fifteen systems, the pirates three, nobody the other fourteen (nor 0).
constexpr uint8_t HomeFactions[SystemCount + 1] = {
    NoFaction,      VessariFaction, VessariFaction, VessariFaction, VessariFaction, PirateFaction,  VessariFaction,
    NoFaction,      NoFaction,      VessariFaction, VessariFaction, VessariFaction, VessariFaction, PirateFaction,
    NoFaction,      NoFaction,      VessariFaction, NoFaction,      NoFaction,      VessariFaction, NoFaction,
    NoFaction,      VessariFaction, VessariFaction, NoFaction,      PirateFaction,  NoFaction,      VessariFaction,
    VessariFaction, NoFaction,      NoFaction,      NoFaction,      NoFaction,
};

// One ship of a starting fleet: its class, name, order and leader (ship index + 1).
struct StartingShip {
    uint8_t Class;
    const char* Name;
    uint8_t Order;
    // Leader as a ship index plus one within the same fleet. In system 2 the Beta ships name 6,
    // the sixth ship Malice, and the Gamma ships name 15, Tectona; each fleet's first ship names
    // 1, itself.
    uint8_t Target;
};

// One fleet placed at a nav point of a system for a faction, with its ships added in list order.
// No system appears twice in StartingFleets.
struct StartingFleet {
    uint8_t System;
    uint8_t Faction;
    uint8_t NavPoint;
    std::initializer_list<StartingShip> Ships;
};

// The fleets that stand in seven systems when a game starts, ships in fleet order.
const StartingFleet StartingFleets[] = {
    {1, VessariFaction, 6,
     {{201, "Vigilance", 1, 1}, {62, "Alpha 1", 7, 1}, {62, "Alpha 2", 9, 1}, {62, "Alpha 3", 11, 1},
      {62, "Alpha 4", 13, 1}}},
    {2, VessariFaction, 2,
     {{203, "Conundrum", 1, 1}, {63, "Alpha 1", 7, 1},  {63, "Alpha 2", 9, 1},   {63, "Alpha 3", 11, 1},
      {63, "Alpha 4", 13, 1},   {201, "Malice", 29, 1}, {62, "Beta 1", 7, 6},    {62, "Beta 2", 8, 6},
      {62, "Beta 3", 9, 6},     {62, "Beta 4", 10, 6},  {62, "Beta 5", 11, 6},   {62, "Beta 6", 12, 6},
      {62, "Beta 7", 13, 6},    {62, "Beta 8", 14, 6},  {201, "Tectona", 25, 1}, {62, "Gamma 1", 7, 15},
      {62, "Gamma 2", 8, 15},   {62, "Gamma 3", 9, 15}, {62, "Gamma 4", 10, 15}, {62, "Gamma 5", 11, 15},
      {62, "Gamma 6", 12, 15},  {62, "Gamma 7", 13, 15}, {62, "Gamma 8", 14, 15}}},
    {5, PirateFaction, 1,
     {{205, "Shaker", 1, 1}, {21, "Thirsty Palooka", 9, 1}, {21, "Icy Charger VII", 11, 1},
      {21, "Dangerous Tail", 13, 1}, {205, "Bleeder", 24, 1}, {21, "Rust Mudi II", 9, 5}, {21, "Jade Mercury", 11, 5},
      {21, "Windbreaker 4", 13, 5}}},
    {13, PirateFaction, 7,
     {{201, "Spree", 1, 1}, {21, "Inertia 3", 7, 1}, {21, "Swift Cougar", 9, 1}, {21, "Jolly Upsetter", 11, 1},
      {21, "Early Blaze", 13, 1}}},
    {19, VessariFaction, 4,
     {{201, "Ramrod", 1, 1}, {61, "Alpha 1", 7, 1}, {61, "Alpha 2", 8, 1}, {61, "Alpha 3", 9, 1}, {61, "Alpha 4", 10, 1},
      {61, "Alpha 5", 11, 1}, {61, "Alpha 6", 12, 1}, {61, "Alpha 7", 13, 1}, {61, "Alpha 8", 14, 1}}},
    {25, PirateFaction, 3, {{205, "Infection", 1, 1}, {205, "Minion", 25, 1}, {205, "Deerhound", 27, 1}}},
    {28, VessariFaction, 4,
     {{203, "Tannenberg", 1, 1}, {63, "Alpha 1", 8, 1}, {63, "Alpha 2", 10, 1}, {63, "Alpha 3", 12, 1},
      {63, "Alpha 4", 14, 1}, {203, "Celadon", 24, 1}, {62, "Beta 1", 7, 6}, {62, "Beta 2", 9, 6}, {62, "Beta 3", 11, 6},
      {62, "Beta 4", 13, 6}}},
};

// A battle index must be below both the count of battles in use and the table's size.
bool IsBattleIndex(uint16_t battle) { return battle < FleetBattleCount && battle < FleetBattles.size(); }

}  // namespace

bool IsFleetOwnBaseKind(uint8_t faction, uint8_t kind) {
    return (faction == VessariFaction && kind == 6) || (faction == PirateFaction && (kind == 5 || kind == 12));
}

// Systems past SystemCount get NoFaction instead of reading past the table; system 0 reads
// NoFaction from it.
uint8_t HomeFactionOfSystem(uint8_t system) { return system <= SystemCount ? HomeFactions[system] : NoFaction; }

void RebuildWarSituation() {
    for (uint8_t s = 1; s <= SystemCount; s++) {
        ClearSystemControl(s);
        uint8_t home = HomeFactionOfSystem(s);
        SystemControl[s][1] = home;
        SystemOwner[s] = home;
        // Fleets are appended system by system, so their indices follow system number and then
        // table order.
        CreateStartingFleets(s);
        SystemOccupation[s].Faction = NoFaction;
    }
}

void CreateStartingFleets(uint8_t system) {
    for (const StartingFleet& start : StartingFleets) {
        if (start.System != system) continue;
        uint16_t fleet = CreateFleetAtNavPoint(start.System, start.NavPoint, start.Faction);
        // A failed creation ends the work for this system; since each system has one entry, no
        // other fleet is skipped.
        if (fleet == NoFleet) return;
        for (const StartingShip& ship : start.Ships)
            AddShipToFleet(fleet, ship.Class, 0, ship.Order, ship.Target, ship.Name);
    }
}

bool FactionHasControlSlot(uint8_t system, uint8_t faction) {
    if (!IsSystemCode(system)) return false;
    // Slot 0 is never looked at, and asking about NoFaction tells whether an empty slot is left.
    for (int slot = 1; slot <= 3; slot++)
        if (SystemControl[system][slot] == faction) return true;
    return false;
}

void AddFactionToControl(uint8_t system, uint8_t faction) {
    // A faction already present keeps its one slot, and with all three slots taken the faction is
    // not added at all.
    if (!IsSystemCode(system) || FactionHasControlSlot(system, faction)) return;
    for (int slot = 1; slot <= 3; slot++)
        if (SystemControl[system][slot] == NoFaction) {
            SystemControl[system][slot] = faction;
            return;
        }
}

void StartOccupation(uint8_t system, uint8_t faction) {
    if (!IsSystemCode(system)) return;
    SystemOccupation[system].Faction = faction;
    // A new occupation replaces any earlier one along with its countdown.
    SystemOccupation[system].Countdown = static_cast<uint16_t>(175 + Random(75));
}

uint16_t FindOpposingFleet(uint8_t system, uint8_t faction) {
    // Fleets are searched in index order, and a fleet of NoFaction counts as opposing any other
    // faction.
    for (uint16_t f = 0; IsFleetIndex(f); f++)
        if (Fleets[f].System == system && Fleets[f].Faction != faction) return f;
    return NoFleet;
}

bool IsFleetLive(uint16_t fleet) { return IsFleetIndex(fleet) && Fleets[fleet].System == CurrentSystem && !OnBase; }

uint16_t FindFleetBattle(uint16_t fleet) {
    for (uint16_t b = 0; IsBattleIndex(b); b++)
        if (FleetBattles[b].System > 0 && BattleLists(FleetBattles[b], fleet)) return b;
    return NoFleet;
}

bool BattleHasOpponents(uint16_t battle) {
    if (!IsBattleIndex(battle)) return false;
    const FleetBattleRecord& b = FleetBattles[battle];
    // -1 means no fleet has been seen yet. Factions A, A, B return true at the third entry, while
    // an empty list or a single faction returns false; entries failing IsFleetIndex are skipped.
    int first = -1;
    for (uint16_t i = 0; i < b.FleetCount && i < b.Fleets.size(); i++) {
        uint16_t f = b.Fleets[i];
        if (!IsFleetIndex(f)) continue;
        if (first < 0)
            first = Fleets[f].Faction;
        else if (Fleets[f].Faction != first)
            return true;
    }
    return false;
}

void RemoveFleetFromBattle(uint16_t battle, uint16_t fleet) {
    if (!IsBattleIndex(battle)) return;
    FleetBattleRecord& b = FleetBattles[battle];
    // Only the first matching entry is blanked and FleetCount stays, so loops over the list must
    // skip blanked entries.
    for (uint16_t i = 0; i < b.FleetCount && i < b.Fleets.size(); i++)
        if (b.Fleets[i] == fleet) {
            b.Fleets[i] = NoFleet;
            return;
        }
}

void RemoveFleetConstruction(uint16_t fleet) {
    // Only the fleet's first construction entry is removed.
    for (uint16_t i = 0; i < FleetConstructionCount && i < FleetConstructions.size(); i++)
        if (FleetConstructions[i].Fleet == fleet) {
            RemoveConstructionEntry(i);
            return;
        }
}
