// The on-foot world: the player walking through bases and ships.
#pragma once
#include <cstdint>

#include "world/onfootobjects.h"  // CarriedWeight

// The walking-map cell at the corner of the on-foot view: screen cell (c, r) shows
// map cell (ViewOriginX + c, ViewOriginY + r).
extern int16_t ViewOriginX, ViewOriginY;
// The other ship whose interior the player walks: its slot in Fighters
// (WalkedShipIsFighter) or Capitals; NoWalkedShip none.
extern uint16_t WalkedShip;
extern bool WalkedShipIsFighter;
// The second ship of a walking scene of two docked ships; NoWalkedShip none.
extern uint16_t DockedShip;
// The column where the two ships of such a scene meet: the player's ship begins
// there, the other craft lies left of it.
constexpr int SeamColumn = 43;
// The next walk aboard the player's ship starts at its hatch.
extern bool ArriveAtShipHatch;
// The decaying levels of the two drugs the player may take; both lower once a game minute.
extern uint8_t PlayerQuickness, ZephraneLevel;
extern uint8_t PlayerX, PlayerY;  // the player's walking-map cell
// The landing strip 1..7 of the current base on which the player's ship stands; 0 none yet.
extern uint8_t PlayerLandingStrip;

// The ship the player walks is the casino ship, afloat in its own system.
bool WalkedShipIsCasinoShip();
// The casino ship's rule: the player walks the casino ship out in space. Its
// guards keep its doors shut, and its guests form gangs as a base's people do.
bool CasinoRuleApplies();

// True when the walking-map cell lies inside the on-foot view (screen columns
// 1..78, rows 1..48).
bool IsCellOnScreen(int x, int y);

// A value kept in a byte of the on-foot records: 0 below 0, 255 above 255.
constexpr uint8_t ClampByte(int value) { return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value); }

// The common start of every new person on foot: empties the character's
// equipment and makes it a fresh, healthy person on the base (condition, body
// parts, behaviour, skills, group loyalty, identity). A walker or a seated
// person other than the player may draw a weapon with its clips when armed
// (nobody on a base of class 100 or above); everybody but the player may get
// some credits and, on a base, a drug. Present, Stance, Colour, the names,
// DefaultState, WillTalk and the cell stay. An index past Characters changes
// nothing.
void GiveRandomEquipment(uint8_t character, bool armed);

// The weapon a walker carries by a draw r of 0..99 (0 none): the rough table of
// ship crews and pirate bases arms most people, the civil one few.
uint8_t WeaponOfDraw(bool rough, int r);

// The stars in the open space of the ship's walking-map view.
void DrawStarsOnWalkingMap();
