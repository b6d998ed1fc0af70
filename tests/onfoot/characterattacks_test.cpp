// The attacks of the people on foot: the hit chance, shots and bursts, weapons
// knocked away, blows by hands and feet, and how an attack draws people in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "casino/casinoship.h"
#include "fightfixture.h"
#include "onfoot/bodyhit.h"
#include "onfoot/characterattacks.h"
#include "onfoot/closeblow.h"
#include "onfoot/combat.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

using AttackTest = FightTest;

// The cases fit these rules: a pistol adds 10 to precision (55 gives 65), and each cell of
// distance costs one point. The holding hand's arm costs its shortfall from 100 (left arm 60: 65 -
// 40 = 25), and blindness costs its value (30 gives 35). Results clamp to 0..100. Slot 3 is no
// hand and gives 0, as does NoCharacter.
TEST_F(AttackTest, FirearmAccuracyByGunSkillDistanceArmAndSight) {
    struct Case {
        const char* name;
        uint8_t item, slot, precision, leftArm, rightArm, blinded;
        int16_t distance;
        uint8_t expected;
    } cases[] = {
        {"pistol in the right hand", Pistol, 8, 55, 100, 100, 0, 0, 65},
        {"distance counts", Pistol, 8, 55, 100, 100, 0, 10, 55},
        {"a rifle clamps at 100", AssaultRifle, 8, 100, 100, 100, 0, 0, 100},
        {"a blowgun far off clamps at 0", 57, 8, 10, 100, 100, 0, 30, 0},
        {"the left hand reads the left arm", Pistol, 7, 55, 60, 100, 0, 0, 25},
        {"the right hand reads the right arm", Pistol, 8, 55, 60, 80, 0, 0, 45},
        {"blindness", Pistol, 8, 55, 100, 100, 30, 0, 35},
        {"Grathuun gun", GrathuunGun, 8, 55, 100, 100, 0, 0, 65},
        {"Grathuun rifle", GrathuunRifle, 8, 55, 100, 100, 0, 0, 90},
        {"a knife is no gun", Knife, 8, 95, 100, 100, 0, 0, 55},
        {"a slot that is no hand", Pistol, 3, 55, 100, 100, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SetUp();
        uint8_t i = Person("Gunner", 10, 10);
        CharacterRecord& c = Characters[i];
        c.Equipment[k.slot == 3 ? 3 : k.slot] = {k.item, 10};
        c.Precision = k.precision;
        c.LeftArm = k.leftArm;
        c.RightArm = k.rightArm;
        c.Blinded = k.blinded;
        EXPECT_EQ(FirearmAccuracy(i, k.slot, k.distance), k.expected) << k.name;
    }
    EXPECT_EQ(FirearmAccuracy(NoCharacter, 8, 0), 0);
}

// For each accuracy, the farthest offset on either axis over 20000 seeds must equal the table's
// reach exactly: the reach must be hit and never passed.
TEST_F(AttackTest, ScatterWandersAsFarAsTheAccuracyAllows) {
    struct Case {
        uint8_t accuracy;
        int reach;
    } cases[] = {{100, 5}, {99, 1}, {98, 2}};
    for (const Case& k : cases) {
        int farthest = 0;
        for (uint32_t seed = 1; seed <= 20000; seed++) {
            SeedRandom(seed);
            uint8_t x = 39, y = 20;
            ScatterAimPoint(x, y, k.accuracy);
            farthest = std::max({farthest, std::abs(x - 39), std::abs(y - 20)});
        }
        EXPECT_EQ(farthest, k.reach) << "accuracy " << int(k.accuracy);
    }
    // At accuracy 0, starting from column 0, row 80, the point must stay within 0..80. x and y are
    // unsigned, so a step below 0 wraps far above 80 and fails the same check.
    uint8_t x = 0, y = 80;
    for (uint32_t seed = 1; seed <= 200; seed++) {
        SeedRandom(seed);
        ScatterAimPoint(x, y, 0);
        ASSERT_LE(x, 80);
        ASSERT_LE(y, 80);
    }
}

// Shooter and target stand in column 10, four rows apart, which matches the distance 4 the shot
// tests pass. The shooter has a loaded pistol, a budget of 1000 and State 11 aimed at the target.
struct ShotTest : AttackTest {
    uint8_t Shooter = 0, Target = 0;
    void SetUp() override {
        AttackTest::SetUp();
        Shooter = Person("Rook", 10, 10, "Dane");
        Target = Person("Ona", 10, 14, "Vey");
        Characters[Shooter].Equipment[RightHandSlot] = {Pistol, 6};
        Characters[Shooter].TimeBudget = 1000;
        Characters[Shooter].State = 11;
        Characters[Shooter].Target = Target;
    }
    // Counts the sound effects of one kind: 24 for pistol and M-42 shots, 26 for the laser gun in
    // the burst table.
    int ShotSounds(uint8_t effect) const { return static_cast<int>(std::count(Sounds.begin(), Sounds.end(), effect)); }
};

// A budget of 10 is too short: no sound, no box, no round or time spent, and nobody drawn into
// combat.
TEST_F(ShotTest, ShortBudgetDoesNothingAtAll) {
    LightUp();
    Characters[Shooter].TimeBudget = 10;
    CharacterRangedAttack(Shooter, RightHandSlot, Target, 4);
    EXPECT_TRUE(Sounds.empty());
    EXPECT_TRUE(Boxes.empty());
    EXPECT_FALSE(Characters[Shooter].InCombat);
    EXPECT_EQ(Characters[Shooter].TimeBudget, 10);
    EXPECT_EQ(Characters[Shooter].Equipment[RightHandSlot].Load, 6);
    EXPECT_FALSE(Characters[Target].InCombat);
}

// The first box names shooter, weapon and target, with '|' separating its three rows, and the
// second box reports the miss. The round is spent, the target turns on the shooter, and combat
// mode stays off because the target is not the player.
TEST_F(ShotTest, AnnouncedThenMissedOrHitOverTheTarget) {
    LightUp();
    Characters[Shooter].Blinded = 95;  // fires at (0, 0): a certain miss
    uint16_t before = Characters[Shooter].TimeBudget;
    CharacterRangedAttack(Shooter, RightHandSlot, Target, 4);
    ASSERT_EQ(Boxes.size(), 2u);
    EXPECT_EQ(Boxes[0], "Rook Dane|fires C-244 Pistol at|Ona Vey");
    EXPECT_EQ(Boxes[1], "M I S S||");
    EXPECT_EQ(ShotSounds(24), 1);
    EXPECT_TRUE(Characters[Shooter].InCombat);
    EXPECT_LT(Characters[Shooter].TimeBudget, before);
    EXPECT_EQ(Characters[Shooter].Equipment[RightHandSlot].Load, 5) << "the miss spent a round";
    EXPECT_TRUE(Characters[Target].InCombat) << "the target was drawn in";
    EXPECT_EQ(Characters[Target].Target, Shooter);
    EXPECT_FALSE(CombatMode);
    // Out of sight nothing is told, but the shot is fired.
    SetUp();
    // Moving the view to column 60 puts the shooter out of sight, so no boxes are shown, but the
    // sound still plays.
    ViewOriginX = 60;
    Characters[Shooter].Blinded = 95;
    CharacterRangedAttack(Shooter, RightHandSlot, Target, 4);
    EXPECT_TRUE(Boxes.empty());
    EXPECT_EQ(ShotSounds(24), 1);
    // At the player the game goes into combat mode.
    SetUp();
    // Target 0 is the player, placed where the target stood; a shot at him switches combat mode
    // on.
    PlacePlayer(10, 14);
    Characters[Shooter].Blinded = 95;
    CharacterRangedAttack(Shooter, RightHandSlot, 0, 4);
    EXPECT_TRUE(CombatMode);
}

// Every shot misses, so only the clip and the target's state can end a burst. The M-42 fires three
// shots unless its clip runs dry first. The laser gun fires three without using load. A target
// already at Stunned 95 ends the burst after one shot.
TEST_F(ShotTest, BurstsOfTheMachinePistolAndTheLaserGun) {
    struct Case {
        const char* name;
        uint8_t item, load, sound;
        uint8_t targetStunned;
        int shots;
        uint8_t loadAfter;
    } cases[] = {
        {"a pistol fires once", Pistol, 6, 24, 0, 1, 5},
        {"the M-42 fires three", MachinePistol, 6, 24, 0, 3, 3},
        {"the M-42's clip empties after the first", MachinePistol, 1, 24, 0, 1, 0},
        {"the M-42's clip empties after the second", MachinePistol, 2, 24, 0, 2, 0},
        {"the laser gun fires three", LaserGun, 0, 26, 0, 3, 0},
        {"a target already down ends it after one", LaserGun, 0, 26, 95, 1, 0},
    };
    for (const Case& k : cases) {
        SetUp();
        CharacterRecord& a = Characters[Shooter];
        a.Equipment[RightHandSlot] = {k.item, k.load};
        a.Blinded = 95;  // every shot misses: the target stands throughout
        Characters[Target].Stunned = k.targetStunned;
        CharacterRangedAttack(Shooter, RightHandSlot, Target, 4);
        EXPECT_EQ(ShotSounds(k.sound), k.shots) << k.name;
        EXPECT_EQ(a.Equipment[RightHandSlot].Load, k.loadAfter) << k.name;
    }
}

// The target stands beside the shooter, and every other neighbour cell is made unwalkable except
// (9, 11) in the first row. Speed 200 lets the target knock the weapon away. The M-42 lands on
// that free cell, or at the shooter's own cell when he is walled in, with one round spent. The
// burst stops after one shot, nobody is hurt, and the shooter either turns his State2 12 on the
// target or stays at State2 0.
TEST_F(ShotTest, AKnockedWeaponLandsBesideTheShooterAndEndsTheBurst) {
    struct Case {
        const char* name;
        bool walledIn;
    } cases[] = {{"a free cell beside him", false}, {"walled in: at his feet", true}};
    for (const Case& k : cases) {
        SetUp();
        LightUp();
        Target = Person("Ona", 11, 10, "Vey");
        CharacterRecord& a = Characters[Shooter];
        a.Target = Target;
        a.Equipment[RightHandSlot] = {MachinePistol, 6};
        Characters[Target].Speed = 200;  // always quick enough
        int freeX = 9, freeY = 11;
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++) {
                int x = 10 + dx, y = 10 + dy;
                bool keep = !k.walledIn && x == freeX && y == freeY;
                if ((dx != 0 || dy != 0) && !(x == 11 && y == 10) && !keep) WalkingMap[x][y].Walkable = false;
            }
        CharacterRangedAttack(Shooter, RightHandSlot, Target, 1);
        EXPECT_TRUE(WeaponKnockedAway) << k.name;
        EXPECT_EQ(a.Equipment[RightHandSlot].Item, NoItem) << k.name;
        ASSERT_EQ(GroundObjects.size(), 1u) << k.name;
        const ObjectRecord& o = GroundObjects[0];
        EXPECT_EQ(o.Item, MachinePistol);
        EXPECT_EQ(o.Load, 5) << "the round of the knocked shot is gone";
        EXPECT_EQ(o.X, k.walledIn ? 10 : freeX) << k.name;
        EXPECT_EQ(o.Y, k.walledIn ? 10 : freeY) << k.name;
        EXPECT_EQ(o.ShipIndex, OnTheBase);
        EXPECT_EQ(ShotSounds(24), 1) << "no second shot of the burst";
        ASSERT_EQ(Boxes.size(), 2u);
        EXPECT_EQ(Boxes[1], "Ona Vey knocks|M-42 Machine Pistol away|");
        EXPECT_EQ(Characters[Target].Health, UnhurtHealth) << "nothing hit";
        bool turned = a.State2 == 12 && a.Target2 == Target;
        EXPECT_TRUE(turned || a.State2 == 0) << k.name;
    }
}

