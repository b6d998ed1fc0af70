// How the characters other than the player find their way on the walking map:
// an A* search over the eight neighbours of a cell, stored paths followed one
// step at a time, the exchange of two characters' cells, and the threat grid
// frightened people flee along.
//
// Two direction codes meet here. A neighbour code 1..8 (stored in the map's
// CameFrom and in the paths) is the move that reached a cell: 1 (+1,+1),
// 2 (+1,0), 3 (+1,-1), 4 (0,-1), 5 (-1,-1), 6 (-1,0), 7 (-1,+1), 8 (0,+1); 0 the
// start. A StepDirectionCode, what FollowPath answers, is 1 up, 2 right, 3 down,
// 4 left, 6 up-left, 7 up-right, 8 down-right, 9 down-left, 0 no step.
#pragma once
#include <cstdint>

#include "world/walkingmap.h"

// Per cell [x][y] (1..88, 1..84): 0 free, 100 blocked, 50..100 inside a threat zone.
extern uint8_t WalkCostGrid[WalkingMapWidth + 1][WalkingMapHeight + 1];
// A cell whose SearchMark equals OpenMark is open in the current search, one
// equal to ClosedMark closed; OpenMark is always ClosedMark + 1.
extern uint16_t OpenMark, ClosedMark;
// Searches started this frame, counted up to 250; the loops set it to 0 each
// frame and the behaviour starts no search once it reaches 5.
extern uint8_t PathSearchesThisFrame;
constexpr uint8_t PathSearchesPerFrame = 5;
// A target no search could reach from the start (judged by regions of the map, or
// being the cell to avoid) gets only a flood of the reachable cells before the
// nearest of them is sought, not the full search; the answer is the same. Tests
// turn it off to compare.
extern bool PathSearchSkipsUnreachableTargets;

// The neighbour code's step code, and the cell change of a step code.
uint8_t StepCodeOfNeighbour(uint8_t k);
void StepOffset(uint8_t stepCode, int& dx, int& dy);

// Rebuilds WalkCostGrid: walls, empty unwalkable cells and airlock doors are
// blocked; on a base, whoever is attacking or fleeing, and the player while he is
// attacked, paints a zone around himself in which the danger falls with distance.
void BuildWalkCostGrid();
// Searches a path and stores it; returns its PathSlot number, or 0. The avoid
// cell (0, 0 for none) is never entered; with passOpenGround the open ground
// ('Z') is crossed even where it is not walkable. Doors are passed only straight,
// and never an airlock's door in a ship scene. A target that cannot be reached
// gives the path to the reached cell nearest to it, or 0 when none is nearer
// than the start.
uint8_t FindPath(uint8_t fromX, uint8_t fromY, uint8_t toX, uint8_t toY, uint8_t avoidX, uint8_t avoidY,
                 bool passOpenGround);
// The next step (StepDirectionCode) of character i along its path, given `units`
// more time units: 0 for no path; the step without moving on while the time
// does not cover it; around a character in the way it waits, gives up or plans
// anew. The caller makes the step it is given.
uint8_t FollowPath(uint8_t i, uint16_t units);
// Exchanges the cells of characters a and b; a character with a destination
// plans its path afresh from the new cell.
void SwapCharacterPositions(uint8_t a, uint8_t b);
