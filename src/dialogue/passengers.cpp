// The people of the player's running missions met on foot: captives, passengers,
// rescued pilots and the receivers of messages, items and cargo.
#include <initializer_list>
#include <string>

#include "dialogue/dialoguebox.h"
#include "dialogue/missioncontacts.h"
#include "missions/fixerlines.h"
#include "missions/lifecycle.h"
#include "platform/random.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/namekeys.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

// Param slots mean different things by mission kind: slot 5 holds the commodity for kind 107 but
// the destination system for kinds 109 and 110.
constexpr int CommodityParam = 5;                        // kind 107: the commodity
constexpr int DestinationSystemParam = 5, DestinationNavParam = 6;  // kinds 109, 110

// The index comes from Random(size), so an empty list would index outside it; the one call here
// passes five lines.
std::string OneOf(std::initializer_list<const char*> lines) {
    return *(lines.begin() + Random(static_cast<int32_t>(lines.size())));
}

// Binds the person's colour, so each line only has to name its speaker; the player always speaks
// in PlayerSpeechColour. Pieces after the first in a Person list begin with a space because they
// continue the first.
struct Talk {
    uint8_t Colour;
    void Person(std::initializer_list<std::string> lines) const { Say(CharacterSpeaks, Colour, lines); }
    void Player(const std::string& line) const { Say(PlayerSpeaks, PlayerSpeechColour, {line}); }
    // Is this the one? The player asks by the name, the person answers warily.
    void Identity(const std::string& nameKey) const {
        // The question and the answer are drawn separately, so any answer can follow any question;
        // the question is always said first.
        std::string question, answer;
        PickIdentityQuestionLine(question, nameKey);
        PickIdentityAnswerLine(answer);
        Player(question);
        Person({answer});
    }
};

// The receiver of a smuggled load takes it only whole.
void TakeCargo(const Talk& talk, uint8_t slot, const PlayerMissionRecord& m) {
    // Param 5 is narrowed to a byte only to look up the name; the range check below uses the full
    // value.
    uint16_t commodity = m.Params[CommodityParam];
    std::string name = CommodityNameLower(static_cast<uint8_t>(commodity));
    talk.Identity(m.Name2);
    talk.Player("I have some " + name + " for you.");
    // A commodity outside the hold's 40 is none carried.
    uint16_t carried = commodity >= 1 && commodity <= CommodityCount ? CargoUnits[commodity] : 0;
    int32_t wanted = m.Amounts[2];
    if (carried >= wanted) {
        // When the giver is the client, the receiver mentions no payment.
        talk.Person({(m.GiverIsClient ? "Great! I'll have my men unload the " : "Great! Here's your payment. I'll have my men unload the ") +
                     name + " immediately."});
        // The mission is completed before the cargo is removed; the removal uses only the locals,
        // not the record.
        CompleteMission(slot);
        RemoveCargo(static_cast<uint8_t>(commodity), static_cast<uint16_t>(wanted));
    } else if (carried == 0) {
        talk.Person({"What're you trying to pull? You haven't got any " + name + "!"});
    } else {
        talk.Person({"I need " + std::to_string(wanted) + " units.", " You've only got " + std::to_string(carried) + "!"});
    }
}

// Picks one of five lines at random. Case 0 names the giver (Name1), and case 2 names the
// destination base taken from the mission's params.
void RescuedPilot(const Talk& talk, const PlayerMissionRecord& m) {
    switch (Random(5)) {
        case 0:
            return talk.Person({"Thank God " + NameKeyFullName(m.Name1) + " sent you to save me or I'd been a goner!"});
        case 1:
            return talk.Person({"Phew, I was afraid I was going to die out there..."});
        case 2:
            // LookUpUniverse has to run first, because the line reads its result from
            // UniverseBaseName.
            LookUpUniverse(static_cast<uint8_t>(m.Params[DestinationSystemParam]), static_cast<uint8_t>(m.Params[DestinationNavParam]));
            return talk.Person({"Thanks. Now just take me to " + UniverseBaseName + " and I'll make sure you're paid."});
        case 3:
            return talk.Person({"You came just at the right time. I was almost out of air."});
        default: {
            // The same mission always blames the same attackers.
            int attackers = 0;
            DrawSeeded(m.Id, [&] { attackers = Random(3); });
            static const char* const names[3] = {"kelvites", "Grathuun", "pirates"};
            return talk.Person({std::string("Those damn ") + names[attackers] + " came out of nowhere. Completely took me by suprise.",
                                " Otherwise I'd have made space dust out of 'em, you can be sure of that."});
        }
    }
}

}  // namespace

// Clears the box and resets DialogueAborted before any check, so an unheld slot or an unknown
// character leaves an empty box that is not aborted.
void TalkToPassenger(uint8_t slot, uint8_t character) {
    ClearDialogueLines();
    DialogueAborted = false;
    const CharacterRecord* person = CharacterAt(character);
    if (!PlayerMissions.Holds(slot) || !person) return;
    const PlayerMissionRecord& m = PlayerMissions[slot];
    const Talk talk{person->Colour};
    // Kinds not listed say nothing and change no mission.
    switch (m.Kind) {
        case BountyAliveKind:
            talk.Person({OneOf({"I'll make sure you regret capturing me!", "Let me go! Now!", "You have no idea who you're messing with!",
                                "When I get free, I'm gonna cut you up!", "This is the last mistake you'll ever make!"})});
            break;
        // Delivery kinds confirm the receiver's identity, hand the thing over, and complete the
        // mission only after the words are said.
        case MessageToPersonKind:
            talk.Identity(m.Name2);
            talk.Player(NameKeyFullName(m.Name1) + " says '" + m.Text + "'.");
            talk.Person({"Ok. Thank you for delivering the message."});
            CompleteMission(slot);
            break;
        case ItemToPersonKind:
            talk.Identity(m.Name2);
            talk.Player("I have an item for you from " + NameKeyFullName(m.Name1) + ".");
            // The pronoun follows the sex of the sender (Name1), not of the person spoken to.
            talk.Person({NameKeyIsMale(m.Name1) ? "Thanks. I'll let him know I've received it." : "Thanks. I'll let her know I've received it."});
            CompleteMission(slot);
            break;
        case PassengerJobKind: {
            // Of the five lines, only n == 2 depends on the passenger's own sex.
            int n = Random(5);
            if (n == 2)
                talk.Person({"I sure hope it doesn't take too long to get there. I'm a busy", person->IsMale ? " man, you know." : " woman, you know."});
            else
                talk.Person({n == 0 ? "Let's get moving. I haven't got all day." : n == 1 ? "You're not getting paid to waste my time."
                            : n == 3 ? "I'm in need of transport, not conversation." : "Let me know when we get there. Beyond that, stay out of my way."});
            break;
        }
        case SmuggleToPersonKind:
            TakeCargo(talk, slot, m);
            break;
        // Both rescue kinds share the rescued pilot's lines and complete nothing here.
        case RescuePilotKind:
        case RescueToldPilotKind:
            RescuedPilot(talk, m);
            break;
        default:
            break;
    }
}
