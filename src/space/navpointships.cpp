/*
 * Places what the player's live missions keep at a nav point on arrival: meeting, convoy, raid,
 * bounty and strike ships, ambushes, rescue pilots and cargo containers. AddMissionShips walks the
 * mission slots, and for each one under way MissionAtNavPoint matches the mission's kind and
 * parameters against the system and nav point. A matching case spawns ships through PlaceShip,
 * writes their slots back into Params, clears entries of TrafficEnabled and may return an Ambush,
 * which SpringAmbush then fills. Placed and WithPlaced let one generic lambda set up a record in
 * either the fighter or the capital table. Group spawns run inside DrawSeeded, keyed by the
 * mission's Id.
 */
#include "space/navpointships.h"

#include <algorithm>
#include <string>

#include "missions/missionships.h"
#include "missions/offerdraws.h"
#include "platform/random.h"
#include "space/navpopulation.h"
#include "space/spacescene.h"
#include "space/spawners.h"
#include "world/characters.h"
#include "world/missionrecords.h"
#include "world/namekeys.h"
#include "world/playerstate.h"
#include "world/shipclasses.h"
#include "world/shipnames.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

// Guard radius given to ambush ships by SpawnMissionShipAt, in place of the RadarRange that SetUp
// and Bounty give.
constexpr uint16_t AmbushGuardRadius = 500;

// A ship the missions made: its slot (NoShip when none) and its table.
struct Placed {
    uint16_t Slot = NoShip;
    bool IsFighter = true;
    // A ship counts as made only when a slot came back and IsLiveShip confirms it in the table
    // that IsFighter names. Callers still write Slot into Params as it is.
    bool Made() const { return Slot != NoShip && IsLiveShip(Slot, IsFighter); }
};

// Runs f on a made ship's record in whichever table holds it, so f must be generic (auto&) and
// compile for both record types. Nothing happens for an unmade ship.
template <typename F>
void WithPlaced(Placed p, F&& f) {
    if (!p.Made()) return;
    if (p.IsFighter)
        f(Fighters[p.Slot]);
    else
        f(Capitals[p.Slot]);
}

// A ship of the class taken from a mission record at (x, y): a fighter up to
// class 200, else a capital ship; a value that is no class makes nothing.
Placed PlaceShip(uint32_t shipClass, uint16_t x, uint16_t y) {
    // Values above a byte are rejected before narrowing, so 300 cannot wrap to class 44.
    if (shipClass == 0 || shipClass > 255) return {};
    auto c = static_cast<uint8_t>(shipClass);
    // The three trailing zeros leave out the destination and source nav that lane traffic passes.
    if (IsFighterHull(c)) return {SpawnFighter(c, x, y, 0, 0, 0), true};
    return {SpawnCapitalShip(c, x, y, 0, 0, 0), false};
}

// A mission ship never starts hostile to the player.
template <typename Ship>
void NotHostile(Ship& s) {
    // Only attitudes below -19 are raised, and only to 0: -25 becomes 0, while -10 stays -10.
    if (s.Attitude < -19) s.Attitude = 0;
}

// Marks the ship as the mission's and clears MissionContacted so that it will hail. MovingShip
// sets these fields itself, with MissionContacted true.
template <typename Ship>
void Tag(Ship& s, uint8_t mission) {
    s.MissionTag = mission;
    s.WillHail = true;
    s.MissionContacted = false;
}

// The set-up of most mission ships: tagged, named, guarding the radar's reach,
// ready to hail the player.
void SetUp(Placed p, uint8_t mission, const std::string& name) {
    WithPlaced(p, [&](auto& s) {
        Tag(s, mission);
        // Names are cut to ShipNameLength characters; shorter names stay whole.
        s.Name = name.substr(0, ShipNameLength);
        s.GuardRadius = RadarRange;
        NotHostile(s);
    });
}

// A ship for a delivery or a meeting at the nav point, its slot into the mission.
void MeetingShip(PlayerMissionRecord& m, uint8_t mission, int classParam, int slotParam, const std::string& name,
                 uint16_t x, uint16_t y) {
    // Params[classParam] holds the class and Params[slotParam] receives the slot. The slot is
    // written before set-up, even when the ship is not live or is NoShip.
    Placed p = PlaceShip(m.Params[classParam], x, y);
    m.Params[slotParam] = p.Slot;
    SetUp(p, mission, name);
}

