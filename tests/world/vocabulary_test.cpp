/*
 * Checks the game's word tables through their lookup functions: commodity names in four forms and
 * the reverse lookup from capitals, faction words and colours, ship type names, how live ships and
 * ejected pilots are labelled, radar colours under each radar model, and the colour bands for
 * damage and health. Tests that draw random values seed the generator with a fixed number first,
 * so the set of results they collect is repeatable. The LiveShips fixture writes fighter slot 5,
 * capital slot 3, the ejected pilots and the player's missions, and puts back empty records
 * afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/random.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"

namespace {

// Codes 1 to 40 are the trade commodities: each has a non-empty name, a short name of at most nine
// characters, and capital and lower forms that follow from the name; the table after the loop pins
// exact strings for a few codes, including codes outside the range.
TEST(Vocabulary, EveryCommodityHasItsFourForms) {
    for (int c = 1; c <= 40; c++) {
        std::string name = CommodityName(c);
        ASSERT_FALSE(name.empty()) << c;
        EXPECT_LE(CommodityShortName(c).size(), 9u) << c;
        // Code 36 is checked only through the table below, where its capitals keep "(tm)" in lower
        // case and its lower form drops the mark.
        if (c == 36) continue;  // the trade mark keeps its own letters
        EXPECT_EQ(UpperCaseText(name), CommodityNameUpper(c)) << c;
        std::string lower = name;
        // Lower-cases byte by byte through unsigned char, since std::tolower on a negative char
        // value is undefined.
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(lower, CommodityNameLower(c)) << c;
    }
    // Codes 100 and 250 lie outside 1..40 and still have names in all four forms; 0, 41, 99 and
    // 255 have none, so every form is empty.
    struct {
        uint8_t Code;
        const char *Name, *Upper, *Lower, *Short;
    } cases[] = {
        {2, "Generic Foods", "GENERIC FOODS", "generic foods", "GenFoods"},
        {36, "Gleamtoy(tm)", "GLEAMTOY(tm)", "Gleamtoy", "Gleamtoy"},
        {37, "Lumeric", "LUMERIC", "lumeric", "Lumeri"},
        {100, "Repair NanoBots", "REPAIR NANOBOTS", "repair nanobots", "NanoBots"},
        {250, "Mission Cargo", "MISSION CARGO", "mission cargo", "MisCargo"},
        {0, "", "", "", ""},
        {41, "", "", "", ""},
        {99, "", "", "", ""},
        {255, "", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Name, CommodityName(c.Code)) << int(c.Code);
        EXPECT_EQ(c.Upper, CommodityNameUpper(c.Code)) << int(c.Code);
        EXPECT_EQ(c.Lower, CommodityNameLower(c.Code)) << int(c.Code);
        EXPECT_EQ(c.Short, CommodityShortName(c.Code)) << int(c.Code);
    }
}

// CommodityFromName reads a capital form back to its code and gives 0 when nothing matches; every
// name of 1..40 must survive the round trip.
TEST(Vocabulary, CommoditiesAreReadBackFromTheirCapitals) {
    for (int c = 1; c <= 40; c++) EXPECT_EQ(c, CommodityFromName(UpperCaseText(CommodityName(c)))) << c;
    // Matching is exact on the whole text: a lower-case name, a trailing space or the capitals of
    // a name outside 1..40 give 0; for code 36 both "GLEAMTOY(TM)" and the bare word are accepted,
    // yet its own stored capital form with "(tm)" is not.
    struct {
        const char* Text;
        uint8_t Code;
    } cases[] = {{"GLEAMTOY(TM)", 36}, {"GLEAMTOY", 36}, {"GLEAMTOY(tm)", 0}, {"Grain", 0},
                 {"REPAIR NANOBOTS", 0}, {"MISSION CARGO", 0}, {"", 0}, {"GRAIN ", 0}};
    for (const auto& c : cases) EXPECT_EQ(c.Code, CommodityFromName(c.Text)) << c.Text;
}

TEST(Vocabulary, RandomCommodityNamesComeFromAllForty) {
    SeedRandom(3);
    std::set<std::string> seen;
    // 2000 draws from seed 3 must hit every one of the 40 lower-case names and never an empty one.
    for (int i = 0; i < 2000; i++) seen.insert(RandomCommodityNameLower());
    EXPECT_EQ(40u, seen.size());
    EXPECT_EQ(0u, seen.count(""));
}

// Factions 0..9 each have a plural, a singular and a person word plus a colour index; any code
// past 9, here 10 and 250, gives empty words and colour 7, the same index as merchants, police and
// civilians.
TEST(Vocabulary, FactionWordsAndColours) {
    struct {
        uint8_t Faction;
        const char *Plural, *Name, *Person;
        uint8_t Colour;
    } cases[] = {
        {0, "Guerillas", "Guerilla", "guerilla fighter", 2}, {1, "Pirates", "Pirate", "pirate", 4},
        {2, "Grathuun", "Grathuun", "grathuun", 14},         {3, "Vessaris", "Vessari", "vessari pilot", 9},
        {4, "Merchants", "Merchant", "merchant", 7},         {5, "Kelvites", "Kelvite", "kelvite", 5},
        {6, "Hunters", "Hunter", "bounty hunter", 3},        {7, "Militia", "Militia", "militia pilot", 15},
        {8, "Police", "Police", "police officer", 7},        {9, "Civilians", "Civilian", "civilian", 7},
        {10, "", "", "", 7},                                 {250, "", "", "", 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Plural, FactionNamePlural(c.Faction)) << int(c.Faction);
        EXPECT_EQ(c.Name, FactionName(c.Faction)) << int(c.Faction);
        EXPECT_EQ(c.Person, FactionPersonName(c.Faction)) << int(c.Faction);
        EXPECT_EQ(c.Colour, FactionColour(c.Faction)) << int(c.Faction);
    }
}

// Several type codes share one class name (1 and 81 both read Tessarn; 21, 101 and 141 read
// Skerrit); all 256 codes are checked, so every code absent from the map must give an empty name.
TEST(Vocabulary, ShipTypeNamesCoverEveryTypeCode) {
    std::map<int, std::string> named = {
        {1, "Tessarn"},   {81, "Tessarn"},   {2, "Vorkal"},     {121, "Vorkal"},    {3, "Melquor"},
        {122, "Melquor"}, {4, "Stradent"},   {82, "Stradent"},  {5, "Pellamy"},     {83, "Pellamy"},
        {6, "Corvantis"}, {123, "Corvantis"}, {21, "Skerrit"},  {101, "Skerrit"},   {141, "Skerrit"},
        {41, "Zhevrak"},  {42, "Mardulk"},   {61, "Halvbrand"}, {62, "Fennick"},    {63, "Arrowen"},
        {142, "Arrowen"}, {201, "Tovallis"}, {202, "Hauldren"}, {203, "Sennabar"},  {204, "Ruvokh"},
        {205, "Calvarel"},
    };
    for (int type = 0; type <= 255; type++) {
        auto it = named.find(type);
        EXPECT_EQ(it == named.end() ? "" : it->second, ShipTypeName(type)) << type;
    }
}

// The slots written here are globals shared with every other test, so TearDown puts empty records
// back after each test.
struct LiveShips : ::testing::Test {
    void TearDown() override {
        Fighters[5] = FighterRecord{};
        Capitals[3] = CapitalRecord{};
        EjectedPilots.Fill(EjectedPilotRecord{});
        PlayerMissions.Fill(PlayerMissionRecord{});
    }
};

// With faction 1, a fighter named exactly like one of the classes in these cases shows the
// faction's singular word, and so does a capital named Tovallis or Calvarel; the other names, a
// capital named Skerrit and the lower-case "skerrit" are shown as they are. FighterSlots,
// CapitalSlots and NoShip as the slot give an empty string.
TEST_F(LiveShips, AShipBearingOnlyItsClassNameIsShownByItsFaction) {
    struct {
        bool Fighter;
        const char* Name;
        const char* Shown;
    } cases[] = {
        {true, "Skerrit", "Pirate"},    {true, "Tessarn", "Pirate"},   {true, "Arrowen", "Pirate"},
        {true, "Tovallis", "Tovallis"}, {true, "Red Kestrel", "Red Kestrel"}, {true, "skerrit", "skerrit"},
        {false, "Tovallis", "Pirate"},  {false, "Calvarel", "Pirate"}, {false, "Skerrit", "Skerrit"},
        {false, "Iron Duchess", "Iron Duchess"},
    };
    for (const auto& c : cases) {
        // The chained assignments give both records the same name and faction, so each case can
        // test either kind.
        Fighters[5].Name = Capitals[3].Name = c.Name;
        Fighters[5].Faction = Capitals[3].Faction = 1;
        EXPECT_EQ(c.Shown, ShipDisplayName(c.Fighter, c.Fighter ? 5 : 3)) << c.Name;
    }
    EXPECT_EQ("", ShipDisplayName(true, FighterSlots));
    EXPECT_EQ("", ShipDisplayName(false, CapitalSlots));
    EXPECT_EQ("", ShipDisplayName(true, NoShip));
}

// With the pilot's own faction 4, the tag picks the label: 2 points at mission slot 2 (kind 58)
// and yields its target faction 6 from the low byte of Params[7]; 4 points at a mission of another
// kind and falls back to Merchant, as do 0 and 9; 201, 203 and 207 yield factions 1, 3 and 7,
// while 208 falls back; 250 yields "Wingman".
TEST_F(LiveShips, EjectedPilotsAreLabelledByKindOfTag) {
    PlayerMissions[2].Kind = 58;       // a bounty to be brought in alive
    PlayerMissions[2].Params[7] = 0x0306;  // the target's faction in the low byte
    PlayerMissions[4].Kind = 2;
    PlayerMissions[4].Params[7] = 5;
    struct {
        uint8_t Tag;
        const char* Label;
    } cases[] = {{0, "Merchant"},  {2, "Hunter"},  {4, "Merchant"}, {9, "Merchant"}, {201, "Pirate"},
                 {203, "Vessari"}, {207, "Militia"}, {208, "Merchant"}, {250, "Wingman"}};
    for (const auto& c : cases) {
        EjectedPilots[7].Faction = 4;
        EjectedPilots[7].MissionSlot = c.Tag;
        EXPECT_EQ(c.Label, EjectedPilotLabel(7)) << int(c.Tag);
    }
    // Index 0 and an index past MaxEjectedPilots give an empty label.
    EXPECT_EQ("", EjectedPilotLabel(0));
    EXPECT_EQ("", EjectedPilotLabel(MaxEjectedPilots + 1));
}

// Models 1..3 draw every ship in colour 7, models 4..6 by attitude, and models 7..9 in the ship's
// own colour (13 for the fighter, 11 for the capital); RadarColour's first argument is true for a
// capital slot.
TEST_F(LiveShips, RadarColoursFollowTheRadarModel) {
    Fighters[5].Colour = 13;
    Capitals[3].Colour = 11;
    for (uint8_t model = 1; model <= 9; model++) {
        RadarModel = model;
        for (int8_t attitude : {-120, -20, -19, 0, 100}) {
            Fighters[5].Attitude = Capitals[3].Attitude = attitude;
            // The pair -20 and -19 pins the threshold: -19 and above gives 9, below gives 4.
            uint8_t friendOrFoe = attitude >= -19 ? 9 : 4;
            uint8_t fighter = model <= 3 ? 7 : model <= 6 ? friendOrFoe : 13;
            uint8_t capital = model <= 3 ? 7 : model <= 6 ? friendOrFoe : 11;
            EXPECT_EQ(fighter, RadarColour(false, 5)) << int(model) << " " << int(attitude);
            EXPECT_EQ(capital, RadarColour(true, 3)) << int(model) << " " << int(attitude);
        }
    }
    EXPECT_EQ(0, RadarColour(false, FighterSlots));
    EXPECT_EQ(0, RadarColour(true, CapitalSlots));
    // RadarModel is a global, so it is set back to 1 once the loop ends.
    RadarModel = 1;
}

// The bands are 0, 1..25, 26..50, 51..75, 76..99 and 100 up, with 150 and 255 still in the last
// band. HealthColour mirrors DamageColour: each band's health colour is the damage colour of the
// band at the other end, so 0 percent health takes 8, the colour of 100 percent damage.
TEST(Vocabulary, DamageAndHealthColoursChangeAtTheBandEdges) {
    struct {
        uint8_t Percent, Damage, Health;
    } cases[] = {{0, 10, 8},  {1, 2, 4},   {25, 2, 4},   {26, 14, 12}, {50, 14, 12}, {51, 12, 14},
                 {75, 12, 14}, {76, 4, 2}, {99, 4, 2},   {100, 8, 10}, {150, 8, 10}, {255, 8, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.Damage, DamageColour(c.Percent)) << int(c.Percent);
        EXPECT_EQ(c.Health, HealthColour(c.Percent)) << int(c.Percent);
    }
}

// 5000 draws from seed 99 must produce exactly these ten colour indexes, each at least once and no
// other.
TEST(Vocabulary, PeopleAreNeverDrawnInDarkColours) {
    SeedRandom(99);
    std::set<uint8_t> seen;
    for (int i = 0; i < 5000; i++) seen.insert(RandomPersonColour());
    EXPECT_EQ((std::set<uint8_t>{3, 4, 5, 6, 7, 11, 12, 13, 14, 15}), seen);
}

}  // namespace
