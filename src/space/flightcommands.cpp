/*
 * Turns the held keys into one-shot command flags once a frame, and then carries out the flight
 * commands that act at once on targets, weapons, shields, navigation and repair. LatchFlightKeys
 * only ever sets flags in FlightCommands, and RunFlightCommands clears each one it acts on through
 * Take. RunFlightCommands leaves the throttle, turn, fire, afterburner and screen flags set. Each
 * guarded command has a counter in FlightCommandDelay. RunFlightCommands raises it by one per call
 * up to GuardFull, and Take zeroes it, so a key that stays down fires again only after the counter
 * has climbed back. LatchFlightKeys is meant to run before RunFlightCommands in each frame.
 */
#include "space/flightcommands.h"

#include <algorithm>
#include <iterator>

#include <string>

#include "dialogue/messageline.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "space/cockpit.h"
#include "space/flightprocedures.h"
#include "space/flightstate.h"
#include "space/playerfire.h"
#include "space/readout.h"
#include "space/repair.h"
#include "space/spacescene.h"
#include "world/playerstate.h"
#include "world/starmap.h"

bool FlightCommands[FlightCommandCount];
uint8_t FlightCommandDelay[FlightCommandCount];
bool FireKeysArmed = false;
uint8_t ShieldPowerLevel = 2;
IndexedArray<IndexedArray<bool, 1, 5>, 1, 4> SeatGunSelected;
uint8_t GunGroupMode = 4;
IndexedArray<bool, 1, 2> LauncherArmed;
bool DamageReportShown = false;

namespace {

// Reads the raw held state: a key counts on every frame it is down, not only on the frame it goes
// down.
bool Held(int key) { return KeyHeld[key]; }

// Only ever sets the flag. Letting the key go leaves a latched flag standing until it is taken or
// ClearFlightCommands runs.
void LatchHeld(int command, bool held) {
    if (held) FlightCommands[command] = true;
}

// A guarded command fires when its counter is full; with `released` the counter
// fills again whenever the keys are up, so a new press fires at once.
void LatchGuard(int command, bool held, bool released) {
    // Without `released`, only RunFlightCommands refills the counter. After Take zeroes it, the
    // command cannot fire again for 15 passes, whether the key is held or pressed again.
    if (released) FlightCommandDelay[command] = GuardFull;
    if (FlightCommandDelay[command] == GuardFull && held) FlightCommands[command] = true;
}

// Filling on release gives auto-repeat while the key is held (one fire, then one every 15 passes)
// and an immediate fire on each new press.
void LatchGuardRelease(int command, bool held) { LatchGuard(command, held, !held); }

// Both target cycles share their two counters: after either fires, neither fires
// again until t is let go or the zeroed counter has climbed back.
void LatchTargetCycles() {
    bool t = Held(LetterKey('t'));
    if (!t) FlightCommandDelay[CmdNextShipTarget] = FlightCommandDelay[CmdNextObjectTarget] = GuardFull;
    // Needs a radar and both counters full. Taking either command zeroes only its own counter, but
    // that alone blocks both.
    bool ready = RadarModel > 0 && FlightCommandDelay[CmdNextShipTarget] == GuardFull &&
                 FlightCommandDelay[CmdNextObjectTarget] == GuardFull;
    if (ready && t && !ShiftHeld()) FlightCommands[CmdNextShipTarget] = true;
    if (ready && t && ShiftHeld()) FlightCommands[CmdNextObjectTarget] = true;
}

// `pilot` (seat 1) gates throttle, missile, full throttle and full stop. Turning latches from any
// seat.
void LatchShipControls(bool pilot) {
    // Alt+X asks to leave the game from any seat, with no guard.
    LatchHeld(CmdExitGame, AltHeld() && Held(LetterKey('x')));
    LatchHeld(CmdThrottleUp, pilot && (Held(KeyUp) || Held(KeyKeypad0 + 8)));
    LatchHeld(CmdTurnRight, Held(KeyRight) || Held(KeyKeypad0 + 6));
    LatchHeld(CmdThrottleDown, pilot && (Held(KeyDown) || Held(KeyKeypad0 + 2)));
    LatchHeld(CmdTurnLeft, Held(KeyLeft) || Held(KeyKeypad0 + 4));
    // A Space or Enter still held from a screen before the flight fires nothing.
    LatchHeld(CmdFireGuns, FireKeysArmed && Held(KeySpace));
    LatchHeld(CmdFireMissile, pilot && FireKeysArmed && (Held(KeyEnter) || Held(KeyKeypadEnter)));
    // Arming comes after the two fire lines, so on the frame the keys are first seen up nothing
    // fires yet; firing starts with the next frame.
    if (!ConfirmKeyHeld()) FireKeysArmed = true;
    LatchHeld(CmdFullThrottle, pilot && (Held(KeyHome) || Held(KeyKeypad0 + 7)));
    LatchHeld(CmdFullStop, pilot && (Held(KeyEnd) || Held(KeyKeypad0 + 1)));
}

}  // namespace

