// Whether a game is being played and where the player is. The platform's screens
// consult these (a hidden window pauses a running game; on a base, m with a
// direction scrolls the view), the game driver and the loops set them.
#pragma once

extern bool GameRunning;    // a game is being played; the loops end when it is cleared
extern bool OnBase;         // the player is on a base (else in flight)
extern bool QuitRequested;  // the player confirmed quitting; every loop ends at once
