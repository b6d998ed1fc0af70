// The pilot a new game starts with: ship, equipment, standings and records.
#include <gtest/gtest.h>

#include "dialogue/messageline.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "shell/gamedriver.h"
#include "loops/flightloops.h"
#include "world/ships.h"
#include "testenv.h"
#include "shell/newpilot.h"
#include "space/flightprocedures.h"
#include "space/flightstate.h"
#include "world/credits.h"
#include "world/playerstate.h"
#include "world/routing.h"
#include "world/starmap.h"

namespace {

// What an earlier game may have left behind.
void DirtyPlayerState() {
    PlayerShipType = 202;
    FighterCount = 40;
    Fighters[0].GunType[1] = 9;
    Fighters[0].MissileType = 2;
    Fighters[0].EcmLevel = 3;
    TurretMounted.Fill(true);
    EngineLevel = 7;
    ShieldGeneratorLevel = 5;
    ArmourMaterial.Fill(3);
    PlayerMissiles.Fill(4);
    ComponentFitted.Fill(false);
    RepairDroidFitted = true;
    EnergyCapacity = 9000;
    EnergyStore[1] = 1;
    RadarModel = 9;
    RadarRange = 900;
    CargoExpansion = true;
    HiddenCompartmentCapacity = 30;
    FactionStanding.Fill(100);
    MercenaryReputation = MerchantReputation = FixerReputation = WingmanReputation = 80;
    WingmanHired = true;
    WingmanJumpStage = 90;
    FactionKills.Fill(12);
    CriminalOffences.Fill(2);
    OutstandingFines = 5000;
    ClerkAssignments.Fill(7);
    MissionCharacterHintShown = true;
    BaseArrivalPending = true;
}

TEST(NewGamePlayer, StartsInAPlainFighterWithTheStartingStandings) {
    TestFolder folder(false);
    DirtyPlayerState();
    InitNewGamePlayer();

    EXPECT_EQ(1, PlayerShipType);
    EXPECT_EQ(1, FighterCount);
    const FighterRecord& ship = Fighters[0];
    EXPECT_TRUE(ship.Active);
    EXPECT_EQ(20000, ship.X);
    EXPECT_EQ(20000, ship.Y);
    EXPECT_EQ(1, ship.GunType[1]);
    EXPECT_EQ(0, ship.GunBoost[1]);
    EXPECT_EQ(0, ship.GunCooler[1]);
    EXPECT_EQ(0, ship.MissileType);
    EXPECT_EQ(1, ship.EcmLevel);

    for (int seat = 2; seat <= 4; seat++) EXPECT_FALSE(TurretMounted[seat]);
    EXPECT_EQ(1, EngineLevel);
    EXPECT_EQ(1, ShieldGeneratorLevel);
    for (uint8_t m : ArmourMaterial) EXPECT_EQ(1, m);
    for (uint8_t n : PlayerMissiles) EXPECT_EQ(0, n);
    for (int c = 1; c <= 8; c++) EXPECT_EQ(c != ScoopComponent, ComponentFitted[c]) << "component " << c;
    EXPECT_FALSE(RepairDroidFitted);
    EXPECT_EQ(3000, EnergyCapacity);
    EXPECT_DOUBLE_EQ(3000, EnergyStore[1]);
    EXPECT_EQ(1, RadarModel);
    EXPECT_EQ(150, RadarRange);
    EXPECT_FALSE(CargoExpansion);
    EXPECT_EQ(0, HiddenCompartmentCapacity);

    // Hostile to pirates, the Grathuun and above all the Kelvites; neutral to the rest.
    const int8_t standings[8] = {0, -50, -50, 0, 0, -120, 0, 0};
    for (int f = 1; f <= 7; f++) EXPECT_EQ(standings[f], FactionStanding[f]) << "faction " << f;
    EXPECT_EQ(0, MercenaryReputation + MerchantReputation + FixerReputation + WingmanReputation);
    EXPECT_FALSE(WingmanHired);
    EXPECT_EQ(0, int(WingmanJumpStage));  // no wingman of the last game arrives in this one
    for (uint16_t k : FactionKills) EXPECT_EQ(0, k);
    for (uint8_t o : CriminalOffences) EXPECT_EQ(0, o);
    EXPECT_EQ(0, OutstandingFines);
    for (uint8_t a : ClerkAssignments) EXPECT_EQ(0, a);
    EXPECT_FALSE(MissionCharacterHintShown);
    EXPECT_FALSE(BaseArrivalPending);
}

// A new game's pilot on Basin in Loye, about to take off, the generator seeded.
void NewPilotOnBasin(uint32_t seed) {
    SeedRandom(seed);
    StartGameState();
    InitNewGamePlayer();
    CurrentSystem = 2;  // Loye
    CurrentBase = 4;    // Basin
    OnBase = false;
}

// Loye is the Vessari's, and no jump link of it leads to a pirate system: its
// traffic is the Vessari's, the merchants' and the hunters', none of whom a
// new pilot has crossed. Pirates, the Grathuun and the Kelvites, hostile to
// him from the start, have no chance to be met there.
TEST(NewGamePlayer, MeetsNobodyHostileOnHisFirstLaunchFromBasin) {
    TestFolder folder;  // the bases' pictures
    for (uint32_t seed = 1; seed <= 20; seed++) {
        NewPilotOnBasin(seed);
        LaunchPlayerShip();
        int ships = 0;
        for (uint16_t i = 1; i < FighterCount; i++) {
            const FighterRecord& f = Fighters[i];
            if (!f.Active) continue;
            ships++;
            EXPECT_GE(f.Attitude, -19) << "seed " << seed << ": " << f.Name << " of faction " << int(f.Faction);
        }
        for (uint16_t i = 1; i < CapitalCount; i++) {
            const CapitalRecord& c = Capitals[i];
            if (!c.Active) continue;
            ships++;
            EXPECT_GE(c.Attitude, -19) << "seed " << seed << ": " << c.Name << " of faction " << int(c.Faction);
        }
        EXPECT_GT(ships, 5) << "seed " << seed << ": Loye has its traffic";
        EndGameState();
    }
    GameRunning = false;
}

// Right after take-off the ship stands still beside Basin's nav point, on any side
// of it. With a new game's destination, Basin itself, a answers that the
// destination is in range; with a course charted, for the speed first and, once a
// speed is set, for the base's nav point close by. The traffic is sent away: a
// ship launched beside, or one that attacks, would be answered for first.
TEST(NewGamePlayer, HisAutopilotAnswersRightAfterTakeOff) {
    TestFolder folder;  // the bases' pictures
    struct Case {
        const char* destination;
        uint8_t chartedTo;  // 0: no course
        const char* atRest;
        const char* underWay;
    } cases[] = {
        {"Basin, as a new game sets it", 0, "DESTINATION IN RANGE", "DESTINATION IN RANGE"},
        {"the jump point of a course to Regulus", 15, "SPEED IS SET TO ZERO", "TOO CLOSE TO NAV POINT"},
    };
    auto answer = [] {
        MessageText.clear();
        CommandAutopilot();
        return MessageText;
    };
    for (const Case& c : cases)
        for (uint32_t seed = 1; seed <= 20; seed++) {
            NewPilotOnBasin(seed);
            SelectedNavPoint = 7;
            if (c.chartedTo != 0) PlotCourse(2, c.chartedTo, false);
            LaunchPlayerShip();
            FighterCount = CapitalCount = 1;
            EXPECT_EQ(c.atRest, answer()) << c.destination << ", seed " << seed;
            Fighters[0].SetSpeed = Fighters[0].MaxSpeed;  // Home
            EXPECT_EQ(c.underWay, answer()) << c.destination << ", seed " << seed;
            EXPECT_FALSE(AutopilotEngaged);
            EndGameState();
        }
    GameRunning = false;
}

}  // namespace