// A group member's name: a random person for a fighter, a ship's name otherwise.
template <typename Ship>
void NameGroupMember(Ship& s) {
    // if constexpr picks the branch per record type at compile time: fighters get a person's full
    // name from a random key, other records a ship name.
    if constexpr (IsFighterRecord<Ship>) {
        std::string key;
        // The 1 + keeps the group argument above zero.
        RandomNameKey(key, static_cast<uint8_t>(1 + Random(6)));
        s.Name = NameKeyFullName(key).substr(0, ShipNameLength);
    } else {
        RandomShipName(s.Name);
        s.Name = s.Name.substr(0, ShipNameLength);
    }
}

// Recognises the ship by its name matching the class-81 row's name, so it must run before
// NameGroupMember renames it, as ConvoyShip does. Only armour side 3 changes, with both maximum
// and current set to 200. Capital records are left untouched.
template <typename Ship>
void StrengthenTessarn(Ship& s) {
    if constexpr (IsFighterRecord<Ship>) {
        const FighterClassRow* tessarn = FighterClassOf(81);
        if (tessarn == nullptr || s.Name != tessarn->Name) return;
        s.MaxArmour[3] = 200;
        s.Armour[3] = 200;
    }
}

// One convoy ship: the merchants' Tessarn gets a stronger rear.
Placed ConvoyShip(uint32_t shipClass, uint8_t mission, uint16_t x, uint16_t y) {
    Placed p = PlaceShip(shipClass, x, y);
    WithPlaced(p, [&](auto& s) {
        Tag(s, mission);
        NotHostile(s);
        StrengthenTessarn(s);
        NameGroupMember(s);
    });
    return p;
}

// Params 7, 9, 11 and 13 hold classes, and the param just below each receives its slot (7 into 6,
// 9 into 8, and so on). Amounts[3] holds one more class, whose slot goes to Params[4]. A zero
// class is skipped and leaves its slot param unchanged.
void Convoy(PlayerMissionRecord& m, uint8_t mission, uint16_t x, uint16_t y) {
    DrawSeeded(m.Id, [&] {
        for (int k : {7, 9, 11, 13})
            if (m.Params[k] > 0) m.Params[k - 1] = ConvoyShip(m.Params[k], mission, x, y).Slot;
        if (m.Amounts[3] > 0) m.Params[4] = ConvoyShip(static_cast<uint32_t>(m.Amounts[3]), mission, x, y).Slot;
    });
}

// A raider or a helper of a strike: pirates fire on a player they hate.
Placed RaidMember(uint32_t shipClass, uint8_t mission, uint16_t x, uint16_t y) {
    Placed p = PlaceShip(shipClass, x, y);
    WithPlaced(p, [&](auto& s) {
        Tag(s, mission);
        // A pirate standing of -20 or lower ends this ship's peace with the pirates. NotHostile
        // runs afterwards and touches only Attitude.
        if (FactionStanding[PirateFaction] <= -20) s.PeacefulTo[PirateFaction] = false;
        NotHostile(s);
        NameGroupMember(s);
    });
    return p;
}

// Classes in Params 7 and 8 put their slots in Params 9 and 10. Classes in Amounts 2 and 3 put
// theirs in Params 11 and 12.
void RaidingParty(PlayerMissionRecord& m, uint8_t mission, uint16_t x, uint16_t y) {
    DrawSeeded(m.Id, [&] {
        for (int k : {7, 8})
            if (m.Params[k] > 0) m.Params[k + 2] = RaidMember(m.Params[k], mission, x, y).Slot;
        for (int k : {2, 3})
            if (m.Amounts[k] > 0) m.Params[k + 9] = RaidMember(static_cast<uint32_t>(m.Amounts[k]), mission, x, y).Slot;
    });
}

// Classes in Params 6 to 12 are spawned, but their slots are not kept, so the mission does not
// follow these ships.
void StrikeHelpers(PlayerMissionRecord& m, uint8_t mission, uint16_t x, uint16_t y) {
    DrawSeeded(m.Id, [&] {
        for (int k = 6; k <= 12; k++)
            if (m.Params[k] > 0) RaidMember(m.Params[k], mission, x, y);
    });
}

