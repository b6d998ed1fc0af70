// The explosions must leave the flight frame its time: with every table of the
// scene exploding in view (1000 fighters, 500 capital ships, missiles,
// asteroids, containers and pilots), one TickExplosions gets an eighth of the
// shortest frame (8 ms at game speed 9), 1 ms. With the ships' stages spread
// over the whole explosion, about thirty of them reach their wreck in each
// frame and drop cargo and crew; past the wreck stage only the clouds burn.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/random.h"
#include "platform/screen.h"
#include "space/explosions.h"
#include "space/spacescene.h"
#include "spacebench.h"
#include "testenv.h"
#include "world/ships.h"
#include "world/spaceobjects.h"

namespace {

constexpr uint16_t CentreX = 20000, CentreY = 20000;

uint16_t Near(uint16_t c, int spread) { return static_cast<uint16_t>(c - spread + Random(2 * spread + 1)); }

// Every ship at a stage of its own: from the first (some are wrecked in each
// frame), or from the one after the wreck (only clouds).
void SetAblaze(bool wrecks) {
    FillShipTables(CentreX, CentreY, 30);
    PutPlayerInSpace(CentreX, CentreY);
    int first = wrecks ? 1 : 11;
    for (uint16_t i = 1; i < FighterSlots; i++) Fighters[i].ExplosionStage = static_cast<uint8_t>(first + i % (58 - first));
    for (uint16_t i = 1; i < CapitalSlots; i++) {
        Capitals[i].ExplosionStage = static_cast<uint8_t>(first + i % (48 - first));
        Capitals[i].ShipClass = static_cast<uint8_t>(201 + i % 5);
    }
    for (MissileRecord& m : Missiles) {
        m = MissileRecord{};
        m.Active = true;
        m.Type = static_cast<uint8_t>(Random(6) + 1);
        m.ExplosionStage = static_cast<uint8_t>(100 + Random(24));
        m.X = Near(CentreX, 35);
        m.Y = Near(CentreY, 20);
    }
    AsteroidSwarms[1] = {true, 0, true, 600, CentreX, CentreY};
    CurrentAsteroidSwarm = 1;
    for (AsteroidRecord& a : Asteroids) a = {false, 30, static_cast<uint8_t>(1 + Random(17)), Near(CentreX, 35), Near(CentreY, 20)};
    for (CargoContainerRecord& c : CargoContainers) {
        c = CargoContainerRecord{};
        c.Active = true;
        c.Gone = static_cast<uint8_t>(1 + Random(13));
        c.X = Near(CentreX, 35);
        c.Y = Near(CentreY, 20);
    }
    for (EjectedPilotRecord& p : EjectedPilots) {
        p = EjectedPilotRecord{};
        p.Active = true;
        p.Gone = static_cast<uint8_t>(1 + Random(13));
        p.X = Near(CentreX, 35);
        p.Y = Near(CentreY, 20);
    }
}

}  // namespace

static void BM_TickExplosionsEveryTableAblaze(benchmark::State& state) {
    TestFolder folder;  // the strangers who get out take names from data/
    SetAblaze(state.range(0) == 1);
    std::vector<uint8_t> fighterStages, capitalStages;
    for (const FighterRecord& f : Fighters) fighterStages.push_back(f.ExplosionStage);
    for (const CapitalRecord& c : Capitals) capitalStages.push_back(c.ExplosionStage);
    auto containers = CargoContainers;
    auto pilots = EjectedPilots;
    auto asteroids = Asteroids;
    auto missiles = Missiles;
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t i = 0; i < fighterStages.size(); i++) Fighters[static_cast<int>(i)].ExplosionStage = fighterStages[i];
        for (size_t i = 0; i < capitalStages.size(); i++) Capitals[static_cast<int>(i)].ExplosionStage = capitalStages[i];
        CargoContainers = containers;
        EjectedPilots = pilots;
        Asteroids = asteroids;
        Missiles = missiles;
        ClearScreen();
        state.ResumeTiming();
        TickExplosions();
        benchmark::DoNotOptimize(ScreenBuffer);
    }
}
BENCHMARK(BM_TickExplosionsEveryTableAblaze)->ArgName("wrecks")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
