// The casino ship "Lucky Lady" in system 24.
#pragma once

extern bool CasinoShipAfloat;  // the casino ship still exists; set at every start of a game
