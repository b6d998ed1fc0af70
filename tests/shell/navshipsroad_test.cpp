// The ships that the player's affairs put into space, in the game's real window:
// a new pilot on Basin takes a fixer's message for a ship and finds that ship
// at its nav point under the job's name; a wingman hired on Basin takes off
// beside him; and a jump into Adavene finds the casino ship with its guards.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "casino/casinoship.h"
#include "dialogue/wingmen.h"
#include "missions/missionoffers.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "space/flightstate.h"
#include "space/proximitygrid.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

using NavShipsRoad = ShellScreenTest;

// Pushes the press before the release onto SDL's event queue, so the game's next poll sees one
// whole tap of the key.
void PushKeyTap(SDL_Keycode key) {
    SDL_Event down = KeyDownEvent(key), up = KeyUpEvent(key);
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
}

// The nav point of Loye (system 2) where Basin (base 4) lies.
uint8_t BasinNavPoint() {
    // The first lookup only fills UniverseNavCount for system 2; each nav point is then looked up
    // in turn, and the first one whose UniverseBaseNumber is 4 is returned.
    LookUpUniverse(2, 1);
    uint8_t count = UniverseNavCount;
    for (uint8_t n = 1; n <= count; n++) {
        LookUpUniverse(2, n);
        if (UniverseBaseNumber == 4) return n;
    }
    // No nav point of system 2 holds base 4.
    return 0;
}

// On the base: `onBase` runs once the base shows; then Left into the ship and Yes.
std::vector<ScriptStepRecord> PrepareAndLaunch(std::function<void()> onBase) {
    // The first step holds Left once the base shows, and the second releases it when row 21 asks
    // "Enter your ship?" and answers with Return. `onBase` is captured by copy, so it outlives
    // this call.
    return {{"on Basin",
             [onBase] {
                 // Until the base loop is on screen the step keeps failing, so `onBase` runs once,
                 // and only with the base shown.
                 if (!BaseLoopShows()()) return false;
                 onBase();
                 return true;
             },
             {KeyDownEvent(SDLK_LEFT)}},
            {"the ship asks: Yes", ScreenShows(21, "Enter your ship?"),
             {KeyUpEvent(SDLK_LEFT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            TakeTheControlsAboard()};
}

// All four must hold: off the base, game running, the player's fighter active, and the space view
// up.
bool InFlight() { return !OnBase && GameRunning && Fighters[0].Active && SpaceViewActive; }

// Waits three polls, quits through the game menu, then waits for the main menu's LOAD GAME on row
// 27 to end the script.
std::vector<ScriptStepRecord> QuitToTheMenu() {
    return QuitThroughGameMenu(AfterPolls(3)) +
           std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}};
}

}  // namespace

TEST_F(NavShipsRoad, AFixersShipWaitsAtItsNavPointUnderTheJobsName) {
    bool taken = false, atItsPoint = false, targeted = false, named = false;
    uint8_t nav = 0;
    // A shared counter, so the count of polls carries over from one call of the step to the next
    // even where its function is copied.
    auto polls = std::make_shared<int>(0);
    StartInputScript(
        NewPilotAlBo() + std::vector<ScriptStepRecord>{CloseWelcomePage()} +
        PrepareAndLaunch([&] {
            // The fixer's job as the bar's fixer offers it: a message for the
            // Pellamy "Corvin" at Basin's own nav point.
            nav = BasinNavPoint();
            MissionRecord2 offer;
            offer.Kind = MessageToShipKind;
            offer.Params[3] = 2;
            // The nav point found above, so the job's ship should appear near Basin where the
            // pilot launches.
            offer.Params[4] = nav;
            offer.Params[6] = 83;
            offer.Name1 = "Tamsin/Hale/1";
            offer.Name2 = "Corvin";
            offer.Deadline = "2671.020.10";
            offer.Id = 777;
            // The offer goes into slot 1 of the fixers' board, and accepting slot 1 of the fixer
            // table must report success.
            FixerOffers[1] = offer;
            taken = AcceptMissionOffer(FixerOfferTable, 1);
        }) +
        std::vector<ScriptStepRecord>{
            {"launched: t until the job's ship is the target",
             [&, polls] {
                 if (!InFlight()) return false;
                 // The accepted job sits in mission slot 1, and its Params[5] is read as the
                 // fighter slot of the job's ship. The step waits until that slot holds a live
                 // ship.
                 uint16_t slot = PlayerMissions[1].Params[5];
                 if (!IsLiveShip(slot, true)) return false;
                 const FighterRecord& s = Fighters[slot];
                 // Within 40 units of the nav point on each axis, named as the job, and tagged
                 // with mission 1.
                 atItsPoint = s.Name == "Corvin" && s.MissionTag == 1 &&
                              std::abs(s.X - NavPoints[nav].X) <= 40 && std::abs(s.Y - NavPoints[nav].Y) <= 40;
                 if (Fighters[0].Target == slot && Fighters[0].TargetIsFighter) {
                     targeted = true;
                     return true;
                 }
                 // Taps t on every 12th failing poll (12, 24, 36, ...) rather than every poll,
                 // leaving the radar time to settle on a target.
                 if (++*polls % 12 == 0) PushKeyTap(SDLK_t);
                 return false;
             },
             {}},
            {"scanned: its name on the readout", [&] { return named = ScreenRowText(1).find("CORVIN") != std::string::npos; }, {}},
        } +
        QuitToTheMenu(),
        // The radar names a target by a draw every 25 frames: give it time.
        3000);
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    // All four flags are set inside script steps, so a step that never passed leaves its flag
    // false.
    EXPECT_TRUE(taken);
    EXPECT_TRUE(atItsPoint);
    EXPECT_TRUE(targeted);
    EXPECT_TRUE(named);
}

