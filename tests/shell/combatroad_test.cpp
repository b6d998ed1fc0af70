// A new pilot on base 4 goes into combat mode and out again: the red frame with
// its time counter, a straight step, a diagonal one and a wait each paid out to
// the clock, Esc back to walking, and Esc refused while someone attacks him.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "inputscript.h"
#include "onfoot/combat.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "platform/screen.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "testenv.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace {

using CombatRoad = ShellScreenTest;

// Ticks since midnight.
long Now() { return (GameHour * 60L + GameMinute) * 6000L + GameTicks; }

// The arrow keys and their cell changes; the diagonals are Home, Page Up,
// Page Down and End.
struct ArrowRecord {
    SDL_Keycode Key;
    int Dx, Dy;
};
constexpr ArrowRecord Straight[] = {{SDLK_UP, 0, -1}, {SDLK_RIGHT, 1, 0}, {SDLK_DOWN, 0, 1}, {SDLK_LEFT, -1, 0}};
constexpr ArrowRecord Diagonal[] = {{SDLK_HOME, -1, -1}, {SDLK_PAGEUP, 1, -1}, {SDLK_PAGEDOWN, 1, 1}, {SDLK_END, -1, 1}};

// A key held down and not let go: combat mode clears the keys once the action is
// taken, so it acts once. (A tap in the frame's first poll would be let go by
// the walking keys' own poll before they read it.)
bool Hold(SDL_Keycode key) {
    SDL_Event down = KeyDownEvent(key);
    SDL_PushEvent(&down);
    return true;
}

// Holds a key toward a free neighbour.
template <size_t N>
bool HoldTowardFreeCell(const ArrowRecord (&arrows)[N]) {
    for (const ArrowRecord& a : arrows)
        if (TileEnterable(PlayerX + a.Dx, PlayerY + a.Dy)) return Hold(a.Key);
    return false;
}

bool OpenAllAround(int x, int y) {
    for (int dx = -2; dx <= 2; dx++)
        for (int dy = -2; dy <= 2; dy++)
            if (!TileEnterable(x + dx, y + dy) || WalkingMap[x + dx][y + dy].Kind == 'X') return false;
    return true;
}

TEST_F(CombatRoad, EnterPaysStepsAndWaitsToTheClockAndEscLeavesUnlessAttacked) {
    long start = 0;
    std::vector<long> paid;
    bool refused = false;
    uint8_t attacker = NoCharacter;
    // Each action once the last payout is over; the clock's ticks since the last one are kept.
    auto step = [&](const char* name, std::function<bool()> press) -> ScriptStepRecord {
        auto settled = Settled(CombatFrameShows(0));
        return {name, [&, settled, press] {
                    if (!settled()) return false;
                    if (start != 0) paid.push_back(Now() - start);
                    start = Now();
                    return press();
                },
                {}};
    };
    StartInputScript(NewPilotAlBo() + std::vector<ScriptStepRecord>{
        CloseWelcomePage(),
        {"into the open, Enter",
         [] {
             if (!BaseLoopShows()()) return false;
             for (int x = 10; x <= 80; x++)
                 for (int y = 10; y <= 75; y++)
                     if (OpenAllAround(x, y)) {
                         PutPlayerAt(x, y);
                         return true;
                     }
             return true;
         },
         {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
        step("a straight step", [] { return HoldTowardFreeCell(Straight); }),
        step("a diagonal step", [] { return HoldTowardFreeCell(Diagonal); }),
        step("a wait", [] { return Hold(SDLK_w); }),
        step("Esc", [] { return Hold(SDLK_ESCAPE); }),
        {"walking again: someone takes aim at him, Enter",
         [&] {
             if (!BaseLoopShows()() || CombatMode) return false;
             for (uint8_t i = 1; i < CharacterCount; i++) {
                 CharacterRecord& c = Characters[i];
                 if (!c.Present || c.Dead || !IsCharacterHere(i)) continue;
                 c.State = 11;
                 c.Target = 0;
                 c.InCombat = true;
                 attacker = i;
                 break;
             }
             return true;
         },
         {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
        {"Esc", Settled(CombatFrameShows(0)), {KeyDownEvent(SDLK_ESCAPE)}},
        {"the refusal, Enter",
         [&] {
             refused = ScreenShows(23, "You cannot exit Combat Mode while under attack!")();
             return refused;
         },
         {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
        {"still in combat mode: he gives up, Esc",
         [&, settled = Settled(CombatFrameShows(0))] {
             if (!settled() || !CombatMode) return false;
             if (CharacterRecord* c = CharacterAt(attacker)) c->State = 0, c->InCombat = false;
             return true;
         },
         {KeyDownEvent(SDLK_ESCAPE)}},
    } + QuitThroughGameMenu(Both(BaseLoopShows(), [] { return !CombatMode; })) +
                     std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    ASSERT_EQ(paid.size(), 3u);
    EXPECT_EQ(paid[0], 90) << "a straight step: 50 units, ten slices of nine ticks";
    EXPECT_EQ(paid[1], 126) << "a diagonal step: 70 units";
    EXPECT_EQ(paid[2], 90) << "a wait: 50 units";
    EXPECT_TRUE(refused);
    EXPECT_NE(attacker, NoCharacter);
}

}  // namespace
