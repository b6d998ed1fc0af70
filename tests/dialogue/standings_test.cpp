// The player's standings as kills move them, and how a hit ship, its escorts,
// its fleet and the law near it turn against the player.
#include <gtest/gtest.h>

#include <array>

#include "dialogue/shipreactions.h"
#include "dialogue/standings.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "world/playerstate.h"
#include "world/ships.h"

namespace {

using Standings = std::array<int, 7>;  // factions 1..7

// Faction f goes to index f-1, so a whole row of expected values can be compared in one EXPECT_EQ.
Standings CurrentStandings() {
    Standings s{};
    for (int f = 1; f <= 7; f++) s[static_cast<size_t>(f - 1)] = FactionStanding[f];
    return s;
}

struct StandingsTest : ::testing::Test {
    // The quest flag is set and the event counter and last event are reset, so each test counts
    // only the events it causes.
    void SetUp() override {
        FactionStanding.Fill(0);
        QuestRunning = true;
        QuestEventsOffered = 0;
        LastQuestEvent = {};
    }
    void TearDown() override {
        FactionStanding.Fill(0);
        QuestRunning = false;
    }
};

// Each victim faction gets both a single kill and a fleet kill, each starting from all-zero
// standings. The fleet figures are no fixed multiple of the single ones: victim 2 moves Vessari
// from 2 to 10 but hunters from 2 to 8, and victim 5's own loss goes from -5 to -10.
TEST_F(StandingsTest, EachKillMovesTheVictimsFactionItsFriendsAndItsEnemies) {
    struct Case {
        uint8_t victim;
        bool fleet;
        Standings after;  // pirate, Grathuun, Vessari, merchant, Kelvite, hunter, militia
        uint8_t lastTold;
    } cases[] = {
        {1, false, {-5, 0, 2, 2, 0, 0, 2}, 4},      {1, true, {-20, 0, 8, 8, 0, 0, 8}, 4},
        {2, false, {0, -5, 2, 0, 0, 2, 2}, 6},      {2, true, {0, -20, 10, 0, 0, 8, 10}, 6},
        {3, false, {2, 2, -10, 0, 0, 0, 0}, 2},     {3, true, {8, 8, -40, 0, 0, 0, 0}, 2},
        {4, false, {2, 0, -5, -5, 0, -5, -5}, 1},   {4, true, {8, 0, -20, -20, 0, -8, -20}, 1},
        {5, false, {0, 0, 2, 0, -5, 2, 2}, 6},      {5, true, {0, 0, 8, 0, -10, 8, 8}, 6},
        {6, false, {2, 0, -5, 0, 0, -5, -5}, 1},    {6, true, {8, 0, -10, 0, 0, -20, -10}, 1},
        {7, false, {2, 2, 0, 0, 0, 0, -10}, 2},     {7, true, {8, 8, 0, 0, 0, 0, -40}, 2},
    };
    for (const Case& c : cases) {
        FactionStanding.Fill(0);
        QuestEventsOffered = 0;
        if (c.fleet)
            AdjustStandingsForFleetKill(c.victim);
        else
            AdjustStandingsForKill(c.victim);
        EXPECT_EQ(c.after, CurrentStandings()) << "victim " << int(c.victim) << (c.fleet ? " in a fleet" : "");
        int changed = 0;
        // For victim 4 alone, five factions move (2, -5, -5, -5, -5), so five events are expected,
        // and the last names faction 1.
        for (int s : c.after) changed += s != 0;
        // One FACTIONATTITUDE event per change, the last for the last faction changed.
        EXPECT_EQ(static_cast<uint32_t>(changed), QuestEventsOffered) << "victim " << int(c.victim);
        EXPECT_EQ(QuestEventFactionAttitude, LastQuestEvent.Kind);
        EXPECT_EQ(c.lastTold, LastQuestEvent.Number) << "victim " << int(c.victim);
        // The event carries only its kind and faction number.
        EXPECT_EQ("", LastQuestEvent.Name);
        EXPECT_EQ(0, LastQuestEvent.Value);
    }
}

// Each start sits near a bound. 119 plus 2 stops at 120, -105 minus 5 gives -110, militia -105
// minus 10 gives -115, and a fleet kill of -20 from -110 stops at -120.
TEST_F(StandingsTest, StandingsStayWithinTheirBoundsAndOtherFactionsChangeNothing) {
    FactionStanding[3] = 119;  // +2 for a pirate kill
    FactionStanding[1] = -105;
    AdjustStandingsForKill(1);
    EXPECT_EQ(120, FactionStanding[3]);
    EXPECT_EQ(-110, FactionStanding[1]);
    FactionStanding[7] = -105;
    AdjustStandingsForKill(7);  // -10
    EXPECT_EQ(-115, FactionStanding[7]);
    AdjustStandingsForFleetKill(1);  // -20 from -110
    EXPECT_EQ(-120, FactionStanding[1]);
    Standings before = CurrentStandings();
    QuestEventsOffered = 0;
    // Factions outside 1..7 move no standing and offer no event, for either call.
    for (uint8_t faction : {0, 8, 9, 250}) {
        AdjustStandingsForKill(faction);
        AdjustStandingsForFleetKill(faction);
    }
    EXPECT_EQ(before, CurrentStandings());
    EXPECT_EQ(0u, QuestEventsOffered);
}

// A hit ship among its escorts, its fleet and the law around it.
struct HitReactions : ::testing::Test {
    // Slot 0 of each table is left as an empty record and both counts start at 1, so ships added
    // by AddShip take slot 1 upward. The fixed seed makes the random losses repeat, and TearDown
    // reseeds from the clock.
    void SetUp() override {
        Fighters.Fill(FighterRecord{});
        Capitals.Fill(CapitalRecord{});
        FighterCount = 1;
        CapitalCount = 1;
        OutstandingFines = 0;
        CriminalOffences.Fill(0);
        SeedRandom(5);
    }
    void TearDown() override {
        Fighters.Fill(FighterRecord{});
        Capitals.Fill(CapitalRecord{});
        FighterCount = CapitalCount = 1;
        OutstandingFines = 0;
        CriminalOffences.Fill(0);
        SeedRandomFromClock();
    }
    // A crewed ship in the next slot of its table.
    template <typename Table>
    static uint16_t AddShip(Table& table, uint16_t& count, uint8_t faction, int8_t attitude, uint16_t x, uint16_t y) {
        // The next slot is taken by post-incrementing the table's own counter, passed by
        // reference, and then wiped before it is marked active and crewed.
        uint16_t s = count++;
        auto& ship = table[s];
        ship = {};
        ship.Active = true;
        ship.PilotAboard = true;
        ship.Faction = faction;
        ship.Attitude = attitude;
        ship.X = x;
        ship.Y = y;
        return s;
    }
    static uint16_t Fighter(uint8_t faction, int8_t attitude, uint16_t x = 20000, uint16_t y = 20000) {
        return AddShip(Fighters, FighterCount, faction, attitude, x, y);
    }
    static uint16_t Capital(uint8_t faction, int8_t attitude, uint16_t x = 20000, uint16_t y = 20000) {
        return AddShip(Capitals, CapitalCount, faction, attitude, x, y);
    }
};

// A gun hit (heavy 0) leaves the attitude at -11 or below. A missile (heavy 50) takes exactly 50,
// down to a floor of -120: -15 goes to -65, and both -118 and -70 go to -120.
TEST_F(HitReactions, AGunHitLeavesAShipAtMinusElevenAtBestAndAMissileCostsFifty) {
    struct Case {
        int8_t before;
        uint8_t heavy;
        int8_t after;
    } cases[] = {{30, 0, -11}, {0, 0, -11}, {-5, 0, -11}, {-15, 50, -65}, {-118, 50, -120}, {-70, 50, -120}, {-120, 0, -120}};
    for (const Case& c : cases) {
        uint16_t s = Fighter(4, c.before);
        ReactToPlayerHit(1, s, c.heavy);
        EXPECT_EQ(c.after, Fighters[s].Attitude) << int(c.before) << " heavy " << int(c.heavy);
    }
    // A gun hit takes 3, 6 or 9, each of them in time.
    bool seen[10] = {};
    // Sixty trials from -40 must each lose 3, 6 or 9, and with the fixed seed all three must turn
    // up. FighterCount is reset so each trial reuses slot 1.
    for (int k = 0; k < 60; k++) {
        uint16_t s = Fighter(1, -40);
        ReactToPlayerHit(1, s, 0);
        int loss = -40 - Fighters[s].Attitude;
        ASSERT_TRUE(loss == 3 || loss == 6 || loss == 9) << loss;
        seen[loss] = true;
        FighterCount = 1;
    }
    EXPECT_TRUE(seen[3] && seen[6] && seen[9]);
}

TEST_F(HitReactions, AShipNotYetHostilePassesNothingOn) {
    // From 30, one hit takes the merchant only to -11, and at that level neither its escort nor
    // the militia 100 cells away is turned and no fine is set.
    uint16_t merchant = Fighter(4, 30);
    uint16_t escort = Fighter(4, 30);
    Fighters[escort].Order = 7;
    Fighters[escort].Target = merchant;
    Fighters[escort].TargetIsFighter = true;
    uint16_t militia = Fighter(7, 30, 20100, 20000);
    ReactToPlayerHit(1, merchant, 0);
    EXPECT_EQ(-11, Fighters[merchant].Attitude);
    EXPECT_FALSE(Fighters[merchant].HostilityPassedOn);
    EXPECT_EQ(30, Fighters[escort].Attitude);
    EXPECT_EQ(30, Fighters[militia].Attitude);
    EXPECT_EQ(0, OutstandingFines);
}

TEST_F(HitReactions, AMissileOnAMerchantTurnsItsEscortsItsFleetAndTheLawNearAndFinesThePlayer) {
    // Starting at -15, the missile takes the merchant to -65. Its fighter escort, its capital
    // fleet mate on FleetIndex 3 and the militia 400 cells away all follow to -65. The escort
    // whose target is a capital slot, the Vessari capital 600 cells away and the nearby pirate
    // keep their attitudes.
    uint16_t merchant = Fighter(4, -15);
    Fighters[merchant].FleetIndex = 3;
    uint16_t escort = Fighter(4, 40);
    Fighters[escort].Order = 12;
    Fighters[escort].Target = merchant;
    Fighters[escort].TargetIsFighter = true;
    uint16_t elsewhere = Fighter(4, 40);  // escorts a capital ship of the same slot
    Fighters[elsewhere].Order = 12;
    Fighters[elsewhere].Target = merchant;
    Fighters[elsewhere].TargetIsFighter = false;
    uint16_t fleetmate = Capital(4, 40, 30000, 30000);
    Capitals[fleetmate].FleetIndex = 3;
    uint16_t militiaNear = Fighter(7, 20, 20400, 20000);
    uint16_t vessariFar = Capital(3, 20, 20600, 20000);
    uint16_t vessariLower = Fighter(3, -100, 20000, 20100);
    uint16_t pirateNear = Fighter(1, 20, 20010, 20000);
    ReactToPlayerHit(1, merchant, 50);
    EXPECT_EQ(-65, Fighters[merchant].Attitude);
    EXPECT_TRUE(Fighters[merchant].HostilityPassedOn);
    EXPECT_EQ(-65, Fighters[escort].Attitude);
    EXPECT_EQ(40, Fighters[elsewhere].Attitude);
    EXPECT_EQ(-65, Capitals[fleetmate].Attitude);
    EXPECT_EQ(-65, Fighters[militiaNear].Attitude);
    EXPECT_EQ(20, Capitals[vessariFar].Attitude);
    EXPECT_EQ(-100, Fighters[vessariLower].Attitude) << "never raised";
    EXPECT_EQ(20, Fighters[pirateNear].Attitude);
    EXPECT_EQ(1000, OutstandingFines);
    EXPECT_EQ(1, CriminalOffences[AttackingCivilianOffence]);
    // A second hit lowers only the ship's own attitude.
    Fighters[escort].Attitude = 10;
    ReactToPlayerHit(1, merchant, 0);
    EXPECT_LT(Fighters[merchant].Attitude, -65);
    EXPECT_EQ(10, Fighters[escort].Attitude);
    EXPECT_EQ(1000, OutstandingFines);
    EXPECT_EQ(1, CriminalOffences[AttackingCivilianOffence]);
}

TEST_F(HitReactions, WhoIsFinedAndForWhat) {
    // A missile on a fresh capital at 0 always lands on -50. Only the fine and offence vary with
    // faction, pilot and a militia fighter 300 cells away. The fighter tests pass 1 as the first
    // argument; these capital cases pass 0.
    struct Case {
        const char* name;
        uint8_t faction;
        bool pilot;
        bool lawWithin;  // a militia fighter 300 cells away
        int32_t fine;
        uint8_t offence;
    } cases[] = {
        {"a merchant with the law near", 4, true, true, 1000, AttackingCivilianOffence},
        {"a merchant unseen", 4, true, false, 0, 0},
        {"the government, always", 3, true, false, 2000, AttackingGovernmentOffence},
        {"the militia, always", 7, true, false, 2000, AttackingGovernmentOffence},
        {"a pirate under the law's eyes", 1, true, true, 0, 0},
        {"a ship without a pilot", 3, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        OutstandingFines = 0;
        CriminalOffences.Fill(0);
        FighterCount = 1;
        CapitalCount = 1;
        uint16_t hit = Capital(c.faction, 0);
        Capitals[hit].PilotAboard = c.pilot;
        if (c.lawWithin) Fighter(7, 50, 20300, 20000);
        ReactToPlayerHit(0, hit, 50);
        EXPECT_EQ(-50, Capitals[hit].Attitude) << c.name;
        EXPECT_EQ(c.fine, OutstandingFines) << c.name;
        if (c.offence != 0) {
            EXPECT_EQ(1, CriminalOffences[c.offence]) << c.name;
        }
        EXPECT_EQ(c.pilot, Capitals[hit].HostilityPassedOn) << c.name;
    }
}

TEST_F(HitReactions, FinesAndCountsStopAtTheirCeilings) {
    // 2147483000 plus a 2000 fine would pass 2147483647, the int32 maximum; the fine stops there
    // instead of wrapping. The offence count stays at 250.
    OutstandingFines = 2147483000;
    CriminalOffences[AttackingGovernmentOffence] = 250;
    uint16_t s = Fighter(3, 0);
    ReactToPlayerHit(1, s, 50);
    EXPECT_EQ(2147483647, OutstandingFines);
    EXPECT_EQ(250, CriminalOffences[AttackingGovernmentOffence]);
    // A slot outside the tables, or the player's own, changes nothing.
    ReactToPlayerHit(1, 0, 50);
    ReactToPlayerHit(1, 999, 50);
    ReactToPlayerHit(0, 65500, 50);
    EXPECT_EQ(0, Fighters[0].Attitude);
}

}  // namespace
