#include "dialogue/missioncontacts.h"

#include "dialogue/dialoguebox.h"
#include "world/characters.h"
#include "world/missionrecords.h"

namespace {

constexpr uint8_t ContactColourParam = 11;

// The colour the contact of a job speaks in, kept with the job.
uint8_t ContactColour(uint8_t reference) {
    if (reference >= 1 && reference <= FixerOfferSlots) return static_cast<uint8_t>(FixerOffers[reference].Params[ContactColourParam]);
    if (reference > 100 && reference - 100 <= MissionSlots)
        return static_cast<uint8_t>(PlayerMissions[reference - 100].Params[ContactColourParam]);
    return 14;
}

void SayOneLine(uint8_t colour, const char* line) {
    ClearDialogueLines();
    DialogueAborted = false;
    DialogueLines[1] = line;
    ShowDialogue(CharacterSpeaks, colour, true);
}

}  // namespace

// interim: the contact offers no job yet; the offers come with the fixers' conversations.
void TalkToMissionContact(uint8_t reference) { SayOneLine(ContactColour(reference), "Check with me later."); }
