// A world file that reaches up into a game subsystem: the floor check must catch it.
#include "space/proximitygrid.h"
#include "world/ships.h"
