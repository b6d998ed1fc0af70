// The ship drawings of the equipment dealer read back from the screen: every
// part of each hull lies on its own hotspot, within the hull's extent; the
// colours by tab, damage, hover and waiting item; the marks by level; the
// blinking of the mounts that take a waiting item and of the part a hovered
// row names.
#include <gtest/gtest.h>

#include <map>
#include <type_traits>

#include "dealerfixture.h"
#include "platform/screen.h"
#include "trade/shipdiagrams.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalstate.h"
#include "world/playerstate.h"
#include "world/ships.h"

namespace {

using ShipDiagrams = DealerTest;

constexpr uint8_t Hulls[] = {1, 2, 3, 4, 5, 6, 201, 202, 205};

uint8_t HotspotAt(int x, int y) {
    MouseAt(x, y);
    return TerminalHotspot(EquipmentDealerTerminal, 1);
}

void Draw(int mouseX = 0, int mouseY = 0) {
    MouseAt(mouseX, mouseY);
    ClearScreen();
    DrawShipDiagram();
}

uint8_t GlyphAt(int x, int y) { return ScreenBuffer[x][y].Glyph; }
uint8_t ColourAt(int x, int y) { return ScreenBuffer[x][y].Colour; }

// Every part fitted: guns everywhere, turrets, launchers of one kind, the
// largest generator and ECM, a radar.
void FitEverything(bool torpedoes) {
    TurretMounted.Fill(true);
    TurretAiFitted.Fill(true);
    TurretCapacitor.Fill(true);
    ShieldGeneratorLevel = 6;
    WithPlayerShip([torpedoes](auto& s) {
        s.EcmLevel = 3;
        if constexpr (std::is_same_v<std::decay_t<decltype(s)>, FighterRecord>) {
            s.GunType.Fill(1);
            s.MissileType = torpedoes ? 1 : 2;
        } else {
            for (auto& mount : s.GunType) mount.Fill(1);
            s.MissileType.Fill(torpedoes ? 1 : 2);
        }
    });
}

bool InRegion(const ShipDiagramRecord& d, int side, int x, int y) {
    for (const ArmourRegionRecord& r : d.ArmourRegions)
        if (r.Side == side && r.Cells.Holds(x, y)) return true;
    return false;
}

// Hovers one cell of every hotspot of the drawing and checks that every glyph
// it lights lies on a cell of that hotspot (and an armour side's glyphs also
// in the side's region).
void ExpectPartsOnTheirHotspots(uint8_t hull, const std::string& state) {
    const ShipDiagramRecord& d = *ShipDiagramOf(hull);
    std::map<int, std::pair<int, int>> cellOf;
    for (int x = 41; x <= 78; x++)
        for (int y = 5; y <= 48; y++)
            if (uint8_t h = HotspotAt(x, y); h >= 7 && h <= 25 && !cellOf.count(h)) cellOf[h] = {x, y};
    for (const auto& [h, cell] : cellOf) {
        Draw(cell.first, cell.second);
        int lit = 0;
        for (int x = 41; x <= 78; x++)
            for (int y = 5; y <= 48; y++) {
                if (GlyphAt(x, y) == ' ' || ColourAt(x, y) != 14) continue;
                lit++;
                EXPECT_EQ(h, HotspotAt(x, y)) << "hull " << int(hull) << ", " << state << ": part " << h << " drawn at "
                                              << x << "," << y;
                if (h >= 22) {
                    EXPECT_TRUE(InRegion(d, h - 21, x, y))
                        << "hull " << int(hull) << " side " << h - 21 << " at " << x << "," << y;
                }
            }
        EXPECT_GT(lit, 0) << "hull " << int(hull) << ", " << state << ": part " << h << " not drawn";
    }
}

struct Extent {
    int X1, X2, Y1, Y2;
};
const std::map<int, Extent> Extents = {
    {1, {51, 67, 8, 40}},   {2, {41, 77, 10, 41}},  {3, {41, 77, 8, 42}},   {4, {41, 77, 6, 44}},   {5, {41, 77, 8, 42}},
    {6, {41, 77, 8, 43}},   {201, {41, 77, 6, 46}}, {202, {42, 76, 6, 46}}, {205, {41, 77, 7, 43}},
};

}  // namespace

