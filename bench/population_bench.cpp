// A landing fills the base with its people: the roster of wingmen for hire drawn,
// everybody equipped, seated or put on a free cell. That is a landing's work and
// must stay under 20 ms: on the seat of government (base 46, its staff of 23 and
// a crowd of up to 60 with six police officers) and on a bar filled to the last
// stool by fixers' contacts and three wingmen for hire.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "dialogue/wingmen.h"
#include "onfoot/arrival.h"
#include "onfoot/onfootworld.h"
#include "onfoot/population.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "testenv.h"
#include "world/bases.h"
#include "world/characters.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

void LandOn(uint8_t base) {
    CurrentBase = base;
    CurrentSystem = SystemOfBase(base);
    OnBase = true;
    ResetCharactersToPlayer();
    LoadBaseMap();
    const LandingStripRecord& pad = LandingStrips[PlayerLandingStrip];
    Characters[0].X = static_cast<uint8_t>(pad.X + 1);
    Characters[0].Y = pad.Y;
}

// Fixers' offers wait at this base, a giver on every bar stool but the three
// left for the wingmen.
void FillTheBarWithContacts(uint8_t base) {
    uint8_t nav = NavPointOfBase(CurrentSystem, base);
    int stools = 0;
    for (int c = 1; c <= ChairCount; c++) stools += WalkingMap[Chairs[c].X][Chairs[c].Y].Kind == 'D';
    for (int o = 1; o <= std::min(stools - 3, FixerOfferSlots); o++) {
        MissionRecord2& offer = FixerOffers[o];
        offer = {};
        offer.Kind = 101;
        offer.Params[1] = CurrentSystem;
        offer.Params[2] = nav;
        offer.Params[11] = static_cast<uint16_t>(3 + o % 5);
        offer.Name1 = "Vito/Brandt/0/1/3";
        offer.Id = static_cast<uint16_t>(100 + o);
    }
}

void Populate(benchmark::State& state, uint8_t base, bool fullBar) {
    TestFolder folder;
    SeedRandom(7);
    LandOn(base);
    if (fullBar) FillTheBarWithContacts(base);
    for (auto _ : state) {
        state.PauseTiming();
        LandOn(base);
        state.ResumeTiming();
        GenerateWingmenForHire(CurrentSystem);
        if (fullBar)
            for (int w = 1; w <= 3; w++) {
                WingmenForHire[w].Base = base;
                WingmenForHire[w].Hired = false;
            }
        PopulateBase();
        benchmark::DoNotOptimize(CharacterCount);
    }
    state.counters["people"] = CharacterCount;
    int seated = 0, atTheBar = 0, stools = 0;
    for (uint8_t i = 1; i < CharacterCount; i++) {
        seated += Characters[i].Stance == 5;
        atTheBar += Characters[i].Stance == 5 && WalkingMap[Characters[i].X][Characters[i].Y].Kind == 'D';
    }
    for (int c = 1; c <= ChairCount; c++) stools += WalkingMap[Chairs[c].X][Chairs[c].Y].Kind == 'D';
    state.counters["seated"] = seated;
    state.counters["at the bar"] = atTheBar;
    state.counters["stools"] = stools;
    FixerOffers.Fill({});
    ClearWingmenForHire();
    ResetCharactersToPlayer();
    OnBase = false;
}

void BM_PopulateTheSeatOfGovernment(benchmark::State& state) { Populate(state, 46, false); }
BENCHMARK(BM_PopulateTheSeatOfGovernment)->Unit(benchmark::kMillisecond);

void BM_PopulateAFullBarWithThreeWingmen(benchmark::State& state) { Populate(state, 5, true); }
BENCHMARK(BM_PopulateAFullBarWithThreeWingmen)->Unit(benchmark::kMillisecond);

}  // namespace
