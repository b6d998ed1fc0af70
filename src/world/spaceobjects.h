// The small objects of the space scene besides ships: gun shots, missiles, the
// asteroids around the player, asteroid fields, floating cargo containers and
// pilots floating after their ship was destroyed. Each table is indexed from 1
// and a slot is free while its Active flag is 0.
#pragma once
#include <cstdint>
#include <string>

#include "world/characters.h"
#include "world/indexedarray.h"
#include "world/vocabulary.h"

// One gun shot in flight.
struct ShotRecord {
    bool Active = false;
    uint8_t Direction = 0;   // HeadingCode of its flight
    uint8_t Age = 0;         // steps flown, 1 when fired
    uint8_t GunType = 0;     // GunCode of the gun that fired it
    uint8_t Range = 0;       // greatest distance from the origin it flies
    uint16_t Owner = 0;      // slot of the ship that fired it
    bool OwnerIsFighter = false;
    bool IgnoresObjects = false;  // turret fire: passes ships not hostile to the player, containers, pilots
    bool Straight = false;        // set once the shot has been knocked one cell sideways
    uint16_t OriginX = 0;
    uint16_t OriginY = 0;
    uint16_t X = 0;
    uint16_t Y = 0;
};

// One missile or torpedo in flight.
struct MissileRecord {
    bool Active = false;
    uint8_t Direction = 0;       // HeadingCode of its flight
    uint8_t ExplosionStage = 0;  // 0 flying; from 1 exploding
    bool Locked = false;         // homes on Target
    uint8_t SteerCounter = 0;    // steps since the last turn toward the target
    uint8_t Type = 0;            // MissileCode 1..6
    uint8_t Phase = 0;           // frames since the last one-cell move, 1 at launch
    uint16_t Lifetime = 0;       // steps flown, 1 at launch
    uint16_t Owner = 0;
    bool OwnerIsFighter = false;
    bool TargetIsFighter = false;
    uint16_t Target = 0;
    uint16_t X = 0;
    uint16_t Y = 0;
};

// One asteroid of the field the player is in.
struct AsteroidRecord {
    bool Active = false;
    uint8_t Strength = 0;        // 20..69 when seeded; worn down by shots
    uint8_t ExplosionStage = 0;  // 0 whole; 1 when destroyed, then advanced by the explosion step
    uint16_t X = 0;
    uint16_t Y = 0;
};

// One asteroid field of the current system.
struct AsteroidSwarmRecord {
    bool Active = false;
    uint8_t InnerRadius = 0;  // no asteroids nearer the centre than this
    bool Populated = false;   // its asteroids have been seeded
    uint16_t Size = 0;        // radius of the field in cells
    uint16_t X = 0;
    uint16_t Y = 0;
    bool operator==(const AsteroidSwarmRecord&) const = default;
};

// One floating cargo container.
struct CargoContainerRecord {
    bool Active = false;
    uint8_t Age = 0;
    uint8_t Amount = 0;     // units inside
    uint8_t Commodity = 0;  // CommodityCode; 100 repair nanobots; 250 mission cargo
    uint8_t Colour = 0;
    uint8_t Gone = 0;       // 0 whole; expired, shot or smashed: 1..13 its explosion, and it no longer counts
    bool Scanned = false;
    uint8_t MissionSlot = 0;  // 1..15 cargo of that player mission; 0 none
    uint16_t X = 0;
    uint16_t Y = 0;
};

// One person floating in space.
// How a person picked up in space is tagged (an ejected pilot's MissionSlot,
// then a passenger's Tag): a player mission slot 1..15, CrewTagBase + faction
// for the crew of a ship, WingmanTag for the hired wingman.
constexpr uint8_t CrewTagBase = 200;
constexpr uint8_t WingmanTag = 250;
// The tag of the crew of a ship of the faction.
constexpr uint8_t CrewTag(uint8_t faction) { return static_cast<uint8_t>(CrewTagBase + faction); }
// The faction a crew's tag counts past CrewTagBase. Any tag gives a number, so
// the caller checks that it names a faction before a table is read with it.
constexpr uint8_t CrewTagFaction(uint8_t tag) { return static_cast<uint8_t>(tag - CrewTagBase); }
// Whether the tag is the crew's of a faction that flies ships.
constexpr bool IsShipCrewTag(uint8_t tag) { return tag >= CrewTag(FirstShipFaction) && tag <= CrewTag(LastShipFaction); }
// Whether the tag is a person's picked up in space rather than a mission's: the
// crew of a ship of any faction past CrewTagBase (the police and civilians
// too), or the hired wingman.
constexpr bool IsRescuedPersonTag(uint8_t tag) { return tag > CrewTagBase && tag <= WingmanTag; }

struct EjectedPilotRecord {
    bool Active = false;
    uint8_t Age = 0;
    uint8_t Colour = 0;  // drawn from the generator seeded with Id
    IndexedArray<EquipRecord, 1, 8> Equipment{};
    uint8_t Gone = 0;     // 0 whole; 1..13 the stage of its explosion
    uint8_t Faction = 0;  // FactionCode of the person
    uint8_t Kind = 0;     // 1 hostile to the player, 0 not; handed on when he is taken aboard
    bool Scanned = false;
    uint8_t MissionSlot = 0;  // 1..15 player mission; WingmanTag the hired wingman; QuestShipTagBase + j quest ship j's pilot; 0 none
    std::string Name{};       // full name, at most 40 characters
    uint16_t Id = 0;          // the mission's Id, the wingman's number, else random 1..65400
    uint16_t X = 0;
    uint16_t Y = 0;
};

constexpr int MaxShots = 500;
constexpr int MaxMissiles = 30;
constexpr int MaxAsteroids = 200;
constexpr int MaxAsteroidSwarms = 9;
constexpr int MaxCargoContainers = 40;
constexpr int MaxEjectedPilots = 25;

extern IndexedArray<ShotRecord, 1, MaxShots> Shots;
extern IndexedArray<MissileRecord, 1, MaxMissiles> Missiles;
extern IndexedArray<AsteroidRecord, 1, MaxAsteroids> Asteroids;
extern IndexedArray<AsteroidSwarmRecord, 1, MaxAsteroidSwarms> AsteroidSwarms;
extern IndexedArray<CargoContainerRecord, 1, MaxCargoContainers> CargoContainers;
extern IndexedArray<EjectedPilotRecord, 1, MaxEjectedPilots> EjectedPilots;

// Lays down an asteroid field in the first free swarm slot; Populated is left
// to the scene reset. When all nine slots are taken nothing changes.
void AddAsteroidSwarm(uint16_t x, uint16_t y, uint16_t size, uint8_t innerRadius);

// The slot a new container or pilot takes: the first inactive one, else the
// first not tied to a mission (it is overwritten); 0 when all are active and
// tied to missions.
template <typename Record, int Count>
int FreeSlotOrUntied(IndexedArray<Record, 1, Count>& table) {
    for (int i = 1; i <= Count; i++)
        if (!table[i].Active) return i;
    for (int i = 1; i <= Count; i++)
        if (table[i].MissionSlot == 0) return i;
    return 0;
}

// Puts a container on (x, y): a mission's (missionSlot 1..15) holds the
// mission's goods, commodity 250. Returns its slot; 0 when every container is
// active and tied to a mission, and then nothing is dropped.
uint8_t PlaceCargoContainer(uint16_t x, uint16_t y, uint8_t commodity, uint8_t units, uint8_t missionSlot);
