// The equipment dealer's lists: what the BUY list offers each hull at which
// base, what the SELL list buys back with its slots and resale prices, what
// the REPAIR list mends at which cost, and the part labels over the drawing.
#include <gtest/gtest.h>

#include <algorithm>

#include "dealerfixture.h"
#include "platform/screen.h"
#include "shell/newpilot.h"
#include "testenv.h"
#include "trade/equipmentlists.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

using EquipmentLists = DealerTest;

// Builds the inclusive run first..last in ascending order, so Range(5, 21) gives 17 codes and
// first > last gives an empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> codes;
    for (int c = first; c <= last; c++) codes.push_back(c);
    return codes;
}

// Concatenates the parts in the order given and keeps duplicates, because ListedCodes is compared
// element by element and the expected lists must match the dealer's ordering exactly.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Rereads ListedCodes on every call, so the answer comes from whichever list (buy, sell or repair)
// was built last.
bool Listed(int code) {
    std::vector<int> codes = ListedCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Returns the first row with the code and, when slot is 0 or more, that slot as well; the default
// -1 matches any slot. Returns nullptr when nothing matches, and the pointer is only valid while
// rows lives.
const DealerRow* RowOf(const std::vector<DealerRow>& rows, int code, int slot = -1) {
    for (const DealerRow& r : rows)
        if (r.Code == code && (slot < 0 || r.Slot == slot)) return &r;
    return nullptr;
}

}  // namespace

// The expected lists are in the dealer's order rather than by code: 63 sits between 3 and 4, 64
// after 4, and 62 between 44 and 45.
TEST_F(EquipmentLists, ANewPilotSeesTheBuyListOfHisHullAndBase) {
    TestFolder folder;
    // The new pilot is set up once, so both bases are checked against the same hull and fittings.
    InitNewGamePlayer();
    struct Case {
        uint8_t base;
        std::vector<int> codes;
    } cases[] = {
        // Basin: the afterburner and jump drive are fitted, the scoop is not.
        {4, Join({{1, 2, 3, 63, 4, 64}, Range(5, 21), {25, 35, 36, 41, 42, 44, 62, 45, 46, 47}, Range(48, 59)})},
        // Munroe, a pirate base, also builds hidden compartments.
        {11, Join({{1, 2, 3, 63, 4, 64}, Range(5, 21), {25, 35, 36, 41, 42, 43, 44, 62, 45, 46, 47}, Range(48, 59)})},
    };
    // The list depends on the current base, so it is rebuilt after each change of CurrentBase.
    for (const Case& c : cases) {
        CurrentBase = c.base;
        BuildEquipmentPriceList();
        // The two bases give the same list except that code 43 appears only at base 11.
        EXPECT_EQ(c.codes, ListedCodes()) << "base " << int(c.base);
    }
    // The rows are read after the loop, so they come from the base-11 list; that is why RowOf can
    // find code 43 here.
    std::vector<DealerRow> rows = ListedRows();
    // Every buy row carries slot 0; slots only appear on the sell and repair lists.
    for (const DealerRow& r : rows) EXPECT_EQ(0, r.Slot) << r;
    // The uncounted name keeps a trailing space in the place where a carried count goes (compare
    // "Dumb-Fire Missile (3)" below).
    EXPECT_EQ((DealerRow{1, 0, "Dumb-Fire Missile ", 20}), rows[0]);
    EXPECT_EQ((DealerRow{43, 0, "Hidden Compartment ", 2000}), *RowOf(rows, 43));
    EXPECT_EQ((DealerRow{62, 0, "Repair NanoBots ", 50}), *RowOf(rows, 62));
    EXPECT_EQ((DealerRow{13, 0, "Fusion Cannon", 100000}), *RowOf(rows, 13));
    EXPECT_EQ((DealerRow{59, 0, "K&V Omni", 100000}), *RowOf(rows, 59));
}

