// The simulated part of a flight frame in combat must stay under a fifth of the
// shortest frame (8 ms at game speed 9), which also draws, presents and runs
// nine world sub-steps: 1.6 ms on one core with every table of the space scene
// full, once as traffic spread around the player and once crowded into one
// battle where ships ram each other, asteroids and cargo lie about, shots and
// missiles fly and the player fires. The computer ships fly by their orders:
// their pilots decide on every frame and their throttles on every fourth, as in
// normal flight; under the autopilot each ship is moved, piloted and throttled
// in one pass, which is measured apart.
#include <benchmark/benchmark.h>

#include "platform/random.h"
#include "space/computerships.h"
#include "space/flightcommands.h"
#include "space/shipmotion.h"
#include "space/flightstate.h"
#include "space/acquisition.h"
#include "space/patrols.h"
#include "space/shipsequences.h"
#include "space/shipsystems.h"
#include "space/playermotion.h"
#include "space/proximitygrid.h"
#include "space/weapons.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "battlebench.h"
#include "spacebench.h"
#include "world/playerstate.h"
#include "world/indexedarray.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/spaceweapons.h"
#include "world/starmap.h"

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

// The traffic of a system at war: four nav points near the player, and every
// computer ship under an order its pilot and throttle work on (attacks on
// random ships, patrols, formations, trips to a waypoint, break-offs,
// landings), with the turn and acceleration rhythms of real classes.
void AddBenchNavPoints(uint16_t cx, uint16_t cy) {
    NavPointCount = 4;
    for (int n = 1; n <= 4; n++) {
        NavPoints[n] = NavPointRecord{};
        NavPoints[n].X = static_cast<uint16_t>(cx + (n % 2 == 0 ? 300 : -300));
        NavPoints[n].Y = static_cast<uint16_t>(cy + (n <= 2 ? 300 : -300));
    }
}

namespace {

template <typename Ship>
void GiveFlightHabits(Ship& s, uint8_t turnDelay) {
    s.TurnDelay = turnDelay;
    s.AccelerationDelay = static_cast<uint8_t>(Random(4));
    s.MaxSpeed = static_cast<uint8_t>(40 + Random(30));
    s.AfterburnerSpeed = static_cast<uint8_t>(s.MaxSpeed + 20);
    s.AiLevel = static_cast<uint8_t>(1 + Random(3));
    s.AiStyle = static_cast<uint8_t>(1 + Random(3));
    s.GuardRadius = 65500;
    s.WaypointX = static_cast<uint16_t>(s.X - 200 + Random(401));
    s.WaypointY = static_cast<uint16_t>(s.Y - 200 + Random(401));
}

template <typename Ship>
void Aim(Ship& s, uint8_t order) {
    s.Order = order;
    s.TargetIsFighter = Random(4) != 0;
    s.Target = static_cast<uint16_t>(1 + Random(s.TargetIsFighter ? FighterSlots - 1 : CapitalSlots - 1));
}

}  // namespace

