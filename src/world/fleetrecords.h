// The records of the off-screen war: faction fleets with their stored ships and
// damage, off-screen battles, fleets jumping in, fleets rebuilding ships, the
// occupation of systems, and the markers and arrival flashes the maps and the
// space view show. While the player flies in a fleet's system its ships live in
// Fighters and Capitals and are folded back here when he leaves.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/indexedarray.h"
#include "world/shiporders.h"

constexpr uint16_t NoFleet = 65500;      // no fleet, no stored ship, free repair slot
constexpr uint8_t NoFaction = 250;       // no faction in byte-sized faction fields
constexpr uint8_t NewFleetSpeed = 90;    // a fleet's speed until its ships are measured

// What a fleet is told to do, with what its OrderTarget and OrderBase name.
enum FleetOrder : uint8_t {
    FleetStop = 0,            // stop where it is
    FleetFree = 1,            // 1 and 2: no movement of its own
    FleetAttackFleet = 3,     // follow and attack the fleet in OrderTarget
    FleetGoToSystem = 4,      // go to the system in OrderTarget
    FleetHoldAtNavPoint = 5,  // go to nav point OrderTarget of its own system and hold there
    FleetDockAtBase = 6,      // go to the system in OrderTarget and dock at the base of nav point OrderBase
};
constexpr uint8_t NewFleetOrder = FleetFree;

// One stored damage of a fleet ship. Part 1..4 shield of a side (points lost),
// 5..8 armour of a side (points lost), 9..16 ShipComponent 1..8 (percent),
// 17 and 18 launcher 1 and 2, 19 and 20 the gun slots of a fighter, 19..38 the
// twenty gun positions of a capital ship; for launchers and guns 100 = gone.
struct DamageRecord {
    uint8_t Part = 0;
    uint16_t Value = 0;
};

// One stored ship of a fleet.
struct ShipRecord {
    bool Exists = false;       // false once destroyed or removed
    uint8_t Class = 0;         // ShipClassCode
    uint8_t Variant = 0;       // 0 for every ship created
    std::string Name;          // at most 255 characters
    uint16_t CombatValue = 0;
    uint8_t OriginalClass = 0;
    uint8_t OriginalVariant = 0;
    std::string OriginalName;  // a ship whose Name differs is rebuilt under a successor name
    uint8_t Order = StopOrder;  // ShipOrder copied into the live ship
    uint16_t OrderTarget = 0;  // leader index + 1, nav point, or a fleet (order 30)
    uint16_t Id = 0;           // random 0..65499 drawn at creation
    std::vector<DamageRecord> Damage;
    uint8_t DamageCount = 0;   // entries of Damage
};

// One faction fleet. The slot is free when System is 0 and ShipCount is 0.
struct FleetRecord {
    uint8_t System = 0;        // SystemCode it stands in or was last in; 0 = free slot
    uint16_t X = 0;
    uint16_t Y = 0;
    uint8_t Faction = 0;
    bool Present = false;      // the fleet stands in its system
    IndexedArray<uint16_t, 1, 3> RepairSlots = {NoFleet, NoFleet, NoFleet};  // ships under repair, 65500 free
    uint16_t RebuildShip = NoFleet;  // ship being rebuilt, 65500 none
    uint16_t RebuildCountdown = 0;   // war-simulation steps until RebuildShip is ready
    uint8_t Speed = NewFleetSpeed;   // slowest of its ships
    uint8_t Order = NewFleetOrder;   // FleetOrder
    uint16_t OrderTarget = 0;        // a system (orders 4 and 6) or a fleet (order 3)
    uint16_t OrderBase = 0;          // nav point of the base to dock at for order 6; 0 none
    std::vector<ShipRecord> Ships;   // destroyed ships stay with Exists false
    uint16_t ShipCount = 0;          // entries of Ships
};

// One battle fought off-screen.
struct FleetBattleRecord {
    uint8_t System = 0;             // 0 = free entry
    std::vector<uint16_t> Fleets;   // a fleet that left the battle holds 65500
    uint16_t FleetCount = 0;
    uint8_t Rounds = 0;             // +1 per war-simulation step, capped at 255
};

