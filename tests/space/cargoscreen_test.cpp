// The cargo hold screen: what a jettison or transfer moves, batch by batch, the
// amount selector, the kinds of lines, and what the screen draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "onfoot/cargomanifest.h"
#include "onfoot/onfootworld.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "space/cargoscreen.h"
#include "space/flightcommands.h"
#include "world/gamestate.h"
#include "world/loophooks.h"
#include "spacefixture.h"
#include "testenv.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/texthelpers.h"
#include "world/textlines.h"

namespace {

// Keeps only the step names; the transfer test counts RebuildWalkingMap among them.
std::vector<std::string> Heard;
void Record(const char* step, int) { Heard.push_back(step); }

// Units in each active container of one commodity, in table order, so the batches of a jettison
// read as a list.
std::vector<int> ContainerUnits(uint8_t commodity) {
    std::vector<int> units;
    for (const CargoContainerRecord& c : CargoContainers)
        if (c.Active && c.Commodity == commodity) units.push_back(c.Amount);
    return units;
}

// Releases every key from 1 to KeyCount, so a click never carries over into the next call.
void LetGo() {
    for (int k = 1; k <= KeyCount; k++) KeyHeld[k] = false, KeyRepeat[k] = 0;
}

// A click on a cell, as the frame takes it.
bool ClickAt(int x, int y) {
    MouseX = x;
    MouseY = y;
    KeyHeld[KeyAnyMouseButton] = true;
    // The button is held with a repeat count for this one CargoScreenClicks call, then released
    // right after it.
    KeyRepeat[KeyAnyMouseButton] = 25;
    // True when the click closes the screen, as the exit-box check expects.
    bool close = CargoScreenClicks();
    LetGo();
    return close;
}

// Columns of each line's jettison button and of its transfer button.
constexpr int JettisonColumn = 68, TransferColumn = 10;
int LineRow(int line) { return 4 * line + 6; }

// The line showing a code, 1..8; 0 when none does.
int LineOf(uint16_t code) {
    for (int i = 1; i <= CargoScreen.LineCount && i <= 8; i++)
        if (ListLineCodes[CargoScreen.TopLine + i - 1] == code) return i;
    return 0;
}

class CargoScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSpaceScene(23000, 23000);
        OnBase = false;
        PlayerOnFoot = false;
        DockedShip = 0;
        PlayerX = 30;
        BoardedShips.clear();
        // Only character 0 exists, and CloseCargoScreen moves it to the player's position.
        Characters.assign(1, CharacterRecord{});
        CharacterCount = 1;
        // No active missions, so mission lines appear only where a test adds one.
        ActiveMissions.Fill(0);
        PlayerCredits = 1234;
        Heard.clear();
        SpaceTraceHook = Record;
        LetGo();
    }
    void TearDown() override {
        SpaceTraceHook = nullptr;
        PlayerOnFoot = false;
        BoardedShips.clear();
        LetGo();
    }

    // The player walks a capital ship of class 203 (120 units) docked at his own.
    void BoardCapital(uint16_t cargoUnits, uint8_t commodity) {
        uint16_t ship = AddCapital(23100, 23000);
        Capitals[ship].ShipClass = 203;
        Capitals[ship].MissionTag = 0;
        WalkedShip = ship;
        WalkedShipIsFighter = false;
        BoardedShipRecord b{};
        b.ShipIndex = ship;
        b.ShipInFighterTable = false;
        b.ShipTag = 0;
        // The walked ship's cargo is kept in its boarded record, not in the Capitals entry.
        b.Cargo[commodity] = cargoUnits;
        BoardedShips.push_back(BoardedShipRecord{});  // another ship's record first
        // The walked ship's record ends up at index 1, which the transfer tests expect as
        // CargoScreen.BoardedShip and read as BoardedShips[1].
        BoardedShips.push_back(b);
        PlayerOnFoot = true;
        DockedShip = 0;
    }
};

