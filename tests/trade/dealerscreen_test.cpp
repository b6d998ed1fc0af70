// The equipment dealer's page read as text: credits, tabs, windows, rows and
// their colours, "NOTHING TO ...", the scroll buttons, the part labels, the
// status message, and the descriptions of the BUY rows.
#include <gtest/gtest.h>

#include "dealerfixture.h"
#include "platform/screen.h"
#include "testenv.h"
#include "trade/equipmentlists.h"
#include "trade/terminaldescriptions.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/ships.h"

namespace {

using DealerScreen = DealerTest;

// ScreenBuffer is indexed column first, then row.
uint8_t ColourAt(int x, int y) { return ScreenBuffer[x][y].Colour; }
uint8_t GlyphAt(int x, int y) { return ScreenBuffer[x][y].Glyph; }

}  // namespace

TEST_F(DealerScreen, ThePageShowsTheCreditsTheTabsAndTheWindows) {
    PlayerCredits = 3500;
    DrawDealer(2, 6, 7);  // the mouse on BUY, which is active
    // Credits are shown with a thousands comma and two decimals.
    EXPECT_EQ("CREDITS : 3,500.00", ScreenRowText(3, 11, 28));
    EXPECT_EQ(15, ColourAt(11, 3));
    EXPECT_EQ("B U Y    S E L L    R E P A I R", ScreenRowText(7, 5, 35));
    // The active BUY tab takes colour 4, though the mouse is on it; the other two tabs take 8.
    EXPECT_EQ(4, ColourAt(5, 7));
    EXPECT_EQ(8, ColourAt(14, 7));
    EXPECT_EQ(8, ColourAt(25, 7));
    // Under BUY, column 7 of rows 8 and 9 carries the marker glyph; column 17 under SELL stays
    // blank.
    EXPECT_EQ(249, GlyphAt(7, 8));
    EXPECT_EQ(249, GlyphAt(7, 9));
    EXPECT_EQ(' ', GlyphAt(17, 8));
    // On BUY the frame rows are 10, 33, 38 and 46 across columns 2 to 38.
    for (int x = 2; x <= 38; x++) {
        EXPECT_EQ(249, GlyphAt(x, 10));
        EXPECT_EQ(249, GlyphAt(x, 33));
        EXPECT_EQ(249, GlyphAt(x, 38));
        EXPECT_EQ(249, GlyphAt(x, 46));
    }
    for (int y : {11, 32, 39, 45}) EXPECT_EQ(249, GlyphAt(38, y));
    // Column 2 of row 35 is a gap in the frame.
    EXPECT_EQ(' ', GlyphAt(2, 35));
    EXPECT_EQ("ITEM", ScreenRowText(12, 4, 7));
    EXPECT_EQ("PRICE", ScreenRowText(12, 32, 36));
    EXPECT_EQ(8, ColourAt(4, 12));
    EXPECT_EQ("\xB3Q U I T\xB3", ScreenRowText(46, 69, 77));

    // SELL draws its marker at column 17 and a frame row at 43 that BUY lacks; cell (10,46) is
    // blank here.
    DrawDealer(3, 15, 7);  // SELL, the mouse on it; REPAIR not hovered
    EXPECT_EQ(8, ColourAt(5, 7));
    EXPECT_EQ(4, ColourAt(14, 7));
    EXPECT_EQ(249, GlyphAt(17, 9));
    for (int x = 2; x <= 38; x++) EXPECT_EQ(249, GlyphAt(x, 43));
    EXPECT_EQ(249, GlyphAt(2, 42));
    EXPECT_EQ(' ', GlyphAt(10, 46));
    DrawDealer(3, 26, 7);  // the mouse on REPAIR, inactive
    // An inactive tab under the mouse takes colour 7 rather than 8.
    EXPECT_EQ(7, ColourAt(25, 7));
    DrawDealer(4, 0, 0);
    EXPECT_EQ(249, GlyphAt(30, 8));
}

