/*
 * Carries out the store terminal's actions on shared terminal state. OpenStore starts a visit on
 * the BUY page, and StorePress and StoreWheel turn hotspot numbers and the wheel into section or
 * page changes, scrolling, or a press on a shown row. A row press becomes BuyStoreItem or
 * SellStoreRow. A change of page or section resets ListFirstRow to 1 and rebuilds the list,
 * because TerminalRows, TerminalRowCount and the row hotspots all refer to the list built last.
 * Buying and selling update PlayerCredits, CarriedWeight, character 0's worn slots, the backpack
 * and the locker.
 */
#include "trade/storeterminal.h"

#include <algorithm>

#include "world/carrieditems.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "trade/storelists.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalstate.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"

// SellStacked asks through this pointer, so the prompt can be swapped; by default it is
// AskQuantity.
uint16_t (*StoreAskQuantity)(uint16_t maximum) = AskQuantity;

namespace {

// StepStoreAdvert changes the advertisement once its counter reaches this many calls.
constexpr uint16_t AdvertFrames = 400;
constexpr int AdvertPanels = 16;
constexpr uint8_t LastListRow = 255;  // ListFirstRow is a byte: scrolling stops there

uint8_t NewAdvertNumber() { return static_cast<uint8_t>(Random(AdvertPanels) + 1); }
// 3..7 or 9: the dark grey of 8 would hardly show on black.
uint8_t NewAdvertColour() {
    uint8_t c = static_cast<uint8_t>(Random(6) + 3);
    return c == 8 ? 9 : c;
}

EquipmentSlots& Worn() { return Characters[0].Equipment; }

bool Empty(uint8_t slot) { return Worn()[slot].Item == NoItem; }

// The load a new item comes with: full armour, a full spray, clip or dose;
// firearms come empty.
uint8_t NewItemLoad(uint8_t item) {
    if (IsArmourItem(item)) return 100;
    if (item == PepperSpray || IsClipItem(item) || item == LumericAmpule || item == RefinedZephrane)
        return DefaultItemLoad(item);
    return 0;
}

// Pay does not check the balance, so callers compare the price with PlayerCredits first. The old
// balance is kept so that RaiseCreditsEvent receives the value from before the subtraction.
void Pay(double price) {
    double before = PlayerCredits;
    SubtractCredits(price);
    RaiseCreditsEvent(before);
    SetTerminalStatus("ITEM BOUGHT");
}

// The PALLIX5000 is only a flag. Ownership is checked before the price, so a second purchase is
// refused even with enough credits, and nothing goes to a slot or the backpack.
void BuyPallix(int32_t price) {
    if (HasPallix5000) {
        SetTerminalStatus("YOU ALREADY HAVE THE PALLIX5000");
    } else if (price <= PlayerCredits) {
        Pay(price);
        HasPallix5000 = true;
    } else {
        SetTerminalStatus("INSUFFICIENT CREDITS");
    }
}

// Scrolling down stops once the last entry sits on the bottom shown row. For example, length 20
// with 7 shown allows ListFirstRow up to 14, which shows entries 14..20. A list no longer than the
// rows shown never scrolls down, and scrolling up stops at 1.
void ScrollList(bool down, int length, int shown) {
    if (down && ListFirstRow < length - (shown - 1) && ListFirstRow < LastListRow) ListFirstRow++;
    if (!down && ListFirstRow > 1) ListFirstRow--;
}

// The row's Code is the slot and its Price is what the store pays. The slot is reset to an empty
// record, and the list is rebuilt so the sold row disappears.
void SellWorn(int row) {
    if (row < 1 || row > TerminalRowCount || !TerminalRows.Holds(row)) return;
    const ItemRecord& r = TerminalRows[row];
    if (r.Code < HeadSlot || r.Code > RightHandSlot) return;
    EquipRecord& e = Worn()[r.Code];
    if (!StoreBuysItem(e.Item)) return;
    double before = PlayerCredits;
    AddCredits(r.Price);
    RaiseCreditsEvent(before);
    CarriedWeight -= ItemWeightLoaded(e.Item, e.Load);
    e = EquipRecord{};
    BuildWornItemSellList();
}

// A stack of more than one asks how many, capped at the count, so asking for 7 from a stack of 5
// sells 5 and removes the entry. An answer of 0 sells nothing. CarriedWeight only drops when
// carried is true, which it is not for the locker.
void SellStacked(std::vector<BackpackItemRecord>& list, int row, bool carried) {
    if (row < 1 || row > static_cast<int>(list.size())) return;
    uint16_t entry = static_cast<uint16_t>(row - 1);
    BackpackItemRecord& stack = list[entry];
    if (!StoreBuysItem(stack.Item) || stack.Count == 0) return;
    uint16_t n = stack.Count > 1 ? std::min(StoreAskQuantity(stack.Count), stack.Count) : 1;
    if (n == 0) return;
    AddCredits(static_cast<double>(n) * StoreItemValue(stack.Item, stack.Load));
    if (carried) CarriedWeight -= static_cast<int32_t>(n) * ItemWeightLoaded(stack.Item, stack.Load);
    stack.Count = static_cast<uint16_t>(stack.Count - n);
    if (stack.Count > 0) return;
    if (carried) RemoveBackpackEntry(entry);
    else RemoveLockerEntry(entry);
}

// On the BUY page any section is taken. On the SELL page only a source from SellBackpackSource to
// SellEquippedSource changes TerminalSelection, though the sell list is rebuilt either way.
void ChooseSection(uint8_t section) {
    ListFirstRow = 1;
    if (BuyTabActive) {
        TerminalSelection = section;
        BuildStoreList();
        return;
    }
    if (section >= SellBackpackSource && section <= SellEquippedSource) TerminalSelection = section;
    BuildWornItemSellList();
}

void ChoosePage(bool buy) {
    ListFirstRow = 1;
    BuyTabActive = buy;
    TerminalSelection = buy ? ArmorSection : SellBackpackSource;
    if (buy) BuildStoreList();
    else BuildWornItemSellList();
}

// Turns a shown row (counted from 1) into a list row, so shown row 3 with ListFirstRow 5 is row 7.
// On the SELL path, SellStoreRow checks the bounds per source.
void PressRow(int shown) {
    int row = shown - 1 + ListFirstRow;
    if (!BuyTabActive) {
        SellStoreRow(row);
        return;
    }
    if (row < 1 || row > TerminalRowCount || !TerminalRows.Holds(row)) return;
    BuyStoreItem(static_cast<uint8_t>(TerminalRows[row].Code), TerminalRows[row].Price);
}

}  // namespace

