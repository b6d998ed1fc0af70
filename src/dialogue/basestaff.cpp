/*
 * Runs the conversations with the staff at a base and in the casino: joining the two guilds,
 * renting a hotel room, claiming captive bounties, paying fines, and short greetings. Most talks
 * begin with OpenConversation, which clears the dialogue and, when asked, rebuffs a player banned
 * from the current base; the casino guard, the croupiers and the government clerk skip that ban
 * check. Offers are typed without a wait and then settled by AskAcceptOrReject, and
 * DialogueAborted ends a talk early. Guild and hotel payments go through TakeCredits, which also
 * passes the previous balance to RaiseCreditsEvent.
 */
#include "dialogue/basestaff.h"

#include "casino/casinoship.h"
#include "dialogue/dialoguebox.h"
#include "missions/lifecycle.h"
#include "onfoot/arrival.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "world/baseprofiles.h"
#include "world/characters.h"
#include "world/missionrecords.h"
#include "world/namekeys.h"
#include "world/vocabulary.h"
#include "world/starmap.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/texthelpers.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace {

// The common start; false when the player is banned and has been rebuffed.
bool OpenConversation(uint8_t colour, bool banCheck) {
    ClearDialogueLines();
    DialogueAborted = false;
    // Any nonzero ban count at this base rebuffs, and banCheck false lets even a banned player
    // talk.
    if (!banCheck || !BannedFromBase.Holds(CurrentBase) || BannedFromBase[CurrentBase] == 0) return true;
    SayBannedRebuff(colour);
    return false;
}

// The character's offer, typed without a wait, then the prompt. None when Escape
// ended the talk before the prompt; Escape in the prompt answers Reject.
enum class Answer { None, Accept, Reject };
Answer OfferChoice(uint8_t colour, std::initializer_list<std::string> lines) {
    Say(CharacterSpeaks, colour, lines, false);
    if (DialogueAborted) return Answer::None;
    return AskAcceptOrReject() ? Answer::Accept : Answer::Reject;
}

// Takes credits the player has, and tells a running quest what he had before.
void TakeCredits(double amount) {
    SubtractCredits(amount);
    // Subtracts first, so PlayerCredits + amount rebuilds the balance before payment: 6000 paying
    // 4000 reports 6000.
    RaiseCreditsEvent(PlayerCredits + amount);
}

// A greeting of one utterance after the common start.
void Greet(uint8_t colour, bool banCheck, const std::string& line) {
    // The greeting is skipped entirely when the ban check rebuffs the player.
    if (OpenConversation(colour, banCheck)) CharacterSays(colour, {line});
}

constexpr double MerchantsGuildFee = 4000, MercenariesGuildFee = 5000;

// Takes a guild's fee when the player has it, and tells a running quest.
bool PayGuildFee(double fee) {
    // The full fee is needed: 3999.99 credits cannot pay 4000, and then nothing is taken.
    if (PlayerCredits < fee) return false;
    TakeCredits(fee);
    return true;
}

}  // namespace

std::string CounterText(uint8_t counter) {
    // Counters 0..7 print as digits; 8 and up map onto letters from 'A' by adding 57, so 8 is 'A'
    // and 9 is 'B'.
    if (counter < 8) return std::string(1, static_cast<char>('0' + counter));
    return std::string(1, static_cast<char>(counter + 57));
}

bool OpenRentedRoom() {
    // A door count outside 1..MaxHotelRoomDoors rents nothing. Otherwise a door from 1 to the
    // count is picked at random, and the result of opening it is returned.
    if (HotelRoomDoorCount == 0 || HotelRoomDoorCount > MaxHotelRoomDoors) return false;
    return OpenHotelRoomDoor(static_cast<uint8_t>(Random(HotelRoomDoorCount) + 1));
}

void TalkToGuildMaster(uint8_t colour) {
    if (!OpenConversation(colour, true)) return;
    // A member gets only the reminder, so membership is never offered twice.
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
    // Escape in the prompt counts as a refusal and plays the rejection lines.
    if (!AskAcceptOrReject()) {
        PlayerSays({"Nah, I don't think so."});
        CharacterSays(colour, {"You'll wish you had, friend."});
        return;
    }
    PlayerSays({"Sure, why not? Sign me up!"});
    // The fee is checked only after the player accepts; when it falls short, the balance is quoted
    // to two decimals and membership stays off.
    if (!PayGuildFee(MerchantsGuildFee)) {
        CharacterSays(colour, {"Like I said, it costs 4000 credits to join. I'm sorry, but you've only",
                               " got " + FormatTwoDecimals(PlayerCredits) + " credits in your account. Come back later when you can",
                               " afford it."});
        return;
    }
    // Set only after the fee is taken, so a failed payment never makes a member.
    MerchantsGuildMember = true;
    CharacterSays(colour, {"Great! We will automatically debit the service fee from your current banking system.",
                           " The Merchants' Guild appreciates your business. Thanks for joining. You'll be glad you did."});
}

