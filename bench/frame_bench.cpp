// Whole frames of the running game, with its window, at game speed 9: each frame's
// own work, its interval between two swaps less what it waited (frameclock.h).
// In flight among both full ship tables in a battle (shots and missiles flying,
// every ship under an order) a frame must stay under 8 ms, also when hull hits and a
// jump flash repaint the whole view; on foot on a full base
// of 249 people, 120 of them fighting in pairs while the player waits in combat
// mode, under 6 ms.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "battlebench.h"
#include "frameclock.h"
#include "inputscript.h"
#include "onfoot/charactermessage.h"
#include "onfoot/combat.h"
#include "onfoot/onfootworld.h"
#include "onfoot/resultboxes.h"
#include "onfoot/takeoff.h"
#include "platform/folders.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "shell/gamehooks.h"
#include "shell/mainmenu.h"
#include "space/flightstate.h"
#include "space/hits.h"
#include "space/proximitygrid.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "spacebench.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/shiptypes.h"
#include "world/walkingmap.h"

namespace {

constexpr int FlightSeconds = 10, FightSeconds = 10;

void PutPlayerOnCell(int x, int y) {
    if (WalkingMap[PlayerX][PlayerY].Occupant == 0) WalkingMap[PlayerX][PlayerY].Occupant = NoOccupant;
    PlayerX = Characters[0].X = static_cast<uint8_t>(x);
    PlayerY = Characters[0].Y = static_cast<uint8_t>(y);
    WalkingMap[x][y].Occupant = 0;
}

bool Walking() { return GameRunning && OnBase && !ScreenShows(46, "continue...")(); }
bool Flying() { return GameRunning && !OnBase && !PlayerOnFoot && SpaceViewActive && Fighters[0].Active; }

// The frames of the measured seconds; `each` runs at every poll of them.
std::vector<ScriptStepRecord> Measure(std::function<bool()> ready, int seconds, std::function<void()> each) {
    return {{"the clock starts",
             [ready] {
                 if (!ready()) return false;
                 FrameClock.Measuring = true;
                 return true;
             },
             {}},
            {"the clock stops",
             [each, done = After(1000.0 * seconds)]() mutable {
                 each();
                 if (!done()) return false;
                 FrameClock.Measuring = false;
                 return true;
             },
             {}}};
}

// Battle around the player: both tables full within 250 cells of him, every ship
// armed and under orders, shots and missiles flying.
void StartABattle() {
    uint16_t x = PlayerSpaceX, y = PlayerSpaceY;
    FillShipTables(x, y, 250);
    FighterRecord& p = Fighters[0];
    AddToProximityGrid(0, p.GridX, p.GridY, true);
    ArmShips();
    AddBenchNavPoints(x, y);
    GiveOrders();
    FillSpaceObjects(x, y, 250, false);
}

// The player's ship lives through the battle: what it measures is the flight.
void KeepPlayerAlive() {
    FighterRecord& p = Fighters[0];
    for (int side = 1; side <= 4; side++) {
        p.Shield[side] = p.MaxShield;
        p.Armour[side] = std::max<uint16_t>(p.MaxArmour[side], 150);
    }
}

// The player's ship flies on at its top speed and keeps turning, an eighth of a circle every two
// seconds, so that the view scrolls through the battle without leaving it.
void KeepPlayerTurningAtFullSpeed() {
    static Uint32 start = SDL_GetTicks();
    KeepPlayerAlive();
    FighterRecord& p = Fighters[0];
    p.SetSpeed = p.Speed = p.MaxSpeed;
    p.Heading = p.Course = static_cast<uint8_t>(1 + 4 * ((SDL_GetTicks() - start) / 2000 % 8));
}

// A hull hit every second of the measured frames, each on the next side with its shield
// emptied, so that it strikes the hull and flashes the view red (a new pattern at its
// first frame, the change of colour at its sixth and the flash gone after its last each
// change most of the view); and halfway, between two hits, a jump's white flash over
// the whole view. The battle goes on around him as above.
struct HullHitsRecord {
    Uint32 Start;
    int Hits;
    bool JumpFlashed;
};
HullHitsRecord HullHits;

void TakeHullHitsAndOneJumpFlash() {
    KeepPlayerAlive();
    Uint32 now = SDL_GetTicks();
    if (HullHits.Start == 0) HullHits.Start = now;
    Uint32 elapsed = now - HullHits.Start;
    if (elapsed >= 1000u * static_cast<Uint32>(HullHits.Hits + 1)) {
        uint8_t side = static_cast<uint8_t>(1 + HullHits.Hits % 4);
        Fighters[0].Shield[side] = 0;
        ApplyHitToFighter(0, 10, side, NoAttackingShip, true, false, true, true);
        HullHits.Hits++;
    }
    if (!HullHits.JumpFlashed && elapsed >= 5500) {
        JumpFlashFrames = WhiteFlashFrames;
        HullHits.JumpFlashed = true;
    }
}

// The new pilot walks into his ship, sits at the pilot's console and takes off;
// in flight the battle starts around him.
std::vector<ScriptStepRecord> NewPilotFliesIntoABattle(void (*each)()) {
    std::vector<ScriptStepRecord> steps = NewPilotAlBoSteps();
    std::vector<ScriptStepRecord> more = {
        {"hold Left into the ship", Walking, {KeyDownEvent(SDLK_LEFT)}},
        {"Yes", ScreenShows(21, "Enter your ship?"), {KeyUpEvent(SDLK_LEFT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
        {"aboard: on the pilot's chair, hold Up into the console",
         [] {
             if (!PlayerOnFoot || !Walking()) return false;
             // The new pilot's ship stands centred on the map, its layout from (36, 30).
             int x = 36 + (PilotAtFirstConsole ? PilotConsoleX : SecondPilotConsoleX);
             int y = 30 + (PilotAtFirstConsole ? PilotConsoleY : SecondPilotConsoleY) + 1;
             PutPlayerOnCell(x, y);
             SDL_Event down = KeyDownEvent(SDLK_UP);
             SDL_PushEvent(&down);
             return true;
         },
         {}},
        {"Yes to the controls", ScreenShows(21, "Use ship controls?"),
         {KeyUpEvent(SDLK_UP), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
        {"launched: the battle", [] {
             if (!Flying()) return false;
             StartABattle();
             return true;
         },
         {}},
    };
    steps.insert(steps.end(), more.begin(), more.end());
    for (const ScriptStepRecord& step : Measure(Flying, FlightSeconds, each)) steps.push_back(step);
    for (const ScriptStepRecord& step : QuitTheGameSteps()) steps.push_back(step);
    return steps;
}

bool FreeCell(int x, int y) {
    if (!IsOnWalkingMap(x, y)) return false;
    const BaseFieldRecord& c = WalkingMap[x][y];
    return c.Walkable && c.Kind != 'X' && c.Occupant == NoOccupant;
}

// Every free slot of the people table filled on the free cells nearest the player;
// the first 120 pair off, odd ones with pistols at range, even ones with knives
// hand to hand, each against his partner.
void FillTheBaseWithAFight() {
    std::vector<std::pair<int, int>> cells;
    for (int x = 2; x < WalkingMapWidth; x += 2)
        for (int y = 2; y < WalkingMapHeight; y += 2)
            if (FreeCell(x, y)) cells.emplace_back(x, y);
    auto distance = [](const std::pair<int, int>& c) {
        return (c.first - PlayerX) * (c.first - PlayerX) + (c.second - PlayerY) * (c.second - PlayerY);
    };
    std::stable_sort(cells.begin(), cells.end(), [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
    std::vector<uint8_t> fighters;
    for (const auto& [x, y] : cells) {
        uint8_t i = AllocCharacter();
        if (i == NoCharacter) break;
        CharacterRecord& c = Characters[i];
        c.X = static_cast<uint8_t>(x);
        c.Y = static_cast<uint8_t>(y);
        c.ShipIndex = OnTheBase;
        WalkingMap[x][y].Occupant = i;
        if (fighters.size() < 120) fighters.push_back(i);
    }
    for (size_t k = 0; k + 1 < fighters.size(); k += 2)
        for (int side = 0; side < 2; side++) {
            CharacterRecord& c = Characters[fighters[k + side]];
            bool gunman = side == 0;
            c.Stance = WalkingStance;
            c.GuardedCharacter = NoCharacter;
            c.Equipment[RightHandSlot] = gunman ? EquipRecord{Pistol, 12} : EquipRecord{Knife, 0};
            c.Equipment[5] = {Pistol + ClipOffset, 12};
            c.State = gunman ? 11 : 12;
            c.Target = fighters[k + 1 - side];
            c.InCombat = true;
        }
}

// Everybody but the player leaves, so that nobody holds him in combat mode.
void EndTheFight() {
    for (uint8_t i = 1; i < CharacterCount; i++)
        if (Characters[i].Present) RemoveCharacter(i);
}

// The player keeps his health through the fight around him.
void KeepPlayerStanding() {
    CharacterRecord& p = Characters[0];
    p.Health = UnhurtHealth;
    p.Head = p.Torso = 100;
    p.Stunned = p.Unconscious = 0;
}

// The new pilot on base 4: the base fills and the fight starts; Enter takes him into
// combat mode, where he waits (w) again and again while the fight goes on.
std::vector<ScriptStepRecord> NewPilotWaitsInAFight() {
    std::vector<ScriptStepRecord> steps = NewPilotAlBoSteps();
    steps.push_back({"the base full, the fight on: Enter",
                     [] {
                         if (!Walking()) return false;
                         FillTheBaseWithAFight();
                         return true;
                     },
                     {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}});
    auto waits = [polls = 0]() mutable {
        KeepPlayerStanding();
        // Let go and held again: one wait for each, read in the frame's second poll.
        if (polls++ % 10 == 0) {
            SDL_Event up = KeyUpEvent(SDLK_w), down = KeyDownEvent(SDLK_w);
            SDL_PushEvent(&up);
            SDL_PushEvent(&down);
        }
    };
    for (const ScriptStepRecord& step : Measure([] { return CombatMode; }, FightSeconds, waits)) steps.push_back(step);
    steps.push_back({"the fight over: Esc out of combat mode",
                     [polls = 0]() mutable {
                         EndTheFight();
                         KeepPlayerStanding();
                         if (!CombatMode) return true;
                         // Held, not tapped: combat mode reads its keys in the frame's second poll.
                         if (polls++ % 20 == 0) {
                             SDL_Event up = KeyUpEvent(SDLK_ESCAPE), down = KeyDownEvent(SDLK_ESCAPE);
                             SDL_PushEvent(&up);
                             SDL_PushEvent(&down);
                         }
                         return false;
                     },
                     {KeyUpEvent(SDLK_ESCAPE)}});
    for (const ScriptStepRecord& step : QuitTheGameSteps()) steps.push_back(step);
    return steps;
}

void NoCycles(uint16_t) {}
void NoBoxWait(uint16_t, uint16_t) {}

// The fight's boxes over the people would hold the frames for seconds.
void PlayWithoutBoxWaits(benchmark::State& state, std::vector<ScriptStepRecord> (*script)(), double limit) {
    WaitAnnouncement = NoCycles;
    ResultBoxWait = NoBoxWait;
    PlayMeasuredGame(state, script, limit);
    WaitAnnouncement = WaitAnnouncementCycles;
    ResultBoxWait = WaitFrames;
}

std::vector<ScriptStepRecord> HoldingStill() { return NewPilotFliesIntoABattle(KeepPlayerAlive); }
std::vector<ScriptStepRecord> TurningAtFullSpeed() { return NewPilotFliesIntoABattle(KeepPlayerTurningAtFullSpeed); }
std::vector<ScriptStepRecord> TakingHullHits() {
    HullHits = {};
    return NewPilotFliesIntoABattle(TakeHullHitsAndOneJumpFlash);
}

void BM_FlightFramesInABattle(benchmark::State& state) { PlayWithoutBoxWaits(state, HoldingStill, 8); }
// The same with the view scrolling: the stars and every ship move across it.
void BM_FlightFramesInABattleOnTheMove(benchmark::State& state) { PlayWithoutBoxWaits(state, TurningAtFullSpeed, 8); }
// The same with the shields down: hull hits and a jump flash repaint the view.
void BM_FlightFramesWithHullHitsAndAJumpFlash(benchmark::State& state) {
    PlayWithoutBoxWaits(state, TakingHullHits, 8);
    state.counters["hull_hits"] = HullHits.Hits;
    state.counters["jump_flashes"] = HullHits.JumpFlashed ? 1 : 0;
}
void BM_OnFootFramesInAFightOnAFullBase(benchmark::State& state) { PlayWithoutBoxWaits(state, NewPilotWaitsInAFight, 6); }

BENCHMARK(BM_FlightFramesInABattle)->Args({640, 400})->Args({1280, 800})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_FlightFramesInABattleOnTheMove)->Args({640, 400})->Args({1280, 800})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_FlightFramesWithHullHitsAndAJumpFlash)->Args({640, 400})->Args({1280, 800})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_OnFootFramesInAFightOnAFullBase)->Args({1280, 800})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
