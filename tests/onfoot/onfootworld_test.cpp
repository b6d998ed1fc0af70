#include <gtest/gtest.h>

#include "casino/casinoship.h"
#include "onfoot/onfootworld.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/starmap.h"

namespace {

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
    person.Equipment[8] = {52, 12};
    person.Equipment[3] = {152, 12};
    person.State = person.State2 = 11;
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
    uint8_t i = AllocCharacter();
    Characters[i] = Battered();
    GiveRandomEquipment(i, true);
    const CharacterRecord& p = Characters[i];

    for (const EquipRecord& slot : p.Equipment) EXPECT_EQ(EquipRecord{}, slot);
    EXPECT_FALSE(p.Hostile || p.Dead || p.InCombat);
    EXPECT_EQ(0, p.Blinded + p.Bleeding + p.Drunk + p.Unconscious + p.Poisoned + p.Stunned);
    EXPECT_EQ(UnhurtHealth, p.Health);
    for (uint8_t part : {p.LeftArm, p.RightArm, p.Head, p.Torso, p.LeftLeg, p.RightLeg}) EXPECT_EQ(100, part);
    for (bool f : p.Fingers) EXPECT_TRUE(f);
    EXPECT_TRUE(p.Ears[1] && p.Ears[2] && p.Eyes[1] && p.Eyes[2] && p.Nose);
    EXPECT_TRUE(p.IsMale);
    EXPECT_EQ(0, p.MissionSlot);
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
    Characters[0] = Battered();
    GiveRandomEquipment(0, true);
    EXPECT_EQ(50, Characters[0].Precision);
    EXPECT_EQ(50, Characters[0].Speed);
    EXPECT_EQ(50, Characters[0].Strength);
    EXPECT_EQ(UnhurtHealth, Characters[0].Health);

    OnBase = false;
    uint8_t crew = AllocCharacter();
    GiveRandomEquipment(crew, true);
    EXPECT_EQ(FirstGangGroup, Characters[crew].GuardedCharacter);
}

TEST_F(Equipping, GroupLoyaltyAndSpeedFollowTheirOdds) {
    SeedRandom(7);
    uint8_t i = AllocCharacter();
    int gangs = 0, quick = 0;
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
    PlayerOnFoot = false;
}

TEST_F(Equipping, AnIndexPastTheTableChangesNothing) {
    GiveRandomEquipment(5, true);
    GiveRandomEquipment(NoCharacter, true);
    EXPECT_EQ(1, CharacterCount);
}

}  // namespace
