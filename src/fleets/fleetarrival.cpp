#include "fleets/fleetarrival.h"

#include <algorithm>

#include "fleets/control.h"
#include "fleets/fleetorders.h"
#include "fleets/fleetships.h"
#include "fleets/war.h"
#include "platform/random.h"
#include "world/fleetmarkers.h"
#include "world/fleetrecords.h"
#include "world/geometry.h"
#include "world/shipclasses.h"
#include "world/shipnames.h"
#include "world/ships.h"
#include "world/spaceweapons.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

// After 1000 draws the last word is kept even if a ship of the fleet was built under it.
constexpr int NameDrawLimit = 1000;  // redraws of a name before the last one is kept

size_t ShipsOf(const FleetRecord& f) { return std::min<size_t>(f.ShipCount, f.Ships.size()); }

// A ship needs replacing when it is lost, or when it exists but bears another name, standing in
// for a lost ship.
bool NeedsReplacing(const ShipRecord& s) { return !s.Exists || s.Name != s.OriginalName; }

bool IsWingLeaderOrder(uint8_t order) { return IsWideFormationOrder(order); }

bool AnyOriginalNamed(const FleetRecord& f, const std::string& name) {
    for (size_t i = 0; i < ShipsOf(f); i++)
        if (f.Ships[i].OriginalName == name) return true;
    return false;
}

// A word no ship of the fleet was built under, drawn at most 1000 times.
std::string FreshWord(const FleetRecord& f) {
    std::string word;
    for (int draw = 0; draw < NameDrawLimit; draw++) {
        if (Random(3) == 0)
            RandomAnimalWord(word);
        else
            RandomNounWord(word);
        if (!AnyOriginalNamed(f, word)) break;
    }
    return word;
}

std::string FreshFleetShipName(const FleetRecord& f) {
    std::string name;
    for (int draw = 0; draw < NameDrawLimit; draw++) {
        RandomFleetShipName(name);
        if (!AnyOriginalNamed(f, name)) break;
    }
    return name;
}

// The name a lost leader is rebuilt under: its name with the next numeral, a
// numeral gained, or a fresh word.
std::string SuccessorName(const FleetRecord& f, const std::string& name) {
    size_t blank = name.find(' ');
    bool hasBlank = blank != std::string::npos;
    std::string suffix;
    if (hasBlank)
        for (char c : name.substr(blank + 1))
            if (c != ' ') suffix += c;
    // Either way the numeral route is taken half the time: with a blank a second draw of 0 drops
    // it, and without one a first draw of 0 adds it.
    bool useSuffix = hasBlank;
    if (Random(2) == 0 && !hasBlank)
        useSuffix = true;
    else if (Random(2) == 0)
        useSuffix = false;
    if (useSuffix) {
        // With no blank, or only blanks after it, a first numeral is picked, so "Shaker" becomes
        // "Shaker 2", "Shaker II" or "Shaker Two".
        if (suffix.empty()) {
            static const char* const Firsts[3] = {"2", "II", "Two"};
            suffix = Firsts[Random(3)];
        } else {
            // A suffix the table lacks, such as the "1" of "Alpha 1", yields empty and leads to a
            // fresh word; "Windbreaker 4" becomes "Windbreaker 5".
            suffix = NextNameSuffix(suffix);
            useSuffix = !suffix.empty();
        }
    }
    if (useSuffix) return name.substr(0, blank) + " " + suffix;
    return FreshWord(f);
}

// The names lost ships are rebuilt under: a pirate ship's successor or new
// name, a Vessari leader's successor; the Vessari wings keep their names.
void NameLostShips(FleetRecord& f) {
    for (size_t i = 0; i < ShipsOf(f); i++) {
        ShipRecord& ship = f.Ships[i];
        if (!NeedsReplacing(ship)) continue;
        std::string lost = ship.OriginalName;
        bool taken = false;
        for (size_t j = 0; j < ShipsOf(f); j++) taken = taken || (j != i && f.Ships[j].Exists && f.Ships[j].Name == lost);
        if (taken) continue;
        bool leader = i == 0 || IsWingLeaderOrder(static_cast<uint8_t>(ship.Order));
        std::string name;
        if (f.Faction == PirateFaction)
            name = leader ? SuccessorName(f, lost) : FreshFleetShipName(f);
        else if (f.Faction == VessariFaction && leader)
            name = SuccessorName(f, lost);
        else
            continue;
        // Only lost ships can still bear the old name here, since an existing bearer made this
        // ship skip above.
        for (size_t j = 0; j < ShipsOf(f); j++)
            if (j != i && f.Ships[j].Name == lost) f.Ships[j].Name = name;
        if (ship.Name == lost) ship.Name = name;
        ship.OriginalName = name;
    }
}

