// The space view: its layers drawn in order, the explosions and flashes, and
// the cockpit panels over it.
#pragma once
#include <cstdint>

// The blink phase shared by the space scenery and the maps.
extern uint8_t BlinkCounter;

void DrawRadarStatic();
void DrawStarfield();
void DrawNavPoints();
void DrawBases();
void DrawBaseLights();
void DrawTargetBrackets();
void DrawSpeakerBrackets();
void DrawShots();
void DrawMissiles();
void DrawAsteroids();
void DrawCargoContainers();
void DrawEjectedPilots();
void DrawFighters();
void DrawCapitalShips();
void DrawFighter(uint16_t slot);
void DrawCapitalShip(uint16_t slot);
void DrawJumpInFlashes();
// Advances and draws the explosions; a ship's explosion ends in its removal.
void TickExplosions();
void DrawHitFlash();
void DrawJumpFlash();
void DrawCockpit();
// The red flash of a hit on the player while he walks.
void DrawHitFlashOnFoot();
