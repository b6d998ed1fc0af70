#include "dialogue/basestaff.h"

#include "casino/casinoship.h"
#include "dialogue/dialoguebox.h"
#include "onfoot/arrival.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "world/starmap.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/texthelpers.h"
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

constexpr double MerchantsGuildFee = 4000, MercenariesGuildFee = 5000;

// Takes a guild's fee when the player has it, and tells a running quest.
bool PayGuildFee(double fee) {
    if (PlayerCredits < fee) return false;
    double before = PlayerCredits;
    SubtractCredits(fee);
    if (QuestRunning) RaiseCreditsEvent(before);
    return true;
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

void TalkToGuildMaster(uint8_t colour) {
    if (!OpenConversation(colour, true)) return;
    if (MerchantsGuildMember) {
        CharacterSays(colour, {"If you're ready for a cargo run, feel free to make use of the mission screen."});
        return;
    }
    Say(CharacterSpeaks, colour,
        {"Hi, how are you? I'd like to invite you to join our guild. We don't supply you with merchandise --",
         " you'll have to buy that yourself -- but we do offer you very favorable deals for your merchandise.",
         " It will only cost you 4000 credits to join our ranks. How about it?"},
        false);
    if (DialogueAborted) return;
    if (!AskAcceptOrReject()) {
        PlayerSays({"Nah, I don't think so."});
        CharacterSays(colour, {"You'll wish you had, friend."});
        return;
    }
    PlayerSays({"Sure, why not? Sign me up!"});
    if (!PayGuildFee(MerchantsGuildFee)) {
        CharacterSays(colour, {"Like I said, it costs 4000 credits to join. I'm sorry, but you've only",
                               " got " + FormatTwoDecimals(PlayerCredits) + " credits in your account. Come back later when you can",
                               " afford it."});
        return;
    }
    MerchantsGuildMember = true;
    CharacterSays(colour, {"Great! We will automatically debit the service fee from your current banking system.",
                           " The Merchants' Guild appreciates your business. Thanks for joining. You'll be glad you did."});
}

void TalkToWaitress(uint8_t colour) {
    if (!OpenConversation(colour, true)) return;
    CharacterSays(colour, {Male() ? "Hello, sir. Would you like something to eat?"
                                  : "Hello, ma'am. Would you like something to eat?"});
    if (!DialogueAborted) PlayerSays({"No thanks..."});
}

void TalkToReceptionist(uint8_t colour) {
    if (!OpenConversation(colour, true)) return;
    if (MercenariesGuildMember) {
        CharacterSays(colour, {"The Mercenaries' Guild offers only the most challenging missions... with commensurate pay. Take a look",
                               " at the mission screen, if you're ready for a challenge."});
        return;
    }
    Say(CharacterSpeaks, colour,
        {"Listen up, if you're looking for fame and glory, you've come to the right place. Just remember, the",
         " Mercenaries' Guild not only gets you the best jobs, we guarantee payment. In this business, that's",
         " worth thinking about. The application fee is now 5000 credits. Our rates have only recently gone up.",
         " Well worth the price though. The Mercenaries' Guild offers the most challenging missions... and a",
         " premium compensation plan. What do you say? You with us?"},
        false);
    if (DialogueAborted) return;
    if (!AskAcceptOrReject()) {
        PlayerSays({"I'll save my money for now."});
        CharacterSays(colour, {"The Mercenaries' Guild is not for everybody. You have to have what it takes... and I see you're",
                               " coming up a little short today. I'll be right here when you change your mind."});
        return;
    }
    PlayerSays({"You bet!"});
    if (!PayGuildFee(MercenariesGuildFee)) {
        CharacterSays(colour, {"I regret to inform you that our records indicate that you lack the 5000 credits required to join",
                               " the guild. Come back and see me when you can afford our services."});
        return;
    }
    MakeGuildMembershipNumber();
    MercenariesGuildMember = true;
    CharacterSays(colour, {"Good. The application fee will be automatically deducted from your account.",
                           " Your membership number is '" + GuildMembershipNumber + "'.",
                           " Thank you for joining the Mercenaries' Guild. Go get 'em, tiger."});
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