// Sums the max shield, the four armour sides, 100 times each fitted gun's hit damage plus 100 per
// boost and cooler, 300 plus missile damage times MissileCount per launcher, and speed and ECM
// terms weighted higher for capitals. A fighter with shield 100, armour 50 a side, one gun of
// damage 5 with boost 1 and speeds 400 and 800 sums 100 + 200 + 600 + 8000 = 8900.
template <typename Ship>
uint32_t LiveValueOf(const Ship& s) {
    constexpr bool fighter = IsFighterRecord<Ship>;
    uint32_t sum = s.MaxShield;
    for (int side = 1; side <= 4; side++) sum += s.MaxArmour[side];
    auto gun = [&](uint8_t type, uint8_t boost, uint8_t cooler) {
        if (type == 0) return;
        sum += 100u * (GunHitDamage.Holds(type) ? GunHitDamage[type] : 0);
        sum += 100u * boost + 100u * cooler;
    };
    auto launcher = [&](uint8_t type) {
        if (type == 0) return;
        sum += 300u + (MissileHitDamage.Holds(type) ? MissileHitDamage[type] : 0) * s.MissileCount;
    };
    if constexpr (fighter) {
        for (int g = 1; g <= 2; g++) gun(s.GunType[g], s.GunBoost[g], s.GunCooler[g]);
        launcher(s.MissileType);
        sum += 10u * std::max(s.MaxSpeed, s.AfterburnerSpeed) + 200u * s.EcmLevel;
    } else {
        for (int m = 1; m <= 4; m++)
            for (int g = 1; g <= 5; g++) gun(s.GunType[m][g], s.GunBoost[m][g], s.GunCooler[m][g]);
        for (int l = 1; l <= 2; l++) launcher(s.MissileType[l]);
        sum += 20u * std::max(s.MaxSpeed, s.AfterburnerSpeed) + 300u * s.EcmLevel;
    }
    return sum;
}

// The live slot of the fleet's ship `index`, NoShip when it is not in space.
template <typename Table>
uint16_t LiveSlotOf(Table& table, uint16_t count, uint16_t fleet, uint16_t index) {
    for (uint16_t s = 1; s < count && table.Holds(s); s++)
        if (table[s].Active && table[s].FleetIndex == fleet && table[s].FleetShipIndex == index) return s;
    return NoShip;
}

struct LiveRef {
    uint16_t Slot = NoShip;
    bool IsFighter = false;
};

// The stored ship's current Class decides which table is searched; a ship missing from the fleet
// gives NoShip.
LiveRef LiveShipOf(uint16_t fleet, uint16_t index) {
    const ShipRecord* stored = StoredFleetShip(fleet, index);
    if (stored == nullptr) return {};
    bool fighter = IsFighterHull(stored->Class);
    return {fighter ? LiveSlotOf(Fighters, FighterCount, fleet, index) : LiveSlotOf(Capitals, CapitalCount, fleet, index),
            fighter};
}

template <typename F>
void ForEachLiveShipOfFleet(uint16_t fleet, F&& f) {
    for (uint16_t s = 1; s < FighterCount && Fighters.Holds(s); s++)
        if (Fighters[s].Active && Fighters[s].FleetIndex == fleet) f(Fighters[s], s, true);
    for (uint16_t s = 1; s < CapitalCount && Capitals.Holds(s); s++)
        if (Capitals[s].Active && Capitals[s].FleetIndex == fleet) f(Capitals[s], s, false);
}

template <typename F>
void WithLive(LiveRef ref, F&& f) {
    if (ref.Slot == NoShip) return;
    if (ref.IsFighter && Fighters.Holds(ref.Slot)) f(Fighters[ref.Slot]);
    if (!ref.IsFighter && Capitals.Holds(ref.Slot)) f(Capitals[ref.Slot]);
}

