/*
 * Finds who a walking-map character is by matching his full name, and his colour where the table
 * keeps one, against the mission, fixer-offer, wingman and quest tables. Places are matched
 * through the base that a system and nav pair resolves to. Each lookup returns the first matching
 * slot, so duplicate entries answer with the lowest index.
 */
#include "onfoot/characterlinks.h"

#include <string>

#include "dialogue/wingmen.h"
#include "quests/questengine.h"
#include "world/characters.h"
#include "world/missionrecords.h"
#include "world/namekeys.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/starmap.h"
#include "world/texthelpers.h"

namespace {

// Accepted fixer missions have a Kind above 100. Their answer is 100 plus the slot, so it never
// collides with offer indices 1..40.
constexpr uint8_t FixerMissionNumber = 100;

template <typename Job>
bool IsContactHere(const Job& job, const CharacterRecord& c) {
    // Params 1 and 2 hold the contact's place and Params 11 his colour; all three must match along
    // with the name.
    return BaseOfPlace(job.Params[1], job.Params[2]) == CurrentBase &&
           CharacterFullName(c) == NameKeyFullName(job.Name1) && c.Colour == job.Params[11];
}

}  // namespace

uint8_t BaseOfPlace(uint16_t system, uint16_t nav) {
    // A value above 255 cannot name a system or nav point here, so it answers no base. The result
    // comes back through UniverseBaseNumber, which LookUpUniverse sets.
    if (system > 255 || nav > 255) return 0;
    LookUpUniverse(static_cast<uint8_t>(system), static_cast<uint8_t>(nav));
    return UniverseBaseNumber;
}

uint8_t FixerContactMission(uint8_t i) {
    const CharacterRecord* c = CharacterAt(i);
    if (!c) return 0;
    // Accepted missions are searched before the offers, so a contact of both answers 100 + m.
    for (int m = 1; m <= MissionSlots; m++)
        if (PlayerMissions[m].Kind > FixerMissionNumber && IsContactHere(PlayerMissions[m], *c))
            return static_cast<uint8_t>(FixerMissionNumber + m);
    for (int o = 1; o <= FixerOfferSlots; o++) {
        const MissionRecord2& offer = FixerOffers[o];
        // An offer whose Params[1] is 0 is treated as empty.
        if (offer.Params[1] != 0 && offer.Kind != NoMissionKind && IsContactHere(offer, *c))
            return static_cast<uint8_t>(o);
    }
    return 0;
}

uint8_t MissionCharacterSlot(uint8_t i) {
    const CharacterRecord* c = CharacterAt(i);
    if (!c) return 0;
    uint8_t result = 0;
    for (int m = 1; m <= MissionSlots && result == 0; m++) {
        const PlayerMissionRecord& mission = PlayerMissions[m];
        if (mission.Failed || mission.Expired || mission.Completed) continue;
        bool toPerson = mission.Kind == MessageToPersonKind || mission.Kind == ItemToPersonKind ||
                        mission.Kind == SmuggleToPersonKind;
        if (!toPerson) continue;
        // Params 3 and 4 hold the second person's place, and Params 12 his colour.
        if (BaseOfPlace(mission.Params[3], mission.Params[4]) != CurrentBase) continue;
        if (CharacterFullName(*c) == NameKeyFullName(mission.Name2) && c->Colour == mission.Params[12])
            result = static_cast<uint8_t>(m);
    }
    // A MissionSlot within 1..MissionSlots overrides any match found by name, even a different
    // slot.
    if (c->MissionSlot >= 1 && c->MissionSlot <= MissionSlots) result = c->MissionSlot;
    return result;
}

uint8_t WingmanForHireIndex(uint8_t i) {
    const CharacterRecord* c = CharacterAt(i);
    if (!c) return 0;
    for (int w = 1; w <= WingmanSlots; w++) {
        const WingmanRecord& wingman = WingmenForHire[w];
        if (wingman.Base == CurrentBase && CharacterFullName(*c) == NameKeyFullName(wingman.Name) &&
            wingman.Colour == c->Colour && wingman.RequiredStanding <= WingmanReputation)
            return static_cast<uint8_t>(w);
    }
    return 0;
}

uint8_t QuestCharacterSlot(uint8_t i) {
    if (!QuestRunning || !CharacterAt(i)) return 0;
    // Both names are upper-cased, so the match ignores case.
    std::string name = UpperCaseText(CharacterDisplayName(i));
    for (int q = 1; q <= QuestCharacterSlots; q++)
        if (UpperCaseText(QuestCharacterName(QuestCharacters[q])) == name) return static_cast<uint8_t>(q);
    return 0;
}

uint8_t QuestDialogueSlot(uint8_t i) {
    if (!QuestRunning || !CharacterAt(i)) return 0;
    std::string name = UpperCaseText(CharacterDisplayName(i));
    for (int d = 1; d <= QuestCharacterSlots; d++)
        if (UpperCaseText(QuestCharacterDialogues[d].CharacterName) == name) return static_cast<uint8_t>(d);
    return 0;
}
