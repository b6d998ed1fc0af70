// Every test program runs the world's sub-steps as the game does: the game fills
// the loops' hooks at start-up, and each test program does so before its first test.
#include "loops/worldstep.h"

namespace {

const bool LoopHooksInstalled = [] {
    InstallLoopHooks();
    return true;
}();

}  // namespace