// The lost ship the stand-in r names: climbed up its formation chain while the
// leader is lost too, at most once per ship so that a ring of leaders ends.
uint16_t PromotedShip(FleetRecord& f, uint16_t r) {
    const ShipRecord& ship = f.Ships[r];
    if (!ship.Exists || ship.Name == ship.OriginalName) return NoFleet;
    uint16_t p = NoFleet;
    for (size_t h = 0; h < ShipsOf(f) && p == NoFleet; h++)
        if (f.Ships[h].OriginalName == ship.Name && !f.Ships[h].Exists) p = static_cast<uint16_t>(h);
    if (p == NoFleet) return p;
    for (size_t step = 0; step < ShipsOf(f); step++) {
        const ShipRecord& at = f.Ships[p];
        if (!IsFormationOrder(at.Order) || at.OrderTarget == 0 || at.OrderTarget > ShipsOf(f)) break;
        uint16_t leader = static_cast<uint16_t>(at.OrderTarget - 1);
        if (f.Ships[leader].Exists) break;
        p = leader;
    }
    return p;
}

// Live: the stand-in of p follows p's leader under p's order, the ships that
// followed the stand-in follow the new ship. The last re-linked ship, if any.
LiveRef RelinkStandIn(uint16_t fleet, uint16_t r, uint16_t p, uint16_t newSlot, bool newIsFighter) {
    const ShipRecord& promoted = Fleets[fleet].Ships[p];
    LiveRef leader = promoted.OrderTarget > 0 ? LiveShipOf(fleet, static_cast<uint16_t>(promoted.OrderTarget - 1)) : LiveRef{};
    int8_t leaderAttitude = 0;
    WithLive(leader, [&](auto& l) { leaderAttitude = l.Attitude; });
    LiveRef last;
    ForEachLiveShipOfFleet(fleet, [&](auto& live, uint16_t slot, bool isFighter) {
        // Every live ship still carrying index r, except the new one, becomes ship p: it takes p's
        // index and order, follows p's leader and, when that leader is live, copies its attitude.
        if (live.FleetShipIndex != r || (slot == newSlot && isFighter == newIsFighter)) return;
        live.FleetShipIndex = p;
        live.Order = static_cast<uint8_t>(promoted.Order);
        live.Target = leader.Slot;
        live.TargetIsFighter = leader.IsFighter;
        if (leader.Slot != NoShip) live.Attitude = leaderAttitude;
        last = {slot, isFighter};
    });
    if (last.Slot == NoShip) return last;
    // Followers of the last re-linked ship now follow the new ship; with several re-linked, only
    // the last one's followers move.
    ForEachLiveShipOfFleet(fleet, [&](auto& live, uint16_t, bool) {
        if (live.Target == last.Slot && live.TargetIsFighter == last.IsFighter) {
            live.Target = newSlot;
            live.TargetIsFighter = newIsFighter;
        }
    });
    return last;
}

template <typename Ship>
void SetJoinWaypoint(Ship& s, uint16_t x, uint16_t y) {
    s.Order = JoinFleetOrder;
    s.WaypointX = x;
    s.WaypointY = y;
}

}  // namespace

// Returns 1 away from any base, 2 at a base of another kind and 3 at one of the faction's own. The
// first nav point within 80 on both axes decides, so a fleet at (1000, 1000) and a nav point at
// (1050, 1100), 100 apart in y, do not match.
uint8_t FleetBaseCategory(uint16_t fleet) {
    if (!IsFleetIndex(fleet)) return 1;
    const FleetRecord& f = Fleets[fleet];
    if (f.System < 1 || f.System > SystemCount) return 1;
    LookUpUniverse(f.System, 1);
    uint8_t count = UniverseNavCount;
    for (uint8_t n = 1; n <= count; n++) {
        LookUpUniverse(f.System, n);
        if (AbsDiff(f.X, UniverseNavX) >= 80 || AbsDiff(f.Y, UniverseNavY) >= 80) continue;
        // A nav point in reach without a base name gives 1 and ends the search, even if a later
        // one has a base.
        if (UniverseBaseName.empty()) return 1;
        return IsFleetOwnBaseKind(f.Faction, UniverseBaseKind) ? 3 : 2;
    }
    return 1;
}

