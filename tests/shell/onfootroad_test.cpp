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

#include "dialogue/bartender.h"
#include "dialogue/wingmen.h"
#include "fleets/marketevents.h"
#include "inputscript.h"
#include "onfoot/basemap.h"
#include "onfoot/onfootworld.h"
#include "onfoot/population.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "testenv.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/namekeys.h"
#include "world/playerstate.h"
#include "world/starmap.h"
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

// The bartender with nothing new: the player may ask first (Enter on his words),
// then one of the ten brush-offs (Enter).
ScriptStepRecord HearBrushOff(bool& heard) {
    static const char* const asks[] = {"Could you tell me...", "What's happening on the local scene?", "Any local news?",
                                       "Any news of local interest?", "What's going on around these parts?",
                                       "Any tips for a new kid in town?", "What's a guy do for fun around here?",
                                       "Any good missions out there?", "Any news I can use?"};
    // Whole, so that the key goes in after the typing.
    static const char* const answers[] = {"Excuse me, but I've got customers. Can't talk right now.",
                                          "I can't think of anything right now. Check with me later.",
                                          "Quiet. Can't talk right now. I think we're being watched.",
                                          "If I hear anything new, you'll be the first to know.",
                                          "Don't get blown up. That's all I've got right now.", "Sorry, no new info.",
                                          "Drink some beer!", "Maybe. Try talking to some of the people here in the bar.",
                                          "Check with me later, after I've talked to some other folks."};
    auto asked = std::make_shared<bool>(false);
    return {"a brush-off",
            [&heard, asked] {
                for (const char* a : asks)
                    if (!*asked && ScreenShows(38, a)()) {
                        *asked = true;
                        SDL_Event down = KeyDownEvent(SDLK_RETURN), up = KeyUpEvent(SDLK_RETURN);
                        SDL_PushEvent(&down);
                        SDL_PushEvent(&up);
                        return false;
                    }
                for (const char* a : answers)
                    if (ScreenShows(3, a)()) heard = true;
                if (ScreenShows(3, "Old Corvath rum,")() && ScreenShows(5, "if you're buying.")()) heard = true;
                return heard;
            },
            {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}};
}

TEST_F(OnFootRoad, ANewPilotLooksAroundUsesAConsoleTalksAtTheBarAndRentsABed) {
    bool looked = false, console = false, exchange = false, bar = false, concierge = false, bed = false, rested = false;
    bool brushedOff = false;
    double creditsBefore = 0, creditsAfter = 0;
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
        // Everything told but his base's talk: base 4 is a farming base.
        {{"the bartender's memory",
          [] {
              if (!BaseLoopShows()()) return false;
              BartenderHintsTold.Fill(true);
              BartenderTopicsTold.Fill(true);
              BartenderTopicsTold[6] = false;
              MarketEventTold.Fill(true);
              BartenderQuestLineTold = true;
              return true;
          },
          {}}},
        WalkInto("the bar counter", [](int x, int y) { return IsCounter(x, y, 'D'); }, 21, "Talk to Bartender?", bar),
        {TapKey(SDLK_RETURN, Both(ScreenShows(3, "What brings you to Basin?"), ScreenShows(5, "we've got neither here...")))},
        WalkInto("the bar counter again", [](int x, int y) { return IsCounter(x, y, 'D'); }, 21, "Talk to Bartender?", bar),
        {HearBrushOff(brushedOff)},
        WalkInto("the hotel's counter", [](int x, int y) { return IsCounter(x, y, 'G'); }, 21,
                 "Talk to Hotel Concierge?", concierge),
        {TapKey(SDLK_UP, [&] {
             if (!ScreenShows(3, "Would you like to rent a room?")()) return false;
             creditsBefore = PlayerCredits;
             return ScreenShows(3, "They're only 8 credits per")() && ScreenShows(5, "night.")();
         }),
         TapKey(SDLK_RETURN, ScreenShows(41, "Accept")), Hear(38, "Yeah. I need a place to crash for the night."),
         TapKey(SDLK_RETURN, Both(ScreenShows(3, "Excellent! I've deducted the 8 credits from your account."),
                                  ScreenShows(5, "Hope you enjoy your stay!"))),
         Hear(38, "I'm sure I will.")},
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
        WalkInto("the hotel's counter again", [](int x, int y) { return IsCounter(x, y, 'G'); }, 21,
                 "Talk to Hotel Concierge?", concierge),
        {Hear(3, "Welcome back, Mr. bo. Are you enjoying your stay here?"),
         TapKey(SDLK_RETURN, [] {
             return ScreenShows(38, "No complaints.")() || ScreenShows(38, "Yeah. Thanks.")() || ScreenShows(38, "As always.")();
         })},
        // The credits as the game holds them, read before its end leaves nothing of it.
        QuitThroughGameMenu([&] {
            if (!BaseLoopShows()()) return false;
            creditsAfter = PlayerCredits;
            return true;
        }),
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
    EXPECT_TRUE(brushedOff);
    EXPECT_EQ(creditsBefore - 8, creditsAfter);
}

