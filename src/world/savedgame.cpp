/*
 * Checks a saved ship type against the hull types a save may name.
 */
#include "world/savedgame.h"

bool SavedShipTypeKnown(uint8_t type) { return (type >= 1 && type <= 6) || type == 201 || type == 202 || type == 205; }
