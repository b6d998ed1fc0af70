// The quest's own items moved by trigger results: where each copy ends, the
// events heard in their order and the weight the player then carries.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/random.h"
#include "quests/questengine.h"
#include "quests/questhooks.h"
#include "quests/questresults.h"
#include "quests/questtables.h"
#include "world/carrieditems.h"
#include "world/characters.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/questrecords.h"

namespace {

// Each event record the trace hook passes lands here in the order heard; SetUp clears it, so a
// case sees only the events its own result raised.
std::vector<QuestEventRecord> Heard;

// The tests treat quest slot k as item 250 + k: slot 1 is Tusk (251), slot 2 is Relic (252), and
// the dispatch test expects slot 3's item in a hand as 253.
constexpr uint8_t Tusk = 251, Relic = 252;
constexpr uint16_t TuskGrams = 400, RelicGrams = 1500;
// Items pushed out of full hands must land on these cells, the player's for the player and the
// guard's for the guard.
constexpr uint8_t PlayerCellX = 20, PlayerCellY = 30, GuardCellX = 40, GuardCellY = 12;

// Marks a map character present and named, leaving the position to the caller; the cases name
// people in capitals, as "ORLA VENN" reaches Orla Venn.
void Person(int i, const std::string& first, const std::string& last) {
    Characters[i].Present = true;
    Characters[i].FirstName = first;
    Characters[i].LastName = last;
}

// A player at (20, 30) on the base, a guard "Orla Venn" at (40, 12), the
// quest's items Tusk (slot 1, 400 g) and Relic (slot 2, 1500 g), nothing placed.
struct QuestItemsTest : ::testing::Test {
    // Copied when the fixture is built, before SetUp runs, and put back in TearDown, so a change a
    // result makes to the hooks does not reach later tests.
    QuestHookRecord SavedHooks = QuestHooks;
    // The table test calls TearDown and then SetUp again before each case, so every case starts
    // from this same world.
    void SetUp() override {
        ClearSceneTables();
        ClearQuestTables();
        QuestRunning = true;
        Heard.clear();
        // The hook captures nothing and writes to the namespace vector, which is why Heard lives
        // outside the fixture.
        QuestEventTraceHook = [](const QuestEventRecord& e) { Heard.push_back(e); };
        // Index 0 is the player, 1 the guard, and 2 stays blank but allocated so a test can name a
        // second person there.
        Characters.assign(3, CharacterRecord{});
        CharacterCount = 3;
        Person(0, "Jon", "Tarr");
        Characters[0].X = PlayerCellX;
        Characters[0].Y = PlayerCellY;
        Person(1, "Orla", "Venn");
        Characters[1].X = GuardCellX;
        Characters[1].Y = GuardCellY;
        ClearOnFootLists();
        // Expected weights are a fresh recount: for example, a case sets 800 for two backpack
        // Tusks, recreates slot 1 at 10 g, and expects 2 × 10 = 20, not 800 adjusted.
        CarriedWeight = 0;
        // Name and weight are set, and location 0 means nowhere placed, which is what the first
        // case checks for a newly created slot.
        QuestItems[1] = {"Tusk", TuskGrams, 0, "", 0, 0};
        QuestItems[2] = {"Relic", RelicGrams, 0, "", 0, 0};
        // A fixed seed makes every slot drawn at random repeat from run to run; the ordering test
        // reseeds to predict the draws.
        SeedRandom(7);
    }
    void TearDown() override {
        QuestHooks = SavedHooks;
        QuestEventTraceHook = nullptr;
        QuestRunning = false;
        ClearSceneTables();
        ClearQuestTables();
        // Leaves the world with one blank character, so nothing from the guard or stored people
        // outlives the test.
        Characters.assign(1, CharacterRecord{});
        CharacterCount = 1;
        ClearOnFootLists();
    }
};

// Only kind and name are kept, so the defaulted equality compares the sequence of events and
// ignores the record's other fields.
struct EventSeen {
    uint8_t Kind;
    std::string Name;
    bool operator==(const EventSeen&) const = default;
};

std::vector<EventSeen> HeardEvents() {
    std::vector<EventSeen> seen;
    for (const QuestEventRecord& e : Heard) seen.push_back({e.Kind, e.Name});
    return seen;
}

// Slots 3 to 8 carry items; the cases show 8 as the right hand, 7 as the left and 5 as the left
// belt.
EquipmentSlots& PlayerSlots() { return Characters[0].Equipment; }
EquipmentSlots& GuardSlots() { return Characters[1].Equipment; }

// Shoulders, belt and hands 3..8 full of knives, or of what is given.
void FillCarrySlots(EquipmentSlots& slots, uint8_t item = Knife) {
    for (int s = 3; s <= 8; s++) slots[s] = {item, 0};
}

// Sums the Count of every record for the item, so two additions of one item count as 2 whether
// they form one stack or two.
int StacksOf(const std::vector<BackpackItemRecord>& list, uint8_t item) {
    int n = 0;
    for (const BackpackItemRecord& b : list) n += b.Item == item ? b.Count : 0;
    return n;
}

// Counts records, not units: each matching record adds 1 through the bool comparison.
int OnGround(uint8_t item) {
    int n = 0;
    for (const ObjectRecord& o : GroundObjects) n += o.Item == item;
    return n;
}

// A ground table with no room left: every record holds something.
void FillGround() {
    // With the count at the maximum the ground has no free record, so an item pushed from a full
    // hand has to go to the backpack instead.
    GroundObjects.assign(MaxGroundObjects, ObjectRecord{Pistol, 0, 1, 1, OnTheBase, 250, false});
    GroundObjectCount = MaxGroundObjects;
}

// Returns the record so a case can fill its equipment; a stored person with a map twin's name
// receives items along with that twin.
QuestCharacterRecord& StoredPerson(int q, const std::string& first, const std::string& last) {
    QuestCharacters[q].Active = true;
    QuestCharacters[q].FirstName = first;
    QuestCharacters[q].LastName = last;
    return QuestCharacters[q];
}

// Short names keep the expected event lists readable.
constexpr uint8_t Acquired = QuestEventItemAcquired, Lost = QuestEventItemLost;

}  // namespace

