// Every test program, the benchmarks and every fuzz target run with the hooks the
// game runs with: the loops fill them at the game's start-up, and each of these
// programs does so before its first test, benchmark or input. The platform's
// hooks are the shell's to fill, as the main menu opens; until a test opens it,
// the platform's screens run with no game behind them, so there is no place's
// music to choose and no ship's stars to set aside.
#include "loops/hooks.h"
#include "platform/hooks.h"

namespace {

void NoGameToAsk() {}

const bool HooksInstalled = [] {
    PlatformHooks = {NoGameToAsk, NoGameToAsk, NoGameToAsk};
    InstallHooks();
    return true;
}();

}  // namespace
