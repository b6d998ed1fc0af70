// The player's backpack and the locker aboard his ship: sorted stacks of items.
// Adding raises the count of a matching stack or opens a new one at its sorted
// place: by item group, then by label, equal items by falling load.
#pragma once
#include <cstdint>

// 1 armour, 2 firearms and clips, 3 close weapons and spray, 4 grenades, gear
// and credits, 5 everything else (the quest items among them).
uint8_t ItemGroup(uint8_t code);
// True for the items whose stacks stay apart by load (armour condition, rounds,
// doses, a grenade's fuse, an amount of credits); one stack holds every load of
// any other item.
bool IsLoadedItem(uint8_t code);

void AddToBackpack(uint8_t code, uint8_t load);
void AddToLocker(uint8_t code, uint8_t load);
// Removes the whole entry (from 0) and closes the gap; an entry past the list
// changes nothing. A caller taking one item of a stack lowers its Count instead.
void RemoveBackpackEntry(uint16_t entry);
void RemoveLockerEntry(uint16_t entry);
// Exchanges two entries (from 0); an entry past the list changes nothing.
void SwapBackpackEntries(uint16_t a, uint16_t b);
void SwapLockerEntries(uint16_t a, uint16_t b);
