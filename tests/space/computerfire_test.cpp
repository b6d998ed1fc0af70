// The guns, turrets and missiles of computer ships and the player's turret
// AIs: arcs at their edges, ranges and charges, the end of an attack, rolls by
// AiLevel, targets of opportunity and missile launches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/random.h"
#include "platform/sound.h"
#include "quests/questengine.h"
#include "space/flightstate.h"
#include "space/relations.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "space/weapons.h"
#include "spacefixture.h"
#include "world/geometry.h"
#include "world/playerstate.h"
#include "world/spaceobjects.h"
#include "world/spaceweapons.h"

namespace {

// The shooter's cell in most tests; SetUp puts the player 3000 cells off in each axis, far from
// every test ship, unless a test places him itself.
constexpr uint16_t X0 = 20000, Y0 = 20000;

// Each sound played during a test, kept in order as (effect, loudness) pairs; SetUp empties the
// list and hooks HearSound in, and TearDown unhooks it.
std::vector<std::pair<int, int>> Sounds;
void HearSound(uint8_t effect, uint8_t loudness) { Sounds.emplace_back(effect, loudness); }

// A cell `distance` cells from (x, y) whose heading from it is h (checked).
std::pair<uint16_t, uint16_t> CellAtHeading(uint16_t x, uint16_t y, uint8_t h, int distance) {
    // Headings are 32 steps of 11.25 degrees, and heading 1 points toward smaller y, hence the
    // minus for cy. For example, h = 9 gives 90 degrees, so the cell lies distance cells toward
    // larger x at the same y.
    double a = (h - 1) * 11.25 * 3.14159265358979 / 180;
    auto cx = static_cast<uint16_t>(x + std::lround(std::sin(a) * distance));
    auto cy = static_cast<uint16_t>(y - std::lround(std::cos(a) * distance));
    // Rounding can drop a nearby cell into the neighbouring heading; this check reports that,
    // rather than letting a case quietly test the wrong arc.
    EXPECT_EQ(h, HeadingTowards(x, y, cx, cy)) << "heading " << int(h) << " at " << distance;
    return {cx, cy};
}

template <typename Ship>
void MakeFriendly(Ship& s) {
    // Every PeacefulTo entry is true and the faction is 4; later tests clear PeacefulTo on the
    // shooter alone to let it choose enemies for itself.
    s.PeacefulTo.Fill(true);
    s.Faction = 4;
}

template <typename Ship>
void Arm(Ship& s) {
    // For the fighter turret, RollsFollowTheAiLevel finds that level 3 fires on all 1000 ordered
    // frames, so single-frame checks here don't depend on the dice.
    s.AiLevel = 3;
    s.Order = FreeFlightOrder;
}

class ComputerFire : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSpaceScene(X0 - 3000, Y0 - 3000);  // the player far away
        InitSpaceWeaponTables();
        // A fixed seed makes every random roll repeat the same way on each run.
        SeedRandom(5);
        Sounds.clear();
        SoundTraceHook = HearSound;
        // Kept off so that an attack which ends offers no quest event, unless a test turns it on.
        QuestRunning = false;
    }
    void TearDown() override {
        SoundTraceHook = nullptr;
        QuestRunning = false;
    }

    // A fighter at (X0, Y0) heading h with a charged laser forward (range 24).
    static uint16_t Gunner(uint8_t h = 1) {
        uint16_t s = AddFighter(X0, Y0);
        FighterRecord& f = Fighters[s];
        Arm(f);
        MakeFriendly(f);
        f.Heading = h;
        // Mount 1 is the forward gun. A charge of 100 lies above every threshold the booster test
        // finds, so the gun is ready on the first frame.
        f.GunType[1] = GunLas;
        f.GunCharge[1] = 100;
        return s;
    }
    static uint16_t Battery(uint8_t h = 1) {
        uint16_t s = AddCapital(X0, Y0);
        CapitalRecord& c = Capitals[s];
        Arm(c);
        MakeFriendly(c);
        c.ShipClass = 201;
        c.Heading = h;
        return s;
    }
    // A friendly ship there, so that only an order makes it a target.
    static uint16_t Friend(bool fighter, std::pair<uint16_t, uint16_t> at) {
        uint16_t t = fighter ? AddFighter(at.first, at.second) : AddCapital(at.first, at.second);
        if (fighter) {
            MakeFriendly(Fighters[t]);
            Arm(Fighters[t]);
        } else {
            MakeFriendly(Capitals[t]);
            Arm(Capitals[t]);
        }
        return t;
    }
    // TargetIsFighter tells which table Target indexes, Fighters or Capitals, so it must match the
    // way the target was added.
    template <typename Ship>
    static void Attack(Ship& s, uint16_t target, bool isFighter) {
        s.Order = AttackOrder;
        s.Target = target;
        s.TargetIsFighter = isFighter;
    }
};

}  // namespace

