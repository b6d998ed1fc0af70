// A cycle of sleep runs 120 world sub-steps of 100 ticks, with everybody on the
// base wandering every fifth; the cycle then waits 40 ms. Its world work must stay
// under 4 ms, a tenth of that wait, with the base full (249 people besides the
// player), on plain minutes and over the hour where the news and market steps run.
#include <benchmark/benchmark.h>

#include "platform/runstate.h"
#include "shell/gamedriver.h"
#include "shell/gamereset.h"
#include "loops/worldstep.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/walkingmap.h"

namespace {

// One hall of floor over the whole map, walls around it, and the people in rows.
void FillBaseWithWanderers() {
    for (int x = 0; x <= WalkingMapWidth + 1; x++)
        for (int y = 0; y <= WalkingMapHeight + 1; y++) {
            BaseFieldRecord& cell = WalkingMap[x][y];
            bool wall = x <= 1 || y <= 1 || x >= WalkingMapWidth || y >= WalkingMapHeight;
            cell.Kind = wall ? 'Y' : 'A';
            cell.Glyph = wall ? 219 : 250;
            cell.Colour = 7;
            cell.Walkable = !wall;
            cell.SeeThrough = !wall;
            cell.Occupant = 255;
        }
    ResetCharactersToPlayer();
    Characters[0].Present = true;
    Characters[0].X = Characters[0].Y = 2;
    WalkingMap[2][2].Occupant = 0;
    for (int n = 1; n < MaxCharacters; n++) {
        uint8_t i = AllocCharacter();
        CharacterRecord& c = Characters[i];
        c.X = static_cast<uint8_t>(4 + (n % 40) * 2);
        c.Y = static_cast<uint8_t>(4 + (n / 40) * 10);
        c.Stance = n % 2 ? 6 : 4;
        c.ShipIndex = OnTheBase;
        WalkingMap[c.X][c.Y].Occupant = i;
    }
    OnBase = true;
}

void SleepCycle(benchmark::State& state, uint8_t minute) {
    static bool started = false;
    if (!started) {
        ResetGameState();  // a game starts from the reset
        StartGameState();
        started = true;
    }
    FillBaseWithWanderers();
    for (auto _ : state) {
        GameHour = 10;
        GameMinute = minute;
        GameTicks = 0;
        for (int s = 0; s < 120; s++) WorldSubStep(SleepStep);
    }
    OnBase = false;
}

void BM_SleepCyclePlainMinutes(benchmark::State& state) { SleepCycle(state, 25); }
void BM_SleepCycleOverTheHour(benchmark::State& state) { SleepCycle(state, 59); }

}  // namespace

BENCHMARK(BM_SleepCyclePlainMinutes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SleepCycleOverTheHour)->Unit(benchmark::kMicrosecond);
