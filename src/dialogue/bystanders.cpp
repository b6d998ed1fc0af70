#include "dialogue/bystanders.h"

#include "dialogue/dialoguebox.h"

// interim: everyone brushes the player off; the fear, the thanks, the police and the
// small talk come with the bystanders' conversation.
void TalkToBystander(uint8_t, uint8_t colour, bool) {
    ClearDialogueLines();
    DialogueAborted = false;
    DialogueLines[1] = "Sorry, I'm busy...";
    ShowDialogue(CharacterSpeaks, colour, true);
}
