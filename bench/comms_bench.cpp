// The radio runs in every frame of flight: its step visits every ship of both
// full tables (1000 fighters, 500 capital ships) and one ship speaks, and the
// message line types a character. Together they get an eightieth of the
// shortest frame (8 ms at game speed 9): 0.1 ms. So do a quest ship's script
// turn and, on every 11th frame, the search for quest ships that speak first.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "dialogue/commsengine.h"
#include "dialogue/messageline.h"
#include "dialogue/questshipradio.h"
#include "dialogue/wingmen.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "space/proximitygrid.h"
#include "spacebench.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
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

// ---- Quest ships ----

constexpr int ScriptSteps = 25;  // steps of ten lines in each of the 30 dialogues

// Step k: the ship's line, four statements, a jump to the last step, and the
// player's replies; the last step ends in the player's replies.
std::vector<std::string> QuestScript() {
    std::vector<std::string> lines;
    for (int k = 1; k <= ScriptSteps; k++) {
        lines.push_back("STEP " + std::to_string(k));
        lines.push_back("SHIP: Step " + std::to_string(k) + " of the script, spoken over the radio.");
        lines.push_back("TIMER: 2: START");
        lines.push_back("TIMER: 3: ADD: +5");
        lines.push_back("VARIABLE: LOOT: + 20");
        lines.push_back("VARIABLE: NOSUCH: 1");
        if (k < ScriptSteps) lines.push_back("GOTO: " + std::to_string(ScriptSteps));
        lines.push_back("PLAYER: 1: Yes.");
        lines.push_back("PLAYER: 2: No.");
        lines.push_back("/STEP");
    }
    return lines;
}

// A quest with full tables: 30 ship dialogues, and the first 30 fighters in
// the 5 x 5 squares round the player flying as its ships.
void FillTheQuest() {
    FillTheRadio(0);
    QuestRunning = true;
    QuestVariables.Fill({});
    QuestVariables[10].Name = "Loot";
    QuestTimers.Fill({});
    std::vector<std::string> script = QuestScript();
    CollectShipsNear(Fighters[0].GridX, Fighters[0].GridY, 2, true, false, false);
    int taken = 0;
    for (uint16_t i = 1; i <= NearbyShipCount && taken < QuestShipSlots; i++) {
        uint16_t s = NearbyShips[i].ShipIndex;
        if (s == 0) continue;  // the player's own ship
        taken++;
        Fighters[s].Name = "Quest Ship " + std::to_string(taken);
        Fighters[s].MissionTag = static_cast<uint8_t>(QuestShipTagBase + taken);
        QuestShipDialogueRecord& d = QuestShipDialogues[taken];
        d.ShipName = "QUEST SHIP " + std::to_string(taken);
        d.Lines = script;
        d.LineCount = static_cast<uint16_t>(script.size());
    }
}

// Every 11th frame: the ships near the player that may open their dialogues,
// none of them begun.
void BM_StartQuestShipHailsThirtyQuestShips(benchmark::State& state) {
    FillTheQuest();
    for (auto _ : state) {
        for (QuestShipDialogueRecord& d : QuestShipDialogues) d.Line = d.Step = 0;
        for (uint16_t i = 1; i < FighterSlots; i++) Fighters[i].HailCountdown = 0;
        StartQuestShipHails();
        benchmark::DoNotOptimize(QuestShipDialogues[1].Line);
    }
    QuestRunning = false;
}
BENCHMARK(BM_StartQuestShipHailsThirtyQuestShips);

// A ship's turn in the last dialogue's first step: its line, the statements and
// the jump over the whole script to the last step's replies.
void BM_QuestShipScriptTurn(benchmark::State& state) {
    FillTheQuest();
    uint16_t ship = 0;
    for (uint16_t i = 1; i < FighterSlots && ship == 0; i++)
        if (Fighters[i].MissionTag == QuestShipTagBase + QuestShipSlots) ship = i;
    for (auto _ : state) {
        QuestShipDialogues[QuestShipSlots].Line = 1;
        QuestVariables[10].Value = QuestTimers[3].Value = 0;
        benchmark::DoNotOptimize(QuestShipScriptTurn(QuestShipSlots, false, ship));
    }
    QuestRunning = false;
}
BENCHMARK(BM_QuestShipScriptTurn);

}  // namespace
