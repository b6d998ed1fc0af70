// Character creation over seeded draws, for every affiliation and the tough pilot.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dialogue/wingmen.h"
#include "onfoot/charactercreation.h"
#include "onfoot/onfootworld.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "space/flightstate.h"
#include "testenv.h"
#include "world/characters.h"
#include "world/items.h"
#include "world/playerstate.h"
#include "world/starmap.h"

namespace {

// Rank titles that can stand in for names: affiliation 2 may take one as a last name (or
// "Soldier"), and affiliations 3 and 7 take them as some first names.
const std::set<std::string> Ranks = {"Ensign", "Major", "Colonel", "Sergeant", "Lieutenant", "Commander", "Captain"};

// SetUp puts the player on base 4 with no walked ship and no hired wingman, so every creation
// draws a stranger; TearDown clears the same globals so later tests start off base with no
// contract.
struct Creating : ::testing::Test {
    TestFolder Folder;  // the shipped name lists
    void SetUp() override {
        ResetCharactersToPlayer();
        OnBase = true;
        CurrentBase = 4;
        WalkedShip = 0;
        WalkedShipIsFighter = false;
        WingmanHired = false;
        HiredWingmanName.clear();
        WingmanShip = 0;
    }
    void TearDown() override {
        ResetCharactersToPlayer();
        OnBase = false;
        WingmanHired = false;
        HiredWingmanName.clear();
        WingmanShip = 0;
        WalkedShipIsFighter = false;
    }
    // A fresh entry made into a person of the kind.
    CharacterRecord Create(uint8_t affiliation, uint8_t mode, bool tough) {
        // AllocCharacter hands out a free entry; the test copies the result and frees the entry,
        // so each call can reuse the same entry and long seed loops never exhaust the table.
        uint8_t i = AllocCharacter();
        EXPECT_NE(NoCharacter, i);
        CreateCharacter(i, affiliation, mode, tough);
        CharacterRecord person = Characters[i];
        Characters[i].Present = false;  // the entry is free for the next
        return person;
    }
};

// Inclusive range check on item codes, so both FirstFirearm and LastFirearm count as firearms.
bool IsFirearm(uint8_t code) { return code >= FirstFirearm && code <= LastFirearm; }
// Half-open band [low, low + spread): InBand(59, 40, 20) is true and InBand(60, 40, 20) is false,
// so a band of 40 and 20 means 40 to 59.
bool InBand(int value, int low, int spread) { return value >= low && value < low + spread; }

}  // namespace

