/*
 * Holds the state shared by the base terminals with its starting values. OpenTerminalState puts
 * most of it back to those values, and SetTerminalStatus posts a message with a countdown of
 * frames.
 */
#include "trade/terminalstate.h"

uint8_t TerminalPage = 0;
std::string TerminalStatusText;
uint8_t TerminalStatusFrames = 0;
bool BuyTabActive = true;
bool SellTabActive = false;
bool RepairTabActive = false;
uint8_t TerminalSelection = 0;
uint8_t ListFirstRow = 1;
uint8_t TerminalBlinkColour = 7;
uint8_t TerminalBlinkCounter = 0;
uint8_t CargoFirstRow = 1;
uint8_t CargoSelectedRow = 1;
uint8_t AdvertNumber = 1;
uint8_t AdvertColour = 3;
uint8_t DiagramHoverCode = 0;
uint8_t DiagramHoverSlot = 0;

void OpenTerminalState() {
    TerminalPage = 0;
    // Zeroing the countdown hides the kept status text. The cargo rows and the advertisement are
    // not reset, so they keep their values from one opening to the next.
    TerminalStatusFrames = 0;
    BuyTabActive = true;
    SellTabActive = false;
    RepairTabActive = false;
    TerminalSelection = 0;
    ListFirstRow = 1;
    TerminalBlinkColour = 7;
    TerminalBlinkCounter = 0;
    DiagramHoverCode = 0;
    DiagramHoverSlot = 0;
}

void SetTerminalStatus(const std::string& text) {
    // substr keeps the first 255 characters; a shorter text is taken whole.
    TerminalStatusText = text.substr(0, 255);
    TerminalStatusFrames = StatusMessageFrames;
}

