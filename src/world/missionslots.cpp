/*
 * Empties mission slots, keeps the list of missions running in space, places missions in the lists
 * the player reads, and keeps the passenger list. ClearMissionSlot picks a table by its code; for
 * a player mission it also sweeps the characters, blood, smoke and ground objects tagged with that
 * slot. List positions count quest missions before accepted ones, and CountNavMapMissions walks
 * NavMapMissionNumber until that returns 0. Passenger entries are turned off rather than removed,
 * so every count goes by the Active flag.
 */
#include "world/missionslots.h"

#include <algorithm>

#include "platform/random.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/questrecords.h"
#include "world/onfootobjects.h"

namespace {

// The fields every table empties; deadline, wording, company and Id stay on a board.
template <typename Record>
void ClearOfferFields(Record& record) {
    record.GiverIsClient = false;
    record.Params.Fill(0);
    record.Kind = 0;
    record.Name1.clear();
    record.Name2.clear();
    record.Text.clear();
    record.Amounts.Fill(0);
}

// Whoever and whatever lies aboard the ships of a mission goes with it. A
// character leaving frees its cell, so that nobody is blocked by an absent one.
void RemoveThingsAboard(uint8_t slot) {
    // Entry 0 is skipped, and the loop stops at the vector's size or at CharacterCount, whichever
    // comes first.
    for (int i = 1; i < static_cast<int>(Characters.size()) && i < CharacterCount; i++)
        if (Characters[i].Present && Characters[i].ShipTag == slot) RemoveCharacter(static_cast<uint8_t>(i));
    // A stain is in use while its X is nonzero, so zeroing X frees it.
    for (BloodRecord& stain : Blood)
        if (stain.X != 0 && stain.ShipTag == slot) stain.X = 0;
    // A smoke cell's Density is what marks it in use, so it is emptied too.
    for (SmokeRecord& cloud : Smoke)
        if (cloud.Density > 0 && cloud.ShipTag == slot) cloud.X = cloud.Density = 0;
    // An object is in use while Item is nonzero.
    for (ObjectRecord& object : GroundObjects)
        if (object.Item != 0 && object.ShipTag == slot) object.Item = 0;
}

}  // namespace

void ClearMissionSlot(uint8_t table, uint8_t slot) {
    switch (table) {
    case PlayerMissionTable:
        // A slot outside 1..15 returns before the sweep, so RemoveThingsAboard never sees it.
        if (!PlayerMissions.Holds(slot)) return;
        {
            PlayerMissionRecord& mission = PlayerMissions[slot];
            ClearOfferFields(mission);
            mission.Completed = false;
            mission.Expired = false;
            mission.Failed = false;
            mission.StepDone.Fill(false);
            mission.TextVariant = 0;
            mission.CompanyIndex = 0;
            // Id is never touched here, so it outlives the cleared mission.
            mission.Deadline.clear();
        }
        // The sweep runs whether or not the mission had ships, with the slot number as the ship
        // tag.
        RemoveThingsAboard(slot);
        return;
    case FixerOfferTable:
        if (FixerOffers.Holds(slot)) ClearOfferFields(FixerOffers[slot]);
        return;
    case MercenaryOfferTable:
        if (MercenaryOffers.Holds(slot)) ClearOfferFields(MercenaryOffers[slot]);
        return;
    case MerchantOfferTable:
        if (MerchantOffers.Holds(slot)) ClearOfferFields(MerchantOffers[slot]);
        return;
    default: return;
    }
}

void AddActiveMission(uint8_t mission) {
    if (!PlayerMissions.Holds(mission)) return;
    // Listed twice, a mission would stay listed after its end, which frees one entry.
    if (std::find(ActiveMissions.begin(), ActiveMissions.end(), mission) != ActiveMissions.end()) return;
    // 0 marks a free entry; with all fifteen entries taken, the mission is not listed.
    auto entry = std::find(ActiveMissions.begin(), ActiveMissions.end(), 0);
    if (entry == ActiveMissions.end()) return;
    *entry = mission;
    uint8_t kind = PlayerMissions[mission].Kind;
    // The counter is indexed by mission slot, not by list entry. It is reset only for the kinds
    // that count waves sent, and an ambushed transport's count of attackers is left as it was.
    if (kind == ConvoyKind || kind == EscortKind || kind == EscortToRendezvousKind) ActiveMissionCounters[mission] = 0;
}

