// The cockpit panels drawn into the screen from set-up records: the own ship
// with its shields and armour, the energy bars, the lamp and gauge, the weapons
// and damage lists, the lock warning and the speeds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen.h"
#include "space/cockpit.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/repair.h"
#include "space/spaceframe.h"
#include "space/spacescenery.h"
#include "spacefixture.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceweapons.h"

namespace {

// Checks what DrawCockpit writes into ScreenBuffer for each panel whose CockpitPanelShown flag is
// set, by reading glyphs and colours back cell by cell. The fixture fills the screen with '#' and
// gives the player's fighter, Fighters[0], maxima of 100. It also fixes the shield levels, clears
// the repair sweep and leaves the blink and under-fire flags clear. Each test then switches on
// only the panels it inspects, and a cell still reading '#' proves no shown panel wrote to it. The
// helpers index ScreenBuffer column first, as [x][y].
uint8_t GlyphAt(int x, int y) { return ScreenBuffer[x][y].Glyph; }
uint8_t ColourAt(int x, int y) { return ScreenBuffer[x][y].Colour; }

// The glyphs of row y from column x1 to x2 as text.
std::string Row(int y, int x1, int x2) {
    std::string text;
    // Both ends are included, so Row(3, 4, 7) returns four characters.
    for (int x = x1; x <= x2; x++) text += static_cast<char>(GlyphAt(x, y));
    return text;
}

// Every cell gets the given glyph and colour 5, the state a cell keeps when no panel draws over
// it.
void FillScreen(uint8_t glyph) {
    for (auto& column : ScreenBuffer)
        for (auto& cell : column) cell = {glyph, 5};
}

class CockpitTest : public ::testing::Test {
protected:
    // Shield, armour and disabled-timer maxima of 100 let every later fill value read directly as
    // a percentage.
    void SetUp() override {
        InitSpaceWeaponTables();
        ResetSpaceScene();
        FillScreen('#');
        FighterRecord& f = Fighters[0];
        f.MaxShield = 100;
        // Armour sides are 1 to 4, in the order front, right, rear, left that the plate checks
        // read them.
        for (int side = 1; side <= 4; side++) f.MaxArmour[side] = 100;
        // A timer equal to the duration is the recovered state, whose hull colour 11 the own-ship
        // test expects.
        f.DisabledDuration = f.DisabledTimer = 100;
        // Material 1 on every side lets plates show; a test sets one side to 0 to hide it.
        ArmourMaterial.Fill(1);
        ShieldGeneratorLevel = 1;
        ShieldPowerLevel = 2;
        DamageReportShown = false;
        RepairComponent = 0;
        RestartRepairSweep();
        // With the reload-blink test's values, a count of 20 shows the launcher in its steady
        // colour, 10.
        BlinkCounter = 20;
        WarningBlink = false;
        PlayerUnderFire = false;
    }
};

TEST_F(CockpitTest, ShieldCellsFillByThresholdsRedToGreen) {
    struct Case {
        uint16_t shield;
        std::vector<uint8_t> glyphs;  // front cells 1..6, 32 for blank
    };
    // Shield values are hundredths of MaxShield 100. A fraction must be strictly above a threshold
    // to pass it, so 4 and 96 each stop one step short of 5 and 97.
    const Case cases[] = {
        {4, {32, 32, 32, 32, 32, 32}},       // 0.04 passes no threshold
        {5, {176, 32, 32, 32, 32, 32}},      // above 0.04
        {17, {219, 32, 32, 32, 32, 32}},     // 4 thresholds fill cell 1
        {30, {219, 178, 32, 32, 32, 32}},    // 7 thresholds
        {96, {219, 219, 219, 219, 219, 178}},  // 0.96 is not above 0.96
        {97, {219, 219, 219, 219, 219, 219}},
    };
    DrawCockpit();  // nothing shown: the flags are clear
    EXPECT_EQ('#', GlyphAt(3, 1));
    for (const Case& c : cases) {
        // Fill gives all four sides the same value, so the four strips below must match cell for
        // cell.
        Fighters[0].Shield.Fill(c.shield);
        CockpitPanelShown[1] = true;
        DrawCockpit();
        // Front runs along row 1 and rear along row 10, from column 3 to 8. The side strips run up
        // columns 10 and 1 from row 8 to row 3, so cell k sits at row 9 - k.
        for (int k = 1; k <= 6; k++) {
            EXPECT_EQ(c.glyphs[k - 1], GlyphAt(2 + k, 1)) << "front shield " << c.shield << " cell " << k;
            EXPECT_EQ(c.glyphs[k - 1], GlyphAt(10, 9 - k)) << "right shield " << c.shield << " cell " << k;
            EXPECT_EQ(c.glyphs[k - 1], GlyphAt(1, 9 - k)) << "left shield " << c.shield << " cell " << k;
            EXPECT_EQ(c.glyphs[k - 1], GlyphAt(2 + k, 10)) << "rear shield " << c.shield << " cell " << k;
        }
        // Switched off after each case; the next case turns it on again before drawing.
        CockpitPanelShown[1] = false;
    }
    // Read after the last case, where all six front cells are filled: colours go by cell position
    // in pairs, not by fill.
    const uint8_t colours[6] = {12, 12, 14, 14, 10, 10};
    for (int k = 1; k <= 6; k++) EXPECT_EQ(colours[k - 1], ColourAt(2 + k, 1)) << k;
}

TEST_F(CockpitTest, OwnShipShowsLampPlatesAndHull) {
    CockpitPanelShown[1] = true;
    const struct {
        uint8_t level, glyph;
    } lamps[] = {{0, '0'}, {1, 171}, {2, 32}};
    // ShieldPowerLevel picks the lamp at (10, 1): level 0 shows '0', 1 shows glyph 171, and 2
    // leaves it blank.
    for (auto l : lamps) {
        ShieldPowerLevel = l.level;
        DrawCockpit();
        EXPECT_EQ(l.glyph, GlyphAt(10, 1)) << int(l.level);
    }
    // Front 100 of 100 gives glyph 219 across row 3, right 60 gives 178 down column 8, and left 1
    // still gives 176 down column 3.
    Fighters[0].Armour = {100, 60, 30, 1};
    ArmourMaterial[3] = 0;  // no plates at the rear, whatever its armour
    DrawCockpit();
    EXPECT_EQ(std::string(4, char(219)), Row(3, 4, 7));
    for (int y = 4; y <= 7; y++) EXPECT_EQ(178, GlyphAt(8, y));
    EXPECT_EQ("    ", Row(8, 4, 7));
    for (int y = 4; y <= 7; y++) EXPECT_EQ(176, GlyphAt(3, y));
    EXPECT_EQ(7, ColourAt(4, 3));
    EXPECT_EQ(11, ColourAt(5, 5));  // recovered hull
    // The panel frame has glyph 196 on row 11 and 179 down column 11, with their shared corner
    // left blank.
    EXPECT_EQ(196, GlyphAt(5, 11));
    EXPECT_EQ(179, GlyphAt(11, 5));
    EXPECT_EQ(32, GlyphAt(11, 11));
    struct Hull {
        bool disabled;
        uint16_t timer;
        uint8_t colour;
    };
    // Against DisabledDuration 100, the hull at (6, 6) steps through colours as the timer rises: 0
    // gives 8, 33 gives 1, 34 gives 9, 99 gives 3 and a full 100 gives 11. While Disabled it shows
    // 8 even with the timer full.
    for (Hull h : {Hull{true, 100, 8}, Hull{false, 0, 8}, Hull{false, 33, 1}, Hull{false, 34, 9},
                   Hull{false, 99, 3}}) {
        Fighters[0].Disabled = h.disabled;
        Fighters[0].DisabledTimer = h.timer;
        DrawCockpit();
        EXPECT_EQ(h.colour, ColourAt(6, 6)) << h.timer;
    }
}

TEST_F(CockpitTest, EnergyBarCountsThirtiethsOfTheCapacity) {
    CockpitPanelShown[2] = true;
    EnergyCapacity = 1000;
    struct Case {
        double store;
        int lastFull;  // last column of glyph 7, 23 for none
    };
    // Capacity 1000 is spread over the 31 columns 24 to 54. A store of 1 already fills column 24,
    // 500 fills 16 columns up to 39, 1000 fills all 31, and 0 fills none.
    for (Case c : {Case{0, 23}, Case{1, 24}, Case{500, 39}, Case{1000, 54}}) {
        EnergyStore[1] = c.store;
        DrawCockpit();
        for (int x = 24; x <= 54; x++) {
            bool full = x <= c.lastFull;
            // Filled columns show glyph 7 in colour 12; the rest show 250 in colour 4.
            EXPECT_EQ(full ? 7 : 250, GlyphAt(x, 1)) << c.store << " column " << x;
            EXPECT_EQ(full ? 12 : 4, ColourAt(x, 1)) << c.store << " column " << x;
        }
    }
    // Column 23 holds the bar's left edge and row 2 its bottom border.
    EXPECT_EQ(179, GlyphAt(23, 1));
    EXPECT_EQ(196, GlyphAt(40, 2));
    EXPECT_EQ('#', GlyphAt(30, 47));  // no turret bar at the pilot's seat
}

TEST_F(CockpitTest, TurretCapacitorSeatAddsASecondBarAndMovesTheLockWarning) {
    CockpitPanelShown[2] = CockpitPanelShown[7] = true;
    // Seat 3 with a turret capacitor draws a second bar from that seat's own store,
    // EnergyStore[3].
    PlayerSeat = 3;
    TurretCapacitor[3] = true;
    EnergyStore[3] = 1000;
    DrawCockpit();
    // A store of 1000 fills all 31 columns of row 47, 18 to 48, in colour 11 rather than the main
    // bar's 12.
    for (int x = 18; x <= 48; x++) EXPECT_EQ(7, GlyphAt(x, 47)) << x;
    EXPECT_EQ(11, ColourAt(18, 47));
    EXPECT_EQ(179, GlyphAt(17, 47));
    EXPECT_EQ(179, GlyphAt(49, 47));
    EXPECT_EQ(196, GlyphAt(30, 46));
    // The lock warning moves right to columns 55 to 61, between edges at 54 and 62, to clear the
    // turret bar.
    EXPECT_EQ("L\xFAO\xFA" "C\xFAK", Row(47, 55, 61));
    EXPECT_EQ(179, GlyphAt(54, 47));
    EXPECT_EQ(179, GlyphAt(62, 47));
    TurretCapacitor[3] = false;
    // Refilling keeps the turret bar from the first draw out of the '#' check at column 30.
    FillScreen('#');
    DrawCockpit();
    // Without the capacitor the warning returns to columns 36 to 42 and no second bar is drawn.
    EXPECT_EQ("L\xFAO\xFA" "C\xFAK", Row(47, 36, 42));
    EXPECT_EQ('#', GlyphAt(30, 47));
}

TEST_F(CockpitTest, LockWarningBlinksRedOnlyUnderFire) {
    CockpitPanelShown[7] = true;
    struct Case {
        bool underFire, blink;
        uint8_t colour;
    };
    // Colour 12 needs both PlayerUnderFire and WarningBlink; any other pair leaves the warning at
    // 8.
    for (Case c : {Case{false, false, 8}, Case{false, true, 8}, Case{true, false, 8}, Case{true, true, 12}}) {
        PlayerUnderFire = c.underFire;
        WarningBlink = c.blink;
        DrawCockpit();
        EXPECT_EQ(c.colour, ColourAt(36, 47)) << c.underFire << c.blink;
    }
}

TEST_F(CockpitTest, AutopilotLampAndJumpFuelGauge) {
    CockpitPanelShown[4] = CockpitPanelShown[5] = true;
    AutopilotAvailable = true;
    JumpFuel = 3;
    ComponentFitted[JumpDriveComponent] = true;
    DrawCockpit();
    std::string lamp;
    // The lamp's text runs down column 1 from row 19 to 28, one glyph per row.
    for (int y = 19; y <= 28; y++) lamp += static_cast<char>(GlyphAt(1, y));
    EXPECT_EQ("A\xFA\xFAU\xFA\xFAT\xFA\xFAO", lamp);
    EXPECT_EQ(14, ColourAt(1, 19));
    // JumpFuel 3 fills the bottom three rows of the gauge in column 78, rows 26 to 28, with glyph
    // 22.
    for (int y = 19; y <= 28; y++) EXPECT_EQ(y >= 26 ? 22 : 32, GlyphAt(78, y)) << y;
    // Under fire the lamp dims to 8 though AutopilotAvailable stays true. With no jump drive
    // fitted, the gauge is blank whatever JumpFuel holds.
    PlayerUnderFire = true;
    ComponentFitted[JumpDriveComponent] = false;
    DrawCockpit();
    EXPECT_EQ(8, ColourAt(1, 25));
    for (int y = 19; y <= 28; y++) EXPECT_EQ(32, GlyphAt(78, y)) << y;
}

TEST_F(CockpitTest, SpeedsEndAtTheirLastColumn) {
    CockpitPanelShown[9] = CockpitPanelShown[10] = true;
    struct Case {
        uint8_t speed;
        const char* set;  // columns 20..26
    };
    // A speed is shown times ten and right-aligned so its last digit lands in column 26: 5 becomes
    // "SET  50" and 12 becomes "SET 120".
    for (Case c : {Case{0, "SET   0"}, Case{5, "SET  50"}, Case{12, "SET 120"}}) {
        Fighters[0].SetSpeed = c.speed;
        Fighters[0].Speed = c.speed;
        DrawCockpit();
        EXPECT_EQ(c.set, Row(47, 20, 26)) << int(c.speed);
        // c.set + 3 skips "SET", so the actual speed must show the same digits after "KPS", ending
        // at column 58.
        EXPECT_EQ(std::string("KPS") + (c.set + 3), Row(47, 52, 58)) << int(c.speed);
    }
    // Labels are drawn in colour 1 and digits in colour 2.
    EXPECT_EQ(1, ColourAt(20, 47));
    EXPECT_EQ(2, ColourAt(26, 47));
    EXPECT_EQ(179, GlyphAt(19, 47));
    EXPECT_EQ(179, GlyphAt(59, 47));
}

TEST_F(CockpitTest, DamageListColoursByPercentWithoutGaps) {
    CockpitPanelShown[6] = true;
    DamageReportShown = true;
    // Afterburner and scoop are unfitted, so the six fitted components fill rows 40 to 45 in order
    // with no blank rows between them.
    ComponentFitted.Fill(true);
    ComponentFitted[AfterburnerComponent] = false;
    ComponentFitted[ScoopComponent] = false;
    // Damage values sit on each side of 25 and just past 50 and 75, so neighbouring lines fall
    // into different colours.
    Fighters[0].ComponentDamage = {0, 0, 25, 26, 0, 51, 76, 100};
    DrawCockpit();
    // The heading is drawn on row 38 in colour 10.
    EXPECT_EQ("DAMAGE", Row(38, 3, 8));
    EXPECT_EQ(10, ColourAt(3, 38));
    struct Line {
        const char* label;
        uint8_t colour;
    };
    const Line lines[] = {{"Generator ", 10}, {"Jump Drive", 2},  {"Man. Jets ", 14},
                          {"Shields   ", 12}, {"Targeting ", 4}, {"Thrusters ", 8}};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(lines[i].label, Row(40 + i, 1, 10)) << i;
        EXPECT_EQ(lines[i].colour, ColourAt(1, 40 + i)) << lines[i].label;
    }
    // Row 46, below the last fitted component, is cleared over the label width.
    EXPECT_EQ("          ", Row(46, 1, 10));
}

