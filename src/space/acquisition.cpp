#include "space/acquisition.h"

#include "platform/hooks.h"
#include "platform/random.h"
#include "space/fleethooks.h"
#include "space/flightstate.h"
#include "space/proximitygrid.h"
#include "space/relations.h"
#include "space/spacescene.h"
#include "world/fleetrecords.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/ships.h"

namespace {

constexpr uint16_t SearchReach = 500;      // no target this far or farther
constexpr uint16_t SearchSquares = 6;      // grid squares around the searcher
constexpr uint16_t EscortSquares = 2;      // grid squares in which escorts hear the call
constexpr uint16_t AutopilotReach = 50000; // under the autopilot only ships this near search
constexpr uint16_t SpareReach = 150;       // mission ships are spared while the player is farther

bool FleetUnderConstruction(uint16_t fleet) {
    for (uint16_t i = 0; i < FleetConstructionCount && i < FleetConstructions.size(); i++)
        if (FleetConstructions[i].Fleet == fleet) return true;
    return false;
}

// A ship looks for a fight while it flies free, patrols, escorts or travels:
// not while it attacks, leaves, docks or is under a tactical order (save the
// patrol fighter holding the player for a search).
template <typename Ship>
bool Searches(const Ship& s, uint16_t slot, bool isFighter) {
    if (AutopilotEngaged && s.FleetIndex >= NoShip &&
        (AbsDiff(s.X, PlayerSpaceX) >= AutopilotReach || AbsDiff(s.Y, PlayerSpaceY) >= AutopilotReach))
        return false;
    if (!s.Active) return false;
    uint8_t order = OrderCode(s.Order);
    if (order == StopOrder && !(s.FleetIndex < NoShip && FleetUnderConstruction(s.FleetIndex))) return false;
    uint8_t tactical = OrderCode(s.TacticalOrder);
    bool patrol = isFighter && PatrolShip != 0 && slot == PatrolShip;
    if (IsTacticalOrder(tactical) && !patrol) return false;
    if (s.JumpingOut || s.Landing) return false;
    return order != AttackOrder && order != BreakOffOrder && !IsNoEngageOrder(order);
}

// Ships of the player's escort, convoy and raid missions look at every enemy fighter.
bool AlwaysLooks(uint8_t tag) {
    if (!PlayerMissions.Holds(tag)) return false;
    uint8_t kind = PlayerMissions[tag].Kind;
    return kind == ConvoyKind || kind == EscortKind || kind == EscortToRendezvousKind || kind == RaidKind;
}

template <typename Ship>
bool SparedMissionShip(const Ship& c) {
    if (!PlayerMissions.Holds(c.MissionTag)) return false;
    const PlayerMissionRecord& m = PlayerMissions[c.MissionTag];
    bool far = CellDistance(c.X, PlayerSpaceX, c.Y, PlayerSpaceY) > SpareReach;
    switch (m.Kind) {
    case 3: case 5: case 6: case 102: case 104: case 108: case 113: return far;
    case 7: case 55: return far && !c.MissionContacted;
    case 56: return far && (c.Name != m.Name1 || !c.MissionContacted);
    default: return false;
    }
}

// Where the searcher keeps watch: around the ship it escorts, around itself
// while it attacks, holds, lands or transfers cargo, else around its
// waypoint. An escort whose leader names no ship keeps watch around itself.
struct Watch {
    uint16_t X = 0;
    uint16_t Y = 0;
};

template <typename Ship>
Watch WatchPoint(const Ship& s) {
    uint8_t order = OrderCode(s.Order);
    if (IsFormationOrder(order)) {
        if (IsLiveShip(s.Target, s.TargetIsFighter))
            return s.TargetIsFighter ? Watch{Fighters[s.Target].X, Fighters[s.Target].Y}
                                     : Watch{Capitals[s.Target].X, Capitals[s.Target].Y};
        return {s.X, s.Y};
    }
    if (order == AttackOrder || order == MoveToOrder || order == LandOrder || order == DockOrder) return {s.X, s.Y};
    return {s.WaypointX, s.WaypointY};
}

template <typename Ship>
struct TargetSearch {
    const Ship& Searcher;
    uint16_t Slot;
    bool IsFighter;
    Watch Guard;
    bool Rolls;  // fighter candidates pass a roll of two in three
    uint16_t Best = SearchReach;
    uint16_t Choice = NoShip;
    bool ChoiceIsFighter = false;
    bool Outward = false;     // the choice was made in a walk outward, by its order
    uint64_t ChoiceOrder = 0;

