#include "screenfixture.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <queue>

#include "dialogue/comms.h"
#include "onfoot/basemap.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/takeoff.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/startup.h"
#include "shell/mainmenu.h"
#include "space/flightcommands.h"
#include "space/proximitygrid.h"
#include "space/spacescene.h"
#include "world/gamestate.h"
#include "testwindow.h"
#include "world/bases.h"
#include "world/characters.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/ships.h"
#include "world/shiptypes.h"
#include "world/starmap.h"
#include "world/textlines.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace {

// The clock a scripted game re-seeds the generator from (when a base is peopled,
// a ship's inside laid out, ...): a second per reading from the same start in
// every test, so that a road plays alike at any hour and on any machine.
uint32_t ScriptedSeconds = 0;
uint32_t ScriptedSeedClock() { return ++ScriptedSeconds; }

}  // namespace

void StartTheDrawsAgain() {
    RestoreRandomGeneratorState(1);
    ScriptedSeconds = 1'700'000'000;
    RandomSeedClock = ScriptedSeedClock;
}

void ShellScreenTest::SetUp() {
    CreateUserFolders();
    // Every road begins as the game does in a play folder of its own, whatever an
    // earlier road chose or saved: the options it reads there are none, so the
    // defaults (no RESUME on the main menu). Before the window opens, so that the
    // test's window stands, not the desktop-sized one the defaults name.
    ReadOptions();
    // No global pointer warp here: the windows of tests running side by side
    // overlap, and a warp would send them mouse motion in the middle of a click.
    ASSERT_TRUE(OpenTestWindow(640, 400));
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // The rest of what a run holds from one game to the next as it holds it at its
    // start: the pointer and the mouse cell in the top left corner, the flight
    // keys' guards empty.
    PutPointerInTheCorner();
    ClearKeys();
    SetMouseBounds(0, 0, 79, 49);
    MouseX = MouseY = 0;
    FireKeysArmed = false;
    std::fill(std::begin(FlightCommandDelay), std::end(FlightCommandDelay), 0);
    // Every test starts from the generator's state at program start, as when
    // it runs in a process of its own: the title stars, and whatever else is
    // drawn at random, fall where they fall then.
    StartTheDrawsAgain();
    ScatterTitleStars();
}

void ShellScreenTest::TearDown() {
    RandomSeedClock = CalendarSeconds;
    StopInputScript();
    StopMovieRecording();
    AskBeforeQuit = false;
    GameRunning = false;
    PendingLoadSlot = 0;
    CloseTestWindow();
}

std::vector<ScriptStepRecord> TypeLetters(const std::string& letters, std::function<bool()> ready) {
    std::vector<ScriptStepRecord> steps;
    for (char c : letters) {
        steps.push_back(TapKey(static_cast<SDL_Keycode>(c), ready));
        ready = {};
    }
    return steps;
}

