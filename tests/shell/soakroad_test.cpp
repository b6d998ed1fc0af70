// A long session of the whole game, played through the real keys and mouse: a
// new pilot on Basin trades at the exchange, joins the Merchants' Guild and
// takes a delivery, starts the sample quest "Grathuun Hunt", launches, docks
// with a hunted man's disabled fighter and talks to him, shoots the raider
// down at nav point 3, lands at another base of Loye where the delivery pays,
// takes a fixer's job in the bar and fights a patron by hand, flies home to
// Basin where the quest ends, and jumps to Adavene to board the casino ship.
// On the bases on the way the game is saved and loaded again, and after every
// load the saved game's tables are what they were when it was saved.
//
// Each step waits for what the screen or the tables show, so the road is
// fixed in polls, not in time: seeded at the start, it ends the same on any
// machine. A step that fails stops the road and writes the screen and the
// state into soakroad/ beside the test program. `make soak` plays the road again
// and again, each lap a new run of the program (scripts/soak.sh), and each lap
// must end where the first ended (QV_SOAK_FIRST_END names the file that says where).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "casino/casinoship.h"
#include "handheld/savegame.h"
#include "inputscript.h"
#include "gamestatedigest.h"
#include "onfoot/basemap.h"
#include "onfoot/characterlinks.h"
#include "onfoot/combat.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/population.h"
#include "platform/folders.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "quests/questengine.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "space/flightstate.h"
#include "space/proximitygrid.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "space/spawners.h"
#include "testenv.h"
#include "trade/market.h"
#include "trade/terminalstate.h"
#include "world/bases.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/loophooks.h"
#include "world/savedgame.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/records.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace fs = std::filesystem;

namespace {

using SoakRoad = ShellScreenTest;

constexpr uint8_t Loye = 2, Basin = 4;
constexpr uint8_t Grain = 1, Iron = 9;
constexpr int32_t DeliveryPay = 1200, DeliveryUnits = 10;
constexpr int HeRow = 3, PlayerRow = 38;
// Polls a step may wait before the road counts it failed; the input script's
// own limit lies beyond it, so the road writes its report first.
constexpr int StepPollLimit = 6000;

// ---------------------------------------------------------------------------
// What the road keeps: the state written at the last save, the counts, and
// where a failure is reported.

struct RoadRecord {
    fs::path ReportFolder;
    std::string SavedState;  // the state digest as the last save wrote the game, its shields as a load fills them
    std::string LoadedState;  // the digest as the last load left the game, before a frame ran
    std::string SavedName;
    int Saves = 0, Loads = 0;
    std::string Step;  // the step waited for
    std::string ResidentAfterLoads;  // in a soak, the memory in use after each load
};
RoadRecord Road;

// A lap of `make soak`: the file that holds the first lap's end, or null when the
// road is not soaked. The first lap writes it, every later lap (a new program)
// must end as it says.
const char* SoakEndFile() {
    const char* file = std::getenv("QV_SOAK_FIRST_END");
    return file && *file ? file : nullptr;
}

// A figure of the process's memory as the kernel counts it ("VmRSS:" now,
// "VmHWM:" at its peak), as /proc writes it.
std::string MemoryFigure(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(name, 0) == 0) {
            std::size_t start = line.find_first_not_of(" \t", name.size());
            return start == std::string::npos ? "" : line.substr(start);
        }
    return "";
}

// Every table the saved game holds, field by field.
std::string SavedState() { return WriteStateDigest(); }

std::string ScreenText() {
    std::string text;
    for (int row = 0; row < 50; row++) text += (row < 10 ? " " : "") + std::to_string(row) + "|" + ScreenRowText(row) + "|\n";
    return text;
}

// Where two digests part, with the table, entry and field; empty when they agree.
std::string FirstDifference(const std::string& saved, const std::string& loaded) {
    return DigestDifferenceText(CompareStateDigests(saved, loaded));
}

// Stops the road: the screen, the state now and the state last saved go into
// the report folder, the reason to standard error, and the program ends.
[[noreturn]] void StopTheRoad(const std::string& why) {
    std::error_code ec;
    fs::create_directories(Road.ReportFolder, ec);
    std::ofstream(Road.ReportFolder / "screen.txt") << "step: " << Road.Step << "\n" << why << "\n" << ScreenText();
    std::ofstream(Road.ReportFolder / "state.txt") << SavedState();
    std::ofstream(Road.ReportFolder / "saved-state.txt") << Road.SavedState;
    std::ofstream(Road.ReportFolder / "loaded-state.txt") << Road.LoadedState;
    std::fprintf(stderr, "The road stopped at \"%s\": %s\n%s(screen and state in %s)\n", Road.Step.c_str(), why.c_str(),
                 ScreenText().c_str(), Road.ReportFolder.string().c_str());
    std::fflush(stderr);
    std::_Exit(3);
}

// Every step of the road counts its polls: one that never becomes ready stops
// the road with its report.
std::vector<ScriptStepRecord> Guarded(std::vector<ScriptStepRecord> steps) {
    for (ScriptStepRecord& step : steps) {
        auto waited = std::make_shared<int>(0);
        std::function<bool()> ready = step.Ready;
        std::string name = step.Name;
        step.Ready = [ready, name, waited] {
            Road.Step = name;
            if (!ready || ready()) return true;
            if (++*waited > StepPollLimit) StopTheRoad("never ready");
            return false;
        };
    }
    return steps;
}

