// The scene's bartender, mission, clear-nav and dialogue blocks as the scene
// loader reads them into the quest tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quests/questengine.h"
#include "quests/sceneloader.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/questrecords.h"
#include "world/ships.h"
#include "world/starmap.h"

namespace {

// Wraps the lines in "SCENE 1" and "/SCENE" and loads them as a whole scene.
bool LoadBlock(const std::vector<std::string>& lines) {
    std::string text = "SCENE 1\n";
    for (const std::string& line : lines) text += line + "\n";
    return LoadSceneText(false, text + "/SCENE\n");
}

struct SceneExtrasTest : ::testing::Test {
    void SetUp() override {
        QuestRunning = false;
        ClearSceneTables();
        ClearQuestTables();
        PlayerFirstName = "Mara";
        PlayerLastName = "Voss";
        // Expiry dates count from year 2671, day 11, hour 10.
        GameYear = 2671, GameDay = 11, GameHour = 10;
    }
    void TearDown() override {
        ClearSceneTables();
        ClearQuestTables();
        // The ship-dialogue test sets these counts; they are zeroed so other tests see no ships.
        FighterCount = CapitalCount = 0;
    }
};

// The base name at a system and nav point, as looked up in the universe.
std::string BaseName(uint8_t system, uint8_t nav) {
    LookUpUniverse(system, nav);
    return UniverseBaseName;
}

}  // namespace