// Leaves the repeat counters as they are.
void ClearFlightCommands() { std::fill(std::begin(FlightCommands), std::end(FlightCommands), false); }

void LatchFlightKeys() {
    // During a jump or a landing no input is polled at all, and flags already latched stay as they
    // are.
    if (JumpFrame != 0 || LandingFrame != 0) return;
    PollInput();
    bool pilot = PlayerSeat == 1;
    bool shift = ShiftHeld();
    LatchShipControls(pilot);
    // F1..F4 map in enum order to all turrets, then the rear, starboard and port turrets.
    for (int i = 0; i < 4; i++) LatchGuardRelease(CmdToggleAllTurretAi + i, Held(KeyF1 + i));
    // R, N, M and C without Shift, and J and A, refill only by counting, so they repeat at most
    // once per 15 passes. Shift+R, Shift+N, Shift+M and Shift+C go to the other commands below.
    LatchGuard(CmdShowDamageReport, Held(LetterKey('r')) && !shift, false);
    LatchGuard(CmdOpenNavMap, Held(LetterKey('n')) && !shift, false);
    // Plain W refills on release. Shift+W hails the wingman instead.
    LatchGuard(CmdNextMissile, Held(LetterKey('w')) && !shift, !Held(LetterKey('w')));
    LatchGuardRelease(CmdShowDestination, Held(LetterKey('d')));
    LatchGuardRelease(CmdShowTarget, Held(LetterKey('e')));
    LatchHeld(CmdAfterburner, pilot && !AutopilotEngaged && Held(KeyTab));
    LatchGuardRelease(CmdPause, Held(LetterKey('p')));
    LatchGuard(CmdToggleTargetLock, RadarModel > 0 && Held(LetterKey('l')), !Held(LetterKey('l')));
    LatchTargetCycles();
    LatchGuard(CmdJump, pilot && Held(LetterKey('j')), false);
    LatchGuardRelease(CmdNextGunGroup, Held(LetterKey('g')));
    // S acts once per fresh press, and Shift picks lowering over raising. These two commands use
    // no counter.
    LatchHeld(CmdLowerShields, shift && KeyFreshPress(LetterKey('s')));
    LatchHeld(CmdRaiseShields, !shift && KeyFreshPress(LetterKey('s')));
    LatchGuard(CmdOpenCargoScreen, Held(LetterKey('m')) && !shift, false);
    // Digit keys 1..3 toggle guns 1..3.
    for (int i = 0; i < 3; i++) LatchGuardRelease(CmdToggleGun1 + i, Held(KeyDigit0 + 1 + i));
    LatchGuard(CmdAutopilot, pilot && Held(LetterKey('a')), false);
    LatchGuard(CmdOpenComms, Held(LetterKey('c')) && !shift, false);
    // Shift+C hails only a ship target, never a cargo container or an ejected pilot.
    LatchGuard(CmdHailTarget, Held(LetterKey('c')) && shift && !TargetIsContainer && !TargetIsPilot, false);
    LatchGuardRelease(CmdOpenMessageLog, Held(KeyF1 + 4));
    LatchHeld(CmdMatchTargetSpeed, pilot && shift && Held(LetterKey('m')));
    // The recorder toggles once per press of F6, however long it is held.
    LatchHeld(CmdToggleMovieRecording, KeyFreshPress(KeyF1 + 5));
    LatchGuard(CmdHailWingman, Held(LetterKey('w')) && shift, false);
    LatchHeld(CmdOpenGameMenu, Held(KeyEsc));
    // H and F10 both open the key help.
    LatchGuardRelease(CmdShowKeyHelp, Held(LetterKey('h')) || Held(KeyF1 + 9));
    LatchGuardRelease(CmdNextNavPoint, shift && Held(LetterKey('n')));
    LatchGuardRelease(CmdNextRepairComponent, shift && Held(LetterKey('r')));
}