// Seeds 1 to 40 are tried with precision 255 until one shot hits. The second box's first row must
// begin with the victim's name, and the whole box must differ from the plain "name|HitText|" form.
TEST_F(ShotTest, AHitOnAPersonIsWordedOverHim) {
    // Some seed lands a shot; each is told with the victim's name first.
    bool sawHit = false;
    for (uint32_t seed = 1; seed <= 40 && !sawHit; seed++) {
        SetUp();
        LightUp();
        Characters[Shooter].Precision = 255;
        SeedRandom(seed);
        CharacterRangedAttack(Shooter, RightHandSlot, Target, 2);
        if (HitOutcome.HitRegion == NoRegion) continue;
        sawHit = true;
        ASSERT_EQ(Boxes.size(), 2u);
        std::string line = Boxes[1].substr(0, Boxes[1].find('|'));
        EXPECT_EQ(line.rfind("Ona Vey", 0), 0u) << Boxes[1];
        EXPECT_NE(Boxes[1], "Ona Vey|" + HitOutcome.HitText + "|") << "the wording differs from the bare text";
        EXPECT_TRUE(Characters[Target].InCombat);
    }
    EXPECT_TRUE(sawHit);
}

// The fighter and the target stand side by side for the hand-to-hand tests, with a fighter budget
// of 1000.
struct BlowTest : AttackTest {
    uint8_t Fighter = 0, Target = 0;
    void SetUp() override {
        AttackTest::SetUp();
        Fighter = Person("Rook", 10, 10, "Dane");
        Target = Person("Ona", 11, 10, "Vey");
        Characters[Fighter].TimeBudget = 1000;
    }
};

