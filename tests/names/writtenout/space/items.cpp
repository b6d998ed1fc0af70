// Quest item codes compared by hand.
#include "world/items.h"

bool Quest(uint8_t item) { return item >= FirstQuestItem && item <= LastQuestItem; }
bool Numbered(uint8_t item) { return item >= 251 && item <= 254; }
bool Above(uint8_t item) { return item > 250 && item < 255; }
// Not caught: the top of a wider range, a code named alone.
bool Takeable(uint8_t item) { return item >= FirstFirearm && item <= LastQuestItem; }
bool Credits(uint8_t item) { return item == 250; }
