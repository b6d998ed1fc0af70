/*
 * Holds the flight state shared by the simulation, the flight loop and the cockpit, with its
 * starting values. EndWingmanHire clears both the hired flag and any jump-in stage still counting.
 */
#include "space/flightstate.h"

#include "world/playerstate.h"

uint8_t SelectedNavPoint = 0;
bool FleetIsNavTarget = false;
bool AutopilotEngaged = false;
uint16_t AutopilotDelay = 0;
uint32_t AutopilotFrame = 0;
bool AutopilotRedraw = false;
uint32_t AutopilotLastDraw = 0;
bool AutopilotAvailable = false;
bool IgnoreNewContacts = false;
bool DestinationFleetDestroyed = false;
bool DestinationFleetLeft = false;
uint8_t PlayerSeat = 1;
uint16_t JumpFrame = 0;
uint16_t LandingFrame = 0;
uint8_t DeathFrame = 0;
bool PlayerJumpStarted = false;
uint16_t JumpPointX = 0, JumpPointY = 0;
IndexedArray<bool, 1, CockpitPanels> CockpitPanelShown;
bool RadarStaticShown = false;
uint8_t ContrabandSearchTimer = 0;
uint16_t PatrolShip = 0;
bool TargetPanelShowsTarget = false;
bool TargetLocked = false;
bool ReadoutScrollForward = true;
uint8_t ReadoutScrollOffset = 0;
uint8_t ReadoutScrollTimer = 0;
uint16_t DockedBesideShip = 0;
uint8_t DockedBesideShipKind = 0;
// Starts at the idle value, so no dock prompt is counting down when a flight begins.
uint8_t DockPromptDelay = 250;
uint8_t StarScrollX = 0;
uint8_t StarScrollY = 0;
uint16_t WingmanShip = 0;
uint8_t WingmanJumpStage = 0;
bool WingmanLeaving = false;
uint8_t ThrottleSetting = 0;
// Starts at the full grace of 100 frames.
uint8_t ShieldDrainDelay = 100;
bool EndSpaceLoop = false;
bool StrandedJumpWarning = false;
uint8_t HitFlashFrames = 0;
uint16_t HitFlashSeed = 0;
uint8_t JumpFlashFrames = 0;

void EndWingmanHire() {
    WingmanHired = false;
    WingmanJumpStage = 0;
}
