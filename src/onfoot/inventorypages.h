// The drawing of the inventory screen: the frame, the close box and the tabs,
// the weight line and the TIME USED box, the EQUIPPED page (the body figure with
// the eight slots around it, the wounds, the action button), the BACKPACK and
// LOCKER lists and the ground box, with the texts they are made of.
#pragma once
#include <cstdint>
#include <string>

#include "onfoot/inventorymoves.h"
#include "world/onfootobjects.h"

// The text of an empty slot 1..8 ("no helmet", "left hand empty").
const char* EmptySlotText(uint8_t slot);
// What slot 1..8 of the character shows: its item's label with load, else the empty text.
std::string SlotText(uint8_t character, uint8_t slot);
// The injury lines of the player's wounds (bleeding ones are critical) and the
// hours he has left.
void FillInjuryLines(InventoryScreenRecord& s);
// "20.4" kilograms: one decimal, none for whole kilograms.
std::string KilogramText(int64_t grams);
// "WEIGHT: 20.4/100 kg" and its colour by the load (blinking at the limit).
std::string WeightLineText(int32_t grams);
uint8_t WeightLineColour(int32_t grams, uint8_t blinkCounter);
// The selling value of one item of a stack, a share for its condition or load.
int32_t StackItemValue(uint8_t item, uint8_t load);
// A row of the backpack or locker list: label, count, weight, value in columns.
std::string StackRowText(const BackpackItemRecord& stack);
// A ground line as shown: an object's label or a character's name, long ones cut.
std::string GroundLineText(int line);

// Whether the slot's frame (or, for a reload, its text) lights under the carried thing.
bool SlotTakesCarried(const InventoryScreenRecord& s, uint8_t slot, bool shift);
bool CarriedReloadsSlot(const InventoryScreenRecord& s, uint8_t slot, bool shift);

// Everything of one frame but the cursor, the carried label and the time preview.
void DrawInventoryPage(const InventoryScreenRecord& s);
