#include "dialogue/comms.h"

#include "platform/random.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/spacescene.h"

// interim: nobody hails or answers yet; the engine comes with the conversations in space.
void UpdateComms() {}
// interim: quest ships do not speak yet.
void StartQuestShipHails() {}
// interim: there is no contact list yet; a base within reach grants the landing
// at once (the ship stopped, the landing sequence counting 200 to 299 frames),
// else nothing happens.
void OpenCommsScreen() {
    FlightCommands[CmdOpenComms] = FlightCommands[CmdHailTarget] = FlightCommands[CmdHailWingman] = false;
    if (NearbyBase() == 0 || LandingFrame != 0) return;
    LandingFrame = static_cast<uint16_t>(200 + Random(100));
    Fighters[0].SetSpeed = Fighters[0].Speed = 0;
    Capitals[0].SetSpeed = Capitals[0].Speed = 0;
    ThrottleSetting = 0;
}
// interim: there is no message log yet.
void ShowMessageLog() {}
