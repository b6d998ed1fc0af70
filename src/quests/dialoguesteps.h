// The steps of the quest characters' dialogues: which replies of each step the
// player has already chosen (drawn grey in the talk).
#pragma once
#include "world/questrecords.h"

// Rebuilds the step list of every quest character dialogue from its script:
// a line whose first word is STEP opens a step numbered by the rest of the line;
// a REPLY line adds an unchosen reply to the last step, opening a step 0 when the
// script gives a reply before any step.
void IndexDialogueSteps();
// The same walk over one dialogue's script: the saved game numbers its saved
// steps by it.
void IndexDialogueStepsOf(QuestCharacterDialogueRecord& dialogue);
