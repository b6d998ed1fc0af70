// Battles fought away from the player: strengths, the opening rounds, how
// damage is shared and dealt, and the battles left to the live ships.
#include <gtest/gtest.h>

#include <vector>

#include "fleets/fleetbattles.h"
#include "fleets/fleetcreation.h"
#include "fleets/war.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "space/flightstate.h"
#include "space/proximitygrid.h"
#include "world/fleetrecords.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

constexpr uint8_t Battlefield = 19;

struct FleetBattles_ : ::testing::Test {
    void SetUp() override {
        ClearFleetTables();
        Fighters.Fill(FighterRecord{});
        Capitals.Fill(CapitalRecord{});
        FighterCount = 1;
        CapitalCount = 1;
        ClearProximityGrid();
        CurrentSystem = 30;
        OnBase = false;
        AutopilotEngaged = false;
        SeedRandom(46);
    }
    void TearDown() override {
        ClearFleetTables();
        AutopilotEngaged = false;
    }

    // A fleet of the faction with ships of the classes, each of the given combat value.
    static uint16_t FleetOf(uint8_t faction, std::vector<uint8_t> classes, uint16_t value) {
        uint16_t f = CreateFleetAtNavPoint(Battlefield, 1, faction);
        for (uint8_t c : classes) {
            uint16_t s = AddShipToFleet(f, c, 0, 1, 1, "");
            Fleets[f].Ships[s].CombatValue = value;
        }
        return f;
    }
    static void Battle(std::vector<uint16_t> fleets, uint8_t rounds) {
        FleetBattleRecord battle;
        battle.System = Battlefield;
        battle.Fleets = fleets;
        battle.FleetCount = static_cast<uint16_t>(fleets.size());
        battle.Rounds = rounds;
        FleetBattles.push_back(battle);
        FleetBattleCount = static_cast<uint16_t>(FleetBattles.size());
    }
    // The hull points a ship has lost, summed over its stored damage.
    static int Lost(uint16_t f) {
        int lost = 0;
        for (const ShipRecord& ship : Fleets[f].Ships) {
            if (!ship.Exists) {
                lost += 100000;
                continue;
            }
            for (const DamageRecord& d : ship.Damage)
                if (d.Part <= 8) lost += d.Value;
        }
        return lost;
    }
};

// Measures the damage dealt to a fleet as the points its ships lose: a fleet
// of Calvarel capital ships (no hold-back) takes every hit on shields and armour.
TEST_F(FleetBattles_, InTheOpeningRoundsNobodyStrikesHarderThanTheWeakest) {
    struct {
        uint8_t RoundsBefore;
        bool StrongHitsHarder;
    } cases[] = {{0, false}, {1, false}, {2, true}};
    for (const auto& c : cases) {
        ClearFleetTables();
        uint16_t strong = FleetOf(3, {205, 205, 205, 205}, 500);  // strength 2000
        uint16_t weak = FleetOf(1, {205, 205, 205, 205}, 75);     // strength 300
        Battle({strong, weak}, c.RoundsBefore);
        SeedRandom(7);
        ResolveFleetBattles();
        EXPECT_EQ(c.RoundsBefore + 1, FleetBattles[0].Rounds);
        int toWeak = Lost(weak), toStrong = Lost(strong);
        EXPECT_GT(toStrong, 0) << int(c.RoundsBefore);
        if (c.StrongHitsHarder) {
            EXPECT_GT(toWeak, 3 * toStrong) << "round 3: the full 2000 against 300";
        } else {
            EXPECT_LT(toWeak, 2 * toStrong) << "round " << c.RoundsBefore + 1 << ": 300 each way";
        }
    }
}

TEST_F(FleetBattles_, HeavyCapitalShipsHoldBackForThreeRounds) {
    for (uint8_t before : {2, 3}) {
        ClearFleetTables();
        uint16_t sennabar = FleetOf(3, {203}, 2000);
        uint16_t pirates = FleetOf(1, {205, 205}, 400);
        Battle({sennabar, pirates}, before);
        ResolveFleetBattles();
        if (before == 2) {
            EXPECT_EQ(0, Lost(sennabar)) << "not hit in round 3";
            EXPECT_EQ(0, Lost(pirates)) << "and adds nothing to its fleet's strength";
        } else {
            EXPECT_GT(Lost(sennabar), 0) << "round 4";
            EXPECT_GT(Lost(pirates), 0);
        }
    }
}

TEST_F(FleetBattles_, DamageIsSharedAmongTheEnemyFleetsOnly) {
    // Two allies against one: each ally puts its whole strength on the enemy,
    // who splits his between them.
    uint16_t allyA = FleetOf(3, {205, 205, 205}, 200);
    uint16_t allyB = FleetOf(3, {205, 205, 205}, 200);
    uint16_t enemy = FleetOf(1, {205, 205, 205}, 200);
    Battle({allyA, allyB, enemy}, 5);
    ResolveFleetBattles();
    int a = Lost(allyA), b = Lost(allyB), e = Lost(enemy);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
    EXPECT_GT(e, a + b) << "the enemy takes 1200, the allies 300 each";
}

