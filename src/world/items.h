// The on-foot item catalogue: every OnFootItemCode's label, weight, price, use
// time, damage and default load, and the one label rule of every item list.
#pragma once
#include <cstdint>
#include <string>

// OnFootItemCode values the game names in code.
constexpr uint8_t NoItem = 0;
constexpr uint8_t AramidVest = 1, TitaniumVest = 2, NanoCompVest = 3;
constexpr uint8_t PlasteelHelmet = 11;
constexpr uint8_t FirstFirearm = 51, LastFirearm = 100;  // firearms, the lasers included
constexpr uint8_t AssaultRifle = 51, Pistol = 52, MachinePistol = 53, PulseGun = 54, PulseRifle = 55;
constexpr uint8_t GrathuunGun = 58, GrathuunRifle = 59;
constexpr uint8_t LaserGun = 99;                         // "M-47 SemiAuto Laser Gun"
constexpr uint8_t LaserRifle = 100, Knife = 101, StunRod = 102, Vibroblade = 103, PepperSpray = 110;
constexpr uint8_t Sword = 105, Battleaxe = 106, FireAxe = 107;
constexpr uint8_t ClipOffset = 100;                      // the clip of firearm c (51..59) is c + 100
constexpr uint8_t FirstClip = 151, LastClip = 200;
constexpr uint8_t HandGrenade = 201, SmokeGrenade = 202, ElectroCuffs = 206;
constexpr uint8_t LumericAmpule = 204, RefinedZephrane = 205;  // the two drugs
constexpr uint8_t CreditsItem = 250;                     // its load is the amount / 100
constexpr uint8_t FirstQuestItem = 251, LastQuestItem = 254;  // entries 1..4 of QuestItems
constexpr uint8_t FullCondition = 100;  // the load of armour is its condition in percent

// Item classes by OnFootItemCode.
constexpr bool IsBodyArmourItem(uint8_t item) { return item >= 1 && item <= 10; }
constexpr bool IsHelmetItem(uint8_t item) { return item >= 11 && item <= 20; }
constexpr bool IsArmourItem(uint8_t item) { return item >= 1 && item <= 20; }  // body armour and helmets
constexpr bool IsClipItem(uint8_t item) { return item >= FirstClip && item <= LastClip; }
constexpr bool IsGrenadeItem(uint8_t item) { return item == HandGrenade || item == SmokeGrenade; }
// Items used up by their load: the spray, the clips and the two drugs.
constexpr bool IsUsedUpItem(uint8_t item) {
    return item == PepperSpray || (item >= 151 && item <= 155) || item == 158 || item == 159 || item == LumericAmpule ||
           item == RefinedZephrane;
}
// A firearm 51..75 takes a clip (its code + 100); the lasers take none.
constexpr bool IsFirearmWithClip(uint8_t item) { return item >= 51 && item <= 75; }
constexpr bool IsQuestItem(uint8_t item) { return item >= FirstQuestItem && item <= LastQuestItem; }
// The item code of entry j of QuestItems, and the entry of a quest item's code.
constexpr uint8_t QuestItemCodeOf(int j) { return static_cast<uint8_t>(FirstQuestItem - 1 + j); }
constexpr int QuestItemEntryOf(uint8_t item) { return item - FirstQuestItem + 1; }

// The damage range of one hit, set by LoadWeaponDamageRange.
extern uint16_t WeaponDamageMin, WeaponDamageMax;

// The item's name; unless `plain`, followed by its load where the load means
// something: " (37%)" for armour, rounds or doses " (6)", credits " (1200)",
// a grenade's fuse " (3)". Empty for a code outside the catalogue.
std::string ItemLabel(bool plain, uint8_t code, uint8_t load);
// The label of an item someone holds: slot 1..8 of the character's Equipment,
// or GroundObjects[index] (from 0) with `groundObject`; with `codeGiven` the
// second argument is an item code and the plain label comes back. Empty for a
// character, slot or object that does not exist.
std::string EquippedItemLabel(bool codeGiven, uint16_t codeOrIndex, uint16_t character, bool groundObject);
// Grams of the item (quest items weigh what their quest says).
uint16_t ItemWeight(uint8_t code);
// A loaded firearm weighs its clip too.
uint16_t ItemWeightLoaded(uint8_t code, uint8_t load);
// Grams the player carries: his eight equipment slots and every backpack stack.
uint32_t ComputeCarriedWeight();
uint16_t ItemPrice(uint8_t code);
// Time units one use takes: a shot, a blow, a throw, a dose.
uint16_t ItemUseTime(uint8_t code);
// Sets WeaponDamageMin and WeaponDamageMax for a weapon; any other code leaves them.
void LoadWeaponDamageRange(uint8_t code);
// The load of a new item: rounds of a weapon or clip, doses of a drug.
uint8_t DefaultItemLoad(uint8_t code);