std::vector<ScriptStepRecord> operator+(std::vector<ScriptStepRecord> a, const std::vector<ScriptStepRecord>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::function<bool()> AfterPolls(int polls) {
    return [polls, n = 0]() mutable { return ++n > polls; };
}

// The box of the player's health bar in the walking frame's bottom edge: a page or
// a box over the view covers it.
std::function<bool()> BaseLoopShows() {
    return Both(ScreenShows(47, "\xDA" + std::string(31, '\xC4') + "\xBF"), ScreenShows(49, "\xC1"));
}

std::function<bool()> WalkingViewShows() {
    return [base = BaseLoopShows()] {
        bool feet = ScreenRowText(49, 23, 23) == "\xC1" && ScreenRowText(49, 55, 55) == "\xC1";
        return base() || (PlayerOnFoot && !OnBase && feet);
    };
}

// The page is a filled box, so its texts show the fill between their words.
std::function<bool()> WelcomePageShows() { return Both(ScreenShows(4, "QUORVANE"), ScreenShows(46, "continue...")); }

// The game menu's frame around an item: its words between "─┤ " and " ├─".
std::function<bool()> GameMenuChose(const std::string& words) {
    return ScreenShows(words == "Continue Game" ? 22 : words == "Options" ? 24 : 26, "\xC4\xB4 " + words + " \xC3\xC4");
}

std::vector<ScriptStepRecord> QuitThroughGameMenu(std::function<bool()> ready) {
    // Flying, the menu opens on leaving the controls, on foot on Continue Game:
    // up to the top, then down to Quit Game.
    return {TapKey(SDLK_ESCAPE, std::move(ready)),
            TapKey(SDLK_UP, ScreenShows(26, "Quit Game")),
            TapKey(SDLK_UP),
            TapKey(SDLK_UP),
            TapKey(SDLK_DOWN, GameMenuChose("Continue Game")),
            TapKey(SDLK_DOWN, GameMenuChose("Options")),
            TapKey(SDLK_RETURN, GameMenuChose("Quit Game"))};
}

std::vector<ScriptStepRecord> NewPilotAlBo() {
    return std::vector<ScriptStepRecord>{ClickAt(39, 23, ScreenShows(27, "L O A D   G A M E"))} +
           TypeLetters("al", ScreenShows(20, "YOUR FIRST NAME:")) +
           std::vector<ScriptStepRecord>{TapKey(SDLK_RETURN, ScreenShows(20, "al"))} +
           TypeLetters("bo", ScreenShows(25, "YOUR LAST NAME:")) +
           std::vector<ScriptStepRecord>{TapKey(SDLK_RETURN, ScreenShows(25, "bo")),
                                         TapKey(SDLK_RETURN, ScreenShows(30, "YOUR GENDER:"))};
}

ScriptStepRecord CloseWelcomePage() { return TapKey(SDLK_SPACE, WelcomePageShows()); }

std::vector<ScriptStepRecord> RequestLandingOverTheRadio(std::function<bool()> ready) {
    auto listAnswered = std::make_shared<bool>(false);
    return {TapKey(SDLK_c, std::move(ready)),
            {"the base's menu (taken from the list first when there is one): its landing request",
             [listAnswered] {
                 if (ScreenShows(23, "Requesting automatic landing.")()) return true;
                 if (ContactList.size() > 1 && ListLines[1] == ContactList[0].Name && !*listAnswered) {
                     *listAnswered = true;
                     SDL_Event down = KeyDownEvent(SDLK_RETURN), up = KeyUpEvent(SDLK_RETURN);
                     SDL_PushEvent(&down);
                     SDL_PushEvent(&up);
                 }
                 return false;
             },
             {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}}};
}

uint8_t HeadingToBase4() {
    for (int b = 1; b <= BaseCount; b++)
        if (Bases[b].BaseNumber == 4) return HeadingTowards(PlayerSpaceX, PlayerSpaceY, Bases[b].X, Bases[b].Y);
    return 0;
}

namespace {

constexpr SDL_Keycode WalkKeys[4] = {SDLK_UP, SDLK_RIGHT, SDLK_DOWN, SDLK_LEFT};
constexpr int StepX[4] = {0, 1, 0, -1};
constexpr int StepY[4] = {-1, 0, 1, 0};

bool Passable(int x, int y) {
    if (!IsOnWalkingMap(x, y)) return false;
    const BaseFieldRecord& cell = WalkingMap[x][y];
    bool free = cell.Occupant == 255 || (x == PlayerX && y == PlayerY);
    return (cell.Walkable || cell.IsDoor) && free;
}

// A console's cell, not the ships on show nor the counters of its room; or,
// asked for, a counter's cell of the kind.
bool IsConsole(int x, int y, char kind, bool counter) {
    if (!IsOnWalkingMap(x, y)) return false;
    const BaseFieldRecord& cell = WalkingMap[x][y];
    if (cell.Kind != kind || cell.Walkable) return false;
    return counter ? IsDoubleLineGlyph(cell.Glyph) : cell.Glyph == ConsoleGlyph;
}

}  // namespace

void ConsoleWalk::Plan() {
    std::array<std::array<int, WalkingMapHeight + 2>, WalkingMapWidth + 2> first{};
    for (auto& column : first) column.fill(-2);
    std::queue<std::pair<int, int>> open;
    first[PlayerX][PlayerY] = -1;
    open.push({PlayerX, PlayerY});
    Next = -1;
    Beside = false;
    while (!open.empty()) {
        auto [x, y] = open.front();
        open.pop();
        for (int d = 0; d < 4; d++) {
            int cx = x + StepX[d], cy = y + StepY[d];
            if (Wanted ? IsOnWalkingMap(cx, cy) && Wanted(cx, cy) : IsConsole(cx, cy, Kind, Counter)) {
                Next = first[x][y];
                Beside = Next == -1;
                Bump = d;
                return;
            }
        }
        for (int d = 0; d < 4; d++) {
            int nx = x + StepX[d], ny = y + StepY[d];
            if (!Passable(nx, ny) || first[nx][ny] != -2) continue;
            first[nx][ny] = first[x][y] == -1 ? d : first[x][y];
            open.push({nx, ny});
        }
    }
}

void ConsoleWalk::Hold(SDL_Keycode key) {
    if (Held == key) return;
    SDL_Event e;
    if (Held != 0) e = KeyUpEvent(Held), SDL_PushEvent(&e);
    if (key != 0) e = KeyDownEvent(key), SDL_PushEvent(&e);
    Held = key;
}

ScriptStepRecord WalkToConsole(ConsoleWalk& walk, std::function<void()> arrived) {
    return {std::string("walk to a console ") + walk.Kind, [&walk, arrived] {
                if (!WalkingViewShows()()) return false;
                walk.Plan();
                // Someone standing still in a doorway can shut the console's room; the walk
                // is not what these games check, so the player then steps in beside it.
                ApproachRecord a;
                if (walk.Next < 0 && !walk.Beside &&
                    FindApproach([&walk](int x, int y) { return IsConsole(x, y, walk.Kind, walk.Counter); }, a)) {
                    PutPlayerAt(a.X, a.Y);
                    walk.Plan();
                }
                walk.Hold(walk.Beside || walk.Next < 0 ? 0 : WalkKeys[walk.Next]);
                if (walk.Beside && arrived) arrived();
                return walk.Beside;
            }, {}};
}

ScriptStepRecord BumpTheConsole(ConsoleWalk& walk) {
    return {"bump the console", [&walk] {
                if (!WalkingViewShows()()) return false;
                walk.Hold(WalkKeys[walk.Bump]);
                return true;
            }, {}};
}

std::vector<ScriptStepRecord> AnswerTalkYes(ConsoleWalk& walk, const std::string& role) {
    return {{"Yes, talk to " + role, [&walk, role] {
                 if (ScreenRowText(21).find("Talk to " + role + "?") == std::string::npos) return false;
                 walk.Hold(0);
                 return true;
             }, {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}}};
}

std::vector<ScriptStepRecord> AnswerYes(ConsoleWalk& walk) {
    return {{"Yes", [&walk] {
                 if (!ScreenShows(21, "Use computer terminal?")()) return false;
                 walk.Hold(0);
                 return true;
             }, {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}}};
}

namespace {

// One poll of a walk: the arrow toward its goal held, or the one into it once beside it.
void WalkOn(ConsoleWalk& walk) {
    walk.Plan();
    walk.Hold(walk.Beside ? WalkKeys[walk.Bump] : walk.Next < 0 ? 0 : WalkKeys[walk.Next]);
}

}  // namespace

ScriptStepRecord WalkIntoAndAnswer(ConsoleWalk& walk, const std::string& question, SDL_Keycode answer) {
    return {"walk into it till asked: " + question, [&walk, question] {
                if (ScreenShows(21, question)()) {
                    walk.Hold(0);
                    return true;
                }
                if (WalkingViewShows()()) WalkOn(walk);
                return false;
            }, {KeyDownEvent(answer), KeyUpEvent(answer)}};
}

ScriptStepRecord TakeTheControlsAboard() {
    static ConsoleWalk walk{'B'};
    return {"aboard: walk to the pilot's console and take the controls", [] {
                if (!PlayerOnFoot || !OnBase) {
                    walk = ConsoleWalk{'B'};
                    return false;
                }
                if (ScreenShows(21, "Use ship controls?")()) {
                    walk.Hold(0);
                    return true;
                }
                if (!BaseLoopShows()()) return false;
                walk.Plan();
                ApproachRecord a;
                if (walk.Next < 0 && !walk.Beside &&
                    FindApproach([](int x, int y) { return IsConsole(x, y, 'B', false); }, a))
                    PutPlayerAt(a.X, a.Y);
                WalkOn(walk);
                return false;
            }, {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}};
}

bool OnThePilotsChair(int x0, int y0) {
    int x = x0 + (PilotAtFirstConsole ? PilotConsoleX : SecondPilotConsoleX);
    int y = y0 + (PilotAtFirstConsole ? PilotConsoleY : SecondPilotConsoleY) + 1;
    return PlayerX == x && PlayerY == y;
}

namespace {

struct WayRecord {
    int Dx, Dy;  // from the thing to the cell the player stands on
    SDL_Keycode Key;
};
constexpr WayRecord StraightWays[] = {{0, 1, SDLK_UP}, {0, -1, SDLK_DOWN}, {1, 0, SDLK_LEFT}, {-1, 0, SDLK_RIGHT}};
// Home, Page Up, Page Down and End step the player diagonally.
constexpr WayRecord DiagonalWays[] = {{1, 1, SDLK_HOME}, {-1, 1, SDLK_PAGEUP}, {-1, -1, SDLK_PAGEDOWN}, {1, -1, SDLK_END}};

template <std::size_t N>
bool FindApproachBy(const std::function<bool(int, int)>& wanted, const WayRecord (&ways)[N], ApproachRecord& a) {
    for (int x = 2; x < WalkingMapWidth; x++)
        for (int y = 2; y < WalkingMapHeight; y++) {
            if (!wanted(x, y)) continue;
            for (const WayRecord& w : ways) {
                int px = x + w.Dx, py = y + w.Dy;
                if (TileEnterable(px, py) && WalkingMap[px][py].Kind != 'X') {
                    a = {px, py, w.Key};
                    return true;
                }
            }
        }
    return false;
}

}  // namespace

bool FindApproach(const std::function<bool(int, int)>& wanted, ApproachRecord& a) {
    // A thing hemmed in on its four sides (a seat at the bar between two others)
    // is reached across a corner.
    return FindApproachBy(wanted, StraightWays, a) || FindApproachBy(wanted, DiagonalWays, a);
}

void PutPlayerAt(int x, int y) {
    if (WalkingMap[PlayerX][PlayerY].Occupant == 0) WalkingMap[PlayerX][PlayerY].Occupant = 255;
    PlayerX = Characters[0].X = static_cast<uint8_t>(x);
    PlayerY = Characters[0].Y = static_cast<uint8_t>(y);
    WalkingMap[x][y].Occupant = 0;
    ViewOriginX = static_cast<int16_t>(std::clamp(x - 40, -3, 13));
    ViewOriginY = static_cast<int16_t>(std::clamp(y - 25, -3, 39));
}

std::vector<ScriptStepRecord> WalkInto(const std::string& what, std::function<bool(int, int)> wanted, int row,
                                       const std::string& question, bool& found, SDL_Keycode answer) {
    ScriptStepRecord put{"beside " + what,
                         [=, &found] {
                             if (!WalkingViewShows()()) return false;
                             ApproachRecord a;
                             found = FindApproach(wanted, a);
                             if (!found) return true;
                             PutPlayerAt(a.X, a.Y);
                             SDL_Event down = KeyDownEvent(a.Key);
                             SDL_PushEvent(&down);
                             return true;
                         },
                         {}};
    // The generator is seeded as the answer goes in: what follows comes out alike at every run.
    ScriptStepRecord asked{"asked at " + what,
                           [row, question] {
                               if (!ScreenShows(row, question)()) return false;
                               SeedRandom(37);
                               return true;
                           },
                           {KeyUpEvent(SDLK_UP), KeyUpEvent(SDLK_DOWN), KeyUpEvent(SDLK_LEFT), KeyUpEvent(SDLK_RIGHT),
                            KeyUpEvent(SDLK_HOME), KeyUpEvent(SDLK_PAGEUP), KeyUpEvent(SDLK_PAGEDOWN), KeyUpEvent(SDLK_END),
                            KeyDownEvent(answer), KeyUpEvent(answer)}};
    return {put, asked};
}

std::vector<ScriptStepRecord> LeaveTheShipOnThePad(bool& found) {
    auto airlock = [](int x, int y) {
        const BaseFieldRecord& cell = WalkingMap[x][y];
        return PlayerOnFoot && OnBase && IsDoubleLineGlyph(cell.Glyph) && cell.Colour == 15;
    };
    return WalkInto("the airlock", airlock, 21, "Leave your ship?", found) +
           std::vector<ScriptStepRecord>{{"out on the base", [] { return !PlayerOnFoot && OnBase && BaseLoopShows()(); }, {}}};
}

std::function<bool()> ScreenHolds(const std::string& text) {
    return [text] {
        for (int row = 0; row < 50; row++)
            if (ScreenRowText(row).find(text) != std::string::npos) return true;
        return false;
    };
}

std::function<bool()> AnyOf(int row, std::vector<std::string> texts) {
    return [row, texts] {
        std::string shown = ScreenRowText(row);
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return shown.find(t) != std::string::npos; });
    };
}

