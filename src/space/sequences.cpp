#include "space/sequences.h"

#include "dialogue/messageline.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "space/asteroidfields.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/navpointmemory.h"
#include "space/readout.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "world/gamestate.h"

// interim: the screen, the commands, the message log and the flight state the
// loops read; the cycle counters, the navigation map's modes and the remembered
// jump come with the launch reset.
void ResetFlightState() {
    ClearScreen();
    ClearFlightCommands();
    for (int i = CmdToggleAllTurretAi; i <= CmdNextShipTarget; i++) FlightCommandDelay[i] = 15;
    ClearMessageLog();
    ClearKeys();
    StarScrollX = StarScrollY = 0;
    for (FighterRecord& f : RememberedFighters) f.Active = false;
    for (CapitalRecord& c : RememberedCapitals) c.Active = false;
    AutopilotEngaged = false;
    SlowTickCounter = 0;
    JumpFrame = LandingFrame = 0;
    MessageLineToggle = false;
    AutopilotDelay = 0;
    PlayerSeat = 1;
    DamageReportShown = false;
    RadarStaticShown = false;
    RadarStaticFrames = 0;
    ResetSpaceObjects();
}

// interim: the player's ship gone ends the flight and the game at once; the
// sequence's frames, picture and music come with the sequences.
void RunDeathSequence() {
    bool active = WithPlayerShip([](const auto& s) { return s.Active; });
    if (active || DeathFrame != 0) return;
    DeathFrame = 1;
    EndSpaceLoop = true;
    GameOver = true;
    GameRunning = false;
}
// interim: no jump runs yet; a started jump ends at once, so the flight keys work again.
void RunJumpSequence() { JumpFrame = 0; }
// interim: no landing runs yet.
void RunLandingSequence() {}
