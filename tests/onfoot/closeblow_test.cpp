// Close blows: whether they land and get through, their wording, ranges, the stun
// rod and the spray, armour, and the player's blow from first to last step.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "onfoot/bodyhit.h"
#include "onfoot/closeblow.h"
#include "onfoot/combat.h"
#include "onfoot/groundobjects.h"
#include "onfoot/charactermessage.h"
#include "onfoot/lines.h"
#include "onfoot/resultboxes.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/runstate.h"
#include "seedfinder.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/starmap.h"

namespace {

using Draws = std::vector<std::pair<int, int>>;

// A value of -1 takes whatever comes: a test that passes on any draw.
void ForceDraws(const Draws& draws) {
    // Each pair is a range passed to Random and the value wanted from it, in call order. Random is
    // called for every pair, so a -1 entry still uses up its place and the draws after it keep
    // their positions. SeedForDraws is handed this check, and a seed of 0 fails the assertion.
    uint32_t seed = SeedForDraws([&] {
        for (const auto& [n, value] : draws)
            if (Random(n) != value && value >= 0) return false;
        return true;
    });
    ASSERT_NE(seed, 0u);
}

// Filled by CountWait, which SetUp installs as ResultBoxWait, so each result box's frames and
// milliseconds are kept and no real wait happens through the hook.
std::vector<std::pair<uint16_t, uint16_t>> Waits;
void CountWait(uint16_t frames, uint16_t ms) { Waits.emplace_back(frames, ms); }
// Effect numbers heard through SoundTraceHook, in order. The second argument is dropped, and the
// tests compare only the count and the numbers, such as 21 for a bare punch, 31 for a knife and 27
// for a kick.
std::vector<uint8_t> Sounds;
void HearSound(uint8_t effect, uint8_t) { Sounds.push_back(effect); }

// Character 0 is the player and the attacker whose limbs and proficiencies the blow code reads;
// Fighter and Victim are allocated after it. Tests that loop over cases call SetUp again for each
// case, so no case sees another's records.
struct CloseBlowTest : ::testing::Test {
    uint8_t Fighter = 0, Victim = 0;
    void SetUp() override {
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        Fighter = AllocCharacter();
        Victim = AllocCharacter();
        PlayerProficiencies.Fill(0);
        // These two levels fix the player's ranges in the damage cases: Unarmed 300 gives a punch
        // of 7..15, and Armed 600 gives a knife of 30..45.
        PlayerProficiencies[UnarmedFighting] = 300;
        PlayerProficiencies[ArmedFighting] = 600;
        PlayerWounds.Fill(WoundRecord{});
        CarriedWeight = 50000;
        // HitOutcome is the shared record every resolved blow fills. It is cleared here so that a
        // miss's empty region and text are not mixed up with an earlier test's.
        HitOutcome = HitOutcomeRecord{};
        Waits.clear();
        Sounds.clear();
        ResultBoxWait = CountWait;
        SoundTraceHook = HearSound;
        TimeUsed = 0;
        PlayerOnFoot = false;
    }
    // Puts the wait hook back to WaitFrames, removes the sound trace and clears the shared
    // records, so the globals this fixture changed do not reach later suites.
    void TearDown() override {
        CarriedWeight = 0;
        ResultBoxWait = WaitFrames;
        SoundTraceHook = nullptr;
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        PlayerProficiencies.Fill(0);
        PlayerWounds.Fill(WoundRecord{});
        TimeUsed = 0;
    }
    // The blow constants double as equipment slots here: Hold(0, RightHandBlow, Knife) puts the
    // knife in the slot the right-hand blow strikes with. load is the item's rounds or doses, 0 by
    // default.
    static void Hold(uint8_t i, uint8_t slot, uint8_t item, uint8_t load = 0) {
        Characters[i].Equipment[slot] = EquipRecord{item, load};
    }
};

// CleanBlowChance takes no attacker. The wounded-arm case below changes Characters[0], so the
// player is the one striking.
TEST_F(CloseBlowTest, CleanBlowChanceByModifierAndHelplessness) {
    CharacterRecord& v = Characters[Victim];
    struct Case {
        const char* name;
        uint8_t slot, zone, captive, stunned;
        uint8_t chance;
    } cases[] = {
        {"left hand at the left arm: 70 and 70", LeftHandBlow, LeftArmZone, 0, 0, 48},
        {"left hand at the head: 45 and 45", LeftHandBlow, HeadZone, 0, 0, 20},
        {"right hand at the torso: 60 and 60", RightHandBlow, TorsoZone, 0, 0, 36},
        {"left kick at the head: 15 and 15", LeftKick, HeadZone, 0, 0, 2},
        {"right kick at the left leg: 20 and 20", RightKick, LeftLegZone, 0, 0, 4},
        {"a captive", LeftKick, HeadZone, 1, 0, 100},
        {"stunned 95", RightHandBlow, LeftLegZone, 0, 95, 100},
    };
    // Each name gives the victim's two values after the blow's modifier, and the chance follows
    // their product as percentages, never above it: 45 and 45 give 20 (0.2025), and 15 and 15 give
    // 2. A captive stance or a stun of 95 makes the blow certain, whatever the slot and zone.
    for (const Case& k : cases) {
        // The victim is rebuilt for each case, so a captive stance or a stun does not carry into
        // the next case.
        v = CharacterRecord{};
        v.Speed = v.Strength = 50;
        if (k.captive) v.Stance = CaptiveStance;
        v.Stunned = k.stunned;
        EXPECT_EQ(CleanBlowChance(k.slot, Victim, k.zone), k.chance) << k.name;
    }
    // A weak defender: each value is capped at 100.
    v = CharacterRecord{};
    // With 0 for both, the modified values go over 100 and are capped, so the chance is 100 x 100
    // percent.
    v.Speed = v.Strength = 0;
    EXPECT_EQ(CleanBlowChance(LeftHandBlow, Victim, TorsoZone), 100);
    // A wounded arm strikes worse: 60 less.
    Characters[0].LeftArm = 40;
    // The same values as the first case, 70 and 70 at the left arm, but the player's left arm at
    // 40 takes 60 off each: 10 and 10 multiply to 1.
    v.Speed = v.Strength = 50;
    EXPECT_EQ(CleanBlowChance(LeftHandBlow, Victim, LeftArmZone), 1) << "10 and 10";
}

TEST_F(CloseBlowTest, ATestValueOf65LandsOnDrawsUpTo65) {
    CharacterRecord& v = Characters[Victim];
    v.Speed = 45;  // 10 - 45 + 100
    v.Strength = 0;
    // Strength 0 puts the block value above 100, so whatever the second draw is, it passes, and
    // only the landing draw decides.
    ForceDraws({{100, 65}});
    ResolveCloseBlow(0, RightHandBlow, Victim, TorsoZone);
    EXPECT_NE(HitOutcome.HitText, "MISS");
    ForceDraws({{100, 66}});
    ResolveCloseBlow(0, RightHandBlow, Victim, TorsoZone);
    EXPECT_EQ(HitOutcome.HitText, "MISS");
    // A miss records no region, so HitRegion stays 0.
    EXPECT_EQ(HitOutcome.HitRegion, 0);
    v.Strength = 45;
    // Strength 45 makes the block value 65 as well. The landing draw of 0 passes, and the second
    // draw of 66 fails the block test.
    ForceDraws({{100, 0}, {100, 66}});
    ResolveCloseBlow(0, RightHandBlow, Victim, TorsoZone);
    EXPECT_EQ(HitOutcome.HitText, "BLOCKED");
    // Helpless, nothing misses or is blocked.
    v.Stunned = 95;
    // Values of 250 would make both tests fail on draws of 99 for a defender who was not helpless.
    v.Speed = v.Strength = 250;
    ForceDraws({{100, 99}, {100, 99}});
    ResolveCloseBlow(0, RightHandBlow, Victim, TorsoZone);
    EXPECT_NE(HitOutcome.HitText, "MISS");
    EXPECT_NE(HitOutcome.HitText, "BLOCKED");
}

// Landing and block draws of 0 always pass for these defenders.
TEST_F(CloseBlowTest, WordingByItemAndWhoIsInvolved) {
    // Each case lists its wording draws, which follow the landing and block draws. A knife at the
    // head uses two, a blow between two others or on the player needs none, and the player's
    // wording drops the left or right of a limb.
    struct Case {
        const char* name;
        uint8_t attacker, defender, slot, item, zone;
        Draws draws;  // after the two tests
        const char* text;
        bool cut;
    } cases[] = {
        {"a punch", 0, 2, RightHandBlow, 0, TorsoZone, {{2, 0}}, "punched in the gut", false},
        {"a kick at the head", 0, 2, LeftKick, 0, HeadZone, {{2, 1}}, "kicked in the head", false},
        {"a knife's stab", 0, 2, RightHandBlow, Knife, HeadZone, {{2, 0}, {2, 0}}, "stabbed in the face", true},
        {"a sword's cut at an arm", 0, 2, RightHandBlow, 105, LeftArmZone, {{2, 1}}, "cut in the arm", true},
        {"an axe at a leg between others", 1, 2, RightHandBlow, 106, RightLegZone, {}, "chopped in the right leg",
         true},
        {"a stun rod", 0, 2, RightHandBlow, StunRod, TorsoZone, {{2, 1}}, "zapped in the torso", false},
        {"a pipe between others", 1, 2, LeftHandBlow, 109, LeftLegZone, {}, "hit on the left leg", false},
        {"a pistol on the player's arm", 1, 0, LeftHandBlow, Pistol, RightArmZone, {}, "hit on the arm", false},
        {"a kick at the player's leg", 1, 0, LeftKick, 0, LeftLegZone, {}, "kicked on the leg", false},
    };
    for (const Case& k : cases) {
        SetUp();
        // Defender at 0 and attacker at 100 let the landing and block draws of 0 pass both tests.
        Characters[k.defender].Speed = Characters[k.defender].Strength = 0;
        Characters[k.attacker].Speed = Characters[k.attacker].Strength = 100;
        // Blow numbers above 8 have no slot of their own; for those, the attacker's slot 7 gets an
        // empty record instead.
        Characters[k.attacker].Equipment[k.slot <= 8 ? k.slot : 7] = EquipRecord{k.slot <= 8 ? k.item : uint8_t(0), 0};
        // The landing and block draws come first, then the case's own.
        Draws draws{{100, 0}, {100, 0}};
        draws.insert(draws.end(), k.draws.begin(), k.draws.end());
        ForceDraws(draws);
        ResolveCloseBlow(k.attacker, k.slot, k.defender, k.zone);
        EXPECT_EQ(HitOutcome.HitText, k.text) << k.name;
        EXPECT_EQ(HitOutcome.CloseAttackCut, k.cut) << k.name;
        EXPECT_EQ(HitOutcome.HitRegion, RegionOfZone(k.zone)) << k.name;
    }
}

TEST_F(CloseBlowTest, DamageRangesOfThePlayerAndOthers) {
    struct Case {
        const char* name;
        uint8_t attacker, slot, item, strength;
        int span;  // the range's width, which the damage draw runs over
        uint8_t lowest;
    } cases[] = {
        {"the player's punch, Unarmed Fighting 300: 7..15", 0, RightHandBlow, 0, 0, 8, 8},
        {"the player's kick: 17..25", 0, RightKick, 0, 0, 8, 18},
        {"the player's knife, Armed Fighting 600: 30..45", 0, RightHandBlow, Knife, 0, 15, 31},
        {"the player's pistol as a club: 3..8", 0, RightHandBlow, Pistol, 0, 5, 4},
        {"a fighter of 50 punching: 5..10", 1, RightHandBlow, 0, 50, 5, 6},
        {"a fighter of 50 kicking: 5..20", 1, LeftKick, 0, 50, 15, 6},
        {"a fighter of 20 punching: 2..4", 1, RightHandBlow, 0, 20, 2, 3},
        {"a fighter of 0 kicking: 0..10", 1, LeftKick, 0, 0, 10, 1},
        {"a fighter of 90 with a knife: 65..80", 1, RightHandBlow, Knife, 90, 15, 66},
        {"a fighter of 70 with a pistol as a club: 7..16", 1, RightHandBlow, Pistol, 70, 9, 8},
        {"a fighter of 70 with a wrench, a weapon: 30..45", 1, RightHandBlow, 108, 70, 15, 31},
    };
    for (const Case& k : cases) {
        SetUp();
        CharacterRecord& v = Characters[Victim];
        v.Speed = v.Strength = 0;
        Characters[k.attacker].Speed = 100;
        Characters[k.attacker].Strength = k.strength;
        if (k.slot <= 8) Hold(k.attacker, k.slot, k.item);
        // Only the knife adds a wording draw here; the wrench (108) and the pistol take the same
        // number of draws as bare hands.
        bool blade = k.item == Knife;
        // In call order the draws are: landing, block, the knife's extra draw, the wording draw,
        // then the damage draw over span. Damage is lowest plus that draw, so the player's punch
        // of 7..15 gives 8 on a draw of 0 and 8 + 7 = 15 on a draw of 7.
        Draws draws{{100, 0}, {100, 0}};
        if (blade) draws.push_back({2, 0});
        draws.push_back({2, 0});
        // max keeps the range at 1 or more should a span be 0.
        draws.push_back({std::max(k.span, 1), 0});
        ForceDraws(draws);
        ResolveCloseBlow(k.attacker, k.slot, Victim, TorsoZone);
        EXPECT_EQ(HitOutcome.HitDamage, k.lowest) << k.name;
        // The same sequence again, with the damage draw moved to its top value, span - 1.
        draws.back().second = k.span - 1;
        ForceDraws(draws);
        ResolveCloseBlow(k.attacker, k.slot, Victim, TorsoZone);
        EXPECT_EQ(HitOutcome.HitDamage, k.lowest + k.span - 1) << k.name << ": the highest";
    }
}

TEST_F(CloseBlowTest, StunRodAndPepperSpray) {
    CharacterRecord& v = Characters[Victim];
    v.Speed = v.Strength = 0;
    v.Equipment[HeadSlot] = EquipRecord{PlasteelHelmet, 80};
    Hold(0, RightHandBlow, StunRod);
    // Landing and block are taken as they come, since a defender at 0 passes neither test. A
    // wording draw follows, then the stun draw over 35 and the damage draw over 4. The stun is 15
    // plus the draw, times 1.5 at the head, and the damage draw of 3 gives 4.
    ForceDraws({{100, -1}, {100, -1}, {2, 0}, {35, 1}, {4, 3}});
    ResolveCloseBlow(0, RightHandBlow, Victim, HeadZone);
    EXPECT_EQ(v.Stunned, 24) << "(15 + 1) x 1.5";
    EXPECT_EQ(HitOutcome.HitDamage, 4);
    EXPECT_EQ(v.Equipment[HeadSlot].Load, 80) << "a helmet takes nothing of a stun rod";
    v.Stunned = 80;
    // A leg has no factor: 15 + 34 = 49 is added to 80 and capped at 100. No damage draw is
    // forced.
    ForceDraws({{100, -1}, {100, -1}, {35, 34}});
    ResolveCloseBlow(0, RightHandBlow, Victim, LeftLegZone);
    EXPECT_EQ(v.Stunned, 100) << "49 more, capped";
    // The spray: a dose for every blow while the defender can still see, a miss too.
    v = CharacterRecord{};
    // The fresh record cleared the stun, so this blow can miss: Speed 250 against a draw of 99.
    v.Speed = 250;
    Hold(0, RightHandBlow, PepperSpray, 5);
    ForceDraws({{100, 99}});
    ResolveCloseBlow(0, RightHandBlow, Victim, HeadZone);
    EXPECT_EQ(HitOutcome.HitText, "MISS");
    EXPECT_EQ(Characters[0].Equipment[RightHandBlow].Load, 4) << "a dose on a miss";
    v.Speed = v.Strength = 0;
    v.Blinded = 10;
    // The blind value grows by 15 plus the draw over 35: 10 + 15 + 20 = 45.
    ForceDraws({{100, -1}, {100, -1}, {2, 0}, {35, 20}});
    ResolveCloseBlow(0, RightHandBlow, Victim, HeadZone);
    EXPECT_EQ(HitOutcome.HitText, "sprayed in the face");
    EXPECT_EQ(v.Blinded, 45);
    EXPECT_EQ(Characters[0].Equipment[RightHandBlow].Load, 3);
    v.Blinded = 95;
    // No draws are forced here, because the defender's values of 0 make the blow land on any draw.
    ResolveCloseBlow(0, RightHandBlow, Victim, TorsoZone);
    EXPECT_EQ(HitOutcome.HitText.substr(0, 4), "hit ") << "a blind man is only hit with the can";
    EXPECT_EQ(Characters[0].Equipment[RightHandBlow].Load, 3) << "and no dose is spent";
    // A can with no doses left strikes as a plain object, even with the blind value back at 0.
    Hold(0, RightHandBlow, PepperSpray, 0);
    v.Blinded = 0;
    ResolveCloseBlow(0, RightHandBlow, Victim, TorsoZone);
    EXPECT_EQ(HitOutcome.HitText.substr(0, 4), "hit ") << "an empty can";
    EXPECT_EQ(Characters[0].Equipment[RightHandBlow].Load, 0);
}

TEST_F(CloseBlowTest, AWholeHelmetStopsACutAndArmourWears) {
    // A knife at the player's head: a cut of 31..45 draws the blow point.
    struct Case {
        uint8_t condition;
        bool cutAfter;
    } cases[] = {{99, true}, {100, false}};
    for (const Case& k : cases) {
        SetUp();
        CharacterRecord& p = Characters[0];
        p.Equipment[HeadSlot] = EquipRecord{PlasteelHelmet, k.condition};
        p.Strength = 0;  // the player blocks nothing
        Characters[Fighter].Speed = 250;
        Hold(Fighter, RightHandBlow, Knife);
        // Landing, block, the knife's two wording draws, the damage draw at its lowest, then the
        // draws over 3 and 5, after which the blow point is 39,12 on the head.
        ForceDraws({{100, -1}, {100, -1}, {2, 0}, {2, 0}, {15, 0}, {3, 1}, {5, 2}});
        ResolveCloseBlow(Fighter, RightHandBlow, 0, HeadZone);
        // The helmet's condition decides the cut: at 99 the cut still gets through, and at 100 it
        // is stopped.
        EXPECT_EQ(HitOutcome.CloseAttackCut, k.cutAfter) << int(k.condition);
        EXPECT_EQ(HitOutcome.BlowPointX, 39);
        EXPECT_EQ(HitOutcome.BlowPointY, 12);
        EXPECT_EQ(HitOutcome.HitText, "Plasteel Helmet hit") << "the player's helmet: the short form";
        EXPECT_LE(HitOutcome.HitDamage, 1) << "26, nearly all absorbed";
        // Each condition loses the same 26.
        EXPECT_EQ(p.Equipment[HeadSlot].Load, k.condition - 26);
    }
    // A vest on a torso blow between others: the long form and the Titanium's wear.
    SetUp();
    CharacterRecord& v = Characters[Victim];
    v.Speed = v.Strength = 0;
    v.Equipment[BodySlot] = EquipRecord{TitaniumVest, 50};
    Characters[Fighter].Speed = Characters[Fighter].Strength = 50;
    // A fighter of 50 punches for 6..10, as in the damage cases. The draw of 4 over 5 gives 10,
    // the vest halves it to 5, and the wear of 7 takes its load from 50 to 43.
    ForceDraws({{100, -1}, {100, -1}, {2, 0}, {5, 4}});
    ResolveCloseBlow(Fighter, RightHandBlow, Victim, TorsoZone);
    EXPECT_EQ(HitOutcome.HitText, "Titanium Vest is hit");
    EXPECT_EQ(HitOutcome.HitMessageKind, ArmourHitKind);
    EXPECT_EQ(HitOutcome.HitDamage, 5) << "10, half absorbed";
    EXPECT_EQ(v.Equipment[BodySlot].Load, 43) << "wear trunc(0.75 x 10)";
}

// A leg blow's point falls in the leg's own columns, off the vest's rim; a point
// left on the rim by an earlier hit shelters nobody.
TEST_F(CloseBlowTest, LegBlowsNeverMeetTheRimOfAnotherHit) {
    // Cells on the vest's rim and just off it, checked directly.
    EXPECT_TRUE(IsOnArmourRim(38, 31));
    EXPECT_TRUE(IsOnArmourRim(43, 30));
    EXPECT_FALSE(IsOnArmourRim(37, 31));
    EXPECT_FALSE(IsOnArmourRim(41, 34));
    CharacterRecord& p = Characters[0];
    p.Equipment[BodySlot] = EquipRecord{AramidVest, 50};
    p.Strength = 0;
    Characters[Fighter].Speed = 250;
    Hold(Fighter, RightHandBlow, Knife);
    // After the damage draw over 15, the draws over 3 and 16 leave the point at 41,31. The cut
    // stands, and the vest takes nothing.
    ForceDraws({{100, -1}, {100, -1}, {2, 0}, {15, 0}, {3, 0}, {16, 0}});
    ResolveCloseBlow(Fighter, RightHandBlow, 0, RightLegZone);
    EXPECT_EQ(HitOutcome.BlowPointX, 41);
    EXPECT_EQ(HitOutcome.BlowPointY, 31);
    EXPECT_TRUE(HitOutcome.CloseAttackCut);
    EXPECT_EQ(p.Equipment[BodySlot].Load, 50) << "the vest takes nothing of a leg blow";
    // A point on the rim is planted by hand before a blow between two others, which draws no point
    // of its own.
    HitOutcome.BlowPointX = 38;
    HitOutcome.BlowPointY = 30;
    CharacterRecord& v = Characters[Victim];
    v.Speed = v.Strength = 0;
    v.Equipment[BodySlot] = EquipRecord{AramidVest, 50};
    // Only four draws: no blow point is drawn when the defender is not the player.
    ForceDraws({{100, -1}, {100, -1}, {2, 0}, {15, 0}});
    ResolveCloseBlow(Fighter, RightHandBlow, Victim, LeftLegZone);
    EXPECT_TRUE(HitOutcome.CloseAttackCut);
    EXPECT_EQ(HitOutcome.BlowPointX, 38) << "the point is only drawn for the player's wounds";
}

// Same set-up. These tests go through StrikeCloseBlow, the player's blow, which also plays its
// sound, spends time and trains the skill.
struct StrikeTest : CloseBlowTest {};

TEST_F(StrikeTest, APunchAtTheHeadStunsTrainsAndCostsTime) {
    CharacterRecord& v = Characters[Victim];
    v.Speed = v.Strength = 0;
    v.Stunned = 30;
    // Punch 7..15: the draw of 7 gives 15... forced to 20 by a higher skill: V = 13 + 2.
    PlayerProficiencies[UnarmedFighting] = 600;  // V 10: 12..20
    // Landing, block and a wording draw, then the damage draw of 7 over 8: the top of 12..20, so
    // 20.
    ForceDraws({{100, 0}, {100, 0}, {2, 0}, {8, 7}});
    ASSERT_TRUE(StrikeCloseBlow(Victim, RightHandBlow, HeadZone));
    EXPECT_EQ(v.Stunned, 70) << "30 + 2 x 20";
    EXPECT_EQ(v.Head, 100 - 25) << "a head blow counts a quarter more";
    EXPECT_EQ(v.Health, UnhurtHealth - 25);
    EXPECT_EQ(TimeUsed, ActionTime(200, Characters[0].Speed, 0));
    // Training is 25 scaled down by the skill: 1 - 0.9 x 600 / 3000 = 0.82, and 0.82 x 25 = 20.5,
    // truncated to 20.
    EXPECT_EQ(PlayerProficiencies[UnarmedFighting], 600 + int((1 - 0.9 * 600 / 3000) * 25));
    ASSERT_EQ(Sounds.size(), 1u);
    EXPECT_EQ(Sounds[0], 21);
    // A second punch brings the stun to 100 and no higher.
    v.Stunned = 70;
    // Again 20 damage, so 70 + 40 is cut to 100.
    ForceDraws({{100, 0}, {100, 0}, {2, 0}, {8, 7}});
    StrikeCloseBlow(Victim, RightHandBlow, HeadZone);
    EXPECT_EQ(v.Stunned, 100);
}

TEST_F(StrikeTest, SoundsTimesAndTraining) {
    struct Case {
        const char* name;
        uint8_t action, item;
        uint8_t sound;
        uint16_t base;
        uint8_t skill;
    } cases[] = {
        {"a kick", LeftKick, 0, 27, 300, UnarmedFighting},
        {"a knife", RightHandBlow, Knife, 31, 300, ArmedFighting},
        {"a vibroblade", LeftHandBlow, 103, 31, 400, ArmedFighting},
        {"a stun rod", RightHandBlow, StunRod, 32, 250, ArmedFighting},
        {"a spray", RightHandBlow, PepperSpray, 33, 400, ArmedFighting},
        {"a wrench", RightHandBlow, 108, 21, 250, ArmedFighting},
        {"a pistol as a club", RightHandBlow, Pistol, 21, 200, UnarmedFighting},
    };
    for (const Case& k : cases) {
        SetUp();
        Characters[Victim].Speed = Characters[Victim].Strength = 0;
        // Kicks have no slot and hold nothing. Every held item gets a load of 5, so the spray has
        // doses to use.
        if (k.action <= 8) Hold(0, k.action, k.item, 5);
        int16_t before = PlayerProficiencies[k.skill];
        StrikeCloseBlow(Victim, k.action, TorsoZone);
        ASSERT_EQ(Sounds.size(), 1u) << k.name;
        EXPECT_EQ(Sounds[0], k.sound) << k.name;
        // Time is the action's base cost through ActionTime with the player's Speed. Each landed
        // blow adds to the skill named in the case: the pistol swung as a club trains Unarmed
        // Fighting, and the wrench trains Armed Fighting.
        EXPECT_EQ(TimeUsed, ActionTime(k.base, Characters[0].Speed, 0)) << k.name;
        EXPECT_GT(PlayerProficiencies[k.skill], before) << k.name;
    }
    // A miss is silent, still costs its time and still trains by at least 1.
    SetUp();
    // Speed 250 and a draw of 99 miss, as in the landing test.
    Characters[Victim].Speed = 250;
    PlayerProficiencies[UnarmedFighting] = 3000;
    ForceDraws({{100, 99}});
    StrikeCloseBlow(Victim, RightHandBlow, TorsoZone);
    EXPECT_TRUE(Sounds.empty());
    EXPECT_EQ(TimeUsed, ActionTime(200, Characters[0].Speed, 0));
    EXPECT_EQ(PlayerProficiencies[UnarmedFighting], 3000) << "at most 3000";
    PlayerProficiencies[UnarmedFighting] = 2999;
    ForceDraws({{100, 99}});
    StrikeCloseBlow(Victim, RightHandBlow, TorsoZone);
    EXPECT_EQ(PlayerProficiencies[UnarmedFighting], 3000) << "a miss still teaches a point";
}

TEST_F(StrikeTest, APoliceOfficerReportsTheAssaultOnTheBase) {
    struct Case {
        const char* name;
        const char* firstName;
        bool hostile, aboard;
        uint8_t weapon;
        uint8_t banDays;  // more than 0 when the base learned of it
    } cases[] = {
        {"a police officer", "Police Officer", false, false, 0, 1},
        {"an armed blow at one", "Police Officer", false, false, Knife, 1},
        {"a hostile officer", "Police Officer", true, false, 0, 0},
        {"no witness", "Dockhand", false, false, 0, 0},
        {"aboard a ship", "Police Officer", false, true, 0, 0},
    };
    // A base whose ban an assault (kind 4) and an armed one (5) lengthen: their
    // days are drawn, so each is tried ten times.
    auto banned = [](uint8_t kind) {
        // Days are drawn, so a kind counts for this base only when up to ten calls of AddBanDays
        // leave some ban.
        for (int n = 0; n < 10 && BannedFromBase[CurrentBase] == 0; n++) AddBanDays(kind);
        return BannedFromBase[CurrentBase] > 0;
    };
    // Searches bases 1 to 45 for the first where both an assault and an armed assault lead to a
    // ban; the table is cleared between the two checks.
    uint8_t base = 1;
    for (; base < 46; base++) {
        CurrentBase = base;
        BannedFromBase.Fill(0);
        bool assault = banned(4);
        BannedFromBase.Fill(0);
        if (assault && banned(5)) break;
    }
    // Each case strikes ten times at a fresh, present victim with values of 0, so every blow lands
    // and a drawn ban gets ten chances.
    for (const Case& k : cases) {
        SetUp();
        CharacterRecord& v = Characters[Victim];
        v.FirstName = k.firstName;
        v.Hostile = k.hostile;
        // PlayerOnFoot set to true marks the player as aboard a ship, where the case expects no
        // ban.
        PlayerOnFoot = k.aboard;
        if (k.weapon) Hold(0, RightHandBlow, k.weapon);
        CurrentBase = base;
        BannedFromBase.Fill(0);
        for (int n = 0; n < 10; n++) {
            v = CharacterRecord{};
            v.Present = true;
            v.FirstName = k.firstName;
            v.Speed = v.Strength = 0;
            v.Hostile = k.hostile;
            StrikeCloseBlow(Victim, RightHandBlow, TorsoZone);
        }
        // Only a police officer who is not hostile and is struck on the base leads to a ban, armed
        // or not.
        EXPECT_EQ(BannedFromBase[base] > 0, k.banDays > 0) << k.name << " on base " << int(base);
    }
    PlayerOnFoot = false;
    BannedFromBase.Fill(0);
}

TEST_F(StrikeTest, EachLimbStrikesWithItsSound) {
    struct Case {
        const char* name;
        uint8_t action;
        uint8_t sound;
    } cases[] = {
        {"the empty right hand", RightHandBlow, 21},
        {"the knife in the left hand", LeftHandBlow, 31},
        {"a kick", RightKick, 27},
    };
    for (const Case& k : cases) {
        SetUp();
        Characters[Victim].Speed = Characters[Victim].Strength = 0;
        // The left hand holds the knife in every case, so the right-hand blow is bare and the kick
        // ignores the knife; each sound follows what the limb strikes with.
        Hold(0, LeftHandBlow, Knife);
        // The victim's values of 0 make each blow land, and StrikeCloseBlow reports true for each.
        EXPECT_TRUE(StrikeCloseBlow(Victim, k.action, TorsoZone)) << k.name;
        ASSERT_EQ(Sounds.size(), 1u) << k.name;
        EXPECT_EQ(Sounds[0], k.sound) << k.name;
    }
}

TEST_F(StrikeTest, AStunnedPatronAtHealth1FallsToTheBlow) {
    CharacterRecord& v = Characters[Victim];
    v.Stunned = 95;
    v.Health = 1;
    v.Affiliation = 9;
    CharacterKills.Fill(0);
    // No draws are forced: the stun of 95 makes the blow land, and the punch's damage of 8 or more
    // takes health 1 down to 0. That marks the victim dead and counts one kill for affiliation 9.
    StrikeCloseBlow(Victim, RightHandBlow, TorsoZone);
    EXPECT_EQ(v.Health, 0);
    EXPECT_TRUE(v.Dead);
    EXPECT_EQ(CharacterKills[9], 1);
    CharacterKills.Fill(0);
}

}  // namespace