TEST_F(EquipmentLists, TheBuyListFitsTheHull) {
    struct Case {
        uint8_t hull;
        std::vector<int> engines, generators;
        bool turrets, afterburner, expansion;
        int32_t duralith;
    } cases[] = {
        {1, {25}, {35, 36}, false, true, true, 4000},
        {2, {25, 26}, {35, 36, 37}, false, true, false, 4000},
        {3, Range(25, 29), Range(35, 39), true, true, true, 4000},
        {4, Range(25, 27), Range(35, 37), true, true, true, 4000},
        {5, Range(25, 27), Range(35, 38), true, true, true, 4000},
        {6, Range(25, 27), Range(35, 37), false, true, false, 4000},
        {201, Range(25, 32), Range(35, 38), true, true, true, 12000},
        {202, Range(25, 30), Range(35, 38), true, false, true, 12000},
        {205, Range(25, 34), Range(35, 40), true, true, true, 12000},
    };
    for (const Case& c : cases) {
        // Each case swaps in a fresh ship of the hull before rebuilding, so fittings from the
        // previous case do not carry over.
        GiveDealerShip(c.hull);
        BuildEquipmentPriceList();
        std::vector<int> engines, generators;
        // Splits the listed codes into the engine band 25–34 and the generator band 35–40, keeping
        // their list order for the comparison.
        for (int code : ListedCodes()) {
            if (code >= 25 && code <= 34) engines.push_back(code);
            if (code >= 35 && code <= 40) generators.push_back(code);
        }
        std::string hull = "hull " + std::to_string(c.hull);
        EXPECT_EQ(c.engines, engines) << hull;
        EXPECT_EQ(c.generators, generators) << hull;
        // This check and the OR below together require that codes 22, 60 and 61 are either all
        // listed or all absent.
        EXPECT_EQ(c.turrets, Listed(22) && Listed(60) && Listed(61)) << hull;
        EXPECT_EQ(c.turrets, Listed(22) || Listed(60) || Listed(61)) << hull;
        EXPECT_EQ(c.afterburner, Listed(23)) << hull;
        EXPECT_EQ(c.expansion, Listed(41)) << hull;
        EXPECT_EQ(c.duralith, RowOf(ListedRows(), 47)->Price) << hull;
        // Code 45 costs a quarter of code 47 for the same hull, e.g. 4000 / 4 = 1000 on the small
        // hulls and 12000 / 4 = 3000 on hulls 201–205.
        EXPECT_EQ(c.duralith / 4, RowOf(ListedRows(), 45)->Price) << hull;
    }
}

TEST_F(EquipmentLists, ComponentsReturnToTheBuyListWhenDestroyed) {
    struct Case {
        int component, code;
    } cases[] = {{AfterburnerComponent, 23}, {JumpDriveComponent, 24}, {ScoopComponent, 42}};
    for (const Case& c : cases) {
        // Damage 0, 99 and 100 separate the three lists. A component is offered for sale only when
        // destroyed (100). It is bought back while below 100. It is repaired only at 99, because 0
        // needs no repair and 100 cannot be mended.
        for (int damage : {0, 99, 100}) {
            ComponentFitted[c.component] = true;
            Fighters[0].ComponentDamage[c.component] = static_cast<uint8_t>(damage);
            BuildEquipmentPriceList();
            EXPECT_EQ(damage == 100, Listed(c.code)) << c.code << " at " << damage;
            BuildEquipmentResaleList();
            EXPECT_EQ(damage < 100, Listed(c.code)) << c.code << " at " << damage;
            BuildRepairList();
            EXPECT_EQ(damage == 99, Listed(c.code)) << c.code << " at " << damage;
        }
        // Once unfitted and undamaged, the component returns to the buy list.
        ComponentFitted[c.component] = false;
        Fighters[0].ComponentDamage[c.component] = 0;
        BuildEquipmentPriceList();
        EXPECT_TRUE(Listed(c.code));
    }
    // An installed cargo expansion removes code 41 and a fitted repair droid removes code 44 from
    // the buy list.
    CargoExpansion = true;
    RepairDroidFitted = true;
    BuildEquipmentPriceList();
    EXPECT_FALSE(Listed(41));
    EXPECT_FALSE(Listed(44));
}

