// Helpless and captive people on the inventory screen: the buttons that put a
// person stunned beyond 90 in ElectroCuffs, let a captive go, sell him into the
// hold as a unit of Slaves, or move him between two docked ships.
#pragma once
#include <cstdint>
#include <vector>

#include "onfoot/inventorymoves.h"
#include "world/items.h"
#include "world/onfootobjects.h"


// The cabin cells found by the last transfer; emptied when the inventory screen ends.
extern std::vector<XYRecord> FreeCabinCells;

// The player walks a ship in flight with another one docked to it (not the casino).
bool IsTwoShipScene();
// Item 206 in one of the player's slots or in his backpack.
bool PlayerHasCuffs();

// The buttons a character's screen shows; the row of each button's text.
struct CaptiveButtonsRecord {
    bool Transfer = false, Release = false, Capture = false, Enslave = false;
};
constexpr int TransferRow = 29, ReleaseRow = 33, CaptureRow = 33, EnslaveRow = 37;
CaptiveButtonsRecord CaptiveButtonsOf(const InventoryScreenRecord& s);
// Draws them, lit under the cursor.
void DrawCaptiveButtons(const InventoryScreenRecord& s);
// A click with nothing carried on the button under the cursor; true when one
// was there (drawn or not).
bool ClickCaptiveButton(InventoryScreenRecord& s, MoveContext& m);
// The CAPTURE button's time, or 0 when the cursor is on no drawn CAPTURE.
bool CursorOnCapture(const InventoryScreenRecord& s);

void CaptureCharacter(InventoryScreenRecord& s, MoveContext& m);
void ReleaseCharacter(InventoryScreenRecord& s);
void EnslaveCharacter(InventoryScreenRecord& s);
// Moves character c to a random free cabin cell of the other ship of a two-ship
// scene; false when there is none.
bool TransferCharacterBetweenShips(uint8_t c);
// "Enslaving this character will fail mission n." over the screen; true for Yes.
bool ConfirmEnslave(uint8_t mission);
// The two boxes that wait for Enter, Space, Esc or a mouse button.
void ShowNoCuffsBox();
void ShowNoCargoSpaceBox();
// The Yes/No chooser ConfirmEnslave asks with; tests put their own answer here.
extern bool (*InventoryAskYesNo)(bool initial);
