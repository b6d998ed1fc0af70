// Where the people of a base are put as it fills: a new entry at the end of the
// list, a free floor cell, a seat at the bar or any chair, a cell beside the
// player's ship or near another person. Every search draws its cells at random;
// after MaxPlacementDraws failures it chooses among the cells that qualify, so a
// crowded map cannot hang a landing.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "world/walkingmap.h"

constexpr int MaxPlacementDraws = 10000;

// A new person: an all-zero entry appended to Characters (no stance, no name, no
// colour; DefaultState 0 and not talkative). Its index, or 250 when the list holds
// 250 already: the caller then skips the person.
uint8_t AppendNewPerson();
// Takes back the person just appended (the last entry) when no cell was found.
void LeaveOut(uint8_t i);

// Some chair of the bar (a chair on a cell of kind 'D') is free.
bool FreeDockChairExists();
// A cell people may be put on: a floor dot (or, with glyphs given, one of those)
// of kind 'A'..'V' or 'Y', on the map, not taken and not reserved.
bool IsFreeFloorCell(int x, int y, std::initializer_list<uint8_t> glyphs = {FloorGlyph});

// A cell of the whole map that passes the test, drawn x then y as every search
// here draws; false (x and y left alone) when none passes.
bool FindCellWhere(bool (*qualifies)(int x, int y), uint8_t& x, uint8_t& y);
// A free floor cell of the whole map; false (x and y left alone) when there is none.
bool FindFreeFloorCell(uint8_t& x, uint8_t& y);
// The person stands on a free floor cell of the whole map; false (nothing changed)
// when there is none.
bool PutOnFreeFloorCell(uint8_t i);
// The person stands on a cell of the whole map that passes the test; false
// (nothing changed) when none passes.
bool PutOnCellWhere(uint8_t i, bool (*qualifies)(int x, int y));
// The person stands on the cell, which names him; the caller has checked it.
void StandOnCell(uint8_t i, int x, int y);
// The person takes a free bar seat (stance 5); the caller has made sure one exists.
void TakeBarSeat(uint8_t i);
// One try at any chair (stance 5) when the map has chairs: a free one is taken,
// else the person walks about on a free floor cell (stance 6). False when he
// found no place at all.
bool TryChairElseFloor(uint8_t i);
// With chance 1 in 4 one try at a chair, else a free floor cell (stance 6).
bool SometimesChairElseFloor(uint8_t i);
// Within 6 cells of the centre of the player's landing pad on a cell of the
// glyphs; with none there, a free floor cell anywhere. False when none at all.
bool PutBesideShip(uint8_t i, std::initializer_list<uint8_t> glyphs);
// Within 5 cells of (x, y) on a free floor cell; with none there, anywhere.
bool PutNear(uint8_t i, int x, int y);
