// The player's ship moving one world cell at a time at the rhythm of its speed,
// the view and the stars scrolling to keep it framed, the landing request near
// a base, and the autopilot's stops with their alerts.
#pragma once
#include <cstdint>

// Why the autopilot stopped; each reason has its alert on the message line.
enum AutopilotStop : uint8_t {
    NoAutopilotStop = 0, StopNewContact = 1, StopNavPointNearby = 2, StopDestinationInRange = 3,
    StopAsteroidsNearby = 4, StopProximity = 5, StopWingmanHail = 6, StopUnderAttack = 7,
    StopWingmanAttacked = 8, StopEscorteeAttacked = 9, StopPartyMemberAttacked = 10,
    StopFleetDestroyed = 11, StopFleetLeft = 12, StopFleetInRange = 13,
};

extern bool LandingRangeLatch;  // the landing request of the base in range has been given

// Frames between two one-cell steps at a speed above 0: trunc((90 - speed) / 3) + 2.
int StepInterval(uint8_t speed);
// One frame of the player's ship's motion; returns why the autopilot stopped, if it did.
AutopilotStop MovePlayerShip();
// The base 1..4 within 15 cells, on the first call that finds it only; 0 else.
uint8_t BaseInLandingRange();
// The alert text of a stop reason.
const char* AutopilotStopText(AutopilotStop reason);
