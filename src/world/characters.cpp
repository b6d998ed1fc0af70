/*
 * Keeps the Characters table. Element 0 is the player. A new character takes the first entry not
 * Present, or is appended up to 250 entries. Every stored index goes through IsCharacterIndex or
 * CharacterAt before it is used. Removing a character only marks it absent and frees its
 * walking-map cell; its path slot is released when the entry is reused or the place is reset.
 */
#include "world/characters.h"

#include "world/pathing.h"
#include "world/walkingmap.h"

std::vector<CharacterRecord> Characters(1);  // the player alone until a place is built
uint8_t CharacterCount = 1;

void ResetCharactersToPlayer() {
    // The people leaving take their paths with them, or the list would fill up.
    for (size_t i = 1; i < Characters.size(); i++) ReleasePath(Characters[i].PathSlot);
    Characters.resize(1);
    CharacterCount = 1;
}

void RemoveCharacter(uint8_t index) {
    // Index 0, the player, is never removed.
    if (index == 0 || !IsCharacterIndex(index)) return;
    CharacterRecord& c = Characters[index];
    c.Present = false;
    // The cell is freed only while it still names this index, so a character that has since moved
    // onto it keeps it; 255 marks a free cell.
    if (IsOnWalkingMap(c.X, c.Y) && WalkingMap[c.X][c.Y].Occupant == index) WalkingMap[c.X][c.Y].Occupant = 255;
}

uint8_t AllocCharacter() {
    for (uint8_t i = 1; i < CharacterCount; i++) {
        if (Characters[i].Present) continue;
        // The fresh record has PathSlot 0, so the old slot is released first; otherwise it would
        // stay taken with no owner.
        ReleasePath(Characters[i].PathSlot);
        Characters[i] = CharacterRecord{};
        Characters[i].Present = true;
        return i;
    }
    // With 250 entries all Present, no index is left.
    if (CharacterCount >= MaxCharacters) return NoCharacter;
    Characters.emplace_back();
    Characters.back().Present = true;
    // The post-increment returns the new last index: with a count of 5 it returns 5 and the count
    // becomes 6.
    return CharacterCount++;
}

// The index is checked against both CharacterCount and the vector's size, so only indexes below
// the smaller of the two are valid.
bool IsCharacterIndex(uint16_t value) { return value < CharacterCount && value < Characters.size(); }

CharacterRecord* CharacterAt(uint16_t value) { return IsCharacterIndex(value) ? &Characters[value] : nullptr; }

int LastCharacterIndex() { return std::min<int>(CharacterCount, static_cast<int>(Characters.size())) - 1; }

CharacterRecord& PlayerCharacter() { return Characters[0]; }

// A coordinate of 0 counts as unset, since map cells run from 1.
bool HasDestination(const CharacterRecord& c) { return c.DestinationX != 0 && c.DestinationY != 0; }

bool IsPoliceOfficer(const CharacterRecord& c) { return c.FirstName == "Police Officer"; }

bool IsFightState(uint8_t state) {
    return state == RangedFightState || state == MeleeFightState || state == DockedRangedFightState ||
           state == DockedMeleeFightState;
}

bool IsHostileState(uint8_t state) { return IsFightState(state) || state == FleeState || state == DockedFleeState; }

bool FightsPlayer(const CharacterRecord& c) { return IsHostileState(c.State) && c.Target == 0; }

bool IsGroupCode(uint16_t value) { return value == PoliceGroup || (value >= FirstGangGroup && value <= LastGangGroup); }

CharacterRecord* GuardedCharacterOf(const CharacterRecord& guard) {
    if (IsGroupCode(guard.GuardedCharacter)) return nullptr;
    return CharacterAt(guard.GuardedCharacter);
}

std::string CharacterDisplayName(uint16_t index) {
    const CharacterRecord* person = CharacterAt(index);
    if (!person) return "";
    if (person->LastName.empty()) return person->FirstName;
    return person->FirstName + " " + person->LastName;
}

std::string CharacterFullName(const CharacterRecord& c) { return c.FirstName + " " + c.LastName; }

CharacterRecord* OccupantAt(int x, int y) {
    // The bounds take in one border cell on each side of the 1-based map.
    if (x < 0 || x > WalkingMapWidth + 1 || y < 0 || y > WalkingMapHeight + 1) return nullptr;
    return CharacterAt(WalkingMap[x][y].Occupant);
}