// A forward gun aims within one step of the nose up close, dead ahead beyond.
TEST_F(ComputerFire, TheForwardGunsToleranceEndsAtItsDistance) {
    // Each row of three straddles the distance where a one-step offset stops firing, and then
    // shows that dead ahead still fires there. The distances are 7 for fighter on fighter, 13 for
    // fighter on capital, 14 for capital on fighter and 19 for capital on capital. Heading 32 is
    // one step to the other side of heading 1.
    struct Case { bool fighterShooter, fighterTarget; int distance; uint8_t heading; bool fires; } cases[] = {
        {true, true, 7, 2, true},    {true, true, 8, 2, false},   {true, true, 8, 1, true},
        {true, false, 13, 32, true}, {true, false, 14, 32, false}, {true, false, 14, 1, true},
        {false, true, 14, 2, true},  {false, true, 15, 2, false},  {false, true, 15, 1, true},
        {false, false, 19, 2, true}, {false, false, 20, 2, false}, {false, false, 20, 1, true},
    };
    for (const Case& k : cases) {
        // Called by hand for each case so that the scene, the seed and the sound list start fresh;
        // the fixture's own SetUp ran once already, before the body.
        SetUp();
        uint16_t t = Friend(k.fighterTarget, {X0, static_cast<uint16_t>(Y0 - k.distance)});
        if (k.fighterShooter) {
            Attack(Fighters[Gunner(k.heading)], t, k.fighterTarget);
            FireFighterGuns();
        } else {
            uint16_t s = Battery(k.heading);
            Capitals[s].GunType[1][3] = GunLas;
            Capitals[s].GunCharge[1][3] = 100;
            Attack(Capitals[s], t, k.fighterTarget);
            FireCapitalGuns();
        }
        // Only one gun is charged, so exactly one live shot means that gun fired.
        EXPECT_EQ(k.fires ? 1 : 0, ActiveShots())
            << (k.fighterShooter ? "fighter" : "capital") << " at " << k.distance << " heading " << int(k.heading);
    }
}

TEST_F(ComputerFire, AShotLeavesOneCellAheadWithTheGunsRangeAndTheSound) {
    uint16_t t = Friend(true, {X0, Y0 - 5});
    uint16_t s = Gunner(1);
    Fighters[s].GunType[1] = GunMas;
    Fighters[s].GunBoost[1] = 2;
    Attack(Fighters[s], t, true);
    // The player sits 10 cells behind the shooter; the expected loudness of 35 - 10 sets that
    // distance against 35.
    PlayerSpaceX = X0;
    PlayerSpaceY = Y0 + 10;
    FireFighterGuns();
    const ShotRecord& shot = Shots[1];
    ASSERT_TRUE(shot.Active);
    EXPECT_EQ(X0, shot.X);
    // The shot starts one cell ahead of the nose, which at heading 1 is Y0 - 1.
    EXPECT_EQ(Y0 - 1, shot.Y);
    EXPECT_EQ(shot.X, shot.OriginX);
    EXPECT_EQ(1, shot.Direction);
    // The expected value 18 * 16 / 10 is 288 / 10, which integer division truncates to 28.
    EXPECT_EQ(18 * 16 / 10, shot.Range);
    EXPECT_EQ(s, shot.Owner);
    EXPECT_TRUE(shot.OwnerIsFighter);
    EXPECT_FALSE(shot.IgnoresObjects);
    EXPECT_FALSE(shot.Straight);
    // Firing spends the whole charge, taking it from 100 to 0.
    EXPECT_EQ(0, Fighters[s].GunCharge[1]);
    ASSERT_EQ(1u, Sounds.size());
    // The effect number is the gun type plus one.
    EXPECT_EQ((std::pair<int, int>{GunMas + 1, 35 - 10}), Sounds[0]);  // the mass driver is louder
}

