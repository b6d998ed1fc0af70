/*
 * Carries out the dealer's buy, sell and repair actions on the player's ship state. The public
 * calls take a shown row number and look it up in TerminalRows through ListFirstRow. They check
 * credits, then change fittings, components, missiles or armour; a changed balance is reported to
 * quests. Buying splits two ways. Items fitted at once are paid for immediately. Mounted items
 * only set TerminalSelection, and are paid for when PlaceEquipment later writes them onto the
 * mount under the mouse.
 */
#include "trade/equipmentdealer.h"

#include <algorithm>
#include <string>

#include "quests/questengine.h"
#include "trade/equipmentlists.h"
#include "trade/shipfittings.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/equipment.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceweapons.h"

namespace {

const std::string InsufficientCredits = "INSUFFICIENT CREDITS";
const std::string NoRoom = "NO ROOM ON SHIP";
// Each launcher holds 10 of its kind, so two missile launchers carry up to 20 missiles of all
// missile kinds together.
constexpr int MissilesPerLauncher = 10;
constexpr int32_t TurretPartWithTurret = 2500;  // each part sold along with its turret

enum class BuyOutcome { Fitted, PlacementAsked, NoRoom };

const ItemRecord* ShownRow(uint8_t visibleRow) {
    // Shown row 1 is list row ListFirstRow, so with ListFirstRow 4, shown row 3 is list row 6. A
    // row outside the list gives null, and the action does nothing.
    int r = visibleRow + ListFirstRow - 1;
    if (r < 1 || r > TerminalRowCount || !TerminalRows.Holds(r)) return nullptr;
    return &TerminalRows[r];
}

// A running quest hears of a change of credits, with the credits held before.
void ReportCredits(double before) {
    // Compared with the balance before the action, so an action that left credits unchanged raises
    // no event.
    if (PlayerCredits != before) RaiseCreditsEvent(before);
}

// Shared by bought and repaired items: the debit, the quest report, then the page's status line.
void PayDealer(int32_t price, const std::string& status) {
    double before = PlayerCredits;
    SubtractCredits(price);
    ReportCredits(before);
    SetTerminalStatus(status);
}

// Missiles share the missile launchers, torpedoes the torpedo launchers.
bool IsTorpedo(uint8_t missileCode) { return missileCode == MissileTorp || missileCode == MissileEmpt; }
// Type 1 takes torpedoes and type 2 and above take missiles; type 0, an empty place, takes
// neither.
bool LauncherTakes(uint8_t launcherType, bool torpedo) { return torpedo ? launcherType == 1 : launcherType >= 2; }

// except leaves one launcher out of the count, the one being sold. The default 0 counts them all,
// since launchers are numbered from 1.
int LaunchersFor(bool torpedo, int except = 0) {
    int count = 0;
    for (int n = 1; n <= PlayerLauncherCount(); n++)
        if (n != except && LauncherTakes(*PlayerLauncher(n).Type, torpedo)) count++;
    return count;
}

int MissilesCarried(bool torpedo) {
    int count = 0;
    for (int m = 1; m <= MissileKinds; m++)
        if (IsTorpedo(static_cast<uint8_t>(m)) == torpedo) count += PlayerMissiles[m];
    return count;
}

bool AddMissile(ShipEquipmentCode code) {
    uint8_t m = MissileCodeOfEquipment(code);
    bool torpedo = IsTorpedo(m);
    // The room left is 10 per matching launcher, less the missiles of that kind already carried.
    // With two missile launchers, one more fits at 19 missiles and none at 20.
    if (MissilesPerLauncher * LaunchersFor(torpedo) - MissilesCarried(torpedo) <= 0) return false;
    PlayerMissiles[m]++;
    return true;
}

// Some gun position of the ship answers the test.
template <typename Test>
bool AnyGunPosition(Test test) {
    for (uint8_t p = FirstGunPosition; p <= LastGunPosition; p++) {
        GunFittingRecord gun = PlayerGun(p);
        if (gun && test(p, gun)) return true;
    }
    return false;
}

// A seat qualifies when it exists, its mounted state equals fitted, and, when part is given, that
// part is not yet on it. With fitted false and no part, this looks for an empty seat for a new
// turret.
bool AnyTurretSeat(bool fitted, const IndexedArray<bool, 2, 4>* part) {
    for (int seat = 2; seat <= 4; seat++)
        if (TurretSeatExists(seat) && TurretMounted[seat] == fitted && (!part || !(*part)[seat])) return true;
    return false;
}

// Afterburner, jump drive and cargo scoop: bought while missing or destroyed.
bool FitComponent(int component) {
    // A fitted component can be bought again only once destroyed, and buying it sets its damage to
    // 0.
    if (ComponentFitted[component] && PlayerComponentDamage(component) != ComponentDestroyed) return false;
    ComponentFitted[component] = true;
    SetPlayerComponentDamage(component, 0);
    return true;
}

bool FitEngine(ShipEquipmentCode code) {
    // A fitted engine of any level blocks the purchase, which Buy then reports as no room.
    if (EngineLevel != 0) return false;
    // Engine codes are consecutive, so the first engine code gives level 1. Fitting also sets the
    // energy store to that level's capacity and clears thruster and generator damage.
    EngineLevel = static_cast<uint8_t>(code - FirstEngineEquipment + 1);
    EnergyCapacity = EngineEnergyCapacity(EngineLevel);
    SetPlayerComponentDamage(ThrustersComponent, 0);
    SetPlayerComponentDamage(GeneratorComponent, 0);
    return true;
}

bool FitShieldGenerator(ShipEquipmentCode code) {
    if (ShieldGeneratorLevel != 0) return false;
    ShieldGeneratorLevel = static_cast<uint8_t>(code - FirstShieldGeneratorEquipment + 1);
    SetPlayerComponentDamage(ShieldsComponent, 0);
    WithPlayerShip([](auto& s) {
        // The maximum shield gains 100 for each generator level above 1, so level 3 adds 200. The
        // shield is then filled to the new maximum.
        s.MaxShield = static_cast<uint16_t>(s.MaxShield + (ShieldGeneratorLevel - 1) * 100);
        s.Shield.Fill(s.MaxShield);
    });
    ComponentFitted[ShieldsComponent] = true;
    return true;
}

bool FitRadar(ShipEquipmentCode code) {
    if (RadarModel != 0) return false;
    RadarModel = static_cast<uint8_t>(code - FirstRadarEquipment + 1);
    RadarRange = RadarRangeOfModel(RadarModel);
    ComponentFitted[TargetingComponent] = true;
    SetPlayerComponentDamage(TargetingComponent, 0);
    return true;
}

bool FitOnce(bool& fitted) {
    if (fitted) return false;
    fitted = true;
    return true;
}

// The items that are fitted at once; false when there is no room for one.
bool FitAtOnce(ShipEquipmentCode code) {
    if (MissileCodeOfEquipment(code) != 0) return AddMissile(code);
    if (IsEngineEquipment(code)) return FitEngine(code);
    if (IsShieldGeneratorEquipment(code)) return FitShieldGenerator(code);
    if (IsRadarEquipment(code)) return FitRadar(code);
    if (IsEcmEquipment(code)) {
        uint8_t& ecm = PlayerEcmLevel();
        if (ecm != 0) return false;
        ecm = static_cast<uint8_t>(code - FirstEcmEquipment + 1);
        return true;
    }
    switch (code) {
    case AfterburnerEquipment: return FitComponent(AfterburnerComponent);
    case JumpDriveEquipment: return FitComponent(JumpDriveComponent);
    case CargoScoopEquipment: return FitComponent(ScoopComponent);
    case CargoExpansionEquipment: return FitOnce(CargoExpansion);
    case RepairDroidEquipment: return FitOnce(RepairDroidFitted);
    case HiddenCompartmentEquipment:
        // Each purchase adds one unit, up to the ship's cargo capacity.
        if (HiddenCompartmentCapacity >= PlayerCargoCapacity()) return false;
        HiddenCompartmentCapacity++;
        return true;
    case RepairNanobotsEquipment:
        // Nanobots are refused once every tenth of the hold is used, which for a 30-unit hold is
        // 300 tenths. The count also stops at UINT16_MAX.
        if (CargoTenthsUsed() >= PlayerCargoCapacity() * 10u || RepairNanobots == UINT16_MAX) return false;
        RepairNanobots++;
        return true;
    default: return false;
    }
}

// The items placed on the ship's drawing: whether some mount takes one now.
bool MountFree(ShipEquipmentCode code) {
    if (IsGunEquipment(code))
        return AnyGunPosition([](uint8_t p, const GunFittingRecord& g) { return *g.Type == 0 && GunPlaceExists(p); });
    if (IsBoostEquipment(code)) return AnyGunPosition([](uint8_t, const GunFittingRecord& g) { return *g.Type != 0 && *g.Boost == 0; });
    if (IsCoolerEquipment(code))
        return AnyGunPosition([](uint8_t, const GunFittingRecord& g) { return *g.Type != 0 && *g.Cooler == 0; });
    if (IsLauncherEquipment(code)) {
        for (int n = 1; n <= PlayerLauncherCount(); n++)
            if (*PlayerLauncher(n).Type == 0) return true;
        return false;
    }
    // Armour can wait for placement while any side still has material 0.
    if (IsArmourEquipment(code)) return std::find(ArmourMaterial.begin(), ArmourMaterial.end(), 0) != ArmourMaterial.end();
    if (code == TurretEquipment) return AnyTurretSeat(false, nullptr);
    if (code == TurretAiEquipment) return AnyTurretSeat(true, &TurretAiFitted);
    if (code == TurretCapacitorEquipment) return AnyTurretSeat(true, &TurretCapacitor);
    return false;
}

bool IsPlacedItem(ShipEquipmentCode code) {
    return IsGunEquipment(code) || IsBoostEquipment(code) || IsCoolerEquipment(code) || IsLauncherEquipment(code) ||
           IsArmourEquipment(code) || code == TurretEquipment || IsTurretPartEquipment(code);
}

BuyOutcome Buy(ShipEquipmentCode code) {
    // Nothing is fitted or paid here for a placed item; Buy only reports whether some mount could
    // take it now.
    if (IsPlacedItem(code)) return MountFree(code) ? BuyOutcome::PlacementAsked : BuyOutcome::NoRoom;
    return FitAtOnce(code) ? BuyOutcome::Fitted : BuyOutcome::NoRoom;
}

bool PlaceOnGun(ShipEquipmentCode s, uint8_t hotspot) {
    // Hotspots 16..21 name gun positions through GunHotspotOffset.
    GunFittingRecord gun = PlayerGun(static_cast<uint8_t>(hotspot - GunHotspotOffset));
    if (!gun) return false;
    if (IsGunEquipment(s)) {
        *gun.Type = static_cast<uint8_t>(s - FirstGunEquipment + 1);
        *gun.Damage = 0;
    } else if (IsBoostEquipment(s)) {
        *gun.Boost = static_cast<uint8_t>(s - FirstBoostEquipment + 1);
    } else {
        *gun.Cooler = static_cast<uint8_t>(s - FirstCoolerEquipment + 1);
    }
    return true;
}

bool PlaceArmour(ShipEquipmentCode s, int side) {
    uint8_t material = static_cast<uint8_t>(s - FirstArmourEquipment + 1);
    ArmourMaterial[side] = material;
    WithPlayerShip([side, material](auto& ship) {
        // The side's maximum armour is multiplied by the material number, capped at 65535, and the
        // armour is filled. Material 3 on a side of 400 gives 1200.
        ship.MaxArmour[side] = static_cast<uint16_t>(std::min(ship.MaxArmour[side] * material, 65535));
        ship.Armour[side] = ship.MaxArmour[side];
    });
    return true;
}

// Writes the waiting item onto the mount of the hotspot, when the mount is of
// its kind; the hotspot test has already answered only for mounts that take it.
bool PlaceAt(ShipEquipmentCode s, uint8_t h) {
    bool gunItem = IsGunEquipment(s) || IsBoostEquipment(s) || IsCoolerEquipment(s);
    // The ranges match dealerhotspots.h. Guns are 16..21; launchers 14..15 are launchers 1..2;
    // turrets 11..13 are seats 2..4; armour 22..25 is sides 1..4.
    if (gunItem && h >= 16 && h <= 21) return PlaceOnGun(s, h);
    if (IsLauncherEquipment(s) && (h == 14 || h == 15)) {
        LauncherFittingRecord l = PlayerLauncher(h - 13);
        if (!l) return false;
        *l.Type = s == MissileLauncherEquipment ? 2 : 1;
        *l.Damage = 0;
        return true;
    }
    if ((s == TurretEquipment || IsTurretPartEquipment(s)) && h >= 11 && h <= 13) {
        int seat = h - 9;
        if (s == TurretEquipment) TurretMounted[seat] = true;
        // Fitting a turret AI also switches it on.
        if (s == TurretAiEquipment) TurretAiFitted[seat] = TurretAiOn[seat] = true;
        if (s == TurretCapacitorEquipment) TurretCapacitor[seat] = true;
        return true;
    }
    if (IsArmourEquipment(s) && h >= 22 && h <= 25) return PlaceArmour(s, h - 21);
    return false;
}

// The price is looked up again at placement, from the first list row with the waiting item's code.
const ItemRecord* RowOfCode(ShipEquipmentCode code) {
    for (int r = 1; r <= TerminalRowCount && TerminalRows.Holds(r); r++)
        if (TerminalRows[r].Code == code) return &TerminalRows[r];
    return nullptr;
}

// Selling a launcher sells the missiles the other launchers cannot hold,
// missiles (torpedoes) in the order of their MissileCode.
void SellExcessMissiles(int launcher, bool torpedo) {
    // The other launchers' room is counted without the one being sold. With two missile launchers
    // and 15 missiles, 10 still fit after the sale, so 5 are sold at resale price, the lowest
    // MissileCode first.
    int excess = MissilesCarried(torpedo) - MissilesPerLauncher * LaunchersFor(torpedo, launcher);
    for (int m = 1; m <= MissileKinds && excess > 0; m++) {
        if (IsTorpedo(static_cast<uint8_t>(m)) != torpedo) continue;
        int sold = std::min<int>(excess, PlayerMissiles[m]);
        AddCredits(static_cast<double>(sold) * EquipmentResalePrice(EquipmentOfMissileCode(m), false));
        PlayerMissiles[m] = static_cast<uint8_t>(PlayerMissiles[m] - sold);
        excess -= sold;
    }
}

bool SellLauncher(const ItemRecord& row) {
    // On a fighter the row always means launcher 1; otherwise the row's Slot names the launcher.
    int launcher = PlayerShipIsFighter() ? 1 : row.Slot;
    LauncherFittingRecord l = PlayerLauncher(launcher);
    if (!l) return false;
    // The excess missiles are sold before the type is cleared. The launcher itself is paid for by
    // SellEquipment from the row's price.
    SellExcessMissiles(launcher, row.Code == TorpedoLauncherEquipment);
    *l.Type = 0;
    return true;
}

bool SellGunPart(const ItemRecord& row) {
    // On SELL a gun row's Slot is the gun position itself.
    GunFittingRecord gun = PlayerGun(row.Slot);
    if (!gun) return false;
    if (IsGunEquipment(row.Code)) {
        *gun.Type = 0;
        // Its boost and cooler go with it.
        if (*gun.Boost >= 1 && *gun.Boost <= 3) AddCredits(EquipmentResalePrice(FirstBoostEquipment + *gun.Boost - 1, false));
        if (*gun.Cooler >= 1 && *gun.Cooler <= 3)
            AddCredits(EquipmentResalePrice(FirstCoolerEquipment + *gun.Cooler - 1, false));
        *gun.Boost = *gun.Cooler = 0;
    } else if (IsBoostEquipment(row.Code)) {
        *gun.Boost = 0;
    } else {
        *gun.Cooler = 0;
    }
    return true;
}

bool SellTurretPart(const ItemRecord& row) {
    // On a fighter the row means seat 2; a seat outside the turret array does nothing.
    int seat = PlayerShipIsFighter() ? 2 : row.Slot;
    if (!TurretMounted.Holds(seat)) return false;
    if (row.Code == TurretEquipment) {
        TurretMounted[seat] = false;
        // Selling a turret also removes its AI controller and capacitor, crediting 2500 for each
        // that was fitted.
        for (IndexedArray<bool, 2, 4>* part : {&TurretAiFitted, &TurretCapacitor}) {
            if ((*part)[seat]) AddCredits(TurretPartWithTurret);
            (*part)[seat] = false;
        }
    } else {
        (row.Code == TurretAiEquipment ? TurretAiFitted : TurretCapacitor)[seat] = false;
    }
    return true;
}

bool SellArmour(const ItemRecord& row) {
    int side = row.Slot;
    if (!ArmourMaterial.Holds(side)) return false;
    int divisor = row.Code - FirstArmourEquipment + 1;
    WithPlayerShip([side, divisor](auto& s) {
        // This divides by the material number that PlaceArmour multiplied by. A side of 1200 with
        // material 3 goes back to 400, and the armour is refilled to it.
        s.MaxArmour[side] = static_cast<uint16_t>(s.MaxArmour[side] / divisor);
        s.Armour[side] = s.MaxArmour[side];
    });
    ArmourMaterial[side] = 0;
    return true;
}

// The mended sale of the shield generator: the ship loses what the generator
// gave its shields as it does when the generator is destroyed in flight.
void SellShieldGenerator() {
    ComponentFitted[ShieldsComponent] = false;
    SetPlayerComponentDamage(ShieldsComponent, ComponentDestroyed);
    WithPlayerShip([](auto& s) {
        LoseShieldGenerator(s.MaxShield);
        s.Shield.Fill(0);
    });
}

// Shared by nanobot sales and compartment removal; a count of 0 refuses the action.
bool TakeOne(uint16_t& count) {
    if (count == 0) return false;
    count--;
    return true;
}

// Removes the sold item; false when the row names nothing the ship has.
bool RemoveSold(const ItemRecord& row) {
    ShipEquipmentCode code = static_cast<ShipEquipmentCode>(row.Code);
    // Missiles sell one at a time, and the sale fails when none of that kind is carried.
    if (uint8_t m = MissileCodeOfEquipment(code); m != 0) {
        if (PlayerMissiles[m] == 0) return false;
        PlayerMissiles[m]--;
        return true;
    }
    if (IsGunEquipment(code) || IsBoostEquipment(code) || IsCoolerEquipment(code)) return SellGunPart(row);
    if (IsLauncherEquipment(code)) return SellLauncher(row);
    if (code == TurretEquipment || IsTurretPartEquipment(code)) return SellTurretPart(row);
    if (IsArmourEquipment(code)) return SellArmour(row);
    if (IsEngineEquipment(code)) {
        EngineLevel = 0;
        // The energy store shrinks with the engine at once, not at the next launch.
        EnergyCapacity = EngineEnergyCapacity(0);
        return true;
    }
    if (IsShieldGeneratorEquipment(code)) {
        SellShieldGenerator();
        return true;
    }
    if (IsEcmEquipment(code)) {
        PlayerEcmLevel() = 0;
        return true;
    }
    if (IsRadarEquipment(code)) {
        // Selling the radar also drops its range to 0 and marks the targeting component as not
        // fitted.
        RadarModel = 0;
        RadarRange = 0;
        ComponentFitted[TargetingComponent] = false;
        return true;
    }
    switch (code) {
    case AfterburnerEquipment: ComponentFitted[AfterburnerComponent] = false; return true;
    case JumpDriveEquipment: ComponentFitted[JumpDriveComponent] = false; return true;
    case CargoScoopEquipment: ComponentFitted[ScoopComponent] = false; return true;
    case RepairDroidEquipment: RepairDroidFitted = false; return true;
    case RepairNanobotsEquipment: return TakeOne(RepairNanobots);
    default: return false;
    }
}

// A unit of the hidden compartment is taken out, at a cost, only where such
// things are built.
void RemoveCompartmentUnit() {
    if (!AtPirateBase()) {
        SetTerminalStatus("ONLY SELLABLE AT PIRATE BASE");
        return;
    }
    // The cost is the negated resale price of the item, so a resale price of -500 gives a cost of
    // 500.
    int32_t cost = -EquipmentResalePrice(HiddenCompartmentEquipment, false);
    if (PlayerCredits < cost) {
        SetTerminalStatus(InsufficientCredits);
        return;
    }
    // Credits are checked before the unit count. A player with no units but enough credits
    // therefore sees no message and pays nothing.
    if (!TakeOne(HiddenCompartmentCapacity)) return;
    SubtractCredits(cost);
}

bool Repair(const ItemRecord& row) {
    ShipEquipmentCode code = static_cast<ShipEquipmentCode>(row.Code);
    if (IsGunEquipment(code)) {
        // On REPAIR a gun row carries a repair slot, which GunPositionOfRepairSlot turns into a
        // gun position.
        GunFittingRecord gun = PlayerGun(GunPositionOfRepairSlot(row.Slot));
        if (!gun) return false;
        *gun.Damage = 0;
        return true;
    }
    if (IsLauncherEquipment(code)) {
        LauncherFittingRecord l = PlayerLauncher(PlayerShipIsFighter() ? 1 : row.Slot);
        if (!l) return false;
        *l.Damage = 0;
        return true;
    }
    if (IsArmourEquipment(code)) {
        int side = row.Slot;
        // Repairing armour refills the side to its maximum; a side outside SideWords' range does
        // nothing.
        if (!SideWords::Holds(side)) return false;
        WithPlayerShip([side](auto& s) { s.Armour[side] = s.MaxArmour[side]; });
        return true;
    }
    if (IsEngineEquipment(code)) {
        SetPlayerComponentDamage(GeneratorComponent, 0);
        SetPlayerComponentDamage(ThrustersComponent, 0);
        return true;
    }
    // Other rows map to a component whose damage is cleared. A code with no component here repairs
    // nothing and costs nothing.
    int component = IsShieldGeneratorEquipment(code) ? ShieldsComponent
                    : IsRadarEquipment(code)         ? TargetingComponent
                    : code == AfterburnerEquipment   ? AfterburnerComponent
                    : code == JumpDriveEquipment     ? JumpDriveComponent
                    : code == CargoScoopEquipment    ? ScoopComponent
                    : code == ManeuveringJetsEquipment ? JetsComponent
                                                     : 0;
    if (component == 0) return false;
    SetPlayerComponentDamage(component, 0);
    return true;
}

}  // namespace

