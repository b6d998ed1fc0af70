/*
 * Finds where missions move cargo through market bases. A mission names a place by system and nav
 * point, which MissionPlaceBase turns into a base number. Merchant offers count their pick-ups and
 * goods deliveries; the player's missions count only while running, and also count smuggling to a
 * person. FindCargoMission returns a reference that MissionCargoUnits reads back: an offer's own
 * index, or 100 plus a player mission's index.
 */
#include "trade/missioncargo.h"

#include "world/missionrecords.h"
#include "world/starmap.h"

namespace {

// These kinds load cargo at the place in Params 1 and 2, commodity in Params 3; the others deliver
// to Params 3 and 4, commodity in Params 5.
bool TakesCargoFromFirstPlace(uint8_t kind) { return kind == DeliveryKind || kind == ConvoyKind; }

bool BringsCargoToSecondPlace(uint8_t kind, bool accepted) {
    return IsGoodsDelivery(kind) || (accepted && kind == SmuggleToPersonKind);
}

// Completed, failed and expired missions want nothing any more.
bool StillRunning(const PlayerMissionRecord& mission) {
    return !mission.Completed && !mission.Failed && !mission.Expired;
}

template <typename Mission>
bool HasCargoAt(const Mission& mission, int base, bool accepted) {
    // The pick-up test comes first, so a kind that passes it is never checked at its second place.
    if (TakesCargoFromFirstPlace(mission.Kind)) return MissionPlaceBase(mission.Params[1], mission.Params[2]) == base;
    if (BringsCargoToSecondPlace(mission.Kind, accepted)) return MissionPlaceBase(mission.Params[3], mission.Params[4]) == base;
    return false;
}

// `reference` when the mission delivers the commodity to the base, CargoPickUpHere
// when it takes it from there, else `found` as it was.
template <typename Mission>
uint8_t CargoMatch(const Mission& mission, int base, int commodity, bool accepted, uint8_t reference, uint8_t found) {
    // Each match replaces the earlier result, so the last matching mission, player missions after
    // offers, decides.
    if (TakesCargoFromFirstPlace(mission.Kind) && mission.Params[3] == commodity &&
        MissionPlaceBase(mission.Params[1], mission.Params[2]) == base)
        return CargoPickUpHere;
    if (BringsCargoToSecondPlace(mission.Kind, accepted) && mission.Params[5] == commodity &&
        MissionPlaceBase(mission.Params[3], mission.Params[4]) == base)
        return reference;
    return found;
}

}  // namespace

int MissionPlaceBase(uint16_t system, uint16_t nav) {
    if (system < 1 || system > SystemCount || nav < 1 || nav > MaxNavPoints) return 0;
    // The base is read from UniverseBaseNumber, which this lookup sets, so nothing may run between
    // the two.
    LookUpUniverse(static_cast<uint8_t>(system), static_cast<uint8_t>(nav));
    return UniverseBaseNumber;
}

bool BaseHasCargoMission(int base) {
    if (base < 1 || base > BaseNumberCount) return false;
    for (const MissionRecord2& offer : MerchantOffers)
        if (HasCargoAt(offer, base, false)) return true;
    for (const PlayerMissionRecord& mission : PlayerMissions)
        if (StillRunning(mission) && HasCargoAt(mission, base, true)) return true;
    return false;
}

uint8_t FindCargoMission(int base, int commodity) {
    uint8_t found = 0;
    if (base < 1 || base > BaseNumberCount || commodity < 1 || commodity > 40) return found;
    for (int i = MerchantOffers.FirstIndex; i <= MerchantOffers.LastIndex; i++)
        found = CargoMatch(MerchantOffers[i], base, commodity, false, static_cast<uint8_t>(i), found);
    for (int m = PlayerMissions.FirstIndex; m <= PlayerMissions.LastIndex; m++)
        if (StillRunning(PlayerMissions[m]))
            found = CargoMatch(PlayerMissions[m], base, commodity, true, static_cast<uint8_t>(100 + m), found);
    return found;
}

uint16_t MissionCargoUnits(int reference) {
    // Offers are tried first; a number they do not hold is taken as 100 plus a player mission's
    // index, so 103 reads PlayerMissions[3].
    if (MerchantOffers.Holds(reference)) return static_cast<uint16_t>(MerchantOffers[reference].Amounts[2] & 0xFFFF);
    if (PlayerMissions.Holds(reference - 100))
        return static_cast<uint16_t>(PlayerMissions[reference - 100].Amounts[2] & 0xFFFF);
    return 0;
}
