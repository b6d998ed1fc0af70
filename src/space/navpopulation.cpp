/*
 * Fills a system's nav points with ships when the player enters it. PopulateNavPoints spawns the
 * casino and quest ships, runs the fleet hook, then computes EncounterChance for every nav point
 * and faction 0 to 7 before filling any point. Each point gets mission pilots and containers
 * first. Then it either restores the ships remembered at the jump-out, or switches all traffic on,
 * lets the missions clear factions and spawns the remaining traffic faction by faction.
 * TrafficEnabled is shared between the mission code and the traffic spawners and is reset at every
 * point.
 */
#include "space/navpopulation.h"

#include <algorithm>

#include "platform/hooks.h"
#include "space/fleethooks.h"
#include "space/navpointships.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "space/questships.h"
#include "space/navpointmemory.h"
#include "space/spacescene.h"
#include "space/spawners.h"
#include "space/specialships.h"
#include "world/baseprofiles.h"
#include "world/fleetrecords.h"
#include "world/geometry.h"
#include "world/questrecords.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

// Read by SpawnNavPointTraffic for the nav point being filled; false keeps that faction's traffic
// away.
bool TrafficEnabled[8] = {};

namespace {

constexpr int ArrivalRange = 80;

// What the star map says of one nav point, as the chances need it.
struct NavFacts {
    bool HasBase, IsJumpPoint, HasField;
    uint8_t BaseNumber, BaseKind, JumpTarget;
};

// LookUpUniverse fills the Universe globals, so the facts are copied out straight after the call.
NavFacts FactsOf(uint8_t system, uint8_t nav) {
    LookUpUniverse(system, nav);
    return {!UniverseBaseName.empty(), UniverseJumpTarget > 0, UniverseAsteroidSize > 0,
            UniverseBaseNumber,        UniverseBaseKind,        UniverseJumpTarget};
}

// Starts at 5 + Random(15). Pirates, Grathuun and Kelvites at an asteroid field get a further
// Random(25) one time in three.
int UncontrolledBase(const NavFacts& nav, uint8_t faction) {
    int value = 5 + Random(15);
    bool raider = faction == PirateFaction || faction == GrathuunFaction || faction == KelviteFaction;
    if (nav.HasField && raider && Random(3) == 0) value += Random(25);
    return value;
}

bool QuestClearsNavPoint(uint8_t system, uint8_t nav) {
    // Clears only while a quest runs, when any listed record names this system and point.
    if (!QuestRunning) return false;
    return std::any_of(QuestClearNavs.begin(), QuestClearNavs.end(),
                       [&](const ClearNavRecord& c) { return c.System == system && c.NavPoint == nav; });
}

bool Roll(uint8_t chance) { return Random(100) < chance; }

void SpawnTrafficFighter(uint8_t shipClass, uint16_t x, uint16_t y) { SpawnFighter(shipClass, x, y, 0, 0, 0); }
void SpawnTrafficCapital(uint8_t shipClass, uint16_t x, uint16_t y) { SpawnCapitalShip(shipClass, x, y, 0, 0, 0); }

// The lanes of a faction from nav point b to every other nav point whose
// chance, like b's, beats one draw.
template <typename Spawn>
void Lanes(uint8_t system, uint8_t b, uint8_t faction, Spawn spawn) {
    const NavPointRecord& from = NavPoints[b];
    for (uint8_t l = 1; l <= NavPointCount && l <= MaxNavPoints; l++) {
        if (QuestClearsNavPoint(system, l)) continue;
        int r = Random(100);
        const NavPointRecord& to = NavPoints[l];
        if (l != b && r < to.EncounterChance[faction] && r < from.EncounterChance[faction]) spawn(l, to);
    }
}

// Up to three pirates rolled against b's chance, plus a coin-flip fourth above 90. Each lane then
// adds one or two pirates flying from b toward the lane's far point.
void PirateTraffic(uint8_t system, uint8_t b) {
    const NavPointRecord& nav = NavPoints[b];
    uint8_t chance = nav.EncounterChance[PirateFaction];
    for (int i = 0; i < 3; i++)
        if (Roll(chance)) SpawnTrafficFighter(21, nav.X, nav.Y);
    if (chance > 90 && Random(2) == 0) SpawnTrafficFighter(21, nav.X, nav.Y);
    Lanes(system, b, PirateFaction, [&](uint8_t, const NavPointRecord& to) {
        SpawnFighter(21, nav.X, nav.Y, to.X, to.Y, b);
        if (Random(2) == 0) SpawnFighter(21, nav.X, nav.Y, to.X, to.Y, b);
    });
}

void GrathuunTraffic(uint8_t b) {
    const NavPointRecord& nav = NavPoints[b];
    uint8_t chance = nav.EncounterChance[GrathuunFaction];
    if (Roll(chance)) SpawnTrafficFighter(41, nav.X, nav.Y);
    if (Roll(chance)) SpawnTrafficFighter(41, nav.X, nav.Y);
    if (Roll(chance)) SpawnTrafficFighter(42, nav.X, nav.Y);
    if (chance > 90 && Random(2) == 0) SpawnTrafficCapital(204, nav.X, nav.Y);
}

void VessariTraffic(uint8_t b) {
    const NavPointRecord& nav = NavPoints[b];
    uint8_t chance = nav.EncounterChance[VessariFaction];
    if (Roll(chance)) SpawnTrafficFighter(61, nav.X, nav.Y);
    if (Roll(chance) && Random(2) == 0) SpawnTrafficFighter(61, nav.X, nav.Y);
    if (Roll(chance)) SpawnTrafficFighter(62, nav.X, nav.Y);
    // Above 90 the second 62 is certain; otherwise it needs both a roll and a coin.
    if (chance > 90)
        SpawnTrafficFighter(62, nav.X, nav.Y);
    else if (Roll(chance) && Random(2) == 0)
        SpawnTrafficFighter(62, nav.X, nav.Y);
    if (Roll(chance)) SpawnTrafficFighter(63, nav.X, nav.Y);
    if (Roll(chance) && Random(2) == 0) SpawnTrafficFighter(63, nav.X, nav.Y);
    // Passes unless Random(4) draws 0.
    if (chance > 90 && Random(4) > 0) SpawnTrafficCapital(203, nav.X, nav.Y);
}

void MerchantTraffic(uint8_t system, uint8_t b) {
    const NavPointRecord& nav = NavPoints[b];
    uint8_t chance = nav.EncounterChance[MerchantFaction];
    if (Roll(chance)) SpawnTrafficFighter(81, nav.X, nav.Y);
    if (Roll(chance)) SpawnTrafficFighter(82, nav.X, nav.Y);
    if (Roll(chance)) SpawnTrafficFighter(83, nav.X, nav.Y);
    if (Roll(chance)) SpawnTrafficCapital(202, nav.X, nav.Y);
    // A merchant on a lane has come from l and heads for b, where it lands or jumps out.
    Lanes(system, b, MerchantFaction, [&](uint8_t, const NavPointRecord& to) {
        // Only lanes ending at a jump point or a base get a merchant.
        if (!to.IsJumpPoint && !to.HasBase) return;
        static constexpr uint8_t classes[4] = {81, 82, 83, 202};
        uint8_t shipClass = classes[Random(4)];
        if (shipClass == 202)
            SpawnCapitalShip(shipClass, nav.X, nav.Y, to.X, to.Y, b);
        else
            SpawnFighter(shipClass, nav.X, nav.Y, to.X, to.Y, b);
    });
}

void KelviteTraffic(uint8_t b) {
    const NavPointRecord& nav = NavPoints[b];
    uint8_t chance = nav.EncounterChance[KelviteFaction];
    for (int i = 0; i < 3; i++)
        if (Roll(chance)) SpawnTrafficFighter(101, nav.X, nav.Y);
    if (chance > 90 && Random(2) == 0) SpawnTrafficFighter(101, nav.X, nav.Y);
}

void HunterTraffic(uint8_t b) {
    const NavPointRecord& nav = NavPoints[b];
    uint8_t chance = nav.EncounterChance[HunterFaction];
    // A coin chooses between up to three 121s and one roll each for 121, 122 and 123.
    if (Random(2) == 0) {
        for (int i = 0; i < 3; i++)
            if (Roll(chance)) SpawnTrafficFighter(121, nav.X, nav.Y);
        return;
    }
    if (Roll(chance)) SpawnTrafficFighter(121, nav.X, nav.Y);
    if (Roll(chance)) SpawnTrafficFighter(122, nav.X, nav.Y);
    if (Roll(chance)) SpawnTrafficFighter(123, nav.X, nav.Y);
}

void MilitiaTraffic(uint8_t b) {
    const NavPointRecord& nav = NavPoints[b];
    uint8_t chance = nav.EncounterChance[MilitiaFaction];
    if (Roll(chance)) SpawnTrafficFighter(141, nav.X, nav.Y);
    if (Roll(chance)) SpawnTrafficFighter(141, nav.X, nav.Y);
    if (chance > 90 && Random(2) == 0) SpawnTrafficFighter(141, nav.X, nav.Y);
    if (Roll(chance)) SpawnTrafficFighter(142, nav.X, nav.Y);
    if (chance > 90 && Random(2) == 0) SpawnTrafficFighter(142, nav.X, nav.Y);
}

// The nav point the player arrives at: the last within 80 cells of his ship, 0 none.
uint8_t NavPointInArrivalRange() {
    // Later nav points overwrite earlier ones, so with two in range the higher number wins.
    uint8_t arrival = 0;
    for (uint8_t i = 1; i <= NavPointCount && i <= MaxNavPoints; i++)
        if (CellDistance(PlayerSpaceX, NavPoints[i].X, PlayerSpaceY, NavPoints[i].Y) < ArrivalRange) arrival = i;
    return arrival;
}

void PopulateNavPoint(uint8_t system, uint8_t b, uint8_t arrival) {
    const NavPointRecord& nav = NavPoints[b];
    AddMissionEjectedPilots(system, b, nav.X, nav.Y);
    AddMissionCargoContainers(system, b, nav.X, nav.Y);
    // Only the arrival point of the remembered system and point is restored, and its mission ships
    // and traffic are then not made again. Pilots and containers come first either way.
    if (system == RememberedSystem && b == RememberedNavPoint && b == arrival) {
        RestoreNavPointShips();
        return;
    }
    // Every faction is switched on before the missions clear theirs, as AddMissionShips expects.
    for (bool& enabled : TrafficEnabled) enabled = true;
    AddMissionShips(system, b, nav.X, nav.Y);
    if (!QuestClearsNavPoint(system, b)) SpawnNavPointTraffic(system, b);
}

}  // namespace

