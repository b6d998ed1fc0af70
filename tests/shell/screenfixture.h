// A test of the shell's screens in the game's real window, driven by scripted input.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "inputscript.h"
#include "testenv.h"

// The generator and the clock it is re-seeded from, as every test starts them.
void StartTheDrawsAgain();

// A road from the main menu: it starts in a play folder of its own with the program's
// state that such a folder gives (the options read from it, the generator, the keys
// and the mouse), whatever an earlier case in the same process left.
struct ShellScreenTest : ::testing::Test {
    TestFolder Folder;
    void SetUp() override;
    void TearDown() override;
};

// The steps of a and then those of b.
std::vector<ScriptStepRecord> operator+(std::vector<ScriptStepRecord> a, const std::vector<ScriptStepRecord>& b);

// Types the letters of a text, one key a poll; the first after ready.
std::vector<ScriptStepRecord> TypeLetters(const std::string& letters, std::function<bool()> ready = {});
// True once the condition has held at the start of a poll, and after polls more polls.
std::function<bool()> AfterPolls(int polls);
// The walking view of a running game, framed by its status line.
std::function<bool()> BaseLoopShows();
// The walking view on a base (BaseLoopShows) or aboard in flight, where the frame
// reads the keys between drawing the view and its status line: there the feet of
// the status line on the bottom edge stand, which a page over the view covers.
std::function<bool()> WalkingViewShows();
// The welcome page a new game opens with.
std::function<bool()> WelcomePageShows();
// Leaves a running game through the game menu: Esc once ready, then Quit Game.
std::vector<ScriptStepRecord> QuitThroughGameMenu(std::function<bool()> ready);
// NEW GAME from the main menu for the pilot "al bo", up to the answer of the gender question.
std::vector<ScriptStepRecord> NewPilotAlBo();
// The steps of a new game's welcome page: Space once it shows.
ScriptStepRecord CloseWelcomePage();
// In flight near a base, once ready: c, the base taken from the contact list
// when ships are in view too (it is listed first), and the first line of its
// menu, "Requesting automatic landing.".
std::vector<ScriptStepRecord> RequestLandingOverTheRadio(std::function<bool()> ready);
// The heading from the player's ship to base 4 (Basin), where a new pilot takes off.
uint8_t HeadingToBase4();

// The player's walk on the base map to the nearest console of a kind (the
// letter of its cells, 'B' the shipyard's, 'C' the exchange's), planned afresh
// at every poll round whoever stands in the way.
struct ConsoleWalk {
    char Kind;
    bool Counter = false;  // the counter of the kind's room (its staff member) instead
    // Any cell the test picks instead of a console (the kind then unused).
    std::function<bool(int, int)> Wanted = {};
    SDL_Keycode Held = 0;
    int Next = -1;  // arrow index of the next step, -1 none
    bool Beside = false;
    int Bump = -1;  // arrow index toward the console

    void Plan();
    // Holds the arrow key (0: none), letting go of the one held before.
    void Hold(SDL_Keycode key);
};
// Walks while the plan has a step; ready once the player stands beside a
// console, when `arrived` runs.
ScriptStepRecord WalkToConsole(ConsoleWalk& walk, std::function<void()> arrived = {});
// Walks into the console; the question "Use computer terminal?" takes it.
ScriptStepRecord BumpTheConsole(ConsoleWalk& walk);
// Walks to the walk's goal and into it, planned afresh at every poll round whoever
// stands in the way (a person it seeks may move); once the question shows on row 21
// he lets go and answers (Enter: Yes).
ScriptStepRecord WalkIntoAndAnswer(ConsoleWalk& walk, const std::string& question, SDL_Keycode answer = SDLK_RETURN);
// Yes to that question.
std::vector<ScriptStepRecord> AnswerYes(ConsoleWalk& walk);
// Yes to "Talk to <role>?" after bumping a counter.
std::vector<ScriptStepRecord> AnswerTalkYes(ConsoleWalk& walk, const std::string& role);

