// The box that tells the player a mission has ended, in the real window:
// where it stands, its words and colours, its music, the keys that close it,
// and the space view drawn under it in flight.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inputscript.h"
#include "missions/missionresult.h"
#include "platform/music.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "space/spaceframe.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/gamestate.h"
#include "world/stars.h"

namespace {

// RecordTrack appends every path it receives, so a test can count how many tracks the box started
// and check which file it was. SetUp and each loop case clear it first.
std::vector<std::string> Tracks;
void RecordTrack(const std::string& path) { Tracks.push_back(path); }

// Each test gets a fresh offscreen window and music routed to RecordTrack at volume 0, with both
// ending tracks marked present. The player starts on a base, not on foot, with the space view off.
// TearDown removes the hook and the base flag before it closes the window.
class MissionResultBox : public ::testing::Test {
protected:
    TestFolder Folder;
    void SetUp() override {
        // ShowMissionResult draws into the real screen buffer, so without a window nothing can be
        // checked; the assertion ends the test with SDL's error text.
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        ClearScreen();
        Tracks.clear();
        MusicTraceHook = RecordTrack;
        MusicVolume = 0;
        // Both tracks must count as present for the music call to reach the hook; the silence test
        // turns one off again.
        MusicFileExists[CompleteTrack] = MusicFileExists[FailedTrack] = true;
        OnBase = true;
        PlayerOnFoot = false;
        SpaceViewActive = false;
    }
    void TearDown() override {
        // The script is stopped while the window it feeds is still open.
        StopInputScript();
        MusicTraceHook = nullptr;
        OnBase = false;
        CloseOffscreenTestWindow();
    }
};

// The screen as the box stands in the window, taken while it waits.
struct BoxShot {
    // These are copies taken while the box waits. After the box closes, the same cells are read
    // again to see what it left behind.
    std::string Row24;
    // TextColour is read two columns in on row 24, FrameColour on the left edge at row 22, and
    // Inside one column in on row 23.
    uint8_t TextColour = 0, FrameColour = 0, Inside = 0;
};

// The step's condition polls the screen and fails until row 24 holds "MISSION"; then it records
// the shot and succeeds, and the given events belong to that step. The shot is captured by
// reference, so it must outlive ShowMissionResult.
ScriptStepRecord CloseWhenShown(BoxShot& shot, int left, std::vector<SDL_Event> events) {
    return {"the box waits",
            [&shot, left] {
                if (ScreenRowText(24).find("MISSION") == std::string::npos) return false;
                shot.Row24 = ScreenRowText(24);
                shot.TextColour = ScreenBuffer[left + 2][24].Colour;
                shot.FrameColour = ScreenBuffer[left][22].Colour;
                shot.Inside = ScreenBuffer[left + 1][23].Colour;
                return true;
            },
            std::move(events)};
}

// A press and a release of one key, the form every keyboard closer in these tests takes.
std::vector<SDL_Event> Tap(SDL_Keycode key) { return {KeyDownEvent(key), KeyUpEvent(key)}; }

}  // namespace

TEST_F(MissionResultBox, ShowsTheMissionsEndInItsColourWithItsMusic) {
    struct Case {
        const char* Title;
        const char* Status;
        int Left, Right;
        uint8_t Colour;
        const char* Track;
    };
    // "MISSION 3 COMPLETED" has 19 characters and the other two lines have 17, so the COMPLETED
    // box starts one column further left (28 against 29) while its right edge stays at 50. The
    // words always begin two columns inside, at 30 or 31.
    const Case cases[] = {{"3", "COMPLETED", 28, 50, 2, "complete.ogg"},
                          {"12", "FAILED", 29, 50, 4, "failed.ogg"},
                          {"1", "EXPIRED", 29, 50, 4, "failed.ogg"}};
    for (const Case& c : cases) {
        ClearScreen();
        Tracks.clear();
        BoxShot shot;
        // The script must be running before ShowMissionResult, which waits inside for the box's
        // answer; the assertion after it fails if Space was never used.
        StartInputScript({CloseWhenShown(shot, c.Left, Tap(SDLK_SPACE))});
        ShowMissionResult(c.Title, c.Status);
        ASSERT_TRUE(InputScriptFinished()) << c.Status;
        std::string text = std::string("MISSION ") + c.Title + " " + c.Status;
        EXPECT_EQ(static_cast<size_t>(c.Left + 2), shot.Row24.find(text)) << shot.Row24;
        EXPECT_EQ(c.Colour, shot.TextColour) << c.Status;
        // The frame and the interior keep colour 15 whatever the ending; only the words carry the
        // ending's colour.
        EXPECT_EQ(15, shot.FrameColour) << c.Status;
        EXPECT_EQ(15, shot.Inside) << c.Status;
        // Exactly one track per showing.
        ASSERT_EQ(1u, Tracks.size()) << c.Status;
        EXPECT_NE(std::string::npos, Tracks[0].find(c.Track)) << Tracks[0];
        // Closed: the frame is gone and the words stay until the next frame is drawn.
        for (auto [x, y] : {std::pair{c.Left, 22}, {c.Right, 22}, {c.Left, 26}, {c.Right, 26}, {c.Left + 5, 26}})
            EXPECT_EQ(0, ScreenBuffer[x][y].Colour) << c.Status << " at " << x << "," << y;
        // After closing, the corners and a cell on the bottom edge are back to colour 0, while the
        // words stay where they were and keep their colour.
        EXPECT_EQ(static_cast<size_t>(c.Left + 2), ScreenRowText(24).find(text)) << c.Status;
        EXPECT_EQ(c.Colour, ScreenBuffer[c.Left + 2][24].Colour) << c.Status;
    }
}