// What a bounty's strength level adds to the ship its class builds.
struct BountyGrade {
    uint8_t Gun;
    uint16_t Armour, Shield;
    uint8_t Ecm, Boost, Cooler, Missile, Missiles;  // Missile, Missiles 0: kept
};
// Indexed by level - 1. Level 3, for example, adds 200 to each armour side and 100 to the shield,
// and sets ECM 2, gun 5 with boost 2 and cooler 2, and missile type 4, keeping the missile count.
constexpr BountyGrade BountyGrades[5] = {
    {3, 200, 0, 1, 1, 1, 0, 0},   {4, 200, 0, 1, 2, 1, 0, 0},   {5, 200, 100, 2, 2, 2, 4, 0},
    {6, 200, 200, 2, 3, 2, 4, 3}, {7, 300, 300, 3, 3, 3, 4, 5},
};

// Adds in int and caps at 65535, so 65500 + 300 gives 65535 rather than wrapping to 264.
uint16_t Raised(uint16_t value, int by) { return static_cast<uint16_t>(std::min(value + by, 65535)); }

// Levels outside 1 to 5 add nothing, but every level, 0 included, refills armour and shield on
// sides 1 to 4. Each side's shield gets the whole MaxShield. Gun and missile changes apply to
// fighters only, on gun mount 1.
template <typename Ship>
void Strengthen(Ship& s, uint32_t level) {
    if (level >= 1 && level <= 5) {
        const BountyGrade& g = BountyGrades[level - 1];
        for (int side = 1; side <= 4; side++) s.MaxArmour[side] = Raised(s.MaxArmour[side], g.Armour);
        s.MaxShield = Raised(s.MaxShield, g.Shield);
        s.EcmLevel = g.Ecm;
        if constexpr (IsFighterRecord<Ship>) {
            s.GunType[1] = g.Gun;
            s.GunBoost[1] = g.Boost;
            s.GunCooler[1] = g.Cooler;
            if (g.Missile) s.MissileType = g.Missile;
            if (g.Missiles) s.MissileCount = g.Missiles;
        }
    }
    for (int side = 1; side <= 4; side++) {
        s.Armour[side] = s.MaxArmour[side];
        s.Shield[side] = s.MaxShield;
    }
}

// A wanted person in his ship, made tougher by the job's level.
void Bounty(PlayerMissionRecord& m, uint8_t mission, int classParam, int slotParam, const std::string& nameKey,
            uint32_t level, uint16_t x, uint16_t y) {
    Placed p = PlaceShip(m.Params[classParam], x, y);
    m.Params[slotParam] = p.Slot;
    WithPlaced(p, [&](auto& s) {
        s.MissionTag = mission;
        s.Name = NameKeyFullName(nameKey).substr(0, ShipNameLength);
        s.GuardRadius = RadarRange;
        // Unlike SetUp, this does not hail and has no NotHostile call, so the wanted ship keeps
        // the attitude it was built with.
        s.WillHail = false;
        s.AiLevel = 3;
        s.AiStyle = 3;
        Strengthen(s, level);
    });
}

void SwitchOff(std::initializer_list<uint8_t> factions) {
    for (uint8_t f : factions) TrafficEnabled[f] = false;
}
void AllOff() { SwitchOff({1, 2, 3, 4, 5, 6, 7}); }
void OffFaction(uint32_t faction) {
    // A faction value outside 1 to 7 (for example a zero parameter) switches nothing off.
    if (faction >= 1 && faction <= 7) TrafficEnabled[faction] = false;
}

// A bounty's own side still comes by: pirates, Grathuun, Kelvites, or the
// lawful sides together.
void BountySideBackOn(uint32_t side) {
    // Runs just after AllOff in the bounty case, so only the named side or group comes back. Any
    // other value leaves all seven off.
    switch (side) {
    case PirateFaction: case GrathuunFaction: case KelviteFaction: TrafficEnabled[side] = true; break;
    case VessariFaction: case MerchantFaction: case HunterFaction: case MilitiaFaction:
        for (uint8_t f : {3, 4, 6, 7}) TrafficEnabled[f] = true;
        break;
    default: break;
    }
}

