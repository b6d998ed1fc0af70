// The equipment dealer's part of the terminal loop: what a press, the wheel
// and Esc do on its main page.
#pragma once
#include <cstdint>

// A press on the hotspot of the page (the player not banned); true when it
// leaves the terminal. While an item waits, the press first tries to place it.
bool DealerPress(uint8_t hotspot);
// Wheel up scrolls as BACK does, wheel down as MORE.
void DealerWheel(bool up);
// Esc drops the item waiting for its place; false when none waits.
bool CancelPlacement();
