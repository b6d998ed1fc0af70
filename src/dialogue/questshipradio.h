// The radio dialogues that a running quest gives its ships: a ship that opens
// its dialogue by itself, its next line and the statements after it when its
// turn comes, the player's replies the radio offers, and the answer a reply
// leads to. A dialogue belongs to the ship whose Name in capitals is its
// ShipName; quest ships fly with MissionTag 201..230.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr uint16_t ShipDialogueOver = 65000;  // Step of a dialogue that has ended; no STEP line found
constexpr uint8_t ShipLineDelay = 250;        // a run of SHIP lines is spoken 249 frames apart

// The first dialogue 1..30 of the ship named so (any case), 0 none.
uint8_t ShipDialogueOf(const std::string& name);
// Every 11th frame while a quest runs: quest ships near and in view whose
// script begins with the ship's words may open their dialogue.
void StartQuestShipHails();
// The dialogue 1..30 whose next line the ship in that slot (of Capitals when
// isCapital) says on its turn, 0 when it says none of a script.
uint8_t ShipSpeaksNext(bool isCapital, uint16_t slot, const std::string& name);
// The index of dialogue d's line "STEP n", ShipDialogueOver when none.
uint16_t FindShipScriptStep(uint8_t dialogue, uint16_t step);
// The ship's dialogue waits for the player's words.
bool PlayerMaySpeakToShip(bool isCapital, uint16_t slot, const std::string& name);
// The player's lines the radio offers the quest ship named so: when its
// dialogue has not begun, the PLAYER lines that open it (which begins it at the
// step its first line names); else those of the step it stands at.
std::vector<std::string> QuestShipMenu(const std::string& name);
// The index of the ship's answer to the player's reply `choice` (1 the step's
// first PLAYER line), 0 when there is none.
uint16_t FindShipAnswerLine(bool isCapital, uint16_t slot, uint8_t choice, const std::string& name);
// The ship named so will say line `line` of its dialogue on its next turn.
void TakeShipAnswerLine(const std::string& name, uint16_t line);
// The ship's turn in dialogue d: the line it says (empty: nothing), with the
// statements of the script that follow it carried out.
std::string QuestShipScriptTurn(uint8_t dialogue, bool isCapital, uint16_t slot);
