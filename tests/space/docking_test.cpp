// Docking with the player's target: who can be boarded, the distances in
// line by hull, the 100 frames before the question, and the answer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "casino/casinoship.h"
#include "inputscript.h"
#include "space/docking.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "spacefixture.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/playerstate.h"
#include "world/starmap.h"

namespace {

// The player's ship sits here after each SetUp; Wreck places targets by offset from it, so dx 0,
// dy -1 is the cell at 20000, 19999.
constexpr uint16_t X0 = 20000, Y0 = 20000;

// Each table-driven test calls SetUp again for every case, because gtest runs it once per test and
// a case's ships, player hull and globals would otherwise carry into the next case.
class Docking : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSpaceScene(X0, Y0);
        CurrentSystem = 3;
        CasinoShipAfloat = true;
        CasinoBanDays = 0;
        // 250 is what CheckDocking writes back when docking is impossible, so each case starts
        // idle and above the cap of 100 that a possible check brings the count down to.
        DockPromptDelay = 250;
    }
    // A dead ship dx, dy cells from the player's, named as his target.
    static uint16_t Wreck(bool fighter, int dx, int dy) {
        // The sums are int and the casts wrap them back to uint16_t, so dy -5 gives 19995.
        auto x = static_cast<uint16_t>(X0 + dx), y = static_cast<uint16_t>(Y0 + dy);
        uint16_t t = fighter ? AddFighter(x, y) : AddCapital(x, y);
        if (fighter)
            Fighters[t].Disabled = true;
        else
            Capitals[t].Disabled = true;
        // TargetIsFighter tells the check which table t indexes, Fighters or Capitals.
        WithPlayerShip([&](auto& p) {
            p.Target = t;
            p.TargetIsFighter = fighter;
        });
        return t;
    }
    // Whether docking is possible now: the check caps an idle delay at 100.
    static bool Possible() {
        DockPromptDelay = 250;
        CheckDocking();
        // Starting from 250, the check either caps the count at 100 when docking is possible or
        // resets it to 250 when it is not, so 100 here means possible.
        return DockPromptDelay == 100;
    }
};

}  // namespace

// The reach depends on the pair of hulls: fighter to fighter 1, fighter to capital 2, fighter to
// large hull 3, large hull to large hull 5. Only straight offsets count, so a fighter at 1, 1
// fails even though it touches diagonally.
TEST_F(Docking, TheShipsMustTouchInLineByTheirHulls) {
    struct Case { const char* what; bool playerCapital, playerLarge, fighter, large; int dx, dy; bool possible; } cases[] = {
        {"fighter above", false, false, true, false, 0, -1, true},
        {"fighter beside", false, false, true, false, 1, 0, true},
        {"fighter diagonal", false, false, true, false, 1, 1, false},
        {"fighter two away", false, false, true, false, 0, 2, false},
        {"capital at 2", false, false, false, false, 2, 0, true},
        {"capital at 3", false, false, false, false, 3, 0, false},
        {"large hull at 3", false, false, false, true, 0, 3, true},
        {"large hull at 2", false, false, false, true, 0, 2, false},
        {"from a capital ship, fighter at 2", true, false, true, false, 2, 0, true},
        {"from a large hull, fighter at 3", true, true, true, false, 3, 0, true},
        {"from a large hull, large hull at 5", true, true, false, true, 0, -5, true},
        {"from a large hull, large hull at 4", true, true, false, true, 0, -4, false},
    };
    for (const Case& k : cases) {
        SetUp();
        if (k.playerCapital) {
            MakePlayerCapital();
            Capitals[0].LargeHull = k.playerLarge;
        }
        uint16_t t = Wreck(k.fighter, k.dx, k.dy);
        // LargeHull applies only to capital targets and is set after Wreck has placed them.
        if (!k.fighter) Capitals[t].LargeHull = k.large;
        EXPECT_EQ(k.possible, Possible()) << k.what;
    }
}

TEST_F(Docking, OnlyAShipLyingDeadAndStillCanBeBoarded) {
    struct Case { const char* what; int change; bool possible; } cases[] = {
        {"disabled", 0, true},  {"idle", 1, true},        {"abandoned", 2, true}, {"flying", 3, false},
        {"drifting", 4, false}, {"exploding", 5, false},  {"slot freed", 6, false}, {"no target", 7, false},
        {"container", 8, false}, {"past the table", 9, false},
    };
    for (const Case& k : cases) {
        SetUp();
        uint16_t t = Wreck(true, 0, -1);
        FighterRecord& f = Fighters[t];
        // Every fighter is put on free flight first. So case 0 shows that a disabled ship boards
        // whatever its order, and cases 1 and 2 are the only undisabled ships that do: one
        // stopped, one without a pilot.
        f.Order = FreeFlightOrder;
        if (k.change == 1) f.Disabled = false, f.Order = StopOrder;
        if (k.change == 2) f.Disabled = false, f.PilotAboard = false;
        if (k.change == 3) f.Disabled = false;
        if (k.change == 4) f.Speed = 3;
        if (k.change == 5) f.ExplosionStage = 4;
        if (k.change == 6) f.Active = false;
        // Fighters[0] is the player's ship, whose Target Wreck set; in case 9, 300 lies past the
        // fighter table.
        if (k.change == 7) Fighters[0].Target = NoShip;
        if (k.change == 8) TargetIsContainer = true;
        if (k.change == 9) Fighters[0].Target = 300;
        EXPECT_EQ(k.possible, Possible()) << k.what;
    }
}

