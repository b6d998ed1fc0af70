#include "dialogue/shipdealer.h"

#include "dialogue/dialoguebox.h"
#include "world/playerstate.h"
#include "world/starmap.h"

namespace {

// The dealer speaks in yellow, whatever his own colour.
constexpr uint8_t DealerColour = 14;

bool IsClassOnSale(uint8_t shipClass) {
    return (shipClass >= 1 && shipClass <= 6) || shipClass == 201 || shipClass == 202 || shipClass == 205;
}

}  // namespace

// interim: the dealer only greets; prices, trade-in and the exchange of ships come
// with his sales talk.
void OfferShipForSale(uint8_t shipClass) {
    ClearDialogueLines();
    DialogueAborted = false;
    if (BannedFromBase.Holds(CurrentBase) && BannedFromBase[CurrentBase] > 0) {
        SayBannedRebuff(DealerColour);
        return;
    }
    if (!IsClassOnSale(shipClass)) return;
    DialogueLines[1] = "Take a look at my ships and let me know if you're interested in any of them.";
    ShowDialogue(CharacterSpeaks, DealerColour, true);
}
