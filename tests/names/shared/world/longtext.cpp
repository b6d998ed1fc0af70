/*
 * Defines the long overload of Cut, returning the value unchanged.
 */
#include "world/texthelpers.h"

long Cut(long value) { return value; }
