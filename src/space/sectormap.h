// The sector map of the navigation map: the 32 systems with their jump links,
// coloured by who holds them, the charted course, and charting it by clicks.
// The map is larger than the map window, so it scrolls: sector cell (c, r)
// shows at screen cell (c - SectorScrollColumn, r - SectorScrollRow).
#pragma once
#include <cstdint>

#include "space/navmap.h"
#include "world/starmap.h"

// State of one opening of the navigation map.
extern int SectorScrollColumn;  // 0..44
extern int SectorScrollRow;     // 0..42
// Per system 1..32, which of its three control slots gives its colour now (1..3).
extern uint8_t SectorBlinkSlot[SystemCount + 1];
// The mouse cell of the previous frame while a drag goes on; 0 none.
extern int DragAnchorColumn, DragAnchorRow;

// The sector cell of a system's marker; false for a system outside the map.
bool SectorCellOf(uint8_t system, int& column, int& row);
// At each opening: all blink slots 1, and the scroll around the current system.
void ResetSectorBlinkSlots();
void SetUpSectorScroll(const MapWindowRecord& w = NavMapWindow);
// One frame of the sector map (the hover details go on the MAP DETAILS panel,
// on the handheld the bases alone from row 31).
void DrawSectorMap(const MapWindowRecord& w = NavMapWindow);
// The colour of a system's marker by the faction in its blink slot.
uint8_t SystemMarkerColour(uint8_t system);
// A click while the mouse is in the map window; the drag step every frame.
void SectorMapClick(const MapWindowRecord& w = NavMapWindow);
// While the map is shown and a button held, the map follows the pointer; else
// the drag ends.
void SectorMapDrag(const MapWindowRecord& w, bool mapShown);
void SectorMapDrag();
