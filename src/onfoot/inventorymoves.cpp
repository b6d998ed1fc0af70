/*
 * Moves the player's things between equipment slots, the backpack, the locker and the ground when
 * the inventory screen drops or takes something. CarriedThing first rereads the selection against
 * the stores. DropCarriedThing then routes by page and hover code to a handler for each source and
 * target, and the handler prices the move through ChargeTime. A handler changes the stores only
 * when m.Apply is set, so the same call serves as preview and as action. A CarriedWeightKeeper
 * brackets each public move. Quest records and events are updated as items change hands.
 */
#include "onfoot/inventorymoves.h"

#include <algorithm>
#include <vector>

#include "world/carrieditems.h"
#include "onfoot/drugs.h"
#include "onfoot/groundobjects.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "quests/questengine.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/questrecords.h"
#include "world/starmap.h"
#include "world/textlines.h"
#include "world/texthelpers.h"

// Defaults to the game's slider. Stack moves ask through this pointer only when applied, so
// replacing it changes the answer of each such move.
uint16_t (*InventoryAskQuantity)(uint16_t maximum) = AskQuantity;
// Both lists count entries from 1. DropAllFromBackpack, MoveAllToLocker and TakeAllFromLocker
// reset the emptied list's top to 1.
uint16_t BackpackListTop = 1, LockerListTop = 1;

bool CarriesSelection(const InventoryScreenRecord& s) { return s.Selection != 0; }

