/*
 * Holds the player's state with the values a new game starts from. Adds AddFine, the engine-energy
 * and radar-range lookups, and the rule for losing the shield generator, which reads the current
 * ShieldGeneratorLevel before zeroing it.
 */
#include "world/playerstate.h"

#include <algorithm>

#include "world/credits.h"
#include "world/shipclasses.h"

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
bool MerchantsGuildMember = false;
bool MercenariesGuildMember = false;
bool WingmanHired = false;
uint8_t LandingDenialCountdown = LandingDenialIdle;
uint8_t LandingDenialBaseSlot = 0;
uint8_t LastReplyVariant = 0;
IndexedArray<uint16_t, 1, FactionsWithStanding> FactionKills;
IndexedArray<uint8_t, 1, OffenceKinds> CriminalOffences;
int32_t OutstandingFines = 0;
IndexedArray<uint8_t, 1, 3> ClerkAssignments;
bool MissionCharacterHintShown = false;
bool BaseArrivalPending = false;

IndexedArray<uint8_t, 1, 46> BannedFromBase;
bool HasPallix5000 = true;  // a new pilot starts with one
uint8_t CasinoBanDays = 0;
IndexedArray<bool, 1, 46> BaseVisited;

void AddFine(int32_t amount, uint8_t offence) {
    // The sum is taken in 64 bits so it cannot overflow before the clamp: fines of 2147483000 plus
    // 1000 become 2147483647.
    OutstandingFines = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(OutstandingFines) + amount, MaxFines));
    // Holds limits the count to a valid kind 1..13; any other value still adds the fine but counts
    // no offence.
    if (CriminalOffences.Holds(offence) && CriminalOffences[offence] < 250) CriminalOffences[offence]++;
}

namespace {

// Indexed by engine level 0..10; level 1 gives 3000, the starting EnergyCapacity.
constexpr uint16_t EnergyByEngine[MaxEngineLevel + 1] = {1000,  3000,  4000,  5500,  7500, 9500,
                                                         11500, 14000, 16500, 19000, 22000};
constexpr uint16_t RadarRanges[] = {150, 250, 500};  // models 1, 2, 3; then 4..6 and 7..9 alike
constexpr int ShieldPerGeneratorLevel = 100;

}  // namespace

uint16_t EngineEnergyCapacity(uint8_t level) { return level <= MaxEngineLevel ? EnergyByEngine[level] : 0; }

// (model - 1) % 3 repeats the three ranges: model 5 gives index 1, 250 cells.
uint16_t RadarRangeOfModel(uint8_t model) { return model >= 1 && model <= 9 ? RadarRanges[(model - 1) % 3] : 0; }

void LoseShieldGenerator(uint16_t& maxShield) {
    if (ShieldGeneratorLevel >= 1) {
        uint16_t classShield = 0;
        // A capital-class row, when found, overrides the fighter one; with neither, the class
        // shield is 0.
        if (const FighterClassRow* row = FighterClassOf(PlayerShipType)) classShield = row->Shield;
        if (const CapitalClassRow* row = CapitalClassOf(PlayerShipType)) classShield = row->Shield;
        // Uses int so a negative result survives. With class shield 200, level 3 and MaxShield
        // 400: 400 - 200 = 200 stays 200. A damaged ship at 150: 150 - 200 = -50, and min(200,
        // 150) keeps 150.
        int lowered = maxShield - (ShieldGeneratorLevel - 1) * ShieldPerGeneratorLevel;
        maxShield = static_cast<uint16_t>(std::max<int>(lowered, std::min(classShield, maxShield)));
    }
    ShieldGeneratorLevel = 0;
}
