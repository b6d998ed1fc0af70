/*
 * Tracks the player's missions while he flies. CheckMissionNavPoints flags each nav point once
 * when the ship comes within reach, and NavPointReached passes that point to the patrol, scout and
 * raid handlers. UpdateMissionsOnShipDestroyed sends a lost mission-tagged ship to ShipLost, which
 * fails, counts or completes the mission by its kind. Both paths mark steps through
 * MarkMissionStepDone, which completes a mission once no step it tracks is open. IsMissionTargetAt
 * asks each running mission through Marks whether it points at a nav point, then checks the quest
 * markers. The NavPoints MissionTriggered flags, the StepDone arrays and MissionPersonEjected are
 * shared among these steps.
 */
#include "missions/missionprogress.h"

#include <cstdlib>

#include "missions/lifecycle.h"
#include "missions/missionships.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "world/characters.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/namekeys.h"
#include "world/onfootobjects.h"
#include "world/records.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"

bool MissionPersonEjected = false;

namespace {

constexpr uint16_t NavPointReach = 10;  // cells from a nav point that count as reaching it

// Nav point v of the current system, or nullptr for a number outside its table.
const NavPointRecord* CurrentNavPoint(uint32_t v) {
    // Bounded by both the system's count and the table's size; 0 is never a nav point.
    if (v < 1 || v > NavPointCount || v > MaxNavPoints) return nullptr;
    return &NavPoints[v];
}

// A ship of the faction that the mission wants gone is still near the nav point.
bool DefenderNear(uint32_t faction, uint8_t nav, uint8_t mission) {
    // A faction number above 7 never counts as a defender, so such a point counts as clear at
    // once.
    return faction <= 7 && FactionShipNearNavPoint(static_cast<uint8_t>(faction), nav, mission);
}

uint16_t DistanceFromPlayer(const NavPointRecord& v) { return CellDistance(PlayerSpaceX, v.X, PlayerSpaceY, v.Y); }

bool Contacted(MissionShipRef ship) {
    // Slot 0 is what FindMissionShip returns when it found no ship.
    return ship.Slot != 0 && WithShip(ship, [](const auto& s) { return s.MissionContacted; });
}

// The marks of one mission: the nav points (system, nav) it sends the player to now.
struct Marks {
    uint8_t System, Nav;
    bool Hit = false;
    // Hit only ever turns on, so one match anywhere keeps it set for every later Mark.
    void Mark(uint32_t system, uint32_t nav) { Hit = Hit || (system == System && nav == Nav); }
};

void MarkConvoy(uint8_t mission, const PlayerMissionRecord& m, Marks& at) {
    // The lead ship comes from slot param 6 and class param 7. Until it is contacted and step 1 is
    // done, the start point P5 is marked. Once it is contacted, or step 1 is done with step 2
    // still open, the goal P2 is marked instead.
    bool lead = Contacted(FindMissionShip(mission, 6, m.Params[7]));
    if (!m.StepDone[1] && !lead) at.Mark(m.Params[1], m.Params[5]);
    if (lead || (m.StepDone[1] && !m.StepDone[2])) at.Mark(m.Params[1], m.Params[2]);
}

// The escorted ship is met at its start point and then taken to its goal.
void MarkEscort(uint8_t mission, const PlayerMissionRecord& m, Marks& at) {
    if (m.StepDone[1]) return;
    bool rendezvous = m.Kind == EscortToRendezvousKind;
    // A rendezvous uses slot param 5 and class param 6, and runs from P2 to P3. A plain escort
    // uses slot param 4 and class param 5, and runs from P3 to P2.
    bool met = rendezvous ? Contacted(FindMissionShip(mission, 5, m.Params[6]))
                          : Contacted(FindMissionShip(mission, 4, m.Params[5]));
    int start = rendezvous ? 2 : 3, goal = rendezvous ? 3 : 2;
    at.Mark(m.Params[1], m.Params[met ? goal : start]);
}

// The marks of a mission that runs (neither failed nor expired).
void MarkRunning(uint8_t mission, const PlayerMissionRecord& m, Marks& at) {
    const auto& p = m.Params;
    const auto& sd = m.StepDone;
    bool open = !m.Completed;
    switch (m.Kind) {
    case DeliveryKind: case DeliveryToShipKind: case AttackHostilesKind: case DefendBaseKind: case ScoutKind:
        if (open) at.Mark(p[1], p[2]);
        break;
    case TransportKind: case AmbushedTransportKind: case TransportToShipKind: case AmbushedTransportToShipKind:
        if (!open) break;
        // Amounts[3] counts the units picked up against the Amounts[2] asked for. While it is
        // short, the pickup P3/P4 is marked; after that, the destination P1/P2.
        if (m.Amounts[3] < m.Amounts[2]) at.Mark(p[3], p[4]);
        else at.Mark(p[1], p[2]);
        break;
    case ConvoyKind: MarkConvoy(mission, m, at); break;
    case PatrolKind:
        // Patrol step k belongs to nav point P(k+2), so P3..P10, all of them in system P1.
        for (int k = 1; k <= 8; k++)
            if (!sd[k]) at.Mark(p[1], p[k + 2]);
        break;
    case EscortKind: case EscortToRendezvousKind: MarkEscort(mission, m, at); break;
    case BountyAliveKind:
        if (!sd[2]) at.Mark(p[9], p[10]);
        break;
    case RaidKind:
        if (!sd[1]) at.Mark(p[1], p[2]);
        // P2 is the meeting point that step 1 stands for. Targets P4..P6 belong to steps 2..4.
        for (int k = 4; k <= 6; k++)
            if (!sd[k - 2]) at.Mark(p[1], p[k]);
        break;
    case DestroyCapitalKind:
        if (!sd[1]) at.Mark(p[1], p[3]);
        if (!sd[2]) at.Mark(p[1], p[2]);
        break;
    case MessageToPersonKind: case MessageToShipKind: case ItemToPersonKind: case ItemToShipKind:
    case PassengerJobKind: case SmuggleToPersonKind: case SmuggleToShipKind: case GuardedKillKind:
        if (open) at.Mark(p[3], p[4]);
        break;
    case RescuePilotKind:
        if (open && sd[1]) at.Mark(p[5], p[6]);
        break;
    case RescueToldPilotKind: case RecoverToldContainerKind:
        // The told nav point is kept in Amounts[2], in system P3. Once it is found, a pilot is
        // taken to P5/P6 and a container to P1/P2.
        if (!sd[1]) at.Mark(p[3], static_cast<uint32_t>(m.Amounts[2]));
        if (open && sd[1]) at.Mark(m.Kind == RescueToldPilotKind ? p[5] : p[1], m.Kind == RescueToldPilotKind ? p[6] : p[2]);
        break;
    case RecoverContainerKind:
        if (open && sd[1]) at.Mark(p[1], p[2]);
        break;
    case ShipRunBetweenNavPointsKind:
        // Both ends P4 and P5 stay marked until step 1; ShipLost sets that step when the ship is
        // destroyed.
        if (!sd[1]) {
            at.Mark(p[3], p[4]);
            at.Mark(p[3], p[5]);
        }
        if (open && sd[2]) at.Mark(p[1], p[2]);
        break;
    default:
        break;
    }
}

// Patrol (51) or raid (59) nav point v reached with the area clear: its step is done.
void PatrolPointReached(uint8_t mission, uint8_t v) {
    PlayerMissionRecord& m = PlayerMissions[mission];
    // The loop does not stop at a match, so if v appears twice every open step at it is done.
    for (int k = 1; k <= 8; k++)
        if (m.Params[k + 2] == v && !m.StepDone[k] && !DefenderNear(m.Params[2], v, mission))
            MarkMissionStepDone(mission, static_cast<uint8_t>(k));
}

// The contacted ships of the raid party fly on to nav point w; with `order`
// set they are also told to go there (else they keep their orders).
void SendRaidPartyOn(uint8_t mission, uint8_t w, bool order) {
    const NavPointRecord* v = CurrentNavPoint(w);
    // A nav number outside the table leaves the ships as they are.
    if (!v) return;
    ForEachComputerShip([&](auto& s) {
        if (s.MissionTag != mission || !s.MissionContacted) return;
        s.WaypointX = v->X;
        s.WaypointY = v->Y;
        if (order) s.Order = MoveToOrder;
    });
}

void RaidPointReached(uint8_t mission, uint8_t v) {
    PlayerMissionRecord& m = PlayerMissions[mission];
    for (int k = 4; k <= 6; k++)
        if (m.Params[k] == v && !m.StepDone[k - 2] && !DefenderNear(m.Params[3], v, mission))
            MarkMissionStepDone(mission, static_cast<uint8_t>(k - 2));
    // Step 1 means the party has been joined. NearestOpenMissionNavPoint may complete the raid
    // itself and return 0, and then nobody moves.
    if (!m.StepDone[1]) return;
    if (uint8_t w = NearestOpenMissionNavPoint(mission)) SendRaidPartyOn(mission, w, true);
}

void NavPointReached(uint8_t v) {
    for (uint8_t mission = 1; mission <= MissionSlots; mission++) {
        if (!IsMissionRunning(mission)) continue;
        const PlayerMissionRecord& m = PlayerMissions[mission];
        // Only missions set in the current system are checked. The patrol handler runs before the
        // completed test; scout and raid run only while the mission is open.
        if (m.Params[1] != CurrentSystem) continue;
        if (m.Kind == PatrolKind) PatrolPointReached(mission, v);
        if (m.Completed) continue;
        if (m.Kind == ScoutKind && m.Params[2] == v) CompleteMission(mission);
        if (m.Kind == RaidKind) RaidPointReached(mission, v);
    }
}

// The last nav point whose position is the ship's waypoint; 0 for none.
template <typename Ship>
uint8_t WaypointNavPoint(const Ship& s) {
    uint8_t found = 0;
    for (uint8_t v = 1; v <= NavPointCount && v <= MaxNavPoints; v++)
        if (NavPoints[v].X == s.WaypointX && NavPoints[v].Y == s.WaypointY) found = v;
    return found;
}

// A nav point the player has reached whose defenders are gone.
bool ClearedReachedPoint(uint8_t v, uint32_t faction, uint8_t mission) {
    // MissionTriggered means the player has already reached this nav point.
    return v != 0 && NavPoints[v].MissionTriggered && !DefenderNear(faction, v, mission);
}

// The person a mission is about went down with the ship: he did not eject and
// was not taken off it (a boarded ship still holding him counts as his grave).
bool TargetDiedWithShip(uint16_t slot, bool fighter, uint8_t mission) {
    if (MissionPersonEjected) return false;
    bool boarded = false;
    // A ship that was never boarded takes the person down with it. A boarded one does so only if a
    // present, living character of this mission is still aboard it.
    for (const BoardedShipRecord& b : BoardedShips)
        if (b.ShipIndex == slot && b.ShipInFighterTable == fighter && b.ShipTag == mission) boarded = true;
    if (!boarded) return true;
    // Starts at 1 and is bounded by both CharacterCount and the vector's size.
    for (uint16_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        const CharacterRecord& c = Characters[i];
        if (c.Present && !c.Dead && c.ShipIndex == slot && c.ShipInFighterTable == fighter && c.ShipTag == mission &&
            c.MissionSlot == mission)
            return true;
    }
    return false;
}

template <typename Ship>
void RaidShipLost(const Ship& s, uint8_t mission) {
    PlayerMissionRecord& m = PlayerMissions[mission];
    // Losses among ships of HunterFaction never count toward the raid.
    if (s.Faction == HunterFaction) return;
    uint8_t v = WaypointNavPoint(s);
    // Raid targets P4..P6 belong to steps 2..4. The first target that matches the ship's waypoint
    // decides, and the loop stops there whatever happens.
    for (int k = 2; k <= 4 && v != 0; k++) {
        if (m.Params[k + 2] != v) continue;
        if (m.StepDone[k] || !ClearedReachedPoint(v, m.Params[3], mission)) return;
        MarkMissionStepDone(mission, static_cast<uint8_t>(k));
        if (!m.StepDone[1]) return;
        // Unlike RaidPointReached, this passes false, so the party gets a new waypoint but keeps
        // its current orders.
        if (uint8_t w = NearestOpenMissionNavPoint(mission)) SendRaidPartyOn(mission, w, false);
        return;
    }
}

template <typename Ship>
void ShipLost(const Ship& s, uint16_t slot, uint8_t mission) {
    PlayerMissionRecord& m = PlayerMissions[mission];
    constexpr bool fighter = IsFighterRecord<Ship>;
    switch (m.Kind) {
    case DeliveryToShipKind: case TransportToShipKind: case AmbushedTransportToShipKind:
        if (s.Name == m.Name1) FailMission(mission);
        break;
    // The loss of any ship tagged to the convoy fails it.
    case ConvoyKind: FailMission(mission); break;
    case PatrolKind: {
        uint8_t v = WaypointNavPoint(s);
        for (int k = 1; k <= 8 && v != 0; k++) {
            if (m.Params[k + 2] != v) continue;
            if (!m.StepDone[k] && ClearedReachedPoint(v, m.Params[2], mission))
                MarkMissionStepDone(mission, static_cast<uint8_t>(k));
            break;
        }
        break;
    }
    case AttackHostilesKind: case DefendBaseKind: {
        uint8_t v = WaypointNavPoint(s);
        // An attack or defence step is done when a ship heading for P2 is lost and no ship of
        // faction P3 is left near that point.
        if (v != 0 && v == m.Params[2] && !m.StepDone[1] && !DefenderNear(m.Params[3], v, mission))
            MarkMissionStepDone(mission, 1);
        break;
    }
    case EscortKind:
        if (s.Name != m.Name1) break;
        FailMission(mission);
        RemoveActiveMission(mission);
        break;
    case EscortToRendezvousKind:
        if (s.Name != m.Name1 && s.Name != m.Name2) break;
        // When the partner (Name2) is lost, the escorted ship is first set to fly free, then the
        // mission fails.
        if (s.Name == m.Name2) {
            MissionShipRef escorted = FindMissionShip(mission, 5, m.Params[6]);
            if (escorted.Slot != 0) WithShip(escorted, [](auto& e) { e.Order = FreeFlightOrder; });
        }
        FailMission(mission);
        RemoveActiveMission(mission);
        break;
    case BountyDeadKind:
        // Name1 is a name key, so it is compared through its full name. The kill counts only if
        // the person went down with the ship.
        if (s.Name == NameKeyFullName(m.Name1) && TargetDiedWithShip(slot, fighter, mission)) CompleteMission(mission);
        break;
    case BountyAliveKind:
        // Any ship of this mission where the person dies fails it; the ship's name is not checked.
        if (TargetDiedWithShip(slot, fighter, mission)) FailMission(mission);
        break;
    case RaidKind: RaidShipLost(s, mission); break;
    case DestroyCapitalKind:
        // Only the loss of a capital ship completes it.
        if (fighter) break;
        m.StepDone[2] = true;
        CompleteMission(mission);
        break;
    case MessageToShipKind: case ItemToShipKind: case SmuggleToShipKind:
        if (s.Name == m.Name2) FailMission(mission);
        break;
    case AssassinationKind:
        if (s.Name == NameKeyFullName(m.Name2) && TargetDiedWithShip(slot, fighter, mission)) CompleteMission(mission);
        break;
    case ShipRunBetweenNavPointsKind: {
        if (IsMissionOpen(mission)) m.StepDone[1] = true;
        int dx = Random(2) == 0 ? -1 : 1;
        int dy = Random(2) == 0 ? -1 : 1;
        // The cargo container drops one cell away on a diagonal, its direction chosen at random.
        PlaceCargoContainer(static_cast<uint16_t>(s.X + dx), static_cast<uint16_t>(s.Y + dy), 0, 1, mission);
        break;
    }
    default:
        break;
    }
}

}  // namespace