// A check of the tables once ready: a fault it names stops the road.
ScriptStepRecord Check(const std::string& name, std::function<bool()> ready, std::function<std::string()> fault,
                       std::vector<SDL_Event> events = {}) {
    return {name, [ready, fault] {
                if (ready && !ready()) return false;
                if (std::string f = fault(); !f.empty()) StopTheRoad(f);
                return true;
            }, std::move(events)};
}

std::string Expect(const std::string& what, const std::string& want, const std::string& got) {
    return want == got ? "" : what + ": wanted " + want + ", found " + got + "; ";
}
std::string Expect(const std::string& what, double want, double got) {
    if (want == got) return "";
    std::ostringstream out;
    out << what << ": wanted " << want << ", found " << got << "; ";
    return out.str();
}

// ---------------------------------------------------------------------------
// Saving and loading on the handheld.

std::vector<ScriptStepRecord> OpenTheHandheld(std::function<bool()> ready) {
    return {{"c for the handheld", std::move(ready), {KeyDownEvent(SDLK_c)}},
            {"c let go", ScreenShows(47, "PWR"), {KeyUpEvent(SDLK_c)}}};
}

int SlotRow(int slot) { return 3 * slot + 9; }

// Saves into slot 1..10 under the name, on a base, from the walking view; the
// state is taken as the handheld says the game is saved.
std::vector<ScriptStepRecord> SaveGameAs(int slot, const std::string& name) {
    std::vector<ScriptStepRecord> erase;
    // A slot used before offers its old name to be edited: it goes first.
    erase.push_back({"the old name erased", AfterPolls(3), {}});
    for (int i = 0; i < SaveNameLongest + 1; i++) erase.push_back(TapKey(SDLK_BACKSPACE));
    return OpenTheHandheld(BaseLoopShows()) +
           std::vector<ScriptStepRecord>{ClickAt(56, 7),
                                         ClickAt(20, SlotRow(slot), ScreenShows(8, "SELECT A SAVED GAME SLOT"))} +
           erase + TypeLetters(name) +
           std::vector<ScriptStepRecord>{
               TapKey(SDLK_RETURN, ScreenShows(SlotRow(slot), name)),
               {"saved as " + name,
                [name] {
                    if (!ScreenShows(8, "GAME SAVED")()) return false;
                    // As the load will put it back: the ship's shields refilled.
                    Road.SavedState = WriteStateDigestAsLoaded();
                    Road.SavedName = name;
                    Road.Saves++;
                    return true;
                },
                {KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}}};
}

// The load's digest is taken as soon as the saved game is in the tables,
// before the first frame after it lets the people of the base choose anew.
bool (*GameApplyStagedGame)(const SavedGameRecord&, const LoadedFilesRecord&) = nullptr;
bool ApplyAndTakeDigest(const SavedGameRecord& game, const LoadedFilesRecord& loaded) {
    bool applied = GameApplyStagedGame(game, loaded);
    Road.LoadedState = SavedState();
    return applied;
}
struct LoadWatch {
    LoadWatch() {
        GameApplyStagedGame = LoopHooks.ApplyStagedGame;
        LoopHooks.ApplyStagedGame = ApplyAndTakeDigest;
    }
    ~LoadWatch() { LoopHooks.ApplyStagedGame = GameApplyStagedGame; }
};

// Back in the walking view after a load: the tables are those saved.
ScriptStepRecord LoadedAsSaved(const std::string& how) {
    return Check("loaded " + how + ": as saved",
                 [] {
                     return BaseLoopShows()() && PendingLoadSlot == 0 && SaveName == Road.SavedName &&
                            !Road.LoadedState.empty();
                 },
                 [] {
                     Road.Loads++;
                     if (SoakEndFile()) Road.ResidentAfterLoads += " " + MemoryFigure("VmRSS:");
                     std::string d = FirstDifference(Road.SavedState, Road.LoadedState);
                     Road.LoadedState.clear();
                     return d.empty() ? "" : "the loaded game differs from the saved one at " + d;
                 });
}

// Loads slot 1..10 from the handheld's LOAD page.
std::vector<ScriptStepRecord> LoadGameFrom(int slot) {
    return OpenTheHandheld(BaseLoopShows()) +
           std::vector<ScriptStepRecord>{ClickAt(68, 7),
                                         MoveMouseTo(20, SlotRow(slot), ScreenShows(8, "SELECT GAME TO LOAD")),
                                         ClickAt(20, SlotRow(slot), ScreenShows(22, "al bo")),
                                         LoadedAsSaved("from slot " + std::to_string(slot))};
}

std::vector<ScriptStepRecord> SaveAndLoad(int slot, const std::string& name) {
    return SaveGameAs(slot, name) + LoadGameFrom(slot);
}

// ---------------------------------------------------------------------------
// Flight.

bool InFlight() { return !OnBase && GameRunning && SpaceViewActive && Fighters[0].Active && !PlayerOnFoot; }

// The ship put where a flight would have brought it, at rest: the view and the
// grid follow. (The flying itself is the flight tests' own.)
void PutShipAt(uint16_t x, uint16_t y) {
    FighterRecord& ship = Fighters[0];
    PlayerSpaceX = ship.X = x;
    PlayerSpaceY = ship.Y = y;
    MoveInProximityGrid(0, true, x, y, ship.GridX, ship.GridY);
    ship.Speed = ship.SetSpeed = 0;
    ship.MoveCounter = 0;
    ThrottleSetting = 0;
    CentreViewOnPlayer();
}

