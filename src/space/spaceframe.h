// One frame of the game in space: the flight keys, every ship's motion, pilots
// and weapons, the space view and cockpit, the slow work on counters, nine
// ticks of the clock, presentation and the wait, then the screens the frame's
// commands asked for.
#pragma once
#include <cstdint>

extern bool HalfRateToggle;            // flipped every call; walking aboard, only every second call works
extern uint8_t PlayerSpeedAtFrameStart;
extern bool SpaceViewActive;           // the space view is being drawn this frame
extern bool PlayerUnderFire;           // a missile or gun aims at the player this frame
extern uint8_t SlowTickCounter;        // 0..10; the slow block runs at 10
extern uint8_t WorldTickCounter;       // 0..100, slow blocks; never reset, so it runs on across flights
extern uint16_t ThrottleTick;          // 0..3; the throttles run when it wraps
extern bool WarningBlink;              // blink phase of the threat warning
extern bool MessageLineToggle;         // the message line is drawn when it turns on

// How the frame presents the screen: PresentScreen in the game; tests and the
// benchmark run frames without a window by putting a routine of their own here.
extern void (*PresentSpaceFrame)();

// Milliseconds a space frame lasts at a game speed 1..9 (70 down to 8); 0 for any other.
uint16_t SpaceFrameTime(uint8_t gameSpeed);

void SpaceFrame();
// A jump that would leave the ship stranded (StrandedJumpWarning) is asked about
// first; on yes the jump starts, and fleeing a patrol's search costs a fine.
void ConfirmStrandedJump();