void CheckMissionNavPoints() {
    uint16_t x = PlayerSpaceX, y = PlayerSpaceY;
    for (uint8_t v = 1; v <= NavPointCount && v <= MaxNavPoints; v++) {
        NavPointRecord& nav = NavPoints[v];
        if (nav.MissionTriggered) continue;
        // A cheap square test within 10 cells on each axis runs before CellDistance.
        if (std::abs(nav.X - x) > NavPointReach || std::abs(nav.Y - y) > NavPointReach) continue;
        if (CellDistance(x, nav.X, y, nav.Y) > NavPointReach) continue;
        if (QuestRunning) {
            LookUpUniverse(CurrentSystem, 0);
            // The quest gets the nav number and the system's name in upper case.
            RaiseQuestEvent(QuestEventNavVisited, v, UpperCaseText(UniverseSystemName), 0);
        }
        // Flagged before NavPointReached, so a point the ship lingers at triggers only once.
        nav.MissionTriggered = true;
        NavPointReached(v);
    }
}

void MarkMissionStepDone(uint8_t mission, uint8_t step) {
    // Steps outside 1..9 and unheld missions are ignored.
    if (!PlayerMissions.Holds(mission) || step < 1 || step > 9) return;
    PlayerMissionRecord& m = PlayerMissions[mission];
    m.StepDone[step] = true;
    // Step j counts as open when Params[j + offset] is nonzero and the step is not done. Patrol
    // pairs steps 1..8 with P3..P10, scout pairs 1..9 with P2..P10, and raid pairs 2..4 with
    // P4..P6. Example: a patrol with only P3 and P4 set stays open after step 1 and completes when
    // step 2 is marked.
    auto open = [&](int from, int to, int offset) {
        for (int j = from; j <= to; j++)
            if (m.Params[j + offset] != 0 && !m.StepDone[j]) return true;
        return false;
    };
    if (m.Kind == PatrolKind && open(1, 8, 2)) return;
    if (m.Kind == ScoutKind && open(1, 9, 1)) return;
    if (m.Kind == RaidKind && (!m.StepDone[1] || open(2, 4, 2))) return;
    // Every other kind completes on its first marked step.
    CompleteMission(mission);
}

