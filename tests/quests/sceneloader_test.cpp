// Scenes stored as the compiler stores them (scrambled into quests/) and read by
// LoadScene: the ship, character and trigger blocks, the ONLOAD statements in
// their order among the blocks, and scenes cut short.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/questpicture.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "quests/questcharacters.h"
#include "quests/questclock.h"
#include "quests/questengine.h"
#include "quests/questlexer.h"
#include "quests/sceneloader.h"
#include "world/items.h"
#include "world/questrecords.h"
#include "world/records.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "inputscript.h"
#include "platform/input.h"
#include "testenv.h"
#include "testwindow.h"

namespace {

// Stores the plain scene as "quests/<name>.scn" through the game's own scrambler.
void StoreScene(const std::string& name, const std::string& body) {
    // The scene text is wrapped in a "SCENE <name>" header and a "/SCENE" terminator, written
    // plain to the scratch file, then scrambled into quests/<name>.scn; the ASSERT below returns
    // from this helper on failure, and the calling test then fails.
    WriteWholeFile(ScratchFolder + SceneScratchFile, "SCENE " + name + "\n" + body + "/SCENE\n");
    ASSERT_EQ(0, ScrambleSceneFile(name));
}

// Stores and loads a scene made of these lines.
void LoadLines(const std::vector<std::string>& lines, bool start = false, const std::string& name = "1") {
    // Every line gets its own newline, so the last line of the block is terminated too, just as
    // the scene's lines are.
    std::string body;
    for (const std::string& line : lines) body += line + "\n";
    StoreScene(name, body);
    // LoadScene reads the scrambled file back through the same path the game uses; start is passed
    // on so tests can load a scene as the quest's first one.
    LoadScene(start, name);
}

// LookUpUniverse fills the UniverseSystemName global for the given system's first nav point, so
// real system names can be put into scene lines.
std::string SystemName(uint8_t system) {
    LookUpUniverse(system, 1);
    return UniverseSystemName;
}

// SetUp and TearDown both clear the scene and quest tables and stop the quest, so each test starts
// from empty tables and leaves none behind for tests that use no fixture.
struct SceneTest : ::testing::Test {
    TestFolder Folder{false};
    void SetUp() override {
        CreateUserFolders();
        QuestRunning = false;
        ClearSceneTables();
        ClearQuestTables();
        ClearScreen();
    }
    void TearDown() override {
        QuestRunning = false;
        ClearSceneTables();
        ClearQuestTables();
    }
};

}  // namespace

TEST_F(SceneTest, ShipKeysAreStoredAsTheirTableSays) {
    using Field = std::function<long(const QuestShipRecord&)>;
    Field attitude = [](const QuestShipRecord& s) { return s.Attitude; };
    Field faction = [](const QuestShipRecord& s) { return s.Faction; };
    Field gun = [](const QuestShipRecord& s) { return s.Gun; };
    struct {
        std::string Line;
        Field Get;
        long Stored;
    } cases[] = {
        {"ATTITUDE : -125", attitude, 0},
        {"ATTITUDE : 125", attitude, 250},
        {"ATTITUDE : 126", attitude, 255},
        {"ATTITUDE : -126", attitude, 255},
        {"ATTITUDE : friendly", attitude, 125},
        {"FACTION : guild", faction, 1},
        {"FACTION : grathuun", faction, 2},
        {"FACTION : POLICE", faction, 1},
        {"FACTION : Militia", faction, 7},
        {"GUN : LASER", gun, 1},
        {"GUN : none", gun, 0},
        {"GUN : BLASTER", gun, 250},
        {"TURRETREAR : plasma gun", [](const QuestShipRecord& s) { return s.TurretRear; }, 8},
        {"TURRETLEFTCOOLER : 2", [](const QuestShipRecord& s) { return s.TurretLeftCooler; }, 2},
        {"EXPERIENCE : VETERAN", [](const QuestShipRecord& s) { return s.Experience; }, 2},
        {"EXPERIENCE : ace", [](const QuestShipRecord& s) { return s.Experience; }, 3},
        {"MORALE : FANATICAL", [](const QuestShipRecord& s) { return s.Morale; }, 3},
        {"MISSILETYPE : HEAT", [](const QuestShipRecord& s) { return s.MissileType; }, 3},
        {"MISSILETYPE : NUKE", [](const QuestShipRecord& s) { return s.MissileType; }, 0},
        {"NAV : 300", [](const QuestShipRecord& s) { return s.NavPoint; }, 44},
        {"NAV : $10", [](const QuestShipRecord& s) { return s.NavPoint; }, 16},
        {"X : 70000", [](const QuestShipRecord& s) { return s.X; }, 4464},
        {"Y : -1", [](const QuestShipRecord& s) { return s.Y; }, 65535},
        {"ARMOR : 3 plates", [](const QuestShipRecord& s) { return s.Armour; }, 0},
        {"ORDER : escort3", [](const QuestShipRecord& s) { return s.Order; }, 9},
        {"ORDER : DONTMOVE", [](const QuestShipRecord& s) { return s.Order; }, 0},
        {"ORDER : WANDER", [](const QuestShipRecord& s) { return s.Order; }, 1},
        {"SYSTEM : " + SystemName(5), [](const QuestShipRecord& s) { return s.System; }, 5},
        {"SYSTEM : Nowhere", [](const QuestShipRecord& s) { return s.System; }, 1},
        // Without its ':' the character after the key is taken for one.
        {"SPAWNCHARACTERS 45", [](const QuestShipRecord& s) { return s.SpawnCharacters; }, 5},
        {"COLOUR : 4", attitude, 255},
    };
    // Every load numbers its ships from entry 1 again, so each case's ship lands in QuestShips[1].
    for (const auto& c : cases) {
        LoadLines({"SHIP", c.Line, "/SHIP"});
        ASSERT_TRUE(QuestShips[1].Active) << c.Line;
        EXPECT_EQ(c.Stored, c.Get(QuestShips[1])) << c.Line;
    }
    // NAME keeps its case, while ORDERTARGET and TYPE are stored upper-cased. The second block is
    // closed by a lower-case "/ship", so block ends are matched without regard to case.
    LoadLines({"SHIP", "NAME : Black Widow", "ORDERTARGET : Black Widow", "TYPE : corvette", "/SHIP",
               "SHIP", "NAME : " + std::string(40, 'n'), "NAME : last one", "/ship"});
    EXPECT_EQ("Black Widow", QuestShips[1].ShipName);
    EXPECT_EQ("BLACK WIDOW", QuestShips[1].OrderTarget);
    EXPECT_EQ("CORVETTE", QuestShips[1].ClassName);
    EXPECT_EQ("last one", QuestShips[2].ShipName) << "a key given twice keeps its last value";
    // A 40-character name is cut to the 30 characters the record keeps.
    LoadLines({"SHIP", "NAME : " + std::string(40, 'n'), "/SHIP"});
    EXPECT_EQ(std::string(30, 'n'), QuestShips[1].ShipName);
}

