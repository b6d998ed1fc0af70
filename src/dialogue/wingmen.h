// Wingmen for hire on the bases of the current system: the roster drawn on
// arrival in a system, the talk in which a candidate offers himself, the hiring,
// and the state the conversations keep about the player.
#pragma once
#include <cstdint>
#include <string>

#include "world/indexedarray.h"
#include "world/wingmanrecords.h"

extern IndexedArray<WingmanRecord, 1, WingmanSlots> WingmenForHire;

extern uint8_t HiredWingmanState;     // what the hired wingman is doing; 0 nothing
// The hired wingman's contract: 0 running, 1 time is up, 2 asked, 3 accepted,
// 4 declined, 100 and above ended.
extern uint8_t WingmanContractState;
// The ship of a space slot (a capital ship with isCapital) is the hired
// wingman's fighter while his contract runs.
bool IsHiredWingman(bool isCapital, uint16_t slot);
// The hired wingman will obey the last order given him over the radio (else he
// refuses it when he answers).
extern bool WingmanOrderAccepted;

// The hired wingman, copied from his roster entry at hiring; his fighter is built
// from these. The person aboard his fighter bears his NameKey (empty while none
// is hired).
extern std::string HiredWingmanName;
extern WingmanShipFlags HiredWingmanShipClass;
extern WingmanGunFlags HiredWingmanGun;
extern WingmanMarkFlags HiredWingmanBooster;
extern WingmanMarkFlags HiredWingmanCooler;
extern WingmanArmourFlags HiredWingmanArmour;
extern uint8_t HiredWingmanHours;
extern uint16_t HiredWingmanFee;  // the fee of a renewal
extern uint16_t HiredWingmanMinutes;  // minutes left of the hired wingman's contract
extern uint16_t HiredWingmanId;       // identity of the hired wingman, carried by his ejected pilot

// Clears all twelve entries of the wingmen for hire.
void ClearWingmenForHire();
// Draws the roster for the bases of the system (0 to 3 candidates per base, by
// its crowd), each with his ship, gun, extras, hours and fee.
void GenerateWingmenForHire(uint8_t system);
// Takes the candidate's fee and makes him the hired wingman.
void HireWingman(uint8_t entry);
// The talk with the candidate WingmenForHire[entry] (1..12): his offer, and
// Accept or Reject.
void TalkToWingmanForHire(uint8_t entry);

// The sentences of the talk; each picks one of its variants at random.
std::string ShipPhrase(const WingmanRecord& w);
std::string GunPhrase(const WingmanRecord& w);
std::string ArmourPhrase(const WingmanRecord& w);
std::string GreetingPhrase(const WingmanRecord& w);
std::string PricePhrase(const WingmanRecord& w);
std::string HiredPhrase();
