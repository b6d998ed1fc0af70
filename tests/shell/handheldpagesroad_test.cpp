// A pilot on a new game's base reads every page of his handheld, by its buttons
// and the wheel, charts a course to Vortex Prime on its sector map, and after
// take-off finds the flight computer aiming for the course's first jump.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runstate.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "space/flightstate.h"
#include "space/sectormap.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "world/gamestate.h"
#include "world/routing.h"
#include "world/starmap.h"

namespace {

using HandheldPagesRoad = ShellScreenTest;

// Asks LookUpUniverse for each system number from 1 to SystemCount and returns the first whose
// UniverseSystemName matches exactly. It returns 0 when none does, which the test asserts against
// before using either number.
uint8_t SystemNamed(const std::string& name) {
    for (uint8_t s = 1; s <= SystemCount; s++) {
        LookUpUniverse(s, 0);
        if (UniverseSystemName == name) return s;
    }
    return 0;
}

// A step that, once `ready` holds, sends a single wheel event of `amount`. Every call here passes
// -1, and each is followed by a check that another page shows.
ScriptStepRecord Wheel(int amount, std::function<bool()> ready) {
    return {"wheel", std::move(ready), {WheelEvent(amount)}};
}

// The screen cell of a system on the handheld's sector map as it opens in `from`.
void SectorScreenCell(uint8_t from, uint8_t system, int& x, int& y) {
    // The map opens scrolled so that the opening system sits at column and row 24 unless clamped.
    // The scroll is that system's cell plus the screen offset (1 across, 2 down) minus 24, clamped
    // to 0..44 across and 0..42 down. For example, a `from` at cell column 30 gives scrollX 7, and
    // a target at column 35 then lands on screen x = 35 + 1 - 7 = 29.
    int c, r;
    SectorCellOf(from, c, r);
    int scrollX = std::clamp(c + 1 - 24, 0, 44), scrollY = std::clamp(r + 2 - 24, 0, 42);
    SectorCellOf(system, x, y);
    x += 1 - scrollX;
    y += 2 - scrollY;
}

}  // namespace

TEST_F(HandheldPagesRoad, APilotReadsEveryPageAndChartsACourseByHand) {
    uint8_t loye = SystemNamed("Loye"), vortex = SystemNamed("Vortex Prime");
    ASSERT_NE(0, loye);
    ASSERT_NE(0, vortex);
    int vx, vy;
    SectorScreenCell(loye, vortex, vx, vy);
    // The computed cell must fall inside this range before the test clicks on it to chart the
    // course; otherwise the test stops here instead of clicking elsewhere.
    ASSERT_TRUE(vx >= 3 && vx <= 45 && vy >= 4 && vy <= 44) << "Vortex Prime shows on the opened map";
    bool charted = false, aimed = false;
    auto inFlight = [] { return !OnBase && GameRunning && SpaceViewActive; };
    StartInputScript(
        NewPilotAlBo() + std::vector<ScriptStepRecord>{CloseWelcomePage()} +
            std::vector<ScriptStepRecord>{
                {"c", BaseLoopShows(), {KeyDownEvent(SDLK_c)}},
                {"c let go", ScreenShows(47, "PWR"), {KeyUpEvent(SDLK_c)}},
                Wheel(-1, Both(ScreenShows(5, "Basin"), ScreenShows(6, "Agricultural Base"))),
                ClickAt(56, 11, ScreenShows(5, "Loye System")),
                ClickAt(68, 11, [] { return ScreenHolds("NO MISSIONS")() || ScreenHolds("MISSION 1/")(); }),
                Wheel(-1, ScreenShows(8, "PASSENGER & CARGO MANIFEST")),
                ClickAt(56, 15, ScreenShows(36, "CREDITS: ")),
                Wheel(-1, ScreenShows(8, "SHIPS DESTROYED")),
                ClickAt(68, 21, ScreenShows(8, "CHARACTERS KILLED")),
                ClickAt(60, 25, ScreenShows(8, "SKILLS")),
                ClickAt(60, 29, ScreenShows(8, "FACTION STANDINGS")),
                ClickAt(60, 33, ScreenShows(8, "CRIMINAL RECORD")),
                ClickAt(60, 37, ScreenShows(8, "REPUTATION")),
                Wheel(-1, ScreenShows(8, "ACHIEVEMENTS")),
                ClickAt(68, 15, ScreenShows(8, "ACHIEVEMENTS")),
                ClickAt(56, 21, ScreenHolds("(*)")),
                Wheel(-1, ScreenShows(8, "IMPORTS AND EXPORTS")),
                ClickAt(68, 21, ScreenShows(6, "2/4")),
                ClickAt(68, 27, ScreenHolds("(*)")),
                ClickAt(56, 27, ScreenShows(5, "Loye System")),
                ClickAt(vx, vy, ScreenHolds("Vortex")),
                {"Esc once charted",
                 [&] {
                     // The course counts only if it runs from Loye to Vortex Prime; the jumps in
                     // between are not checked. Escape is sent only once this holds.
                     charted = !ChartedCourse.empty() && ChartedCourse.front() == loye &&
                               ChartedCourse.back() == vortex;
                     return charted;
                 },
                 {KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}},
                {"hold Left into the ship", BaseLoopShows(), {KeyDownEvent(SDLK_LEFT)}},
                {"the ship asks: Yes", ScreenShows(21, "Enter your ship?"),
                 {KeyUpEvent(SDLK_LEFT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
                TakeTheControlsAboard(),
            } +
            QuitThroughGameMenu([&] {
                // This check is polled until the game is in flight with the jump readout showing;
                // only then is the game quit through its menu.
                if (!inFlight()) return false;
                // The readout scrolls the name past, upper-cased.
                if (!ScreenShows(1, "JUMP TO")() || !ScreenShows(2, "VORTEX")()) return false;
                // The range check comes first so that NavPoints is indexed only with a
                // SelectedNavPoint inside 1..NavPointCount. The selected point must be a jump
                // point whose Target is Vortex Prime itself.
                aimed = SelectedNavPoint >= 1 && SelectedNavPoint <= NavPointCount &&
                        NavPoints[SelectedNavPoint].IsJumpPoint && NavPoints[SelectedNavPoint].Target == vortex;
                return true;
            }) +
            std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}},
        6000);
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(charted);
    EXPECT_TRUE(aimed);
}
