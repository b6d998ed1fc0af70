/*
 * Looks up the name, weight, price, use time, default load and damage range of an item by its
 * code, builds the labels shown for items, and adds up what the player carries. A constant
 * catalogue is indexed once at compile time into a 256-entry table. Every byte code lands on a row
 * there, and codes that are not listed land on an empty one. Quest items take their name and
 * weight from the quest records instead. LoadWeaponDamageRange writes the two shared damage
 * globals that other code reads afterwards.
 */
#include "world/items.h"

#include <array>

#include "world/characters.h"
#include "world/onfootobjects.h"
#include "world/questrecords.h"

// These keep the last range loaded; an item without a range leaves them unchanged.
uint16_t WeaponDamageMin = 0, WeaponDamageMax = 0;

namespace {

constexpr size_t MaxLabelLength = 255;

struct ItemRow {
    uint8_t Code;
    const char* Label;
    uint16_t Weight;  // grams
    uint16_t Price;   // credits
    uint16_t UseTime; // time units per use
    // A weapon's range, for example 25..35 for code 51.
    uint16_t DamageMin, DamageMax;  // no range when DamageMax is 0
    uint8_t DefaultLoad;
};

// The melee weapons 104..109 weigh single grams: they count for nothing in the
// carried weight.
constexpr ItemRow ItemCatalogue[] = {
    {1, "Aramid Vest", 20000, 1000, 0, 0, 0, 0},
    {2, "Titanium Vest", 35000, 2000, 0, 0, 0, 0},
    {3, "NanoComp Vest", 10000, 3000, 0, 0, 0, 0},
    {11, "Plasteel Helmet", 10000, 800, 0, 0, 0, 0},
    {51, "C-47 Assault Rifle", 5000, 500, 400, 25, 35, 6},
    {52, "C-244 Pistol", 2000, 300, 250, 10, 30, 10},
    {53, "M-42 Machine Pistol", 4000, 550, 300, 10, 30, 12},
    {54, "MPR-27 Pulse Gun", 5000, 800, 250, 15, 35, 8},
    {55, "MPR-481 Pulse Rifle", 8000, 1400, 500, 40, 50, 4},
    {56, "Crossbow", 5000, 350, 500, 20, 35, 1},
    {57, "Blowgun", 1000, 50, 600, 5, 10, 1},
    {58, "Grathuun Gun", 8000, 4000, 300, 25, 35, 16},
    {59, "Grathuun Rifle", 12000, 6000, 400, 40, 50, 10},
    {99, "M-47 SemiAuto Laser Gun", 2000, 350, 300, 10, 20, 0},
    {100, "M-39 Laser Rifle", 3000, 600, 400, 20, 30, 0},
    {101, "Knife", 200, 100, 300, 25, 40, 0},
    {102, "Stunrod", 700, 400, 250, 0, 4, 0},
    {103, "Vibroblade", 500, 350, 400, 25, 40, 0},
    {104, "Quarter-Staff", 1, 150, 400, 15, 25, 0},
    {105, "Sword", 2, 400, 400, 20, 40, 0},
    {106, "Battleaxe", 6, 800, 600, 10, 50, 0},
    {107, "Fire Axe", 4, 0, 475, 20, 35, 0},
    {108, "Wrench", 1, 0, 250, 10, 25, 0},
    {109, "Metal Pipe", 1, 0, 250, 8, 20, 0},
    {110, "Pepper Spray", 200, 250, 400, 0, 3, 20},
    {151, "C-47 Clip", 300, 25, 0, 0, 0, 6},
    {152, "C-244 Clip", 400, 25, 0, 0, 0, 10},
    {153, "M-42 Clip", 500, 40, 0, 0, 0, 12},
    {154, "MPR-27 Clip", 700, 200, 0, 0, 0, 8},
    {155, "MPR-481 Clip", 800, 350, 0, 0, 0, 4},
    {156, "Arrows", 100, 0, 0, 0, 0, 1},
    {157, "Poisoned Darts", 100, 0, 0, 0, 0, 1},
    {158, "Grathuun Gun Clip", 1000, 600, 0, 0, 0, 16},
    {159, "Grathuun Rifle Clip", 1200, 1000, 0, 0, 0, 10},
    {201, "Hand Grenade", 700, 200, 300, 0, 0, 0},
    {202, "Smoke Grenade", 500, 100, 300, 0, 0, 0},
    {203, "Pallix5000", 0, 2500, 0, 0, 0, 0},
    {204, "Lumeric Ampule", 200, 4000, 400, 0, 0, 3},
    {205, "Refined Zephrane", 200, 9000, 200, 0, 0, 4},
    {206, "ElectroCuffs", 800, 150, 550, 0, 0, 0},
    {250, "Credits", 0, 0, 0, 0, 0, 0},
};

// The row for unlisted codes: an empty label and zero for every number.
constexpr ItemRow NoRow = {0, "", 0, 0, 0, 0, 0, 0};

// The catalogue row of every code, found once at compile time.
constexpr std::array<const ItemRow*, 256> RowsByCode = [] {
    std::array<const ItemRow*, 256> rows{};
    rows.fill(&NoRow);
    // A code listed twice would keep its later row.
    for (const ItemRow& row : ItemCatalogue) rows[row.Code] = &row;
    return rows;
}();

// A uint8_t code cannot pass 255, so every code indexes the table.
const ItemRow& Row(uint8_t code) { return *RowsByCode[code]; }

const QuestItemRecord& QuestItem(uint8_t code) { return QuestItems[QuestItemEntryOf(code)]; }

// The items whose load is a count of rounds or doses shown in their label.
bool ShowsCount(uint8_t code) {
    // These firearms, clips and doses show their load as a plain count, as in " (6)".
    return (code >= 51 && code <= 55) || code == 58 || code == 59 || code == 110 || (code >= 151 && code <= 155) ||
           code == 158 || code == 159 || code == 204 || code == 205;
}

// The fuse digit a grenade's load stands for; old saves hold the 100s form.
int FuseDigit(uint8_t load) {
    // Load 205 gives 5 and load 105 gives 5. Loads above 209, and loads 110..130, give 9; any
    // other load gives 0.
    if (load >= 200 && load <= 209) return load - 200;
    if (load >= 210) return 9;
    if (load >= 100 && load <= 109) return load - 100;
    if (load >= 110 && load <= 130) return 9;
    return 0;
}

std::string LoadSuffix(uint8_t code, uint8_t load) {
    // Codes 1..50 show a percentage: code 1 with load 80 gives " (80%)".
    if (code >= 1 && code <= 50) return " (" + std::to_string(load) + "%)";
    if (ShowsCount(code)) return " (" + std::to_string(load) + ")";
    // The load counts hundreds of credits, so load 12 shows " (1200)".
    if (code == CreditsItem) return " (" + std::to_string(load * 100) + ")";
    // A grenade with load 0 gets no suffix.
    if (IsGrenadeItem(code) && load > 0) return " (" + std::to_string(FuseDigit(load)) + ")";
    return "";
}

}  // namespace

