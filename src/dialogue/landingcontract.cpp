#include "dialogue/landingcontract.h"

#include "dialogue/messageline.h"
#include "dialogue/wingmen.h"
#include "platform/screen.h"
#include "quests/questengine.h"
#include "world/bases.h"
#include "world/credits.h"
#include "world/playerstate.h"
#include "world/texthelpers.h"

namespace {

constexpr uint8_t RefusalColour = LightGrey;
constexpr uint16_t GraceMinutes = 5;  // the player's time to answer the wingman's question

// The refusal of the base in Bases slot `slot`; nothing is said when the slot
// or its base number names no base.
void SpeakRefusal(uint8_t slot) {
    if (slot < 1 || slot > MaxSystemBases) return;
    const BaseRecord& base = Bases[slot];
    if (!BannedFromBase.Holds(base.BaseNumber)) return;
    uint8_t days = BannedFromBase[base.BaseNumber];
    // A ban that ran out after the request still reads as the last day.
    std::string text = days > 1 ? "Landing request denied. You're banned for " + std::to_string(days) + " days."
                                : "Landing request denied. You're banned for 1 day.";
    ShowMessageLine(RefusalColour, UpperCaseText(base.Name), text);
}

std::string RenewContract() {
    if (HiredWingmanFee > PlayerCredits) {
        WingmanContractState = 100;
        HiredWingmanMinutes = 0;
        return "You haven't got enough credits.";
    }
    HiredWingmanMinutes = static_cast<uint16_t>(HiredWingmanHours * 60);
    WingmanContractState = 0;
    double before = PlayerCredits;
    SubtractCredits(HiredWingmanFee);
    if (QuestRunning) RaiseCreditsEvent(before);
    // The fee is paid once: when this time is up he only takes his leave.
    HiredWingmanFee = 0;
    return "Excellent!";
}

}  // namespace

void LandingRefusalStep() {
    if (LandingDenialCountdown == 0 || LandingDenialCountdown >= LandingDenialIdle) return;
    if (LandingDenialCountdown > 1) {
        LandingDenialCountdown--;
        return;
    }
    if (MessageTypedChars != 0) return;
    SpeakRefusal(LandingDenialBaseSlot);
    LandingDenialCountdown = LandingDenialIdle;
}

std::string ContractAnswer() {
    switch (WingmanContractState) {
        case 1:
            if (HiredWingmanFee == 0) {
                WingmanContractState = 100;
                return "Time's up. Good luck!";
            }
            HiredWingmanMinutes = GraceMinutes;
            WingmanContractState = 2;
            return "Time's up. Want to hire me for another " + std::to_string(HiredWingmanHours) + " hours?";
        case 3: return RenewContract();
        case 4:
            WingmanContractState = 100;
            HiredWingmanMinutes = 0;
            return "All right. Good luck!";
        default: return "";
    }
}
