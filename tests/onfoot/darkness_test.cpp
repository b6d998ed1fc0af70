#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "platform/screen.h"
#include "world/characters.h"
#include "world/geometry.h"
#include "world/walkingmap.h"

namespace {

// A full screen of '#' over a map whose cells are all marked Dark, a blinded
// player at map cell (x, y) and the view's corner at (originX, originY).
void Prepare(uint8_t blinded, int x, int y, int originX, int originY) {
    for (int c = 0; c < ScreenColumns; c++)
        for (int r = 0; r < ScreenRows; r++) ScreenBuffer[c][r] = {'#', 7};
    for (auto& column : WalkingMap)
        for (BaseFieldRecord& cell : column) cell.Dark = true;
    ResetCharactersToPlayer();
    Characters[0].Blinded = blinded;
    PlayerX = static_cast<uint8_t>(x);
    PlayerY = static_cast<uint8_t>(y);
    ViewOriginX = static_cast<int16_t>(originX);
    ViewOriginY = static_cast<int16_t>(originY);
    DarknessSeed = 4321;
}

bool Blanked(int column, int row) { return ScreenBuffer[column][row].Glyph == 32 && ScreenBuffer[column][row].Colour == 0; }

struct DarknessTest : ::testing::Test {
    void TearDown() override {
        Characters[0].Blinded = 0;
        ViewOriginX = ViewOriginY = 0;
    }
};

}  // namespace

// Whatever the blindness, inside the clear radius all is seen and beyond the
// dark radius nothing; a view cell is blanked exactly when it is marked Dark,
// and no cell outside the view is.
TEST_F(DarknessTest, LightsTheClearRadiusAndDarkensBeyondTheDarkRadius) {
    struct Case {
        uint8_t Blinded;
        int Clear, Dark;
        int OriginX, OriginY;
    } cases[] = {
        {1, 35, 43, 0, 0},  {30, 35, 43, 5, 10}, {49, 35, 43, 0, 0},  {50, 35, 43, 10, 36},
        {60, 25, 33, 0, 0}, {75, 10, 18, 3, 2},  {91, 0, 2, 0, 0},    {100, 0, 2, 10, 36},
    };
    for (const Case& c : cases) {
        int px = c.OriginX + 40, py = c.OriginY + 25;
        Prepare(c.Blinded, px, py, c.OriginX, c.OriginY);
        DrawDarkness();
        std::string where = "blindness " + std::to_string(c.Blinded);
        int lit = 0;
        for (int x = 1; x <= WalkingMapWidth; x++)
            for (int y = 1; y <= WalkingMapHeight; y++) {
                int column = x - c.OriginX, row = y - c.OriginY;
                bool shown = column >= 1 && column <= 78 && row >= 1 && row <= 48;
                if (!shown) {
                    ASSERT_FALSE(WalkingMap[x][y].Dark) << where << " at " << x << "," << y;
                    continue;
                }
                bool dark = WalkingMap[x][y].Dark;
                ASSERT_EQ(dark, Blanked(column, row)) << where << " at " << x << "," << y;
                int d = CellDistance(static_cast<uint16_t>(x), static_cast<uint16_t>(px), static_cast<uint16_t>(y),
                                     static_cast<uint16_t>(py));
                if (d < c.Clear) {
                    ASSERT_FALSE(dark) << where << " at " << x << "," << y;
                }
                if (d > c.Dark || std::abs(x - px) > c.Dark || std::abs(y - py) > c.Dark) {
                    ASSERT_TRUE(dark) << where << " at " << x << "," << y;
                }
                lit += !dark;
            }
        if (c.Clear == 0) {
            EXPECT_EQ(1, lit) << where << ": only the player's own cell";
        }
        EXPECT_FALSE(WalkingMap[px][py].Dark) << where;
        EXPECT_FALSE(Blanked(0, 0) || Blanked(79, 49)) << "the frame is left alone";
    }
}

TEST_F(DarknessTest, LowBlindnessDarkensLikeFiftyAndTheFringeStaysFromFrameToFrame) {
    Prepare(50, 40, 25, 0, 0);
    DrawDarkness();
    ScreenGrid atFifty;
    std::memcpy(atFifty, ScreenBuffer, sizeof(ScreenGrid));

    Prepare(30, 40, 25, 0, 0);
    DrawDarkness();
    EXPECT_EQ(0, std::memcmp(atFifty, ScreenBuffer, sizeof(ScreenGrid)));

    // The next frame, drawn over a fresh map, darkens the very same cells.
    Prepare(30, 40, 25, 0, 0);
    DrawDarkness();
    EXPECT_EQ(0, std::memcmp(atFifty, ScreenBuffer, sizeof(ScreenGrid)));

    // The fringe is ragged: some cells between the radii are lit, some dark.
    int lit = 0, dark = 0;
    for (int x = 1; x <= 78; x++)
        for (int y = 1; y <= 48; y++) {
            int d = CellDistance(x, 40, y, 25);
            if (d < 36 || d > 43) continue;
            (WalkingMap[x][y].Dark ? dark : lit)++;
        }
    EXPECT_GT(lit, 0);
    EXPECT_GT(dark, 0);
}

TEST_F(DarknessTest, ASeeingPlayerSeesEverythingAndNoCellStaysDark) {
    Prepare(0, 40, 25, 0, 0);
    DrawDarkness();
    for (int c = 0; c < ScreenColumns; c++)
        for (int r = 0; r < ScreenRows; r++) ASSERT_FALSE(Blanked(c, r));
    for (int x = 0; x <= WalkingMapWidth + 1; x++)
        for (int y = 0; y <= WalkingMapHeight + 1; y++) ASSERT_FALSE(WalkingMap[x][y].Dark);
}