// The escorted ship's partner holds at the rendezvous point.
void RendezvousShip(PlayerMissionRecord& m, uint8_t mission) {
    uint32_t point = m.Params[3];
    // The point must be a valid index under both NavPointCount and MaxNavPoints. Otherwise
    // Params[7] records NoShip and no partner is made.
    if (point < 1 || point > NavPointCount || point > MaxNavPoints) {
        m.Params[7] = NoShip;
        return;
    }
    // Placed at the rendezvous nav point's own coordinates, not at the arrival point.
    Placed p = PlaceShip(m.Params[8], NavPoints[point].X, NavPoints[point].Y);
    m.Params[7] = p.Slot;
    SetUp(p, mission, m.Name2);
    WithPlaced(p, [](auto& s) {
        // With speed 0 and its waypoint where it stands, the ship holds in place.
        s.Order = HoldAtWaypointOrder;
        s.Speed = 0;
        s.WaypointX = s.X;
        s.WaypointY = s.Y;
    });
}

// The ship running between nav points: it lands at a base or jumps out.
void MovingShip(PlayerMissionRecord& m, uint8_t mission, uint16_t x, uint16_t y) {
    Placed p = PlaceShip(m.Params[8], x, y);
    m.Params[7] = p.Slot;
    uint32_t goal = m.Params[5];
    WithPlaced(p, [&](auto& s) {
        s.MissionTag = mission;
        s.Name = m.Name2.substr(0, ShipNameLength);
        s.WillHail = true;
        s.MissionContacted = true;  // nothing to talk over with it
        // An invalid goal leaves the ship in free flight, with no Target set.
        if (goal < 1 || goal > NavPointCount || goal > MaxNavPoints) {
            s.Order = FreeFlightOrder;
            return;
        }
        // Target holds the nav point number, not a ship slot.
        s.Order = NavPoints[goal].HasBase ? LandOrder : JumpOutOrder;
        s.Target = static_cast<uint16_t>(goal);
    });
}

// The capital ship to destroy, by the job's selector: class, side and escorts.
struct StrikeTarget {
    uint16_t Selector;
    uint8_t Class, Faction, EscortClass;  // Faction 0: as built
};
// Looked up by Params[4]. A selector that is not listed makes no ship and leaves Params[5]
// untouched.
constexpr StrikeTarget StrikeTargets[] = {
    {1, 205, PirateFaction, 21}, {2, 205, KelviteFaction, 101}, {201, 201, PirateFaction, 21}, {204, 204, 0, 41}};
// Caps Params[13], so asking for 9 escorts still gives 4.
constexpr int MaxStrikeEscorts = 4;

// The gun changes depend on the class: only 201 and 205 get them. Every class gets AI 3, and boost
// and cooler 3 on all guns of mounts 1 to 4.
void ArmStrikeTarget(CapitalRecord& c) {
    if (c.ShipClass == 201) {
        c.GunType[1][2] = 3;
        c.GunType[1][3] = 5;
        c.GunType[1][4] = 3;
        c.GunType[2][3] = 2;
    } else if (c.ShipClass == 205) {
        c.GunType[2][3] = 3;
        c.GunType[3][3] = 2;
        c.GunType[4][3] = 2;
    }
    c.AiLevel = 3;
    c.AiStyle = 3;
    for (int mount = 1; mount <= 4; mount++) {
        c.GunBoost[mount].Fill(3);
        c.GunCooler[mount].Fill(3);
    }
}

