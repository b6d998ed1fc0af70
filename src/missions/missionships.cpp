/*
 * Links mission ships in the current system to the player's missions. IsMissionRunning and
 * IsMissionOpen test a slot. FindMissionShip accepts a slot parameter only when it names a live
 * ship that still carries the mission's tag. HandOverMissionCargo runs when the player meets a
 * ship of an open mission and works by the mission's kind: it delivers goods, logs a convoy
 * arrival, ends an escort or rendezvous, or hands over an item. It returns a reply for a shortfall
 * and "" otherwise.
 */
#include "missions/missionships.h"

#include <algorithm>

#include "missions/lifecycle.h"
#include "platform/hooks.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/shipclasses.h"
#include "world/shiporders.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

void (*DeliveryRebuildWalkingMap)() = nullptr;

bool IsMissionRunning(uint8_t mission) {
    if (!PlayerMissions.Holds(mission)) return false;
    const PlayerMissionRecord& m = PlayerMissions[mission];
    // A completed mission still counts as running; only failed and expired ones do not.
    return m.Kind != NoMissionKind && !m.Failed && !m.Expired;
}

bool IsMissionOpen(uint8_t mission) { return IsMissionRunning(mission) && !PlayerMissions[mission].Completed; }

uint16_t HeldUnits(uint32_t commodity) {
    // A commodity outside 1..CommodityCount holds 0 units.
    return commodity >= 1 && commodity <= CommodityCount ? CargoUnits[commodity] : 0;
}

MissionShipRef FindMissionShip(uint8_t mission, int slotParam, uint32_t shipClass) {
    if (!PlayerMissions.Holds(mission) || !MissionParams::Holds(slotParam)) return {};
    const PlayerMissionRecord& m = PlayerMissions[mission];
    // The slot comes from Params[slotParam], and the ship's class decides whether it is looked up
    // among fighters or capital ships.
    MissionShipRef ship{m.Params[slotParam], IsFighterHull(shipClass)};
    if (m.Kind == NoMissionKind || m.Params[1] != CurrentSystem || ship.Slot == 0) return {};
    if (!IsLiveShip(ship.Slot, ship.IsFighter)) return {};
    // A live ship in that slot with a different tag is not taken as the mission's ship.
    if (WithShip(ship, [](const auto& s) { return s.MissionTag; }) != mission) return {};
    return ship;
}

