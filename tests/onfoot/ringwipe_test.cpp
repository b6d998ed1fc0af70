// The ring wipes that open and close a scene, in the game's real window.
#include <SDL.h>
#include <gtest/gtest.h>

#include "inputscript.h"
#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "testenv.h"
#include "testwindow.h"

namespace {

// The wipe's centre and, from SetUp, the player's cell; with the view origin at (0, 0) it is
// screen cell (40, 25), so ring 3 reaches (43, 25) and (37, 25).
constexpr int CentreX = 40, CentreY = 25;

// Compares only glyph and colour, so any other field a ScreenBufferRecord holds does not affect
// these checks.
bool SameCell(const ScreenBufferRecord& a, const ScreenBufferRecord& b) {
    return a.Glyph == b.Glyph && a.Colour == b.Colour;
}
// A space in colour 0 is what the tests expect in every cell a wipe has not reached or has
// cleared.
bool Blank(int x, int y) { return SameCell(ScreenBuffer[x][y], {32, 0}); }
// True once the wipe has copied this cell from the scene prepared in ShadowScreen.
bool FromShadow(int x, int y) { return SameCell(ScreenBuffer[x][y], ShadowScreen[x][y]); }

struct RingWipeTest : ::testing::Test {
    TestFolder Folder;
    void SetUp() override {
        ASSERT_TRUE(OpenTestWindow(640, 400));
        // Events and held keys left by an earlier case would otherwise be read by the wipe's polls
        // and end it early.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        ClearKeys();
        // The scene to open: a letter in every cell; the player in the view.
        for (int x = 0; x < ScreenColumns; x++)
            for (int y = 0; y < ScreenRows; y++) ShadowScreen[x][y] = {static_cast<uint8_t>('a' + (x + y) % 26), 7};
        ViewOriginX = ViewOriginY = 0;
        PlayerX = CentreX;
        PlayerY = CentreY;
    }
    void TearDown() override {
        StopInputScript();
        CloseTestWindow();
        PlayerX = PlayerY = 0;  // a case sets the player 100 cells off the map
    }
};

}  // namespace

// The view covers cells 1..78 by 1..48; row 0 and row 49 get glyph 196 in colour 15, column 0 and
// column 79 get glyph 179, and the corners stay blank.
TEST_F(RingWipeTest, OpeningCopiesTheWholeViewInsideTheFrame) {
    RingWipeOpen(CentreX, CentreY);
    // ASSERT stops at the first uncopied cell instead of reporting thousands.
    for (int x = 1; x <= 78; x++)
        for (int y = 1; y <= 48; y++) ASSERT_TRUE(FromShadow(x, y)) << x << "," << y;
    for (int x = 1; x <= 78; x++) EXPECT_TRUE(SameCell(ScreenBuffer[x][0], {196, 15}) && SameCell(ScreenBuffer[x][49], {196, 15}));
    for (int y = 1; y <= 48; y++) EXPECT_TRUE(SameCell(ScreenBuffer[0][y], {179, 15}) && SameCell(ScreenBuffer[79][y], {179, 15}));
    EXPECT_TRUE(Blank(0, 0) && Blank(79, 49));
}

TEST_F(RingWipeTest, EscEndsTheOpeningAfterTheRingItCameIn) {
    // The step fires on the first poll after (43, 25) is copied, that is once ring 3 has been
    // drawn.
    StartInputScript({{"Esc once ring 3 is open", [] { return FromShadow(CentreX + 3, CentreY); },
                       {KeyDownEvent(SDLK_ESCAPE)}}});
    RingWipeOpen(CentreX, CentreY);
    EXPECT_TRUE(InputScriptFinished());
    // Ring 3 is complete on both sides, but ring 4 at (44, 25) and the far cell (60, 35) are still
    // blank.
    EXPECT_TRUE(FromShadow(CentreX, CentreY));
    EXPECT_TRUE(FromShadow(CentreX - 3, CentreY));
    EXPECT_TRUE(Blank(CentreX + 4, CentreY));
    EXPECT_TRUE(Blank(CentreX + 20, CentreY + 10));
    EXPECT_FALSE(KeyHeld[KeyEsc]) << "the keys are cleared at the end";
}

TEST_F(RingWipeTest, EscDuringThePauseOpensOnlyThePlayersCell) {
    // An empty condition sends Esc at the very first poll, during the pause before any ring.
    StartInputScript({{"Esc held from the first poll", {}, {KeyDownEvent(SDLK_ESCAPE)}}});
    RingWipeOpen(CentreX, CentreY);
    EXPECT_TRUE(FromShadow(CentreX, CentreY));
    EXPECT_TRUE(Blank(CentreX + 1, CentreY));
    // Ring 0 still runs and is polled once, so only the player's cell is copied.
    EXPECT_EQ(11, InputScriptPolls()) << "ten polls of the pause and one of ring 0";
}

// Rings copy over the dot, so the dot is looked at on a screen cell outside
// the view, where ring 0 finds nothing to copy.
TEST_F(RingWipeTest, TheDotShowsOnlyWhileThePlayerIsInTheView) {
    // In the view, cell (0, 0) shows glyph 7 in colour 2; with the player 100 columns away it
    // stays blank.
    struct Case {
        int PlayerX;
        ScreenBufferRecord Corner;
    } cases[] = {{CentreX, {7, 2}}, {CentreX + 100, {32, 0}}};
    for (const Case& c : cases) {
        PlayerX = c.PlayerX;
        // Esc ends the wipe after ring 0, which is centred on (0, 0), outside the view.
        StartInputScript({TapKey(SDLK_ESCAPE)});
        RingWipeOpen(0, 0);
        EXPECT_TRUE(SameCell(ScreenBuffer[0][0], c.Corner)) << c.PlayerX;
    }
}

TEST_F(RingWipeTest, ClosingBlanksEverythingButTheCentre) {
    // Every cell starts as '#' so any cell the closing blanks can be told apart.
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++) ScreenBuffer[x][y] = {'#', 7};
    RingWipeClose(CentreX, CentreY);
    for (int x = 1; x <= 78; x++)
        for (int y = 1; y <= 48; y++)
            if (x != CentreX || y != CentreY) {
                ASSERT_TRUE(Blank(x, y)) << x << "," << y;
            }
    // Only the centre keeps its content after a full closing.
    EXPECT_TRUE(SameCell(ScreenBuffer[CentreX][CentreY], {'#', 7}));
    EXPECT_TRUE(SameCell(ScreenBuffer[0][0], {'#', 7})) << "the frame is not the view";
}

TEST_F(RingWipeTest, EscEndsTheClosingAfterItsFirstStep) {
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++) ScreenBuffer[x][y] = {'#', 7};
    // Esc is pending before the closing's first poll.
    StartInputScript({TapKey(SDLK_ESCAPE)});
    RingWipeClose(CentreX, CentreY);
    // The closing stops after one poll, so the cell 10 columns right of the centre still holds
    // '#'.
    EXPECT_EQ(1, InputScriptPolls());
    EXPECT_TRUE(SameCell(ScreenBuffer[CentreX + 10][CentreY], {'#', 7})) << "nothing lies 100 cells away";
    EXPECT_FALSE(KeyHeld[KeyEsc]);
}
