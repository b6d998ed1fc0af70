// The world around the pilot as a saved game holds it: his hold, passengers and
// missions, the boards, the wingmen, his backpack and locker, the people of the
// place, the ships he boarded, the war and the place he stands on. The reader
// fills these from the text before anything reaches the game; the loops take
// the game into them and put them back.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "world/characters.h"
#include "world/credits.h"
#include "world/fleetrecords.h"
#include "world/indexedarray.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/wingmanrecords.h"

// The sections of the world, 17 to 40 in the writer's order.
enum WorldSaveSection : uint8_t {
    PassengersSection = 17, CargoSection, PlayerMissionsSection, ActiveMissionsSection,
    MercenaryMissionsSection, MerchantMissionsSection, FixerMissionsSection, WingmenForHireSection,
    WingmanSection, BackpackSection, LockerSection, PlayersCharactersSection, CharactersSection,
    BoardedShipsSection, SystemControlSection, FleetsSection, FleetBattlesSection, FleetConstructionsSection,
    LocationSection, LandingStripsSection, ObjectsOnTheGroundSection, BloodOnBaseSection, SmokeSection,
    BartenderSaidSection,
};

constexpr int SavedSystemCount = 32;
constexpr int BartenderRumourCount = 9;
constexpr int BartenderLocalTipCount = 6;

// "[CARGO]".
struct SavedCargoRecord {
    IndexedArray<uint16_t, 1, CommodityCount> Units;
    IndexedArray<double, 1, CommodityCount> PurchasePrice;
};

// "[ACTIVE MISSIONS]"; the counters came later, CountersRead tells they were there.
struct SavedActiveMissionsRecord {
    IndexedArray<uint8_t, 1, MissionSlots> Missions;
    IndexedArray<uint8_t, 1, MissionSlots> Counters;
    bool CountersRead = false;
};

// "[WINGMAN]": the player's standing with the pilots for hire and the one hired.
struct SavedWingmanRecord {
    uint8_t Reputation = 0;
    bool Hired = false;  // always false from a save older than 0.5.4
    std::string Name;
    WingmanShipFlags ShipClass;
    WingmanGunFlags Gun;
    WingmanMarkFlags GunBooster;
    WingmanMarkFlags GunCooler;
    WingmanArmourFlags Armour;
    uint16_t Id = 0;
    uint16_t Minutes = 0;
    uint8_t Hours = 0;
    uint16_t Fee = 0;
};

// One person of "[PLAYER'S CHARACTERS]" or "[CHARACTERS]". BodyRead: the body
// block was written (an empty block leaves what the person is made with).
struct SavedCharacterRecord {
    CharacterRecord Person;
    bool BodyRead = true;
};

// "[SYSTEM CONTROL]": one group of a star system.
struct SavedSystemControlRecord {
    IndexedArray<uint8_t, 1, 3> Control{{NoFaction, NoFaction, NoFaction}};
    uint8_t Owner = NoFaction;
    SystemOccupiedRecord Occupation;
};

// "[LOCATION]"; AreasRead: lines 10 and 11 were there (0.5 on), Additions
// counts the fight flags' group read.
struct SavedLocationRecord {
    uint16_t PlayerX = 0;
    uint16_t PlayerY = 0;
    uint8_t RentedRoom = 0;
    char RentedRoomArea = 'X';
    uint8_t SurfaceFeatureX = 0;
    uint8_t SurfaceFeatureY = 0;
    int16_t ViewOriginX = 0;
    int16_t ViewOriginY = 0;
    char PreviousPlayerArea = 'A';
    char PlayerArea = 'A';
    char NeighbourArea = 'Y';
    bool AreasRead = false;
    bool FightLeftOnBase = false;
    bool FightLeftAboard = false;
    uint8_t Additions = 0;
};

// "[LANDING STRIPS]": the player's strip and what is parked on strips 1, 2, ...
struct SavedStripsRecord {
    uint8_t PlayerLandingStrip = 0;
    std::vector<uint8_t> Parked;  // at most MaxLandingStrips
};

struct SavedWorldRecord {
    std::vector<PassengerRecord> Passengers;  // every one Active
    SavedCargoRecord Cargo;
    IndexedArray<PlayerMissionRecord, 1, MissionSlots> PlayerMissions;
    SavedActiveMissionsRecord Active;
    std::vector<MissionRecord> MercenaryOffers;   // at most GuildOfferSlots
    std::vector<MissionRecord2> MerchantOffers;   // at most GuildOfferSlots
    std::vector<MissionRecord2> FixerOffers;      // at most FixerOfferSlots
    std::vector<WingmanRecord> WingmenForHire;    // at most WingmanSlots
    SavedWingmanRecord Wingman;
    std::vector<BackpackItemRecord> Backpack;     // no empty stack
    std::vector<BackpackItemRecord> Locker;
    SavedCharacterRecord Player;                  // element 0 of Characters
    std::vector<SavedCharacterRecord> Characters;  // elements 1.., at most 249
    std::vector<BoardedShipRecord> BoardedShips;
    std::vector<SavedSystemControlRecord> Systems;  // systems 1, 2, ..., at most 32
    std::vector<FleetRecord> Fleets;
    std::vector<FleetBattleRecord> Battles;
    std::vector<BuildingFleetRecord> Constructions;
    SavedLocationRecord Location;
    SavedStripsRecord Strips;
    std::vector<ObjectRecord> Objects;  // Item above 0
    std::vector<BloodRecord> Blood;     // at most MaxBloodStains
    std::vector<SmokeRecord> Smoke;     // Density above 0
    IndexedArray<bool, 1, BartenderRumourCount> RumourTold;
    IndexedArray<bool, 1, BartenderLocalTipCount> LocalTipTold;
};
