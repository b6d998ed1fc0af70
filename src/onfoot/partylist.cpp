#include "onfoot/partylist.h"

// interim: there is no party yet.
void ShowPartyList(uint8_t) {}
