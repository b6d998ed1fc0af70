/*
 * Holds the on-foot state shared across the game: the view origin, the walked and docked ships,
 * the player's cell, drug levels and landing strip. GiveRandomEquipment sets up each new person on
 * foot. It empties the equipment, then draws a weapon, credits and a drug according to the kind of
 * place. It then resets health, gang, skills and base placement. DrawStarsOnWalkingMap fills the
 * open-space cells of a ship's view with the star layers.
 */
#include "onfoot/onfootworld.h"

#include "casino/casinoship.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/stars.h"
#include "world/baseprofiles.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/missionrecords.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

int16_t ViewOriginX = 0, ViewOriginY = 0;
uint16_t WalkedShip = 0;
bool WalkedShipIsFighter = false;
uint16_t DockedShip = NoWalkedShip;
bool ArriveAtShipHatch = true;
uint8_t PlayerQuickness = 0, ZephraneLevel = 0;
uint8_t PlayerX = 0, PlayerY = 0;
uint8_t PlayerLandingStrip = 0;

bool IsCellOnScreen(int x, int y) {
    int column = x - ViewOriginX, row = y - ViewOriginY;
    return column >= 1 && column <= 78 && row >= 1 && row <= 48;
}

// Only the casino slot in the capitals table counts, and only while the player is in the casino's
// system with the ship afloat.
bool WalkedShipIsCasinoShip() {
    return WalkedShip == CasinoShipSlot && !WalkedShipIsFighter && CurrentSystem == CasinoSystem && CasinoShipAfloat;
}

bool CasinoRuleApplies() { return AboardInFlight() && WalkedShipIsCasinoShip(); }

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
uint8_t RandomWalkingSpeed() {
    int32_t r = Random(100) + 1;
    if (r <= 50) return static_cast<uint8_t>(45 + Random(10));
    if (r <= 80) return static_cast<uint8_t>(10 + Random(40));
    return static_cast<uint8_t>(30 + Random(50));
}

bool OnPirateBase() { return OnBase && IsPirateBase(BaseClass); }

// Some people of a base belong to a gang, more of them on a pirate base; a
// ship's crew stands together.
uint8_t DrawGroupLoyalty() {
    // Off a base, outside the casino rule, everyone shares FirstGangGroup. On a base, one in three
    // joins one of ten gangs. On a pirate base, half of the rest join one too; everyone else gets
    // NoCharacter.
    if (!OnBase && !CasinoRuleApplies()) return FirstGangGroup;
    if (Random(3) == 0) return static_cast<uint8_t>(FirstGangGroup + Random(10));
    if (OnPirateBase() && Random(2) == 0) return static_cast<uint8_t>(FirstGangGroup + Random(10));
    return NoCharacter;
}

// Inclusive draw ranges in the rough and civil tables. Rough covers 1..95 and civil 1..30; draws
// outside them, and 0, give no weapon. A draw of 50 is a LaserGun when rough and nothing when
// civil.
struct WeaponDraw {
    uint8_t Item;
    int8_t RoughFrom, RoughTo, CivilFrom, CivilTo;
};
constexpr WeaponDraw WeaponDraws[] = {
    {Knife, 1, 20, 1, 5},         {Pistol, 21, 40, 6, 10},        {LaserGun, 41, 60, 11, 15},
    {AssaultRifle, 61, 65, 16, 16}, {MachinePistol, 66, 70, 17, 17}, {PulseGun, 71, 75, 18, 18},
    {PulseRifle, 76, 80, 19, 19}, {LaserRifle, 81, 85, 20, 20},   {PepperSpray, 86, 95, 21, 30},
};


// A weapon in one hand and, for a firearm, one to four clips from the left
// shoulder on.
void GiveWeapon(CharacterRecord& person) {
    // The weapon goes into one of the two hand slots from LeftHandSlot.
    int hand = Random(2) + LeftHandSlot;
    bool rough = !OnBase || OnPirateBase();
    uint8_t item = WeaponOfDraw(rough, Random(100));
    if (item == NoItem) return;
    uint8_t load = DefaultItemLoad(item);
    person.Equipment[hand] = {item, load};
    // Clips fill the carry slots from FirstCarrySlot up to a randomly drawn last one, one to four
    // in all. Each holds item + ClipOffset with the weapon's default load.
    if (load == 0 || item == PepperSpray) return;
    int last = Random(4) + FirstCarrySlot;
    for (int slot = last; slot >= FirstCarrySlot; slot--)
        person.Equipment[slot] = {static_cast<uint8_t>(item + ClipOffset), load};
}