// TRIGGER and CHARACTER blocks between the ships do not use up ship numbers, so the three ships
// take entries 1, 2 and 3.
TEST_F(SceneTest, ShipsAreNumberedByTheirBlocksAndA31stIsDropped) {
    std::vector<std::string> lines = {"SHIP", "NAME : A", "/SHIP", "TRIGGER", "/TRIGGER", "SHIP", "NAME : B",
                                      "/SHIP", "CHARACTER", "FIRSTNAME : Ann", "/CHARACTER", "SHIP", "NAME : C",
                                      "/SHIP"};
    LoadLines(lines);
    EXPECT_EQ("A", QuestShips[1].ShipName);
    EXPECT_EQ("B", QuestShips[2].ShipName);
    EXPECT_EQ("C", QuestShips[3].ShipName);

    lines.clear();
    // 31 ship blocks go into a table of 30 entries; the trigger after them checks that the dropped
    // block's lines are still read past.
    for (int i = 1; i <= 31; i++) lines.insert(lines.end(), {"SHIP", "NAME : S" + std::to_string(i), "FACTION : HUNTER", "/SHIP"});
    lines.insert(lines.end(), {"TRIGGER", "EVENT : LANDED", "/TRIGGER"});
    LoadLines(lines);
    EXPECT_EQ("S30", QuestShips[30].ShipName);
    // A result of 0 from FreeQuestShip means no entry is free.
    EXPECT_EQ(0, FreeQuestShip());
    EXPECT_EQ(QuestEventLanded, QuestTriggers[1].Events[1].Kind) << "the 31st ship's lines disturb nothing after it";
}

