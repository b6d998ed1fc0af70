// The full 88 x 84 walking maps the on-foot benchmarks run on: open floor, or a
// maze of 7 x 7 rooms behind walls with a door in the middle of each wall; both
// with a walled-off cell at (86, 82).
#pragma once

// Makes the map the walking map, its flags derived, its doors listed, no paths.
void BuildBenchMap(bool maze);
// A floor cell nobody stands on, no door.
bool FreeFloor(int x, int y);
