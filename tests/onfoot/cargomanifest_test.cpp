/*
 * Checks the lines BuildCargoList writes for the cargo screen. Each test sets the global hold,
 * mission, passenger, character and ship state, builds the list through Build, and compares the
 * numbered lines (code and text) with an expected list. The expectations show the codes falling in
 * bands: the commodity index, that index plus 40 for units shown as hidden, 100 for the nanobots,
 * 100 plus the mission slot, 200 plus the passenger's place in Passengers, and 300 plus a corpse's
 * character index. The builder works only on globals, so the fixture empties them before and after
 * every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "onfoot/cargomanifest.h"
#include "onfoot/onfootworld.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/textlines.h"

namespace {

using Lines = std::vector<std::pair<uint16_t, std::string>>;

struct CargoList : ::testing::Test {
    void SetUp() override { Empty(); }
    void TearDown() override { Empty(); }

    // Empties everything the builder reads: on-foot lists, characters down to the player,
    // missions, hold units, the hidden compartment and the nanobots. It also sets the scene to off
    // foot with no docked ship.
    static void Empty() {
        ClearOnFootLists();
        ResetCharactersToPlayer();
        PlayerMissions.Fill(PlayerMissionRecord{});
        for (uint16_t& units : CargoUnits) units = 0;
        HiddenCompartmentCapacity = 0;
        RepairNanobots = 0;
        PlayerOnFoot = false;
        DockedShip = NoWalkedShip;
        WalkedShip = 0;
    }

    static Lines Build(bool passengers, uint16_t ship = OwnHold) {
        int count = BuildCargoList(passengers, ship);
        Lines lines;
        for (int i = 1; i <= count; i++) lines.emplace_back(ListLineCodes[i], ListLines[i]);
        for (int i = count + 1; i <= ListLineCapacity; i++) EXPECT_TRUE(ListLines[i].empty() && ListLineCodes[i] == 0);
        return lines;
    }

    // Gives a mission slot a kind, the commodity in Params[5] and the units in Amounts[3], which
    // is where the mission cargo lines read them.
    static void Transport(int slot, uint8_t kind, uint16_t commodity, int32_t units) {
        PlayerMissions[slot].Kind = kind;
        PlayerMissions[slot].Params[5] = commodity;
        PlayerMissions[slot].Amounts[3] = units;
    }

    // Adds a character and returns his index; a corpse line carries 300 plus this index.
    static uint8_t Person(const char* first, const char* last, uint16_t shipIndex, uint8_t x = 50) {
        uint8_t c = AllocCharacter();
        Characters[c].FirstName = first;
        Characters[c].LastName = last;
        Characters[c].ShipIndex = shipIndex;
        Characters[c].X = x;
        return c;
    }
};

// With 20 units of hidden room, 30 Plutonium splits into 20 under code 51 (11 + 40) and 10 under
// code 11. Room of 30 or more hides all of it. Grain is never marked, and with no compartment no
// line gets a suffix.
TEST_F(CargoList, ContrabandFillsTheHiddenCompartmentAndTheRestShows) {
    CargoUnits[1] = 5;
    CargoUnits[11] = 30;
    struct {
        uint16_t Compartment;
        Lines Expected;
    } cases[] = {
        {0, {{1, "5 Grain"}, {11, "30 Plutonium"}}},
        {20, {{1, "5 Grain"}, {51, "20 Plutonium (Hidden)"}, {11, "10 Plutonium (Unhidden)"}}},
        {30, {{1, "5 Grain"}, {51, "30 Plutonium (Hidden)"}}},
        {40, {{1, "5 Grain"}, {51, "30 Plutonium (Hidden)"}}},
    };
    for (const auto& c : cases) {
        HiddenCompartmentCapacity = c.Compartment;
        EXPECT_EQ(c.Expected, Build(false)) << c.Compartment;
    }
    // Once the room is spent, later contraband only shows.
    CargoUnits[38] = 7;
    // All 20 units of room go to Plutonium, which is listed first, so all 7 Slaves show as
    // unhidden.
    HiddenCompartmentCapacity = 20;
    EXPECT_EQ((Lines{{1, "5 Grain"}, {51, "20 Plutonium (Hidden)"}, {11, "10 Plutonium (Unhidden)"},
                     {38, "7 Slaves (Unhidden)"}}),
              Build(false));
}

// The job's 25 Weaponry take the hidden room before the player's own 8. Room 20 hides 20 of the 25
// and none of the 8. Room 40 hides all 25, and the 8 fit in the 15 left, listed under code 74 (34
// + 40).
TEST_F(CargoList, MissionCargoTakesTheHiddenRoomFirst) {
    Transport(3, 5, 34, 25);
    CargoUnits[34] = 33;  // 25 for the job, 8 of the player's own
    HiddenCompartmentCapacity = 20;
    EXPECT_EQ((Lines{{103, "25 Mission Weaponry (20 hidden)"}, {34, "8 Weaponry (Unhidden)"}}), Build(false));
    HiddenCompartmentCapacity = 40;
    EXPECT_EQ((Lines{{103, "25 Mission Weaponry (Hidden)"}, {74, "8 Weaponry (Hidden)"}}), Build(false));
    HiddenCompartmentCapacity = 0;
    EXPECT_EQ((Lines{{103, "25 Mission Weaponry"}, {34, "8 Weaponry"}}), Build(false));
}

// Line codes are 100 plus the slot. A 103 job takes its person from the first two '/' fields of
// Name2, and a 104 job reads "the" plus Name2. A 111 job shows once step 1 is done and a 113 job
// once step 2 is done, both naming Name1. Completed, failed and zero-unit jobs list nothing and
// claim no units, so all 6 Grain show as own cargo, while the 12 Iron all belong to slot 1.
TEST_F(CargoList, JobsListWhatTheyPutAboardAndTheNanobotsFollow) {
    Transport(1, 2, 9, 12);
    PlayerMissions[2].Kind = 103;
    PlayerMissions[2].Name2 = "Ivo/Sarkany/0/3/3";
    PlayerMissions[4].Kind = 104;
    PlayerMissions[4].Name2 = "Governor";
    PlayerMissions[5].Kind = 111;
    PlayerMissions[5].Name1 = "Wen/Lo/1/2/2";
    PlayerMissions[6].Kind = 111;  // its goods are not picked up yet
    PlayerMissions[7].Kind = 113;
    PlayerMissions[7].StepDone[2] = true;
    PlayerMissions[7].Name1 = "Rescued Pilot";
    PlayerMissions[8].Kind = 113;
    PlayerMissions[8].StepDone[1] = true;  // only its first step
    PlayerMissions[5].StepDone[1] = true;
    Transport(9, 4, 1, 6);
    PlayerMissions[9].Completed = true;
    Transport(10, 6, 1, 6);
    PlayerMissions[10].Failed = true;
    Transport(11, 2, 1, 0);  // nothing carried any more
    RepairNanobots = 15;
    CargoUnits[9] = 12;
    CargoUnits[1] = 6;
    EXPECT_EQ((Lines{{101, "12 Mission Iron"},
                     {102, "Item for Ivo Sarkany"},
                     {104, "Item for the Governor"},
                     {105, "Cargo for Wen Lo"},
                     {107, "Cargo for Rescued Pilot"},
                     {100, "15 Repair NanoBots"},
                     {1, "6 Grain"}}),
              Build(false));
}

// The jobs claim 14 Liquor but the hold has 3, so no own Liquor line remains. A commodity no table
// knows leaves an empty name after "Mission ".
TEST_F(CargoList, MissionUnitsAboveTheHoldsListNothingOfTheirOwn) {
    Transport(1, 2, 5, 10);
    Transport(2, 6, 5, 4);
    CargoUnits[5] = 3;
    EXPECT_EQ((Lines{{101, "10 Mission Liquor"}, {102, "4 Mission Liquor"}}), Build(false));
    Transport(3, 2, 300, 2);  // a commodity no table knows
    EXPECT_EQ((Lines{{101, "10 Mission Liquor"}, {102, "4 Mission Liquor"}, {103, "2 Mission "}}), Build(false));
}

// Passengers are listed in order under 200 plus their place, skipping the inactive one at place 1.
// A name made of '/' fields shows as first and last name. "(Captive)" is added only when the first
// character aboard with that name is a captive, so the captive on the base and the second namesake
// change nothing. Corpses get no line in this list.
TEST_F(CargoList, PassengersAndCaptivesComeFirstAndNoCorpses) {
    Passengers = {{true, 3, "Ivo/Sarkany/0/3/3"}, {false, 4, "Gone/Away/0/1/1"}, {true, 201, "Karl Brenner"},
                  {true, 5, "Wen/Lo/1/2/2"}};
    uint8_t ivo = Person("Ivo", "Sarkany", PlayerShipPlace);
    Characters[ivo].Stance = CaptiveStance;
    uint8_t karlOnBase = Person("Karl", "Brenner", OnTheBase);
    Characters[karlOnBase].Stance = CaptiveStance;  // not aboard: no captive of the ship
    Person("Wen", "Lo", PlayerShipPlace);
    uint8_t wenAgain = Person("Wen", "Lo", PlayerShipPlace);
    Characters[wenAgain].Stance = CaptiveStance;  // the first Wen Lo aboard decides
    uint8_t body = Person("Dead", "Man", PlayerShipPlace);
    Characters[body].Dead = true;
    CargoUnits[2] = 1;
    EXPECT_EQ((Lines{{200, "Ivo Sarkany (Captive)"}, {202, "Karl Brenner"}, {203, "Wen Lo"}, {2, "1 Generic Foods"}}),
              Build(true));
}

// Thirty active passengers stop at 25 lines, the last being place 24 under code 224.
TEST_F(CargoList, AtMost25PassengerLines) {
    for (int p = 0; p < 30; p++) Passengers.push_back({true, 3, "Guest/" + std::to_string(p) + "/0/1/1"});
    Lines lines = Build(true);
    ASSERT_EQ(25u, lines.size());
    EXPECT_EQ((std::pair<uint16_t, std::string>{224, "Guest 24"}), lines.back());
}

// In a scene of two docked ships column 43 is the other craft's, as everywhere
// else on foot.
TEST_F(CargoList, CorpsesAreListedWhereTheyLie) {
    // A corpse line needs both Dead and Present, so the living man and the absent one never show.
    uint8_t aboard = Person("On", "Board", PlayerShipPlace, 60);
    uint8_t onBase = Person("On", "Base", OnTheBase, 60);
    uint8_t left = Person("Left", "Side", 7, 20);
    uint8_t alive = Person("Still", "Breathing", PlayerShipPlace, 60);
    uint8_t gone = Person("Long", "Gone", PlayerShipPlace, 60);
    uint8_t seam = Person("At", "Seam", 7, 43);
    for (uint8_t c : {aboard, onBase, left, gone, seam}) Characters[c].Dead = true;
    Characters[gone].Present = false;
    (void)alive;
    auto corpse = [](uint8_t c, const char* name) { return std::pair<uint16_t, std::string>(300 + c, name); };
    struct {
        bool OnFoot;
        uint16_t Docked;
        uint16_t Ship;
        Lines Expected;
    } cases[] = {
        {false, NoWalkedShip, OwnHold, {corpse(aboard, "Corpse of On Board")}},
        {false, NoWalkedShip, 0, {corpse(aboard, "Corpse of On Board")}},
        {true, 0, OwnHold, {corpse(aboard, "Corpse of On Board"), corpse(onBase, "Corpse of On Base")}},
        {true, 0, 0, {corpse(left, "Corpse of Left Side"), corpse(seam, "Corpse of At Seam")}},
        {true, NoWalkedShip, OwnHold, {corpse(aboard, "Corpse of On Board")}},
    };
    // Gives ship 0 an entry in BoardedShips, since an index past the list builds nothing.
    BoardedShips.push_back({});
    // Off foot, or on foot without docking, both the own hold and ship 0 list just the corpse
    // aboard the player's ship. When docked, the expectations split by column: both corpses at x
    // 60 go with the own hold whatever their ShipIndex, and those at x 20 and x 43 go with the
    // other craft.
    for (const auto& c : cases) {
        PlayerOnFoot = c.OnFoot;
        DockedShip = c.Docked;
        WalkedShip = c.OnFoot && c.Docked == 0 ? 1 : 0;  // the craft docked beside his ship
        EXPECT_EQ(c.Expected, Build(false, c.Ship)) << c.OnFoot << " " << c.Docked << " " << c.Ship;
    }
}

// A boarded ship's list holds only its own Cargo, with no hidden marks, nanobots, jobs or player
// hold. An empty record, an index past the list, and a passenger build for ship 65499 all give
// nothing.
TEST_F(CargoList, ABoardedShipShowsOnlyItsCommodities) {
    BoardedShipRecord ship{};
    ship.Cargo[1] = 4;
    ship.Cargo[11] = 30;
    BoardedShips = {BoardedShipRecord{}, ship};
    HiddenCompartmentCapacity = 20;
    RepairNanobots = 15;
    Transport(1, 2, 11, 5);
    CargoUnits[11] = 9;
    EXPECT_EQ((Lines{{1, "4 Grain"}, {11, "30 Plutonium"}}), Build(false, 1));
    EXPECT_TRUE(Build(false, 0).empty());
    EXPECT_TRUE(Build(false, 2).empty());  // past the list: no such ship
    EXPECT_TRUE(Build(true, 65499).empty());
}

TEST_F(CargoList, NoLinePast90AndNoneLongerThan43) {
    for (int c = 1; c <= 40; c++) CargoUnits[c] = 1000;
    for (int m = 1; m <= 15; m++) Transport(m, 2, 1, 1);
    RepairNanobots = 2;
    for (int i = 0; i < 60; i++) Characters[Person("Fallen", "Crewman", PlayerShipPlace)].Dead = true;
    Lines lines = Build(false);
    ASSERT_EQ(90u, lines.size());
    EXPECT_EQ(300 + 60, lines[59].first);
    EXPECT_EQ(101, lines[60].first);
    EXPECT_EQ(100, lines[75].first);
    EXPECT_EQ(1, lines[76].first);
    EXPECT_EQ(14, lines[89].first);

    ClearOnFootLists();
    ResetCharactersToPlayer();
    PlayerMissions.Fill(PlayerMissionRecord{});
    // The text 'AAAA BBBB (' is 20 + 1 + 20 + 2 = 43 characters, so the captive mark is cut right
    // after its opening parenthesis.
    Passengers = {{true, 3, std::string(20, 'A') + "/" + std::string(20, 'B') + "/0/1/1"}};
    Characters[Person(std::string(20, 'A').c_str(), std::string(20, 'B').c_str(), PlayerShipPlace)].Stance =
        CaptiveStance;
    lines = Build(true);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(std::string(20, 'A') + " " + std::string(20, 'B') + " (", lines[0].second);
}

}  // namespace