TEST_F(ShipDiagrams, EveryPartOfEveryHullLiesOnItsOwnHotspotWithinTheHull) {
    for (uint8_t hull : Hulls) {
        for (int state = 0; state < 3; state++) {
            GiveDealerShip(hull);
            if (state > 0) FitEverything(state == 2);
            std::string name = state == 0 ? "bare" : state == 1 ? "missile launchers" : "torpedo launchers";
            ExpectPartsOnTheirHotspots(hull, name);
            Draw();
            const Extent& e = Extents.at(hull);
            for (int x = 0; x < ScreenColumns; x++)
                for (int y = 0; y < ScreenRows; y++)
                    if (GlyphAt(x, y) != ' ') {
                        EXPECT_TRUE(x >= e.X1 && x <= e.X2 && y >= e.Y1 && y <= e.Y2)
                            << "hull " << int(hull) << ", " << name << ": glyph at " << x << "," << y;
                    }
        }
    }
}

TEST_F(ShipDiagrams, ColoursFollowTheTabAndTheWaitingItem) {
    GiveDealerShip(4);
    Fighters[0].GunType[1] = 1;
    Fighters[0].MissileType = 2;
    struct Case {
        bool repair;
        uint8_t waiting;
        uint8_t outline, engine, radar, ecm, gun, launcher;
    } cases[] = {
        {false, 0, 2, 10, 10, 10, 6, 6},
        {true, 0, 10, 10, 10, 10, 10, 10},
        {false, 47, 8, 8, 8, 8, 8, 8},  // every side plated: nothing takes it, all grey
    };
    for (const Case& c : cases) {
        RepairTabActive = c.repair;
        TerminalSelection = c.waiting;
        Draw();
        EXPECT_EQ(c.outline, ColourAt(55, 9)) << c.repair << " " << int(c.waiting);  // hull 4's nose
        EXPECT_EQ(c.engine, ColourAt(41, 23));
        EXPECT_EQ(c.radar, ColourAt(67, 37));
        EXPECT_EQ(c.ecm, ColourAt(57, 34));
        EXPECT_EQ(c.gun, ColourAt(59, 6));
        EXPECT_EQ(c.launcher, ColourAt(58, 28));
    }
}

TEST_F(ShipDiagrams, TheRepairTabColoursEachPartByItsDamage) {
    GiveDealerShip(4);
    RepairTabActive = true;
    Fighters[0].GunType[1] = 1;
    Fighters[0].GunDamage[1] = 20;
    Fighters[0].MissileType = 1;
    Fighters[0].LauncherDamage = 100;
    Fighters[0].MaxArmour[2] = 100;
    Fighters[0].Armour[2] = 40;
    Fighters[0].ComponentDamage[GeneratorComponent] = 30;
    Fighters[0].ComponentDamage[ThrustersComponent] = 80;
    Fighters[0].ComponentDamage[ShieldsComponent] = 50;
    Fighters[0].ComponentDamage[TargetingComponent] = 60;
    TurretMounted[2] = true;
    Draw();
    for (int x = 60; x <= 70; x++)
        for (int y = 18; y <= 26; y++) EXPECT_EQ(12, ColourAt(x, y)) << x << "," << y;  // side 2: 60 %
    EXPECT_EQ(10, ColourAt(55, 9));   // side 1 whole
    EXPECT_EQ(4, ColourAt(41, 23));   // the engine: the worse of 30 and 80
    EXPECT_EQ(14, ColourAt(59, 25));  // the generator: 50
    EXPECT_EQ(12, ColourAt(67, 37));  // the radar: 60
    EXPECT_EQ(10, ColourAt(57, 34));  // the ECM never shows damage
    EXPECT_EQ(10, ColourAt(57, 40));  // nor the turret
    EXPECT_EQ(2, ColourAt(59, 6));    // the gun: 20
    EXPECT_EQ(8, ColourAt(58, 28));   // the launcher: destroyed
    struct Hover {
        int x, y;
        int checkX, checkY;
    } hovers[] = {{57, 34, 57, 34}, {57, 40, 57, 40}, {41, 23, 41, 23}, {59, 6, 59, 6}, {65, 20, 66, 20}};
    for (const Hover& h : hovers) {
        Draw(h.x, h.y);
        EXPECT_EQ(15, ColourAt(h.checkX, h.checkY)) << h.x << "," << h.y;
    }
    RepairTabActive = false;
    Draw(57, 34);
    EXPECT_EQ(14, ColourAt(57, 34));
}

