// The one-shot command flags of the flight controls, latched from the held keys
// once a frame and cleared by the routine that carries each out.
#pragma once
#include <cstdint>

#include "world/indexedarray.h"

enum FlightCommand : int {
    CmdExitGame, CmdThrottleUp, CmdTurnRight, CmdThrottleDown, CmdTurnLeft, CmdFireGuns, CmdFireMissile,
    CmdFullThrottle, CmdFullStop, CmdToggleAllTurretAi, CmdToggleRearTurretAi, CmdToggleStarboardTurretAi,
    CmdTogglePortTurretAi, CmdShowDamageReport, CmdOpenNavMap, CmdNextMissile, CmdShowDestination,
    CmdShowTarget, CmdAfterburner, CmdPause, CmdToggleTargetLock, CmdNextShipTarget, CmdJump,
    CmdNextGunGroup, CmdLowerShields, CmdRaiseShields, CmdOpenCargoScreen, CmdToggleGun1, CmdToggleGun2,
    CmdToggleGun3, CmdAutopilot, CmdOpenComms, CmdHailTarget, CmdOpenMessageLog, CmdMatchTargetSpeed,
    CmdToggleMovieRecording, CmdHailWingman, CmdOpenGameMenu, CmdShowKeyHelp, CmdNextObjectTarget,
    CmdNextNavPoint, CmdNextRepairComponent,
    FlightCommandCount  // 42
};

extern bool FlightCommands[FlightCommandCount];
// Repeat guards of the commands 9..41: a guarded command latches only at 15.
extern uint8_t FlightCommandDelay[FlightCommandCount];

// The fire keys latch only once Space and Enter have both been seen up, so a key
// still held from a screen before the first flight fires nothing. Set once, it stays.
extern bool FireKeysArmed;

// The player's weapons and shields as the flight commands leave them; a launch
// sets them afresh.
extern uint8_t ShieldPowerLevel;  // 0 shields off, 1 half power, 2 full power
// Per seat 1..4 and gun slot 1..5 of the seat's mount: the gun fires with the
// seat's fire key. A fighter's two guns (forward at seat 1, turret at seat 2)
// live in slot 3 of their seat.
extern IndexedArray<IndexedArray<bool, 1, 5>, 1, 4> SeatGunSelected;
extern uint8_t GunGroupMode;  // 0 none, 1..3 the guns of one type, 4 all guns
extern IndexedArray<bool, 1, 2> LauncherArmed;  // launcher 1 or 2 can fire SelectedMissile
extern bool DamageReportShown;  // the weapons panel lists the components' damage instead

// Clears all 42 flags.
void ClearFlightCommands();
// Turns the held keys into command flags, once a frame at the controls.
void LatchFlightKeys();
// Carries out the latched flight commands (targets, weapons, autopilot, jump, shields).
void RunFlightCommands();
