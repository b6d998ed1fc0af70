// The casino ship "Lucky Lady" in system 24.
#pragma once

extern bool CasinoShipAfloat;  // the casino ship still exists; set at every start of a game
// The player walks the casino ship carrying armour, a weapon or a grenade: the
// casino's guards keep its doors shut to him. The frame on foot aboard keeps it up to date.
extern bool CarriesArmsOnCasino;

// Puts the casino ship and its guards into space when the player is in its
// system and it is still afloat.
void SpawnCasinoShip();