TEST_F(ComputerFire, BoostersLengthenAndCoolersShortenTheGuns) {
    // Each pair brackets a limit. The laser reaches 24 cells bare, 31 with boost 1 and 48 with
    // boost 3. With cooler 1, the least charge that fires is 12, and it rises to 22 once GunDamage
    // is 30.
    struct Case { uint8_t boost, cooler, damage, charge; int distance; bool fires; } cases[] = {
        {0, 0, 0, 15, 24, true},  {0, 0, 0, 15, 25, false}, {1, 0, 0, 15, 31, true}, {1, 0, 0, 15, 32, false},
        {3, 0, 0, 15, 48, true},  {3, 0, 0, 15, 49, false}, {0, 1, 0, 12, 10, true}, {0, 1, 0, 11, 10, false},
        {0, 1, 30, 22, 10, true}, {0, 1, 30, 21, 10, false},
    };
    for (const Case& k : cases) {
        SetUp();
        uint16_t t = Friend(true, {X0, static_cast<uint16_t>(Y0 - k.distance)});
        FighterRecord& f = Fighters[Gunner(1)];
        f.GunBoost[1] = k.boost;
        f.GunCooler[1] = k.cooler;
        f.GunDamage[1] = k.damage;
        f.GunCharge[1] = k.charge;
        Attack(f, t, true);
        FireFighterGuns();
        EXPECT_EQ(k.fires ? 1 : 0, ActiveShots()) << "boost " << int(k.boost) << " cooler " << int(k.cooler)
                                                 << " charge " << int(k.charge) << " at " << k.distance;
    }
}

// The ordered target stays up to 500 cells; beyond, or gone, disabled or
// abandoned, the attack ends: a standing attack tells the quest.
TEST_F(ComputerFire, AnAttackEndsWhenItsTargetIsOutOfReachOrDead) {
    // Spoil 1 disables the target, 2 takes its pilot away and 3 removes it. A tactical attack that
    // ends drops only the tactical order, keeps MoveToOrder and offers no quest event.
    struct Case { const char* what; int distance; bool tactical; int spoil; bool keeps; } cases[] = {
        {"500 away", 500, false, 0, true}, {"501 away", 501, false, 0, false}, {"501 tactical", 501, true, 0, false},
        {"disabled", 100, false, 1, false}, {"pilotless", 100, false, 2, false}, {"gone", 100, false, 3, false},
    };
    for (const Case& k : cases) {
        SetUp();
        // The quest is switched on so that an ending standing attack offers its event; the counter
        // is zeroed so that a kept attack can be shown to offer none.
        QuestRunning = true;
        QuestEventsOffered = 0;
        uint16_t t = Friend(true, {X0, static_cast<uint16_t>(Y0 - k.distance)});
        FighterRecord& f = Fighters[Gunner()];
        // The quest event is expected to carry the name upper-cased, as "RED FOX".
        f.Name = "Red Fox";
        if (k.tactical) {
            f.Order = MoveToOrder;
            f.TacticalOrder = AttackOrder;
            f.TacticalTarget = t;
            f.TacticalTargetIsFighter = true;
        } else {
            Attack(f, t, true);
        }
        if (k.spoil == 1) Fighters[t].Disabled = true;
        if (k.spoil == 2) Fighters[t].PilotAboard = false;
        if (k.spoil == 3) Fighters[t].Active = false;
        FireFighterGuns();
        if (k.keeps) {
            EXPECT_EQ(AttackOrder, f.Order) << k.what;
            EXPECT_EQ(0u, QuestEventsOffered) << k.what;
        } else if (k.tactical) {
            EXPECT_EQ(NoTacticalOrder, f.TacticalOrder) << k.what;
            EXPECT_EQ(MoveToOrder, f.Order) << k.what;
            EXPECT_EQ(0u, QuestEventsOffered) << k.what;
        } else {
            EXPECT_EQ(FreeFlightOrder, f.Order) << k.what;
            EXPECT_EQ(QuestEventShipOrderCompleted, LastQuestEvent.Kind) << k.what;
            EXPECT_EQ("RED FOX", LastQuestEvent.Name) << k.what;
        }
    }
}

