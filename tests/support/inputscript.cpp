#include "inputscript.h"

#include <cstdio>
#include <cstdlib>

#include "platform/input.h"
#include "platform/video.h"
#include "testenv.h"

namespace {

std::vector<ScriptStepRecord> Steps;
size_t NextStep = 0;
int PollLimit = 0;
int PollsWaited = 0;
int PollsRun = 0;

// Mouse events are made with cells and turned into window pixels when they are handed
// over, by the layout of that moment (a step may be made before the window opens).
constexpr Uint32 CellPositionMark = 0xCE11;

void ToWindowPixels(SDL_Event& e) {
    if (e.type == SDL_MOUSEMOTION && e.motion.windowID == CellPositionMark) {
        CellToWindowPixel(e.motion.x, e.motion.y, e.motion.x, e.motion.y);
        e.motion.windowID = 0;
    } else if ((e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) && e.button.windowID == CellPositionMark) {
        CellToWindowPixel(e.button.x, e.button.y, e.button.x, e.button.y);
        e.button.windowID = 0;
    }
}

[[noreturn]] void Stalled(const std::string& what) {
    std::fprintf(stderr, "Input script stalled %s, the mouse on %d,%d\n", what.c_str(), MouseX, MouseY);
    for (int row = 0; row < 50; row++) std::fprintf(stderr, "%2d|%s|\n", row, ScreenRowText(row).c_str());
    std::fflush(stderr);
    std::_Exit(3);
}

void RunScriptStep() {
    PollsRun++;
    // Set on every poll: SDL forgets its filter when the game shuts SDL down and starts it again.
    TakeMouseOnlyFromScript();
    // A loop that goes on polling long after the last step will not end by itself.
    if (NextStep >= Steps.size()) {
        if (++PollsWaited > PollLimit) Stalled("after its last step");
        return;
    }
    ScriptStepRecord& step = Steps[NextStep];
    if (step.Ready && !step.Ready()) {
        if (++PollsWaited > PollLimit) Stalled("at step " + std::to_string(NextStep + 1) + " (" + step.Name + ")");
        return;
    }
    for (SDL_Event e : step.Events) {
        ToWindowPixels(e);
        SDL_PushEvent(&e);
    }
    NextStep++;
    PollsWaited = 0;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    return e;
}

}  // namespace

// Under a shared X server the one pointer moves for every test window, so another
// test's warp sends motion into this one. A scripted test takes the mouse from its
// script only, whose events name no window; the window system's own are dropped.
namespace {

int DropWindowSystemMouse(void*, SDL_Event* e) {
    switch (e->type) {
        case SDL_MOUSEMOTION: return e->motion.windowID == 0;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return e->button.windowID == 0;
        case SDL_MOUSEWHEEL: return e->wheel.windowID == 0;
        default: return 1;
    }
}

}  // namespace

void TakeMouseOnlyFromScript() { SDL_SetEventFilter(DropWindowSystemMouse, nullptr); }

void StartInputScript(std::vector<ScriptStepRecord> steps, int pollLimit) {
    Steps = std::move(steps);
    NextStep = 0;
    PollLimit = pollLimit;
    PollsWaited = PollsRun = 0;
    PollInputHook = RunScriptStep;
}

bool InputScriptFinished() { return NextStep >= Steps.size(); }

void StopInputScript() {
    PollInputHook = nullptr;
    SDL_SetEventFilter(nullptr, nullptr);
    Steps.clear();
    NextStep = 0;
}

int InputScriptPolls() { return PollsRun; }

SDL_Event KeyDownEvent(SDL_Keycode key) { return KeyEvent(SDL_KEYDOWN, key); }

SDL_Event KeyUpEvent(SDL_Keycode key) { return KeyEvent(SDL_KEYUP, key); }

SDL_Event MotionToCellEvent(int column, int row) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = CellPositionMark;
    e.motion.x = column;
    e.motion.y = row;
    return e;
}

SDL_Event ButtonEvent(bool down, int column, int row, Uint8 button) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.windowID = CellPositionMark;
    e.button.x = column;
    e.button.y = row;
    return e;
}

SDL_Event WheelEvent(int amount) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = amount;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return e;
}

SDL_Event QuitEvent() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

ScriptStepRecord TapKey(SDL_Keycode key, std::function<bool()> ready) {
    return {"tap " + std::string(SDL_GetKeyName(key)), std::move(ready), {KeyDownEvent(key), KeyUpEvent(key)}};
}

ScriptStepRecord MoveMouseTo(int column, int row, std::function<bool()> ready) {
    return {"move to " + std::to_string(column) + "," + std::to_string(row), std::move(ready),
            {MotionToCellEvent(column, row)}};
}

ScriptStepRecord ClickAt(int column, int row, std::function<bool()> ready) {
    // The click waits until the game has read the mouse on the cell, moving it there
    // again while it is elsewhere, so that it lands there even when the window system's
    // own pointer motion came in between.
    std::function<bool()> onCell = [column, row, ready] {
        if (ready && !ready()) return false;
        if (MouseX == column && MouseY == row) return true;
        SDL_Event motion = MotionToCellEvent(column, row);
        ToWindowPixels(motion);
        SDL_PushEvent(&motion);
        return false;
    };
    return {"click at " + std::to_string(column) + "," + std::to_string(row), onCell,
            {ButtonEvent(true, column, row), ButtonEvent(false, column, row)}};
}

ScriptStepRecord RequestQuit(std::function<bool()> ready) { return {"close the window", std::move(ready), {QuitEvent()}}; }

std::function<bool()> ScreenShows(int row, const std::string& text) {
    return [row, text] { return ScreenRowText(row).find(text) != std::string::npos; };
}

std::function<bool()> MouseOn(int column, int row) {
    return [column, row] { return MouseX == column && MouseY == row; };
}

std::function<bool()> Both(std::function<bool()> a, std::function<bool()> b) {
    return [a, b] { return a() && b(); };
}
