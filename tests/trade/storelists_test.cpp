// The store's lists: its goods by section, and what it pays for what the
// player wears, carries and keeps.
#include <gtest/gtest.h>

#include <vector>

#include "storefixture.h"
#include "trade/storelists.h"
#include "world/characters.h"
#include "world/items.h"
#include "world/onfootobjects.h"

namespace {

using StoreLists = StoreTest;

// Each section lists its codes in a fixed order; All is sections 1 to 6 joined in turn (4 + 4 + 4
// + 3 + 5 + 3 = 23 codes), and 0 and 8, outside 1..7, list nothing.
TEST_F(StoreLists, SectionsListTheirGoodsInOrderAndAllListsThemAll) {
    struct Case {
        uint8_t Section;
        std::vector<int> Codes;
    };
    const std::vector<int> all = {1, 2, 3, 11, 101, 102, 103, 110, 99, 52, 53, 54, 100, 51, 55,
                                  151, 152, 153, 154, 155, 201, 202, 206};
    const Case cases[] = {
        {1, {1, 2, 3, 11}},
        {2, {101, 102, 103, 110}},
        {3, {99, 52, 53, 54}},
        {4, {100, 51, 55}},
        {5, {151, 152, 153, 154, 155}},
        {6, {201, 202, 206}},
        {7, all},
        {0, {}},
        {8, {}},
    };
    for (const Case& c : cases) {
        ShowBuySection(c.Section);
        EXPECT_EQ(c.Codes, RowCodes()) << "section " << int(c.Section);
    }
    // Rebuilt on All after the empty cases so the first and last rows can be read: row 1 is the
    // vest at its full price of 1000, and row 23 is the last code of section 6.
    ShowBuySection(AllSection);
    EXPECT_EQ(23, TerminalRowCount);
    EXPECT_EQ("Aramid Vest", TerminalRows[1].Text);
    EXPECT_EQ(1000, TerminalRows[1].Price);
    EXPECT_EQ("ElectroCuffs", TerminalRows[23].Text);
}

TEST_F(StoreLists, AnItemFetchesHalfItsPriceByWhatIsLeftOfIt) {
    struct Case {
        uint8_t Item, Load;
        uint16_t Value;
    };
    // The vest fetches 500 scaled by its load as a percentage, so 33 gives 165. A firearm adds the
    // share of a full clip its rounds fill to half its price: 3 of 6 rounds of a 12-credit clip
    // gives 250 + 6 = 256. The laser gun's 175 ignores its load, and quest items fetch nothing.
    const Case cases[] = {
        {AramidVest, 100, 500},
        {AramidVest, 50, 250},
        {AramidVest, 33, 165},
        {TitaniumVest, 0, 0},
        {PlasteelHelmet, 99, 396},
        {AssaultRifle, 3, 256},   // 250 for the rifle, 3 of 6 rounds of a clip worth 12
        {AssaultRifle, 0, 250},
        {AssaultRifle, 6, 262},
        {Pistol, 5, 156},         // 150 and 5 of 10 rounds of 12
        {LaserGun, 0, 175},
        {LaserGun, 200, 175},
        {LaserRifle, 9, 300},
        {151, 6, 12},
        {151, 3, 6},
        {153, 5, 8},              // trunc(5 / 12 x 20)
        {PepperSpray, 10, 62},    // trunc(10 / 20 x 125)
        {LumericAmpule, 1, 666},  // trunc(1 / 3 x 2000)
        {Knife, 0, 50},
        {HandGrenade, 3, 100},
        {FirstQuestItem, 0, 0},
        {LastQuestItem, 9, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Value, StoreItemValue(c.Item, c.Load)) << "item " << int(c.Item) << " load " << int(c.Load);
}

// Item 60's clip code has a full load of 0, so its 5 rounds add nothing and half the price is all
// that remains.
TEST_F(StoreLists, AFirearmOutsideTheCatalogueCountsItsRoundsForNothing) {
    // A damaged save's firearm 60..75 has a clip code with no full load.
    ASSERT_EQ(0, DefaultItemLoad(60 + ClipOffset));
    EXPECT_EQ(ItemPrice(60) / 2, StoreItemValue(60, 5));
}

// Rows are keyed by slot number and follow slot order, not the order of filling, and their prices
// match StoreItemValue: 250, 12 and 256. Worn items do not show under the backpack or locker
// sources.
TEST_F(StoreLists, TheWornListOffersEachFilledSlotInSlotOrder) {
    EquipmentSlots& worn = Characters[0].Equipment;
    ShowSellSource(SellEquippedSource);
    EXPECT_EQ(0, TerminalRowCount) << "a player wearing nothing";
    worn[RightHandSlot] = {AssaultRifle, 3};
    worn[BodySlot] = {AramidVest, 50};
    worn[5] = {151, 6};
    ShowSellSource(SellEquippedSource);
    ASSERT_EQ((std::vector<int>{BodySlot, 5, RightHandSlot}), RowCodes());
    EXPECT_EQ(ItemLabel(false, AramidVest, 50), TerminalRows[1].Text);
    EXPECT_EQ(250, TerminalRows[1].Price);
    EXPECT_EQ(12, TerminalRows[2].Price);
    EXPECT_EQ(256, TerminalRows[3].Price);
    for (uint8_t source : {SellBackpackSource, SellLockerSource}) {
        ShowSellSource(source);
        EXPECT_EQ(0, TerminalRowCount) << "source " << int(source);
    }
}

// The quest item in the left hand is skipped, so only the knife's row is left.
TEST_F(StoreLists, AWornQuestItemHasNoRow) {
    Characters[0].Equipment[LeftHandSlot] = {FirstQuestItem, 0};
    Characters[0].Equipment[RightHandSlot] = {Knife, 0};
    ShowSellSource(SellEquippedSource);
    EXPECT_EQ(std::vector<int>{RightHandSlot}, RowCodes());
}

}  // namespace
