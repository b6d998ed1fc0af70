/*
 * Turns a quest's ship records (QuestShips) into live ships in the current system. SpawnQuestShip
 * maps the record's type keyword and faction to a hull class. It gives the record a position if it
 * lacks one, writing it back, then builds a fighter or capital ship in a newly allocated slot.
 * Only if the build succeeds does Fit apply, in order, the quest tag, faction, name, attitude,
 * order, armour and shield multipliers, missiles and AI levels, guns and the crew check, all read
 * from that one record. SpawnSystemQuestShips runs this for each active non-template record whose
 * system matches.
 */
#include "space/questships.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/random.h"
#include "space/shipbuilding.h"
#include "space/spacescene.h"
#include "world/credits.h"
#include "world/questrecords.h"
#include "world/shipclasses.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"

namespace {

// Radius, in map cells, of the circle on which a ship placed near the player arrives.
constexpr int ArrivalCircle = 150;  // just beyond the short radars

// Maps a quest TYPE keyword to a ship class for the keywords whose class does not depend on
// faction; QuestShipClass handles the two that do before searching this table.
struct QuestShipTypeRow {
    const char* Type;
    uint8_t Class;
};
constexpr QuestShipTypeRow QuestTypes[] = {
    {"HALVBRAND", 61}, {"CORVANTIS", 123}, {"VORKAL", 121},  {"ZHEVRAK", 41},   {"HAULDREN", 202},
    {"STRADENT", 82},  {"MARDULK", 42},    {"RUVOKH", 204},  {"CALVAREL", 205}, {"MELQUOR", 122},
    {"SENNABAR", 203}, {"TOVALLIS", 201},  {"FENNICK", 62},  {"TESSARN", 81},   {"PELLAMY", 83},
};

// Clamps to 1..65535 so a written coordinate is never 0, which PlaceQuestShip reads as no
// position.
uint16_t OnMap(int v) { return static_cast<uint16_t>(std::clamp(v, 1, 65535)); }

// A place for a ship the scene gave no position: on the circle around the
// player, or by its nav point. Written back, so that it comes again there.
// False when there is no place to be had (a system that is none).
bool PlaceQuestShip(QuestShipRecord& q, uint8_t system, bool nearPlayer) {
    // A record with both coordinates set keeps its place in either mode.
    if (q.X != 0 && q.Y != 0) return true;
    if (nearPlayer) {
        // The x offset is drawn across the circle's width and y is then put on the circle itself:
        // a draw of 60 gives x = player + 90, dx = 90, h = trunc(sqrt(22500 - 8100)) = 120, so y
        // lands 120 cells above or below the player by a coin flip.
        int x = PlayerSpaceX + ArrivalCircle - Random(2 * ArrivalCircle);
        int dx = std::abs(x - PlayerSpaceX);
        int h = static_cast<int>(std::trunc(std::sqrt(static_cast<double>(ArrivalCircle * ArrivalCircle - dx * dx))));
        int y = Random(2) == 0 ? PlayerSpaceY - h : PlayerSpaceY + h;
        q.X = OnMap(x);
        q.Y = OnMap(y);
        return true;
    }
    // In nav mode a single non-zero coordinate is enough to keep the record's place.
    if (q.X != 0 || q.Y != 0) return true;
    if (system < 1 || system > SystemCount) return false;
    // A nav point the system does not have reads as its first.
    LookUpUniverse(system, q.NavPoint);
    if (q.NavPoint < 1 || q.NavPoint > UniverseNavCount) LookUpUniverse(system, 1);
    // Scatters up to 40 cells either way around the nav point position that LookUpUniverse filled
    // in.
    q.X = OnMap(UniverseNavX + 40 - Random(80));
    q.Y = OnMap(UniverseNavY + 40 - Random(80));
    return true;
}

// Orders whose Target is a ship slot, as opposed to nav-aimed orders whose Target is a nav point
// number.
constexpr bool IsShipAimedOrder(unsigned order) {
    return order == AttackOrder || IsFighterFormationOrder(order) || IsDockingOrder(order) ||
           IsWideFormationOrder(order);
}
constexpr bool IsNavAimedOrder(unsigned order) {
    return order == MoveToOrder || order == JumpOutOrder || order == LandOrder ||
           (order >= MoveToNoEngageOrder && order <= LandNoEngageOrder);
}

// The first other live ship by that (upper-case) name: Fighters before Capitals.
template <typename Ship>
bool AimAtShipNamed(Ship& s, uint16_t self, const std::string& name) {
    // Slot 0 is never searched, and each loop is bounded by both the live count and the table
    // size; a ship skips only its own slot in its own table, so a fighter may still aim at a
    // capital with the same index.
    for (uint16_t i = 1; i < FighterCount && i < FighterSlots; i++) {
        if (IsFighterRecord<Ship> && i == self) continue;
        if (Fighters[i].Active && UpperCaseText(Fighters[i].Name) == name) {
            s.Target = i;
            s.TargetIsFighter = true;
            return true;
        }
    }
    for (uint16_t i = 1; i < CapitalCount && i < CapitalSlots; i++) {
        if (IsCapitalRecord<Ship> && i == self) continue;
        if (Capitals[i].Active && UpperCaseText(Capitals[i].Name) == name) {
            s.Target = i;
            s.TargetIsFighter = false;
            return true;
        }
    }
    return false;
}

// The nav point an order names: 1..NavPointCount, else none (0).
uint16_t NavPointNamed(const std::string& text) {
    char* end = nullptr;
    long n = std::strtol(text.c_str(), &end, 10);
    // Text that is not a number parses as 0 and so reads as none, as does any number beyond the
    // system's nav points or the table's capacity.
    return n >= 1 && n <= NavPointCount && n <= MaxNavPoints ? static_cast<uint16_t>(n) : 0;
}

template <typename Ship>
void GiveOrder(Ship& s, uint16_t self, const QuestShipRecord& q) {
    // Only a record with a real order and a named target overrides the built ship's order; any
    // other order except Stop leaves the order the builder gave.
    if (q.Order != FreeFlightOrder && !q.OrderTarget.empty()) {
        s.Order = q.Order;
        // Default target, kept by nav-aimed orders whose text names no valid nav point and by
        // orders of neither kind.
        s.Target = 1;
        if (IsShipAimedOrder(q.Order)) {
            s.Target = 0;
            // PLAYER leaves Target at 0, a slot AimAtShipNamed never returns, with the table flag
            // of the player's own ship kind; a name matching no live ship drops the order to free
            // flight.
            if (q.OrderTarget == "PLAYER")
                s.TargetIsFighter = PlayerShipIsFighter();
            else if (!AimAtShipNamed(s, self, q.OrderTarget))
                s.Order = FreeFlightOrder;
        } else if (IsNavAimedOrder(q.Order)) {
            if (uint16_t nav = NavPointNamed(q.OrderTarget); nav != 0) s.Target = nav;
        }
        return;
    }
    // A Stop with no target also zeroes both speeds, so the ship stands still from its first
    // frame.
    if (q.Order == StopOrder) {
        s.Order = StopOrder;
        s.Speed = 0;
        s.SetSpeed = 0;
    }
}

// The product is taken in int, then capped: 20000 × 4 = 80000 becomes 65535 instead of wrapping.
uint16_t Times(uint16_t value, uint8_t factor) { return static_cast<uint16_t>(std::min(value * factor, 65535)); }

template <typename Ship>
void Harden(Ship& s, const QuestShipRecord& q) {
    // Multipliers outside 2..5, including 0 and 1, leave the hull's values untouched; current and
    // maximum armour are scaled together so each side keeps its fraction.
    if (q.Armour >= 2 && q.Armour <= 5)
        for (int side = 1; side <= 4; side++) {
            s.MaxArmour[side] = Times(s.MaxArmour[side], q.Armour);
            s.Armour[side] = Times(s.Armour[side], q.Armour);
        }
    if (q.Shields >= 2 && q.Shields <= 5) {
        s.MaxShield = Times(s.MaxShield, q.Shields);
        for (int side = 1; side <= 4; side++) s.Shield[side] = Times(s.Shield[side], q.Shields);
    }
}

template <typename Ship>
void Equip(Ship& s, const QuestShipRecord& q) {
    s.EcmLevel = q.Ecm;
    s.AiLevel = q.Experience;
    s.AiStyle = q.Morale;
    // Missile counts above 10 are ignored; a missile type outside 1..4 skips only the type, since
    // the other fields are already set.
    if (q.MissileAmount < 11) s.MissileCount = q.MissileAmount;
    if (q.MissileType < 1 || q.MissileType > 4) return;
    // A fighter has one missile type, while a capital's launcher array takes the type in every
    // entry.
    if constexpr (IsFighterRecord<Ship>)
        s.MissileType = q.MissileType;
    else
        s.MissileType.Fill(q.MissileType);
}

// A fighter's forward gun (slot 1) or rear turret (slot 2).
void ArmFighterSlot(FighterRecord& s, int slot, uint8_t gun, uint8_t boost, uint8_t cooler) {
    // Gun types of 10 and above keep the hull's gun; boost and cooler are written only as a pair,
    // when both are below 4.
    if (gun < 10) s.GunType[slot] = gun;
    if (boost < 4 && cooler < 4) {
        s.GunBoost[slot] = boost;
        s.GunCooler[slot] = cooler;
    }
}

// One field of a capital ship's mount: every slot that has a value of it, and slot 3.
void ArmMountField(MountGunBytes& field, int mount, uint8_t value) {
    // Slot 3 is always written, other slots only where the hull already has a non-zero value, so a
    // quest adds no guns the mount lacks; a value of 10 or above leaves the whole field alone.
    if (value >= 10) return;
    for (int slot = 1; slot <= 5; slot++)
        if (slot == 3 || field[mount][slot] > 0) field[mount][slot] = value;
}

void ArmCapital(CapitalRecord& s, const QuestShipRecord& q) {
    // Mounts 1..4 take the forward gun and the rear, right and left turrets, read from the 0-based
    // array.
    struct Mount {
        uint8_t Gun, Boost, Cooler;
    } mounts[4] = {{q.Gun, q.GunBoost, q.GunCooler},
                   {q.TurretRear, q.TurretRearBoost, q.TurretRearCooler},
                   {q.TurretRight, q.TurretRightBoost, q.TurretRightCooler},
                   {q.TurretLeft, q.TurretLeftBoost, q.TurretLeftCooler}};
    for (int m = 1; m <= 4; m++) {
        ArmMountField(s.GunType, m, mounts[m - 1].Gun);
        ArmMountField(s.GunBoost, m, mounts[m - 1].Boost);
        ArmMountField(s.GunCooler, m, mounts[m - 1].Cooler);
    }
}

// A quest person living aboard, able to fly it.
bool QuestPilotAboard(const std::string& shipName) {
    std::string name = UpperCaseText(shipName);
    for (int i = 1; i <= QuestCharacterSlots; i++) {
        const QuestCharacterRecord& c = QuestCharacters[i];
        // Skips inactive persons, those whose home is a base, templates, and factions outside
        // 1..7.
        if (!c.Active || c.HomeIsBase || c.Template != 0 || c.Faction < 1 || c.Faction > 7) continue;
        // A person this far blinded, unconscious or stunned cannot fly.
        if (c.Blinded >= 91 || c.Unconscious >= 51 || c.Stunned >= 91) continue;
        if (UpperCaseText(c.HomeName) == name) return true;
    }
    return false;
}

// A ship with no crew of its own flies only with a quest pilot aboard; else it drifts.
template <typename Ship>
void Crew(Ship& s, const QuestShipRecord& q) {
    // A non-zero SpawnCharacters means the ship brings its own crew, and PilotAboard is left
    // unset.
    if (q.SpawnCharacters != 0) return;
    s.PilotAboard = QuestPilotAboard(s.Name);
    if (s.PilotAboard) return;
    s.Speed = 0;
    s.SetSpeed = 0;
}

template <typename Ship>
void Fit(Ship& s, uint16_t slot, uint8_t number, const QuestShipRecord& q) {
    // The tag is the quest's ship number offset by QuestShipTagBase, so ship 7 is found under base
    // + 7.
    s.MissionTag = static_cast<uint8_t>(QuestShipTagBase + number);
    SetShipFaction(slot, q.Faction, IsFighterRecord<Ship>);
    if (!q.ShipName.empty()) s.Name = q.ShipName.substr(0, ShipNameLength);
    // 255 means no attitude was given; other values are shifted by 125, so 130 becomes +5 and 0
    // becomes −125.
    if (q.Attitude != 255) s.Attitude = static_cast<int8_t>(q.Attitude - 125);
    GiveOrder(s, slot, q);
    Harden(s, q);
    Equip(s, q);
    if constexpr (IsFighterRecord<Ship>) {
        ArmFighterSlot(s, 1, q.Gun, q.GunBoost, q.GunCooler);
        ArmFighterSlot(s, 2, q.TurretRear, q.TurretRearBoost, q.TurretRearCooler);
    } else {
        ArmCapital(s, q);
    }
    // Runs after the name is set, since the pilot lookup matches against s.Name.
    Crew(s, q);
}

}  // namespace