namespace {

constexpr uint8_t SkippedGroundItem = 255;  // never taken by TAKE ALL

// Besides clips, FillKind lets only these two doses pour into a slot holding the same item.
bool IsDose(uint8_t item) { return item == LumericAmpule || item == RefinedZephrane; }

// The cost of taking an item out of slot 1, slot 2 or another slot.
uint16_t BySlot(uint8_t slot, uint16_t helmet, uint16_t armour, uint16_t other) {
    return slot == HeadSlot ? helmet : slot == BodySlot ? armour : other;
}

std::vector<BackpackItemRecord>& StackList(CarriedFrom from) { return from == CarriedFrom::Locker ? Locker : Backpack; }

// One item (or n) of a stack leaves it; the stack goes when it is empty.
void TakeFromStack(CarriedFrom from, uint16_t entry, uint16_t n = 1) {
    std::vector<BackpackItemRecord>& list = StackList(from);
    // An out-of-range entry changes nothing.
    if (entry >= list.size()) return;
    // Clamped with min so an n larger than the count empties the stack instead of wrapping the
    // unsigned count: Count 5 and n 7 leave 0, and the entry is removed.
    list[entry].Count = static_cast<uint16_t>(list[entry].Count - std::min(n, list[entry].Count));
    if (list[entry].Count > 0) return;
    if (from == CarriedFrom::Locker)
        RemoveLockerEntry(entry);
    else
        RemoveBackpackEntry(entry);
}

void AddToStore(bool locker, uint8_t item, uint8_t load) {
    if (locker)
        AddToLocker(item, load);
    else
        AddToBackpack(item, load);
}

// The old item of an occupied slot goes to a free slot 8..3 or the ground; when
// neither can take it the move that needed the room does not happen.
bool CanStow() { return FreeEquipmentSlot(0) != 0 || GroundHasRoom(); }
// Prices the stow in a preview with the same 100 base that StowOrDropHeldItem charges when
// applied, so the time is counted once either way.
void Stow(MoveContext& m, uint8_t slot) {
    // StowOrDropHeldItem charges its own 100 when applied.
    m.Time += ActionTime(100, PlayerCharacter().Speed, 0);
    if (!m.Apply) return;
    uint8_t item = PlayerCharacter().Equipment[slot].Item;
    // Read before the stow, which may fill the free slot it reports. No free slot means the item
    // went to the ground, so its quest record is updated as lying there.
    bool toGround = FreeEquipmentSlot(0) == 0;
    StowOrDropHeldItem(0, slot);
    if (toGround) NoteQuestItemEnd(item, ItemEnd::Ground);
}

uint16_t Quantity(const MoveContext& m, uint16_t count) {
    // A single item, or any preview, moves the whole count without asking. Otherwise the answer is
    // clamped to the count, and 0 cancels.
    if (count <= 1 || !m.Apply) return count;
    return std::min(InventoryAskQuantity(count), count);
}

void TakeObject(const InventoryScreenRecord& s, uint16_t object) {
    // Clears the object, compacts the ground records, then rebuilds the under-list, so callers
    // read what they need from the object first.
    if (object < GroundObjects.size()) GroundObjects[object].Item = 0;
    CompactGroundObjects();
    RelistAfterTake(s);
}

// The carried thing into the slot: the object, one item of a stack, or another slot's item.
void FillSlotFrom(const InventoryScreenRecord& s, const CarriedRecord& c, uint8_t slot) {
    // The slot takes item and load before the source is emptied. A stack source loses one item,
    // whatever its count.
    PlayerCharacter().Equipment[slot] = {c.Item, c.Load};
    NoteQuestItemEnd(c.Item, ItemEnd::Carried);
    switch (c.From) {
        case CarriedFrom::Ground: TakeObject(s, c.Object); break;
        case CarriedFrom::Slot: PlayerCharacter().Equipment[c.Slot] = {}; break;
        default: TakeFromStack(c.From, c.Entry);
    }
}

// Slot 1 takes helmets, slot 2 body armour.
void DropOnArmourSlot(InventoryScreenRecord& s, const CarriedRecord& c, uint8_t slot, MoveContext& m) {
    // An item of the wrong kind for the slot, or a slot dropped on itself, changes nothing and
    // charges nothing.
    if (slot == HeadSlot ? !IsHelmetItem(c.Item) : !IsBodyArmourItem(c.Item)) return;
    if (c.From == CarriedFrom::Slot && c.Slot == slot) return;
    bool occupied = PlayerCharacter().Equipment[slot].Item != 0;
    // Extra cost when the slot already holds something.
    uint16_t replace = slot == HeadSlot ? 400 : 750;
    // Slot to slot: a swap when occupied, otherwise a plain move. Armour from a carry slot onto an
    // occupied body slot costs 750 + 1000 base.
    if (c.From == CarriedFrom::Slot) {
        if (occupied) ChargeTime(m, replace);
        ChargeTime(m, slot == HeadSlot ? 600 : 1000);
        if (!m.Apply) return;
        if (occupied)
            SwapEquipmentSlots(0, c.Slot, slot);
        else
            FillSlotFrom(s, c, slot);
        return;
    }
    // Checked before any time is charged, so a refused move prices at zero.
    if (occupied && !CanStow()) return;
    if (occupied) {
        Stow(m, slot);
        ChargeTime(m, replace);
    }
    // Source cost for head or body: 800/1200 from the ground or locker, 1100/1500 from the
    // backpack. A helmet from the backpack onto an occupied head slot costs the stow's 100, plus
    // 400, plus 1100.
    switch (c.From) {
        case CarriedFrom::Ground: ChargeTime(m, slot == HeadSlot ? 800 : 1200); break;
        case CarriedFrom::Backpack: ChargeTime(m, slot == HeadSlot ? 1100 : 1500); break;
        default: ChargeTime(m, slot == HeadSlot ? 800 : 1200);
    }
    if (!m.Apply) return;
    // A backpack item already counts as carried, so only ground and locker pickups raise
    // ITEMACQUIRED.
    if (c.From != CarriedFrom::Backpack) RaiseItemAcquired(c.Item);
    FillSlotFrom(s, c, slot);
    // The stowed item may have landed on the ground. A ground source has already relisted inside
    // TakeObject.
    if (occupied && c.From != CarriedFrom::Ground) RelistAfterTake(s);
}

// What a clip or a dose does on a slot 3..8 holding the same kind.
enum class Fill : uint8_t { None, Reload, PourOver, PourAll };
// Shift or an empty target gives None. Reload is a clip whose item equals the target's item plus
// ClipOffset, dropped on an empty weapon. A pour is the same clip or dose item on a part-full
// target. Example with full 30 and target 20: carried 15 sums to 35 > 30, giving PourOver, while
// carried 5 gives PourAll.
Fill FillKind(const CarriedRecord& c, const EquipRecord& target, bool shift) {
    if (shift || target.Item == 0) return Fill::None;
    if (IsClipItem(c.Item) && c.Item == target.Item + ClipOffset && target.Load == 0) return Fill::Reload;
    if ((IsClipItem(c.Item) || IsDose(c.Item)) && c.Item == target.Item && target.Load < DefaultItemLoad(target.Item))
        return c.Load + target.Load > DefaultItemLoad(c.Item) ? Fill::PourOver : Fill::PourAll;
    return Fill::None;
}

void DropSlotOnCarrySlot(const CarriedRecord& c, uint8_t slot, bool shift, MoveContext& m) {
    EquipRecord& target = PlayerCharacter().Equipment[slot];
    EquipRecord& source = PlayerCharacter().Equipment[c.Slot];
    // An empty target takes a plain move costing 400, 750 or 100 base by source slot.
    if (target.Item == 0) {
        ChargeTime(m, BySlot(c.Slot, 400, 750, 100));
        if (!m.Apply) return;
        target = source;
        source = {};
        return;
    }
    // A helmet or armour carried from slot 1 or 2 may only swap with a matching item, so the worn
    // slot keeps its kind.
    bool allowed = c.Slot >= FirstCarrySlot || (c.Slot == HeadSlot && IsHelmetItem(target.Item)) ||
                   (c.Slot == BodySlot && IsBodyArmourItem(target.Item));
    if (!allowed) return;
    uint8_t full = DefaultItemLoad(c.Item);
    switch (FillKind(c, target, shift)) {
        case Fill::Reload:
            ChargeTime(m, 300);
            if (!m.Apply) return;
            target.Load = c.Load;
            source = {};
            PlaySound(ReloadSound, 100);
            return;
        case Fill::PourOver:
            // Charged per unit poured. With full 30 and target 20 it costs 10 × 200 = 2000 base,
            // and the source keeps 15 + 20 − 30 = 5.
            ChargeTime(m, static_cast<uint16_t>((full - target.Load) * 200));
            if (!m.Apply) return;
            source.Load = static_cast<uint8_t>(c.Load + target.Load - full);
            target.Load = full;
            return;
        case Fill::PourAll:
            ChargeTime(m, static_cast<uint16_t>(c.Load * 200));
            if (!m.Apply) return;
            target.Load = static_cast<uint8_t>(target.Load + c.Load);
            source = {};
            return;
        case Fill::None:
            // No fill applies, so the two slots swap, which costs more than a plain move.
            ChargeTime(m, BySlot(c.Slot, 1000, 1750, 200));
            if (m.Apply) SwapEquipmentSlots(0, c.Slot, slot);
    }
}

// From the ground a clip only reloads; any other drop onto a full slot stows what it holds.
void DropGroundOnCarrySlot(const InventoryScreenRecord& s, const CarriedRecord& c, uint8_t slot, bool shift,
                           MoveContext& m) {
    EquipRecord& target = PlayerCharacter().Equipment[slot];
    // From the ground only the reload case fills. A same-kind clip onto a part-full clip falls
    // through to stow-and-replace.
    if (FillKind(c, target, shift) == Fill::Reload) {
        ChargeTime(m, 500);
        if (!m.Apply) return;
        PlaySound(ReloadSound, 100);
        target.Load = c.Load;
        TakeObject(s, c.Object);
        return;
    }
    // An occupied slot with nowhere to stow is refused before any charge.
    if (target.Item != 0 && !CanStow()) return;
    if (target.Item != 0) Stow(m, slot);
    ChargeTime(m, 200);
    if (!m.Apply) return;
    RaiseItemAcquired(c.Item);
    FillSlotFrom(s, c, slot);
}

// One item of a backpack or locker stack onto slot 3..8.
void DropStackOnCarrySlot(const InventoryScreenRecord& s, const CarriedRecord& c, uint8_t slot, bool shift,
                          MoveContext& m) {
    EquipRecord& target = PlayerCharacter().Equipment[slot];
    bool locker = c.From == CarriedFrom::Locker;
    // Cost of reaching into the store. It is added to the pours and to plain placement; Reload has
    // its own 500 or 800.
    uint16_t extra = locker ? 200 : 500;
    uint8_t full = DefaultItemLoad(c.Item);
    Fill fill = FillKind(c, target, shift);
    // Only a plain placement needs the old item stowed; a fill keeps the target's item.
    if (fill == Fill::None && target.Item != 0 && !CanStow()) return;
    switch (fill) {
        case Fill::Reload: ChargeTime(m, locker ? 500 : 800); break;
        // Full 30 and target 20 from the backpack cost 6000 − 4000 + 500 = 2500 base.
        case Fill::PourOver: ChargeTime(m, static_cast<uint16_t>(full * 200 - target.Load * 200 + extra)); break;
        case Fill::PourAll: ChargeTime(m, static_cast<uint16_t>(c.Load * 200 + extra)); break;
        case Fill::None:
            if (target.Item != 0) Stow(m, slot);
            ChargeTime(m, extra);
    }
    if (!m.Apply) return;
    // Only items leaving the locker become newly carried for the quest.
    if (locker) RaiseItemAcquired(c.Item);
    bool occupied = target.Item != 0;
    switch (fill) {
        case Fill::Reload:
            target.Load = c.Load;
            TakeFromStack(c.From, c.Entry);
            PlaySound(ReloadSound, 100);
            break;
        case Fill::PourOver: {
            // The clip leaves its stack, and what it did not pour returns to the same store as one
            // item of load rest.
            uint8_t rest = static_cast<uint8_t>(c.Load + target.Load - full);
            TakeFromStack(c.From, c.Entry);
            AddToStore(locker, c.Item, rest);
            target.Load = full;
            break;
        }
        case Fill::PourAll:
            target.Load = static_cast<uint8_t>(target.Load + c.Load);
            TakeFromStack(c.From, c.Entry);
            break;
        case Fill::None:
            FillSlotFrom(s, c, slot);
            if (occupied) RelistAfterTake(s);
    }
}

// Slot 1 or 2 emptied, or any slot, onto the ground.
void DropOnGroundBox(InventoryScreenRecord& s, const CarriedRecord& c, MoveContext& m) {
    // Something already on the ground cannot be dropped there again.
    if (c.From == CarriedFrom::Ground) return;
    if (c.From == CarriedFrom::Slot) {
        if (!GroundHasRoom()) return;
        // A slot item needs one free ground record and costs 400, 750 or 100 base.
        ChargeTime(m, BySlot(c.Slot, 400, 750, 100));
        if (!m.Apply) return;
        PutOnGround(c.Item, c.Load);
        PlayerCharacter().Equipment[c.Slot] = {};
        RaiseItemLost(c.Item);
        RelistAfterPutDown(s);
        return;
    }
    // A stack asks how many. The 500 base is charged once, whatever the quantity.
    uint16_t q = Quantity(m, c.Count);
    if (q == 0) return;
    ChargeTime(m, 500);
    if (!m.Apply) return;
    uint16_t placed = 0;
    // Items that find no ground record stay in their stack.
    while (placed < q && PutOnGround(c.Item, c.Load)) {
        placed++;
        // Locker items were not carried, so only backpack items raise ITEMLOST.
        if (c.From == CarriedFrom::Backpack) RaiseItemLost(c.Item);
    }
    // Only placed items leave the stack. If 3 of 5 are asked and the ground fills after 2, the
    // stack keeps 3.
    TakeFromStack(c.From, c.Entry, placed);
    RelistAfterPutDown(s);
}

// Into the backpack or the locker (their tabs, or the backpack box of page 2);
// false while the item stays carried (a quantity of 0).
bool DropIntoStore(InventoryScreenRecord& s, const CarriedRecord& c, bool locker, MoveContext& m) {
    // A quest item counts as carried in the backpack and as put down in the locker.
    ItemEnd end = locker ? ItemEnd::Locker : ItemEnd::Carried;
    if (c.From == CarriedFrom::Ground || c.From == CarriedFrom::Slot) {
        ChargeTime(m, c.From == CarriedFrom::Ground ? 200 : BySlot(c.Slot, 400, 750, 100));
        if (!m.Apply) return true;
        AddToStore(locker, c.Item, c.Load);
        NoteQuestItemEnd(c.Item, end);
        if (c.From == CarriedFrom::Slot) {
            PlayerCharacter().Equipment[c.Slot] = {};
            return true;
        }
        // Of the locker's tabs only the first page's tells the quest.
        if (!locker || s.Page == EquippedPage) RaiseItemAcquired(c.Item);
        TakeObject(s, c.Object);
        return true;
    }
    // A stack must come from the other store. A drop on its own store returns true with nothing
    // moved.
    CarriedFrom from = locker ? CarriedFrom::Backpack : CarriedFrom::Locker;
    if (c.From != from) return true;
    uint16_t q = Quantity(m, c.Count);
    if (q == 0) return false;
    // Between backpack and locker a stack moves free of time on the first page.
    if (s.Page != EquippedPage) ChargeTime(m, 200);
    if (!m.Apply) return true;
    // One record per item, each with its own event, so moving 4 items raises 4 events.
    for (uint16_t i = 0; i < q; i++) {
        AddToStore(locker, c.Item, c.Load);
        if (locker)
            RaiseItemLost(c.Item);
        else
            RaiseItemAcquired(c.Item);
    }
    NoteQuestItemEnd(c.Item, end);
    TakeFromStack(from, c.Entry, q);
    return true;
}

bool InsideBackpackBox() { return MouseIn(5, 6, 74, 36); }

// Hover codes: 1 and 2 are the armour slots, 3..8 the carry slots, 9 the ground box, 100 the
// action button, 102 the backpack tab and 103 the locker tab. Any other code returns false and
// leaves the thing carried.
bool DropOnEquippedPage(InventoryScreenRecord& s, const CarriedRecord& c, uint8_t hover, bool shift, MoveContext& m) {
    if (hover == HeadSlot || hover == BodySlot) {
        DropOnArmourSlot(s, c, hover, m);
        return true;
    }
    if (hover >= FirstCarrySlot && hover <= RightHandSlot) {
        if (c.From == CarriedFrom::Slot && c.Slot == hover) return true;
        if (c.From == CarriedFrom::Slot)
            DropSlotOnCarrySlot(c, hover, shift, m);
        else if (c.From == CarriedFrom::Ground)
            DropGroundOnCarrySlot(s, c, hover, shift, m);
        else
            DropStackOnCarrySlot(s, c, hover, shift, m);
        return true;
    }
    if (hover == 9) {
        DropOnGroundBox(s, c, m);
        return true;
    }
    if (hover == 100) {
        // Only an item carried from a slot can use the action button. UseCarriedSlot gets the same
        // context, so it is previewed too.
        if (c.From == CarriedFrom::Slot) UseCarriedSlot(s, c.Slot, m);
        return true;
    }
    if (hover == 102) return DropIntoStore(s, c, false, m);
    if (hover == 103 && s.LockerAvailable) return DropIntoStore(s, c, true, m);
    return false;
}

}  // namespace