// At rest beside a ship he targets.
void StopBeside(uint16_t x, uint16_t y, uint16_t target, bool targetIsFighter) {
    PutShipAt(x, y);
    Fighters[0].Target = target;
    Fighters[0].TargetIsFighter = targetIsFighter;
}

// The Bases slot of base number n in the current system; 0 none.
int BaseSlot(uint8_t number) {
    for (int b = 1; b <= BaseCount; b++)
        if (Bases[b].Exists && Bases[b].BaseNumber == number) return b;
    return 0;
}

// Walks into his ship on its strip and takes the controls: launched.
std::vector<ScriptStepRecord> BoardAndLaunch(bool& found) {
    return WalkInto("the ship",
                    [](int x, int y) {
                        const LandingStripRecord& strip = LandingStrips[PlayerLandingStrip];
                        return x == strip.X && y == strip.Y;
                    },
                    21, "Enter your ship?", found) +
           std::vector<ScriptStepRecord>{TakeTheControlsAboard(), {"in flight", InFlight, {}}};
}

// The notice of a mission's end: Space once it shows.
ScriptStepRecord AnswerNotice(const std::string& text) {
    return {"the notice " + text + ": Space", ScreenHolds(text), {KeyDownEvent(SDLK_SPACE), KeyUpEvent(SDLK_SPACE)}};
}

// ---------------------------------------------------------------------------
// The road, part by part. What a part learns on the way it keeps in the lap.

struct LapRecord {
    PlaceRecord Destination;
    double Credits = 0;
    uint16_t Hunted = NoShip;
    uint8_t HuntedPilot = NoCharacter;
    uint16_t Raider = NoShip;
    uint8_t FixerOffer = 0;
    uint8_t Fixer = NoCharacter;
    uint8_t Patron = NoCharacter;
    int MissionsHeld = 0;
    bool Found = false;
    ConsoleWalk Exchange{'C'}, Merchants{'F'}, Master{'F', true}, ToPilot{'B'}, BackToControls{'B'}, ToTable{'B'};
};

int MissionsHeld() {
    int n = 0;
    for (const PlayerMissionRecord& m : PlayerMissions) n += m.Kind != NoMissionKind ? 1 : 0;
    return n;
}

// A new game on Basin, the pilot's savings behind him; saved and loaded at once.
std::vector<ScriptStepRecord> NewGameOnBasin(LapRecord& lap) {
    return NewPilotAlBo() +
           std::vector<ScriptStepRecord>{
               CloseWelcomePage(),
               Check("on Basin with savings", BaseLoopShows(),
                     [&lap] {
                         PlayerCredits = 25000;
                         lap.Destination = OtherBaseOf(Loye, Basin);
                         std::string f = Expect("the system", Loye, CurrentSystem) + Expect("the base", Basin, CurrentBase);
                         if (lap.Destination.Base == 0) f += "Loye has no second base";
                         return f;
                     })} +
           SaveAndLoad(1, "newpilot");
}

// Eleven units of grain bought at the exchange, one by key and ten by click.
std::vector<ScriptStepRecord> TradeAtTheExchange(LapRecord& lap) {
    return std::vector<ScriptStepRecord>{WalkToConsole(lap.Exchange,
                                                       [] {
                                                           SetBaseStock(Basin, Grain, 500);
                                                           SetBaseStock(Basin, Iron, 500);
                                                       }),
                                         BumpTheConsole(lap.Exchange)} +
           AnswerYes(lap.Exchange) +
           std::vector<ScriptStepRecord>{
               ClickAt(38, 30, ScreenShows(8, "PLACE PALM ON")),
               TapKey(SDLK_1, [&lap] {
                   lap.Credits = PlayerCredits;
                   return ScreenShows(8, "COMMODITY            AMOUNT")();
               }),
               ClickAt(55, 3, [] { return CargoUnits[Grain] == 1; }),  // BUY 10
               Check("eleven units held, paid for", [] { return CargoUnits[Grain] == 11; },
                     [&lap] {
                         return PlayerCredits < lap.Credits ? "" : std::string("the grain cost nothing");
                     },
                     {KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}),
           } +
           SaveAndLoad(2, "grain");
}

// He joins the Merchants' Guild at its master's counter and takes a delivery
// at its thumb scanner.
std::vector<ScriptStepRecord> JoinTheGuildAndTakeADelivery(LapRecord& lap) {
    return std::vector<ScriptStepRecord>{WalkToConsole(lap.Master), BumpTheConsole(lap.Master)} +
           AnswerTalkYes(lap.Master, "Guild Master") +
           std::vector<ScriptStepRecord>{
               TapKey(SDLK_UP, PromptShown), TapKey(SDLK_RETURN, AcceptChosen),
               TapKey(SDLK_RETURN, BoxHolds(PlayerRow, "Sure, why not? Sign me up!")),
               TapKey(SDLK_RETURN, BoxHolds(HeRow, "You'll be glad you did.")),
               WalkToConsole(lap.Merchants, [&lap] { PostTheDelivery(Loye, lap.Destination, Grain, DeliveryPay, DeliveryUnits); }),
               BumpTheConsole(lap.Merchants)} +
           AnswerYes(lap.Merchants) +
           std::vector<ScriptStepRecord>{
               ClickAt(39, 26, ScreenShows(16, "PRESS THUMB AGAINST")),
               ClickAt(30, 13, Both(ScreenShows(4, "Welcome, AL BO!"), [] { return TerminalPage == 3 && TerminalRowCount > 0; })),
               ClickAt(35, 46, Both(ScreenShows(13, "MISSION 1"), [] { return TerminalPage == 4; })),
               Check("a member with the delivery", [] { return PlayerMissions[1].Kind == DeliveryKind; },
                     [] { return MerchantsGuildMember ? "" : std::string("not a member of the Merchants' Guild"); },
                     {KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)})} +
           SaveAndLoad(3, "merchant");
}

