#include "space/shipbuilding.h"

#include <algorithm>
#include <initializer_list>

#include "platform/random.h"
#include "space/proximitygrid.h"
#include "world/credits.h"
#include "world/fleetrecords.h"
#include "world/playerstate.h"
#include "world/shipclasses.h"
#include "world/ships.h"
#include "world/spaceweapons.h"

namespace {

// Step 1 of both builders: what every new ship starts with whatever its class.
template <typename Ship>
void ResetCommonFields(Ship& ship, bool fanatic) {
    ship.PlayerOwned = false;
    ship.HostilityPassedOn = false;
    ship.Faction = 0;
    ship.Disabled = false;
    ship.Fanatic = fanatic;
    ship.ComponentDamage.Fill(0);
    ship.PeacefulTo.Fill(true);
    ship.AiLevel = 1;
    ship.AiStyle = 1;
    ship.EcmLevel = 1;
    ship.FleetIndex = NoShip;
    ship.FleetShipIndex = NoShip;
}

// Step 2 of both builders: the class values both kinds of ship share. A class
// of a faction starts with the player's standing with it as its attitude and
// is hostile to the player from the start when that standing is hostile.
template <typename Ship, typename Row>
void TakeClassValues(Ship& ship, const Row& row) {
    ship.Name = row.Name;
    ship.AccelerationDelay = row.AccelerationDelay;
    ship.Colour = row.Colour;
    ship.TurnDelay = row.TurnDelay;
    for (int side = 1; side <= 4; side++) ship.MaxArmour[side] = ship.Armour[side] = row.Armour[side - 1];
    ship.MaxShield = row.Shield;
    ship.Shield.Fill(row.Shield);
    ship.MaxSpeed = row.MaxSpeed;
    ship.AfterburnerSpeed = row.AfterburnerSpeed;
    ship.DisabledDuration = row.DisabledDuration;
    if (row.Class <= 20) return;
    ship.Faction = row.Faction;
    int8_t standing = FactionStanding[row.Faction];
    ship.Attitude = standing;
    for (int f = 0; f <= 7; f++) ship.PeacefulTo[f] = (row.PeacefulTo >> f) & 1;
    if (standing < -19) ship.PeacefulTo[0] = false;
}

// Step 3 of both builders: a fresh ship at (x, y) flying a random course.
template <typename Ship>
void StartFlying(Ship& ship, uint16_t x, uint16_t y) {
    ship.Active = true;
    ship.Course = static_cast<uint8_t>(Random(28) + 1);
    ship.Heading = static_cast<uint8_t>(Random(28) + 1);
    ship.AccelerationCounter = 0;
    ship.DriftCounter = 0;
    ship.SequenceFrame = 0;
    ship.TurnCounter = 0;
    ship.StepPhase = 1;
    ship.Transferring = false;
    ship.ExplosionStage = 0;
    ship.NoRetreat = false;
    ship.Scanned = false;
    ship.InRadarRange = false;
    ship.JumpingOut = false;
    ship.Landing = false;
    ship.TauntedOnHit = false;
    ship.TauntedOnKill = false;
    ship.LockProgress = 0;
    ship.MissileLocked = false;
    ship.MissionTag = 0;
    ship.Order = FreeFlightOrder;
    ship.TacticalOrder = NoTacticalOrder;
    ship.HailCountdown = 0;
    ship.WillHail = Random(3) != 0;  // two ships in three will hail
    ship.SetSpeed = ship.Speed = static_cast<uint8_t>(ship.MaxSpeed / 2);
    ship.ShieldRegenCounter = 0;
    ship.MoveCounter = 1;
    ship.Spin = -100;
    ship.SpinStep = 0;
    ship.Target = NoTarget;
    ship.TacticalTarget = NoTarget;
    ship.TargetIsFighter = false;
    ship.TacticalTargetIsFighter = false;
    ship.X = x;
    ship.Y = y;
    ship.GridX = static_cast<uint16_t>(x / 40);
    ship.GridY = static_cast<uint16_t>(y / 40);
    ship.WaypointX = x;
    ship.WaypointY = y;
    ship.GuardRadius = NoShip;
    ship.PilotAboard = true;
}

void FitCapitalGun(CapitalRecord& ship, int mount, int slot, uint8_t gun, uint8_t boost, uint8_t cooler) {
    ship.GunType[mount][slot] = gun;
    ship.GunBoost[mount][slot] = boost;
    ship.GunCooler[mount][slot] = cooler;
}

// Puts guns into consecutive slots of a mount; only the gun types change.
void FitCapitalGuns(CapitalRecord& ship, int mount, int firstSlot, std::initializer_list<uint8_t> guns) {
    int slot = firstSlot;
    for (uint8_t gun : guns) ship.GunType[mount][slot++] = gun;
}

// The forward guns of a fully armed 201 and the boosted, cooled turret laser of a 202.
void Fit201FullArmament(CapitalRecord& ship) { FitCapitalGuns(ship, 1, 2, {GunMes, GunPar, GunMes}); }
void Fit202TurretLaser(CapitalRecord& ship, int mount) { FitCapitalGun(ship, mount, 3, GunLas, 3, 3); }

// The mount guns of a capital class; 201, 202 and 205 draw theirs.
void ArmCapitalShip(CapitalRecord& ship, uint8_t shipClass) {
    switch (shipClass) {
    case 201:
        if (Random(2) == 0) Fit201FullArmament(ship);
        else FitCapitalGuns(ship, 1, 2, {GunMas, GunNeu, GunMas});
        break;
    case 202:
        FitCapitalGuns(ship, 1, 3, {GunMas});
        Fit202TurretLaser(ship, 2);
        if (Random(3) != 0) {
            Fit202TurretLaser(ship, 3);
            Fit202TurretLaser(ship, 4);
        }
        break;
    case 203:
        FitCapitalGuns(ship, 1, 1, {GunLas, GunMas, GunLas, GunMas, GunLas});
        FitCapitalGuns(ship, 2, 2, {GunNeu, GunMas, GunNeu});
        FitCapitalGuns(ship, 3, 2, {GunMes, GunPar, GunMes});
        FitCapitalGuns(ship, 4, 2, {GunMes, GunPar, GunMes});
        break;
    case 204:
        FitCapitalGuns(ship, 1, 1, {GunMes, GunLas, GunPar, GunLas, GunMes});
        FitCapitalGuns(ship, 2, 2, {GunMes});
        FitCapitalGuns(ship, 2, 4, {GunMes});
        FitCapitalGuns(ship, 3, 2, {GunNeu, GunLas, GunNeu});
        FitCapitalGuns(ship, 4, 2, {GunNeu, GunLas, GunNeu});
        break;
    case 205:
        FitCapitalGuns(ship, 1, 2, {GunMes, GunNeu, GunMes});
        if (Random(5) != 0) FitCapitalGuns(ship, 2, 3, {GunMes});
        if (Random(3) != 0) {
            FitCapitalGuns(ship, 3, 3, {GunMas});
            FitCapitalGuns(ship, 4, 3, {GunMas});
        }
        break;
    default: break;
    }
}

// A damage percent as a byte; stored values never pass 100.
uint8_t DamagePercent(uint16_t value) { return static_cast<uint8_t>(std::min<uint16_t>(value, 100)); }

// Damage parts 1..16: shields and armour lose the stored points
// (never below 0), components take the stored percent.
template <typename Ship>
bool ApplyHullDamage(Ship& ship, uint8_t part, uint16_t value) {
    if (part >= 1 && part <= 4) {
        ship.Shield[part] = static_cast<uint16_t>(ship.MaxShield - std::min(value, ship.MaxShield));
    } else if (part >= 5 && part <= 8) {
        uint16_t full = ship.MaxArmour[part - 4];
        ship.Armour[part - 4] = static_cast<uint16_t>(full - std::min(value, full));
    } else if (part >= 9 && part <= 16) {
        ship.ComponentDamage[part - 8] = DamagePercent(value);
    } else {
        return false;
    }
    return true;
}

// A launcher or gun at 100 is gone; below that it keeps working damaged.
void SetWeaponDamage(uint8_t& type, uint8_t& damage, uint16_t value) {
    if (value == 100) type = 0;
    else damage = DamagePercent(value);
}

void ApplyFighterDamage(FighterRecord& ship, uint8_t part, uint16_t value) {
    if (ApplyHullDamage(ship, part, value)) return;
    if (part == 17) SetWeaponDamage(ship.MissileType, ship.LauncherDamage, value);
    if (part == 19 || part == 20) SetWeaponDamage(ship.GunType[part - 18], ship.GunDamage[part - 18], value);
}

void ApplyCapitalDamage(CapitalRecord& ship, uint8_t part, uint16_t value) {
    if (ApplyHullDamage(ship, part, value)) return;
    if (part == 17 || part == 18) {
        SetWeaponDamage(ship.MissileType[part - 16], ship.LauncherDamage[part - 16], value);
    } else if (part >= 19 && part <= 38) {
        int mount = (part - 19) / 5 + 1;
        int slot = (part - 19) % 5 + 1;
        SetWeaponDamage(ship.GunType[mount][slot], ship.GunDamage[mount][slot], value);
    }
}

template <typename Ship>
void RaisePilotToTopGrade(Ship& ship) {
    ship.AiLevel = 3;
    ship.AiStyle = 3;
    ship.EcmLevel = 3;
}

}  // namespace