namespace {

std::string BoxText(int row) {
    std::string shown;
    for (int r = row; r <= row + 8; r += 2) {
        std::string line = ScreenRowText(r, 3, 76);
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty()) shown += (shown.empty() ? "" : " ") + line;
    }
    return shown;
}

}  // namespace

std::function<bool()> BoxHolds(int row, const std::string& text) { return BoxHoldsOneOf(row, {text}); }

std::function<bool()> BoxHoldsOneOf(int row, std::vector<std::string> texts) {
    return [row, texts] {
        std::string shown = BoxText(row);
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return shown.find(t) != std::string::npos; });
    };
}

bool PromptShown() { return ScreenRowText(43, 37, 42) == "Reject" && ScreenRowText(41, 37, 42) == "Accept"; }
bool AcceptChosen() { return ScreenBuffer[37][41].Colour == 15; }

std::function<bool()> CombatFrameShows(int used) {
    return [used] {
        return ScreenShows(1, "TIME USED " + std::to_string(used))() && ScreenBuffer[0][20].Glyph == 186;
    };
}

std::function<bool()> Settled(std::function<bool()> condition) {
    auto held = std::make_shared<int>(0);
    return [condition, held] {
        *held = condition() ? *held + 1 : 0;
        return *held >= 2;
    };
}

