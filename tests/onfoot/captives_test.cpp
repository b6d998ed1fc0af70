// Helpless people on the inventory screen: which buttons their screen shows,
// capturing with the player's cuffs, letting go, selling into the hold and
// moving between two docked ships, with the missions that follow the captive.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "inputscript.h"
#include "inventoryfixture.h"
#include "onfoot/captives.h"
#include "onfoot/inventoryscreen.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/missionrecords.h"
#include "world/namekeys.h"
#include "world/missionslots.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/walkingmap.h"

namespace {

// The player's cell on the base. The fixture puts the helpless character one cell east, at column
// Cell + 1 = 51, which is also the X used by the base rows of the buttons table.
constexpr uint8_t Cell = 50;
// Keeps the dialog function InventoryAskYesNo holds at start, so tests that swap in AnswerNo or
// AnswerYes can put it back and leave no fixed answer for later tests.
bool (*const AskYesNoDefault)(bool) = InventoryAskYesNo;

class Captives : public ::testing::Test {
protected:
    // Index of the helpless character; SetUp sets it anew each time it runs, including the extra
    // runs inside the table loops.
    uint8_t Him = 0;
    // Builds a base scene with only the player, no missions, an empty hold and a map with no
    // occupants, then one stunned character beside the player. Stunned 95 lies above 91, the first
    // value the buttons table treats as helpless, so the capture and enslave buttons are there
    // from the start.
    void SetUp() override {
        PutPlayerAloneOnBase(Cell, Cell);
        WalkedShipIsFighter = true;
        PlayerMissions.Fill(PlayerMissionRecord{});
        for (uint16_t& units : CargoUnits) units = 0;
        // The map arrays run two cells past the walking area, so these loops clear the border
        // cells too.
        for (int x = 0; x < WalkingMapWidth + 2; x++)
            for (int y = 0; y < WalkingMapHeight + 2; y++) WalkingMap[x][y] = BaseFieldRecord{.Occupant = NoOccupant};
        Him = AllocCharacter();
        CharacterRecord& c = Characters[Him];
        c.FirstName = "Ann";
        c.LastName = "Lee";
        c.X = Cell + 1;
        c.Y = Cell;
        c.Stunned = 95;
        c.ShipIndex = OnTheBase;
        // The occupant entry must name him at his own cell; tests that move him move this entry
        // with him.
        WalkingMap[c.X][c.Y].Occupant = Him;
    }
    // Leaves the inventory scene so the next test does not start inside it.
    void TearDown() override { LeaveInventoryScene(); }

