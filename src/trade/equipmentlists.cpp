/*
 * Builds the equipment dealer's three terminal lists and draws the dealer's labels over the ship's
 * drawing. Each Build function sets TerminalRowCount to 0 and then appends rows through
 * AddTerminalRow, each with an equipment code, a ship slot and a price. The rows come from the
 * player ship's state: hull type, fitted components and their damage, guns, launchers, turrets,
 * armour and sensors. The order of the helper calls fixes the order of the rows. Labels are
 * centred on column LabelCentre, on a row chosen by hull.
 */
#include "trade/equipmentlists.h"

#include <initializer_list>

#include "platform/screen.h"
#include "trade/shipfittings.h"
#include "world/baseprofiles.h"
#include "world/credits.h"
#include "world/equipment.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceweapons.h"
#include "world/starmap.h"

namespace {

// Labels are centred on this column, so a 10-character text starts at column 59 - 5 = 54.
constexpr int LabelCentre = 59;

// The missiles and torpedoes in the order the lists give them.
constexpr ShipEquipmentCode MissileOrder[] = {DumbFireMissileEquipment, HeatSeekingMissileEquipment,
                                              FriendOrFoeMissileEquipment, DisablerMissileEquipment,
                                              ProtonTorpedoEquipment, EmpTorpedoEquipment};

// True when PlayerShipType equals any listed hull code. An empty list gives false.
bool HullIs(std::initializer_list<int> hulls) {
    for (int h : hulls)
        if (PlayerShipType == h) return true;
    return false;
}

// Adds the count in brackets only when it is positive. Callers pass names ending in a space, so
// "Repair NanoBots " with 3 becomes "Repair NanoBots (3)". A count of 0 leaves the name as passed.
std::string Counted(const std::string& name, int count) {
    return count > 0 ? name + "(" + std::to_string(count) + ")" : name;
}

void AddBuyRow(ShipEquipmentCode code, const std::string& text) {
    // The second argument is true for non-fighters, so the same item can be priced differently on
    // a capital ship.
    AddTerminalRow(code, 0, text, EquipmentBuyPrice(code, !PlayerShipIsFighter()));
}
void AddBuyRow(ShipEquipmentCode code) { AddBuyRow(code, EquipmentName(code)); }

// Adds every code in the inclusive range, which relies on the codes being contiguous. It adds
// nothing when last is below first.
void AddBuyRows(ShipEquipmentCode first, ShipEquipmentCode last) {
    for (int code = first; code <= last; code++) AddBuyRow(static_cast<ShipEquipmentCode>(code));
}

// A component is for sale while the ship lacks it or has it destroyed.
bool ComponentWanted(int component) {
    return !ComponentFitted[component] || PlayerComponentDamage(component) == ComponentDestroyed;
}

// The engine upgrades and shield generators a hull can take.
bool EngineFits(int level) {
    // Level 1 fits every hull. Hull 3 takes levels 1 to 5, hull 201 takes 1 to 8, and only hull
    // 205 reaches the default case, which covers level 9 and higher.
    switch (level) {
    case 1: return true;
    case 2: return PlayerShipType != 1;
    case 3: return PlayerShipType >= 3;
    case 4:
    case 5: return HullIs({3, 201, 202, 205});
    case 6: return HullIs({201, 202, 205});
    case 7:
    case 8: return HullIs({201, 205});
    default: return PlayerShipType == 205;
    }
}
// Hull 1 takes levels 1 and 2. Hull 5 takes 1 to 4, because it passes the level 3 and 4 checks but
// not level 5. Level 6 and higher fit hull 205 only.
bool ShieldGeneratorFits(int level) {
    switch (level) {
    case 1:
    case 2: return true;
    case 3: return PlayerShipType != 1;
    case 4: return HullIs({3, 5, 201, 202, 205});
    case 5: return HullIs({3, 205});
    default: return PlayerShipType == 205;
    }
}

// The resale worth is reduced through LessDamage, using the damage and a separate figure. The
// three-argument overload passes the resale price itself as that figure.
void AddResaleRow(ShipEquipmentCode code, uint8_t slot, int damage, int32_t figure) {
    int32_t worth = EquipmentResalePrice(code, !PlayerShipIsFighter());
    AddTerminalRow(code, slot, EquipmentName(code), LessDamage(worth, damage, figure));
}
void AddResaleRow(ShipEquipmentCode code, uint8_t slot, int damage) {
    AddResaleRow(code, slot, damage, EquipmentResalePrice(code, !PlayerShipIsFighter()));
}

// Rows 2..4 of the SELL list: the guns, then their boosts, then their coolers.
void AddGunResaleRows() {
    // PlayerGunPositions fills this buffer and returns how many entries it wrote. Only that many
    // entries are read.
    uint8_t positions[6];
    int count = PlayerGunPositions(positions);
    for (int i = 0; i < count; i++) {
        GunFittingRecord gun = PlayerGun(positions[i]);
        // A gun type outside 1..GunKinds, such as 0 for an empty mount, gives no row. Type t maps
        // to FirstGunEquipment + t - 1.
        if (*gun.Type >= 1 && *gun.Type <= GunKinds)
            AddResaleRow(static_cast<ShipEquipmentCode>(FirstGunEquipment + *gun.Type - 1), positions[i], *gun.Damage);
    }
    // Two separate passes make every boost row come before every cooler row. Both pass damage 0.
    for (ShipEquipmentCode first : {FirstBoostEquipment, FirstCoolerEquipment}) {
        for (int i = 0; i < count; i++) {
            GunFittingRecord gun = PlayerGun(positions[i]);
            uint8_t level = first == FirstBoostEquipment ? *gun.Boost : *gun.Cooler;
            if (level >= 1 && level <= 3) AddResaleRow(static_cast<ShipEquipmentCode>(first + level - 1), positions[i], 0);
        }
    }
}

// A fighter's one launcher sells with slot 0; a capital ship's missile
// launchers come before its torpedo launchers, each with its number.
void AddLauncherResaleRows() {
    for (ShipEquipmentCode code : {MissileLauncherEquipment, TorpedoLauncherEquipment}) {
        for (int n = 1; n <= PlayerLauncherCount(); n++) {
            LauncherFittingRecord l = PlayerLauncher(n);
            // Types 2 and up count as missile launchers, type 1 as a torpedo launcher, and 0 as
            // empty. The outer loop over codes lists all missile launchers first.
            bool missile = *l.Type >= 2;
            if (*l.Type == 0 || missile != (code == MissileLauncherEquipment)) continue;
            AddResaleRow(code, static_cast<uint8_t>(PlayerShipIsFighter() ? 0 : n), *l.Damage);
        }
    }
}

// A turret is sold only once its gun is gone; a fighter's parts sell with slot 0.
void AddTurretResaleRows() {
    // A fighter checks only seat 2, a capital ship checks seats 2 to 4. The seat's gun sits at
    // position seat + 3, so seat 2 reads position 5.
    int lastSeat = PlayerShipIsFighter() ? 2 : 4;
    auto slot = [](int seat) { return static_cast<uint8_t>(PlayerShipIsFighter() ? 0 : seat); };
    for (int seat = 2; seat <= lastSeat; seat++) {
        GunFittingRecord gun = PlayerGun(static_cast<uint8_t>(seat + 3));
        // The gun record is tested before it is dereferenced. The turret row appears only when the
        // turret is mounted and its gun type is 0.
        if (TurretMounted[seat] && gun && *gun.Type == 0) AddResaleRow(TurretEquipment, slot(seat), 0);
    }
    for (int seat = 2; seat <= lastSeat; seat++)
        if (TurretAiFitted[seat]) AddResaleRow(TurretAiEquipment, slot(seat), 0);
    for (int seat = 2; seat <= lastSeat; seat++)
        if (TurretCapacitor[seat]) AddResaleRow(TurretCapacitorEquipment, slot(seat), 0);
}

// A destroyed component is worth nothing and is not offered.
void AddComponentResaleRow(int component, ShipEquipmentCode code) {
    // The damage is read once and serves both the destroyed check and the resale reduction.
    uint8_t damage = PlayerComponentDamage(component);
    if (ComponentFitted[component] && damage < ComponentDestroyed) AddResaleRow(code, 0, damage);
}

void AddSystemResaleRows() {
    AddComponentResaleRow(AfterburnerComponent, AfterburnerEquipment);
    AddComponentResaleRow(JumpDriveComponent, JumpDriveEquipment);
    // The engine's damage is the sum of generator and thrusters damage. It is reduced against
    // EngineDamageFigure rather than the resale price.
    if (EngineLevel >= 1 && EngineLevel <= MaxEngineLevel)
        AddResaleRow(static_cast<ShipEquipmentCode>(FirstEngineEquipment + EngineLevel - 1), 0,
                     PlayerComponentDamage(GeneratorComponent) + PlayerComponentDamage(ThrustersComponent),
                     EngineDamageFigure(EngineLevel));
    if (ShieldGeneratorLevel >= 1 && ShieldGeneratorLevel <= 6)
        AddResaleRow(static_cast<ShipEquipmentCode>(FirstShieldGeneratorEquipment + ShieldGeneratorLevel - 1), 0,
                     PlayerComponentDamage(ShieldsComponent));
    AddComponentResaleRow(ScoopComponent, CargoScoopEquipment);
}

void AddHoldResaleRows() {
    // The hidden compartment and the nanobots are priced at the plain resale price with the
    // fighter flag false, whatever the hull, and with no damage reduction.
    if (HiddenCompartmentCapacity > 0)
        AddTerminalRow(HiddenCompartmentEquipment, 0, Counted("Hidden Compartment ", HiddenCompartmentCapacity),
                       EquipmentResalePrice(HiddenCompartmentEquipment, false));
    if (RepairDroidFitted) AddResaleRow(RepairDroidEquipment, 0, 0);
    if (RepairNanobots > 0)
        AddTerminalRow(RepairNanobotsEquipment, 0, Counted("Repair NanoBots ", RepairNanobots),
                       EquipmentResalePrice(RepairNanobotsEquipment, false));
}

void AddArmourAndSensorResaleRows() {
    // The slot is the side number 1 to 4. Materials 1 to 3 map to consecutive armour codes.
    for (uint8_t side = 1; side <= 4; side++) {
        uint8_t material = ArmourMaterial[side];
        if (material >= 1 && material <= 3)
            AddResaleRow(static_cast<ShipEquipmentCode>(FirstArmourEquipment + material - 1), side, ArmourDamage(side));
    }
    uint8_t ecm = PlayerEcmLevel();
    if (ecm >= 1 && ecm <= 3) AddResaleRow(static_cast<ShipEquipmentCode>(FirstEcmEquipment + ecm - 1), 0, 0);
    uint8_t targeting = PlayerComponentDamage(TargetingComponent);
    // The radar is offered only while the targeting component is not destroyed, and its damage
    // sets the reduction.
    if (RadarModel >= 1 && RadarModel <= 9 && targeting < ComponentDestroyed)
        AddResaleRow(static_cast<ShipEquipmentCode>(FirstRadarEquipment + RadarModel - 1), 0, targeting);
}

// A repair costs trunc(damage / 100 x figure).
void AddRepairRow(ShipEquipmentCode code, uint8_t slot, const std::string& text, int damage, int32_t figure) {
    // For example, damage 40 and figure 600 give 0.4 x 600 = 240. Damage 3 and figure 250 give
    // 7.5, which truncates to 7.
    AddTerminalRow(code, slot, text, static_cast<int32_t>(damage / 100.0 * figure));
}
void AddRepairRow(ShipEquipmentCode code, uint8_t slot, int damage, int32_t figure) {
    AddRepairRow(code, slot, EquipmentName(code), damage, figure);
}

void AddGunRepairRows() {
    uint8_t positions[6];
    int count = PlayerGunPositions(positions);
    for (int i = 0; i < count; i++) {
        GunFittingRecord gun = PlayerGun(positions[i]);
        if (*gun.Type < 1 || *gun.Type > GunKinds || *gun.Damage == 0) continue;
        // On a fighter the slot is the gun's 1-based place in the position list. On a capital ship
        // it is the position itself.
        uint8_t slot = PlayerShipIsFighter() ? static_cast<uint8_t>(i + 1) : positions[i];
        // The figure grows with gun type: type 1 gives 500, type 3 gives 1000.
        AddRepairRow(static_cast<ShipEquipmentCode>(FirstGunEquipment + *gun.Type - 1), slot, *gun.Damage,
                     250 * (*gun.Type + 1));
    }
}

void AddLauncherRepairRows() {
    for (ShipEquipmentCode code : {MissileLauncherEquipment, TorpedoLauncherEquipment}) {
        for (int n = 1; n <= PlayerLauncherCount(); n++) {
            LauncherFittingRecord l = PlayerLauncher(n);
            bool missile = *l.Type >= 2;
            // Only damaged launchers are listed. Here the slot is always n, even on a fighter, and
            // the figure is a flat 400.
            if (*l.Type == 0 || *l.Damage == 0 || missile != (code == MissileLauncherEquipment)) continue;
            AddRepairRow(code, static_cast<uint8_t>(n), *l.Damage, 400);
        }
    }
}

void AddArmourRepairRows() {
    constexpr int32_t FighterFigures[] = {300, 600, 900};
    constexpr int32_t CapitalFigures[] = {2000, 4000, 6000};
    for (uint8_t side = 1; side <= 4; side++) {
        uint8_t material = ArmourMaterial[side];
        // A side counts as damaged while its current armour is below its maximum.
        bool damaged = WithPlayerShip([side](auto& s) { return s.Armour[side] < s.MaxArmour[side]; });
        if (material < 1 || material > 3 || !damaged) continue;
        // Tungsten (material 2) on a capital ship takes 4000. The same plating on a fighter takes
        // 600.
        int32_t figure = (PlayerShipIsFighter() ? FighterFigures : CapitalFigures)[material - 1];
        AddRepairRow(static_cast<ShipEquipmentCode>(FirstArmourEquipment + material - 1), side, ArmourDamage(side), figure);
    }
}

void AddSystemRepairRows() {
    uint8_t shields = PlayerComponentDamage(ShieldsComponent);
    // The figure is 200 per generator level, so level 3 gives 600.
    if (ShieldGeneratorLevel >= 1 && ShieldGeneratorLevel <= 6 && shields > 0)
        AddRepairRow(static_cast<ShipEquipmentCode>(FirstShieldGeneratorEquipment + ShieldGeneratorLevel - 1), 1,
                     shields, 200 * ShieldGeneratorLevel);
    int engine = PlayerComponentDamage(GeneratorComponent) + PlayerComponentDamage(ThrustersComponent);
    // A ship with EngineLevel 0 can still have its engine mended. The row is named "Engine", uses
    // FirstEngineEquipment and a figure of 100.
    if (engine > 0 && EngineLevel == 0) AddRepairRow(FirstEngineEquipment, 1, "Engine", engine, 100);
    // The figure is 200 + 200 x level, so level 2 gives 600.
    if (engine > 0 && EngineLevel >= 1 && EngineLevel <= MaxEngineLevel)
        AddRepairRow(static_cast<ShipEquipmentCode>(FirstEngineEquipment + EngineLevel - 1), 1, engine,
                     200 + 200 * EngineLevel);
    struct ComponentRepair {
        int Component;
        ShipEquipmentCode Code;
        const char* Name;
        int32_t Figure;
        bool DestroyedToo;  // repairable at 100 as well
    };
    // Only the maneuvering jets can be repaired once destroyed. The afterburner and jump drive
    // must be below ComponentDestroyed.
    static constexpr ComponentRepair components[] = {
        {AfterburnerComponent, AfterburnerEquipment, "Afterburner", 200, false},
        {JetsComponent, ManeuveringJetsEquipment, "Maneuvering Jets", 300, true},
        {JumpDriveComponent, JumpDriveEquipment, "Jump Drive", 600, false},
    };
    for (const ComponentRepair& c : components) {
        uint8_t damage = PlayerComponentDamage(c.Component);
        if (damage > 0 && (damage < ComponentDestroyed || c.DestroyedToo)) AddRepairRow(c.Code, 1, c.Name, damage, c.Figure);
    }
    // Indexed by RadarModel - 1, so model 5 uses 800.
    constexpr int32_t RadarFigures[] = {300, 600, 900, 600, 800, 1000, 700, 900, 1200};
    uint8_t targeting = PlayerComponentDamage(TargetingComponent);
    if (RadarModel >= 1 && RadarModel <= 9 && targeting > 0 && targeting < ComponentDestroyed)
        AddRepairRow(static_cast<ShipEquipmentCode>(FirstRadarEquipment + RadarModel - 1), 1, targeting,
                     RadarFigures[RadarModel - 1]);
    uint8_t scoop = PlayerComponentDamage(ScoopComponent);
    // A destroyed scoop is not repaired here, because ComponentWanted puts it back on the BUY list
    // instead.
    if (scoop > 0 && scoop < ComponentDestroyed) AddRepairRow(CargoScoopEquipment, 1, scoop, 500);
}

}  // namespace