// 100 units jettisoned in full leave as containers of at most 30 each: 30, 30, 30 and 10.
TEST_F(CargoScreenTest, JettisoningAHundredUnitsMakesFourContainers) {
    CargoUnits[3] = 100;
    CargoPurchasePrice[3] = 55;
    OpenCargoScreen();
    int line = LineOf(3);
    ASSERT_NE(0, line);
    // The first click opens the amount selector on this line, at full width and with the full
    // amount.
    ClickAt(JettisonColumn, LineRow(line));
    EXPECT_EQ(line, CargoScreen.SelectorLine);
    EXPECT_EQ(36, CargoScreen.SliderWidth);
    EXPECT_EQ(36, CargoScreen.Filled);
    EXPECT_EQ(100, CargoScreen.Amount);
    // A second click on the same button jettisons the chosen amount.
    ClickAt(JettisonColumn, LineRow(line));
    EXPECT_EQ(std::vector<int>({30, 30, 30, 10}), ContainerUnits(3));
    EXPECT_EQ(0, CargoUnits[3]);
    EXPECT_EQ(0, CargoPurchasePrice[3]);  // nothing left of what was paid
    EXPECT_EQ(0, CargoScreen.SelectorLine);
    // With no units left, the line drops out of the list.
    EXPECT_EQ(0, LineOf(3));
}

TEST_F(CargoScreenTest, TheSliderSetsTheAmountAndZeroOnlyCloses) {
    CargoUnits[5] = 100;
    OpenCargoScreen();
    int line = LineOf(5);
    ClickAt(JettisonColumn, LineRow(line));
    struct Case {
        int column;
        int filled, amount;
    } cases[] = {{30, 7, 19}, {23, 0, 0}, {17, 0, 0}, {58, 36, 100}, {62, 36, 100}, {57, 34, 94}};
    for (const Case& c : cases) {
        ClickAt(c.column, LineRow(line));
        EXPECT_EQ(c.filled, CargoScreen.Filled) << c.column;
        EXPECT_EQ(c.amount, CargoScreen.Amount) << c.column;
    }
    // The up and down buttons step the amount within 0..maximum.
    ClickAt(40, 6);
    EXPECT_EQ(95, CargoScreen.Amount);
    EXPECT_EQ(34, CargoScreen.Filled);
    ClickAt(30, 10);
    // Amount 0: the click only closes the selector.
    ClickAt(20, LineRow(line));
    EXPECT_EQ(0, CargoScreen.Amount);
    // Row 42 holds the down button; at 0 the amount stays at 0.
    ClickAt(40, 42);
    EXPECT_EQ(0, CargoScreen.Amount);
    ClickAt(JettisonColumn, LineRow(line));
    EXPECT_EQ(0, CargoScreen.SelectorLine);
    EXPECT_EQ(100, CargoUnits[5]);
    EXPECT_TRUE(ContainerUnits(5).empty());
    // A part: 19 units leave in one container.
    ClickAt(JettisonColumn, LineRow(line));
    ClickAt(30, LineRow(line));
    ClickAt(JettisonColumn, LineRow(line));
    EXPECT_EQ(std::vector<int>({19}), ContainerUnits(5));
    EXPECT_EQ(81, CargoUnits[5]);
}

// With a single unit no selector opens, and the first click jettisons it.
TEST_F(CargoScreenTest, OneUnitGoesAtTheFirstClickAndEscClosesTheSelectorFirst) {
    CargoUnits[7] = 1;
    RepairNanobots = 25;
    OpenCargoScreen();
    ClickAt(JettisonColumn, LineRow(LineOf(7)));
    EXPECT_EQ(0, CargoScreen.SelectorLine);
    EXPECT_EQ(std::vector<int>({1}), ContainerUnits(7));
    EXPECT_EQ(0, CargoUnits[7]);
    // The nanobots: a selector of 25, and all go in one container of their own.
    int line = LineOf(MissionCargoLineCode);
    ASSERT_NE(0, line);
    ClickAt(JettisonColumn, LineRow(line));
    EXPECT_EQ(37, CargoScreen.SliderWidth);
    // With the selector open, the line's other button carries out the jettison chosen.
    ClickAt(TransferColumn, LineRow(line));
    EXPECT_EQ(line, CargoScreen.SelectorLine);  // no transfer area in flight
    ClickAt(JettisonColumn, LineRow(line));
    EXPECT_EQ(0, RepairNanobots);
    EXPECT_EQ(std::vector<int>({25}), ContainerUnits(RepairNanobotsCode));
}

