#include "space/flightcommands.h"

#include <algorithm>
#include <iterator>

#include "platform/input.h"
#include "space/flightstate.h"
#include "world/playerstate.h"

bool FlightCommands[FlightCommandCount];
uint8_t FlightCommandDelay[FlightCommandCount];
bool FireKeysArmed = false;
uint8_t ShieldPowerLevel = 2;
IndexedArray<IndexedArray<bool, 1, 5>, 1, 4> SeatGunSelected;
uint8_t GunGroupMode = 4;
IndexedArray<bool, 1, 2> LauncherArmed;

namespace {

constexpr uint8_t GuardFull = 15;

bool Held(int key) { return KeyHeld[key]; }
bool Fresh(int key) { return KeyHeld[key] && KeyRepeat[key] == 25; }
int Letter(char letter) { return KeyLetterA + (letter - 'a'); }
bool ShiftHeld() { return KeyHeld[KeyLeftShift] || KeyHeld[KeyRightShift]; }
bool AltHeld() { return KeyHeld[KeyLeftAlt] || KeyHeld[KeyRightAlt]; }

void LatchHeld(int command, bool held) {
    if (held) FlightCommands[command] = true;
}

// A guarded command fires when its counter is full; with `released` the counter
// fills again whenever the keys are up, so a new press fires at once.
void LatchGuard(int command, bool held, bool released) {
    if (released) FlightCommandDelay[command] = GuardFull;
    if (FlightCommandDelay[command] == GuardFull && held) FlightCommands[command] = true;
}

void LatchGuardRelease(int command, bool held) { LatchGuard(command, held, !held); }

// Both target cycles share their two counters: after either fires, neither fires
// again until t is let go or the zeroed counter has climbed back.
void LatchTargetCycles() {
    bool t = Held(Letter('t'));
    if (!t) FlightCommandDelay[CmdNextShipTarget] = FlightCommandDelay[CmdNextObjectTarget] = GuardFull;
    bool ready = RadarModel > 0 && FlightCommandDelay[CmdNextShipTarget] == GuardFull &&
                 FlightCommandDelay[CmdNextObjectTarget] == GuardFull;
    if (ready && t && !ShiftHeld()) FlightCommands[CmdNextShipTarget] = true;
    if (ready && t && ShiftHeld()) FlightCommands[CmdNextObjectTarget] = true;
}

void LatchShipControls(bool pilot) {
    LatchHeld(CmdExitGame, AltHeld() && Held(Letter('x')));
    LatchHeld(CmdThrottleUp, pilot && (Held(KeyUp) || Held(KeyKeypad0 + 8)));
    LatchHeld(CmdTurnRight, Held(KeyRight) || Held(KeyKeypad0 + 6));
    LatchHeld(CmdThrottleDown, pilot && (Held(KeyDown) || Held(KeyKeypad0 + 2)));
    LatchHeld(CmdTurnLeft, Held(KeyLeft) || Held(KeyKeypad0 + 4));
    // A Space or Enter still held from a screen before the flight fires nothing.
    LatchHeld(CmdFireGuns, FireKeysArmed && Held(KeySpace));
    LatchHeld(CmdFireMissile, pilot && FireKeysArmed && (Held(KeyEnter) || Held(KeyKeypadEnter)));
    if (!Held(KeySpace) && !Held(KeyEnter) && !Held(KeyKeypadEnter)) FireKeysArmed = true;
    LatchHeld(CmdFullThrottle, pilot && (Held(KeyHome) || Held(KeyKeypad0 + 7)));
    LatchHeld(CmdFullStop, pilot && (Held(KeyEnd) || Held(KeyKeypad0 + 1)));
}

}  // namespace

void ClearFlightCommands() { std::fill(std::begin(FlightCommands), std::end(FlightCommands), false); }

void LatchFlightKeys() {
    if (JumpFrame != 0 || LandingFrame != 0) return;
    PollInput();
    bool pilot = PlayerSeat == 1;
    bool shift = ShiftHeld();
    LatchShipControls(pilot);
    for (int i = 0; i < 4; i++) LatchGuardRelease(CmdToggleAllTurretAi + i, Held(KeyF1 + i));
    LatchGuard(CmdShowDamageReport, Held(Letter('r')) && !shift, false);
    LatchGuard(CmdOpenNavMap, Held(Letter('n')) && !shift, false);
    LatchGuard(CmdNextMissile, Held(Letter('w')) && !shift, !Held(Letter('w')));
    LatchGuardRelease(CmdShowDestination, Held(Letter('d')));
    LatchGuardRelease(CmdShowTarget, Held(Letter('e')));
    LatchHeld(CmdAfterburner, pilot && !AutopilotEngaged && Held(KeyTab));
    LatchGuardRelease(CmdPause, Held(Letter('p')));
    LatchGuard(CmdToggleTargetLock, RadarModel > 0 && Held(Letter('l')), !Held(Letter('l')));
    LatchTargetCycles();
    LatchGuard(CmdJump, pilot && Held(Letter('j')), false);
    LatchGuardRelease(CmdNextGunGroup, Held(Letter('g')));
    LatchHeld(CmdLowerShields, shift && Fresh(Letter('s')));
    LatchHeld(CmdRaiseShields, !shift && Fresh(Letter('s')));
    LatchGuard(CmdOpenCargoScreen, Held(Letter('m')) && !shift, false);
    for (int i = 0; i < 3; i++) LatchGuardRelease(CmdToggleGun1 + i, Held(KeyDigit0 + 1 + i));
    LatchGuard(CmdAutopilot, pilot && Held(Letter('a')), false);
    LatchGuard(CmdOpenComms, Held(Letter('c')) && !shift, false);
    LatchGuard(CmdHailTarget, Held(Letter('c')) && shift && !TargetIsContainer && !TargetIsPilot, false);
    LatchGuardRelease(CmdOpenMessageLog, Held(KeyF1 + 4));
    LatchHeld(CmdMatchTargetSpeed, pilot && shift && Held(Letter('m')));
    // The recorder toggles once per press of F6, however long it is held.
    LatchHeld(CmdToggleMovieRecording, Fresh(KeyF1 + 5));
    LatchGuard(CmdHailWingman, Held(Letter('w')) && shift, false);
    LatchHeld(CmdOpenGameMenu, Held(KeyEsc));
    LatchGuardRelease(CmdShowKeyHelp, Held(Letter('h')) || Held(KeyF1 + 9));
    LatchGuardRelease(CmdNextNavPoint, shift && Held(Letter('n')));
    LatchGuardRelease(CmdNextRepairComponent, shift && Held(Letter('r')));
}

// interim: only the count-up of the repeat guards; the commands themselves come with the flight commands.
void RunFlightCommands() {
    for (int i = CmdToggleAllTurretAi; i < FlightCommandCount; i++)
        if (FlightCommandDelay[i] < 15) FlightCommandDelay[i]++;
}
