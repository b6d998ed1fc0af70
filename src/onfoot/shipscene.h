// The walking scene aboard the player's ship: its interior stamped from the
// layout files, the backdrop around it and everybody aboard put on their cells.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/filehelpers.h"
#include "world/walkingmap.h"

// The scene mode of BuildScene that builds the player's own ship alone.
constexpr uint16_t OwnShipAlone = 65500;

// Builds the walking scene: the own ship alone (mode OwnShipAlone; craft and table
// ignored) or docked with the craft `craft` (fighter table when `isFighter`).
// `keepPositions` (the own ship alone, a loaded game) takes every stored position
// as a map cell as it is.
void BuildScene(uint16_t craft, uint16_t mode, uint8_t isFighter, uint8_t unused, uint8_t keepPositions);
// Makes a character of ejected pilot `pilot` for Passengers entry `entry` and
// places it in the ship's interior; false when there is no room aboard.
bool AddCrewCharacter(uint8_t pilot, uint8_t entry);

// A ship's interior layout is stamped onto the walking map, which no ship
// outgrows: each of its three layers holds at most the map's rows (the tallest
// layout has 72), none wider than the map. A stored layout of more lines, or of
// more bytes than those lines hold at the map's width, is damaged.
constexpr std::size_t MostShipLayoutLines = 3 * WalkingMapHeight;
constexpr uint64_t LargestShipLayoutBytes = LargestLineFileBytes(MostShipLayoutLines, WalkingMapWidth);

// Stamps interior layout `shipType` with its layout cell (1, 1) on map cell
// (left + 1, top + 1): type 0 the player's own ship with its fittings, any other
// type with the fittings of BoardedShips entry `boarded`. `own` adds the locker
// console. SetShipInteriorGeometry must have run for the same type and expansion.
void StampInteriorLayout(uint8_t shipType, uint16_t boarded, int left, int top, bool own);
// StampInteriorLayout from a layout's plain lines in place of its stored file; a
// failed read stamps from no lines at all.
void StampInteriorLayoutLines(const std::vector<std::string>& lines, uint8_t shipType, uint16_t boarded, int left,
                              int top, bool own);
// The three layers of a layout's plain lines (`height` lines each) onto the map at
// the origin: a space keeps a cell's glyph or colour, every kind letter is taken;
// only cells of the map (1..88 x 1..84) are written.
void ApplyInteriorLayoutLines(const std::vector<std::string>& lines, int height, int left, int top);
// One turret pod on the map at console (x, y): direction 2 below the hull, 3 to the
// right, 4 to the left (any other nothing), `length` cells from the hull, its
// barrel only when `gun`.
void DrawTurretPod(uint8_t x, uint8_t y, uint8_t direction, uint8_t length, bool gun);
// The tube between two docked ships' airlocks on row `row`, from column `left` to
// `right`, with a white door beyond each end. Unless `instant` it grows from the
// player's airlock leftward, a column every 100 ms.
void DrawDockingTube(bool instant, int left, int right, int row);

// The origin (X0, Y0) of the player's ship alone on the map, centred: its layout
// cell (c, r) lies on map cell (X0 + c, Y0 + r). Publishes its geometry.
void OwnShipAloneOrigin(int& x0, int& y0);
// The origin of the player's ship docked with another craft: from SeamColumn on,
// its airlock on map row 42. Publishes its geometry.
void OwnShipDockedOrigin(int& x0, int& y0);
// The origin of the player's ship in the scene as it stands: alone, or docked
// when DockedShip says so. Publishes its geometry.
void OwnShipOrigin(int& x0, int& y0);
// The origin (x1, y1) of the other craft of a docked scene: left of the seam, its
// airlock on map row 42. Its geometry must be published.
void DockedCraftOrigin(int& x1, int& y1);
// Moves every character (the player apart), stain, smoke cell and ground object
// aboard the player's ship (ShipIndex 0) by (dx, dy): from interior coordinates
// onto the map when the ship is built, back when the player leaves it.
void MoveOwnShipRecords(int dx, int dy);
// The nearest cell in rings of growing size around (x, y) (top row, bottom row,
// left column, right column) on the map that `accept` takes; false when none.
bool FindRingCell(int x, int y, bool (*accept)(int, int), int& foundX, int& foundY);
