#include "space/relations.h"

#include <utility>

#include "space/flightstate.h"
#include "world/fleetrecords.h"
#include "world/geometry.h"
#include "world/playerstate.h"
#include "world/ships.h"

bool WingmanInFormation = false;

namespace {

// What the relation test reads of a ship, whichever table holds it.
struct ShipView {
    bool IsCapital = false;
    uint16_t Slot = 0;
    int8_t Attitude = 0;
    uint8_t Faction = 0;
    const FactionFlags* PeacefulTo = nullptr;
    bool Fanatic = false;
    bool PlayerOwned = false;
    uint16_t FleetIndex = NoShip;
    uint16_t Order = 0;          // the whole word (a fighter's order is a word)
    uint16_t TacticalOrder = 0;
    uint16_t Target = 0;
    uint16_t TacticalTarget = 0;
    bool TargetIsFighter = false;
    bool TacticalTargetIsFighter = false;
    uint16_t X = 0;
    uint16_t Y = 0;
};

template <typename Ship>
ShipView ViewOf(const Ship& s, uint16_t slot, bool isCapital) {
    ShipView v;
    v.IsCapital = isCapital;
    v.Slot = slot;
    v.Attitude = s.Attitude;
    v.Faction = s.Faction;
    v.PeacefulTo = &s.PeacefulTo;
    v.Fanatic = s.Fanatic;
    v.PlayerOwned = s.PlayerOwned;
    v.FleetIndex = s.FleetIndex;
    v.Order = s.Order;
    v.TacticalOrder = s.TacticalOrder;
    v.Target = s.Target;
    v.TacticalTarget = s.TacticalTarget;
    v.TargetIsFighter = s.TargetIsFighter;
    v.TacticalTargetIsFighter = s.TacticalTargetIsFighter;
    v.X = s.X;
    v.Y = s.Y;
    return v;
}

ShipView ViewOf(uint16_t slot, bool isCapital) {
    return isCapital ? ViewOf(Capitals[slot], slot, true) : ViewOf(Fighters[slot], slot, false);
}

bool InFleet(const ShipView& s) { return s.FleetIndex < NoShip; }

// A faction at peace with the other only when its flag for it is set; a
// faction code outside the flags is at peace with nobody.
bool AtPeace(const ShipView& s, uint8_t otherFaction) {
    return FactionFlags::Holds(otherFaction) && (*s.PeacefulTo)[otherFaction];
}

bool IsFriendlyWingman(const ShipView& s) {
    return WingmanHired && !s.IsCapital && s.Slot == WingmanShip && s.Attitude > -20;
}

bool IsHiredWingmanShip(const ShipView& s) { return WingmanHired && !s.IsCapital && s.Slot == WingmanShip; }

// The faction of the fleet a ship belongs to; false when it is in none or the
// fleet index lies outside the fleet list.
bool FleetFactionOf(uint16_t fleet, uint8_t& faction) {
    if (fleet >= NoShip || fleet >= FleetCount || fleet >= Fleets.size()) return false;
    faction = Fleets[fleet].Faction;
    return true;
}

// The fleet faction of the ship a (target, flag) pair names.
bool TargetFleetFaction(uint16_t target, bool targetIsFighter, uint8_t& faction) {
    if (!InShipTable(target, targetIsFighter)) return false;
    uint16_t fleet = targetIsFighter ? Fighters[target].FleetIndex : Capitals[target].FleetIndex;
    return FleetFactionOf(fleet, faction);
}

// B attacks (by the given order and target) a ship of a fleet of the same
// faction as A's fleet.
bool AttacksFleetOfSameFaction(const ShipView& a, uint8_t orderCode, uint16_t target, bool targetIsFighter) {
    if (!IsAttackOrder(orderCode)) return false;
    uint8_t aFaction = 0, targetFaction = 0;
    if (!FleetFactionOf(a.FleetIndex, aFaction)) return false;
    if (!TargetFleetFaction(target, targetIsFighter, targetFaction)) return false;
    return aFaction == targetFaction;
}

bool AimedAt(uint8_t orderCode, uint16_t target, bool targetIsFighter, const ShipView& a) {
    return IsAttackOrder(orderCode) && target == a.Slot && targetIsFighter == !a.IsCapital;
}

bool EscortedShipHostileToPlayer(const ShipView& a) {
    if (!InShipTable(a.Target, a.TargetIsFighter)) return false;
    int8_t attitude = a.TargetIsFighter ? Fighters[a.Target].Attitude : Capitals[a.Target].Attitude;
    return IsHostileToPlayer(attitude);
}

// The wingman's rules: he fights fanatics and ships of unlawful factions that
// attack the player.
bool WingmanRules(const ShipView& a, const ShipView& b) {
    if (!IsFriendlyWingman(a)) return false;
    if (b.Fanatic) return true;
    if (IsLawfulFaction(b.Faction)) return false;
    return (IsAttackOrder(b.Order) && b.Target == 0) || (IsAttackOrder(b.TacticalOrder) && b.TacticalTarget == 0);
}

// Between two computer ships, either faction not at peace with the other.
bool PeaceBroken(const ShipView& a, const ShipView& b) {
    return b.Slot > 0 && (!AtPeace(a, b.Faction) || !AtPeace(b, a.Faction));
}

bool IsFightCandidate(const ShipView& a, const ShipView& b) {
    bool hostileToPlayer = b.Slot == 0 && IsHostileToPlayer(a.Attitude);
    bool peaceBroken = PeaceBroken(a, b);
    bool fanaticAgainstWingman = IsHiredWingmanShip(b) && a.Fanatic;
    if (a.IsCapital) {
        if (b.IsCapital) return hostileToPlayer || peaceBroken;
        return hostileToPlayer || fanaticAgainstWingman || peaceBroken;
    }
    bool candidate = hostileToPlayer || peaceBroken || WingmanRules(a, b);
    if (!b.IsCapital) candidate = candidate || fanaticAgainstWingman;
    // The wingman in formation, or facing a ship of the player's, holds his fire.
    if (IsFriendlyWingman(a) && (b.PlayerOwned || WingmanInFormation)) return false;
    return candidate;
}

// Fleet ships fight only where there is a reason.
bool FleetRefinement(const ShipView& a, const ShipView& b) {
    uint8_t bOrder = OrderCode(b.Order);
    uint8_t bTactical = OrderCode(b.TacticalOrder);
    if (InFleet(a) && !InFleet(b)) {
        if (IsFormationOrder(OrderCode(a.Order))) {
            if (b.Slot == 0) return EscortedShipHostileToPlayer(a);
            return AttacksFleetOfSameFaction(a, bOrder, b.Target, b.TargetIsFighter);
        }
        return AimedAt(bOrder, b.Target, b.TargetIsFighter, a) || (b.Slot == 0 && IsHostileToPlayer(a.Attitude));
    }
    if (!InFleet(a) && InFleet(b)) return AimedAt(bTactical, b.TacticalTarget, b.TacticalTargetIsFighter, a);
    if (InFleet(a) && InFleet(b)) {
        if (AbsDiff(a.X, b.X) < 40 && AbsDiff(a.Y, b.Y) < 40 && CellDistance(a.X, b.X, a.Y, b.Y) < 40) return true;
        if (IsAttackOrder(bOrder)) return AttacksFleetOfSameFaction(a, bOrder, b.Target, b.TargetIsFighter);
        return AttacksFleetOfSameFaction(a, bTactical, b.TacticalTarget, b.TacticalTargetIsFighter);
    }
    return true;
}

}  // namespace

