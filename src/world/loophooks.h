// What the subsystems reach of the loops above them. The loops compose the
// subsystems, so a subsystem that must run the world's sub-step (the space frame,
// the autopilot, sleep) calls it through this record, as the platform calls the
// game through PlatformHooks. The loops fill it at start-up (InstallLoopHooks,
// loops/loophooks.cpp); an entry nobody filled follows the hook rule of
// platform/hooks.h.
#pragma once
#include <cstdint>

#include "platform/hooks.h"

struct SavedGameRecord;
struct LoadedFilesRecord;

// The world sub-step comes in a variant for each loop that advances time.
enum WorldStepKind : uint8_t {
    SpaceFrameStep,  // the space frame's: no grenades, smoke or blood drops
    OnFootStep,      // walking aboard the flying ship: everything
    BaseStep,        // on a base: no fleet resupply
    AutopilotStep,   // under the autopilot: as the space frame's, but control before the
                     // fleets and the mission notices kept for normal flight
    SleepStep,       // asleep in the hotel: a hundred ticks at once, the people wander
    CombatStep,      // combat mode's payout, on a base or aboard: everything, bleeding shown
};

struct LoopHookRecord {
    // One tick of the game clock and everything that hangs off it.
    void (*WorldSubStep)(WorldStepKind kind) = nullptr;
    // The saved game's sections from the running game, and back into it with
    // the files its load staged: every subsystem's values, which only the loops
    // may gather. The way back is false, with the game and its files unchanged
    // and the staged files dropped, when those could not be put in place.
    void (*CaptureSavedGame)(SavedGameRecord& game) = nullptr;
    bool (*ApplyStagedGame)(const SavedGameRecord& game, const LoadedFilesRecord& files) = nullptr;
    // The handheld computer, the in-game menu and the quit question, opened from
    // the screens that run frames of their own (combat mode, the casino's tables).
    void (*OpenHandheld)() = nullptr;
    bool (*ShowGameMenu)(uint8_t seat) = nullptr;
    bool (*ConfirmQuitGame)() = nullptr;
    bool (*OptionsAndQuitKeys)() = nullptr;
    // What a sleep leaves owing when the player wakes: the guild boards and the
    // market catch up once, and the missions past their deadline expire.
    void (*CatchUpOnWaking)() = nullptr;
};
extern LoopHookRecord LoopHooks;

inline void RunWorldSubStep(WorldStepKind kind) { CALL_HOOK(LoopHooks.WorldSubStep, kind); }

inline void CatchUpOnWaking() { CALL_HOOK(LoopHooks.CatchUpOnWaking); }

inline void OpenHandheldScreen() { CALL_HOOK(LoopHooks.OpenHandheld); }
// True when Quit Game was chosen.
inline bool ShowGameMenuBox(uint8_t seat) { return CALL_HOOK(LoopHooks.ShowGameMenu, seat); }
// True when the player confirmed that he quits.
inline bool ConfirmQuitGameBox() { return CALL_HOOK(LoopHooks.ConfirmQuitGame); }
// Shift+O and Shift+Q as every screen answers them; true when the options screen was shown.
inline bool AnswerOptionsAndQuitKeys() { return CALL_HOOK(LoopHooks.OptionsAndQuitKeys); }

// Tests follow the schedule of the frame and of the sub-steps through this tap:
// it hears the name of each scheduled routine (and a value, such as a frame time)
// just before it runs. The game leaves it empty.
extern void (*SpaceTraceHook)(const char* step, int value);
inline void TraceSpaceStep(const char* step, int value = 0) {
    if (SpaceTraceHook) SpaceTraceHook(step, value);
}
