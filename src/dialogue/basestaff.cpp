#include "dialogue/basestaff.h"

#include "casino/casinoship.h"
#include "dialogue/dialoguebox.h"
#include "onfoot/arrival.h"
#include "platform/random.h"
#include "world/starmap.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace {

bool Male() { return PlayerGender == 1; }

// The common start; false when the player is banned and has been rebuffed.
bool OpenConversation(uint8_t colour, bool banCheck) {
    ClearDialogueLines();
    DialogueAborted = false;
    if (!banCheck || !BannedFromBase.Holds(CurrentBase) || BannedFromBase[CurrentBase] == 0) return true;
    SayBannedRebuff(colour);
    return false;
}

void CharacterSays(uint8_t colour, std::initializer_list<std::string> lines) { Say(CharacterSpeaks, colour, lines); }
void PlayerSays(std::initializer_list<std::string> lines) { Say(PlayerSpeaks, PlayerSpeechColour, lines); }

// A greeting of one utterance after the common start.
void Greet(uint8_t colour, bool banCheck, const std::string& line) {
    if (OpenConversation(colour, banCheck)) CharacterSays(colour, {line});
}

}  // namespace

std::string CounterText(uint8_t counter) {
    if (counter < 8) return std::string(1, static_cast<char>('0' + counter));
    return std::string(1, static_cast<char>(counter + 57));
}

bool OpenRentedRoom() {
    if (HotelRoomDoorCount == 0) return false;
    RentedRoom = static_cast<uint8_t>(Random(HotelRoomDoorCount) + 1);
    XYRecord door = HotelRoomDoors[RentedRoom];
    int x = door.X, y = door.Y;
    if (!IsOnWalkingMap(x, y)) return false;
    // The inside is the first neighbour that is neither the lobby nor a wall; the
    // left one is taken untested.
    const int dx[3] = {0, 1, 0}, dy[3] = {-1, 0, 1};
    int ix = x - 1, iy = y;
    for (int i = 0; i < 3; i++) {
        char kind = IsOnWalkingMap(x + dx[i], y + dy[i]) ? WalkingMap[x + dx[i]][y + dy[i]].Kind : 'Y';
        if (kind != 'G' && kind != 'Y') {
            ix = x + dx[i];
            iy = y + dy[i];
            break;
        }
    }
    RentedRoomArea = IsOnWalkingMap(ix, iy) ? WalkingMap[ix][iy].Kind : 'X';
    AutomaticDoors.push_back({door.X, door.Y, iy == y});
    WalkingMap[x][y].Walkable = true;
    WalkingMap[x][y].IsDoor = true;
    return true;
}

// interim: the Merchants' Guild's master greets; joining comes with the guild conversations.
void TalkToGuildMaster(uint8_t colour) { Greet(colour, true, "Hi, how are you?"); }

void TalkToWaitress(uint8_t colour) {
    if (!OpenConversation(colour, true)) return;
    CharacterSays(colour, {Male() ? "Hello, sir. Would you like something to eat?"
                                  : "Hello, ma'am. Would you like something to eat?"});
    if (!DialogueAborted) PlayerSays({"No thanks..."});
}

// interim: the Mercenaries' Guild's receptionist greets; joining comes with the guild conversations.
void TalkToReceptionist(uint8_t colour) {
    Greet(colour, true, "Listen up, if you're looking for fame and glory, you've come to the right place.");
}

// interim: the room is free; its price comes with the hotel's conversation.
void TalkToHotelConcierge(uint8_t colour) {
    if (!OpenConversation(colour, true)) return;
    if (RentedRoom != 0) {
        CharacterSays(colour, {(Male() ? "Welcome back, Mr. " : "Welcome back, Miss ") + PlayerLastName +
                               ". Are you enjoying your stay here?"});
        return;
    }
    Say(CharacterSpeaks, colour, {Male() ? "Welcome, sir. Would you like to rent a room?" : "Welcome, ma'am. Would you like to rent a room?"},
        false);
    if (DialogueAborted || !AskAcceptOrReject()) return;
    PlayerSays({"Yeah. I need a place to crash for the night."});
    if (DialogueAborted || !OpenRentedRoom()) return;
    CharacterSays(colour, {"Excellent! Here's your keycard. Hope you enjoy your stay!"});
}

void TalkToShipDealer(uint8_t colour) {
    Greet(colour, true, "Take a look at my ships and let me know if you're interested in any of them.");
}

void TalkToShopkeeper(uint8_t colour) {
    Greet(colour, true, "Hi there. If you want to make a purchase or sell some of your stuff, please use the computer terminal.");
}

void TalkToFurnitureShopkeeper(uint8_t colour) {
    Greet(colour, true, "Hello. Have a look at our fine hand-crafted furniture.");
}

void TalkToFlowerShopkeeper(uint8_t colour) {
    Greet(colour, true, "Welcome to my shop. I have all the flowers and plants you could ever want.");
}

void TalkToBoxShopkeeper(uint8_t colour) {
    Greet(colour, true, "Red boxes, blue boxes, white boxes... If you need boxes, I've got 'em!");
}

// interim: nobody's bounty is claimed yet; that comes with the prison's conversation.
void TalkToPrisonAdministrator(uint8_t colour) { Greet(colour, true, "Can I help you?"); }

void TalkToClerk(uint8_t colour) {
    if (!OpenConversation(colour, true)) return;
    CharacterSays(colour, {"What's your business here?"});
    if (!DialogueAborted) PlayerSays({"I'm just looking around."});
    if (!DialogueAborted) CharacterSays(colour, {"This is a secure facility, not an amusement park..."});
}

void TalkToCasinoGuard(uint8_t colour) {
    OpenConversation(colour, false);
    if (CarriesArmsOnCasino)
        CharacterSays(colour, {Male() ? "No weapons or armor of any kind allowed in the casino, sir."
                                      : "No weapons or armor of any kind allowed in the casino, ma'am."});
    else if (Random(2) == 0)
        CharacterSays(colour, {"Welcome to the Lucky Lady casino!"});
    else
        CharacterSays(colour, {Male() ? "Good luck, sir!" : "Good luck, ma'am!"});
}

void TalkToRouletteCroupier(uint8_t colour) {
    Greet(colour, false, Male() ? "Step right up and try your luck on the roulette, sir."
                                : "Step right up and try your luck on the roulette, ma'am.");
}

void TalkToBlackjackCroupier(uint8_t colour) {
    Greet(colour, false, "Please have a seat at the table if you want to be dealt.");
}

// interim: the clerks send the player from counter to counter, but the fine is not
// taken yet; the payment comes with the clerks' conversation.
void TalkToGovernmentClerk(uint8_t colour) {
    OpenConversation(colour, false);
    PlayerSays({"I'd like to pay my fines."});
    if (DialogueAborted) return;
    if (TalkingClerkCounter == FineClerkCounter)
        CharacterSays(colour, {"Okay. Let me just find you in our database..."});
    else if (TalkingClerkCounter == SecondClerkCounter)
        CharacterSays(colour, {"The clerk at Counter " + CounterText(FineClerkCounter) + " will help you with that."});
    else if (TalkingClerkCounter == ClerkCounter)
        CharacterSays(colour, {"That's at Counter " + CounterText(SecondClerkCounter) + ". Not here."});
    else
        CharacterSays(colour, {"Fine Payment is at Counter " + CounterText(ClerkCounter) + "."});
}
