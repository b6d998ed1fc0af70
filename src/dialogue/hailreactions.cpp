#include "dialogue/hailreactions.h"

#include "dialogue/wingmen.h"
#include "platform/random.h"
#include "space/flightstate.h"
#include "world/playerstate.h"
#include "world/ships.h"

namespace {

// The answer's delay: the hired wingman, when he is not hostile, answers within
// 50 to 149 frames; everybody else within 50 to 249.
template <typename Ship>
void ScheduleAnswer(Ship& s, bool wingman) {
    bool quick = wingman && s.Attitude > -20;
    s.HailCountdown = static_cast<uint8_t>(50 + Random(quick ? 100 : 200));
    s.WillHail = true;
}

}  // namespace

// interim: only schedules the answer, the ship's attitude and orders unchanged;
// a ship without its pilot, or with an answer already on its way, is left alone.
// WingmanOrderAccepted stays clear, so the wingman refuses every order.
void ReactToHail(uint16_t slot, bool isCapital, uint8_t, const std::string&) {
    if (!IsLiveShip(slot, !isCapital)) return;
    if (isCapital) {
        CapitalRecord& s = Capitals[slot];
        if (s.PilotAboard && s.HailCountdown == 0) ScheduleAnswer(s, false);
        return;
    }
    FighterRecord& s = Fighters[slot];
    bool wingman = WingmanHired && slot == WingmanShip && WingmanContractState < 100;
    if (s.PilotAboard && s.HailCountdown == 0) ScheduleAnswer(s, wingman);
}