TEST_F(EquipmentLists, TheBuyListCountsWhatIsCarried) {
    // Missile index 2 is counted on row code 1 and index 6 on row code 64, as the text checks
    // below show.
    PlayerMissiles[2] = 3;  // dumb-fire
    PlayerMissiles[6] = 1;  // EMP torpedo
    HiddenCompartmentCapacity = 4;
    RepairNanobots = 12;
    // The base must build hidden compartments, otherwise RowOf(rows, 43) finds no row.
    CurrentBase = 37;
    BuildEquipmentPriceList();
    std::vector<DealerRow> rows = ListedRows();
    EXPECT_EQ("Dumb-Fire Missile (3)", RowOf(rows, 1)->Text);
    // A missile kind with nothing carried keeps the uncounted text with its trailing space.
    EXPECT_EQ("Heat-Seeking Missile ", RowOf(rows, 2)->Text);
    EXPECT_EQ("EMP Torpedo (1)", RowOf(rows, 64)->Text);
    EXPECT_EQ("Hidden Compartment (4)", RowOf(rows, 43)->Text);
    EXPECT_EQ("Repair NanoBots (12)", RowOf(rows, 62)->Text);
}

TEST_F(EquipmentLists, TheSellListGivesEachFittingItsSlotAndWorth) {
    GiveDealerShip(205, 0);
    CapitalRecord& s = Capitals[0];
    PlayerMissiles[2] = 2;
    PlayerMissiles[1] = 5;
    // A gun's boost and cooler take the same slot number as their gun on the sell list: [1][4]
    // gives slot 4 for both the cannon and its boost, and [3][3] gives slot 6 for both the fusion
    // cannon and its cooler.
    s.GunType[1][2] = 1;   // forward slot 2: a laser
    s.GunType[1][4] = 5;   // forward slot 4: a particle cannon at 37 %
    s.GunDamage[1][4] = 37;
    s.GunBoost[1][4] = 2;
    s.GunType[3][3] = 9;   // the starboard turret's fusion cannon
    s.GunCooler[3][3] = 3;
    s.MissileType[1] = 1;  // launcher 1 torpedoes, launcher 2 missiles
    s.MissileType[2] = 2;
    // A launcher at 50 % damage sells at half the undamaged price seen on a fighter: 5000 becomes
    // 2500.
    s.LauncherDamage[2] = 50;
    TurretMounted[2] = TurretMounted[3] = true;
    TurretAiFitted[3] = true;
    TurretCapacitor[2] = true;
    ComponentFitted[AfterburnerComponent] = true;
    s.ComponentDamage[AfterburnerComponent] = 20;
    EngineLevel = 5;
    // With the generator and thrusters both at 100, the engine upgrade is still bought back at
    // 5000.
    s.ComponentDamage[GeneratorComponent] = 100;
    s.ComponentDamage[ThrustersComponent] = 100;
    ShieldGeneratorLevel = 3;
    HiddenCompartmentCapacity = 2;
    RepairDroidFitted = true;
    RepairNanobots = 7;
    ArmourMaterial[2] = 2;
    s.MaxArmour[2] = 900;
    // 270 of 900 is 30 % left; in the expected rows this Tungsten side sells at 675.
    s.Armour[2] = 270;  // 70 % damage
    // A side with material 0 gets no armour row, so side 4 is missing from the expected list.
    ArmourMaterial[4] = 0;
    s.EcmLevel = 3;
    RadarModel = 9;
    s.ComponentDamage[TargetingComponent] = 10;
    BuildEquipmentResaleList();
    std::vector<DealerRow> expected = {
        {1, 0, "Dumb-Fire Missile (2)", 10},
        {4, 0, "Proton Torpedo (5)", 7},
        {5, 2, "Laser", 500},
        {9, 4, "Particle Cannon", 3150},
        {13, 6, "Fusion Cannon", 50000},
        {15, 4, "Gun Boost Mk II", 20000},
        {19, 6, "Gun Cooler Mk III", 45000},
        {20, 2, "Missile Launcher", 2500},
        {21, 1, "Torpedo Launcher", 1000},
        {22, 2, "Turret", 5000},  // the rear turret carries no gun; the starboard one does
        {60, 3, "Turret AI Controller", 2500},
        {61, 2, "Turret Energy Capacitor", 5000},
        {23, 0, "Afterburner", 1200},
        {29, 0, "Engine Upgrade 5", 5000},
        {37, 0, "Shield Generator 3", 25000},
        {43, 0, "Hidden Compartment (2)", -200},
        {44, 0, "Repair Droid", 15000},
        {62, 0, "Repair NanoBots (7)", 25},
        {45, 1, "Plasteel Armor", 1500},
        {46, 2, "Tungsten Armor", 675},
        {45, 3, "Plasteel Armor", 1500},
        {50, 0, "ECM Package 3", 15000},
        {59, 0, "K&V Omni", 45000},
    };
    // The whole list is compared in order: missiles, guns, boosts, coolers, launchers, turrets and
    // their parts, components, upgrades, then the armour sides, ECM and radar. Hidden compartments
    // sell at a negative price, so selling them costs credits.
    EXPECT_EQ(expected, ListedRows());
    CurrentBase = 4;
    BuildEquipmentPriceList();
    // This base does not offer compartments on the buy list, yet the resale list above still buys
    // them back.
    EXPECT_FALSE(Listed(43));  // not built here, but still sold back
}