void BuildEquipmentPriceList() {
    // Starting from zero keeps rows from a previous build from piling up.
    TerminalRowCount = 0;
    // Every missile and torpedo is listed, whatever the player holds, with the count held shown in
    // brackets.
    for (ShipEquipmentCode code : MissileOrder)
        AddBuyRow(code, Counted(EquipmentName(code) + " ", PlayerMissiles[MissileCodeOfEquipment(code)]));
    // One contiguous range runs from the first gun through the torpedo launcher.
    AddBuyRows(FirstGunEquipment, TorpedoLauncherEquipment);
    if (HullIs({3, 4, 5, 201, 202, 205})) {
        AddBuyRow(TurretEquipment);
        AddBuyRow(TurretAiEquipment);
        AddBuyRow(TurretCapacitorEquipment);
    }
    // Hull 202 is never offered an afterburner.
    if (ComponentWanted(AfterburnerComponent) && PlayerShipType != 202) AddBuyRow(AfterburnerEquipment);
    if (ComponentWanted(JumpDriveComponent)) AddBuyRow(JumpDriveEquipment);
    for (int level = 1; level <= MaxEngineLevel; level++)
        if (EngineFits(level)) AddBuyRow(static_cast<ShipEquipmentCode>(FirstEngineEquipment + level - 1));
    for (int level = 1; level <= 6; level++)
        if (ShieldGeneratorFits(level)) AddBuyRow(static_cast<ShipEquipmentCode>(FirstShieldGeneratorEquipment + level - 1));
    // Hulls 2 and 6 never get a cargo expansion, and the others get it only until it is fitted.
    if (!HullIs({2, 6}) && !CargoExpansion) AddBuyRow(CargoExpansionEquipment);
    if (ComponentWanted(ScoopComponent)) AddBuyRow(CargoScoopEquipment);
    if (AtPirateBase()) AddBuyRow(HiddenCompartmentEquipment, Counted("Hidden Compartment ", HiddenCompartmentCapacity));
    if (!RepairDroidFitted) AddBuyRow(RepairDroidEquipment);
    AddBuyRow(RepairNanobotsEquipment, Counted("Repair NanoBots ", RepairNanobots));
    AddBuyRows(FirstArmourEquipment, LastArmourEquipment);
    // One contiguous range covers ECM through radar.
    AddBuyRows(FirstEcmEquipment, LastRadarEquipment);
}