// Mended: an ordered target outside its table was read unchecked; it names no
// ship, and the attack ends.
TEST_F(ComputerFire, AnAttackOnASlotOutsideItsTableEnds) {
    // None of these values names a ship added in the fresh scene. Each is tried on a fighter and
    // on a capital shooter, and both standing attacks must fall back to FreeFlightOrder.
    for (uint16_t target : {NoShip, uint16_t{255}, uint16_t{7}}) {
        SetUp();
        FighterRecord& f = Fighters[Gunner()];
        Attack(f, target, true);
        FireFighterGuns();
        EXPECT_EQ(FreeFlightOrder, f.Order) << target;
        CapitalRecord& c = Capitals[Battery()];
        Attack(c, target, false);
        FireCapitalGuns();
        EXPECT_EQ(FreeFlightOrder, c.Order) << target;
    }
}

// Mended: a standing attack under a formation order fired at the leader and
// dropped the attack 500 cells from it; only an attack order names a target.
TEST_F(ComputerFire, AFormationOrderNamesNoTargetOverAStandingAttack) {
    // The leader is 5 cells ahead, inside gun reach, and the attack target is 800 cells away,
    // beyond 500. Neither draws a shot, and both orders stay as they were.
    uint16_t leader = Friend(true, {X0, Y0 - 5});
    uint16_t farTarget = Friend(true, {X0 + 800, Y0});
    FighterRecord& f = Fighters[Gunner()];
    Attack(f, farTarget, true);
    f.TacticalOrder = EscortNorthEastOrder;
    f.TacticalTarget = leader;
    f.TacticalTargetIsFighter = true;
    FireFighterGuns();
    EXPECT_EQ(0, ActiveShots());
    EXPECT_EQ(AttackOrder, f.Order);
    EXPECT_EQ(EscortNorthEastOrder, f.TacticalOrder);
}

TEST_F(ComputerFire, OnlyShipsWithOrdersAPilotAndWorkingSystemsFire) {
    // Spoil 1 takes the attack order away, 2 disables the shooter, 3 takes its pilot, 4
    // deactivates it and 5 makes it the hired wingman in formation. Only the unspoiled case fires.
    struct Case { const char* what; int spoil; } cases[] = {
        {"ready", 0}, {"idle", 1}, {"disabled", 2}, {"pilotless", 3}, {"inactive", 4}, {"wingman holding", 5},
    };
    for (const Case& k : cases) {
        SetUp();
        uint16_t t = Friend(true, {X0, Y0 - 5});
        uint16_t s = Gunner();
        FighterRecord& f = Fighters[s];
        Attack(f, t, true);
        if (k.spoil == 1) f.Order = StopOrder;
        if (k.spoil == 2) f.Disabled = true;
        if (k.spoil == 3) f.PilotAboard = false;
        if (k.spoil == 4) f.Active = false;
        // Held in formation as the hired wingman, the ship fires nothing, even though it holds an
        // attack order.
        if (k.spoil == 5) {
            WingmanHired = true;
            WingmanShip = s;
            WingmanInFormation = true;
        }
        FireFighterGuns();
        EXPECT_EQ(k.spoil == 0 ? 1 : 0, ActiveShots()) << k.what;
    }
}

