// The scripted conversations of quest characters: the character's and the
// player's words in the dialogue box, steps and jumps, up to five replies to
// pick from (those chosen before in grey), conditions on the quest's timers,
// variables, the player's credits or an Accept/Reject question, and the
// statements that change the quest.
#pragma once
#include <cstdint>

constexpr int MaxOfferedReplies = 5;

// The script QuestCharacterDialogues[dialogue] (1..10) spoken by character
// `character` to its end. DialogueAborted is set afterwards when the player
// pressed Escape or loaded a game, a jump found no step, or the quest was
// finished or its scene changed.
void RunQuestDialogue(uint8_t dialogue, uint8_t character);
// Whether reply `reply` (1 the step's first REPLY line) of the first step
// numbered `step` of the dialogue was chosen before; false when there is none.
bool IsReplyChosen(uint16_t step, uint16_t reply, uint8_t dialogue);
// Marks that reply chosen; nothing when there is none.
void MarkReplyChosen(uint16_t step, uint16_t reply, uint8_t dialogue);
