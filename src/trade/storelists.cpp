/*
 * Defines the store's stock as six fixed sections of item codes and builds TerminalRows for the
 * BUY page and for the SELL page's equipped source. Section 7 chains the six in order, and
 * StoreSectionItem walks them to resolve a flat index. StoreItemValue prices what the store pays.
 * Both builders reset TerminalRowCount and load the current base's profile before adding rows
 * through AddTerminalRow.
 */
#include "trade/storelists.h"

#include <cmath>

#include "trade/terminalstate.h"
#include "world/baseprofiles.h"
#include "world/characters.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/starmap.h"

namespace {

constexpr uint8_t Armour[] = {1, 2, 3, 11};
constexpr uint8_t Melee[] = {101, 102, 103, 110};
constexpr uint8_t Guns[] = {99, 52, 53, 54};
constexpr uint8_t Rifles[] = {100, 51, 55};
constexpr uint8_t Ammunition[] = {151, 152, 153, 154, 155};
constexpr uint8_t Miscellaneous[] = {201, 202, 206};

struct SectionRecord {
    const uint8_t* Items;
    int Count;
};
template <std::size_t N>
constexpr SectionRecord Section(const uint8_t (&items)[N]) {
    return {items, static_cast<int>(N)};
}
// In section-number order: section s is Sections[s - 1].
constexpr SectionRecord Sections[] = {Section(Armour),     Section(Melee),      Section(Guns),
                                      Section(Rifles),     Section(Ammunition), Section(Miscellaneous)};
constexpr int SectionCount = 6;

// The share load / full of an amount; an item of no known full load (a code
// outside the catalogue) has no share.
double Share(uint8_t load, uint8_t full, double amount) { return full == 0 ? 0 : load / static_cast<double>(full) * amount; }

}  // namespace

int StoreSectionSize(uint8_t section) {
    // The sum of all six sections, 4+4+4+3+5+3 = 23.
    if (section == AllSection) {
        int n = 0;
        for (const SectionRecord& s : Sections) n += s.Count;
        return n;
    }
    if (section < 1 || section > SectionCount) return 0;
    return Sections[section - 1].Count;
}

uint8_t StoreSectionItem(uint8_t section, int index) {
    // Index is 0-based; an unknown section has size 0, so every index fails and gives NoItem.
    if (index < 0 || index >= StoreSectionSize(section)) return NoItem;
    if (section != AllSection) return Sections[section - 1].Items[index];
    // For example, index 9 of all sections skips Armour (4) to 5, skips Melee (4) to 1, and gives
    // Guns[1], 52.
    for (const SectionRecord& s : Sections) {
        if (index < s.Count) return s.Items[index];
        index -= s.Count;
    }
    return NoItem;
}

bool StoreBuysItem(uint8_t item) { return item != NoItem && !IsQuestItem(item); }

uint16_t StoreItemValue(uint8_t item, uint8_t load) {
    if (!StoreBuysItem(item)) return 0;
    // Each step truncates. For example, price 300 gives 150; armour at load 60 gives 90; a used-up
    // item at half its default load gives half; a firearm adds half its clip's price in proportion
    // to the rounds it holds.
    double v = std::trunc(ItemPrice(item) / 2.0);
    if (IsArmourItem(item)) v = std::trunc(load / 100.0 * v);
    if (IsUsedUpItem(item)) v = std::trunc(Share(load, DefaultItemLoad(item), v));
    if (IsFirearmWithClip(item)) {
        uint8_t clip = static_cast<uint8_t>(item + ClipOffset);
        v += std::trunc(Share(load, DefaultItemLoad(clip), std::trunc(ItemPrice(clip) / 2.0)));
    }
    return static_cast<uint16_t>(v);
}

void BuildStoreList() {
    // The base profile is loaded before the rows are built.
    LoadBaseProfile(CurrentBase);
    TerminalRowCount = 0;
    for (int i = 0; i < StoreSectionSize(TerminalSelection); i++) {
        uint8_t item = StoreSectionItem(TerminalSelection, i);
        // The row code is the item itself, and the price is its full price, not the store's offer.
        AddTerminalRow(item, 0, EquippedItemLabel(true, item, 0, false), ItemPrice(item));
    }
}

void BuildWornItemSellList() {
    TerminalRowCount = 0;
    LoadBaseProfile(CurrentBase);
    // The list stays empty unless the equipped source is chosen and a character exists.
    if (TerminalSelection != SellEquippedSource || Characters.empty()) return;
    const EquipmentSlots& worn = Characters[0].Equipment;
    for (uint8_t s = HeadSlot; s <= RightHandSlot; s++) {
        const EquipRecord& e = worn[s];
        if (!StoreBuysItem(e.Item)) continue;
        // The row code is the equipment slot, not the item.
        AddTerminalRow(s, 0, ItemLabel(false, e.Item, e.Load), StoreItemValue(e.Item, e.Load));
    }
}
