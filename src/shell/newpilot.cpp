/*
 * Sets up the pilot a new game starts with: a single fighter in slot 0 of Fighters, the player's
 * fitted equipment, and his faction standings, reputations and records. InitNewGamePlayer clears
 * the pending base arrival and then runs the three steps in turn. BuildFighter runs before the
 * gun, launcher and ECM fields are written, so those writes override whatever it put there.
 */
#include "shell/newpilot.h"

#include "space/flightstate.h"
#include "space/shipbuilding.h"
#include "world/credits.h"
#include "world/playerstate.h"
#include "world/ships.h"

namespace {

constexpr uint16_t StartX = 20000, StartY = 20000;  // where the starting ship is built

// Pirates, the Grathuun and above all the Kelvites are hostile to a new pilot.
constexpr int8_t StartingStandings[FactionsWithStanding] = {-50, -50, 0, 0, -120, 0, 0};

void GiveStartingShip() {
    // A count of 1 leaves slot 0, the player's own ship, as the only fighter slot in use.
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
    // Every component starts fitted except the scoop.
    ComponentFitted[ScoopComponent] = false;
    RepairDroidFitted = false;
    EnergyCapacity = 3000;
    // Energy store 1 starts full, at the capacity of 3000.
    EnergyStore[1] = EnergyCapacity;
    RadarModel = 1;
    RadarRange = 150;
    CargoExpansion = false;
    HiddenCompartmentCapacity = 0;
}

void ResetStandingsAndRecords() {
    // Standings are indexed from 1 while the table starts at 0, so faction f takes entry f - 1:
    // faction 5 gets -120.
    for (int f = 1; f <= FactionsWithStanding; f++) FactionStanding[f] = StartingStandings[f - 1];
    MercenaryReputation = MerchantReputation = FixerReputation = WingmanReputation = 0;
    EndWingmanHire();
    FactionKills.Fill(0);
    CriminalOffences.Fill(0);
    OutstandingFines = 0;
    ClerkAssignments.Fill(0);
    MissionCharacterHintShown = false;
}

}  // namespace

void InitNewGamePlayer() {
    BaseArrivalPending = false;
    GiveStartingShip();
    FitStartingEquipment();
    ResetStandingsAndRecords();
}
