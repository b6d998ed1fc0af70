// The radio dialogues that a running quest gives its ships: a ship that opens
// its dialogue by itself, and the next line of its script when its turn comes.
#pragma once
#include <cstdint>
#include <string>

// Every slow block while a quest runs: quest ships near and in view may speak first.
void StartQuestShipHails();
// The dialogue 1..30 whose next line the ship in that slot (of Capitals when
// isCapital) says on its turn, 0 when it says none of a script.
uint8_t ShipSpeaksNext(bool isCapital, uint16_t slot, const std::string& name);
// The ship's turn in dialogue d: the line it says (empty: nothing), with the
// statements of the script that follow it carried out.
std::string QuestShipScriptTurn(uint8_t dialogue, bool isCapital, uint16_t slot);