std::string NextNameSuffix(const std::string& suffix) {
    static const char* const Table[][2] = {
        {"2", "3"},       {"3", "4"},       {"4", "5"},     {"5", "6"},     {"6", "7"},     {"7", "8"},
        {"8", "9"},       {"One", "Two"},   {"Two", "Three"}, {"Three", "Four"}, {"Four", "Five"}, {"Five", "Six"},
        {"Six", "Seven"}, {"Seven", "Eight"}, {"Eight", "Nine"}, {"Nine", "Ten"}, {"II", "III"}, {"III", "IV"},
        {"IV", "V"},      {"V", "VI"},      {"VI", "VII"},  {"VII", "VIII"}, {"VIII", "IX"}, {"IIX", "IX"},
        {"IX", "X"},
    };
    // Suffixes missing from the first column, such as "1", "9", "Ten" or "X", return empty.
    for (const auto& row : Table)
        if (suffix == row[0]) return row[1];
    return "";
}

// Queues the first existing damaged ship not yet in a repair slot into the first free slot of 1 to
// 3. It returns true on finding such a ship even with all slots taken, so repeated calls queue
// different ships until none is left.
bool FillRepairSlot(uint16_t fleet) {
    if (!IsFleetIndex(fleet)) return false;
    FleetRecord& f = Fleets[fleet];
    for (size_t i = 0; i < ShipsOf(f); i++) {
        const ShipRecord& s = f.Ships[i];
        if (!s.Exists || s.DamageCount == 0) continue;
        bool underRepair = false;
        for (int k = 1; k <= 3; k++) underRepair = underRepair || f.RepairSlots[k] == i;
        if (underRepair) continue;
        for (int k = 1; k <= 3; k++)
            if (f.RepairSlots[k] == NoFleet) {
                f.RepairSlots[k] = static_cast<uint16_t>(i);
                break;
            }
        return true;
    }
    return false;
}

uint16_t LiveShipValue(uint16_t slot, bool isFighter) {
    uint32_t sum = 0;
    if (isFighter && Fighters.Holds(slot)) sum = LiveValueOf(Fighters[slot]);
    if (!isFighter && Capitals.Holds(slot)) sum = LiveValueOf(Capitals[slot]);
    // A fifth of the sum, capped at 65535, so the 8900 fighter gives 1780.
    return static_cast<uint16_t>(std::min<uint32_t>(sum / 5, 65535));
}

bool StartShipReplacement(uint16_t fleet) {
    if (!IsFleetIndex(fleet)) return false;
    FleetRecord& f = Fleets[fleet];
    // Cleared first so a fleet with nothing to rebuild is left with no RebuildShip.
    f.RebuildShip = NoFleet;
    uint16_t r = NoFleet;
    for (size_t i = 0; i < ShipsOf(f) && r == NoFleet; i++)
        if (NeedsReplacing(f.Ships[i])) r = static_cast<uint16_t>(i);
    if (r == NoFleet) return false;
    f.RebuildShip = r;
    uint8_t category = FleetBaseCategory(fleet);
    // Measured as built: its original class in a scratch slot past the end of its table.
    ShipRecord& ship = f.Ships[r];
    uint8_t savedClass = ship.Class, savedVariant = ship.Variant;
    ship.Class = ship.OriginalClass;
    ship.Variant = ship.OriginalVariant;
    bool isFighter = IsFighterHull(ship.Class);
    uint16_t& count = isFighter ? FighterCount : CapitalCount;
    // The first unused slot, at least 1, is borrowed while count includes it. It is then wiped and
    // count restored. With no room in the table, value stays 0.
    uint16_t saved = count, slot = std::max<uint16_t>(count, 1);
    uint16_t value = 0;
    if (isFighter ? Fighters.Holds(slot) : Capitals.Holds(slot)) {
        count = static_cast<uint16_t>(slot + 1);
        if (MaterialiseFleetShip(fleet, r, slot, false)) value = LiveShipValue(slot, isFighter);
        if (isFighter)
            Fighters[slot] = FighterRecord{};
        else
            Capitals[slot] = CapitalRecord{};
        count = saved;
    }
    ship.Class = savedClass;
    ship.Variant = savedVariant;
    // The countdown is halved at a base of another kind and quartered at the faction's own, so
    // 1780 becomes 890 or 445.
    if (category == 2) value = static_cast<uint16_t>(value / 2);
    if (category == 3) value = static_cast<uint16_t>(value / 4);
    f.RebuildCountdown = value;
    return true;
}

