/*
 * Puts people on cells of the walking map. FindCell draws cells of a box at random and, after
 * MaxPlacementDraws misses, picks uniformly from the full list of qualifying cells. StandOn then
 * writes the cell into the character and the map cell's Occupant, so later IsFreeFloorCell tests
 * see it taken. Chair placement also marks the chair taken and sets the seated stance.
 * AppendNewPerson and LeaveOut grow and shrink Characters at its end, keeping CharacterCount equal
 * to its size.
 */
#include "onfoot/placement.h"

#include <algorithm>
#include <vector>

#include "onfoot/basemap.h"
#include "onfoot/onfootworld.h"
#include "platform/random.h"
#include "world/characters.h"
#include "world/onfootobjects.h"
#include "world/walkingmap.h"

namespace {

constexpr char BarKind = 'D';

struct PlacementCell {
    int X, Y;
};

// The cells of a box (clipped to the map) that pass the test.
template <typename Test>
std::vector<PlacementCell> QualifyingCells(int x1, int y1, int x2, int y2, Test qualifies) {
    std::vector<PlacementCell> cells;
    // The fallback list is clipped to 1..WalkingMapWidth and 1..WalkingMapHeight, but the random
    // draws are not, so the test must itself turn down cells off the map.
    for (int x = std::max(x1, 1); x <= std::min(x2, WalkingMapWidth); x++)
        for (int y = std::max(y1, 1); y <= std::min(y2, WalkingMapHeight); y++)
            if (qualifies(x, y)) cells.push_back({x, y});
    return cells;
}

// Draws cells of the box until one qualifies; after MaxPlacementDraws misses
// one of the qualifying cells is drawn from their list. False when there is none.
template <typename Test>
bool FindCell(int x1, int y1, int x2, int y2, Test qualifies, PlacementCell& found) {
    for (int draw = 0; draw < MaxPlacementDraws; draw++) {
        // With Random(n) giving 0..n-1, a box from x1 = 10 to x2 = 12 draws 10 + Random(3), so x
        // is one of 10, 11 or 12.
        int x = x1 + Random(x2 - x1 + 1), y = y1 + Random(y2 - y1 + 1);
        if (!qualifies(x, y)) continue;
        found = {x, y};
        return true;
    }
    std::vector<PlacementCell> cells = QualifyingCells(x1, y1, x2, y2, qualifies);
    if (cells.empty()) return false;
    found = cells[static_cast<size_t>(Random(static_cast<int32_t>(cells.size())))];
    return true;
}

void StandOn(uint8_t i, PlacementCell cell) {
    CharacterRecord& c = Characters[i];
    c.X = static_cast<uint8_t>(cell.X);
    c.Y = static_cast<uint8_t>(cell.Y);
    WalkingMap[cell.X][cell.Y].Occupant = i;
}

// Holds and the ChairCount bound are checked before Chairs[c] is read.
bool IsFreeChair(int c) { return Chairs.Holds(c) && c <= ChairCount && !Chairs[c].Taken; }

bool IsBarChair(int c) { return WalkingMap[Chairs[c].X][Chairs[c].Y].Kind == BarKind; }

void SitOn(uint8_t i, int c) {
    Chairs[c].Taken = true;
    Characters[i].Stance = SeatedStance;
    StandOn(i, {Chairs[c].X, Chairs[c].Y});
}

bool PutInBox(uint8_t i, int x1, int y1, int x2, int y2, std::initializer_list<uint8_t> glyphs) {
    PlacementCell cell{};
    auto qualifies = [&](int x, int y) { return IsFreeFloorCell(x, y, glyphs); };
    if (FindCell(x1, y1, x2, y2, qualifies, cell)) {
        StandOn(i, cell);
        return true;
    }
    // Without a qualifying cell in the box, any free floor cell of the whole map is used.
    return PutOnFreeFloorCell(i);
}

}  // namespace

uint8_t AppendNewPerson() {
    if (CharacterCount >= MaxCharacters) return NoCharacter;
    // Zero where the common start of a person (GiveRandomEquipment) leaves the
    // field alone: a stance, a name, a colour, a cell, idle and talk.
    CharacterRecord blank;
    blank.Stance = 0;
    blank.DefaultState = 0;
    blank.WillTalk = false;
    // Trimming to CharacterCount first puts the new entry at index CharacterCount: with a count of
    // 3 it lands at 3, 3 is returned and the count becomes 4.
    Characters.resize(CharacterCount);
    Characters.push_back(blank);
    return CharacterCount++;
}

