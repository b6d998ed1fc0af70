#include "world/shipclasses.h"

// Item codes, fuses and the hover of the close box are no classes.
bool IsDrink(uint8_t item) { return item >= 151 && item <= 200; }
bool IsBlast(uint8_t fuse) { return fuse >= 200; }
bool CloseBoxHovered(int hover) { return hover == 200; }
bool ShipInFighterTable() { return PlayerShipType > 200 ? false : true; }
