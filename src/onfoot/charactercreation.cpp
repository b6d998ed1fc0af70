/*
 * Fills an existing Characters entry as an ordinary on-foot person. CreateCharacter picks a name
 * key, which is the hired wingman's own when the walked ship is his fighter, and lets
 * GiveRandomEquipment stock the record. It then lays rank, colour, armour and skills over the
 * record by affiliation. Each helper draws from Random, so their order in CreateCharacter fixes
 * the order of the draws. MakeTough is skipped for the Grathuun, whose guns come from ArmAlien
 * instead.
 */
#include "onfoot/charactercreation.h"

#include <string>

#include "dialogue/wingmen.h"
#include "onfoot/characterattacks.h"
#include "onfoot/onfootworld.h"
#include "platform/random.h"
#include "space/flightstate.h"
#include "world/characters.h"
#include "world/items.h"
#include "world/namekeys.h"
#include "world/playerstate.h"
#include "world/vocabulary.h"

namespace {


// Vessari and militia count as uniformed: they get a rank, colour 9, both pieces of armour and the
// 40..59 skill spread.
bool IsUniformed(uint8_t affiliation) { return affiliation == VessariFaction || affiliation == MilitiaFaction; }

// The person aboard the hired wingman's fighter is the wingman himself.
std::string NewPersonKey() {
    // All four conditions must hold; a hired wingman whose name is empty falls through to a random
    // key.
    bool aboardWingman = WingmanHired && !HiredWingmanName.empty() && WalkedShipIsFighter &&
                         WalkedShip == WingmanShip;
    if (aboardWingman) return HiredWingmanName;
    std::string key;
    // Random(NationalityCount) + 1 names a nationality from 1 to NationalityCount.
    RandomNameKey(key, static_cast<uint8_t>(Random(NationalityCount) + 1));
    return key;
}

void GiveRank(CharacterRecord& person, uint8_t affiliation) {
    if (IsUniformed(affiliation)) {
        // Random(80) reaches only 0..79, so a uniformed person is ranked for draws 0..50 and keeps
        // his first name for 51..79; a draw of 12, for example, makes his first name "Major".
        std::string rank = RankOfDraw(Random(80));
        if (!rank.empty()) person.FirstName = rank;
    } else if (affiliation == GrathuunFaction) {
        // A Grathuun's first name is always "Grathuun"; his last name is the rank, or "Soldier"
        // when the 0..99 draw passes 50.
        person.FirstName = "Grathuun";
        std::string rank = RankOfDraw(Random(100));
        person.LastName = rank.empty() ? "Soldier" : rank;
    }
}

uint8_t ColourOf(uint8_t affiliation) {
    if (IsUniformed(affiliation)) return 9;
    if (affiliation == KelviteFaction) return 5;
    if (affiliation == GrathuunFaction) return 14;
    return RandomPersonColour();
}

// The random number is drawn only when the affiliation does not decide.
void GiveArmour(CharacterRecord& person, uint8_t affiliation, bool toughOne) {
    // toughOne is tested after the draw, so a tough non-uniformed person still uses up a draw.
    // Load 100 is a whole piece. A Grathuun always gets the vest but the helmet only on a coin
    // toss.
    if (IsUniformed(affiliation) || Random(2) == 0 || toughOne) person.Equipment[HeadSlot] = {PlasteelHelmet, 100};
    if (affiliation == GrathuunFaction || IsUniformed(affiliation) || Random(2) == 0 || toughOne)
        person.Equipment[BodySlot] = {AramidVest, 100};
}

// Gives a value from base to base + spread − 1; Skill(40, 20), for example, gives 40..59.
uint8_t Skill(int base, int spread) { return static_cast<uint8_t>(base + Random(spread)); }

// One alien gun in one hand, and a clip of it in each carrying slot with even chance.
void ArmAlien(CharacterRecord& person) {
    // Empties the slots from FirstCarrySlot to RightHandSlot, so the alien loses whatever
    // GiveRandomEquipment put there.
    for (int slot = FirstCarrySlot; slot <= RightHandSlot; slot++) person.Equipment[slot] = {};
    int hand = LeftHandSlot + Random(2);
    // The gun is GrathuunGun or the next item code; its clip is the gun's code plus ClipOffset.
    uint8_t gun = static_cast<uint8_t>(GrathuunGun + Random(2));
    person.Equipment[hand] = {gun, DefaultItemLoad(gun)};
    uint8_t clip = static_cast<uint8_t>(gun + ClipOffset);
    for (int slot = FirstCarrySlot; slot <= LastCarrySlot; slot++)
        if (Random(2) == 0) person.Equipment[slot] = {clip, DefaultItemLoad(clip)};
}

void GiveSkills(CharacterRecord& person, uint8_t affiliation) {
    // For affiliation 1 and the uniformed kinds, each skill is 40..59. A Grathuun gets speed
    // 50..79, precision 60..79 and strength 80..99. Any other affiliation keeps the skills the
    // record already had.
    if (affiliation == 1 || IsUniformed(affiliation)) {
        person.Speed = Skill(40, 20);
        person.Precision = Skill(40, 20);
        person.Strength = Skill(40, 20);
    } else if (affiliation == GrathuunFaction) {
        person.Speed = Skill(50, 30);
        person.Precision = Skill(60, 20);
        person.Strength = Skill(80, 20);
        ArmAlien(person);
    }
}

void MakeTough(CharacterRecord& person) {
    // These values replace whatever GiveSkills set, because CreateCharacter calls MakeTough
    // afterwards.
    person.Speed = Skill(60, 20);
    person.Precision = Skill(60, 20);
    person.Strength = Skill(50, 20);
    // An unarmed tough gets a laser gun; its load stays as the hand had it.
    if (!IsFirearmItem(person.Equipment[LeftHandSlot].Item) && !IsFirearmItem(person.Equipment[RightHandSlot].Item))
        person.Equipment[RightHandSlot].Item = LaserGun;
}

}  // namespace

std::string RankOfDraw(int r) {
    if (r <= 10) return "Ensign";
    if (r <= 14) return "Major";
    if (r <= 22) return "Colonel";
    if (r <= 28) return "Sergeant";
    if (r <= 35) return "Lieutenant";
    if (r <= 42) return "Commander";
    if (r <= 50) return "Captain";
    return "";
}

// The name key is drawn before the equipment, and the record is looked up again after
// GiveRandomEquipment before it is used by reference.
void CreateCharacter(uint8_t character, uint8_t affiliation, uint8_t mode, bool tough) {
    if (!CharacterAt(character)) return;
    std::string key = NewPersonKey();
    Characters[character].Stance = WalkingStance;
    GiveRandomEquipment(character, true);
    CharacterRecord* found = CharacterAt(character);
    if (!found) return;
    CharacterRecord& person = *found;
    TakeNameKey(person, key);
    GiveRank(person, affiliation);
    person.Present = true;
    person.DefaultState = NoDefaultState;
    person.Colour = ColourOf(affiliation);
    person.WillTalk = true;
    // A tough person needs both mode 1 and the flag; either one alone gives an ordinary person.
    bool toughOne = mode == 1 && tough;
    GiveArmour(person, affiliation, toughOne);
    GiveSkills(person, affiliation);
    if (affiliation != GrathuunFaction && toughOne) MakeTough(person);
    // The affiliation is stored last; the helpers above get it as an argument and never read it
    // from the record.
    person.Affiliation = affiliation;
}
