// A new pilot on base 4 starts the Relay quest with q and walks into the bar:
// the quest's picture fills the screen until Space, the contact's fee is taken
// and the scene changes; a few seconds later the quest is done, and q lists it
// in the colour of a finished quest.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>

#include "inputscript.h"
#include "onfoot/onfootworld.h"
#include "platform/screen.h"
#include "quests/questclock.h"
#include "quests/questengine.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "testenv.h"
#include "world/credits.h"
#include "world/questrecords.h"
#include "world/records.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace fs = std::filesystem;

namespace {

using RelayRoad = ShellScreenTest;

// The picture's first letter, yellow on red, where the quest draws it.
bool RelayPictureShows() { return ScreenBuffer[33][7].Glyph == 'R' && ScreenBuffer[33][7].Colour == 14; }

// Puts the player two cells from the bar, in another area, with a doorway (or
// an open cell) between, and holds the arrow that walks him in.
bool StepIntoTheBar() {
    struct Way {
        int dx, dy;
        SDL_Keycode key;
    } ways[] = {{0, 1, SDLK_UP}, {0, -1, SDLK_DOWN}, {1, 0, SDLK_LEFT}, {-1, 0, SDLK_RIGHT}};
    for (int x = 3; x < WalkingMapWidth - 1; x++)
        for (int y = 3; y < WalkingMapHeight - 1; y++) {
            if (WalkingMap[x][y].Kind != 'D' || !TileEnterable(x, y)) continue;
            for (const Way& w : ways) {
                const BaseFieldRecord& between = WalkingMap[x + w.dx][y + w.dy];
                int px = x + 2 * w.dx, py = y + 2 * w.dy;
                char kind = WalkingMap[px][py].Kind;
                bool passage = between.IsDoor || TileEnterable(x + w.dx, y + w.dy);
                if (!passage || !TileEnterable(px, py) || kind == 'X' || kind == 'Y' || kind == 'D') continue;
                PutPlayerAt(px, py);
                SDL_Event down = KeyDownEvent(w.key);
                SDL_PushEvent(&down);
                return true;
            }
        }
    return false;
}

}  // namespace

TEST_F(RelayRoad, TheBarOfBasinPlaysTheRelayToItsEnd) {
    bool walked = false, pictured = false, feeTaken = false, achieved = false, listedDone = false;
    double creditsBefore = 0;
    StartInputScript(NewPilotAlBo() + std::vector<ScriptStepRecord>{
        CloseWelcomePage(),
        {"the relay alone in quests/", [] {
             if (!BaseLoopShows()()) return false;
             fs::remove("quests/ghunt.qst");  // the shipped sample would be listed first
             fs::copy_file(fs::path(QV_ASSETS_DIR) / ".." / "tests" / "quests" / "data" / "relay.qst",
                           "quests/relay.qst");
             return true;
         }, {}},
        TapKey(SDLK_q, BaseLoopShows()),
        ClickAt(8, 16, ScreenShows(14, "Title")),
        TapKey(SDLK_SPACE, ScreenShows(23, "will now be loaded.")),
        {"beside the bar", [&] {
             if (!BaseLoopShows()() || !QuestRunning) return false;
             creditsBefore = PlayerCredits;
             walked = StepIntoTheBar();
             return true;
         }, {}},
        {"the relay's picture", [&] { return pictured = RelayPictureShows(); },
         {KeyUpEvent(SDLK_UP), KeyUpEvent(SDLK_DOWN), KeyUpEvent(SDLK_LEFT), KeyUpEvent(SDLK_RIGHT),
          KeyDownEvent(SDLK_SPACE), KeyUpEvent(SDLK_SPACE)}},
        {"the fee taken", [&] { return feeTaken = BaseLoopShows()() && PlayerCredits == creditsBefore - 100; }, {}},
        {"the quest over", [&] {
             if (!BaseLoopShows()() || QuestRunning) return false;
             achieved = !AchievementList.empty() && AchievementList.front() == "Carried the relay into the bar of Basin";
             return true;
         }, {}},
        // The pointer off the list, which draws the entry under it white.
        MoveMouseTo(2, 45, BaseLoopShows()),
        TapKey(SDLK_q, BaseLoopShows()),
        {"Relay listed as done", [&] {
             if (!ScreenShows(16, "Relay")()) return false;
             listedDone = ScreenBuffer[8][16].Glyph == 'R' && ScreenBuffer[8][16].Colour == 2;
             return true;
         }, {KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}},
    } + QuitThroughGameMenu(BaseLoopShows()) +
        std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(walked);
    EXPECT_TRUE(pictured);
    EXPECT_TRUE(feeTaken);
    EXPECT_TRUE(listedDone);
    EXPECT_TRUE(achieved);
    EXPECT_FALSE(QuestRunning);
}
