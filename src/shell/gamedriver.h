// The game driver: one game from its start to its end, alternating base stays and flight.
#pragma once

extern bool GameRunning;  // a game is being played
extern bool OnBase;       // the player is on a base (else in flight)