uint8_t StoreHotspotPage() { return BuyTabActive ? 0 : 1; }

void OpenStore() {
    TerminalSelection = AllSection;
    BuyTabActive = true;
    BuildStoreList();
    AdvertNumber = NewAdvertNumber();
    AdvertColour = NewAdvertColour();
}

void StepStoreAdvert(uint16_t& frameCounter) {
    if (++frameCounter < AdvertFrames) return;
    frameCounter = 0;
    uint8_t number = AdvertNumber, colour = AdvertColour;
    // Each do-while draws again until the value differs from the one shown, so every change is
    // visible.
    do AdvertNumber = NewAdvertNumber();
    while (AdvertNumber == number);
    do AdvertColour = NewAdvertColour();
    while (AdvertColour == colour);
}

int StoreSellListLength() {
    switch (TerminalSelection) {
    case SellEquippedSource: return TerminalRowCount;
    case SellLockerSource: return static_cast<int>(Locker.size());
    case SellBackpackSource: return static_cast<int>(Backpack.size());
    default: return 0;
    }
}

int StoreListLength() { return BuyTabActive ? TerminalRowCount : StoreSellListLength(); }
int StoreRowsShown() { return BuyTabActive ? StoreBuyRowsShown : StoreSellRowsShown; }

// Body armour and helmets take their own slot only while it is empty; otherwise they fall through
// to the general slots. Codes 151..250, apart from the PALLIX5000, try slots 5, 6, 4 and 3 first.
// Then slots 8 down to 3 are tried, and 0 means every tried slot is taken.
uint8_t StoreSlotFor(uint8_t item) {
    if (IsBodyArmourItem(item) && Empty(BodySlot)) return BodySlot;
    if (IsHelmetItem(item) && Empty(HeadSlot)) return HeadSlot;
    if (item >= 151 && item <= 250 && item != Pallix5000) {
        for (uint8_t s : {5, 6, 4, 3})
            if (Empty(s)) return s;
    }
    for (uint8_t s : {8, 7, 6, 5, 4, 3})
        if (Empty(s)) return s;
    return 0;
}

void BuyStoreItem(uint8_t item, int32_t price) {
    if (item == Pallix5000) {
        BuyPallix(price);
        return;
    }
    if (price > PlayerCredits) {
        SetTerminalStatus("INSUFFICIENT CREDITS");
        return;
    }
    Pay(price);
    uint8_t load = NewItemLoad(item);
    // The weight is counted at no load for a firearm with a clip, and at the item's default load
    // otherwise.
    CarriedWeight += ItemWeightLoaded(item, IsFirearmWithClip(item) ? 0 : DefaultItemLoad(item));
    if (uint8_t slot = StoreSlotFor(item)) Worn()[slot] = EquipRecord{item, load};
    else AddToBackpack(item, load);
}

void SellStoreRow(int row) {
    switch (TerminalSelection) {
    case SellEquippedSource: SellWorn(row); break;
    case SellLockerSource: SellStacked(Locker, row, false); break;
    case SellBackpackSource: SellStacked(Backpack, row, true); break;
    default: break;
    }
}

// The tests are separate ifs on one number. Tab hotspots 2 to AllSection + 1 give sections 1 to
// AllSection, so hotspot 2 is section 1. Row hotspots 21..33 give shown rows 1..13 on both pages,
// and PressRow ignores a BUY row past TerminalRowCount.
bool StorePress(uint8_t h) {
    if (h == QuitHotspot) return true;
    if (h >= StoreFirstTabHotspot && h <= StoreFirstTabHotspot + AllSection - 1) ChooseSection(h - 1);
    if (h == StoreBuyHotspot) ChoosePage(true);
    if (h == StoreSellHotspot) ChoosePage(false);
    if (h == StoreUpHotspot || h == StoreDownHotspot)
        ScrollList(h == StoreDownHotspot, StoreListLength(), StoreRowsShown());
    if (h > StoreRowHotspot && h <= StoreRowHotspot + StoreSellRowsShown) PressRow(h - StoreRowHotspot);
    return false;
}

void StoreWheel() {
    // The list's rectangle is columns 23..65, rows 11..27 on BUY, and columns 23..67, rows 11..39
    // on SELL.
    bool over = BuyTabActive ? MouseIn(23, 11, 65, 27) : MouseIn(23, 11, 67, 39);
    if (!over) return;
    if (KeyHeld[KeyWheelDown]) ScrollList(true, StoreListLength(), StoreRowsShown());
    if (KeyHeld[KeyWheelUp]) ScrollList(false, StoreListLength(), StoreRowsShown());
}
