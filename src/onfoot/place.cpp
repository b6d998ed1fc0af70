/*
 * Answers who is in the scene and who stands on a cell, and tidies the on-foot tables when the
 * player moves on. CompactCharacters slides the present entries down and uses an old-to-new index
 * table to repoint references between characters. KeepOnlyOwnShipEntities marks every character
 * off the player's ship absent, compacts, then filters passengers, blood, smoke and ground
 * objects, setting each count field to its vector's new size. ResetOnFootState clears input and
 * per-stay state and refills the player's entry 0.
 */
#include "onfoot/place.h"

#include <algorithm>
#include <vector>

#include "dialogue/bartender.h"
#include "onfoot/onfootworld.h"
#include "onfoot/sceneplace.h"
#include "platform/input.h"
#include "onfoot/walkkeys.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/pathing.h"
#include "world/walkingrules.h"

bool IsCharacterHere(uint8_t i) { return i == 0 || IsCharacterInScene(i); }

bool SideOfColumn(int x) { return WalkedShip == 0 || x > SeamColumn; }

uint8_t CharacterOnCell(uint8_t x, uint8_t y) {
    // Bounded by both CharacterCount and the vector's size, so a count larger than the vector
    // never indexes past it; scanning from 0 gives the lowest matching index.
    for (size_t i = 0; i < CharacterCount && i < Characters.size(); i++) {
        const CharacterRecord& c = Characters[i];
        if (c.Present && !c.Dead && c.X == x && c.Y == y) return static_cast<uint8_t>(i);
    }
    return NoCharacter;
}

namespace {

// A reference to character `old` after compaction: its new index, or 250 when it was dropped.
uint16_t Renumbered(uint16_t old, const std::vector<uint16_t>& newIndex) {
    // An index at or past the old count, such as the none value itself, is returned unchanged.
    return old < newIndex.size() ? newIndex[old] : old;
}

}  // namespace

void CompactCharacters() {
    if (CharacterCount <= 1) return;
    size_t count = std::min<size_t>(CharacterCount, Characters.size());
    std::vector<uint16_t> newIndex(count, NoCharacter);
    // Entry 0 is always kept at 0, whatever its Present flag.
    newIndex[0] = 0;
    size_t kept = 1;
    for (size_t i = 1; i < count; i++) {
        if (!Characters[i].Present) {
            // The dropped entry's path slot is given back before the entry is overwritten or cut
            // off.
            ReleasePath(Characters[i].PathSlot);
            continue;
        }
        newIndex[i] = static_cast<uint16_t>(kept);
        // Example: entries 0, 1 (absent), 2 give newIndex {0, 250, 1}, and entry 2 is copied into
        // slot 1.
        if (kept != i) Characters[kept] = Characters[i];
        kept++;
    }
    Characters.resize(kept);
    CharacterCount = static_cast<uint8_t>(kept);
    for (CharacterRecord& c : Characters) {
        c.Target = Renumbered(c.Target, newIndex);
        c.Target2 = Renumbered(c.Target2, newIndex);
        // A group code is not a character index and is left alone, as is any index at or past the
        // old count.
        if (!IsGroupCode(c.GuardedCharacter) && c.GuardedCharacter < count)
            c.GuardedCharacter = static_cast<uint8_t>(newIndex[c.GuardedCharacter]);
    }
}

void DropForeignGroundObjects() {
    for (ObjectRecord& object : GroundObjects)
        if (object.ShipIndex != PlayerShipPlace && !IsQuestItem(object.Item))
            object.Item = 0;
    CompactGroundObjects();
}

void KeepOnlyOwnShipEntities() {
    BoardedShips.clear();
    // Starting at 1 keeps the player, whatever his ShipIndex.
    for (size_t i = 1; i < CharacterCount && i < Characters.size(); i++)
        if (Characters[i].Present && Characters[i].ShipIndex != PlayerShipPlace) Characters[i].Present = false;
    CompactCharacters();
    std::erase_if(Passengers, [](const PassengerRecord& p) { return !p.Active; });
    PassengerListCount = static_cast<uint16_t>(Passengers.size());
    // A stain with X 0 counts as empty and goes too.
    std::erase_if(Blood, [](const BloodRecord& stain) { return stain.X == 0 || stain.ShipIndex != PlayerShipPlace; });
    BloodCount = static_cast<uint8_t>(Blood.size());
    std::erase_if(Smoke, [](const SmokeRecord& cloud) { return cloud.Density == 0 || cloud.ShipIndex != PlayerShipPlace; });
    SmokeCount = static_cast<uint16_t>(Smoke.size());
    DropForeignGroundObjects();
}

void ResetOnFootState() {
    ClearKeys();
    ResetWalkCommands();
    for (int s = 1; s <= MaxLandingStrips; s++) LandingStrips[s].Direction = 0;
    DealBartenderMemory();
    Characters[0].Present = true;  // the player's entry is always in use
    Characters[0].Colour = 2;
    // Names are cut to at most 20 characters.
    Characters[0].FirstName = PlayerFirstName.substr(0, 20);
    Characters[0].LastName = PlayerLastName.substr(0, 20);
    RentedRoom = 0;
    RentedRoomArea = 'X';
    ReservedCells.clear();
}
