// Explosions in the space view: everything destroyed in space burns as a cloud
// of '*' cells in flickering colours, fire then smoke, one stage per frame. The
// stage lives in the object's own record (0 none); a ship's explosion drops its
// wreckage and takes it out of space at stage 10 while its cloud burns on.
#pragma once
#include <cstdint>

// The kinds of objects whose explosions look differently.
enum ExplosionObject : uint8_t {
    AsteroidExplosion,
    WreckageExplosion,   // cargo containers and ejected pilots
    MissileExplosion,
    DisablerExplosion,   // a disabler missile burns in the energy colours
    FighterExplosion,
    CapitalExplosion,
    LargeHullExplosion,
};

// The cloud at one stage: shape 1..8 (0 nothing is drawn) and fire kind 1..5
// (1 fire, 2 smoke, 3 dying smoke, 4 energy, 5 dying energy).
struct ExplosionLook {
    uint8_t Shape = 0;
    uint8_t Kind = 0;
    bool operator==(const ExplosionLook&) const = default;
};

// The clouds' own generator: the colours flicker without touching the draws of
// play. A game's draws start it where a fresh start of the program holds it.
extern uint32_t FlickerState;

ExplosionLook ExplosionLookAt(ExplosionObject object, uint8_t stage);
// Puts '*' on every cell of the shape centred on world cell (x, y) that lies in
// the view, each in a colour of the kind drawn anew; a colour 0 leaves the cell
// as it was (a gap in the cloud).
void DrawExplosionShape(uint16_t x, uint16_t y, uint8_t shape, uint8_t kind);
// A colour of the fire kind, 0 for a gap. Drawn from the view's own generator,
// so that what is on screen never changes the draws of play.
uint8_t ExplosionCellColour(uint8_t kind);

// Draws every running explosion and advances it by one stage: asteroids (while in
// a field; one may leave ore), containers, pilots (a mission's person settles
// his mission), missiles, fighters and capital ships (wrecked at stage 10).
void TickExplosions();
// Draws the same clouds without advancing or changing anything (for a screen
// that repaints the view); every missile burns in the ordinary colours.
void DrawExplosions();