// Prices through ActionTime in both modes, so a preview sums exactly what an applied move adds to
// TimeUsed.
void ChargeTime(MoveContext& m, uint16_t base) {
    uint16_t t = ActionTime(base, PlayerCharacter().Speed, 0);
    m.Time += t;
    if (m.Apply) AddTimeUsed(t);
}

int GroundObjectOfLine(int line) {
    if (line < 1 || line > ListLineCount || line > ListLineCapacity) return -1;
    uint16_t code = ListLineCodes[line];
    // Codes 1..GroundObjects.size() name ground objects shifted by one, so code 3 is object 2.
    // Codes from CharacterLineCode up are character lines.
    if (code == 0 || code >= CharacterLineCode || code > GroundObjects.size()) return -1;
    return code - 1;
}

// Rereads the selection on each call, so a selection whose item has since gone yields Nothing
// rather than old values.
CarriedRecord CarriedThing(const InventoryScreenRecord& s) {
    CarriedRecord c;
    if (s.Selection == 0) return c;
    if (s.Source == SlotOrGroundSource && s.Selection <= RightHandSlot) {
        const CharacterRecord* who = CharacterAt(s.Character);
        if (!who || who->Equipment[s.Selection].Item == 0) return c;
        c.From = CarriedFrom::Slot;
        c.Slot = static_cast<uint8_t>(s.Selection);
        c.Item = who->Equipment[c.Slot].Item;
        c.Load = who->Equipment[c.Slot].Load;
    } else if (s.Source == SlotOrGroundSource && s.Selection >= FirstGroundSelection) {
        int object = GroundObjectOfLine(s.Selection - 20);
        if (object < 0 || GroundObjects[object].Item == 0) return c;
        c.From = CarriedFrom::Ground;
        c.Object = static_cast<uint16_t>(object);
        c.Item = GroundObjects[object].Item;
        c.Load = GroundObjects[object].Load;
    } else if (s.Source == InventoryBackpackSource || s.Source == InventoryLockerSource) {
        CarriedFrom from = s.Source == InventoryLockerSource ? CarriedFrom::Locker : CarriedFrom::Backpack;
        const std::vector<BackpackItemRecord>& list = StackList(from);
        // Selection counts entries from 1, so selection 1 is entry 0. A selection of 0 returned
        // earlier.
        if (s.Selection > list.size() || list[s.Selection - 1].Count == 0) return c;
        c.From = from;
        c.Entry = static_cast<uint16_t>(s.Selection - 1);
        c.Item = list[c.Entry].Item;
        c.Load = list[c.Entry].Load;
        c.Count = list[c.Entry].Count;
    }
    return c;
}

