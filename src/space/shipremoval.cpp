#include "space/shipremoval.h"

#include <algorithm>

#include "casino/casinoship.h"
#include "dialogue/messageline.h"
#include "fleets/fleetorders.h"
#include "fleets/fleetevents.h"
#include "fleets/war.h"
#include "missions/missionprogress.h"
#include "onfoot/death.h"
#include "onfoot/onfootworld.h"
#include "platform/runstate.h"
#include "platform/sound.h"
#include "quests/questengine.h"
#include "space/convoys.h"
#include "space/flightstate.h"
#include "space/proximitygrid.h"
#include "space/shipdeparture.h"
#include "space/spacescene.h"
#include "world/characters.h"
#include "world/fleetrecords.h"
#include "world/gamestate.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/questrecords.h"
#include "world/ships.h"
#include "world/shipclasses.h"
#include "world/starmap.h"
#include "world/texthelpers.h"

namespace {

// A place aboard a ship: the slot, the ship's tag and the table.
struct RemovedShipPlace {
    uint16_t Slot;
    uint8_t Tag;
    bool IsFighter;
    template <typename Thing>
    bool Holds(const Thing& t) const {
        return t.ShipIndex == Slot && t.ShipTag == Tag && t.ShipInFighterTable == IsFighter;
    }
};

void EndPeopleAboard(const RemovedShipPlace& place) {
    for (uint16_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        CharacterRecord& c = Characters[i];
        if (!c.Present || !place.Holds(c)) continue;
        c.Health = 0;
        KillCharacter(static_cast<uint8_t>(i), NoCharacter);
    }
}

void ClearThingsAboard(const RemovedShipPlace& place) {
    for (BloodRecord& b : Blood)
        if (b.X != 0 && place.Holds(b)) b.X = 0;
    for (SmokeRecord& s : Smoke)
        if (s.X != 0 && place.Holds(s)) s.X = 0;
    for (ObjectRecord& o : GroundObjects)
        if (o.Item != 0 && place.Holds(o)) o.Item = 0;
}

// The last sound of a ship, softer the farther it is from the player's.
template <typename Ship>
void ExplosionSound(const Ship& s, uint16_t slot, bool isFighter) {
    if (AutopilotEngaged) return;
    if (slot == 0) {
        PlaySound(FighterExplosionSound, 100);
        return;
    }
    int d = CellDistance(s.X, PlayerSpaceX, s.Y, PlayerSpaceY);
    int loudness = std::max(0, (isFighter ? 75 : 100) - d);
    PlaySound(isFighter ? FighterExplosionSound : CapitalExplosionSound, static_cast<uint8_t>(loudness));
}

void PlayerShipGone() {
    WithPlayerShip([](auto& p) { p.Active = false; });
}

template <typename Ship>
void LeaveScene(Ship& s, uint16_t slot, bool isFighter) {
    RemoveFromProximityGrid(slot, s.GridX, s.GridY, isFighter);
    if (!isFighter && slot == 1 && s.Name == CasinoShipName && CurrentSystem == CasinoSystem) CasinoShipAfloat = false;
    if (QuestRunning) RaiseQuestEvent(QuestEventShipDestroyed, ShipFaction(!isFighter, slot), UpperCaseText(s.Name), 0);
    s.Active = false;
    ExplosionSound(s, slot, isFighter);
    uint8_t tag = s.MissionTag;
    if (tag >= 1 && tag <= MissionSlots) UpdateMissionsOnShipDestroyed(isFighter ? 0 : 1, slot);
    if (uint8_t quest = QuestShipOfTag(tag)) QuestShips[quest].Active = false;
    if (PlayerOnFoot && WalkedShip == slot && WalkedShipIsFighter == isFighter) PlayerShipGone();
}

}  // namespace

void RemoveShip(uint8_t kind, uint16_t slot) {
    bool isFighter = kind == 0;
    if (isFighter ? !Fighters.Holds(slot) : !Capitals.Holds(slot)) return;
    if (isFighter ? !Fighters[slot].Active : !Capitals[slot].Active) return;
    RemovedShipPlace place{slot, isFighter ? Fighters[slot].MissionTag : Capitals[slot].MissionTag, isFighter};
    EndPeopleAboard(place);
    ClearThingsAboard(place);
    if (isFighter)
        LeaveScene(Fighters[slot], slot, true);
    else
        LeaveScene(Capitals[slot], slot, false);
    // The stop beside it, the player's target, the hold he remembers, docking
    // with it and a search it led go as they go when a ship jumps out.
    ForgetShip(isFighter, slot);
    ReleaseEscorts(isFighter, slot);
}

// ---- The losses of a fleet --------------------------------------------------