// Forcing the range-4 draw to 0 gives a kick at base cost 300, and forcing it to 1 gives a punch
// at 200. With both legs at 0, a punch is chosen even on a draw of 0. The budget falls by
// ActionTime of that base, and a budget of 10 does nothing.
TEST_F(BlowTest, KicksAndPunchesBySounderLimbAndTheirCost) {
    struct Case {
        const char* name;
        uint8_t leftLeg, rightLeg;
        int kickDraw;
        uint16_t base;
    } cases[] = {
        {"a kick", 80, 40, 0, 300},
        {"a punch", 80, 40, 1, 200},
        {"no legs: a punch", 0, 0, 0, 200},
    };
    for (const Case& k : cases) {
        SetUp();
        CharacterRecord& a = Characters[Fighter];
        a.LeftLeg = k.leftLeg;
        a.RightLeg = k.rightLeg;
        uint16_t cost = ActionTime(k.base, a.Speed, Fighter);
        ForceDraws({{4, k.kickDraw}});
        CharacterMeleeAttack(Fighter, 0, Target);
        EXPECT_EQ(a.TimeBudget, 1000 - cost) << k.name;
        EXPECT_TRUE(a.InCombat) << k.name;
    }
    SetUp();
    Characters[Fighter].TimeBudget = 10;
    CharacterMeleeAttack(Fighter, 0, Target);
    EXPECT_FALSE(Characters[Fighter].InCombat) << "a short budget does nothing";
    EXPECT_EQ(Characters[Fighter].TimeBudget, 10);
}

