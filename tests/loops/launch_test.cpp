// The flight loop: the launch (energy, placement beside the base, heading, the
// charted course's jump point, weapons and jump fuel), the passes while the player
// walks aboard, his death on foot, and the end of a flight.
#include <gtest/gtest.h>

#include <cstdlib>

#include "casino/casinoship.h"
#include "inputscript.h"
#include "onfoot/onfootworld.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "space/flightcommands.h"
#include "loops/flightloops.h"
#include "space/flightstate.h"
#include "space/spacescene.h"
#include "onfoot/walkkeys.h"
#include "spacefixture.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/characters.h"
#include "world/onfootobjects.h"
#include "world/bases.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/playerstate.h"
#include "world/clock.h"
#include "world/routing.h"
#include "platform/options.h"
#include "space/spaceframe.h"
#include "world/shipclasses.h"
#include "world/starmap.h"

namespace {

class Launch : public ::testing::Test {
protected:
    TestFolder Folder;  // the base pictures are read from data/
    void SetUp() override {
        ResetSpaceScene(100, 100);
        CurrentSystem = 2;  // Loye
        CurrentBase = 4;    // Basin
        EngineLevel = 0;
        ChartedCourse.clear();
        SelectedNavPoint = 0;
        PlayerMissiles.Fill(0);
        ComponentFitted.Fill(false);
        GameRunning = true;
        OnBase = false;  // in flight, whatever a base loop before left
        PresentSpaceFrame = +[] {};  // no window
    }
    void TearDown() override { PresentSpaceFrame = PresentScreen; }
    // The cell of base 4 in the system just entered.
    static const BaseRecord& Basin() {
        for (int b = 1; b <= BaseCount; b++)
            if (Bases[b].BaseNumber == 4) return Bases[b];
        ADD_FAILURE() << "no base 4";
        return Bases[1];
    }
};

TEST_F(Launch, TheShipStartsBesideTheBaseAtRestOnAHeadingUpTo28) {
    bool sides[2][2] = {};
    for (uint32_t seed = 1; seed <= 200; seed++) {
        SeedRandom(seed);
        ResetSpaceScene(100, 100);
        LaunchPlayerShip();
        const BaseRecord& basin = Basin();
        int dx = PlayerSpaceX - basin.X, dy = PlayerSpaceY - basin.Y;
        ASSERT_GE(std::abs(dx), 11) << seed;
        ASSERT_LE(std::abs(dx), 20) << seed;
        ASSERT_GE(std::abs(dy), 11) << seed;
        ASSERT_LE(std::abs(dy), 20) << seed;
        sides[dx > 0][dy > 0] = true;
        const FighterRecord& ship = Fighters[0];
        ASSERT_EQ(PlayerSpaceX, ship.X);
        ASSERT_EQ(PlayerSpaceY, ship.Y);
        ASSERT_GE(ship.Heading, 1);
        ASSERT_LE(ship.Heading, 28);
        ASSERT_EQ(ship.Heading, ship.Course);
        ASSERT_EQ(0, ship.Speed);
        ASSERT_EQ(NoShip, ship.Target);
        ASSERT_TRUE(ship.PlayerOwned);
        ASSERT_EQ(1, GridEntriesOf(0, true)) << "registered once";
        ASSERT_FALSE(EndSpaceLoop);
        ASSERT_EQ(1, PlayerSeat);
    }
    EXPECT_TRUE(sides[0][0] && sides[0][1] && sides[1][0] && sides[1][1]) << "every side of the base";
}

TEST_F(Launch, EnergyFillsByEngineLevel) {
    struct Case {
        uint8_t level;
        uint16_t capacity;
    } cases[] = {{0, 1000}, {1, 3000}, {4, 7500}, {7, 14000}, {10, 22000}};
    for (const Case& c : cases) {
        EngineLevel = c.level;
        EnergyStore.Fill(0);
        LaunchPlayerShip();
        EXPECT_EQ(c.capacity, EnergyCapacity) << int(c.level);
        for (int seat = 1; seat <= 4; seat++) EXPECT_EQ(c.capacity, EnergyStore[seat]) << int(c.level);
    }
    EngineLevel = 11;  // no such engine: the store keeps its size
    LaunchPlayerShip();
    EXPECT_EQ(22000, EnergyCapacity);
}

TEST_F(Launch, JumpFuelFillsByHull) {
    struct Case {
        uint8_t type;
        uint8_t fuel;
    } cases[] = {{1, 4}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 5}, {201, 6}, {202, 10}, {205, 7}, {203, 99}, {204, 99}};
    for (const Case& c : cases) {
        ResetSpaceScene(100, 100);
        if (!IsFighterHull(c.type)) MakePlayerCapital();
        PlayerShipType = c.type;
        JumpFuel = 99;
        LaunchPlayerShip();
        EXPECT_EQ(c.fuel, JumpFuel) << int(c.type);
    }
}