bool IsLawfulFaction(uint8_t faction) { return faction == 3 || faction == 4 || faction == 6 || faction == 7; }

bool AreHostile(uint16_t a, uint16_t b, bool aIsCapital, bool bIsCapital) {
    if (a >= NoShip || b >= NoShip) return false;
    if (!InShipTable(a, !aIsCapital) || !InShipTable(b, !bIsCapital)) return false;
    if (a == 0) {
        std::swap(a, b);
        std::swap(aIsCapital, bIsCapital);
    }
    ShipView first = ViewOf(a, aIsCapital);
    ShipView second = ViewOf(b, bIsCapital);
    return IsFightCandidate(first, second) && FleetRefinement(first, second);
}

namespace {

// The ship AskHostilityOf read, and whether its view stands for it: the
// player's ship (always taken second) and a slot outside its table do not.
struct AskerRecord {
    uint16_t Slot = NoShip;
    bool IsCapital = false;
    bool Viewed = false;
    ShipView View;
    uint8_t PeaceBits = 0;  // the factions 0..7 it is at peace with
};
AskerRecord Asker;

}  // namespace

void AskHostilityOf(uint16_t a, bool aIsCapital) {
    Asker.Slot = a;
    Asker.IsCapital = aIsCapital;
    Asker.Viewed = a != 0 && a < NoShip && InShipTable(a, !aIsCapital);
    if (!Asker.Viewed) return;
    Asker.View = ViewOf(a, aIsCapital);
    Asker.PeaceBits = 0;
    for (uint8_t f = 0; f <= 7; f++) Asker.PeaceBits |= static_cast<uint8_t>(AtPeace(Asker.View, f) ? 1 << f : 0);
}

