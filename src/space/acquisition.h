// Computer ships picking their fights: every ship that is not busy takes the
// nearest enemy within the area it guards as its attack target and calls its
// escorts to the same attack. Runs on the space frame's slow step.
#pragma once

void AcquireTargets();