void StrikeTargetShip(PlayerMissionRecord& m, uint8_t mission, uint16_t x, uint16_t y) {
    const StrikeTarget* t = std::find_if(std::begin(StrikeTargets), std::end(StrikeTargets),
                                         [&](const StrikeTarget& r) { return r.Selector == m.Params[4]; });
    if (t == std::end(StrikeTargets)) return;
    uint16_t slot = SpawnCapitalShip(t->Class, x, y, 0, 0, 0);
    m.Params[5] = slot;
    // Params[5] already holds the slot even when the spawn failed; set-up then stops and no
    // escorts come.
    if (!IsLiveShip(slot, false)) return;
    CapitalRecord& c = Capitals[slot];
    c.MissionTag = mission;
    // Faction 0 keeps the side the class was built with. Otherwise the ship is at peace only with
    // its new side and takes the player's standing with that side as its attitude.
    if (t->Faction != 0) {
        c.PeacefulTo.Fill(false);
        c.PeacefulTo[t->Faction] = true;
        c.Faction = t->Faction;
        c.Colour = t->Faction == PirateFaction ? 4 : 5;
        c.Attitude = FactionStanding[t->Faction];
    }
    // Class 204 keeps its built defences and name. Other classes triple shield and armour, capped
    // by Raised: 30000 armour becomes 65535, not a wrapped 24464.
    if (t->Class != 204) {
        c.MaxShield = Raised(0, c.MaxShield * 3);
        for (int side = 1; side <= 4; side++) {
            c.MaxArmour[side] = Raised(0, c.MaxArmour[side] * 3);
            c.Armour[side] = c.MaxArmour[side];
            c.Shield[side] = c.MaxShield;
        }
        c.Name = m.Name1.substr(0, ShipNameLength);
    }
    ArmStrikeTarget(c);
    int escorts = std::min<int>(m.Params[13], MaxStrikeEscorts);
    for (int e = 1; e <= escorts; e++) {
        uint16_t f = SpawnFighter(t->EscortClass, x, y, 0, 0, 0);
        if (!IsLiveShip(f, true)) continue;
        // Escort e gets order 2e + 5 (7, 9, 11, 13) with the target ship as its target. Escorts
        // carry no MissionTag.
        Fighters[f].Order = static_cast<uint16_t>(2 * e + 5);
        Fighters[f].Target = slot;
        Fighters[f].TargetIsFighter = false;
    }
}

// The ambush a mission leaves waiting at its point: a faction and a chance.
struct Ambush {
    uint32_t Faction = 0;
    uint32_t Chance = 0;
};

// A percent roll drawn from MissionRandom, not from Random.
bool Rolls(uint32_t chance) { return static_cast<uint32_t>(MissionRandom(100)) < chance; }
bool CoinFalls() { return MissionRandom(2) == 0; }

// A lead ship always comes. Each further ship needs a roll against the chance, and only a chance
// above 90 adds coin-flip extras. For example, pirates at chance 50 give the lead plus up to three
// rolled ships.
void SpringAmbush(Ambush a, uint8_t mission, uint16_t x, uint16_t y) {
    auto ship = [&](uint8_t c) { SpawnMissionShipAt(c, mission, x, y); };
    bool swarm = a.Chance > 90;
    switch (a.Faction) {
    case PirateFaction:
    case KelviteFaction: {
        uint8_t c = a.Faction == PirateFaction ? 21 : 101;
        ship(c);
        for (int i = 0; i < 3; i++)
            if (Rolls(a.Chance)) ship(c);
        if (swarm)
            for (int i = 0; i < 3; i++)
                if (CoinFalls()) ship(c);
        break;
    }
    case GrathuunFaction:
        ship(41);
        for (int i = 0; i < 2; i++)
            if (Rolls(a.Chance)) ship(41);
        if (Rolls(a.Chance)) ship(42);
        if (swarm) {
            for (int i = 0; i < 3; i++)
                if (CoinFalls()) ship(41);
            if (CoinFalls()) ship(42);
        }
        break;
    // Any other faction, including the default 0, makes no ambush.
    default: break;
    }
}

// Compares at full width, so a param of 258 never matches point 2.
bool Is(uint32_t value, uint8_t wanted) { return value == wanted; }
// Compares signed amounts at full width, so -1 never matches 255.
bool IsAmount(int32_t value, uint8_t wanted) { return value == wanted; }

// The patrol's point b is one it has still to visit.
bool PatrolPoint(const PlayerMissionRecord& m, uint8_t b) {
    // Params 3 to 10 list up to eight points, and StepDone[1..8] marks each one visited. b counts
    // while any unvisited entry names it.
    for (int k = 1; k <= 8; k++)
        if (m.Params[k + 2] == b && !m.StepDone[k]) return true;
    return false;
}

// A raid's other points, where the target faction waits in force.
bool OtherRaidPoint(const PlayerMissionRecord& m, uint8_t b) {
    // Pairs of param and step: the points in Params 4, 5 and 6 are done by steps 2, 3 and 4.
    static constexpr int Points[3][2] = {{4, 2}, {5, 3}, {6, 4}};
    for (auto [param, step] : Points)
        if (m.Params[param] == b && !m.StepDone[step]) return true;
    return false;
}

