// Blood trails: bleeding characters stain the floor as time passes.
#pragma once

// One bleeding step for every bleeding character of the place, the player included;
// the on-foot loops call it whenever GameTicks is a multiple of 500. A character
// bleeding b stains on a step with chance b / (b + 1): his own cell, or when that is
// stained a floor cell beside it that no stain of any place covers. Nobody stains
// once 250 stains lie about.
void DripBlood();