TEST_F(FleetBattles_, AFleetWithoutEnemiesIsNotHit) {
    uint16_t a = FleetOf(3, {205}, 500), b = FleetOf(3, {205}, 500), gone = FleetOf(1, {205}, 500);
    Battle({a, NoFleet, b}, 5);
    ResolveFleetBattles();
    EXPECT_EQ(0, Lost(a));
    EXPECT_EQ(0, Lost(b));
    EXPECT_EQ(0, Lost(gone));
}

TEST_F(FleetBattles_, FightersTakeHitsOfFiftyToSeventyFourAndTheLastIsCut) {
    // A fighter fleet taking 120 damage: two hits, the second cut to what is left.
    uint16_t target = FleetOf(1, {21, 21, 21, 21}, 0);
    uint16_t attacker = FleetOf(3, {205}, 120);
    Battle({attacker, target}, 5);
    ResolveFleetBattles();
    int hits = 0, lost = 0;
    for (const ShipRecord& ship : Fleets[target].Ships) {
        int shipLost = 0;
        for (const DamageRecord& d : ship.Damage)
            if (d.Part <= 8) shipLost += d.Value;
        hits += shipLost > 0;
        lost += shipLost;
    }
    EXPECT_GE(hits, 1);
    EXPECT_LE(hits, 2);
    EXPECT_GT(lost, 0);
    EXPECT_LE(lost, 120);
}

TEST_F(FleetBattles_, ShipsDieAndTheRestOfTheDamageGoesToTheOthers) {
    uint16_t target = FleetOf(1, std::vector<uint8_t>(6, 21), 10);
    uint16_t attacker = FleetOf(3, std::vector<uint8_t>(8, 205), 2000);
    Battle({attacker, target}, 5);
    for (int round = 0; round < 3 && Fleets[target].System != 0; round++) ResolveFleetBattles();
    int existing = 0;
    for (const ShipRecord& ship : Fleets[target].Ships) existing += ship.Exists;
    EXPECT_LT(existing, 6);
    EXPECT_EQ(1, FighterCount) << "every copy built for a hit is dropped again";
    EXPECT_EQ(1, CapitalCount);
    // Also from empty tables: slot 0 is kept, the counts come back to 0.
    FighterCount = 0;
    CapitalCount = 0;
    Fleets[target].Ships[5].Exists = true;
    ApplyBattleHit(target, 5, 60);
    ApplyBattleHit(attacker, 0, 60);
    EXPECT_EQ(0, FighterCount);
    EXPECT_EQ(0, CapitalCount);
}

TEST_F(FleetBattles_, TheLiveShipsFightTheBattleOfThePlayersSystem) {
    uint16_t a = FleetOf(3, {205}, 500), b = FleetOf(1, {205}, 500);
    Battle({a, b}, 5);
    CurrentSystem = Battlefield;
    ResolveFleetBattles();
    EXPECT_EQ(5, FleetBattles[0].Rounds);
    EXPECT_EQ(0, Lost(a) + Lost(b));
    OnBase = true;  // landed: it is fought here again
    ResolveFleetBattles();
    EXPECT_EQ(6, FleetBattles[0].Rounds);
    EXPECT_GT(Lost(a) + Lost(b), 0);
    // Under the autopilot it is fought here, on the live ships; with none in space, nothing is hit.
    OnBase = false;
    AutopilotEngaged = true;
    int before = Lost(a) + Lost(b);
    ResolveFleetBattles();
    EXPECT_EQ(7, FleetBattles[0].Rounds);
    EXPECT_EQ(before, Lost(a) + Lost(b));
}

// Mend: the damage of allied fleets is summed in 16 bits; it stops at 65535
// instead of wrapping round into a weak blow.
TEST_F(FleetBattles_, AlliedStrengthsStopAtTheTopInsteadOfWrapping) {
    auto survivorsAfter = [&](std::vector<uint16_t> values) {
        ClearFleetTables();
        std::vector<uint16_t> fleets;
        for (uint16_t v : values) fleets.push_back(FleetOf(3, {205, 205}, static_cast<uint16_t>(v / 2)));
        uint16_t victim = FleetOf(1, std::vector<uint8_t>(150, 21), 0);
        fleets.push_back(victim);
        Battle(fleets, 5);
        SeedRandom(3);
        ResolveFleetBattles();
        int alive = 0;
        for (const ShipRecord& ship : Fleets[victim].Ships) alive += ship.Exists;
        return alive;
    };
    EXPECT_EQ(65535u, AddCapped(40000, 40000u));
    EXPECT_EQ(80u, AddCapped(30, 50u));
    int wrapped = survivorsAfter({14464});        // what 40000 + 40000 would wrap to
    int capped = survivorsAfter({40000, 40000});  // two allies
    EXPECT_LT(capped, wrapped);
}

}  // namespace
