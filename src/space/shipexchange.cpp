#include "space/shipexchange.h"

#include <cstddef>

#include "onfoot/landingstrips.h"
#include "onfoot/onfootworld.h"
#include "quests/questengine.h"
#include "space/shipbuilding.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/shipclasses.h"
#include "world/ships.h"

namespace {

// A price less the share of it that is damaged: `figure` is what full damage
// takes away (the price itself unless a table says otherwise).
int32_t LessDamage(int32_t price, int damagePercent, int32_t figure) {
    return price - static_cast<int32_t>(damagePercent / 100.0 * figure);
}
int32_t LessDamage(int32_t price, int damagePercent) { return LessDamage(price, damagePercent, price); }

// A table lookup by a level 1..N; 0 (none) and anything above count nothing.
template <std::size_t N>
int32_t ByLevel(const int32_t (&prices)[N], int level) {
    return level >= 1 && level <= static_cast<int>(N) ? prices[level - 1] : 0;
}

// The hull's worth, 25000 credits under the dealer's list price; the dealer
// sells no other class, and one he does not sell is worth nothing to him.
int32_t HullValue(uint8_t shipClass) {
    switch (shipClass) {
    case 1: return 5000;
    case 2: return 35000;
    case 3: return 50000;
    case 4: return 125000;
    case 5: return 225000;
    case 6: return 175000;
    case 201: return 1975000;
    case 202: return 1175000;
    case 205: return 1775000;
    default: return 0;
    }
}

constexpr int32_t GunPrices[] = {500, 750, 1250, 2500, 5000, 10000, 20000, 40000, 50000};
constexpr int32_t BoostPrices[] = {10000, 20000, 37500};
constexpr int32_t CoolerPrices[] = {15000, 25000, 45000};
constexpr int32_t EnginePrices[] = {5000, 15000, 30000, 50000, 75000, 112500, 175000, 250000, 350000, 500000};
constexpr int32_t EngineDamageFigures[] = {2500, 7500, 15000, 25000, 35000, 55000, 80000, 110000, 150000, 250000};
constexpr int32_t ShieldGeneratorPrices[] = {5000, 15000, 25000, 50000, 75000, 125000};
constexpr int32_t MissilePrices[] = {7, 10, 17, 50, 175, 300};
constexpr int32_t EcmPrices[] = {2500, 7500, 15000};
constexpr int32_t FighterArmourPrices[] = {500, 750, 2000};
constexpr int32_t CapitalArmourPrices[] = {1500, 2250, 6000};

// One gun slot: the gun less its damage (step 2); its booster and cooler are
// counted separately (step 8).
int32_t GunValue(uint8_t type, uint8_t damage) {
    return type == 0 ? 0 : LessDamage(ByLevel(GunPrices, type), damage);
}
int32_t BoostCoolerValue(uint8_t boost, uint8_t cooler) {
    return ByLevel(BoostPrices, boost) + ByLevel(CoolerPrices, cooler);
}

// 0 no launcher, 1 a torpedo launcher, 2 and above a missile launcher.
int32_t LauncherValue(uint8_t missileType, uint8_t damage) {
    if (missileType == 0) return 0;
    return LessDamage(missileType == 1 ? 1000 : 5000, damage);
}

// A side counts its material's price by the share of its armour still there;
// a side with no maximum counts nothing.
template <typename Ship>
int32_t ArmourValue(const Ship& ship, const int32_t (&prices)[3]) {
    int32_t total = 0;
    for (int side = 1; side <= 4; side++) {
        int32_t price = ByLevel(prices, ArmourMaterial[side]);
        if (price == 0 || ship.MaxArmour[side] == 0) continue;
        int t = static_cast<int>(static_cast<double>(ship.Armour[side]) / ship.MaxArmour[side] * 100);
        total += price - static_cast<int32_t>((100 - t) / 100.0 * price);
    }
    return total;
}

// Steps 5, 6, 10 and 11: the engine, the shield generator, the fitted
// components and the countermeasures, which every hull counts alike.
template <typename Ship>
int32_t SystemsValue(const Ship& ship) {
    const auto& damage = ship.ComponentDamage;
    int32_t total = 0;
    if (EngineLevel >= 1 && EngineLevel <= 10)
        total += LessDamage(EnginePrices[EngineLevel - 1], damage[GeneratorComponent] + damage[ThrustersComponent],
                            EngineDamageFigures[EngineLevel - 1]);
    if (ShieldGeneratorLevel >= 1 && ShieldGeneratorLevel <= 6)
        total += LessDamage(ShieldGeneratorPrices[ShieldGeneratorLevel - 1], damage[ShieldsComponent]);
    if (ComponentFitted[AfterburnerComponent]) total += LessDamage(1500, damage[AfterburnerComponent]);
    if (ComponentFitted[JumpDriveComponent]) total += LessDamage(5000, damage[JumpDriveComponent]);
    if (ComponentFitted[ScoopComponent]) total += LessDamage(10000, damage[ScoopComponent]);
    total += ByLevel(EcmPrices, ship.EcmLevel);
    return total;
}

int32_t TurretSeatValue(int seat) {
    return (TurretMounted[seat] ? 5000 : 0) + (TurretAiFitted[seat] ? 2500 : 0) + (TurretCapacitor[seat] ? 5000 : 0);
}

int32_t MissilesCarriedValue() {
    int32_t total = 0;
    for (int type = 1; type <= 6; type++) total += PlayerMissiles[type] * MissilePrices[type - 1];
    return total;
}

int32_t FighterFittingsValue(const FighterRecord& ship) {
    int32_t total = 0;
    for (int slot = 1; slot <= 2; slot++) total += GunValue(ship.GunType[slot], ship.GunDamage[slot]);
    total += LauncherValue(ship.MissileType, ship.LauncherDamage);
    total += ArmourValue(ship, FighterArmourPrices);
    total += SystemsValue(ship);
    for (int slot = 1; slot <= 2; slot++) total += BoostCoolerValue(ship.GunBoost[slot], ship.GunCooler[slot]);
    total += TurretSeatValue(2);
    return total;
}

// The valued gun places of a capital ship: slots 2..4 of the forward mount and
// slot 3 of each turret mount; the other slots are not valued.
struct MountSlot {
    int Mount, Slot;
};
constexpr MountSlot ValuedCapitalGuns[] = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {3, 3}, {4, 3}};