TEST_F(CargoScreenTest, TransfersMoveWhatFitsBatchByBatch) {
    // A transfer moves the selector's amount from the shown hold to the other one, capped by the
    // room left: 120 units in the class 203 ship and 100 in the player's own hold. For example, 50
    // offered to a ship holding 100 moves 20, and a ship already over 120 takes none.
    struct Case {
        const char* name;
        bool fromOwn;
        uint16_t ownUnits, boardedUnits;
        uint16_t amount;  // the selector's
        uint16_t ownAfter, boardedAfter;
        bool message;
    } cases[] = {
        {"into the boarded ship", true, 50, 0, 50, 0, 50, false},
        {"into it, as far as it fits", true, 50, 100, 50, 30, 120, false},
        {"into it, over-full: nothing moves", true, 50, 130, 50, 50, 130, false},
        {"into the own hold", false, 10, 40, 40, 50, 0, false},
        {"into it, as far as it fits, then the message", false, 90, 40, 40, 100, 30, true},
        {"into a full own hold", false, 100, 40, 40, 100, 40, true},
    };
    for (const Case& c : cases) {
        SetUp();
        BoardCapital(c.boardedUnits, 9);
        CargoUnits[9] = c.ownUnits;
        // PlayerX 50 shows the player's own hold and 30 shows the boarded ship's hold, as the
        // ShownHold check confirms.
        PlayerX = c.fromOwn ? 50 : 30;
        OpenCargoScreen();
        ASSERT_EQ(1, CargoScreen.BoardedShip) << c.name;
        EXPECT_EQ(c.fromOwn ? OwnHold : 1, CargoScreen.ShownHold) << c.name;
        int line = LineOf(9);
        ASSERT_NE(0, line) << c.name;
        ClickAt(TransferColumn, LineRow(line));
        ASSERT_EQ(line, CargoScreen.SelectorLine) << c.name;
        EXPECT_TRUE(CargoScreen.Transfer);
        ClickAt(TransferColumn, LineRow(line));
        EXPECT_EQ(c.ownAfter, CargoUnits[9]) << c.name;
        EXPECT_EQ(c.boardedAfter, BoardedShips[1].Cargo[9]) << c.name;
        // In these cases the message appears only when the player's own hold cannot take the whole
        // amount.
        EXPECT_EQ(c.message, CargoScreen.MessageTimer != 0) << c.name;
        EXPECT_EQ(0, CargoScreen.SelectorLine) << c.name;
        EXPECT_TRUE(ContainerUnits(9).empty()) << c.name;
        // On foot the stamped holds show the cargo: the walking map is rebuilt.
        EXPECT_EQ(1, [] {
            int n = 0;
            for (const std::string& s : Heard) n += s == "RebuildWalkingMap";
            return n;
        }()) << c.name;
    }
}

// Goods taken over from the boarded ship add units at no cost, so the average price falls: 10
// units at 80 plus 30 free ones gives 800 / 40 = 20.
TEST_F(CargoScreenTest, GoodsTakenAcrossCostNothing) {
    BoardCapital(30, 9);
    CargoUnits[9] = 10;
    CargoPurchasePrice[9] = 80;
    OpenCargoScreen();
    int line = LineOf(9);
    ClickAt(TransferColumn, LineRow(line));
    ClickAt(TransferColumn, LineRow(line));
    EXPECT_EQ(40, CargoUnits[9]);
    EXPECT_DOUBLE_EQ(20, CargoPurchasePrice[9]);
}

// Class 250 has no hold, so the transfer is refused with a message on that line.
TEST_F(CargoScreenTest, AWalkedShipWithoutItsHoldOrRoomShowsTheOwnHold) {
    BoardCapital(30, 9);
    Capitals[WalkedShip].ShipClass = 250;  // a type with no hold
    CargoUnits[9] = 5;
    PlayerX = 50;
    OpenCargoScreen();
    int line = LineOf(9);
    ClickAt(TransferColumn, LineRow(line));
    ClickAt(TransferColumn, LineRow(line));
    EXPECT_EQ(5, CargoUnits[9]);
    EXPECT_EQ(line, CargoScreen.MessageLine);
    EXPECT_EQ("NO ROOM ON DESTINATION SHIP", CargoScreen.Message);
    // While the message runs the buttons are dead.
    ClickAt(JettisonColumn, LineRow(line));
    EXPECT_EQ(0, CargoScreen.SelectorLine);
    // No record of the walked ship: the own hold, and a transfer moves nothing.
    BoardedShips.clear();
    PlayerX = 30;
    OpenCargoScreen();
    EXPECT_EQ(OwnHold, CargoScreen.ShownHold);
    // Without a record the boarded-ship index is OwnHold as well, so restoring class 203 makes no
    // difference.
    EXPECT_EQ(OwnHold, CargoScreen.BoardedShip);
    Capitals[WalkedShip].ShipClass = 203;
    line = LineOf(9);
    ClickAt(TransferColumn, LineRow(line));
    ClickAt(TransferColumn, LineRow(line));
    EXPECT_EQ(5, CargoUnits[9]);
}

