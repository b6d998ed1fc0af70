// Jobs on the three boards (the Mercenaries' Guild, the Merchants' Guild, the
// fixers and officials of the current system) and the up to fifteen missions
// the player holds. Offers and accepted missions share one field order; an
// accepted mission adds its outcome flags and step marks, and the Mercenaries'
// board keeps its amounts in words.
#pragma once
#include <cstdint>
#include <string>

#include "world/indexedarray.h"

constexpr int MissionSlots = 15;        // PlayerMissions 1..15
constexpr int GuildOfferSlots = 16;     // MercenaryOffers and MerchantOffers 1..16
constexpr int FixerOfferSlots = 40;     // FixerOffers 1..40
constexpr int FixerStageParam = 13;     // Params entry of a fixer job's stage

// MissionKind: 1..50 the Merchants' Guild's cargo jobs, 51..100 the
// Mercenaries' Guild's combat jobs, 101..150 the fixers' jobs.
enum MissionKind : uint8_t {
    NoMissionKind = 0,                 // a free slot
    DeliveryKind = 1,                  // a commodity to a base
    TransportKind = 2,                 // a commodity from one base to another
    DeliveryToShipKind = 3,            // a commodity to a ship at a nav point
    AmbushedTransportKind = 4,         // as 2, with pirate ambushes
    TransportToShipKind = 5,           // from a base to a ship at a nav point
    AmbushedTransportToShipKind = 6,   // as 5, with pirate ambushes
    ConvoyKind = 7,                    // join a cargo convoy to a base
    PatrolKind = 51,
    ScoutKind = 52,
    AttackHostilesKind = 53,
    DefendBaseKind = 54,
    EscortKind = 55,                   // a ship between two nav points
    EscortToRendezvousKind = 56,       // a ship to a rendezvous with another
    BountyDeadKind = 57,
    BountyAliveKind = 58,              // the target taken alive to the prison base
    RaidKind = 59,
    DestroyCapitalKind = 60,
    MessageToPersonKind = 101,
    MessageToShipKind = 102,
    ItemToPersonKind = 103,
    ItemToShipKind = 104,
    AssassinationKind = 105,           // a person who flies a ship
    PassengerJobKind = 106,            // transport a person
    SmuggleToPersonKind = 107,
    SmuggleToShipKind = 108,
    RescuePilotKind = 109,             // an ejected pilot somewhere in a system
    RescueToldPilotKind = 110,         // as 109, his nav point told
    RecoverContainerKind = 111,
    RecoverToldContainerKind = 112,
    ShipRunBetweenNavPointsKind = 113, // destroy a ship and recover its cargo
    GuardedKillKind = 114,             // a person guarded on a base
};

// The Merchants' Guild jobs (kinds 2, 4, 5, 6) whose goods the player buys at
// the second place and carries in his hold.
constexpr bool IsGoodsDelivery(uint8_t kind) {
    return kind == TransportKind || kind == AmbushedTransportKind || kind == TransportToShipKind ||
           kind == AmbushedTransportToShipKind;
}
// The jobs on a person who flies a ship: the bounties, dead or alive, and the
// fixer's kill (57, 58, 105).
constexpr bool IsBountyKind(uint8_t kind) {
    return kind == BountyDeadKind || kind == BountyAliveKind || kind == AssassinationKind;
}
// Those of the goods jobs that pirates ambush on the way (4 and 6).
constexpr bool IsAmbushedTransport(uint8_t kind) {
    return kind == AmbushedTransportKind || kind == AmbushedTransportToShipKind;
}

// MissionTableCode: which table an operation works on.
constexpr uint8_t PlayerMissionTable = 1;
constexpr uint8_t FixerOfferTable = 2;
constexpr uint8_t MercenaryOfferTable = 3;
constexpr uint8_t MerchantOfferTable = 4;

using MissionParams = IndexedArray<uint16_t, 1, 13>;

// One of the player's accepted missions. The field order is the saved-game layout.
struct PlayerMissionRecord {
    bool GiverIsClient = false;  // the giver (Name1) is himself the client
    MissionParams Params;        // by Kind; for fixer jobs entry 13 is the stage
    bool Completed = false;
    bool Expired = false;
    std::string Deadline;        // date text YYYY.DDD.HH, at most 11 characters
    bool Failed = false;
    uint8_t Kind = 0;            // MissionKind; 0 = free slot
    IndexedArray<bool, 1, 9> StepDone;
    std::string Name1;           // at most 40 characters
    std::string Name2;           // at most 40 characters
    std::string Text;            // at most 255 characters
    IndexedArray<int32_t, 1, 3> Amounts;  // 1 payment, 2 units required, 3 units done
    uint8_t TextVariant = 0;     // which wording the offer and mission texts use
    uint8_t CompanyIndex = 0;    // which company name the texts insert ("data/comps.txt")
    uint16_t Id = 0;             // 1..65400, carried by pilots made for the mission
};
// Ids run 1..MostMissionIds; a wingman's number, a pilot's Id and a person's
// RandomSeed are drawn from the same range, as an Id seeds the people it makes.
constexpr int32_t MostMissionIds = 65400;

// The mission is under way: a kind, and neither completed, expired nor failed.
bool IsMissionUnderWay(const PlayerMissionRecord& mission);

// An offer on a board. The Merchants' Guild and the fixers keep 32-bit amounts
// (MissionRecord2), the Mercenaries' Guild words (MissionRecord).
template <typename Amount>
struct MissionOfferRecord {
    bool GiverIsClient = false;
    MissionParams Params;
    std::string Deadline;
    uint8_t Kind = 0;
    std::string Name1;
    std::string Name2;
    std::string Text;
    IndexedArray<Amount, 1, 3> Amounts;
    uint8_t TextVariant = 0;
    uint8_t CompanyIndex = 0;
    uint16_t Id = 0;
};
using MissionRecord2 = MissionOfferRecord<int32_t>;
using MissionRecord = MissionOfferRecord<uint16_t>;

// A pending result notice: code 10 completed, 110 failed, 210 expired (counted
// down before it shows; 0 free) and the mission's position in the list the
// player reads, taken when it was queued.
struct MissionResultRecord {
    uint8_t Code = 0;
    uint8_t Position = 0;
};
// Codes of a queued notice: the countdown it starts from.
constexpr uint8_t NoticeCompleted = 10;
constexpr uint8_t NoticeFailed = 110;
constexpr uint8_t NoticeExpired = 210;

extern IndexedArray<PlayerMissionRecord, 1, MissionSlots> PlayerMissions;
extern IndexedArray<MissionRecord, 1, GuildOfferSlots> MercenaryOffers;
extern IndexedArray<MissionRecord2, 1, GuildOfferSlots> MerchantOffers;
extern IndexedArray<MissionRecord2, 1, FixerOfferSlots> FixerOffers;
extern IndexedArray<uint8_t, 1, MissionSlots> ActiveMissions;  // running missions in order of acceptance, 0 free
// Per mission slot, whatever entry of ActiveMissions names it: for a transport
// with ambushes (kinds 4, 6) the pirate attackers still to come, for a convoy or
// an escort (kinds 7, 55, 56) the attack waves already sent.
extern IndexedArray<uint8_t, 1, MissionSlots> ActiveMissionCounters;
constexpr int MissionNoticeSlots = 5;
extern IndexedArray<MissionResultRecord, 1, MissionNoticeSlots> MissionResultQueue;
