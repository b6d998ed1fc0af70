// The ships of the current star system. Every ship, the player's own included,
// is one slot of Fighters (fighter classes up to 200) or Capitals (capital ships
// from 201). A capital record has every field of a fighter record in the same
// order, with the weapons widened to four mounts of five guns, two launchers and
// three turrets, and three fields of its own (hull size, class and picture).
// Wherever a ship refers to another, the index comes with a table flag.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "world/indexedarray.h"
#include "world/shiporders.h"

constexpr uint16_t NoShip = 65500;   // no ship (and no slot) in every Word ship index
constexpr uint16_t NoTarget = 255;   // the target code also reads 255 as no target

constexpr std::size_t ShipNameLength = 30;  // the longest name of a ship

constexpr uint8_t ReadyLauncher = 250;  // LauncherReload of a launcher loaded and ready

constexpr int FighterSlots = 1001;   // Fighters 0..1000
constexpr int CapitalSlots = 501;    // Capitals 0..500

// Sides of a ship are 1 front, 2 right, 3 rear, 4 left; components 1 afterburner,
// 2 generator, 3 jump drive, 4 maneuvering jets, 5 scoop, 6 shields, 7 targeting,
// 8 thrusters; PeacefulTo is indexed by faction 0..7.
enum ShipComponent : int {
    AfterburnerComponent = 1, GeneratorComponent, JumpDriveComponent, JetsComponent,
    ScoopComponent, ShieldsComponent, TargetingComponent, ThrustersComponent,
};
using SideWords = IndexedArray<uint16_t, 1, 4>;
using ComponentBytes = IndexedArray<uint8_t, 1, 8>;
using FactionFlags = IndexedArray<bool, 0, 7>;
using FighterGunBytes = IndexedArray<uint8_t, 1, 2>;            // per gun slot 1..2
using MountGunBytes = IndexedArray<IndexedArray<uint8_t, 1, 5>, 1, 4>;  // [mount][slot]
using LauncherBytes = IndexedArray<uint8_t, 1, 2>;

// One fighter-class ship in space. The field order is the saved-game layout.
struct FighterRecord {
    bool HostilityPassedOn = false;  // its first hostility after a player's hit was passed to its companions
    uint8_t AccelerationDelay = 0;   // throttle updates between one-unit speed changes
    uint8_t AccelerationCounter = 0;
    bool Active = false;
    uint8_t Course = 0;        // HeadingCode of travel, lagging behind Heading
    uint8_t DriftCounter = 0;
    uint8_t AfterburnerSpeed = 0;
    int8_t Attitude = 0;       // toward the player; below -19 hostile
    uint8_t Glyph = 0;         // code-page-437 glyph, also read as the hull kind
    uint8_t Colour = 0;
    uint16_t SequenceFrame = 0;  // frame of a jump-out, landing or cargo transfer
    SideWords Armour;
    SideWords Shield;
    ComponentBytes ComponentDamage;  // percent, 100 = destroyed
    uint8_t Heading = 0;       // HeadingCode the nose points to
    uint8_t StepPhase = 0;     // 1..3
    bool Disabled = false;
    bool Transferring = false;
    uint8_t EcmLevel = 0;
    uint16_t DisabledTimer = 0;
    uint8_t ExplosionStage = 0;  // 0 whole; 1..9 exploding; 10 and up gone
    uint8_t Faction = 0;
    uint16_t FleetIndex = NoShip;      // index into Fleets, 65500 none
    uint16_t FleetShipIndex = NoShip;  // index of its ShipRecord in that fleet, 65500 none
    FactionFlags PeacefulTo;
    FighterGunBytes GunBoost;
    FighterGunBytes GunCooler;
    FighterGunBytes GunCharge;
    FighterGunBytes GunDamage;
    FighterGunBytes GunType;   // GunCode, 0 no gun
    bool NoRetreat = false;
    bool Fanatic = false;
    bool Scanned = false;
    bool InRadarRange = false;
    bool JumpingOut = false;
    bool Landing = false;
    uint8_t MissileType = 0;   // computer ships: MissileCode; the player's ship: launcher fitted
    uint8_t LauncherDamage = 0;
    uint8_t TurnDelay = 0;
    uint8_t TurnCounter = 0;
    SideWords MaxArmour;
    uint16_t DisabledDuration = 0;
    uint16_t MaxShield = 0;
    uint8_t MaxSpeed = 0;
    bool TauntedOnHit = false;
    bool TauntedOnKill = false;
    uint16_t LockProgress = 0;
    bool MissileLocked = false;
    uint8_t MissileCount = 0;
    uint8_t LauncherReload = 0;
    uint8_t MissionTag = 0;    // 0 traffic; 1..15 a player mission slot; 201..230 quest ship 1..30
    std::string Name;          // at most 30 characters
    uint16_t Order = StopOrder;  // standing ShipOrder; only its low byte is the code
    uint16_t TacticalOrder = NoTacticalOrder;
    uint16_t WaypointX = 0;
    uint16_t WaypointY = 0;
    uint16_t GuardRadius = 0;  // 65500 = no limit
    bool PilotAboard = false;
    uint8_t HailCountdown = 0;
    bool WillHail = false;
    bool MissionContacted = false;
    uint16_t GridX = 0;        // ProximityGrid square the ship is registered in
    uint16_t GridY = 0;
    uint8_t SetSpeed = 0;
    uint8_t ShieldRegenCounter = 0;
    uint8_t Speed = 0;
    uint8_t MoveCounter = 0;
    int8_t Spin = 0;           // -9..9 spinning; any other value no spin
    int8_t SpinStep = 0;
    uint16_t Target = 0;
    uint16_t TacticalTarget = 0;
    bool TargetIsFighter = false;
    bool TacticalTargetIsFighter = false;
    uint8_t TurretFacing = 0;
    bool PlayerOwned = false;
    uint16_t X = 0;
    uint16_t Y = 0;
    uint8_t AiLevel = 0;
    uint8_t AiStyle = 0;
};