void BuyEquipment(uint8_t visibleRow) {
    const ItemRecord* row = ShownRow(visibleRow);
    if (!row) return;
    // Credits are checked before any room test, so a player short of credits is told so even when
    // the ship has no room.
    if (row->Price > PlayerCredits) {
        SetTerminalStatus(InsufficientCredits);
        return;
    }
    ShipEquipmentCode code = static_cast<ShipEquipmentCode>(row->Code);
    switch (Buy(code)) {
    case BuyOutcome::Fitted: PayDealer(row->Price, "ITEM BOUGHT"); break;
    case BuyOutcome::PlacementAsked:
        // The item waits in TerminalSelection, and the next press on the dealer page reaches
        // PlaceEquipment through DealerPress.
        TerminalSelection = code;
        SetTerminalStatus(IsTurretPartEquipment(code) ? "SELECT TURRET" : "SELECT PLACEMENT");
        break;
    case BuyOutcome::NoRoom: SetTerminalStatus(NoRoom); break;
    }
}

void PlaceEquipment() {
    // The mounts answer the hotspot test only while the item still waits.
    uint8_t h = TerminalHotspot(EquipmentDealerTerminal, 1);
    ShipEquipmentCode s = TerminalSelection;
    // The selection is cleared before placing, so a press away from any fitting mount drops the
    // item without charge.
    TerminalSelection = 0;
    const ItemRecord* row = RowOfCode(s);
    // If no list row carries the code any more, the item is not placed.
    if (row && PlaceAt(s, h)) PayDealer(row->Price, "ITEM BOUGHT");
}

void SellEquipment(uint8_t visibleRow) {
    const ItemRecord* row = ShownRow(visibleRow);
    if (!row) return;
    double before = PlayerCredits;
    // Hidden compartment units go through their own removal, which charges rather than pays and
    // shows no ITEM SOLD.
    if (row->Code == HiddenCompartmentEquipment) {
        RemoveCompartmentUnit();
    } else if (RemoveSold(*row)) {
        AddCredits(row->Price);
        SetTerminalStatus("ITEM SOLD");
    }
    // Every change of balance, including missiles sold along with a launcher, reaches quests as
    // one event against the balance before the sale.
    ReportCredits(before);
}

void RepairEquipment(uint8_t visibleRow) {
    const ItemRecord* row = ShownRow(visibleRow);
    if (!row) return;
    if (row->Price > PlayerCredits) {
        SetTerminalStatus(InsufficientCredits);
        return;
    }
    // The repair is charged only when Repair found something to mend.
    if (Repair(*row)) PayDealer(row->Price, "ITEM REPAIRED");
}
