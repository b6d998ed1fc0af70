// The inventory screen read as text: what the mouse is over, the wound and
// weight lines, the rows of the backpack and locker, the ground lines, where
// the carried label and the time preview go, and the screen driven by clicks
// in SDL's offscreen window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inputscript.h"
#include "inventoryfixture.h"
#include "onfoot/combat.h"
#include "onfoot/groundobjects.h"
#include "onfoot/inventorypages.h"
#include "onfoot/inventoryscreen.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/textlines.h"

namespace {

// The player's cell, where AddGround and the placed characters put things.
constexpr uint8_t Cell = 10;

// PutPlayerAloneOnBase leaves PlayerWounds alone, so the wounds are cleared here as well.
void ResetScene() {
    PutPlayerAloneOnBase(Cell, Cell);
    PlayerWounds.Fill(WoundRecord{});
}

// What the tests leave behind: no scene, no stores.
void LeaveScene() {
    PlayerWounds.Fill(WoundRecord{});
    LeaveInventoryScene();
}

// A ground object at the player's cell on the base; the count follows the vector's size.
void AddGround(uint8_t item, uint8_t load) {
    GroundObjects.push_back({item, load, Cell, Cell, OnTheBase, NoShipTag, false});
    GroundObjectCount = static_cast<uint16_t>(GroundObjects.size());
}

// InventoryHoverCode reads the global mouse cell, so it is set first.
uint8_t HoverAt(const InventoryScreenRecord& s, int x, int y) {
    MouseX = x;
    MouseY = y;
    return InventoryHoverCode(s);
}

// Zone edges follow label lengths. The empty helmet slot's 9 characters end its zone at column 56,
// and the right hand's 17-character pistol label ends its zone at 64.
TEST(InventoryHover, EveryZoneByPage) {
    ResetScene();
    Characters[0].Equipment[8] = {Pistol, 10};  // "C-244 Pistol (10)", 17 long
    AddGround(Knife, 0);                        // "Knife"
    struct {
        const char* Name;
        uint8_t Page;
        bool Locker;
        uint16_t Selection;
        int X, Y;
        uint8_t Code;
    } rows[] = {
        {"empty helmet slot, 9 long", 1, false, 0, 56, 4, 1},
        {"past the helmet slot", 1, false, 0, 57, 4, 0},
        {"armour slot grows left by 13", 1, false, 0, 10, 14, 2},
        {"left of the armour slot", 1, false, 0, 9, 14, 0},
        {"left shoulder", 1, false, 0, 5, 8, 3},
        {"right shoulder", 1, false, 0, 74, 7, 4},
        {"belt left", 1, false, 0, 10, 21, 5},
        {"belt right", 1, false, 0, 68, 19, 6},
        {"left hand", 1, false, 0, 16, 25, 7},
        {"right hand by its label's length", 1, false, 0, 64, 24, 8},
        {"past the right hand", 1, false, 0, 65, 24, 0},
        {"ground box", 1, false, 0, 60, 44, 9},
        {"ground line 1 from one column left", 1, false, 0, 4, 42, 10},
        {"ground line 1 to one column right of its end", 1, false, 0, 10, 43, 10},
        {"beside ground line 1", 1, false, 0, 11, 43, 9},
        {"a ground line is no target while carrying", 1, false, 8, 6, 43, 9},
        {"ground line on page 2", 2, false, 0, 6, 43, 10},
        {"first backpack row", 2, false, 0, 7, 10, 51},
        {"last backpack row", 2, false, 0, 68, 35, 63},
        {"no 14th backpack row", 2, false, 0, 40, 36, 0},
        {"17th locker row", 3, true, 0, 40, 43, 67},
        {"the ground box zone on page 3", 3, true, 0, 40, 46, 9},
        {"action button of a loaded pistol", 1, false, 8, 10, 3, 100},
        {"right of the action button", 1, false, 8, 11, 3, 0},
        {"EQUIPPED tab", 2, false, 0, 78, 13, 101},
        {"BACKPACK tab", 1, false, 0, 79, 29, 102},
        {"LOCKER tab", 1, true, 0, 77, 36, 103},
        {"no LOCKER tab without the locker", 1, false, 0, 77, 36, 0},
        {"close box", 1, false, 0, 76, 3, 200},
    };
    // Each row opens its own screen and checks the code at one cell. A carrying row uses the
    // slot-or-ground source; with Selection 0, Source is 0 as well.
    for (const auto& row : rows) {
        InventoryScreenRecord s = OpenInventoryScreen(0, row.Page, row.Locker);
        s.Selection = row.Selection;
        s.Source = row.Selection != 0 ? SlotOrGroundSource : 0;
        EXPECT_EQ(row.Code, HoverAt(s, row.X, row.Y)) << row.Name;
    }
    // Another character's screen has no tabs.
    uint8_t other = AllocCharacter();
    Characters[other].X = Cell;
    Characters[other].Y = Cell;
    InventoryScreenRecord s = OpenInventoryScreen(other, 1, false);
    EXPECT_EQ(0, HoverAt(s, 78, 22));
    LeaveScene();
}

TEST(InventoryTexts, InjuryLinesAndTheHoursLeft) {
    struct {
        const char* Name;
        int Bleeding, Other;
        uint8_t Head, Torso, Health;
        const char *A, *B, *C;
    } rows[] = {
        {"unhurt", 0, 0, 100, 100, 124, "You have 0 INJURIES", "You have 0 CRITICAL WOUNDS", ""},
        {"one of each", 1, 1, 100, 100, 124, "You have 1 INJURY", "You have 1 CRITICAL WOUND",
         "attention within 17 HOURS, you"},
        {"two bleeding: min(4, 6, 8)", 2, 3, 40, 70, 90, "You have 3 INJURIES", "You have 2 CRITICAL WOUNDS",
         "attention within 4 HOURS, you"},
        {"one bleeding, head 3", 1, 0, 3, 100, 124, "You have 0 INJURIES", "You have 1 CRITICAL WOUND",
         "attention within 1 HOUR, you"},
    };
    // Bleeding wounds count as CRITICAL WOUNDS and the rest as INJURIES, singular at 1. The third
    // line stays empty without bleeding; otherwise it names the hours, which the row "two
    // bleeding: min(4, 6, 8)" expects as 4.
    for (const auto& row : rows) {
        ResetScene();
        int w = 1;
        // Wounds fill from index 1 upward, bleeding ones first; the first field is true only for
        // the bleeding ones.
        for (int i = 0; i < row.Bleeding; i++, w++) PlayerWounds[w] = {true, 'x', 30, 0, 0, 2};
        for (int i = 0; i < row.Other; i++, w++) PlayerWounds[w] = {false, 'x', 5, 0, 0, 3};
        Characters[0].Head = row.Head;
        Characters[0].Torso = row.Torso;
        Characters[0].Health = row.Health;
        InventoryScreenRecord s = OpenInventoryScreen(0, 1, false);
        EXPECT_EQ(row.A, s.InjuryLines[0]) << row.Name;
        EXPECT_EQ(row.B, s.InjuryLines[1]) << row.Name;
        EXPECT_EQ(row.C, s.InjuryLines[2]) << row.Name;
    }
    LeaveScene();
}

TEST(InventoryTexts, WeightLineAndItsColour) {
    struct {
        int32_t Grams;
        const char* Text;
        uint8_t Colour, BlinkColour;
    } rows[] = {
        {20000, "WEIGHT: 20/100 kg", 10, 10},    {20001, "WEIGHT: 20.0/100 kg", 2, 2},
        {20400, "WEIGHT: 20.4/100 kg", 2, 2},    {60000, "WEIGHT: 60/100 kg", 14, 14},
        {61000, "WEIGHT: 61/100 kg", 12, 12},    {81000, "WEIGHT: 81/100 kg", 4, 4},
        {100000, "WEIGHT: 100/100 kg", 4, 12},
    };
    CarryThreshold = 20000;  // a new pilot's limits, whatever a test before left
    MaxCarriedWeight = 100000;
    // Whole kilograms print without a decimal and anything else with one, so 20001 g reads 20.0
    // and 20400 g reads 20.4. Among the rows, only 100000 g gives a different colour when the
    // second argument is 10.
    for (const auto& row : rows) {
        EXPECT_EQ(row.Text, WeightLineText(row.Grams)) << row.Grams;
        EXPECT_EQ(row.Colour, WeightLineColour(row.Grams, 0)) << row.Grams;
        EXPECT_EQ(row.BlinkColour, WeightLineColour(row.Grams, 10)) << row.Grams;
    }
}

TEST(InventoryTexts, RowValuesByClass) {
    struct {
        const char* Name;
        uint8_t Item, Load;
        int32_t Value;
    } rows[] = {
        {"armour by condition", AramidVest, 50, 250},
        {"helmet by condition", PlasteelHelmet, 50, 200},
        {"a loaded pistol adds its rounds' share of a clip", Pistol, 10, 150 + 12},
        {"an empty pistol", Pistol, 0, 150},
        {"a clip by its rounds", 153, 6, 10},
        {"two of three doses", LumericAmpule, 2, 1333},
        {"pepper spray by its charge", PepperSpray, 10, 62},
        {"a knife whole", Knife, 0, 50},
        {"a damaged save's weapon code without a full load counts nothing", 60, 5, 0},
    };
    // Worked examples: a pistol with 10 loaded is 150 plus 12, two of three ampule doses give
    // 1333, and item 60 with load 5 gives 0.
    for (const auto& row : rows) EXPECT_EQ(row.Value, StackItemValue(row.Item, row.Load)) << row.Name;
    // Label, then the count ending at 39, the weight at 51, the value at 62.
    std::string text = StackRowText({AramidVest, 50, 2});
    EXPECT_EQ("Aramid Vest (50%)", text.substr(0, 17));
    EXPECT_EQ(62u, text.size());
    EXPECT_EQ(" 2", text.substr(37, 2));
    EXPECT_EQ(" 40", text.substr(48, 3));
    EXPECT_EQ(" 250", text.substr(58, 4));
}

TEST(InventoryTexts, LongGroundLinesAreCut) {
    ResetScene();
    // A dead character at the player's cell on the base is listed as a corpse under the player.
    uint8_t c = AllocCharacter();
    Characters[c].FirstName = "Bartholomew";
    Characters[c].LastName = "Fitzgeraldson";
    Characters[c].Dead = true;
    Characters[c].X = Cell;
    Characters[c].Y = Cell;
    Characters[c].ShipIndex = OnTheBase;
    ListThingsUnderCharacter(0);
    ASSERT_EQ(1, ListLineCount);
    // The line is cut at 30 characters and ends in "...": "Corpse of " plus "Bartholomew " makes
    // 22, and "Fitzgera" brings it to 30.
    EXPECT_EQ("Corpse of Bartholomew Fitzgera...", GroundLineText(1));
    // A corpse alone: its line shows, but no TAKE ALL and no hover on it.
    InventoryScreenRecord s = OpenInventoryScreen(0, 1, false);
    DrawInventoryPage(s);
    // Row 43 holds the first ground line, and row 40 holds the TAKE ALL label when one shows.
    EXPECT_NE(std::string::npos, ScreenRowText(43).find("Corpse of"));
    EXPECT_EQ(std::string::npos, ScreenRowText(40).find("TAKE ALL"));
    // On the corpse line the hover code is 9, the ground box, not a ground line's 10.
    EXPECT_EQ(9, HoverAt(s, 6, 43));
    LeaveScene();
}

TEST(InventoryTexts, CarriedLabelAndTimePreviewPlacements) {
    struct {
        int X, Y, N;
        CursorLabelRecord Box;
    } rows[] = {
        {40, 30, 10, {1, 34, 26, 45, 28, 35, 27}}, {40, 10, 10, {3, 34, 12, 45, 14, 35, 13}},
        {3, 20, 10, {2, 5, 19, 16, 21, 6, 20}},    {3, 48, 10, {5, 5, 46, 16, 48, 6, 47}},
        {3, 1, 10, {6, 5, 1, 16, 3, 6, 2}},        {75, 20, 10, {4, 62, 19, 73, 21, 63, 20}},
        {75, 1, 10, {7, 62, 1, 73, 3, 63, 2}},     {75, 48, 10, {8, 62, 46, 73, 48, 63, 47}},
    };
    // Worked example: at (40, 30), a 10-character label goes above the cursor in placement 1. Its
    // box spans columns 34 to 45, 12 wide for the text plus a column each side, with the text at
    // (35, 27). At (40, 10) it drops below to rows 12 to 14, and at x 3 it starts right of the
    // cursor at column 5.
    for (const auto& row : rows) {
        CursorLabelRecord p = PlaceCarriedLabel(row.X, row.Y, row.N);
        EXPECT_EQ(row.Box.Placement, p.Placement) << row.X << "," << row.Y;
        EXPECT_EQ(row.Box.BoxLeft, p.BoxLeft) << row.X << "," << row.Y;
        EXPECT_EQ(row.Box.BoxTop, p.BoxTop) << row.X << "," << row.Y;
        EXPECT_EQ(row.Box.BoxRight, p.BoxRight) << row.X << "," << row.Y;
        EXPECT_EQ(row.Box.TextX, p.TextX) << row.X << "," << row.Y;
        EXPECT_EQ(row.Box.TextY, p.TextY) << row.X << "," << row.Y;
    }
    // The preview steps out of the way of a carried label of the same placement.
    CursorLabelPlacement = 1;
    CursorLabelWidth = 12;
    EXPECT_EQ(23, PlaceTimePreview(40, 30, 8, true).BoxTop);
    EXPECT_EQ(26, PlaceTimePreview(40, 30, 8, false).BoxTop);
    CursorLabelPlacement = 2;
    EXPECT_EQ(5 + 12, PlaceTimePreview(3, 20, 8, true).BoxLeft);
    CursorLabelPlacement = 4;
    // 75 - 8 - 3 - 12: the cursor column less the preview width, a gap of 3 and the label width.
    EXPECT_EQ(75 - 8 - 3 - 12, PlaceTimePreview(75, 20, 8, true).BoxLeft);
}

TEST(InventoryTexts, PagesDrawWhatTheyHold) {
    ResetScene();
    Characters[0].Equipment[8] = {Pistol, 10};
    CarriedWeight = static_cast<int32_t>(ComputeCarriedWeight());
    InventoryScreenRecord s = OpenInventoryScreen(0, 1, true);
    DrawInventoryPage(s);
    // Page 1 draws placeholder texts for empty slots, the pistol on row 24, the loaded pistol's
    // weight as 2.4 kg and the empty-ground message.
    EXPECT_NE(std::string::npos, ScreenRowText(4).find("no helmet"));
    EXPECT_NE(std::string::npos, ScreenRowText(24).find("left hand empty"));
    EXPECT_NE(std::string::npos, ScreenRowText(24).find("C-244 Pistol (10)"));
    EXPECT_NE(std::string::npos, ScreenRowText(14).find("WEIGHT: 2.4/100 kg"));
    EXPECT_NE(std::string::npos, ScreenRowText(44).find("nothing on the ground"));
    // With the locker offered, the letter L shows at column 78 of row 31.
    EXPECT_EQ("L", ScreenRowText(31, 78, 78));
    s.Page = BackpackPage;
    DrawInventoryPage(s);
    EXPECT_NE(std::string::npos, ScreenRowText(21).find("nothing in backpack"));
    // In combat mode the page shows TIME USED, even a negative value.
    CombatMode = true;
    TimeUsed = -35;
    DrawInventoryPage(s);
    EXPECT_NE(std::string::npos, ScreenRowText(1).find("TIME USED -35"));
    LeaveScene();
}

TEST(InventoryTexts, FourteenEntriesScrollByOneAndThreeHundredStop) {
    ResetScene();
    // Fourteen knife stacks with counts 1 to 14, one more than the 13 backpack rows that codes 51
    // to 63 cover.
    for (int i = 0; i < 14; i++) Backpack.push_back({static_cast<uint8_t>(Knife), 0, static_cast<uint16_t>(i + 1)});
    BackpackCount = 14;
    InventoryScreenRecord s = OpenInventoryScreen(0, 2, false);
    DrawInventoryPage(s);
    // The down arrow at column 71 of row 25 shows while entries lie below the list.
    EXPECT_EQ("\x19", ScreenRowText(25, 71, 71));
    MouseX = 71;
    MouseY = 25;
    s.Hover = InventoryHoverCode(s);
    // A click on the arrow scrolls by one, and BackpackListTop becomes 2.
    HandleInventoryClick(s, false, false);
    EXPECT_EQ(2, BackpackListTop);
    DrawInventoryPage(s);
    // At the end of the list the down arrow clears, an up arrow shows on row 17, and the last row
    // holds the stack of 14.
    EXPECT_EQ(" ", ScreenRowText(25, 71, 71));
    EXPECT_EQ("\x18", ScreenRowText(17, 71, 71));
    EXPECT_NE(std::string::npos, ScreenRowText(34).find("14"));
    // With 300 entries, 400 clicks on the same hover stop at 288 = 300 - 13 + 1, the top that puts
    // the last entry on the last row.
    Backpack.assign(300, BackpackItemRecord{Knife, 0, 1});
    BackpackCount = 300;
    for (int i = 0; i < 400; i++) HandleInventoryClick(s, false, false);
    EXPECT_EQ(288, BackpackListTop);
    LeaveScene();
}

// The screen in a window, driven by the mouse and the keys.
class InventoryScreen : public ::testing::Test {
protected:
    TestFolder Folder;
    void SetUp() override {
        // The screen tests need SDL's offscreen window; without it the test stops here.
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        ResetScene();
        GameRunning = true;
        ClearKeys();
    }
    void TearDown() override {
        // The input script is stopped before the window closes.
        StopInputScript();
        GameRunning = false;
        LeaveScene();
        CloseOffscreenTestWindow();
    }
};

TEST_F(InventoryScreen, PickAPistolPutItDownAndLeave) {
    Characters[0].Equipment[8] = {Pistol, 10};
    CarriedWeight = static_cast<int32_t>(ComputeCarriedWeight());
    // Cleared so that the wait for a nonzero placement passes only once this run has placed the
    // carried label.
    CursorLabelPlacement = 0;
    StartInputScript({
        ClickAt(63, 24, ScreenShows(24, "C-244 Pistol")),
        ClickAt(40, 44, [] { return CursorLabelPlacement != 0; }),
        TapKey(SDLK_ESCAPE, ScreenShows(43, "C-244 Pistol (10)")),
    });
    RunInventoryScreen(0, 1, 0);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ(0, Characters[0].Equipment[8].Item);
    ASSERT_EQ(1u, GroundObjects.size());
    EXPECT_EQ(Pistol, GroundObjects[0].Item);
    // Putting the pistol down takes its weight off CarriedWeight.
    EXPECT_EQ(0, CarriedWeight);
}

TEST_F(InventoryScreen, EscFirstDropsTheCarryingThenLeaves) {
    Characters[0].Equipment[8] = {Pistol, 10};
    // The first Esc waits until the pistol is carried and puts it back, and the second leaves, so
    // slot 8 still holds it.
    StartInputScript({
        ClickAt(63, 24, ScreenShows(24, "C-244 Pistol")),
        TapKey(SDLK_ESCAPE, [] { return CursorLabelPlacement != 0; }),
        TapKey(SDLK_ESCAPE),
    });
    CursorLabelPlacement = 0;
    RunInventoryScreen(0, 1, 0);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ(Pistol, Characters[0].Equipment[8].Item);
}

TEST_F(InventoryScreen, AStunnedPlayerCannotClickButLeavesWithEsc) {
    Characters[0].Equipment[8] = {Pistol, 10};
    // At Stunned 95 the click is sent as raw events instead of ClickAt, and the screen must ignore
    // it: MouseX stays 0 and slot 8 keeps the pistol.
    Characters[0].Stunned = 95;
    StartInputScript({
        {"a click on the pistol", ScreenShows(24, "C-244 Pistol"),
         {MotionToCellEvent(63, 24), ButtonEvent(true, 63, 24), ButtonEvent(false, 63, 24)}},
        TapKey(SDLK_ESCAPE),
    });
    RunInventoryScreen(0, 1, 0);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ(0, MouseX);
    EXPECT_EQ(Pistol, Characters[0].Equipment[8].Item);
}

// A dead, absent or elsewhere person has no screen: it returns before a frame.
TEST(InventoryOpening, NoScreenForTheDeadTheGoneAndThoseElsewhere) {
    struct {
        const char* Name;
        bool Present, Dead;
        uint16_t ShipIndex;
    } rows[] = {{"dead", true, true, OnTheBase}, {"gone", false, false, OnTheBase}, {"aboard a ship", true, false, 7}};
    for (const auto& row : rows) {
        ResetScene();
        uint8_t c = AllocCharacter();
        Characters[c].Present = row.Present;
        Characters[c].Dead = row.Dead;
        // ShipIndex 7 instead of OnTheBase places the third row's character aboard a ship.
        Characters[c].ShipIndex = row.ShipIndex;
        Characters[c].Equipment[8] = {Pistol, 10};
        // Any poll would mean a frame ran, so the hook fails the test. It is cleared after each
        // row so later code can poll.
        PollInputHook = [] { FAIL() << "the screen polled"; };
        RunInventoryScreen(c, 1, 0);
        PollInputHook = nullptr;
        EXPECT_EQ(Pistol, Characters[c].Equipment[8].Item) << row.Name;
    }
    LeaveScene();
}

}  // namespace
