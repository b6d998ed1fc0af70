// The missions of a new game in the game's real window: the boards prepared
// under their bar as the game begins, and a mission running out in flight,
// its notice standing over the space view until the pilot answers it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missions/offerdraws.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "shell/newgame.h"
#include "space/spaceframe.h"
#include "world/clock.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/ships.h"

namespace {

using MissionsRoad = ShellScreenTest;

template <typename Board>
int Offers(const Board& board) {
    int n = 0;
    for (const auto& offer : board) n += offer.Kind != 0;
    return n;
}

// The white cells of the missions' bar (row 35 from column 20) at each pause,
// and its title.
std::vector<int> BarCells;
std::string BarTitle;
void RecordBarAndWait(int16_t ms) {
    BarTitle = ScreenRowText(33, 30, 50);
    int white = 0;
    for (int x = 20; x < 60; x++) white += ScreenBuffer[x][35].Glyph == 219 && ScreenBuffer[x][35].Colour == 15;
    BarCells.push_back(white);
    DelayMs(ms);
}

int StarsAboveTheBox() {
    int stars = 0;
    for (int x = 1; x <= 78; x++)
        for (int y = 1; y <= 20; y++) stars += ScreenBuffer[x][y].Glyph == 250;
    return stars;
}

}  // namespace

TEST_F(MissionsRoad, ANewGameBeginsWithFourOffersOnEachBoard) {
    BarCells.clear();
    MissionOfferPause = RecordBarAndWait;
    int mercenaries = -1, merchants = -1, fixers = -1;
    StartInputScript(TypeLetters("ab", ScreenShows(20, "YOUR FIRST NAME:")) +
                     std::vector<ScriptStepRecord>{
                         TapKey(SDLK_RETURN, ScreenShows(20, "ab")),
                         TapKey(SDLK_c, ScreenShows(25, "YOUR LAST NAME:")),
                         TapKey(SDLK_RETURN, ScreenShows(25, "c")),
                         TapKey(SDLK_RETURN, ScreenShows(30, "YOUR GENDER:")),
                         CloseWelcomePage()} +
                     QuitThroughGameMenu([&] {
                         if (!BaseLoopShows()()) return false;
                         mercenaries = Offers(MercenaryOffers);
                         merchants = Offers(MerchantOffers);
                         fixers = Offers(FixerOffers);
                         return true;
                     }));
    RunNewGameScreen();
    MissionOfferPause = DelayMs;
    ASSERT_TRUE(InputScriptFinished());
    EXPECT_EQ("Preparing missions...", BarTitle);
    ASSERT_GE(BarCells.size(), 8u);
    for (int s = 1; s <= 8; s++) EXPECT_EQ(5 * s, BarCells[s - 1]) << "after offer " << s;
    EXPECT_EQ(4, mercenaries);
    EXPECT_EQ(4, merchants);
    EXPECT_GT(fixers, 0) << "the fixers of Loye";
    EXPECT_EQ(8u + static_cast<size_t>(fixers), BarCells.size()) << "each fixer offer waits too";
}

// A new pilot takes off from Basin holding a scouting job due at 11:00; the
// clock stands ten seconds before it. On the tenth game second's count after
// the hour (the hour's own among them) the box "MISSION 1 EXPIRED" stands over
// the space view until Space, and the flight goes on.
TEST_F(MissionsRoad, AMissionRunsOutInFlightAndItsNoticeWaitsForThePilot) {
    bool boxOverView = false, flewOn = false, expired = false;
    uint8_t colour = 0, reputation = 0;
    StartInputScript(
        NewPilotAlBo() +
        std::vector<ScriptStepRecord>{
            CloseWelcomePage(),
            {"hold Left to walk into the ship", BaseLoopShows(), {KeyDownEvent(SDLK_LEFT)}},
            {"the ship asks: Yes", ScreenShows(21, "Enter your ship?"),
             {KeyUpEvent(SDLK_LEFT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            TakeTheControlsAboard(),
            {"launched: a mission due at the next hour",
             [] {
                 if (OnBase || !GameRunning || !SpaceViewActive || !Fighters[0].Active) return false;
                 SeedRandom(38);
                 PlayerMissions[1] = PlayerMissionRecord{};
                 PlayerMissions[1].Deadline = "2671.011.11";
                 PlayerMissions[1].Kind = 52;
                 PlayerMissions[1].Params[1] = 5;
                 GameHour = 10;
                 GameMinute = 59;
                 GameTicks = 5000;
                 MercenaryReputation = 12;
                 return true;
             },
             {}},
            {"the notice over the view: Space",
             [&] {
                 std::string row = ScreenRowText(24);
                 if (row.find("MISSION 1 EXPIRED") == std::string::npos) return false;
                 colour = ScreenBuffer[31][24].Colour;
                 boxOverView = GameHour == 11 && GameMinute == 0 && GameTicks == 900 && StarsAboveTheBox() > 0 &&
                               ScreenBuffer[29][22].Glyph == 218 && !OnBase;
                 return true;
             },
             {KeyDownEvent(SDLK_SPACE), KeyUpEvent(SDLK_SPACE)}},
            {"flying on",
             [&, ticks = -1]() mutable {
                 if (ticks < 0) ticks = GameTicks;
                 if (GameTicks < ticks + 200) return false;
                 flewOn = !OnBase && GameRunning && SpaceViewActive &&
                          ScreenRowText(24).find("MISSION 1 EXPIRED") == std::string::npos;
                 // Read while the game runs: its end leaves nothing of it.
                 expired = PlayerMissions[1].Expired;
                 reputation = MercenaryReputation;
                 return true;
             },
             {}},
        } +
        QuitThroughGameMenu({}) + std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(boxOverView);
    EXPECT_EQ(4, colour) << "red";
    EXPECT_TRUE(flewOn);
    EXPECT_TRUE(expired);
    EXPECT_EQ(7, reputation);
}
