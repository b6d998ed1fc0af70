/*
 * Defines the int overload of Cut, returning the value unchanged.
 */
#include "world/texthelpers.h"

int Cut(int value) { return value; }
