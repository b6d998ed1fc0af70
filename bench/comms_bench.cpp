// The radio runs in every frame of flight: its step visits every ship of both
// full tables (1000 fighters, 500 capital ships) and one ship speaks, and the
// message line types a character. Together they get an eightieth of the
// shortest frame (8 ms at game speed 9): 0.1 ms.
#include <benchmark/benchmark.h>

#include "dialogue/commsengine.h"
#include "dialogue/messageline.h"
#include "dialogue/wingmen.h"
#include "platform/random.h"
#include "spacebench.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/ships.h"

namespace {

constexpr uint16_t CentreX = 23600, CentreY = 22000;

// Both tables full of crewed ships round the player; `counting` gives every
// one a reply delay that is running (else nobody has anything to say).
void SetDelays(uint8_t counting) {
    for (uint16_t i = 1; i < FighterSlots; i++) Fighters[i].HailCountdown = counting;
    for (uint16_t i = 1; i < CapitalSlots; i++) Capitals[i].HailCountdown = counting;
}

void FillTheRadio(uint8_t counting) {
    FillShipTables(CentreX, CentreY, 300);
    PutPlayerInSpace(CentreX, CentreY);
    SetDelays(counting);
    PlayerMissions.Fill({});
    WingmanHired = false;
    LastReplyVariant = 0;
    LandingDenialCountdown = LandingDenialIdle;
    ForgetMessageLine();
    ClearMessageLog();
}

// One frame: the line is free, the last capital ship falls due and speaks, and
// the message line takes its step.
void RadioFrame() {
    MessageTypedChars = 0;
    Capitals[CapitalSlots - 1].HailCountdown = 1;
    UpdateComms();
    DrawMessageLine();
}

// Nobody else waits to speak: each ship costs the test of its delay.
void BM_RadioFrameFullTablesOneDue(benchmark::State& state) {
    FillTheRadio(0);
    for (auto _ : state) {
        RadioFrame();
        benchmark::DoNotOptimize(MessageText.data());
    }
}
BENCHMARK(BM_RadioFrameFullTablesOneDue);

// Every ship's delay is running and is counted down; the delays are set back
// between runs of 200 frames, before any of them falls due.
void BM_RadioFrameEveryDelayCountingOneDue(benchmark::State& state) {
    FillTheRadio(250);
    int frames = 0;
    for (auto _ : state) {
        if (++frames == 200) {
            state.PauseTiming();
            SetDelays(250);
            frames = 0;
            state.ResumeTiming();
        }
        RadioFrame();
        benchmark::DoNotOptimize(MessageText.data());
    }
}
BENCHMARK(BM_RadioFrameEveryDelayCountingOneDue);

}  // namespace