TEST_F(BlowTest, ZonesByTheTargetsHandsAndLegs) {
    // The share of 4000 seeded blows, with the given limb, that land on one zone.
    auto share = [&](uint8_t limb, uint8_t zone) {
        int n = 0;
        for (uint32_t seed = 1; seed <= 4000; seed++) {
            SeedRandom(seed);
            if (ChooseBlowZone(Fighter, limb, Target) == zone) n++;
        }
        return n / 4000.0;
    };
    CharacterRecord& t = Characters[Target];
    // Hands: head 4 in 10, arms 4 in 10, torso 2 in 10.
    EXPECT_NEAR(share(RightHandBlow, HeadZone), 0.4, 0.04);
    EXPECT_NEAR(share(RightHandBlow, TorsoZone), 0.2, 0.04);
    EXPECT_NEAR(share(RightHandBlow, LeftArmZone), 0.2, 0.04) << "both hands empty: either arm";
    t.Equipment[LeftHandSlot] = {Knife, 0};
    EXPECT_NEAR(share(RightHandBlow, LeftArmZone), 0.3, 0.04) << "the arm that holds something";
    EXPECT_NEAR(share(RightHandBlow, RightArmZone), 0.1, 0.03);
    // Feet: the torso half the time, the weaker leg 3 in 4 of the legs' quarter.
    t.LeftLeg = 30;
    EXPECT_NEAR(share(LeftKick, TorsoZone), 0.5, 0.04);
    // 0.25 * 7 / 8 is about 0.219 of all kicks going to the weaker left leg, which is at 30.
    EXPECT_NEAR(share(LeftKick, LeftLegZone), 0.25 * 7 / 8, 0.04);
    EXPECT_NEAR(share(LeftKick, HeadZone), 0.0, 0.001);
    // A spray with doses goes for the eyes of one who still sees.
    Characters[Fighter].Equipment[RightHandSlot] = {PepperSpray, 3};
    // With doses in the spray and a target who can see, every blow goes to the head; blindness at
    // 95 takes that away.
    EXPECT_EQ(share(RightHandBlow, HeadZone), 1.0);
    t.Blinded = 95;
    EXPECT_LT(share(RightHandBlow, HeadZone), 0.5);
}

