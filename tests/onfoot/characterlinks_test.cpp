// Who a character is to the player, found by name, colour and base.
#include <gtest/gtest.h>

#include "dialogue/wingmen.h"
#include "onfoot/characterlinks.h"
#include "quests/questengine.h"
#include "world/characters.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/starmap.h"

namespace {

// System 2's nav point 4 holds base 46; system 5's first nav point base 11.
constexpr uint8_t HereSystem = 2, HereNav = 4, ElsewhereSystem = 5, ElsewhereNav = 1;

// The player stands on base 46, which HereSystem and HereNav locate. TearDown empties every
// mission, offer, wingman and quest table the lookups read, so no match leaks into the next test.
struct LinksTest : ::testing::Test {
    uint8_t here = 46;
    void SetUp() override {
        ResetCharactersToPlayer();
        CurrentBase = here;
    }
    void TearDown() override {
        ResetCharactersToPlayer();
        PlayerMissions.Fill(PlayerMissionRecord{});
        FixerOffers.Fill(MissionRecord2{});
        WingmenForHire.Fill(WingmanRecord{});
        WingmanReputation = 0;
        QuestRunning = false;
        QuestCharacters.Fill(QuestCharacterRecord{});
        QuestCharacterDialogues.Fill(QuestCharacterDialogueRecord{});
        QuestMissions.Fill(QuestMissionRecord{});
        CurrentBase = 0;
    }
    // Makes a character with only a name and a colour, the fields the lookups compare.
    static uint8_t Person(const std::string& first, const std::string& last, uint8_t colour) {
        uint8_t i = AllocCharacter();
        Characters[i].FirstName = first;
        Characters[i].LastName = last;
        Characters[i].Colour = colour;
        return i;
    }
    // A player mission's contact is its system in Params[1], its nav point in Params[2], its name
    // key in Name1 and its colour in Params[11]; all must match the character and the current
    // base.
    void FixerMission(int m, uint8_t kind, const std::string& key, uint8_t colour, uint8_t nav) {
        PlayerMissions[m].Kind = kind;
        PlayerMissions[m].Params[1] = HereSystem;
        PlayerMissions[m].Params[2] = nav;
        PlayerMissions[m].Name1 = key;
        PlayerMissions[m].Params[11] = colour;
    }
};

TEST_F(LinksTest, AFixersContactIsKnownByNameColourAndBase) {
    uint8_t ana = Person("Ana", "Vidal", 12);
    uint8_t twin = Person("Ana", "Vidal", 13);
    FixerMission(4, 103, "Ana/Vidal/1/6/6", 12, HereNav);
    // A player mission is reported as its slot plus 100: slot 4 gives 104.
    EXPECT_EQ(104, FixerContactMission(ana));
    EXPECT_EQ(0, FixerContactMission(twin));  // same name, other colour
    // System 5, nav 1 locates base 11, not the current base 46, so the same name and colour no
    // longer match.
    PlayerMissions[4].Params[1] = ElsewhereSystem;  // accepted at another base
    PlayerMissions[4].Params[2] = ElsewhereNav;
    EXPECT_EQ(0, FixerContactMission(ana));
    PlayerMissions[4].Kind = 57;  // a guild job has no contact
    PlayerMissions[4].Params[1] = HereSystem;
    PlayerMissions[4].Params[2] = HereNav;
    EXPECT_EQ(0, FixerContactMission(ana));
    // An offer on the fixers' board.
    FixerOffers[31].Kind = 104;
    FixerOffers[31].Params[1] = HereSystem;
    FixerOffers[31].Params[2] = HereNav;
    FixerOffers[31].Name1 = "Ana/Vidal/1/6/6";
    FixerOffers[31].Params[11] = 13;
    // Offers on the fixers' board are reported by their bare slot (31), with no added 100; the
    // twin's colour 13 matches this offer.
    EXPECT_EQ(31, FixerContactMission(twin));
    // Index 250 names no character and yields 0.
    EXPECT_EQ(0, FixerContactMission(250));
}

TEST_F(LinksTest, AnEmptyLastNameMatchesOnlyAKeyWithAnEmptyLastName) {
    uint8_t clerk = Person("Hobbs", "", 7);
    // Key "Hobbs/Gray" has a last name while the clerk's is empty, so it does not match;
    // "Hobbs//0/1/1" does and gives slot 1 + 100 = 101.
    FixerMission(1, 110, "Hobbs/Gray/0/1/1", 7, HereNav);
    EXPECT_EQ(0, FixerContactMission(clerk));
    PlayerMissions[1].Name1 = "Hobbs//0/1/1";
    EXPECT_EQ(101, FixerContactMission(clerk));
}

// The second person uses Name2, Params[3] and [4] for system and nav, and Params[12] for colour. A
// completed mission drops out. A MissionSlot set on the character overrides the search, but 200
// yields 0.
TEST_F(LinksTest, TheSecondPersonOfARunningMission) {
    uint8_t bo = Person("Bo", "Lind", 9);
    PlayerMissions[6].Kind = 107;
    PlayerMissions[6].Params[3] = HereSystem;
    PlayerMissions[6].Params[4] = HereNav;
    PlayerMissions[6].Name2 = "Bo/Lind/0/3/3";
    PlayerMissions[6].Params[12] = 9;
    EXPECT_EQ(6, MissionCharacterSlot(bo));
    PlayerMissions[6].Completed = true;
    EXPECT_EQ(0, MissionCharacterSlot(bo));
    Characters[bo].MissionSlot = 7;  // made for mission 7
    EXPECT_EQ(7, MissionCharacterSlot(bo));
    Characters[bo].MissionSlot = 200;  // a rescued pilot is no mission's person
    EXPECT_EQ(0, MissionCharacterSlot(bo));
}

// Standing must reach RequiredStanding: 19 fails and 20 matches. The wingman must also be based at
// the current base; base 47 fails.
TEST_F(LinksTest, AWingmanForHireWaitsAtHisBaseForTheStandingHeAsks) {
    uint8_t pilot = Person("Cy", "Moro", 5);
    WingmanRecord& w = WingmenForHire[8];
    w.Colour = 5;
    w.Name = "Cy/Moro/0/5/5";
    w.Base = here;
    w.RequiredStanding = 20;
    WingmanReputation = 19;
    EXPECT_EQ(0, WingmanForHireIndex(pilot));
    WingmanReputation = 20;
    EXPECT_EQ(8, WingmanForHireIndex(pilot));
    WingmenForHire[8].Base = static_cast<uint8_t>(here + 1);
    EXPECT_EQ(0, WingmanForHireIndex(pilot));
}

// Quest lookups are off until QuestRunning is set. Names compare without regard to case: "Zed"
// with an empty last name matches "ZED", and "kim ORR" matches "Kim"/"Orr". Dialogues match the
// full name "Kim Orr", and Zed has none.
TEST_F(LinksTest, QuestCharactersAndDialoguesByDisplayNameWhileAQuestRuns) {
    uint8_t zed = Person("Zed", "", 14);
    uint8_t kim = Person("kim", "ORR", 14);
    QuestCharacters[3].FirstName = "ZED";
    QuestCharacters[5].FirstName = "Kim";
    QuestCharacters[5].LastName = "Orr";
    QuestCharacterDialogues[2].CharacterName = "Kim Orr";
    EXPECT_EQ(0, QuestCharacterSlot(zed));
    EXPECT_EQ(0, QuestDialogueSlot(kim));
    QuestRunning = true;
    EXPECT_EQ(3, QuestCharacterSlot(zed));
    EXPECT_EQ(5, QuestCharacterSlot(kim));
    EXPECT_EQ(0, QuestDialogueSlot(zed));
    EXPECT_EQ(2, QuestDialogueSlot(kim));
}

}  // namespace
