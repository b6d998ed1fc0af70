// Wreckage: the containers a wreck scatters by its hull or by what the player
// left in its hold, the people who get out of it, and how both age away.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "dialogue/wingmen.h"
#include "missions/missionprogress.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "space/flightstate.h"
#include "space/wreckage.h"
#include "spacefixture.h"
#include "testenv.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/namekeys.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/ships.h"
#include "world/spaceobjects.h"

namespace {

constexpr uint16_t WreckX = 20010, WreckY = 20000;

class Wreckage : public ::testing::Test {
protected:
    TestFolder Folder;  // strangers take their names from data/
    void SetUp() override {
        ResetSpaceScene();
        BoardedShips.clear();
        Characters.assign(1, CharacterRecord{});
        Characters[0].Present = true;
        CharacterCount = 1;
        WingmanHired = false;
        WingmanReputation = 50;
        QuestRunning = false;
        MissionPersonEjected = false;
        FactionStanding.Fill(0);
        for (uint16_t& u : CargoUnits) u = 0;
    }
    void TearDown() override {
        WingmanHired = false;
        QuestRunning = false;
        Characters.assign(1, CharacterRecord{});
        CharacterCount = 1;
    }
    // A wreck at its tenth stage, the moment it drops: it no longer takes up its cells.
    static uint16_t WreckedFighter(uint8_t glyph, uint8_t faction = 3, uint8_t colour = 7) {
        uint16_t f = AddFighter(WreckX, WreckY);
        Fighters[f].Glyph = glyph;
        Fighters[f].Faction = faction;
        Fighters[f].Colour = colour;
        Fighters[f].ExplosionStage = 10;
        return f;
    }
    static uint16_t WreckedCapital(uint8_t shipClass, uint8_t colour = 7) {
        uint16_t c = AddCapital(WreckX, WreckY);
        Capitals[c].ShipClass = shipClass;
        Capitals[c].Faction = 4;
        Capitals[c].Colour = colour;
        Capitals[c].ExplosionStage = 10;
        return c;
    }
    static void EmptyWreckage() {
        CargoContainers.Fill({});
        EjectedPilots.Fill({});
    }
    static std::vector<CargoContainerRecord> Containers() {
        std::vector<CargoContainerRecord> found;
        for (const CargoContainerRecord& c : CargoContainers)
            if (c.Active) found.push_back(c);
        return found;
    }
    static std::vector<EjectedPilotRecord> Pilots() {
        std::vector<EjectedPilotRecord> found;
        for (const EjectedPilotRecord& p : EjectedPilots)
            if (p.Active) found.push_back(p);
        return found;
    }
    // Asteroids on every cell around the wreck, so that nothing finds room.
    static void BlockAroundWreck() {
        for (int dx = -3; dx <= 3; dx++)
            for (int dy = -3; dy <= 3; dy++) AddAsteroid(static_cast<uint16_t>(WreckX + dx), static_cast<uint16_t>(WreckY + dy));
    }
    // A character met aboard the ship in that slot.
    static uint8_t CrewMember(uint16_t slot, bool fighter, const std::string& first, uint8_t affiliation) {
        CharacterRecord c;
        c.Present = true;
        c.FirstName = first;
        c.LastName = "Aboard";
        c.Affiliation = affiliation;
        c.ShipIndex = slot;
        c.ShipTag = 0;
        c.ShipInFighterTable = fighter;
        Characters.push_back(c);
        CharacterCount = static_cast<uint8_t>(Characters.size());
        return static_cast<uint8_t>(Characters.size() - 1);
    }
};

// Over many wrecks each hull drops as its row says: how often anything, how many
// containers at most, the units in each, and never mission cargo.
TEST_F(Wreckage, EachHullDropsContainersByItsRow) {
    struct Case {
        const char* Name;
        bool Capital;
        uint8_t Kind, Faction;
        double DropChance;  // 0 never
        int Fewest, Most, LowUnits, HighUnits;
    } cases[] = {
        {"'#' fighter", false, '#', 3, 0.25, 0, 1, 3, 5},   // 1/2 a drop, then 0 or 1
        {"'X' fighter", false, 'X', 3, 0.33, 0, 2, 3, 8},   // 1/2, then 0..2
        {"glyph 15", false, 15, 3, 0.33, 0, 2, 3, 12},
        {"pirate 'V'", false, 'V', 1, 0.125, 0, 1, 3, 5},
        {"merchant 'V'", false, 'V', 4, 0, 0, 0, 0, 0},
        {"other fighter", false, 'A', 3, 0, 0, 0, 0, 0},
        {"freighter 202", true, 202, 4, 1, 1, 3, 6, 12},
        {"class 205", true, 205, 4, 0.5, 0, 1, 3, 8},
        {"other capital", true, 201, 4, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int withDrop = 0, most = 0, fewest = 99, wrecks = 600;
        for (int seed = 1; seed <= wrecks; seed++) {
            SetUp();
            SeedRandom(static_cast<uint32_t>(seed));
            uint16_t slot = c.Capital ? WreckedCapital(c.Kind) : WreckedFighter(c.Kind, c.Faction);
            DropShipCargo(c.Capital, slot);
            std::vector<CargoContainerRecord> found = Containers();
            int n = static_cast<int>(found.size());
            withDrop += n > 0;
            most = std::max(most, n);
            fewest = std::min(fewest, n);
            for (const CargoContainerRecord& k : found) {
                EXPECT_TRUE(k.Amount >= c.LowUnits && k.Amount <= c.HighUnits) << c.Name << " " << int(k.Amount);
                EXPECT_TRUE(k.Commodity >= 1 && k.Commodity <= 40) << c.Name;
                EXPECT_EQ(0, k.MissionSlot);
                EXPECT_LE(std::abs(int(k.X) - int(WreckX)), c.Capital ? 3 : 2);
            }
        }
        double share = static_cast<double>(withDrop) / wrecks;
        EXPECT_NEAR(c.DropChance, share, 0.07) << c.Name;
        EXPECT_EQ(c.Most, most) << c.Name;
        EXPECT_EQ(c.Fewest, fewest) << c.Name;
    }
}

TEST_F(Wreckage, TheShipOfARunBetweenNavPointsDropsNothing) {
    for (int seed = 1; seed <= 50; seed++) {
        SetUp();
        SeedRandom(static_cast<uint32_t>(seed));
        PlayerMissions[2].Kind = 113;
        uint16_t c = WreckedCapital(202);
        Capitals[c].MissionTag = 2;
        DropShipCargo(true, c);
        EXPECT_TRUE(Containers().empty());
    }
}

// A hold the player boarded drops only what is left in it, and every container
// takes its units off the hold, placed or lost.
TEST_F(Wreckage, ABoardedHoldDropsWhatIsLeftInIt) {
    for (int seed = 1; seed <= 60; seed++) {
        SetUp();
        SeedRandom(static_cast<uint32_t>(seed));
        uint16_t c = WreckedCapital(202);
        BoardedShipRecord hold{};
        hold.ShipIndex = c;
        hold.ShipInFighterTable = false;
        hold.Cargo[17] = 30;
        hold.Cargo[4] = 2;
        BoardedShips.push_back(hold);
        DropShipCargo(true, c);
        int dropped = 0;
        for (const CargoContainerRecord& k : Containers()) {
            EXPECT_TRUE(k.Commodity == 17 || k.Commodity == 4) << int(k.Commodity);
            EXPECT_LE(k.Amount, k.Commodity == 4 ? 2 : 12);
            EXPECT_GE(k.Amount, 1);
            dropped += k.Amount;
        }
        EXPECT_GE(Containers().size(), 1u);
        // A container that lands where another already lies is lost, but its units went with it.
        EXPECT_LE(BoardedShips[0].Cargo[17] + BoardedShips[0].Cargo[4], 32 - dropped) << seed;
    }
    // An emptied hold drops nothing though the hull always would.
    SetUp();
    uint16_t c = WreckedCapital(202);
    BoardedShipRecord empty{};
    empty.ShipIndex = c;
    BoardedShips.push_back(empty);
    DropShipCargo(true, c);
    EXPECT_TRUE(Containers().empty());
    // With no room the containers are lost, and their units are gone from the hold all the same.
    SetUp();
    c = WreckedCapital(202);
    BoardedShipRecord full{};
    full.ShipIndex = c;
    full.Cargo[9] = 40;
    BoardedShips.push_back(full);
    BlockAroundWreck();
    DropShipCargo(true, c);
    EXPECT_TRUE(Containers().empty());
    EXPECT_LT(BoardedShips[0].Cargo[9], 40);
}

TEST_F(Wreckage, ThePlayersOwnWreckScattersWhatHeCarried) {
    int most = 0;
    for (int seed = 1; seed <= 60; seed++) {
        SetUp();
        SeedRandom(static_cast<uint32_t>(seed));
        for (int k = 1; k <= 40; k++) CargoUnits[k] = static_cast<uint16_t>(k == 7 ? 900 : k);
        Fighters[0].ExplosionStage = 10;
        DropShipCargo(false, 0);
        std::vector<CargoContainerRecord> found = Containers();
        most = std::max(most, static_cast<int>(found.size()));
        for (const CargoContainerRecord& k : found) EXPECT_EQ(k.Commodity == 7 ? 255 : k.Commodity, k.Amount);
        EXPECT_TRUE(Pilots().empty());
        DropShipCrew(false, 0);
        EXPECT_TRUE(Pilots().empty());
    }
    EXPECT_LE(most, 10);
    EXPECT_GE(most, 5);
}

// An ordinary fighter lets its pilot out half the time, never when it is
// yellow or white; he is a stranger of the ship's faction, hostile as the ship was.
TEST_F(Wreckage, AnOrdinaryFighterLetsAStrangerOutHalfTheTime) {
    struct Case {
        uint8_t Colour;
        bool InFleet;
        int8_t Attitude, Standing;
        bool Hostile;
        double Share;
    } cases[] = {{7, false, -20, 0, true, 0.5}, {7, false, -19, -50, false, 0.5}, {7, true, -50, -20, true, 0.5},
                 {7, true, 0, -19, false, 0.5}, {14, false, 0, 0, false, 0},      {15, false, 0, 0, false, 0}};
    for (const Case& c : cases) {
        int out = 0, wrecks = 300;
        for (int seed = 1; seed <= wrecks; seed++) {
            SetUp();
            SeedRandom(static_cast<uint32_t>(seed));
            uint16_t f = WreckedFighter('A', 3, c.Colour);
            Fighters[f].Attitude = c.Attitude;
            Fighters[f].FleetIndex = c.InFleet ? 2 : NoShip;
            FactionStanding[3] = c.Standing;
            DropShipCrew(false, f);
            std::vector<EjectedPilotRecord> found = Pilots();
            ASSERT_LE(found.size(), 1u);
            if (found.empty()) continue;
            out++;
            EXPECT_EQ(203, found[0].MissionSlot);
            EXPECT_EQ(3, found[0].Faction);
            EXPECT_EQ(c.Hostile ? 1 : 0, found[0].Kind);
            EXPECT_FALSE(found[0].Name.empty());
        }
        EXPECT_NEAR(c.Share, static_cast<double>(out) / wrecks, 0.08) << int(c.Colour) << " " << c.InFleet;
    }
}

// The hired wingman always gets out (tag 250, his own name), his contract ends and
// the pilots for hire think less of the player, even when there is no room.
TEST_F(Wreckage, TheHiredWingmanAlwaysGetsOutAndHisContractEnds) {
    for (bool room : {true, false}) {
        SetUp();
        uint16_t f = WreckedFighter('A', 7, 15);
        WingmanHired = true;
        WingmanShip = f;
        WingmanJumpStage = 0;
        HiredWingmanName = "Ada/Lark/1/2/3";
        WingmanReputation = room ? 40 : 10;
        if (!room) BlockAroundWreck();
        DropShipCrew(false, f);
        std::vector<EjectedPilotRecord> found = Pilots();
        ASSERT_EQ(room ? 1u : 0u, found.size());
        if (room) {
            EXPECT_EQ(250, found[0].MissionSlot);
            EXPECT_EQ("Ada/Lark/1/2/3", found[0].Name);
        }
        EXPECT_EQ(room ? 25 : 0, WingmanReputation);
        EXPECT_FALSE(WingmanHired);
        EXPECT_EQ(0, WingmanShip);
    }
}

// The person a bounty or kill is about: by name from the mission, tagged with its
// slot; the mission hears of it only when he is really out there.
TEST_F(Wreckage, TheMissionsPersonGetsOutByName) {
    struct Case {
        uint8_t Kind;
        const char* Name;  // nullptr nobody ever
    } cases[] = {{57, "Dead/Wanted/0/1/1"}, {58, "Dead/Wanted/0/1/1"}, {105, "Kill/Target/0/1/1"}, {51, nullptr}};
    for (const Case& c : cases) {
        int out = 0;
        for (int seed = 1; seed <= 100; seed++) {
            SetUp();
            SeedRandom(static_cast<uint32_t>(seed));
            PlayerMissions[6].Kind = c.Kind;
            PlayerMissions[6].Name1 = "Dead/Wanted/0/1/1";
            PlayerMissions[6].Name2 = "Kill/Target/0/1/1";
            uint16_t f = WreckedFighter('A', 1, 7);
            Fighters[f].MissionTag = 6;
            DropShipCrew(false, f);
            std::vector<EjectedPilotRecord> found = Pilots();
            EXPECT_EQ(!found.empty(), MissionPersonEjected);
            if (found.empty()) continue;
            out++;
            ASSERT_NE(nullptr, c.Name);
            EXPECT_EQ(c.Name, found[0].Name);
            EXPECT_EQ(6, found[0].MissionSlot);
        }
        if (c.Name) {
            EXPECT_NEAR(50, out, 15) << int(c.Kind);
        } else {
            EXPECT_EQ(0, out);
        }
    }
    // No room: nobody is out, and the mission does not think he is.
    for (int seed = 1; seed <= 20; seed++) {
        SetUp();
        SeedRandom(static_cast<uint32_t>(seed));
        PlayerMissions[6].Kind = 57;
        uint16_t f = WreckedFighter('A', 1, 7);
        Fighters[f].MissionTag = 6;
        BlockAroundWreck();
        DropShipCrew(false, f);
        EXPECT_TRUE(Pilots().empty());
        EXPECT_FALSE(MissionPersonEjected);
    }
}

// The crew the player met aboard: one of them gets out as himself and is no
// longer aboard; a boarded ship with nobody left aboard lets nobody out.
TEST_F(Wreckage, TheCrewMetAboardGetOutAsThemselves) {
    int out = 0;
    for (int seed = 1; seed <= 100; seed++) {
        SetUp();
        SeedRandom(static_cast<uint32_t>(seed));
        uint16_t f = WreckedFighter('A', 2, 7);
        uint8_t a = CrewMember(f, true, "Orm", 2);
        uint8_t b = CrewMember(f, true, "Pell", 2);
        CrewMember(f, false, "Elsewhere", 2);  // aboard a capital ship of the same slot
        DropShipCrew(false, f);
        std::vector<EjectedPilotRecord> found = Pilots();
        if (found.empty()) continue;
        out++;
        ASSERT_EQ(1u, found.size());
        bool isA = found[0].Name == CharacterNameKey(a);
        bool isB = found[0].Name == CharacterNameKey(b);
        EXPECT_TRUE(isA || isB) << found[0].Name;
        EXPECT_EQ(isA, !Characters[a].Present);
        EXPECT_EQ(isB, !Characters[b].Present);
        EXPECT_TRUE(Characters[3].Present);
        EXPECT_EQ(202, found[0].MissionSlot);
    }
    EXPECT_NEAR(50, out, 15);
    for (int seed = 1; seed <= 40; seed++) {
        SetUp();
        SeedRandom(static_cast<uint32_t>(seed));
        uint16_t f = WreckedFighter('A', 2, 7);
        BoardedShipRecord hold{};
        hold.ShipIndex = f;
        hold.ShipInFighterTable = true;
        BoardedShips.push_back(hold);
        DropShipCrew(false, f);
        EXPECT_TRUE(Pilots().empty());
    }
}

TEST_F(Wreckage, AQuestShipWithNoCrewLetsNobodyOut) {
    for (int seed = 1; seed <= 40; seed++) {
        SetUp();
        SeedRandom(static_cast<uint32_t>(seed));
        QuestRunning = true;
        QuestShips[4].SpawnCharacters = 0;
        uint16_t f = WreckedFighter('A', 2, 7);
        Fighters[f].MissionTag = 204;
        uint16_t c = WreckedCapital(203);
        Capitals[c].MissionTag = 204;
        DropShipCrew(false, f);
        DropShipCrew(true, c);
        EXPECT_TRUE(Pilots().empty());
    }
    QuestShips[4] = QuestShipRecord{};
}

// A capital ship lets out up to its crew count, each with chance 1/2: four for
// classes 203 and 204, one for the others, nobody from a yellow one.
TEST_F(Wreckage, ACapitalShipLetsOutUpToItsCrew) {
    struct Case {
        uint8_t Class, Colour;
        int Most;
        double Mean;
    } cases[] = {{203, 7, 4, 2}, {204, 7, 4, 2}, {201, 7, 1, 0.5}, {202, 7, 1, 0.5}, {203, 14, 0, 0}};
    for (const Case& c : cases) {
        int most = 0, total = 0, wrecks = 300;
        for (int seed = 1; seed <= wrecks; seed++) {
            SetUp();
            SeedRandom(static_cast<uint32_t>(seed));
            uint16_t slot = WreckedCapital(c.Class, c.Colour);
            DropShipCrew(true, slot);
            std::vector<EjectedPilotRecord> found = Pilots();
            most = std::max(most, static_cast<int>(found.size()));
            total += static_cast<int>(found.size());
            for (const EjectedPilotRecord& p : found) {
                EXPECT_EQ(204, p.MissionSlot);
                EXPECT_LE(std::abs(int(p.X) - int(WreckX)), 3);
            }
        }
        EXPECT_EQ(c.Most, most) << int(c.Class);
        EXPECT_NEAR(c.Mean, static_cast<double>(total) / wrecks, 0.15) << int(c.Class);
    }
}

// Ageing: at 250 a container is gone, past 150 it may go any step; mission
// cargo, tagged people and those already going do not age.
TEST_F(Wreckage, ContainersAndPilotsAgeAwayButMissionCargoStays) {
    struct Case {
        uint8_t Age, MissionSlot, Gone;
        uint8_t AgeAfter, GoneAfter;
    } cases[] = {{0, 0, 0, 1, 0}, {150, 0, 0, 151, 0}, {250, 0, 0, 250, 1}, {255, 0, 0, 255, 1},
                 {250, 3, 0, 250, 0}, {200, 0, 4, 200, 4}};
    for (const Case& c : cases) {
        SetUp();
        uint8_t k = AddContainer(WreckX, WreckY, 5, 5, c.MissionSlot);
        uint8_t p = AddPilot(WreckX + 1, WreckY, 3, c.MissionSlot);
        for (uint8_t* age : {&CargoContainers[k].Age, &EjectedPilots[p].Age}) *age = c.Age;
        CargoContainers[k].Gone = EjectedPilots[p].Gone = c.Gone;
        AgeCargoContainers();
        AgeEjectedPilots();
        EXPECT_EQ(c.AgeAfter, CargoContainers[k].Age) << int(c.Age);
        EXPECT_EQ(c.GoneAfter, CargoContainers[k].Gone) << int(c.Age);
        EXPECT_EQ(c.AgeAfter, EjectedPilots[p].Age) << int(c.Age);
        EXPECT_EQ(c.GoneAfter, EjectedPilots[p].Gone) << int(c.Age);
    }
    // From 151 on it goes some step before 250, sooner or later.
    std::map<bool, int> early;
    for (int seed = 1; seed <= 50; seed++) {
        SetUp();
        SeedRandom(static_cast<uint32_t>(seed));
        uint8_t k = AddContainer(WreckX, WreckY, 5, 5);
        int steps = 0;
        while (CargoContainers[k].Gone == 0 && steps < 300) {
            AgeCargoContainers();
            steps++;
        }
        EXPECT_GT(steps, 151);
        EXPECT_LE(steps, 251);
        early[steps < 251]++;
    }
    EXPECT_GT(early[true], 10);
    EXPECT_GT(early[false], 3);
}

}  // namespace
