// The store's presses: buying onto the body or into the backpack, selling
// from each source, the tabs, the scrolling and the advertisement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dealerfixture.h"
#include "onfoot/onfootworld.h"
#include "platform/input.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "storefixture.h"
#include "trade/storelists.h"
#include "trade/storeterminal.h"
#include "trade/terminalstate.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"

namespace {

// The count the fake quantity question hands back; SetUp does not reset it, so each test that
// sells a stack sets it before the press.
uint16_t QuantityAnswer = 0;
// The maximum last offered to the fake question; SetUp clears it to 0, so 0 afterwards means the
// store never asked.
uint16_t QuantityAsked = 0;
uint16_t FakeQuantity(uint16_t maximum) {
    QuantityAsked = maximum;
    return QuantityAnswer;
}

// Swaps the store's quantity question for FakeQuantity for the length of each test and puts the
// previous function back in TearDown.
struct StoreTerminal : StoreTest {
    // Captured when the fixture is constructed, before SetUp runs, so it holds the function in
    // place before the swap; the extra SetUp calls inside case loops do not overwrite it.
    uint16_t (*Saved)(uint16_t) = StoreAskQuantity;
    void SetUp() override {
        StoreTest::SetUp();
        StoreAskQuantity = FakeQuantity;
        QuantityAsked = 0;
    }
    void TearDown() override {
        StoreAskQuantity = Saved;
        StoreTest::TearDown();
    }
};

// Character 0's equipment, returned by reference so tests can both read and fill the slots.
EquipmentSlots& Worn() { return Characters[0].Equipment; }

// Which slots hold something: "12345678" with '.' for an empty slot.
std::string SlotMap() {
    std::string map;
    // Slot s gives the digit s when it holds an item: only slot 2 filled reads ".2......".
    for (uint8_t s = 1; s <= 8; s++) map += Worn()[s].Item ? static_cast<char>('0' + s) : '.';
    return map;
}

// The inverse of SlotMap: any character other than '.' puts a Knife with load 0 in that slot, and
// '.' clears it; the map needs eight characters.
void Fill(const std::string& map) {
    for (uint8_t s = 1; s <= 8; s++) Worn()[s] = map[s - 1] == '.' ? EquipRecord{} : EquipRecord{Knife, 0};
}

// Each case starts from a slot map, buys one item at its own price and names the slot and load
// expected, slot 0 meaning the backpack. The rows show the fallbacks: a vest whose own slot is
// taken goes to the right hand, then the left hand, then slot 6, and with all eight full into the
// backpack; ammunition 151 tries slot 5, then 6, while 155 goes to the backpack once slots 3 to 8
// are full, even with slots 1 and 2 empty.
TEST_F(StoreTerminal, ABoughtItemTakesTheSlotItsKindFitsElseTheBackpack) {
    struct Case {
        const char* Before;
        uint8_t Item;
        uint8_t Slot;  // 0: the backpack
        uint8_t Load;
    };
    const Case cases[] = {
        {"........", AramidVest, BodySlot, 100},
        {".2......", AramidVest, RightHandSlot, 100},
        {".2.....8", TitaniumVest, LeftHandSlot, 100},
        {".2....78", AramidVest, 6, 100},
        {"12345678", AramidVest, 0, 100},
        {"........", PlasteelHelmet, HeadSlot, 100},
        {"1.......", PlasteelHelmet, RightHandSlot, 100},
        {"........", 151, 5, 6},
        {"....5...", 151, 6, 6},
        {"....56..", 152, 4, 10},
        {"...456..", 153, 3, 12},
        {"..3456..", 154, RightHandSlot, 8},
        {"..345678", 155, 0, 4},
        {"........", HandGrenade, 5, 0},
        {"........", 206, 5, 0},
        {"........", AssaultRifle, RightHandSlot, 0},
        {".......8", LaserGun, LeftHandSlot, 0},
        {"......78", Knife, 6, 0},
        {"......78", PepperSpray, 6, 20},
        {".....678", StunRod, 5, 0},
        {"..345678", StunRod, 0, 0},
    };
    for (const Case& c : cases) {
        // A fresh SetUp per case restores the state the expectations rely on, including the 3500
        // credits the price is subtracted from below.
        SetUp();
        Fill(c.Before);
        BuyStoreItem(c.Item, ItemPrice(c.Item));
        // Labels every failure with the starting map and the item number.
        std::string where = std::string(c.Before) + " item " + std::to_string(c.Item);
        EXPECT_EQ("ITEM BOUGHT", TerminalStatusText) << where;
        EXPECT_DOUBLE_EQ(3500 - ItemPrice(c.Item), PlayerCredits) << where;
        if (c.Slot) {
            EXPECT_EQ((EquipRecord{c.Item, c.Load}), Worn()[c.Slot]) << where;
            EXPECT_TRUE(Backpack.empty()) << where;
        } else {
            // A backpack purchase must leave every slot as it was.
            EXPECT_EQ(c.Before, SlotMap()) << where;
            ASSERT_EQ(1u, Backpack.size()) << where;
            EXPECT_EQ(c.Item, Backpack[0].Item) << where;
            EXPECT_EQ(c.Load, Backpack[0].Load) << where;
        }
    }
}

// There is no SetUp between items: the weight is reset on each pass and only the increase is
// checked. The last line checks that a firearm's loaded weight at load 0 equals its plain weight,
// which is why buying the rifle adds just ItemWeight.
TEST_F(StoreTerminal, BuyingWeighsTheItemAndAFirearmWithoutItsClip) {
    const uint8_t items[] = {AramidVest, AssaultRifle, 151, Knife};
    for (uint8_t item : items) {
        CarriedWeight = 1000;
        BuyStoreItem(item, 10);
        EXPECT_EQ(1000 + ItemWeight(item), CarriedWeight) << "item " << int(item);
    }
    EXPECT_EQ(ItemWeight(AssaultRifle), ItemWeightLoaded(AssaultRifle, 0));
}

// Exactly 1000 credits buy a 1000 item and leave 0; the next buy at 100 then fails, with the
// status held for StatusMessageFrames frames.
TEST_F(StoreTerminal, CreditsDecideTheSaleToTheLastCredit) {
    PlayerCredits = 1000;
    BuyStoreItem(AramidVest, 1000);
    EXPECT_EQ("ITEM BOUGHT", TerminalStatusText);
    EXPECT_DOUBLE_EQ(0, PlayerCredits);
    BuyStoreItem(Knife, 100);
    EXPECT_EQ("INSUFFICIENT CREDITS", TerminalStatusText);
    EXPECT_EQ(StatusMessageFrames, TerminalStatusFrames);
    // The replaces force the first two characters to "1.", so only slots 3 to 8 are compared: they
    // must still be empty after the refused knife, whichever of slot 1 or 2 holds the vest.
    EXPECT_EQ("1.......", SlotMap().replace(0, 1, "1").replace(1, 1, ".")) << "nothing else changed";
    // The refused knife added no weight; only the vest's remains.
    EXPECT_EQ(0, CarriedWeight - ItemWeight(AramidVest));
}

// 2499 credits fall one short of 2500, and exactly 2500 buy it. A second purchase is refused
// without taking credits. The item never reaches a slot, the backpack or the carried weight.
TEST_F(StoreTerminal, ThePallixIsBoughtOnceAndNeverCarried) {
    PlayerCredits = 2499;
    BuyStoreItem(Pallix5000, 2500);
    EXPECT_EQ("INSUFFICIENT CREDITS", TerminalStatusText);
    EXPECT_FALSE(HasPallix5000);
    PlayerCredits = 2500;
    BuyStoreItem(Pallix5000, 2500);
    EXPECT_EQ("ITEM BOUGHT", TerminalStatusText);
    EXPECT_TRUE(HasPallix5000);
    EXPECT_DOUBLE_EQ(0, PlayerCredits);
    PlayerCredits = 5000;
    BuyStoreItem(Pallix5000, 2500);
    EXPECT_EQ("YOU ALREADY HAVE THE PALLIX5000", TerminalStatusText);
    EXPECT_DOUBLE_EQ(5000, PlayerCredits);
    EXPECT_EQ("........", SlotMap());
    EXPECT_TRUE(Backpack.empty());
    EXPECT_EQ(0, CarriedWeight);
}

// Row 2 of the equipped list is the rifle here: after the press only the vest's weight remains.
// The rifle at load 3 pays 256 and the vest at load 50 pays 250.
TEST_F(StoreTerminal, SellingAWornItemPaysItsRowAndEmptiesTheSlot) {
    Worn()[BodySlot] = {AramidVest, 50};
    Worn()[RightHandSlot] = {AssaultRifle, 3};
    // Set to the loaded weights so that the drop after each sale can be checked exactly.
    CarriedWeight = ItemWeight(AramidVest) + ItemWeightLoaded(AssaultRifle, 3);
    ShowSellSource(SellEquippedSource);
    // A row press returns false, unlike StorePress(1) at the end of the tabs test.
    ASSERT_TRUE(StorePress(StoreRowHotspot + 2) == false);
    EXPECT_DOUBLE_EQ(3500 + 256, PlayerCredits);
    EXPECT_EQ(".2......", SlotMap());
    EXPECT_EQ(ItemWeight(AramidVest), CarriedWeight);
    // After a sale the rows are rebuilt from the slots, so the vest is now row 1.
    EXPECT_EQ(std::vector<int>{BodySlot}, RowCodes()) << "the list is built again";
    StorePress(StoreRowHotspot + 1);
    EXPECT_DOUBLE_EQ(3500 + 256 + 250, PlayerCredits);
    EXPECT_EQ(0, CarriedWeight);
    // Selling the last worn item leaves an empty list.
    EXPECT_EQ(0, TerminalRowCount);
}

// A knife of count 1 takes entry 1, so row 2 is the stack of 151. A stack of more than one asks
// for the quantity with its count as the maximum and sells the answer, and an answer of 0 sells
// nothing; a single item sells without a question. Each unit pays 12 and, from the backpack only,
// takes 300 off the carried weight: selling 5 of 12 from the backpack gives 3560 credits, 98500
// weight and 7 left.
TEST_F(StoreTerminal, AStackSellsTheQuantityAskedFromTheBackpackOrTheLocker) {
    struct Case {
        bool Locker;
        uint16_t Count, Answer;
        uint16_t Left;  // 0: the entry is gone
    };
    const Case cases[] = {
        {false, 12, 0, 12}, {false, 12, 5, 7}, {false, 12, 12, 0}, {false, 1, 0, 0},
        {true, 12, 0, 12},  {true, 12, 5, 7},  {true, 12, 12, 0},  {true, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        auto& list = c.Locker ? Locker : Backpack;
        PutStack(list, Knife, 0, 1);
        PutStack(list, 151, 6, c.Count);
        CarriedWeight = 100000;
        ShowSellSource(c.Locker ? SellLockerSource : SellBackpackSource);
        QuantityAnswer = c.Answer;
        StorePress(StoreRowHotspot + 2);
        std::string where = std::string(c.Locker ? "locker" : "backpack") + " " + std::to_string(c.Count) + " sell " +
                            std::to_string(c.Answer);
        // A single item sells one whatever QuantityAnswer holds, since no question is asked.
        uint16_t sold = c.Count > 1 ? c.Answer : 1;
        EXPECT_EQ(c.Count > 1 ? c.Count : 0, QuantityAsked) << where;
        EXPECT_DOUBLE_EQ(3500 + 12.0 * sold, PlayerCredits) << where;
        EXPECT_EQ(c.Locker ? 100000 : 100000 - 300 * sold, CarriedWeight) << where;
        // A sold-out stack is removed, leaving only the knife entry.
        ASSERT_EQ(c.Left ? 2u : 1u, list.size()) << where;
        if (c.Left) {
            EXPECT_EQ(c.Left, list[1].Count) << where;
        }
        // The count globals must follow the vector's size.
        EXPECT_EQ(list.size(), c.Locker ? LockerCount : BackpackCount) << where;
    }
}

// Pressing a quest item's row in either source pays nothing and removes nothing, and even for the
// stack of 3 it asks no quantity.
TEST_F(StoreTerminal, AQuestItemInTheBackpackOrLockerIsNotBought) {
    PutStack(Backpack, FirstQuestItem, 0, 1);
    PutStack(Locker, LastQuestItem, 0, 3);
    ShowSellSource(SellBackpackSource);
    StorePress(StoreRowHotspot + 1);
    ShowSellSource(SellLockerSource);
    StorePress(StoreRowHotspot + 1);
    EXPECT_DOUBLE_EQ(3500, PlayerCredits);
    EXPECT_EQ(1u, Backpack.size());
    EXPECT_EQ(3, Locker[0].Count);
    EXPECT_EQ(0, QuantityAsked);
}

// While a quest runs, both buying and selling a worn item send a credits event; the value checked
// is a whole number though 1500.75 credits were held.
TEST_F(StoreTerminal, ARunningQuestHearsOfCreditsPaidAndWornItemsSold) {
    QuestRunning = true;
    LastQuestEvent = QuestEventRecord{};
    PlayerCredits = 1500.75;
    BuyStoreItem(AramidVest, 1000);
    EXPECT_EQ(QuestEventCredits, LastQuestEvent.Kind);
    EXPECT_EQ(1500, LastQuestEvent.Value);
    ShowSellSource(SellEquippedSource);
    StorePress(StoreRowHotspot + 1);
    EXPECT_EQ(QuestEventCredits, LastQuestEvent.Kind);
    EXPECT_EQ(500, LastQuestEvent.Value);
    // The backpack and the locker sell without a word to the quest.
    LastQuestEvent = QuestEventRecord{};
    PutStack(Backpack, Knife, 0, 1);
    ShowSellSource(SellBackpackSource);
    StorePress(StoreRowHotspot + 1);
    // Kind 0 means no event has been sent since the reset above.
    EXPECT_EQ(0, LastQuestEvent.Kind);
    QuestRunning = false;
}

// Tab hotspots are numbered from StoreFirstTabHotspot, one per section, so section s sits at
// StoreFirstTabHotspot + s - 1; four past ARMOR is AMMUNITION, which lists 151 to 155.
TEST_F(StoreTerminal, TabsSwitchPagesAndSections) {
    StorePress(StoreFirstTabHotspot + ArmorSection - 1 + 4);  // AMMUNITION
    EXPECT_EQ(AmmunitionSection, TerminalSelection);
    EXPECT_EQ((std::vector<int>{151, 152, 153, 154, 155}), RowCodes());
    // Switching to SELL selects the backpack source.
    StorePress(StoreSellHotspot);
    EXPECT_FALSE(BuyTabActive);
    EXPECT_EQ(SellBackpackSource, TerminalSelection);
    // The equipped list is built from the slots when its tab is pressed, so the knife placed just
    // before is its only row.
    Worn()[RightHandSlot] = {Knife, 0};
    StorePress(StoreFirstTabHotspot + SellEquippedSource - 1);
    EXPECT_EQ(SellEquippedSource, TerminalSelection);
    EXPECT_EQ(std::vector<int>{RightHandSlot}, RowCodes());
    StorePress(StoreFirstTabHotspot);  // ARMOR has no SELL tab: the source stays
    EXPECT_EQ(SellEquippedSource, TerminalSelection);
    // Returning to BUY resets to the ARMOR section with the list at its top.
    StorePress(StoreBuyHotspot);
    EXPECT_TRUE(BuyTabActive);
    EXPECT_EQ(ArmorSection, TerminalSelection);
    EXPECT_EQ(1, ListFirstRow);
    EXPECT_TRUE(StorePress(1));
}

// With 23 goods and 7 rows shown, the top row stops at 23 - 7 + 1 = 17 however many down presses
// are made.
TEST_F(StoreTerminal, ArrowsAndTheWheelScrollWithinTheList) {
    ShowBuySection(AllSection);  // 23 goods, 7 shown
    for (int i = 0; i < 30; i++) StorePress(StoreDownHotspot);
    EXPECT_EQ(17, ListFirstRow);
    // The wheel acts only with the mouse over the list: at column 40 it scrolls and at 66 it does
    // nothing. At the bottom, a wheel down leaves 17 and a wheel up moves one row.
    MouseAt(40, 20);
    KeyHeld[KeyWheelDown] = true;
    StoreWheel();
    EXPECT_EQ(17, ListFirstRow);
    KeyHeld[KeyWheelDown] = false;
    KeyHeld[KeyWheelUp] = true;
    StoreWheel();
    EXPECT_EQ(16, ListFirstRow);
    MouseAt(66, 20);  // right of the list
    StoreWheel();
    EXPECT_EQ(16, ListFirstRow);
    KeyHeld[KeyWheelUp] = false;
    // Up presses stop at row 1.
    for (int i = 0; i < 30; i++) StorePress(StoreUpHotspot);
    EXPECT_EQ(1, ListFirstRow);
}

// With 300 single entries whose loads cycle 0 to 6, the first shown row stops at 255 however far
// the list goes, by arrows and by wheel alike.
TEST_F(StoreTerminal, ALongLockerScrollsNoFurtherThanRow255) {
    for (int i = 0; i < 300; i++) PutStack(Locker, 151, static_cast<uint8_t>(i % 7), 1);
    ShowSellSource(SellLockerSource);
    for (int i = 0; i < 400; i++) StorePress(StoreDownHotspot);
    EXPECT_EQ(255, ListFirstRow);
    MouseAt(40, 20);
    KeyHeld[KeyWheelDown] = true;
    StoreWheel();
    KeyHeld[KeyWheelDown] = false;
    EXPECT_EQ(255, ListFirstRow);
    // Row 1 on screen is then entry 255, a count of 1, so it sells without a question and the
    // locker drops to 299.
    StorePress(StoreRowHotspot + 1);
    EXPECT_EQ(299u, Locker.size()) << "row 1 on screen is entry 255";
}

// With the seed fixed, 399 steps keep the panel and the 400th changes both its number and its
// colour, for 50 changes in a row. Panels run 1 to 16 and colours 3 to 9, leaving out 8.
TEST_F(StoreTerminal, TheAdvertChangesEvery400FramesToAnotherPanelAndColour) {
    SeedRandom(44);
    OpenStore();
    // The frame counter handed to each step, starting at 0 after OpenStore.
    uint16_t frames = 0;
    for (int change = 0; change < 50; change++) {
        uint8_t number = AdvertNumber, colour = AdvertColour;
        for (int f = 1; f < 400; f++) StepStoreAdvert(frames);
        EXPECT_EQ(number, AdvertNumber);
        StepStoreAdvert(frames);
        EXPECT_NE(number, AdvertNumber);
        EXPECT_NE(colour, AdvertColour);
        EXPECT_TRUE(AdvertNumber >= 1 && AdvertNumber <= 16);
        EXPECT_TRUE(AdvertColour >= 3 && AdvertColour <= 9 && AdvertColour != 8) << int(AdvertColour);
    }
}

}  // namespace
