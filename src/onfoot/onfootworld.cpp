#include "onfoot/onfootworld.h"

#include "shell/gamedriver.h"
#include "world/characters.h"
#include "world/random.h"

int16_t ViewOriginX = 0, ViewOriginY = 0;
bool PlayerOnFoot = false;
uint16_t WalkedShip = 0;
bool WalkedShipIsFighter = false;
uint16_t DockedShip = NoDockedShip;
bool ArriveAtShipHatch = true;
uint8_t PlayerQuickness = 0, ZephraneLevel = 0;
int32_t CarriedWeight = 0;

namespace {

void MakeHealthy(CharacterRecord& person) {
    person.Blinded = 0;
    person.Bleeding = 0;
    person.Dead = false;
    person.Health = UnhurtHealth;
    person.LeftArm = person.RightArm = person.Head = person.Torso = person.LeftLeg = person.RightLeg = 100;
    person.Fingers.Fill(true);
    person.Ears.Fill(true);
    person.Eyes.Fill(true);
    person.Nose = true;
    person.InCombat = false;
    person.IsMale = true;
    person.MissionSlot = 0;
    person.Unconscious = 0;
    person.Poisoned = 0;
    person.Drunk = 0;
    person.Stunned = 0;
}

// Most walkers are quick enough; a third are slow, a fifth may be anything.
uint8_t DrawSpeed() {
    int32_t r = Random(100) + 1;
    if (r <= 50) return static_cast<uint8_t>(45 + Random(10));
    if (r <= 80) return static_cast<uint8_t>(10 + Random(40));
    return static_cast<uint8_t>(30 + Random(50));
}

// interim: the pirate-base rule (BaseClass 5 and 12) and the casino ship's
// gangs wait for the base profiles; every base counts as a lawful one.
uint8_t DrawGroupLoyalty() {
    if (!OnBase) return FirstGangGroup;  // a ship's crew stands together
    if (Random(3) == 0) return static_cast<uint8_t>(FirstGangGroup + Random(10));
    return NoCharacter;
}

void PlaceOnBase(CharacterRecord& person) {
    person.State = person.State2 = 0;
    person.Target = person.Target2 = NoCharacter;
    person.TimeBudget = 0;
    person.ShipIndex = OnTheBase;
    person.ShipTag = NoShipTag;
    person.ShipInFighterTable = true;
    person.DestinationX = person.DestinationY = 0;
    person.PathSlot = 0;
    person.BlockedSteps = 0;
}

}  // namespace

// interim: no weapon with its clips, no credits and no drug are drawn yet (the
// item catalogue and the base profiles they read are not built), and the
// affiliation is 9 everywhere.
void GiveRandomEquipment(uint8_t character, bool) {
    CharacterRecord* person = CharacterAt(character);
    if (!person) return;
    person->Equipment.Fill(EquipRecord{});
    person->Affiliation = 9;
    person->Hostile = false;
    person->GuardedCharacter = DrawGroupLoyalty();
    MakeHealthy(*person);
    person->RandomSeed = static_cast<uint16_t>(Random(65400) + 1);
    person->Precision = 50;
    person->Speed = DrawSpeed();
    person->Strength = static_cast<uint8_t>(40 + Random(20));
    if (character == 0) person->Speed = person->Strength = 50;
    PlaceOnBase(*person);
}