// Each case checks that one given key is copied over a character who is already loaded. Unlisted
// keys stay untouched. A key given without a value is copied with 0 (COLOR gives 0, not the preset
// 3). An item that does not fit its slot empties the slot, and a missing load takes the item's
// default load.
TEST_F(SceneTest, CharacterKeysAreStagedAndCopiedWhenGiven) {
    using Field = std::function<long(const QuestCharacterRecord&)>;
    struct {
        std::string Line;
        Field Get;
        long Stored;
    } cases[] = {
        {"HEALTHTOTAL : 80", [](const QuestCharacterRecord& c) { return c.TotalHealth; }, 80},
        {"HEALTHTOTAL 80", [](const QuestCharacterRecord& c) { return c.TotalHealth; }, 124},
        {"HEALTHHEAD : 30", [](const QuestCharacterRecord& c) { return c.Head; }, 30},
        {"HEALTHRIGHTLEG : -4", [](const QuestCharacterRecord& c) { return c.RightLeg; }, 0},
        {"CRITICALWOUNDS : 3", [](const QuestCharacterRecord& c) { return c.Bleeding; }, 3},
        {"COLOR : 260", [](const QuestCharacterRecord& c) { return c.Colour; }, 4},
        {"COLOR", [](const QuestCharacterRecord& c) { return c.Colour; }, 0},
        {"PRECISION : 70", [](const QuestCharacterRecord& c) { return c.Precision; }, 70},
        {"TEMPLATE : 3", [](const QuestCharacterRecord& c) { return c.Template; }, 3},
        {"X : 12", [](const QuestCharacterRecord& c) { return c.MapX; }, 12},
        {"MOVEMENT : GLOBAL", [](const QuestCharacterRecord& c) { return c.Stance; }, 9},
        {"MOVEMENT : none", [](const QuestCharacterRecord& c) { return c.Stance; }, 7},
        {"MOVEMENT : LOCAL", [](const QuestCharacterRecord& c) { return c.Stance; }, 8},
        {"HOMETYPE : SHIP", [](const QuestCharacterRecord& c) { return c.HomeIsBase; }, 0},
        {"GENDER : female", [](const QuestCharacterRecord& c) { return c.IsMale; }, 0},
        {"FACTION : POLICE", [](const QuestCharacterRecord& c) { return c.Faction; }, 8},
        {"FACTION : guild", [](const QuestCharacterRecord& c) { return c.Faction; }, 9},
        {"EQUIPMENTHEAD : ARAMID VEST", [](const QuestCharacterRecord& c) { return c.Equipment[1].Item; }, 0},
        {"EQUIPMENTHEAD : plasteel helmet", [](const QuestCharacterRecord& c) { return c.Equipment[1].Load; }, 100},
        {"EQUIPMENTTORSO : ARAMID VEST : 70", [](const QuestCharacterRecord& c) { return c.Equipment[2].Load; }, 70},
        {"EQUIPMENTTORSO : ARAMID VEST : 150", [](const QuestCharacterRecord& c) { return c.Equipment[2].Load; }, 100},
        {"EQUIPMENTRIGHTHAND : C-244 PISTOL", [](const QuestCharacterRecord& c) { return c.Equipment[8].Load; },
         DefaultItemLoad(Pistol)},
        {"EQUIPMENTRIGHTHAND : C-244 PISTOL : 250", [](const QuestCharacterRecord& c) { return c.Equipment[8].Load; }, 0},
        {"EQUIPMENTRIGHTHAND : C-244 PISTOL : 2", [](const QuestCharacterRecord& c) { return c.Equipment[8].Load; }, 2},
        {"EQUIPMENTLEFTHAND : CREDITS", [](const QuestCharacterRecord& c) { return c.Equipment[7].Item; }, 0},
        {"EQUIPMENTLEFTBELT : knife", [](const QuestCharacterRecord& c) { return c.Equipment[5].Item; }, Knife},
        {"EQUIPMENTLEFTSHOULDER : PALLIX5000", [](const QuestCharacterRecord& c) { return c.Equipment[3].Item; }, 0},
    };
    for (const auto& c : cases) {
        // Each case clears the tables first and then presets entry 1 with non-default values, so a
        // stored value can only come from the case's own line.
        ClearQuestTables();
        // An earlier scene left this person armed and hurt.
        QuestCharacters[1].FirstName = "Mara";
        QuestCharacters[1].Faction = 3;
        QuestCharacters[1].Colour = 3;
        for (int slot = 1; slot <= 8; slot++) QuestCharacters[1].Equipment[slot] = {Knife, 9};
        // The block names Mara, so the scene matches her existing entry 1 rather than making a new
        // person.
        LoadLines({"CHARACTER", "FIRSTNAME : Mara", c.Line, "/CHARACTER"});
        ASSERT_TRUE(QuestCharacters[1].Active) << c.Line;
        EXPECT_EQ(c.Stored, c.Get(QuestCharacters[1])) << c.Line;
    }
}

// The first scene has two blocks with the same first and last name; they merge into entry 1, so
// the second block's SPEED joins the first block's health, knife and order.
TEST_F(SceneTest, CharactersKeepTheirStateFromSceneToScene) {
    LoadLines({"CHARACTER", "FIRSTNAME : John", "LASTNAME : Smith", "HEALTHTOTAL : 60",
               "EQUIPMENTRIGHTHAND : KNIFE", "ORDER : TALK", "/CHARACTER",
               "CHARACTER", "FIRSTNAME : John", "LASTNAME : Smith", "SPEED : 80", "/CHARACTER"});
    EXPECT_EQ(2, FreeQuestCharacter()) << "two blocks with one name are one person";
    // Changed after loading, so the second scene can show it keeps state it never names.
    QuestCharacters[1].Fingers[4] = false;  // what the game did to him meanwhile

    // Scene "2" names John again: only the given ORDER changes, and the health, speed, knife and
    // finger state from before are kept. "john" in lower case is a different name, so it becomes a
    // new person in entry 2.
    LoadLines({"CHARACTER", "FIRSTNAME : John", "LASTNAME : Smith", "ORDER : attack", "/CHARACTER",
               "CHARACTER", "FIRSTNAME : john", "LASTNAME : Smith", "/CHARACTER"},
              false, "2");
    const QuestCharacterRecord& john = QuestCharacters[1];
    EXPECT_TRUE(john.Active);
    EXPECT_EQ("ATTACK", john.Order);
    EXPECT_EQ(60, john.TotalHealth);
    EXPECT_EQ(80, john.Speed);
    EXPECT_EQ(Knife, john.Equipment[8].Item);
    EXPECT_FALSE(john.Fingers[4]);
    EXPECT_EQ("john", QuestCharacters[2].FirstName) << "names match with their case";
}