// Aboard his landed ship (after Yes to "Enter your ship?"): the player walks to a
// pilot console, bumps it and answers Yes to "Use ship controls?": the take-off.
ScriptStepRecord TakeTheControlsAboard();
// The player stands on the chair below the pilot console he flew from, aboard his
// ship whose layout starts at map cell (x0, y0).
bool OnThePilotsChair(int x0, int y0);

// A free floor cell beside a cell the test picks, and the key toward it: straight
// beside where one is free, else across a corner.
struct ApproachRecord {
    int X = 0, Y = 0;     // where the player stands
    SDL_Keycode Key = 0;  // the way into the thing
};
bool FindApproach(const std::function<bool(int, int)>& wanted, ApproachRecord& a);
// The player stands on the cell, the view around him.
void PutPlayerAt(int x, int y);
// Once the base shows, the player is put beside the thing and holds the arrow into
// it; when the question shows on its row he lets go and answers (Enter: Yes).
std::vector<ScriptStepRecord> WalkInto(const std::string& what, std::function<bool(int, int)> wanted, int row,
                                       const std::string& question, bool& found, SDL_Keycode answer = SDLK_RETURN);

// The red frame of combat mode shows, its time counter at `used`.
std::function<bool()> CombatFrameShows(int used);
// True once the condition has held at the start of two polls in a row: the
// second is the poll of a new combat frame, not the last one of a payout.
std::function<bool()> Settled(std::function<bool()> condition);
// A floor cell (x, y) of the base map with a free one to its right, away from
// walls and people.
bool FindOpenPair(int& x, int& y);
// The open pair the fewest people on the base can see (the player and `except`
// aside), and of those the farthest from anybody.
bool FindOpenPairAwayFromPeople(uint8_t except, int& x, int& y);

// Landed, the player stands inside his ship on its pad: he walks into an airlock
// and answers Yes to "Leave your ship?"; ready once he stands on the base.
std::vector<ScriptStepRecord> LeaveTheShipOnThePad(bool& found);

// The text shows on some row of the screen.
std::function<bool()> ScreenHolds(const std::string& text);
// The row shows one of the texts.
std::function<bool()> AnyOf(int row, std::vector<std::string> texts);
// The talk box whose first row is `row` holds the text (or one of the texts)
// somewhere in its rows, joined as one line.
std::function<bool()> BoxHolds(int row, const std::string& text);
std::function<bool()> BoxHoldsOneOf(int row, std::vector<std::string> texts);
// The Accept / Reject question of a talk shows; Accept is the one chosen.
bool PromptShown();
bool AcceptChosen();

// Character i stands on (x, y) of the base, walking and at peace, off his old cell.
uint8_t PlaceCharacterAt(uint8_t i, int x, int y);
// The player's ship is where a flight would have brought it: the view and the grid follow.
void PutShipAt(uint16_t x, uint16_t y);
// A talk read page by page (Enter once a full page of the talk box at `heRow` has
// stood still a while); ready at the Accept/Reject question (and, if given, once
// `question` holds there), which it answers with Up. `eachPoll` watches the talk go by.
ScriptStepRecord ListenToTheQuestion(int heRow, std::function<bool()> question = {},
                                     std::function<void()> eachPoll = {});
// The person stands right of the player, at peace, neither dodging nor blocking.
void StandBesideThePlayer(uint8_t i);

// A base of a system: the nav point it stands at and its number.
struct PlaceRecord {
    uint8_t Nav = 0, Base = 0;
};
// The first base of the system other than base `notThis`; Nav 0 when there is none.
PlaceRecord OtherBaseOf(uint8_t system, uint8_t notThis);
// Every offer on the Merchants' board becomes the same delivery of `units` of the
// commodity to that base for `pay`, so whichever row the player picks is this job.
void PostTheDelivery(uint8_t system, const PlaceRecord& to, uint8_t commodity, int32_t pay, int32_t units);