// What one live mission puts at nav point b of system s; returns its ambush.
Ambush MissionAtNavPoint(uint8_t mission, uint8_t s, uint8_t b, uint16_t x, uint16_t y) {
    PlayerMissionRecord& m = PlayerMissions[mission];
    const auto& p = m.Params;
    Ambush a;
    switch (m.Kind) {
    case DeliveryToShipKind:
        if (!Is(p[1], s) || !Is(p[2], b)) break;
        MeetingShip(m, mission, 6, 5, m.Name1, x, y);
        SwitchOff({1, 2, 5});
        break;
    case TransportToShipKind:
    case AmbushedTransportToShipKind:
        if (!Is(p[1], s) || !Is(p[2], b)) break;
        MeetingShip(m, mission, 9, 8, m.Name1, x, y);
        SwitchOff({1, 2, 5});
        break;
    case ConvoyKind:
        // Once step 1 is done, the convoy is not made again at later arrivals.
        if (!Is(p[1], s) || !Is(p[5], b) || m.StepDone[1]) break;
        Convoy(m, mission, x, y);
        SwitchOff({1, 2, 3, 4, 5, 7});
        break;
    case PatrolKind:
        if (!Is(p[1], s) || !PatrolPoint(m, b)) break;
        // Half the time every faction is switched off and an ambush of Params[2]'s faction waits
        // with chance 50. Otherwise only that faction's traffic is kept away.
        if (CoinFalls()) {
            AllOff();
            a = {p[2], 50};
        } else {
            OffFaction(p[2]);
        }
        break;
    case ScoutKind:
        if (!Is(p[1], s) || !Is(p[2], b)) break;
        if (CoinFalls()) {
            SwitchOff({1, 2, 3, 5, 6, 7});
            a = {p[3], 50};
        } else {
            OffFaction(p[3]);
        }
        break;
    case AttackHostilesKind:
    case DefendBaseKind:
        if (!Is(p[1], s) || !Is(p[2], b) || m.StepDone[1]) break;
        AllOff();
        // Both the ambush faction and its chance come from the mission's params.
        a = {p[3], p[4]};
        break;
    case EscortKind:
        if (!Is(p[1], s) || !Is(p[3], b) || m.StepDone[1]) break;
        MeetingShip(m, mission, 5, 4, m.Name1, x, y);
        SwitchOff({1, 2, 5});
        break;
    case EscortToRendezvousKind:
        if (!Is(p[1], s) || !Is(p[2], b) || m.StepDone[1]) break;
        MeetingShip(m, mission, 6, 5, m.Name1, x, y);
        RendezvousShip(m, mission);
        SwitchOff({1, 2, 5});
        break;
    case BountyDeadKind:
    case BountyAliveKind:
        // The location comes from Amounts 2 and 3, and the person is not spawned again once aboard
        // the player's ship.
        if (!IsAmount(m.Amounts[2], s) || !IsAmount(m.Amounts[3], b) || m.StepDone[1] || MissionCharacterAboard(mission))
            break;
        Bounty(m, mission, 6, 5, m.Name1, p[8], x, y);
        AllOff();
        BountySideBackOn(p[7]);
        break;
    case RaidKind:
        if (!Is(p[1], s)) break;
        // At the party's own point the raiders are made. At the other unfinished points a certain
        // ambush of Params[3]'s faction waits instead.
        if (Is(p[2], b) && !m.StepDone[1]) {
            RaidingParty(m, mission, x, y);
        } else if (OtherRaidPoint(m, b)) {
            SwitchOff({1, 2, 3, 5, 6, 7});
            a = {p[3], 100};
        }
        break;
    case DestroyCapitalKind:
        if (!Is(p[1], s)) break;
        // Helpers and target are checked separately, so both come when they share a nav point.
        if (Is(p[3], b) && !m.StepDone[1]) StrikeHelpers(m, mission, x, y);
        if (Is(p[2], b) && !m.StepDone[2]) {
            StrikeTargetShip(m, mission, x, y);
            AllOff();
        }
        break;
    case MessageToShipKind:
    case ItemToShipKind:
    case SmuggleToShipKind:
        // For these kinds the system and point sit in Params 3 and 4.
        if (!Is(p[3], s) || !Is(p[4], b)) break;
        MeetingShip(m, mission, 6, 5, m.Name2, x, y);
        SwitchOff({1, 2, 5});
        break;
    case AssassinationKind:
        // Uses class param 8, slot param 7, Name2 and level Params[10]. Unlike the bounty, the
        // factions left on by SwitchOff stay on.
        if (!IsAmount(m.Amounts[2], s) || !IsAmount(m.Amounts[3], b) || m.StepDone[1] || MissionCharacterAboard(mission))
            break;
        Bounty(m, mission, 8, 7, m.Name2, p[10], x, y);
        SwitchOff({1, 2, 5});
        break;
    case ShipRunBetweenNavPointsKind:
        if (!Is(p[3], s) || !Is(p[4], b) || m.StepDone[1]) break;
        MovingShip(m, mission, x, y);
        SwitchOff({1, 2, 5});
        break;
    default: break;
    }
    // The default Ambush has Faction 0, which SpringAmbush ignores.
    return a;
}

