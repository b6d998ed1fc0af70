#include "dialogue/questshipradio.h"

// interim: quest ships do not open their dialogues yet.
void StartQuestShipHails() {}
// interim: no quest ship has a script to speak from yet.
uint8_t ShipSpeaksNext(bool, uint16_t, const std::string&) { return 0; }
// interim: see ShipSpeaksNext; no script is run and nothing is said.
std::string QuestShipScriptTurn(uint8_t, bool, uint16_t) { return ""; }