    // No distance is shorter than the longer axis, so a ship that far along
    // either axis is never taken, and the filter comes before the roll as it
    // always has: no roll is drawn for it, nor for a whole square of such ships.
    bool Beyond(int minX, int maxX, int minY, int maxY) const {
        return GapToBox(Searcher.X, Searcher.Y, minX, maxX, minY, maxY) >= Best;
    }

    // Whether the candidate is the searcher's to fight at all: not itself,
    // an enemy, within its guarded area, and no mission ship it spares.
    bool Takes(const ShipSpotRecord& spot, bool cIsFighter) const {
        uint16_t guard = CellDistance(Guard.X, spot.X, Guard.Y, spot.Y);
        if (guard >= Searcher.GuardRadius) return false;
        return !PlayerMissions.Holds(spot.MissionTag) ||
               !(cIsFighter ? SparedMissionShip(Fighters[spot.Slot]) : SparedMissionShip(Capitals[spot.Slot]));
    }

    void Choose(const ShipSpotRecord& spot, bool cIsFighter, uint16_t d) {
        Best = d;
        Choice = spot.Slot;
        ChoiceIsFighter = cIsFighter;
    }

    void Consider(const ShipSpotRecord& spot, bool cIsFighter) {
        uint16_t c = spot.Slot;
        if (c == Slot && cIsFighter == IsFighter) return;
        if (AbsDiff(spot.X, Searcher.X) >= Best || AbsDiff(spot.Y, Searcher.Y) >= Best) return;
        if (!IsAskedHostileTo(c, !cIsFighter)) return;
        if (cIsFighter && Rolls && Random(3) == 0) return;
        uint16_t d = CellDistance(Searcher.X, spot.X, Searcher.Y, spot.Y);
        if (d >= Best || !Takes(spot, cIsFighter)) return;
        Choose(spot, cIsFighter, d);
        Outward = false;
    }

    // The ships of one kind within the search squares, in the order the
    // grid lists them.
    void Look(bool fighters) {
        auto beyond = [this](int minX, int maxX, int minY, int maxY) { return Beyond(minX, maxX, minY, maxY); };
        auto consider = [this](const ShipSpotRecord& spot, bool isFighter) { Consider(spot, isFighter); };
        VisitSpotsNear(Searcher.GridX, Searcher.GridY, SearchSquares, fighters, !fighters, beyond, consider);
    }

    // A candidate of a walk outward takes the place of an equally near one
    // found earlier in that walk when the grid lists it first.
    void ConsiderByOrder(const ShipSpotRecord& spot, bool cIsFighter, uint64_t order) {
        uint16_t c = spot.Slot;
        if (c == Slot && cIsFighter == IsFighter) return;
        bool tieWins = Outward && order < ChoiceOrder;
        uint16_t within = Best + (tieWins ? 1 : 0);
        if (AbsDiff(spot.X, Searcher.X) >= within || AbsDiff(spot.Y, Searcher.Y) >= within) return;
        if (!IsAskedHostileTo(c, !cIsFighter)) return;
        uint16_t d = CellDistance(Searcher.X, spot.X, Searcher.Y, spot.Y);
        if (d >= within || !Takes(spot, cIsFighter)) return;
        Choose(spot, cIsFighter, d);
        Outward = true;
        ChoiceOrder = order;
    }