namespace {

// The ship's mission while that mission runs and is not yet completed; 0 otherwise.
uint8_t OpenMissionOfShip(uint8_t kind, uint16_t slot, std::string& name) {
    bool fighter = kind == 0;
    if (slot == 0 || !IsLiveShip(slot, fighter)) return 0;
    MissionShipRef ship{slot, fighter};
    uint8_t tag = WithShip(ship, [](const auto& s) { return s.MissionTag; });
    if (!IsMissionOpen(tag)) return 0;
    name = WithShip(ship, [](const auto& s) { return s.Name; });
    return tag;
}

void MarkContacted(MissionShipRef ship) {
    WithShip(ship, [](auto& s) { s.MissionContacted = true; });
}

// The goods of a delivery to a ship are all aboard: the mission is done and
// the hold (and, on foot, the walking map of the ship) lose them.
void DeliverToShip(uint8_t mission, MissionShipRef ship, uint8_t commodity, bool rebuild) {
    PlayerMissionRecord& m = PlayerMissions[mission];
    m.StepDone[1] = true;
    CompleteMission(mission);
    MarkContacted(ship);
    // Amounts[2] is clamped to 0..65535 to fit the unit count.
    RemoveCargo(commodity, static_cast<uint16_t>(std::min<int32_t>(std::max<int32_t>(m.Amounts[2], 0), 65535)));
    if (rebuild && PlayerOnFoot) CALL_HOOK(DeliveryRebuildWalkingMap);
}

std::string Missing(uint8_t commodity) {
    return "What're you trying to pull? Where's the " + CommodityNameLower(commodity) + "?";
}

// A kind-3 or kind-108 hand-over: the units aboard against those asked for.
std::string HandOverGoods(uint8_t mission, MissionShipRef ship, uint32_t commodity, bool rebuild) {
    const PlayerMissionRecord& m = PlayerMissions[mission];
    uint8_t c = commodity <= CommodityCount ? static_cast<uint8_t>(commodity) : 0;
    uint16_t units = HeldUnits(c);
    // An unknown commodity (c 0) always gives the "where's the" reply. Holding none when more than
    // 0 is asked gives the same.
    if (units == 0 && (c == 0 || units < m.Amounts[2])) return Missing(c);
    // Example: holding 4 of 10 gives "You've only got 4 units on board. We need 10!".
    if (units < m.Amounts[2])
        return "You've only got " + std::to_string(units) + " units on board." + " We need " +
               std::to_string(m.Amounts[2]) + "!";
    DeliverToShip(mission, ship, c, rebuild);
    return "";
}

// A kind-5 or kind-6 hand-over: the units bought at the pickup base count.
std::string HandOverPickedUpGoods(uint8_t mission, MissionShipRef ship) {
    const PlayerMissionRecord& m = PlayerMissions[mission];
    uint8_t c = m.Params[5] <= CommodityCount ? static_cast<uint8_t>(m.Params[5]) : 0;
    // Params[5] is the commodity and Amounts[3] the units bought at the pickup, system P3 and nav
    // P4, named in the reply.
    if (m.Amounts[3] < m.Amounts[2] || c == 0) {
        if (HeldUnits(c) == 0) return Missing(c);
        LookUpUniverse(static_cast<uint8_t>(std::min<uint16_t>(m.Params[3], 255)),
                       static_cast<uint8_t>(std::min<uint16_t>(m.Params[4], 255)));
        std::string from = CommodityNameLower(c) + " from " + UniverseBaseName + " on board!";
        if (m.Amounts[3] == 0) return "You haven't got any " + from;
        return "You've only got " + std::to_string(m.Amounts[3]) + " " + from;
    }
    DeliverToShip(mission, ship, c, true);
    return "";
}

// The convoy ship in that slot has arrived; the caravan is in when all five have.
void ConvoyShipArrived(uint8_t mission, uint16_t slot) {
    PlayerMissionRecord& m = PlayerMissions[mission];
    bool all = true;
    // The five convoy ships sit in P4, P6, P8, P10 and P12. Each one that arrives is zeroed, and
    // step 1 is done once all five are zero.
    for (int p : {4, 6, 8, 10, 12}) {
        if (m.Params[p] == slot) m.Params[p] = 0;
        all = all && m.Params[p] == 0;
    }
    if (all) m.StepDone[1] = true;
    // Called on every arrival, not only the last.
    RemoveActiveMission(mission);
}

// The escorted ship of a rendezvous has met its partner: it leaves by nav point
// P4 on its own, and the partner goes about its business.
void EndRendezvous(uint8_t mission, MissionShipRef ship) {
    PlayerMissionRecord& m = PlayerMissions[mission];
    m.StepDone[1] = true;
    CompleteMission(mission);
    MissionShipRef partner = FindMissionShip(mission, 7, m.Params[8]);
    uint16_t exit = m.Params[4];
    WithShip(ship, [&](auto& s) {
        s.MissionTag = 0;
        // With an exit outside 1..NavPointCount the ship only loses its tag and keeps its orders.
        if (exit < 1 || exit > NavPointCount) return;
        const NavPointRecord& v = NavPoints[exit];
        if (v.IsJumpPoint || v.HasBase) {
            // A jump point comes before a base; the ship is sent to jump out or land there, with
            // the nav as its target.
            s.Order = v.IsJumpPoint ? JumpOutOrder : LandOrder;
            s.Target = exit;
            return;
        }
        s.Order = MoveToOrder;
        s.WaypointX = v.X;
        s.WaypointY = v.Y;
    });
    if (partner.Slot != 0) WithShip(partner, [](auto& s) { s.Order = FreeFlightOrder; });
}

}  // namespace

bool IsEscortedMissionShip(uint8_t kind, uint16_t slot) {
    std::string name;
    uint8_t mission = OpenMissionOfShip(kind, slot, name);
    if (mission == 0) return false;
    const PlayerMissionRecord& m = PlayerMissions[mission];
    // Every convoy ship counts as escorted; for the escort kinds only the Name1 ship does.
    if (m.Kind == ConvoyKind) return true;
    return (m.Kind == EscortKind || m.Kind == EscortToRendezvousKind) && name == m.Name1;
}

std::string HandOverMissionCargo(uint8_t kind, uint16_t slot) {
    std::string name;
    uint8_t mission = OpenMissionOfShip(kind, slot, name);
    if (mission == 0) return "";
    PlayerMissionRecord& m = PlayerMissions[mission];
    MissionShipRef ship{slot, kind == 0};
    switch (m.Kind) {
    case DeliveryToShipKind:
        // The commodity of a delivery is P3, and the walking map may be rebuilt; a smuggling
        // hand-over uses P7 without a rebuild.
        if (name == m.Name1) return HandOverGoods(mission, ship, m.Params[3], true);
        break;
    case TransportToShipKind:
    case AmbushedTransportToShipKind:
        if (name == m.Name1) return HandOverPickedUpGoods(mission, ship);
        break;
    case ConvoyKind:
        ConvoyShipArrived(mission, slot);
        break;
    case EscortKind:
        if (name != m.Name1) break;
        m.StepDone[1] = true;
        CompleteMission(mission);
        break;
    case EscortToRendezvousKind:
        if (name == m.Name1) EndRendezvous(mission, ship);
        break;
    case ItemToShipKind:
        // Item hand-overs match Name2, not Name1.
        if (name != m.Name2) break;
        m.StepDone[1] = true;
        CompleteMission(mission);
        MarkContacted(ship);
        break;
    case SmuggleToShipKind:
        if (name == m.Name2) return HandOverGoods(mission, ship, m.Params[7], false);
        break;
    default:
        break;
    }
    return "";
}
