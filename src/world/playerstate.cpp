#include "world/playerstate.h"

#include "platform/filehelpers.h"
#include "platform/scrambler.h"
#include "shell/folders.h"
#include "space/ships.h"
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

IndexedArray<int8_t, 1, FactionsWithStanding> FactionStanding;
uint8_t MercenaryReputation = 0, MerchantReputation = 0, FixerReputation = 0, WingmanReputation = 0;
bool WingmanHired = false;
IndexedArray<uint16_t, 1, FactionsWithStanding> FactionKills;
IndexedArray<uint8_t, 1, OffenceKinds> CriminalOffences;
int32_t OutstandingFines = 0;
IndexedArray<uint8_t, 1, 3> ClerkAssignments;
bool MissionCharacterHintShown = false;
bool BaseArrivalPending = false;

IndexedArray<uint8_t, 1, 46> BannedFromBase;
uint8_t CasinoBanDays = 0;
IndexedArray<bool, 1, 46> BaseVisited;

namespace {

constexpr uint16_t StartX = 20000, StartY = 20000;  // where the starting ship is built

// Pirates, the Grathuun and above all the Kelvites are hostile to a new pilot.
constexpr int8_t StartingStandings[FactionsWithStanding] = {-50, -50, 0, 0, -120, 0, 0};

void GiveStartingShip() {
    FighterCount = 1;
    PlayerShipType = 1;
    BuildFighter(0, 1, StartX, StartY);
    FighterRecord& ship = Fighters[0];
    ship.GunType[1] = 1;
    ship.GunBoost[1] = 0;
    ship.GunCooler[1] = 0;
    ship.MissileType = 0;  // no launcher
    ship.EcmLevel = 1;
}

void FitStartingEquipment() {
    TurretMounted.Fill(false);
    EngineLevel = 1;
    ShieldGeneratorLevel = 1;
    ArmourMaterial.Fill(1);
    PlayerMissiles.Fill(0);
    ComponentFitted.Fill(true);
    ComponentFitted[CargoScoopComponent] = false;
    RepairDroidFitted = false;
    EnergyCapacity = 3000;
    EnergyStore[1] = EnergyCapacity;
    RadarModel = 1;
    RadarRange = 150;
    CargoExpansion = false;
    HiddenCompartmentCapacity = 0;
}

void ResetStandingsAndRecords() {
    for (int f = 1; f <= FactionsWithStanding; f++) FactionStanding[f] = StartingStandings[f - 1];
    MercenaryReputation = MerchantReputation = FixerReputation = WingmanReputation = 0;
    WingmanHired = false;
    FactionKills.Fill(0);
    CriminalOffences.Fill(0);
    OutstandingFines = 0;
    ClerkAssignments.Fill(0);
    MissionCharacterHintShown = false;
}

// No quest counts as finished in a new game. Without the file the game still
// runs, but cannot record finished quests: the player is told.
void EmptyDoneList() { CreateEmptyFile(ScratchFolder + DoneListFileName); }

}  // namespace

void InitNewGamePlayer() {
    BaseArrivalPending = false;
    GiveStartingShip();
    FitStartingEquipment();
    ResetStandingsAndRecords();
    EmptyDoneList();
}
