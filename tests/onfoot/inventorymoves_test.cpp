// The moves of the inventory screen as one table: what lies in the slots, the
// backpack, the locker and on the ground before and after a click, the time it
// charges (which the preview beside the cursor must have shown), the quest
// events and whether the item stays on the cursor. After every row the carried
// weight is what the stores weigh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inventoryfixture.h"
#include "world/carrieditems.h"
#include "onfoot/combat.h"
#include "onfoot/groundobjects.h"
#include "onfoot/inventoryscreen.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "quests/questengine.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/questrecords.h"
#include "world/starmap.h"
#include "world/textlines.h"

namespace {

// One row's stores before the click. Slots pairs an equipment index with what goes there, and any
// slot not listed stays as the reset left it. Pack and Lock replace the whole backpack and locker.
struct StoresRecord {
    std::vector<std::pair<uint8_t, EquipRecord>> Slots = {};
    std::vector<BackpackItemRecord> Pack = {}, Lock = {};
    std::vector<EquipRecord> Ground = {};  // at the player's cell, in record order
};

// Cell is both the player's position and the place of every ground record Put adds, so Shown lists
// exactly those records.
constexpr uint8_t Cell = 10;
// QuantityAnswer is what the installed InventoryAskQuantity hook returns for any "How many?"
// prompt, whatever stack size is passed in. Each row sets it before the click.
uint16_t QuantityAnswer = 0;
uint16_t AnswerQuantity(uint16_t) { return QuantityAnswer; }

// Fills the ground table up to `records` entries with objects far from the player.
void FillGroundElsewhere(size_t records) {
    while (GroundObjects.size() < records) GroundObjects.push_back({Knife, 0, 50, 50, OnTheBase, NoShipTag, false});
    // Fillers lie at (50, 50), away from the player's cell, so they take table room but never show
    // in Shown. The count is kept equal to the vector's size, and a target at or below the current
    // size adds nothing.
    GroundObjectCount = static_cast<uint16_t>(GroundObjects.size());
}

// Writes a row's stores into the globals and keeps each count equal to its vector's size. Ground
// records go after any fillers. CarriedWeight is set from the stores, so the weight check after
// the click starts from a value that matches them.
void Put(const StoresRecord& s) {
    for (const auto& [slot, e] : s.Slots) Characters[0].Equipment[slot] = e;
    Backpack = s.Pack;
    BackpackCount = static_cast<uint16_t>(Backpack.size());
    Locker = s.Lock;
    LockerCount = static_cast<uint16_t>(Locker.size());
    // Each ground item goes to the player's cell on the base, keeping its load.
    for (const EquipRecord& e : s.Ground) GroundObjects.push_back({e.Item, e.Load, Cell, Cell, OnTheBase, NoShipTag, false});
    GroundObjectCount = static_cast<uint16_t>(GroundObjects.size());
    CarriedWeight = static_cast<int32_t>(ComputeCarriedWeight());
}

// One stack as item/load x count, with a trailing space, to match the expected strings.
std::string Stack(const BackpackItemRecord& b) {
    return std::to_string(b.Item) + "/" + std::to_string(b.Load) + "x" + std::to_string(b.Count) + " ";
}

// "7:53/12 | P 153/6x1 | L | G 153/12": slots, backpack, locker, the player's cell.
std::string Shown() {
    std::string t;
    for (int slot = 1; slot <= 8; slot++) {
        const EquipRecord& e = Characters[0].Equipment[slot];
        // Only non-empty slots 1 to 8 are listed, each as slot:item/load.
        if (e.Item != 0) t += std::to_string(slot) + ":" + std::to_string(e.Item) + "/" + std::to_string(e.Load) + " ";
    }
    t += "| P ";
    for (const BackpackItemRecord& b : Backpack) t += Stack(b);
    t += "| L ";
    for (const BackpackItemRecord& b : Locker) t += Stack(b);
    t += "| G ";
    for (const ObjectRecord& o : GroundObjects)
        if (o.Item != 0 && o.X == Cell && o.Y == Cell) t += std::to_string(o.Item) + "/" + std::to_string(o.Load) + " ";
    return t;
}

class InventoryMoves : public ::testing::Test {
protected:
    // Runs once per row as well as before the test body, so every row starts from the same scene,
    // quest state, 1000 credits and base name.
    void SetUp() override {
        PutPlayerAloneOnBase(Cell, Cell);
        QuestRunning = true;
        QuestEventsOffered = 0;
        // Empty quest records and a zero event count make each row's event total its own.
        QuestItems.Fill(QuestItemRecord{});
        CurrentBaseName = "Vega Port";
        PlayerCredits = 1000;
        // Routes every quantity prompt to AnswerQuantity, so no row waits for input.
        InventoryAskQuantity = AnswerQuantity;
        ClearKeys();
    }
    void TearDown() override {
        QuestRunning = false;
        // Restores the hook saved in AskQuantityDefault.
        InventoryAskQuantity = AskQuantityDefault;
        LeaveInventoryScene();
    }
    // Holds the hook's value from before any SetUp replaces it, so TearDown can put it back.
    static inline uint16_t (*AskQuantityDefault)(uint16_t) = InventoryAskQuantity;
};

// One click: the stores before, the carried item (Selection, 0 for none) and its Source, the page,
// the hover code clicked, Shift, the answer to a quantity prompt, the expected Shown text,
// TimeUsed, quest events, and whether the item stays on the cursor.
struct MoveRow {
    const char* Name;
    StoresRecord Before;
    uint16_t Selection;
    uint8_t Source;
    uint8_t Page;
    uint8_t Hover;
    bool Shift;
    uint16_t Quantity;
    std::string After;
    int Time;
    uint32_t Events;
    bool StillCarried;
    size_t GroundRecords = 0;  // other records filling the table first
};

// Slots and ground objects share one source code. In these rows, Selection 1 to 8 picks a slot and
// 21 is used for the ground object at the cell. Backpack and locker selections are 1-based indices
// into Pack or Lock.
constexpr uint8_t Slot = SlotOrGroundSource, Pack = InventoryBackpackSource, Lock = InventoryLockerSource;
// A row whose GroundRecords is Full fills the ground table before Put; Full - 2 leaves two free
// records.
constexpr size_t Full = MaxGroundObjects;

TEST_F(InventoryMoves, EveryDropByPageTargetAndSource) {
    // MachinePistol shows as item 53 in the expected strings, and clip12 is item 153 with load 12.
    // In the top-up rows, 10 + 2 reaches 12, so a clip of 5 keeps 3 and a clip of 2 is used up.
    const EquipRecord emptyM42{MachinePistol, 0}, clip12{153, 12};
    const MoveRow rows[] = {
        // Slots 3..8 from another slot.
        {"a full clip reloads the empty weapon of its kind", {{{7, emptyM42}, {8, clip12}}}, 8, Slot, 1, 7, false, 0,
         "7:53/12 | P | L | G ", 300, 0, false},
        {"with Shift the two slots change places", {{{7, emptyM42}, {8, clip12}}}, 8, Slot, 1, 7, true, 0,
         "7:153/12 8:53/0 | P | L | G ", 200, 0, false},
        {"a clip of 5 tops up one of 10 and keeps 3", {{{5, {153, 10}}, {8, {153, 5}}}}, 8, Slot, 1, 5, false, 0,
         "5:153/12 8:153/3 | P | L | G ", 400, 0, false},
        {"a clip of 2 poured into one of 10 is used up", {{{5, {153, 10}}, {8, {153, 2}}}}, 8, Slot, 1, 5, false, 0,
         "5:153/12 | P | L | G ", 400, 0, false},
        {"a helmet into an empty belt slot", {{{1, {11, 100}}}}, 1, Slot, 1, 5, false, 0, "5:11/100 | P | L | G ", 400, 0,
         false},
        {"a helmet onto another helmet swaps them", {{{1, {11, 100}}, {5, {11, 50}}}}, 1, Slot, 1, 5, false, 0,
         "1:11/50 5:11/100 | P | L | G ", 1000, 0, false},
        {"a helmet onto a pistol does nothing", {{{1, {11, 100}}, {5, {Pistol, 10}}}}, 1, Slot, 1, 5, false, 0,
         "1:11/100 5:52/10 | P | L | G ", 0, 0, false},
        {"a slot dropped on itself does nothing", {{{8, {Pistol, 10}}}}, 8, Slot, 1, 8, false, 0,
         "8:52/10 | P | L | G ", 0, 0, false},
        {"a pistol is no helmet", {{{8, {Pistol, 10}}}}, 8, Slot, 1, 1, false, 0, "8:52/10 | P | L | G ", 0, 0, false},
        {"a helmet from its slot into the other hand", {{{1, {11, 100}}}}, 1, Slot, 1, 7, false, 0,
         "7:11/100 | P | L | G ", 400, 0, false},
        {"a click beside the targets keeps it carried", {{{8, {Pistol, 10}}}}, 8, Slot, 1, 0, false, 0,
         "8:52/10 | P | L | G ", 0, 0, true},
        // Slots 1 and 2.
        {"armour from the ground onto worn armour: the old one to a free hand",
         {{{2, {AramidVest, 100}}}, {}, {}, {{TitaniumVest, 90}}}, 21, Slot, 1, 2, false, 0,
         "2:2/90 8:1/100 | P | L | G ", 100 + 750 + 1200, 1, false},
        {"armour from the backpack onto worn armour", {{{2, {AramidVest, 100}}}, {{TitaniumVest, 90, 1}}}, 1, Pack, 1, 2,
         false, 0, "2:2/90 8:1/100 | P | L | G ", 100 + 750 + 1500, 0, false},
        {"a helmet from the locker", {{}, {}, {{11, 100, 2}}}, 1, Lock, 1, 1, false, 0, "1:11/100 | P | L 11/100x1 | G ",
         800, 1, false},
        {"armour swapped between slot 2 and a belt slot", {{{2, {AramidVest, 100}}, {5, {TitaniumVest, 90}}}}, 5, Slot, 1,
         2, false, 0, "2:2/90 5:1/100 | P | L | G ", 750 + 1000, 0, false},
        {"no room for the worn armour: nothing moves and nothing is charged",
         {{{2, {AramidVest, 100}}, {3, {Knife, 0}}, {4, {Knife, 0}}, {5, {Knife, 0}}, {6, {Knife, 0}}, {7, {Knife, 0}},
           {8, {Knife, 0}}},
          {},
          {},
          {{TitaniumVest, 90}}},
         21, Slot, 1, 2, false, 0, "", 0, 0, false, Full - 1},
        // Slots 3..8 from the ground, the backpack and the locker.
        {"a clip from the ground reloads", {{{7, emptyM42}}, {}, {}, {clip12}}, 21, Slot, 1, 7, false, 0,
         "7:53/12 | P | L | G ", 500, 0, false},
        {"a knife from the ground onto the pistol hand: the pistol moves over", {{{8, {Pistol, 10}}}, {}, {}, {{Knife, 0}}},
         21, Slot, 1, 8, false, 0, "7:52/10 8:101/0 | P | L | G ", 100 + 200, 1, false},
        {"a knife from the ground into an empty hand", {{}, {}, {}, {{Knife, 0}}}, 21, Slot, 1, 8, false, 0,
         "8:101/0 | P | L | G ", 200, 1, false},
        {"a clip of 8 from the backpack onto one of 10: 6 go back", {{{5, {153, 10}}}, {{153, 8, 2}}}, 1, Pack, 1, 5, false,
         0, "5:153/12 | P 153/8x1 153/6x1 | L | G ", 900, 0, false},
        {"a clip of 2 from the backpack poured whole", {{{5, {153, 10}}}, {{153, 2, 1}}}, 1, Pack, 1, 5, false, 0,
         "5:153/12 | P | L | G ", 900, 0, false},
        {"a clip from the backpack reloads", {{{7, emptyM42}}, {{153, 12, 3}}}, 1, Pack, 1, 7, false, 0,
         "7:53/12 | P 153/12x2 | L | G ", 800, 0, false},
        {"a knife from the backpack onto the pistol hand", {{{8, {Pistol, 10}}}, {{Knife, 0, 1}}}, 1, Pack, 1, 8, false, 0,
         "7:52/10 8:101/0 | P | L | G ", 100 + 500, 0, false},
        {"one item of a stack into an empty slot", {{}, {{Knife, 0, 3}}}, 1, Pack, 1, 6, false, 0,
         "6:101/0 | P 101/0x2 | L | G ", 500, 0, false},
        {"a pistol from the locker into a hand", {{}, {}, {{Pistol, 10, 1}}}, 1, Lock, 1, 8, false, 0,
         "8:52/10 | P | L | G ", 200, 1, false},
        {"a clip from the locker reloads", {{{7, emptyM42}}, {}, {{153, 12, 1}}}, 1, Lock, 1, 7, false, 0,
         "7:53/12 | P | L | G ", 500, 1, false},
        {"a clip of 8 from the locker onto one of 10: 6 go back to the locker", {{{5, {153, 10}}}, {}, {{153, 8, 1}}}, 1, Lock,
         1, 5, false, 0, "5:153/12 | P | L 153/6x1 | G ", 600, 1, false},
        // The ground box.
        {"a pistol onto the ground", {{{8, {Pistol, 10}}}}, 8, Slot, 1, 9, false, 0, "| P | L | G 52/10 ", 100, 1, false},
        {"a helmet onto the ground", {{{1, {11, 100}}}}, 1, Slot, 1, 9, false, 0, "| P | L | G 11/100 ", 400, 1, false},
        {"nothing goes down on a full ground table", {{{8, {Pistol, 10}}}}, 8, Slot, 1, 9, false, 0,
         "8:52/10 | P | L | G ", 0, 0, false, Full},
        {"3 of 5 with two free records: two go down, one charge", {{}, {{152, 10, 5}}}, 1, Pack, 1, 9, false, 3,
         "| P 152/10x3 | L | G 152/10 152/10 ", 500, 2, false, Full - 2},
        {"a quantity of 0 on the ground box moves nothing and ends the carrying", {{}, {{152, 10, 5}}}, 1, Pack, 1, 9, false,
         0, "| P 152/10x5 | L | G ", 0, 0, false},
        {"locker items go down without a word to the quest", {{}, {}, {{Knife, 0, 2}}}, 1, Lock, 1, 9, false, 2,
         "| P | L | G 101/0 101/0 ", 500, 0, false},
        {"a ground object on the ground box stays", {{}, {}, {}, {{Knife, 0}}}, 21, Slot, 1, 9, false, 0,
         "| P | L | G 101/0 ", 0, 0, false},
        // The tabs of page 1.
        {"a ground object onto the BACKPACK tab", {{}, {}, {}, {{Pistol, 10}}}, 21, Slot, 1, 102, false, 0,
         "| P 52/10x1 | L | G ", 200, 1, false},
        {"body armour onto the BACKPACK tab", {{{2, {AramidVest, 100}}}}, 2, Slot, 1, 102, false, 0,
         "| P 1/100x1 | L | G ", 750, 0, false},
        {"2 of 3 ampules from the locker onto the BACKPACK tab, free of time", {{}, {}, {{204, 3, 3}}}, 1, Lock, 1, 102, false,
         2, "| P 204/3x2 | L 204/3x1 | G ", 0, 2, false},
        {"a quantity of 0 on the BACKPACK tab keeps the item carried", {{}, {}, {{204, 3, 3}}}, 1, Lock, 1, 102, false, 0,
         "| P | L 204/3x3 | G ", 0, 0, true},
        {"a backpack item on the BACKPACK tab stays", {{}, {{Knife, 0, 1}}}, 1, Pack, 1, 102, false, 0,
         "| P 101/0x1 | L | G ", 0, 0, false},
        {"a ground object onto the LOCKER tab", {{}, {}, {}, {{Pistol, 10}}}, 21, Slot, 1, 103, false, 0,
         "| P | L 52/10x1 | G ", 200, 1, false},
        {"a belt slot onto the LOCKER tab", {{{5, {Pistol, 10}}}}, 5, Slot, 1, 103, false, 0, "| P | L 52/10x1 | G ", 100,
         0, false},
        {"the backpack's ampules onto the LOCKER tab, free of time", {{}, {{204, 3, 2}}}, 1, Pack, 1, 103, false, 2,
         "| P | L 204/3x2 | G ", 0, 2, false},
        {"a quantity of 0 on the LOCKER tab keeps it carried", {{}, {{204, 3, 2}}}, 1, Pack, 1, 103, false, 0,
         "| P 204/3x2 | L | G ", 0, 0, true},
        // Page 2.
        {"page 2: a ground object into the backpack box", {{}, {}, {}, {{Pistol, 10}}}, 21, Slot, 2, 51, false, 0,
         "| P 52/10x1 | L | G ", 200, 1, false},
        {"page 2: a ground object onto the LOCKER tab, no event", {{}, {}, {}, {{Pistol, 10}}}, 21, Slot, 2, 103, false, 0,
         "| P | L 52/10x1 | G ", 200, 0, false},
        {"page 2: backpack items onto the LOCKER tab cost 200 once", {{}, {{204, 3, 4}}}, 1, Pack, 2, 103, false, 3,
         "| P 204/3x1 | L 204/3x3 | G ", 200, 3, false},
        {"page 2: a quantity of 0 still ends the carrying", {{}, {{204, 3, 4}}}, 1, Pack, 2, 103, false, 0,
         "| P 204/3x4 | L | G ", 0, 0, false},
        {"page 2: a backpack item onto the ground", {{}, {{Knife, 0, 1}}}, 1, Pack, 2, 9, false, 0, "| P | L | G 101/0 ",
         500, 1, false},
        {"page 2: a click on nothing keeps it carried", {{}, {{Knife, 0, 1}}}, 1, Pack, 2, 0, false, 0,
         "| P 101/0x1 | L | G ", 0, 0, true},
        {"page 2: the EQUIPPED tab keeps it carried", {{}, {{Knife, 0, 1}}}, 1, Pack, 2, 101, false, 0,
         "| P 101/0x1 | L | G ", 0, 0, true},
        // Page 3.
        {"page 3: locker items onto the BACKPACK tab cost 200 once", {{}, {}, {{Knife, 0, 3}}}, 1, Lock, 3, 102, false, 3,
         "| P 101/0x3 | L | G ", 200, 3, false},
        {"page 3: any other click ends the carrying", {{}, {}, {{Knife, 0, 3}}}, 1, Lock, 3, 55, false, 0,
         "| P | L 101/0x3 | G ", 0, 0, false},
    };
    // Each row runs the preview and then the click on a fresh scene, then checks the stores, time,
    // preview, events, carrying and weight.
    for (const MoveRow& row : rows) {
        // TEST_F ran SetUp only once, so it is called again here to undo what the previous row
        // moved.
        SetUp();
        // Fillers go in before Put, so a row's own ground items take the last free records. With
        // Full - 1, the ground vest in the no-room row takes the last record, leaving nowhere to
        // drop the worn armour while the knives fill slots 3 to 8.
        FillGroundElsewhere(row.GroundRecords);
        Put(row.Before);
        // The third argument is true in every row; the hover test ties it to the LOCKER tab being
        // offered.
        InventoryScreenRecord s = OpenInventoryScreen(0, row.Page, true);
        // Selection, Source and Hover are set directly instead of by an earlier click, so each row
        // exercises the drop alone.
        s.Selection = row.Selection;
        s.Source = row.Source;
        s.Hover = row.Hover;
        // Hover codes 51 to 67 are backpack and locker rows. For them the mouse sits at (20, 12);
        // for every other code it sits at (78, 33).
        MouseX = row.Hover >= 51 && row.Hover <= 67 ? 20 : 78;
        MouseY = row.Hover >= 51 && row.Hover <= 67 ? 12 : 33;
        QuantityAnswer = row.Quantity;
        // Taken before the preview, so both the preview and an unchanged row can be compared with
        // it.
        std::string unchanged = Shown();
        int32_t preview = InventoryClickPreview(s, row.Shift);
        // The preview must price the click without moving anything.
        EXPECT_EQ(unchanged, Shown()) << row.Name << ": the preview moved something";
        HandleInventoryClick(s, false, row.Shift);
        // An empty After, used by the row with no room for the worn armour, means the stores must
        // equal their state before the click.
        std::string after = row.After.empty() ? unchanged : row.After;  // empty: nothing moves
        EXPECT_EQ(after, Shown()) << row.Name;
        EXPECT_EQ(row.Time, TimeUsed) << row.Name;
        // The preview prices a stack as if all of it moved; a "How many?" answered 0 charges nothing.
        bool cancelled = row.Source != Slot && row.Quantity == 0 && row.Before.Pack.size() + row.Before.Lock.size() > 0 &&
                         (row.Source == Pack ? row.Before.Pack : row.Before.Lock)[row.Selection - 1].Count > 1;
        // Example: "a quantity of 0 on the ground box" selects a backpack stack of 5, answers 0
        // and is charged 0, so its preview is not compared. A stack of 1 answered 0 is still
        // compared.
        if (!cancelled) {
            EXPECT_EQ(TimeUsed, preview) << row.Name << ": the preview differs from the charge";
        }
        // QuestEventsOffered counts up from the zero SetUp gave it, so it holds this row's events
        // only.
        EXPECT_EQ(row.Events, QuestEventsOffered) << row.Name;
        // A nonzero Selection after the click means the item is still on the cursor.
        EXPECT_EQ(row.StillCarried, s.Selection != 0) << row.Name;
        // After every row, the carried weight the game keeps must equal one computed afresh from
        // the stores.
        EXPECT_EQ(static_cast<int32_t>(ComputeCarriedWeight()), CarriedWeight) << row.Name;
    }
    // A final SetUp clears the last row's stores and quest state before TearDown.
    SetUp();
}

TEST_F(InventoryMoves, PreviewAndChargeAgreeAtAnotherSpeedAndUnderTheDrug) {
    // Speed, Stunned and PlayerQuickness differ from the fixture's values. The expected sum still
    // passes 0 as ActionTime's third argument, so the charge must equal what ActionTime gives at
    // speed 37 with that 0.
    Characters[0].Speed = 37;
    Characters[0].Stunned = 40;
    PlayerQuickness = 110;
    // The table's armour row: a ground vest onto worn armour, charged in three steps.
    Put({{{2, {AramidVest, 100}}}, {}, {}, {{TitaniumVest, 90}}});
    InventoryScreenRecord s = OpenInventoryScreen(0, 1, false);
    s.Selection = 21;
    s.Source = Slot;
    s.Hover = 2;
    int32_t preview = InventoryClickPreview(s, false);
    HandleInventoryClick(s, false, false);
    // Each of the three base costs from the table's 100 + 750 + 1200 goes through ActionTime
    // separately, and the results are summed.
    uint16_t sum = ActionTime(100, 37, 0) + ActionTime(750, 37, 0) + ActionTime(1200, 37, 0);
    EXPECT_EQ(sum, TimeUsed);
    EXPECT_EQ(preview, TimeUsed);
}

// The bulk buttons: where the mouse presses them, what moves, what it costs.
TEST_F(InventoryMoves, BulkButtonsMoveEverythingTheyCan) {
    // Bulk rows give a mouse cell instead of a hover code, so the buttons are found through
    // InventoryHoverCode.
    struct {
        const char* Name;
        StoresRecord Before;
        uint8_t Page;
        int X, Y;
        std::string After;
        int Time;
        uint32_t Events;
        size_t GroundRecords;
    } rows[] = {
        {"ground TAKE ALL: credits to the account, the rest to the backpack",
         {{}, {}, {}, {{Pistol, 10}, {CreditsItem, 15}, {255, 0}, {Knife, 0}}}, 1, 70, 39,
         "| P 52/10x1 101/0x1 | L | G 255/0 ", 600, 3, 0},
        {"DROP ALL puts every item down", {{}, {{Knife, 0, 2}, {204, 3, 1}}}, 2, 10, 37, "| P | L | G 101/0 101/0 204/3 ", 500,
         3, 0},
        {"DROP ALL with two free records keeps the rest in the backpack", {{}, {{Knife, 0, 2}, {204, 3, 1}}}, 2, 10, 37,
         "| P 204/3x1 | L | G 101/0 101/0 ", 500, 2, Full - 2},
        {"MOVE ALL TO LOCKER: 200 a stack", {{}, {{Knife, 0, 2}, {204, 3, 1}}, {{Knife, 0, 1}}}, 2, 20, 37,
         "| P | L 101/0x3 204/3x1 | G ", 400, 3, 0},
        {"locker TAKE ALL: 200 a stack", {{}, {}, {{Knife, 0, 2}, {204, 3, 1}}}, 3, 10, 45, "| P 101/0x2 204/3x1 | L | G ",
         400, 3, 0},
        {"DROP ALL of an empty backpack does nothing", {}, 2, 10, 37, "| P | L | G ", 0, 0, 0},
    };
    // Worked example: ground TAKE ALL at (70, 39) adds the 15 credits, moves the pistol and knife
    // to the backpack, leaves item 255 on the ground and counts 3 events. MOVE ALL TO LOCKER
    // merges the two knives with the locker's one into a stack of 3 and charges 200 for each of
    // the two stacks.
    for (const auto& row : rows) {
        SetUp();
        FillGroundElsewhere(row.GroundRecords);
        Put(row.Before);
        InventoryScreenRecord s = OpenInventoryScreen(0, row.Page, true);
        MouseX = row.X;
        MouseY = row.Y;
        // The hover code comes from the mouse cell, so a button in the wrong place shows up as a
        // wrong move.
        s.Hover = InventoryHoverCode(s);
        int32_t preview = InventoryClickPreview(s, false);
        HandleInventoryClick(s, false, false);
        EXPECT_EQ(row.After, Shown()) << row.Name;
        EXPECT_EQ(row.Time, TimeUsed) << row.Name;
        // The preview must match the charge here too, including 0 for an empty backpack.
        EXPECT_EQ(preview, TimeUsed) << row.Name;
        EXPECT_EQ(row.Events, QuestEventsOffered) << row.Name;
        EXPECT_EQ(static_cast<int32_t>(ComputeCarriedWeight()), CarriedWeight) << row.Name;
    }
    // A final SetUp clears the last row's stores and quest state before TearDown.
    SetUp();
}

// Clicking a ground line of credits takes them straight to the account and leaves nothing on the
// cursor.
TEST_F(InventoryMoves, CreditsOnTheGroundAreTakenAtOnceWithTheOldBalanceTold) {
    Put({{}, {}, {}, {{CreditsItem, 15}}});
    InventoryScreenRecord s = OpenInventoryScreen(0, 1, false);
    // (6, 43) lies on the first ground line, code 10, as the hover test also finds.
    MouseX = 6;
    MouseY = 43;
    s.Hover = InventoryHoverCode(s);
    ASSERT_EQ(10, s.Hover);
    EXPECT_EQ(200, InventoryClickPreview(s, false));
    HandleInventoryClick(s, false, false);
    // The credits item with load 15 adds 1500 to the 1000 SetUp gave.
    EXPECT_EQ(2500, PlayerCredits);
    EXPECT_EQ(18, LastQuestEvent.Kind);
    // The quest event carries the balance from before the credit.
    EXPECT_EQ(1000, LastQuestEvent.Value);
    EXPECT_EQ(0, s.Selection);
    EXPECT_EQ("| P | L | G ", Shown());
    EXPECT_EQ(200, TimeUsed);
}

// Wherever a quest item ends up, its state says so: carried, locker, the
// ground of a base (with the place) or aboard a ship.
TEST_F(InventoryMoves, QuestItemsRecordWhereEveryMoveLeavesThem) {
    QuestItems[1].Name = "Data Chip";
    // chip is the first quest item, and QuestItems[1] is the record checked for it; Shown prints
    // it as 251.
    const uint8_t chip = FirstQuestItem;
    struct {
        const char* Name;
        StoresRecord Before;
        uint16_t Selection;
        uint8_t Source, Page, Hover;
        bool Aboard;
        uint8_t State;
    } rows[] = {
        {"slot to the locker", {{{8, {chip, 0}}}}, 8, Slot, 1, 103, false, 5},
        {"locker to a slot", {{}, {}, {{chip, 0, 1}}}, 1, Lock, 1, 8, false, 1},
        {"locker to the ground", {{}, {}, {{chip, 0, 1}}}, 1, Lock, 1, 9, false, 3},
        {"backpack to the ground of a base", {{}, {{chip, 0, 1}}}, 1, Pack, 2, 9, false, 3},
        {"backpack to the floor of a ship", {{}, {{chip, 0, 1}}}, 1, Pack, 2, 9, true, 0},
        {"ground to the backpack", {{}, {}, {}, {{chip, 0}}}, 21, Slot, 1, 102, false, 1},
        {"ground to the locker", {{}, {}, {}, {{chip, 0}}}, 21, Slot, 1, 103, false, 5},
    };
    for (const auto& row : rows) {
        SetUp();
        // SetUp fills QuestItems with empty records, so the name is set again for each row.
        QuestItems[1].Name = "Data Chip";
        // 2 matches no expected state, so a move that leaves the location alone fails.
        QuestItems[1].Location = 2;
        // Aboard rows set PlayerOnFoot and tag the ground records with PlayerShipPlace; a drop
        // there is expected to record state 0.
        PlayerOnFoot = row.Aboard;
        Put(row.Before);
        // Runs after Put, which tags every ground record OnTheBase.
        for (ObjectRecord& o : GroundObjects) o.ShipIndex = row.Aboard ? PlayerShipPlace : OnTheBase;
        InventoryScreenRecord s = OpenInventoryScreen(0, row.Page, true);
        s.Selection = row.Selection;
        s.Source = row.Source;
        s.Hover = row.Hover;
        MouseX = 78;
        MouseY = 33;
        // Any quantity prompt takes one item.
        QuantityAnswer = 1;
        HandleInventoryClick(s, false, false);
        EXPECT_EQ(row.State, QuestItems[1].Location) << row.Name;
        // States 3 and 5, the base ground and the locker in the row names, also record the place:
        // the base name in capitals and the cell.
        if (row.State == 3 || row.State == 5) {
            EXPECT_EQ("VEGA PORT", QuestItems[1].LocationName) << row.Name;
            EXPECT_EQ(Cell, QuestItems[1].X) << row.Name;
        }
    }
    // Dropped and picked up again with TAKE ALL: carried, so no landing puts it back.
    SetUp();
    QuestItems[1].Name = "Data Chip";
    Put({{}, {{chip, 0, 1}}});
    InventoryScreenRecord s = OpenInventoryScreen(0, 2, false);
    s.Selection = 1;
    s.Source = Pack;
    s.Hover = 9;
    // Dropped from the backpack on page 2 onto the ground box, giving state 3.
    HandleInventoryClick(s, false, false);
    ASSERT_EQ(3, QuestItems[1].Location);
    // InventoryHoverCode reads (70, 40) as the TAKE ALL button; taking the chip back records it as
    // carried, state 1.
    MouseX = 70;
    MouseY = 40;
    s.Hover = InventoryHoverCode(s);
    HandleInventoryClick(s, false, false);
    EXPECT_EQ(1, QuestItems[1].Location);
    EXPECT_EQ("| P 251/0x1 | L | G ", Shown());
}

}  // namespace
