// Guns, shots and missiles in space: the computer ships'
// fire, shots and missiles in flight and their hits.
#pragma once

void FireFighterGuns();
void FireCapitalGuns();
// Both in turn, as a frame of flight fires them: nothing the fighters' fire
// does moves a ship, removes one or touches its pilot or systems, so where
// the ships stand is read once for both.
void FireComputerShips();
void MoveShots();
void ResolveShotHits();
void MoveMissiles();
void ResolveMissileHits();
void SteerMissiles();
void UpdateMissileLocks();
// Drops the player's target once it is beyond the radar's reach.
void DropTargetBeyondRadar();