// The turrets' arcs, clockwise from the heading, at their edges: a turret
// fires at its ordered target only inside its own arc.
TEST_F(ComputerFire, TurretsFireAtTheirOrderedTargetInsideTheirArcs) {
    // Offsets count clockwise from the heading. The fighter turret and capital mount 2 fire from
    // 13 to 21, mount 3 from 5 to 13 and mount 4 from 21 to 29. Each arc is checked one step
    // inside and one step outside both edges, at headings 1 and 20, so the arcs must turn with the
    // ship.
    struct Case { bool fighter; uint8_t mount; uint8_t offset; bool fires; } cases[] = {
        {true, 2, 12, false},  {true, 2, 13, true},   {true, 2, 21, true},   {true, 2, 22, false},
        {false, 2, 12, false}, {false, 2, 13, true},  {false, 2, 21, true},  {false, 2, 22, false},
        {false, 3, 4, false},  {false, 3, 5, true},   {false, 3, 13, true},  {false, 3, 14, false},
        {false, 4, 20, false}, {false, 4, 21, true},  {false, 4, 29, true},  {false, 4, 30, false},
    };
    for (uint8_t heading : {uint8_t{1}, uint8_t{20}}) {
        for (const Case& k : cases) {
            SetUp();
            uint8_t towards = AddHeadings(heading, k.offset);
            uint16_t t = Friend(true, CellAtHeading(X0, Y0, towards, 30));
            if (k.fighter) {
                FighterRecord& f = Fighters[Gunner(heading)];
                // Clearing the forward gun leaves the turret as the only gun that can account for
                // a shot.
                f.GunType[1] = 0;
                f.GunType[2] = GunLas;
                f.GunCharge[2] = 100;
                // Boost 3 gave the forward laser a 48-cell reach in the booster test, more than
                // the 30 cells to the target here.
                f.GunBoost[2] = 3;
                Attack(f, t, true);
                FireFighterGuns();
            } else {
                CapitalRecord& c = Capitals[Battery(heading)];
                c.GunType[k.mount][2] = GunLas;
                c.GunCharge[k.mount][2] = 100;
                c.GunBoost[k.mount][2] = 3;
                Attack(c, t, true);
                FireCapitalGuns();
            }
            EXPECT_EQ(k.fires ? 1 : 0, ActiveShots())
                << (k.fighter ? "fighter" : "capital") << " mount " << int(k.mount) << " offset " << int(k.offset)
                << " heading " << int(heading);
            // A turret shot flies along the exact heading to its target and ignores objects; it is
            // Straight only when a capital ship fired it.
            if (k.fires && ActiveShots() == 1) {
                EXPECT_EQ(towards, Shots[1].Direction);
                EXPECT_TRUE(Shots[1].IgnoresObjects);
                EXPECT_EQ(!k.fighter, Shots[1].Straight);
            }
        }
    }
}

// Targets of opportunity: the nearest enemy in the arc of a charged gun;
// the port turret sweeps wider for them; heading 32 wraps the forward arc.
TEST_F(ComputerFire, GunsWithoutAnOrderFireAtTheNearestEnemyInTheirArc) {
    // A fighter at heading 32 hits enemies at offsets 32, 1 and 2, but not 3, and at heading 1 it
    // misses offset 31. The capital's mount 4 takes offsets 11 to 29 here, against 21 to 29 for an
    // ordered target. A capital at heading 5 hits offset 32 but not 31.
    struct Case { bool fighter; uint8_t mount; uint8_t heading; uint8_t offset; bool fires; } cases[] = {
        {true, 1, 32, 32, true},  {true, 1, 32, 1, true},   {true, 1, 32, 2, true},  {true, 1, 32, 3, false},
        {true, 1, 1, 31, false},  {false, 4, 1, 10, false}, {false, 4, 1, 11, true}, {false, 4, 1, 29, true},
        {false, 4, 1, 30, false}, {false, 1, 5, 32, true},  {false, 1, 5, 31, false},
    };
    for (const Case& k : cases) {
        SetUp();
        auto at = CellAtHeading(X0, Y0, AddHeadings(k.heading, k.offset), 12);
        uint16_t enemy = AddFighter(at.first, at.second);  // at war with everyone
        if (k.fighter) {
            FighterRecord& f = Fighters[Gunner(k.heading)];
            // Cleared PeacefulTo lets the shooter treat the bare ship as an enemy, without any
            // attack order.
            f.PeacefulTo.Fill(false);
        } else {
            CapitalRecord& c = Capitals[Battery(k.heading)];
            c.PeacefulTo.Fill(false);
            c.GunType[k.mount][1] = GunLas;
            c.GunCharge[k.mount][1] = 100;
        }
        if (k.fighter)
            FireFighterGuns();
        else
            FireCapitalGuns();
        EXPECT_EQ(k.fires ? 1 : 0, ActiveShots())
            << (k.fighter ? "fighter" : "capital") << " mount " << int(k.mount) << " offset " << int(k.offset);
        (void)enemy;
    }
}

