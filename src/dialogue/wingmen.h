// Wingmen for hire on the bases of the current system, and the state the
// conversations keep about the player.
#pragma once
#include <cstdint>
#include <string>

extern uint8_t HiredWingmanState;
// The hired wingman's contract: 0 running, 1..4 the stages of the renewal talk,
// 100 and above ended.
extern uint8_t WingmanContractState;     // what the hired wingman is doing; 0 nothing
extern bool MerchantsGuildMember;     // the player has joined the Merchants' Guild
extern bool MercenariesGuildMember;   // the player has joined the Mercenaries' Guild
// The hired wingman's NameKey, copied from his roster entry at hiring; empty
// while none is hired. The person aboard his fighter bears it.
extern std::string HiredWingmanName;

// Clears all twelve entries of the wingmen for hire.
void ClearWingmenForHire();
// Fills the wingmen for hire for the bases of the system (0 to 3 per base).
void GenerateWingmenForHire(uint8_t system);
