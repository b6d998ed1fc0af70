/*
 * Makes a character at the current place the passenger of a player mission by matching full names.
 */
#include "onfoot/missioncharacters.h"

#include "onfoot/place.h"
#include "world/characters.h"
#include "world/namekeys.h"

// Index 0 is skipped. Only the first live, present match is changed, and no match changes nothing.
void MarkPassengerCharacter(const std::string& nameKey, uint8_t slot) {
    std::string name = NameKeyFullName(nameKey);
    for (int i = 1; i < CharacterCount && i < static_cast<int>(Characters.size()); i++) {
        CharacterRecord& c = Characters[i];
        if (!c.Present || c.Dead || !IsCharacterHere(static_cast<uint8_t>(i))) continue;
        if (CharacterDisplayName(static_cast<uint16_t>(i)) != name) continue;
        c.State = BoardPlayerShipState;
        c.Stance = WalkingStance;
        c.MissionSlot = slot;
        return;
    }
}