TEST_F(ComputerFire, ATargetOfOpportunityIsTheNearestEnemyAndNeverAFriend) {
    // The rear turret sees three ships behind: a friend nearest, then two
    // enemies; its shot flies toward the nearer enemy.
    uint16_t s = Gunner(1);
    FighterRecord& f = Fighters[s];
    f.GunType[1] = 0;
    f.GunType[2] = GunLas;
    f.GunCharge[2] = 100;
    f.PeacefulTo.Fill(false);
    // Entry 4 stays peaceful, matching the friend's Faction 4, so the nearest ship is passed over.
    f.PeacefulTo[4] = true;
    auto friendAt = CellAtHeading(X0, Y0, 17, 6);
    Fighters[AddFighter(friendAt.first, friendAt.second)].Faction = 4;
    Fighters[FighterCount - 1].PeacefulTo.Fill(true);
    auto nearAt = CellAtHeading(X0, Y0, 19, 12);
    auto farAt = CellAtHeading(X0, Y0, 15, 20);
    // The far enemy is added before the near one, so taking the first enemy found would aim at
    // heading 15, not 19.
    AddFighter(farAt.first, farAt.second);
    AddFighter(nearAt.first, nearAt.second);
    FireFighterGuns();
    ASSERT_EQ(1, ActiveShots());
    EXPECT_EQ(19, Shots[1].Direction);
    // An uncharged gun looks for nobody and fires at nobody.
    Shots.Fill({});
    f.GunCharge[2] = 0;
    FireFighterGuns();
    EXPECT_EQ(0, ActiveShots());
    // Out of the gun's reach the nearest enemy draws no shot.
    SetUp();
    FighterRecord& g = Fighters[Gunner(9)];
    g.PeacefulTo.Fill(false);
    AddFighter(X0 + 25, Y0);
    FireFighterGuns();
    EXPECT_EQ(0, ActiveShots());
}

// Over many frames the aim of a turret and the look for a target of
// opportunity hold in the share their AiLevel gives them.
TEST_F(ComputerFire, RollsFollowTheAiLevel) {
    // Counts are out of 1000 frames. An ordered fighter turret fires about 80% of frames at level
    // 1, about 90% at level 2, every frame at 3 and never at 0. The capital turret and the
    // fighter's unordered search land near two thirds at level 1 and five sixths at level 2, and
    // level 4 finds no target of opportunity at all.
    struct Case { bool fighter; bool ordered; uint8_t level; int low, high; } cases[] = {
        {true, true, 1, 760, 840},  {true, true, 2, 870, 930},  {true, true, 3, 1000, 1000}, {true, true, 0, 0, 0},
        {false, true, 1, 620, 710}, {false, true, 2, 790, 875}, {true, false, 1, 620, 710}, {true, false, 2, 790, 875},
        {true, false, 4, 0, 0},
    };
    for (const Case& k : cases) {
        SetUp();
        // Reseeding gives every case the same sequence of rolls.
        SeedRandom(11);
        auto at = CellAtHeading(X0, Y0, 17, 10);  // behind
        uint16_t t = Friend(true, at);
        int fired = 0;
        uint16_t s = k.fighter ? Gunner(1) : Battery(1);
        for (int frame = 0; frame < 1000; frame++) {
            // Every frame clears shots and restores the charge and the order, so each frame is a
            // fresh, independent roll.
            Shots.Fill({});
            if (k.fighter) {
                FighterRecord& f = Fighters[s];
                f.AiLevel = k.level;
                f.GunType[1] = 0;
                f.GunType[2] = GunLas;
                f.GunCharge[2] = 100;
                if (k.ordered) Attack(f, t, true);
                if (!k.ordered) f.PeacefulTo.Fill(false);
                FireFighterGuns();
            } else {
                CapitalRecord& c = Capitals[s];
                c.AiLevel = k.level;
                c.GunType[2][1] = GunLas;
                c.GunCharge[2][1] = 100;
                Attack(c, t, true);
                FireCapitalGuns();
            }
            fired += ActiveShots();
        }
        EXPECT_GE(fired, k.low) << (k.fighter ? "fighter" : "capital") << " level " << int(k.level);
        EXPECT_LE(fired, k.high) << (k.fighter ? "fighter" : "capital") << " level " << int(k.level);
    }
}