    // Opens the screen on the helpless character and overrides its free hold units, 5 by default.
    // A value of 0 is a full hold, which removes enslaving for a captive and refuses it in the box
    // test.
    InventoryScreenRecord Screen(int16_t freeUnits = 5) {
        InventoryScreenRecord s = OpenInventoryScreen(Him, 1, false);
        s.FreeCargoUnits = freeUnits;
        return s;
    }
    // Sets up the scene of two docked ships on foot. WalkedShip 3 is the ship index a captive gets
    // on the other craft: the transfer test expects ShipIndex 3 after carrying him back.
    void TwoShips() {
        PlayerOnFoot = true;
        OnBase = false;
        WalkedShip = 3;
        DockedShip = 0;
    }
    // Handles the click with the hover code that the mouse position gives, the same steps the
    // capture test spells out.
    void Click(InventoryScreenRecord& s, int x, int y) {
        MouseX = x;
        MouseY = y;
        s.Hover = InventoryHoverCode(s);
        HandleInventoryClick(s, false, false);
    }
};

// Spells the shown buttons as letters in the fixed order T, R, C, E, so each table row compares
// one string; with no buttons the result is the empty string.
std::string Buttons(const CaptiveButtonsRecord& b) {
    return std::string(b.Transfer ? "T" : "") + (b.Release ? "R" : "") + (b.Capture ? "C" : "") + (b.Enslave ? "E" : "");
}

// Helpless starts at Stunned 91: at 90 no button shows. On a base only capture shows, being aboard
// adds enslave, and two docked ships add transfer. A captive shows release in place of capture.
// For a captive, enslave needs column 44 (his own side, since 43 is the other craft) and at least
// one free unit, yet the stunned row on column 30 with no free unit still shows E.
TEST_F(Captives, ButtonsByStateAndScene) {
    enum Scene { Base, Aboard, Docked };
    struct {
        const char* Name;
        Scene Where;
        bool Captive;
        uint8_t Stunned;
        uint8_t X;
        int16_t FreeUnits;
        const char* Shown;
    } rows[] = {
        {"stunned 90 is not helpless", Base, false, 90, 51, 5, ""},
        {"stunned 91 on a base", Base, false, 91, 51, 5, "C"},
        {"stunned 91 aboard", Aboard, false, 91, 51, 5, "CE"},
        {"stunned 91 with two ships", Docked, false, 91, 30, 0, "TCE"},
        {"a captive on a base", Base, true, 0, 51, 5, "R"},
        {"a captive aboard", Aboard, true, 0, 51, 5, "RE"},
        {"a captive on the own side, hold free", Docked, true, 0, 44, 1, "TRE"},
        {"a captive on the other craft", Docked, true, 0, 43, 1, "TR"},
        {"a captive on the own side, hold full", Docked, true, 0, 44, 0, "TR"},
    };
    for (const auto& row : rows) {
        // Each row starts from a fresh fixture state and then sets its scene, stance, stun and
        // column.
        SetUp();
        if (row.Where == Aboard) {
            PlayerOnFoot = true;
            OnBase = false;
        }
        if (row.Where == Docked) TwoShips();
        CharacterRecord& c = Characters[Him];
        c.Stance = row.Captive ? CaptiveStance : WalkingStance;
        c.Stunned = row.Stunned;
        c.X = row.X;
        EXPECT_EQ(row.Shown, Buttons(CaptiveButtonsOf(Screen(row.FreeUnits)))) << row.Name;
    }
    // A click where no button is drawn does nothing.
    SetUp();
    // A captive on the other craft shows TR and no enslave button. A click at (5, 37), where the
    // enslave tests click, must then neither remove him nor end the screen.
    TwoShips();
    Characters[Him].Stance = CaptiveStance;
    Characters[Him].X = 43;
    InventoryScreenRecord s = Screen(1);
    Click(s, 5, 37);
    EXPECT_TRUE(Characters[Him].Present);
    EXPECT_FALSE(s.Leave);
}

// The capture takes the cuffs from equipment slot 5 and leaves the pair in the backpack. It costs
// the 550 the preview shows, marks step 1 of his bounty-alive mission, and keeps the screen open
// with release as its only button.
TEST_F(Captives, CaptureUsesTheHighestSlotsCuffsThenTheBackpacks) {
    Characters[0].Equipment[5] = {ElectroCuffs, 0};
    Backpack = {{ElectroCuffs, 0, 1}};
    BackpackCount = 1;
    // The carried weight is first made to match the starting gear, so the 800 expected afterwards
    // is measured from the real load.
    CarriedWeight = static_cast<int32_t>(ComputeCarriedWeight());
    PlayerMissions[4].Kind = BountyAliveKind;
    Characters[Him].MissionSlot = 4;
    InventoryScreenRecord s = Screen();
    MouseX = 5;
    MouseY = 33;
    s.Hover = InventoryHoverCode(s);
    // The preview reports what the click will cost without doing it; TimeUsed is expected to equal
    // that value after the click.
    EXPECT_EQ(550, InventoryClickPreview(s, false));
    HandleInventoryClick(s, false, false);
    EXPECT_EQ(CaptiveStance, Characters[Him].Stance);
    EXPECT_EQ(0, Characters[0].Equipment[5].Item);
    ASSERT_EQ(1u, Backpack.size());
    EXPECT_EQ(550, TimeUsed);
    EXPECT_EQ(800, CarriedWeight);
    EXPECT_TRUE(PlayerMissions[4].StepDone[1]);
    EXPECT_FALSE(s.Leave);
    EXPECT_EQ("R", Buttons(CaptiveButtonsOf(s)));
}

// Releasing him while he is still stunned sets walking stance and State 21, undoes step 1 of his
// mission and costs no time. It also returns the cuffs: the second click captures him again and
// leaves the backpack empty. Once he is awake at Stunned 20, release ends the screen and his
// Target becomes 0, the player's index.
TEST_F(Captives, ReleaseGivesTheCuffsBackAndAnAwakeCaptiveFights) {
    PlayerMissions[2].Kind = BountyAliveKind;
    PlayerMissions[2].StepDone[1] = true;
    Characters[Him].MissionSlot = 2;
    Characters[Him].Stance = CaptiveStance;
    // Still stunned: the screen stays and he can be captured again with the same cuffs.
    InventoryScreenRecord s = Screen();
    Click(s, 5, 33);
    EXPECT_FALSE(s.Leave);
    EXPECT_EQ(WalkingStance, Characters[Him].Stance);
    EXPECT_EQ(21, Characters[Him].State);
    EXPECT_FALSE(PlayerMissions[2].StepDone[1]);
    EXPECT_EQ(800, CarriedWeight);
    EXPECT_EQ(0, TimeUsed);
    Click(s, 5, 33);
    EXPECT_EQ(CaptiveStance, Characters[Him].Stance);
    EXPECT_TRUE(Backpack.empty());
    // Awake: the screen ends.
    Characters[Him].Stunned = 20;
    Click(s, 5, 33);
    EXPECT_TRUE(s.Leave);
    EXPECT_EQ(0, Characters[Him].Target);
}

// Fixed answers for InventoryAskYesNo, so the enslave tests decide the question without a dialog.
bool AnswerNo(bool) { return false; }
bool AnswerYes(bool) { return true; }

// Occupied mission slots 1, 2 and 5 make his slot the third, so the warning names mission 3.
// Answering no changes nothing. Answering yes removes him, fails his mission, adds one unit at
// cargo index 38 (the manifest tests label it Slaves) and lowers the free units from 5 to 4.
TEST_F(Captives, EnslavingAMissionsCharacterAsksWithTheMissionsNumber) {
    PlayerMissions[1].Kind = PatrolKind;
    PlayerMissions[2].Kind = PatrolKind;
    PlayerMissions[5].Kind = BountyAliveKind;
    Characters[Him].MissionSlot = 5;
    PlayerOnFoot = true;
    OnBase = false;
    InventoryAskYesNo = AnswerNo;
    InventoryScreenRecord s = Screen();
    Click(s, 5, 37);
    EXPECT_NE(std::string::npos, ScreenRowText(19).find("Enslaving this character will fail mission 3."));
    EXPECT_TRUE(Characters[Him].Present);
    EXPECT_FALSE(s.Leave);
    InventoryAskYesNo = AnswerYes;
    Click(s, 5, 37);
    // Restored right after the last question, so later tests get the original dialog.
    InventoryAskYesNo = AskYesNoDefault;
    EXPECT_FALSE(Characters[Him].Present);
    EXPECT_TRUE(PlayerMissions[5].Failed);
    EXPECT_EQ(1, CargoUnits[38]);
    EXPECT_EQ(4, s.FreeCargoUnits);
    EXPECT_TRUE(s.Leave);
}

// Every row expects him gone from the map, slots 6 and 8 emptied and the carried weight
// recomputed. Only the bounty-dead mission fails, only affiliation 2 moves FactionStanding[2], and
// only a captive gives the cuffs back. His things go to the ground in slot order, grenade then
// pistol, on his ship, and the grenade's load of 203 becomes 0 there. When the ground table is
// full they go to the backpack instead.
TEST_F(Captives, EnslavingLeavesHisThingsOnTheGroundAndEmptiesHisSlots) {
    struct {
        const char* Name;
        bool Captive;
        uint8_t Kind;
        uint8_t Affiliation;
        bool GroundFull;
        bool Fails, CuffsBack;
    } rows[] = {
        {"a stunned bounty target", false, BountyDeadKind, 9, false, true, false},
        {"a captive passenger of a transport job", true, PassengerJobKind, 9, false, false, true},
        {"a captive soldier of faction 2", true, 0, 2, false, false, true},
        {"a full ground table: his things go to the backpack", false, 0, 9, true, false, false},
    };
    for (const auto& row : rows) {
        SetUp();
        PlayerOnFoot = true;
        OnBase = false;
        InventoryAskYesNo = AnswerYes;
        CharacterRecord& c = Characters[Him];
        c.Stance = row.Captive ? CaptiveStance : WalkingStance;
        c.Affiliation = row.Affiliation;
        c.Equipment[8] = {Pistol, 10};
        c.Equipment[6] = {HandGrenade, 203};
        c.ShipIndex = PlayerShipPlace;
        PlayerMissions[3].Kind = row.Kind;
        // Rows with kind 0 leave him with MissionSlot 0, which means no mission.
        c.MissionSlot = row.Kind ? 3 : 0;
        int standing = FactionStanding[2];
        // Filling the ground list up to MaxGroundObjects leaves no room for his two items.
        if (row.GroundFull) GroundObjects.assign(MaxGroundObjects, ObjectRecord{Knife, 0, 1, 1, OnTheBase, 0, false});
        InventoryScreenRecord s = Screen();
        Click(s, 5, 37);
        EXPECT_FALSE(c.Present) << row.Name;
        EXPECT_EQ(NoOccupant, WalkingMap[Cell + 1][Cell].Occupant) << row.Name;
        EXPECT_EQ(EquipRecord{}, c.Equipment[8]) << row.Name;
        EXPECT_EQ(EquipRecord{}, c.Equipment[6]) << row.Name;
        EXPECT_EQ(row.Fails, PlayerMissions[3].Failed) << row.Name;
        EXPECT_EQ(row.Affiliation == 2, FactionStanding[2] != standing) << row.Name;
        EXPECT_EQ(static_cast<int32_t>(ComputeCarriedWeight()), CarriedWeight) << row.Name;
        bool cuffs = false, pistol = false;
        for (const BackpackItemRecord& b : Backpack) {
            cuffs = cuffs || b.Item == ElectroCuffs;
            pistol = pistol || b.Item == Pistol;
        }
        EXPECT_EQ(row.CuffsBack, cuffs) << row.Name;
        EXPECT_EQ(row.GroundFull, pistol) << row.Name;
        if (!row.GroundFull) {
            ASSERT_EQ(2u, GroundObjects.size()) << row.Name;
            EXPECT_EQ(0, GroundObjects[0].Load) << row.Name << ": a grenade's fuse goes out";
            EXPECT_EQ(10, GroundObjects[1].Load) << row.Name;
            EXPECT_EQ(PlayerShipPlace, GroundObjects[1].ShipIndex) << row.Name;
        }
    }
    InventoryAskYesNo = AskYesNoDefault;
}

// Carrying the captive from column 30, the other craft, puts him on the free 'A' cell at (60, 20)
// aboard the player's ship. It also marks step 1 of his mission and adds an active passenger under
// his name key, with his mission slot 7 as Tag. Carrying him back uses the 'C' cell at (20, 20),
// gives ShipIndex 3 (the WalkedShip), deactivates the passenger and undoes the step.
TEST_F(Captives, TransferCarriesACaptiveOverAndBack) {
    TwoShips();
    WalkingMap[60][20] = BaseFieldRecord{.Kind = 'A', .Walkable = true, .Occupant = NoOccupant};
    WalkingMap[20][20] = BaseFieldRecord{.Kind = 'C', .Walkable = true, .Occupant = NoOccupant};
    CharacterRecord& c = Characters[Him];
    c.X = 30;
    c.Stance = CaptiveStance;
    c.MissionSlot = 7;
    PlayerMissions[7].Kind = BountyAliveKind;
    // The occupant entry follows him from column Cell + 1 to column 30.
    WalkingMap[Cell + 1][Cell].Occupant = NoOccupant;
    WalkingMap[30][Cell].Occupant = Him;
    std::string key = CharacterNameKey(Him);
    ASSERT_TRUE(TransferCharacterBetweenShips(Him));
    EXPECT_EQ(60, c.X);
    EXPECT_EQ(Him, WalkingMap[60][20].Occupant);
    EXPECT_EQ(NoOccupant, WalkingMap[30][Cell].Occupant);
    EXPECT_EQ(PlayerShipPlace, c.ShipIndex);
    EXPECT_TRUE(PlayerMissions[7].StepDone[1]);
    ASSERT_EQ(1, PassengerCount());
    EXPECT_EQ(key, Passengers[0].Name);
    EXPECT_EQ(7, Passengers[0].Tag);
    ASSERT_TRUE(TransferCharacterBetweenShips(Him));
    EXPECT_EQ(20, c.X);
    EXPECT_EQ(3, c.ShipIndex);
    EXPECT_FALSE(Passengers[0].Active);
    EXPECT_FALSE(PlayerMissions[7].StepDone[1]);
    // No free cabin on the other side: nothing moves.
    WalkingMap[60][20].Occupant = 9;
    // Character 9 now holds the only 'A' cell, so a third transfer from the 'C' cell fails and
    // leaves his column at 20.
    c.X = 20;
    WalkingMap[20][20].Occupant = Him;
    EXPECT_FALSE(TransferCharacterBetweenShips(Him));
    EXPECT_EQ(20, c.X);
}

// Runs the refusals of capture and enslave with an offscreen window and a scripted keyboard,
// because their messages are drawn on screen and are dismissed by a key.
class CaptiveBoxes : public Captives {
protected:
    TestFolder Folder;
    void SetUp() override {
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        Captives::SetUp();
    }
    void TearDown() override {
        // The script stops first, and the window, opened before the base set-up, closes last.
        StopInputScript();
        Captives::TearDown();
        CloseOffscreenTestWindow();
    }
};

TEST_F(CaptiveBoxes, NoCuffsAndAFullHoldEachSayItAndChangeNothing) {
    PlayerOnFoot = true;
    OnBase = false;
    // Each key is pressed only once row 24 shows its message, so a finished script proves that
    // both messages appeared, in this order.
    StartInputScript({TapKey(SDLK_RETURN, ScreenShows(24, "You don't have any ElectroCuffs!")),
                      TapKey(SDLK_SPACE, ScreenShows(24, "Insufficient cargo space!"))});
    // After SetUp no cuffs are held anywhere and the hold has no free unit, so capture at (5, 33)
    // and enslave at (5, 37) are both refused.
    InventoryScreenRecord s = Screen(0);
    Click(s, 5, 33);
    EXPECT_NE(CaptiveStance, Characters[Him].Stance);
    EXPECT_EQ(0, TimeUsed);
    Click(s, 5, 37);
    EXPECT_TRUE(Characters[Him].Present);
    EXPECT_TRUE(InputScriptFinished());
}

}  // namespace