void GiveOrders() {
    for (uint16_t i = 1; i < FighterSlots; i++) {
        FighterRecord& f = Fighters[i];
        GiveFlightHabits(f, static_cast<uint8_t>(2 + Random(4)));
        switch (i % 10) {
        case 0: case 1: case 2: case 3: Aim(f, 3); break;
        case 4: case 5: f.Order = 1; f.TacticalOrder = 100; break;
        case 6: f.Order = static_cast<uint16_t>(7 + i % 8); f.Target = static_cast<uint16_t>(i - 1); f.TargetIsFighter = true; break;
        case 7: f.Order = 4; break;
        case 8: Aim(f, 15); break;
        default: f.Order = 6; f.Target = static_cast<uint16_t>(1 + i % 4); break;
        }
    }
    for (uint16_t i = 1; i < CapitalSlots; i++) {
        CapitalRecord& c = Capitals[i];
        GiveFlightHabits(c, static_cast<uint8_t>(4 + Random(6)));
        switch (i % 5) {
        case 0: case 1: Aim(c, 3); break;
        case 2: c.Order = 1; c.TacticalOrder = 100; break;
        case 3: c.Order = 4; break;
        default: c.Order = 5; c.Target = static_cast<uint16_t>(1 + i % 4); break;
        }
    }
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

namespace {

// The whole scene as it was set up, put back before every frame (outside the
// timing) so that each frame finds every table full: rams and shots would
// otherwise slow, destroy and scatter the crowd over the run.
struct SceneRecord {
    IndexedArray<FighterRecord, 0, FighterSlots - 1> SavedFighters;
    IndexedArray<CapitalRecord, 0, CapitalSlots - 1> SavedCapitals;
    uint16_t SavedFighterCount = 0, SavedCapitalCount = 0;
    IndexedArray<ShotRecord, 1, MaxShots> SavedShots;
    IndexedArray<MissileRecord, 1, MaxMissiles> SavedMissiles;
    IndexedArray<AsteroidRecord, 1, MaxAsteroids> SavedAsteroids;
    IndexedArray<CargoContainerRecord, 1, MaxCargoContainers> SavedContainers;
    IndexedArray<EjectedPilotRecord, 1, MaxEjectedPilots> SavedPilots;
    uint16_t PlayerX = 0, PlayerY = 0, ViewX = 0, ViewY = 0;
};

void SaveScene(SceneRecord& scene) {
    scene.SavedFighters = Fighters;
    scene.SavedCapitals = Capitals;
    scene.SavedFighterCount = FighterCount;
    scene.SavedCapitalCount = CapitalCount;
    scene.SavedShots = Shots;
    scene.SavedMissiles = Missiles;
    scene.SavedAsteroids = Asteroids;
    scene.SavedContainers = CargoContainers;
    scene.SavedPilots = EjectedPilots;
    scene.PlayerX = PlayerSpaceX;
    scene.PlayerY = PlayerSpaceY;
    scene.ViewX = SpaceViewOriginX;
    scene.ViewY = SpaceViewOriginY;
}

void RestoreScene(const SceneRecord& scene) {
    Fighters = scene.SavedFighters;
    Capitals = scene.SavedCapitals;
    FighterCount = scene.SavedFighterCount;
    CapitalCount = scene.SavedCapitalCount;
    Shots = scene.SavedShots;
    Missiles = scene.SavedMissiles;
    Asteroids = scene.SavedAsteroids;
    CargoContainers = scene.SavedContainers;
    EjectedPilots = scene.SavedPilots;
    PlayerSpaceX = scene.PlayerX;
    PlayerSpaceY = scene.PlayerY;
    SpaceViewOriginX = scene.ViewX;
    SpaceViewOriginY = scene.ViewY;
    ClearProximityGrid();
    for (uint16_t i = 0; i < FighterCount; i++)
        if (Fighters[i].Active) AddToProximityGrid(i, Fighters[i].GridX, Fighters[i].GridY, true);
    for (uint16_t i = 0; i < CapitalCount; i++)
        if (Capitals[i].Active) AddToProximityGrid(i, Capitals[i].GridX, Capitals[i].GridY, false);
}

// The ships' step counters spread over their rhythm, so that each frame steps
// the share of ships an ordinary frame steps.
template <typename Ship>
void SpreadStepCounter(Ship& s) {
    s.MoveCounter = static_cast<uint8_t>(Random(StepInterval(s.Speed)) + 1);
}

void SpreadStepCounters() {
    for (uint16_t i = 1; i < FighterSlots; i++) SpreadStepCounter(Fighters[i]);
    for (uint16_t i = 1; i < CapitalSlots; i++) SpreadStepCounter(Capitals[i]);
}

// Frames of normal flight with the player firing, each from the scene as set up.
void RunFrames(benchmark::State& state) {
    static SceneRecord scene;
    SpreadStepCounters();
    SaveScene(scene);
    for (auto _ : state) {
        state.PauseTiming();
        RestoreScene(scene);
        ClearFlightCommands();
        FlightCommands[CmdTurnRight] = true;
        FlightCommands[CmdFireGuns] = true;
        state.ResumeTiming();
        SpaceFrame();
    }
}

}  // namespace

// Traffic: both ship tables spread over 4000 by 4000 cells around the player.
static void BM_CombatFrameTraffic(benchmark::State& state) {
    InitSpaceWeaponTables();
    FillShipTables(20000, 20000, 2000);
    ArmShips();
    AddBenchNavPoints(20000, 20000);
    GiveOrders();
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
    AddBenchNavPoints(20000, 20000);
    GiveOrders();
    PutPlayerInSpace(20000, 20000);
    Fighters[0].GunType[1] = GunLas;
    FillSpaceObjects(20000, 20000, 250, true);
    PrepareBenchFrame();
    RunFrames(state);
}
BENCHMARK(BM_CombatFrameBattle)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// Under the autopilot the space frame moves, pilots and throttles each ship in
// one pass (the throttle on three frames of four): that pass over both full
// tables, from the scene as set up before every frame.
namespace {

template <typename Ship, int Slots, typename Move, typename Pilot, typename Throttle>
void FlyEveryShip(IndexedArray<Ship, 0, Slots>& table, uint16_t count, bool throttles, Move move, Pilot pilot,
                  Throttle throttle) {
    for (uint16_t i = 1; i < count && i < Slots + 1; i++) {
        if (!table[i].Active) continue;
        move(i);
        pilot(i);
        if (throttles) throttle(i);
    }
}

void RunAutopilotPasses(benchmark::State& state) {
    static SceneRecord scene;
    SpreadStepCounters();
    SaveScene(scene);
    uint32_t frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RestoreScene(scene);
        state.ResumeTiming();
        bool throttles = frame++ % 4 != 3;
        FlyEveryShip(Fighters, FighterCount, throttles, MoveFighter, RunFighterPilot, RunFighterThrottle);
        FlyEveryShip(Capitals, CapitalCount, throttles, MoveCapitalShip, RunCapitalPilot, RunCapitalThrottle);
    }
}

void SetUpAutopilotScene(int spread) {
    InitSpaceWeaponTables();
    FillShipTables(20000, 20000, spread);
    ArmShips();
    AddBenchNavPoints(20000, 20000);
    GiveOrders();
    PutPlayerInSpace(20000, 20000);
    FillSpaceObjects(20000, 20000, spread, false);
    PrepareBenchFrame();
}

}  // namespace

