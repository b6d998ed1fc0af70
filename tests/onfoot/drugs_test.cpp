// Using what the player holds: unloading a firearm into its clip, and the two
// drugs with their losses, their levels and an overdose.
#include <gtest/gtest.h>

#include "inventoryfixture.h"
#include "onfoot/combat.h"
#include "onfoot/drugs.h"
#include "onfoot/inventoryscreen.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/random.h"
#include "seedfinder.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/onfootobjects.h"

namespace {

class Drugs : public ::testing::Test {
protected:
    void SetUp() override {
        PutPlayerAloneOnBase(10, 10);
    }
    void TearDown() override { LeaveInventoryScene(); }

    // The carried slot clicked onto the action button (or the 'u' key).
    InventoryScreenRecord Use(uint8_t slot, bool unloadKey = false, int32_t* preview = nullptr) {
        CarriedWeight = static_cast<int32_t>(ComputeCarriedWeight());
        InventoryScreenRecord s = OpenInventoryScreen(0, 1, false);
        s.Selection = slot;
        s.Source = SlotOrGroundSource;
        MouseX = 5;
        MouseY = 3;
        s.Hover = InventoryHoverCode(s);
        if (preview) *preview = InventoryClickPreview(s, false);
        HandleInventoryClick(s, unloadKey, false);
        EXPECT_EQ(static_cast<int32_t>(ComputeCarriedWeight()), CarriedWeight);
        return s;
    }
};

TEST_F(Drugs, UnloadPutsTheRoundsIntoAClipInAFreeSlotOrOnTheGround) {
    Characters[0].Equipment[7] = {MachinePistol, 9};
    int32_t preview = 0;
    InventoryScreenRecord s = Use(7, false, &preview);
    EXPECT_EQ((EquipRecord{MachinePistol, 0}), Characters[0].Equipment[7]);
    EXPECT_EQ((EquipRecord{153, 9}), Characters[0].Equipment[8]);
    EXPECT_EQ(300, TimeUsed);
    EXPECT_EQ(300, preview);
    EXPECT_EQ(0, s.Selection);
    // Every slot full: the clip falls at his feet and he carries one clip less.
    SetUp();
    for (int slot = 3; slot <= 8; slot++) Characters[0].Equipment[slot] = {Knife, 0};
    Characters[0].Equipment[7] = {MachinePistol, 9};
    Use(7, true);
    ASSERT_EQ(1u, GroundObjects.size());
    EXPECT_EQ(153, GroundObjects[0].Item);
    EXPECT_EQ(0, Characters[0].Equipment[7].Load);
    // ...unless the ground table is full too: nothing, at no cost.
    SetUp();
    for (int slot = 3; slot <= 8; slot++) Characters[0].Equipment[slot] = {Knife, 0};
    Characters[0].Equipment[7] = {MachinePistol, 9};
    GroundObjects.assign(MaxGroundObjects, ObjectRecord{Knife, 0, 1, 1, OnTheBase, 0, false});
    Use(7, true);
    EXPECT_EQ(9, Characters[0].Equipment[7].Load);
    EXPECT_EQ(0, TimeUsed);
}

TEST_F(Drugs, TheUKeyOnAnythingElseOnlyEndsTheCarrying) {
    Characters[0].Equipment[8] = {Knife, 0};
    InventoryScreenRecord s = Use(8, true);
    EXPECT_EQ(0, s.Selection);
    EXPECT_EQ(Knife, Characters[0].Equipment[8].Item);
    EXPECT_EQ(0, TimeUsed);
}

TEST_F(Drugs, InjectAtNinetyLosesAThirdAndQuickens) {
    Characters[0].Health = 90;
    Characters[0].Equipment[8] = {LumericAmpule, 3};
    int32_t preview = 0;
    Use(8, false, &preview);
    EXPECT_EQ(60, Characters[0].Health);
    EXPECT_GE(PlayerQuickness, 100);
    EXPECT_LE(PlayerQuickness, 117);
    EXPECT_EQ(400, TimeUsed);
    EXPECT_EQ(400, preview);
    EXPECT_EQ(2, Characters[0].Equipment[8].Load);
    // The second dose at once: a third of 60 and a draw below 55.
    PlayerQuickness = 110;
    SeedForDraws([] { return Random(55) == 7; });
    Use(8);
    EXPECT_EQ(60 - 27, Characters[0].Health);
}

TEST_F(Drugs, SnortGivesTimeBackAndCostsHalfTheHealth) {
    Characters[0].Equipment[8] = {RefinedZephrane, 4};
    Use(8);
    EXPECT_EQ(62, Characters[0].Health);
    EXPECT_EQ(200 - 1500, TimeUsed);
    EXPECT_EQ(100, ZephraneLevel);
}

TEST_F(Drugs, AWeakBodyMayTakeTheWholeDoseAndTheScreenEnds) {
    struct {
        const char* Name;
        bool Overdose;
    } rows[] = {{"a draw of 11..49 kills", true}, {"a draw of 10 or less spares him", false}};
    for (const auto& row : rows) {
        SetUp();
        Characters[0].Health = 10;
        Characters[0].Equipment[8] = {LumericAmpule, 1};
        SeedForDraws([&] {
            Random(10 * 25 / 124);
            return (Random(50) > 10) == row.Overdose;
        });
        InventoryScreenRecord s = Use(8);
        EXPECT_EQ(row.Overdose ? 0 : 7, Characters[0].Health) << row.Name;
        EXPECT_EQ(row.Overdose, s.Leave) << row.Name;
        // The last dose: the ampule is gone and weighs nothing any more.
        EXPECT_EQ(0, Characters[0].Equipment[8].Item) << row.Name;
    }
}

}  // namespace
