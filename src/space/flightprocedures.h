// The longer flight commands: the jump, the capital ship's gun groups, the
// autopilot with its refusals, and target cycling; and a destination fleet's
// leaving, which turns the flight to the jump point it took, or its end.
#pragma once
#include <cstdint>
#include <string>

// A notice of the flight controls on the message line: colour 2, no speaker.
void ShowFlightNotice(const std::string& text);
// The fleet of the selected fleet marker has left the player's system `system`
// for `to`. When it was the destination, the flight heads for the jump point it
// took (none when it names no other system), and in normal flight says so.
void SelectedFleetLeftSystem(uint8_t system, uint8_t to);
// The fleet of the selected fleet marker is destroyed: when it was the
// destination, the autopilot's trip to it ends, with a word to the player when
// he flies by hand; the selection goes and the markers are rebuilt.
void SelectedFleetDestroyed();
// j at the pilot's seat: the refusals, the stranded-jump question, or the jump.
void CommandJump();
// Starts the player's jump from the jump point at (x, y): the ship is stopped
// and a patrol's search that is fled costs a fine and an offence.
void StartPlayerJump(uint16_t jumpX, uint16_t jumpY);

// The next gun group of a capital mount whose slots 2, 3 and 4 carry the gun
// types a, b and c (0 none): from the mode before to the mode after, with the
// slots it selects (selected[0] is slot 2).
uint8_t NextGunGroup(uint8_t mode, uint8_t a, uint8_t b, uint8_t c, bool selected[3]);
// g on a capital ship: the seat's mount steps to its next gun group.
void CommandNextGunGroup();

// a at the pilot's seat: engages the autopilot, or says why it cannot.
void CommandAutopilot();
// The first reason that keeps the autopilot off, as the message shows it.
std::string AutopilotRefusal();

// t: the next ship within radar range in slot order, fighter before capital
// ship at each slot. Shift+t: the next container or ejected pilot in view.
void CycleShipTarget();
void CycleObjectTarget();