TEST_F(Launch, TheChartedCourseChoosesItsJumpPoint) {
    PlotCourse(2, 1, false);
    ASSERT_GE(ChartedCourse.size(), 2u);
    LaunchPlayerShip();
    ASSERT_GE(SelectedNavPoint, 1);
    EXPECT_TRUE(NavPoints[SelectedNavPoint].IsJumpPoint);
    EXPECT_EQ(ChartedCourse[1], NavPoints[SelectedNavPoint].Target);
}

TEST_F(Launch, FittedGunsAndTheFirstMissileTheLauncherFiresAreChosen) {
    struct Case {
        const char* name;
        uint8_t gun1, gun2, launcher;
        int kinds[6];  // missiles carried of kinds 1..6
        bool seat1, seat2;
        uint8_t missile;
        bool armed;
    } cases[] = {
        {"both guns, torpedo launcher, kinds 2 and 6", 1, 3, 1, {0, 4, 0, 0, 0, 2}, true, true, 6, true},
        {"forward gun, missile launcher, kinds 1 and 3", 2, 0, 2, {5, 0, 1, 0, 0, 0}, true, false, 3, true},
        {"no gun, no missiles", 0, 0, 2, {0, 0, 0, 0, 0, 0}, false, false, 0, false},
        {"torpedo launcher, missiles only", 0, 4, 1, {0, 3, 3, 3, 3, 0}, false, true, 0, false},
    };
    for (const Case& c : cases) {
        ResetSpaceScene(100, 100);
        Fighters[0].GunType[1] = c.gun1;
        Fighters[0].GunType[2] = c.gun2;
        Fighters[0].MissileType = c.launcher;
        for (int m = 1; m <= 6; m++) PlayerMissiles[m] = static_cast<uint8_t>(c.kinds[m - 1]);
        SeatGunSelected[1][3] = !c.seat1;
        LaunchPlayerShip();
        EXPECT_EQ(c.seat1, SeatGunSelected[1][3]) << c.name;
        EXPECT_EQ(c.seat2, SeatGunSelected[2][3]) << c.name;
        EXPECT_EQ(c.missile, SelectedMissile) << c.name;
        EXPECT_EQ(c.armed, LauncherArmed[1]) << c.name;
        EXPECT_EQ(2, ShieldPowerLevel);
        EXPECT_EQ(4, GunGroupMode);
    }
}

TEST_F(Launch, ShieldsStartFullOnlyWithAGenerator) {
    Fighters[0].MaxShield = 300;
    for (bool generator : {false, true}) {
        ComponentFitted[6] = generator;
        LaunchPlayerShip();
        for (int side = 1; side <= 4; side++) EXPECT_EQ(generator ? 300 : 0, Fighters[0].Shield[side]);
    }
}

TEST_F(Launch, ACapitalShipTakesItsPictureAndTurretFacings) {
    MakePlayerCapital();
    PlayerShipType = 202;
    LaunchPlayerShip();
    const CapitalRecord& ship = Capitals[0];
    EXPECT_EQ(" (8) ", ship.Shape[2]);
    EXPECT_EQ(" 8X8 ", ship.Shape[3]);
    EXPECT_EQ(15, ship.TurretFacing[1]);
    EXPECT_EQ(8, ship.TurretFacing[2]);
    EXPECT_EQ(22, ship.TurretFacing[3]);
    EXPECT_EQ(1, GridEntriesOf(0, false));
}