// Wherever the player stands, the view shows him: nothing is drawn over the walking
// view but its frame. He is put where a panel over the left half of the view would
// cover him, and the frames the recorder takes (what the window showed) show his
// marker there.
TEST_F(OnFootRoad, NothingCoversThePlayerWhereverHeStands) {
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

// The first person present whose full name (or role) is this, 250 none.
uint8_t PersonNamed(const std::string& name) {
    for (uint8_t i = 1; i < CharacterCount; i++)
        if (Characters[i].Present && CharacterDisplayName(i) == name) return i;
    return NoCharacter;
}

// The player is put beside the person, holds l and points the cursor at him: his
// name shows under it. Then he lets go of l and leaves the look mode.
std::vector<ScriptStepRecord> LookAt(std::function<std::string()> who, bool& named) {
    auto target = std::make_shared<std::string>();
    auto cell = std::make_shared<std::pair<int, int>>();
    return {
        {"beside the one to look at",
         [=] {
             if (!BaseLoopShows()()) return false;
             *target = who();
             uint8_t i = PersonNamed(*target);
             if (i == NoCharacter) return true;
             ApproachRecord a;
             if (FindApproach([i](int x, int y) { return x == Characters[i].X && y == Characters[i].Y; }, a))
                 PutPlayerAt(a.X, a.Y);
             *cell = {Characters[i].X, Characters[i].Y};
             return true;
         },
         {}},
        {"hold l", AfterPolls(2), {KeyDownEvent(SDLK_l)}},
        {"the look mode is on: point at him",
         ScreenHolds("al bo"),
         {}},
        {"pointing at him",
         [=] {
             int column = cell->first - ViewOriginX, row = cell->second - ViewOriginY;
             if (MouseX == column && MouseY == row) return true;
             SDL_Event move = MotionToCellEvent(column, row);
             CellToWindowPixel(move.motion.x, move.motion.y, move.motion.x, move.motion.y);
             move.motion.windowID = 0;
             SDL_PushEvent(&move);
             return false;
         },
         {}},
        {"named: let go, Esc",
         [=, &named] {
             named = !target->empty() && ScreenHolds(*target)();
             return named;
         },
         {KeyUpEvent(SDLK_l), KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}},
    };
}

// A patron of the crowd: a person with a last name who is no wingman, contact or staff.
std::string SomePatron() {
    for (uint8_t i = 1; i < CharacterCount; i++) {
        const CharacterRecord& c = Characters[i];
        if (c.Present && !c.LastName.empty() && c.Stance == WalkingStance && c.ShipIndex == OnTheBase)
            return CharacterDisplayName(i);
    }
    return "";
}

TEST_F(OnFootRoad, ANewPilotFindsTheBasePeopledAndHiresAWingmanInTheBar) {
    bool patronNamed = false, bartenderNamed = false, seated = false, asked = false, hired = false;
    std::string wingman;
    StartInputScript(Join({
        NewPilot(),
        LookAt(SomePatron, patronNamed),
        LookAt([] { return std::string("Bartender"); }, bartenderNamed),
        // A roster drawn until it offers a pilot who asks no standing at Basin,
        // seated in the bar as a landing seats him, and the player's money set to
        // his fee.
        {{"a wingman for hire in the bar",
          [&] {
              if (!BaseLoopShows()()) return false;
              for (uint32_t seed = 1; seed < 500 && wingman.empty(); seed++) {
                  SeedRandom(seed);
                  GenerateWingmenForHire(CurrentSystem);
                  for (const WingmanRecord& w : WingmenForHire)
                      if (w.Base == CurrentBase && w.RequiredStanding == 0) {
                          wingman = NameKeyFullName(w.Name);
                          PlayerCredits = w.Fee;
                      }
              }
              PlaceWingmenForHire();
              PlaceCharactersOnGrid();
              uint8_t i = PersonNamed(wingman);
              seated = i != NoCharacter && Characters[i].Stance == SeatedStance;
              return true;
          },
          {}}},
        WalkInto("the wingman", [&](int x, int y) {
                     uint8_t i = PersonNamed(wingman);
                     return i != NoCharacter && Characters[i].X == x && Characters[i].Y == y;
                 },
                 21, "Talk to ", asked),
        {TapKey(SDLK_UP, Both(ScreenShows(41, "Accept"), ScreenHolds("credits"))),
         TapKey(SDLK_RETURN, [] { return ScreenBuffer[37][41].Colour == 15; }),
         TapKey(SDLK_RETURN, AnyOf(38, {"Sounds good.", "Sure, I need a wingman.", "You're hired."})),
         {"his answer: hired",
          [&] {
              hired = WingmanHired && PlayerCredits == 0.0;
              return AnyOf(3, {"I'm at your service.", "Just tell me what to do.", "Let's get flying, then."})();
          },
          {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}}},
        QuitThroughGameMenu(BaseLoopShows()),
        {{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}},
    }));
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(patronNamed);
    EXPECT_TRUE(bartenderNamed);
    EXPECT_FALSE(wingman.empty());
    EXPECT_TRUE(seated);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(hired);
}

}  // namespace
