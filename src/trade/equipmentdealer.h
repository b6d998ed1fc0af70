// What the equipment dealer does with a clicked row: buy it (at once, or once
// the player has picked its place on the ship's drawing), sell it back,
// repair it. Each action works on the row the player sees at visible row v
// (1 for the topmost shown), leaves a status message and, when the credits
// changed, tells a running quest the credits held before.
#pragma once
#include <cstdint>

// Fits the item at once, or asks for its placement (TerminalSelection := its
// code, nothing charged yet), or refuses.
void BuyEquipment(uint8_t visibleRow);
// Places the waiting item on the mount under the mouse when that mount takes
// it, and charges it; any other click drops it. TerminalSelection is 0 after.
void PlaceEquipment();
void SellEquipment(uint8_t visibleRow);
void RepairEquipment(uint8_t visibleRow);
