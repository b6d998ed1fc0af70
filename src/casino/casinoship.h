// The casino ship "Lucky Lady" in system 24.
#pragma once

extern bool CasinoShipAfloat;  // the casino ship still exists; set at every start of a game
// The player came aboard carrying arms; the casino's guards keep its doors shut to him.
extern bool CarriesArmsOnCasino;
