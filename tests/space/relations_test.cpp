// Friend or foe between ships, and the nav-point distances the quest reads.
#include <gtest/gtest.h>

#include <random>

#include "quests/questengine.h"
#include "space/flightstate.h"
#include "space/navdistances.h"
#include "space/relations.h"
#include "spacefixture.h"
#include "world/fleetrecords.h"
#include "world/playerstate.h"
#include "world/starmap.h"

namespace {

template <typename Ship>
void AtPeaceWithAll(Ship& s, uint8_t faction) {
    s.Faction = faction;
    s.PeacefulTo.Fill(true);
}

class Relations : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSpaceScene();
        WingmanInFormation = false;
        ClearFleetTables();
        Fleets.resize(3);
        FleetCount = 3;
        Fleets[0].Faction = 1;  // pirates
        Fleets[1].Faction = 3;  // government
        Fleets[2].Faction = 1;
    }
    void TearDown() override {
        ClearFleetTables();
        WingmanHired = false;
    }
};

// One table over the four pairings of tables: the player against a ship that
// is hostile to him or not, and two loose ships at peace or not.
TEST_F(Relations, TablePairingsPlayerAndPeaceFlags) {
    struct Case {
        bool aCapital, bCapital;
        int8_t attitude;      // of the computer ship facing the player
        bool peaceBroken;     // the second computer ship's flag for the first is clear
    };
    const Case cases[] = {{false, false, -20, false}, {false, true, -19, true},
                          {true, false, -20, true},   {true, true, -19, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.aCapital << c.bCapital << int(c.attitude) << c.peaceBroken);
        ResetSpaceScene();
        uint16_t a = c.aCapital ? AddCapital(100, 100) : AddFighter(100, 100);
        uint16_t b = c.bCapital ? AddCapital(500, 500) : AddFighter(500, 500);
        auto set = [&](uint16_t slot, bool capital, auto&& f) {
            if (capital) f(Capitals[slot]); else f(Fighters[slot]);
        };
        set(a, c.aCapital, [&](auto& s) { AtPeaceWithAll(s, 4); s.Attitude = c.attitude; });
        set(b, c.bCapital, [&](auto& s) { AtPeaceWithAll(s, 1); if (c.peaceBroken) s.PeacefulTo[4] = false; });
        bool hostileToPlayer = c.attitude < -19;
        // The player is always the second ship, whichever way he is asked.
        EXPECT_EQ(AreHostile(a, 0, c.aCapital, false), hostileToPlayer);
        EXPECT_EQ(AreHostile(0, a, false, c.aCapital), hostileToPlayer);
        EXPECT_EQ(AreHostile(a, b, c.aCapital, c.bCapital), c.peaceBroken);
        EXPECT_EQ(AreHostile(b, a, c.bCapital, c.aCapital), c.peaceBroken);
    }
}

TEST_F(Relations, SentinelsAndIndexesOutsideTheTablesAreNobodysEnemy) {
    uint16_t a = AddFighter(100, 100);
    Fighters[a].Attitude = -100;
    EXPECT_TRUE(AreHostile(a, 0, false, false));
    EXPECT_FALSE(AreHostile(NoShip, 0, false, false));
    EXPECT_FALSE(AreHostile(a, 65535, false, false));
    // A slot beyond the ships in use, once read unchecked.
    EXPECT_FALSE(AreHostile(FighterCount, 0, false, false));
    EXPECT_FALSE(AreHostile(a, 999, false, true));
    EXPECT_FALSE(AreHostile(2000, a, true, false));
}

