// The war seen from the cockpit: a new pilot launches from Basin in Loye while a
// Vessari fleet of three wings comes from Vortex Prime. The jump point by nav
// point 6 brightens, the wings come through as three groups of flashes 100 slow
// ticks apart, and the fleet then stands in Loye.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <set>
#include <vector>

#include "fleets/fleetcreation.h"
#include "fleets/fleetmovement.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "world/fleetrecords.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

using WarRoad = ShellScreenTest;

// Three groups 100 slow ticks apart, a slow tick every 11th frame, and the
// quarter minute before the fleet first moves.
constexpr int ArrivalPolls = 6000;

constexpr uint8_t Loye = 2, VortexPrime = 3, LoyeToVortex = 6, VortexToLoye = 7;

// From the base view: Left into the ship beside him, and Yes to boarding it.
std::vector<ScriptStepRecord> Launch() {
    return {{"hold Left into the ship", BaseLoopShows(), {KeyDownEvent(SDLK_LEFT)}},
            {"the ship asks: Yes", ScreenShows(21, "Enter your ship?"),
             {KeyUpEvent(SDLK_LEFT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            TakeTheControlsAboard(),
            {"launched", [] { return !OnBase && GameRunning && Fighters[0].Active; }, {}}};
}

// A Vessari fleet at Vortex Prime's jump point to Loye, told to go there:
// a Tovallis with four fighters in its slots, a Tovallis with one, a lone Tovallis.
uint16_t FleetBoundForLoye() {
    uint16_t f = CreateFleetAtNavPoint(VortexPrime, VortexToLoye, 3);
    AddShipToFleet(f, 201, 0, 1, 1, "Vigilance");
    for (uint8_t slot = 7; slot <= 10; slot++) AddShipToFleet(f, 62, 0, slot, 1, "");
    AddShipToFleet(f, 201, 0, 29, 1, "Malice");
    AddShipToFleet(f, 62, 0, 7, 6, "Beta 1");
    AddShipToFleet(f, 201, 0, 25, 1, "Tectona");
    LookUpUniverse(VortexPrime, VortexToLoye);
    Fleets[f].X = UniverseNavX;
    Fleets[f].Y = UniverseNavY;
    Fleets[f].Order = FleetGoToSystem;
    Fleets[f].OrderTarget = Loye;
    return f;
}

// Counts the slow ticks of the fleet's arrival from its countdown, and the tick
// at which each group's flashes appear (a flash naming a ship not flashed before).
struct ArrivalWatch {
    uint16_t Fleet = NoFleet;
    int Group = 0, LastCountdown = -1, Ticks = 0;
    std::set<uint16_t> Flashed;
    std::vector<int> GroupTicks;
    uint8_t BrightestFlash = 0;

    bool Arrived() {
        uint16_t entry = JumpingFleetSlot(Fleet);
        if (entry != 0) {
            int countdown = JumpingFleets[entry - 1u].Countdown;
            if (LastCountdown >= 0 && countdown > LastCountdown) Group++;
            LastCountdown = countdown;
            Ticks = Group * 100 + (100 - countdown);
            BrightestFlash = std::max(BrightestFlash, NavPoints[LoyeToVortex].JumpFlash);
        }
        bool newGroup = false;
        for (uint16_t e = 0; e < JumpInFlashCount; e++)
            if (JumpInFlashes[e].Fleet == Fleet && Flashed.insert(JumpInFlashes[e].Ship).second) newGroup = true;
        if (newGroup) GroupTicks.push_back(Ticks);
        if (Fleets[Fleet].System != Loye) return false;
        Ticks = (Group + 1) * 100;
        return true;
    }
};

TEST_F(WarRoad, AFleetFromVortexPrimeComesIntoLoyeGroupByGroup) {
    GameSpeed = 9;
    ArrivalWatch watch;
    bool started = false;
    StartInputScript(
        NewPilotAlBo() + std::vector<ScriptStepRecord>{CloseWelcomePage()} + Launch() +
        std::vector<ScriptStepRecord>{
            {"a fleet sets out from Vortex Prime",
             [&] {
                 watch.Fleet = FleetBoundForLoye();
                 return true;
             },
             {}},
            {"it starts to come through: the jump point brightens",
             [&] {
                 started = JumpingFleetSlot(watch.Fleet) != 0 && NavPoints[LoyeToVortex].JumpFlash > 90;
                 return started;
             },
             {}},
            {"three groups, then it stands in Loye", [&] { return watch.Arrived(); }, {}}} +
        QuitThroughGameMenu([] { return true; }) +
        std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}},
        ArrivalPolls);
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(started);
    EXPECT_EQ(100, watch.BrightestFlash);
    EXPECT_EQ((std::vector<int>{98, 198, 298}), watch.GroupTicks) << "the flashes of three groups, 100 ticks apart";
    EXPECT_EQ(300, watch.Ticks) << "arrived 100 ticks after the last group began";
    EXPECT_EQ(8u, watch.Flashed.size()) << "every ship came through";
}

}  // namespace