std::string ItemLabel(bool plain, uint8_t code, uint8_t load) {
    std::string label = IsQuestItem(code) ? QuestItem(code).Name : Row(code).Label;
    // An empty label, as from an unlisted code, stays empty rather than gaining a bare suffix.
    if (!plain && !label.empty()) label += LoadSuffix(code, load);
    // Labels are cut to 255 characters.
    if (label.size() > MaxLabelLength) label.resize(MaxLabelLength);
    return label;
}

std::string EquippedItemLabel(bool codeGiven, uint16_t codeOrIndex, uint16_t character, bool groundObject) {
    // A code given directly gets the plain label; one above 255 gives an empty string.
    if (codeGiven) return codeOrIndex <= 255 ? ItemLabel(true, static_cast<uint8_t>(codeOrIndex), 0) : "";
    if (groundObject) {
        // An object index past the ground objects gives an empty label.
        if (codeOrIndex >= GroundObjects.size()) return "";
        const ObjectRecord& object = GroundObjects[codeOrIndex];
        return ItemLabel(false, object.Item, object.Load);
    }
    const CharacterRecord* holder = CharacterAt(character);
    // A missing character or an index outside the equipment slots gives an empty label.
    if (!holder || !EquipmentSlots::Holds(codeOrIndex)) return "";
    const EquipRecord& slot = holder->Equipment[codeOrIndex];
    return ItemLabel(false, slot.Item, slot.Load);
}

uint16_t ItemWeight(uint8_t code) { return IsQuestItem(code) ? QuestItem(code).Weight : Row(code).Weight; }

uint16_t ItemWeightLoaded(uint8_t code, uint8_t load) {
    uint16_t weight = ItemWeight(code);
    // A firearm with a nonzero load also weighs the clip item found ClipOffset codes further on.
    if (IsFirearmWithClip(code) && load != 0) weight = static_cast<uint16_t>(weight + ItemWeight(code + ClipOffset));
    return weight;
}

uint32_t ComputeCarriedWeight() {
    uint32_t grams = 0;
    // Character 0 is the player; his equipped slots and then the backpack stacks are summed.
    if (const CharacterRecord* player = CharacterAt(0))
        for (const EquipRecord& slot : player->Equipment)
            if (slot.Item != NoItem) grams += ItemWeightLoaded(slot.Item, slot.Load);
    for (const BackpackItemRecord& stack : Backpack)
        if (stack.Item != NoItem) grams += static_cast<uint32_t>(ItemWeightLoaded(stack.Item, stack.Load)) * stack.Count;
    return grams;
}

// These three read only the catalogue row, so an unlisted code gives 0.
uint16_t ItemPrice(uint8_t code) { return Row(code).Price; }
uint16_t ItemUseTime(uint8_t code) { return Row(code).UseTime; }
uint8_t DefaultItemLoad(uint8_t code) { return Row(code).DefaultLoad; }

void LoadWeaponDamageRange(uint8_t code) {
    const ItemRow& row = Row(code);
    // An item with DamageMax 0, such as a vest, leaves the previous range in place.
    if (row.DamageMax == 0) return;
    WeaponDamageMin = row.DamageMin;
    WeaponDamageMax = row.DamageMax;
}
