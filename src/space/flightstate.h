// The state of a flight that the space simulation, the flight loop and the
// cockpit share: the autopilot, the seat the player sits in, the sequences,
// the panels shown, the player's target and docking, the view's star scroll
// and the hired wingman's ship.
#pragma once
#include <cstdint>

#include "world/indexedarray.h"

constexpr int CockpitPanels = 10;

extern uint8_t SelectedNavPoint;    // the nav point of CurrentSystem chosen as destination; 0 none
extern bool FleetIsNavTarget;       // the destination is the fleet of SelectedFleetMarker instead
extern bool AutopilotEngaged;       // the autopilot flies the ship
extern uint16_t AutopilotDelay;     // frames before the autopilot moves the ship again
extern uint32_t AutopilotFrame;     // frames flown under the autopilot, counted by the navigation map
extern bool AutopilotRedraw;        // the navigation map is about to be drawn afresh
extern uint32_t AutopilotLastDraw;  // SDL ticks when the autopilot's map was last drawn
extern bool AutopilotAvailable;     // the autopilot may be engaged this frame
extern bool IgnoreNewContacts;      // the autopilot does not stop for harmless newcomers
extern bool DestinationFleetDestroyed;  // the fleet flown to has been destroyed
extern bool DestinationFleetLeft;       // the fleet flown to has left the system
extern uint8_t PlayerSeat;          // 1 the pilot's controls, 2..4 a turret
extern uint16_t JumpFrame;          // step of the hyperspace jump, 0 none
extern uint16_t LandingFrame;       // step of the landing, 0 none
extern uint8_t DeathFrame;          // step of the death sequence, 0 none
extern bool PlayerJumpStarted;      // the player's own jump has begun
extern uint16_t JumpPointX, JumpPointY;  // the jump point the jump leaves from
extern IndexedArray<bool, 1, CockpitPanels> CockpitPanelShown;
extern bool RadarStaticShown;       // the radar shows static this frame
extern uint8_t ContrabandSearchTimer;  // above 0 while a patrol holds the ship for a search
extern uint16_t PatrolShip;            // the Fighters slot of the patrol searching the player, 0 none
extern bool TargetPanelShowsTarget;  // the readout shows the target (else the destination)
extern bool TargetLocked;              // the player holds a lock on his target
// The one scroll state of every long text on the readout; a new target starts it
// again from the front.
extern bool ReadoutScrollForward;
extern uint8_t ReadoutScrollOffset;
extern uint8_t ReadoutScrollTimer;  // frames since the window last moved
extern uint16_t DockedBesideShip;      // the ship the player's has stopped beside, 0 none
extern uint8_t DockedBesideShipKind;   // its table flag: 1 Fighters, 0 Capitals
extern uint8_t DockPromptDelay;        // frames until "Dock with target?" is asked; 250 idle
extern uint8_t StarScrollX;            // 0..77, the starfield's offset following the view
extern uint8_t StarScrollY;            // 0..46
extern uint16_t WingmanShip;           // the hired wingman's Fighters slot while he flies with the player
extern uint8_t WingmanJumpStage;       // 0 no arrival pending; else his jump-in counts
// The hired wingman's contract ends, however it ends: he is hired no more, and a
// jump-in he was still counting toward is called off, so that no later wingman
// arrives by it.
void EndWingmanHire();
extern uint8_t ThrottleSetting;        // the speed the player has dialled in
// Frames of grace, 0..100, before an overdrawn energy store starts eating the shields.
extern uint8_t ShieldDrainDelay;
extern bool EndSpaceLoop;         // the flight loop ends after this pass
extern bool StrandedJumpWarning;  // a jump would leave the ship stranded: the frame asks first
extern uint8_t HitFlashFrames;   // frames left of the red flash of a hit on the player's ship
extern uint16_t HitFlashSeed;    // the pattern of that flash, 0..65499
extern uint8_t JumpFlashFrames;  // frames left of the white flash of a jump
// The white flash's frames as a jump starts it; it shows from the tenth of them on.
constexpr uint8_t WhiteFlashFrames = 11;