TEST_F(DealerScreen, RowsShowTheirTextsAndPricesInTheirColours) {
    HiddenCompartmentCapacity = 2;
    // Gun type 9 on mount 1 shows as the Fusion Cannon row on SELL; the compartment of 2 shows as
    // a row with the price -200.
    Fighters[0].GunType[1] = 9;
    DrawDealer(3, 0, 0);
    // The fusion cannon, engine 1, generator 1, the compartment, four sides, ECM, radar.
    EXPECT_EQ("Fusion Cannon", ScreenRowText(15, 4, 16));
    EXPECT_EQ("50000", ScreenRowText(15, 32, 36));
    EXPECT_EQ(7, ColourAt(4, 15));
    EXPECT_EQ("Engine Upgrade 1", ScreenRowText(17, 4, 19));
    EXPECT_EQ(15, ColourAt(4, 17));
    EXPECT_EQ("Hidden Compartment (2)", ScreenRowText(21, 4, 25));
    EXPECT_EQ("-200", ScreenRowText(21, 33, 36));
    EXPECT_EQ(4, ColourAt(4, 21));
    DrawDealer(3, 20, 22);  // hovered
    EXPECT_EQ(14, ColourAt(4, 21));
    EXPECT_EQ(14, ColourAt(36, 21));

    ShowTab(2);
    // Code 21 is waiting and blinks in colour 15.
    TerminalSelection = 21;
    TerminalBlinkColour = 15;
    // This draw only builds the BUY rows, so the waiting row's index can be found.
    DrawDealer(2, 0, 0);
    ListFirstRow = 1;
    int row = 0;
    for (int r = 1; r <= TerminalRowCount; r++)
        if (TerminalRows[r].Code == 21) row = r;
    ASSERT_GT(row, 9);  // beyond the first page of BUY
    ListFirstRow = static_cast<uint8_t>(row);
    // With the mouse on the waiting row, its colour follows the blink, 15, not the hover colour,
    // 14.
    DrawDealer(2, 20, 15);  // waiting outranks hovered
    EXPECT_EQ("Torpedo Launcher", ScreenRowText(15, 4, 19));
    EXPECT_EQ(15, ColourAt(4, 15));
    TerminalBlinkColour = 7;
    // The blink at 7 shows as 7, so the colour tracks the blink.
    DrawDealer(2, 20, 15);
    EXPECT_EQ(7, ColourAt(4, 15));
}

TEST_F(DealerScreen, AnEmptyListSaysThereIsNothingToDo) {
    struct Case {
        uint8_t tab;
        const char* text;
        int column;
    } cases[] = {{3, "NOTHING TO SELL", 13}, {4, "NOTHING TO REPAIR", 12}};
    // Nothing is left to sell or repair: no engine, generator, radar, armour or ECM.
    EngineLevel = ShieldGeneratorLevel = RadarModel = 0;
    ArmourMaterial.Fill(0);
    Fighters[0].EcmLevel = 0;
    for (const Case& c : cases) {
        DrawDealer(c.tab, 0, 0);
        std::string text = c.text;
        // The text starts at the case's column, 13 or 12, and runs for its length.
        EXPECT_EQ(text, ScreenRowText(26, c.column, c.column + static_cast<int>(text.size()) - 1));
        EXPECT_EQ(15, ColourAt(c.column, 26));
    }
}

TEST_F(DealerScreen, BackAndMoreShowWhereTheListGoesOn) {
    GiveDealerShip(205);
    ShowTab(2);
    // Builds hull 205's BUY list once to count its rows. The cases start from that count so that
    // exactly ten or nine rows are left.
    BuildEquipmentPriceList();
    int buyRows = TerminalRowCount;
    struct Case {
        uint8_t tab;
        int first;
        bool back, more;
        int row;
        bool jets;  // a fifteenth row to repair
    } cases[] = {
        {2, 1, false, true, 35, false},
        {2, buyRows - 9, true, true, 35, false},   // ten rows from the first shown: MORE
        {2, buyRows - 8, true, false, 35, false},  // nine: the last is shown
        {4, 1, false, false, 45, false},           // fourteen rows
        {4, 1, false, true, 45, true},             // fifteen
        {4, 2, true, false, 45, true},
    };
    for (const Case& c : cases) {
        // Each case rebuilds the ship and damages guns, launchers, shields and thrusters; the jets
        // only when the case asks, which adds the fifteenth REPAIR row.
        GiveDealerShip(205);
        CapitalRecord& s = Capitals[0];
        for (auto& mount : s.GunType) mount.Fill(1);
        for (auto& mount : s.GunDamage) mount.Fill(10);
        s.MissileType.Fill(2);
        s.LauncherDamage.Fill(10);
        s.Armour.Fill(1);
        s.ComponentDamage[ShieldsComponent] = 10;
        s.ComponentDamage[ThrustersComponent] = 10;
        // REPAIR shows fourteen rows: fourteen fit without MORE, fifteen need MORE, and from row 2
        // they fit again, with BACK.
        if (c.jets) s.ComponentDamage[JetsComponent] = 10;
        ListFirstRow = static_cast<uint8_t>(c.first);
        DrawDealer(c.tab, 0, 0);
        // BACK sits in columns 12 to 17 and MORE in 23 to 28; an absent button leaves six spaces.
        std::string back = ScreenRowText(c.row, 12, 17), more = ScreenRowText(c.row, 23, 28);
        EXPECT_EQ(c.back ? "BACK \x18" : "      ", back) << int(c.tab) << " from " << c.first;
        EXPECT_EQ(c.more ? "\x19 MORE" : "      ", more) << int(c.tab) << " from " << c.first;
    }
}