// One capital ship in space; X, Y is the centre cell of Shape.
struct CapitalRecord {
    bool HostilityPassedOn = false;
    uint8_t AccelerationDelay = 0;
    uint8_t AccelerationCounter = 0;
    bool Active = false;
    uint8_t Course = 0;
    uint8_t DriftCounter = 0;
    uint8_t AfterburnerSpeed = 0;
    int8_t Attitude = 0;
    bool LargeHull = false;    // classes 203 and 204
    uint8_t ShipClass = 0;     // 201..205
    uint8_t Colour = 0;
    uint16_t SequenceFrame = 0;
    SideWords Armour;
    SideWords Shield;
    ComponentBytes ComponentDamage;
    uint8_t Heading = 0;
    uint8_t StepPhase = 0;
    bool Disabled = false;
    bool Transferring = false;
    uint8_t EcmLevel = 0;
    uint16_t DisabledTimer = 0;
    uint8_t ExplosionStage = 0;
    uint8_t Faction = 0;
    uint16_t FleetIndex = NoShip;
    uint16_t FleetShipIndex = NoShip;
    FactionFlags PeacefulTo;
    MountGunBytes GunBoost;    // [mount][slot]: mount 1 forward, 2..4 the turrets
    MountGunBytes GunCooler;
    MountGunBytes GunCharge;
    MountGunBytes GunDamage;
    MountGunBytes GunType;
    bool NoRetreat = false;
    bool Fanatic = false;
    bool Scanned = false;
    bool InRadarRange = false;
    bool JumpingOut = false;
    bool Landing = false;
    LauncherBytes MissileType;
    LauncherBytes LauncherDamage;
    IndexedArray<std::string, 1, 5> Shape;  // 5 x 5 picture, row 1 at the top, a space is empty
    uint8_t TurnDelay = 0;
    uint8_t TurnCounter = 0;
    SideWords MaxArmour;
    uint16_t DisabledDuration = 0;
    uint16_t MaxShield = 0;
    uint8_t MaxSpeed = 0;
    bool TauntedOnHit = false;
    bool TauntedOnKill = false;
    uint16_t LockProgress = 0;
    bool MissileLocked = false;
    uint8_t MissileCount = 0;
    LauncherBytes LauncherReload;
    uint8_t MissionTag = 0;
    std::string Name;
    uint8_t Order = StopOrder;  // a byte here, not a word
    uint8_t TacticalOrder = NoTacticalOrder;
    uint16_t WaypointX = 0;
    uint16_t WaypointY = 0;
    uint16_t GuardRadius = 0;
    bool PilotAboard = false;
    uint8_t HailCountdown = 0;
    bool WillHail = false;
    bool MissionContacted = false;
    uint16_t GridX = 0;
    uint16_t GridY = 0;
    uint8_t SetSpeed = 0;
    uint8_t ShieldRegenCounter = 0;
    uint8_t Speed = 0;
    uint8_t MoveCounter = 0;
    int8_t Spin = 0;
    int8_t SpinStep = 0;
    uint16_t Target = 0;
    uint16_t TacticalTarget = 0;
    bool TargetIsFighter = false;
    bool TacticalTargetIsFighter = false;
    IndexedArray<uint8_t, 1, 3> TurretFacing;  // turrets 1..3 (the player's seats 2..4)
    bool PlayerOwned = false;
    uint16_t X = 0;
    uint16_t Y = 0;
    uint8_t AiLevel = 0;
    uint8_t AiStyle = 0;
};