// A jettison from the boarded ship empties its record and leaves its 45 units as containers of 30
// and 15.
TEST_F(CargoScreenTest, TheBoardedShipsJettisonLeavesBehindThatShip) {
    BoardCapital(45, 12);
    OpenCargoScreen();
    ClickAt(JettisonColumn, LineRow(LineOf(12)));
    ClickAt(JettisonColumn, LineRow(LineOf(12)));
    EXPECT_EQ(0, BoardedShips[1].Cargo[12]);
    EXPECT_EQ(std::vector<int>({30, 15}), ContainerUnits(12));
}

// Mission cargo lines are coded MissionCargoLineCode plus the mission slot. The commodity comes
// from Params[5] and the maximum is the 20 carried. Jettisoning 19 lowers Amounts[3] and the hold
// to 1; kinds 4 and 6 also drop the mission from ActiveMissions, while kinds 2 and 5 keep it.
TEST_F(CargoScreenTest, MissionCargoLeavesByItsJobsRules) {
    struct Case {
        uint8_t kind;
        bool removed;
    } cases[] = {{4, true}, {6, true}, {2, false}, {5, false}};
    for (const Case& c : cases) {
        SetUp();
        PlayerMissionRecord& m = PlayerMissions[3];
        m.Kind = c.kind;
        m.Params[5] = 14;
        m.Amounts[2] = 20;
        m.Amounts[3] = 20;
        CargoUnits[14] = 20;
        // Active slot 1 points at mission 3, so the line code is MissionCargoLineCode + 3.
        ActiveMissions[1] = 3;
        OpenCargoScreen();
        int line = LineOf(MissionCargoLineCode + 3);
        ASSERT_NE(0, line) << int(c.kind);
        ClickAt(JettisonColumn, LineRow(line));
        EXPECT_EQ(20, CargoScreen.Maximum);
        ClickAt(40, 42);  // one fewer: 19
        ClickAt(JettisonColumn, LineRow(line));
        EXPECT_EQ(1, m.Amounts[3]) << int(c.kind);
        EXPECT_EQ(1, CargoUnits[14]) << int(c.kind);
        EXPECT_EQ(std::vector<int>({19}), ContainerUnits(14)) << int(c.kind);
        EXPECT_EQ(c.removed ? 0 : 3, ActiveMissions[1]) << int(c.kind);
        PlayerMissions.Fill({});
    }
}

// Jettisoning a kind-103 mission item fails that mission. A passenger fails only the kind-106
// missions carrying the same name, and a corpse line clears that character's presence.
TEST_F(CargoScreenTest, ItemsPassengersAndCorpses) {
    // A mission's item: thrown out, the mission fails.
    PlayerMissions[2].Kind = 103;
    PlayerMissions[2].Name2 = "Dara Vell";
    OpenCargoScreen();
    int line = LineOf(MissionCargoLineCode + 2);
    ASSERT_NE(0, line);
    ClickAt(JettisonColumn, LineRow(line));
    EXPECT_TRUE(PlayerMissions[2].Failed);
    // A passenger (the hold's own list shows none, so the list is filled here).
    Passengers.assign(2, PassengerRecord{});
    Passengers[1] = {true, 4, "Dara Vell"};
    PlayerMissions[4].Kind = 106;
    PlayerMissions[4].Name2 = "Dara Vell";
    PlayerMissions[5].Kind = 106;
    PlayerMissions[5].Name2 = "Someone Else";
    ListLines[1] = "Dara Vell";
    // PassengerLineCode plus passenger index 1.
    ListLineCodes[1] = PassengerLineCode + 1;
    CargoScreen.LineCount = 1;
    CargoScreen.TopLine = 1;
    ClickAt(JettisonColumn, LineRow(1));
    EXPECT_FALSE(Passengers[1].Active);
    EXPECT_TRUE(PlayerMissions[4].Failed);
    EXPECT_FALSE(PlayerMissions[5].Failed);
    // A corpse aboard.
    Characters.resize(3);
    CharacterCount = 3;
    Characters[2].Present = true;
    ListLines[1] = "Corpse of someone";
    // CorpseLineCode plus character index 2.
    ListLineCodes[1] = CorpseLineCode + 2;
    CargoScreen.LineCount = 1;
    ClickAt(JettisonColumn, LineRow(1));
    EXPECT_FALSE(Characters[2].Present);
}

