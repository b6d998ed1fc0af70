/*
 * Picks and plays the reply of a person met on foot who is neither staff nor tied to the player.
 * TalkToBystander looks the person up and takes the first case that fits. The order is: someone in
 * one of the listed pursuit states, then a travelling passenger, then a police officer or guard
 * known by first name, then a chat drawn at random, else a brush-off. Every reply goes through
 * CharacterSays and PlayerSays, and every choice comes from Random. The chat draw is spent before
 * the person's role is known.
 */
#include "dialogue/bystanders.h"

#include <string>

#include "dialogue/dialoguebox.h"
#include "onfoot/landingpassengers.h"
#include "platform/random.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/spaceobjects.h"
#include "world/vocabulary.h"

namespace {

// True only in the six listed states and only while Target is 0; any other state, or a nonzero
// Target, leaves the person to the later cases.
bool AfterThePlayer(const CharacterRecord& c) {
    switch (c.State) {
        case 11: case 12: case 13: case 21: case 22: case 23:
            return c.Target == 0;
        default:
            return false;
    }
}

void FrightenedOrHostile(const CharacterRecord& c, uint8_t colour) {
    static const char* const fleeing[5] = {"Please don't hurt me...", "What do you want from me?!", "I don't wanna die!",
                                           "Get away from me!", "Please leave me alone."};
    static const char* const fighting[3] = {"I'm gonna mess you up!", "You'll regret messing with me!", "Say your last prayer, loser!"};
    // Only the two flee states plead; every other state that reaches here threatens.
    if (c.State == FleeState || c.State == DockedFleeState)
        CharacterSays(colour, {fleeing[Random(5)]});
    else
        CharacterSays(colour, {fighting[Random(3)]});
}

void TalkAsRescuedPilot(CharacterRecord& c, uint8_t colour, bool talkative) {
    // Aboard the player's ship he asks to be set down, whatever talkative is.
    if (c.ShipIndex == PlayerShipPlace) {
        CharacterSays(colour, {"Thank you so much for saving me. I owe you my life! If you can just drop me off at the",
                               " next base you visit, I'll be sure to make it worth your while."});
        return;
    }
    if (!talkative) {
        CharacterSays(colour, {"Thank you for saving me, but I need to get on with my business now..."});
        return;
    }
    if (c.MissionSlot == WingmanTag) {
        // A pilot keeps thanking the player at every talk.
        CharacterSays(colour, {"Thank you for dropping me off. I'll tell every wingman I know that you rescued me."});
    } else {
        // The amount he names is the one he paid when he was set down.
        uint8_t faction = CrewTagFaction(c.MissionSlot);
        CharacterSays(colour, {"Thank you for dropping me off. I'll tell every " + FactionPersonName(faction) + " I know that you rescued me.",
                               " Also, I've transferred " + std::to_string(RescueReward(c.RandomSeed)) +
                                   " credits to your account as a token of my appreciation."});
        // Cleared after the reward line; the wingman branch above leaves WillTalk as it was.
        c.WillTalk = false;
    }
    PlayerSays("Thanks.");
}

// The police and the guards of the prison and the government building; 0 when
// the person is none of them.
int OnDutyRole(const std::string& role) {
    if (role == "Police Officer") return 1;
    if (role == "Guard") return 2;
    if (role == "Security Guard") return 3;
    return 0;
}

void OnDuty(int role, uint8_t colour) {
    static const char* const lines[4][5] = {
        {},
        {nullptr, "You're interfering with police business.",
         "If you're not in need of police assistance, please stop wasting my time.", "Sorry, I'm busy...", "I ain't got time to chat."},
        {nullptr, "State your business with the administrator, not me.",
         "It's a criminal offence to distract a prison guard on duty, you know.",
         "I'm not in charge here. Talk to the administrator.", "I can't talk while on duty."},
        {nullptr, "State your business with the clerk, not me.", "I'm not in charge here. Talk to the clerk.",
         "I can't let you pass without clearance.", "This area is off limits for civilians."},
    };
    int n = Random(5);
    if (n > 0) return CharacterSays(colour, {lines[role][n]});
    if (role == 1) return CharacterSays(colour, {PlayerIsMale() ? "Please get out of my way, sir." : "Please get out of my way, ma'am."});
    CharacterSays(colour, {PlayerIsMale() ? "Please step back, sir." : "Please step back, ma'am."});
}

void SmallTalk(uint8_t colour) {
    // Four exchanges, each a quarter of the time; some open with the player, some with the person.
    switch (Random(4)) {
        case 0:
            PlayerSays("Excuse me... You know where I can find some work?");
            CharacterSays(colour, {"Nope."});
            break;
        case 1:
            PlayerSays("You need help with anything?");
            CharacterSays(colour, {"Like what?"});
            PlayerSays("I don't know. Anything...");
            CharacterSays(colour, {"Uhm, no."});
            break;
        case 2:
            CharacterSays(colour, {"Can I help you?"});
            PlayerSays("Nah. Nevermind.");
            break;
        default:
            CharacterSays(colour, {"What do you want?"});
            PlayerSays("A fortune and a top-of-the-line ship. Know where I can get that?");
            CharacterSays(colour, {"Do I look like I do?"});
            PlayerSays("Not really.");
            CharacterSays(colour, {"Then what are you asking me for?"});
            break;
    }
}

void BrushOff(uint8_t colour) {
    static const char* const lines[7] = {"Sorry, I'm busy...", "I ain't got time to chat.", "Go pester somebody else.",
                                         "I can't help you.", "Whatever you're selling, I ain't interested.", "Go away.",
                                         "I don't give to beggars..."};
    CharacterSays(colour, {lines[Random(7)]});
}

}  // namespace

void TalkToBystander(uint8_t character, uint8_t colour, bool talkative) {
    // Lines and any abort left from an earlier talk are cleared before the person is looked up; an
    // unknown character then says nothing.
    ClearDialogueLines();
    DialogueAborted = false;
    CharacterRecord* c = CharacterAt(character);
    if (!c) return;
    if (AfterThePlayer(*c)) return FrightenedOrHostile(*c, colour);
    if (c->Stance == TravellingStance) return TalkAsRescuedPilot(*c, colour, talkative);
    // A talkative person draws first whether to chat, whoever he is.
    bool chat = talkative && Random(2) == 1;
    // On-duty people never make small talk, even when the chat draw above came up 1.
    if (int role = OnDutyRole(c->FirstName)) return OnDuty(role, colour);
    if (chat) return SmallTalk(colour);
    BrushOff(colour);
}