uint8_t NearestOpenMissionNavPoint(uint8_t mission) {
    if (!PlayerMissions.Holds(mission)) return 0;
    const PlayerMissionRecord& m = PlayerMissions[mission];
    auto isOpen = [&](int p) { return m.Params[p] != 0 && !m.StepDone[p - 2]; };
    // A joined raid with no open target left is completed here, and 0 is returned.
    if (m.StepDone[1] && !isOpen(4) && !isOpen(5) && !isOpen(6)) {
        CompleteMission(mission);
        return 0;
    }
    uint16_t best = 65000;
    uint8_t result = 0;
    for (int p = 4; p <= 6; p++) {
        // Targets that are done, zero, or outside the nav table are skipped.
        const NavPointRecord* v = isOpen(p) ? CurrentNavPoint(m.Params[p]) : nullptr;
        if (!v) continue;
        uint16_t d = DistanceFromPlayer(*v);
        // The first usable target always wins against the sentinel. On equal distance the earlier
        // parameter is kept.
        if (result == 0 || d < best) {
            best = d;
            result = static_cast<uint8_t>(m.Params[p]);
        }
    }
    return result;
}

void SettleMissionOfLostPilot(uint8_t mission) {
    if (!PlayerMissions.Holds(mission)) return;
    uint8_t kind = PlayerMissions[mission].Kind;
    if (kind == BountyDeadKind || kind == AssassinationKind) CompleteMission(mission);
    // Kinds in neither list are left as they are.
    if (kind == BountyAliveKind || kind == RescuePilotKind || kind == RescueToldPilotKind) FailMission(mission);
}

