#include "space/navdistances.h"

// interim: nothing is measured yet.
void UpdateNavPointDistances(bool) {}
