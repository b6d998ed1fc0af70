// Combat mode: the on-foot world in time units. Nothing moves until the player
// acts; each action's cost is paid out to the world in slices of 5 units, each
// full slice nine ticks of the clock and a step of everybody, while the counter
// on the red frame runs down to 0.
#pragma once
#include <cstdint>

// The character the player last aimed at; 0 on entering combat mode.
extern uint8_t LastAimTarget;

// Runs combat mode until it ends (the player leaves it, loads a game, dies, quits,
// the base loop ends, or his ship dies under him in flight). The caller has set
// CombatMode and clears it afterwards; every walk command and key is cleared.
void RunCombatMode();

// The player's moves of one combat frame: steps (with their costs), changing
// places with 's', bumps, and the wait of 50 units when he did not move.
void MovePlayerInCombat();
// The player bumps into the walking-map cell (x, y) in combat mode: a fight (or
// managing a helpless person), going aboard his parked ship, stepping off it.
void ActOnCell(int x, int y);

// Whether a character stops the player from leaving combat mode.
bool BlocksLeavingCombat(uint8_t character);
// A character here attacking the player.
bool IsAttackingPlayer(uint8_t character);
// The hand in equipment slot 7 or 8 holds something to attack with at range.
bool IsHandReady(uint8_t slot);

// In the casino ship the guards turn away whoever carries weapons or armour:
// CarriesArmsOnCasino from the player's equipment and backpack.
void UpdateCarriesArmsOnCasino();

// Frame delays of combat mode by game speed: an idle frame, a payout slice, a
// frame of the red hit flash.
uint16_t CombatIdleFrameMs(uint8_t gameSpeed);
uint16_t CombatSliceMs(uint8_t gameSpeed);
uint16_t CombatHitFlashMs(uint8_t gameSpeed);

// One payout of TimeUsed to the world (the balance paid down to 0, or less);
// true when combat mode is to end.
bool PayOutTimeUsed();