bool BuildFighter(uint16_t slot, uint8_t shipClass, uint16_t x, uint16_t y) {
    const FighterClassRow* row = FighterClassOf(shipClass);
    if (!Fighters.Holds(slot) || row == nullptr) return false;
    FighterRecord& ship = Fighters[slot];

    ResetCommonFields(ship, row->Fanatic);
    ship.MissileType = 0;
    ship.GunType.Fill(0);
    ship.GunBoost.Fill(0);
    ship.GunCooler.Fill(0);
    ship.GunDamage.Fill(0);
    ship.TurretFacing = 15;
    ship.DisabledDuration = 100;

    TakeClassValues(ship, *row);
    ship.Glyph = row->Glyph;
    for (int gun = 1; gun <= 2; gun++) {
        ship.GunType[gun] = row->Guns[gun - 1].Type;
        ship.GunBoost[gun] = row->Guns[gun - 1].Boost;
        ship.GunCooler[gun] = row->Guns[gun - 1].Cooler;
    }
    // The player's hulls keep the missiles and attitude the slot held.
    if (shipClass > 20) {
        ship.MissileType = row->MissileType;
        ship.MissileCount = row->MissileCount;
    }

    StartFlying(ship, x, y);
    ship.LauncherReload = ReadyLauncher;
    AddToProximityGrid(slot, ship.GridX, ship.GridY, true);
    ship.LauncherDamage = 0;
    ship.DisabledTimer = ship.DisabledDuration;  // starts not disabled, its timer full
    return true;
}

