// Patrols searching the player's ship for contraband, and the scan of his target.
#pragma once

void RunPatrolSearch();
void ScanTarget();
