#include "dialogue/questdialogue.h"

#include "dialogue/dialoguebox.h"
#include "world/characters.h"

// interim: the script is not run yet; the character only greets. The scripts come
// with the quest characters' conversations.
void RunQuestDialogue(uint8_t, uint8_t character) {
    ClearDialogueLines();
    DialogueAborted = false;
    const CharacterRecord* c = CharacterAt(character);
    DialogueLines[1] = "Hello.";
    ShowDialogue(CharacterSpeaks, c ? c->Colour : 14, true);
}
