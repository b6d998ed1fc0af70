// Through the space frame in a window, seeded: a computer ship jumps out in
// view in its flash, and the player stops beside a dead ship and docks.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "heldkeys.h"
#include "inputscript.h"
#include "platform/sound.h"
#include "space/flightstate.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "spacefixture.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

class FlightSequences : public ::testing::Test {
protected:
    TestFolder Folder;
    void SetUp() override {
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        StartFramesInScene(26);
    }
    void TearDown() override {
        StopInputScript();
        SoundTraceHook = nullptr;
        ReleaseHeldKeys();
        CloseOffscreenTestWindow();
    }
    static std::string ViewText(uint16_t x, uint16_t y, int length) {
        int column = x - SpaceViewOriginX;
        return ScreenRowText(y - SpaceViewOriginY, column, column + length - 1);
    }
};

}  // namespace

TEST_F(FlightSequences, AShipJumpsOutInViewInAGrowingFlash) {
    uint16_t s = AddFighter(20012, 19992);
    FighterRecord& f = Fighters[s];
    NavPointCount = 1;
    NavPoints[1] = NavPointRecord{};
    NavPoints[1].IsJumpPoint = true;
    NavPoints[1].Target = 5;
    NavPoints[1].X = 20012;
    NavPoints[1].Y = 19992;
    f.Order = JumpOutOrder;
    f.Target = 1;
    f.JumpingOut = true;
    bool sawStar = false, sawBigStar = false;
    int frames = 0;
    uint16_t x = 0, y = 0;
    while (f.Active && frames < 400) {
        // Its pilot may still be turning it toward the jump point's centre.
        x = f.X;
        y = f.Y;
        SpaceFrame();
        frames++;
        sawStar = sawStar || ViewText(x - 1, y, 3) == "-*-";
        sawBigStar = sawBigStar || ViewText(x - 4, y, 9) == "\xC4<M***M>\xC4";
    }
    EXPECT_FALSE(f.Active);
    EXPECT_TRUE(sawStar);
    EXPECT_TRUE(sawBigStar);
    EXPECT_EQ(0, GridEntriesOf(s, true));
    SpaceFrame();
    EXPECT_NE("\xC4<M***M>\xC4", ViewText(x - 4, y, 9));  // the jump point alone again
}

TEST_F(FlightSequences, StoppingBesideADeadShipAsksToDockAndYesGoesAboard) {
    uint16_t wreck = AddFighter(20000, 19999);
    Fighters[wreck].Disabled = true;
    FighterRecord& p = Fighters[0];
    p.Target = wreck;
    p.TargetIsFighter = true;
    p.Speed = 1;  // coming to a stop
    p.SetSpeed = 0;
    ThrottleSetting = 0;
    StartInputScript({TapKey(SDLK_RETURN, ScreenShows(21, "Dock with target?"))}, 2000);
    int frames = 0;
    while (DockedBesideShip == 0 && frames < 300) {
        SpaceFrame();
        frames++;
    }
    EXPECT_EQ(wreck, DockedBesideShip);
    EXPECT_GT(frames, 100);  // a hundred frames stopped beside it first
    EXPECT_EQ(20000, PlayerSpaceX);
    EXPECT_EQ(20000, PlayerSpaceY);
}