void NoteQuestItemEnd(uint8_t item, ItemEnd where) {
    // Only quest items have a record; any other item is ignored.
    if (!IsQuestItem(item)) return;
    QuestItemRecord& q = QuestItems[QuestItemEntryOf(item)];
    switch (where) {
        // A carried item keeps no place, so the name and cell below are skipped.
        case ItemEnd::Carried: q.Location = QuestItemWithPlayer; return;
        case ItemEnd::Locker: q.Location = QuestItemPutDown; break;
        // Aboard a ship the item lies with the ship; only a base map puts it back on landing.
        case ItemEnd::Ground: q.Location = PlayerOnFoot ? QuestItemNotPlaced : QuestItemOnBase; break;
    }
    // The locker and ground cases record the current base name in upper case, and the player's
    // cell.
    q.LocationName = UpperCaseText(CurrentBaseName);
    q.X = PlayerX;
    q.Y = PlayerY;
}

void RaiseItemAcquired(uint8_t item) {
    if (QuestRunning) RaiseQuestEvent(QuestEventItemAcquired, 0, ItemLabel(true, item, 0), 0);
}
void RaiseItemLost(uint8_t item) {
    if (QuestRunning) RaiseQuestEvent(QuestEventItemLost, 0, ItemLabel(true, item, 0), 0);
}
void RaiseCreditsGained(double amount) {
    // Called after AddCredits, so PlayerCredits − amount is the balance before the gain. With 500
    // after a gain of 200, the event gets 300.
    if (QuestRunning) RaiseCreditsEvent(PlayerCredits - amount);
}