namespace {

// Ship k of the fleet flies a formation slot on ship `leader`.
bool Follows(const FleetRecord& f, uint16_t k, uint16_t leader) {
    const ShipRecord& r = f.Ships[k];
    return r.Exists && IsFormationOrder(r.Order) && r.OrderTarget == leader + 1;
}

bool LeadsFormation(const FleetRecord& f, uint16_t s, uint16_t from) {
    for (uint16_t k = from; k < f.ShipCount && k < f.Ships.size(); k++)
        if (k != s && Follows(f, k, s)) return true;
    return false;
}

bool AnyShipLeft(const FleetRecord& f) {
    for (uint16_t k = 0; k < f.ShipCount && k < f.Ships.size(); k++)
        if (f.Ships[k].Exists) return true;
    return false;
}

// The selected fleet marker shows the destroyed fleet: the autopilot's trip to
// it ends, with a word to the player when he flies by hand.
void DestinationLost() {
    if (FleetIsNavTarget) {
        DestinationFleetDestroyed = true;
        if (!AutopilotEngaged && !PlayerOnFoot && !OnBase)
            ShowMessageLine(2, "", "DESTINATION FLEET HAS BEEN DESTROYED");
    }
    SelectedFleetMarker = NoShip;
    FleetIsNavTarget = false;
    RebuildFleetMarkers();
}

void UpdateMarkersForLostFleet(uint16_t fleet) {
    if (SelectedFleetMarker >= NoShip) {
        RebuildFleetMarkers();
        return;
    }
    bool showsFleet = SelectedFleetMarker < FleetMarkers.size() && FleetMarkers[SelectedFleetMarker].Fleet == fleet;
    if (showsFleet)
        DestinationLost();
    else
        RefreshFleetMarkers();
}

void DissolveFleet(uint16_t fleet) {
    FleetRecord& f = Fleets[fleet];
    f.ShipCount = 0;
    ReportFleetEvent(fleet, 0, FleetDestroyedEvent);
    uint8_t system = f.System;
    f.System = 0;
    f.Ships.clear();
    f.Order = FleetFree;
    f.OrderTarget = 1;
    if (system == CurrentSystem) UpdateMarkersForLostFleet(fleet);
    for (uint16_t g = 0; g < FleetCount && g < Fleets.size(); g++) {
        const FleetRecord& other = Fleets[g];
        if (other.System == 0 || other.Order != FleetAttackFleet || other.OrderTarget != fleet) continue;
        SetFleetOrder(g, FleetAttackFleet, fleet, 0, other.System == CurrentSystem && !OnBase);
    }
}

// The last existing ship after s that leads no formation itself; 65500 none.
uint16_t PromotionCandidate(const FleetRecord& f, uint16_t s) {
    for (uint16_t j = static_cast<uint16_t>(std::min<size_t>(f.ShipCount, f.Ships.size())); j-- > s + 1;)
        if (f.Ships[j].Exists && !LeadsFormation(f, j, 0)) return j;
    return NoFleet;
}

// Ships s and j exchange who they are; the orders stay with the entries, so
// the escorts of entry s now follow the promoted ship.
void ExchangeIdentity(ShipRecord& a, ShipRecord& b) {
    std::swap(a.Class, b.Class);
    std::swap(a.Variant, b.Variant);
    std::swap(a.Name, b.Name);
    std::swap(a.Id, b.Id);
    std::swap(a.DamageCount, b.DamageCount);
    std::swap(a.Damage, b.Damage);
    std::swap(a.Exists, b.Exists);
}

// A live ship of the fleet: its table and slot.
struct LiveShip {
    uint16_t Slot = NoShip;
    bool IsFighter = false;
    bool Found() const { return Slot != NoShip; }
};

template <typename Ship, int Slots>
uint16_t FindLive(const IndexedArray<Ship, 0, Slots>& table, uint16_t count, uint16_t fleet, uint16_t ship) {
    for (uint16_t i = 1; i < count && i <= Slots; i++)
        if (table[i].FleetIndex == fleet && table[i].FleetShipIndex == ship) return i;
    return NoShip;
}

// The live record of stored ship `ship` of the fleet, in the table its class names.
LiveShip LiveRecordOf(uint16_t fleet, bool isFighter, uint16_t ship) {
    uint16_t slot = isFighter ? FindLive(Fighters, FighterCount, fleet, ship) : FindLive(Capitals, CapitalCount, fleet, ship);
    return {slot, isFighter};
}

// What the promoted or next ship takes over from the lost one.
struct LostOrders {
    uint8_t Order = 0, TacticalOrder = 0;
    uint16_t Target = 0, TacticalTarget = 0;
    bool TargetIsFighter = false;
    uint16_t WaypointX = 0, WaypointY = 0;
};

template <typename Ship>
LostOrders OrdersOf(const Ship& s) {
    return {OrderCode(s.Order), OrderCode(s.TacticalOrder), s.Target, s.TacticalTarget, s.TargetIsFighter,
            s.WaypointX, s.WaypointY};
}

bool LostOrdersOf(uint16_t slot, bool isFighter, LostOrders& out) {
    if (isFighter ? slot >= FighterCount || !Fighters.Holds(slot) : slot >= CapitalCount || !Capitals.Holds(slot))
        return false;
    out = isFighter ? OrdersOf(Fighters[slot]) : OrdersOf(Capitals[slot]);
    return true;
}

template <typename Ship>
void TakeLeadership(Ship& s, const LostOrders& lost, uint16_t s0) {
    s.Order = lost.Order;
    s.Target = lost.Target;
    s.TargetIsFighter = lost.TargetIsFighter;
    s.WaypointX = lost.WaypointX;
    s.WaypointY = lost.WaypointY;
    s.FleetShipIndex = s0;
}

template <typename Ship, int Slots>
void ReaimEscorts(IndexedArray<Ship, 0, Slots>& table, uint16_t count, uint16_t lost, bool lostIsFighter,
                  const LiveShip& leader) {
    for (uint16_t i = 1; i < count && i <= Slots; i++) {
        Ship& e = table[i];
        if (!IsFormationOrder(OrderCode(e.Order)) || e.Target != lost || e.TargetIsFighter != lostIsFighter) continue;
        e.Target = leader.Slot;
        e.TargetIsFighter = leader.IsFighter;
    }
}

void PromoteLive(uint16_t fleet, uint16_t s, uint16_t j, uint16_t lostSlot, bool lostIsFighter, const LostOrders& lost) {
    // Entry s carries the promoted ship's class now; its live record still has index j.
    LiveShip leader = LiveRecordOf(fleet, IsFighterHull(Fleets[fleet].Ships[s].Class), j);
    if (!leader.Found()) return;
    if (leader.IsFighter)
        TakeLeadership(Fighters[leader.Slot], lost, s);
    else
        TakeLeadership(Capitals[leader.Slot], lost, s);
    ReaimEscorts(Fighters, FighterCount, lostSlot, lostIsFighter, leader);
    ReaimEscorts(Capitals, CapitalCount, lostSlot, lostIsFighter, leader);
}

void ReportFleetLeft(uint16_t fleet) {
    ReportFleetEvent(fleet, CurrentSystem, FleetLeavesEvent);
    ReportFleetEvent(fleet, 0, FleetEntersEvent);
}

// The lost ship was jumping out: the next surviving ship takes the jump on,
// unless the ship promoted in its place already carries it.
void HandOnJump(uint16_t fleet, uint16_t next, bool ledFormation, const LostOrders& lost) {
    if (next == NoFleet) {
        ReportFleetLeft(fleet);
        return;
    }
    if (ledFormation) return;
    uint16_t jumpPoint = lost.Order == JumpOutOrder ? lost.Target : lost.TacticalTarget;
    LiveShip ship = LiveRecordOf(fleet, IsFighterHull(Fleets[fleet].Ships[next].Class), next);
    if (!ship.Found()) {
        ReportFleetLeft(fleet);
        return;
    }
    auto take = [jumpPoint](auto& s) {
        s.TacticalOrder = JumpOutOrder;
        s.TacticalTarget = jumpPoint;
    };
    if (ship.IsFighter)
        take(Fighters[ship.Slot]);
    else
        take(Capitals[ship.Slot]);
}

uint16_t NextExisting(const FleetRecord& f, uint16_t s) {
    for (uint16_t k = static_cast<uint16_t>(s + 1); k < f.ShipCount && k < f.Ships.size(); k++)
        if (f.Ships[k].Exists) return k;
    return NoFleet;
}

void LoseOneShip(uint16_t fleet, uint16_t s, bool isFighter, uint16_t slot, bool live) {
    FleetRecord& f = Fleets[fleet];
    bool led = LeadsFormation(f, s, static_cast<uint16_t>(s + 1));
    uint16_t next = NextExisting(f, s);
    uint16_t j = led ? PromotionCandidate(f, s) : NoFleet;
    if (j != NoFleet) ExchangeIdentity(f.Ships[s], f.Ships[j]);
    LostOrders lost;
    bool known = live && LostOrdersOf(slot, isFighter, lost);
    if (known && j != NoFleet) PromoteLive(fleet, s, j, slot, isFighter, lost);
    if (known && (lost.Order == JumpOutOrder || lost.TacticalOrder == JumpOutOrder)) HandOnJump(fleet, next, led, lost);
    RefreshFleetMarkers();
}

}  // namespace

void RemoveShipFromFleet(uint16_t fleet, uint16_t ship, bool isFighter, uint16_t slot, bool live) {
    ShipRecord* stored = StoredFleetShip(fleet, ship);
    // A loss told twice finds the entry gone already and changes nothing.
    if (stored == nullptr || !stored->Exists) return;
    stored->Exists = false;
    if (!AnyShipLeft(Fleets[fleet]))
        DissolveFleet(fleet);
    else
        LoseOneShip(fleet, ship, isFighter, slot, live);
}