TEST_F(Relations, TheWingmansRulesAndVeto) {
    uint16_t wingman = AddFighter(100, 100);
    uint16_t other = AddFighter(200, 200);
    uint16_t capital = AddCapital(300, 300);
    AtPeaceWithAll(Fighters[wingman], 6);
    AtPeaceWithAll(Fighters[other], 1);
    AtPeaceWithAll(Capitals[capital], 1);
    WingmanHired = true;
    WingmanShip = wingman;
    EXPECT_FALSE(AreHostile(wingman, other, false, false));

    // A fanatic is his enemy, and he is the fanatic's, capital ships included.
    Fighters[other].Fanatic = true;
    Capitals[capital].Fanatic = true;
    EXPECT_TRUE(AreHostile(wingman, other, false, false));
    EXPECT_TRUE(AreHostile(other, wingman, false, false));
    EXPECT_TRUE(AreHostile(capital, wingman, true, false));
    EXPECT_TRUE(AreHostile(wingman, capital, false, true));
    // In formation he holds his fire, while the fanatic still fights him.
    WingmanInFormation = true;
    EXPECT_FALSE(AreHostile(wingman, other, false, false));
    EXPECT_FALSE(AreHostile(wingman, capital, false, true));
    EXPECT_TRUE(AreHostile(other, wingman, false, false));
    WingmanInFormation = false;
    // Nor does he fight a ship of the player's.
    Fighters[other].PlayerOwned = true;
    EXPECT_FALSE(AreHostile(wingman, other, false, false));
    Fighters[other].PlayerOwned = false;
    Fighters[other].Fanatic = false;

    // An attack on the player makes an unlawful ship his enemy, by either order.
    Fighters[other].Order = AttackOrder;
    Fighters[other].Target = 0;
    EXPECT_TRUE(AreHostile(wingman, other, false, false));
    Fighters[other].Order = FreeFlightOrder;
    Fighters[other].TacticalOrder = BreakOffOrder;
    Fighters[other].TacticalTarget = 0;
    EXPECT_TRUE(AreHostile(wingman, other, false, false));
    // A lawful attacker only through the peace flags.
    Fighters[other].Faction = 7;
    EXPECT_FALSE(AreHostile(wingman, other, false, false));
    // A wingman turned hostile to the player is no friend of his any more.
    Fighters[other].Faction = 1;
    Fighters[wingman].Attitude = -20;
    EXPECT_FALSE(AreHostile(wingman, other, false, false));
}

TEST_F(Relations, FleetShipsFightOnlyForAReason) {
    uint16_t a = AddFighter(1000, 1000);
    uint16_t b = AddFighter(1060, 1000);
    Fighters[a].Faction = 1;  // no peace flags: loose, they would fight
    Fighters[b].Faction = 3;
    Fighters[a].FleetIndex = 0;
    Fighters[b].FleetIndex = 1;
    EXPECT_FALSE(AreHostile(a, b, false, false));  // 60 cells apart, no attack
    Fighters[b].X = 1039;
    Fighters[b].Y = 1039;
    EXPECT_FALSE(AreHostile(a, b, false, false));  // within 40 on both axes, but 55 cells away
    Fighters[b].X = 1030;
    Fighters[b].Y = 1000;
    EXPECT_TRUE(AreHostile(a, b, false, false));
    Fighters[b].X = 1060;
    // b attacks a ship of a pirate fleet (fleet 2 is pirate like a's).
    uint16_t c = AddFighter(3000, 3000);
    Fighters[c].FleetIndex = 2;
    Fighters[b].Order = AttackOrder;
    Fighters[b].Target = c;
    Fighters[b].TargetIsFighter = true;
    EXPECT_TRUE(AreHostile(a, b, false, false));
    // The same by its tactical order while its standing order is no attack.
    Fighters[b].Order = FreeFlightOrder;
    Fighters[b].TacticalOrder = AttackOrder;
    Fighters[b].TacticalTarget = c;
    Fighters[b].TacticalTargetIsFighter = true;
    EXPECT_TRUE(AreHostile(a, b, false, false));
    // A target outside the table, or a fleet outside the list, is no reason.
    Fighters[b].TacticalTarget = 900;
    EXPECT_FALSE(AreHostile(a, b, false, false));
    Fighters[b].TacticalTarget = c;
    Fighters[c].FleetIndex = 40;
    EXPECT_FALSE(AreHostile(a, b, false, false));

    // A fleet ship against a loose ship: only when attacked, or the player when hostile.
    uint16_t loose = AddFighter(5000, 5000);
    Fighters[loose].Faction = 4;
    EXPECT_FALSE(AreHostile(a, loose, false, false));
    Fighters[loose].Order = AttackOrder;
    Fighters[loose].Target = a;
    Fighters[loose].TargetIsFighter = true;
    EXPECT_TRUE(AreHostile(a, loose, false, false));
    Fighters[loose].TargetIsFighter = false;  // the same slot in the other table
    EXPECT_FALSE(AreHostile(a, loose, false, false));
    Fighters[a].Attitude = -20;
    EXPECT_TRUE(AreHostile(a, 0, false, false));
    // A loose ship against a fleet ship: only its tactical attack on the loose one.
    EXPECT_FALSE(AreHostile(loose, a, false, false));
    Fighters[a].TacticalOrder = AttackOrder;
    Fighters[a].TacticalTarget = loose;
    Fighters[a].TacticalTargetIsFighter = true;
    EXPECT_TRUE(AreHostile(loose, a, false, false));
}

