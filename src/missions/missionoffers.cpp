/*
 * Moves an offer from the fixers', Mercenaries' or Merchants' table into the player's first free
 * mission slot. OfferKind confirms that the (table, index) pair names a filled offer, and
 * CopyOffer copies its fields and clears the status flags. A passenger job then registers its
 * passenger and calls the marking hook. Only after the copy is the offer's slot emptied, and an
 * ambushed Merchants' transport also gets its pirate count in ActiveMissionCounters.
 */
#include "missions/missionoffers.h"

#include <algorithm>

#include "platform/hooks.h"
#include "platform/random.h"
#include "world/missionrecords.h"
#include "missions/freeslots.h"
#include "world/missionslots.h"

void (*OfferMarkPassenger)(const std::string& nameKey, uint8_t slot) = nullptr;

namespace {

// The kind of the offer a (table, index) pair names; 0 for an empty slot or no offer.
uint8_t OfferKind(uint8_t table, int offer) {
    switch (table) {
    case FixerOfferTable: return FixerOffers.Holds(offer) ? FixerOffers[offer].Kind : 0;
    case MercenaryOfferTable: return MercenaryOffers.Holds(offer) ? MercenaryOffers[offer].Kind : 0;
    case MerchantOfferTable: return MerchantOffers.Holds(offer) ? MerchantOffers[offer].Kind : 0;
    default: return 0;
    }
}

template <typename Offer>
void CopyOffer(PlayerMissionRecord& mission, const Offer& offer) {
    mission.GiverIsClient = offer.GiverIsClient;
    mission.Params = offer.Params;
    mission.Deadline = offer.Deadline;
    mission.Kind = offer.Kind;
    mission.Name1 = offer.Name1;
    mission.Name2 = offer.Name2;
    mission.Text = offer.Text;
    // Only Amounts 1..3 are copied, widened to 32 bits; index 0 is left as it was.
    for (int i = 1; i <= 3; i++) mission.Amounts[i] = static_cast<int32_t>(offer.Amounts[i]);
    mission.TextVariant = offer.TextVariant;
    mission.CompanyIndex = offer.CompanyIndex;
    mission.Id = offer.Id;
    // Reset so that the record does not keep the completed, expired, failed or step flags of the
    // mission that held this slot before.
    mission.Completed = false;
    mission.Expired = false;
    mission.Failed = false;
    mission.StepDone.Fill(false);
}

// Pirates lie in wait along a Merchants' Guild transport run: more for a richer cargo.
uint8_t PirateAttackers(int32_t payment) {
    // Example: a payment of 45000 gives 15, and 120000 or more is held at 30. A negative payment
    // gives 0, so there is always at least 1 plus Random(3).
    int32_t byPayment = std::clamp<int32_t>(payment / 3000, 0, 30);
    return static_cast<uint8_t>(byPayment + 1 + Random(3));
}

}  // namespace

bool AcceptMissionOffer(uint8_t table, int offer) {
    // Both checks come before anything is written, so a refused offer leaves every table as it
    // was.
    if (OfferKind(table, offer) == 0) return false;
    uint8_t slot = FreeMissionSlot();
    if (slot == 0) return false;

    PlayerMissionRecord& mission = PlayerMissions[slot];
    if (table == FixerOfferTable) CopyOffer(mission, FixerOffers[offer]);
    if (table == MercenaryOfferTable) CopyOffer(mission, MercenaryOffers[offer]);
    if (table == MerchantOfferTable) CopyOffer(mission, MerchantOffers[offer]);

    if (mission.Kind == PassengerJobKind) {
        // Whether the passenger is Name1 or Name2 depends on GiverIsClient.
        const std::string& passenger = mission.GiverIsClient ? mission.Name1 : mission.Name2;
        AddPassenger(passenger, slot);
        CALL_HOOK(OfferMarkPassenger, passenger, slot);
    }
    // Emptied only after CopyOffer, which reads from this slot.
    ClearMissionSlot(table, static_cast<uint8_t>(offer));
    if (table == MerchantOfferTable && IsAmbushedTransport(mission.Kind))
        ActiveMissionCounters[slot] = PirateAttackers(mission.Amounts[1]);
    return true;
}
