#include "world/missionslots.h"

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
