// The fixed texts the terminal screens show about what they sell: the
// description of the equipment row under the mouse on the dealer's BUY tab.
#pragma once
#include <cstdint>

// Writes the description of the hovered BUY row (hotspot 201..209) at column
// 4, rows 40..44, in white; a code without a description writes nothing.
void DrawEquipmentDescription(uint8_t hotspot);

// Writes the description of an item the store sells at column 25 on rows 32,
// 34, 36 and 38, in white; an item without a description writes nothing.
void DrawItemDescription(uint8_t item);
