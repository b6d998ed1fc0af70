// The box that tells the player a mission has ended, over whatever he sees.
#pragma once
#include <string>

// "MISSION " + title + " " + status in a box across rows 22..26, green with the
// mission-complete music for "COMPLETED", red with the failed music otherwise.
// In flight the space view is first redrawn as it stands, advancing nothing.
// Waits for Enter, Space, Esc or a mouse button; then the box's frame is
// blanked while its text stays until the caller draws its next frame.
void ShowMissionResult(const std::string& title, const std::string& status);

// Redraws the space view as it stands when it is on show; the flight owns the
// view, so the loops hand it in at start-up (InstallMissionHooks,
// loops/missionhooks.cpp); empty, it follows the hook rule of platform/hooks.h.
extern void (*ResultRepaintSpaceView)();
