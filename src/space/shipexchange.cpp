#include "space/shipexchange.h"

#include "onfoot/landingstrips.h"
#include "onfoot/onfootworld.h"
#include "quests/questengine.h"
#include "space/shipbuilding.h"
#include "world/credits.h"
#include "world/equipment.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/shipclasses.h"
#include "world/ships.h"
#include "world/spaceweapons.h"

namespace {

// The resale price of level 1..levels of a family that starts at `first`
// (gun codes, boost levels, engine upgrades and the like); 0 (none) and
// anything above count nothing.
int32_t LevelResale(int first, int level, int levels, bool capitalHull = false) {
    return level >= 1 && level <= levels ? EquipmentResalePrice(first + level - 1, capitalHull) : 0;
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

// One gun slot: the gun less its damage (step 2); its booster and cooler are
// counted separately (step 8).
int32_t GunValue(uint8_t type, uint8_t damage) {
    int32_t worth = LevelResale(FirstGunEquipment, type, GunKinds);
    return LessDamage(worth, damage, worth);
}
int32_t BoostCoolerValue(uint8_t boost, uint8_t cooler) {
    return LevelResale(FirstBoostEquipment, boost, 3) + LevelResale(FirstCoolerEquipment, cooler, 3);
}

// 0 no launcher, 1 a torpedo launcher, 2 and above a missile launcher.
int32_t LauncherValue(uint8_t missileType, uint8_t damage) {
    if (missileType == 0) return 0;
    int32_t worth = EquipmentResalePrice(missileType == TorpedoLauncher ? TorpedoLauncherEquipment : MissileLauncherEquipment, false);
    return LessDamage(worth, damage, worth);
}

// A side counts its material's price by the share of its armour still there;
// a side with no maximum counts nothing.
template <typename Ship>
int32_t ArmourValue(const Ship& ship, bool capitalHull) {
    int32_t total = 0;
    for (int side = 1; side <= 4; side++) {
        int32_t price = LevelResale(FirstArmourEquipment, ArmourMaterial[side], 3, capitalHull);
        if (price == 0 || ship.MaxArmour[side] == 0) continue;
        int t = static_cast<int>(static_cast<double>(ship.Armour[side]) / ship.MaxArmour[side] * 100);
        total += LessDamage(price, 100 - t, price);
    }
    return total;
}

// A fitted component less its damage.
int32_t ComponentValue(int component, ShipEquipmentCode code, const ComponentBytes& damage) {
    if (!ComponentFitted[component]) return 0;
    int32_t worth = EquipmentResalePrice(code, false);
    return LessDamage(worth, damage[component], worth);
}

// Steps 5, 6, 10 and 11: the engine, the shield generator, the fitted
// components and the countermeasures, which every hull counts alike.
template <typename Ship>
int32_t SystemsValue(const Ship& ship) {
    const auto& damage = ship.ComponentDamage;
    int32_t total = 0;
    if (EngineLevel >= 1 && EngineLevel <= MaxEngineLevel)
        total += LessDamage(LevelResale(FirstEngineEquipment, EngineLevel, MaxEngineLevel),
                            damage[GeneratorComponent] + damage[ThrustersComponent], EngineDamageFigure(EngineLevel));
    int32_t generator = LevelResale(FirstShieldGeneratorEquipment, ShieldGeneratorLevel, 6);
    total += LessDamage(generator, damage[ShieldsComponent], generator);
    total += ComponentValue(AfterburnerComponent, AfterburnerEquipment, damage);
    total += ComponentValue(JumpDriveComponent, JumpDriveEquipment, damage);
    total += ComponentValue(ScoopComponent, CargoScoopEquipment, damage);
    total += LevelResale(FirstEcmEquipment, ship.EcmLevel, 3);
    return total;
}

int32_t TurretSeatValue(int seat) {
    return (TurretMounted[seat] ? EquipmentResalePrice(TurretEquipment, false) : 0) +
           (TurretAiFitted[seat] ? EquipmentResalePrice(TurretAiEquipment, false) : 0) +
           (TurretCapacitor[seat] ? EquipmentResalePrice(TurretCapacitorEquipment, false) : 0);
}

int32_t MissilesCarriedValue() {
    int32_t total = 0;
    for (int type = 1; type <= MissileKinds; type++)
        total += PlayerMissiles[type] * EquipmentResalePrice(EquipmentOfMissileCode(type), false);
    return total;
}

int32_t FighterFittingsValue(const FighterRecord& ship) {
    int32_t total = 0;
    for (int slot = 1; slot <= 2; slot++) total += GunValue(ship.GunType[slot], ship.GunDamage[slot]);
    total += LauncherValue(ship.MissileType, ship.LauncherDamage);
    total += ArmourValue(ship, false);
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
    total += ArmourValue(ship, true);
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
    total += RepairNanobots * EquipmentResalePrice(RepairNanobotsEquipment, false);
    total += HiddenCompartmentCapacity * EquipmentResalePrice(HiddenCompartmentEquipment, false);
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
    RaiseCreditsEvent(before);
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
