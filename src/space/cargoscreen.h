// The cargo hold screen: the hold's contents eight lines a page, JETTISON to
// throw goods, passengers or corpses overboard, TRANSFER to move commodities
// between the player's hold and a boarded ship's, and the credits. Opened from
// the pilot's seat (RunCargoScreen, flightscreens.h) or at a ship's cargo console.
#pragma once
#include <cstdint>
#include <string>

// The state of one opening.
struct CargoScreenRecord {
    uint16_t ShownHold = 65500;    // 65500 the player's own, else a BoardedShips index
    uint16_t BoardedShip = 65500;  // the walked ship's BoardedShips entry; 65500 none
    int TopLine = 1;               // the list line on the first screen line
    int LineCount = 0;
    int SelectorLine = 0;          // screen line 1..8 of the amount selector; 0 none
    bool Transfer = false;         // the selector's operation (else jettison)
    uint16_t Amount = 0;
    uint16_t Maximum = 0;
    uint8_t SliderWidth = 0;       // 35..38
    uint8_t Filled = 0;
    uint8_t Blink = 0;             // 0..20
    uint8_t MessageTimer = 0;      // 0 none, else counts to 50
    std::string Message;
    int MessageLine = 0;
    std::string CreditsText;
};
extern CargoScreenRecord CargoScreen;

constexpr int CargoScreenLines = 8;
constexpr uint16_t CargoBatch = 30;  // units moved (or put into one container) at a time

// The opening: which hold is shown, the list built, no selector.
void OpenCargoScreen();
// One frame's picture: the fixed picture, credits, list lines and buttons.
void DrawCargoScreen();
// One frame's wheel and clicks with the mouse as read; true for the exit box.
bool CargoScreenClicks();
// A click on list line 1..8 (the mouse on its rows); true when it opened the
// amount selector, which ends the clicks of the frame.
bool CargoLineClick(int line);
// What closing leaves: on foot the walking flags and the player on the grid, in
// flight no commands and the space view's frame.
void CloseCargoScreen();
// Lays the walking map out again after the hold changed: the player's ship, and
// beside it through the docking tube the ship docked to it.
void RebuildWalkingMap();
