// Combat in a full system: the flight of shots and missiles, their hits, the
// homing and the missile locks of every ship, as one frame of normal flight
// runs them (the shots' hits twice). With 1000 computer fighters, 500 capital
// ships, 500 shots and 30 missiles the frame's share must stay well inside the
// 1.6 ms the simulated frame has (a fifth of the 8 ms frame at game speed 9).
#include <benchmark/benchmark.h>

#include "platform/random.h"
#include "space/flightstate.h"
#include "space/hits.h"
#include "space/shotflight.h"
#include "space/spacescene.h"
#include "space/weapons.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "spacebench.h"

namespace {

void Silent(uint8_t, uint8_t) {}

// Every ship fights: shields deep enough that a benchmark's blows never end
// it, missiles aboard, an attack on some other ship.
template <typename Ship>
void Arm(Ship& s, uint16_t slot, bool isFighter) {
    s.Shield.Fill(60000);
    s.MaxShield = 60000;
    s.Armour.Fill(60000);
    s.MaxArmour.Fill(60000);
    s.MissileCount = 4;
    s.Order = 3;
    s.Target = static_cast<uint16_t>(1 + Random(isFighter ? FighterSlots - 1 : CapitalSlots - 1));
    s.TargetIsFighter = isFighter;
    (void)slot;
}

void ArmEveryShip() {
    for (uint16_t i = 1; i < FighterSlots; i++) {
        Arm(Fighters[i], i, true);
        Fighters[i].MissileType = static_cast<uint8_t>(1 + Random(6));
    }
    for (uint16_t i = 1; i < CapitalSlots; i++) {
        Arm(Capitals[i], i, false);
        Capitals[i].MissileType[1] = 1;
        Capitals[i].MissileType[2] = 3;
    }
}

// 500 shots and 30 missiles in flight within `spread` cells of the player, fired by random ships.
void FillShotsAndMissiles(int spread) {
    auto near = [spread](uint16_t c) { return static_cast<uint16_t>(c - spread + Random(2 * spread + 1)); };
    for (ShotRecord& s : Shots) {
        s = ShotRecord{};
        s.Active = true;
        s.Direction = static_cast<uint8_t>(1 + Random(32));
        s.Age = static_cast<uint8_t>(1 + Random(10));
        s.GunType = static_cast<uint8_t>(1 + Random(9));
        s.Range = 40;
        s.Owner = static_cast<uint16_t>(Random(FighterSlots));
        s.OwnerIsFighter = true;
        s.X = s.OriginX = near(PlayerSpaceX);
        s.Y = s.OriginY = near(PlayerSpaceY);
    }
    for (MissileRecord& m : Missiles) {
        m = MissileRecord{};
        m.Active = true;
        m.Direction = static_cast<uint8_t>(1 + Random(32));
        m.Type = static_cast<uint8_t>(1 + Random(6));
        m.Phase = 1;
        m.Lifetime = static_cast<uint16_t>(1 + Random(100));
        m.Owner = static_cast<uint16_t>(1 + Random(FighterSlots - 1));
        m.OwnerIsFighter = true;
        m.Locked = m.Type != 2;
        m.Target = static_cast<uint16_t>(1 + Random(FighterSlots - 1));
        m.TargetIsFighter = true;
        m.X = near(PlayerSpaceX);
        m.Y = near(PlayerSpaceY);
    }
}

// The routines of shots and missiles in one frame of normal flight, in its order.
void ShotsAndMissilesOfOneFrame() {
    ResolveShotHits();  // after the computer ships have moved
    DropTargetBeyondRadar();
    MoveShots();
    MoveMissiles();
    ResolveShotHits();
    ResolveMissileHits();
    SteerMissiles();
    UpdateMissileLocks();
}

void RunCombat(benchmark::State& state, int shipSpread, int shotSpread) {
    FillShipTables(20000, 20000, shipSpread);
    ArmEveryShip();
    PutPlayerInSpace(20000, 20000);
    PlaySpaceSound = Silent;
    AutopilotEngaged = false;
    RadarModel = 3;
    RadarRange = 1500;
    SeedRandom(7);
    for (auto _ : state) {
        state.PauseTiming();
        FillShotsAndMissiles(shotSpread);
        state.ResumeTiming();
        ShotsAndMissilesOfOneFrame();
    }
}

}  // namespace

// Traffic: the ships spread over 4000 by 4000 cells, the shots and missiles among them.
static void BM_ShotsAndMissilesInTraffic(benchmark::State& state) { RunCombat(state, 2000, 2000); }
BENCHMARK(BM_ShotsAndMissilesInTraffic)->Unit(benchmark::kMicrosecond);

// One battle: all 1500 ships within 300 cells of the player (about seven in
// each grid square), every shot and missile within 40 cells of him.
static void BM_ShotsAndMissilesInOneBattle(benchmark::State& state) { RunCombat(state, 300, 40); }
BENCHMARK(BM_ShotsAndMissilesInOneBattle)->Unit(benchmark::kMicrosecond);

// The same battle packed shoulder to shoulder: 1500 ships on 81 by 81 cells,
// nearly one cell in four under a ship; every such shot reads a whole crowd.
static void BM_ShotsAndMissilesInAPackedBattle(benchmark::State& state) { RunCombat(state, 40, 40); }
BENCHMARK(BM_ShotsAndMissilesInAPackedBattle)->Unit(benchmark::kMicrosecond);