bool HasFreeCarrySlot(const CharacterRecord& person) {
    for (int slot = FirstCarrySlot; slot <= LastCarrySlot; slot++)
        if (person.Equipment[slot].Item == NoItem) return true;
    return false;
}

// One of the shoulder and belt slots, drawn until an empty one comes up; the
// caller knows there is one.
EquipRecord& FreeCarrySlot(CharacterRecord& person) {
    // This redraws until it hits an empty slot, so with none of these four free it never returns;
    // callers check HasFreeCarrySlot first.
    int slot = Random(4) + FirstCarrySlot;
    while (person.Equipment[slot].Item != NoItem) slot = Random(4) + FirstCarrySlot;
    return person.Equipment[slot];
}

// Half of the people carry some money: a third of them up to 5100 credits, the
// rest up to 1100.
void GiveCredits(CharacterRecord& person) {
    if (Random(2) != 0 || !HasFreeCarrySlot(person)) return;
    EquipRecord& slot = FreeCarrySlot(person);
    slot.Item = CreditsItem;
    // The load is 2..51 for one in three carriers and 2..11 for the rest.
    slot.Load = static_cast<uint8_t>(Random(3) == 0 ? Random(50) + 2 : Random(10) + 2);
}

// A dose of a drug, never on a military base unless it is a pirate's, and more
// often on a pirate base.
void GiveDrug(CharacterRecord& person) {
    if (!HasFreeCarrySlot(person) || !OnBase) return;
    // A non-military base deals to one in fifteen, and a pirate base also to one in five.
    bool dealt = (BaseSecurity != MilitarySecurity && Random(15) == 0) || (OnPirateBase() && Random(5) == 0);
    if (!dealt) return;
    EquipRecord& slot = FreeCarrySlot(person);
    slot.Item = Random(2) == 0 ? LumericAmpule : RefinedZephrane;
    // The dose is the item's default load minus 0..2.
    slot.Load = static_cast<uint8_t>(DefaultItemLoad(slot.Item) - Random(3));
}

// Clears behaviour, targets, time budget, destination, path and blocked steps, and ties the person
// to the base rather than to a ship.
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

// Returns the item of the first entry whose range in the chosen table holds r.
uint8_t WeaponOfDraw(bool rough, int r) {
    for (const WeaponDraw& w : WeaponDraws) {
        int from = rough ? w.RoughFrom : w.CivilFrom, to = rough ? w.RoughTo : w.CivilTo;
        if (r >= from && r <= to) return w.Item;
    }
    return NoItem;
}

// The equipment is emptied before the draws so that the credit and drug draws find free carry
// slots.
void GiveRandomEquipment(uint8_t character, bool armed) {
    CharacterRecord* person = CharacterAt(character);
    if (!person) return;
    LoadBaseProfile(CurrentBase);
    person->Equipment.Fill(EquipRecord{});
    bool walker = person->Stance == SeatedStance || person->Stance == WalkingStance;
    if (walker && character != 0 && armed && (!OnBase || BaseClass < 100)) GiveWeapon(*person);
    if (character != 0) {
        GiveCredits(*person);
        GiveDrug(*person);
    }
    // Affiliation is 1 on a pirate base and 9 everywhere else.
    person->Affiliation = OnPirateBase() ? 1 : 9;
    person->Hostile = false;
    person->GuardedCharacter = DrawGroupLoyalty();
    MakeHealthy(*person);
    person->RandomSeed = static_cast<uint16_t>(Random(MostMissionIds) + 1);
    person->Precision = 50;
    person->Speed = RandomWalkingSpeed();
    person->Strength = static_cast<uint8_t>(40 + Random(20));
    // Speed and strength are still drawn for the player, so every character takes the same number
    // of random draws before both are set to 50.
    if (character == 0) person->Speed = person->Strength = 50;
    PlaceOnBase(*person);
}

// A star shows only on a map cell of kind 'X' with a blank glyph, and only in screen rows 1..47.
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