TEST_F(EquipmentLists, AFightersGunsAndTurretPartsSellWithTheirSlots) {
    GiveDealerShip(4);
    FighterRecord& s = Fighters[0];
    // On a fighter, gun index 1 sells with slot 3 and index 2 with slot 5; its single launcher
    // uses slot 0.
    s.GunType[1] = 1;
    s.GunType[2] = 2;
    s.GunBoost[2] = 1;
    s.MissileType = 2;
    TurretMounted[2] = true;
    TurretAiFitted[2] = true;
    BuildEquipmentResaleList();
    std::vector<DealerRow> rows = ListedRows();
    EXPECT_EQ((DealerRow{5, 3, "Laser", 500}), rows[0]);
    EXPECT_EQ((DealerRow{6, 5, "Mass Driver", 750}), rows[1]);
    EXPECT_EQ((DealerRow{14, 5, "Gun Boost Mk I", 10000}), rows[2]);
    EXPECT_EQ((DealerRow{20, 0, "Missile Launcher", 5000}), rows[3]);
    // A turret that still carries a gun is not itself offered; only its AI controller is.
    EXPECT_EQ((DealerRow{60, 0, "Turret AI Controller", 2500}), rows[4]);  // the turret keeps its gun
    // Once the gun and its boost are removed, the turret row appears and takes index 2, where the
    // Mass Driver stood.
    s.GunType[2] = s.GunBoost[2] = 0;
    BuildEquipmentResaleList();
    EXPECT_EQ((DealerRow{22, 0, "Turret", 5000}), ListedRows()[2]);
}

