/*
 * Works out how fast a mission's group may fly and sets escorts free. ConvoySpeedCap starts from
 * 50 and lowers it through CapByTable for the mission's tagged ships, then for the player's ship
 * in slot 0 of whichever table is active. ReleaseEscorts and ReleaseFollowers both go through
 * ReleaseFrom and differ only in whether a running quest is told.
 */
#include "space/convoys.h"

#include "quests/questengine.h"
#include "space/spacescene.h"
#include "world/missionrecords.h"
#include "world/ships.h"
#include "world/texthelpers.h"

namespace {

constexpr uint8_t SpeedCeiling = 50;

bool IsEscortMission(uint8_t mission) {
    if (!PlayerMissions.Holds(mission)) return false;
    uint8_t kind = PlayerMissions[mission].Kind;
    return kind == EscortKind || kind == EscortToRendezvousKind;
}

// Outlaws that carry the mission's tag (its ambushers) do not slow the group.
bool PacesConvoy(uint8_t faction) { return faction != 1 && faction != 2 && faction != 5; }

// Starts at slot 1 and leaves slot 0, the player's ship, to ConvoySpeedCap; a mission ship only
// lowers `cap`, never raises it.
template <typename Ship, int Slots>
void CapByTable(const IndexedArray<Ship, 0, Slots>& table, uint16_t count, bool isCapital, uint8_t mission,
                uint8_t& cap) {
    for (uint16_t i = 1; i < count && i <= Slots; i++) {
        const Ship& s = table[i];
        if (!s.Active || s.MissionTag != mission || !PacesConvoy(ShipFaction(isCapital, i))) continue;
        uint8_t cruise = CruiseSpeed(s.MaxSpeed, s.ComponentDamage[ThrustersComponent]);
        // A tagged ship with wrecked thrusters still paces the group at 1 rather than halting it;
        // only a disabled ship brings the cap to 0.
        if (cruise < 1) cruise = 1;
        if (cruise < cap) cap = cruise;
        // Once the cap is 0 it stays 0, since no later cruise of at least 1 is below it.
        if (s.Disabled) cap = 0;
    }
}

template <typename Ship, int Slots>
void ReleaseFrom(IndexedArray<Ship, 0, Slots>& table, uint16_t count, bool leaderIsFighter, uint16_t leader,
                 bool tellQuest) {
    for (uint16_t i = 1; i < count && i <= Slots; i++) {
        Ship& s = table[i];
        if (!s.Active || !IsFormationOrder(OrderCode(s.Order))) continue;
        if (s.Target != leader || s.TargetIsFighter != leaderIsFighter) continue;
        // The released ship's waypoint becomes its own position, so it does not fly back to the
        // leader's formation point.
        s.Order = FreeFlightOrder;
        s.WaypointX = s.X;
        s.WaypointY = s.Y;
        if (tellQuest && QuestRunning) RaiseQuestEvent(QuestEventShipOrderCompleted, 0, UpperCaseText(s.Name), 0);
    }
}

}  // namespace

uint8_t CruiseSpeed(uint8_t maxSpeed, uint8_t thrusterDamage) {
    // With MaxSpeed 40 and 25% damage, 40 - 0.25 x 40 = 30. Damage above 100 gives a negative
    // value, which returns 0.
    double cruise = maxSpeed - thrusterDamage / 100.0 * maxSpeed;
    return cruise > 0 ? static_cast<uint8_t>(cruise) : 0;
}

uint8_t ConvoySpeedCap(uint8_t mission) {
    uint8_t cap = SpeedCeiling;
    if (!IsEscortMission(mission)) {
        CapByTable(Fighters, FighterCount, false, mission, cap);
        CapByTable(Capitals, CapitalCount, true, mission, cap);
    }
    const bool fighter = Fighters[0].Active;
    uint8_t cruise = fighter ? CruiseSpeed(Fighters[0].MaxSpeed, Fighters[0].ComponentDamage[ThrustersComponent])
                             : CruiseSpeed(Capitals[0].MaxSpeed, Capitals[0].ComponentDamage[ThrustersComponent]);
    // A player's cruise of 0 is skipped here, so a player with no thrust leaves the mission ships'
    // cap in force.
    if (cruise < cap && cruise != 0) cap = cruise;
    if (fighter ? Fighters[0].Disabled : Capitals[0].Disabled) cap = 0;
    return cap;
}

void ReleaseEscorts(bool leaderIsFighter, uint16_t leader) {
    ReleaseFrom(Fighters, FighterCount, leaderIsFighter, leader, true);
    ReleaseFrom(Capitals, CapitalCount, leaderIsFighter, leader, true);
}

void ReleaseFollowers(bool leaderIsFighter, uint16_t leader) {
    ReleaseFrom(Fighters, FighterCount, leaderIsFighter, leader, false);
    ReleaseFrom(Capitals, CapitalCount, leaderIsFighter, leader, false);
}
