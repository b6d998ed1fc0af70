#include "onfoot/questcharacterspawn.h"

#include "onfoot/arrival.h"
#include "onfoot/onfootworld.h"
#include "onfoot/placement.h"
#include "onfoot/population.h"
#include "onfoot/sceneplace.h"
#include "onfoot/sight.h"
#include "onfoot/walkstep.h"
#include "platform/runstate.h"
#include "world/characters.h"
#include "world/questrecords.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace {

// A cell of an area the player looks into: his own, the one he came from while
// he stands in a doorway, or one bordering his cell. Smoke hides what lies in it.
bool InPlainSight(int x, int y) {
    char kind = WalkingMap[x][y].Kind;
    bool watched = kind == PlayerArea || (PlayerArea == 'Y' && kind == PreviousPlayerArea) || kind == NeighbourArea;
    return watched && IsCellVisible(x, y) && !SmokeAt(x, y);
}

// A free floor cell of the rooms (areas 'A'..'G' and the doorways) that the
// player does not see.
bool IsHiddenFloorCell(int x, int y) {
    if (!IsFreeFloorCell(x, y)) return false;
    char kind = WalkingMap[x][y].Kind;
    return (kind <= 'G' || kind == 'Y') && !InPlainSight(x, y);
}

// His own cell when the scene gave one he can stand on, else a hidden one.
bool PutForArrival(uint8_t i, const QuestCharacterRecord& q) {
    bool ownCell = q.MapX != 0 && q.MapY != 0 && TileEnterable(q.MapX, q.MapY) &&
                   !(q.MapX == PlayerX && q.MapY == PlayerY);
    if (!ownCell) return PutOnCellWhere(i, IsHiddenFloorCell);
    StandOnCell(i, q.MapX, q.MapY);
    return true;
}

}  // namespace

void SpawnQuestCharacter(uint8_t templateNumber) {
    // Template 0 marks a person who lives at his home, never one called in.
    if (templateNumber == 0 || !OnBase || Characters.empty() || Characters[0].ShipIndex != OnTheBase) return;
    for (int q = 1; q <= QuestCharacterSlots; q++) {
        if (QuestCharacters[q].Template != templateNumber) continue;
        BringQuestCharacter(QuestCharacters[q], PutForArrival);
        return;
    }
}