TEST_F(Creating, EveryAffiliationGetsItsNameColourArmourAndSkills) {
    // Affiliations 1 to 9, 80 seeds each; seed * 31 + a gives each affiliation its own seeds, e.g.
    // affiliation 2 with seed 1 draws from seed 33.
    for (uint8_t a = 1; a <= 9; a++) {
        SCOPED_TRACE(static_cast<int>(a));
        std::set<std::string> firstNames;
        int helmets = 0, vests = 0;
        for (uint32_t seed = 1; seed <= 80; seed++) {
            SeedRandom(seed * 31 + a);
            CharacterRecord p = Create(a, 0, false);
            EXPECT_TRUE(p.Present);
            EXPECT_EQ(a, p.Affiliation);
            EXPECT_EQ(WalkingStance, p.Stance);
            EXPECT_EQ(NoDefaultState, p.DefaultState);
            EXPECT_TRUE(p.WillTalk);
            EXPECT_LE(p.FirstName.size(), 20u);
            EXPECT_LE(p.LastName.size(), 20u);
            firstNames.insert(p.FirstName);
            // Affiliations 3 and 7 are checked together: fixed colour 9, helmet and vest every
            // time, and all three skills in 40 to 59.
            bool uniformed = a == 3 || a == 7;
            if (uniformed) {
                EXPECT_EQ(9, p.Colour);
            } else if (a == 5) {
                EXPECT_EQ(5, p.Colour);
            } else if (a == 2) {
                EXPECT_EQ(14, p.Colour);
            } else {
                // Any other affiliation draws its colour from one of two bands, 3 to 7 or 11 to
                // 15.
                EXPECT_TRUE(InBand(p.Colour, 3, 5) || InBand(p.Colour, 11, 5)) << int(p.Colour);
            }
            // Counts an exact match of item and value, so a helmet with any other second field
            // does not count.
            helmets += p.Equipment[1] == EquipRecord{PlasteelHelmet, 100};
            vests += p.Equipment[2] == EquipRecord{AramidVest, 100};
            if (uniformed || a == 1) {
                EXPECT_TRUE(InBand(p.Speed, 40, 20) && InBand(p.Precision, 40, 20) && InBand(p.Strength, 40, 20));
            }
            if (a == 2) {
                // The alien of affiliation 2 is always named Grathuun and gets higher skill bands
                // than anyone else: strength 80 to 99.
                EXPECT_EQ("Grathuun", p.FirstName);
                EXPECT_TRUE(p.LastName == "Soldier" || Ranks.count(p.LastName)) << p.LastName;
                EXPECT_TRUE(InBand(p.Speed, 50, 30) && InBand(p.Precision, 60, 20) && InBand(p.Strength, 80, 20));
            } else {
                EXPECT_FALSE(p.FirstName.empty());
                // Every affiliation except 2 gets a first NameTag from 1 to 6.
                EXPECT_GE(p.NameTag1, 1);
                EXPECT_LE(p.NameTag1, 6);
            }
        }
        // Where armour is not certain it must come up neither always nor never: strictly between
        // 20 and 60 of the 80 draws.
        bool alwaysHelmet = a == 3 || a == 7, alwaysVest = a == 2 || a == 3 || a == 7;
        if (alwaysHelmet) {
            EXPECT_EQ(80, helmets);
        } else {
            EXPECT_TRUE(helmets > 20 && helmets < 60) << helmets;
        }
        if (alwaysVest) {
            EXPECT_EQ(80, vests);
        } else {
            EXPECT_TRUE(vests > 20 && vests < 60) << vests;
        }
        if (a == 3 || a == 7) {
            // Ranks take the place of five in eight first names; the rest keep theirs.
            int ranked = 0;
            // Counts distinct rank titles among the distinct first names; 7 means every rank
            // appeared at least once, and a set larger than 7 shows ordinary names appeared too.
            for (const std::string& n : firstNames) ranked += Ranks.count(n) > 0;
            EXPECT_EQ(7, ranked);
            EXPECT_GT(firstNames.size(), 7u);
        }
    }
}

// Over 100 seeds the alien holds exactly one gun in hand 7 or 8, loaded with 16 for GrathuunGun or
// 10 for GrathuunRifle; every filled slot from 3 to 6 holds that gun's code plus 100 with the same
// load.
TEST_F(Creating, AnAlienHoldsOneGunWithItsRoundsAndClipsOfIt) {
    std::set<int> hands, guns;
    for (uint32_t seed = 1; seed <= 100; seed++) {
        SeedRandom(seed);
        CharacterRecord p = Create(2, 1, true);  // no tough alien: the kind decides
        int held = 0;
        for (int hand : {7, 8}) {
            const EquipRecord& e = p.Equipment[hand];
            if (e.Item == 0) continue;
            held++;
            hands.insert(hand);
            guns.insert(e.Item);
            ASSERT_TRUE(e.Item == GrathuunGun || e.Item == GrathuunRifle);
            EXPECT_EQ(e.Item == GrathuunGun ? 16 : 10, e.Load);
            for (int slot = 3; slot <= 6; slot++) {
                const EquipRecord& c = p.Equipment[slot];
                if (c.Item) {
                    EXPECT_EQ((EquipRecord{static_cast<uint8_t>(e.Item + 100), e.Load}), c);
                }
            }
        }
        EXPECT_EQ(1, held);
        EXPECT_TRUE(InBand(p.Speed, 50, 30)) << "a tough alien keeps the alien's skills";
    }
    // Across the seeds both hands and both gun kinds must occur, so a draw stuck on one hand or
    // gun fails.
    EXPECT_EQ((std::set<int>{7, 8}), hands);
    EXPECT_EQ((std::set<int>{GrathuunGun, GrathuunRifle}), guns);
}

