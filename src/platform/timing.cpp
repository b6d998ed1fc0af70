#include "platform/timing.h"

#include <SDL.h>

#include "platform/input.h"

uint32_t FrameStartTicks = 0;

namespace {

// Sleeps coarsely, then reads the tick counter until wait milliseconds have passed since FrameStartTicks.
void WaitFromFrameStart(int wait) {
    if (int sleep = ShortSleepMs(wait)) SDL_Delay(static_cast<uint32_t>(sleep));
    while (static_cast<int64_t>(SDL_GetTicks() - FrameStartTicks) < wait) {
    }
}

}  // namespace

int ShortSleepMs(int wait) {
    if (wait > 20) return 15;
    if (wait > 15) return 10;
    if (wait > 10) return 5;
    return 0;
}

int LongWaitRounds(int ms) { return ms > 999 ? ms / 100 : 0; }

int64_t FrameRest(uint32_t now, uint32_t start) {
    // Tick differences are unsigned, so a frame that began before the counter wrapped still counts right.
    return FrameMs - static_cast<int64_t>(static_cast<uint32_t>(now - start));
}

void DelayMs(int16_t ms) {
    if (int rounds = LongWaitRounds(ms)) {
        for (int i = 0; i < rounds; i++) {
            PumpEvents();
            SDL_Delay(100);
        }
        return;
    }
    FrameStartTicks = SDL_GetTicks();
    WaitFromFrameStart(ms);
}

void PaceFrame() {
    int64_t rest = FrameRest(SDL_GetTicks(), FrameStartTicks);
    if (rest <= 0) return;
    FrameStartTicks = SDL_GetTicks();
    WaitFromFrameStart(static_cast<int>(rest));
}