TEST_F(EquipmentLists, ResaleAndRepairFollowTheDamage) {
    struct Case {
        const char* what;
        uint8_t hull;
        void (*set)();
        int code;
        // The prices agree with the sell list above: a torpedo launcher sells at 1000 undamaged
        // and at 750 here at 25 % damage.
        int32_t resale, repair;  // -1: not listed
    } cases[] = {
        {"particle cannon at 37 %", 1, [] { Fighters[0].GunType[1] = 5, Fighters[0].GunDamage[1] = 37; }, 9, 3150, 555},
        {"Tungsten at 120 of 400", 1,
         [] { ArmourMaterial[1] = 2, Fighters[0].MaxArmour[1] = 400, Fighters[0].Armour[1] = 120; }, 46, 225, 420},
        {"engine 1, both at 100 %", 1,
         [] { Fighters[0].ComponentDamage[GeneratorComponent] = Fighters[0].ComponentDamage[ThrustersComponent] = 100; },
         25, 0, 800},
        {"engine 5, both at 100 %", 1,
         [] {
             // Engine level 5 still sells at 5000 with both parts destroyed, while level 1 sells
             // for 0 but costs 800 to repair.
             EngineLevel = 5;
             Fighters[0].ComponentDamage[GeneratorComponent] = Fighters[0].ComponentDamage[ThrustersComponent] = 100;
         },
         29, 5000, 2400},
        {"no engine, 30 % and 20 %", 1,
         [] {
             // With no engine fitted there is nothing to sell, yet the damaged parts are still
             // repaired under code 25.
             EngineLevel = 0;
             Fighters[0].ComponentDamage[GeneratorComponent] = 30, Fighters[0].ComponentDamage[ThrustersComponent] = 20;
         },
         25, -1, 50},
        {"Duralith of a capital ship at half", 201,
         [] { ArmourMaterial[3] = 3, Capitals[0].MaxArmour[3] = 900, Capitals[0].Armour[3] = 450; }, 47, 3000, 3000},
        {"torpedo launcher at 25 %", 1, [] { Fighters[0].MissileType = 1, Fighters[0].LauncherDamage = 25; }, 21, 750, 100},
        {"generator 2 at 10 %", 1,
         [] { ShieldGeneratorLevel = 2, Fighters[0].ComponentDamage[ShieldsComponent] = 10; }, 36, 13500, 40},
        {"jets at 100 %", 1, [] { Fighters[0].ComponentDamage[JetsComponent] = 100; }, 60, -1, 300},
        {"radar 5 at 50 %", 1, [] { RadarModel = 5, Fighters[0].ComponentDamage[TargetingComponent] = 50; }, 55, 12500, 400},
        {"destroyed radar", 1, [] { Fighters[0].ComponentDamage[TargetingComponent] = 100; }, 51, -1, -1},
        {"scoop at 40 %", 1,
         [] { ComponentFitted[ScoopComponent] = true, Fighters[0].ComponentDamage[ScoopComponent] = 40; }, 42, 6000, 200},
        {"jump drive at 50 %", 1,
         [] { ComponentFitted[JumpDriveComponent] = true, Fighters[0].ComponentDamage[JumpDriveComponent] = 50; }, 24,
         2500, 300},
    };
    for (const Case& c : cases) {
        GiveDealerShip(c.hull);
        // The setter runs after the fresh ship is given, so it only changes what its case
        // describes.
        c.set();
        BuildEquipmentResaleList();
        std::vector<DealerRow> sale = ListedRows();
        const DealerRow* sold = RowOf(sale, c.code);
        // A missing row becomes -1 so it can be compared with the table's "not listed" value.
        EXPECT_EQ(c.resale, sold ? sold->Price : -1) << c.what;
        BuildRepairList();
        std::vector<DealerRow> repairs = ListedRows();
        const DealerRow* mended = RowOf(repairs, c.code);
        EXPECT_EQ(c.repair, mended ? mended->Price : -1) << c.what;
    }
}

TEST_F(EquipmentLists, TheRepairListNamesItsRowsAndSlots) {
    GiveDealerShip(202);
    CapitalRecord& s = Capitals[0];
    s.GunType[1][3] = 1;
    // A destroyed laser is still listed for repair, at 500, which is its full resale price.
    s.GunDamage[1][3] = 100;
    // Gun index [4][3] is repaired under slot 7. At 10 % damage the Mass Driver costs 75, a tenth
    // of its 750 resale.
    s.GunType[4][3] = 2;
    s.GunDamage[4][3] = 10;
    s.MissileType[1] = 1;
    s.LauncherDamage[1] = 10;
    // Missile type 3 on launcher 2 is listed as code 20, the missile launcher, like type 2 on the
    // sell list.
    s.MissileType[2] = 3;
    s.LauncherDamage[2] = 10;
    ArmourMaterial[2] = 0;  // bare: not listed however hurt
    s.Armour[2] = 0;
    // A side only one point below maximum is still listed for repair.
    s.Armour[4] = static_cast<uint16_t>(s.MaxArmour[4] - 1);
    EngineLevel = 0;
    s.ComponentDamage[ThrustersComponent] = 1;
    s.ComponentDamage[AfterburnerComponent] = 5;
    ComponentFitted[AfterburnerComponent] = true;
    BuildRepairList();
    std::vector<DealerRow> rows = ListedRows();
    // ASSERT stops the test here, so the indexed reads below never go past the end of the list.
    ASSERT_EQ(7u, rows.size());
    EXPECT_EQ((DealerRow{5, 3, "Laser", 500}), rows[0]);
    EXPECT_EQ((DealerRow{6, 7, "Mass Driver", 75}), rows[1]);
    EXPECT_EQ((DealerRow{20, 2, "Missile Launcher", 40}), rows[2]);
    EXPECT_EQ((DealerRow{21, 1, "Torpedo Launcher", 40}), rows[3]);
    EXPECT_EQ(45, rows[4].Code);
    EXPECT_EQ(4, rows[4].Slot);
    // Thruster damage of 1 with no engine fitted gives an "Engine" row in slot 1 priced at 1.
    EXPECT_EQ((DealerRow{25, 1, "Engine", 1}), rows[5]);
    EXPECT_EQ((DealerRow{23, 1, "Afterburner", 10}), rows[6]);

    GiveDealerShip(3);
    // Every gun position is set, yet only two rows come out for hull 3, at slots 1 and 2. Each
    // costs 250, which is half of the 500 full-damage price at 50 %.
    Fighters[0].GunType.Fill(1);
    Fighters[0].GunDamage.Fill(50);
    BuildRepairList();
    EXPECT_EQ((std::vector<DealerRow>{{5, 1, "Laser", 250}, {5, 2, "Laser", 250}}), ListedRows());
}