TEST_F(Relations, AnEscortFightsThePlayerOnlyWhenItsLeaderIsHostileToHim) {
    uint16_t leader = AddFighter(1000, 1000);
    uint16_t escort = AddFighter(1010, 1000);
    Fighters[escort].FleetIndex = 0;
    Fighters[escort].Attitude = -50;
    Fighters[escort].Order = 0x0107;  // escort order 7 in the low byte
    Fighters[escort].Target = leader;
    Fighters[escort].TargetIsFighter = true;
    EXPECT_FALSE(AreHostile(escort, 0, false, false));
    Fighters[leader].Attitude = -20;
    EXPECT_TRUE(AreHostile(escort, 0, false, false));
    EXPECT_TRUE(AreHostile(0, escort, false, false));
}

TEST(NavPointDistances, MeasuredOnlyWhileAQuestRuns) {
    ResetSpaceScene(1000, 1000);
    CurrentSystem = 1;
    LookUpUniverse(1, 1);
    int count = UniverseNavCount;
    ASSERT_GE(count, 2);
    for (int i = 1; i <= count; i++) {
        NavPoints[i].X = static_cast<uint16_t>(1000 + 10 * i);
        NavPoints[i].Y = 1000;
    }
    NavPointDistance.Fill(7);
    QuestRunning = false;
    UpdateNavPointDistances(true);
    EXPECT_EQ(NavPointDistance[1], 7);

    QuestRunning = true;
    QuestEventsOffered = 0;
    UpdateNavPointDistances(false);
    EXPECT_EQ(NavPointDistance[2], 20);
    EXPECT_EQ(QuestEventsOffered, 0u);
    NavPoints[2].Y = 1003;  // 20 and 3 across: 17 + 3 x 1.414 = 21.2
    UpdateNavPointDistances(true);
    EXPECT_EQ(NavPointDistance[2], 21);
    EXPECT_EQ(QuestEventsOffered, static_cast<uint32_t>(count));
    EXPECT_EQ(QuestEventDistanceTo, LastQuestEvent.Kind);
    EXPECT_EQ(LastQuestEvent.Number, count);
    EXPECT_EQ(LastQuestEvent.Value, 10 * count);
    QuestRunning = false;
}

}  // namespace

// A search passes over a block of squares whose summary shows no enemy of
// the searcher: the summary must never hide one.
TEST_F(Relations, ABlockSummaryNeverHidesAnEnemy) {
    std::mt19937 draw(3);
    auto roll = [&draw](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
    int passedOver = 0;
    for (int round = 0; round < 300; round++) {
        ResetSpaceScene();
        WingmanHired = roll(10) == 0;
        uint16_t asker = AddFighter(2000, 2000);
        for (int i = 0; i < 6; i++) AddFighter(static_cast<uint16_t>(2000 + roll(300)), static_cast<uint16_t>(2000 + roll(300)));
        if (roll(3) == 0) AddCapital(2100, 2100);
        auto vary = [&](auto& s) {
            s.Faction = static_cast<uint8_t>(roll(4) == 0 ? roll(10) : 3 + roll(2));
            for (int f = 0; f <= 7; f++) s.PeacefulTo[f] = roll(6) != 0;
            s.FleetIndex = roll(12) == 0 ? static_cast<uint16_t>(roll(3)) : NoShip;
        };
        for (uint16_t i = 1; i < FighterCount; i++) vary(Fighters[i]);
        for (uint16_t i = 1; i < CapitalCount; i++) vary(Capitals[i]);
        TakeShipSpots(true);
        AskHostilityOf(asker, false);
        bool enemy = false;
        for (uint16_t i = 0; i < FighterCount; i++) enemy = enemy || (i != asker && IsAskedHostileTo(i, false));
        for (uint16_t i = 0; i < CapitalCount; i++) enemy = enemy || IsAskedHostileTo(i, true);
        bool mayBe = AnyBlockNear(GridSquareOf(2000), GridSquareOf(2000), 6, MayBeAskedHostileAmong);
        if (enemy) {
            EXPECT_TRUE(mayBe) << "round " << round;
        }
        passedOver += mayBe ? 0 : 1;
    }
    EXPECT_GT(passedOver, 10);  // and it does tell peace where it finds it
    // Spots taken without the summaries tell nothing: any block may hold an enemy.
    TakeShipSpots();
    EXPECT_TRUE(AnyBlockNear(50, 50, 6, [](const RelationSummaryRecord&) { return false; }));
}
