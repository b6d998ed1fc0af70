// The on-foot world: the player walking through bases and ships.
#pragma once
#include <cstdint>

#include "world/gamestate.h"  // PlayerOnFoot

// The walking-map cell at the corner of the on-foot view: screen cell (c, r) shows
// map cell (ViewOriginX + c, ViewOriginY + r).
extern int16_t ViewOriginX, ViewOriginY;
// The next walk aboard the player's ship starts at its hatch.
extern bool ArriveAtShipHatch;
// The decaying levels of the two drugs the player may take; both lower once a game minute.
extern uint8_t PlayerQuickness, ZephraneLevel;
extern int32_t CarriedWeight;  // grams the player carries: equipment and backpack
extern uint8_t PlayerX, PlayerY;  // the player's walking-map cell
// The landing strip 1..7 of the current base on which the player's ship stands; 0 none yet.
extern uint8_t PlayerLandingStrip;

// True when the walking-map cell lies inside the on-foot view (screen columns
// 1..78, rows 1..48).
bool IsCellOnScreen(int x, int y);

// Empties the character's equipment and resets its state (health, body parts,
// behaviour, skills); for the player (index 0) with the richer table.
void GiveRandomEquipment(uint8_t character, bool richer);

// The stars in the open space of the ship's walking-map view.
void DrawStarsOnWalkingMap();
