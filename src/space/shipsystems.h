// What restores what combat uses up: the shields of every ship, the player's
// energy stores, the guns' charge, the launchers' reload and disabled ships.
#pragma once

// Every frame: each ship's shields regenerate in steps, slower with damaged emitters.
void RegenerateShields();
// Every frame, after the shields: the player's energy stores balance engine,
// shield generator and afterburner; an empty store eats the shields.
void UpdatePlayerEnergy();
// Every frame of normal flight: guns charge and launchers reload, slower when damaged.
void RechargeGuns();
void ReloadLaunchers();
// Every 44th frame: disabled ships whose time is up come back to life.
void RecoverDisabledShips();
// The four shield sides of the player's ship against four full sides; 0 for a
// ship without shields.
double PlayerTotalShieldFraction();