static void BM_AutopilotShipPassTraffic(benchmark::State& state) {
    SetUpAutopilotScene(2000);
    RunAutopilotPasses(state);
}
BENCHMARK(BM_AutopilotShipPassTraffic)->Unit(benchmark::kMicrosecond)->Iterations(2000);

static void BM_AutopilotShipPassBattle(benchmark::State& state) {
    SetUpAutopilotScene(250);
    RunAutopilotPasses(state);
}
BENCHMARK(BM_AutopilotShipPassBattle)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The routines of shots and missiles alone, as one frame of normal flight runs
// them (the shots' hits twice), every ship armed with shields deep enough that
// the run never destroys one, and a missile lock to build on an attack target.
namespace {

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
void FillShotsAndMissilesAnywhere(int spread) {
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

void RunShotsAndMissiles(benchmark::State& state, int shipSpread, int shotSpread) {
    // No asteroid field, containers or pilots: only ships for the shots to meet.
    FillSpaceObjects(20000, 20000, shotSpread, false);
    CurrentAsteroidSwarm = 0;
    FillShipTables(20000, 20000, shipSpread);
    ArmEveryShip();
    PutPlayerInSpace(20000, 20000);
    AutopilotEngaged = false;
    RadarModel = 3;
    RadarRange = 1500;
    SeedRandom(7);
    for (auto _ : state) {
        state.PauseTiming();
        FillShotsAndMissilesAnywhere(shotSpread);
        state.ResumeTiming();
        ShotsAndMissilesOfOneFrame();
    }
}

}  // namespace

// Traffic: the ships spread over 4000 by 4000 cells, the shots and missiles among them.
static void BM_ShotsAndMissilesInTraffic(benchmark::State& state) { RunShotsAndMissiles(state, 2000, 2000); }
BENCHMARK(BM_ShotsAndMissilesInTraffic)->Unit(benchmark::kMicrosecond);

// One battle, as above: all 1500 ships, every shot and missile within 250 cells of the player.
static void BM_ShotsAndMissilesInOneBattle(benchmark::State& state) { RunShotsAndMissiles(state, 250, 250); }
BENCHMARK(BM_ShotsAndMissilesInOneBattle)->Unit(benchmark::kMicrosecond);

// The same battle packed shoulder to shoulder: 1500 ships on 81 by 81 cells,
// nearly one cell in four under a ship; every such shot reads a whole crowd.
static void BM_ShotsAndMissilesInAPackedBattle(benchmark::State& state) { RunShotsAndMissiles(state, 40, 40); }
BENCHMARK(BM_ShotsAndMissilesInAPackedBattle)->Unit(benchmark::kMicrosecond);

// The computer ships' fire and sequences (every frame) and their choice of
// targets with the patrol search (the slow frame, every 11th), every ship
// armed, charged and taking part: the worst a frame of each kind can meet.
// An ordinary frame and the average frame must stay under 1.6 ms on one core,
// in traffic and in one battle; a battle's first slow frame, every ship
// searching at once, under 8 ms.
namespace {

// Every ship flies with orders and its guns charged: a third attack a ship
// of their table, the others look for targets of opportunity; one ship in
// ten jumps out, lands or transfers cargo, at frames that draw the flash.
template <typename Ship>
void ReadyForBattle(Ship& s, uint16_t slot, bool isFighter) {
    s.AiLevel = static_cast<uint8_t>(1 + Random(3));
    s.Order = 1;
    s.TacticalOrder = 0;
    s.GuardRadius = NoShip;
    s.WaypointX = s.X;
    s.WaypointY = s.Y;
    s.MissileCount = 4;
    s.LauncherReload = decltype(s.LauncherReload){};
    if (Random(3) == 0) {
        s.Order = 3;
        s.Target = static_cast<uint16_t>(1 + Random(isFighter ? FighterSlots - 1 : CapitalSlots - 1));
        s.TargetIsFighter = isFighter;
    }
    switch (Random(30)) {
    case 0: s.JumpingOut = true, s.SequenceFrame = static_cast<uint16_t>(181 + Random(10)); break;
    case 1: s.Landing = true, s.SequenceFrame = 100; break;
    case 2: s.Transferring = true, s.SequenceFrame = 300; break;
    default: break;
    }
    (void)slot;
}

void ReadyEveryShip() {
    for (uint16_t i = 1; i < FighterSlots; i++) {
        FighterRecord& f = Fighters[i];
        ReadyForBattle(f, i, true);
        f.GunCharge.Fill(255);
        f.LauncherReload = 250;
        f.MissileType = static_cast<uint8_t>(1 + Random(4));
    }
    for (uint16_t i = 1; i < CapitalSlots; i++) {
        CapitalRecord& c = Capitals[i];
        ReadyForBattle(c, i, false);
        for (auto& mount : c.GunCharge) mount.Fill(255);
        c.LauncherReload.Fill(250);
        c.ShipClass = static_cast<uint8_t>(201 + Random(5));
    }
}

void SetUpBattle(int spread) {
    InitSpaceWeaponTables();
    FillShipTables(20000, 20000, spread);
    ArmShips();
    ReadyEveryShip();
    PutPlayerInSpace(20000, 20000);
    FillSpaceObjects(20000, 20000, spread, false);
    PrepareBenchFrame();
    AutopilotEngaged = false;
}

// The traffic of a lawful system: every ship of the four lawful factions, at
// peace with each other and at war only with the outlaws (none here), as the
// scene gives them. Nobody finds an enemy, so on every slow frame every ship
// searches.
template <typename Ship>
void MakeLawful(Ship& s) {
    static const uint8_t lawful[] = {3, 4, 6, 7};
    s.Faction = lawful[Random(4)];
    s.PeacefulTo.Fill(true);
    s.PeacefulTo[1] = s.PeacefulTo[2] = s.PeacefulTo[5] = false;
}

void SetUpLawfulTraffic() {
    SetUpBattle(2000);
    for (uint16_t i = 1; i < FighterSlots; i++) MakeLawful(Fighters[i]);
    for (uint16_t i = 1; i < CapitalSlots; i++) MakeLawful(Capitals[i]);
}

template <typename Step>
void RunFromScene(benchmark::State& state, Step step) {
    static SceneRecord scene;
    SaveScene(scene);
    for (auto _ : state) {
        state.PauseTiming();
        RestoreScene(scene);
        state.ResumeTiming();
        step();
    }
}

void FireAndSequences() {
    FireComputerShips();
    RunShipSequences();
}

void SlowFrameSearches() {
    AcquireTargets();
    RunPatrolSearch();
}

// The slow frame runs both: the fire and sequences of every frame, and the
// searches.
void SlowFrame() {
    FireAndSequences();
    SlowFrameSearches();
}

// Frames in the rhythm of the space frame, the searches on every 11th, each
// frame from the scene as set up: every slow frame is a battle's first, so
// the mean is the most an average frame can cost.
constexpr uint32_t SlowFrameInterval = 11;

void RunFramesInRhythm(benchmark::State& state) {
    uint32_t frame = 0;
    RunFromScene(state, [&frame] { frame++ % SlowFrameInterval == 0 ? SlowFrame() : FireAndSequences(); });
}

// A battle under way: frames in the same rhythm, each going on from the last,
// the guns recharging between them as in flight (untimed, as they belong to
// another step). Every 110 frames the scene is set up again and 44 frames run
// untimed, the first slow frame among them, until each gun fires as it comes
// round and most ships hold a target; of the other 66, six of them slow, all
// are timed, or with `slowOnly` the slow ones alone. Nothing moves or is hit,
// so the crowd stays as dense as set up.
constexpr uint32_t BattleRound = 110;
constexpr uint32_t BattleWarmUp = 44;

void RunBattleUnderWay(benchmark::State& state, bool slowOnly) {
    static SceneRecord scene;
    SaveScene(scene);
    uint32_t frame = 0;
    auto isSlow = [&frame] { return frame % SlowFrameInterval == 0; };
    auto step = [&frame, isSlow] {
        bool slow = isSlow();
        frame++;
        slow ? SlowFrame() : FireAndSequences();
    };
    auto recharge = [] {
        RechargeGuns();
        ReloadLaunchers();
    };
    for (auto _ : state) {
        state.PauseTiming();
        do {
            if (frame % BattleRound == 0) {
                RestoreScene(scene);
                frame = 0;
                while (frame < BattleWarmUp) {
                    recharge();
                    step();
                }
            }
            recharge();
            if (!slowOnly || isSlow()) break;
            step();
        } while (true);
        state.ResumeTiming();
        step();
    }
}

}  // namespace

static void BM_ComputerFireAndSequencesInTraffic(benchmark::State& state) {
    SetUpBattle(2000);
    RunFromScene(state, FireAndSequences);
}
BENCHMARK(BM_ComputerFireAndSequencesInTraffic)->Unit(benchmark::kMicrosecond)->Iterations(500);

static void BM_ComputerFireAndSequencesInLawfulTraffic(benchmark::State& state) {
    SetUpLawfulTraffic();
    RunFromScene(state, FireAndSequences);
}
BENCHMARK(BM_ComputerFireAndSequencesInLawfulTraffic)->Unit(benchmark::kMicrosecond)->Iterations(500);

static void BM_ComputerFireAndSequencesInOneBattle(benchmark::State& state) {
    SetUpBattle(250);
    RunFromScene(state, FireAndSequences);
}
BENCHMARK(BM_ComputerFireAndSequencesInOneBattle)->Unit(benchmark::kMicrosecond)->Iterations(500);

// Every ship of the tables searching at once, as on a battle's first slow
// frame, or on every slow frame of lawful traffic.
static void BM_TargetSearchInLawfulTraffic(benchmark::State& state) {
    SetUpLawfulTraffic();
    RunFromScene(state, SlowFrameSearches);
}
BENCHMARK(BM_TargetSearchInLawfulTraffic)->Unit(benchmark::kMicrosecond)->Iterations(200);

static void BM_TargetSearchInTraffic(benchmark::State& state) {
    SetUpBattle(2000);
    RunFromScene(state, SlowFrameSearches);
}
BENCHMARK(BM_TargetSearchInTraffic)->Unit(benchmark::kMicrosecond)->Iterations(200);

static void BM_TargetSearchInOneBattle(benchmark::State& state) {
    SetUpBattle(250);
    RunFromScene(state, SlowFrameSearches);
}
BENCHMARK(BM_TargetSearchInOneBattle)->Unit(benchmark::kMicrosecond)->Iterations(200);

// A battle's first slow frame as a whole: every gun charged and every ship
// searching at once.
static void BM_ComputerSlowFrameInTraffic(benchmark::State& state) {
    SetUpBattle(2000);
    RunFromScene(state, SlowFrame);
}
BENCHMARK(BM_ComputerSlowFrameInTraffic)->Unit(benchmark::kMicrosecond)->Iterations(200);

static void BM_ComputerSlowFrameInLawfulTraffic(benchmark::State& state) {
    SetUpLawfulTraffic();
    RunFromScene(state, SlowFrame);
}
BENCHMARK(BM_ComputerSlowFrameInLawfulTraffic)->Unit(benchmark::kMicrosecond)->Iterations(200);

static void BM_ComputerSlowFrameInOneBattle(benchmark::State& state) {
    SetUpBattle(250);
    RunFromScene(state, SlowFrame);
}
BENCHMARK(BM_ComputerSlowFrameInOneBattle)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The average frame: fire and sequences on every frame, the searches on every
// 11th (1100 frames, 100 of them slow).
static void BM_ComputerAverageFrameInTraffic(benchmark::State& state) {
    SetUpBattle(2000);
    RunFramesInRhythm(state);
}
BENCHMARK(BM_ComputerAverageFrameInTraffic)->Unit(benchmark::kMicrosecond)->Iterations(1100);

static void BM_ComputerAverageFrameInOneBattle(benchmark::State& state) {
    SetUpBattle(250);
    RunFramesInRhythm(state);
}
BENCHMARK(BM_ComputerAverageFrameInOneBattle)->Unit(benchmark::kMicrosecond)->Iterations(1100);

// The average frame of a battle under way (660 timed frames, 60 of them
// slow), and its slow frames alone (60).
static void BM_ComputerFrameInTrafficUnderWay(benchmark::State& state) {
    SetUpBattle(2000);
    RunBattleUnderWay(state, false);
}
BENCHMARK(BM_ComputerFrameInTrafficUnderWay)->Unit(benchmark::kMicrosecond)->Iterations(660);

static void BM_ComputerFrameInOneBattleUnderWay(benchmark::State& state) {
    SetUpBattle(250);
    RunBattleUnderWay(state, false);
}
BENCHMARK(BM_ComputerFrameInOneBattleUnderWay)->Unit(benchmark::kMicrosecond)->Iterations(660);

static void BM_ComputerSlowFrameInTrafficUnderWay(benchmark::State& state) {
    SetUpBattle(2000);
    RunBattleUnderWay(state, true);
}
BENCHMARK(BM_ComputerSlowFrameInTrafficUnderWay)->Unit(benchmark::kMicrosecond)->Iterations(60);

static void BM_ComputerSlowFrameInOneBattleUnderWay(benchmark::State& state) {
    SetUpBattle(250);
    RunBattleUnderWay(state, true);
}
BENCHMARK(BM_ComputerSlowFrameInOneBattleUnderWay)->Unit(benchmark::kMicrosecond)->Iterations(60);

// The ships built together (a system's traffic on arrival, a battle's fleets)
// count their turn timers together, so on some frames every pilot of both tables
// decides at once: each looks at its order and steers clear of the ships round
// it. That frame of the pilots in one battle, each from the scene as set up.
namespace {

template <typename Ship>
void DecisionFallsDue(Ship& s) {
    s.TurnCounter = s.TurnDelay;
}

void PilotsAllDeciding(benchmark::State& state, int spread) {
    SetUpAutopilotScene(spread);
    for (uint16_t i = 1; i < FighterSlots; i++) DecisionFallsDue(Fighters[i]);
    for (uint16_t i = 1; i < CapitalSlots; i++) DecisionFallsDue(Capitals[i]);
    RunFromScene(state, [] {
        RunFighterPilots();
        RunCapitalPilots();
    });
}

}  // namespace

static void BM_PilotsAllDecidingInOneBattle(benchmark::State& state) { PilotsAllDeciding(state, 250); }
BENCHMARK(BM_PilotsAllDecidingInOneBattle)->Unit(benchmark::kMicrosecond)->Iterations(200);

static void BM_PilotsAllDecidingInTraffic(benchmark::State& state) { PilotsAllDeciding(state, 2000); }
BENCHMARK(BM_PilotsAllDecidingInTraffic)->Unit(benchmark::kMicrosecond)->Iterations(200);
