/*
 * Tests the space scenery drawing: jump-point vortices, ring and marker blinking, the blinking
 * lights, base picture colours and where base pictures land. SetUp resets the scene around the
 * player, blanks ScreenBuffer and clears the nav point, light and base tables. Each test fills
 * those tables, calls one draw routine and reads the cells back. DrawnCells treats any cell that
 * is not a blank as drawn, so stray cells fail the counts and set checks as surely as missing
 * ones. SetUp is also called partway through a test to start a second scenario from the same empty
 * state.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "platform/screen.h"
#include "space/spacescenery.h"
#include "spacefixture.h"
#include "world/bases.h"
#include "world/records.h"
#include "world/starmap.h"

namespace {

// Every test assumes world offsets from this position map one to one onto screen offsets from SX,
// SY, so a nav point at (PX+dx, PY+dy) is looked for at (SX+dx, SY+dy).
constexpr uint16_t PX = 20000, PY = 20000;  // shows at screen (39, 24)
constexpr int SX = 39, SY = 24;

void BlankScreen() {
    for (auto& column : ScreenBuffer)
        for (auto& cell : column) cell = {32, 0};
}

// A cell with glyph 32 but a non-zero colour still counts as drawn, so a coloured blank written by
// mistake is caught.
std::set<std::pair<int, int>> DrawnCells() {
    std::set<std::pair<int, int>> cells;
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++)
            if (ScreenBuffer[x][y].Glyph != 32 || ScreenBuffer[x][y].Colour != 0) cells.insert({x, y});
    return cells;
}

class SceneryTest : public ::testing::Test {
protected:
    // Every table the draw routines read is emptied, including all base records, so nothing from
    // an earlier test or scenario is drawn.
    void SetUp() override {
        ResetSpaceScene(PX, PY);
        BlankScreen();
        BlinkCounter = 0;
        NavPointCount = 0;
        BlinkingLightCount = 0;
        for (auto& b : Bases) b = BaseRecord{};
    }
    // The pre-increment fills slots from 1, so the first point added is NavPoints[1] and
    // NavPointCount ends equal to the last slot used; the record is reset so flags from an earlier
    // scenario do not carry over.
    NavPointRecord& Nav(int dx, int dy) {
        NavPointRecord& n = NavPoints[++NavPointCount];
        n = NavPointRecord{};
        n.X = static_cast<uint16_t>(PX + dx);
        n.Y = static_cast<uint16_t>(PY + dy);
        return n;
    }
};

// The vortex spans rows -3 to 3 with half-widths 1, 2, 3, 3, 3, 2, 1, giving 3+5+7+7+7+5+3 = 37
// cells. The top row uses '.', the bottom row an apostrophe and the five rows between use ':'.
TEST_F(SceneryTest, TheVortexIsTheCellsOfItsRows) {
    Nav(0, 0).IsJumpPoint = true;
    DrawJumpPointVortices();
    std::set<std::pair<int, int>> expected;
    const int halfWidths[] = {1, 2, 3, 3, 3, 2, 1};
    for (int dy = -3; dy <= 3; dy++)
        for (int dx = -halfWidths[dy + 3]; dx <= halfWidths[dy + 3]; dx++) expected.insert({SX + dx, SY + dy});
    std::set<std::pair<int, int>> drawn;
    for (auto [x, y] : expected) {
        const ScreenBufferRecord& c = ScreenBuffer[x][y];
        uint8_t glyph = y == SY - 3 ? '.' : y == SY + 3 ? '\'' : ':';
        EXPECT_EQ(glyph, c.Glyph) << x - SX << "," << y - SY;
        // Colour 0 is one of the allowed colours, so a vortex cell can carry a glyph with colour
        // 0; this is why drawn is built from glyphs rather than taken from DrawnCells.
        EXPECT_TRUE(c.Colour == 0 || c.Colour == 1 || c.Colour == 9 || c.Colour == 11);
        if (c.Glyph != 32) drawn.insert({x, y});
    }
    EXPECT_EQ(37u, drawn.size());
    for (auto cell : DrawnCells()) EXPECT_TRUE(expected.count(cell));

    // Plain nav points and bases have no vortex.
    SetUp();
    Nav(0, 0);
    Nav(10, 0).HasBase = true;
    DrawJumpPointVortices();
    EXPECT_TRUE(DrawnCells().empty());
}

// With the centre on column 0, only the dx = 1 to 3 part of the vortex lies inside the view;
// column 0 and everything left of it must stay blank.
TEST_F(SceneryTest, AVortexAtTheEdgeIsDrawnOnlyInsideTheView) {
    Nav(-39, 0).IsJumpPoint = true;  // its centre on screen column 0, the frame
    DrawJumpPointVortices();
    for (auto [x, y] : DrawnCells()) {
        EXPECT_GE(x, 1);
        EXPECT_LE(x, 3);
    }
    EXPECT_FALSE(DrawnCells().empty());
}

// Over 7000 draws, colours 1, 9 and 0 are each expected about 2000 times and colour 11 about 1000
// times, a 2:2:2:1 split.
TEST_F(SceneryTest, RandomVortexColoursComeInTheirShares) {
    int counts[16] = {};
    for (int i = 0; i < 7000; i++) counts[RandomJumpPointColour()]++;
    EXPECT_NEAR(2000, counts[1], 200);
    EXPECT_NEAR(2000, counts[9], 200);
    EXPECT_NEAR(2000, counts[0], 200);
    EXPECT_NEAR(1000, counts[11], 150);
}

// The colour of the cell on the frame the counter shows after stepping.
uint8_t ColourOnFrame(int counter, int x, int y) {
    // DrawBaseLights steps the counter before it draws, so the counter is set one below the wanted
    // frame; asking for frame 41 stores 40, and the draw then shows frame 41.
    BlankScreen();
    BlinkCounter = static_cast<uint8_t>(counter - 1);
    DrawBaseLights();
    return ScreenBuffer[x][y].Colour;
}

// Without a flash the ring stays at colour 8, while the marker is 8 up to frame 40, 5 from frame
// 41, 13 at frame 55 and 5 again at frames 65 and 70. A JumpFlash of 20 or 30 turns the ring to
// 12, and 100 turns it to 14. At 31 the frame decides: frame 10 gives 8 and frame 45 gives 6.
TEST_F(SceneryTest, RingsAndMarkersBlinkByTheCounterAndTheFlash) {
    NavPointRecord& jump = Nav(0, 0);
    jump.IsJumpPoint = true;
    Nav(5, 5);                  // a plain nav point
    Nav(-5, 5).HasBase = true;  // a base's nav point draws nothing here
    struct Case {
        int Counter;
        uint8_t JumpFlash;
        uint8_t Ring, Marker;
    } cases[] = {{1, 0, 8, 8},   {40, 0, 8, 8},   {41, 0, 8, 5},   {55, 0, 8, 13},  {65, 0, 8, 5},
                 {70, 0, 8, 5},  {10, 20, 12, 8}, {55, 30, 12, 13}, {10, 31, 8, 8}, {45, 31, 6, 5},
                 {55, 100, 14, 13}};
    for (const Case& c : cases) {
        NavPoints[1].JumpFlash = c.JumpFlash;
        EXPECT_EQ(c.Ring, ColourOnFrame(c.Counter, SX + 20, SY)) << c.Counter << " flash " << int(c.JumpFlash);
        EXPECT_EQ(c.Marker, ScreenBuffer[SX + 5][SY + 5].Colour) << c.Counter;
        EXPECT_EQ(233, ScreenBuffer[SX + 5][SY + 5].Glyph);
        EXPECT_EQ(32, ScreenBuffer[SX - 5][SY + 5].Glyph);
    }
    // The twelve ring cells.
    ColourOnFrame(1, 0, 0);
    const int offsets[12][2] = {{0, -20}, {11, -17}, {17, -10}, {20, 0},   {11, 17},  {17, 10},
                                {0, 20},  {-11, 17}, {-17, 10}, {-20, 0}, {-11, -17}, {-17, -10}};
    for (const auto& o : offsets) EXPECT_EQ(233, ScreenBuffer[SX + o[0]][SY + o[1]].Glyph);
    EXPECT_EQ(13u, DrawnCells().size());
}

// The lights of types 1 to 3 sit t columns to the right of the player. Each colour run is recorded
// once, so "ieme" reads as colours 8, 4, 12, 4. Frames after 70 only run the counter through a
// second cycle.
TEST_F(SceneryTest, ALightOfEachTypeRunsItsSeventyFrameCycle) {
    BlinkingLightCount = 3;
    for (int t = 1; t <= 3; t++)
        BlinkingLights[t] = {true, '*', static_cast<uint8_t>(t), static_cast<uint16_t>(PX + t), PY};
    std::string seen[4];
    BlinkCounter = 0;
    for (int frame = 1; frame <= 140; frame++) {
        BlankScreen();
        DrawBaseLights();
        for (int t = 1; t <= 3; t++) {
            if (frame > 70) continue;
            char c = static_cast<char>('a' + ScreenBuffer[SX + t][SY].Colour);
            if (seen[t].empty() || seen[t].back() != c) seen[t] += c;
        }
        // After 70 steps the counter is back at 0, so each cycle is exactly 70 frames long; frame
        // 71 starts over, and light 2 shows its first colour 8 again.
        if (frame == 70) {
            EXPECT_EQ(0, BlinkCounter);
        }
        if (frame == 71) {
            EXPECT_EQ(8, ScreenBuffer[SX + 2][SY].Colour);
        }
    }
    // dark grey, then the dim colour, the bright one and the dim one again
    // (colour c shown as letter 'a' + c)
    EXPECT_EQ("ieme", seen[1]);
    EXPECT_EQ("igog", seen[2]);
    EXPECT_EQ("ijlj", seen[3]);
    EXPECT_EQ('*', ScreenBuffer[SX + 1][SY].Glyph);

    // When a light is off, nothing is drawn, not even its glyph.
    BlinkingLights[1].On = false;
    BlankScreen();
    DrawBaseLights();
    EXPECT_EQ(32, ScreenBuffer[SX + 1][SY].Glyph);
}

TEST_F(SceneryTest, EachKindPaintsItsPictureInItsColours) {
    struct Case {
        uint8_t Kind, Base;
        char Ch;
        int Line, Column;
        uint8_t Colour;
    } cases[] = {
        {1, 7, static_cast<char>(205), 5, 5, 7}, {1, 7, 'O', 5, 5, 15},   {5, 11, '#', 5, 5, 6},
        {2, 4, ':', 1, 5, 9},                    {2, 4, '*', 5, 5, 15},   {2, 4, '#', 1, 5, 15},
        {2, 4, '#', 21, 5, 15},                  {2, 4, '#', 2, 5, 2},    {4, 18, '#', 2, 5, 15},
        {4, 33, '#', 20, 5, 15},                 {4, 33, '#', 1, 5, 2},   {3, 8, '|', 5, 5, 8},
        {9, 20, 'O', 5, 5, 8},                   {12, 37, '=', 5, 5, 7},  {6, 1, static_cast<char>(196), 5, 5, 8},
        {11, 38, 'O', 5, 5, 15},                 {6, 1, '#', 5, 5, 7},    {7, 5, '*', 5, 5, 7},
        {7, 5, ':', 5, 5, 14},                   {7, 5, '#', 5, 5, 8},    {8, 17, '*', 5, 5, 15},
        {8, 17, '#', 5, 5, 14},                  {13, 44, 'O', 5, 5, 15}, {13, 44, '#', 5, 5, 7},
        // Base 30: white rim lines, yellow and green areas.
        {7, 30, '#', 1, 3, 15},                  {7, 30, '.', 6, 5, 14},  {7, 30, '.', 6, 11, 9},
        {7, 30, '.', 9, 11, 14},                 {7, 30, '`', 16, 20, 14}, {7, 30, '#', 7, 15, 2},
        {7, 30, '#', 18, 17, 2},                 {7, 30, '#', 18, 18, 8}, {7, 30, '#', 2, 6, 2},
        {7, 30, '*', 7, 15, 15},                 {7, 30, ':', 8, 26, 14}, {7, 30, ':', 10, 26, 9},
        // The capital planet: its bright area.
        {16, 46, '#', 21, 3, 15},                {16, 46, '#', 3, 6, 8},  {16, 46, '#', 3, 5, 2},
        {16, 46, ':', 4, 4, 14},                 {16, 46, ':', 4, 15, 9}, {16, 46, '#', 6, 21, 8},
        {16, 46, '#', 9, 15, 2},                 {16, 46, '*', 9, 12, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Colour, BasePictureColour(c.Kind, c.Base, static_cast<uint8_t>(c.Ch), c.Line, c.Column))
            << "kind " << int(c.Kind) << " base " << int(c.Base) << " '" << c.Ch << "' line " << c.Line
            << " column " << c.Column;
}

TEST_F(SceneryTest, APictureIsCentredOnItsBaseAndItsSpacesShowTheStars) {
    Bases[2] = {true, "Test", 4, 2, PX, PY};
    for (int line = 1; line <= BasePictureLines; line++) BasePictures[2][line] = std::string(BasePictureWidth, ' ');
    BasePictures[2][1][0] = 'a';    // top left
    BasePictures[2][11][14] = 'b';  // centre
    BasePictures[2][21][28] = 'c';  // bottom right
    // Spaces in the picture are skipped rather than drawn as blanks, so this star must still show
    // after DrawBases; the three picture characters plus the star make the four drawn cells.
    ScreenBuffer[SX + 1][SY] = {250, 7};  // a star under a space of the picture
    DrawBases();
    EXPECT_EQ('a', ScreenBuffer[SX - 14][SY - 10].Glyph);
    EXPECT_EQ(15, ScreenBuffer[SX - 14][SY - 10].Colour);
    EXPECT_EQ('b', ScreenBuffer[SX][SY].Glyph);
    EXPECT_EQ(2, ScreenBuffer[SX][SY].Colour);
    EXPECT_EQ('c', ScreenBuffer[SX + 14][SY + 10].Glyph);
    EXPECT_EQ(250, ScreenBuffer[SX + 1][SY].Glyph);
    EXPECT_EQ(4u, DrawnCells().size());

    // A base marked as not existing draws nothing at all.
    Bases[2].Exists = false;
    BlankScreen();
    DrawBases();
    EXPECT_TRUE(DrawnCells().empty());
}

}  // namespace