namespace {

// Between two computer ships of no fleet, while no wingman is hired, their
// factions' peace alone decides: the asked ship's side of that, and ship b's.
bool PeaceAloneDecidesForAsker() { return !WingmanHired && !InFleet(Asker.View); }

template <typename Ship>
bool PeaceAloneDecidesFor(const Ship& b, uint16_t slot) {
    return slot != 0 && b.FleetIndex >= NoShip;
}

// When it does, what of ship b the test reads, without the rest of the ship.
template <typename Ship>
bool PeaceAloneDecides(const Ship& s, uint16_t slot, ShipView& view) {
    if (!PeaceAloneDecidesForAsker() || !PeaceAloneDecidesFor(s, slot)) return false;
    view.Slot = slot;
    view.Faction = s.Faction;
    view.PeacefulTo = &s.PeacefulTo;
    return true;
}

template <typename Ship>
RelationSummaryRecord SummaryOf(const Ship& s, uint16_t slot) {
    // A faction past the flags' 0..7 has no bit: its ship takes the whole test.
    if (!PeaceAloneDecidesFor(s, slot) || !FactionFlags::Holds(s.Faction)) return {0, 0, true};
    uint8_t notAtPeace = 0;
    for (uint8_t f = 0; f <= 7; f++) notAtPeace |= static_cast<uint8_t>(s.PeacefulTo[f] ? 0 : 1 << f);
    return {static_cast<uint8_t>(1 << s.Faction), notAtPeace, false};
}

}  // namespace

RelationSummaryRecord RelationSummaryOf(const FighterRecord& s, uint16_t slot) { return SummaryOf(s, slot); }
RelationSummaryRecord RelationSummaryOf(const CapitalRecord& s, uint16_t slot) { return SummaryOf(s, slot); }

bool MayBeAskedHostileAmong(const RelationSummaryRecord& ships) {
    const ShipView& a = Asker.View;
    if (!Asker.Viewed || !PeaceAloneDecidesForAsker() || ships.NeedsWholeTest || !FactionFlags::Holds(a.Faction))
        return true;
    // Between two such ships, either faction not at peace with the other (see PeaceBroken).
    bool factionNotAtPeace = (ships.Factions & ~Asker.PeaceBits) != 0;
    bool shipNotAtPeace = ((ships.NotAtPeaceWith >> a.Faction) & 1) != 0;
    return factionNotAtPeace || shipNotAtPeace;
}

bool IsAskedHostileTo(uint16_t b, bool bIsCapital) {
    if (!Asker.Viewed) return AreHostile(Asker.Slot, b, Asker.IsCapital, bIsCapital);
    if (b >= NoShip || !InShipTable(b, !bIsCapital)) return false;
    ShipView second;
    if (bIsCapital ? PeaceAloneDecides(Capitals[b], b, second) : PeaceAloneDecides(Fighters[b], b, second))
        return PeaceBroken(Asker.View, second);
    second = ViewOf(b, bIsCapital);
    return IsFightCandidate(Asker.View, second) && FleetRefinement(Asker.View, second);
}