// A bare-hand blow that lands on the head sets Stunned to 10 + half the damage, capped at 100:
// starting from 10, damage 30 gives 25. Misses, blocks and hits on other regions are skipped until
// such a blow appears within 400 seeds.
TEST_F(BlowTest, AFistToTheHeadDazes) {
    bool checked = false;
    for (uint32_t seed = 1; seed <= 400 && !checked; seed++) {
        SetUp();
        Characters[Target].Stunned = 10;
        SeedRandom(seed);
        // Only blows with a bare hand that landed on the head count.
        CharacterMeleeAttack(Fighter, 0, Target);
        const std::string& text = HitOutcome.HitText;
        if (text == "MISS" || text == "BLOCKED" || HitOutcome.HitRegion != HeadRegion) continue;
        checked = true;
        int expected = std::min(10 + HitOutcome.HitDamage / 2, 100);
        EXPECT_EQ(Characters[Target].Stunned, expected);
        EXPECT_TRUE(Characters[Target].InCombat);
    }
    EXPECT_TRUE(checked);
}

// SpreadHostility: who joins the victim's side and how the victim answers.
struct SpreadTest : AttackTest {
    uint8_t Attacker = 0, Victim = 0;
    // Attacker and victim stand two columns apart on the same row.
    void SetUp() override {
        AttackTest::SetUp();
        Attacker = Person("Rook", 10, 10);
        Victim = Person("Ona", 12, 10);
    }
};

// A person joins when his GuardedCharacter is the victim's gang or the victim himself, unless his
// role is bartender or shopkeeper. Joining means State 11 aimed at the attacker, InCombat, and
// stance 5 turned to 6. An attacker in the same gang is still the one targeted and never becomes
// his own target.
TEST_F(SpreadTest, TheVictimsGroupAndGuardsJoinOnce) {
    struct Case {
        const char* name;
        const char* role;
        uint8_t guarded;  // 0: the victim's group, 1: guards the victim, 2: nobody
        bool attackerInGroup;
        bool joins;
    } cases[] = {
        {"a member of the gang", "Thug", 0, false, true},
        {"the victim's bodyguard", "Bodyguard", 1, false, true},
        {"a stranger", "Thug", 2, false, false},
        {"a bartender of the gang", "Bartender", 0, false, false},
        {"a shopkeeper guarding him", "Shopkeeper", 1, false, false},
        {"with the attacker in the gang", "Thug", 0, true, true},
    };
    for (const Case& k : cases) {
        SetUp();
        Characters[Attacker].Equipment[RightHandSlot] = {Pistol, 5};
        Characters[Victim].GuardedCharacter = FirstGangGroup;
        uint8_t m = Person(k.role, 20, 20);
        Characters[m].GuardedCharacter = k.guarded == 0 ? FirstGangGroup : k.guarded == 1 ? Victim : NoCharacter;
        Characters[m].Stance = 5;
        if (k.attackerInGroup) Characters[Attacker].GuardedCharacter = FirstGangGroup;
        SpreadHostility(Attacker, Victim);
        const CharacterRecord& c = Characters[m];
        EXPECT_EQ(c.State == 11 && c.Target == Attacker && c.InCombat, k.joins) << k.name;
        EXPECT_EQ(c.Stance, k.joins ? 6 : 5) << k.name;
        EXPECT_NE(Characters[Attacker].Target, Attacker) << k.name << ": the attacker never turns on himself";
        EXPECT_FALSE(Characters[Attacker].InCombat && Characters[Attacker].State == 11) << k.name;
    }
    // Once the victim is in the fight, his side is not called again.
    SetUp();
    // A victim already InCombat keeps his side out of it: the late gang member stays at State 0.
    Characters[Victim].GuardedCharacter = FirstGangGroup;
    Characters[Victim].InCombat = true;
    uint8_t late = Person("Thug", 20, 20);
    Characters[late].GuardedCharacter = FirstGangGroup;
    SpreadHostility(Attacker, Victim);
    EXPECT_EQ(Characters[late].State, 0);
}