uint8_t QuestShipClass(const std::string& type, uint8_t faction) {
    // Two keywords give a class by faction: ARROWEN depends on Vessari, SKERRIT on Pirate and
    // Kelvite; everything else comes from the table, and an unknown keyword gives 0.
    if (type == "ARROWEN") return faction == VessariFaction ? 63 : 142;
    if (type == "SKERRIT") return faction == PirateFaction ? 21 : faction == KelviteFaction ? 101 : 141;
    for (const QuestShipTypeRow& row : QuestTypes)
        if (type == row.Type) return row.Class;
    return 0;
}

void SpawnQuestShip(uint8_t system, uint8_t ship, bool nearPlayer) {
    // Out-of-range ship numbers make nothing.
    if (!QuestShips.Holds(ship)) return;
    QuestShipRecord& q = QuestShips[ship];
    uint8_t shipClass = QuestShipClass(q.ClassName, q.Faction);
    // Placement happens before the build, so the hull is built at the written-back coordinates; an
    // unknown class or a failed placement returns before any slot is allocated.
    if (shipClass == 0 || !PlaceQuestShip(q, system, nearPlayer)) return;
    // The class alone decides which table the ship goes into, and Fit runs only if the build
    // succeeds.
    if (IsFighterHull(shipClass)) {
        uint16_t slot = AllocFighterSlot();
        if (BuildFighter(slot, shipClass, q.X, q.Y)) Fit(Fighters[slot], slot, ship, q);
        return;
    }
    uint16_t slot = AllocCapitalSlot();
    if (BuildCapitalShip(slot, shipClass, q.X, q.Y)) Fit(Capitals[slot], slot, ship, q);
}

void SpawnSystemQuestShips(uint8_t system) {
    for (uint8_t n = 1; n <= QuestShipSlots; n++) {
        const QuestShipRecord& q = QuestShips[n];
        // Templates are skipped, and nearPlayer is false, so positionless ships stand by their nav
        // point.
        if (q.Active && q.System == system && q.Template == 0) SpawnQuestShip(system, n, false);
    }
}
