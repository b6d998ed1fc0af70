// Finding a slot for a newly accepted mission: the player's missions close up
// first, so a new mission always comes after the ones held.
#pragma once
#include <cstdint>

// Moves each mission one slot down into a free slot just before it, in one pass
// over slots 1..14, and renumbers everything that named the moved mission: the
// running-missions list, the passengers' tags, the characters' mission slots and
// ship tags, the ship tags of ground objects, smoke and blood, the mission tags
// of the ships in space and of the ships remembered at the last jump-outs, the
// cargo containers and pilots floating in space, and the ships boarded.
// One pass closes one gap; several gaps take several calls.
void CompactPlayerMissions();
// Compacts the missions, then gives the first free slot 1..15, or 0 when all
// fifteen are held.
uint8_t FreeMissionSlot();
