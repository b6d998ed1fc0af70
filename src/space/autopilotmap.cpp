/*
 * Runs the navigation map while the autopilot is engaged. SetUpAutopilot readies the scene once:
 * it calls the fleet hook, clears the destination flags, marks who is in short radar range and
 * drops all shots and missiles. RunAutopilotPass is then called once per space frame. It runs six
 * world sub-steps, redraws the map through RedrawAutopilotMap and waits once every 100 frames, and
 * ends the autopilot on Esc or quit. AutopilotLastDraw, set by the redraw and read by the pass,
 * keeps screen updates at least 50 ms apart.
 */
#include "space/autopilotmap.h"

#include <SDL.h>

#include "dialogue/messageline.h"
#include "platform/dialogs.h"
#include "platform/hooks.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/music.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "space/fleethooks.h"
#include "space/flightstate.h"
#include "space/navmap.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "world/fleetmarkers.h"
#include "world/loophooks.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"

// Defaults to SDL_GetTicks; the pointer can be swapped for another clock, and every redraw
// throttle below reads it.
uint32_t (*AutopilotClock)() = SDL_GetTicks;

namespace {

constexpr uint32_t RedrawInterval = 50;  // ms
constexpr int SubStepsPerPass = 6;

template <typename Ship, int Slots>
void MarkRadarRange(IndexedArray<Ship, 0, Slots>& table, uint16_t count) {
    // Slot 0 is skipped. The loop stops at the table's count or at its last slot, whichever comes
    // first, so a count larger than the table is harmless.
    for (uint16_t i = 1; i < count && i < Slots + 1; i++) {
        Ship& s = table[i];
        if (s.Active) s.InRadarRange = InPlayersRadarRange(s.X, s.Y);
    }
}

// The text colour steps with AutopilotFrame: 8 below 2000, 6 below 4000, 14 below 6000, then 6 for
// good; frame 4500, for instance, gives 14.
uint8_t EngagedTextColour() {
    if (AutopilotFrame < 2000) return 8;
    if (AutopilotFrame < 4000) return 6;
    if (AutopilotFrame < 6000) return 14;
    return 6;
}

void Present() {
    TraceSpaceStep("PresentScreen");
    if (PresentSpaceFrame) PresentSpaceFrame();
}

void Wait(uint16_t ms) {
    TraceSpaceStep("DelayMs", ms);
    DelayMs(static_cast<int16_t>(ms));
}

// Zeroing every listed ship's HailCountdown keeps hails queued during the autopilot from firing
// once flight resumes; the keys are cleared so the Esc that stopped it does nothing more.
void StopAutopilot() {
    AutopilotEngaged = false;
    for (uint16_t i = 0; i < FighterCount && i < FighterSlots; i++) Fighters[i].HailCountdown = 0;
    for (uint16_t i = 0; i < CapitalCount && i < CapitalSlots; i++) Capitals[i].HailCountdown = 0;
    CancelMessageLine();
    AutopilotDelay = 0;
    TargetPanelShowsTarget = false;
    CentreViewOnPlayer();
    ClearKeys();
    WithPlayerShip([](auto& s) {
        s.Spin = -100;  // no spin
        s.SpinStep = 0;
    });
}

}  // namespace

// Faster speeds wait less: speed 3 waits 14 ms, speed 9 only 1 ms; speed 0 or anything above 9
// waits nothing.
uint8_t AutopilotWait(uint8_t speed) {
    static constexpr uint8_t waits[10] = {0, 18, 16, 14, 12, 10, 8, 6, 4, 1};
    return speed >= 1 && speed <= 9 ? waits[speed] : 0;
}

