#include "world/shipclasses.h"

#include <algorithm>
#include <initializer_list>

#include "space/proximitygrid.h"
#include "space/ships.h"
#include "world/credits.h"
#include "world/fleetrecords.h"
#include "world/playerstate.h"
#include "world/random.h"
#include "world/spaceweapons.h"

namespace {

// The factions a class does not fight, one bit per faction 0..7.
constexpr uint8_t PeaceBits(std::initializer_list<int> factions) {
    uint8_t bits = 0;
    for (int f : factions) bits = static_cast<uint8_t>(bits | (1 << f));
    return bits;
}
constexpr uint8_t PeaceAll = 0xFF;
constexpr uint8_t PeaceLawful = PeaceBits({0, 3, 4, 6, 7});  // government, merchants, hunters, militia

struct GunFit {
    uint8_t Type = 0;
    uint8_t Boost = 0;
    uint8_t Cooler = 0;
};

struct FighterClassRow {
    uint8_t Class;
    const char* Name;
    uint8_t Faction;
    uint8_t Glyph;
    uint8_t Colour;
    uint8_t MaxSpeed, AfterburnerSpeed, AccelerationDelay, TurnDelay;
    uint16_t Armour[4];  // front, right, rear, left
    uint16_t Shield;
    uint16_t DisabledDuration;
    GunFit Guns[2];
    uint8_t MissileType, MissileCount;
    uint8_t PeacefulTo;
    bool Fanatic;
};

constexpr GunFit None{};
constexpr GunFit Las{GunLas}, Mas{GunMas}, Mes{GunMes}, Neu{GunNeu}, Par{GunPar};

const FighterClassRow FighterClasses[] = {
    {1, "Tessarn", 0, 35, 2, 30, 60, 2, 5, {100, 80, 100, 80}, 100, 100, {None, None}, 0, 0, PeaceAll, false},
    {2, "Vorkal", 0, 77, 2, 45, 90, 1, 5, {140, 90, 120, 90}, 150, 100, {None, None}, 0, 0, PeaceAll, false},
    {3, "Melquor", 0, 79, 2, 35, 80, 2, 6, {480, 350, 500, 350}, 400, 150, {None, None}, 0, 0, PeaceAll, false},
    {4, "Stradent", 0, 88, 2, 30, 75, 3, 6, {250, 175, 200, 175}, 200, 100, {None, None}, 0, 0, PeaceAll, false},
    {5, "Pellamy", 0, 15, 2, 30, 50, 3, 8, {275, 200, 300, 200}, 350, 150, {None, None}, 0, 0, PeaceAll, false},
    {6, "Corvantis", 0, 4, 2, 50, 90, 1, 4, {200, 150, 150, 150}, 300, 100, {None, None}, 0, 0, PeaceAll, false},
    {21, "Skerrit", 1, 86, 4, 40, 90, 2, 4, {70, 50, 60, 50}, 100, 100, {Par, None}, MissileHeat, 2,
     PeaceBits({0, 1}), false},
    {41, "Zhevrak", 2, 67, 14, 45, 90, 2, 5, {150, 135, 120, 135}, 200, 100, {Las, None}, MissileDumb, 3,
     PeaceBits({0, 2}), true},
    {42, "Mardulk", 2, 68, 14, 45, 75, 3, 5, {175, 150, 175, 150}, 150, 200, {Neu, Mes}, MissileForf, 5,
     PeaceBits({0, 2}), true},
    {61, "Halvbrand", 3, 56, 9, 35, 35, 3, 6, {150, 130, 150, 130}, 180, 200, {{GunNeu, 1, 2}, {GunMas, 2, 2}},
     MissileForf, 4, PeaceLawful, false},
    {62, "Fennick", 3, 73, 9, 50, 90, 2, 4, {90, 70, 80, 70}, 100, 100, {Mas, None}, MissileDumb, 2, PeaceLawful, false},
    {63, "Arrowen", 3, 71, 9, 40, 90, 3, 5, {140, 80, 100, 80}, 130, 150, {Par, None}, MissileTorp, 8, PeaceLawful,
     false},
    {81, "Tessarn", 4, 35, 7, 30, 60, 2, 5, {100, 80, 100, 80}, 100, 100, {Mas, None}, MissileDumb, 3, PeaceLawful,
     false},
    {82, "Stradent", 4, 88, 7, 30, 75, 3, 6, {250, 175, 200, 175}, 200, 100, {Mas, Las}, MissileHeat, 3, PeaceLawful,
     false},
    {83, "Pellamy", 4, 15, 7, 30, 50, 3, 8, {275, 200, 300, 200}, 350, 150, {{GunMes, 1, 0}, {GunLas, 0, 1}},
     MissileForf, 4, PeaceLawful, false},
    {101, "Skerrit", 5, 86, 5, 40, 90, 2, 4, {70, 50, 60, 50}, 150, 100, {Las, None}, MissileDumb, 1,
     PeaceBits({0, 5}), true},
    {121, "Vorkal", 6, 77, 3, 45, 90, 1, 4, {140, 90, 120, 90}, 150, 100, {Mes, None}, MissileHeat, 4, PeaceLawful,
     false},
    {122, "Melquor", 6, 79, 3, 35, 80, 2, 6, {480, 350, 500, 350}, 400, 150, {Mas, Las}, MissileHeat, 3, PeaceLawful,
     false},
    {123, "Corvantis", 6, 4, 3, 50, 90, 1, 4, {200, 150, 150, 150}, 300, 100, {Par, None}, MissileForf, 4,
     PeaceLawful, false},
    {141, "Skerrit", 7, 86, 15, 40, 90, 2, 4, {80, 60, 70, 60}, 150, 100, {Par, None}, MissileDumb, 2, PeaceLawful,
     false},
    {142, "Arrowen", 7, 71, 15, 40, 90, 3, 5, {140, 80, 100, 80}, 130, 150, {Par, None}, MissileHeat, 6, PeaceLawful,
     false},
};

struct CapitalClassRow {
    uint8_t Class;
    const char* Name;
    uint8_t Faction;
    uint8_t Colour;
    bool LargeHull;
    uint8_t MaxSpeed, AfterburnerSpeed, AccelerationDelay, TurnDelay;
    uint16_t Armour[4];
    uint16_t Shield;
    uint16_t DisabledDuration;
    uint8_t MissileType, MissileCount;  // both launchers
    uint8_t PeacefulTo;
    bool Fanatic;
    const char* Shape[5];
};

const CapitalClassRow CapitalClasses[] = {
    {201, "Tovallis", 6, 3, false, 60, 90, 6, 5, {300, 300, 300, 300}, 600, 600, MissileDumb, 8,
     PeaceBits({0, 1, 3, 4, 6, 7}), false, {"     ", "  A  ", " <0> ", "  V  ", "     "}},
    {202, "Hauldren", 4, 7, false, 25, 25, 15, 30, {350, 280, 350, 280}, 500, 800, MissileForf, 4, PeaceLawful, false,
     {"     ", " (8) ", " 8X8 ", " (8) ", "     "}},
    {203, "Sennabar", 3, 9, true, 18, 18, 10, 25, {2000, 2000, 2000, 2000}, 1500, 2000, MissileTorp, 8, PeaceLawful,
     false, {" dMb ", "dMMMb", "))|((", "VMMMV", " VMV "}},
    {204, "Ruvokh", 2, 14, true, 18, 18, 10, 25, {2000, 2000, 2000, 2000}, 1500, 2200, MissileTorp, 8,
     PeaceBits({0, 2}), true, {"  A  ", " <M> ", "(MMM)", " <M> ", "  V  "}},
    {205, "Calvarel", 6, 3, false, 40, 70, 15, 8, {450, 450, 450, 450}, 600, 800, MissileForf, 6,
     PeaceBits({0, 1, 3, 4, 6, 7}), false, {"     ", " {A} ", " 000 ", " {V} ", "     "}},
};

const FighterClassRow* FighterClassOf(uint8_t shipClass) {
    for (const FighterClassRow& row : FighterClasses)
        if (row.Class == shipClass) return &row;
    return nullptr;
}

const CapitalClassRow* CapitalClassOf(uint8_t shipClass) {
    for (const CapitalClassRow& row : CapitalClasses)
        if (row.Class == shipClass) return &row;
    return nullptr;
}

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
    ship.Order = 1;
    ship.TacticalOrder = 0;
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
void DamageWeapon(uint8_t& type, uint8_t& damage, uint16_t value) {
    if (value == 100) type = 0;
    else damage = DamagePercent(value);
}

void ApplyFighterDamage(FighterRecord& ship, uint8_t part, uint16_t value) {
    if (ApplyHullDamage(ship, part, value)) return;
    if (part == 17) DamageWeapon(ship.MissileType, ship.LauncherDamage, value);
    if (part == 19 || part == 20) DamageWeapon(ship.GunType[part - 18], ship.GunDamage[part - 18], value);
}

void ApplyCapitalDamage(CapitalRecord& ship, uint8_t part, uint16_t value) {
    if (ApplyHullDamage(ship, part, value)) return;
    if (part == 17 || part == 18) {
        DamageWeapon(ship.MissileType[part - 16], ship.LauncherDamage[part - 16], value);
    } else if (part >= 19 && part <= 38) {
        int mount = (part - 19) / 5 + 1;
        int slot = (part - 19) % 5 + 1;
        DamageWeapon(ship.GunType[mount][slot], ship.GunDamage[mount][slot], value);
    }
}

template <typename Ship>
void RaisePilotToTopGrade(Ship& ship) {
    ship.AiLevel = 3;
    ship.AiStyle = 3;
    ship.EcmLevel = 3;
}

}  // namespace

uint8_t ShipClassMaxSpeed(uint8_t shipClass) {
    if (const FighterClassRow* row = FighterClassOf(shipClass)) return row->MaxSpeed;
    if (const CapitalClassRow* row = CapitalClassOf(shipClass)) return row->MaxSpeed;
    return 0;
}

bool IsFighterClass(uint8_t shipClass) { return FighterClassOf(shipClass) != nullptr; }
bool IsCapitalClass(uint8_t shipClass) { return CapitalClassOf(shipClass) != nullptr; }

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
    ship.LauncherReload = 250;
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
    ship.LauncherReload.Fill(250);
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
        if (ship.FleetIndex == NoFleet || (order >= 7 && order <= 14)) return slot;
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
        if (FighterCount == 0 && PlayerShipType > 200) Fighters[0].Active = false;
        FighterCount = 2;
        return 1;
    }
    uint16_t slot = FirstReusableSlot(Fighters, FighterCount);
    return slot != NoShip ? slot : GrowTable(FighterCount, 999);
}

uint16_t AllocCapitalSlot() {
    if (CapitalCount <= 1) {
        if (PlayerShipType < FirstCapitalClass) Capitals[0].Active = false;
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