// Shifts by 40 minus MissionRandom(80), then clamps to 1..65535: a point at 10 with a draw of 70
// gives -20, clamped to 1.
uint16_t Near(uint16_t c) { return static_cast<uint16_t>(std::clamp(c + 40 - MissionRandom(80), 1, 65535)); }

// The live missions of the kinds whose objective waits at nav point b of system s.
template <typename F>
void ForEachWaitingObjective(std::initializer_list<uint8_t> kinds, uint8_t s, uint8_t b, F&& f) {
    for (uint8_t mission = 1; mission <= MissionSlots; mission++) {
        const PlayerMissionRecord& m = PlayerMissions[mission];
        if (!IsMissionUnderWay(m) || m.StepDone[1] || std::find(kinds.begin(), kinds.end(), m.Kind) == kinds.end()) continue;
        // For these kinds the system is in Params[3] and the nav point in Amounts[2]. Missions
        // with step 1 done were skipped above.
        if (m.Params[3] == s && m.Amounts[2] == b) f(mission, m);
    }
}

}  // namespace

// Unlike SetUp, this sets no name, hail or attitude. Class 0 returns NoShip, since PlaceShip makes
// nothing.
uint16_t SpawnMissionShipAt(uint8_t shipClass, uint8_t mission, uint16_t x, uint16_t y) {
    Placed p = PlaceShip(shipClass, x, y);
    WithPlaced(p, [&](auto& s) {
        s.MissionTag = mission;
        s.GuardRadius = AmbushGuardRadius;
    });
    return p.Slot;
}

bool MissionCharacterAboard(uint8_t mission) {
    // Starts at index 1 and stops at the smaller of CharacterCount and the vector's size, so no
    // index past Characters.size() is read.
    for (size_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        const CharacterRecord& c = Characters[i];
        if (c.Present && c.MissionSlot == mission && c.ShipIndex == PlayerShipPlace) return true;
    }
    return false;
}

// Each mission's ambush springs right after its own ships, before the next mission is checked. The
// cases only clear TrafficEnabled entries, so the caller must set them first.
void AddMissionShips(uint8_t system, uint8_t navPoint, uint16_t x, uint16_t y) {
    for (uint8_t mission = 1; mission <= MissionSlots; mission++) {
        if (!IsMissionUnderWay(PlayerMissions[mission])) continue;
        Ambush a = MissionAtNavPoint(mission, system, navPoint, x, y);
        SpringAmbush(a, mission, x, y);
    }
}

// Each matching mission gets one civilian pilot named from Name2, placed with its own random
// offset from the point.
void AddMissionEjectedPilots(uint8_t system, uint8_t navPoint, uint16_t x, uint16_t y) {
    ForEachWaitingObjective({RescuePilotKind, RescueToldPilotKind}, system, navPoint,
                            [&](uint8_t mission, const PlayerMissionRecord& m) {
                                uint16_t px = Near(x);
                                uint16_t py = Near(y);
                                SpawnEjectedPilot(0, 0, mission, px, py, m.Name2, 0, CivilianFaction);
                            });
}

// Each matching mission gets one container near the point, tagged with its slot.
void AddMissionCargoContainers(uint8_t system, uint8_t navPoint, uint16_t x, uint16_t y) {
    ForEachWaitingObjective({RecoverContainerKind, RecoverToldContainerKind}, system, navPoint,
                            [&](uint8_t mission, const PlayerMissionRecord&) {
                                uint16_t cx = Near(x);
                                uint16_t cy = Near(y);
                                SpawnCargoContainer(cx, cy, 1, 1, mission, false, false);
                            });
}
