// Ships that fly together: the speed a mission's group keeps so that nobody is
// left behind, and the escorts set free when their leader is gone or home.
#pragma once
#include <cstdint>

// The cruise of a ship after thruster damage: trunc(MaxSpeed - damage% x MaxSpeed).
uint8_t CruiseSpeed(uint8_t maxSpeed, uint8_t thrusterDamage);

// The speed limit 0..50 of the ships of player's mission `mission` (1..15): the
// slowest cruise of its friendly ships (not for the escort kinds 55 and 56) and
// of the player's ship; 0 while one of them is disabled.
uint8_t ConvoySpeedCap(uint8_t mission);

// Every computer ship flying a formation slot on the leader (a fighter when
// leaderIsFighter) goes back to patrolling where it is.
void ReleaseEscorts(bool leaderIsFighter, uint16_t leader);
// The same when the leader leaves the scene by a jump, a landing or the end of
// a cargo transfer: the escorts stay where they are, and no quest hears of it.
void ReleaseFollowers(bool leaderIsFighter, uint16_t leader);
