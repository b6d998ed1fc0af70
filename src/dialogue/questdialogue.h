// The scripted conversations of quest characters.
#pragma once
#include <cstdint>

// The script QuestCharacterDialogues[dialogue] spoken by character (1..10).
void RunQuestDialogue(uint8_t dialogue, uint8_t character);
