#include "space/flightscreens.h"

// interim: there is no cargo hold screen yet.
void RunCargoScreen() {}