bool GroundHasRoom() {
    // Below MaxGroundObjects a new record can be appended. At the limit, an emptied record (Item
    // 0) can be reused.
    if (GroundObjects.size() < MaxGroundObjects) return true;
    return std::any_of(GroundObjects.begin(), GroundObjects.end(), [](const ObjectRecord& o) { return o.Item == 0; });
}

bool PutOnGround(uint8_t item, uint8_t load) {
    // AllocGroundObject numbers from 1; 0 means no record is free.
    uint16_t n = AllocGroundObject();
    if (n == 0) return false;
    ObjectRecord& o = GroundObjects[n - 1];
    PlaceDroppedObject(o, PlayerCharacter());
    o.X = PlayerX;
    o.Y = PlayerY;
    o.Item = item;
    o.Load = load;
    // Each put-down item updates its own quest record, so callers need not.
    NoteQuestItemEnd(item, ItemEnd::Ground);
    return true;
}

void RelistAfterPutDown(const InventoryScreenRecord& s) {
    ListThingsUnderCharacter(s.Character);
    while (ListTopLine + 3 < ListLineCount) ListTopLine = static_cast<uint8_t>(ListTopLine + 4);
}

void RelistAfterTake(const InventoryScreenRecord& s) {
    ListThingsUnderCharacter(s.Character);
    if (ListLineCount == 0) ListTopLine = 1;
    while (ListTopLine > ListLineCount && ListTopLine > 4) ListTopLine = static_cast<uint8_t>(ListTopLine - 4);
    // A top of 0 becomes 1.
    if (ListTopLine < 1) ListTopLine = 1;
}

