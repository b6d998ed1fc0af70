#include "dialogue/comms.h"

#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/spacescene.h"
#include "world/bases.h"
#include "world/records.h"
#include "world/starmap.h"

uint16_t HiredWingmanMinutes = 0;
uint16_t HiredWingmanId = 0;

// interim: nobody hails or answers yet; the engine comes with the conversations in space.
void UpdateComms() {}
// interim: quest ships do not speak yet.
void StartQuestShipHails() {}
// interim: there is no contact list yet; a base within reach grants the landing
// at once, else nothing happens.
void OpenCommsScreen() {
    FlightCommands[CmdOpenComms] = FlightCommands[CmdHailTarget] = FlightCommands[CmdHailWingman] = false;
    uint8_t slot = NearbyBase();
    if (slot < 1 || slot > MaxSystemBases || !Bases[slot].Exists) return;
    CurrentBase = Bases[slot].BaseNumber;
    EndSpaceLoop = true;
}
// interim: there is no message log yet.
void ShowMessageLog() {}