// On a base the buttons do nothing, but the down button and the wheel still scroll the 12 lines.
TEST_F(CargoScreenTest, OnABaseTheListPagesButNoButtonActs) {
    for (int c = 1; c <= 12; c++) CargoUnits[c] = 2;
    OnBase = true;
    OpenCargoScreen();
    EXPECT_EQ(12, CargoScreen.LineCount);
    ClickAt(JettisonColumn, LineRow(1));
    EXPECT_EQ(0, CargoScreen.SelectorLine);
    // Six down clicks from TopLine 1 would reach 7, but scrolling stops at 12 - 8 + 1 = 5.
    for (int i = 0; i < 6; i++) ClickAt(40, 42);
    EXPECT_EQ(5, CargoScreen.TopLine);  // the last page shows lines 5..12
    KeyHeld[KeyWheelUp] = true;
    CargoScreenClicks();
    EXPECT_EQ(4, CargoScreen.TopLine);
    // The call consumes the wheel flag.
    EXPECT_FALSE(KeyHeld[KeyWheelUp]);
    DrawCargoScreen();
    // The same colour the draw test gives to buttons that cannot act.
    EXPECT_EQ(120, ScreenBuffer[JettisonColumn][LineRow(1)].Colour);
    EXPECT_TRUE(ClickAt(78, 1));  // the exit box
    OnBase = false;
}

// In flight with 12 units, the line text starts at column 19, the jettison button spans columns
// 64..73, and the credits sit on row 48.
TEST_F(CargoScreenTest, TheScreenShowsLinesButtonsSelectorAndCredits) {
    CargoUnits[2] = 12;
    OpenCargoScreen();
    DrawCargoScreen();
    int line = LineOf(2);
    std::string text = ListLines[line];
    EXPECT_EQ(text, ScreenRowText(LineRow(line), 19, 18 + static_cast<int>(text.size())));
    EXPECT_EQ(2, ScreenBuffer[19][LineRow(line)].Colour);
    EXPECT_EQ("\xB3JETTISON\xB3", ScreenRowText(LineRow(line), 64, 73));
    EXPECT_EQ(126, ScreenBuffer[JettisonColumn][LineRow(line)].Colour);
    EXPECT_EQ(120, ScreenBuffer[TransferColumn][LineRow(line)].Colour);  // in flight
    EXPECT_EQ(120, ScreenBuffer[JettisonColumn][LineRow(line + 1)].Colour);  // an empty line
    EXPECT_EQ(8, ScreenBuffer[30][LineRow(line + 1)].Colour);
    EXPECT_EQ("CREDITS :", ScreenRowText(48, 26, 34));
    std::string credits = FormatCredits(1234);
    // Right-aligned: the text ends at column 52, so it starts at 53 minus its length.
    EXPECT_EQ(credits, ScreenRowText(48, 53 - static_cast<int>(credits.size()), 52));
    EXPECT_EQ(120, ScreenBuffer[30][5].Colour);  // nothing above
    ClickAt(JettisonColumn, LineRow(line));
    DrawCargoScreen();
    // The open selector draws a bracketed bar of 37 cells across columns 22..60, with the amount
    // 12 at column 19.
    EXPECT_EQ("[" + std::string(37, '\xFE') + "]", ScreenRowText(LineRow(line), 22, 60));
    EXPECT_EQ("12", ScreenRowText(LineRow(line), 19, 20));
    EXPECT_EQ(126, ScreenBuffer[30][41].Colour);  // the amount can go down
    EXPECT_EQ(120, ScreenBuffer[30][5].Colour);   // not up
    EXPECT_EQ(120, ScreenBuffer[TransferColumn][LineRow(line)].Colour);
    // A boarded ship's hold shows no credits.
    BoardCapital(5, 2);
    OpenCargoScreen();
    DrawCargoScreen();
    EXPECT_NE("CREDITS :", ScreenRowText(48, 26, 34));
    EXPECT_EQ(126, ScreenBuffer[TransferColumn][LineRow(LineOf(2))].Colour);
}

// In flight, closing clears the open command and leaves colour 0 at column 79, row 48. On foot, it
// marks the screen as just closed and moves character 0 to the player's position.
TEST_F(CargoScreenTest, ClosingLeavesFlightOrTheWalkingMapReady) {
    FlightCommands[CmdOpenCargoScreen] = true;
    CloseCargoScreen();
    EXPECT_FALSE(FlightCommands[CmdOpenCargoScreen]);
    EXPECT_EQ(0, ScreenBuffer[79][48].Colour);
    PlayerOnFoot = true;
    ScreenJustClosed = false;
    PlayerX = 12;
    PlayerY = 34;
    CloseCargoScreen();
    EXPECT_TRUE(ScreenJustClosed);
    EXPECT_EQ(12, Characters[0].X);
    EXPECT_EQ(34, Characters[0].Y);
    ScreenJustClosed = false;
}

}  // namespace
