/*
 * Sends hostile raider fighters against the player's running missions. SpawnMissionShips walks the
 * active mission slots. Ambushed transports draw small pirate groups at the player, while convoys
 * and escorts draw waves whose chance grows with the share of the route their mission ship has
 * covered. Each raider spawns on the radar's edge with the attack order and is aimed at the player
 * or a mission ship. ActiveMissionCounters holds the raider budget for ambushes and the count of
 * waves sent for the others.
 */
#include "space/missionattackers.h"

#include <algorithm>
#include <cmath>

#include "missions/missionships.h"
#include "missions/offerdraws.h"
#include "space/spacescene.h"
#include "space/spawners.h"
#include "world/credits.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

constexpr uint8_t PirateClass = 21, GrathuunClass = 41, KelviteClass = 101;
constexpr int8_t HostileAttitude = -125;
constexpr uint16_t EscortWatchRange = 750;  // the escorted ship draws raiders only this near the player

struct Point {
    uint16_t X, Y;
};

uint16_t ClampInsideMap(int v) { return static_cast<uint16_t>(std::clamp(v, 1, 65534)); }

// A point of the radar's edge around (cx, cy), where the attackers come in.
Point RadarEdge(uint16_t cx, uint16_t cy) {
    int r = RadarRange;
    int x = cx + r - MissionRandom(2 * r);
    int dx = std::abs(x - cx);
    int h = static_cast<int>(std::sqrt(static_cast<double>(r) * r - static_cast<double>(dx) * dx));
    if (MissionRandom(2) == 0) h = -h;
    return {ClampInsideMap(x), ClampInsideMap(cy + h)};
}

// The raiders of a wave by its draw below 6: Grathuun, Kelvites, else pirates.
uint8_t WaveClass(int r) { return r == 0 ? GrathuunClass : r == 1 ? KelviteClass : PirateClass; }

// A fighter of the class at p, hostile, attacking the target given.
uint16_t SpawnAttacker(uint8_t shipClass, Point p) {
    uint16_t s = SpawnFighter(shipClass, p.X, p.Y, 0, 0, 0);
    // A failed spawn yields 0, which SetOnTarget ignores.
    if (s == NoShip || s == 0 || s >= FighterSlots) return 0;
    Fighters[s].Attitude = HostileAttitude;
    Fighters[s].Order = AttackOrder;
    return s;
}

void SetOnTarget(uint16_t attacker, MissionShipRef target) {
    if (attacker == 0) return;
    FighterRecord& f = Fighters[attacker];
    // Slot 0 means the player's ship, whose table comes from PlayerShipIsFighter.
    if (target.Slot == 0) {
        f.Target = 0;
        f.TargetIsFighter = PlayerShipIsFighter();
        return;
    }
    f.Target = target.Slot;
    f.TargetIsFighter = target.IsFighter;
}

const MissionShipRef ThePlayer{};

// The route's length between two nav points of the current system; 0 when one
// is no nav point of it.
uint16_t RouteLength(uint32_t from, uint32_t to) {
    // Both nav points are checked against the system's count and the table's size. A nonzero
    // result therefore also vouches for the nav point that DistanceFromNav later reads unchecked.
    if (from < 1 || from > NavPointCount || to < 1 || to > NavPointCount || to > MaxNavPoints || from > MaxNavPoints)
        return 0;
    return CellDistance(NavPoints[from].X, NavPoints[to].X, NavPoints[from].Y, NavPoints[to].Y);
}

uint16_t DistanceFromNav(uint32_t nav, uint16_t x, uint16_t y) {
    return CellDistance(NavPoints[nav].X, x, NavPoints[nav].Y, y);
}

// The chance of a wave: the share of the route covered, 25 points less for
// each wave already sent. A route of no length draws none.
bool WaveComes(uint16_t covered, uint16_t route, uint8_t wavesSent) {
    if (route == 0) return false;
    int chance = static_cast<int>(std::trunc(static_cast<double>(covered) / route * 100)) - 25 * wavesSent;
    return MissionRandom(100) < chance;
}

void AmbushTransport(uint8_t mission) {
    const PlayerMissionRecord& m = PlayerMissions[mission];
    uint8_t& budget = ActiveMissionCounters[mission];
    // An ambush needs a positive Amounts[3], raiders left in the budget and a MissionRandom(30)
    // draw of 0. The group has MissionRandom(3) + 1 raiders, never more than the budget, and it
    // spends that many from the budget.
    if (m.Amounts[3] <= 0 || budget == 0 || MissionRandom(30) != 0) return;
    uint8_t n = static_cast<uint8_t>(std::min<int>(MissionRandom(3) + 1, budget));
    budget -= n;
    Point p = RadarEdge(PlayerSpaceX, PlayerSpaceY);
    // The whole group enters at one point on the radar's edge around the player and attacks him.
    for (int i = 0; i < n; i++) SetOnTarget(SpawnAttacker(PirateClass, p), ThePlayer);
}

