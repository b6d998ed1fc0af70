// The navigation map of the flight: the map of the current system with its nav
// points and fleets, the sector map (sectormap.h), the MAP DETAILS and MISSIONS
// panels, and the choice of the destination the cockpit and the autopilot fly to.
// RunNavMap (flightscreens.h) opens it; under the autopilot it runs one pass per
// space frame (autopilotmap.h).
#pragma once
#include <cstdint>
#include <string>

#include "world/missionslots.h"  // CountNavMapMissions: the list the MISSIONS panel walks
#include "world/starmap.h"

// What the screen shows; all three set to 1 at every launch, kept between openings.
extern bool NavMapSectorMode;   // the sector map (else the current system's map)
extern bool NavMapShowDetails;  // the MAP DETAILS panel (else MISSIONS)
extern uint8_t NavMapMission;   // the mission the MISSIONS panel shows, 1..count
// The player's cell on the system map, 2..44 and 2..42.
extern uint8_t PlayerMapColumn, PlayerMapRow;
// The fleet markers are drawn (and clicked) in ascending order while set.
extern bool FleetMarkerOrder;

constexpr uint8_t BaseMarker = 15, JumpMarker = 21, PlainMarker = 32;

// Where a map is drawn. A map cell (c, r), scrolled by (x, y), shows at screen
// cell (c + ShiftColumn - x, r + ShiftRow - y) when that lies in the window.
// The nav map and the handheld draw the same maps through the same routines.
struct MapWindowRecord {
    int Left, Right, Top, Bottom;
    int ShiftColumn, ShiftRow;
    int DetailsRow;  // the first row of a nav point's or a fleet's details
    // The handheld's own rules: a system under the pointer lists only its bases
    // (from row 31), and a nav point answers a click one column further right.
    bool Handheld;
};
extern const MapWindowRecord NavMapWindow;       // columns 2..44, rows 2..42, unshifted
extern const MapWindowRecord HandheldMapWindow;  // columns 3..45, rows 4..44, shifted (+1, +2)
bool InMapWindow(const MapWindowRecord& w, int x, int y);
bool MouseInMapWindow(const MapWindowRecord& w);

// One nav point of the current system as the map shows it.
struct NavMapEntryRecord {
    std::string Name;
    std::string KindText;
    uint8_t Marker = PlainMarker;
    int Column = 0;  // its cell on the system map, not clamped
    int Row = 0;
    uint8_t BaseNumber = 0;  // the base standing there; 0 none
};
// Entry p is nav point p; rebuilt at each opening.
extern NavMapEntryRecord NavMapEntries[MaxNavPoints + 1];
extern uint8_t NavMapEntryCount;

// A line of one glyph from (x1, y1) to (x2, y2), both ends included, each cell
// shifted by the scroll and drawn only inside the map window (the nav map's
// unless another is given).
void DrawMapLine(int x1, int y1, int x2, int y2, uint8_t colour, uint8_t glyph, int scrollX, int scrollY);
void DrawMapLine(const MapWindowRecord& w, int x1, int y1, int x2, int y2, uint8_t colour, uint8_t glyph, int scrollX,
                 int scrollY);
// Text from (x - scrollX, y - scrollY), only the characters inside the map window;
// spaces leave the cells untouched.
void WriteMapWindowText(int x, int y, uint8_t colour, const std::string& text, int scrollX, int scrollY);
void WriteMapWindowText(const MapWindowRecord& w, int x, int y, uint8_t colour, const std::string& text, int scrollX,
                        int scrollY);

// The player's map cell from his place in space, held inside the map window.
void ComputePlayerMapCell();
// The map cell of a place in space (no clamping).
int MapColumnOf(uint16_t spaceX);
int MapRowOf(uint16_t spaceY);
// The entries from the star map; and from the system's own tables, as the
// autopilot's redraws build them.
void BuildNavMapEntries();
void BuildNavMapEntriesFromScene();
// The label under a base's name for its kind; empty for the kinds shown bare.
std::string BaseKindText(uint8_t kind);

// The system map. `live` is the opened screen: the blink steps and the mouse
// shows details; without it (the autopilot's redraw) the player is plain cyan.
// While landed the player's dot is absent and the base's nav point blinks instead.
void DrawSystemMap(bool live, const MapWindowRecord& w = NavMapWindow);
// Its parts, shared with the autopilot's redraw.
void DrawSystemMapTitle(const MapWindowRecord& w = NavMapWindow);
void DrawCourseLine(const MapWindowRecord& w = NavMapWindow);
void DrawNavPointMarkers(const MapWindowRecord& w = NavMapWindow);
void DrawFleetMarkers(const MapWindowRecord& w = NavMapWindow);
// A click on the system map: the fleet marker on top under the pointer, else
// the nav point, becomes the destination.
void SystemMapClick(const MapWindowRecord& w = NavMapWindow);
// The MISSIONS panel; the clock text under both panels.
void DrawMissionsPanel();
void DrawNavMapClock();
// The frame, backdrop, tabs, arrow buttons and switch drawn over every frame.
void DrawNavMapLayout();


// Input of one frame of the opened screen, in its order: the wheel and the
// clicks (before the mouse is read), then the keys; the keys return true when
// the screen closes.
void NavMapWheel();
// True when the exit box was clicked.
bool NavMapClicks();
bool NavMapKeys();
// The steps of every call of RunNavMap before its frames: the markers, the
// player's cell, the autopilot's set-up and frame count, the entries and scroll.
void EnterNavMap();
// What closing the screen in flight leaves: no flight commands, the space view's
// frame, and the star map's answers on the chosen destination.
void CloseNavMapInFlight();
