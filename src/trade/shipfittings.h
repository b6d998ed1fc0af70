// The fittings of the player's own ship as the equipment dealer sees them:
// its gun positions, launchers, turret seats, components and armour, named by
// the numbers that the dealer's lists, hotspots and ship drawing share.
#pragma once
#include <cstdint>

// Gun positions, as the SELL list's Slot gives them: a capital ship's forward
// guns (mount 1, slots 2, 3, 4) are 2, 3, 4 and the gun of the turret at seat
// t is t + 3; a fighter's gun 1 is 3 and its gun 2, the rear turret's, is 5.
constexpr uint8_t FirstGunPosition = 2, LastGunPosition = 7;
constexpr uint8_t FighterGunPosition = 3, RearTurretGunPosition = 5;
// The dealer's hotspot of a gun position is position + 14 (16..21).
constexpr uint8_t GunHotspotOffset = 14;

// The turret seat (2..4) whose gun a position is; 0 for a forward gun.
constexpr uint8_t TurretSeatOfGun(uint8_t position) { return position >= 5 ? position - 3 : 0; }

// One gun of the player's ship; every pointer null where the ship has no such
// position (a fighter has only 3 and 5).
struct GunFittingRecord {
    uint8_t* Type = nullptr;  // GunCode, 0 none
    uint8_t* Boost = nullptr;
    uint8_t* Cooler = nullptr;
    uint8_t* Damage = nullptr;
    explicit operator bool() const { return Type != nullptr; }
};
GunFittingRecord PlayerGun(uint8_t position);
// The position of a REPAIR list's gun row: a fighter's gun rows there are 1
// and 2, the other lists' 3 and 5; a capital ship's are the same everywhere.
uint8_t GunPositionOfRepairSlot(uint8_t slot);
// The gun positions of the player's ship in the order the lists give them.
int PlayerGunPositions(uint8_t (&positions)[6]);

// Where the player's hull can take a turret: seat 2 of fighter hulls 3, 4, 5
// and of every capital hull, seats 3 and 4 of hulls 202 and 205.
bool TurretSeatExists(int seat);
// Where a gun can be placed: a forward position of the hull (only slot 3 on
// hull 202), or a turret's position while a turret is fitted there.
bool GunPlaceExists(uint8_t position);

// A launcher of the player's ship (1, or 2 on a capital ship); null pointers
// where there is none.
struct LauncherFittingRecord {
    uint8_t* Type = nullptr;  // 0 none, 1 torpedo launcher, 2 and up missile launcher
    uint8_t* Damage = nullptr;
    explicit operator bool() const { return Type != nullptr; }
};
LauncherFittingRecord PlayerLauncher(int launcher);
int PlayerLauncherCount();

// The ship record's ECM level, component damage (ShipComponent 1..8; 0 for
// another number), armour and shields.
uint8_t& PlayerEcmLevel();
uint8_t PlayerComponentDamage(int component);
constexpr uint8_t ComponentDestroyed = 100;  // the damage percent of a destroyed component
void SetPlayerComponentDamage(int component, uint8_t percent);
// The damage percent of an armour side 1..4: 100 - trunc(armour / full armour
// x 100), kept within 0..100; a side without full armour counts as destroyed,
// and one holding more than its full armour (a damaged save) as whole.
uint8_t ArmourDamage(int side);
