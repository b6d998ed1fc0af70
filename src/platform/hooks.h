// Hooks: where a lower floor must call a higher one, it calls through a function
// pointer that a file above it fills at start-up. Every hook record (and every
// single hook pointer) names in its header the one file that fills it; the game
// fills them all before its first frame, and every test program, benchmark and
// fuzz target at its start.
//
// A hook nobody filled is a fault of its filler, and every hook treats it alike:
// the call goes through CALL_HOOK, which in the checked build (assertions on)
// stops the program with the hook's name on standard error, and in the plain
// build does nothing and answers zero: false, 0, or nothing at all.
//
// Two kinds of function pointer are not hooks and keep rules of their own. A seam
// (a wait, a question, a random draw, a clock, the start-up failure's box) starts
// filled with the game's own routine, which a test may swap for its own and puts
// back; it is never empty. A tap (SpaceTraceHook, SoundTraceHook, MusicTraceHook,
// PollInputHook, QuestEventTraceHook) is how a test listens: the game leaves it
// empty, and an empty tap is skipped.
#pragma once
#include <utility>

// Stops the program with "Empty hook called: <name>" when assertions are on;
// does nothing when they are off.
void EmptyHookCalled(const char* name);

template <typename Result, typename... Parameters, typename... Arguments>
Result CallHook(const char* name, Result (*hook)(Parameters...), Arguments&&... arguments) {
    if (hook != nullptr) return hook(std::forward<Arguments>(arguments)...);
    EmptyHookCalled(name);
    return Result();
}

// CALL_HOOK(LoopHooks.WorldSubStep, kind) calls the hook with its arguments under
// the rule above, naming it as written.
#define CALL_HOOK(hook, ...) CallHook(#hook, hook __VA_OPT__(, ) __VA_ARGS__)

// The few places where a platform screen must ask the running game something: the
// music of where the player is, and the stars a full-screen page draws over a game.
// The shell, which stands above the platform, fills this record at start-up
// (InstallGameHooks, shell/gamehooks.cpp), as the main menu opens; the test
// programs, which run the platform's screens with no game behind them until a
// test opens the main menu, start with answers that do nothing
// (tests/support/startup/hooks.cpp). An entry nobody filled follows the rule above.
struct PlatformHookRecord {
    void (*ChooseMusicOfPlace)() = nullptr;  // one frame of the chooser of the place the player is in
    void (*BeforeStarScreen)() = nullptr;    // a page drawing the menu stars opens over the game
    void (*AfterStarScreen)() = nullptr;     // and has closed
};
extern PlatformHookRecord PlatformHooks;