// The player's turret fires by its AI only on frames chosen one in ten,
// fitted and on, never while he sits at it, and only from a store that holds
// the gun's cost or is full.
TEST_F(ComputerFire, ThePlayersTurretAiFiresOnItsOwnWithinItsRules) {
    struct Case { const char* what; bool fitted, on; uint8_t seat; double store; bool capacitor; bool fires; } cases[] = {
        {"ready", true, true, 1, 1000, false, true},     {"not fitted", false, true, 1, 1000, false, false},
        {"off", true, false, 1, 1000, false, false},      {"at the turret", true, true, 2, 1000, false, false},
        {"poor store", true, true, 1, 150, false, false}, {"full store", true, true, 1, 150, false, true},
        {"own store", true, true, 1, 150, true, true},
    };
    for (const Case& k : cases) {
        // This scene is centred on the player at the shooter's cell, and the player's ship is
        // Fighters[0], whose turret mount 2 is under test.
        ResetSpaceScene(X0, Y0);
        InitSpaceWeaponTables();
        SeedRandom(3);
        FighterRecord& p = Fighters[0];
        p.Order = FreeFlightOrder;
        p.Heading = 1;
        p.GunType[2] = GunLas;  // costs 200
        auto at = CellAtHeading(X0, Y0, 17, 10);
        uint16_t t = AddFighter(at.first, at.second);
        Fighters[t].Attitude = -50;
        p.Target = t;
        p.TargetIsFighter = true;
        TurretAiFitted[2] = k.fitted;
        TurretAiOn[2] = k.on;
        // Seat 2 puts the player at turret 2, which the table expects to stop its AI.
        PlayerSeat = k.seat;
        TurretCapacitor[2] = k.capacitor;
        // A full store fires even a gun dearer than the whole store.
        EnergyCapacity = std::string(k.what) == "full store" ? 150 : 1000;
        int fired = 0;
        for (int frame = 0; frame < 1000; frame++) {
            Shots.Fill({});
            p.GunCharge[2] = 100;
            // Stores are refilled each frame so that payments don't pile up across frames.
            EnergyStore[1] = k.store;
            EnergyStore[2] = 1000;
            FireFighterGuns();
            fired += ActiveShots();
            if (ActiveShots() == 0) continue;
            // The shot is paid from the store that allowed it.
            EXPECT_DOUBLE_EQ(k.capacitor ? 800 : k.store - 200, EnergyStore[k.capacitor ? 2 : 1]) << k.what;
        }
        // One frame in ten gives about 100 shots in 1000; the bounds leave room for chance.
        if (k.fires) {
            EXPECT_GT(fired, 70) << k.what;
            EXPECT_LT(fired, 130) << k.what;
        } else {
            EXPECT_EQ(0, fired) << k.what;
        }
    }
}