// Each case: the world set up, one result run, then the world checked, the
// events compared in their order, and the carried weight counted afresh.
TEST_F(QuestItemsTest, ItemResultsMoveItemsRaiseEventsAndRecountTheWeight) {
    // Setup runs after the fixture's SetUp, then the result, then Check, the event sequence and
    // the weight recount, in that order.
    struct Case {
        const char* Label;
        std::function<void()> Setup;
        QuestTriggerResultRecord Result;
        std::function<void()> Check;
        std::vector<EventSeen> Events;
        int32_t Weight;  // grams carried afterwards
    } cases[] = {
        {"CREATEITEM fills a slot, nowhere placed", [] {},
         {ActionCreateItem, "Skarrash's Tusk", "400", 3},
         [] {
             // The first text is the name, the second is the weight as text, and the number is the
             // slot; slot 3 starts empty in the fixture.
             EXPECT_EQ("Skarrash's Tusk", QuestItems[3].Name);
             EXPECT_EQ(400, QuestItems[3].Weight);
             EXPECT_EQ(0, QuestItems[3].Location);
         },
         {}, 0},
        {"CREATEITEM reads a weight that is no number as 0", [] {}, {ActionCreateItem, "Stone", "heavy", 4},
         [] { EXPECT_EQ(0, QuestItems[4].Weight); }, {}, 0},
        {"CREATEITEM over a carried copy: the copy weighs the new weight",
         [] { PlayerSlots()[7] = {Tusk, 0}; CarriedWeight = TuskGrams; },
         {ActionCreateItem, "Great Tusk", "3000", 1},
         [] { EXPECT_EQ("Great Tusk", ItemLabel(true, Tusk, 0)); }, {}, 3000},
        {"CREATEITEM over a slot whose copies sit in the backpack",
         [] { AddToBackpack(Tusk, 0); AddToBackpack(Tusk, 0); CarriedWeight = 2 * TuskGrams; },
         {ActionCreateItem, "Tusk", "10", 1}, [] {}, {}, 20},
        {"RENAMEITEM: a carried copy shows the new name", [] { PlayerSlots()[8] = {Tusk, 0}; },
         {ActionRenameItem, "TUSK", "Vel's Fang", 0},
         [] { EXPECT_EQ("Vel's Fang", EquippedItemLabel(false, 8, 0, false)); }, {}, TuskGrams},
        {"REMOVEITEM of an item lying twice takes only the first copy",
         [] {
             GroundObjects.assign(2, ObjectRecord{Tusk, 0, 5, 5, OnTheBase, 250, false});
             // Location 3 with a name is what a base placement records, as the PLACEITEMONBASE
             // case shows.
             QuestItems[1].Location = 3;
             QuestItems[1].LocationName = "BASIN";
         },
         {ActionRemoveItem, "TUSK", "", 0},
         [] {
             // Only the first matching ground record is cleared to item 0; the second copy stays,
             // yet the slot's location is still reset.
             EXPECT_EQ(0, GroundObjects[0].Item);
             EXPECT_EQ(Tusk, GroundObjects[1].Item);
             EXPECT_EQ(0, QuestItems[1].Location);
             EXPECT_EQ("", QuestItems[1].LocationName);
             EXPECT_EQ("Tusk", QuestItems[1].Name);
         },
         {}, 0},
        {"REMOVEITEM takes it from everyone and every pack, and no event",
         [] {
             // Copies on the player, the guard, a stored person, the backpack and the locker all
             // go, the weight falls to 0, and the player hears no Lost event.
             PlayerSlots()[4] = {Tusk, 0};
             GuardSlots()[6] = {Tusk, 0};
             StoredPerson(2, "Skarrash", "").Equipment[3] = {Tusk, 0};
             AddToBackpack(Tusk, 0);
             AddToLocker(Tusk, 0);
         },
         {ActionRemoveItem, "TUSK", "", 0},
         [] {
             EXPECT_EQ(NoItem, PlayerSlots()[4].Item);
             EXPECT_EQ(NoItem, GuardSlots()[6].Item);
             EXPECT_EQ(NoItem, QuestCharacters[2].Equipment[3].Item);
             EXPECT_EQ(0, StacksOf(Backpack, Tusk) + StacksOf(Locker, Tusk));
         },
         {}, 0},
        {"an item name no slot bears does nothing", [] { PlayerSlots()[8] = {Relic, 0}; },
         {ActionRemoveItem, "STONE", "", 0}, [] { EXPECT_EQ(Relic, PlayerSlots()[8].Item); }, {}, RelicGrams},
        {"GIVEITEM to the player: the right hand first", [] {}, {ActionGiveItem, "TUSK", "PLAYER", 0},
         [] { EXPECT_EQ(Tusk, PlayerSlots()[8].Item); }, {{Acquired, "Tusk"}}, TuskGrams},
        {"GIVEITEM to the player: a full right hand, then the left",
         [] { PlayerSlots()[8] = {Knife, 0}; }, {ActionGiveItem, "TUSK", "PLAYER", 0},
         [] { EXPECT_EQ(Tusk, PlayerSlots()[7].Item); }, {{Acquired, "Tusk"}},
         ItemWeight(Knife) + TuskGrams},
        {"GIVEITEM to the player with all six full drops the right hand's item at his feet",
         [] { FillCarrySlots(PlayerSlots()); PlayerSlots()[8] = {Pistol, 9}; },
         {ActionGiveItem, "TUSK", "PLAYER", 0},
         [] {
             // The displaced pistol keeps its load of 9 and lies at the player's cell on the base,
             // while five knives in slots 3 to 7 plus the Tusk give the weight.
             EXPECT_EQ(Tusk, PlayerSlots()[8].Item);
             ASSERT_EQ(1u, GroundObjects.size());
             const ObjectRecord& o = GroundObjects[0];
             EXPECT_EQ(Pistol, o.Item);
             EXPECT_EQ(9, o.Load);
             EXPECT_EQ(PlayerCellX, o.X);
             EXPECT_EQ(PlayerCellY, o.Y);
             EXPECT_EQ(OnTheBase, o.ShipIndex);
         },
         {{Acquired, "Tusk"}}, 5 * ItemWeight(Knife) + TuskGrams},
        {"GIVEITEM with all six full and no room on the ground packs the right hand's item",
         [] { FillCarrySlots(PlayerSlots()); PlayerSlots()[8] = {PepperSpray, 20}; FillGround(); },
         {ActionGiveItem, "TUSK", "PLAYER", 0},
         [] {
             // With the ground full the pepper spray goes to the backpack, and its loaded weight
             // still counts, so backpack contents are carried weight.
             EXPECT_EQ(Tusk, PlayerSlots()[8].Item);
             EXPECT_EQ(1, StacksOf(Backpack, PepperSpray));
         },
         {{Acquired, "Tusk"}}, 5 * ItemWeight(Knife) + ItemWeightLoaded(PepperSpray, 20) + TuskGrams},
        {"GIVEITEM of an item the player holds: lost, then acquired", [] { PlayerSlots()[5] = {Tusk, 0}; },
         {ActionGiveItem, "TUSK", "PLAYER", 0},
         [] {
             // A copy already held moves to the right hand: Lost is heard before Acquired, and
             // only one Tusk is weighed.
             EXPECT_EQ(Tusk, PlayerSlots()[8].Item);
             EXPECT_EQ(NoItem, PlayerSlots()[5].Item);
         },
         {{Lost, "Tusk"}, {Acquired, "Tusk"}}, TuskGrams},
        {"GIVEITEM to a person on the map and stored: the first empty slot from the right hand",
         [] {
             StoredPerson(1, "Orla", "Venn").Equipment[8] = {Knife, 0};
             GuardSlots()[8] = {Knife, 0};
             PlayerSlots()[3] = {Tusk, 0};
         },
         {ActionGiveItem, "TUSK", "ORLA VENN", 0},
         [] {
             // Both Orlas hold a knife in the right hand, so each receives the Tusk in slot 7; the
             // player's copy goes, and only Lost is heard, since the player receives nothing.
             EXPECT_EQ(Tusk, QuestCharacters[1].Equipment[7].Item);
             EXPECT_EQ(Tusk, GuardSlots()[7].Item);
             EXPECT_EQ(NoItem, PlayerSlots()[3].Item);
         },
         {{Lost, "Tusk"}}, 0},
        {"GIVEITEM to a person with all six full: the right hand's item lies at his cell",
         [] { FillCarrySlots(GuardSlots()); GuardSlots()[8] = {Pistol, 4}; },
         {ActionGiveItem, "TUSK", "ORLA VENN", 0},
         [] {
             // The guard's pistol lies at the guard's cell, and no event is raised because the
             // player neither gives nor receives.
             EXPECT_EQ(Tusk, GuardSlots()[8].Item);
             ASSERT_EQ(1, OnGround(Pistol));
             EXPECT_EQ(GuardCellX, GroundObjects[0].X);
             EXPECT_EQ(GuardCellY, GroundObjects[0].Y);
         },
         {}, 0},
        {"PLACEITEM with the player's locker: no weight, still acquired", [] {},
         {ActionPlaceItem, "TUSK", "PLAYER", 10},
         [] {
             // Slot 10 on the player means the locker: location 1 named "PLAYER", no cell, weight
             // 0 since the locker isn't carried, but Acquired is still heard.
             EXPECT_EQ(1, StacksOf(Locker, Tusk));
             EXPECT_EQ(1, QuestItems[1].Location);
             EXPECT_EQ("PLAYER", QuestItems[1].LocationName);
             EXPECT_EQ(0, QuestItems[1].X);
         },
         {{Acquired, "Tusk"}}, 0},
        {"PLACEITEM with no slot given goes to the backpack", [] {}, {ActionPlaceItem, "TUSK", "PLAYER", 0},
         [] { EXPECT_EQ(1, StacksOf(Backpack, Tusk)); }, {{Acquired, "Tusk"}}, TuskGrams},
        {"PLACEITEM into the player's taken left belt: the old item goes to the backpack",
         [] { PlayerSlots()[5] = {Pistol, 9}; }, {ActionPlaceItem, "TUSK", "PLAYER", 5},
         [] {
             // The pistol pushed out of slot 5 goes to the backpack, so the weight is its loaded
             // weight plus the Tusk.
             EXPECT_EQ(Tusk, PlayerSlots()[5].Item);
             EXPECT_EQ(1, StacksOf(Backpack, Pistol));
         },
         {{Acquired, "Tusk"}}, ItemWeightLoaded(Pistol, 9) + TuskGrams},
        {"PLACEITEM into a person's taken slot: the old item to the first free slot",
         [] { GuardSlots()[5] = {Pistol, 9}; GuardSlots()[3] = {Knife, 0}; },
         {ActionPlaceItem, "TUSK", "ORLA VENN", 5},
         [] {
             // Slot 3 holds a knife, so the displaced pistol takes slot 4, the first free one; a
             // person's location is 2 with the upper-case name.
             EXPECT_EQ(Tusk, GuardSlots()[5].Item);
             EXPECT_EQ(Pistol, GuardSlots()[4].Item);
             EXPECT_EQ(2, QuestItems[1].Location);
             EXPECT_EQ("ORLA VENN", QuestItems[1].LocationName);
         },
         {}, 0},
        {"PLACEITEM into a full person: the old item lies at his cell",
         [] { FillCarrySlots(GuardSlots()); GuardSlots()[6] = {Pistol, 3}; },
         {ActionPlaceItem, "TUSK", "ORLA VENN", 6},
         [] {
             // With no free slot the person's displaced pistol goes to the ground.
             EXPECT_EQ(Tusk, GuardSlots()[6].Item);
             EXPECT_EQ(1, OnGround(Pistol));
         },
         {}, 0},
        {"PLACEITEM to a stored person alone keeps the location it had",
         [] {
             StoredPerson(3, "Skarrash", "Vel");
             QuestItems[1].Location = 3;
         },
         {ActionPlaceItem, "TUSK", "SKARRASH VEL", 4},
         [] {
             // When only a stored person receives the item, the location stays 3 instead of
             // becoming 2.
             EXPECT_EQ(Tusk, QuestCharacters[3].Equipment[4].Item);
             EXPECT_EQ(3, QuestItems[1].Location);
         },
         {}, 0},
        {"PLACEITEM aboard a quest ship, with its cell",
         [] { QuestShips[2].Active = true; QuestShips[2].ShipName = "Iron Maw"; },
         {ActionPlaceItem, "TUSK", "IRON MAW", 10537},
         [] {
             // A quest ship is location 4, and code 10537 gives X 5 and Y 37.
             EXPECT_EQ(4, QuestItems[1].Location);
             EXPECT_EQ("IRON MAW", QuestItems[1].LocationName);
             EXPECT_EQ(5, QuestItems[1].X);
             EXPECT_EQ(37, QuestItems[1].Y);
         },
         {}, 0},
        {"PLACEITEM naming nobody puts it on the base of that name", [] { PlayerSlots()[8] = {Tusk, 0}; },
         {ActionPlaceItem, "TUSK", "LOYE NAVAL BASE", 0},
         [] {
             // A name matching no person or ship becomes a base, location 3; the player's carried
             // copy is removed, and no Lost event is heard.
             EXPECT_EQ(3, QuestItems[1].Location);
             EXPECT_EQ("LOYE NAVAL BASE", QuestItems[1].LocationName);
             EXPECT_EQ(NoItem, PlayerSlots()[8].Item);
         },
         {}, 0},
        {"PLACEITEMONBASE with a cell", [] {}, {ActionPlaceItemOnBase, "RELIC", "BASIN", 10537},
         [] {
             EXPECT_EQ(3, QuestItems[2].Location);
             EXPECT_EQ("BASIN", QuestItems[2].LocationName);
             EXPECT_EQ(5, QuestItems[2].X);
             EXPECT_EQ(37, QuestItems[2].Y);
         },
         {}, 0},
        {"PLACEITEMONBASE with a code naming no cell: none", [] { QuestItems[2].X = 9; },
         {ActionPlaceItemOnBase, "RELIC", "BASIN", 19999},
         [] {
             // A code that names no cell writes 0 to both coordinates, overwriting the 9 set
             // beforehand.
             EXPECT_EQ(0, QuestItems[2].X);
             EXPECT_EQ(0, QuestItems[2].Y);
         },
         {}, 0},
    };
    // SCOPED_TRACE tags any failure with the case's label, since all cases share one test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        TearDown();
        SetUp();
        c.Setup();
        // Calls the item handler directly; the dispatch path is checked in a separate test.
        RunQuestItemResult(c.Result);
        c.Check();
        EXPECT_EQ(c.Events, HeardEvents());
        EXPECT_EQ(c.Weight, CarriedWeight);
    }
}

