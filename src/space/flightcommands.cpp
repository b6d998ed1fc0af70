#include "space/flightcommands.h"

#include <algorithm>
#include <iterator>

bool FlightCommands[FlightCommandCount];
uint8_t FlightCommandDelay[FlightCommandCount];

void ClearFlightCommands() { std::fill(std::begin(FlightCommands), std::end(FlightCommands), false); }

// interim: latches nothing yet; the keys of the flight controls come with the key latch.
void LatchFlightKeys() {}

// interim: only the count-up of the repeat guards; the commands themselves come with the flight commands.
void RunFlightCommands() {
    for (int i = CmdToggleAllTurretAi; i < FlightCommandCount; i++)
        if (FlightCommandDelay[i] < 15) FlightCommandDelay[i]++;
}
