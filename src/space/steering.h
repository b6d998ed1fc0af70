// The player's hand on his ship: turning the nose, the course drifting after
// it, the throttle and the afterburner, the turrets, the autopilot's heading,
// and the hired wingman's place in formation.
#pragma once
#include <cstdint>

extern uint8_t TurretStepCounter;    // 0..4, stepped each frame; a turret turns at 4
extern uint8_t SpinTick;             // 0..10, stepped each frame; a spin widens at 0
extern bool PlayerTurnedThisFrame;   // the player turned his ship in this frame

// Every frame of normal flight: turn timer, spin, the player's turn and the drift of the course.
void SteerPlayerShip();
// Every frame at a turret seat; turns the seat's turret within its arc on one frame in five.
void TurnPlayerTurret();
// Every frame under the autopilot; points the ship at the destination every 100th autopilot frame.
void AimAutopilot();
// Every fourth frame of normal flight: the throttle, the afterburner and the speed.
void UpdatePlayerThrottle();
// Chooses the hired wingman's formation slot behind and beside the player's course.
void PickWingmanStation();

// The cruising top speed of a ship after thruster damage (1 or 10 when nothing is left),
// and its afterburner speed after afterburner damage, at least the top.
uint8_t TopSpeed(uint8_t maxSpeed, uint8_t thrusterDamage, bool isFighter);
uint8_t BoostSpeed(uint8_t top, uint8_t maxSpeed, uint8_t afterburnerSpeed, uint8_t afterburnerDamage);
