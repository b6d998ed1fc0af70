// The in-game menu and the quit question, driven by keys as a player drives them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "handheld/gamemenu.h"
#include "inputscript.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/gamestate.h"

namespace {

// Each test opens an offscreen window, so the menu can draw and the script's keys can reach it.
// OnBase and PlayerOnFoot are reset before and after each test because ShowGameMenu picks its
// layout from OnBase and the tests check what it leaves in PlayerOnFoot.
struct GameMenu : ::testing::Test {
    TestFolder Folder;
    void SetUp() override {
        // The SDL error text is printed, so a machine without a usable video driver fails with its
        // reason.
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        OnBase = false;
        PlayerOnFoot = false;
    }
    void TearDown() override {
        // Stopping the script here means a test that fails halfway leaves no pending steps for the
        // next test.
        StopInputScript();
        OnBase = false;
        PlayerOnFoot = false;
        CloseOffscreenTestWindow();
    }
};

// The frame drawn around the chosen item shows it at its row.
std::function<bool()> Chosen(const std::string& words) {
    // The check looks at rows 22, 24, 26 and 28, the rows the items stand on, for the words
    // wrapped in the frame's marker sequence on both sides. It is true as soon as any one row
    // holds them.
    return [words] {
        for (int row = 22; row <= 28; row += 2)
            if (ScreenRowText(row).find("\xC4\xB4 " + words + " \xC3\xC4") != std::string::npos) return true;
        return false;
    };
}

// Only a key-down event is sent, with no key-up, so the key stays held for the steps that follow.
SDL_Event Down(SDL_Keycode key) { return KeyDownEvent(key); }

// One run of the menu: the layout it opens in, the keys the player presses, and what the menu must
// return and leave behind.
struct MenuCase {
    const char* Name;
    bool OnBase, OnFoot;
    // The seat is passed to ShowGameMenu: seat 1 in flight offers "Leave Ship Controls", and seats
    // 2 and 3 offer "Leave Turret Controls".
    uint8_t Seat;
    std::vector<SDL_Keycode> Taps;  // each after the previous has moved the frame
    std::string Before;             // the item chosen before the last key
    // Quit is the value ShowGameMenu must return. LeavesControls means the choice must leave
    // PlayerOnFoot set.
    bool Quit, LeavesControls;
};

TEST_F(GameMenu, KeysMoveTheChoiceWithinTheLayoutAndTakeIt) {
    const MenuCase cases[] = {
        {"on foot, Enter at once", true, false, 1, {SDLK_RETURN}, "Continue Game", false, false},
        {"flying, Enter at once leaves the controls", false, false, 1, {SDLK_RETURN}, "Leave Ship Controls", false, true},
        {"a turret, Space at once", false, false, 3, {SDLK_SPACE}, "Leave Turret Controls", false, true},
        {"on foot, down stops at Quit Game", true, false, 1, {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}, "Quit Game",
         true, false},
        {"walking aboard, keypad Enter", false, true, 1, {SDLK_DOWN, SDLK_DOWN, SDLK_KP_ENTER}, "Quit Game", true, false},
        {"flying, up stops at Continue Game", false, false, 1,
         {SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_KP_8, SDLK_RETURN}, "Continue Game", false, false},
        {"flying, up once to Quit Game", false, false, 1, {SDLK_KP_8, SDLK_RETURN}, "Quit Game", true, false},
        {"Esc continues", false, false, 1, {SDLK_UP, SDLK_ESCAPE}, "Quit Game", false, false},
    };
    for (const MenuCase& c : cases) {
        OnBase = c.OnBase;
        PlayerOnFoot = c.OnFoot;
        std::vector<ScriptStepRecord> steps;
        // Only the last tap waits for a condition: it is sent once Before is framed, so the item
        // it takes is known. In "on foot, down stops at Quit Game", Enter waits until Quit Game is
        // framed, which shows that the third Down did not move past the end.
        for (size_t i = 0; i < c.Taps.size(); i++)
            steps.push_back(TapKey(c.Taps[i], i + 1 == c.Taps.size() ? Chosen(c.Before) : std::function<bool()>{}));
        StartInputScript(steps);
        bool quit = ShowGameMenu(c.Seat);
        EXPECT_TRUE(InputScriptFinished()) << c.Name;
        EXPECT_EQ(c.Quit, quit) << c.Name;
        // PlayerOnFoot must end up true when the player leaves the controls, or when he was
        // already walking. Otherwise it must stay false.
        EXPECT_EQ(c.LeavesControls || c.OnFoot, PlayerOnFoot) << c.Name;
        StopInputScript();
    }
}

// Left is the box's left column and Bottom its last row; its top is row 19 in every layout. The
// landed menu is narrower and shorter (28, 29) than the flying ones, whose fourth item on row 28
// names the seat.
TEST_F(GameMenu, TheBoxOfEachLayout) {
    struct {
        bool OnBase;
        uint8_t Seat;
        int Left, Bottom;
        const char* Fourth;
    } cases[] = {{true, 1, 28, 29, ""}, {false, 1, 25, 31, "Leave Ship Controls"}, {false, 2, 24, 31, "Leave Turret Controls"}};
    for (const auto& c : cases) {
        OnBase = c.OnBase;
        ClearScreen();
        // Esc is sent only once row 26 shows Quit Game, so the box is fully drawn in the buffer
        // when the glyphs are read after the menu returns.
        StartInputScript({TapKey(SDLK_ESCAPE, ScreenShows(26, "Quit Game"))});
        ShowGameMenu(c.Seat);
        StopInputScript();
        EXPECT_EQ(0xDA, ScreenBuffer[c.Left][19].Glyph) << c.Fourth;
        EXPECT_EQ(0xC0, ScreenBuffer[c.Left][c.Bottom].Glyph) << c.Fourth;
        if (*c.Fourth) {
            EXPECT_NE(std::string::npos, ScreenRowText(28).find(c.Fourth));
        }
    }
}

// Holding Down is one press: the choice moves once, however long it is held.
TEST_F(GameMenu, AHeldKeyMovesTheChoiceOnce) {
    // The first step sends the key-down once Continue Game is framed, and the three empty steps
    // let frames pass while Down is still held. Enter is sent only when Options is framed, so a
    // repeated move would have carried the frame past it and the script would not finish. Esc
    // waits until row 22 no longer shows Continue Game, which means the options screen is up.
    OnBase = true;
    // Enter on Options shows the options screen, which Esc leaves.
    StartInputScript({
        {"hold down", Chosen("Continue Game"), {Down(SDLK_DOWN)}},
        {"still held", nullptr, {}},
        {"still held", nullptr, {}},
        {"still held", nullptr, {}},
        TapKey(SDLK_RETURN, Chosen("Options")),
        TapKey(SDLK_ESCAPE, [] { return ScreenRowText(22).find("Continue Game") == std::string::npos; }),
    });
    // The options screen returns to play, not to the menu, so the script ends with the menu closed
    // and no quit.
    bool quit = ShowGameMenu(1);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_FALSE(quit) << "the menu does not come back after the options screen";
}

// Taps carry no conditions here. Enter alone answers no, Up then Enter answers yes, and Up then
// Esc still answers no, because Esc never takes the choice.
TEST_F(GameMenu, TheQuitQuestionAnswersNoUnlessYesIsChosen) {
    struct {
        std::vector<SDL_Keycode> Taps;
        bool Yes;
    } cases[] = {{{SDLK_RETURN}, false}, {{SDLK_UP, SDLK_RETURN}, true}, {{SDLK_UP, SDLK_ESCAPE}, false}};
    for (const auto& c : cases) {
        std::vector<ScriptStepRecord> steps;
        for (SDL_Keycode k : c.Taps) steps.push_back(TapKey(k));
        StartInputScript(steps);
        ClearScreen();
        EXPECT_EQ(c.Yes, ConfirmQuitGame());
        EXPECT_NE(std::string::npos, ScreenRowText(21).find("Really quit game?"));
        StopInputScript();
    }
}

}  // namespace
