/*
 * Tests for GiveRandomEquipment, which resets a character record to a fresh, unhurt state and
 * draws its skills, group, affiliation, weapon, money and drugs from the base or ship the player
 * is on, and for WeaponOfDraw, which maps a draw to a weapon. The Equipping fixture empties the
 * character table down to the player and places the scene on base 4. Most tests seed the random
 * stream, equip one index hundreds or thousands of times, and check the tallies against bands wide
 * enough for that seed.
 */
#include <gtest/gtest.h>

#include "casino/casinoship.h"
#include "onfoot/onfootworld.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "world/baseprofiles.h"
#include "world/items.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/starmap.h"

namespace {

// Each test starts with only the player allocated. TearDown clears OnBase so that later suites do
// not start on a base.
struct Equipping : ::testing::Test {
    void SetUp() override {
        ResetCharactersToPlayer();
        OnBase = true;
        CurrentBase = 4;  // a lawful base
    }
    void TearDown() override {
        ResetCharactersToPlayer();
        OnBase = false;
    }
};

// Everything a fight, a mission and a walk may leave on a person.
CharacterRecord Battered() {
    // Every field is set away from its fresh value, so a test can tell which fields
    // GiveRandomEquipment resets and which it keeps.
    CharacterRecord person;
    person.Present = true;
    person.Stance = 5;
    person.Colour = 12;
    person.FirstName = "Ivo";
    person.LastName = "Sarkany";
    person.NameTag1 = person.NameTag2 = 3;
    person.DefaultState = 4;
    person.X = 20;
    person.Y = 30;
    person.Hostile = true;
    person.Blinded = person.Bleeding = person.Drunk = person.Unconscious = person.Poisoned = person.Stunned = 40;
    person.Dead = true;
    person.Health = 3;
    person.LeftArm = person.RightArm = person.Head = person.Torso = person.LeftLeg = person.RightLeg = 9;
    person.Fingers.Fill(false);
    person.Ears.Fill(false);
    person.Eyes.Fill(false);
    person.Nose = false;
    person.InCombat = true;
    person.IsMale = false;
    person.MissionSlot = 4;
    // A weapon sits in hand slot 8 and its clip (weapon + 100) in shoulder slot 3. The reset must
    // clear both.
    person.Equipment[8] = {52, 12};
    person.Equipment[3] = {152, 12};
    person.State = person.State2 = 11;
    // Target 0 is the player; a fresh record must point at NoCharacter instead.
    person.Target = person.Target2 = 0;
    person.TimeBudget = 900;
    person.DestinationX = person.DestinationY = 7;
    person.BlockedSteps = 4;
    person.PathSlot = 3;
    person.ShipIndex = 5;
    person.ShipTag = 2;
    person.ShipInFighterTable = false;
    return person;
}

TEST_F(Equipping, APersonStartsFreshAndHealthyOnTheBase) {
    // Equipping unarmed (false) keeps hand slots 7 and 8 empty, so only credits or drug items 204
    // and 205 may appear in slots 3 to 6.
    uint8_t i = AllocCharacter();
    Characters[i] = Battered();
    GiveRandomEquipment(i, false);
    const CharacterRecord& p = Characters[i];

    // Unarmed, only money or a drug may come into the shoulder and belt slots.
    for (int slot : {1, 2, 7, 8}) EXPECT_EQ(EquipRecord{}, p.Equipment[slot]) << slot;
    for (int slot = 3; slot <= 6; slot++) {
        uint8_t item = p.Equipment[slot].Item;
        EXPECT_TRUE(item == 0 || item == CreditsItem || item == 204 || item == 205) << int(item);
    }
    EXPECT_FALSE(p.Hostile || p.Dead || p.InCombat);
    EXPECT_EQ(0, p.Blinded + p.Bleeding + p.Drunk + p.Unconscious + p.Poisoned + p.Stunned);
    EXPECT_EQ(UnhurtHealth, p.Health);
    for (uint8_t part : {p.LeftArm, p.RightArm, p.Head, p.Torso, p.LeftLeg, p.RightLeg}) EXPECT_EQ(100, part);
    for (bool f : p.Fingers) EXPECT_TRUE(f);
    EXPECT_TRUE(p.Ears[1] && p.Ears[2] && p.Eyes[1] && p.Eyes[2] && p.Nose);
    EXPECT_TRUE(p.IsMale);
    EXPECT_EQ(0, p.MissionSlot);
    // Base 4 gives affiliation 9; the cases below show pirate base 11 giving 1.
    EXPECT_EQ(9, p.Affiliation);
    EXPECT_EQ(0, p.State + p.State2 + p.TimeBudget + p.DestinationX + p.DestinationY + p.BlockedSteps + p.PathSlot);
    EXPECT_EQ(NoCharacter, p.Target);
    EXPECT_EQ(NoCharacter, p.Target2);
    EXPECT_EQ(OnTheBase, p.ShipIndex);
    EXPECT_EQ(NoShipTag, p.ShipTag);
    EXPECT_TRUE(p.ShipInFighterTable);
    EXPECT_GE(p.RandomSeed, 1);
    EXPECT_LE(p.RandomSeed, 65400);
    EXPECT_EQ(50, p.Precision);
    EXPECT_GE(p.Strength, 40);
    EXPECT_LE(p.Strength, 59);
    EXPECT_GE(p.Speed, 10);
    EXPECT_LE(p.Speed, 79);
    EXPECT_TRUE(p.GuardedCharacter == NoCharacter || (p.GuardedCharacter >= 240 && p.GuardedCharacter <= 249));

    // Who the person is and where it stands are the caller's.
    CharacterRecord before = Battered();
    EXPECT_TRUE(p.Present);
    EXPECT_EQ(before.Stance, p.Stance);
    EXPECT_EQ(before.Colour, p.Colour);
    EXPECT_EQ(before.FirstName, p.FirstName);
    EXPECT_EQ(before.LastName, p.LastName);
    EXPECT_EQ(3, p.NameTag1);
    EXPECT_EQ(3, p.NameTag2);
    EXPECT_EQ(before.DefaultState, p.DefaultState);
    EXPECT_EQ(20, p.X);
    EXPECT_EQ(30, p.Y);
}

TEST_F(Equipping, ThePlayerHasEvenSkillsAndACrewStandsTogether) {
    // Index 0 is the player: all three skills are fixed at 50 rather than drawn.
    Characters[0] = Battered();
    GiveRandomEquipment(0, true);
    EXPECT_EQ(50, Characters[0].Precision);
    EXPECT_EQ(50, Characters[0].Speed);
    EXPECT_EQ(50, Characters[0].Strength);
    EXPECT_EQ(UnhurtHealth, Characters[0].Health);

    // Off the base, with the player not walking the casino ship, the scene is a ship's crew. Every
    // member joins FirstGangGroup, as the case table below also shows with 600 of 600.
    OnBase = false;
    uint8_t crew = AllocCharacter();
    GiveRandomEquipment(crew, true);
    EXPECT_EQ(FirstGangGroup, Characters[crew].GuardedCharacter);
}

TEST_F(Equipping, GroupLoyaltyAndSpeedFollowTheirOdds) {
    // A fixed seed makes the tallies repeat from run to run.
    SeedRandom(7);
    uint8_t i = AllocCharacter();
    int gangs = 0, quick = 0;
    // The same index is equipped 3000 times. One gang member in three on a lawful base gives about
    // 1000.
    for (int n = 0; n < 3000; n++) {
        GiveRandomEquipment(i, false);
        if (Characters[i].GuardedCharacter != NoCharacter) gangs++;
        if (Characters[i].Speed >= 45 && Characters[i].Speed <= 54) quick++;
    }
    EXPECT_NEAR(1000, gangs, 150);  // one in three joins a gang on a base
    EXPECT_GT(quick, 1500);         // half are drawn 45..54, and the other draws land there too
}

TEST_F(Equipping, PiratesAndGangsBelongToTheirPlace) {
    SeedRandom(11);
    uint8_t i = AllocCharacter();
    // Each case sets the scene globals and the band of gang members expected among 600 people.
    struct {
        bool OnBase;
        uint8_t Base;
        bool Casino;
        uint8_t Affiliation;
        int GangsLow, GangsHigh;  // of 600 people
    } cases[] = {
        {true, 4, false, 9, 150, 250},    // a lawful base: one in three
        {true, 11, false, 1, 340, 460},   // a pirate base: two in three
        {false, 4, true, 9, 150, 250},    // the casino ship's guests, like a base
        {false, 4, false, 9, 600, 600},   // any other ship's crew: all one group
    };
    for (const auto& c : cases) {
        OnBase = c.OnBase;
        CurrentBase = c.Base;
        // Only the casino case puts the player on foot aboard walked ship 1 with the casino ship
        // afloat; in the other cases OnBase and CurrentBase alone choose the scene.
        PlayerOnFoot = c.Casino;
        WalkedShip = c.Casino ? 1 : 0;
        WalkedShipIsFighter = false;
        CasinoShipAfloat = true;
        CurrentSystem = 24;
        int gangs = 0;
        for (int n = 0; n < 600; n++) {
            GiveRandomEquipment(i, true);
            EXPECT_EQ(c.Affiliation, Characters[i].Affiliation) << int(c.Base);
            uint8_t group = Characters[i].GuardedCharacter;
            if (group != NoCharacter) {
                gangs++;
                EXPECT_TRUE(group >= FirstGangGroup && group <= LastGangGroup) << int(group);
            }
        }
        EXPECT_GE(gangs, c.GangsLow) << int(c.Base) << c.OnBase << c.Casino;
        EXPECT_LE(gangs, c.GangsHigh) << int(c.Base) << c.OnBase << c.Casino;
    }
    // TearDown does not reset PlayerOnFoot, so it is cleared here.
    PlayerOnFoot = false;
}

// Each row pairs a draw with the weapon number the rough and civil tables give, at both ends of
// every band. For example, rough gives 52 for 21..40 and nothing for 96..99, while civil gives one
// weapon each for draws 16 to 19 and nothing from 31 on. Draw 0 gives nothing in both tables.
TEST(WeaponTables, EachDrawGivesItsWeaponAtTheEdges) {
    struct Case {
        int r;
        uint8_t rough, civil;
    } cases[] = {
        {0, 0, 0},     {1, 101, 101}, {5, 101, 101}, {6, 101, 52},  {10, 101, 52}, {11, 101, 99}, {15, 101, 99},
        {16, 101, 51}, {17, 101, 53}, {18, 101, 54}, {19, 101, 55}, {20, 101, 100}, {21, 52, 110}, {30, 52, 110},
        {31, 52, 0},   {40, 52, 0},   {41, 99, 0},   {60, 99, 0},   {61, 51, 0},   {65, 51, 0},   {66, 53, 0},
        {70, 53, 0},   {71, 54, 0},   {75, 54, 0},   {76, 55, 0},   {80, 55, 0},   {81, 100, 0},  {85, 100, 0},
        {86, 110, 0},  {95, 110, 0},  {96, 0, 0},    {99, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rough, WeaponOfDraw(true, c.r)) << "rough " << c.r;
        EXPECT_EQ(c.civil, WeaponOfDraw(false, c.r)) << "civil " << c.r;
    }
}

// What 1200 people of one kind carry.
struct Carried {
    int Armed = 0, Credits = 0, RichCredits = 0, Drugs = 0;
};

// Equips index i count times and tallies armed people, credits, rich credits and drugs. On every
// draw it also checks that at most one hand is filled, that clips match the held weapon and sit
// together, and that a firearm (51..55) comes with at least one clip and anything else with none.
Carried Equip(uint8_t i, bool armed, int count) {
    Carried seen;
    for (int n = 0; n < count; n++) {
        GiveRandomEquipment(i, armed);
        const CharacterRecord& p = Characters[i];
        uint8_t left = p.Equipment[7].Item, right = p.Equipment[8].Item;
        EXPECT_TRUE(left == 0 || right == 0) << "one hand at most";
        // One of the two hands is always 0 here, so the sum is the held item.
        uint8_t weapon = left + right;
        int clips = 0;
        for (int slot = 3; slot <= 6; slot++) {
            const EquipRecord& e = p.Equipment[slot];
            if (e.Item == CreditsItem) {
                seen.Credits++;
                EXPECT_GE(e.Load, 2);
                EXPECT_LE(e.Load, 51);
                // Loads of 12 and up are counted as rich.
                seen.RichCredits += e.Load > 11;
            } else if (e.Item == 204 || e.Item == 205) {
                seen.Drugs++;
                // Item 204 is full at 3 and item 205 at 4. The load must lie within two of full,
                // so 204 gives 1 to 3.
                int full = e.Item == 204 ? 3 : 4;
                EXPECT_LE(e.Load, full);
                EXPECT_GE(e.Load, full - 2);
            } else if (e.Item != 0) {
                // Clips of the weapon in hand, from the left shoulder on, with full loads.
                EXPECT_EQ(weapon + 100, e.Item);
                EXPECT_EQ(DefaultItemLoad(weapon), e.Load);
                // clips counts the clips found so far, so the first must be in slot 3 and the
                // second in slot 4; a gap fails here.
                EXPECT_EQ(slot, 3 + clips) << "clips lie together from slot 3";
                clips++;
            }
        }
        if (weapon == 0) continue;
        seen.Armed++;
        EXPECT_EQ(DefaultItemLoad(weapon), p.Equipment[left ? 7 : 8].Load) << int(weapon);
        bool firearm = weapon >= 51 && weapon <= 55;
        if (firearm) {
            EXPECT_GE(clips, 1) << int(weapon);
        } else {
            EXPECT_EQ(0, clips) << int(weapon);
        }
    }
    return seen;
}

TEST_F(Equipping, WhoCarriesWeaponsMoneyAndDrugs) {
    SeedRandom(23);
    uint8_t i = AllocCharacter();
    // Stances 6 and 5 may draw weapons; stances 4 and 0 never do. Military base 1 and ships give
    // no drugs, and pirate base 11 gives the most of both.
    struct Case {
        const char* name;
        bool onBase;
        uint8_t base, stance;
        bool armed;
        int armedLow, armedHigh, drugsLow, drugsHigh;  // of 1200
    } cases[] = {
        {"a walker of a civil base", true, 4, 6, true, 280, 440, 40, 130},
        {"seated, the same", true, 4, 5, true, 280, 440, 40, 130},
        {"unarmed", true, 4, 6, false, 0, 0, 40, 130},
        {"staff at a post", true, 4, 4, true, 0, 0, 40, 130},
        {"no stance yet", true, 4, 0, true, 0, 0, 40, 130},
        {"a military base: no drugs", true, 1, 6, true, 280, 440, 0, 0},
        {"a pirate base: arms and drugs", true, 11, 6, true, 1050, 1180, 240, 400},
        {"a ship's crew: arms, no drugs", false, 4, 6, true, 1050, 1180, 0, 0},
    };
    for (const Case& c : cases) {
        OnBase = c.onBase;
        CurrentBase = c.base;
        // GiveRandomEquipment keeps the stance, as the first test shows, so one assignment holds
        // for all 1200 draws.
        Characters[i].Stance = c.stance;
        Carried seen = Equip(i, c.armed, 1200);
        EXPECT_GE(seen.Armed, c.armedLow) << c.name;
        EXPECT_LE(seen.Armed, c.armedHigh) << c.name;
        EXPECT_GE(seen.Drugs, c.drugsLow) << c.name;
        EXPECT_LE(seen.Drugs, c.drugsHigh) << c.name;
        // Half carry money (when a slot is free), a third of them more than 1100.
        EXPECT_GT(seen.Credits, 450) << c.name;
        EXPECT_LT(seen.Credits, 650) << c.name;
        // About 0.27 of the credit holders should be rich, within 45.
        EXPECT_NEAR(seen.Credits * 0.27, seen.RichCredits, 45) << c.name;
    }
    // Nobody draws a weapon on a base of class 100 or above.
    OnBase = true;
    CurrentBase = 0;  // keeps the profile set here
    // With CurrentBase 0 the class and security are set directly; class 100 bars every weapon.
    BaseClass = 100;
    BaseSecurity = CivilSecurity;
    Characters[i].Stance = 6;
    EXPECT_EQ(0, Equip(i, true, 400).Armed);
    // The player gets neither a weapon nor money nor a drug.
    CurrentBase = 11;
    Characters[0].Stance = 6;
    for (int n = 0; n < 200; n++) {
        GiveRandomEquipment(0, true);
        // ASSERT stops at the first filled slot rather than reporting it on each of the 200 draws.
        for (const EquipRecord& slot : Characters[0].Equipment) ASSERT_EQ(EquipRecord{}, slot);
    }
}

TEST_F(Equipping, AnIndexPastTheTableChangesNothing) {
    // Index 5 lies past CharacterCount, and NoCharacter names nobody. Both calls are ignored, and
    // the count stays at the player's 1.
    GiveRandomEquipment(5, true);
    GiveRandomEquipment(NoCharacter, true);
    EXPECT_EQ(1, CharacterCount);
}

}  // namespace
