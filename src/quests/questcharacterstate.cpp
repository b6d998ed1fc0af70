#include "quests/questcharacterstate.h"

#include <string>

#include "world/characters.h"
#include "world/questrecords.h"

namespace {

// What one person on foot hands to his quest record: wounds, fingers, what he
// carries, his skills and, when he stands on the base, his cell.
void StoreQuestCharacterState(QuestCharacterRecord& q, const CharacterRecord& c) {
    q.GuardedCharacter = c.GuardedCharacter;
    q.Blinded = c.Blinded;
    q.Bleeding = c.Bleeding;
    q.Drunk = c.Drunk;
    q.TotalHealth = c.Health;
    q.LeftArm = c.LeftArm;
    q.RightArm = c.RightArm;
    q.Head = c.Head;
    q.Torso = c.Torso;
    q.LeftLeg = c.LeftLeg;
    q.RightLeg = c.RightLeg;
    q.Fingers = c.Fingers;
    q.Ears = c.Ears;
    q.Eyes = c.Eyes;
    q.Nose = c.Nose;
    q.InCombat = c.InCombat;
    q.Equipment = c.Equipment;
    q.Unconscious = c.Unconscious;
    q.Poisoned = c.Poisoned;
    q.Precision = c.Precision;
    q.Speed = c.Speed;
    q.Strength = c.Strength;
    q.Stunned = c.Stunned;
    q.TimeBudget = c.TimeBudget;
    // A passenger's cell is a cell of the ship's interior, not of his home.
    if (c.ShipIndex != OnTheBase) return;
    q.MapX = c.X;
    q.MapY = c.Y;
}

}  // namespace

void StoreQuestCharacterStates() {
    if (CharacterCount < 2) return;
    for (uint16_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        const CharacterRecord& c = Characters[i];
        if (!c.Present) continue;
        std::string name = CharacterDisplayName(i);
        for (int q = 1; q <= QuestCharacterSlots; q++) {
            if (QuestCharacterName(QuestCharacters[q]) != name) continue;
            StoreQuestCharacterState(QuestCharacters[q], c);
            break;
        }
    }
}