TEST_F(CockpitTest, RepairHighlightStepsEveryFifthFrameAlongTheLabel) {
    CockpitPanelShown[6] = true;
    DamageReportShown = true;
    ComponentFitted.Fill(true);
    Fighters[0].ComponentDamage[ScoopComponent] = 30;
    RepairComponent = ScoopComponent;  // "Scoop", the fifth line
    std::vector<int> positions;
    for (int frame = 1; frame <= 40; frame++) {
        DrawCockpit();
        // The position is sampled every fifth frame over 40 frames.
        if (frame % 5 == 0) positions.push_back(RepairSweepPos);
    }
    // The position advances one step per five frames and wraps from 6 back to 0, a cycle of seven
    // positions.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 0, 1}), positions);
    // Set by hand before one draw, position 3 gives colour 11 on label columns 2 and 3 and leaves
    // 14 on the rest.
    RepairSweepPos = 3;
    RepairSweepTimer = 0;
    DrawCockpit();
    for (int x = 1; x <= 5; x++) EXPECT_EQ(x == 2 || x == 3 ? 11 : 14, ColourAt(x, 44)) << x;
    EXPECT_EQ("Scoop", Row(44, 1, 5));
}

TEST_F(CockpitTest, FighterWeaponsShowSelectionDamageAndReloadBlink) {
    CockpitPanelShown[6] = true;
    FighterRecord& f = Fighters[0];
    f.GunType[1] = GunLas;
    f.GunDamage[1] = 30;
    f.MissileType = 2;
    f.LauncherReload = 250;
    // Selection and arming are kept per seat, here seat 1; the selected missile kind 3 has 4
    // aboard.
    SeatGunSelected[1][3] = true;
    LauncherArmed[1] = true;
    PlayerMissiles[3] = 4;
    SelectedMissile = 3;
    DrawCockpit();
    // A selected, damaged gun shows its name in colour 14 between bracket glyphs, and the bracket
    // is in colour 8.
    EXPECT_EQ("\xAF" + GunCodeName[GunLas] + "\xAE", Row(40, 3, 7));
    EXPECT_EQ(14, ColourAt(4, 40));
    EXPECT_EQ(8, ColourAt(3, 40));
    // The armed launcher with missile type 2 shows '*' bracketed, in colour 10.
    EXPECT_EQ("\xAF*\xAE", Row(42, 4, 6));
    EXPECT_EQ(10, ColourAt(5, 42));
    // The selected kind's code name and count are drawn from column 1 of row 44, in colour 15.
    EXPECT_EQ("\xAF" + MissileCodeName[3] + " x4\xAE", Row(44, 1, 9));
    EXPECT_EQ(15, ColourAt(2, 44));
    struct Case {
        uint8_t reload, blink;
        uint8_t colour;
    };
    // Reload 100 blinks with the counter: counts 10 and 40 give 15, while 20 gives the steady 10.
    // Reload 250 stays at 10 even at a count of 10.
    for (Case c : {Case{100, 10, 15}, Case{100, 40, 15}, Case{100, 20, 10}, Case{250, 10, 10}}) {
        f.LauncherReload = c.reload;
        BlinkCounter = c.blink;
        DrawCockpit();
        EXPECT_EQ(c.colour, ColourAt(5, 42)) << int(c.reload) << " " << int(c.blink);
    }
    SeatGunSelected[1][3] = LauncherArmed[1] = false;
    f.GunDamage[1] = 0;
    f.MissileType = 0;
    DrawCockpit();
    // Deselected and undamaged, the name loses its brackets and turns colour 2. With no missile
    // type, the launcher shows '-' in colour 8.
    EXPECT_EQ(" " + GunCodeName[GunLas] + " ", Row(40, 3, 7));
    EXPECT_EQ(2, ColourAt(4, 40));
    EXPECT_EQ(" - ", Row(42, 4, 6));
    EXPECT_EQ(8, ColourAt(5, 42));
}