bool IsMissionTargetAt(uint8_t system, uint8_t nav) {
    Marks at{system, nav};
    // The search stops at the first mission that marks the point.
    for (uint8_t mission = 1; mission <= MissionSlots && !at.Hit; mission++)
        if (IsMissionRunning(mission)) MarkRunning(mission, PlayerMissions[mission], at);
    if (at.Hit) return true;
    if (!QuestRunning) return false;
    for (const NavMarkerRecord& q : QuestNavMarkers)
        if (q.System == system && q.NavPoint == nav && system != 0) return true;
    return false;
}

void UpdateMissionsOnShipDestroyed(uint8_t kind, uint16_t slot) {
    // Kind 0 means a fighter; any other value means a capital ship.
    bool fighter = kind == 0;
    if (fighter ? slot >= FighterSlots : slot >= CapitalSlots) return;
    uint8_t mission = fighter ? Fighters[slot].MissionTag : Capitals[slot].MissionTag;
    if (!PlayerMissions.Holds(mission) || PlayerMissions[mission].Kind == NoMissionKind) return;
    uint8_t k = PlayerMissions[mission].Kind;
    // These three kinds go to ShipLost even when completed, failed or expired; every other kind
    // goes only while open.
    bool guardsItself = k == ConvoyKind || k == BountyAliveKind || k == ShipRunBetweenNavPointsKind;
    if (!guardsItself && !IsMissionOpen(mission)) return;
    if (fighter) ShipLost(Fighters[slot], slot, mission);
    else ShipLost(Capitals[slot], slot, mission);
}
