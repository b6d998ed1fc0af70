// Using what the player holds instead of moving it: a loaded firearm unloaded
// into a clip, a Lumeric Ampule injected, Refined Zephrane snorted. The drugs
// quicken him or give him time back, cost health and can kill him when he is weak.
#pragma once
#include <cstdint>

#include "onfoot/inventorymoves.h"

// The action button of a carried slot 3..8 holding a load: UNLOAD (firearms
// 51..75), INJECT (204), SNORT (205); empty for anything else.
const char* ActionButtonText(uint8_t item, uint8_t load);
// The action button's use of the carried slot; the screen ends when a dose
// leaves the player dead.
void UseCarriedSlot(InventoryScreenRecord& s, uint8_t slot, MoveContext& m);
// The rounds of a loaded firearm in slot 3..8 into its clip: a free slot 8..3
// takes it, else the ground; with neither nothing happens.
void UnloadWeapon(const InventoryScreenRecord& s, uint8_t slot, MoveContext& m);
// One dose into the player, its time charged.
void InjectLumericAmpule();
void SnortRefinedZephrane();
