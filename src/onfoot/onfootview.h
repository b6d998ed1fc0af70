// The on-foot view as a whole, and its effects: the darkness a blinded player
// sees through and the ring wipes that open and close a scene.
#pragma once
#include <cstdint>

// Drawn afresh (1..32000) when the player enters a place; the darkness's fringe
// is drawn from it, so it stays the same from frame to frame.
extern uint16_t DarknessSeed;

// The view of a blinded player (any Blinded of the player above 0), after the
// walking map is drawn each frame: the cells of the view outside the lit area
// around the player are blanked and marked Dark; every other cell's Dark is
// cleared. The fringe of the lit area is the same from frame to frame. With
// Blinded 0 nothing is drawn and no cell stays Dark.
void DrawDarkness();

// The whole on-foot view into the screen buffer, after anything visible changed:
// sight and doors, the map (and the stars behind the hull in flight), blood,
// ground objects, the people (in combat colours in combat mode), smoke, the
// player ('%' once dead), the darkness and the status line (the plain border
// once dead). Never presents, waits or reads input.
void RedrawOnFootView();

// Opens a scene from ShadowScreen in growing rings around the player's screen
// cell (x, y), after a short pause on an empty frame; Esc ends it early.
void RingWipeOpen(int x, int y);
// Blanks the view in shrinking rings around the screen cell (x, y), then
// pauses a second; Esc ends it early and skips the pause.
void RingWipeClose(int x, int y);
