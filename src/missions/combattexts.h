// The paragraphs of the Mercenaries' Guild's combat jobs, kinds 51 to 60, on
// the board and on the handheld's mission page.
#pragma once
#include <cstdint>

// Fills the offer buffer with the job's wording and draws it with its table's
// frame: table 3 (the board) or 1 (the player's missions).
void WriteCombatOfferText(uint8_t table, uint8_t index);
