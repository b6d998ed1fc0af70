#include "dialogue/bartender.h"

#include "casino/casinoship.h"
#include "dialogue/dialoguebox.h"
#include "onfoot/onfootworld.h"
#include "world/gamestate.h"
#include "world/playerstate.h"
#include "world/starmap.h"

// interim: he has nothing to tell yet; his hints, topics and stories come with his
// conversation.
void TalkToBartender(uint8_t colour) {
    ClearDialogueLines();
    DialogueAborted = false;
    if (PlayerOnFoot) {
        // Aboard, only the casino ship's bar has a bartender who talks.
        bool casinoBar = CasinoShipAfloat && WalkedShip == 1 && !WalkedShipIsFighter && CurrentSystem == 24 && PlayerX < 43;
        if (!casinoBar) return;
        DialogueLines[1] = "Sorry, busy right now...";
        ShowDialogue(CharacterSpeaks, colour, true);
        return;
    }
    if (BannedFromBase.Holds(CurrentBase) && BannedFromBase[CurrentBase] > 0) {
        SayBannedRebuff(colour);
        return;
    }
    DialogueLines[1] = "Sorry, no new info.";
    ShowDialogue(CharacterSpeaks, colour, true);
}
