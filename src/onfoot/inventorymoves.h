// What the inventory screen does with the player's things: picking an item up
// onto the cursor and putting it down in a slot, the backpack, the locker or on
// the ground, reloading and pouring, the bulk buttons, credits, and taking from
// a helpless person. Every move keeps CarriedWeight, charges its time, tells a
// running quest what the player gained or lost, and records where quest items
// now lie. Each move runs in two ways: applied, or as a preview that only sums
// the time it would charge, so the "TIME" label beside the cursor always shows
// what the click then costs.
#pragma once
#include <cstdint>
#include <string>

// The pages of the screen (InventoryMode).
constexpr uint8_t EquippedPage = 1, BackpackPage = 2, LockerPage = 3;
// Where the carried selection comes from: an equipment slot or a ground line, a
// Backpack entry, a Locker entry.
constexpr uint8_t SlotOrGroundSource = 1, InventoryBackpackSource = 2, InventoryLockerSource = 3;
constexpr uint16_t FirstGroundSelection = 21;  // selection 20 + n carries line n of the under-list

// The first Backpack and Locker entry shown (from 1), set to 1 at every opening.
extern uint16_t BackpackListTop, LockerListTop;

// One run of the inventory screen.
struct InventoryScreenRecord {
    uint8_t Character = 0;         // whose screen: 0 the player
    uint8_t Page = EquippedPage;
    bool LockerAvailable = false;  // the LOCKER tab and the locker buttons exist
    uint16_t Selection = 0;        // 0 nothing carried; 1..8 a slot; 21.. a ground line; an entry 1..
    uint8_t Source = 0;
    uint8_t Hover = 0;             // InventoryHoverCode of this frame
    uint8_t BlinkCounter = 0;      // 0..20
    uint8_t BlinkColour = 7;       // the carried label's colour
    int16_t FreeCargoUnits = 0;    // the hold's free units, taken at the opening
    std::string InjuryLines[3];    // the player's injuries, critical wounds, hours left
    uint8_t Injuries = 0, CriticalWounds = 0;
    bool Leave = false;
};
// Something picked up is carried, to be put down elsewhere.
bool CarriesSelection(const InventoryScreenRecord& s);

// The carried thing, read from the stores; From Nothing when the selection names
// nothing that exists (any more).
enum class CarriedFrom : uint8_t { Nothing, Slot, Ground, Backpack, Locker };
struct CarriedRecord {
    CarriedFrom From = CarriedFrom::Nothing;
    uint8_t Slot = 0;     // 1..8
    uint16_t Object = 0;  // GroundObjects index from 0
    uint16_t Entry = 0;   // Backpack or Locker index from 0
    uint8_t Item = 0;
    uint8_t Load = 0;
    uint16_t Count = 1;   // the stack's count; 1 for a slot or ground object
};
CarriedRecord CarriedThing(const InventoryScreenRecord& s);
// The ground object on line 1..ListLineCount of the under-list, from 0; -1 for
// a character line or a line past the list.
int GroundObjectOfLine(int line);

// A move applied (Apply) or only priced; Time sums the units it charges (each
// base value through ActionTime, as AddTimeUsed receives them).
struct MoveContext {
    bool Apply = true;
    int32_t Time = 0;
};
// Charges base time t: ActionTime for the player, added to TimeUsed when applied.
void ChargeTime(MoveContext& m, uint16_t base);

// How many of a stack of `count` move: 1 without asking, else the "How many?"
// slider (0 cancels). Tests put their own answer here.
extern uint16_t (*InventoryAskQuantity)(uint16_t maximum);

// Where an item ends after a move, for the quest items among them.
enum class ItemEnd : uint8_t { Carried, Locker, Ground };
// Quest item 251..254 ends there: 1 carried, 5 locker, on the ground 3 on a base
// (with the base and the cell) or 0 aboard a ship. Other items change nothing.
void NoteQuestItemEnd(uint8_t item, ItemEnd where);
// The quest events of the moves: ITEMACQUIRED, ITEMLOST, CREDITS (the balance
// before the gain of `amount`, raised after it).
void RaiseItemAcquired(uint8_t item);
void RaiseItemLost(uint8_t item);
void RaiseCreditsGained(double amount);
// True while a ground record is free or can still be added.
bool GroundHasRoom();
// Puts an item down at the player's cell and place; false when no record is free.
bool PutOnGround(uint8_t item, uint8_t load);
// The under-list after something was put down: its last lines come into view.
void RelistAfterPutDown(const InventoryScreenRecord& s);
// The under-list after something was taken: the first shown line stays on the list.
void RelistAfterTake(const InventoryScreenRecord& s);

// Keeps CarriedWeight by what the move changes in the slots and the backpack:
// taken at the start of a move, settled when it goes out of scope.
struct CarriedWeightKeeper {
    int32_t Before;
    uint32_t ComputedBefore;
    CarriedWeightKeeper();
    ~CarriedWeightKeeper();
};

// The carried thing put on the hovered target of the current page (with Shift
// held a clip never reloads or pours). False while it stays carried; a preview
// changes nothing and returns what the click would.
bool DropCarriedThing(InventoryScreenRecord& s, uint8_t hover, bool shift, MoveContext& m);
// A click on ground line 1..4 of the shown lines with nothing carried: credits
// are taken at once (true), anything else is picked up.
bool TakeCreditsOnLine(InventoryScreenRecord& s, int line, MoveContext& m);
// On another character's screen: his slot 1..8, or a ground line, taken at once.
void TakeFromCharacter(InventoryScreenRecord& s, uint8_t slot, MoveContext& m);
void TakeGroundLineFromCharacter(InventoryScreenRecord& s, int line, MoveContext& m);

// The bulk buttons.
void TakeAllFromGround(InventoryScreenRecord& s, MoveContext& m);
void DropAllFromBackpack(InventoryScreenRecord& s, MoveContext& m);
void MoveAllToLocker(InventoryScreenRecord& s, MoveContext& m);
void TakeAllFromLocker(InventoryScreenRecord& s, MoveContext& m);
