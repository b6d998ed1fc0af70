// The quest's own items moved about the world: created and renamed, handed to
// the player or to a person, put on a base or aboard a quest ship, or taken
// away. Every move first takes the item away from wherever it is; the events it
// raises are offered once the move is done, with the carried weight counted
// afresh, so a trigger never sees an item half moved.
#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "platform/random.h"
#include "quests/questengine.h"
#include "quests/questresults.h"
#include "world/carrieditems.h"
#include "world/characters.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/questrecords.h"
#include "world/texthelpers.h"

namespace {

constexpr uint8_t BackpackPlace = 9;
constexpr int MaxPendingEvents = 2;

// The item events of one result, offered in order after the move.
struct PendingEventsRecord {
    uint8_t Kind[MaxPendingEvents] = {};
    std::string Name[MaxPendingEvents];
    int Count = 0;
};

void Pend(PendingEventsRecord& events, uint8_t kind, const std::string& name) {
    if (events.Count >= MaxPendingEvents) return;
    events.Kind[events.Count] = kind;
    events.Name[events.Count] = name;
    events.Count++;
}

// The first slot whose name, in capitals, is the result's; 0 when none is.
int ItemNamed(const std::string& name) {
    for (int k = 1; k <= QuestItemSlots; k++)
        if (!QuestItems[k].Name.empty() && UpperCaseLetters(QuestItems[k].Name) == name) return k;
    return 0;
}

void ResetPlacement(QuestItemRecord& item) {
    item.Location = QuestItemNotPlaced;
    item.LocationName.clear();
    item.X = item.Y = 0;
}

// The cell a result's number names; a slot number or 0 names none.
void PlaceCell(QuestItemRecord& item, int32_t code) { QuestCellFromCode(code, item.X, item.Y); }

bool EmptyFirstHolding(EquipmentSlots& slots, uint8_t code) {
    for (EquipRecord& slot : slots)
        if (slot.Item == code) {
            slot = {};
            return true;
        }
    return false;
}

void RemoveAllStacks(std::vector<BackpackItemRecord>& list, uint8_t code, void (*remove)(uint16_t)) {
    for (size_t i = list.size(); i-- > 0;)
        if (list[i].Item == code) remove(static_cast<uint16_t>(i));
}

// Takes item k out of the world: the first copy on the ground, the first in
// every person's equipment, every stack in the backpack and the locker. True
// when the player had it in his equipment.
bool TakeItemAway(int k) {
    uint8_t code = QuestItemCodeOf(k);
    for (ObjectRecord& o : GroundObjects)
        if (o.Item == code) {
            o.Item = o.Load = 0;
            break;
        }
    bool playerHadIt = false;
    for (int c = 0; c <= LastCharacterIndex(); c++)
        if (Characters[c].Present && EmptyFirstHolding(Characters[c].Equipment, code) && c == 0) playerHadIt = true;
    for (int q = 1; q <= QuestCharacterSlots; q++)
        if (QuestCharacters[q].Active) EmptyFirstHolding(QuestCharacters[q].Equipment, code);
    RemoveAllStacks(Backpack, code, RemoveBackpackEntry);
    RemoveAllStacks(Locker, code, RemoveLockerEntry);
    return playerHadIt;
}

// A displaced item on the ground at the person's cell, in its place; false
// when the ground table is full.
bool DropAt(const CharacterRecord& person, EquipRecord item) {
    uint16_t n = AllocGroundObject();
    if (n == 0 || n > GroundObjects.size()) return false;
    ObjectRecord& o = GroundObjects[n - 1];
    o.Item = item.Item;
    o.Load = item.Load;
    o.X = person.X;
    o.Y = person.Y;
    o.ShipIndex = person.ShipIndex;
    o.ShipTag = person.ShipTag;
    o.ShipInFighterTable = person.ShipInFighterTable;
    return true;
}

// What a person pushed out of a slot does not vanish: the player's goes to his
// backpack, anyone else's to the ground at his cell.
void KeepDisplaced(int c, EquipRecord item) {
    if (item.Item == NoItem) return;
    if (c == 0) AddToBackpack(item.Item, item.Load);
    else DropAt(Characters[c], item);
}

int FirstEmptyCarrySlot(const EquipmentSlots& slots, bool rightHandFirst) {
    for (int i = 0; i <= RightHandSlot - FirstCarrySlot; i++) {
        int s = rightHandFirst ? RightHandSlot - i : FirstCarrySlot + i;
        if (slots[s].Item == NoItem) return s;
    }
    return 0;
}

// The slot a placement asks for, else one drawn for this person.
int AskedOrDrawnSlot(int32_t value) {
    int s = value & 0xFF;
    return s >= FirstCarrySlot && s <= RightHandSlot ? s : FirstCarrySlot + Random(6);
}

// Item `code` into slot s; what was there moves to the first empty slot 3..8.
// Returns what found no slot (nothing when all went in).
EquipRecord PutInSlot(EquipmentSlots& slots, int s, uint8_t code) {
    EquipRecord old = slots[s];
    slots[s] = {code, 0};
    if (old.Item == NoItem) return {};
    int free = FirstEmptyCarrySlot(slots, false);
    if (free == 0) return old;
    slots[free] = old;
    return {};
}

// Into the first empty slot 8..3, else into the right hand; returns what the
// right hand held then.
EquipRecord GiveInto(EquipmentSlots& slots, uint8_t code) {
    int s = FirstEmptyCarrySlot(slots, true);
    EquipRecord old = s == 0 ? slots[RightHandSlot] : EquipRecord{};
    slots[s == 0 ? RightHandSlot : s] = {code, 0};
    return old;
}

bool QuestCharacterNamed(int q, const std::string& name) {
    return QuestCharacters[q].Active && UpperCaseLetters(QuestCharacterName(QuestCharacters[q])) == name;
}

void CreateItem(const QuestTriggerResultRecord& r) {
    // A crafted scene may name any slot; only 1..4 exist. An empty name would
    // free a slot whose copies may be in the world.
    if (r.Value < 1 || r.Value > QuestItemSlots || r.Name.empty()) return;
    QuestItemRecord& item = QuestItems[r.Value];
    item.Name = r.Name.substr(0, QuestItemNameLength);
    uint16_t grams = 0;
    const char* end = r.Text.data() + r.Text.size();
    auto [stop, error] = std::from_chars(r.Text.data(), end, grams);
    item.Weight = error == std::errc() && stop == end ? grams : 0;
    ResetPlacement(item);
}

void GiveToPlayer(int k, PendingEventsRecord& events) {
    if (LastCharacterIndex() < 0) return;
    CharacterRecord& player = Characters[0];
    int s = FirstEmptyCarrySlot(player.Equipment, true);
    if (s == 0) {
        // All six full: the right hand's item is dropped at his feet, or
        // packed away when the ground can take no more.
        if (!DropAt(player, player.Equipment[RightHandSlot]))
            AddToBackpack(player.Equipment[RightHandSlot].Item, player.Equipment[RightHandSlot].Load);
        s = RightHandSlot;
    }
    player.Equipment[s] = {QuestItemCodeOf(k), 0};
    Pend(events, QuestEventItemAcquired, QuestItems[k].Name);
}

// The stored quest person and the one standing on the map of that name each
// get it. What the stored record pushes out has no ground of its own: while the
// person stands here, the one on the map drops it at his cell.
void GiveToPerson(int k, const std::string& name) {
    for (int q = 1; q <= QuestCharacterSlots; q++)
        if (QuestCharacterNamed(q, name)) {
            GiveInto(QuestCharacters[q].Equipment, QuestItemCodeOf(k));
            break;
        }
    for (int c = 1; c <= LastCharacterIndex(); c++)
        if (IsCharacterNamed(c, name)) {
            KeepDisplaced(c, GiveInto(Characters[c].Equipment, QuestItemCodeOf(k)));
            break;
        }
}

void GiveItem(int k, const std::string& place, PendingEventsRecord& events) {
    ResetPlacement(QuestItems[k]);
    if (TakeItemAway(k)) Pend(events, QuestEventItemLost, QuestItems[k].Name);
    if (place == "PLAYER") GiveToPlayer(k, events);
    else GiveToPerson(k, place);
}

void PlaceWithPlayer(int k, int32_t value, PendingEventsRecord& events) {
    QuestItems[k].Location = QuestItemWithPlayer;
    int s = value & 0xFF;
    if (s >= FirstCarrySlot && s <= RightHandSlot && LastCharacterIndex() >= 0) {
        EquipRecord& slot = Characters[0].Equipment[s];
        if (slot.Item != NoItem) AddToBackpack(slot.Item, slot.Load);
        slot = {QuestItemCodeOf(k), 0};
    } else if (s == 0 || s == BackpackPlace || (s >= FirstCarrySlot && s <= RightHandSlot)) {
        AddToBackpack(QuestItemCodeOf(k), 0);
    } else {
        AddToLocker(QuestItemCodeOf(k), 0);
    }
    Pend(events, QuestEventItemAcquired, QuestItems[k].Name);
}

// Every person of that name on the map, then every stored quest character of
// it, gets the item in the slot asked for, else one drawn for each.
bool PlaceWithPeople(int k, const std::string& name, int32_t value) {
    bool taken = false;
    for (int c = 0; c <= LastCharacterIndex(); c++) {
        if (!IsCharacterNamed(c, name)) continue;
        QuestItems[k].Location = QuestItemHeldByCharacter;
        KeepDisplaced(c, PutInSlot(Characters[c].Equipment, AskedOrDrawnSlot(value), QuestItemCodeOf(k)));
        taken = true;
    }
    for (int q = 1; q <= QuestCharacterSlots; q++) {
        if (!QuestCharacterNamed(q, name)) continue;
        PutInSlot(QuestCharacters[q].Equipment, AskedOrDrawnSlot(value), QuestItemCodeOf(k));
        taken = true;
    }
    return taken;
}

bool PlaceAboardQuestShip(int k, const std::string& name) {
    bool taken = false;
    for (int s = 1; s <= QuestShipSlots; s++)
        if (QuestShips[s].Active && UpperCaseLetters(QuestShips[s].ShipName) == name) taken = true;
    if (taken) QuestItems[k].Location = QuestItemOnShip;
    return taken;
}

void PlaceItem(int k, const QuestTriggerResultRecord& r, PendingEventsRecord& events) {
    TakeItemAway(k);
    if (r.Text == "PLAYER") PlaceWithPlayer(k, r.Value, events);
    else if (!PlaceWithPeople(k, r.Text, r.Value) && !PlaceAboardQuestShip(k, r.Text)) QuestItems[k].Location = QuestItemOnBase;
    QuestItems[k].LocationName = r.Text;
    PlaceCell(QuestItems[k], r.Value);
}

void PlaceItemOnBase(int k, const QuestTriggerResultRecord& r) {
    TakeItemAway(k);
    QuestItems[k].Location = QuestItemOnBase;
    QuestItems[k].LocationName = r.Text;
    PlaceCell(QuestItems[k], r.Value);
}

void RenameItem(int k, const std::string& name) {
    // An empty name would free a slot whose copies are still in the world.
    if (!name.empty()) QuestItems[k].Name = name.substr(0, QuestItemNameLength);
}

// Item k moved by the result; CREATEITEM names its slot by number instead.
void MoveItem(const QuestTriggerResultRecord& r, int k, PendingEventsRecord& events) {
    if (r.Kind == ActionCreateItem) return CreateItem(r);
    if (k == 0) return;  // an item no slot bears: nothing moves
    switch (r.Kind) {
    case ActionRemoveItem: ResetPlacement(QuestItems[k]); TakeItemAway(k); break;
    case ActionGiveItem: GiveItem(k, r.Text, events); break;
    case ActionPlaceItemOnBase: PlaceItemOnBase(k, r); break;
    case ActionRenameItem: RenameItem(k, r.Text); break;
    case ActionPlaceItem: PlaceItem(k, r, events); break;
    default: break;
    }
}

}  // namespace

QuestResultEnd RunQuestItemResult(const QuestTriggerResultRecord& r) {
    PendingEventsRecord events;
    MoveItem(r, ItemNamed(r.Name), events);
    // Counted afresh: a weight changed under carried copies, or a stack moved,
    // would leave a running sum wrong.
    CarriedWeight = static_cast<int32_t>(ComputeCarriedWeight());
    bool stop = false;
    for (int i = 0; i < events.Count; i++) stop = RaiseQuestEvent(events.Kind[i], 0, events.Name[i], 0) || stop;
    return stop ? ResultStopsChain : ResultGoesOn;
}
