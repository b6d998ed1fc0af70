#include "dialogue/wingmen.h"

#include "dialogue/dialoguebox.h"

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

// interim: the candidate only greets; his offer and the hiring come with the conversations.
void TalkToWingmanForHire(uint8_t entry) {
    ClearDialogueLines();
    DialogueAborted = false;
    DialogueLines[1] = "I'm waiting for a job.";
    ShowDialogue(CharacterSpeaks, WingmenForHire.Holds(entry) ? WingmenForHire[entry].Colour : 14, true);
}