TEST_F(NavShipsRoad, AHiredWingmanTakesOffBesideThePlayer) {
    bool hired = false, beside = false;
    std::string name;
    StartInputScript(NewPilotAlBo() + std::vector<ScriptStepRecord>{CloseWelcomePage()} +
                     PrepareAndLaunch([&] {
                         WingmanRecord w;
                         w.Name = "Idris/Kallowen/0";
                         w.Base = 4;
                         w.ShipClass[2] = true;
                         w.Gun[3] = true;
                         w.GunBooster[1] = true;
                         w.Hours = 5;
                         w.Fee = 10;
                         w.Id = 55;
                         WingmenForHire[1] = w;
                         // Hires slot 1 of the board filled just above; WingmanHired is read
                         // straight after to tell whether the hire took.
                         HireWingman(1);
                         hired = WingmanHired;
                     }) +
                     std::vector<ScriptStepRecord>{
                         {"launched beside his wingman",
                          [&] {
                              if (!InFlight() || !IsLiveShip(WingmanShip, true)) return false;
                              const FighterRecord& w = Fighters[WingmanShip];
                              int dx = std::abs(w.X - Fighters[0].X), dy = std::abs(w.Y - Fighters[0].Y);
                              // Each axis must be 6 to 11 units from the player, so dx 8 and dy 8
                              // pass and dx 5 fails. Gun type 3 matches the Gun[3] set in the hire
                              // record.
                              beside = dx >= 6 && dx <= 11 && dy >= 6 && dy <= 11 && w.GunType[1] == 3;
                              name = w.Name;
                              return true;
                          },
                          {}}} +
                     QuitToTheMenu());
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(hired);
    EXPECT_TRUE(beside);
    // The hire record's name is "Idris/Kallowen/0", yet the ship in space is expected to carry
    // "Idris Kallowen".
    EXPECT_EQ("Idris Kallowen", name);
}

TEST_F(NavShipsRoad, AJumpIntoAdaveneFindsTheCasinoShipWithItsGuards) {
    bool guarded = false, listed = false;
    // Counts polls spent in flight; the ship is moved only after 20 of them.
    auto settled = std::make_shared<int>(0);
    StartInputScript(
        NewPilotAlBo() + std::vector<ScriptStepRecord>{CloseWelcomePage()} + PrepareAndLaunch([] {}) +
        std::vector<ScriptStepRecord>{
            // A seeded flight from here: the ship put on a jump point of Loye
            // whose link is turned to Adavene.
            {"on a jump point led to Adavene: j",
             [settled] {
                 if (!InFlight() || ++*settled < 20) return false;
                 uint8_t j = 0;
                 // Counting down leaves j at the lowest-numbered jump point. If there is none, j
                 // stays 0 and the step waits.
                 for (uint8_t n = NavPointCount; n >= 1; n--)
                     if (NavPoints[n].IsJumpPoint) j = n;
                 if (j == 0) return false;
                 // The jump point's link is turned to the casino system. Seeding the draws here
                 // makes the arrival the same on every run.
                 NavPoints[j].Target = CasinoSystem;
                 SeedRandom(2468);
                 JumpFuel = 5;
                 FighterRecord& p = Fighters[0];
                 // Speed and throttle go to zero so the ship stays on the jump point. The new
                 // position is written to both PlayerSpaceX/Y and the fighter, then the proximity
                 // grid and the view are brought up to it.
                 p.Speed = p.SetSpeed = 0;
                 ThrottleSetting = 0;
                 PlayerSpaceX = p.X = NavPoints[j].X;
                 PlayerSpaceY = p.Y = NavPoints[j].Y;
                 MoveInProximityGrid(0, true, p.X, p.Y, p.GridX, p.GridY);
                 CentreViewOnPlayer();
                 return true;
             },
             {KeyDownEvent(SDLK_j)}},
            {"in Adavene: n",
             [&] {
                 // The jump is over only once the system has changed, JumpFrame is back at 0 and
                 // the player is flying. J is still held until this step releases it.
                 if (CurrentSystem != CasinoSystem || JumpFrame != 0 || !InFlight()) return false;
                 const CapitalRecord& c = Capitals[1];
                 int guards = 0;
                 // Starts at 1 to skip the player's own slot 0.
                 for (uint16_t i = 1; i < FighterCount; i++) {
                     const FighterRecord& g = Fighters[i];
                     // A guard targets capital 1 rather than a fighter, has an order from 7 to 14,
                     // and sits within 10 units of the casino ship.
                     guards += g.Active && g.Target == 1 && !g.TargetIsFighter && g.Order >= 7 && g.Order <= 14 &&
                               std::abs(g.X - 22150) <= 10 && std::abs(g.Y - 23350) <= 10;
                 }
                 // Exactly five guards are required, with the casino ship active, carrying its
                 // name, at exactly 22150, 23350.
                 guarded = c.Active && c.Name == CasinoShipName && c.X == 22150 && c.Y == 23350 && guards == 5;
                 return true;
             },
             {KeyUpEvent(SDLK_j), KeyDownEvent(SDLK_n), KeyUpEvent(SDLK_n)}},
            ClickAt(30, 46, ScreenShows(29, "DETAILS")),
            MoveMouseTo(13, 26, ScreenShows(3, "Adavene System")),  // onto nav point 2
            {"its details name it: Escape",
             [&] {
                 // Scans rows 1 to 48 and stops at the first row holding the casino ship's name.
                 for (int row = 1; row < 49 && !listed; row++)
                     listed = ScreenRowText(row).find(CasinoShipName) != std::string::npos;
                 return listed;
             },
             {KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}},
        } +
        QuitToTheMenu());
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    // Both flags are set only by steps in the script.
    EXPECT_TRUE(guarded);
    EXPECT_TRUE(listed);
}
