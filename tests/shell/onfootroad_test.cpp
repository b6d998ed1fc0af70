// A new pilot on base 4 uses what he walks into, as a player does: the look mode,
// a console of the exchange, the bartender at his counter, the concierge's room and
// its bed. He is put beside each thing (the walk there is the walking step's own
// test) and walks into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include <cstdio>

#include "onfoot/basemap.h"
#include "onfoot/onfootworld.h"
#include "platform/movie.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace {

using OnFootRoad = ShellScreenTest;

std::vector<ScriptStepRecord> Join(std::vector<std::vector<ScriptStepRecord>> parts) {
    std::vector<ScriptStepRecord> steps;
    for (auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

std::vector<ScriptStepRecord> NewPilot() {
    return Join({
        {ClickAt(39, 23, ScreenShows(27, "L O A D   G A M E"))},
        TypeLetters("al", ScreenShows(20, "YOUR FIRST NAME:")),
        {TapKey(SDLK_RETURN, ScreenShows(20, "al"))},
        TypeLetters("bo", ScreenShows(25, "YOUR LAST NAME:")),
        {TapKey(SDLK_RETURN, ScreenShows(25, "bo")), TapKey(SDLK_RETURN, ScreenShows(30, "YOUR GENDER:")), CloseWelcomePage()},
    });
}

struct ApproachRecord {
    int X = 0, Y = 0;  // where the player stands
    SDL_Keycode Key = 0;  // the way into the thing
};

// A free floor cell straight beside a cell the test picks, and the arrow toward it.
bool FindApproach(const std::function<bool(int, int)>& wanted, ApproachRecord& a) {
    struct Way {
        int dx, dy;
        SDL_Keycode key;
    } ways[] = {{0, 1, SDLK_UP}, {0, -1, SDLK_DOWN}, {1, 0, SDLK_LEFT}, {-1, 0, SDLK_RIGHT}};
    for (int x = 2; x < WalkingMapWidth; x++)
        for (int y = 2; y < WalkingMapHeight; y++) {
            if (!wanted(x, y)) continue;
            for (const Way& w : ways) {
                int px = x + w.dx, py = y + w.dy;
                if (TileEnterable(px, py) && WalkingMap[px][py].Kind != 'X') {
                    a = {px, py, w.key};
                    return true;
                }
            }
        }
    return false;
}

void PutPlayerAt(int x, int y) {
    if (WalkingMap[PlayerX][PlayerY].Occupant == 0) WalkingMap[PlayerX][PlayerY].Occupant = 255;
    PlayerX = Characters[0].X = static_cast<uint8_t>(x);
    PlayerY = Characters[0].Y = static_cast<uint8_t>(y);
    WalkingMap[x][y].Occupant = 0;
    ViewOriginX = static_cast<int16_t>(std::clamp(x - 40, -3, 13));
    ViewOriginY = static_cast<int16_t>(std::clamp(y - 25, -3, 39));
}

// Once the base shows, the player is put beside the thing and holds the arrow into
// it; when the question shows on its row he lets go and answers (Enter: Yes).
std::vector<ScriptStepRecord> WalkInto(const std::string& what, std::function<bool(int, int)> wanted, int row,
                                       const std::string& question, bool& found, SDL_Keycode answer = SDLK_RETURN) {
    ScriptStepRecord put{"beside " + what,
                         [=, &found] {
                             if (!BaseLoopShows()()) return false;
                             ApproachRecord a;
                             found = FindApproach(wanted, a);
                             if (!found) return true;
                             PutPlayerAt(a.X, a.Y);
                             SDL_Event down = KeyDownEvent(a.Key);
                             SDL_PushEvent(&down);
                             return true;
                         },
                         {}};
    ScriptStepRecord asked{"asked at " + what,
                           ScreenShows(row, question),
                           {KeyUpEvent(SDLK_UP), KeyUpEvent(SDLK_DOWN), KeyUpEvent(SDLK_LEFT), KeyUpEvent(SDLK_RIGHT),
                            KeyDownEvent(answer), KeyUpEvent(answer)}};
    return {put, asked};
}

// A free floor cell that PutPlayerAt shows left of the view's middle, under where
// the new pilot met a panel over the left half of the view: columns 4 to 39 of row 25.
bool FindCellLeftInTheView(int& x, int& y) {
    for (x = 2; x <= 36; x++)
        for (y = 22; y <= 64; y++)
            if (TileEnterable(x, y) && WalkingMap[x][y].Kind != 'X' && WalkingMap[x][y].Occupant == 255) return true;
    return false;
}

bool IsConsole(int x, int y, char kind) { return WalkingMap[x][y].Glyph == 22 && WalkingMap[x][y].Kind == kind; }
bool IsCounter(int x, int y, char kind) { return IsDoubleLineGlyph(WalkingMap[x][y].Glyph) && WalkingMap[x][y].Kind == kind; }

// Enter once the character's box shows the whole text (its last row).
ScriptStepRecord Hear(int row, const std::string& text) { return TapKey(SDLK_RETURN, ScreenShows(row, text)); }

TEST_F(OnFootRoad, ANewPilotLooksAroundUsesAConsoleTalksAtTheBarAndRentsABed) {
    ResumeSlot = 0;
    bool looked = false, console = false, exchange = false, bar = false, concierge = false, bed = false, rested = false;
    StartInputScript(Join({
        NewPilot(),
        {{"hold l", BaseLoopShows(), {KeyDownEvent(SDLK_l)}},
         {"the look mode names the player: let go, Esc",
          [&] {
              looked = ScreenShows(37, "al bo")();
              return looked;
          },
          {KeyUpEvent(SDLK_l), KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}}},
        WalkInto("a console of the exchange", [](int x, int y) { return IsConsole(x, y, 'C'); }, 21, "Use computer terminal?", console),
        {{"the exchange's palm scanner: Esc",
          [&] {
              exchange = ScreenShows(8, "PLACE PALM ON")();
              return exchange;
          },
          {KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}}},
        WalkInto("the bar counter", [](int x, int y) { return IsCounter(x, y, 'D'); }, 21, "Talk to Bartender?", bar),
        {Hear(3, "Sorry, no new info.")},
        WalkInto("the hotel's counter", [](int x, int y) { return IsCounter(x, y, 'G'); }, 21,
                 "Talk to Hotel Concierge?", concierge),
        {TapKey(SDLK_UP, ScreenShows(3, "Would you like to rent a room?")), TapKey(SDLK_RETURN, ScreenShows(41, "Accept")),
         Hear(38, "Yeah. I need a place to crash for the night."),
         Hear(3, "Excellent! Here's your keycard. Hope you enjoy your stay!")},
        WalkInto("the rented bed",
                 [](int x, int y) { return WalkingMap[x][y].Glyph == 177 && RentedRoom > 0 && WalkingMap[x][y].Kind == RentedRoomArea; },
                 18, "Sleep for how long?", bed, SDLK_DOWN),
        {{"a long day behind him: 1 hour, Enter",
          [] {
              if (!ScreenShows(23, "1 hour")()) return false;
              MinutesAwake = 960;
              return true;
          },
          {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
         {"woken an hour later", [&] {
              rested = BaseLoopShows()() && GameHour == 11 && MinutesAwake == 930;
              return rested;
          }, {}}},
        QuitThroughGameMenu(BaseLoopShows()),
        {{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}},
    }));
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(looked);
    EXPECT_TRUE(console);
    EXPECT_TRUE(exchange);
    EXPECT_TRUE(bar);
    EXPECT_TRUE(concierge);
    EXPECT_TRUE(bed);
    EXPECT_TRUE(rested);
}

// Wherever the player stands, the view shows him: nothing is drawn over the walking
// view but its frame. He is put where a panel over the left half of the view would
// cover him, and the frames the recorder takes (what the window showed) show his
// marker there.
TEST_F(OnFootRoad, NothingCoversThePlayerWhereverHeStands) {
    ResumeSlot = 0;
    bool found = false;
    int column = -1, row = -1;
    StartInputScript(Join({
        NewPilot(),
        {{"put him on the left of the view",
          [&] {
              if (!BaseLoopShows()()) return false;
              int x, y;
              found = FindCellLeftInTheView(x, y);
              if (found) PutPlayerAt(x, y);
              column = PlayerX - ViewOriginX;
              row = PlayerY - ViewOriginY;
              return true;
          },
          {}},
         {"record the frames once he stands there", [] { return BeginMovieRecording() == MovieStarted; }, {}}},
        QuitThroughGameMenu(AfterPolls(3)),
        {{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}},
    }));
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    ASSERT_TRUE(found);
    ASSERT_TRUE(column >= 4 && column <= 39 && row == 25) << column << "," << row;
    FILE* f = std::fopen("movies/movie001.qvr", "rb");
    ASSERT_NE(nullptr, f);
    ClearScreen();
    MoviePlaybackRecord playback;
    EXPECT_EQ(0, DecodeMovieFrame(f, playback));  // the time line before the first frame
    EXPECT_GE(DecodeMovieFrame(f, playback), 0);  // the first frame
    std::fclose(f);
    EXPECT_EQ(7, ScreenBuffer[column][row].Glyph) << ScreenRowText(row);
}

}  // namespace
