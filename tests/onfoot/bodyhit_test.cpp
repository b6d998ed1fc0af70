// Shots landing on the body figure: every zone's text, region, bonus, bleeding and
// lost part with its draws forced, armour absorbing and wearing, rounds spent, and
// the marks of the player's wounds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "onfoot/bodyhit.h"
#include "platform/random.h"
#include "seedfinder.h"
#include "world/characters.h"
#include "world/items.h"
#include "world/onfootobjects.h"

namespace {

using Draws = std::vector<std::pair<int, int>>;  // (n, the value Random(n) must give)

// Seeds the generator so that the next draws come out as listed.
void ForceDraws(const Draws& draws) {
    // The predicate replays the listed draws in order and rejects a seed at the first mismatch. A
    // result of zero means no seed was found, and the test fails here.
    uint32_t seed = SeedForDraws([&] {
        for (const auto& [n, value] : draws)
            if (Random(n) != value) return false;
        return true;
    });
    ASSERT_NE(seed, 0u);
}

// The player in slot 0 is present, and the shooter and victim are fresh slots. All three have a
// pistol loaded with 5 in the right hand. CarriedWeight starts at 50000, so spent clips and lost
// armour show as drops from that figure.
struct BodyHitTest : ::testing::Test {
    uint8_t Shooter = 0, Victim = 0;
    void SetUp() override {
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        Shooter = AllocCharacter();
        Victim = AllocCharacter();
        GiveWeapon(0, Pistol, 5);
        GiveWeapon(Shooter, Pistol, 5);
        PlayerWounds.Fill(WoundRecord{});
        CarriedWeight = 50000;
        // Reset so that each test reads only the outcome of its own hits.
        HitOutcome = HitOutcomeRecord{};
    }
    void TearDown() override {
        CarriedWeight = 0;
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        PlayerWounds.Fill(WoundRecord{});
    }
    // The Load field holds a weapon's rounds. Wear stores armour condition in the same field,
    // which the armour test reads back as Load.
    static void GiveWeapon(uint8_t i, uint8_t item, uint8_t load) {
        Characters[i].Equipment[RightHandSlot] = EquipRecord{item, load};
    }
    static void Wear(uint8_t i, uint8_t slot, uint8_t item, uint8_t condition) {
        Characters[i].Equipment[slot] = EquipRecord{item, condition};
    }
};

// The pistol's range is 10..30: a forced damage draw of 0 gives 11 + the bonus.
TEST_F(BodyHitTest, EveryZoneRowGivesItsTextRegionBonusAndBleeding) {
    // Each row gives a cell of the figure, the expected text, region, damage bonus and bleeding,
    // and any draws the zone makes before the damage draw.
    struct Case {
        int row, x, y;
        const char* text;
        uint8_t region, bonus;
        bool bleeds;
        Draws zoneDraws;
    } cases[] = {
        {1, 38, 9, "Flesh wound", 1, 0, false, {}},
        {2, 39, 10, "Shot in the forehead", 1, 10, true, {{2, 0}}},
        {3, 38, 11, "Left eye shot", 1, 10, true, {}},
        {4, 39, 11, "Shot between the eyes", 1, 20, true, {}},
        {5, 40, 11, "Right eye shot", 1, 10, true, {}},
        {6, 37, 12, "Left ear blown off", 1, 5, true, {{3, 0}}},
        {7, 41, 12, "Right ear blown off", 1, 5, true, {{3, 0}}},
        {8, 39, 12, "Nose blown off", 1, 8, true, {{3, 0}}},
        {9, 38, 13, "Shot in the cheek", 1, 0, false, {}},
        {10, 39, 13, "Shot in the mouth", 1, 5, true, {{3, 0}}},
        {11, 40, 14, "Shot in the jaw", 1, 0, false, {}},
        {12, 39, 14, "Shot in the chin", 1, 3, false, {}},
        {13, 39, 15, "Shot in the throat", 1, 25, true, {}},
        {14, 44, 25, "Flesh wound", 2, 0, false, {}},
        {15, 39, 16, "Shot in the throat", 2, 25, true, {}},
        {16, 40, 17, "Shot in the clavicle", 2, 0, false, {}},
        {17, 44, 19, "Shot in the shoulder", 2, 0, false, {}},
        {18, 39, 22, "Shot in the sternum", 2, 0, false, {}},
        {19, 39, 20, "Shot in the heart", 2, 25, true, {{2, 0}, {2, 0}}},
        {20, 40, 21, "Shot in the heart", 2, 25, true, {{2, 0}}},
        {21, 43, 20, "Shot in the ribs", 2, 0, false, {}},
        {22, 41, 21, "Shot in the lung", 2, 15, true, {{2, 0}}},
        {23, 39, 23, "Shot in the liver", 2, 8, false, {{2, 0}}},
        {24, 39, 24, "Shot in the stomach", 2, 10, true, {{2, 0}, {2, 0}}},
        {25, 41, 25, "Shot in the kidneys", 2, 8, true, {{2, 0}, {4, 0}}},
        {26, 42, 25, "Shot in the gut", 2, 0, false, {{2, 0}}},
        {27, 38, 25, "Shot in the gut", 2, 0, false, {}},
        {28, 29, 24, "Flesh wound", 3, 0, false, {}},
        {29, 45, 18, "Shot in the shoulder", 4, 0, false, {}},
        {30, 32, 20, "Shot in the upper arm", 3, 0, false, {}},
        {31, 48, 21, "Shot in the elbow", 4, 0, false, {}},
        {32, 30, 24, "Shot in the lower arm", 3, 0, false, {}},
        {33, 47, 27, "Shot in the wrist", 4, 9, false, {}},
        {34, 31, 28, "Shot in the hand", 3, 6, false, {}},
        {35, 30, 29, "Finger blown off", 3, 10, true, {{2, 0}, {5, 0}}},
        {36, 40, 40, "Flesh wound", 6, 0, false, {}},
        {37, 36, 31, "Shot in the hip", 5, 0, false, {}},
        {38, 40, 32, "Shot in the groin", 6, 6, true, {}},
        {39, 39, 33, "Shot in the groin", 5, 6, true, {{2, 0}}},
        {40, 42, 35, "Shot in the upper leg", 6, 0, false, {}},
        {41, 39, 34, "Flesh wound", 6, 0, false, {{2, 1}}},
        {42, 36, 38, "Shot in the kneecap", 5, 10, false, {}},
        {43, 42, 44, "Shot in the lower leg", 6, 0, false, {}},
        {44, 35, 45, "Shot in the ankle", 5, 0, false, {}},
        {45, 43, 47, "Shot in the foot", 6, 0, false, {}},
    };
    for (const Case& k : cases) {
        // The victim is rebuilt for each row, so a part lost in one row cannot change the text of
        // a later row.
        Characters[Victim] = CharacterRecord{};
        Characters[Victim].Present = true;
        bool flesh = std::string(k.text) == "Flesh wound";
        Draws draws = k.zoneDraws;
        // The damage draw comes last: Random(5) for a flesh wound, otherwise Random(20), the
        // pistol's range of 30 - 10. Forcing 0 gives 1 for a flesh wound, and 10 + 0 + 1 = 11 plus
        // the bonus otherwise. For example, between the eyes gives 11 + 20 = 31.
        draws.push_back(flesh ? std::pair{5, 0} : std::pair{20, 0});
        ForceDraws(draws);
        // Attacker 0 is the player firing.
        ResolveBodyHit(static_cast<uint8_t>(k.x), static_cast<uint8_t>(k.y), 0, Victim, RightHandSlot);
        std::string row = "row " + std::to_string(k.row);
        EXPECT_EQ(HitOutcome.HitText, k.text) << row;
        EXPECT_EQ(HitOutcome.HitRegion, k.region) << row;
        EXPECT_EQ(HitOutcome.HitBleeds, k.bleeds) << row;
        EXPECT_EQ(HitOutcome.HitDamage, flesh ? 1 : 11 + k.bonus) << row << ": the zone's bonus on the range";
        // Expected kinds: a flesh wound gives FleshWoundKind, and texts with "off" or "eye shot"
        // give PartLostKind. Everything else is an OrdinaryWound.
        uint8_t kind = flesh ? FleshWoundKind : (std::string(k.text).find("off") != std::string::npos ||
                                                 std::string(k.text).find("eye shot") != std::string::npos)
                                                    ? PartLostKind
                                                    : OrdinaryWound;
        EXPECT_EQ(HitOutcome.HitMessageKind, kind) << row;
    }
}

// Each part must be taken by the first hit, with PartLostKind. The same hit again must give the
// fallback text and a different kind.
TEST_F(BodyHitTest, LostPartsGoAndAZoneWithoutItsPartFallsBack) {
    struct Case {
        const char* name;
        int x, y;
        Draws draws;
        std::function<bool(const CharacterRecord&)> present;
        std::function<void(CharacterRecord&)> takeAway;
        const char* fallback;
    } cases[] = {
        {"left eye", 38, 11, {}, [](auto& c) { return c.Eyes[1]; }, [](auto& c) { c.Eyes[1] = false; },
         "Shot in the left eye"},
        {"right eye", 40, 11, {}, [](auto& c) { return c.Eyes[2]; }, [](auto& c) { c.Eyes[2] = false; },
         "Shot in the right eye"},
        {"left ear", 37, 12, {{3, 0}}, [](auto& c) { return c.Ears[1]; }, [](auto& c) { c.Ears[1] = false; },
         "Flesh wound"},
        {"right ear", 41, 12, {{3, 0}}, [](auto& c) { return c.Ears[2]; }, [](auto& c) { c.Ears[2] = false; },
         "Flesh wound"},
        {"nose", 39, 12, {{3, 0}}, [](auto& c) { return c.Nose; }, [](auto& c) { c.Nose = false; },
         "Shot in the nose"},
        {"left little finger", 31, 29, {{2, 0}, {5, 0}}, [](auto& c) { return c.Fingers[1]; },
         [](auto& c) { c.Fingers[1] = false; }, "Flesh wound"},
        {"right little finger", 47, 29, {{2, 0}, {5, 4}}, [](auto& c) { return c.Fingers[10]; },
         [](auto& c) { c.Fingers[10] = false; }, "Flesh wound"},
    };
    for (const Case& k : cases) {
        CharacterRecord& v = Characters[Victim];
        v = CharacterRecord{};
        v.Present = true;
        // The same draws are forced before each hit so that both hits make the same choices.
        ForceDraws(k.draws);
        ResolveBodyHit(static_cast<uint8_t>(k.x), static_cast<uint8_t>(k.y), 0, Victim, RightHandSlot);
        EXPECT_FALSE(k.present(v)) << k.name << " is lost";
        EXPECT_EQ(HitOutcome.HitMessageKind, PartLostKind) << k.name;
        ForceDraws(k.draws);
        ResolveBodyHit(static_cast<uint8_t>(k.x), static_cast<uint8_t>(k.y), 0, Victim, RightHandSlot);
        EXPECT_EQ(HitOutcome.HitText, k.fallback) << k.name << " already gone";
        EXPECT_NE(HitOutcome.HitMessageKind, PartLostKind) << k.name;
    }
    // The lost ear's draw is made all the same: a missed 1 in 3 keeps the plain text.
    Characters[Victim] = CharacterRecord{};
    // A Random(3) of 1 rather than 0 leaves the ear in place and gives the plain text.
    ForceDraws({{3, 1}});
    ResolveBodyHit(37, 12, 0, Victim, RightHandSlot);
    EXPECT_EQ(HitOutcome.HitText, "Shot in the left ear");
    EXPECT_TRUE(Characters[Victim].Ears[1]);
    // A finger already gone still bleeds, as a flesh wound.
    Characters[Victim].Fingers[5] = false;
    // At (30,29) a finger draw of 4 picks the left thumb, Fingers[5], which is already gone. The
    // last draw, Random(5) of 2, is the flesh wound's damage: 2 + 1 = 3.
    ForceDraws({{2, 0}, {5, 4}, {5, 2}});
    ResolveBodyHit(30, 29, 0, Victim, RightHandSlot);
    EXPECT_EQ(HitOutcome.HitText, "Flesh wound");
    EXPECT_TRUE(HitOutcome.HitBleeds);
    EXPECT_EQ(HitOutcome.HitDamage, 3) << "a flesh wound's damage, not the weapon's";
}

// With the shooter as attacker and the victim not the player, lost parts use the long "is ... off"
// form. On the left hand, draw 1 gives the ring finger and 4 the thumb. On the right hand at x 48,
// draw 0 gives the thumb and 1 the index finger.
TEST_F(BodyHitTest, LongFormWhenThePlayerIsNeitherSide) {
    struct Case {
        int x, y;
        Draws draws;
        const char* text;
    } cases[] = {
        {38, 11, {}, "Left eye is shot"},
        {41, 12, {{3, 0}}, "Right ear is blown off"},
        {39, 12, {{3, 0}}, "Nose is blown off"},
        {30, 29, {{2, 0}, {5, 1}}, "Ring finger is blown off"},
        {30, 29, {{2, 0}, {5, 4}}, "Thumb is blown off"},
        {48, 29, {{2, 0}, {5, 0}}, "Thumb is blown off"},
        {48, 29, {{2, 0}, {5, 1}}, "Index finger is blown off"},
    };
    for (const Case& k : cases) {
        Characters[Victim] = CharacterRecord{};
        ForceDraws(k.draws);
        ResolveBodyHit(static_cast<uint8_t>(k.x), static_cast<uint8_t>(k.y), Shooter, Victim, RightHandSlot);
        EXPECT_EQ(HitOutcome.HitText, k.text);
    }
    Characters[Victim] = CharacterRecord{};
    ForceDraws({{2, 0}, {5, 4}});
    // The same thumb shot by the player gets the short form.
    ResolveBodyHit(30, 29, 0, Victim, RightHandSlot);
    EXPECT_EQ(HitOutcome.HitText, "Thumb blown off") << "the short form of a thumb";
}

TEST_F(BodyHitTest, AMissStillSpendsARoundAndTheLastOneItsClip) {
    // These three cells miss the figure, giving region 0 and empty text. A load of 2 still drops
    // to 1 each time.
    for (auto [x, y] : {std::pair{39, 35}, std::pair{20, 20}, std::pair{39, 47}}) {
        GiveWeapon(0, Pistol, 2);
        ResolveBodyHit(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, Victim, RightHandSlot);
        EXPECT_EQ(HitOutcome.HitRegion, 0) << x << "," << y;
        EXPECT_EQ(HitOutcome.HitText, "");
        EXPECT_EQ(Characters[0].Equipment[RightHandSlot].Load, 1);
    }
    // Firing the last round spends the clip, which is the item Pistol + ClipOffset, and takes its
    // weight off CarriedWeight.
    GiveWeapon(0, Pistol, 1);
    ResolveBodyHit(20, 20, 0, Victim, RightHandSlot);
    EXPECT_EQ(CarriedWeight, 50000 - ItemWeight(Pistol + ClipOffset)) << "the spent clip";
    ResolveBodyHit(20, 20, 0, Victim, RightHandSlot);
    EXPECT_EQ(Characters[0].Equipment[RightHandSlot].Load, 0) << "an empty weapon stays empty";
    EXPECT_EQ(CarriedWeight, 50000 - ItemWeight(Pistol + ClipOffset)) << "and its clip is not spent twice";
    // The shooter's last round leaves the player's CarriedWeight unchanged.
    GiveWeapon(Shooter, Pistol, 1);
    ResolveBodyHit(20, 20, Shooter, Victim, RightHandSlot);
    EXPECT_EQ(CarriedWeight, 50000 - ItemWeight(Pistol + ClipOffset)) << "another's clip is not the player's load";
}

TEST_F(BodyHitTest, ArmourAbsorbsAndWears) {
    // Each row gives the armour worn and its condition, the weapon, the cell, the forced damage
    // draw, and the expected damage, condition, text and bleeding afterwards.
    struct Case {
        const char* name;
        uint8_t target, slot, armour, condition;
        uint8_t weapon;
        int x, y;
        Draws draws;
        uint8_t damage, conditionAfter;
        const char* text;
        bool bleeds;
    } cases[] = {
        {"helmet at 50, D 20", 2, HeadSlot, PlasteelHelmet, 50, Pistol, 38, 12, {{20, 9}}, 10, 30,
         "Plasteel Helmet hit", false},
        {"Aramid Vest at 60, D 20", 2, BodySlot, AramidVest, 60, Pistol, 38, 26, {{20, 9}}, 8, 50, "Aramid Vest hit",
         false},
        {"NanoComp Vest at 60, D 20", 2, BodySlot, 3, 60, Pistol, 38, 26, {{20, 9}}, 8, 40, "NanoComp Vest hit", false},
        {"Titanium Vest at 60, D 20", 2, BodySlot, TitaniumVest, 60, Pistol, 38, 26, {{20, 9}}, 8, 45,
         "Titanium Vest hit", false},
        {"the groin on the rim, range 10..20 plus 6", 2, BodySlot, AramidVest, 60, LaserGun, 38, 31, {{10, 9}}, 11, 34,
         "Aramid Vest hit", false},
        {"the rim wears the NanoComp least", 2, BodySlot, 3, 60, LaserGun, 38, 31, {{10, 9}}, 11, 47,
         "NanoComp Vest hit", false},
        {"the throat under a helmet: no bonus, no armour", 2, HeadSlot, PlasteelHelmet, 50, Pistol, 39, 15, {{20, 0}},
         11, 50, "Shot in the throat", true},
        {"a leg off the rim wears nothing", 2, BodySlot, AramidVest, 60, Pistol, 36, 38, {{20, 0}}, 21, 60,
         "Shot in the kneecap", false},
        {"a helmet of 200 from a damaged save absorbs all, no more", 2, HeadSlot, PlasteelHelmet, 200, Pistol, 38, 12,
         {{20, 9}}, 0, 80, "Plasteel Helmet hit", false},
    };
    // Worked case: a pistol draw of 9 makes 20. A helmet at 50 lets 10 through and falls by 20 to
    // 30. An Aramid Vest at 60 lets 8 through and falls to 50.
    for (const Case& k : cases) {
        Characters[k.target] = CharacterRecord{};
        Wear(k.target, k.slot, k.armour, k.condition);
        GiveWeapon(0, k.weapon, 5);
        ForceDraws(k.draws);
        ResolveBodyHit(static_cast<uint8_t>(k.x), static_cast<uint8_t>(k.y), 0, k.target, RightHandSlot);
        EXPECT_EQ(HitOutcome.HitDamage, k.damage) << k.name;
        EXPECT_EQ(Characters[k.target].Equipment[k.slot].Load, k.conditionAfter) << k.name;
        EXPECT_EQ(HitOutcome.HitText, k.text) << k.name;
        EXPECT_EQ(HitOutcome.HitBleeds, k.bleeds) << k.name;
        EXPECT_EQ(WeaponDamageMin, k.weapon == Pistol ? 10 : 10) << k.name << ": the bonus raised this hit only";
    }
    // The long form of an armour line, between two others.
    Characters[Victim] = CharacterRecord{};
    Wear(Victim, HeadSlot, PlasteelHelmet, 50);
    ForceDraws({{20, 9}});
    ResolveBodyHit(38, 12, Shooter, Victim, RightHandSlot);
    EXPECT_EQ(HitOutcome.HitText, "Plasteel Helmet is hit");
    EXPECT_EQ(HitOutcome.HitMessageKind, ArmourHitKind);
}

TEST_F(BodyHitTest, ArmourDestroyedLeavesItsSlotAndThePlayersLoad) {
    // The player's helmet at 5 takes a hit of 20: 1 absorbed, gone.
    Wear(0, HeadSlot, PlasteelHelmet, 5);
    // A pistol draw of 9 makes 20. The helmet at 5 absorbs 1, so 19 goes through, the slot empties
    // and the helmet's weight leaves CarriedWeight.
    ForceDraws({{20, 9}});
    ResolveBodyHit(38, 12, Shooter, 0, RightHandSlot);
    EXPECT_EQ(HitOutcome.HitDamage, 19);
    EXPECT_EQ(HitOutcome.HitText, "Plasteel Helmet destroyed");
    EXPECT_EQ(Characters[0].Equipment[HeadSlot].Item, 0);
    EXPECT_EQ(CarriedWeight, 50000 - ItemWeight(PlasteelHelmet));
    // A vest already at 0 leaves too, with its weight, though this shot hit a leg.
    CarriedWeight = 50000;
    // The vest at 0 is removed by this hit even though it strikes a leg.
    Wear(0, BodySlot, AramidVest, 0);
    ResolveBodyHit(36, 40, Shooter, 0, RightHandSlot);
    EXPECT_EQ(Characters[0].Equipment[BodySlot].Item, 0);
    EXPECT_EQ(CarriedWeight, 50000 - ItemWeight(AramidVest));
    // A part already at 0 takes no damage.
    Characters[Victim].Head = 0;
    ForceDraws({{20, 9}});
    ResolveBodyHit(39, 11, 0, Victim, RightHandSlot);
    EXPECT_EQ(HitOutcome.HitDamage, 0);
}

TEST_F(BodyHitTest, ShrapnelUsesTheRangeTheCallerSetAndTheWeaponsKeepTheirs) {
    // With no attacker and no weapon slot, the range already in WeaponDamageMin and
    // WeaponDamageMax is used. A draw of 9 on Random(40 - 30) gives 30 + 9 + 1 = 40, and no
    // forehead bonus is added.
    WeaponDamageMin = 30;
    WeaponDamageMax = 40;
    ForceDraws({{2, 0}, {10, 9}});
    ResolveBodyHit(39, 10, NoAttackingCharacter, Victim, NoWeaponSlot);
    EXPECT_EQ(HitOutcome.HitDamage, 40) << "no bonus without an attacker";
    struct Range {
        uint8_t weapon;
        uint16_t low, high;
    } ranges[] = {{56, 20, 35}, {57, 5, 10}};
    for (const Range& r : ranges) {
        WeaponDamageMin = WeaponDamageMax = 0;
        // Each weapon's range must be loaded as listed.
        LoadWeaponDamageRange(r.weapon);
        EXPECT_EQ(WeaponDamageMin, r.low) << int(r.weapon);
        EXPECT_EQ(WeaponDamageMax, r.high) << int(r.weapon);
    }
    // Between the eyes twice with a crossbow: the second hit's range is the weapon's again.
    GiveWeapon(0, 56, 1);
    for (int shot = 0; shot < 2; shot++) {
        // Random(35 - 20) of 14 gives 20 + 14 + 1 = 35. If the bonus had stuck to the range, the
        // second shot would come out higher.
        ForceDraws({{15, 14}});
        ResolveBodyHit(39, 11, 0, Victim, RightHandSlot);
        EXPECT_EQ(HitOutcome.HitDamage, 55) << "35 + the bonus of 20, shot " << shot;
    }
}

// Hit fills only region, damage and bleeding in HitOutcome, the fields RecordPlayerWound reads
// from a resolved hit.
struct PlayerWoundTest : BodyHitTest {
    void Hit(uint8_t region, uint8_t damage, bool bleeds) {
        HitOutcome = HitOutcomeRecord{};
        HitOutcome.HitRegion = region;
        HitOutcome.HitDamage = damage;
        HitOutcome.HitBleeds = bleeds;
    }
};

TEST_F(PlayerWoundTest, ANewWoundThenTheSameCellDeepensIt) {
    Hit(TorsoRegion, 20, false);
    // A new wound from a hit of 20 with draw 3 gets severity 13. A Random(100) of 50, not below
    // 20, gives glyph 7.
    ForceDraws({{10, 3}, {100, 50}});
    ASSERT_TRUE(RecordPlayerWound(38, 26, ShotWound));
    const WoundRecord& w = PlayerWounds[1];
    EXPECT_EQ(w.Severity, 13);
    EXPECT_FALSE(w.Bleeding);
    EXPECT_EQ(w.Glyph, 7) << "a draw of 50 is not below 20: the small dot";
    EXPECT_EQ(w.Region, TorsoRegion);
    EXPECT_EQ(Characters[0].Bleeding, 0);
    Hit(TorsoRegion, 20, false);
    // A hit on a cell that already has a wound deepens that wound instead of taking a new slot.
    // The deepened wound bleeds, turns to 'o', and raises Characters[0].Bleeding to 1.
    ForceDraws({{10, 8}});
    ASSERT_TRUE(RecordPlayerWound(38, 26, ShotWound));
    EXPECT_EQ(w.Severity, 13 + 9) << "trunc((10 + 8) / 2)";
    EXPECT_TRUE(w.Bleeding) << "a deepened wound bleeds";
    EXPECT_TRUE(HitOutcome.HitBleeds);
    EXPECT_EQ(w.Glyph, 'o');
    EXPECT_EQ(Characters[0].Bleeding, 1);
    EXPECT_EQ(PlayerWounds[2].Severity, 0) << "no second slot";
    Hit(TorsoRegion, 20, false);
    // A third hit on the wound, which already bleeds, must leave the count at 1.
    RecordPlayerWound(38, 26, ShotWound);
    EXPECT_EQ(Characters[0].Bleeding, 1) << "a wound bleeding already is not counted twice";
}

TEST_F(PlayerWoundTest, WhatIsWorthAMarkAndWhatBleeds) {
    // Each row gives a cause, a hit, the helmet and vest worn, and whether a mark is recorded and
    // left bleeding.
    struct Case {
        const char* name;
        WoundCause cause;
        uint8_t region, damage;
        bool bleeds;
        uint8_t helmet, vest;
        int x, y;
        bool recorded, bleedsAfter;
    } cases[] = {
        {"a shot of 5", ShotWound, 2, 5, false, 0, 0, 38, 26, false, false},
        {"a shot of 6", ShotWound, 2, 6, false, 0, 0, 38, 26, true, false},
        {"a shot of 46 bleeds", ShotWound, 2, 46, false, 0, 0, 38, 26, true, true},
        {"a bleeding shot of 2", ShotWound, 2, 2, true, 0, 0, 38, 26, true, true},
        {"a vest keeps it dry", ShotWound, 2, 46, true, 0, AramidVest, 38, 26, true, false},
        {"a helmet keeps the head dry", ShotWound, 1, 46, true, PlasteelHelmet, 0, 38, 12, true, false},
        {"but not the throat", ShotWound, 1, 46, true, PlasteelHelmet, 0, 39, 15, true, true},
        {"a blunt blow that does not bleed", BluntBlowWound, 2, 40, false, 0, 0, 38, 26, false, false},
        {"a cut", CutBlowWound, 2, 10, false, 0, 0, 38, 26, true, false},
        {"a blow at the throat under a helmet", CutBlowWound, 1, 10, true, PlasteelHelmet, 0, 39, 15, true, false},
        {"shrapnel of 6", ShrapnelWound, 5, 6, false, 0, 0, 36, 40, true, false},
    };
    for (const Case& k : cases) {
        PlayerWounds.Fill(WoundRecord{});
        Characters[0] = CharacterRecord{};
        // Item 0 leaves the slot empty. Worn armour is put at condition 100.
        Wear(0, HeadSlot, k.helmet, 100);
        Wear(0, BodySlot, k.vest, 100);
        // Rows to note: a shot of 5 is not recorded, but 6 is. Armour keeps a torso or head wound
        // dry, but a shot to the throat under a helmet still bleeds, while a cut there does not.
        Hit(k.region, k.damage, k.bleeds);
        EXPECT_EQ(RecordPlayerWound(static_cast<uint8_t>(k.x), static_cast<uint8_t>(k.y), k.cause), k.recorded)
            << k.name;
        EXPECT_EQ(PlayerWounds[1].Bleeding, k.bleedsAfter) << k.name;
        EXPECT_EQ(Characters[0].Bleeding, k.bleedsAfter ? 1 : 0) << k.name;
        if (k.recorded) {
            EXPECT_GE(PlayerWounds[1].Severity, 1) << k.name << ": a slot taken is never free";
        }
    }
}

TEST_F(PlayerWoundTest, GlyphsByCause) {
    // For shots, a Random(100) below 20 gives 'o'. A blunt blow gives '#'. A cut gives '/' on a
    // Random(3) of 1 and '\\' on 2. Shrapnel gives '|' on a Random(6) of 5 and 7 on 1.
    struct Case {
        WoundCause cause;
        Draws draws;
        uint8_t glyph;
    } cases[] = {
        {ShotWound, {{10, 0}, {100, 19}}, 'o'},  {ShotWound, {{10, 0}, {100, 20}}, 7},
        {BluntBlowWound, {{10, 0}}, '#'},        {CutBlowWound, {{10, 0}, {3, 1}}, '/'},
        {CutBlowWound, {{10, 0}, {3, 2}}, '\\'}, {ShrapnelWound, {{10, 0}, {6, 5}}, '|'},
        {ShrapnelWound, {{10, 0}, {6, 1}}, 7},
    };
    for (const Case& k : cases) {
        PlayerWounds.Fill(WoundRecord{});
        Hit(TorsoRegion, 20, true);
        ForceDraws(k.draws);
        RecordPlayerWound(38, 26, k.cause);
        EXPECT_EQ(PlayerWounds[1].Glyph, k.glyph) << int(k.cause);
    }
    // A blow deepening a wound leaves its mark as it was.
    PlayerWounds[1].Glyph = 'o';
    Hit(TorsoRegion, 20, true);
    RecordPlayerWound(38, 26, BluntBlowWound);
    EXPECT_EQ(PlayerWounds[1].Glyph, 'o');
}

TEST_F(PlayerWoundTest, TwentySlotsThenNothingAndSeverityStopsAt255) {
    // Each hit lands on a new cell down the left leg, so every one takes its own slot until
    // MaxPlayerWounds are used. A further new cell is then refused.
    for (int w = 1; w <= MaxPlayerWounds; w++) {
        Hit(LeftLegRegion, 20, false);
        EXPECT_TRUE(RecordPlayerWound(36, static_cast<uint8_t>(26 + w), ShotWound));
    }
    Hit(LeftLegRegion, 20, false);
    EXPECT_FALSE(RecordPlayerWound(36, 10, ShotWound)) << "all twenty slots are in use";
    // Deepened past a byte, a wound stays at 255 instead of wrapping to a free slot.
    PlayerWounds[3].Severity = 250;
    PlayerWounds[3].Bleeding = true;
    Characters[0].Bleeding = 1;
    Hit(LeftLegRegion, 200, false);
    RecordPlayerWound(PlayerWounds[3].X, PlayerWounds[3].Y, ShotWound);
    EXPECT_EQ(PlayerWounds[3].Severity, 255);
    EXPECT_EQ(Characters[0].Bleeding, 1);
}

}  // namespace
