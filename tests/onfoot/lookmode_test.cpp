// The look mode in SDL's offscreen window: where the name label goes, who is
// named, the scrolling at the screen's edges, the read-out of the cell and the
// inspection of a character.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inputscript.h"
#include "mapfixture.h"
#include "onfoot/basemap.h"
#include "onfoot/lookmode.h"
#include "onfoot/onfootworld.h"
#include "onfoot/sight.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "onfoot/walkkeys.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/walkingmap.h"

namespace {

// The box is two columns wider than the text, and the text starts one column in from the box's
// left edge. Near the screen's top and bottom the box is moved onto rows 2..4 or 45..47. Near the
// sides it goes right or left of the cursor. For example, a 10-letter label at (40,30) spans
// columns 34..45 and rows 26..28, with the text at (35,27).
TEST(LookLabel, EightPlacementsAroundTheCursor) {
    struct {
        const char* name;
        int x, y, length;
        LookLabelRecord expected;
    } cases[] = {
        {"above", 40, 30, 10, {34, 26, 45, 28, 35, 27}},
        {"below", 40, 24, 10, {34, 26, 45, 28, 35, 27}},
        {"right", 3, 20, 10, {5, 19, 16, 21, 6, 20}},
        {"right, lifted off the bottom row", 3, 48, 10, {5, 45, 16, 47, 6, 46}},
        {"right, lowered off the top row", 3, 1, 10, {5, 2, 16, 4, 6, 3}},
        {"left", 75, 20, 10, {62, 19, 73, 21, 63, 20}},
        {"left, lowered", 70, 1, 14, {53, 2, 68, 4, 54, 3}},
        {"left, lifted", 75, 48, 10, {62, 45, 73, 47, 63, 46}},
        {"centred just inside the left edge", 7, 10, 10, {1, 12, 12, 14, 2, 13}},
        {"right of centre at column 39", 39, 10, 80, {41, 9, 122, 11, 42, 10}},
    };
    for (const auto& c : cases) {
        LookLabelRecord p = PlaceLookLabel(c.x, c.y, c.length);
        EXPECT_EQ(c.expected.BoxLeft, p.BoxLeft) << c.name;
        EXPECT_EQ(c.expected.BoxTop, p.BoxTop) << c.name;
        EXPECT_EQ(c.expected.BoxRight, p.BoxRight) << c.name;
        EXPECT_EQ(c.expected.BoxBottom, p.BoxBottom) << c.name;
        EXPECT_EQ(c.expected.TextX, p.TextX) << c.name;
        EXPECT_EQ(c.expected.TextY, p.TextY) << c.name;
    }
}

// The room has the player "al bo" at map (30,30) and a captive, Ann Lee, at (32,30). With the view
// origin at (10,10), they sit at screen (20,20) and (22,20). Sight is updated only after both are
// placed, and TearDown ends any script still running.
class LookMode : public ::testing::Test {
protected:
    TestFolder Folder;
    uint8_t Ann = 0;
    void SetUp() override {
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        MapFixture map;
        map.Room(2, 2, 86, 82, 'A');
        map.Load();
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        PlayerFirstName = "al";
        PlayerLastName = "bo";
        PlayerX = Characters[0].X = 30;
        PlayerY = Characters[0].Y = 30;
        WalkingMap[30][30].Occupant = 0;
        ViewOriginX = 10;
        ViewOriginY = 10;
        OnBase = true;
        GameRunning = true;
        PlayerOnFoot = false;
        Ann = AllocCharacter();
        CharacterRecord& c = Characters[Ann];
        c.FirstName = "Ann";
        c.LastName = "Lee";
        c.Colour = 11;
        c.Stance = CaptiveStance;
        c.X = 32;
        c.Y = 30;
        c.ShipIndex = OnTheBase;
        WalkingMap[32][30].Occupant = Ann;
        UpdateSightAndDoors();
        ResetWalkCommands();
        ClearKeys();
    }
    void TearDown() override {
        StopInputScript();
        Smoke.clear();
        SmokeCount = 0;
        OnBase = false;
        GameRunning = false;
        ResetCharactersToPlayer();
        ResetWalkCommands();
        CloseOffscreenTestWindow();
    }
};

// Each step waits until its check holds, then sends its events. A cursor at screen (20,20) gives a
// 5-letter label on row 23 starting at column 18.
TEST_F(LookMode, TheCursorNamesWhoStandsUnderIt) {
    // The player at screen (20, 20), Ann two cells right of him.
    bool player = false, ann = false, dark = false;
    StartInputScript({
        {"the player named; hold Right",
         [&] {
             player = ScreenShows(23, "al bo")() && ScreenBuffer[18][23].Colour == 2;
             return player;
         },
         {KeyDownEvent(SDLK_RIGHT)}},
        {"on Ann: let go", MouseOn(22, 20), {KeyUpEvent(SDLK_RIGHT)}},
        {"Ann named; smoke over her",
         [&] {
             ann = ScreenShows(23, "Ann Lee (Captive)")() && ScreenBuffer[15][23].Colour == 11;
             return ann;
         },
         {}},
        {"no label in the smoke",
         [&] {
             // The check runs again on each frame, so the cloud is added only once. It covers
             // Ann's cell, so her label is hidden.
             if (Smoke.empty()) {
                 SmokeRecord cloud;
                 cloud.X = 32;
                 cloud.Y = 30;
                 cloud.Density = 50;
                 cloud.ShipIndex = OnTheBase;
                 cloud.ShipTag = NoShipTag;
                 Smoke.push_back(cloud);
                 SmokeCount = 1;
             }
             dark = !ScreenShows(23, "Ann")();
             return dark;
         },
         {KeyDownEvent(SDLK_l), KeyUpEvent(SDLK_l)}},
    });
    // This is set before look mode starts, to show that leaving look mode clears it.
    WalkCommands[WalkCmdPartyList] = true;
    RunLookMode(false);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_TRUE(player);
    EXPECT_TRUE(ann);
    EXPECT_TRUE(dark);
    EXPECT_FALSE(WalkCommands[WalkCmdPartyList]) << "every walk command is cleared on leaving";
}

// With the cursor on screen row 2, the view scrolls up until the origin's Y is at most 6, and X
// stays at 10.
TEST_F(LookMode, TheViewScrollsWithTheCursorAtAnEdge) {
    StartInputScript({
        MoveMouseTo(40, 2),
        TapKey(SDLK_ESCAPE, [] { return ViewOriginY <= 6; }),
    });
    RunLookMode(false);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ(10, ViewOriginX);
    // It stops at the view's bound.
    ViewOriginX = -2;
    StartInputScript({
        MoveMouseTo(1, 25),
        TapKey(SDLK_ESCAPE, [] {
            // The static counter waits more than ten frames with X at -3, to show that the scroll
            // stays at that bound.
            static int frames = 0;
            return ViewOriginX == -3 && ++frames > 10;
        }),
    });
    RunLookMode(false);
    EXPECT_EQ(-3, ViewOriginX);
}

// Holding c shows the cursor's map cell on row 48. Enter on Ann opens her inspection, titled on
// row 3. The first Escape returns to look mode with her label, and the second Escape leaves look
// mode.
TEST_F(LookMode, CShowsTheCellAndEnterInspectsTheCharacter) {
    bool readOut = false, readOutOnAnn = false, inspected = false;
    StartInputScript({
        {"hold c", MouseOn(20, 20), {KeyDownEvent(SDLK_c)}},
        {"the player's cell; move onto Ann",
         [&] {
             readOut = ScreenShows(48, "(30,30)")();
             return readOut;
         },
         {MotionToCellEvent(22, 20)}},
        {"Ann's X; let c go, Enter",
         [&] {
             readOutOnAnn = ScreenShows(48, "(32,30)")();
             return readOutOnAnn;
         },
         {KeyUpEvent(SDLK_c), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
        {"her body: back",
         [&] {
             inspected = ScreenShows(3, "Ann Lee")();
             return inspected;
         },
         {KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}},
        TapKey(SDLK_ESCAPE, ScreenShows(23, "Ann Lee (Captive)")),
    });
    RunLookMode(false);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_TRUE(readOut);
    EXPECT_TRUE(readOutOnAnn);
    EXPECT_TRUE(inspected);
}

}  // namespace