// The victim always targets the attacker and enters combat. An unarmed victim facing a gun, with
// the flight draw forced, takes State 13. A police officer answers a gun with 11 and fists with
// 12. A captive attacked by the player takes 13.
TEST_F(SpreadTest, TheVictimsOwnAnswer) {
    struct Case {
        const char* name;
        const char* role;
        bool attackerArmed, victimArmed, captive;
        int roll;      // the 1-in-10 or 1-in-5 flight draw, -1 none forced
        uint8_t state;
    } cases[] = {
        {"an unarmed victim of a gunman flees", "Clerk", true, false, false, 1, 13},
        {"a police officer faces a gunman at range", "Police Officer", true, true, false, -1, 11},
        {"a police officer faces fists hand to hand", "Police Officer", false, true, false, -1, 12},
        {"a captive runs from the player", "Clerk", false, false, true, -1, 13},
    };
    for (const Case& k : cases) {
        SetUp();
        uint8_t attacker = k.captive ? 0 : Attacker;
        if (k.attackerArmed) Characters[attacker].Equipment[RightHandSlot] = {Pistol, 5};
        CharacterRecord& v = Characters[Victim];
        v.FirstName = k.role;
        if (k.victimArmed) v.Equipment[LeftHandSlot] = {Knife, 0};
        if (k.captive) v.Stance = CaptiveStance;
        if (k.roll >= 0) ForceDraws({{2, -1}, {10, k.roll}});
        SpreadHostility(attacker, Victim);
        EXPECT_EQ(v.State, k.state) << k.name;
        EXPECT_EQ(v.Target, attacker) << k.name;
        EXPECT_TRUE(v.InCombat) << k.name;
    }
    // An unarmed victim of an unarmed attacker fights back four times in five.
    int fights = 0;
    for (uint32_t seed = 1; seed <= 2000; seed++) {
        SetUp();
        SeedRandom(seed);
        SpreadHostility(Attacker, Victim);
        if (Characters[Victim].State != 13) fights++;
    }
    EXPECT_NEAR(fights / 2000.0, 0.8, 0.04);
}

// A victim who belongs to a passenger job fails that mission when the player attacks him. On the
// casino ship, attacking a croupier bans the player for 90 days; the guard's and the croupier's
// states are only checked against small sets of values.
TEST_F(SpreadTest, PassengerMissionsFailAndTheCasinoBans) {
    PlayerMissions.Fill(PlayerMissionRecord{});
    PlayerMissions[3].Kind = PassengerJobKind;
    Characters[Victim].MissionSlot = 3;
    SpreadHostility(0, Victim);
    EXPECT_TRUE(PlayerMissions[3].Failed);
    PlayerMissions.Fill(PlayerMissionRecord{});

    SetUp();
    OnBase = false;
    PlayerOnFoot = true;
    WalkedShip = 1;
    WalkedShipIsFighter = false;
    CurrentSystem = CasinoSystem;
    CasinoShipAfloat = true;
    CasinoBanDays = 0;
    PlacePlayer(20, 20);
    Characters[Victim].FirstName = "Croupier";
    uint8_t guard = Person("Casino Guard", 30, 30);
    SpreadHostility(0, Victim);
    EXPECT_EQ(CasinoBanDays, 90);
    EXPECT_TRUE(Characters[guard].State == 22 || Characters[guard].State == 0);
    EXPECT_TRUE(Characters[Victim].State == 21 || Characters[Victim].State == 22 || Characters[Victim].State == 13);
    // The ban and the on-foot scene are set back by hand at the end of the test.
    CasinoBanDays = 0;
    PlayerOnFoot = false;
    WalkedShip = 0;
}

// When nobody attacks him, DropTarget sets State 0 and keeps State2. Anyone who targets him,
// through State and Target or through State2 and Target2, becomes his new Target with State 11 or
// 12. A police officer picks 11 against a gun and 12 against fists.
TEST_F(SpreadTest, DropTargetTurnsToTheNextAttackerOrIdles) {
    CharacterRecord& c = Characters[Victim];
    c.State = 11;
    c.State2 = 15;
    DropTarget(Victim);
    EXPECT_EQ(c.State, 0);
    EXPECT_EQ(c.State2, 15) << "the errand stays";
    struct Case {
        const char* name;
        bool bySecond;
        const char* role;
        bool gun;
        uint8_t expected;  // 0: 11 or 12
    } cases[] = {
        {"attacked in the main state", false, "Clerk", false, 0},
        {"attacked through an errand", true, "Clerk", false, 0},
        {"a police officer against a gun", false, "Police Officer", true, 11},
        {"a police officer against fists", false, "Police Officer", false, 12},
    };
    for (const Case& k : cases) {
        SetUp();
        Characters[Victim].FirstName = k.role;
        uint8_t other = Person("Thug", 20, 20);
        CharacterRecord& o = Characters[other];
        if (k.gun) o.Equipment[RightHandSlot] = {Pistol, 5};
        if (k.bySecond) {
            o.State2 = 22;
            o.Target2 = Victim;
        } else {
            o.State = 12;
            o.Target = Victim;
        }
        DropTarget(Victim);
        const CharacterRecord& v = Characters[Victim];
        EXPECT_EQ(v.Target, other) << k.name;
        if (k.expected == 0) {
            EXPECT_TRUE(v.State == 11 || v.State == 12) << k.name;
        } else {
            EXPECT_EQ(v.State, k.expected) << k.name;
        }
    }
}

}  // namespace
