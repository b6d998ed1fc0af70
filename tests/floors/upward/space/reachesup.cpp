// A subsystem file that reaches up into the loops that compose it: the floor check must catch it.
#include "loops/flightloops.h"
#include "space/flightstate.h"