TEST_F(Docking, TheCasinoShipOpensToFriendsWhoAreNotBanned) {
    struct Case { const char* what; uint8_t system, slot; int8_t attitude; uint8_t ban; bool disabled, possible; } cases[] = {
        {"friendly", 24, 1, 0, 0, false, true},   {"banned", 24, 1, 0, 5, false, false},
        {"hostile", 24, 1, -50, 0, false, false}, {"hostile and disabled", 24, 1, -50, 0, true, true},
        {"elsewhere", 23, 1, 0, 0, false, false}, {"another slot", 24, 2, 0, 0, false, false},
    };
    for (const Case& k : cases) {
        SetUp();
        CurrentSystem = k.system;
        CasinoBanDays = k.ban;
        // Filling the first capital slot makes the wreck built next land in slot 2; this ship lies
        // 100 cells off and plays no other part.
        if (k.slot == 2) AddCapital(X0 + 100, Y0);
        uint16_t t = Wreck(false, 2, 0);
        CapitalRecord& c = Capitals[t];
        c.Name = "Lucky Lady";
        // A friendly casino ship can be boarded while undisabled and on free flight, where the
        // fighter test refused a flying ship; a hostile one needs disabling like any other ship.
        c.Order = FreeFlightOrder;
        c.Disabled = k.disabled;
        c.Attitude = k.attitude;
        EXPECT_EQ(k.possible, Possible()) << k.what;
        // Being able to board it bans nobody yet.
        EXPECT_EQ(k.ban, CasinoBanDays) << k.what;
    }
}

// The frame counts the delay down; the check keeps a running count.
TEST_F(Docking, TheCheckKeepsARunningCountAndForgetsItWhenImpossible) {
    Wreck(true, 0, -1);
    // 40 is under the cap of 100, so a possible check leaves the count running; losing the target
    // then resets it to 250.
    DockPromptDelay = 40;
    CheckDocking();
    EXPECT_EQ(40, DockPromptDelay);
    Fighters[0].Target = NoShip;
    CheckDocking();
    EXPECT_EQ(250, DockPromptDelay);
}

namespace {

// The question waits for an answer in the window.
class DockingQuestion : public Docking {
protected:
    TestFolder Folder;
    void SetUp() override {
        Docking::SetUp();
        // ASSERT in SetUp stops the test when no window opens and prints SDL's reason.
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
    }
    void TearDown() override {
        // Stops any script a failed case left running, before the window closes.
        StopInputScript();
        CloseOffscreenTestWindow();
    }
};

}  // namespace

// Yes leaves the controls for the other ship (the walking scene is built in
// its place); boarding the hostile casino ship bans the player for 90 days,
// and only then. No keeps him in his seat.
TEST_F(DockingQuestion, YesGoesAboardAndOnlyThenBansFromTheCasino) {
    for (bool yes : {true, false}) {
        // Docking::SetUp resets the scene without reopening the window that DockingQuestion::SetUp
        // opened.
        Docking::SetUp();
        CurrentSystem = 24;
        // Two cells is within a capital's reach, and Wreck disables the ship, so the hostile
        // casino ship can be boarded.
        uint16_t t = Wreck(false, 0, 2);
        CapitalRecord& c = Capitals[t];
        c.Name = "Lucky Lady";
        c.Attitude = -50;
        // Both flags start set so the test can show which one docking clears: the guns flag, and
        // only after Yes.
        FlightCommands[CmdFireGuns] = FlightCommands[CmdExitGame] = true;
        // With the count at 0, the check asks the question at once.
        DockPromptDelay = 0;
        std::vector<ScriptStepRecord> steps;
        // For No, Down moves off the first choice before Return is pressed; each key waits until
        // the screen shows the question.
        if (!yes) steps.push_back(TapKey(SDLK_DOWN, ScreenShows(21, "Dock with target?")));
        steps.push_back(TapKey(SDLK_RETURN, ScreenShows(21, "Dock with target?")));
        StartInputScript(steps);
        CheckDocking();
        StopInputScript();
        EXPECT_EQ(250, DockPromptDelay) << yes;
        // Yes gives a 90-day ban and puts the wreck's slot in DockedBesideShip; No leaves both at
        // 0, and either answer resets the count to 250.
        EXPECT_EQ(yes ? 90 : 0, CasinoBanDays) << yes;
        EXPECT_EQ(yes ? t : 0, DockedBesideShip) << yes;
        EXPECT_EQ(!yes, FlightCommands[CmdFireGuns]) << yes;
        EXPECT_TRUE(FlightCommands[CmdExitGame]) << yes;  // the one flag docking leaves alone
    }
}