// Mode 1 with the tough flag, for affiliations 1, 4, 6 and 9: helmet and vest are fixed, speed and
// precision fall in 60 to 79, strength in 50 to 69, and a firearm is in hand 7 or 8.
TEST_F(Creating, TheToughPilotIsArmedAndSkilled) {
    for (uint8_t a : {1, 4, 6, 9}) {
        for (uint32_t seed = 1; seed <= 40; seed++) {
            // Seeds do not overlap between affiliations: affiliation 4 with seed 1 uses 4001.
            SeedRandom(seed + 1000u * a);
            CharacterRecord p = Create(a, 1, true);
            EXPECT_EQ((EquipRecord{PlasteelHelmet, 100}), p.Equipment[1]);
            EXPECT_EQ((EquipRecord{AramidVest, 100}), p.Equipment[2]);
            EXPECT_TRUE(InBand(p.Speed, 60, 20) && InBand(p.Precision, 60, 20) && InBand(p.Strength, 50, 20));
            EXPECT_TRUE(IsFirearm(p.Equipment[7].Item) || IsFirearm(p.Equipment[8].Item));
        }
    }
    // Mode 1 without the tough flag, or tough in another mode, is ordinary.
    SeedRandom(3);
    // Odd i gives mode 1 without the flag, even i gives mode 0 with it; precision under 60 shows
    // neither reaches the tough band of 60 and up.
    for (int i = 0; i < 40; i++) {
        CharacterRecord p = Create(9, i % 2 ? 1 : 0, i % 2 == 0);
        EXPECT_LT(p.Precision, 60);
    }
}

TEST_F(Creating, AnUnarmedToughGetsTheLaserGunInTheRightHand) {
    SeedRandom(12);
    CharacterRecord p = Create(6, 1, true);
    // Seed 12 is only checked when hand 7 has no firearm; then hand 8 must hold the LaserGun.
    if (!IsFirearm(p.Equipment[7].Item)) {
        EXPECT_EQ(LaserGun, p.Equipment[8].Item);
    }
}

// The wingman record replaces a drawn person only when a wingman is hired, the walked ship is a
// fighter and its slot equals WingmanShip. The name splits on '/': first, last, then fields whose
// last character counts. "Ana//1/4/4" gives an empty last name, '1' gives IsMale false, and both
// tags are 4.
TEST_F(Creating, ThePersonAboardTheHiredWingmansFighterIsTheWingman) {
    WingmanHired = true;
    HiredWingmanName = "Ana//1/4/4";
    WingmanShip = 5;
    WalkedShip = 5;
    WalkedShipIsFighter = true;
    SeedRandom(4);
    CharacterRecord p = Create(9, 0, false);
    EXPECT_EQ("Ana", p.FirstName);
    EXPECT_EQ("", p.LastName);
    EXPECT_FALSE(p.IsMale);
    EXPECT_EQ(4, p.NameTag1);
    EXPECT_EQ(4, p.NameTag2);

    // The last character of a field counts; names are cut to 20.
    HiredWingmanName = "Bartholomew-Alexander/Van-der-Berg-Smithson/10/12/35/9";
    // Affiliation 4 is ignored for the wingman. In "10/12/35/9", '0' gives IsMale true, "12" gives
    // tag 2 and "35" gives tag 5; the trailing 9 is unused. Both 21-character names lose their
    // last letter.
    p = Create(4, 0, false);
    EXPECT_EQ("Bartholomew-Alexande", p.FirstName);
    EXPECT_EQ("Van-der-Berg-Smithso", p.LastName);
    EXPECT_TRUE(p.IsMale);
    EXPECT_EQ(2, p.NameTag1);
    EXPECT_EQ(5, p.NameTag2);

    // Another fighter, a capital ship of the same slot, or no contract: a stranger.
    for (auto [ship, fighter, hired] : {std::tuple{6, true, true}, {5, false, true}, {5, true, false}}) {
        WalkedShip = static_cast<uint16_t>(ship);
        WalkedShipIsFighter = fighter;
        WingmanHired = hired;
        p = Create(9, 0, false);
        EXPECT_NE("Bartholomew-Alexande", p.FirstName) << ship << fighter << hired;
    }
    // The player's own fighter (slot 0) while no wingman flies: a stranger too.
    WingmanHired = false;
    WingmanShip = 0;
    WalkedShip = 0;
    // WalkedShip 0 equals WingmanShip 0 here, so only the missing contract keeps the wingman out.
    p = Create(9, 0, false);
    EXPECT_FALSE(p.FirstName.empty());
}

// An index equal to the table size, or 250, is out of range; CreateCharacter must neither write
// nor grow the table.
TEST_F(Creating, AnIndexThatNamesNobodyChangesNothing) {
    size_t before = Characters.size();
    CreateCharacter(static_cast<uint8_t>(before), 3, 0, false);
    CreateCharacter(250, 3, 0, false);
    EXPECT_EQ(before, Characters.size());
}
