#include "world/playerstate.h"

#include <algorithm>

uint8_t EngineLevel = 1;
uint8_t ShieldGeneratorLevel = 1;
IndexedArray<uint8_t, 1, 4> ArmourMaterial;
IndexedArray<uint8_t, 1, 6> PlayerMissiles;
IndexedArray<bool, 1, 8> ComponentFitted;
bool RepairDroidFitted = false;
IndexedArray<bool, 2, 4> TurretMounted;
IndexedArray<bool, 2, 4> TurretAiFitted;
IndexedArray<bool, 2, 4> TurretAiOn;
IndexedArray<bool, 2, 4> TurretCapacitor;
uint16_t EnergyCapacity = 3000;
IndexedArray<double, 1, 4> EnergyStore;
uint8_t RadarModel = 1;
uint16_t RadarRange = 150;
uint8_t JumpFuel = 0;
uint8_t SelectedMissile = 0;
bool TargetIsContainer = false, TargetIsPilot = false;

IndexedArray<int8_t, 1, FactionsWithStanding> FactionStanding;
uint8_t MercenaryReputation = 0, MerchantReputation = 0, FixerReputation = 0, WingmanReputation = 0;
bool WingmanHired = false;
uint8_t LandingDenialCountdown = LandingDenialIdle;
uint8_t LastReplyVariant = 0;
IndexedArray<uint16_t, 1, FactionsWithStanding> FactionKills;
IndexedArray<uint8_t, 1, OffenceKinds> CriminalOffences;
int32_t OutstandingFines = 0;
IndexedArray<uint8_t, 1, 3> ClerkAssignments;
bool MissionCharacterHintShown = false;
bool BaseArrivalPending = false;

IndexedArray<uint8_t, 1, 46> BannedFromBase;
uint8_t CasinoBanDays = 0;
IndexedArray<bool, 1, 46> BaseVisited;

void AddFine(int32_t amount, uint8_t offence) {
    OutstandingFines = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(OutstandingFines) + amount, MaxFines));
    if (CriminalOffences.Holds(offence) && CriminalOffences[offence] < 250) CriminalOffences[offence]++;
}