TEST_F(ComputerFire, TorpedoesAreForCapitalShipsAndDumbFireNeedsADeadAheadTarget) {
    // A torpedo launches only at a capital ship, and a heat missile only when locked. A dumb
    // missile fires unlocked, but only at heading 1, with the target dead ahead. MissileDisa and
    // MissileEmpt launch in none of these cases.
    struct Case { uint8_t type; bool capitalTarget; uint8_t heading; bool locked; bool launches; } cases[] = {
        {MissileTorp, false, 1, true, false}, {MissileTorp, true, 1, true, true}, {MissileHeat, false, 2, true, true},
        {MissileHeat, false, 1, false, false}, {MissileDumb, false, 1, false, true}, {MissileDumb, false, 2, false, false},
        {MissileDisa, false, 1, true, false}, {MissileEmpt, true, 1, true, false},
    };
    for (const Case& k : cases) {
        SetUp();
        uint16_t t = Friend(!k.capitalTarget, {X0, Y0 - 30});
        FighterRecord& f = Fighters[Gunner(k.heading)];
        f.GunType[1] = 0;
        f.MissileType = k.type;
        f.MissileCount = 2;
        f.MissileLocked = k.locked;
        f.LauncherReload = 250;
        Attack(f, t, !k.capitalTarget);
        int launched = 0;
        // Launches come on random rolls, so the loop runs up to 2000 frames and stops at the first
        // launch.
        for (int frame = 0; frame < 2000 && launched == 0; frame++) {
            FireFighterGuns();
            launched = ActiveMissiles();
        }
        EXPECT_EQ(k.launches ? 1 : 0, launched) << "type " << int(k.type) << " heading " << int(k.heading);
        if (launched == 0) continue;
        const MissileRecord& m = Missiles[1];
        EXPECT_EQ(X0, m.X);
        EXPECT_EQ(Y0 - 1, m.Y);
        // Every launched missile is locked except the dumb one, whatever the lock was at launch.
        EXPECT_EQ(k.type != MissileDumb, m.Locked);
        EXPECT_EQ(1, f.MissileCount);
        // A launch takes LauncherReload from 250 to 0 and one missile from the count.
        EXPECT_EQ(0, f.LauncherReload);
    }
}

// A launch refused because all 30 missiles fly touches none of them; once a
// slot is free the same ship launches into it.
TEST_F(ComputerFire, AFullMissileTableRefusesTheLaunchAndTouchesNoMissile) {
    for (MissileRecord& m : Missiles) m.Active = true;
    uint16_t t = Friend(true, {X0, Y0 - 30});
    FighterRecord& f = Fighters[Gunner()];
    f.MissileType = MissileHeat;
    f.MissileCount = 2;
    f.MissileLocked = true;
    f.LauncherReload = 250;
    Attack(f, t, true);
    // At a chance of 1 in 300 a frame, 3000 frames hold many a roll.
    for (int frame = 0; frame < 3000; frame++) FireFighterGuns();
    // ExplosionStage 0 shows that no flying missile was overwritten or set off by the refused
    // launches.
    for (int i = 1; i <= MaxMissiles; i++) EXPECT_EQ(0, int(Missiles[i].ExplosionStage)) << i;
    EXPECT_EQ(2, f.MissileCount);
    // Slot 7 becomes the only free one, so a launch must land there.
    Missiles[7].Active = false;
    for (int frame = 0; frame < 3000 && !Missiles[7].Active; frame++) FireFighterGuns();
    EXPECT_TRUE(Missiles[7].Active);
    EXPECT_EQ(1, f.MissileCount);
}

TEST_F(ComputerFire, ACapitalShipWithOneMissileLeftLaunchesOnlyOne) {
    uint16_t t = Friend(false, {X0, Y0 - 30});
    CapitalRecord& c = Capitals[Battery()];
    // Both launchers hold torpedoes, but only one missile is left; 500 frames give both of them
    // chances, yet just one may fly.
    c.MissileType[1] = c.MissileType[2] = MissileTorp;
    c.MissileCount = 1;
    c.MissileLocked = true;
    // Every launcher starts at the same reload of 250.
    c.LauncherReload.Fill(250);
    Attack(c, t, false);
    for (int frame = 0; frame < 500; frame++) FireCapitalGuns();
    EXPECT_EQ(1, ActiveMissiles());
    EXPECT_EQ(0, c.MissileCount);
    EXPECT_FALSE(Missiles[1].OwnerIsFighter);
    EXPECT_EQ(MissileTorp, Missiles[1].Type);
}

TEST_F(ComputerFire, ALockOnThePlayerAheadWarnsHim) {
    for (bool locked : {true, false}) {
        // The player is placed 30 cells straight ahead of a shooter at heading 1, and target 0 is
        // the player's ship.
        ResetSpaceScene(X0, Y0 - 30);
        InitSpaceWeaponTables();
        FighterRecord& f = Fighters[Gunner()];
        f.MissileType = MissileHeat;
        f.MissileCount = 1;
        f.MissileLocked = locked;
        Attack(f, 0, true);
        PlayerUnderFire = false;
        FireFighterGuns();
        // After one frame, the warning is raised only when the missile is locked.
        EXPECT_EQ(locked, PlayerUnderFire);
    }
}