void TalkToWaitress(uint8_t colour) {
    if (!OpenConversation(colour, true)) return;
    CharacterSays(colour, {PlayerIsMale() ? "Hello, sir. Would you like something to eat?"
                                  : "Hello, ma'am. Would you like something to eat?"});
    // The reply is skipped when Escape cut the greeting short.
    if (!DialogueAborted) PlayerSays({"No thanks..."});
}

void TalkToReceptionist(uint8_t colour) {
    if (!OpenConversation(colour, true)) return;
    if (MercenariesGuildMember) {
        CharacterSays(colour, {"The Mercenaries' Guild offers only the most challenging missions... with commensurate pay. Take a look",
                               " at the mission screen, if you're ready for a challenge."});
        return;
    }
    // Uses the same offer, prompt and fee pattern as the Merchants' Guild, with a 5000 credit fee.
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
    // The number is made before the closing line, which quotes GuildMembershipNumber.
    MakeGuildMembershipNumber();
    MercenariesGuildMember = true;
    CharacterSays(colour, {"Good. The application fee will be automatically deducted from your account.",
                           " Your membership number is '" + GuildMembershipNumber + "'.",
                           " Thank you for joining the Mercenaries' Guild. Go get 'em, tiger."});
}

void TalkToHotelConcierge(uint8_t colour) {
    if (!OpenConversation(colour, true)) return;
    // Any nonzero RentedRoom counts as already renting, so no second room is offered.
    if (RentedRoom != 0) {
        CharacterSays(colour, {(PlayerIsMale() ? "Welcome back, Mr. " : "Welcome back, Miss ") + PlayerLastName +
                               ". Are you enjoying your stay here?"});
        static const char* const replies[3] = {"No complaints.", "Yeah. Thanks.", "As always."};
        PlayerSays({replies[Random(3)]});
        return;
    }
    // The nightly price is twice BasePopulationMin; for example, 15 gives 30 credits.
    const uint8_t price = static_cast<uint8_t>(BasePopulationMin * 2);
    Answer answer = OfferChoice(colour, {(PlayerIsMale() ? "Welcome, sir. Would you like to rent a room? They're only "
                                                 : "Welcome, ma'am. Would you like to rent a room? They're only ") +
                                         std::to_string(price) + " credits per night."});
    // Escape before the prompt ends the talk silently, while Escape in the prompt declines.
    if (answer == Answer::None) return;
    if (answer == Answer::Reject) {
        PlayerSays({"No thanks."});
        return;
    }
    PlayerSays({"Yeah. I need a place to crash for the night."});
    // The balance is checked before a door is opened, and the charge comes only after a room
    // opens, so a short balance or a full hotel costs nothing.
    if (price > PlayerCredits) {
        CharacterSays(colour, {"I'm sorry to tell you, but you haven't got enough credits in your account."});
        return;
    }
    // A hotel without room doors rents nothing and charges nothing.
    if (!OpenRentedRoom()) {
        CharacterSays(colour, {"I'm sorry, but we have no rooms free."});
        return;
    }
    TakeCredits(price);
    CharacterSays(colour, {"Excellent! I've deducted the " + std::to_string(price) +
                               " credits from your account. Here's your keycard. Hope you enjoy",
                           " your stay!"});
    PlayerSays({"I'm sure I will."});
}

// The shop greetings all check the ban; the casino croupiers further down do not.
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

namespace {

// A bounty mission whose person, taken alive, waits aboard for this base's prison.
bool CaptiveDueHere(const PlayerMissionRecord& m) {
    // Needs a bounty of the live-capture kind whose first step is done and which has not failed,
    // expired or been completed.
    if (m.Kind != BountyAliveKind || !m.StepDone[1] || m.Failed || m.Expired || m.Completed) return false;
    // Params 9 and 10 are looked up as a universe position; a lookup that yields base 0 never
    // matches, even when CurrentBase is 0.
    LookUpUniverse(static_cast<uint8_t>(m.Params[9]), static_cast<uint8_t>(m.Params[10]));
    return UniverseBaseNumber != 0 && UniverseBaseNumber == CurrentBase;
}

// The guards lead the captive of mission `slot` away: off the ship and off the map.
void HandOverCaptive(uint8_t slot) {
    // Deactivates every passenger tagged with the slot, and takes every character bound to it off
    // the map.
    for (PassengerRecord& p : Passengers)
        if (p.Tag == slot) p.Active = false;
    // The scan starts at index 1 and stays below both CharacterCount and the vector size, so a
    // count larger than the vector stops at its end.
    for (size_t i = 1; i < CharacterCount && i < Characters.size(); i++)
        if (Characters[i].MissionSlot == slot) Characters[i].Present = false;
}

}  // namespace