// A character not named by the current scene keeps its entry and state but is not Active. A new
// name first takes an entry that has never been used.
TEST_F(SceneTest, ANewPersonTakesAnUnusedEntryBeforeAnAbsentOne) {
    LoadLines({"CHARACTER", "FIRSTNAME : Ann", "HEALTHTOTAL : 20", "/CHARACTER"});
    // The next scene does not name Ann: she is absent but keeps her state.
    LoadLines({"CHARACTER", "FIRSTNAME : Bob", "/CHARACTER"}, false, "2");
    EXPECT_EQ("Ann", QuestCharacters[1].FirstName);
    EXPECT_EQ(20, QuestCharacters[1].TotalHealth);
    EXPECT_FALSE(QuestCharacters[1].Active);
    EXPECT_EQ("Bob", QuestCharacters[2].FirstName);

    // Once every entry has been named, a new person takes the first absent one.
    std::vector<std::string> lines;
    // Nine new people, P3..P11: entries 3..10 are unused and take P3..P10. P11 then takes the
    // first absent entry, 1 (Ann), ahead of Bob's entry 2, and is built from the defaults, so
    // Ann's health of 20 becomes 124.
    for (int i = 3; i <= 11; i++) lines.insert(lines.end(), {"CHARACTER", "FIRSTNAME : P" + std::to_string(i), "/CHARACTER"});
    LoadLines(lines, false, "3");
    EXPECT_EQ("P3", QuestCharacters[3].FirstName);
    EXPECT_EQ("P10", QuestCharacters[10].FirstName);
    EXPECT_EQ("P11", QuestCharacters[1].FirstName);
    EXPECT_EQ(124, QuestCharacters[1].TotalHealth) << "rebuilt from the defaults";
    EXPECT_EQ("Bob", QuestCharacters[2].FirstName);

    // An eleventh present person is dropped.
    lines.clear();
    // Eleven present people for QuestCharacterSlots entries: Q1..Q10 fill them in order and Q11 is
    // dropped.
    for (int i = 1; i <= 11; i++) lines.insert(lines.end(), {"CHARACTER", "FIRSTNAME : Q" + std::to_string(i), "/CHARACTER"});
    LoadLines(lines, false, "4");
    for (int i = 1; i <= QuestCharacterSlots; i++) EXPECT_EQ("Q" + std::to_string(i), QuestCharacters[i].FirstName);
}

// No fixture runs here, so the staging entry and entry 2 are set up by hand and reset at the end.
// Only the fields whose QuestCharacterGiven number is set should reach entry 2. Equipment[2] is
// staged with its field left unflagged, to show that an ungiven field is not copied.
TEST(ApplyQuestCharacterFields, CopiesExactlyTheFlaggedFields) {
    QuestCharacterRecord& staged = QuestCharacters[QuestCharacterStaging];
    staged = {};
    staged.Active = true;
    staged.Blinded = 7;
    staged.Fingers[10] = false;
    staged.Ears[2] = false;
    staged.Eyes[1] = false;
    staged.Equipment[5] = {Knife, 1};  // field 35
    staged.Equipment[2] = {1, 50};     // field 41
    staged.TimeBudget = 900;
    staged.Faction = 4;
    QuestCharacters[2] = {};
    QuestCharacterGiven.Fill(false);
    // The eight field numbers flagged as given; every other flag was cleared by Fill(false) above.
    for (int n : {1, 3, 24, 26, 27, 35, 52, 58}) QuestCharacterGiven[n] = true;
    ApplyQuestCharacterFields(2);
    const QuestCharacterRecord& c = QuestCharacters[2];
    EXPECT_FALSE(c.Active) << "the presence flag is never copied";
    EXPECT_EQ(7, c.Blinded);
    EXPECT_FALSE(c.Fingers[10]);
    EXPECT_FALSE(c.Ears[2]);
    EXPECT_FALSE(c.Eyes[1]);
    EXPECT_EQ(Knife, c.Equipment[5].Item);
    EXPECT_EQ(0, c.Equipment[2].Item) << "field 41 was not given";
    EXPECT_EQ(900, c.TimeBudget);
    EXPECT_EQ(4, c.Faction);
    // Index 11 is the staging entry and index 0 is outside the character range; these calls must
    // return without fault, and nothing is checked after them.
    ApplyQuestCharacterFields(11);  // the staging entry is no character
    ApplyQuestCharacterFields(0);
    // Reset so later tests do not see this test's staged or applied values.
    QuestCharacters[2] = {};
    staged = {};
}

