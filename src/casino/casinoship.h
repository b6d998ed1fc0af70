// The casino ship "Lucky Lady" in system 24.
#pragma once

extern bool CasinoShipAfloat;  // the casino ship still exists; set at every start of a game
// The player came aboard carrying arms; the casino's guards keep its doors shut to him.
extern bool CarriesArmsOnCasino;

// Puts the casino ship and its guards into space when the player is in its
// system and it is still afloat.
void SpawnCasinoShip();