void TalkToPrisonAdministrator(uint8_t colour) {
    if (!OpenConversation(colour, true)) return;
    bool nothingClaimed = true;
    // Every captive due here is claimed in one talk, in slot order, each with its own exchange.
    for (uint8_t slot = 1; slot <= MissionSlots; slot++) {
        if (!CaptiveDueHere(PlayerMissions[slot])) continue;
        const std::string& key = PlayerMissions[slot].Name1;
        const std::string pronoun = NameKeyIsMale(key) ? "him" : "her";
        PlayerSays({"I'd like to claim the reward on " + NameKeyFullName(key) + ". I've got " + pronoun + " on my ship."});
        CharacterSays(colour, {"I'll have the guards take " + pronoun +
                               " into custody. The reward will be transferred to your account automatically."});
        PlayerSays({"Thanks."});
        // The mission is completed before the captive is removed.
        CompleteMission(slot);
        HandOverCaptive(slot);
        nothingClaimed = false;
    }
    // The generic greeting plays only when no captive was claimed.
    if (!nothingClaimed) return;
    CharacterSays(colour, {"Can I help you?"});
    PlayerSays({"No, I'm just looking around."});
}

void TalkToClerk(uint8_t colour) {
    if (!OpenConversation(colour, true)) return;
    CharacterSays(colour, {"What's your business here?"});
    // Each later line is skipped once Escape aborts the talk.
    if (!DialogueAborted) PlayerSays({"I'm just looking around."});
    if (!DialogueAborted) CharacterSays(colour, {"This is a secure facility, not an amusement park..."});
}

void TalkToCasinoGuard(uint8_t colour) {
    // The casino guard ignores bans, and the opening's result is not used.
    OpenConversation(colour, false);
    // Carrying arms always draws the warning; otherwise Random(2) picks the welcome or the wish of
    // luck, each half the time.
    if (CarriesArmsOnCasino)
        CharacterSays(colour, {PlayerIsMale() ? "No weapons or armor of any kind allowed in the casino, sir."
                                      : "No weapons or armor of any kind allowed in the casino, ma'am."});
    else if (Random(2) == 0)
        CharacterSays(colour, {"Welcome to the Lucky Lady casino!"});
    else
        CharacterSays(colour, {PlayerIsMale() ? "Good luck, sir!" : "Good luck, ma'am!"});
}

void TalkToRouletteCroupier(uint8_t colour) {
    Greet(colour, false, PlayerIsMale() ? "Step right up and try your luck on the roulette, sir."
                                : "Step right up and try your luck on the roulette, ma'am.");
}

void TalkToBlackjackCroupier(uint8_t colour) {
    Greet(colour, false, "Please have a seat at the table if you want to be dealt.");
}

namespace {

// The third clerk takes the fines, all of them at once, and the record is wiped.
void PayFines(uint8_t colour) {
    // Zero or negative fines count as none.
    if (OutstandingFines <= 0) {
        CharacterSays(colour, {"Okay. Let me just find you in our database... It doesn't seem like you have any",
                               " outstanding fines!"});
        PlayerSays({"Oh. My mistake."});
        return;
    }
    Answer answer = OfferChoice(colour, {"Okay. Let me just find you in our database... Look's like you've got outstanding fines",
                                         " to the amount of " + std::to_string(OutstandingFines) +
                                             " credits. Would you like to pay that now?"});
    if (answer == Answer::None) return;
    if (answer == Answer::Reject) {
        PlayerSays({"Not right now."});
        return;
    }
    PlayerSays({"Yeah, I'd like to pay it."});
    // Payment is all or nothing: fines equal to the balance can be paid, but fines one credit
    // above it cannot.
    if (OutstandingFines > PlayerCredits) {
        CharacterSays(colour, {"Hmmm. Looks like you currently don't have enough credits to pay off your fines.",
                               " We don't accept partial payments, so come back when you can afford to pay all your fines at once."});
        return;
    }
    SubtractCredits(OutstandingFines);
    OutstandingFines = 0;
    // Paying clears every recorded offence along with the fine.
    CriminalOffences.Fill(0);
    // The government forgives: a grudge goes, goodwill stays.
    if (FactionStanding[VessariFaction] < 0) FactionStanding[VessariFaction] = 0;
    CharacterSays(colour, {"Good. And... it's done. Thank you for paying your fines. Have a nice day!"});
}

}  // namespace

void TalkToGovernmentClerk(uint8_t colour) {
    OpenConversation(colour, false);
    // Every counter hears the same request, but only the fine counter acts on it.
    PlayerSays({"I'd like to pay my fines."});
    // The counters form a chain of referrals: any other counter sends the player to ClerkCounter,
    // that counter to SecondClerkCounter, and that one to FineClerkCounter, which takes the
    // payment.
    if (TalkingClerkCounter == FineClerkCounter)
        PayFines(colour);
    else if (TalkingClerkCounter == SecondClerkCounter)
        CharacterSays(colour, {"The clerk at Counter " + CounterText(FineClerkCounter) + " will help you with that."});
    else if (TalkingClerkCounter == ClerkCounter)
        CharacterSays(colour, {"That's at Counter " + CounterText(SecondClerkCounter) + ". Not here."});
    else
        CharacterSays(colour, {"Fine Payment is at Counter " + CounterText(ClerkCounter) + "."});
}
