// Space includes dialogue, but dialogue no longer includes space: the pair must leave the list.
#include "dialogue/comms.h"