// The first active ship of either table carrying the mission's tag.
MissionShipRef FirstShipOfMission(uint8_t mission) {
    for (uint16_t i = 1; i < FighterCount && i < FighterSlots; i++)
        if (Fighters[i].Active && Fighters[i].MissionTag == mission) return {i, true};
    for (uint16_t i = 1; i < CapitalCount && i < CapitalSlots; i++)
        if (Capitals[i].Active && Capitals[i].MissionTag == mission) return {i, false};
    return {};
}

void RaidConvoy(uint8_t mission) {
    const PlayerMissionRecord& m = PlayerMissions[mission];
    if (m.Params[1] != CurrentSystem) return;
    uint16_t route = RouteLength(m.Params[2], m.Params[5]);
    MissionShipRef lead = FirstShipOfMission(mission);
    if (lead.Slot == 0 || route == 0) return;
    Point at = WithShip(lead, [](const auto& s) { return Point{s.X, s.Y}; });
    // Covered is the lead ship's distance from nav point Params[5], not limited to the route's
    // length.
    uint16_t covered = DistanceFromNav(m.Params[5], at.X, at.Y);
    uint8_t& waves = ActiveMissionCounters[mission];
    if (!WaveComes(covered, route, waves)) return;
    waves++;
    int n = MissionRandom(4) + 1;
    int r = MissionRandom(6);
    // A Grathuun wave (draw 0) is sized by MissionRandom(3) + 1 instead.
    if (r == 0) n = MissionRandom(3) + 1;
    Point p = RadarEdge(PlayerSpaceX, PlayerSpaceY);
    // This is the parameter index of each of five mission ship groups; the class sought sits at
    // the next index, except for index 4, which uses Amounts[3]. A reference with slot 0 sends the
    // raider at the player.
    static constexpr int SlotParams[5] = {6, 8, 10, 12, 4};
    for (int i = 0; i < n; i++) {
        uint16_t a = SpawnAttacker(WaveClass(r), p);
        int pick = MissionRandom(5);
        uint32_t targetClass = pick == 4 ? static_cast<uint32_t>(m.Amounts[3]) : m.Params[SlotParams[pick] + 1];
        SetOnTarget(a, FindMissionShip(mission, SlotParams[pick], targetClass));
    }
}

void RaidEscort(uint8_t mission) {
    const PlayerMissionRecord& m = PlayerMissions[mission];
    if (m.Params[1] != CurrentSystem) return;
    bool rendezvous = m.Kind == EscortToRendezvousKind;
    // A rendezvous escort looks for its ship under parameter 5 with class Params[6]; any other
    // escort looks under parameter 4 with class Params[5].
    MissionShipRef escorted = rendezvous ? FindMissionShip(mission, 5, m.Params[6]) : FindMissionShip(mission, 4, m.Params[5]);
    if (escorted.Slot == 0) return;
    Point at = WithShip(escorted, [](const auto& s) { return Point{s.X, s.Y}; });
    // No wave comes while the escorted ship is 750 cells or more from the player.
    if (CellDistance(PlayerSpaceX, at.X, PlayerSpaceY, at.Y) >= EscortWatchRange) return;
    uint16_t route = RouteLength(m.Params[2], m.Params[3]);
    if (route == 0) return;
    // Covered is clamped to the route, so the chance tops out at 100 less 25 per wave sent.
    uint16_t covered = std::min(DistanceFromNav(rendezvous ? m.Params[2] : m.Params[3], at.X, at.Y), route);
    uint8_t& waves = ActiveMissionCounters[mission];
    if (!WaveComes(covered, route, waves)) return;
    waves++;
    int n = MissionRandom(3) + 1;
    int r = MissionRandom(6);
    if (r == 1) n = MissionRandom(2) + 1;
    // Raiders appear on the radar's edge around the escorted ship, and each one picks the player
    // or the escorted ship by a MissionRandom(2) draw.
    Point p = RadarEdge(at.X, at.Y);
    for (int i = 0; i < n; i++) {
        uint16_t a = SpawnAttacker(WaveClass(r), p);
        SetOnTarget(a, MissionRandom(2) == 0 ? ThePlayer : escorted);
    }
}

}  // namespace

void SpawnMissionShips() {
    for (int k = 1; k <= MissionSlots; k++) {
        uint8_t mission = ActiveMissions[k];
        // Slots holding an id outside PlayerMissions are skipped, and kinds not listed send
        // nothing.
        if (!PlayerMissions.Holds(mission)) continue;
        switch (PlayerMissions[mission].Kind) {
        case AmbushedTransportKind:
        case AmbushedTransportToShipKind: AmbushTransport(mission); break;
        case ConvoyKind: RaidConvoy(mission); break;
        case EscortKind:
        case EscortToRendezvousKind: RaidEscort(mission); break;
        default: break;
        }
    }
}
