/*
 * Tests the space view's drawing routines: the scrolling starfield, target and speaker brackets,
 * ship colours and aim marks, exploding capital ships, small objects, the hit and jump flashes,
 * text in space, and the full repaint. SetUp resets the scene with the player at (20000, 20000),
 * blanks the screen and fixes the radar model, the player's glyph and the target, speaker, lock
 * and flash state. Ship then adds enemy fighters at offsets from the player. Each test calls one
 * draw routine and checks glyphs and colours, often through DrawnCells and CellsText so that any
 * stray cell fails. The last test checks that RepaintSpaceView layers these routines in frame
 * order without advancing any counter or the random generator.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogue/messageline.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/stars.h"
#include "space/cockpit.h"
#include "space/flightstate.h"
#include "space/spacescene.h"
#include "space/spacescenery.h"
#include "space/spaceview.h"
#include "spacefixture.h"
#include "testenv.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/spaceweapons.h"

namespace {

// The player at (20000, 20000) shows at screen (39, 24).
constexpr uint16_t PX = 20000, PY = 20000;
// Every test relies on world offsets from (PX, PY) mapping one to one onto screen offsets from
// this cell.
constexpr int SX = 39, SY = 24;

void BlankScreen() {
    for (auto& column : ScreenBuffer)
        for (auto& cell : column) cell = {32, 0};
}

// One non-blank screen cell with its glyph and colour, as DrawnCells reads it back.
struct Cell {
    int X, Y;
    uint8_t Glyph, Colour;
};

// Every cell that is not a blank, in column order.
std::vector<Cell> DrawnCells() {
    // The expected bracket strings are written in the order this loop produces: x outer, y inner.
    std::vector<Cell> cells;
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++)
            if (ScreenBuffer[x][y].Glyph != 32 || ScreenBuffer[x][y].Colour != 0)
                cells.push_back({x, y, ScreenBuffer[x][y].Glyph, ScreenBuffer[x][y].Colour});
    return cells;
}

// Each cell becomes "(dx,dy)glyph/colour " relative to the player's cell, followed by a space. For
// example, an 'E' in colour 5 at (49, 14) becomes "(10,-10)69/5 ".
std::string CellsText(const std::vector<Cell>& cells) {
    std::string text;
    for (const Cell& c : cells)
        text += "(" + std::to_string(c.X - SX) + "," + std::to_string(c.Y - SY) + ")" + std::to_string(c.Glyph) +
                "/" + std::to_string(c.Colour) + " ";
    return text;
}

class SpaceViewTest : public ::testing::Test {
protected:
    // Tests that loop over cases call SetUp again, so each case starts from this state: radar
    // model 7, the player drawn as 'A' with no target, no speaker, no lock and no flash running.
    void SetUp() override {
        ResetSpaceScene(PX, PY);
        BlankScreen();
        RadarModel = 7;
        Fighters[0].Glyph = 'A';
        Fighters[0].Target = NoShip;
        MessageSpeakerShip = 0;
        TargetLocked = TargetIsContainer = TargetIsPilot = false;
        HitFlashFrames = JumpFlashFrames = 0;
    }
    // Returns the slot AddFighter chose, so tests can make the ship a target or a speaker.
    uint16_t Ship(int dx, int dy, int8_t attitude = 0, uint8_t colour = 5) {
        uint16_t slot = AddFighter(static_cast<uint16_t>(PX + dx), static_cast<uint16_t>(PY + dy));
        Fighters[slot].Glyph = 'E';
        Fighters[slot].Attitude = attitude;
        Fighters[slot].Colour = colour;
        return slot;
    }
};

// Scrolling subtracts StarScrollX/Y from each star and wraps within columns 1 to 78 and rows 1 to
// 47. A star at column 1 with scroll 1 wraps to column 78. A star at (10, 1) with scroll (5, 3)
// lands at column 5 and row 1-3+47 = 45.
TEST_F(SpaceViewTest, TheStarfieldScrollsOnARepeatOf78By47) {
    // All the other stars share one position, so whatever the scroll they move together onto a
    // single cell.
    for (auto& layer : Stars)
        for (auto& s : layer) s = {40, 20};
    Stars[1][1] = {1, 5};
    Stars[2][1] = {10, 1};
    Stars[3][1] = {78, 47};
    struct Case {
        uint8_t ScrollX, ScrollY;
        int Layer;
        int Column, Row;
    } cases[] = {{0, 0, 1, 1, 5}, {1, 0, 1, 78, 5}, {0, 1, 2, 10, 47}, {5, 3, 2, 5, 45}, {77, 46, 3, 1, 1}};
    // Index 0 is unused; stars in layers 1, 2 and 3 are drawn in colours 8, 7 and 15.
    const uint8_t colours[] = {0, 8, 7, 15};
    for (const Case& c : cases) {
        BlankScreen();
        StarScrollX = c.ScrollX;
        StarScrollY = c.ScrollY;
        DrawStarfield();
        EXPECT_EQ(250, ScreenBuffer[c.Column][c.Row].Glyph) << int(c.ScrollX) << "," << int(c.ScrollY);
        EXPECT_EQ(colours[c.Layer], ScreenBuffer[c.Column][c.Row].Colour);
        EXPECT_EQ(4u, DrawnCells().size());  // three lone stars and the heap
    }
}

// A fighter target gets corners 218, 191, 192 and 217 one cell out. Inside the heading arc, the
// edge cells 179 and 196 are added. Out of the arc and unlocked, the corners are 8. With
// TargetLocked, the corners are 7 and the edges 8; with a missile lock, the colours swap, giving
// corners 8 and edges 7.
TEST_F(SpaceViewTest, TargetBracketsByKindLockAndArc) {
    struct Case {
        std::string Name;
        bool Capital, LargeHull, InArc, Locked, MissileLock;
        std::string Cells;
    } cases[] = {
        {"fighter out of the arc", false, false, false, false, false,
         "(9,-11)218/8 (9,-9)192/8 (10,-10)69/5 (11,-11)191/8 (11,-9)217/8 "},
        {"fighter in the arc, locked", false, false, true, true, false,
         "(9,-11)218/7 (9,-10)179/8 (9,-9)192/7 (10,-11)196/8 (10,-10)69/5 (10,-9)196/8 (11,-11)191/7 (11,-10)179/8 (11,-9)217/7 "},
        {"fighter in the arc, missile lock", false, false, true, false, true,
         "(9,-11)218/8 (9,-10)179/7 (9,-9)192/8 (10,-11)196/7 (10,-10)69/5 (10,-9)196/7 (11,-11)191/8 (11,-10)179/7 (11,-9)217/8 "},
    };
    for (const Case& c : cases) {
        SetUp();
        uint16_t t = Ship(10, -10);
        Fighters[0].Target = t;
        Fighters[0].TargetIsFighter = true;
        Fighters[0].Heading = c.InArc ? 5 : 17;  // toward the north-east, or away
        Fighters[0].MissileLocked = c.MissileLock;
        TargetLocked = c.Locked;
        DrawTargetBrackets();
        // The target is drawn after the brackets, so its own 'E' at (10, -10) in colour 5 appears
        // in the expected strings.
        DrawFighter(t);
        // The target's own aim mark is left out.
        std::vector<Cell> cells;
        for (const Cell& cell : DrawnCells())
            if (cell.Glyph != '+') cells.push_back(cell);
        EXPECT_EQ(c.Cells, CellsText(cells)) << c.Name;
    }
}

// The box corners sit d cells out, with d = 2, or 3 for a large hull. In the arc, the whole edge
// is filled: 4 corners plus four sides of 2d-1 cells, so 4 + 4*5 = 24 cells for d = 3. Out of the
// arc only the 4 corners are drawn. Only the brackets are drawn, not the capital itself.
TEST_F(SpaceViewTest, CapitalTargetsGetABoxTwoOrThreeCellsOut) {
    for (bool large : {false, true})
        for (bool inArc : {false, true}) {
            SetUp();
            uint16_t t = AddCapital(PX, PY - 12);
            Capitals[t].LargeHull = large;
            Fighters[0].Target = t;
            Fighters[0].TargetIsFighter = false;
            Fighters[0].Heading = inArc ? 1 : 17;
            DrawTargetBrackets();
            int d = large ? 3 : 2;
            int cy = SY - 12;
            EXPECT_EQ(218, ScreenBuffer[SX - d][cy - d].Glyph);
            EXPECT_EQ(191, ScreenBuffer[SX + d][cy - d].Glyph);
            EXPECT_EQ(217, ScreenBuffer[SX + d][cy + d].Glyph);
            EXPECT_EQ(192, ScreenBuffer[SX - d][cy + d].Glyph);
            size_t expected = inArc ? 4 + 4 * (2 * d - 1) : 4;
            EXPECT_EQ(expected, DrawnCells().size()) << "large " << large << " arc " << inArc;
            if (inArc) {
                EXPECT_EQ(196, ScreenBuffer[SX][cy - d].Glyph);
                EXPECT_EQ(179, ScreenBuffer[SX + d][cy].Glyph);
            }
        }
}

// A container target uses Target as a container index, with TargetIsContainer set. Ahead and
// locked, it gets a full one-cell box of 8 cells, all in colour 7. With heading 2 and no lock,
// only 4 cells are drawn, all in colour 8.
TEST_F(SpaceViewTest, ObjectTargetsAndNoTarget) {
    DrawTargetBrackets();
    EXPECT_TRUE(DrawnCells().empty());  // 65500: no target

    CargoContainers[3] = CargoContainerRecord{};
    CargoContainers[3].Active = true;
    CargoContainers[3].X = PX;
    CargoContainers[3].Y = PY - 5;
    Fighters[0].Target = 3;
    TargetIsContainer = true;
    Fighters[0].Heading = 1;  // heads straight at it
    TargetLocked = true;
    DrawTargetBrackets();
    std::vector<Cell> cells = DrawnCells();
    ASSERT_EQ(8u, cells.size());
    for (const Cell& c : cells) EXPECT_EQ(7, c.Colour);

    BlankScreen();
    Fighters[0].Heading = 2;
    TargetLocked = false;
    DrawTargetBrackets();
    cells = DrawnCells();
    ASSERT_EQ(4u, cells.size());
    for (const Cell& c : cells) EXPECT_EQ(8, c.Colour);
}

// A speaker gets double-line corners 201, 187, 188 and 200, one cell out from a fighter. They are
// colour 8, or 7 when the speaker is also the locked target. For the large-hull capital at (-10,
// 0) the corners sit 3 cells out, from (-13, -3) to (-7, 3).
TEST_F(SpaceViewTest, SpeakerBracketsAreDoubleCorners) {
    uint16_t s = Ship(4, 4);
    MessageSpeakerShip = s;
    MessageSpeakerIsCapital = false;
    DrawSpeakerBrackets();
    EXPECT_EQ(201, ScreenBuffer[SX + 3][SY + 3].Glyph);
    EXPECT_EQ(187, ScreenBuffer[SX + 5][SY + 3].Glyph);
    EXPECT_EQ(188, ScreenBuffer[SX + 5][SY + 5].Glyph);
    EXPECT_EQ(200, ScreenBuffer[SX + 3][SY + 5].Glyph);
    EXPECT_EQ(8, ScreenBuffer[SX + 3][SY + 3].Colour);
    EXPECT_EQ(4u, DrawnCells().size());

    BlankScreen();
    Fighters[0].Target = s;
    Fighters[0].TargetIsFighter = true;
    TargetLocked = true;
    DrawSpeakerBrackets();
    EXPECT_EQ(7, ScreenBuffer[SX + 3][SY + 3].Colour);

    BlankScreen();
    uint16_t c = AddCapital(PX - 10, PY);
    Capitals[c].LargeHull = true;
    MessageSpeakerShip = c;
    MessageSpeakerIsCapital = true;
    DrawSpeakerBrackets();
    EXPECT_EQ(201, ScreenBuffer[SX - 13][SY - 3].Glyph);
    EXPECT_EQ(188, ScreenBuffer[SX - 7][SY + 3].Glyph);
    EXPECT_EQ(4u, DrawnCells().size());
}

// Models 0 and 3 show colour 7 whatever the attitude. Model 4 at attitude -19 shows 9, and model 6
// at -20 shows 4. Models 7 and 9 show the ship's own colour 5 whatever its attitude.
TEST_F(SpaceViewTest, ShipColoursFollowTheRadarAndAttitude) {
    struct Case {
        uint8_t Radar;
        int8_t Attitude;
        uint8_t Colour;
    } cases[] = {{0, -50, 7}, {3, 0, 7}, {4, -19, 9}, {6, -20, 4}, {7, -50, 5}, {9, 10, 5}};
    for (const Case& c : cases) {
        SetUp();
        RadarModel = c.Radar;
        uint16_t s = Ship(0, -3, c.Attitude, 5);
        DrawFighters();
        EXPECT_EQ(c.Colour, ScreenBuffer[SX][SY - 3].Colour) << "radar " << int(c.Radar);
        EXPECT_EQ('E', ScreenBuffer[SX][SY - 3].Glyph);
        EXPECT_EQ(2, ScreenBuffer[SX][SY].Colour);  // the player's ship is always green
        (void)s;
    }
}

// The '+' mark is drawn 6 cells from the ship in colour 2; heading 9 puts it at (+6, 0). In seat 2
// the mark follows TurretFacing instead, so facing 17 puts it at (-6, 0), while (+6, 0) still
// shows something in colour 8.
TEST_F(SpaceViewTest, AimMarksShowWhereShipsAndTurretsPoint) {
    Fighters[0].Heading = 9;  // east
    DrawFighter(0);
    EXPECT_EQ('+', ScreenBuffer[SX + 6][SY].Glyph);
    EXPECT_EQ(2, ScreenBuffer[SX + 6][SY].Colour);

    BlankScreen();
    PlayerSeat = 2;
    Fighters[0].TurretFacing = 17;  // the rear turret points back
    DrawFighter(0);
    EXPECT_EQ(8, ScreenBuffer[SX + 6][SY].Colour);
    EXPECT_EQ('+', ScreenBuffer[SX - 6][SY].Glyph);
    EXPECT_EQ(2, ScreenBuffer[SX - 6][SY].Colour);

    BlankScreen();
    PlayerSeat = 1;
    // For the player's capital, turret facing 9 is turned by heading 17 and lands at (-6, 0). The
    // capital's centre shows '0', and (0, +6) shows colour 8.
    MakePlayerCapital();
    Capitals[0].Heading = 17;
    PlayerSeat = 3;
    Capitals[0].TurretFacing[2] = 9;  // the starboard turret, turned by the ship's heading
    DrawCapitalShip(0);
    EXPECT_EQ(8, ScreenBuffer[SX][SY + 6].Colour);
    EXPECT_EQ('+', ScreenBuffer[SX - 6][SY].Glyph);
    EXPECT_EQ(2, ScreenBuffer[SX - 6][SY].Colour);
    EXPECT_EQ('0', ScreenBuffer[SX][SY].Glyph);

    BlankScreen();
    JumpFrame = 3;  // no marks while a sequence runs
    DrawCapitalShip(0);
    for (const Cell& c : DrawnCells()) EXPECT_NE('+', c.Glyph);
}

// The capital at (+10, 0) shows 'X' while it is active at stage 0, and after deactivation through
// explosion stage 9. At stages 10 and 11 it is no longer drawn.
TEST_F(SpaceViewTest, CapitalShipsStayInViewForNineStagesOfTheirExplosion) {
    uint16_t c = AddCapital(PX + 10, PY);
    for (int stage : {0, 1, 9, 10, 11}) {
        BlankScreen();
        Capitals[c].Active = stage == 0;
        Capitals[c].ExplosionStage = static_cast<uint8_t>(stage);
        DrawCapitalShips();
        bool shown = ScreenBuffer[SX + 10][SY].Glyph == 'X';
        EXPECT_EQ(stage <= 9, shown) << "stage " << stage;
    }
}

// Before any field is current, there are nine drawn cells: the shot, six missiles, one container
// and one pilot. The exploding missile, the container marked Gone and the distant pilot add
// nothing.
TEST_F(SpaceViewTest, EveryObjectInViewWithItsGlyphAndColour) {
    GunShotColour[3] = 12;
    Shots[5] = ShotRecord{};
    Shots[5].Active = true;
    Shots[5].GunType = 3;
    Shots[5].Direction = 1;
    Shots[5].X = PX + 1;
    Shots[5].Y = PY - 20;
    // Index 0 is unused; missile types 1 to 6 map to colours 11, 14, 14, 14, 13 and 5.
    const uint8_t missileColours[] = {0, 11, 14, 14, 14, 13, 5};
    for (int type = 1; type <= 6; type++) {
        Missiles[type] = MissileRecord{};
        Missiles[type].Active = true;
        Missiles[type].Type = static_cast<uint8_t>(type);
        Missiles[type].X = static_cast<uint16_t>(PX + type);
        Missiles[type].Y = PY - 15;
    }
    Missiles[7] = Missiles[1];
    Missiles[7].ExplosionStage = 2;  // exploding: not drawn as a missile
    Missiles[7].X = PX - 30;
    Asteroids[1] = {true, 30, 0, PX + 2, PY + 5};
    Asteroids[2] = {true, 30, 3, PX + 3, PY + 5};
    CargoContainers[1] = CargoContainerRecord{};
    CargoContainers[1].Active = true;
    CargoContainers[1].Colour = 3;
    CargoContainers[1].X = PX + 4;
    CargoContainers[1].Y = PY + 8;
    CargoContainers[2] = CargoContainers[1];
    CargoContainers[2].Gone = true;
    CargoContainers[2].X = PX + 5;
    EjectedPilots[1] = EjectedPilotRecord{};
    EjectedPilots[1].Active = true;
    EjectedPilots[1].Colour = 13;
    EjectedPilots[1].X = PX - 4;
    EjectedPilots[1].Y = PY + 8;
    EjectedPilots[2] = EjectedPilots[1];
    EjectedPilots[2].X = PX + 200;  // out of view

    DrawShots();
    DrawMissiles();
    DrawAsteroids();  // not in a field: no asteroids
    DrawCargoContainers();
    DrawEjectedPilots();
    EXPECT_EQ(ShotGlyph(3, 1), ScreenBuffer[SX + 1][SY - 20].Glyph);
    EXPECT_EQ(12, ScreenBuffer[SX + 1][SY - 20].Colour);
    for (int type = 1; type <= 6; type++) {
        EXPECT_EQ('*', ScreenBuffer[SX + type][SY - 15].Glyph);
        EXPECT_EQ(missileColours[type], ScreenBuffer[SX + type][SY - 15].Colour) << "type " << type;
    }
    EXPECT_EQ(254, ScreenBuffer[SX + 4][SY + 8].Glyph);
    EXPECT_EQ(3, ScreenBuffer[SX + 4][SY + 8].Colour);
    EXPECT_EQ(7, ScreenBuffer[SX - 4][SY + 8].Glyph);
    EXPECT_EQ(13, ScreenBuffer[SX - 4][SY + 8].Colour);
    EXPECT_EQ(9u, DrawnCells().size());

    // With swarm 1 current, exactly one asteroid appears: 'o' in colour 6 at (+2, +5), taking the
    // count from 9 to 10.
    AsteroidSwarms[1] = {true, 0, true, 300, PX, PY};
    CurrentAsteroidSwarm = 1;
    DrawAsteroids();
    EXPECT_EQ('o', ScreenBuffer[SX + 2][SY + 5].Glyph);
    EXPECT_EQ(6, ScreenBuffer[SX + 2][SY + 5].Colour);
    EXPECT_EQ(10u, DrawnCells().size());

    // Entering a field for the first time empties the asteroid table.
    AsteroidSwarms[1].Populated = false;
    // The same call marks the swarm Populated, so the table is emptied only on the first entry.
    DrawAsteroids();
    EXPECT_TRUE(AsteroidSwarms[1].Populated);
    EXPECT_FALSE(Asteroids[1].Active);
}

// Each call counts HitFlashFrames down by one. From 11, ten frames are drawn: colour 12 for the
// first five and 4 for the next five, then nothing on the eleventh. The pattern comes from
// HitFlashSeed and is the same on every frame. Its cells stay within 18 of a screen edge, and the
// corners (1, 1) and (78, 45) are always solid 219.
TEST_F(SpaceViewTest, TheHitFlashFraysInOnePatternRedThenDark) {
    HitFlashFrames = 11;
    HitFlashSeed = 4321;
    std::vector<std::pair<int, int>> firstPattern;
    for (int frame = 1; frame <= 11; frame++) {
        BlankScreen();
        DrawHitFlash();
        std::vector<Cell> cells = DrawnCells();
        if (frame == 11) {
            EXPECT_TRUE(cells.empty());
            break;
        }
        uint8_t colour = frame <= 5 ? 12 : 4;
        std::vector<std::pair<int, int>> pattern;
        for (const Cell& c : cells) {
            EXPECT_EQ(colour, c.Colour) << "frame " << frame;
            // This is the distance to the nearest edge, taking columns 0 to 79 and rows 0 to 49.
            int d = std::min(std::min(c.X, 79 - c.X), std::min(c.Y, 49 - c.Y));
            EXPECT_LT(d, 19) << "the middle never changes";
            EXPECT_GE(c.X, 1);
            EXPECT_LE(c.X, 78);
            EXPECT_LE(c.Y, 47);
            pattern.push_back({c.X, c.Y});
        }
        EXPECT_EQ(219, ScreenBuffer[1][1].Glyph);
        EXPECT_EQ(219, ScreenBuffer[78][45].Glyph);  // solid rim from row 44 down
        if (frame == 1) firstPattern = pattern;
        EXPECT_EQ(firstPattern, pattern) << "frame " << frame;
    }
    EXPECT_EQ(0, HitFlashFrames);

    // While a sequence runs the flash only counts down.
    HitFlashFrames = 11;
    JumpFrame = 1;
    BlankScreen();
    DrawHitFlash();
    EXPECT_TRUE(DrawnCells().empty());
    EXPECT_EQ(10, HitFlashFrames);
}

// Starting from 11, each call draws one frame and counts down. The ten frames fill 78 by 47 cells
// from (1, 1) to (78, 47) with 219 in colours 7, 7, 7, 15, 15, 15, 15, 7, 7, 7, and the next call
// draws nothing.
TEST_F(SpaceViewTest, TheJumpFlashGlowsGreyWhiteGrey) {
    JumpFlashFrames = 11;
    const uint8_t colours[] = {7, 7, 7, 15, 15, 15, 15, 7, 7, 7};
    for (uint8_t colour : colours) {
        BlankScreen();
        DrawJumpFlash();
        EXPECT_EQ(78u * 47u, DrawnCells().size());
        EXPECT_EQ(219, ScreenBuffer[1][1].Glyph);
        EXPECT_EQ(colour, ScreenBuffer[78][47].Colour);
    }
    BlankScreen();
    DrawJumpFlash();
    EXPECT_TRUE(DrawnCells().empty());
}

// A space in the text writes a blank over what was there, in colour 15, so the '#' under it goes
// while the sixth '#', past the text, stays. At +38, 'x' lands on column 77 and 'y' on 78, and 'z'
// would reach column 79 and is dropped. PutSpaceGlyph likewise writes nothing on row 0.
TEST_F(SpaceViewTest, SpaceTextIsWhiteAndItsSpacesBlank) {
    for (int x = SX; x < SX + 6; x++) ScreenBuffer[x][SY] = {'#', 3};
    WriteSpaceText(PX, PY, "ab cd");
    EXPECT_EQ("ab cd#", ScreenRowText(SY, SX, SX + 5));
    EXPECT_EQ(15, ScreenBuffer[SX + 2][SY].Colour);
    BlankScreen();
    WriteSpaceText(static_cast<uint16_t>(PX + 38), PY, "xyz");  // runs off the view's right edge
    EXPECT_EQ('y', ScreenBuffer[78][SY].Glyph);
    EXPECT_EQ(1u, DrawnCells().size() - 1);
    PutSpaceGlyph(PX, PY - 24, 'q');  // row 0 is the frame
    EXPECT_EQ(32, ScreenBuffer[SX][0].Glyph);
}

}  // namespace

// A box over flight has the view drawn under it again: the layers in the
// order of a frame, each over the one before, and nothing of the frame's
// counters or of the game's generator moved on.
TEST_F(SpaceViewTest, ARepaintLaysTheViewInTheFramesOrderAndAdvancesNothing) {
    // These objects are placed in pairs on shared cells: a shot under a pilot, a container under
    // an enemy, and an enemy under the player's ship. Which glyph wins each cell shows the order
    // in which the repaint draws its layers. A target at (+10, -6) is added so that brackets are
    // drawn too.
    GunShotColour[3] = 12;
    Shots[1] = ShotRecord{};
    Shots[1].Active = true;
    Shots[1].GunType = 3;
    Shots[1].X = PX - 4;
    Shots[1].Y = PY + 8;
    EjectedPilots[1] = EjectedPilotRecord{};
    EjectedPilots[1].Active = true;
    EjectedPilots[1].Colour = 13;
    EjectedPilots[1].X = PX - 4;  // over the shot
    EjectedPilots[1].Y = PY + 8;
    CargoContainers[1] = CargoContainerRecord{};
    CargoContainers[1].Active = true;
    CargoContainers[1].X = PX + 6;
    CargoContainers[1].Y = PY + 2;
    Ship(6, 2);       // over the container
    Ship(0, 0);       // under the player's own ship
    uint16_t target = Ship(10, -6);
    Fighters[0].Target = target;
    Fighters[0].TargetIsFighter = true;
    CockpitPanelShown.Fill(false);
    CockpitPanelShown[9] = true;  // the set speed, bottom left
    HitFlashFrames = 0;
    // These distinct values, and the saved generator state, let the checks below show that the
    // repaint stepped none of them.
    BlinkCounter = 37;
    ReadoutScrollTimer = 11;
    RepairSweepTimer = 3;
    uint32_t generator = RandomGeneratorState();

    RepaintSpaceView();
    EXPECT_EQ(7, ScreenBuffer[SX - 4][SY + 8].Glyph) << "the pilot over the shot";
    EXPECT_EQ('E', ScreenBuffer[SX + 6][SY + 2].Glyph) << "the ship over the container";
    EXPECT_EQ('A', ScreenBuffer[SX][SY].Glyph) << "the player's ship over all ships";
    // Kept to compare with the repaint during a jump, which leaves out the brackets and cockpit
    // and so must draw fewer cells.
    std::vector<Cell> withBrackets = DrawnCells();
    EXPECT_EQ(37, BlinkCounter);
    EXPECT_EQ(11, ReadoutScrollTimer);
    EXPECT_EQ(3, RepairSweepTimer);
    EXPECT_EQ(generator, RandomGeneratorState());

    // During a jump: neither brackets nor cockpit.
    BlankScreen();
    JumpFrame = 5;
    RepaintSpaceView();
    EXPECT_LT(DrawnCells().size(), withBrackets.size());
    // JumpFrame is set back to 0 so the flash check below repaints as in normal flight.
    JumpFrame = 0;

    // A flash is drawn as the frame left it, and keeps its count.
    BlankScreen();
    // In the hit-flash test, a count of 3 is frame 9 of a flash started at 11, one of the colour-4
    // frames. The repaint draws that frame but leaves the count at 3.
    HitFlashFrames = 3;
    HitFlashSeed = 77;
    RepaintSpaceView();
    EXPECT_EQ(3, HitFlashFrames);
    EXPECT_EQ(4, ScreenBuffer[1][1].Colour) << "the dark red of a flash with three frames left";
}
