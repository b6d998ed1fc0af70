/*
 * Checks that entering a star system rebuilds its nav points, bases and asteroid swarms from the
 * star map, keeps or resets the nav selection, and clears encounter marks and jumping fleets. It
 * also checks that the bases panel prints each base with its label, ban colouring and control
 * status. The fixture clears the space scene, system control, bans, the casino state and the
 * screen before each test. Tests that loop over cases call SetUp again between cases, so each case
 * starts from that cleared state instead of from the last system entered.
 */
#include <gtest/gtest.h>

#include <string>

#include "casino/casinoship.h"
#include "platform/screen.h"
#include "space/asteroidfields.h"
#include "space/flightstate.h"
#include "space/systementry.h"
#include "spacefixture.h"
#include "testenv.h"
#include "world/bases.h"
#include "world/fleetrecords.h"
#include "world/playerstate.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"

namespace {

// Every piece of state EnterSystem and SystemBasesText read or write is global, so SetUp has to
// reset all of it or one test would leak into the next.
class SystemEntryTest : public ::testing::Test {
protected:
    TestFolder Folder;
    void SetUp() override {
        ResetSpaceScene();
        ResetSpaceObjects();
        SelectedNavPoint = 0;
        // Only systems 1 through SystemCount are cleared, which matches the 1-based system numbers
        // used by every case below.
        for (uint8_t s = 1; s <= SystemCount; s++) ClearSystemControl(s);
        BannedFromBase.Fill(0);
        CasinoBanDays = 0;
        CasinoShipAfloat = true;
        // Fills every cell with character 32 and colour 0, so the blank-row checks in the bases
        // panel test can compare against twenty spaces.
        for (auto& column : ScreenBuffer)
            for (auto& cell : column) cell = {32, 0};
    }
};

// Active is summed as 0 or 1, so the result counts switched-on swarm slots whatever their size.
int ActiveSwarms() {
    int n = 0;
    for (const AsteroidSwarmRecord& s : AsteroidSwarms) n += s.Active;
    return n;
}

TEST_F(SystemEntryTest, BuildsTheNavPointsOfTheStarMapInOrder) {
    EnterSystem(2);  // Loye: jump points, a naval base, the capital planet, Pyrdion and Basin
    EXPECT_EQ(2, CurrentSystem);
    EXPECT_EQ(1, CurrentQuadrant);
    // Nine nav points are built for Loye, and the selection and base checks below index into this
    // list.
    ASSERT_EQ(9, NavPointCount);
    EXPECT_TRUE(NavPoints[1].IsJumpPoint);
    EXPECT_EQ(15, NavPoints[1].Target);
    EXPECT_TRUE(NavPoints[7].HasBase);
    EXPECT_EQ(4, NavPoints[7].Target);  // Basin is the fourth base of the system
    EXPECT_EQ(23600, NavPoints[7].X);
    EXPECT_EQ(22000, NavPoints[7].Y);
    ASSERT_EQ(4, BaseCount);
    EXPECT_EQ("Basin", Bases[4].Name);
    EXPECT_EQ(4, Bases[4].BaseNumber);
    EXPECT_EQ(2, Bases[4].Kind);
    EXPECT_FALSE(BasePictures[4][11].empty());
    EXPECT_EQ(0, ActiveSwarms());
}

// Each case gives a system with its expected nav point, active swarm and base counts.
TEST_F(SystemEntryTest, LaysDownEveryAsteroidFieldWithItsInnerRadius) {
    struct Case {
        uint8_t System;
        int Navs, Swarms, Bases;
    } cases[] = {{8, 7, 5, 0}, {13, 7, 7, 1}, {11, 2, 0, 0}, {24, 3, 1, 0}};
    for (const Case& c : cases) {
        // SetUp runs again here, so swarms and bases left by the previous system cannot inflate
        // this system's counts.
        SetUp();
        EnterSystem(c.System);
        EXPECT_EQ(c.Navs, NavPointCount) << "system " << int(c.System);
        EXPECT_EQ(c.Swarms, ActiveSwarms()) << "system " << int(c.System);
        EXPECT_EQ(c.Bases, BaseCount) << "system " << int(c.System);
    }
    SetUp();
    EnterSystem(24);  // Adavene: one field of 200 with a clear core of 25 at nav point 2
    EXPECT_EQ(200, AsteroidSwarms[1].Size);
    EXPECT_EQ(25, AsteroidSwarms[1].InnerRadius);
    EXPECT_EQ(NavPoints[2].X, AsteroidSwarms[1].X);
    // The field is laid down with its size, core and position, but Populated stays false after
    // entry.
    EXPECT_FALSE(AsteroidSwarms[1].Populated);
}

// With no selection on entry, nav point 1 becomes selected, and the description names the system
// its jump leads to.
TEST_F(SystemEntryTest, KeepsTheSelectionOrMakesItOneAndDescribesIt) {
    EnterSystem(2);
    EXPECT_EQ(1, SelectedNavPoint);
    EXPECT_EQ("Baranda", UniverseSystemName);  // nav point 1 is the jump to system 15

    SetUp();
    // A selection that is a valid nav point of the new system is kept, and its base and home
    // system are described.
    SelectedNavPoint = 7;
    EnterSystem(2);
    EXPECT_EQ(7, SelectedNavPoint);
    EXPECT_EQ("Basin", UniverseBaseName);
    EXPECT_EQ("Loye", UniverseSystemName);
}

TEST_F(SystemEntryTest, ClearsTheEncounterMarksAndTheJumpingFleets) {
    // The marks are set on every slot up to MaxNavPoints, not just on the two that system 11 uses,
    // so stale slots past the new count must be cleared too.
    for (int n = 1; n <= MaxNavPoints; n++) {
        NavPoints[n].EncounterDone = true;
        NavPoints[n].JumpFlash = 100;
    }
    JumpingFleets.resize(3);
    JumpingFleetCount = 3;
    EnterSystem(11);
    for (int n = 1; n <= MaxNavPoints; n++) {
        EXPECT_FALSE(NavPoints[n].EncounterDone);
        EXPECT_EQ(0, NavPoints[n].JumpFlash);
    }
    EXPECT_TRUE(JumpingFleets.empty());
    EXPECT_EQ(0, JumpingFleetCount);
}

// Each of these numbers is rejected outright: no nav points are built and CurrentSystem keeps its
// earlier value of 5.
TEST_F(SystemEntryTest, ASystemOffTheMapBuildsNothing) {
    CurrentSystem = 5;
    for (uint8_t s : {0, 33, 255}) {
        EnterSystem(s);
        EXPECT_EQ(0, NavPointCount);
        EXPECT_EQ(5, CurrentSystem);
    }
}

// One expected piece of screen text, starting at Row and Column, with the colour expected on its
// first cell.
struct TextLine {
    int Row, Column;
    std::string Text;
    uint8_t Colour;
};

void ExpectLines(const std::vector<TextLine>& lines, const std::string& name) {
    for (const TextLine& l : lines) {
        // The row is read from Column to Column plus the length minus one, so "- Basin" at column
        // 51 spans columns 51 to 57.
        EXPECT_EQ(l.Text, ScreenRowText(l.Row, l.Column, l.Column + static_cast<int>(l.Text.size()) - 1))
            << name << " row " << l.Row;
        // The buffer is indexed by column and then row, and only the first cell's colour is
        // checked.
        EXPECT_EQ(l.Colour, ScreenBuffer[l.Column][l.Row].Colour) << name << " row " << l.Row;
    }
}

TEST_F(SystemEntryTest, SystemBasesTextListsBasesLabelsAndStatus) {
    struct Case {
        std::string Name;
        uint8_t System;
        bool OnNavMap;
        uint8_t Control1, Control2, Occupier;
        uint8_t BannedBase, CasinoBan;
        bool CasinoAfloat;
        std::vector<TextLine> Lines;
        int BlankFromRow;  // this row and the next stay blank at column 51
    } cases[] = {
        {"Loye, government held",
         2, true, 3, NoFaction, NoFaction, 0, 0, true,
         {{7, 51, "- Loye Naval Base", 7},
          {9, 51, "- Port Newton", 7},
          {10, 53, "(Capital Planet)", 7},
          {12, 51, "- Pyrdion", 7},
          {13, 53, "(Pleasure)", 7},
          {15, 51, "- Basin", 7},
          {16, 53, "(Agricultural)", 7},
          {18, 51, "Vessari Controlled", 9}},
         19},
        {"Loye, banned from Basin", 2, false, NoFaction, NoFaction, NoFaction, 4, 0, true,
         {{31, 51, "- Loye Naval Base", 7}, {39, 51, "- Basin", 12}, {40, 53, "(Agricultural)", 12}}, 42},
        {"casino ship afloat", 24, true, 1, NoFaction, NoFaction, 0, 0, true,
         {{7, 51, "- Lucky Lady", 7}, {8, 53, "(Casino Ship)", 7}, {9, 51, "Pirate Controlled", 4}}, 10},
        {"banned from the casino", 24, true, NoFaction, NoFaction, NoFaction, 0, 3, true,
         {{7, 51, "- Lucky Lady", 12}, {8, 53, "(Casino Ship)", 12}}, 9},
        {"casino ship gone", 24, true, 2, NoFaction, 5, 0, 0, false,
         {{7, 51, "No Bases", 7}, {9, 51, "Kelvite Occupied", 5}}, 10},
        {"no bases, disputed and occupied", 11, false, 1, 2, 3, 0, 0, true,
         {{31, 51, "No Bases", 7}, {33, 51, "Disputed System", 7}}, 34},
        {"merchants hold it: no status", 12, true, 4, NoFaction, NoFaction, 0, 0, true,
         {{7, 51, "- Trou", 7}, {8, 53, "(Prison Base)", 7}}, 10},
        {"the player holds it", 21, true, 0, NoFaction, NoFaction, 0, 0, true,
         {{7, 51, "- Bloom", 7}, {10, 51, "Player Controlled", 2}}, 11},
        {"Grathuun occupied", 27, true, NoFaction, NoFaction, 2, 0, 0, true,
         {{7, 51, "- Acorn", 7}, {8, 53, "(Research Facility)", 7}, {10, 51, "Grathuun Occupied", 14}}, 11},
    };
    for (const Case& c : cases) {
        SetUp();
        // Control1 and Control2 are the system's two controlling factions. When they differ, as in
        // the case with 1, 2 and occupier 3, the panel reads "Disputed System" instead of showing
        // the occupier.
        SystemControl[c.System][1] = c.Control1;
        SystemControl[c.System][2] = c.Control2;
        SystemOccupation[c.System].Faction = c.Occupier;
        // Any nonzero entry marks a ban. That base's lines turn colour 12, as "- Basin" does at
        // row 39.
        if (c.BannedBase) BannedFromBase[c.BannedBase] = 2;
        CasinoBanDays = c.CasinoBan;
        CasinoShipAfloat = c.CasinoAfloat;
        SystemBasesText(c.System, c.OnNavMap);
        ExpectLines(c.Lines, c.Name);
        // The two rows after the last expected line must stay blank, so no extra status or base
        // line was printed.
        for (int row = c.BlankFromRow; row <= c.BlankFromRow + 1; row++)
            EXPECT_EQ(std::string(20, ' '), ScreenRowText(row, 51, 70)) << c.Name << " row " << row;
    }
}

}  // namespace
