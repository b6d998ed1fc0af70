// The casino ship "Lucky Lady" in system 24.
#pragma once

extern bool CasinoShipAfloat;  // the casino ship still exists; set at every start of a game

// Puts the casino ship and its guards into space when the player is in its
// system and it is still afloat.
void SpawnCasinoShip();
