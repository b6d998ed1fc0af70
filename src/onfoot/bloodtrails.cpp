/*
 * Each call lets every bleeding character present in this place lay at most one floor stain,
 * tagged with his ship so the stain belongs to his place; DripBlood picks the characters and Bleed
 * decides the chance, the cap and the cell.
 */
#include "onfoot/bloodtrails.h"

#include "onfoot/place.h"
#include "onfoot/sceneplace.h"
#include "platform/random.h"
#include "world/characters.h"
#include "world/onfootobjects.h"
#include "world/walkingmap.h"

namespace {

bool AnyStainAt(int x, int y) {
    for (const BloodRecord& stain : Blood)
        if (stain.X == x && stain.Y == y) return true;
    return false;
}

void LayStain(const CharacterRecord& c, int x, int y) {
    Blood.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(y), c.ShipIndex, c.ShipTag, c.ShipInFighterTable});
    // BloodCount is kept equal to the vector's size after every push.
    BloodCount = static_cast<uint8_t>(Blood.size());
}

// A neighbour of (x, y): two times in three one straight step, else a diagonal one.
void PickNeighbour(int& x, int& y) {
    if (Random(3) > 0) {
        switch (Random(4)) {
        case 0: y--; break;
        case 1: x++; break;
        case 2: y++; break;
        default: x--; break;
        }
        return;
    }
    x += Random(2) == 0 ? -1 : 1;
    y += Random(2) == 0 ? -1 : 1;
}

void Bleed(const CharacterRecord& c) {
    // A draw of 0 skips the step: with Bleeding 3 a stain falls three times in four.
    if (Random(c.Bleeding + 1) == 0) return;
    if (Blood.size() >= MaxBloodStains) return;
    // IsStainedCell checks the own cell; a neighbour is checked with AnyStainAt, which matches a
    // stain of any ship.
    if (!IsStainedCell(c.X, c.Y)) return LayStain(c, c.X, c.Y);
    int x = c.X, y = c.Y;
    PickNeighbour(x, y);
    // Map cells run from 1, so a neighbour off the edge lays nothing this step.
    if (x < 1 || x > WalkingMapWidth || y < 1 || y > WalkingMapHeight) return;
    if (WalkingMap[x][y].Glyph != FloorGlyph || AnyStainAt(x, y)) return;
    LayStain(c, x, y);
}

}  // namespace

void DripBlood() {
    for (size_t i = 0; i < CharacterCount && i < Characters.size(); i++) {
        const CharacterRecord& c = Characters[i];
        if (c.Bleeding > 0 && c.Present && !c.Dead && IsCharacterHere(static_cast<uint8_t>(i))) Bleed(c);
    }
}
