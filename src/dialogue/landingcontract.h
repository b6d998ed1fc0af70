// Two timed answers of the radio that are not replies to one hail: a base's
// refusal to let a banned player land, and the hired wingman's words when his
// contract runs out.
#pragma once
#include <string>

// Each call of the communications engine, first: counts the refusal's delay
// (LandingDenialCountdown) down and speaks it when it is due.
void LandingRefusalStep();
// The hired wingman's line when his turn comes while his contract is ending
// (WingmanContractState 1..99); empty when he says nothing.
std::string ContractAnswer();