TEST_F(EquipmentLists, NothingToListLeavesTheListEmpty) {
    GiveDealerShip(1);
    ShieldGeneratorLevel = 0;
    EngineLevel = 0;
    RadarModel = 0;
    ArmourMaterial.Fill(0);
    Fighters[0].EcmLevel = 0;
    // The count is preset to a nonzero value so the test shows that each builder resets it to 0
    // instead of leaving stale rows.
    TerminalRowCount = 30;
    BuildEquipmentResaleList();
    EXPECT_EQ(0, TerminalRowCount);
    BuildRepairList();
    EXPECT_EQ(0, TerminalRowCount);
}

TEST_F(EquipmentLists, LabelsAreCentredOnColumn59AboveTheDrawing) {
    struct Case {
        uint8_t hull, gun, boost, cooler;
        std::vector<std::pair<int, std::string>> lines;  // row, text
    } cases[] = {
        {1, 5, 0, 0, {{4, "Particle Cannon"}}},
        {4, 5, 0, 0, {{3, "Particle Cannon"}}},
        {1, 1, 2, 0, {{3, "Laser"}, {4, "Gun Boost Mk II"}}},
        {201, 1, 0, 1, {{2, "Laser"}, {3, "Gun Cooler Mk I"}}},
        {201, 9, 3, 3, {{2, "Fusion Cannon"}, {3, "Gun Boost Mk III"}, {4, "Gun Cooler Mk III"}}},
        {3, 0, 1, 0, {{4, "Gun Boost Mk I"}}},
    };
    for (const Case& c : cases) {
        GiveDealerShip(c.hull);
        ClearScreen();
        DrawGunLabel(c.gun, c.boost, c.cooler);
        int written = 0;
        for (int y = 0; y < ScreenRows; y++)
            for (int x = 0; x < ScreenColumns; x++) written += ScreenBuffer[x][y].Glyph != ' ';
        int expected = 0;
        for (const auto& [row, text] : c.lines) {
            // Integer halving centres the text: "Particle Cannon" has 15 characters, so it starts
            // at 59 − 7 = 52 and ends at 66.
            int x = 59 - static_cast<int>(text.size()) / 2;
            EXPECT_EQ(text, ScreenRowText(row, x, x + static_cast<int>(text.size()) - 1)) << int(c.hull);
            // Only the first character's colour is checked.
            EXPECT_EQ(14, ScreenBuffer[x][row].Colour);
            for (char ch : text) expected += ch != ' ';
        }
        EXPECT_EQ(expected, written) << int(c.hull) << " " << int(c.gun);
    }
    // The armour label uses the same centring: "Duralith Armor" (14) spans 52–65 and "No Armor"
    // (8) spans 55–62. Material 0 is labelled "No Armor".
    GiveDealerShip(5);
    ArmourMaterial[2] = 3;
    ArmourMaterial[3] = 0;
    ClearScreen();
    DrawArmourLabel(2);
    EXPECT_EQ("Duralith Armor", ScreenRowText(4, 52, 65));
    ClearScreen();
    DrawArmourLabel(3);
    EXPECT_EQ("No Armor", ScreenRowText(4, 55, 62));
}
