// A new pilot on base 4 with credits to spare: the Mercenaries' keypad refuses
// a number he makes up, he joins both guilds by talking to their staff, takes
// a cargo run at the Merchants' thumb scanner, and the Mercenaries' terminal
// then knows him by his first key and lists its board beside an offer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inputscript.h"
#include "platform/options.h"
#include "platform/screen.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "testenv.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"

namespace {

using GuildsRoad = ShellScreenTest;

// Screen rows that BoxHolds reads in JoinBy: what the guild's staff says is waited for on row 3,
// and the player's own reply on row 38.
constexpr int StaffRow = 3, PlayerRow = 38;

// Builds the talk that joins a guild. The player walks to the staff member's console, bumps it and
// agrees to talk to `role`. Up then reaches the prompt and Return accepts it. Two more Returns
// follow, each sent only once the player's words, and then the staff member's closing words, show
// in their boxes.
std::vector<ScriptStepRecord> JoinBy(ConsoleWalk& walk, const std::string& role, const char* pageEnd,
                                     const char* playerWords, const char* answerEnd) {
    std::vector<ScriptStepRecord> steps{WalkToConsole(walk), BumpTheConsole(walk)};
    steps = steps + AnswerTalkYes(walk, role);
    // A null pageEnd skips this Return. The Guild Master is passed nullptr and goes straight to
    // the prompt, while the Receptionist first shows a page ending in her pitch, which needs a
    // Return to pass.
    if (pageEnd) steps.push_back(TapKey(SDLK_RETURN, BoxHolds(StaffRow, pageEnd)));
    return steps + std::vector<ScriptStepRecord>{TapKey(SDLK_UP, PromptShown), TapKey(SDLK_RETURN, AcceptChosen),
                                                 TapKey(SDLK_RETURN, BoxHolds(PlayerRow, playerWords)),
                                                 TapKey(SDLK_RETURN, BoxHolds(StaffRow, answerEnd))};
}

// Digit d of the Mercenaries' keypad.
ScriptStepRecord ClickDigit(int d, std::function<bool()> ready = {}) {
    // Click positions indexed by digit, laid out like a phone pad. 1 to 3 sit on row 20, 4 to 6 on
    // row 26 and 7 to 9 on row 32, at x 34, 40 and 46. 0 sits alone under the middle column at
    // (40, 38), so d = 5 clicks (40, 26).
    static const int x[] = {40, 34, 40, 46, 34, 40, 46, 34, 40, 46}, y[] = {38, 20, 20, 20, 26, 26, 26, 32, 32, 32};
    return ClickAt(x[d], y[d], ready);
}

}  // namespace

TEST_F(GuildsRoad, ANewPilotJoinsBothGuildsAndTakesAMissionAtTheTerminals) {
    DialogueSpeed = 9;
    ConsoleWalk mercenaries{'E'}, merchants{'F'}, master{'F', true}, receptionist{'E', true};
    std::vector<ScriptStepRecord> number;
    // Fifteen clicks of i % 10, giving the digits 0 to 9 and then 0 to 4. Only the first click
    // waits for the keypad's "ENTER YOUR" prompt; the rest follow at once. The Escape after them
    // expects the number to be refused.
    for (int i = 0; i < 15; i++) number.push_back(ClickDigit(i % 10, i == 0 ? ScreenShows(5, "ENTER YOUR") : nullptr));
    int boardRowsSeen = 0, missionKind = 0;
    bool merchant = false, mercenary = false;
    double credits = 0;
    // The credits are set to 20000 on the first walk to the Mercenaries, so the 9000 the final
    // check subtracts is all that is spent from there until the Mercenaries' board is read.
    StartInputScript(
        NewPilotAlBo() + std::vector<ScriptStepRecord>{CloseWelcomePage(),
                                                       WalkToConsole(mercenaries, [] { PlayerCredits = 20000; }),
                                                       BumpTheConsole(mercenaries)} +
            AnswerYes(mercenaries) + number +
            std::vector<ScriptStepRecord>{TapKey(SDLK_ESCAPE, ScreenShows(24, "INVALID MEMBERSHIP NUMBER"))} +
            JoinBy(master, "Guild Master", nullptr, "Sure, why not? Sign me up!", "You'll be glad you did.") +
            JoinBy(receptionist, "Receptionist", "The Mercenaries' Guild offers the most", "You bet!",
                   "Go get 'em, tiger.") +
            std::vector<ScriptStepRecord>{WalkToConsole(merchants), BumpTheConsole(merchants)} + AnswerYes(merchants) +
            std::vector<ScriptStepRecord>{
                ClickAt(39, 26, ScreenShows(16, "PRESS THUMB AGAINST")),
                ClickAt(30, 13, Both(ScreenShows(4, "Welcome, AL BO!"), [] { return TerminalPage == 3 && TerminalRowCount > 0; })),
                ClickAt(35, 46, Both(ScreenShows(13, "MISSION 1"), [] { return TerminalPage == 4; })),
                TapKey(SDLK_ESCAPE, [] { return PlayerMissions[1].Kind != 0; }),
                WalkToConsole(mercenaries),
                BumpTheConsole(mercenaries),
            } +
            AnswerYes(mercenaries) +
            std::vector<ScriptStepRecord>{
                ClickDigit(5, ScreenShows(5, "ENTER YOUR")),
                ClickAt(30, 10, Both(ScreenShows(8, "AVAILABLE MISSIONS"), [] { return TerminalPage == 3 && TerminalRowCount > 0; })),
                TapKey(SDLK_ESCAPE,
                       [&] {
                           // The values are read on the terminal's page 4 once "ACCEPT MISSION"
                           // shows. The step ends, sending Escape, only when row 10 also shows
                           // "...", so these reads may be repeated over several polls and the last
                           // one counts.
                           if (TerminalPage != 4 || !ScreenShows(46, "ACCEPT MISSION")()) return false;
                           boardRowsSeen = TerminalRowCount;
                           merchant = MerchantsGuildMember;
                           mercenary = MercenariesGuildMember;
                           credits = PlayerCredits;
                           missionKind = PlayerMissions[1].Kind;
                           return ScreenShows(10, "...")();
                       }),
            } +
            QuitThroughGameMenu(BaseLoopShows()),
        3000);
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(merchant);
    EXPECT_TRUE(mercenary);
    EXPECT_EQ(20000.0 - 9000.0, credits);
    EXPECT_GE(missionKind, 1);  // a cargo run of the Merchants' board
    EXPECT_LE(missionKind, 7);
    EXPECT_GT(boardRowsSeen, 0);
}
