#include "world/carrieditems.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "world/items.h"
#include "world/onfootobjects.h"

namespace {

constexpr size_t MaxStacks = std::numeric_limits<uint16_t>::max();
constexpr uint16_t MaxStackCount = std::numeric_limits<uint16_t>::max();

// Labels with their loads, compared byte by byte over the shorter one: true
// when the new entry's label sorts before the other's.
bool LabelSortsBefore(const BackpackItemRecord& entry, const BackpackItemRecord& before) {
    std::string a = ItemLabel(false, entry.Item, entry.Load), b = ItemLabel(false, before.Item, before.Load);
    for (size_t i = 0; i < a.size() && i < b.size(); i++) {
        auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y;
    }
    return false;
}

// Whether the new stack belongs in front of the entry before it.
bool MovesBefore(const BackpackItemRecord& entry, const BackpackItemRecord& before) {
    uint8_t group = ItemGroup(entry.Item), otherGroup = ItemGroup(before.Item);
    if (group != otherGroup) return group < otherGroup;
    if (entry.Item != before.Item) return LabelSortsBefore(entry, before);
    return before.Load < entry.Load;
}

void AddTo(std::vector<BackpackItemRecord>& list, uint16_t& count, uint8_t code, uint8_t load) {
    size_t i = 0;
    bool loaded = IsLoadedItem(code);
    // A full stack takes no more; the item opens a stack of its own.
    while (i < list.size() &&
           (list[i].Item != code || (loaded && list[i].Load != load) || list[i].Count == MaxStackCount))
        i++;
    if (i == list.size()) {
        if (list.size() >= MaxStacks) return;
        list.push_back({code, load, 0});
    }
    BackpackItemRecord& stack = list[i];
    stack.Count++;
    stack.Load = load;
    stack.Item = code;
    if (stack.Count == 1)
        for (; i > 0 && MovesBefore(list[i], list[i - 1]); i--) std::swap(list[i], list[i - 1]);
    count = static_cast<uint16_t>(list.size());
}

void RemoveFrom(std::vector<BackpackItemRecord>& list, uint16_t& count, uint16_t entry) {
    if (entry >= list.size()) return;
    list.erase(list.begin() + entry);
    count = static_cast<uint16_t>(list.size());
}

void SwapIn(std::vector<BackpackItemRecord>& list, uint16_t a, uint16_t b) {
    if (a < list.size() && b < list.size()) std::swap(list[a], list[b]);
}

}  // namespace

uint8_t ItemGroup(uint8_t code) {
    if (code >= 1 && code <= 20) return 1;
    if ((code >= 51 && code <= 100) || (code >= 151 && code <= 200)) return 2;
    if (code >= 101 && code <= 150) return 3;
    if (code >= 201 && code <= 250) return 4;
    return 5;
}

bool IsLoadedItem(uint8_t code) {
    // Credits are money by their load: two amounts in one stack would change the sum.
    return (code >= 1 && code <= 55) || code == 58 || code == 59 || code == 110 || (code >= 151 && code <= 155) ||
           code == 158 || code == 159 || code == 201 || code == 202 || code == 204 || code == 205 ||
           code == CreditsItem;
}

void AddToBackpack(uint8_t code, uint8_t load) { AddTo(Backpack, BackpackCount, code, load); }
void AddToLocker(uint8_t code, uint8_t load) { AddTo(Locker, LockerCount, code, load); }
void RemoveBackpackEntry(uint16_t entry) { RemoveFrom(Backpack, BackpackCount, entry); }
void RemoveLockerEntry(uint16_t entry) { RemoveFrom(Locker, LockerCount, entry); }
void SwapBackpackEntries(uint16_t a, uint16_t b) { SwapIn(Backpack, a, b); }
void SwapLockerEntries(uint16_t a, uint16_t b) { SwapIn(Locker, a, b); }
