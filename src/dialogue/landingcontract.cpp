#include "dialogue/landingcontract.h"

#include "dialogue/wingmen.h"
#include "world/playerstate.h"

// interim: the refusal is counted down and dropped without a word.
void LandingRefusalStep() {
    if (LandingDenialCountdown == 0 || LandingDenialCountdown >= LandingDenialIdle) return;
    if (LandingDenialCountdown > 1) {
        LandingDenialCountdown--;
        return;
    }
    LandingDenialCountdown = LandingDenialIdle;
}

// interim: the wingman never offers to stay: his time is up and the contract is over.
std::string ContractAnswer() {
    WingmanContractState = 100;
    return "Time's up. Good luck!";
}