TEST_F(DealerScreen, TheButtonsLightUnderTheMouse) {
    // Missiles, a launcher and nanobots give SELL 16 rows. Starting from row 2 makes BACK appear,
    // and more than the shown rows remain, so MORE appears too.
    PlayerMissiles.Fill(1);
    Fighters[0].MissileType = 1;
    RepairNanobots = 1;
    ListFirstRow = 2;
    DrawDealer(3, 12, 45);
    EXPECT_EQ(16, TerminalRowCount);
    // The button under the mouse takes 7, the other 8.
    EXPECT_EQ(7, ColourAt(12, 45));
    EXPECT_EQ(8, ColourAt(23, 45));
    DrawDealer(3, 25, 45);
    EXPECT_EQ(8, ColourAt(12, 45));
    EXPECT_EQ(7, ColourAt(23, 45));
}

TEST_F(DealerScreen, ThePartUnderTheMouseIsNamedAboveTheDrawing) {
    struct Case {
        uint8_t hull;
        void (*set)();
        int x, y;
        std::vector<std::pair<int, std::string>> lines;
    } cases[] = {
        {1, [] {}, 52, 25, {{4, "Engine Upgrade 1"}}},
        {1, [] { EngineLevel = 0; }, 52, 25, {{4, "Engine"}}},
        {1, [] { ShieldGeneratorLevel = 2; }, 60, 31, {{4, "Shield Generator 2"}}},
        {4, [] { RadarModel = 8; }, 67, 37, {{3, "K&V E.Y.E."}}},
        {1, [] { Fighters[0].EcmLevel = 3; }, 60, 36, {{4, "ECM Package 3"}}},
        {205, [] { TurretMounted[3] = TurretAiFitted[3] = true; }, 71, 23, {{3, "Starboard Turret"}, {4, "Turret AI Controller"}}},
        {201, [] { TurretMounted[2] = TurretAiFitted[2] = TurretCapacitor[2] = true; }, 57, 42,
         {{2, "Rear Turret"}, {3, "Turret AI Controller"}, {4, "Turret Energy Capacitor"}}},
        {202, [] { TurretMounted[4] = TurretCapacitor[4] = true; }, 45, 26, {{3, "Port Turret"}, {4, "Turret Energy Capacitor"}}},
        {1, [] { Fighters[0].MissileType = 1; }, 60, 10, {{4, "Torpedo Launcher"}}},
        {202, [] { Capitals[0].MissileType[2] = 4; }, 63, 12, {{3, "Missile Launcher"}}},
        {3, [] { Fighters[0].GunType[2] = 8, Fighters[0].GunBoost[2] = 1, TurretMounted[2] = true; }, 59, 41,
         {{3, "Plasma Gun"}, {4, "Gun Boost Mk I"}}},
        {201, [] { Capitals[0].GunType[1][4] = 1; }, 70, 20, {{3, "Laser"}}},
        {5, [] { ArmourMaterial[2] = 3; }, 70, 22, {{4, "Duralith Armor"}}},
        {6, [] { ArmourMaterial[3] = 0; }, 45, 36, {{4, "No Armor"}}},
    };
    for (const Case& c : cases) {
        GiveDealerShip(c.hull);
        c.set();
        DrawDealer(2, c.x, c.y);
        for (const auto& [row, text] : c.lines) {
            // Each label is centred on column 59. For example "Engine" (6 letters) starts at 59 -
            // 3 = 56 and ends at 61.
            int x = 59 - static_cast<int>(text.size()) / 2;
            EXPECT_EQ(text, ScreenRowText(row, x, x + static_cast<int>(text.size()) - 1)) << int(c.hull) << " " << text;
            EXPECT_EQ(14, ColourAt(x, row)) << text;
        }
        // While an item waits no part is named.
        TerminalSelection = 47;
        DrawDealer(2, c.x, c.y);
        for (int y = 1; y <= 5; y++) EXPECT_EQ(std::string(38, ' '), ScreenRowText(y, 41, 78)) << int(c.hull) << " row " << y;
    }
}

