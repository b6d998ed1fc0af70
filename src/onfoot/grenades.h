// Hand grenades and smoke grenades: the throw with its delay, the fuse kept in the
// grenade's load wherever it lies, the blast in rings of '*' with its shrapnel, and
// the smoke a burning smoke grenade puffs.
//
// The fuse: 0 not armed; 100 + n armed with n periods of 200 ticks to go, thrown
// unseen (its blast is nobody's deed); 200 + n the same, thrown while somebody saw
// it (the blast is the player's). A hand grenade goes off at 100 or 200; a smoke
// grenade puffs from 100 (200) down to 96 (196) and is used up at 95 (195).
#pragma once
#include <cstdint>

#include "world/items.h"

// HandGrenade and SmokeGrenade are the item codes of world/items.h.

// The waits of the throw and the blast: ms milliseconds with the window, the music
// and the recorder running. Tests put a counter in its place.
extern void (*GrenadeWait)(uint16_t ms);
void WaitGrenadeFrame(uint16_t ms);

// Throws the grenade of the left (slot 7) or right hand toward map cell (x, y);
// false when the player cancelled the delay box and nothing happened.
bool ThrowGrenade(uint8_t x, uint8_t y, bool left);
// The delay box: the periods 0..9 chosen, or -1 when cancelled.
int ChooseGrenadeDelay();
// The first character who saw `thrower` throw the grenade lying in GroundObjects
// record `object` (from 0); 0 nobody.
uint8_t NoticeThrownGrenade(uint8_t thrower, uint16_t object);
// One cell of the flight (DrawThrowLine, lines.h): the view with the grenade there.
void ShowFlyingGrenade(int x, int y, uint8_t colour, uint8_t glyph, bool last);

// The blast of the grenade named by index: an equipment slot 1..8 from the hand, a
// Backpack or Locker entry (from 0), else a GroundObjects record (from 0).
void ExplodeGrenade(uint16_t index, bool fromHand, bool fromBackpack, bool fromLocker);
// One puff of the smoke grenade named as for ExplodeGrenade.
void SmokeBurst(uint16_t index, bool fromHand, bool fromBackpack, bool fromLocker);
// Where a grenade in the locker goes off: the locker console of the player's own
// ship; false when the walking map holds none.
bool LockerBlastCentre(int& x, int& y);

// The blast's distance class of (x2, y2) from the centre (x1, y1): 0 the centre,
// 1 a side, 2 a corner, 3 two steps along an axis (the cells of ring 5), else twice
// the whole distance, at least 4, and 100 beyond 50.
uint8_t BlastDistance(int x1, int y1, int x2, int y2);
// The colour of a blast cell at stage 1 (red, yellow or none), 2 (grey or none),
// 3 (dark grey or none) and 4 (the smoke's grey or white).
uint8_t BlastColour(uint8_t stage);
void DrawBlastCell(int x, int y, uint8_t colour, uint8_t glyph);
void DrawBlastRing(int cx, int cy, uint8_t ring, uint8_t stage);