CarriedWeightKeeper::CarriedWeightKeeper() : Before(CarriedWeight), ComputedBefore(ComputeCarriedWeight()) {}
CarriedWeightKeeper::~CarriedWeightKeeper() {
    // Only the computed change reaches the stored weight. Stored 12000, with 10000 computed before
    // and 10500 after, becomes 12500, so any part of the stored value that ComputeCarriedWeight
    // does not count survives.
    CarriedWeight = Before + static_cast<int32_t>(ComputeCarriedWeight()) - static_cast<int32_t>(ComputedBefore);
}

bool DropCarriedThing(InventoryScreenRecord& s, uint8_t hover, bool shift, MoveContext& m) {
    // Declared first, so the weight settles on every return path below.
    CarriedWeightKeeper keep;
    CarriedRecord c = CarriedThing(s);
    // A selection that names nothing ends the carry.
    if (c.From == CarriedFrom::Nothing) return true;
    switch (s.Page) {
        case EquippedPage: return DropOnEquippedPage(s, c, hover, shift, m);
        case BackpackPage:
            // On the backpack page, the ground box takes only backpack stacks, the backpack box
            // only ground objects, and the locker tab anything storable.
            if (hover == 9) {
                if (c.From == CarriedFrom::Backpack) DropOnGroundBox(s, c, m);
                return true;
            }
            if (InsideBackpackBox()) {
                if (c.From == CarriedFrom::Ground) DropIntoStore(s, c, false, m);
                return true;
            }
            if (hover == 103 && s.LockerAvailable) {
                DropIntoStore(s, c, true, m);
                return true;
            }
            return false;
        default:
            // On the locker page only the backpack tab takes a drop. Any other click still ends
            // the carry.
            if (hover == 102) DropIntoStore(s, c, false, m);
            return true;
    }
}