// Walks system 2's nav points, whose count is read once from the first lookup, until one has a
// base, to get a real base name and number for the AREAENTERED and PLACEITEMONBASE lines.
TEST_F(SceneTest, TriggerLinesAreCodedIntoNumbers) {
    LookUpUniverse(2, 1);
    std::string baseName;
    uint8_t baseNumber = 0;
    for (uint8_t nav = 1, navs = UniverseNavCount; nav <= navs && baseNumber == 0; nav++) {
        LookUpUniverse(2, nav);
        baseName = UniverseBaseName;
        baseNumber = UniverseBaseNumber;
    }
    ASSERT_NE(0, baseNumber);
    // The expected events show the coding. A missing comparator is "=". A timer's number goes in
    // Number. A variable keeps its name's case and codes its comparator in Number (< is 2, = is
    // 0). Names are upper-cased. "$100" is hex 256. An unknown event word, or an unknown base,
    // leaves the whole entry zeroed.
    struct EventCase {
        std::string Line;
        QuestTriggerEventRecord Stored;
    } events[] = {
        {"EVENT : TIMER : 2 : >10", {10, ">", 2, 10}},
        {"EVENT : TIMER : 2 : > 10", {10, ">", 2, 10}},
        {"EVENT : TIMER : 2 : 10", {10, "=", 2, 10}},
        {"EVENT : VARIABLE : Gold : <5", {11, "Gold", 2, 5}},
        {"EVENT : VARIABLE : Gold : 5", {11, "Gold", 0, 5}},
        {"EVENT : JUMPED : TO : Loye", {2, "LOYE", 1, 0}},
        {"EVENT : JUMPED : FROM : Loye", {2, "LOYE", 2, 0}},
        {"EVENT : JUMPED", {2, "", 0, 0}},
        {"EVENT : AREAENTERED : BAR", {19, "D", 0, 0}},
        {"EVENT : AREAENTERED : hotel : " + baseName, {19, "G", baseNumber, 0}},
        {"EVENT : AREAENTERED : ROOF : Nowhere", {19, "", 0, 0}},
        {"EVENT : FACTIONATTITUDE : MILITIA : <-20", {29, "<", 7, -20}},
        {"EVENT : FACTIONATTITUDE : kelvite : 5", {29, "=", 5, 5}},
        {"EVENT : CHARACTERKILLED", {1, "", 0, 0}},
        {"EVENT : CHARACTERKILLED : John Smith", {1, "JOHN SMITH", 0, 0}},
        {"EVENT : MISSION : Find Her : failed : 3", {4, "FIND HER", 3, 3}},
        {"EVENT : NAVVISITED : Loye : 300", {5, "LOYE", 44, 0}},
        {"EVENT : CARGOBOUGHT : " + std::string("Gleamtoy") + " : Ann", {15, "ANN", 36, 0}},
        {"EVENT : CARGOINHOLD : SPOONS : >2", {17, ">", 0, 2}},
        {"EVENT : CREDITS : >$100", {18, ">", 0, 256}},
        {"EVENT : DISTANCETO : 4 : <1000", {30, "<", 4, 1000}},
        {"EVENT : ITEMLOST : golden idol", {14, "GOLDEN IDOL", 0, 0}},
        {"EVENT : SUNRISE : 4", {0, "", 0, 0}},
    };
    for (const auto& c : events) {
        LoadLines({"TRIGGER", c.Line, "/TRIGGER"});
        const QuestTriggerEventRecord& e = QuestTriggers[1].Events[1];
        EXPECT_EQ(c.Stored.Kind, e.Kind) << c.Line;
        EXPECT_EQ(c.Stored.Name, e.Name) << c.Line;
        EXPECT_EQ(c.Stored.Number, e.Number) << c.Line;
        EXPECT_EQ(c.Stored.Value, e.Value) << c.Line;
        // Without a REPEATS line, a trigger repeats once.
        EXPECT_EQ(1, QuestTriggers[1].Repeats);
    }
    // A result's fields are Kind, Name, Text and Value. The expected PLACEITEM values fit 10000 +
    // 100·first + second: 5 : 7 gives 10507 and 23 : 45 gives 12345. Out-of-range or zero
    // coordinates give 0, and "backpack" gives 9.
    struct ResultCase {
        std::string Line;
        QuestTriggerResultRecord Stored;
    } results[] = {
        {"RESULT : CHANGESCENE : 2", {1, "2", "", 0}},
        {"RESULT : QUESTDONE : SHOWMESSAGE", {4, "", "", 0}},
        {"RESULT : QUESTDONE", {4, "", "", 0}},
        {"RESULT : QUESTDONE : 3", {4, "", "", 3}},
        {"RESULT : TIMER : 1 : SET : +30", {8, "+", "1", 30}},
        {"RESULT : TIMER : 1 : START", {6, "", "1", 0}},
        {"RESULT : TIMER : 1 : RESET : 5", {0, "", "", 0}},
        {"RESULT : VARIABLE : gold : -5", {11, "GOLD", "-", 5}},
        {"RESULT : CREATEITEM : 2 : Golden Idol", {13, "Golden Idol", "0", 2}},
        {"RESULT : CREATEITEM : 2 : Golden Idol : 700", {13, "Golden Idol", "700", 2}},
        {"RESULT : CHANGESHIPORDER : Raven : land", {2, "RAVEN", "", 6}},
        {"RESULT : CHANGESHIPORDER : Raven : hover", {2, "RAVEN", "", 0}},
        {"RESULT : PLACEITEM : Idol : Raven : 5 : 7", {25, "IDOL", "RAVEN", 10507}},
        {"RESULT : PLACEITEM : Idol : Raven : 23 : 45", {25, "IDOL", "RAVEN", 12345}},
        {"RESULT : PLACEITEM : Idol : Raven : 0", {25, "IDOL", "RAVEN", 0}},
        {"RESULT : PLACEITEM : Idol : Raven : 100 : 5", {25, "IDOL", "RAVEN", 0}},
        {"RESULT : PLACEITEM : Idol : Raven : 5 : 0", {25, "IDOL", "RAVEN", 0}},
        {"RESULT : PLACEITEM : Idol : Raven : 5 : 100", {25, "IDOL", "RAVEN", 0}},
        {"RESULT : PLACEITEM : Idol : Raven : backpack", {25, "IDOL", "RAVEN", 9}},
        {"RESULT : PLACEITEM : Idol : Raven", {25, "IDOL", "RAVEN", 0}},
        {"RESULT : PLACEITEMONBASE : Idol : " + baseName + " : 12 : 3", {16, "IDOL", "", 11203}},
        {"RESULT : REMOVENAVPOINTMARK : all", {21, "ALL", "", 0}},
        {"RESULT : REMOVENAVPOINTMARK : Loye : 3", {21, "LOYE", "", 3}},
        {"RESULT : RENAMEITEM : idol : Broken Idol", {17, "IDOL", "Broken Idol", 0}},
        {"RESULT : SHOWIMAGE : 4 : 30", {26, "4", "", 30}},
        {"RESULT : CREATESHIP : 3", {9, "", "", 3}},
        {"RESULT : DANCE", {0, "", "", 0}},
    };
    // The loop takes entries by non-const reference so the base-name case can be filled in here,
    // since the name is only known after the lookup above.
    for (auto& c : results) {
        // Kind 16 is the PLACEITEMONBASE case, whose Text is the base name upper-cased.
        if (c.Stored.Kind == 16) c.Stored.Text = UpperCaseLetters(baseName);
        LoadLines({"TRIGGER", c.Line, "/TRIGGER"});
        const QuestTriggerResultRecord& r = QuestTriggers[1].Results[1];
        EXPECT_EQ(c.Stored.Kind, r.Kind) << c.Line;
        EXPECT_EQ(c.Stored.Name, r.Name) << c.Line;
        EXPECT_EQ(c.Stored.Text, r.Text) << c.Line;
        EXPECT_EQ(c.Stored.Value, r.Value) << c.Line;
    }
}

