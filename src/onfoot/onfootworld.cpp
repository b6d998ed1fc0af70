#include "onfoot/onfootworld.h"

#include "casino/casinoship.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/stars.h"
#include "world/baseprofiles.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

int16_t ViewOriginX = 0, ViewOriginY = 0;
uint16_t WalkedShip = 0;
bool WalkedShipIsFighter = false;
uint16_t DockedShip = NoDockedShip;
bool ArriveAtShipHatch = true;
uint8_t PlayerQuickness = 0, ZephraneLevel = 0;
int32_t CarriedWeight = 0;
uint8_t PlayerX = 0, PlayerY = 0;
uint8_t PlayerLandingStrip = 0;

bool IsCellOnScreen(int x, int y) {
    int column = x - ViewOriginX, row = y - ViewOriginY;
    return column >= 1 && column <= 78 && row >= 1 && row <= 48;
}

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

bool OnPirateBase() { return OnBase && (BaseClass == 5 || BaseClass == 12); }

// The casino ship's guests form gangs as a base's people do.
bool WalkingTheCasinoShip() {
    return PlayerOnFoot && WalkedShip == 1 && !WalkedShipIsFighter && CasinoShipAfloat && CurrentSystem == 24;
}

// Some people of a base belong to a gang, more of them on a pirate base; a
// ship's crew stands together.
uint8_t DrawGroupLoyalty() {
    if (!OnBase && !WalkingTheCasinoShip()) return FirstGangGroup;
    if (Random(3) == 0) return static_cast<uint8_t>(FirstGangGroup + Random(10));
    if (OnPirateBase() && Random(2) == 0) return static_cast<uint8_t>(FirstGangGroup + Random(10));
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

// interim: no weapon with its clips, no credits and no drug are drawn yet;
// they come with the item catalogue.
void GiveRandomEquipment(uint8_t character, bool) {
    CharacterRecord* person = CharacterAt(character);
    if (!person) return;
    LoadBaseProfile(CurrentBase);
    person->Equipment.Fill(EquipRecord{});
    person->Affiliation = OnPirateBase() ? 1 : 9;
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

void DrawStarsOnWalkingMap() {
    for (int layer = 1; layer <= StarLayers; layer++)
        for (int i = 1; i <= StarsPerLayer; i++) {
            const StarRecord& s = Stars[layer][i];
            int column = s.X - ViewOriginX, row = s.Y - ViewOriginY;
            if (s.Y < 1 || s.Y > WalkingMapHeight || column < 1 || column > 78 || row < 1 || row > 47) continue;
            if (s.X > WalkingMapWidth + 1) continue;  // outside the map's grid
            const BaseFieldRecord& cell = WalkingMap[s.X][s.Y];
            if (cell.Kind == 'X' && cell.Glyph == ' ') PutCell(column, row, StarColours[layer], 250);
        }
}
