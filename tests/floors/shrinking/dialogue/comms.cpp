#include "dialogue/comms.h"