TEST_F(SceneExtrasTest, BartenderLinesAreStoredAsSpokenAndTheLastExemptionWins) {
    struct {
        std::string Line;
        std::string Stored;
    } cases[] = {
        {"Rumour   has it +FIRSTNAME+ is wanted", "Rumour has it Mara is wanted"},
        {"Rumour: +lastname+ pays well", "Rumour : Voss pays well"},
        {"Alone", "Alone"},
        {"Scene of the crime", "Scene of the crime"},
        {"/scene", "/scene"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(LoadBlock({"BARTENDER", c.Line, "/BARTENDER"})) << c.Line;
        EXPECT_EQ(c.Stored, QuestBartenderLines[1]) << c.Line;
    }
    // The first exemption lacks its ':' and "Nowhere" names no base; neither sets one. The
    // exemption lines are not counted as spoken lines.
    std::vector<std::string> block = {"BARTENDER", "EXEMPTION " + BaseName(1, 1), "EXEMPTION : Nowhere"};
    for (int i = 1; i <= 11; i++) block.push_back("Line " + std::to_string(i));
    // Of the later exemptions the last valid one, base (1, 1), wins over (5, 1). The unknown
    // "nowhere" after it does not undo it.
    block.insert(block.end(), {"EXEMPTION : " + BaseName(5, 1), "EXEMPTION : " + BaseName(1, 1), "EXEMPTION : nowhere", "/BARTENDER"});
    ASSERT_TRUE(LoadBlock(block));
    EXPECT_EQ("Line 10", QuestBartenderLines[10]) << "an eleventh line is dropped";
    LookUpUniverse(1, 1);
    EXPECT_EQ(UniverseBaseNumber, QuestBartenderExemptBase);
    ASSERT_TRUE(LoadBlock({"BARTENDER", "EXEMPTION " + BaseName(1, 1), "/BARTENDER"}));
    // This load starts from the previous block's exemption and ends with 0, so the earlier value
    // does not survive.
    EXPECT_EQ(0, QuestBartenderExemptBase) << "without its ':' an exemption changes nothing";
}

TEST_F(SceneExtrasTest, ClearNavLinesNameTheirSystemInAnyCase) {
    LookUpUniverse(1, 1);
    std::string one = UniverseSystemName;
    // Systems are matched in any case, with or without spaces around ':'. An unknown system still
    // gets an entry with system 0, a negative nav becomes 0, and "/clearnav" closes the block in
    // lower case.
    ASSERT_TRUE(LoadBlock({"CLEARNAV", one + " : 3", "vortex prime : 3", "VORTEX PRIME:4", "Nowhere : 2",
                           "Loye : -1", "/clearnav"}));
    ASSERT_EQ(5u, QuestClearNavs.size());
    uint8_t vortex = FindSystemByName("VORTEX PRIME");
    ASSERT_NE(0, vortex);
    EXPECT_EQ(1, QuestClearNavs[0].System);
    EXPECT_EQ(3, QuestClearNavs[0].NavPoint);
    EXPECT_EQ(vortex, QuestClearNavs[1].System);
    EXPECT_EQ(3, QuestClearNavs[1].NavPoint);
    EXPECT_EQ(4, QuestClearNavs[2].NavPoint);
    EXPECT_EQ(0, QuestClearNavs[3].System);
    EXPECT_EQ(0, QuestClearNavs[4].NavPoint);
}

TEST_F(SceneExtrasTest, MissionsFillTheirEntriesAndStayForTheQuest) {
    ASSERT_TRUE(LoadBlock({"MISSION Smuggle Run", "DESCRIPTION : First", "DESCRIPTION : Carry the crates",
                           "OBJECTIVE : Reach the station : 2", "OBJECTIVE : Land", "EXPIRATION : 24",
                           "FUEL : 3", "/MISSION"}));
    QuestMissionRecord& m = QuestMissions[1];
    // The mission name is upper-cased. A second DESCRIPTION replaces the first, and an objective
    // without a gap gets gap 0.
    EXPECT_EQ("SMUGGLE RUN", m.Name);
    EXPECT_EQ("Carry the crates", m.Description);
    EXPECT_EQ("Reach the station", m.Objectives[1]);
    EXPECT_EQ(2, m.ObjectiveGap[1]);
    EXPECT_EQ("Land", m.Objectives[2]);
    EXPECT_EQ(0, m.ObjectiveGap[2]);
    // 24 hours after day 11, hour 10 is day 12, hour 10; the day is written with three digits.
    EXPECT_EQ("2671.012.10", m.ExpiryDate);
    EXPECT_FALSE(m.Completed);
    struct {
        std::string Hours;
        std::string Deadline;
    } expiries[] = {{"300", "2671.022.01"}, {"256", "2671.022.01"}, {"-5", "2671.011.10"}, {"many", "2671.011.10"}};
    for (const auto& e : expiries) {
        ClearQuestTables();
        ASSERT_TRUE(LoadBlock({"MISSION M", "EXPIRATION : " + e.Hours, "/MISSION"}));
        EXPECT_EQ(e.Deadline, QuestMissions[1].ExpiryDate) << e.Hours << " hours";
    }
    ClearQuestTables();
    std::vector<std::string> block = {"MISSION Long"};
    for (int i = 1; i <= 10; i++) block.push_back("OBJECTIVE : O" + std::to_string(i));
    block.push_back("/MISSION");
    // Missions survive from load to load, so six loads fill slots 1 to 5. The sixth finds no free
    // slot.
    for (int i = 0; i < 6; i++) ASSERT_TRUE(LoadBlock(block));
    EXPECT_EQ("O9", QuestMissions[1].Objectives[9]);
    EXPECT_EQ("LONG", QuestMissions[5].Name) << "five missions a quest, each kept from scene to scene";
    EXPECT_EQ(0, FreeQuestMission());
}

TEST_F(SceneExtrasTest, ShipDialoguesMakeTheirQuestShipsHail) {
    FighterCount = 4;
    CapitalCount = 3;
    Fighters[1] = {};
    // A ship carrying no MissionTag does not hail even with the dialogue's name.
    Fighters[1].Name = "Black Widow";  // traffic of the same name keeps quiet
    Fighters[2] = {};
    Fighters[2].Name = "black widow";
    Fighters[2].MissionTag = 203;
    Fighters[3] = Fighters[2];
    Capitals[1] = {};
    Capitals[1].Name = "Black Widow";
    Capitals[1].MissionTag = 230;
    Capitals[2] = Capitals[1];
    // Only an exact "/SHIPDIALOGUE" line ends the block. The lower-case closer and the one
    // followed by text are kept as dialogue lines.
    ASSERT_TRUE(LoadBlock({"SHIPDIALOGUE Black Widow", "SHIP : Hello +FIRSTNAME+", "/shipdialogue",
                           "/SHIPDIALOGUE now", "/SHIPDIALOGUE"}));
    EXPECT_EQ("BLACK WIDOW", QuestShipDialogues[1].ShipName);
    EXPECT_EQ((std::vector<std::string>{"SHIP : Hello Mara", "/shipdialogue", "/SHIPDIALOGUE now"}),
              QuestShipDialogues[1].Lines);
    EXPECT_EQ(3, QuestShipDialogues[1].LineCount);
    // The match is made in any case. Of the tagged ships here, only the first of each list hails;
    // the copies after them stay quiet.
    EXPECT_FALSE(Fighters[1].WillHail);
    EXPECT_TRUE(Fighters[2].WillHail);
    EXPECT_FALSE(Fighters[3].WillHail);
    EXPECT_TRUE(Capitals[1].WillHail);
    EXPECT_FALSE(Capitals[2].WillHail);
}

TEST_F(SceneExtrasTest, CharacterDialoguesKeepTheirNameAndAreIndexed) {
    std::vector<std::string> block;
    // Eleven dialogues for Ann Lee 1 to 11, each with one step and one reply.
    for (int i = 1; i <= 11; i++)
        block.insert(block.end(), {"CHARACTERDIALOGUE Ann Lee " + std::to_string(i), "STEP 1",
                                   "REPLY : Hi +LASTNAME+ : 2", "/CHARACTERDIALOGUE"});
    ASSERT_TRUE(LoadBlock(block));
    // Unlike a ship dialogue's name, a character's name keeps its case.
    EXPECT_EQ("Ann Lee 1", QuestCharacterDialogues[1].CharacterName);
    EXPECT_EQ("Ann Lee 10", QuestCharacterDialogues[10].CharacterName) << "an eleventh is dropped";
    // Lines are numbered from 1; "STEP 1" and the reply make two lines, one of them a step.
    EXPECT_EQ("REPLY : Hi Voss : 2", QuestCharacterDialogues[1].Lines[1]);
    EXPECT_EQ(2, QuestCharacterDialogues[1].LineCount);
    EXPECT_EQ(1, QuestCharacterDialogues[1].StepCount);
}

TEST_F(SceneExtrasTest, AScriptKeepsAtMost65535Lines) {
    std::string text = "SCENE 1\nCHARACTERDIALOGUE Ann\n";
    // 65540 lines, five more than a script keeps.
    for (int i = 0; i < 65540; i++) text += "PLAYER : Hello\n";
    // The CLEARNAV block after the long dialogue shows the load goes on past the dropped lines and
    // still succeeds.
    ASSERT_TRUE(LoadSceneText(false, text + "/CHARACTERDIALOGUE\nCLEARNAV\n/CLEARNAV\n/SCENE\n"));
    EXPECT_EQ(65535u, QuestCharacterDialogues[1].Lines.size());
    EXPECT_EQ(65535, QuestCharacterDialogues[1].LineCount);
}