bool TakeCreditsOnLine(InventoryScreenRecord& s, int line, MoveContext& m) {
    int object = GroundObjectOfLine(line);
    // Not credits: returns false so the caller picks the line up.
    if (object < 0 || GroundObjects[object].Item != CreditsItem) return false;
    ChargeTime(m, 200);
    if (!m.Apply) return true;
    // Each load unit is worth 100 credits, so load 7 pays 700.
    double amount = GroundObjects[object].Load * 100.0;
    AddCredits(amount);
    PlaySound(CreditsSound, 100);
    RaiseCreditsGained(amount);
    GroundObjects[object].Item = 0;
    GroundObjects[object].Load = 0;
    RelistAfterTake(s);
    ReportOffenceIfSeen(0);
    return true;
}

void TakeFromCharacter(InventoryScreenRecord& s, uint8_t slot, MoveContext& m) {
    CharacterRecord* who = CharacterAt(s.Character);
    // Only slots 1..8 of an existing character that hold something.
    if (!who || slot < 1 || slot > 8 || who->Equipment[slot].Item == 0) return;
    CarriedWeightKeeper keep;
    EquipRecord& held = who->Equipment[slot];
    bool credits = held.Item == CreditsItem;
    // Credits cost 200 base; other items cost 600, 1000 or 200 by slot.
    ChargeTime(m, credits ? 200 : BySlot(slot, 600, 1000, 200));
    if (!m.Apply) return;
    // Copied before the slot is cleared, since held refers into the character.
    EquipRecord item = held;
    held = {};
    if (credits) {
        AddCredits(item.Load * 100.0);
        PlaySound(CreditsSound, 100);
        RaiseCreditsGained(item.Load * 100.0);
    } else {
        AddToBackpack(item.Item, item.Load);
        NoteQuestItemEnd(item.Item, ItemEnd::Carried);
    }
    ReportOffenceIfSeen(s.Character);
    // Raised for credits as well, after the credits event.
    RaiseItemAcquired(item.Item);
}

void TakeGroundLineFromCharacter(InventoryScreenRecord& s, int line, MoveContext& m) {
    // Credits go through TakeCreditsOnLine; anything else goes into the backpack.
    if (TakeCreditsOnLine(s, line, m)) return;
    int object = GroundObjectOfLine(line);
    if (object < 0) return;
    CarriedWeightKeeper keep;
    ChargeTime(m, 200);
    if (!m.Apply) return;
    ObjectRecord& o = GroundObjects[object];
    AddToBackpack(o.Item, o.Load);
    RaiseItemAcquired(o.Item);
    NoteQuestItemEnd(o.Item, ItemEnd::Carried);
    o.Item = 0;
    o.Load = 0;
    RelistAfterTake(s);
}

