/*
 * KillCharacter is the one entry point, and it runs in a fixed order. It first checks that the
 * victim exists, is not already dead and has Health, Head or Torso at 0. It then counts the
 * player's kills, tells a running quest, and sets the end-of-game flags if the victim is the
 * player. A victim in the current scene is then taken off his cell, screams and drops what he
 * carried; after that he is marked Dead and SettleTies clears the missions, offers, quest people
 * and wingman tied to him. Blood is spilled last, and only for a victim in the scene. The helpers
 * in the anonymous namespace are called only from this path.
 */
#include "onfoot/death.h"

#include <string>

#include "dialogue/standings.h"
#include "dialogue/wingmen.h"
#include "missions/lifecycle.h"
#include "onfoot/characterlinks.h"
#include "onfoot/combat.h"
#include "onfoot/groundobjects.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/sound.h"
#include "quests/questengine.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/geometry.h"
#include "world/items.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/namekeys.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/walkingmap.h"

namespace {

// Affiliation ranges. Kinds 1..9 are counted as kills, and only kinds 1..7 also move the
// standings.
constexpr uint8_t FirstFactionKind = 1, LastFactionKind = 7, LastPersonKind = 9;

// Any one of the three at 0 counts as down, so KillCharacter returns early only while all three
// are at least 1.
bool IsAlive(const CharacterRecord& c) { return c.Health >= 1 && c.Head >= 1 && c.Torso >= 1; }

// The place of what the victim leaves: his own place fields; the player's are
// those of the place he walks.
ObjectRecord PlaceOfRemains(uint8_t victim) {
    const CharacterRecord& c = Characters[victim];
    ObjectRecord place{.X = c.X, .Y = c.Y, .ShipIndex = c.ShipIndex, .ShipTag = c.ShipTag,
                       .ShipInFighterTable = c.ShipInFighterTable};
    // Only for the player (index 0) does PlaceDroppedObject fill the place from where he walks;
    // anyone else keeps his own fields.
    if (victim == 0) PlaceDroppedObject(place, c);
    return place;
}

void CountKill(const CharacterRecord& c) {
    uint8_t kind = c.Affiliation;
    if (kind < 1 || kind > LastPersonKind) return;
    // The count stops growing at MaxKills.
    if (CharacterKills[kind] < MaxKills) CharacterKills[kind]++;
    if (kind >= FirstFactionKind && kind <= LastFactionKind) AdjustStandingsForKill(kind);
}

// What he carried falls where he fell: shoulders, belt and hands, then helmet and
// vest (which keep their condition); a captive leaves his cuffs. Each slot put on
// the ground is emptied, so that the corpse holds nothing twice.
void DropRemains(uint8_t victim) {
    CharacterRecord& c = Characters[victim];
    ObjectRecord place = PlaceOfRemains(victim);
    // AllocGroundObject returns a 1-based number, or 0 when the list has no room; drop then
    // returns false and nothing is written.
    auto drop = [&](uint8_t item, uint8_t load) {
        uint16_t n = AllocGroundObject();
        if (n == 0) return false;
        ObjectRecord& o = GroundObjects[n - 1];
        o = place;
        o.Item = item;
        o.Load = load;
        return true;
    };
    // The carried slots 3..8 go first and the body slots 1 and 2 last.
    for (uint8_t slot : {3, 4, 5, 6, 7, 8, 1, 2}) {
        EquipRecord& held = c.Equipment[slot];
        if (held.Item == NoItem) continue;
        // The load is kept for body slots (slot <= BodySlot), for items with a nonzero default
        // load and for credits. Anything else lands with load 0; for example, a slot-7 item whose
        // DefaultItemLoad is 0 and is not credits drops empty.
        bool keepsLoad = slot <= BodySlot || DefaultItemLoad(held.Item) != 0 || held.Item == CreditsItem;
        // With the ground list full the slot keeps its item, so only what really landed is
        // cleared.
        if (!drop(held.Item, keepsLoad ? held.Load : 0)) continue;
        // Only the player has a tracked CarriedWeight. The weight is taken with the load before
        // the slot is emptied, while Item and Load are still readable.
        if (victim == 0) CarriedWeight -= ItemWeightLoaded(held.Item, held.Load);
        held = EquipRecord{};
    }
    // The cuffs do not come from any slot. They land with load 0 and are simply lost when there is
    // no room.
    if (c.Stance == CaptiveStance) drop(ElectroCuffs, 0);
}

void FallHere(uint8_t victim) {
    CharacterRecord& c = Characters[victim];
    if (IsOnWalkingMap(c.X, c.Y)) {
        WalkingMap[c.X][c.Y].Occupant = NoOccupant;
        WalkingMap[c.X][c.Y].Walkable = true;  // a corpse does not block
    }
    int distance = CellDistance(PlayerX, c.X, PlayerY, c.Y);
    // The volume falls by one per cell of distance: 30 cells away plays at 70, and 100 or more
    // plays silent.
    PlaySound(DeathScreamSound, static_cast<uint8_t>(distance >= 100 ? 0 : 100 - distance));
    DropRemains(victim);
}

bool MissionRuns(const PlayerMissionRecord& m) {
    // A mission is running only when it has a kind and is not completed, failed or expired.
    return m.Kind != NoMissionKind && !m.Completed && !m.Failed && !m.Expired;
}

void SettleOwnMission(const CharacterRecord& c) {
    uint8_t m = c.MissionSlot;
    // A slot outside 1..MissionSlots, or one that is not running, is ignored. Kinds that needed
    // him alive fail, and kinds that wanted him dead complete.
    if (m < 1 || m > MissionSlots || !MissionRuns(PlayerMissions[m])) return;
    switch (PlayerMissions[m].Kind) {
        case BountyAliveKind:
        case PassengerJobKind:
        case RescuePilotKind:
        case RescueToldPilotKind: return FailMission(m);
        case BountyDeadKind:
        case AssassinationKind: return CompleteMission(m);
        default: return;
    }
}

// The passenger job offered by a fixer of this base for the victim is withdrawn.
void WithdrawPassengerOffer(const CharacterRecord& c) {
    if (!OnBase) return;
    for (int o = 1; o <= FixerOfferSlots; o++) {
        const MissionRecord2& offer = FixerOffers[o];
        // Empty offers (Params[1] 0), other kinds and offers whose giver is the client are passed
        // over.
        if (offer.Params[1] == 0 || offer.Kind != PassengerJobKind || offer.GiverIsClient) continue;
        // Params[1] and Params[2] name a place whose base must be the current one. Names are
        // compared as full names, and only the first match is cleared.
        if (BaseOfPlace(offer.Params[1], offer.Params[2]) != CurrentBase) continue;
        if (NameKeyFullName(offer.Name2) != CharacterFullName(c)) continue;
        ClearMissionSlot(FixerOfferTable, static_cast<uint8_t>(o));
        return;
    }
}

void EndQuestCharacters(uint8_t victim) {
    // Names are compared in upper case, and every matching quest character is made inactive, not
    // just the first.
    std::string name = UpperCaseText(CharacterDisplayName(victim));
    for (int q = 1; q <= QuestCharacterSlots; q++) {
        QuestCharacterRecord& person = QuestCharacters[q];
        if (UpperCaseText(QuestCharacterName(person)) == name) person.Active = false;
    }
}

void SettleFixerAndWingman(uint8_t victim) {
    // The contact value is read two ways. Above 100 it names a player mission slot plus 100, and
    // that mission fails; 103, for example, fails mission 3. A value in 1..FixerOfferSlots names
    // an offer whose Params[1] is zeroed, which WithdrawPassengerOffer and similar checks treat as
    // empty.
    uint8_t contact = FixerContactMission(victim);
    if (contact > 100) FailMission(static_cast<uint8_t>(contact - 100));
    if (contact >= 1 && contact <= FixerOfferSlots) FixerOffers[contact].Params[1] = 0;
    // A wingman for hire loses his base, and the hired flag drops only when the hired wingman's
    // name is his.
    if (uint8_t w = WingmanForHireIndex(victim); w != 0) {
        WingmanRecord& wingman = WingmenForHire[w];
        wingman.Base = 0;
        if (WingmanHired && wingman.Name == HiredWingmanName) WingmanHired = false;
    }
}

// Everything that waited on the person: missions about him, his own, his cabin,
// offers, quest parts, fixer jobs and a wingman's offer.
void SettleTies(uint8_t victim) {
    const CharacterRecord& c = Characters[victim];
    std::string joined = CharacterFullName(c);
    // Every running guarded-kill mission whose target's full name matches the victim's completes.
    for (int m = 1; m <= MissionSlots; m++) {
        const PlayerMissionRecord& mission = PlayerMissions[m];
        if (mission.Kind == GuardedKillKind && MissionRuns(mission) && NameKeyFullName(mission.Name2) == joined)
            CompleteMission(static_cast<uint8_t>(m));
    }
    SettleOwnMission(c);
    // A victim aboard the player's ship is taken off his passengers.
    if (c.ShipIndex == PlayerShipPlace) RemovePassenger(CharacterNameKey(victim), c.MissionSlot);
    WithdrawPassengerOffer(c);
    EndQuestCharacters(victim);
    SettleFixerAndWingman(victim);
    // If he was the receiver of a message, item or smuggling job, that mission fails.
    uint8_t handedTo = MissionCharacterSlot(victim);
    if (handedTo >= 1 && handedTo <= MissionSlots) {
        uint8_t kind = PlayerMissions[handedTo].Kind;
        if (kind == MessageToPersonKind || kind == ItemToPersonKind || kind == SmuggleToPersonKind)
            FailMission(handedTo);
    }
}

void PutBlood(int x, int y, const ObjectRecord& place) {
    // Stains stop at MaxBloodStains, and a cell holds at most one stain per ship place. BloodCount
    // follows the list size after each push.
    if (Blood.size() >= MaxBloodStains) return;
    auto bx = static_cast<uint8_t>(x), by = static_cast<uint8_t>(y);
    if (StainedAt(bx, by, place.ShipIndex, place.ShipTag, place.ShipInFighterTable)) return;
    Blood.push_back(BloodRecord{bx, by, place.ShipIndex, place.ShipTag, place.ShipInFighterTable});
    BloodCount = static_cast<uint8_t>(Blood.size());
}

// Blood where he fell, one time in two, and around him on bare floor.
void SpillBlood(uint8_t victim) {
    ObjectRecord place = PlaceOfRemains(victim);
    int x = place.X, y = place.Y;
    if (Random(2) == 0) PutBlood(x, y, place);
    // n is 2 or 3, so each of the eight neighbours is stained with a chance of 1 in 2 or 1 in 3.
    // Only cells on the map showing FloorGlyph are stained.
    int n = 2 + Random(2);
    static constexpr int Around[8][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    for (const auto& d : Around) {
        if (Random(n) != 0) continue;
        int nx = x + d[0], ny = y + d[1];
        if (!IsOnWalkingMap(nx, ny) || WalkingMap[nx][ny].Glyph != FloorGlyph) continue;
        PutBlood(nx, ny, place);
    }
}

}  // namespace

void KillCharacter(uint8_t victim, uint8_t killer) {
    CharacterRecord* c = CharacterAt(victim);
    // CharacterAt returning null, an already dead victim and a living one all end the call before
    // anything changes.
    if (!c || c->Dead || IsAlive(*c)) return;
    bool here = IsCharacterHere(victim);
    // Only the player's kills are counted here; shrapnel deaths count theirs before calling in
    // with killer 250.
    if (killer == 0) CountKill(*c);
    if (QuestRunning) {
        std::string name = UpperCaseText(CharacterDisplayName(victim));
        RaiseQuestEvent(QuestEventCharacterKilled, 0, name, 0);
        if (killer == 0) RaiseQuestEvent(QuestEventCharacterKilledByPlayer, 0, name, 0);
    }
    // The player's death sets the end flags first, and the rest of the path still runs for him.
    if (victim == 0) {
        EndBaseLoop = true;
        GameOver = true;
        CombatMode = false;
    }
    // The fall and the blood need the victim in the current scene, but his ties are settled either
    // way.
    if (here) FallHere(victim);
    c->Dead = true;
    SettleTies(victim);
    if (here) SpillBlood(victim);
}
