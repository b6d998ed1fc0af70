/*
 * Holds the mission tables and boards, each indexed from 1, and tests whether an accepted mission
 * still runs.
 */
#include "world/missionrecords.h"

IndexedArray<PlayerMissionRecord, 1, MissionSlots> PlayerMissions;
IndexedArray<MissionRecord, 1, GuildOfferSlots> MercenaryOffers;
IndexedArray<MissionRecord2, 1, GuildOfferSlots> MerchantOffers;
IndexedArray<MissionRecord2, 1, FixerOfferSlots> FixerOffers;
IndexedArray<uint8_t, 1, MissionSlots> ActiveMissions;
IndexedArray<uint8_t, 1, MissionSlots> ActiveMissionCounters;
IndexedArray<MissionResultRecord, 1, MissionNoticeSlots> MissionResultQueue;

// A free slot (kind 0) never counts as under way, whatever its flags say.
bool IsMissionUnderWay(const PlayerMissionRecord& mission) {
    return mission.Kind != NoMissionKind && !mission.Completed && !mission.Expired && !mission.Failed;
}