void BuildEquipmentResaleList() {
    TerminalRowCount = 0;
    for (ShipEquipmentCode code : MissileOrder) {
        int count = PlayerMissiles[MissileCodeOfEquipment(code)];
        // Only missiles the player holds are offered, at the plain resale price with no damage
        // reduction.
        if (count > 0)
            AddTerminalRow(code, 0, Counted(EquipmentName(code) + " ", count), EquipmentResalePrice(code, false));
    }
    AddGunResaleRows();
    AddLauncherResaleRows();
    AddTurretResaleRows();
    AddSystemResaleRows();
    AddHoldResaleRows();
    AddArmourAndSensorResaleRows();
}

void BuildRepairList() {
    TerminalRowCount = 0;
    AddGunRepairRows();
    AddLauncherRepairRows();
    AddArmourRepairRows();
    AddSystemRepairRows();
}

bool AtPirateBase() {
    // The profile of CurrentBase is loaded before BaseClass is read.
    LoadBaseProfile(CurrentBase);
    return IsPirateBase(BaseClass);
}

uint8_t DealerLabelRow() { return HullIs({1, 2, 3, 5, 6}) ? 4 : 3; }

void WriteDealerLabel(int row, const std::string& text) {
    // The start column is 59 minus half the length, using integer division, so "Plasteel Armor"
    // (14 characters) starts at column 52.
    WriteText(LabelCentre - static_cast<int>(text.size()) / 2, row, Yellow, text);
}

