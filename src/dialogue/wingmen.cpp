#include "dialogue/wingmen.h"

uint8_t HiredWingmanState = 0;
uint8_t WingmanContractState = 0;
std::string HiredWingmanName;
bool MerchantsGuildMember = false;
bool MercenariesGuildMember = false;
// interim: only the fields the on-foot links read; the roster comes with the conversations.
IndexedArray<WingmanRecord, 1, WingmanSlots> WingmenForHire;
uint8_t WingmanStanding = 0;

// interim: there is no roster of wingmen for hire yet; it comes with the conversations.
void ClearWingmenForHire() { WingmenForHire.Fill(WingmanRecord{}); }

// interim: nobody is for hire yet; the candidates come with the conversations.
void GenerateWingmenForHire(uint8_t) {}