    // The capital ships draw no roll, so they are weighed nearest square
    // first, which soon leaves the far squares out of reach; the choice is
    // the one the walk in order would make.
    void LookOutwardAtCapitals() {
        auto beyondGap = [this](int gap) { return gap > Best; };
        auto beyond = [this](int minX, int maxX, int minY, int maxY) {
            return GapToBox(Searcher.X, Searcher.Y, minX, maxX, minY, maxY) > Best;
        };
        auto consider = [this](const ShipSpotRecord& spot, bool isFighter, uint64_t order) {
            ConsiderByOrder(spot, isFighter, order);
        };
        VisitSpotsOutward(Searcher.GridX, Searcher.GridY, SearchSquares, Searcher.X, Searcher.Y, false, true, beyondGap,
                          beyond, consider);
    }
};

// The ships flying formation on each leader, listed once per pass: who flies
// which slot does not change while the ships choose their targets.
constexpr int LeaderKeys = FighterSlots + CapitalSlots;
constexpr uint16_t NoFollower = 0xFFFF;
uint16_t FirstFollower[LeaderKeys];
uint16_t NextFollower[LeaderKeys];

uint16_t LeaderKey(uint16_t slot, bool isFighter) {
    return static_cast<uint16_t>(isFighter ? slot : FighterSlots + slot);
}

template <typename Ship, int Slots>
void ListFollowers(const IndexedArray<Ship, 0, Slots>& table, uint16_t count, bool isFighter) {
    for (uint16_t i = 1; i < count && i <= Slots; i++) {
        const Ship& e = table[i];
        if (!e.Active || !IsFormationOrder(OrderCode(e.Order))) continue;
        if (e.TargetIsFighter ? e.Target >= FighterSlots : e.Target >= CapitalSlots) continue;
        uint16_t leader = LeaderKey(e.Target, e.TargetIsFighter);
        uint16_t key = LeaderKey(i, isFighter);
        NextFollower[key] = FirstFollower[leader];
        FirstFollower[leader] = key;
    }
}

void ListAllFollowers() {
    for (uint16_t& f : FirstFollower) f = NoFollower;
    ListFollowers(Fighters, FighterCount, true);
    ListFollowers(Capitals, CapitalCount, false);
}

// The escorts flying formation on the searcher within two grid squares of it
// join its new attack, unless already busy; against the player they take up
// its attitude.
template <typename Ship>
void CallEscorts(const Ship& s, uint16_t slot, bool isFighter, uint16_t target, bool targetIsFighter) {
    auto join = [&](auto& e) {
        if (!e.Active || !IsFormationOrder(OrderCode(e.Order)) || e.Target != slot || e.TargetIsFighter != isFighter) return;
        if (e.TacticalOrder != NoTacticalOrder) return;
        if (AbsDiff(e.GridX, s.GridX) > EscortSquares || AbsDiff(e.GridY, s.GridY) > EscortSquares) return;
        e.TacticalOrder = AttackOrder;
        e.TacticalTarget = target;
        e.TacticalTargetIsFighter = targetIsFighter;
        if (target == 0) e.Attitude = s.Attitude;
    };
    for (uint16_t k = FirstFollower[LeaderKey(slot, isFighter)]; k != NoFollower; k = NextFollower[k]) {
        if (k < FighterSlots)
            join(Fighters[k]);
        else
            join(Capitals[k - FighterSlots]);
    }
}

template <typename Ship>
void Attack(Ship& s, uint16_t slot, bool isFighter, uint16_t target, bool targetIsFighter) {
    uint16_t targetFleet = targetIsFighter ? Fighters[target].FleetIndex : Capitals[target].FleetIndex;
    if (s.FleetIndex < NoShip && targetFleet < NoShip) CALL_HOOK(FleetHooks.ShipAttacksFleet, s.FleetIndex, targetFleet);
    if (OrderCode(s.Order) == FreeFlightOrder) {
        s.Order = AttackOrder;
        s.Target = target;
        s.TargetIsFighter = targetIsFighter;
    } else {
        s.TacticalOrder = AttackOrder;
        s.TacticalTarget = target;
        s.TacticalTargetIsFighter = targetIsFighter;
        if (OrderCode(s.Order) == DockOrder) {
            s.SequenceFrame = 0;
            s.Transferring = false;
        }
    }
    // A patrol that finds a fight calls off its search of the player.
    if (isFighter && PatrolShip != 0 && slot == PatrolShip) {
        PatrolShip = 0;
        ContrabandSearchTimer = 0;
        s.TacticalOrder = NoTacticalOrder;
    }
    CallEscorts(s, slot, isFighter, target, targetIsFighter);
}

template <typename Ship>
void AcquireTarget(Ship& s, uint16_t slot) {
    constexpr bool isFighter = IsFighterRecord<Ship>;
    if (!Searches(s, slot, isFighter)) return;
    TargetSearch<Ship> search{s, slot, isFighter, WatchPoint(s), !AlwaysLooks(s.MissionTag)};
    AskHostilityOf(slot, !isFighter);
    // Where no ship round it can be its enemy, its walks would find nobody
    // and draw no roll: in a lawful system that is every ship.
    if (!AnyBlockNear(s.GridX, s.GridY, SearchSquares, MayBeAskedHostileAmong)) return;
    // A fighter weighs capital ships first and a capital ship fighters, so
    // at equal distance each takes the kind it weighed first.
    if (isFighter) search.LookOutwardAtCapitals();
    search.Look(true);
    if (!isFighter) search.LookOutwardAtCapitals();
    if (search.Choice != NoShip) Attack(s, slot, isFighter, search.Choice, search.ChoiceIsFighter);
}

}  // namespace

void AcquireTargets() {
    // Nobody moves while the ships choose, so their places are read once.
    TakeShipSpots(true);
    ListAllFollowers();
    for (uint16_t i = 1; i < FighterCount && i < FighterSlots; i++) AcquireTarget(Fighters[i], i);
    for (uint16_t i = 1; i < CapitalCount && i < CapitalSlots; i++) AcquireTarget(Capitals[i], i);
}