// A crafted scene may name a slot past the table or an empty name: the items
// already in the world stay as they are.
TEST_F(QuestItemsTest, CreatingOutsideTheSlotsOrRenamingToNothingChangesNothing) {
    PlayerSlots()[8] = {Tusk, 0};
    // None of these four slot numbers is accepted, so the table and the carried Tusk stay as they
    // were.
    for (int32_t slot : {0, 5, -1, 251}) RunQuestItemResult({ActionCreateItem, "Bogus", "10", slot});
    // An empty name at slot 1 is refused too, so the Tusk keeps its name and weight.
    RunQuestItemResult({ActionCreateItem, "", "10", 1});
    // Renaming to an empty name leaves the carried copy's label unchanged, as the final check
    // shows.
    RunQuestItemResult({ActionRenameItem, "TUSK", "", 0});
    EXPECT_EQ("Tusk", QuestItems[1].Name);
    EXPECT_EQ(TuskGrams, QuestItems[1].Weight);
    for (int k = 3; k <= QuestItemSlots; k++) EXPECT_EQ("", QuestItems[k].Name);
    EXPECT_EQ("Tusk", EquippedItemLabel(false, 8, 0, false));
}

// With no slot given each person of the name draws his own, the people on the
// map first in their order, then the stored ones.
TEST_F(QuestItemsTest, PlacingWithoutASlotDrawsOnePerPersonInOrder) {
    Person(2, "Orla", "Venn");
    StoredPerson(4, "Orla", "Venn");
    SeedRandom(99);
    // The same seed repeats the draws the placement should make, in the order guard at index 1,
    // then index 2, then the stored person in slot 4.
    int first = 3 + Random(6), second = 3 + Random(6), third = 3 + Random(6);
    // Reseeding makes the placement consume exactly the sequence just computed.
    SeedRandom(99);
    RunQuestItemResult({ActionPlaceItem, "TUSK", "ORLA VENN", 0});
    EXPECT_EQ(Tusk, GuardSlots()[first].Item);
    EXPECT_EQ(Tusk, Characters[2].Equipment[second].Item);
    EXPECT_EQ(Tusk, QuestCharacters[4].Equipment[third].Item);
}

