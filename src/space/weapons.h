// Guns, shots and missiles in space: the computer ships'
// fire, shots and missiles in flight and their hits.
#pragma once

void FireFighterGuns();
void FireCapitalGuns();
void MoveShots();
void ResolveShotHits();
void MoveMissiles();
void ResolveMissileHits();
void SteerMissiles();
void UpdateMissileLocks();
// Drops the player's target once it is beyond the radar's reach.
void DropTargetBeyondRadar();
