// Shots and missiles in flight: their steps along a heading, the missiles'
// pace, life and homing by type, and the one countermeasure tick all missiles
// share. The seven routines that fly them are declared in space/weapons.h.
#pragma once
#include <cstdint>

// One missile in this many missile steps is tested against its target's countermeasures.
extern uint8_t MissileEcmTick;  // 0..75

// One step of a shot or missile along heading 1..32: one axis always moves by
// one, the other on some steps only, by the phase p (a shot's Age, a missile's
// Lifetime). Nothing moves for a heading outside 1..32.
void ShotStepAlongHeading(uint8_t heading, uint16_t p, int& dx, int& dy);

// Per MissileCode 1..6; 0 for any other code.
uint8_t MissileFramesPerCell(uint8_t type);
uint16_t MissileLife(uint8_t type);          // cells flown before it self-destructs
uint8_t MissileFramesPerTurn(uint8_t type);  // 0: it never homes
uint16_t MissileLockTime(uint8_t type);      // 0: it never locks
// A ship needing fewer frames per cell than this runs into the missile from behind.
uint8_t MissileOvertakeThreshold(uint8_t type);