void SetUpAutopilot() {
    TraceSpaceStep("SetUpAutopilot");
    CALL_HOOK(FleetHooks.SceneFolding, CurrentSystem);
    DestinationFleetDestroyed = false;
    DestinationFleetLeft = false;
    // The patrol ship's order is dropped only when its index lies inside both the count and the
    // table.
    if (PatrolShip != 0 && PatrolShip < FighterCount && PatrolShip < FighterSlots)
        Fighters[PatrolShip].TacticalOrder = NoTacticalOrder;
    // Falling back to short range first means the InRadarRange marks below are measured against
    // the short range.
    FallBackToShortRadarRange();
    MarkRadarRange(Fighters, FighterCount);
    MarkRadarRange(Capitals, CapitalCount);
    for (ShotRecord& s : Shots) s.Active = false;
    for (MissileRecord& m : Missiles) m.Active = false;
}

void RedrawAutopilotMap() {
    TraceSpaceStep("RedrawAutopilotMap");
    // The player's map cell must be known before the marker is put at PlayerMapColumn/PlayerMapRow
    // below.
    ComputePlayerMapCell();
    // Blanks the map area, columns 2..44 and rows 2..42, so markers from the previous redraw do
    // not linger.
    for (int x = 2; x <= 44; x++)
        for (int y = 2; y <= 42; y++) PutCell(x, y, 0, 32);
    BuildNavMapEntriesFromScene();
    RefreshFleetMarkers();
    DrawSystemMapTitle();
    DrawCourseLine();
    DrawNavPointMarkers();
    DrawFleetMarkers();
    PutCell(PlayerMapColumn, PlayerMapRow, 11, 7);
    WriteText(55, 12, EngagedTextColour(), "AUTOPILOT ENGAGED");
    DrawNavMapClock();
    Present();
    // Read by RunAutopilotPass to keep redraws at least RedrawInterval apart.
    AutopilotLastDraw = AutopilotClock();
}

void RunAutopilotPass() {
    ChooseFlightMusic();
    // AutopilotRedraw asks for the whole screen, frame and layout included, to be rebuilt, e.g.
    // after a pause.
    if (AutopilotRedraw) {
        ClearScreen();
        DrawSystemMap(false);
        DrawNavMapLayout();
    }
    PollInputUnpaced();
    // Every 100th frame the map is redrawn if 50 ms have passed, and the speed's wait is taken in
    // either case, so the autopilot speed sets the pace.
    if (AutopilotFrame % 100 == 0) {
        uint8_t wait = AutopilotWait(AutopilotSpeed);
        if (AutopilotClock() - AutopilotLastDraw >= RedrawInterval) RedrawAutopilotMap();
        Wait(wait);
        RecordMovieFrame(wait);
    }
    TraceSpaceStep("WorldSubSteps");
    // The world advances six sub-steps on every pass, whether or not anything was drawn.
    for (int i = 0; i < SubStepsPerPass; i++) RunWorldSubStep(AutopilotStep);
    TraceSpaceStep("WorldSubStepsDone");
    HandleMovieKey();
    bool stopped = KeyHeld[KeyEsc] || QuitRequested;
    if (stopped) StopAutopilot();
    // Every 300 frames the screen is shown again, unless it was just shown unchanged.
    bool due = AutopilotFrame % 300 == 0 && AutopilotClock() - AutopilotLastDraw >= RedrawInterval;
    // A stopping pass always shows its last picture; otherwise the screen is presented only on a
    // redraw request or a due frame.
    if (stopped || (AutopilotEngaged && (AutopilotRedraw || due))) {
        Present();
        if (AutopilotEngaged) AutopilotRedraw = false;
    }
    if (AutopilotEngaged && KeyFreshPress(LetterKey('p'))) {
        PauseGame();
        AutopilotRedraw = true;
    }
    // While engaged the pass returns without a frame delay, so only the wait every 100 frames
    // slows it.
    if (AutopilotEngaged) {
        ClearKeys();
        return;
    }
    // Once stopped, one normal frame is waited and recorded, and the navigation map is closed back
    // to flight.
    if (!QuitRequested) Wait(FrameMs);
    RecordMovieFrame(35);
    CloseNavMapInFlight();
    ClearKeys();
}
