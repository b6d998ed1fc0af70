// A folder that grew hooks after the check was written: a record and a lone hook
// its filler forgot, beside a seam and a tap. The check must name the two.
#pragma once
#include <cstdint>

struct GadgetHookRecord {
    void (*Spin)(uint8_t turns) = nullptr;
    bool (*Stop)() = nullptr;  // the filler forgets this one
};
extern GadgetHookRecord GadgetHooks;

// A lone hook the filler forgets.
extern void (*GadgetRepaint)();
// A seam: it starts filled with the gadget's own wait.
extern void (*GadgetWait)(uint16_t ms);
// A tap, empty by design.
extern void (*GadgetTraceHook)(const char* step);

using GadgetAnswer = bool (*)(uint8_t question);
// A lone hook of a named function pointer type, which the filler fills.
extern GadgetAnswer GadgetAsk;

// Neither a record nor a hook: a plain record and a routine that takes a pointer.
struct GadgetRecord {
    uint8_t Turns = 0;
};
extern GadgetRecord Gadget;
void ForEachGadget(void (*visit)(const GadgetRecord& gadget));