// The end of a flight: a landing goes on to the base, a quit or a lost ship ends the game.
TEST_F(Launch, TheFlightEndsOnABaseOrEndsTheGame) {
    struct Case {
        const char* name;
        bool exitKey, walkExit, over, shipActive;
        bool onBase, running;
    } cases[] = {
        {"landed", false, false, false, true, true, true},
        {"Alt+x at the controls", true, false, false, true, false, false},
        {"Alt+x on foot", false, true, false, true, false, false},
        {"quit from the menu", false, false, true, true, false, false},
        {"the ship lost", false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        ClearFlightCommands();
        ResetWalkCommands();
        FlightCommands[CmdExitGame] = c.exitKey;
        WalkCommands[WalkCmdExitGame] = c.walkExit;
        GameOver = c.over;
        Fighters[0].Active = c.shipActive;
        GameRunning = true;
        OnBase = false;
        WelcomePending = true;
        EndFlight();
        EXPECT_EQ(c.onBase, OnBase) << c.name;
        EXPECT_EQ(c.running, GameRunning) << c.name;
        if (c.onBase) {
            EXPECT_FALSE(WelcomePending) << c.name;
        }
    }
    Fighters[0].Active = true;
    GameOver = false;
}

// Walking aboard in flight: each pass is an on-foot frame with nine sub-steps of
// its own, the space frame working on every second pass without advancing the clock.
TEST_F(Launch, APassAboardAdvancesTheClockNineTicks) {
    LaunchPlayerShip();
    GameSpeed = 0;
    GameTicks = 100;
    GameMinute = 25;
    PlayerOnFoot = true;
    QuitRequested = false;
    bool toggles[4];
    for (int pass = 0; pass < 4; pass++) {
        FlightPass();
        toggles[pass] = HalfRateToggle;
    }
    EXPECT_EQ(136, GameTicks);
    EXPECT_NE(toggles[0], toggles[1]);
    EXPECT_EQ(toggles[0], toggles[2]);
    EXPECT_FALSE(EndSpaceLoop);
    // Shift+q confirmed aboard ends the flight and the game.
    QuitRequested = true;
    FlightPass();
    EXPECT_TRUE(EndSpaceLoop);
    EXPECT_FALSE(GameRunning);
    EXPECT_TRUE(GameOver);
    QuitRequested = false;
    PlayerOnFoot = false;
    GameOver = false;
}

// The player killed while he walks aboard: his body lies on the view, which closes
// around him, and the flight and the game end.
TEST_F(Launch, DyingOnFootAboardEndsTheFlightAndTheGame) {
    ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
    LaunchPlayerShip();
    GameSpeed = 0;
    PlayerOnFoot = true;
    QuitRequested = false;
    CharacterRecord& player = Characters[0];
    player.Health = 0;
    ViewOriginX = ViewOriginY = 0;
    PlayerX = 30;
    PlayerY = 20;
    // The wipe is waved through once the body shows on the view it closes.
    StartInputScript({TapKey(SDLK_ESCAPE, [] { return ScreenBuffer[30][20].Glyph == '%'; })});
    FlightPass();
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ(2, ScreenBuffer[30][20].Colour);
    EXPECT_TRUE(EndSpaceLoop);
    EXPECT_FALSE(GameRunning);
    EXPECT_TRUE(GameOver);
    EndFlight();
    EXPECT_FALSE(OnBase);
    EXPECT_FALSE(GameRunning);
    StopInputScript();
    CloseOffscreenTestWindow();
    player.Health = UnhurtHealth;
    PlayerOnFoot = false;
    GameOver = false;
}

// Aboard the casino ship the frame on foot looks for arms on the player, whose
// guards keep the doors shut to him: armour, weapons and grenades count, worn or
// in any stack of the backpack; aboard any other ship nothing is looked at.
TEST_F(Launch, TheCasinoShipSeesTheArmsThePlayerCarries) {
    struct Case {
        const char* name;
        uint8_t system, worn, lastStack;
        bool armed;
    } cases[] = {
        {"nothing armed", 24, 21, 50, false},        {"a helmet worn", 24, 1, 0, true},
        {"body armour worn", 24, 20, 0, true},       {"a pistol in the backpack", 24, 0, 51, true},
        {"a grenade in the last stack", 24, 0, 202, true}, {"past the weapons", 24, 151, 200, false},
        {"a smoke grenade", 24, 0, 201, true},       {"past the grenades", 24, 203, 0, false},
        {"armed aboard a ship of system 2", 2, 1, 202, false},
    };
    LaunchPlayerShip();
    GameSpeed = 0;
    QuitRequested = false;
    WalkedShip = 1;
    WalkedShipIsFighter = false;
    for (const Case& c : cases) {
        CurrentSystem = c.system;
        Characters[0].Equipment.Fill({});
        Characters[0].Equipment[2] = {c.worn, 0};
        Backpack = {{0, 0, 0}, {c.lastStack, 0, 1}};
        CarriesArmsOnCasino = false;
        PlayerOnFoot = true;
        FlightPass();
        EXPECT_EQ(c.armed, CarriesArmsOnCasino) << c.name;
    }
    // Set once, it holds until a frame aboard finds the player unarmed.
    CurrentSystem = 24;
    CarriesArmsOnCasino = true;
    Characters[0].Equipment.Fill({});
    Backpack.clear();
    PlayerOnFoot = true;
    FlightPass();
    EXPECT_FALSE(CarriesArmsOnCasino);
    PlayerOnFoot = false;
    WalkedShip = 0;
}

}  // namespace