namespace {

bool IsOpenPair(int x, int y) {
    for (int dx = -1; dx <= 2; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if (!TileEnterable(x + dx, y + dy) || WalkingMap[x + dx][y + dy].Kind == 'X' ||
                WalkingMap[x + dx][y + dy].Occupant != NoOccupant)
                return false;
    return true;
}

// How far the pair at (x, y) lies from anybody on the base but the player and
// `except`: those who can see either cell of it count first, then the nearest cell.
int Seclusion(int x, int y, uint8_t except) {
    int seen = 0, nearest = 1000;
    for (uint8_t i = 1; i < CharacterCount; i++) {
        const CharacterRecord& c = Characters[i];
        if (i == except || !c.Present || c.Dead || !IsCharacterHere(i)) continue;
        seen += CanSee(x, y, c.X, c.Y) || CanSee(x + 1, y, c.X, c.Y) ? 1 : 0;
        for (int dx = 0; dx <= 1; dx++)
            nearest = std::min(nearest, static_cast<int>(CellDistance(static_cast<uint16_t>(x + dx), c.X,
                                                                      static_cast<uint16_t>(y), c.Y)));
    }
    return std::min(nearest, 999) - 1000 * seen;
}

}  // namespace

bool FindOpenPair(int& x, int& y) {
    for (x = 12; x <= 76; x++)
        for (y = 12; y <= 72; y++)
            if (IsOpenPair(x, y)) return true;
    return false;
}

bool FindOpenPairAwayFromPeople(uint8_t except, int& x, int& y) {
    bool found = false;
    int best = 0;
    for (int cx = 12; cx <= 76; cx++)
        for (int cy = 12; cy <= 72; cy++) {
            if (!IsOpenPair(cx, cy)) continue;
            int d = Seclusion(cx, cy, except);
            if (!found || d > best) found = true, best = d, x = cx, y = cy;
        }
    return found;
}

uint8_t PlaceCharacterAt(uint8_t i, int x, int y) {
    CharacterRecord& c = Characters[i];
    if (IsOnWalkingMap(c.X, c.Y) && WalkingMap[c.X][c.Y].Occupant == i) WalkingMap[c.X][c.Y].Occupant = NoOccupant;
    c.X = static_cast<uint8_t>(x);
    c.Y = static_cast<uint8_t>(y);
    c.ShipIndex = OnTheBase;
    c.State = c.State2 = 0;
    c.Stance = WalkingStance;
    c.InCombat = false;
    WalkingMap[x][y].Occupant = i;
    return i;
}

void PutShipAt(uint16_t x, uint16_t y) {
    PlayerSpaceX = x;
    PlayerSpaceY = y;
    FighterRecord& ship = Fighters[0];
    MoveInProximityGrid(0, true, x, y, ship.GridX, ship.GridY);
    ship.X = x;
    ship.Y = y;
    ship.Speed = ship.SetSpeed = 0;
    CentreViewOnPlayer();
}

ScriptStepRecord ListenToTheQuestion(int heRow, std::function<bool()> question, std::function<void()> eachPoll) {
    struct Pages {
        std::string Shown;
        int Polls = 0;
    };
    auto pages = std::make_shared<Pages>();
    return {"the talk, page by page; the question: Up",
            [pages, heRow, question, eachPoll] {
                if (eachPoll) eachPoll();
                if (PromptShown()) return !question || question();
                std::string shown = ScreenRowText(heRow) + ScreenRowText(heRow + 8);
                pages->Polls = shown == pages->Shown ? pages->Polls + 1 : 0;
                pages->Shown = shown;
                if (pages->Polls == 40) {
                    SDL_Event down = KeyDownEvent(SDLK_RETURN), up = KeyUpEvent(SDLK_RETURN);
                    SDL_PushEvent(&down);
                    SDL_PushEvent(&up);
                }
                return false;
            },
            {KeyDownEvent(SDLK_UP), KeyUpEvent(SDLK_UP)}};
}

void StandBesideThePlayer(uint8_t i) {
    CharacterRecord& c = Characters[i];
    if (IsOnWalkingMap(c.X, c.Y) && WalkingMap[c.X][c.Y].Occupant == i) WalkingMap[c.X][c.Y].Occupant = NoOccupant;
    c.X = static_cast<uint8_t>(PlayerX + 1);
    c.Y = PlayerY;
    WalkingMap[c.X][c.Y].Occupant = i;
    c.State = c.State2 = 0;
    c.Speed = c.Strength = 0;  // he neither dodges nor blocks
}

PlaceRecord OtherBaseOf(uint8_t system, uint8_t notThis) {
    for (uint8_t v = 1; v <= MaxNavPoints; v++) {
        LookUpUniverse(system, v);
        if (UniverseBaseNumber != 0 && UniverseBaseNumber != notThis) return {v, UniverseBaseNumber};
    }
    return {};
}

void PostTheDelivery(uint8_t system, const PlaceRecord& to, uint8_t commodity, int32_t pay, int32_t units) {
    for (MissionRecord2& offer : MerchantOffers) {
        if (offer.Kind == NoMissionKind) continue;
        for (auto& p : offer.Params) p = 0;
        offer.Kind = DeliveryKind;
        offer.Params[1] = system;
        offer.Params[2] = to.Nav;
        offer.Params[3] = commodity;
        offer.Amounts[1] = pay;
        offer.Amounts[2] = units;
        offer.TextVariant = 1;
        offer.Deadline = "2671.030.00";
    }
}