namespace {

// Takes a latched command: clears its flag and, with `zero`, its repeat guard.
bool Take(int command, bool zero = true) {
    // When nothing is latched, the counter is left untouched.
    if (!FlightCommands[command]) return false;
    FlightCommands[command] = false;
    if (zero) FlightCommandDelay[command] = 0;
    return true;
}

// Any seat outside 1..4 is treated as seat 1.
uint8_t Seat() { return PlayerSeat >= 1 && PlayerSeat <= 4 ? PlayerSeat : 1; }

// With at least one fitted controller on, all fitted ones are switched off; otherwise all are
// switched on. For example, rear on and port off gives both off. With no controller fitted at all,
// nothing changes and no notice is shown.
void ToggleAllTurretAis() {
    bool fitted = false, anyOn = false;
    for (int mount = 2; mount <= 4; mount++) {
        fitted = fitted || TurretAiFitted[mount];
        anyOn = anyOn || (TurretAiFitted[mount] && TurretAiOn[mount]);
    }
    if (!fitted) return;
    for (int mount = 2; mount <= 4; mount++)
        if (TurretAiFitted[mount]) TurretAiOn[mount] = !anyOn;
    ShowFlightNotice(anyOn ? "ALL TURRET AIs OFF" : "ALL TURRET AIs ON");
}

// A turret's AI can be switched only where a controller is fitted.
void ToggleTurretAi(int mount) {
    // Indexed by mount. RunFlightCommands passes only mounts 2..4.
    static const char* const names[5] = {"", "", "REAR", "STARBOARD", "PORT"};
    if (!TurretAiFitted[mount]) return;
    TurretAiOn[mount] = !TurretAiOn[mount];
    ShowFlightNotice(std::string(names[mount]) + " TURRET AI " + (TurretAiOn[mount] ? "ON" : "OFF"));
}

// A launcher is armed when the missile type it holds matches LauncherFor of the selected missile.
// A fighter has only launcher 1, so launcher 2 keeps the false that NextMissile gave it.
void ArmLaunchers() {
    if (SelectedMissile == 0) return;
    uint8_t kind = LauncherFor(SelectedMissile);
    if (PlayerShipIsFighter()) {
        LauncherArmed[1] = Fighters[0].MissileType == kind;
    } else {
        LauncherArmed[1] = Capitals[0].MissileType[1] == kind;
        LauncherArmed[2] = Capitals[0].MissileType[2] == kind;
    }
}

// The next missile type carried, past 6 none; a type is chosen even when no launcher fits it.
void NextMissile() {
    if (PlayerSeat != 1) return;
    // While the damage report is shown, the press only closes the report.
    if (DamageReportShown) {
        DamageReportShown = false;
        return;
    }
    WithPlayerShip([](auto& s) {
        s.LockProgress = 0;
        s.MissileLocked = false;
    });
    LauncherArmed.Fill(false);
    // Starts one past the current type. For example, from 2 with none of type 3 carried but some
    // of type 4, it stops at 4. From 6, or when nothing further is carried, it ends at 0 and every
    // launcher stays disarmed.
    do {
        if (++SelectedMissile > 6) {
            SelectedMissile = 0;
            return;
        }
    } while (PlayerMissiles[SelectedMissile] == 0);
    ArmLaunchers();
}

void ShowDestination() {
    // The readout scroll restarts only when the panel actually switches.
    if (TargetPanelShowsTarget) RestartReadoutScroll();
    TargetPanelShowsTarget = false;
}

void ShowTarget() {
    if (!TargetPanelShowsTarget) RestartReadoutScroll();
    TargetPanelShowsTarget = true;
}

// Any target below the no-ship mark can be locked.
void ToggleTargetLock() {
    WithPlayerShip([](auto& s) {
        // With no target the lock flag stays as it is. Whenever the lock ends up off, any missile
        // lock is dropped too.
        if (s.Target < NoShip) TargetLocked = !TargetLocked;
        if (TargetLocked) return;
        s.MissileLocked = false;
        s.LockProgress = 0;
    });
}

// G first closes the damage report. A fighter's seat has its one gun in slot 3, so G toggles that
// gun instead of cycling groups.
void NextGunGroupOrCloseReport() {
    if (DamageReportShown) {
        DamageReportShown = false;
        return;
    }
    if (PlayerShipIsFighter())
        SeatGunSelected[Seat()][3] = !SeatGunSelected[Seat()][3];
    else
        CommandNextGunGroup();
}

void LowerShields() {
    if (ShieldPowerLevel == 0) return;
    ShieldPowerLevel--;
    WithPlayerShip([](auto& s) {
        // Truncated half. For example, MaxShield 301 gives 150.
        uint16_t half = static_cast<uint16_t>(s.MaxShield / 2.0);
        for (int side = 1; side <= 4; side++) {
            // Going from 2 to 1 caps each of the four sides at half; going to 0 empties them.
            // Raising the level restores no shield.
            if (ShieldPowerLevel == 0) s.Shield[side] = 0;
            if (ShieldPowerLevel == 1 && s.Shield[side] > half) s.Shield[side] = half;
        }
    });
}

// Gun 1 of a fighter is the seat's own gun; a capital ship's guns 1..3 are slots 2..4 of the seat's mount.
void ToggleGun(int gun) {
    uint8_t seat = Seat();
    if (PlayerShipIsFighter()) {
        // On a fighter, seat 1 checks gun slot 1 and every other seat checks slot 2. Guns 2 and 3
        // do nothing.
        uint8_t slot = seat == 1 ? 1 : 2;
        if (gun == 1 && Fighters[0].GunType[slot] != 0) SeatGunSelected[seat][3] = !SeatGunSelected[seat][3];
        return;
    }
    // Gun 1 maps to slot 2 and gun 3 to slot 4. A slot is toggled only when a gun type is fitted
    // there.
    int slot = gun + 1;
    if (Capitals[0].GunType[seat][slot] != 0) SeatGunSelected[seat][slot] = !SeatGunSelected[seat][slot];
}

void NextNavPoint() {
    // The lookup fills UniverseNavCount for the current system.
    LookUpUniverse(CurrentSystem, 1);
    uint8_t count = UniverseNavCount;
    // Wraps round. With 3 nav points, 3 goes to 1 and 0 goes to 1. With a count of 0 the result is
    // still 1.
    SelectedNavPoint = SelectedNavPoint >= count ? 1 : static_cast<uint8_t>(SelectedNavPoint + 1);
    FleetIsNavTarget = false;
    RestartReadoutScroll();
}

// The next fitted component after the one under repair that is damaged but not destroyed.
void NextRepairComponent() {
    if (!RepairDroidFitted) return;
    uint8_t previous = RepairComponent;
    uint8_t component = previous;
    // Eight steps visit components 1..8 once each, wrapping after 8, with the current one checked
    // last. If none is damaged in 1..99, RepairComponent is left unchanged.
    for (int tries = 0; tries < 8; tries++) {
        component = component >= 8 ? 1 : static_cast<uint8_t>(component + 1);
        uint8_t damage = WithPlayerShip([component](const auto& s) { return s.ComponentDamage[component]; });
        if (!ComponentFitted[component] || damage < 1 || damage > 99) continue;
        RepairComponent = component;
        // The repair sweep restarts only when the component really changes.
        if (component != previous) RestartRepairSweep();
        return;
    }
}

}  // namespace