bool BuildCapitalShip(uint16_t slot, uint8_t shipClass, uint16_t x, uint16_t y) {
    const CapitalClassRow* row = CapitalClassOf(shipClass);
    if (!Capitals.Holds(slot) || row == nullptr) return false;
    CapitalRecord& ship = Capitals[slot];

    ResetCommonFields(ship, row->Fanatic);
    for (auto* guns : {&ship.GunType, &ship.GunBoost, &ship.GunCooler, &ship.GunDamage})
        for (auto& mount : *guns) mount.Fill(0);
    ship.MissileType.Fill(0);
    ship.TurretFacing = {15, 8, 22};

    TakeClassValues(ship, *row);
    ship.LargeHull = row->LargeHull;
    for (int line = 1; line <= 5; line++) ship.Shape[line] = row->Shape[line - 1];
    ArmCapitalShip(ship, shipClass);
    ship.MissileType.Fill(row->MissileType);
    ship.MissileCount = row->MissileCount;

    StartFlying(ship, x, y);
    ship.LauncherReload.Fill(ReadyLauncher);
    ship.LauncherDamage.Fill(0);
    ship.ShipClass = shipClass;
    AddToProximityGrid(slot, ship.GridX, ship.GridY, false);
    ship.DisabledTimer = ship.DisabledDuration;
    return true;
}

