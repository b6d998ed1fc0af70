// The simulated part of a flight frame in combat must stay under a fifth of the
// shortest frame (8 ms at game speed 9), which also draws, presents and runs
// nine world sub-steps: 1.6 ms on one core with every table of the space scene
// full, once as traffic spread around the player and once crowded into one
// battle where ships ram each other, asteroids and cargo lie about, shots and
// missiles fly and the player fires.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/random.h"
#include "space/flightcommands.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "spacebench.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/spaceweapons.h"

namespace {

// Guns, launchers and shields on every ship, so that recharge, reload and
// regeneration have work to do.
void ArmShips() {
    for (uint16_t i = 0; i < FighterSlots; i++) {
        FighterRecord& f = Fighters[i];
        f.GunType[1] = static_cast<uint8_t>(Random(GunKinds) + 1);
        f.GunType[2] = i % 3 == 0 ? GunLas : 0;
        f.MissileType = MissileHeat;
        f.MaxShield = 200;
        for (int side = 1; side <= 4; side++) {
            f.Shield[side] = static_cast<uint16_t>(Random(200));
            f.MaxArmour[side] = f.Armour[side] = 150;
        }
    }
    for (uint16_t i = 1; i < CapitalSlots; i++) {
        CapitalRecord& c = Capitals[i];
        for (int m = 1; m <= 4; m++)
            for (int j = 2; j <= 4; j++) c.GunType[m][j] = static_cast<uint8_t>(Random(GunKinds) + 1);
        c.MissileType[1] = MissileTorp;
        c.MissileType[2] = MissileHeat;
        c.MaxShield = 2000;
        for (int side = 1; side <= 4; side++) {
            c.Shield[side] = static_cast<uint16_t>(Random(2000));
            c.MaxArmour[side] = c.Armour[side] = 1500;
        }
    }
    Fighters[0].GunType[1] = GunLas;
    SeatGunSelected[1][3] = true;
}

// 500 shots and 30 missiles in flight, and with `clutter` every asteroid,
// container and ejected pilot lying within `spread` cells of (cx, cy) in an
// asteroid field the player is in.
void FillSpaceObjects(uint16_t cx, uint16_t cy, int spread, bool clutter) {
    auto near = [spread](uint16_t c) { return static_cast<uint16_t>(c - spread + Random(2 * spread + 1)); };
    for (ShotRecord& s : Shots) {
        s = ShotRecord{};
        s.Active = true;
        s.GunType = GunLas;
        s.Direction = static_cast<uint8_t>(Random(32) + 1);
        s.Range = 24;
        s.Age = 1;
        s.Owner = static_cast<uint16_t>(Random(FighterSlots - 1) + 1);
        s.OwnerIsFighter = true;
        s.X = s.OriginX = near(cx);
        s.Y = s.OriginY = near(cy);
    }
    for (MissileRecord& m : Missiles) {
        m = MissileRecord{};
        m.Active = true;
        m.Type = MissileHeat;
        m.Direction = static_cast<uint8_t>(Random(32) + 1);
        m.Phase = m.Lifetime = 1;
        m.Owner = static_cast<uint16_t>(Random(FighterSlots - 1) + 1);
        m.OwnerIsFighter = true;
        m.X = near(cx);
        m.Y = near(cy);
    }
    AsteroidSwarms.Fill({});
    for (AsteroidRecord& a : Asteroids) a = AsteroidRecord{};
    for (CargoContainerRecord& c : CargoContainers) c = CargoContainerRecord{};
    for (EjectedPilotRecord& p : EjectedPilots) p = EjectedPilotRecord{};
    if (!clutter) return;
    AsteroidSwarms[1] = {true, 0, true, static_cast<uint16_t>(spread + 100), cx, cy};
    for (AsteroidRecord& a : Asteroids) a = {true, 40, 0, near(cx), near(cy)};
    for (CargoContainerRecord& c : CargoContainers) {
        c.Active = true;
        c.Commodity = 7;
        c.Amount = 5;
        c.X = near(cx);
        c.Y = near(cy);
    }
    for (EjectedPilotRecord& p : EjectedPilots) {
        p.Active = true;
        p.Faction = 4;
        p.X = near(cx);
        p.Y = near(cy);
    }
}

// Frames of normal flight with the player firing; every ship's speed is put
// back between frames (outside the timing) so that rams do not slow the crowd
// to a standstill over the run.
void RunFrames(benchmark::State& state) {
    std::vector<uint8_t> fighterSpeeds(FighterSlots), capitalSpeeds(CapitalSlots);
    for (int i = 0; i < FighterSlots; i++) fighterSpeeds[i] = Fighters[i].Speed;
    for (int i = 0; i < CapitalSlots; i++) capitalSpeeds[i] = Capitals[i].Speed;
    for (auto _ : state) {
        ClearFlightCommands();
        FlightCommands[CmdTurnRight] = true;
        FlightCommands[CmdFireGuns] = true;
        SpaceFrame();
        state.PauseTiming();
        for (int i = 1; i < FighterSlots; i++) Fighters[i].Speed = fighterSpeeds[i];
        for (int i = 1; i < CapitalSlots; i++) Capitals[i].Speed = capitalSpeeds[i];
        state.ResumeTiming();
    }
}

}  // namespace

// Traffic: both ship tables spread over 4000 by 4000 cells around the player.
static void BM_CombatFrameTraffic(benchmark::State& state) {
    InitSpaceWeaponTables();
    FillShipTables(20000, 20000, 2000);
    ArmShips();
    PutPlayerInSpace(20000, 20000);
    Fighters[0].GunType[1] = GunLas;
    FillSpaceObjects(20000, 20000, 2000, false);
    PrepareBenchFrame();
    RunFrames(state);
}
BENCHMARK(BM_CombatFrameTraffic)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// One battle: all 1500 ships, the shots and missiles and every asteroid,
// container and pilot within 250 cells of the player (the 13 by 13
// squares of the crowd in the space frame benchmark).
static void BM_CombatFrameBattle(benchmark::State& state) {
    InitSpaceWeaponTables();
    FillShipTables(20000, 20000, 250);
    ArmShips();
    PutPlayerInSpace(20000, 20000);
    Fighters[0].GunType[1] = GunLas;
    FillSpaceObjects(20000, 20000, 250, true);
    PrepareBenchFrame();
    RunFrames(state);
}
BENCHMARK(BM_CombatFrameBattle)->Unit(benchmark::kMicrosecond)->Iterations(2000);