TEST_F(SceneTest, TriggersFillTheirEntriesInOrder) {
    LoadLines({"TRIGGER", "EVENT : SUNRISE : Loye", "EVENT : LANDED : A", "EVENT : LANDED : B", "EVENT : LANDED : C",
               "EVENT : LANDED : D", "EVENT : LANDED : E", "EVENT : LANDED : F", "RESULT : TIMER : 1 : RESET : 5",
               "RESULT : CREATESHIP : 1", "REPEATS : 3", "/TRIGGER",
               "TRIGGER", "REPEATS : 200", "/TRIGGER", "TRIGGER", "REPEATS : 256", "/TRIGGER",
               "TRIGGER", "EVENT : LANDED : G", "/TRIGGER"});
    const QuestTriggerRecord& first = QuestTriggers[1];
    EXPECT_EQ("A", first.Events[1].Name) << "an unknown event leaves its entry free for the next";
    EXPECT_EQ("E", first.Events[5].Name) << "a sixth event is dropped";
    EXPECT_EQ(9, first.Results[1].Kind);
    EXPECT_TRUE(first.Results[1].Text.empty()) << "a free entry keeps nothing of its line";
    EXPECT_EQ(3, first.Repeats);
    // REPEATS is kept in a signed byte: 200 is read as 200−256 = −56. 256 wraps to 0, which is
    // stored as 1 instead.
    EXPECT_EQ(-56, QuestTriggers[2].Repeats);
    EXPECT_EQ(1, QuestTriggers[3].Repeats) << "a REPEATS of 0 would free the entry";
    EXPECT_EQ(0, QuestTriggers[3].Events[1].Kind);
    EXPECT_EQ("G", QuestTriggers[4].Events[1].Name) << "the next block takes its own entry";

    std::vector<std::string> lines;
    // 26 trigger blocks for 25 entries: the 26th is dropped, and the SHIP block after it still
    // loads into entry 1.
    for (int i = 1; i <= 26; i++) lines.insert(lines.end(), {"TRIGGER", "EVENT : TIMER : " + std::to_string(i), "/TRIGGER"});
    lines.insert(lines.end(), {"SHIP", "NAME : After", "/SHIP"});
    LoadLines(lines);
    EXPECT_EQ(25, QuestTriggers[25].Events[1].Number);
    EXPECT_EQ(0, FreeQuestTrigger());
    EXPECT_EQ("After", QuestShips[1].ShipName);
}