int32_t CapitalFittingsValue(const CapitalRecord& ship) {
    int32_t total = 0;
    for (const MountSlot& g : ValuedCapitalGuns)
        total += GunValue(ship.GunType[g.Mount][g.Slot], ship.GunDamage[g.Mount][g.Slot]);
    for (int launcher = 1; launcher <= 2; launcher++)
        total += LauncherValue(ship.MissileType[launcher], ship.LauncherDamage[launcher]);
    total += ArmourValue(ship, CapitalArmourPrices);
    total += SystemsValue(ship);
    for (const MountSlot& g : ValuedCapitalGuns)
        total += BoostCoolerValue(ship.GunBoost[g.Mount][g.Slot], ship.GunCooler[g.Mount][g.Slot]);
    for (int seat = 2; seat <= 4; seat++) total += TurretSeatValue(seat);
    return total;
}

}  // namespace

int32_t PlayerShipValue() {
    int32_t total = HullValue(PlayerShipType);
    total += PlayerShipIsFighter() ? FighterFittingsValue(Fighters[0]) : CapitalFittingsValue(Capitals[0]);
    total += MissilesCarriedValue();
    total += RepairNanobots * 25;
    total -= HiddenCompartmentCapacity * 200;
    return total;
}

namespace {

// Pays out or charges the difference to the trade-in value. A running quest
// hears of it with the balance from before the change, read before the change
// because the balance is kept within its bounds.
void SettleExchange(int32_t price) {
    int32_t value = PlayerShipValue();
    if (value == price) return;
    double before = PlayerCredits;
    if (value > price)
        AddCredits(static_cast<double>(value) - price);
    else
        SubtractCredits(static_cast<double>(price) - value);
    if (QuestRunning) RaiseQuestEvent(QuestEventCredits, 0, "", static_cast<int32_t>(before));
}

// The fittings of a new ship; the guns, launchers, armour and countermeasures
// come with the class, the nanobots stay aboard.
void FitNewShip() {
    ComponentFitted.Fill(true);
    ComponentFitted[AfterburnerComponent] = false;
    ComponentFitted[JumpDriveComponent] = false;
    ComponentFitted[ScoopComponent] = false;
    ArmourMaterial.Fill(1);
    PlayerMissiles.Fill(0);
    TurretMounted.Fill(false);
    TurretAiFitted.Fill(false);
    TurretAiOn.Fill(true);
    TurretCapacitor.Fill(false);
    EngineLevel = 1;
    ShieldGeneratorLevel = 1;
    CargoExpansion = false;
    HiddenCompartmentCapacity = 0;
}

// The first laid-out strip of the size, 0 when the base has none.
uint8_t FirstStrip(bool forCapitalShip) {
    for (uint8_t k = 1; k <= MaxLandingStrips; k++)
        if (LandingStrips[k].Direction != 0 && LandingStrips[k].ForCapitalShip == forCapitalShip) return k;
    return 0;
}

// The strip the new ship will stand on: the player's own while the size stays,
// else the first strip of the new size; 0 when there is none.
uint8_t StripForNewShip(bool newIsCapital) {
    bool oldIsCapital = !PlayerShipIsFighter();
    if (newIsCapital != oldIsCapital) return FirstStrip(newIsCapital);
    return LandingStrips.Holds(PlayerLandingStrip) ? PlayerLandingStrip : 0;
}

}  // namespace

ShipExchangeResult ExchangePlayerShip(uint8_t newClass, int32_t price) {
    bool newIsCapital = IsCapitalClass(newClass);
    if (!newIsCapital && !IsFighterClass(newClass)) return NoSuchShipClass;
    uint8_t strip = StripForNewShip(newIsCapital);
    if (strip == 0) return NoStripForShip;

    SettleExchange(price);
    if (newIsCapital)
        BuildCapitalShip(0, newClass, 0, 0);
    else
        BuildFighter(0, newClass, 0, 0);
    FitNewShip();

    ClearLandingPad(PlayerLandingStrip);
    // A capital ship's pad is cleared before it is drawn; a fighter's marker is not.
    if (strip != PlayerLandingStrip && newIsCapital) ClearLandingPad(strip);
    DrawParkedShip(true, LandingStrips[strip].X, LandingStrips[strip].Y, PlayerShipColour, newClass);
    // The old strip is left empty: nothing may come back there when the base is
    // drawn from its strips again.
    if (strip != PlayerLandingStrip && LandingStrips.Holds(PlayerLandingStrip))
        LandingStrips[PlayerLandingStrip].ParkedClass = 0;
    PlayerLandingStrip = strip;
    LandingStrips[strip].ParkedClass = newClass;
    PlayerShipType = newClass;
    return ShipExchanged;
}