// Slot 0 is the player's ship in the table of its kind and stays inactive in
// the other; computer ships use 1..count - 1.
extern IndexedArray<FighterRecord, 0, FighterSlots - 1> Fighters;
extern uint16_t FighterCount;  // Fighters slots in use
extern IndexedArray<CapitalRecord, 0, CapitalSlots - 1> Capitals;
extern uint16_t CapitalCount;  // Capitals slots in use
extern uint16_t PlayerSpaceX, PlayerSpaceY;  // the player's world cell

// Some active ship of the faction and mission tag is within radar range of the
// nav point, or flies to it within radar range of the player.
bool FactionShipNearNavPoint(uint8_t faction, uint8_t navPoint, uint8_t missionTag);

// The player's ship is slot 0 of Fighters while PlayerShipType is 200 or less,
// else slot 0 of Capitals.
bool PlayerShipIsFighter();
// The player's ship: slot 0 of Fighters or of Capitals by PlayerShipType. The
// callable takes the record of either kind.
template <typename F>
decltype(auto) WithPlayerShip(F&& f) {
    if (PlayerShipIsFighter()) return f(Fighters[0]);
    return f(Capitals[0]);
}

// The ship of a slot: Capitals with `isCapital`, else Fighters. The callable
// takes the record of either kind; the caller has checked the slot.
template <typename F>
decltype(auto) WithShip(bool isCapital, uint16_t slot, F&& f) {
    if (isCapital) return f(Capitals[slot]);
    return f(Fighters[slot]);
}
// The same for a record that names a ship by its Slot and IsFighter.
template <typename Ref, typename F>
decltype(auto) WithShip(const Ref& ship, F&& f) {
    return WithShip(!ship.IsFighter, ship.Slot, std::forward<F>(f));
}

// True when a Target or TacticalTarget names no ship (65500, or 255 as the
// target code reads it).
bool IsNoTarget(uint16_t target);

// Which table a record type is of, for the routines written once for both.
template <typename Ship>
constexpr bool IsFighterRecord = std::is_same_v<Ship, FighterRecord>;
template <typename Ship>
constexpr bool IsCapitalRecord = std::is_same_v<Ship, CapitalRecord>;

// True when (slot, table flag) names a live ship: a slot in use of its table
// whose Active is set. Every index read from a record passes this before it
// indexes Fighters or Capitals.
bool IsLiveShip(uint16_t slot, bool isFighter);
// True when (slot, table flag) is below its table's count; Active is not looked at.
bool InShipTable(uint16_t slot, bool isFighter);

// Turns the Course of Fighters entry `fighter` by `steps`, one at a time, 32
// wrapping to 1; a slot outside the table changes nothing.
void RotateFighterCourse(bool clockwise, uint16_t fighter, uint8_t steps);

// The glyph of the capital ship's picture on world cell (x, y), a blank where the
// picture has none: row r, column c of Shape lies at (X + c - 3, Y + r - 3).
uint8_t CapitalGlyphAt(const CapitalRecord& ship, int x, int y);
// True when the capital ship's picture has a non-blank cell on world cell (x, y).
bool CapitalOccupiesCell(const CapitalRecord& ship, int x, int y);
// Calls f(x, y, glyph) for every non-blank cell of the capital ship's picture,
// row by row from the top, each row from the left.
template <typename F>
void ForEachCapitalCell(const CapitalRecord& ship, F&& f) {
    // Each row's text read once, as CapitalGlyphAt reads it: past its end is blank.
    for (int row = 1; row <= 5; row++) {
        const std::string& line = ship.Shape[row];
        int columns = std::min(static_cast<int>(line.size()), 5);
        for (int column = 1; column <= columns; column++)
            if (uint8_t glyph = static_cast<uint8_t>(line[static_cast<size_t>(column - 1)]); glyph != ' ')
                f(ship.X + column - 3, ship.Y + row - 3, glyph);
    }
}
