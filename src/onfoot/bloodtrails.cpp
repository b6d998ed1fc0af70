#include "onfoot/bloodtrails.h"

// interim: nobody leaves stains yet; the trails come with the on-foot world.
void DripBlood() {}