uint8_t EncounterChanceOf(uint8_t system, uint8_t nav, uint8_t faction) {
    // Systems outside 1 to SystemCount and factions above 7 give 0.
    if (system < 1 || system > SystemCount || faction > 7) return 0;
    NavFacts facts = FactsOf(system, nav);
    uint8_t ctrl = SystemControl[system][1];
    uint8_t occ = SystemOccupation[system].Faction;
    uint16_t countdown = SystemOccupation[system].Countdown;
    // Only an uncontrolled system starts from the random base; all others start at 0.
    int value = ctrl == NoFaction ? UncontrolledBase(facts, faction) : 0;
    if (ctrl == faction && occ == NoFaction) {
        value += 25 + Random(25);
    } else if (ctrl == faction && occ == faction) {
        // A draw of 40 with countdown 30 becomes 30. With countdown 150, 40 - 50 is below zero and
        // the value is redrawn from UncontrolledBase.
        value += 25 + Random(25);
        // A faction still taking over is met less, by a third of the steps left.
        if (value - countdown / 3.0 < 0)
            value = UncontrolledBase(facts, faction);
        else
            value -= countdown / 3;
    } else if (facts.IsJumpPoint && facts.JumpTarget <= SystemCount && SystemControl[facts.JumpTarget][1] == faction) {
        // Applies only when the faction neither controls nor occupies the system. A JumpTarget
        // above SystemCount is not looked up.
        value += 25;
    }
    if (facts.HasBase) {
        // Loads the base profile, which gives the BasePopulationMax used below.
        LoadBaseProfile(facts.BaseNumber);
        int crowd = BasePopulationMax + Random(15);
        // Base kinds 5 and 12, 6, and 9 raise only their own faction in a system that faction
        // controls. Any other kind raises merchants under Vessari or no control by 1.5 times
        // BasePopulationMax: 20 gives 30.
        switch (facts.BaseKind) {
        case 5:
        case 12:
            if (faction == PirateFaction && ctrl == PirateFaction) value += crowd;
            break;
        case 6:
            if (faction == VessariFaction && ctrl == VessariFaction) value += crowd;
            break;
        case 9:
            if (faction == MilitiaFaction && ctrl == MilitiaFaction) value += crowd;
            break;
        default:
            if (faction == MerchantFaction && (ctrl == VessariFaction || ctrl == NoFaction))
                value += BasePopulationMax + BasePopulationMax / 2;
            break;
        }
    }
    // A point with no base, no jump and no field loses 30.
    if (!facts.HasBase && !facts.IsJumpPoint && !facts.HasField) value -= 30;
    // Negative values become 0, and values above a byte are capped at 255.
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

void SpawnNavPointTraffic(uint8_t system, uint8_t b) {
    // An out-of-range point spawns nothing.
    if (b < 1 || b > NavPointCount || b > MaxNavPoints) return;
    if (TrafficEnabled[PirateFaction]) PirateTraffic(system, b);
    if (TrafficEnabled[GrathuunFaction]) GrathuunTraffic(b);
    if (TrafficEnabled[VessariFaction]) VessariTraffic(b);
    if (TrafficEnabled[MerchantFaction]) MerchantTraffic(system, b);
    if (TrafficEnabled[KelviteFaction]) KelviteTraffic(b);
    if (TrafficEnabled[HunterFaction]) HunterTraffic(b);
    if (TrafficEnabled[MilitiaFaction]) MilitiaTraffic(b);
}

void PopulateNavPoints(uint8_t system) {
    SpawnCasinoShip();
    SpawnSystemQuestShips(system);
    CALL_HOOK(FleetHooks.SceneFilling, system);
    // Taken before any ship is spawned, from the player's position alone.
    uint8_t arrival = NavPointInArrivalRange();
    // All chances are set before any point is filled, since Lanes reads the chances of every other
    // nav point.
    for (uint8_t i = 1; i <= NavPointCount && i <= MaxNavPoints; i++)
        for (uint8_t j = 0; j <= 7; j++) NavPoints[i].EncounterChance[j] = EncounterChanceOf(system, i, j);
    for (uint8_t b = 1; b <= NavPointCount && b <= MaxNavPoints; b++) PopulateNavPoint(system, b, arrival);
}