TEST_F(CockpitTest, MissileListKeepsFourLinesWithTheSelectedInView) {
    CockpitPanelShown[6] = true;
    // Two of every kind, so each kind has a line and the list is longer than the four rows shown.
    PlayerMissiles.Fill(2);
    struct Case {
        uint8_t selected;
        uint8_t firstShown;
    };
    // The same scrolling window must hold for a fighter and for a capital ship.
    for (bool capital : {false, true}) {
        if (capital) MakePlayerCapital();
        // Up to the fourth kind the list starts at kind 1. Past it, the window starts at the
        // selected kind minus 3, keeping the selection on the last row.
        for (Case c : {Case{1, 1}, Case{4, 1}, Case{5, 2}, Case{6, 3}}) {
            SelectedMissile = c.selected;
            FillScreen('#');
            DrawCockpit();
            for (int i = 0; i < 4; i++)
                EXPECT_EQ(MissileCodeName[c.firstShown + i], Row(44 + i, 2, 5))
                    << capital << " selected " << int(c.selected) << " line " << i;
            EXPECT_EQ(196, GlyphAt(5, 48 - 11));  // the box's top stays
            EXPECT_EQ('#', GlyphAt(5, 48));       // nothing written below the panel
        }
    }
}

TEST_F(CockpitTest, TurretSeatShowsItsGunAndAi) {
    CockpitPanelShown[6] = true;
    MakePlayerCapital();
    PlayerSeat = 3;
    Capitals[0].GunType[3][3] = GunLas;
    SeatGunSelected[3][3] = true;
    TurretAiFitted[3] = true;
    TurretAiOn[3] = true;
    DrawCockpit();
    // Seat 3 of a capital ship is labelled as the starboard turret, with its gun on row 43.
    EXPECT_EQ("STARBOARD", Row(39, 1, 9));
    EXPECT_EQ("TURRET", Row(40, 3, 8));
    EXPECT_EQ("\xAF" + GunCodeName[GunLas] + "\xAE", Row(43, 3, 7));
    // With the AI on it is bracketed in colour 15; with it off it is unbracketed in colour 7.
    EXPECT_EQ("\xAF" "AI\xAE", Row(46, 4, 7));
    EXPECT_EQ(15, ColourAt(5, 46));
    TurretAiOn[3] = false;
    DrawCockpit();
    EXPECT_EQ(" AI ", Row(46, 4, 7));
    EXPECT_EQ(7, ColourAt(5, 46));
}

}  // namespace
