// Two subsystems that include each other both ways, a pair on the list: the floor check lets it be.
#include "onfoot/walk.h"
