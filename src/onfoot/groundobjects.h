// What lies on the floor and what the player's hands hold: the list of what shares
// a character's cell, putting a held item away or down, and what a theft seen or
// a crime costs the player on the base.
#pragma once
#include <cstdint>

struct CharacterRecord;
struct ObjectRecord;

// The line code of a character in the list of things on a cell; a ground object's
// line carries its record number (1..65000).
constexpr uint16_t CharacterLineCode = 65100;

// Fills ListLines, ListLineCodes and ListLineCount (at most 90 lines) with the
// other characters, living or dead, and the ground objects on character i's cell.
void ListThingsUnderCharacter(uint8_t i);
// Puts an object down at character c's cell and gives it the place c stands in:
// the base, the player's own ship, or (columns up to 43 of a two-ship scene) the
// other craft.
void PlaceDroppedObject(ObjectRecord& o, const CharacterRecord& c);
// The first empty equipment slot of character i in the order 8, 7, 6, 5, 4, 3
// (hands, then belt and shoulders); 0 when all six hold something.
uint8_t FreeEquipmentSlot(uint8_t i);
// Puts the item of a slot into a free slot, else onto the floor at the character's
// feet; a full ground list leaves it in the hand. The player's own acts take time
// and his drops lighten his load.
void StowOrDropHeldItem(uint8_t i, uint8_t slot);
// Exchanges item and load of two equipment slots.
void SwapEquipmentSlots(uint8_t i, uint8_t a, uint8_t b);
// The player has stolen from `victim` (0 none): the first who saw it reports him
// (a fine of 3000 and a theft on his record). Never aboard ships nor on pirate bases.
void ReportOffenceIfSeen(uint8_t victim);
// Lengthens the player's ban from CurrentBase for an offence of kind 1..6, by the
// base's class and security; at most 255 days.
void AddBanDays(uint8_t kind);
