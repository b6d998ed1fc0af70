#include "world/missionslots.h"

#include <algorithm>

#include "platform/random.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"

// interim: does not compact PlayerMissions first (CompactPlayerMissions and the
// renumbering of every reference to a moved mission are not built yet).
uint8_t FreeMissionSlot() {
    for (int slot = 1; slot <= MissionSlots; slot++)
        if (PlayerMissions[slot].Kind == 0) return static_cast<uint8_t>(slot);
    return 0;
}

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

}  // namespace

// interim: empties the record only; the characters, blood, smoke and ground
// objects aboard ships tied to a player mission slot are not removed yet.
void ClearMissionSlot(uint8_t table, uint8_t slot) {
    switch (table) {
    case PlayerMissionTable:
        if (!PlayerMissions.Holds(slot)) return;
        {
            PlayerMissionRecord& mission = PlayerMissions[slot];
            ClearOfferFields(mission);
            mission.Completed = false;
            mission.Expired = false;
            mission.Failed = false;
            mission.StepDone.Fill(false);
            mission.Wording = 0;
            mission.Company = 0;
            mission.Deadline.clear();
        }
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

void WithdrawRandomGuildOffers() {
    uint8_t slot = static_cast<uint8_t>(Random(GuildOfferSlots) + 1);
    if (MercenaryOffers[slot].Kind != 0) ClearMissionSlot(MercenaryOfferTable, slot);
    slot = static_cast<uint8_t>(Random(GuildOfferSlots) + 1);
    if (MerchantOffers[slot].Kind != 0) ClearMissionSlot(MerchantOfferTable, slot);
}

void AddPassenger(const std::string& name, uint8_t tag) {
    PassengerRecord entry{true, tag, name.substr(0, 40)};
    for (PassengerRecord& passenger : Passengers) {
        if (passenger.Active) continue;
        passenger = entry;
        return;
    }
    Passengers.push_back(entry);
    PassengerListCount = static_cast<uint16_t>(Passengers.size());
}

void RemovePassenger(const std::string& name, uint8_t tag) {
    for (PassengerRecord& passenger : Passengers)
        if (passenger.Active && passenger.Tag == tag && passenger.Name == name) {
            passenger.Active = false;
            return;
        }
}

int PassengerCount() {
    return static_cast<int>(std::count_if(Passengers.begin(), Passengers.end(),
                                          [](const PassengerRecord& p) { return p.Active; }));
}

namespace {

bool IsTransportPassenger(const PassengerRecord& passenger) {
    return passenger.Active && PlayerMissions.Holds(passenger.Tag) &&
           PlayerMissions[passenger.Tag].Kind == PassengerJobKind;
}

}  // namespace

bool HasFreeCabin() {
    auto carried = std::count_if(Passengers.begin(), Passengers.end(), IsTransportPassenger);
    return PlayerPassengerCapacity() > carried;
}
