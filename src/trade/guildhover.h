// The guild terminals' entry pages light the button under the mouse.
#pragma once
#include <cstdint>

#include "trade/terminalstate.h"

// Redraws the hovered button of pages 0 to 2 of the two guild terminals; other
// kinds and pages draw nothing.
void DrawGuildHover(TerminalKind kind, uint8_t page);