QuestVariableRecord* QuestVariable(const std::string& name) {
    for (QuestVariableRecord& v : QuestVariables)
        if (v.Name == name) return &v;
    return nullptr;
}

int32_t QuestValue(const std::string& name) {
    const QuestVariableRecord* v = QuestVariable(name);
    return v ? v->Value : -1;
}

bool QuestMissionHeld(const std::string& name) {
    for (const QuestMissionRecord& m : QuestMissions)
        if (m.Name == name) return true;
    return false;
}

bool QuestObjectiveDone(const std::string& mission, int objective) {
    for (const QuestMissionRecord& m : QuestMissions)
        if (m.Name == mission && m.ObjectiveDone.Holds(objective)) return m.ObjectiveDone[objective];
    return false;
}

// The sample quest started from the QUESTS screen: its picture, then its
// briefing; a unit of iron bought for the haulers raises the bounty.
std::vector<ScriptStepRecord> StartTheQuest(LapRecord& lap) {
    auto polls = std::make_shared<int>(0);
    return std::vector<ScriptStepRecord>{
               TapKey(SDLK_q, BaseLoopShows()),
               ClickAt(8, 16, Both(ScreenShows(16, "Quorvane Team"), ScreenShows(14, "Title"))),  // Grathuun Hunt
               TapKey(SDLK_SPACE, ScreenShows(23, "will now be loaded.")),
               {"the quest's picture, Space till the base shows",
                [polls] {
                    if (BaseLoopShows()() && QuestRunning) return true;
                    if (++*polls % 50 == 0) {
                        SDL_Event down = KeyDownEvent(SDLK_SPACE), up = KeyUpEvent(SDLK_SPACE);
                        SDL_PushEvent(&down);
                        SDL_PushEvent(&up);
                    }
                    return false;
                },
                {}},
               Check("the briefing", BaseLoopShows(),
                     [] {
                         return Expect("the quest", "ghunt", CurrentQuestName) +
                                Expect("the bounty", 5000, QuestValue("BOUNTY")) +
                                (QuestMissionHeld("HUNT FOR SKARRASH") ? "" : "no hunt for Skarrash");
                     }),
               WalkToConsole(lap.Exchange),
               BumpTheConsole(lap.Exchange)} +
           AnswerYes(lap.Exchange) +
           std::vector<ScriptStepRecord>{ClickAt(38, 30, ScreenShows(8, "PLACE PALM ON"))} +
           std::vector<ScriptStepRecord>{
               // Iron's row, ninth on the list, then BUY 1.
               ClickAt(30, 8 + 2 * Iron, ScreenShows(8, "COMMODITY            AMOUNT")),
               ClickAt(50, 3, [] { return TerminalSelection == Iron; }),
               Check("iron bought: the bounty raised", [] { return CargoUnits[Iron] == 1; },
                     [] { return Expect("the bounty", 5500, QuestValue("BOUNTY")); },
                     {KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)})} +
           SaveAndLoad(4, "thehunt");
}

// Aboard his ship on the pad, saved and loaded there; then the take-off, which
// moves the quest to the hunt.
std::vector<ScriptStepRecord> LaunchFromBasin(LapRecord& lap) {
    return WalkInto("the ship",
                    [](int x, int y) {
                        const LandingStripRecord& strip = LandingStrips[PlayerLandingStrip];
                        return x == strip.X && y == strip.Y;
                    },
                    21, "Enter your ship?", lap.Found) +
           std::vector<ScriptStepRecord>{Check("aboard on the pad", [] { return BaseLoopShows()() && PlayerOnFoot; },
                                               [&lap] { return lap.Found ? "" : std::string("no ship on its strip"); })} +
           SaveAndLoad(5, "aboard") +
           std::vector<ScriptStepRecord>{
               TakeTheControlsAboard(),
               Check("launched into the hunt", [n = 0]() mutable { return InFlight() && ++n > 20; },
                     [] { return QuestObjectiveDone("HUNT FOR SKARRASH", 1) ? "" : std::string("the launch objective not done"); })};
}