void LeaveOut(uint8_t i) {
    // Only the last entry is taken back, and never the player's.
    if (i + 1 != CharacterCount || i == 0) return;
    Characters.pop_back();
    CharacterCount--;
}

bool FreeDockChairExists() {
    // The scan stops at the first index Chairs does not hold.
    for (int c = 1; c <= ChairCount && Chairs.Holds(c); c++)
        if (!Chairs[c].Taken && IsBarChair(c)) return true;
    return false;
}

bool IsFreeFloorCell(int x, int y, std::initializer_list<uint8_t> glyphs) {
    if (!IsOnWalkingMap(x, y)) return false;
    const BaseFieldRecord& cell = WalkingMap[x][y];
    bool glyphFits = std::find(glyphs.begin(), glyphs.end(), cell.Glyph) != glyphs.end();
    // Only kinds 'A'..'V' and 'Y' are places people may be put.
    bool kindFits = (cell.Kind >= 'A' && cell.Kind <= 'V') || cell.Kind == 'Y';
    return glyphFits && kindFits && cell.Occupant == NoOccupant &&
           !IsReservedCell(static_cast<uint8_t>(x), static_cast<uint8_t>(y));
}

bool FindCellWhere(bool (*qualifies)(int x, int y), uint8_t& x, uint8_t& y) {
    PlacementCell cell{};
    if (!FindCell(1, 1, WalkingMapWidth, WalkingMapHeight, qualifies, cell)) return false;
    x = static_cast<uint8_t>(cell.X);
    y = static_cast<uint8_t>(cell.Y);
    return true;
}

bool FindFreeFloorCell(uint8_t& x, uint8_t& y) {
    return FindCellWhere([](int cx, int cy) { return IsFreeFloorCell(cx, cy); }, x, y);
}

bool PutOnFreeFloorCell(uint8_t i) {
    return PutOnCellWhere(i, [](int x, int y) { return IsFreeFloorCell(x, y); });
}

bool PutOnCellWhere(uint8_t i, bool (*qualifies)(int x, int y)) {
    uint8_t x = 0, y = 0;
    if (!FindCellWhere(qualifies, x, y)) return false;
    StandOn(i, {x, y});
    return true;
}

void StandOnCell(uint8_t i, int x, int y) { StandOn(i, {x, y}); }

void TakeBarSeat(uint8_t i) {
    if (!FreeDockChairExists()) return;
    int c = Random(ChairCount) + 1;
    while (!IsFreeChair(c) || !IsBarChair(c)) c = Random(ChairCount) + 1;
    SitOn(i, c);
}

bool TryChairElseFloor(uint8_t i) {
    if (ChairCount > 0) {
        // A single draw: a taken chair sends the person to the floor without another try.
        int c = Random(ChairCount) + 1;
        if (IsFreeChair(c)) {
            SitOn(i, c);
            return true;
        }
    }
    Characters[i].Stance = WalkingStance;
    return PutOnFreeFloorCell(i);
}

bool SometimesChairElseFloor(uint8_t i) {
    // Random(4) is 0 for one value in four.
    if (Random(4) == 0) return TryChairElseFloor(i);
    Characters[i].Stance = WalkingStance;
    return PutOnFreeFloorCell(i);
}

bool PutBesideShip(uint8_t i, std::initializer_list<uint8_t> glyphs) {
    if (!LandingStrips.Holds(PlayerLandingStrip)) return PutOnFreeFloorCell(i);
    const LandingStripRecord& pad = LandingStrips[PlayerLandingStrip];
    // Example: a pad at (40, 30) gives the box 34..46 by 24..36.
    return PutInBox(i, pad.X - 6, pad.Y - 6, pad.X + 6, pad.Y + 6, glyphs);
}

bool PutNear(uint8_t i, int x, int y) { return PutInBox(i, x - 5, y - 5, x + 5, y + 5, {FloorGlyph}); }