void TakeAllFromGround(InventoryScreenRecord& s, MoveContext& m) {
    if (ListedGroundObjects == 0) return;
    CarriedWeightKeeper keep;
    for (int line = 1; line <= ListLineCount; line++) {
        int object = GroundObjectOfLine(line);
        // Each listed object costs 200 base, in preview and applied alike. Emptied records and
        // SkippedGroundItem are passed over.
        if (object < 0 || GroundObjects[object].Item == 0 || GroundObjects[object].Item == SkippedGroundItem) continue;
        ChargeTime(m, 200);
        if (!m.Apply) continue;
        ObjectRecord& o = GroundObjects[object];
        if (o.Item == CreditsItem) {
            AddCredits(o.Load * 100.0);
            RaiseCreditsGained(o.Load * 100.0);
        } else {
            AddToBackpack(o.Item, o.Load);
            RaiseItemAcquired(o.Item);
            NoteQuestItemEnd(o.Item, ItemEnd::Carried);
        }
        o.Item = 0;
    }
    // The loop only empties records. Compaction waits until every line has been read through
    // GroundObjectOfLine.
    if (!m.Apply) return;
    CompactGroundObjects();
    RelistAfterTake(s);
}

void DropAllFromBackpack(InventoryScreenRecord& s, MoveContext& m) {
    if (Backpack.empty()) return;
    CarriedWeightKeeper keep;
    // One 500 base charge covers the whole backpack.
    ChargeTime(m, 500);
    if (!m.Apply) return;
    bool room = true;
    for (BackpackItemRecord& stack : Backpack) {
        // room carries across stacks, so once the ground is full no later stack tries again.
        while (room && stack.Count > 0) {
            room = PutOnGround(stack.Item, stack.Load);
            if (!room) break;
            stack.Count--;
            RaiseItemLost(stack.Item);
        }
    }
    // What found no ground record stays in the backpack.
    std::erase_if(Backpack, [](const BackpackItemRecord& stack) { return stack.Count == 0; });
    // BackpackCount follows the vector after the erase.
    BackpackCount = static_cast<uint16_t>(Backpack.size());
    CompactGroundObjects();
    BackpackListTop = 1;
    RelistAfterPutDown(s);
}

void MoveAllToLocker(InventoryScreenRecord& s, MoveContext& m) {
    if (!s.LockerAvailable || Backpack.empty()) return;
    CarriedWeightKeeper keep;
    // Charged per stack entry, not per item: three stacks of any size are three charges of 200.
    for (size_t e = 0; e < Backpack.size(); e++) ChargeTime(m, 200);
    if (!m.Apply) return;
    for (const BackpackItemRecord& stack : Backpack) {
        for (uint16_t i = 0; i < stack.Count; i++) {
            AddToLocker(stack.Item, stack.Load);
            RaiseItemLost(stack.Item);
        }
        NoteQuestItemEnd(stack.Item, ItemEnd::Locker);
    }
    // Every item has moved, so the backpack empties without removing entries one by one.
    Backpack.clear();
    BackpackCount = 0;
    BackpackListTop = 1;
}

void TakeAllFromLocker(InventoryScreenRecord& s, MoveContext& m) {
    if (!s.LockerAvailable || Locker.empty()) return;
    CarriedWeightKeeper keep;
    // Likewise one 200 charge per locker entry.
    for (size_t e = 0; e < Locker.size(); e++) ChargeTime(m, 200);
    if (!m.Apply) return;
    for (const BackpackItemRecord& stack : Locker) {
        for (uint16_t i = 0; i < stack.Count; i++) {
            RaiseItemAcquired(stack.Item);
            AddToBackpack(stack.Item, stack.Load);
        }
        NoteQuestItemEnd(stack.Item, ItemEnd::Carried);
    }
    Locker.clear();
    LockerCount = 0;
    LockerListTop = 1;
}