void RemoveActiveMission(uint8_t mission) {
    // A search for 0 would only find a free entry, so the call returns at once.
    if (mission == 0) return;
    auto entry = std::find(ActiveMissions.begin(), ActiveMissions.end(), mission);
    if (entry != ActiveMissions.end()) *entry = 0;
}

// Example: quest entries 1 and 3 are described, and accepted missions sit in slots 2 and 5.
// questOnly with slot 3 gives 2. Slot 5 without questOnly gives 4. Slot 4 also gives 4, the list's
// length.
uint8_t MissionListPosition(bool questOnly, uint8_t slot) {
    uint8_t count = 0;
    for (int q = 1; q <= QuestMissionSlots; q++) {
        if (QuestMissions[q].Description.empty()) continue;
        count++;
        if (questOnly && q == slot) return count;
    }
    if (questOnly) return count;
    // Without questOnly, the quest entries are only counted, and slot is compared with accepted
    // missions alone.
    for (int m = 1; m <= MissionSlots; m++) {
        if (PlayerMissions[m].Kind == NoMissionKind) continue;
        count++;
        if (m == slot) return count;
    }
    return count;
}

void WithdrawRandomGuildOffers() {
    uint8_t slot = static_cast<uint8_t>(Random(GuildOfferSlots) + 1);
    // A drawn slot that is already empty stays as it is, so a call may withdraw nothing from
    // either board.
    if (MercenaryOffers[slot].Kind != NoMissionKind) ClearMissionSlot(MercenaryOfferTable, slot);
    slot = static_cast<uint8_t>(Random(GuildOfferSlots) + 1);
    if (MerchantOffers[slot].Kind != NoMissionKind) ClearMissionSlot(MerchantOfferTable, slot);
}

void AddPassenger(const std::string& name, uint8_t tag) {
    // The entry is built once and copied into the first inactive slot, so freed entries are reused
    // before the list grows.
    PassengerRecord entry{true, tag, name.substr(0, 40)};
    for (PassengerRecord& passenger : Passengers) {
        if (passenger.Active) continue;
        passenger = entry;
        return;
    }
    Passengers.push_back(entry);
    // PassengerListCount follows the size only when the list grows; reusing an entry leaves it
    // unchanged.
    PassengerListCount = static_cast<uint16_t>(Passengers.size());
}

void RemovePassenger(const std::string& name, uint8_t tag) {
    for (PassengerRecord& passenger : Passengers)
        if (passenger.Active && passenger.Tag == tag && passenger.Name == name) {
            // Only the flag is cleared; the entry keeps its place, name and tag until AddPassenger
            // reuses it.
            passenger.Active = false;
            return;
        }
}

int PassengerCount() {
    return static_cast<int>(std::count_if(Passengers.begin(), Passengers.end(),
                                          [](const PassengerRecord& p) { return p.Active; }));
}

namespace {

// A passenger whose tag is not a slot 1..15, or whose mission is no longer a transport job, takes
// no cabin.
bool IsTransportPassenger(const PassengerRecord& passenger) {
    return passenger.Active && PlayerMissions.Holds(passenger.Tag) &&
           PlayerMissions[passenger.Tag].Kind == PassengerJobKind;
}

}  // namespace

int TransportPassengerCount() {
    return static_cast<int>(std::count_if(Passengers.begin(), Passengers.end(), IsTransportPassenger));
}

// Example: with capacity 2, one transport passenger and three others aboard, 2 > 1 still leaves a
// cabin.
bool HasFreeCabin() { return PlayerPassengerCapacity() > TransportPassengerCount(); }

int CountNavMapMissions() {
    int count = 0;
    while (NavMapMissionNumber(count + 1) != 0) count++;
    return count;
}

// Example: quest entries 2 and 4 are named and mission slot 7 is taken. Positions 1, 2 and 3 give
// 202, 204 and 7, and position 4 gives 0.
uint16_t NavMapMissionNumber(int position) {
    int number = 0;
    // Quest missions are counted here by a non-empty Name, while MissionListPosition counts those
    // with a Description, so the two lists can differ.
    for (int q = 1; q <= QuestMissionSlots; q++)
        if (!QuestMissions[q].Name.empty() && ++number == position) return static_cast<uint16_t>(200 + q);
    for (int m = 1; m <= MissionSlots; m++)
        if (PlayerMissions[m].Kind != 0 && ++number == position) return static_cast<uint16_t>(m);
    return 0;
}