namespace {

// The first inactive computer slot 1..count - 1 a new ship may take: one of no
// fleet, or one that flew a formation slot. Inactive slots of other fleet ships
// keep their fleet bookkeeping and are not reused.
template <typename Table>
uint16_t FirstReusableSlot(const Table& table, uint16_t count) {
    for (uint16_t slot = 1; slot < count; slot++) {
        const auto& ship = table[slot];
        if (ship.Active) continue;
        uint8_t order = OrderCode(ship.Order);
        if (ship.FleetIndex == NoFleet || IsFighterFormationOrder(order)) return slot;
    }
    return NoShip;
}

// A slot at the end of the table, or NoShip when the table is full: a full
// table never hands out a slot that holds a live ship.
uint16_t GrowTable(uint16_t& count, uint16_t cap) {
    if (count >= cap) return NoShip;
    count++;
    return static_cast<uint16_t>(count - 1);
}

}  // namespace

uint16_t AllocFighterSlot() {
    if (FighterCount <= 1) {
        // Slot 0 of Fighters is not the player's when he flies a capital ship.
        if (FighterCount == 0 && !PlayerShipIsFighter()) Fighters[0].Active = false;
        FighterCount = 2;
        return 1;
    }
    uint16_t slot = FirstReusableSlot(Fighters, FighterCount);
    return slot != NoShip ? slot : GrowTable(FighterCount, 999);
}

uint16_t AllocCapitalSlot() {
    if (CapitalCount <= 1) {
        if (PlayerShipIsFighter()) Capitals[0].Active = false;
        CapitalCount = 2;
        return 1;
    }
    uint16_t slot = FirstReusableSlot(Capitals, CapitalCount);
    return slot != NoShip ? slot : GrowTable(CapitalCount, 499);
}

bool ApplyFleetShipDamage(bool isFighter, uint16_t slot) {
    if (isFighter ? !Fighters.Holds(slot) : !Capitals.Holds(slot)) return false;
    uint16_t fleet = isFighter ? Fighters[slot].FleetIndex : Capitals[slot].FleetIndex;
    uint16_t index = isFighter ? Fighters[slot].FleetShipIndex : Capitals[slot].FleetShipIndex;
    const ShipRecord* stored = StoredFleetShip(fleet, index);
    if (stored == nullptr) return false;
    size_t entries = std::min<size_t>(stored->DamageCount, stored->Damage.size());
    for (size_t i = 0; i < entries; i++) {
        const DamageRecord& damage = stored->Damage[i];
        if (isFighter) ApplyFighterDamage(Fighters[slot], damage.Part, damage.Value);
        else ApplyCapitalDamage(Capitals[slot], damage.Part, damage.Value);
    }
    return true;
}

void UpgradeFleetShip(bool isFighter, uint16_t slot) {
    if (isFighter) {
        if (!Fighters.Holds(slot)) return;
        FighterRecord& ship = Fighters[slot];
        RaisePilotToTopGrade(ship);
        for (int gun = 1; gun <= 2; gun++)
            if (ship.GunType[gun] != 0) ship.GunBoost[gun] = 3;
        return;
    }
    if (!Capitals.Holds(slot)) return;
    CapitalRecord& ship = Capitals[slot];
    switch (ship.ShipClass) {
    case 201: Fit201FullArmament(ship); break;
    case 202:
        for (int mount : {3, 4}) {
            ship.GunType[mount][3] = GunLas;
            ship.GunCooler[mount][3] = 3;
        }
        break;
    case 205:
        FitCapitalGuns(ship, 2, 3, {GunMes});
        FitCapitalGuns(ship, 3, 3, {GunMas});
        FitCapitalGuns(ship, 4, 3, {GunMas});
        break;
    default: break;
    }
    RaisePilotToTopGrade(ship);
    for (int mount = 1; mount <= 4; mount++)
        for (int gunSlot = 1; gunSlot <= 5; gunSlot++)
            if (ship.GunType[mount][gunSlot] != 0) ship.GunBoost[mount][gunSlot] = 3;
}
