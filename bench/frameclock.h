// The running game's frames, timed from its presentations and its waits: the end of
// PresentScreen (the renderer's work finished) ends each frame, and what the frame
// waited (DelayMs) is taken out of its interval. The benchmarks program is linked with
// --wrap for both calls.
#pragma once
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "inputscript.h"

struct FrameClockRecord {
    bool Measuring = false;
    double Waited = 0;          // ms waited since the last frame's end
    std::vector<double> Work;   // each measured frame's own work, in ms
    std::vector<double> GameWork;  // the same less its presentation (PresentScreen)
    std::vector<double> GameCpu;   // the main thread's processor time for that work
    std::vector<double> Changed;   // the cells each frame changed against the picture shown before
    std::vector<double> WholeWork; // the work of the frames that drew every cell
    std::vector<double> ManyWork;  // the work of the frames that changed 800 cells or more
    std::vector<double> Presented; // each frame's presentation, in ms
    std::vector<double> Copied;    // the window pixels each frame copied, in thousands
    int WholeBecause[4] = {};      // frames that drew every cell, by WholeDrawReason
};
extern FrameClockRecord FrameClock;

// Ready once `ms` milliseconds have passed since it was first asked.
std::function<bool()> After(double ms);
double Percentile(std::vector<double> values, double share);
// frames, p50_ms, p99_ms, max_ms and the share of frames over `limit` ms; the
// frames' p50 and p99 without their presentation too, on the clock and in the
// main thread's processor time; the cells changed per frame (p50, p99 and the share
// of frames in each band) and the frames that drew every cell, by why.
void ReportFrameWork(benchmark::State& state, double limit);

// From the main menu, NEW GAME for the pilot "al bo" up to his welcome page closed.
std::vector<ScriptStepRecord> NewPilotAlBoSteps();
// Out of a running game to the main menu: Esc, then Yes to the quit question, or
// the game menu's Quit Game where Esc opens the menu.
std::vector<ScriptStepRecord> QuitTheGameSteps();

// Plays the script in the game from its main menu, in a window of the state's two
// arguments (width, height) at game speed 9, and reports the measured frames
// against `limit` ms.
void PlayMeasuredGame(benchmark::State& state, const std::function<std::vector<ScriptStepRecord>()>& script,
                      double limit);
