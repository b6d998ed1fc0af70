// Two timed answers of the radio that are not replies to one hail: a base's
// refusal to let a banned player land, and the hired wingman's words when his
// contract runs out.
#pragma once
#include <string>

// Each call of the communications engine, first: counts the refusal's delay
// (LandingDenialCountdown) down and speaks it, in the base's name, when it is
// due and the message line is free. The ban is read as it is spoken.
void LandingRefusalStep();
// The hired wingman's line when his turn comes while his contract is ending
// (WingmanContractState 1..99), with the contract's next state: his question,
// his thanks for the fee, or his goodbye; empty while he waits for the answer.
std::string ContractAnswer();