void DrawGunLabel(uint8_t gun, uint8_t boost, uint8_t cooler) {
    bool hasBoost = boost >= 1 && boost <= 3, hasCooler = cooler >= 1 && cooler <= 3;
    // With label row 4, a gun with boost 1 and no cooler puts the gun on row 3 and the boost on
    // row 4. With both a boost and a cooler, they land on rows 3, 4 and 5. With a cooler and no
    // boost, the cooler takes row 4.
    int row = DealerLabelRow() - (hasBoost || hasCooler ? 1 : 0);
    if (gun >= 1 && gun <= GunKinds) WriteDealerLabel(row, EquipmentName(FirstGunEquipment + gun - 1));
    if (hasBoost) WriteDealerLabel(++row, EquipmentName(FirstBoostEquipment + boost - 1));
    if (hasCooler) WriteDealerLabel(row + 1, EquipmentName(FirstCoolerEquipment + cooler - 1));
}

void DrawArmourLabel(uint8_t side) {
    static const char* const names[] = {"No Armor", "Plasteel Armor", "Tungsten Armor", "Duralith Armor"};
    // A side that ArmourMaterial does not hold, or a material above 3, draws nothing. Material 0
    // writes "No Armor".
    if (!ArmourMaterial.Holds(side) || ArmourMaterial[side] > 3) return;
    WriteDealerLabel(DealerLabelRow(), names[ArmourMaterial[side]]);
}