TEST_F(DealerScreen, TheStatusMessageCoversTheLabelsForAHundredFrames) {
    GiveDealerShip(1);
    SetTerminalStatus("ITEM BOUGHT");
    int shown = 0;
    // Over 120 frames the message must show on exactly 100 of them, and the engine label on the
    // other 20.
    for (int frame = 0; frame < 120; frame++) {
        DrawDealer(2, 52, 25);  // over the engine: its label lies under the box
        bool status = ScreenRowText(4, 41, 78).find("ITEM BOUGHT") != std::string::npos;
        if (status) {
            shown++;
            EXPECT_EQ("ITEM BOUGHT", ScreenRowText(4, 54, 64));  // centred in 37 from 41
            EXPECT_EQ(15, ColourAt(54, 4));
            // The box of attribute 0 blanks the rows above and below.
            for (int x = 41; x <= 78; x++) {
                EXPECT_EQ(0, ColourAt(x, 3));
                EXPECT_EQ(0, ColourAt(x, 5));
            }
        } else {
            // Once the message is gone, the label of the part under the mouse shows on row 4
            // again.
            EXPECT_NE(std::string::npos, ScreenRowText(4, 41, 78).find("Engine Upgrade 1")) << frame;
        }
    }
    EXPECT_EQ(100, shown);
}

TEST_F(DealerScreen, TheBuyTabDescribesTheRowUnderTheMouse) {
    struct Case {
        int code;
        std::vector<std::pair<int, std::string>> lines;  // row, text from column 4
    } cases[] = {
        {1, {{40, "ARMOR PENETRATION: 13 cm"}, {41, ""}, {42, "The fastest moving missile."}, {43, "Cannot lock on to targets."}}},
        {9, {{40, "ENERGY   ARMOR    REFIRE  MAX."}, {41, "USE      PENET.   DELAY   RANGE"}, {42, "(GJ)     (cm)     (ms)    (m)"},
             {43, ""}, {44, "5.5      4.3      500     1700"}}},
        {56, {{40, "MAX.     COLOR     IDENT. CHANCE"}, {41, "RANGE    CODING    PER SECOND"}, {42, ""},
              {43, "50000    Attitude  55%"}, {44, ""}}},
        {27, {{40, "55 GJ maximum power capacity"}, {41, ""}}},
        {34, {{40, "220 GJ maximum power capacity"}}},
        {35, {{40, "The default damage absorbation"}, {41, "level of your ship's shield"}}},
        {38, {{40, "Increases shield's damage"}, {41, "absorption level with 30 cm"}, {42, "armor equivalent"}}},
        {60, {{40, "A simple AI that can automati-"}, {44, "flight."}}},
        {64, {{40, "ARMOR PENETRATION: 3.5 cm"}, {44, "but much more powerful."}}},
        {65, {{40, ""}, {41, ""}, {42, ""}, {43, ""}, {44, ""}}},
    };
    for (const Case& c : cases) {
        // Eight identical placeholder rows; only row 5's code changes, and scrolling to 5 makes it
        // the first shown row.
        TerminalRowCount = 8;
        for (int r = 1; r <= 8; r++) TerminalRows[r] = ItemRecord{"x", 1, 0, 1, 0};
        TerminalRows[5].Code = static_cast<uint16_t>(c.code);
        ListFirstRow = 5;
        ClearScreen();
        BuyTabActive = true;
        // Hotspot 201 is the first shown row, so the description is that of TerminalRows[5].
        DrawEquipmentDescription(201);
        for (const auto& [row, text] : c.lines) {
            std::string shown = ScreenRowText(row, 4, 37);
            // Trailing spaces are trimmed. On a blank line find_last_not_of gives npos, and npos +
            // 1 wraps to 0, so the result is empty.
            EXPECT_EQ(text, shown.substr(0, shown.find_last_not_of(' ') + 1)) << c.code << " row " << row;
            if (!text.empty()) {
                // Every non-empty description line is drawn in colour 15.
                EXPECT_EQ(15, ColourAt(4, row));
            }
        }
    }
}
