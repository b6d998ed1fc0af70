// Explosions: what each object's cloud looks like stage by stage, what ends
// with it (wreckage, targets, missions, ore), and the arrival flashes of fleets.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "platform/random.h"
#include "platform/screen.h"
#include "space/explosions.h"
#include "space/flightstate.h"
#include "space/spacescene.h"
#include "space/spaceview.h"
#include "spacefixture.h"
#include "testenv.h"
#include "world/fleetrecords.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/spaceobjects.h"

namespace {

// Every test starts from seed 11, so flicker, ejections and the ore chance repeat from run to run;
// wingman and flash state are cleared because tests below set them.
class Explosions : public ::testing::Test {
protected:
    TestFolder Folder;  // ejected strangers take names from data/
    void SetUp() override {
        ResetSpaceScene();
        ClearScreen();
        SeedRandom(11);
        WingmanHired = false;
        JumpInFlashes.clear();
        JumpInFlashCount = 0;
    }
    // The wreck test hires a wingman; clearing it here keeps the hire out of later tests.
    void TearDown() override { WingmanHired = false; }
};

// The '*' cells of the view, as world cells.
std::set<std::pair<int, int>> StarCells() {
    // Only screen cells 1..78 by 1..47 are scanned. Each '*' is moved into world cells by adding
    // the view origin, so screen cell 5, 3 becomes origin X + 5, origin Y + 3.
    std::set<std::pair<int, int>> cells;
    for (int x = 1; x <= 78; x++)
        for (int y = 1; y <= 47; y++)
            if (ScreenBuffer[x][y].Glyph == '*') cells.insert({x + SpaceViewOriginX, y + SpaceViewOriginY});
    return cells;
}

// Each look is shape then kind, and {0, 0} draws nothing. Later stages step the shape up (fighter
// 3 at stage 9, 4 at 10, 5 at 13) and then the kind. Missiles also run a second series from stage
// 100 that shows nothing from 124 on, while the disabler's series goes on past 140.
TEST_F(Explosions, EachStageHasItsShapeAndKind) {
    struct Case {
        ExplosionObject Object;
        uint8_t Stage;
        ExplosionLook Look;
    } cases[] = {
        {AsteroidExplosion, 0, {0, 0}},   {AsteroidExplosion, 1, {1, 1}},    {AsteroidExplosion, 4, {2, 1}},
        {AsteroidExplosion, 13, {2, 2}},  {AsteroidExplosion, 14, {2, 3}},   {AsteroidExplosion, 17, {2, 3}},
        {WreckageExplosion, 3, {1, 2}},   {WreckageExplosion, 4, {2, 2}},    {WreckageExplosion, 7, {2, 3}},
        {WreckageExplosion, 13, {2, 3}},  {MissileExplosion, 6, {2, 1}},     {MissileExplosion, 7, {2, 2}},
        {MissileExplosion, 100, {1, 1}},  {MissileExplosion, 107, {3, 1}},   {MissileExplosion, 112, {3, 2}},
        {MissileExplosion, 123, {3, 3}},  {MissileExplosion, 124, {0, 0}},   {MissileExplosion, 150, {0, 0}},
        {DisablerExplosion, 1, {1, 4}},   {DisablerExplosion, 14, {2, 5}},   {DisablerExplosion, 119, {3, 4}},
        {DisablerExplosion, 140, {3, 4}}, {DisablerExplosion, 141, {3, 5}},  {FighterExplosion, 9, {3, 1}},
        {FighterExplosion, 10, {4, 1}},   {FighterExplosion, 13, {5, 1}},    {FighterExplosion, 41, {5, 2}},
        {FighterExplosion, 57, {5, 3}},   {FighterExplosion, 58, {0, 0}},    {CapitalExplosion, 1, {2, 1}},
        {CapitalExplosion, 30, {6, 1}},   {CapitalExplosion, 31, {6, 2}},    {CapitalExplosion, 47, {6, 3}},
        {LargeHullExplosion, 13, {6, 1}}, {LargeHullExplosion, 16, {7, 1}},  {LargeHullExplosion, 19, {8, 1}},
        {LargeHullExplosion, 37, {8, 2}}, {LargeHullExplosion, 53, {8, 3}},
    };
    // int() prints the uint8_t stage as a number rather than as a character.
    for (const Case& c : cases)
        EXPECT_EQ(c.Look, ExplosionLookAt(c.Object, c.Stage)) << int(c.Object) << " stage " << int(c.Stage);
}

// Each shape's cells over many flickering draws, in the kind's colours only,
// leaving the gaps as they were.
TEST_F(Explosions, ShapesCoverTheirCellsInTheColoursOfTheirKind) {
    // Kinds 1 to 5 give the colour sets listed, and the shapes grow from one cell to 69 cells
    // within a 9 by 9 box.
    struct Case {
        uint8_t Shape, Kind;
        size_t Cells;
        std::set<uint8_t> Colours;
        int Width, Height;
    } cases[] = {{1, 1, 1, {12, 14}, 1, 1},      {2, 2, 5, {7}, 3, 3},        {3, 3, 9, {8}, 3, 3},
                 {4, 4, 13, {11, 13}, 5, 5},     {5, 5, 21, {11, 13, 8}, 5, 5}, {6, 1, 37, {12, 14}, 7, 7},
                 {7, 1, 45, {12, 14}, 7, 7},     {8, 1, 69, {12, 14}, 9, 9}};
    // Ten cells above the player leaves room for the largest 9 by 9 shape inside the view.
    int x = PlayerSpaceX, y = PlayerSpaceY - 10;
    for (const Case& c : cases) {
        std::set<std::pair<int, int>> cells;
        std::set<uint8_t> colours;
        // A single draw flickers, so sixty draws are combined to find every cell and colour a
        // shape can use.
        for (int draw = 0; draw < 60; draw++) {
            ClearScreen();
            DrawExplosionShape(static_cast<uint16_t>(x), static_cast<uint16_t>(y), c.Shape, c.Kind);
            for (auto cell : StarCells()) {
                cells.insert(cell);
                colours.insert(ScreenBuffer[cell.first - SpaceViewOriginX][cell.second - SpaceViewOriginY].Colour);
            }
        }
        EXPECT_EQ(c.Cells, cells.size()) << int(c.Shape);
        EXPECT_EQ(c.Colours, colours) << int(c.Shape);
        int minX = 99999, maxX = 0, minY = 99999, maxY = 0;
        for (auto [cx, cy] : cells) {
            minX = std::min(minX, cx), maxX = std::max(maxX, cx), minY = std::min(minY, cy), maxY = std::max(maxY, cy);
        }
        EXPECT_EQ(c.Width, maxX - minX + 1) << int(c.Shape);
        EXPECT_EQ(c.Height, maxY - minY + 1) << int(c.Shape);
        // Each shape is centred on x; for example, shape 8 spans x - 4 to x + 4.
        EXPECT_EQ(x, (minX + maxX) / 2);
    }
    // A gap keeps what was drawn before; cells beyond the view are not drawn.
    ClearScreen();
    // Screen cells 1..9 are filled with 's' in colour 7, so any cell the shape leaves alone still
    // shows it.
    for (int cx = 1; cx <= 9; cx++)
        for (int cy = 1; cy <= 9; cy++) ScreenBuffer[cx][cy] = {'s', 7};
    // Shape 8 centred on screen cell 1, 1 reaches four columns and four rows past the view's
    // top-left corner.
    DrawExplosionShape(static_cast<uint16_t>(SpaceViewOriginX + 1), static_cast<uint16_t>(SpaceViewOriginY + 1), 8, 2);
    int kept = 0, burning = 0;
    for (int cx = 1; cx <= 5; cx++)
        for (int cy = 1; cy <= 5; cy++) {
            kept += ScreenBuffer[cx][cy].Glyph == 's';
            burning += ScreenBuffer[cx][cy].Glyph == '*';
        }
    EXPECT_GT(kept, 0);
    EXPECT_GT(burning, 0);
    // Screen column 0 and row 0 lie outside the view and get no flame.
    EXPECT_NE('*', ScreenBuffer[0][1].Glyph);
    EXPECT_NE('*', ScreenBuffer[1][0].Glyph);
}

// Drawing takes nothing from the generator whose state RandomGeneratorState reports, so the
// flicker leaves later random draws as they would otherwise be.
TEST_F(Explosions, TheCloudsDoNotTouchTheDrawsOfPlay) {
    uint32_t state = RandomGeneratorState();
    DrawExplosionShape(PlayerSpaceX, PlayerSpaceY, 8, 5);
    EXPECT_EQ(state, RandomGeneratorState());
}

// A fighter is still drawn under its cloud to stage 9, is wrecked once at 10,
// and burns on in its slot to 57.
TEST_F(Explosions, AFighterIsWreckedExactlyOnceAndItsCloudBurnsTo57) {
    uint16_t w = AddFighter(PlayerSpaceX + 10, PlayerSpaceY);
    Fighters[w].Faction = 3;
    WingmanHired = true;  // the wingman always gets out: one capsule shows the one wreck
    WingmanShip = w;
    WingmanJumpStage = 0;
    // Each tick advances the stage by one from 1; the loop stops when the stage returns to 0, with
    // 100 ticks as a bound in case it never does.
    Fighters[w].ExplosionStage = 1;
    int ticks = 0;
    while (Fighters[w].ExplosionStage != 0 && ticks < 100) {
        bool activeBefore = Fighters[w].Active;
        uint8_t stage = Fighters[w].ExplosionStage;
        ClearScreen();
        TickExplosions();
        ticks++;
        // The fighter stays active while the stage it ticked from was below 10; the tick from
        // stage 10 is the one that wrecks it.
        EXPECT_EQ(stage < 10, Fighters[w].Active) << int(stage);
        if (stage == 10) {
            EXPECT_TRUE(activeBefore);
        }
        if (stage == 40) {
            EXPECT_LE(StarCells().size(), 21u);  // shape 5
        }
    }
    // Stages 1 to 57 take one tick each, and after 57 the look table has nothing left to show.
    EXPECT_EQ(57, ticks);
    int pilots = 0;
    for (const EjectedPilotRecord& p : EjectedPilots) pilots += p.Active;
    EXPECT_EQ(1, pilots);
    // Losing the wingman's ship ends the hire.
    EXPECT_FALSE(WingmanHired);
}

TEST_F(Explosions, ALargeHullBurnsWiderAndLongerThanAnOrdinaryOne) {
    for (bool large : {false, true}) {
        SetUp();
        uint16_t c = AddCapital(PlayerSpaceX + 12, PlayerSpaceY);
        Capitals[c].LargeHull = large;
        Capitals[c].ShipClass = 201;
        Capitals[c].Colour = 14;  // nobody gets out to crowd the picture
        Capitals[c].ExplosionStage = 1;
        int ticks = 0, widest = 0;
        while (Capitals[c].ExplosionStage != 0 && ticks < 100) {
            ClearScreen();
            TickExplosions();
            ticks++;
            int minX = 99999, maxX = 0;
            for (auto [x, y] : StarCells()) minX = std::min(minX, x), maxX = std::max(maxX, x);
            // A frame with no flame leaves minX above maxX and is skipped.
            if (maxX >= minX) widest = std::max(widest, maxX - minX + 1);
        }
        // The counts follow the tables: the capital cloud ends after stage 47 and the large hull's
        // after 53, and shapes 6 and 8 are 7 and 9 cells wide.
        EXPECT_EQ(large ? 53 : 47, ticks);
        EXPECT_EQ(large ? 9 : 7, widest);
        EXPECT_FALSE(Capitals[c].Active);
    }
}

TEST_F(Explosions, AContainerOrPilotEndingAsTheTargetClearsTheTarget) {
    for (bool container : {true, false}) {
        for (bool targeted : {true, false}) {
            SetUp();
            // Only one of the two becomes the target, depending on the case; the other shows that
            // an untargeted object's end leaves the target alone.
            uint8_t i = container ? AddContainer(PlayerSpaceX + 5, PlayerSpaceY, 3, 2) : AddPilot(PlayerSpaceX + 5, PlayerSpaceY, 3);
            uint8_t other = container ? AddContainer(PlayerSpaceX + 6, PlayerSpaceY, 3, 2) : AddPilot(PlayerSpaceX + 6, PlayerSpaceY, 3);
            (container ? TargetIsContainer : TargetIsPilot) = true;
            Fighters[0].Target = targeted ? i : other;
            (container ? CargoContainers[i].Gone : EjectedPilots[i].Gone) = 1;
            for (int t = 0; t < 13; t++) TickExplosions();
            bool active = container ? CargoContainers[i].Active : EjectedPilots[i].Active;
            EXPECT_FALSE(active);
            EXPECT_EQ(0, container ? CargoContainers[i].Gone : EjectedPilots[i].Gone);
            EXPECT_EQ(targeted ? NoShip : other, Fighters[0].Target) << container << targeted;
            EXPECT_EQ(!targeted, container ? TargetIsContainer : TargetIsPilot) << container << targeted;
        }
    }
    // These flags are globals that SetUp does not clear.
    TargetIsContainer = TargetIsPilot = false;
}

// Kinds 57 and 105 complete the mission, kinds 58, 109 and 110 fail it, and 51 leaves it as it
// was; the pilot's tag 4 matches the mission slot set here.
TEST_F(Explosions, APilotOfAMissionBlownUpSettlesIt) {
    struct Case {
        uint8_t Kind;
        bool Completed, Failed;
    } cases[] = {{57, true, false}, {105, true, false}, {58, false, true}, {109, false, true},
                 {110, false, true}, {51, false, false}};
    for (const Case& c : cases) {
        SetUp();
        PlayerMissions[4].Kind = c.Kind;
        uint8_t p = AddPilot(PlayerSpaceX + 5, PlayerSpaceY, 1, 4);
        EjectedPilots[p].Gone = 1;
        // After 12 ticks the pilot is still burning; the 13th tick ends it and only then settles
        // the mission.
        for (int t = 0; t < 12; t++) TickExplosions();
        EXPECT_FALSE(PlayerMissions[4].Completed || PlayerMissions[4].Failed) << "before the end";
        TickExplosions();
        EXPECT_EQ(c.Completed, PlayerMissions[4].Completed) << int(c.Kind);
        EXPECT_EQ(c.Failed, PlayerMissions[4].Failed) << int(c.Kind);
    }
    // A crew member (tag 200 + faction) or nobody's pilot changes no mission.
    for (uint8_t tag : {0, 203}) {
        SetUp();
        PlayerMissions[3].Kind = 57;
        uint8_t p = AddPilot(PlayerSpaceX + 5, PlayerSpaceY, 3, tag);
        EjectedPilots[p].Gone = 1;
        for (int t = 0; t < 13; t++) TickExplosions();
        EXPECT_FALSE(PlayerMissions[3].Completed);
    }
}

// At stage 6 an asteroid leaves one unit of ore with chance 1 in 20.
TEST_F(Explosions, AnAsteroidSometimesLeavesOre) {
    // At 1 in 20, 400 explosions average 20 units of ore; the bounds of 5 and 45 leave room around
    // that average.
    int explosions = 400, ore = 0;
    std::set<uint8_t> kinds;
    for (int n = 0; n < explosions; n++) {
        // Emptying the containers each round makes found count only this explosion's ore.
        CargoContainers.Fill({});
        uint8_t a = AddAsteroid(PlayerSpaceX + 8, PlayerSpaceY + 8);
        Asteroids[a].Active = false;
        Asteroids[a].ExplosionStage = 1;
        // 17 ticks take the asteroid from stage 1 through its last stage, 17, and back to 0.
        for (int t = 0; t < 17; t++) TickExplosions();
        EXPECT_EQ(0, Asteroids[a].ExplosionStage);
        int found = 0;
        for (const CargoContainerRecord& c : CargoContainers) {
            if (!c.Active) continue;
            found++;
            kinds.insert(c.Commodity);
            // The ore is one unit, tied to no mission, dropped at the asteroid's x, with a
            // commodity from 8 to 12.
            EXPECT_EQ(1, c.Amount);
            EXPECT_EQ(0, c.MissionSlot);
            EXPECT_EQ(PlayerSpaceX + 8, c.X);
        }
        EXPECT_LE(found, 1);
        ore += found;
    }
    EXPECT_GT(ore, 5);
    EXPECT_LT(ore, 45);
    for (uint8_t k : kinds) EXPECT_TRUE(k >= 8 && k <= 12) << int(k);
    // Outside a field the asteroids' clouds stand still.
    CurrentAsteroidSwarm = 0;
    Asteroids[1].ExplosionStage = 3;
    TickExplosions();
    EXPECT_EQ(3, Asteroids[1].ExplosionStage);
}

TEST_F(Explosions, DisablerAndEmpHitsBurnOnTo150) {
    // Every missile starts at stage 100. Type 2 ends after 24 ticks, at 124, where the table shows
    // nothing; types 5 and 6 end after 51 ticks, at 150, but type 6 stops drawing after 24 ticks
    // and uses type 2's colours.
    struct Case {
        uint8_t Type;
        int Ticks;          // from stage 100 to the end
        int LastDrawnTick;  // the last tick that draws anything
        std::set<uint8_t> Colours;
    } cases[] = {{2, 24, 24, {12, 14, 7, 8}}, {5, 51, 51, {11, 13, 8}}, {6, 51, 24, {12, 14, 7, 8}}};
    for (const Case& c : cases) {
        SetUp();
        MissileRecord& m = Missiles[1];
        // Clearing the record drops any state a previous case left in slot 1.
        m = {};
        m.Active = true;
        m.Type = c.Type;
        m.X = PlayerSpaceX + 5;
        m.Y = PlayerSpaceY;
        m.ExplosionStage = 100;
        int ticks = 0, lastDrawn = 0;
        std::set<uint8_t> colours;
        while (m.ExplosionStage != 0 && ticks < 100) {
            ClearScreen();
            TickExplosions();
            ticks++;
            for (auto [x, y] : StarCells()) {
                // Any flame on this tick moves lastDrawn forward, so it ends as the last tick that
                // drew one.
                lastDrawn = ticks;
                colours.insert(ScreenBuffer[x - SpaceViewOriginX][y - SpaceViewOriginY].Colour);
            }
        }
        EXPECT_EQ(c.Ticks, ticks) << int(c.Type);
        EXPECT_EQ(c.LastDrawnTick, lastDrawn) << int(c.Type);
        EXPECT_EQ(c.Colours, colours) << int(c.Type);
        EXPECT_FALSE(m.Active);
    }
}

TEST_F(Explosions, ArrivalFlashesGrowWithTheirCounters) {
    // Each flash starts with its counter, followed by two zeros and then its world x and y.
    // Counter 12 draws a nine-cell row plus a glyph five cells above and five below, in colour 15
    // at the centre; counter 13 draws nothing; counter 2 draws '-*-'.
    JumpInFlashes = {{12, 0, 0, PlayerSpaceX, static_cast<uint16_t>(PlayerSpaceY - 10)},
                     {13, 0, 0, PlayerSpaceX, static_cast<uint16_t>(PlayerSpaceY + 10)},
                     {2, 0, 0, static_cast<uint16_t>(PlayerSpaceX + 20), PlayerSpaceY}};
    JumpInFlashCount = 3;
    DrawJumpInFlashes();
    // Reads n glyphs rightward from world cell x, y by subtracting the view origin.
    auto row = [](int x, int y, int n) {
        std::string text;
        for (int i = 0; i < n; i++) text += static_cast<char>(ScreenBuffer[x + i - SpaceViewOriginX][y - SpaceViewOriginY].Glyph);
        return text;
    };
    int x = PlayerSpaceX, y = PlayerSpaceY - 10;
    EXPECT_EQ("\xC4<M***M>\xC4", row(x - 4, y, 9));
    EXPECT_EQ("\xB3", row(x, y - 5, 1));
    EXPECT_EQ("\xB3", row(x, y + 5, 1));
    EXPECT_EQ(15, ScreenBuffer[x - SpaceViewOriginX][y - SpaceViewOriginY].Colour);
    EXPECT_EQ("   ", row(x - 1, PlayerSpaceY + 10, 3));  // counter 13: nothing
    EXPECT_EQ("-*-", row(PlayerSpaceX + 19, PlayerSpaceY, 3));
    EXPECT_EQ(12, JumpInFlashes[0].Counter);  // drawing changes nothing
}

// A fighter at its wreck stage, a container at the end of its Gone count and a late disabler hit
// are drawn once. None of them advances, no pilot ejects and no random draw is taken, because only
// ticking changes state.
TEST_F(Explosions, DrawExplosionsOnlyDraws) {
    uint16_t f = AddFighter(PlayerSpaceX + 10, PlayerSpaceY);
    Fighters[f].ExplosionStage = 10;
    uint8_t c = AddContainer(PlayerSpaceX + 4, PlayerSpaceY, 2, 2);
    CargoContainers[c].Gone = 13;
    Missiles[2] = {};
    Missiles[2].Active = true;
    Missiles[2].Type = 5;
    Missiles[2].ExplosionStage = 130;
    Missiles[2].X = PlayerSpaceX - 5;
    Missiles[2].Y = PlayerSpaceY;
    uint32_t state = RandomGeneratorState();
    DrawExplosions();
    EXPECT_TRUE(Fighters[f].Active);
    EXPECT_EQ(10, Fighters[f].ExplosionStage);
    EXPECT_EQ(13, CargoContainers[c].Gone);
    EXPECT_TRUE(CargoContainers[c].Active);
    EXPECT_EQ(130, Missiles[2].ExplosionStage);
    EXPECT_EQ(state, RandomGeneratorState());
    int pilots = 0;
    for (const EjectedPilotRecord& p : EjectedPilots) pilots += p.Active;
    EXPECT_EQ(0, pilots);
    // The disabler's late stage is nothing in the ordinary table; the fighter's cloud shows.
    for (auto [x, y] : StarCells()) EXPECT_GT(x, PlayerSpaceX - 3);
    EXPECT_FALSE(StarCells().empty());
}

}  // namespace