// Every item result the loader makes reaches the items through the dispatch.
TEST_F(QuestItemsTest, TheDispatchRunsTheItemResults) {
    // RunQuestResult routes item actions to the item handler: slot 3's item appears in the right
    // hand as 253 and weighs 400.
    RunQuestResult({ActionCreateItem, "Skarrash's Tusk", "400", 3});
    RunQuestResult({ActionGiveItem, "SKARRASH'S TUSK", "PLAYER", 0});
    EXPECT_EQ(253, PlayerSlots()[8].Item);
    EXPECT_EQ(400, CarriedWeight);
    EXPECT_EQ((std::vector<EventSeen>{{Acquired, "Skarrash's Tusk"}}), HeardEvents());
}

TEST(QuestCellCodes, OnlyACodeOfACellOnTheMapIsACell) {
    struct Case {
        int32_t Code;
        bool IsCell;
        uint8_t X, Y;
    } cases[] = {
        {10537, true, 5, 37}, {0, false, 0, 0},      {5, false, 0, 0},     {18884, true, 88, 84},
        {18885, false, 0, 0}, {19999, false, 0, 0},  {10101, true, 1, 1},  {10100, false, 0, 0},
        {10001, false, 0, 0}, {20537, false, 0, 0},  {-10537, false, 0, 0}, {110537, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        // Both coordinates start at 77, so every failing case proves the function writes 0 and
        // does not leave them untouched.
        uint8_t x = 77, y = 77;
        // The cases fit codes of the form 1XXYY: 10537 gives 5 and 37, 18884 gives 88 and 84,
        // while Y 85, X 99, a zero part, a leading 2, a minus sign or a sixth digit all fail.
        EXPECT_EQ(c.IsCell, QuestCellFromCode(c.Code, x, y));
        EXPECT_EQ(c.X, x);
        EXPECT_EQ(c.Y, y);
    }
}
