/*
 * Storage for the two banks of remembered fighters and capital ships, the slots they flew in, and
 * the systems and jump points of both jump-outs.
 */
#include "world/rememberedships.h"

IndexedArray<FighterRecord, 1, 2 * RememberedFighterBank> RememberedFighters;
IndexedArray<CapitalRecord, 1, 2 * RememberedCapitalBank> RememberedCapitals;
IndexedArray<uint16_t, 1, 2 * RememberedFighterBank> RememberedFighterSlots;
IndexedArray<uint16_t, 1, 2 * RememberedCapitalBank> RememberedCapitalSlots;
uint8_t LastJumpSystem = 0;
uint8_t LastJumpNavPoint = 0;
uint8_t RememberedSystem = 0;
uint8_t RememberedNavPoint = 0;