// A fleet jumping into the player's current system.
struct FleetJumpingRecord {
    uint8_t Countdown = 0;
    uint16_t Fleet = NoFleet;  // 65500 = free entry
    uint16_t NextShip = 0;     // index in Ships of the next ship to arrive
    uint8_t JumpPoint = 0;     // nav point of arrival
};

// A fleet being built at a base of its system.
struct BuildingFleetRecord {
    uint16_t Fleet = NoFleet;  // 65500 = free entry
    uint8_t NavPoint = 0;      // nav point of the base it is built at, in the fleet's system
};

// An occupation under way in one star system.
struct SystemOccupiedRecord {
    uint16_t Countdown = 0;         // war-simulation steps until it takes effect
    uint8_t Faction = NoFaction;    // occupying FactionCode, 250 none
};

// A fleet shown on the maps.
struct FleetMarkerRecord {
    uint8_t Colour = 0;
    uint8_t Column = 0;  // 2..44
    uint8_t Row = 0;     // 2..42
    uint8_t Faction = 0;
    uint16_t Fleet = NoFleet;
    uint16_t ShipSlot = NoFleet;  // live slot of the ship shown; 65500 = the stored position
    bool IsFighter = false;
};

// The arrival flash of a fleet ship jumping in.
constexpr uint8_t FlashFinished = 255;  // a jump-in flash entry free for reuse
struct JumpingInFlashRecord {
    uint8_t Counter = 0;  // +1 per space tick up to FlashFinished; the ship appears at 11
    uint16_t Fleet = NoFleet;
    uint16_t Ship = 0;    // index in the fleet's Ships
    uint16_t X = 0;
    uint16_t Y = 0;
};

// Working entry of the fold-back of live ships into their fleets.
struct FleetLocationRecord {
    uint16_t Fleet = NoFleet;
    uint16_t ShipsCounted = 0;
    uint16_t X = 0;  // running average of the fleet's live ships
    uint16_t Y = 0;
};

// Each list is kept with its count word; the two always agree.
extern std::vector<FleetRecord> Fleets;
extern uint16_t FleetCount;
extern std::vector<FleetBattleRecord> FleetBattles;
extern uint16_t FleetBattleCount;
extern std::vector<FleetJumpingRecord> JumpingFleets;
extern uint16_t JumpingFleetCount;
extern std::vector<BuildingFleetRecord> FleetConstructions;
extern uint16_t FleetConstructionCount;
extern IndexedArray<SystemOccupiedRecord, 1, 32> SystemOccupation;
extern std::vector<FleetMarkerRecord> FleetMarkers;
extern uint16_t FleetMarkerCount;
extern uint16_t SelectedFleetMarker;  // NoFleet none
extern std::vector<JumpingInFlashRecord> JumpInFlashes;
extern uint16_t JumpInFlashCount;

// Empties every fleet table and clears the occupations, as before a new game.
void ClearFleetTables();

bool IsFleetSlotFree(const FleetRecord& fleet);
// The index names an entry of Fleets (free or not).
bool IsFleetIndex(uint16_t fleet);
// The battle's list holds the fleet (among its first FleetCount entries).
bool BattleLists(const FleetBattleRecord& battle, uint16_t fleet);
// Some stored ship of the fleet still exists.
bool AnyShipLeft(const FleetRecord& fleet);

// The stored ship a (fleet, ship) pair names, or nullptr when either index is a
// sentinel or lies outside its table.
ShipRecord* StoredFleetShip(uint16_t fleet, uint16_t ship);

// Ends a construction entry: the last entry is dropped, any other is freed
// (its Fleet becomes 65500). An index outside the list changes nothing.
void RemoveConstructionEntry(uint16_t index);

// Who holds each star system, as the war simulation leaves it.
// Per system 1..32 three FactionCode slots (1..3); slot 1 is the controlling
// faction, NoFaction none.
extern std::array<std::array<uint8_t, 4>, 33> SystemControl;
// Per system 1..32 the faction that last gained control; NoFaction none.
extern std::array<uint8_t, 33> SystemOwner;

// Sets the system's three control slots, its owner and its occupying faction to none.
void ClearSystemControl(uint8_t system);
