#include "dialogue/shipreactions.h"

#include <algorithm>

#include "dialogue/messageline.h"
#include "platform/random.h"
#include "world/ships.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"

namespace {

template <typename Ship>
void DropAttitude(Ship& s, uint8_t heavy) {
    int drop = heavy != 0 ? 50 : 3 * (Random(3) + 1);
    s.Attitude = static_cast<int8_t>(std::min(std::max(s.Attitude - drop, -120), -11));
}

}  // namespace

// interim: the attitude drop alone; escorts and lawful witnesses do not take it up yet.
void ReactToPlayerHit(uint8_t kind, uint16_t ship, uint8_t heavy) {
    bool isFighter = kind == 1;
    if (!IsLiveShip(ship, isFighter) || ship == 0) return;
    if (isFighter)
        DropAttitude(Fighters[ship], heavy);
    else
        DropAttitude(Capitals[ship], heavy);
}

// interim: ships say nothing on being hit yet; the lines come with the conversations in space.
void SayDamageLine(uint8_t, uint16_t, uint8_t) {}
// interim: see SayDamageLine.
void SayHitTaunt(uint8_t, uint16_t, bool, bool) {}
// interim: see SayDamageLine.
void SayKillTaunt(uint16_t, uint16_t, bool, bool, bool) {}

void SpeakAsShip(bool isFighter, uint16_t ship, const std::string& line) {
    MessageSpeakerShip = ship;
    MessageSpeakerIsCapital = !isFighter;
    ShowMessageLine(RadarColour(!isFighter, ship), UpperCaseText(ShipDisplayName(isFighter, ship)), line);
}

void SayTransferStarted(bool isFighter, uint16_t ship) { SpeakAsShip(isFighter, ship, "Initiating transfer procedure."); }

void SayTransferComplete(bool isFighter, uint16_t ship) { SpeakAsShip(isFighter, ship, "Transfer procedure complete."); }