void RunFlightCommands() {
    // Only the guarded commands count. The counters stop at GuardFull.
    for (int i = CmdToggleAllTurretAi; i < FlightCommandCount; i++)
        if (FlightCommandDelay[i] < GuardFull) FlightCommandDelay[i]++;
    // The flag stays: the frame and the flight loop end the game on it.
    if (FlightCommands[CmdExitGame]) GameRunning = false;
    if (Take(CmdToggleAllTurretAi)) ToggleAllTurretAis();
    for (int mount = 2; mount <= 4; mount++)
        if (Take(CmdToggleRearTurretAi + mount - 2)) ToggleTurretAi(mount);
    if (Take(CmdShowDamageReport)) DamageReportShown = true;
    if (Take(CmdNextMissile)) NextMissile();
    if (Take(CmdShowDestination)) ShowDestination();
    if (Take(CmdShowTarget)) ShowTarget();
    if (Take(CmdToggleTargetLock)) ToggleTargetLock();
    // The ship cycle turns the panel to the target even when no new target was found.
    if (Take(CmdNextShipTarget)) {
        CycleShipTarget();
        RestartReadoutScroll();
        TargetPanelShowsTarget = true;
    }
    if (Take(CmdNextObjectTarget)) {
        CycleObjectTarget();
        RestartReadoutScroll();
    }
    if (Take(CmdJump)) CommandJump();
    if (Take(CmdNextGunGroup)) NextGunGroupOrCloseReport();
    // Shield and autopilot takes keep their counters. The shields use fresh presses, and
    // EngageAutopilot zeroes the autopilot counter itself.
    if (Take(CmdLowerShields, false)) LowerShields();
    if (Take(CmdRaiseShields, false) && ShieldPowerLevel < 2) ShieldPowerLevel++;
    for (int gun = 1; gun <= 3; gun++)
        if (Take(CmdToggleGun1 + gun - 1)) ToggleGun(gun);
    if (Take(CmdAutopilot, false)) CommandAutopilot();
    if (Take(CmdNextNavPoint)) NextNavPoint();
    if (Take(CmdNextRepairComponent)) NextRepairComponent();
    FlightCommands[CmdAutopilot] = false;
}