TEST_F(ShipDiagrams, MarksFollowTheLevels) {
    struct Case {
        uint8_t hull, generator, ecm;
        int generatorMarks, ecmMarks;
    } cases[] = {
        {4, 6, 3, 3, 3}, {205, 6, 3, 6, 3}, {205, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {5, 3, 2, 3, 4}, {201, 4, 3, 4, 6},
        {202, 2, 1, 2, 2},
    };
    for (const Case& c : cases) {
        GiveDealerShip(c.hull);
        ShieldGeneratorLevel = c.generator;
        WithPlayerShip([&c](auto& s) { s.EcmLevel = c.ecm; });
        Draw();
        int o = 0, stars = 0;
        for (int x = 41; x <= 77; x++)
            for (int y = 5; y <= 46; y++) {
                o += GlyphAt(x, y) == 'o';
                stars += GlyphAt(x, y) == '*';
            }
        EXPECT_EQ(c.generatorMarks, o) << int(c.hull);
        EXPECT_EQ(c.ecmMarks, stars) << int(c.hull);
    }
}

TEST_F(ShipDiagrams, TheRadarAndTheLaunchersShowAsFitted) {
    GiveDealerShip(1);
    Draw();
    EXPECT_EQ(17, GlyphAt(58, 17));
    RadarModel = 0;
    Draw();
    EXPECT_EQ(' ', GlyphAt(58, 17));
    EXPECT_EQ(' ', GlyphAt(59, 17));
    EXPECT_EQ(9, HotspotAt(59, 17));  // it still answers
    struct Case {
        uint8_t type, waiting;
        bool col60, col61, col62;
    } cases[] = {{0, 0, false, false, false}, {2, 0, false, true, true}, {1, 0, true, true, true},
                 {0, 20, false, true, true},  {0, 21, true, true, true}};
    for (const Case& c : cases) {
        Fighters[0].MissileType = c.type;
        TerminalSelection = c.waiting;
        Draw();
        EXPECT_EQ(c.col60, GlyphAt(60, 11) != ' ') << int(c.type) << " " << int(c.waiting);
        EXPECT_EQ(c.col61, GlyphAt(61, 11) != ' ') << int(c.type) << " " << int(c.waiting);
        EXPECT_EQ(c.col62, GlyphAt(62, 11) != ' ') << int(c.type) << " " << int(c.waiting);
    }
}

TEST_F(ShipDiagrams, TheMountsThatTakeAWaitingItemBlink) {
    for (uint8_t blink : {7, 15}) {
        // A boost on hull 3 with both guns fitted: both blink; gun 1 hovered is yellow.
        GiveDealerShip(3);
        TerminalBlinkColour = blink;
        Fighters[0].GunType.Fill(1);
        TurretMounted[2] = true;
        TerminalSelection = 15;
        Draw();
        EXPECT_EQ(blink, ColourAt(59, 8));
        EXPECT_EQ(blink, ColourAt(59, 42));
        EXPECT_EQ(8, ColourAt(57, 37));  // the turret
        EXPECT_EQ(8, ColourAt(53, 12));  // the hull
        Draw(59, 10);
        EXPECT_EQ(14, ColourAt(59, 8));
        EXPECT_EQ(blink, ColourAt(59, 42));

        // A gun on hull 205 without guns: the forward places blink, the turret
        // places only where a turret stands.
        GiveDealerShip(205);
        TerminalBlinkColour = blink;
        TurretMounted[3] = true;
        TerminalSelection = 5;
        Draw();
        EXPECT_EQ(blink, ColourAt(44, 11));
        EXPECT_EQ(blink, ColourAt(59, 7));
        EXPECT_EQ(blink, ColourAt(74, 11));
        EXPECT_EQ(blink, ColourAt(76, 25));  // the starboard turret's gun
        EXPECT_EQ(' ', GlyphAt(42, 25));     // no port turret, no gun place
        EXPECT_EQ(' ', GlyphAt(59, 43));

        // A turret on hull 202: every seat blinks.
        GiveDealerShip(202);
        TerminalBlinkColour = blink;
        TerminalSelection = 22;
        Draw();
        EXPECT_EQ(blink, ColourAt(57, 41));
        EXPECT_EQ(blink, ColourAt(71, 26));
        EXPECT_EQ(blink, ColourAt(46, 26));

        // A torpedo launcher: the torpedo shapes; a missile launcher the narrower ones.
        for (uint8_t item : {21, 20}) {
            GiveDealerShip(201);
            TerminalBlinkColour = blink;
            TerminalSelection = item;
            Draw();
            EXPECT_EQ(item == 21, GlyphAt(55, 20) != ' ');
            EXPECT_EQ(blink, ColourAt(56, 20));
            EXPECT_EQ(item == 21, GlyphAt(63, 20) != ' ');
            EXPECT_EQ(blink, ColourAt(62, 20));
        }

        // A plating: the bare side.
        GiveDealerShip(6);
        TerminalBlinkColour = blink;
        ArmourMaterial[3] = 0;
        TerminalSelection = 45;
        Draw();
        EXPECT_EQ(blink, ColourAt(41, 40));
        EXPECT_EQ(8, ColourAt(41, 19));
    }
}

TEST_F(ShipDiagrams, AGunOfASoldTurretTakesABoostButDoesNotBlink) {
    GiveDealerShip(4);
    TerminalBlinkColour = 15;
    Fighters[0].GunType.Fill(2);
    TerminalSelection = 14;
    Draw();
    EXPECT_EQ(15, ColourAt(59, 6));   // gun 1
    EXPECT_EQ(8, ColourAt(59, 44));   // gun 2, its turret sold
    EXPECT_EQ(19, HotspotAt(59, 44));  // a click still reaches it
}

TEST_F(ShipDiagrams, TheRowUnderTheMouseMakesItsPartBlink) {
    GiveDealerShip(4);
    TerminalBlinkColour = 15;
    SellTabActive = true;
    BuyTabActive = false;
    Fighters[0].GunType.Fill(1);
    TurretMounted[2] = true;
    DiagramHoverCode = 18;  // a Gun Cooler Mk II
    DiagramHoverSlot = 5;
    for (uint8_t cooler : {0, 1, 2, 3}) {
        Fighters[0].GunCooler[2] = cooler;
        Draw();
        EXPECT_EQ(cooler == 2 ? 15 : 6, ColourAt(59, 44)) << int(cooler);
        EXPECT_EQ(6, ColourAt(59, 6));
        EXPECT_EQ(10, ColourAt(57, 39));
    }
    DiagramHoverCode = 46;
    DiagramHoverSlot = 2;
    Draw();
    EXPECT_EQ(15, ColourAt(60, 18));
    EXPECT_EQ(2, ColourAt(55, 9));
    Draw(65, 20);
    EXPECT_EQ(14, ColourAt(60, 18));
    DiagramHoverCode = 22;  // the turret's row
    DiagramHoverSlot = 2;
    Draw();
    EXPECT_EQ(15, ColourAt(57, 39));

    // On the REPAIR tab a fighter's gun rows are numbered 1 and 2.
    SellTabActive = false;
    RepairTabActive = true;
    DiagramHoverCode = 5;
    DiagramHoverSlot = 2;
    Draw();
    EXPECT_EQ(15, ColourAt(59, 44));
    EXPECT_EQ(10, ColourAt(59, 6));
    DiagramHoverSlot = 1;
    Draw();
    EXPECT_EQ(15, ColourAt(59, 6));
    EXPECT_EQ(10, ColourAt(59, 44));
}
