/*
 * Decides whether a character, smoke cloud, ground object or blood stain belongs to the scene the
 * player is in, from each record's place fields. The bounds-checked index tests all share InScene;
 * the cell helpers build on them.
 */
#include "onfoot/sceneplace.h"

#include "onfoot/onfootworld.h"
#include "onfoot/smoke.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"

namespace {

// The place rule on a record's place fields.
bool InScene(uint16_t shipIndex, bool inFighterTable) {
    // On the base, the record must be placed on the base itself.
    if (!PlayerOnFoot) return shipIndex == OnTheBase;
    if (shipIndex == PlayerShipPlace) return true;
    // Aboard, a record on the walked or docked ship counts only when its fighter flag matches the
    // walked ship's.
    return (shipIndex == WalkedShip || shipIndex == DockedShip) && inFighterTable == WalkedShipIsFighter;
}

}  // namespace

bool IsCharacterInScene(int character) {
    // The index must lie below both CharacterCount and the vector's size.
    if (character < 0 || character >= CharacterCount || character >= static_cast<int>(Characters.size()))
        return false;
    const CharacterRecord& c = Characters[static_cast<size_t>(character)];
    return InScene(c.ShipIndex, c.ShipInFighterTable);
}

bool IsSmokeInScene(int smoke) {
    if (smoke < 0 || smoke >= static_cast<int>(Smoke.size())) return false;
    const SmokeRecord& cloud = Smoke[static_cast<size_t>(smoke)];
    return InScene(cloud.ShipIndex, cloud.ShipInFighterTable);
}

bool IsGroundObjectInScene(int object) {
    if (object < 0 || object >= static_cast<int>(GroundObjects.size())) return false;
    const ObjectRecord& thing = GroundObjects[static_cast<size_t>(object)];
    return InScene(thing.ShipIndex, thing.ShipInFighterTable);
}

bool IsBloodInScene(int stain) {
    if (stain < 0 || stain >= static_cast<int>(Blood.size())) return false;
    return InScene(Blood[static_cast<size_t>(stain)].ShipIndex, Blood[static_cast<size_t>(stain)].ShipInFighterTable);
}

bool SmokeAt(int x, int y) { return SmokeCountAt(x, y) > 0; }

bool IsStainedCell(int x, int y) {
    // Stains on this cell in another scene do not count.
    for (size_t i = 0; i < Blood.size(); i++)
        if (Blood[i].X == x && Blood[i].Y == y && IsBloodInScene(static_cast<int>(i))) return true;
    return false;
}