// Variable 3 starts at 10, timer 1 at 7, and missions "ESCORT" and "escort" share a name apart
// from case. The quest is running, so ONLOAD changes are offered to it as events. The ONLOAD block
// stands between two triggers to show it acts in place among the blocks.
TEST_F(SceneTest, OnLoadStatementsActWhereTheyStand) {
    QuestVariables[3].Name = "Gold";
    QuestVariables[3].Value = 10;
    QuestMissions[2].Name = "ESCORT";
    QuestMissions[4].Name = "escort";
    QuestMissions[5].Name = "OTHER";
    QuestTimers[1].Value = 7;
    std::string loye = SystemName(4), third = SystemName(3);
    QuestRunning = true;
    QuestEventsOffered = 0;
    LoadLines({"TRIGGER", "EVENT : VARIABLE : GOLD : >0", "/TRIGGER",
               "ONLOAD",
               "TIMER : 6 : START", "TIMER : x : START", "TIMER : 2 : START", "TIMER : 3 : STOP",
               "TIMER : 1 : SET : +5", "TIMER : 1 : SET : + 5", "TIMER : 4 : ADD : 9", "TIMER : 5 : SET : +40000",
               "VARIABLE : gold : -3", "VARIABLE : silver : 1",
               "REMOVEMISSION : Escort",
               "MARKNAVPOINT : " + third + " : 1", "MARKNAVPOINT : Nowhere : 9", "MARKNAVPOINT : " + loye + " : 6",
               "MARKNAVPOINT : " + loye + " : 7", "REMOVENAVPOINTMARK : " + third + " : 1",
               "DANCE : 4",
               "/ONLOAD",
               "TRIGGER", "/TRIGGER"});
    // Timer 2 is started with its value left at 0. Timer 1 gets +5 twice, once written with a
    // space, so 7 + 5 + 5 = 17.
    EXPECT_TRUE(QuestTimers[2].Running);
    EXPECT_EQ(0, QuestTimers[2].Value);
    EXPECT_EQ(17, QuestTimers[1].Value);
    EXPECT_EQ(9, QuestTimers[4].Value);
    EXPECT_EQ(40000, QuestTimers[5].Value) << "amounts are read in 32 bits";
    // "gold" matches "Gold" without regard to case: 10 − 3 = 7. The unknown "silver" changes
    // nothing.
    EXPECT_EQ(7, QuestVariables[3].Value);
    // REMOVEMISSION matches without regard to case, so both escort entries are emptied and "OTHER"
    // stays.
    EXPECT_TRUE(QuestMissions[2].Name.empty() && QuestMissions[4].Name.empty());
    EXPECT_EQ("OTHER", QuestMissions[5].Name);
    // An unknown system takes an entry and leaves it free; the next mark reuses
    // it before the list grows.
    ASSERT_EQ(3u, QuestNavMarkers.size());
    EXPECT_EQ(0, QuestNavMarkers[0].System) << "removing a mark leaves a free entry in place";
    EXPECT_EQ(4, QuestNavMarkers[1].System);
    EXPECT_EQ(6, QuestNavMarkers[1].NavPoint);
    EXPECT_EQ(7, QuestNavMarkers[2].NavPoint);
    // Four timer changes and one variable change are offered to the quest.
    EXPECT_EQ(5u, QuestEventsOffered);
    EXPECT_EQ(QuestEventVariable, LastQuestEvent.Kind);
    EXPECT_EQ(3, LastQuestEvent.Number);

    // "all" removes every mark and empties the list itself, not just its entries.
    LoadLines({"ONLOAD", "REMOVENAVPOINTMARK : all", "/ONLOAD"});
    EXPECT_TRUE(QuestNavMarkers.empty());
}

// A scene loaded with start set applies its ONLOAD change but offers no event, because the quest
// is not running yet.
TEST_F(SceneTest, AStartedQuestOffersNoEventsAndAFinishedOneKeepsItsCountdown) {
    QuestVariables[1].Name = "KEY";
    QuestEventsOffered = 0;
    LoadLines({"ONLOAD", "VARIABLE : KEY : 4", "/ONLOAD", "TRIGGER", "/TRIGGER"}, true);
    EXPECT_EQ(4, QuestVariables[1].Value);
    EXPECT_EQ(0u, QuestEventsOffered) << "the quest runs only once its first scene is loaded";
    EXPECT_TRUE(QuestPictureScreenSaved) << "the selection screen saved the screen";

    // QUESTDONE, then a CHANGESCENE: the quest still ends.
    QuestRunning = true;
    QuestDoneCountdown = 80;
    LoadLines({"ONLOAD", "/ONLOAD"}, false, "2");
    EXPECT_EQ(80, QuestDoneCountdown);
    EXPECT_FALSE(QuestPictureScreenSaved);
    // QuestLine holds the last line read, which is the scene's closing "/SCENE".
    EXPECT_EQ("/SCENE", QuestLine);
}

// The file is written by hand because StoreScene would append its own "/SCENE". A lower-case
// "/scene" ends the scene without any error, so ship B after it is never read.
TEST_F(SceneTest, AScenesEndIsFoundInAnyCase) {
    WriteWholeFile(ScratchFolder + SceneScratchFile, "SCENE 1\nSHIP\nNAME : A\n/SHIP\n/scene\nSHIP\nNAME : B\n/SHIP\n");
    ASSERT_EQ(0, ScrambleSceneFile("1"));
    testing::internal::CaptureStderr();
    LoadScene(false, "1");
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    EXPECT_EQ("A", QuestShips[1].ShipName);
    EXPECT_FALSE(QuestShips[2].Active);
}