// The man he hunts, his fighter knocked out, beside him: docked, the tube
// walked, the pilot talked to, and the controls taken back.
std::vector<ScriptStepRecord> DockAndBoard(LapRecord& lap) {
    lap.ToPilot.Wanted = [&lap](int x, int y) {
        return lap.HuntedPilot != NoCharacter && WalkingMap[x][y].Occupant == lap.HuntedPilot;
    };
    lap.BackToControls.Wanted = [](int x, int y) {
        const BaseFieldRecord& cell = WalkingMap[x][y];
        return x > 43 && cell.Kind == 'B' && cell.Glyph == 22 && !cell.Walkable;
    };
    return {{"the hunted man's fighter disabled beside him",
             [&lap] {
                 if (!InFlight()) return false;
                 SeedRandom(5353);
                 PlayerMissionRecord hunt;
                 hunt.Kind = BountyAliveKind;
                 hunt.Name1 = "Tamsin/Hale/1";
                 hunt.Deadline = "2671.030.10";
                 hunt.Id = 778;
                 PlayerMissions[3] = hunt;
                 lap.Hunted = SpawnFighter(81, Fighters[0].X - 40, Fighters[0].Y, 0, 0, 0);
                 if (lap.Hunted == NoShip) StopTheRoad("no slot for the hunted man's fighter");
                 FighterRecord& f = Fighters[lap.Hunted];
                 f.MissionTag = 3;
                 f.Attitude = 0;
                 f.Speed = f.SetSpeed = 0;
                 f.Disabled = true;
                 f.DisabledTimer = 0;
                 StopBeside(static_cast<uint16_t>(f.X + 1), f.Y, lap.Hunted, true);
                 Fighters[0].Speed = 2;
                 return true;
             },
             {}},
            {"Dock with target?: Yes",
             [&lap] {
                 Fighters[lap.Hunted].Disabled = true;
                 Fighters[lap.Hunted].DisabledTimer = 0;
                 return ScreenShows(21, "Dock with target?")();
             },
             {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            Check("aboard, docked beside the craft", WalkingViewShows(),
                  [&lap] {
                      for (uint8_t i = 1; i < CharacterCount; i++)
                          if (Characters[i].Present && Characters[i].ShipIndex == lap.Hunted && Characters[i].MissionSlot == 3)
                              lap.HuntedPilot = i;
                      if (DockedBesideShip != lap.Hunted || !WalkedShipIsFighter) return std::string("not docked to him");
                      return lap.HuntedPilot == NoCharacter ? std::string("no pilot in the craft") : "";
                  }),
            WalkIntoAndAnswer(lap.ToPilot, "Talk to Tamsin Hale?"),
            {"his words: Enter",
             BoxHoldsOneOf(HeRow, {"capturing me!", "Let me go! Now!", "who you're messing with!", "cut you up!",
                                   "mistake you'll ever make!"}),
             {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            WalkIntoAndAnswer(lap.BackToControls, "Use ship controls?"),
            {"flying again, undocked", [] { return InFlight() && DockedBesideShip == 0; }, {}}};
}

// The raider of the quest in the current system; NoShip none.
uint16_t FindTheRaider() {
    for (uint16_t i = 1; i < FighterSlots; i++)
        if (Fighters[i].Active && Fighters[i].MissionTag == QuestShipTagBase + 1) return i;
    return NoShip;
}

// At nav point 3 the raider waits; the player keeps his nose on him and holds
// Space till he is dust (the haulers' guns have worn him down, and the
// player's own shields outlast the fight), which brings the quest home.
std::vector<ScriptStepRecord> FightTheRaider(LapRecord& lap) {
    return {{"to nav point 3",
             [] {
                 if (!InFlight()) return false;
                 PutShipAt(static_cast<uint16_t>(NavPoints[3].X + 4), NavPoints[3].Y);
                 return true;
             },
             {}},
            {"the raider in sight, worn down: Space held",
             [&lap] {
                 lap.Raider = FindTheRaider();
                 if (lap.Raider == NoShip || !QuestObjectiveDone("HUNT FOR SKARRASH", 2)) return false;
                 FighterRecord& r = Fighters[lap.Raider];
                 r.Shield.Fill(0);
                 r.Armour.Fill(1);
                 return true;
             },
             {KeyDownEvent(SDLK_SPACE)}},
            {"fire till he is dust",
             [&lap] {
                 if (!QuestMissionHeld("HUNT FOR SKARRASH") && QuestMissionHeld("COLLECT THE BOUNTY")) return true;
                 FighterRecord& p = Fighters[0];
                 p.Shield.Fill(p.MaxShield);
                 for (int side = 1; side <= 4; side++) p.Armour[side] = p.MaxArmour[side];
                 if (lap.Raider == NoShip || !Fighters[lap.Raider].Active) return false;
                 const FighterRecord& r = Fighters[lap.Raider];
                 int dx = r.X - p.X, dy = r.Y - p.Y;
                 if (dx * dx + dy * dy > 100) PutShipAt(static_cast<uint16_t>(r.X - 5), r.Y);
                 uint8_t aim = HeadingTowards(p.X, p.Y, r.X, r.Y);
                 if (aim != 0) p.Heading = p.Course = aim;
                 return false;
             },
             {KeyUpEvent(SDLK_SPACE)}},
            Check("the raider dust, the bounty to collect", AfterPolls(2),
                  [] { return Expect("shots on the raider above 0", true, QuestValue("SHOTS") > 0); })};
}

// At the other base of Loye: landed over the radio, the delivery paid.
std::vector<ScriptStepRecord> LandWithTheDelivery(LapRecord& lap) {
    return std::vector<ScriptStepRecord>{
               {"on to the other base",
                [&lap] {
                    if (!InFlight()) return false;
                    int b = BaseSlot(lap.Destination.Base);
                    if (b == 0) StopTheRoad("the other base is not in the system");
                    PutShipAt(static_cast<uint16_t>(Bases[b].X + 10), Bases[b].Y);
                    lap.Credits = PlayerCredits;
                    return NearbyBase() != 0;
                },
                {}}} +
           RequestLandingOverTheRadio(AfterPolls(5)) +
           std::vector<ScriptStepRecord>{
               AnswerNotice(" COMPLETED "),  // the delivery, listed after the quest's mission
               Check("landed, the delivery paid", BaseLoopShows(),
                     [&lap] {
                         return Expect("the base", lap.Destination.Base, CurrentBase) +
                                Expect("the pay", lap.Credits + DeliveryPay, PlayerCredits) +
                                Expect("grain left", 1, CargoUnits[Grain]) +
                                Expect("the delivery done", true, PlayerMissions[1].Completed);
                     })} +
           SaveAndLoad(6, "delivered");
}

// A fixer in the bar tells his job, and Accept makes it the player's. The fixer
// is sought in the tables: a giver of a job on the boards (not a passenger's) who
// sits where the player can reach him.
bool ReachableFixer(uint8_t i) {
    const CharacterRecord& c = Characters[i];
    ApproachRecord a;
    return c.Present && !c.Dead && IsCharacterHere(i) &&
           FindApproach([&c](int x, int y) { return x == c.X && y == c.Y; }, a);
}

uint8_t FindFixer() {
    for (uint8_t i = 1; i < CharacterCount; i++) {
        uint8_t k = FixerContactMission(i);
        if (k >= 1 && k <= FixerOfferSlots && FixerOffers[k].Kind != PassengerJobKind && ReachableFixer(i)) return i;
    }
    return NoCharacter;
}

std::vector<ScriptStepRecord> TakeAFixersJob(LapRecord& lap) {
    auto arrange = [&lap] {
        FixerReputation = 100;
        lap.MissionsHeld = MissionsHeld();
        lap.Fixer = FindFixer();
        lap.FixerOffer = lap.Fixer != NoCharacter ? FixerContactMission(lap.Fixer) : 0;
    };
    auto isGiver = [&lap](int x, int y) { return lap.Fixer != NoCharacter && WalkingMap[x][y].Occupant == lap.Fixer; };
    return LeaveTheShipOnThePad(lap.Found) + SaveAndLoad(10, "outside") +
           std::vector<ScriptStepRecord>{{"a fixer's job here",
                                          [arrange, &lap] {
                                              if (!BaseLoopShows()()) return false;
                                              arrange();
                                              if (lap.FixerOffer == 0) StopTheRoad("no fixer within reach in the bar");
                                              return true;
                                          },
                                          {}}} +
           WalkInto("the fixer", isGiver, 21, "Talk to ", lap.Found) +
           std::vector<ScriptStepRecord>{
               TapKey(SDLK_RETURN, BoxHoldsOneOf(PlayerRow, {"I'm looking for work. You offering any?",
                                                             "You here for the beer, or do you need a pilot for hire?",
                                                             "You looking for somebody to do a job?"})),
               ListenToTheQuestion(HeRow),
               TapKey(SDLK_RETURN, AcceptChosen),
               TapKey(SDLK_RETURN, BoxHoldsOneOf(PlayerRow, {"Sure. I need the cash.", "You've got yourself a deal.",
                                                             "Yeah. Sounds like a piece of cake."})),
               TapKey(SDLK_RETURN, BoxHoldsOneOf(HeRow, {"Excellent!", "Great!", "Good. Don't screw up.", "Good luck."})),
               Check("the fixer's job his", BaseLoopShows(),
                     [&lap] {
                         return Expect("missions held", lap.MissionsHeld + 1, MissionsHeld()) +
                                Expect("the offer gone", NoMissionKind, FixerOffers[lap.FixerOffer].Kind);
                     })} +
           SaveAndLoad(7, "fixer");
}

bool HasBodyguard(uint8_t i) {
    for (uint8_t g = 1; g < CharacterCount; g++)
        if (Characters[g].Present && Characters[g].GuardedCharacter == i) return true;
    return false;
}

uint8_t FindPatron() {
    for (uint8_t i = 1; i < CharacterCount; i++) {
        const CharacterRecord& c = Characters[i];
        // Nobody's man: a blow at one of a group (the police among them) or at one
        // with a bodyguard brings the others on him.
        if (c.Present && !c.Dead && IsCharacterHere(i) && c.Stance != CaptiveStance && c.Stance != PostStance &&
            !IsGroupCode(c.GuardedCharacter) && !HasBodyguard(i) && FixerContactMission(i) == 0)
            return i;
    }
    return NoCharacter;
}

// The patron stands right of the player, who holds the right arrow into him.
bool StepIntoThePatron(uint8_t patron) {
    StandBesideThePlayer(patron);
    SDL_Event down = KeyDownEvent(SDLK_RIGHT);
    SDL_PushEvent(&down);
    return true;
}

// A blow on a base is often seen: a witness may turn on the player, or call the
// police, who come running. What witnesses do is the witness road's; this road
// calms them once the patron lies, so that it can leave combat mode and fly home.
bool CalmWhoeverTurnedOnThePlayer() {
    for (uint8_t i = 1; i < CharacterCount; i++) {
        CharacterRecord& c = Characters[i];
        if (!c.Present || c.Dead || c.Target != 0) continue;
        c.State = c.DefaultState;
        c.State2 = 0;
        c.Target = NoCharacter;
        c.InCombat = false;
    }
    return true;
}

// In combat mode a step into a dazed patron asks whether to attack him; Attack
// opens the close-combat screen, and a blow with the left hand fells him. (Dazed,
// he cannot cry for help: a cry brings whoever hears it on the player, and the
// road would fight the whole base before it could leave combat mode.)
std::vector<ScriptStepRecord> FightOnFoot(LapRecord& lap) {
    return {{"into the open, Enter",
             [&lap] {
                 if (!BaseLoopShows()()) return false;
                 lap.Patron = FindPatron();
                 if (lap.Patron == NoCharacter) StopTheRoad("no patron to fight");
                 // Out of the way, where no witness turns the base on him.
                 int x = 0, y = 0;
                 if (!FindOpenPairAwayFromPeople(lap.Patron, x, y)) StopTheRoad("no open floor");
                 PutPlayerAt(x, y);
                 return true;
             },
             {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            {"dazed at Health 1, a step into him",
             [&lap, settled = Settled(CombatFrameShows(0))] {
                 if (!settled()) return false;
                 CharacterRecord& c = Characters[lap.Patron];
                 c.Stunned = 95;
                 c.Health = 1;
                 return StepIntoThePatron(lap.Patron);
             },
             {}},
            {"Attack", ScreenShows(21, "Attack or manage this character?"),
             {KeyUpEvent(SDLK_RIGHT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            {"the close-combat screen", ScreenShows(43, "KICK"), {}},
            ClickAt(5, 37),
            {"the chances of the left hand", ScreenShows(24, "%"), {}},
            ClickAt(39, 20),
            Check("he lies where he fell: Esc", Both(Settled(CombatFrameShows(0)), CalmWhoeverTurnedOnThePlayer),
                  [&lap] { return Characters[lap.Patron].Dead ? "" : std::string("the patron stands"); },
                  {KeyDownEvent(SDLK_ESCAPE)}),
            {"out of combat mode", Both(BaseLoopShows(), [] { return !CombatMode; }), {KeyUpEvent(SDLK_ESCAPE)}}};
}

// Home to Basin, landed over the radio: the quest ends there.
std::vector<ScriptStepRecord> HomeToBasin(LapRecord& lap) {
    return BoardAndLaunch(lap.Found) +
           std::vector<ScriptStepRecord>{{"on to Basin",
                                          [] {
                                              if (!InFlight()) return false;
                                              int b = BaseSlot(Basin);
                                              if (b == 0) StopTheRoad("Basin is not in the system");
                                              PutShipAt(static_cast<uint16_t>(Bases[b].X + 10), Bases[b].Y);
                                              return NearbyBase() != 0;
                                          },
                                          {}}} +
           RequestLandingOverTheRadio(AfterPolls(5)) +
           std::vector<ScriptStepRecord>{Check(
               "the quest over on Basin",
               [] {
                   // A fixer's job to be done here shows its hint first.
                   if (ScreenHolds("Press 'L' to look for a mission character.")()) {
                       SDL_Event down = KeyDownEvent(SDLK_SPACE), up = KeyUpEvent(SDLK_SPACE);
                       SDL_PushEvent(&down);
                       SDL_PushEvent(&up);
                   }
                   return BaseLoopShows()() && !QuestRunning;
               },
               [] {
                   // The list keeps an achievement wrapped over lines of the news page.
                   std::string achievements;
                   for (const std::string& a : AchievementList) achievements += a + " ";
                   bool achieved = achievements.find("Hunted down the Grathuun raider Skarrash Vel at Loye") != std::string::npos;
                   return Expect("the base", Basin, CurrentBase) + (achieved ? "" : "no achievement for the hunt");
               })} +
           SaveAndLoad(1, "landed") + LeaveTheShipOnThePad(lap.Found) + SaveAndLoad(8, "home");
}

// Quit to the main menu and RESUME: the last save comes back.
std::vector<ScriptStepRecord> QuitAndResume() {
    return QuitThroughGameMenu(BaseLoopShows()) +
           std::vector<ScriptStepRecord>{ClickAt(39, 21, ScreenShows(25, "N E W   G A M E")),
                                         LoadedAsSaved("from the main menu")};
}

// A row of a casino table, the filling between its words read as spaces.
std::string TableWords(int row) {
    std::string text = ScreenRowText(row);
    for (char& c : text)
        if (static_cast<uint8_t>(c) == 219) c = ' ';
    return text;
}

// A seeded jump from a jump point of Loye led to Adavene, docked with the
// casino ship, and a walk up to a roulette table: a chip on red, one spin.
std::vector<ScriptStepRecord> VisitTheCasino(LapRecord& lap) {
    lap.ToTable.Wanted = [](int x, int y) {
        const BaseFieldRecord& cell = WalkingMap[x][y];
        return x <= 43 && (y == 39 || y == 45) && cell.Glyph == 'O' && cell.Colour == 2;
    };
    auto won = std::make_shared<double>(0);  // the net of the spin as the table shows it
    return BoardAndLaunch(lap.Found) +
           std::vector<ScriptStepRecord>{
               {"on a jump point led to Adavene: j",
                [] {
                    if (!InFlight()) return false;
                    uint8_t j = 0;
                    for (uint8_t n = NavPointCount; n >= 1; n--)
                        if (NavPoints[n].IsJumpPoint) j = n;
                    if (j == 0) StopTheRoad("Loye has no jump point");
                    NavPoints[j].Target = CasinoSystem;
                    SeedRandom(2468);
                    JumpFuel = 5;
                    StopBeside(NavPoints[j].X, NavPoints[j].Y, NoShip, true);
                    return true;
                },
                {KeyDownEvent(SDLK_j)}},
               {"in Adavene: stopped beside the casino ship",
                [] {
                    if (CurrentSystem != CasinoSystem || JumpFrame != 0 || !InFlight()) return false;
                    const CapitalRecord& c = Capitals[1];
                    if (!c.Active || c.Name != CasinoShipName) return false;
                    uint16_t reach = c.LargeHull ? 3 : 2;
                    StopBeside(static_cast<uint16_t>(c.X + reach), c.Y, 1, false);
                    Fighters[0].Speed = 2;
                    return true;
                },
                {KeyUpEvent(SDLK_j)}},
               {"Dock with target?: Yes", ScreenShows(21, "Dock with target?"),
                {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
               Check("aboard the casino ship", WalkingViewShows(),
                     [] { return DockedBesideShip == 1 && !WalkedShipIsFighter ? "" : std::string("not docked with it"); }),
               WalkIntoAndAnswer(lap.ToTable, "Play roulette?"),
               ClickAt(18, 23,
                       [&lap] {
                           lap.Credits = PlayerCredits;
                           return ScreenShows(28, "CREDITS:")();
                       }),  // a chip on red
               ClickAt(59, 14, [&lap] { return PlayerCredits == lap.Credits - 5; }),  // SPIN
               // The click on the X clears the result and leaves the table.
               ClickAt(78, 1,
                       [won] {
                           std::string row = TableWords(7);
                           std::size_t win = row.find("YOU WIN "), lost = row.find("YOU LOSE ");
                           if (win == std::string::npos && lost == std::string::npos &&
                               row.find("BREAK EVEN") == std::string::npos)
                               return false;
                           double net = win != std::string::npos    ? std::stod(row.substr(win + 8))
                                        : lost != std::string::npos ? -std::stod(row.substr(lost + 9))
                                                                    : 0;
                           *won = net;  // read on more than one poll: kept apart from the credits before
                           return true;
                       }),
               Check("back from the table, paid as the wheel said", WalkingViewShows(),
                     [&lap, won] { return Expect("the credits", lap.Credits + *won, PlayerCredits); })};
}

std::vector<ScriptStepRecord> TheRoad(LapRecord& lap) {
    std::vector<ScriptStepRecord> road =
        NewGameOnBasin(lap) + TradeAtTheExchange(lap) + JoinTheGuildAndTakeADelivery(lap) + StartTheQuest(lap) +
        LaunchFromBasin(lap) + DockAndBoard(lap) + FightTheRaider(lap) + LandWithTheDelivery(lap) + TakeAFixersJob(lap) +
        FightOnFoot(lap) + SaveAndLoad(9, "fought") + HomeToBasin(lap) + QuitAndResume() + SaveAndLoad(2, "resumed") + VisitTheCasino(lap) +
        QuitThroughGameMenu(WalkingViewShows());
    return Guarded(road + std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(25, "N E W   G A M E"), {}}});
}

// The state a lap ends in: what is saved of the game, the clock to the second,
// the credits and the cargo.
std::string EndOfLap() {
    std::ostringstream out;
    out << SavedState() << "clock " << FormatDateTimeSeconds() << " credits " << PlayerCredits;
    return out.str();
}

// A lap of the soak: the first writes where it ended, each later one must end there.
void CompareWithTheFirstLap(const std::string& end) {
    const char* file = SoakEndFile();
    if (!file) return;
    std::ifstream first(file, std::ios::binary);
    if (!first) {
        std::ofstream(file, std::ios::binary) << end;
        return;
    }
    std::ostringstream firstEnd;
    firstEnd << first.rdbuf();
    EXPECT_EQ("", FirstDifference(firstEnd.str(), end)) << "this lap ended elsewhere than the first";
}

}  // namespace

TEST_F(SoakRoad, TheWholeGamePlaysAndEverySaveLoadsBackAsItWasSaved) {
    Road = RoadRecord{};
    LoadWatch loads;
    Road.ReportFolder = Folder.Previous / "soakroad";
    std::error_code ec;
    fs::remove_all(Road.ReportFolder, ec);
    DialogueSpeed = 9;
    GameSpeed = 9;  // the shortest waits between frames, which decide nothing
    LapRecord record;
    StartInputScript(TheRoad(record), StepPollLimit + 100);
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    int polls = InputScriptPolls();
    StopInputScript();
    CompareWithTheFirstLap(EndOfLap());
    std::printf("The road: %d polls, %d saves, %d loads\n", polls, Road.Saves, Road.Loads);
    if (SoakEndFile())
        std::printf("Memory: peak %s; in use after each load:%s\n", MemoryFigure("VmHWM:").c_str(),
                    Road.ResidentAfterLoads.c_str());
    EXPECT_EQ(Road.Saves + 1, Road.Loads) << "every save loaded, and the last once more by RESUME";
    GameSpeed = 6;
    DialogueSpeed = 5;
}
