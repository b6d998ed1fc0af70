// The one-shot command flags of the flight controls, latched from the held keys
// once a frame and cleared by the routine that carries each out.
#pragma once
#include <cstdint>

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

// Clears all 42 flags.
void ClearFlightCommands();
// Turns the held keys into command flags, once a frame at the controls.
void LatchFlightKeys();
// Carries out the latched flight commands (targets, weapons, autopilot, jump, shields).
void RunFlightCommands();