void HandleFleetArrival(uint16_t fleet) {
    if (!IsFleetIndex(fleet)) return;
    {
        FleetRecord& f = Fleets[fleet];
        f.Order = FleetStop;
        f.OrderTarget = 1;
        f.RepairSlots.Fill(NoFleet);
    }
    // The record is looked up again after the sync, and damage is tested only then, so damage
    // taken in the live scene counts.
    if (IsFleetLive(fleet)) SyncFleetsFromSpace(CurrentSystem, false);
    FleetRecord& f = Fleets[fleet];
    bool damaged = false;
    for (size_t i = 0; i < ShipsOf(f); i++) damaged = damaged || (f.Ships[i].Exists && f.Ships[i].DamageCount > 0);
    NameLostShips(f);
    uint8_t category = FleetBaseCategory(fleet);
    // While any existing ship is damaged no rebuild starts, and 1, 2 or 3 ships are queued by base
    // category.
    if (damaged) {
        for (int k = 0; k < category; k++) FillRepairSlot(fleet);
    } else {
        StartShipReplacement(fleet);
    }
}

void CompleteShipReplacement(uint16_t fleet, uint16_t ship, bool live) {
    if (StoredFleetShip(fleet, ship) == nullptr) return;
    FleetRecord& f = Fleets[fleet];
    uint16_t p = PromotedShip(f, ship);
    ShipRecord& r = f.Ships[ship];
    r.Exists = true;
    if (p != NoFleet) {
        ShipRecord& promoted = f.Ships[p];
        promoted.Exists = true;
        promoted.Name = r.Name;
        promoted.Class = r.Class;
        promoted.Variant = r.Variant;
        promoted.Damage = r.Damage;
        promoted.DamageCount = r.DamageCount;
    }
    r.Name = r.OriginalName;
    r.Class = r.OriginalClass;
    r.Variant = r.OriginalVariant;
    r.Damage.clear();
    r.DamageCount = 0;
    r.Id = static_cast<uint16_t>(Random(65500));
    if (live) {
        // Spawns near the fleet's position, or the nav point of its OrderBase, offset by +8 to -7
        // on each axis and kept within 1 to 46000.
        uint16_t px = f.X, py = f.Y;
        if (f.OrderBase != 0) {
            LookUpUniverse(f.System, static_cast<uint8_t>(std::min<uint16_t>(f.OrderBase, 255)));
            px = UniverseNavX;
            py = UniverseNavY;
        }
        uint16_t sx = static_cast<uint16_t>(std::clamp(px + 8 - Random(16), 1, 46000));
        uint16_t sy = static_cast<uint16_t>(std::clamp(py + 8 - Random(16), 1, 46000));
        uint16_t slot = SpawnFleetShip(fleet, ship, sx, sy);
        bool isFighter = IsFighterHull(f.Ships[ship].Class);
        LiveRef self{slot, isFighter};
        bool inFormation = IsFormationOrder(f.Ships[ship].Order);
        if (p != NoFleet) {
            LiveRef last = RelinkStandIn(fleet, ship, p, slot, isFighter);
            uint16_t qx = 0, qy = 0;
            WithLive(last, [&](auto& q) { qx = q.X; qy = q.Y; });
            // With nobody re-linked the new ship joins as one without a stand-in.
            if (last.Slot != NoShip && !inFormation) WithLive(self, [&](auto& s) { SetJoinWaypoint(s, qx, qy); });
            if (last.Slot == NoShip) p = NoFleet;
        }
        if (p == NoFleet && !inFormation) {
            uint16_t wx = 0, wy = 0;
            // The target point lies 80 from the spawn centre with an offset of 40 down to -39, and
            // both the stored ship and the fleet are set to stop.
            NorthernArcPoint(px, py, 80, 40 - Random(80), wx, wy);
            WithLive(self, [&](auto& s) { SetJoinWaypoint(s, wx, wy); });
            f.Ships[ship].Order = StopOrder;
            f.Order = FleetStop;
        }
    }
    // Markers are refreshed only when ship 0, the leader, is rebuilt in the current system.
    if (ship == 0 && f.System == CurrentSystem) RefreshFleetMarkers();
}
