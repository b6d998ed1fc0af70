/*
 * Maps the dealer's gun position, launcher, component and armour-side numbers onto fields of the
 * player's ship record: Fighters[0] for a fighter, Capitals[0] otherwise. Gun and launcher lookups
 * return records of pointers into that record, so callers read and change fittings in place, and a
 * null Type marks a position the hull lacks. GunPlaceExists builds on PlayerGun and TurretMounted.
 * The ECM, component and armour accessors reach whichever record applies through WithPlayerShip.
 */
#include "trade/shipfittings.h"

#include <algorithm>
#include <cmath>

#include "world/credits.h"
#include "world/playerstate.h"
#include "world/ships.h"

namespace {

// In list order; PlayerGunPositions copies these for a fighter.
constexpr uint8_t FighterPositions[] = {FighterGunPosition, RearTurretGunPosition};
// A capital ship's forward positions 2, 3, 4 first, then its turret positions 5, 6, 7.
constexpr uint8_t CapitalPositions[] = {2, 3, 4, 5, 6, 7};

// Points at element i of each of four parallel arrays, so all four must hold index i.
template <typename Guns>
GunFittingRecord Fitting(Guns& type, Guns& boost, Guns& cooler, Guns& damage, int i) {
    return {&type[i], &boost[i], &cooler[i], &damage[i]};
}

}  // namespace

GunFittingRecord PlayerGun(uint8_t position) {
    if (PlayerShipIsFighter()) {
        FighterRecord& s = Fighters[0];
        // Position 3 is gun 1 and position 5 is gun 2; any other position gives 0 and an empty
        // record.
        int gun = position == FighterGunPosition ? 1 : position == RearTurretGunPosition ? 2 : 0;
        if (gun == 0) return {};
        return Fitting(s.GunType, s.GunBoost, s.GunCooler, s.GunDamage, gun);
    }
    if (position < FirstGunPosition || position > LastGunPosition) return {};
    CapitalRecord& s = Capitals[0];
    // Positions 2..4 sit on mount 1 at slot = position. A turret position uses mount position - 3
    // and its slot 3; for example, position 6 gives mount 3, slot 3.
    int mount = position <= 4 ? 1 : TurretSeatOfGun(position);
    int slot = position <= 4 ? position : 3;
    return Fitting(s.GunType[mount], s.GunBoost[mount], s.GunCooler[mount], s.GunDamage[mount], slot);
}

uint8_t GunPositionOfRepairSlot(uint8_t slot) {
    // A capital ship's repair rows already number its gun positions.
    if (!PlayerShipIsFighter()) return slot;
    return slot == 1 ? FighterGunPosition : slot == 2 ? RearTurretGunPosition : 0;
}

// Fills the caller's array and returns how many entries are valid: 6 for a capital ship, 2 for a
// fighter, leaving entries 3..6 of a fighter's array untouched.
int PlayerGunPositions(uint8_t (&positions)[6]) {
    if (!PlayerShipIsFighter()) {
        std::copy(std::begin(CapitalPositions), std::end(CapitalPositions), positions);
        return 6;
    }
    std::copy(std::begin(FighterPositions), std::end(FighterPositions), positions);
    return 2;
}

bool TurretSeatExists(int seat) {
    // Rejects seats outside TurretMounted's range before any hull test.
    if (!TurretMounted.Holds(seat)) return false;
    // A fighter has only seat 2, and only on hull types 3..5.
    if (PlayerShipIsFighter()) return seat == 2 && PlayerShipType >= 3 && PlayerShipType <= 5;
    // As coded, a capital hull has seat 2 always, and seats 3 and 4 on every hull but 201.
    return seat == 2 || PlayerShipType != 201;
}

bool GunPlaceExists(uint8_t position) {
    if (!PlayerGun(position)) return false;
    // For a fighter, position 5 gives seat 2, so its rear gun also depends on TurretMounted[2].
    uint8_t seat = TurretSeatOfGun(position);
    if (seat != 0) return TurretMounted[seat];
    // On a forward position, every hull but 202 takes the gun; hull 202 takes it only at position
    // 3.
    return PlayerShipIsFighter() || PlayerShipType != 202 || position == 3;
}

LauncherFittingRecord PlayerLauncher(int launcher) {
    if (PlayerShipIsFighter()) {
        // A fighter has only launcher 1.
        if (launcher != 1) return {};
        return {&Fighters[0].MissileType, &Fighters[0].LauncherDamage};
    }
    CapitalRecord& s = Capitals[0];
    if (!s.MissileType.Holds(launcher)) return {};
    return {&s.MissileType[launcher], &s.LauncherDamage[launcher]};
}

int PlayerLauncherCount() { return PlayerShipIsFighter() ? 1 : 2; }

// Returns a reference into the ship record, so assigning through it changes the ship.
uint8_t& PlayerEcmLevel() {
    return WithPlayerShip([](auto& s) -> uint8_t& { return s.EcmLevel; });
}

uint8_t PlayerComponentDamage(int component) {
    // Components outside ComponentBytes' range read as 0; the setter below ignores them.
    if (!ComponentBytes::Holds(component)) return 0;
    return WithPlayerShip([component](auto& s) { return s.ComponentDamage[component]; });
}

void SetPlayerComponentDamage(int component, uint8_t percent) {
    if (!ComponentBytes::Holds(component)) return;
    WithPlayerShip([component, percent](auto& s) { s.ComponentDamage[component] = percent; });
}

uint8_t ArmourDamage(int side) {
    if (!SideWords::Holds(side)) return 0;
    return WithPlayerShip([side](auto& s) -> uint8_t {
        // A side with no full armour counts as destroyed, which also avoids dividing by zero.
        if (s.MaxArmour[side] == 0) return 100;
        // For example, armour 30 of 40 gives 75, so the damage is 25. Armour 50 of 40 gives 125,
        // which is clamped to 100, so the damage is 0.
        double left = std::trunc(static_cast<double>(s.Armour[side]) / s.MaxArmour[side] * 100);
        return static_cast<uint8_t>(100 - std::clamp(left, 0.0, 100.0));
    });
}
