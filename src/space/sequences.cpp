#include "space/sequences.h"

#include "dialogue/messageline.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "space/asteroidfields.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/navpointmemory.h"
#include "space/spaceframe.h"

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
    RadarStaticShown = false;
    ResetSpaceObjects();
}

// interim: the ship is never lost yet; the death sequence comes with the sequences.
void RunDeathSequence() {}
// interim: no jump runs yet.
void RunJumpSequence() {}
// interim: no landing runs yet.
void RunLandingSequence() {}