// Each case checks that a broken or missing scene keeps the ships read before the break, shows
// exactly one error box naming the file, draws nothing on the screen, and leaves QuestLinePos
// inside the current line.
TEST_F(SceneTest, ACutSceneKeepsWhatWasReadAndShowsOneBox) {
    struct {
        const char* Name;
        std::string Text;  // the plain scene; none: no file at all
        int ShipsRead;
        const char* Box;
    } cases[] = {
        {"cut inside a block", "SCENE 1\nSHIP\nNAME : A\n/SHIP\nSHIP\nNAME : B\nFACTION : HUNTER\n", 2, "CRC error in data"},
        {"cut at the top level", "SCENE 1\nSHIP\nNAME : A\n/SHIP\n", 1, "CRC error in data"},
        {"cut in a dialogue", "SCENE 1\nSHIP\n/SHIP\nSHIPDIALOGUE : A\n/shipdialogue\n", 1, "CRC error in data"},
        {"a line too long", "SCENE 1\nSHIP\n/SHIP\n" + std::string(255, 'x') + "\nSHIP\n/SHIP\n/SCENE\n", 1,
         "CRC error in data"},
        {"an empty file", "", 0, "CRC error in data"},
        {"no file", "-", 0, "File not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The file from the previous case is removed first, so the "no file" case really has none.
        std::remove("quests/1.scn");
        if (c.Text != "-") {
            WriteWholeFile(ScratchFolder + SceneScratchFile, c.Text);
            ASSERT_EQ(0, ScrambleSceneFile("1"));
        }
        testing::internal::CaptureStderr();
        LoadScene(false, "1");
        std::string boxes = testing::internal::GetCapturedStderr();
        // FreeQuestShip returns the first free entry, so one less than it counts the ships read;
        // the partly read ship B in the first case is counted too.
        EXPECT_EQ(c.ShipsRead, FreeQuestShip() - 1);
        EXPECT_NE(std::string::npos, boxes.find(c.Box)) << boxes;
        EXPECT_NE(std::string::npos, boxes.find("quests/1.scn")) << boxes;
        // The first and last newline being the same means the captured error text holds a single
        // line, so there is one box.
        EXPECT_EQ(boxes.find('\n'), boxes.rfind('\n')) << "one box: " << boxes;
        EXPECT_EQ(std::string(80, ' '), ScreenRowText(41)) << "nothing over the game's screen";
        // QuestLinePos counts from 1 and may stand one past the end of the line.
        EXPECT_GE(QuestLinePos, 1);
        EXPECT_LE(QuestLinePos, static_cast<int>(QuestLine.size()) + 1);
    }
}

// A scene that cannot be unscrambled leaves whatever stands in the scratch
// file's place; one that reports no size but reads on (a link to such a file)
// is not read on: the scene's own box shows, and nothing is loaded.
TEST_F(SceneTest, AStrayScratchFileThatReadsOnIsNotReadOn) {
    // With no scene file, the scratch file is replaced by a link that reads without end. The load
    // runs in a child with a 10-second limit, so a load that kept reading would fail the test by
    // timing out rather than hang it.
    std::remove("quests/1.scn");
    MakeEndlessFileLink(ScratchFolder + SceneScratchFile);
    EXPECT_EQ("", RunInChildWithin(10, [] {
        testing::internal::CaptureStderr();
        LoadScene(false, "1");
        std::string boxes = testing::internal::GetCapturedStderr();
        // Exactly one "File not found" box must show, and FreeQuestShip must return 1, meaning no
        // ship was loaded.
        return boxes == "Error: quests/1.scn: File not found (2)\n" && FreeQuestShip() == 1;
    }));
    // The link is removed so later tests get a normal scratch file.
    std::remove((ScratchFolder + SceneScratchFile).c_str());
}

TEST_F(SceneTest, ASkippedPictureSkipsTheRestOfTheRun) {
    // A real window and an empty event queue and key state are needed because the pictures wait
    // for key presses read from the event queue.
    ASSERT_TRUE(OpenTestWindow(640, 400, true, false));
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    ClearKeys();
    // Writes two pictures, 7 and 8, whose rows are filled with 'A' and 'B', so the screen shows
    // which one is up.
    for (const char* picture : {"7A", "8B"}) {
        WriteWholeFile(ScratchFolder + SceneScratchFile, std::string("x78c14") + picture[1] + "\n");
        ASSERT_EQ(0, ScramblePictureFile(std::string(1, picture[0])));
    }
    bool sawSecond = false;
    // The script taps space once a row of 78 'A's shows. Its second step only records whether the
    // 'B' picture ever appeared.
    StartInputScript({TapKey(SDLK_SPACE, ScreenShows(1, std::string(78, 'A'))),
                      {"the second picture", [&sawSecond] { return sawSecond = ScreenRowText(1).find("BBBB") != std::string::npos; },
                       {KeyDownEvent(SDLK_SPACE), KeyUpEvent(SDLK_SPACE)}}});
    QuestRunning = true;
    // This is set beforehand to show that the scene clears it on its own; the tap then skips the
    // first picture and sets it again, so picture 8 is never shown.
    SkipQuestPictures = true;  // left from the run before: a scene starts its own
    LoadLines({"ONLOAD", "SHOWIMAGE : 7 : 100", "SHOWIMAGE : 8 : 100", "/ONLOAD"});
    StopInputScript();
    EXPECT_FALSE(sawSecond);
    EXPECT_TRUE(SkipQuestPictures);
    CloseTestWindow();
}
