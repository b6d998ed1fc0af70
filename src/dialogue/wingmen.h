// Wingmen for hire on the bases of the current system, and the state the
// conversations keep about the player.
#pragma once
#include <cstdint>
#include <string>

#include "world/indexedarray.h"

constexpr int WingmanSlots = 12;  // WingmenForHire 1..12

// One pilot for hire waiting at a base of the current system.
struct WingmanRecord {
    uint8_t Colour = 0;            // the colour he speaks in
    std::string Name;              // his NameKey, at most 40 characters
    uint8_t Base = 0;              // base 1..46 where he waits; 0 no candidate
    uint8_t RequiredStanding = 0;  // the WingmanStanding he asks of the player before he offers himself
    bool Hired = false;
    uint16_t Id = 0;               // 1..65400; seeds his equipment on foot
};

extern IndexedArray<WingmanRecord, 1, WingmanSlots> WingmenForHire;
// 0..145: how far the pilots for hire trust the player.
extern uint8_t WingmanStanding;

extern uint8_t HiredWingmanState;     // what the hired wingman is doing; 0 nothing
// The hired wingman's contract: 0 running, 1..4 the stages of the renewal talk,
// 100 and above ended.
extern uint8_t WingmanContractState;
extern bool MerchantsGuildMember;     // the player has joined the Merchants' Guild
extern bool MercenariesGuildMember;   // the player has joined the Mercenaries' Guild
// The hired wingman's NameKey, copied from his roster entry at hiring; empty
// while none is hired. The person aboard his fighter bears it.
extern std::string HiredWingmanName;

// Clears all twelve entries of the wingmen for hire.
void ClearWingmenForHire();
// Fills the wingmen for hire for the bases of the system (0 to 3 per base).
void GenerateWingmenForHire(uint8_t system);
// The talk with the candidate WingmenForHire[entry] (1..12).
void TalkToWingmanForHire(uint8_t entry);
