// The radio's frame step: every ship that is to say something waits out its
// reply delay (HailCountdown), then speaks one line on the message line when it
// is free, at most one ship a frame, fighters before capital ships and lower
// slots first.
#pragma once
#include <cstdint>
#include <string>

// Once per frame of flight while the autopilot is off.
void UpdateComms();
// The ship in that slot (of Capitals when isCapital) can be dealt with over the
// radio for one of the player's unfinished missions now; name is the name it
// goes by (compared exactly with the mission's names).
bool IsMissionContact(bool isCapital, uint16_t slot, const std::string& name);
