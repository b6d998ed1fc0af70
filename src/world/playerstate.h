// The player's ship equipment, standings, reputations and records that a new
// game sets up; the equipment dealer, the ship exchange and the space code
// change them later. Saved with the game, except EnergyCapacity and RadarRange
// (loading derives them again from EngineLevel and RadarModel), EnergyStore and
// BaseArrivalPending.
#pragma once
#include <cstdint>

#include "world/indexedarray.h"

constexpr int FactionsWithStanding = 7;  // FactionCode 1..7
constexpr int OffenceKinds = 13;

// The kinds of CriminalOffences, as the criminal record names them.
enum CriminalOffence : uint8_t {
    AttackingCivilianOffence = 1,
    DestroyingCivilianOffence = 2,
    AttackingGovernmentOffence = 3,
    DestroyingGovernmentOffence = 4,
    IllegalCompartmentsOffence = 5,
    SmugglingOffence = 6,
    AssaultOffence = 7,
    MurderOffence = 8,
    PoliceAssaultOffence = 9,
    PoliceKillingOffence = 10,
    TheftOffence = 11,
    FleeingSearchOffence = 12,
    CorpseOffence = 13,
};
constexpr int32_t MaxFines = 2147483647;  // OutstandingFines never rise above this

extern uint8_t EngineLevel;           // 0..10; at launch it sets EnergyCapacity
constexpr uint8_t MaxEngineLevel = 10;
// The top of the energy store an engine of level 0..10 gives; 0 above 10.
uint16_t EngineEnergyCapacity(uint8_t level);
extern uint8_t ShieldGeneratorLevel;  // 0 none, 1..6
// The player's ship loses its shield generator, in flight or at the dealer:
// the level goes to 0, and MaxShield loses what the generator added above the
// first level, but never falls below the hull class's own shield (nor rises
// to it, when a damaged ship has less).
void LoseShieldGenerator(uint16_t& maxShield);
// Per side 1..4: 1 Plasteel, 2 Tungsten, 3 Duralith (the shops' order).
extern IndexedArray<uint8_t, 1, 4> ArmourMaterial;
extern IndexedArray<uint8_t, 1, 6> PlayerMissiles;  // missiles carried per MissileCode
// Per ship component 1..8 (1 afterburner, 2 generator, 3 jump drive, 4 manoeuvring
// jets, 5 scoop, 6 shields, 7 targeting, 8 thrusters): only a fitted component
// takes damage, shows on the damage panel and is repaired.
extern IndexedArray<bool, 1, 8> ComponentFitted;
extern bool RepairDroidFitted;
// Per turret seat 2 (rear), 3 (starboard), 4 (port).
extern IndexedArray<bool, 2, 4> TurretMounted;
extern IndexedArray<bool, 2, 4> TurretAiFitted;   // a turret AI controller is fitted there
extern IndexedArray<bool, 2, 4> TurretAiOn;       // and switched on
extern IndexedArray<bool, 2, 4> TurretCapacitor;  // the turret has its own energy store
extern uint16_t EnergyCapacity;                   // top of the energy store
extern IndexedArray<double, 1, 4> EnergyStore;    // per seat: 1 the pilot, 2..4 the turrets
extern uint8_t RadarModel;                        // 0 none, 1..9
extern uint16_t RadarRange;                       // world cells
// The range of a radar model 1..9 (150, 250 or 500 cells); 0 for none.
uint16_t RadarRangeOfModel(uint8_t model);
extern uint8_t JumpFuel;          // jumps the ship can still make; a launch fills it by hull
extern uint8_t SelectedMissile;   // MissileCode the launchers fire, 0 none
// The player's Target names a cargo container or an ejected pilot instead of a ship.
extern bool TargetIsContainer, TargetIsPilot;

// The player's standing with each faction 1..7 (-120..120); a ship of a faction
// whose standing is below -19 is hostile to the player from the start.
extern IndexedArray<int8_t, 1, FactionsWithStanding> FactionStanding;
extern uint8_t MercenaryReputation, MerchantReputation, FixerReputation, WingmanReputation;
extern bool MerchantsGuildMember;    // the player has joined the Merchants' Guild
extern bool MercenariesGuildMember;  // the player has joined the Mercenaries' Guild
extern bool WingmanHired;                                           // a wingman is under contract
// The radio of a flight: frames until a base's refusal to land is spoken
// (1..249, 250 idle) and the Bases slot 1..4 of the base that refuses, and the
// reply variant 1..3 drawn for the last ship that spoke (0 none yet), so that
// two answers in a row differ.
extern uint8_t LandingDenialCountdown;
extern uint8_t LandingDenialBaseSlot;
extern uint8_t LastReplyVariant;
constexpr uint8_t LandingDenialIdle = 250;
extern IndexedArray<uint16_t, 1, FactionsWithStanding> FactionKills;  // ships destroyed per faction
extern IndexedArray<uint8_t, 1, OffenceKinds> CriminalOffences;       // offences per kind
extern int32_t OutstandingFines;                                    // credits still owed
// The player is fined `amount` credits (the fines held at MaxFines) for one
// more offence of that kind, whose count stops at 250.
void AddFine(int32_t amount, uint8_t offence);
// Three numbers the government clerk draws when first needed; 0 = not drawn.
extern IndexedArray<uint8_t, 1, 3> ClerkAssignments;
extern bool MissionCharacterHintShown;  // the base loop's hint to look for a mission character was shown
extern bool BaseArrivalPending;         // the player has just stepped from the ship onto a base map

// The days the player is still banned from each base 1..46 and from the casino ship.
extern IndexedArray<uint8_t, 1, 46> BannedFromBase;
extern uint8_t CasinoBanDays;
// The kinds of the player's attacks on a base's people that lengthen his ban
// from the base, the heavier the later (kinds 1..6 of the base's ban table).
enum BanKind : uint8_t {
    ShootingBan = 2,       // a shot that hit
    ShotMissedBan = 3,     // a shot that missed
    AssaultBan = 4,        // a blow with no hand weapon
    ArmedAssaultBan = 5,   // a blow with a hand weapon
    MurderBan = 6,         // a killing
};
constexpr uint8_t CasinoBan = 90;  // the days a hostile boarder is kept off the casino ship
extern IndexedArray<bool, 1, 46> BaseVisited;  // the player has set foot on the base
constexpr uint8_t StartBase = 4;               // the base every game starts on counts as visited
// The player owns the larger handheld computer, the Pallix5000 (item 203); it
// is never put in a slot or the backpack.
extern bool HasPallix5000;