// Enter, keypad Enter, Space, Esc and a mouse button close it; other keys do not.
TEST_F(MissionResultBox, OnlyTheKeysOfAnAnswerCloseIt) {
    // Four keys as press/release pairs, and a mouse press and release at 40,30.
    const std::vector<SDL_Event> closers[] = {Tap(SDLK_RETURN), Tap(SDLK_KP_ENTER), Tap(SDLK_SPACE), Tap(SDLK_ESCAPE),
                                              {ButtonEvent(true, 40, 30), ButtonEvent(false, 40, 30)}};
    for (const std::vector<SDL_Event>& closer : closers) {
        BoxShot shot;
        int pollsAtOtherKeys = 0;
        // The box sees 'a' and then the right arrow, and the third step holds back the closer
        // until its condition has been polled six times. If either earlier key had closed the box,
        // ShowMissionResult would have returned before those polls and the count would stay at
        // five or less.
        StartInputScript({CloseWhenShown(shot, 28, Tap(SDLK_a)),
                          {"other keys", {}, Tap(SDLK_RIGHT)},
                          {"wait", [&] { return ++pollsAtOtherKeys > 5; }, closer}});
        ShowMissionResult("3", "COMPLETED");
        EXPECT_TRUE(InputScriptFinished());
        EXPECT_GT(pollsAtOtherKeys, 5) << "the box stayed through the other keys";
    }
}

TEST_F(MissionResultBox, WithoutItsTrackTheBoxIsSilent) {
    // With the complete track marked missing, the box must still show and close as usual while the
    // hook records nothing.
    MusicFileExists[CompleteTrack] = false;
    BoxShot shot;
    StartInputScript({CloseWhenShown(shot, 28, Tap(SDLK_RETURN))});
    ShowMissionResult("3", "COMPLETED");
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_TRUE(Tracks.empty());
}

// In flight the box stands over the space view drawn afresh; on a base, or
// walking aboard, over whatever the screen holds.
TEST_F(MissionResultBox, InFlightTheSpaceViewIsDrawnUnderTheBox) {
    // Stars are scattered once; each case decides only whether the space view is drawn under the
    // box.
    ScatterStars();
    struct Case {
        bool OnBase, OnFoot, ViewDrawn;
        bool Stars;
    };
    // Only the first case, in flight with the view on, expects stars. Being on a base, walking
    // aboard, or having the view inactive all leave the cleared screen starless.
    for (const Case& c : {Case{false, false, true, true}, Case{true, false, true, false},
                          Case{false, true, true, false}, Case{false, false, false, false}}) {
        OnBase = c.OnBase;
        PlayerOnFoot = c.OnFoot;
        SpaceViewActive = c.ViewDrawn;
        ClearScreen();
        int stars = 0;
        StartInputScript({{"count the stars",
                           [&] {
                               // Columns 1 to 78 and rows 1 to 20 are scanned for glyph 250 while
                               // the box waits. The condition returns true at once, so each case
                               // is counted in a single look.
                               for (int x = 1; x <= 78; x++)
                                   for (int y = 1; y <= 20; y++) stars += ScreenBuffer[x][y].Glyph == 250;
                               return true;
                           },
                           Tap(SDLK_SPACE)}});
        ShowMissionResult("2", "FAILED");
        EXPECT_TRUE(InputScriptFinished());
        EXPECT_EQ(c.Stars, stars > 0) << c.OnBase << c.OnFoot << c.ViewDrawn;
    }
    PlayerOnFoot = false;
}
