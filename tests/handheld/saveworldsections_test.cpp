// The saved game's sections of the world around the pilot, as text: the lines
// each writes, the older layouts the reader still takes, and the files it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handheld/savefile.h"
#include "savetextfixtures.h"

namespace {

// Parses the text and records a test failure when ParseSavedGame returns false, but still returns
// the record it filled, so the caller's checks on its fields still run and report.
SavedGameRecord Parsed(const std::string& text) {
    SavedGameRecord game;
    EXPECT_TRUE(ParseSavedGame(text, game));
    return game;
}

// The known game's text with its version and one section replaced.
std::string KnownText(const std::string& version, const std::string& header, const std::string& lines) {
    // Starts from the known game's full text. The version section is always replaced; the named
    // section is replaced only when a header is given, so an empty header yields the known text
    // under another version.
    std::string text = SavedGameText(KnownSavedGame());
    text = ReplaceSection(text, "[GAME VERSION]", version + "\n");
    return header.empty() ? text : ReplaceSection(text, header, lines);
}

// Checks the written text of every world section: its exact line count, then chosen lines by their
// index within the section. The counts are whole entries, e.g. "[SYSTEM CONTROL]" is 192 = 32
// entries of 6 lines and "[WINGMEN FOR HIRE]" is 58 = two entries of 29.
TEST(SaveWorldText, EverySectionIsWrittenInItsLayout) {
    std::string text = SavedGameText(KnownSavedGame());
    // One section to check: its header, how many lines follow it up to the next header, and the
    // expected text of some of those lines.
    struct Case {
        const char* header;
        std::size_t lines;
        std::vector<std::pair<std::size_t, std::string>> values;  // line index within the section, text
    };
    const std::vector<Case> cases = {
        {"[PASSENGERS]", 44, {{0, "Ilsa Marrow"}, {1, "3"}, {2, ""}, {21, ""}, {22, "Dov Keel"}, {23, "250"}}},
        {"[CARGO]", 80, {{0, "12"}, {39, "3"}, {40, "12.50"}, {79, "0.00"}}},
        {"[PLAYER MISSIONS]", 15 * 37, {{0, "T"}, {16, "2671.040.12"}, {18, "2"}, {31, "-1500"}, {36, "101"}, {37, "F"}}},
        {"[ACTIVE MISSIONS]", 30, {{0, "1"}, {1, "3"}, {15, "2"}}},
        {"[MERCENARIES' GUILD MISSIONS]", 25, {{15, "53"}, {24, "201"}}},
        {"[MERCHANTS' GUILD MISSIONS]", 50, {{19, "900"}, {25 + 19, "-5"}, {49, "302"}}},
        {"[FIXER MISSIONS]", 25, {{15, "101"}}},
        {"[WINGMEN FOR HIRE]", 58, {{0, "11"}, {2, "4"}, {5, "T"}, {23, "T"}, {26, "2400"}, {27, "501"}, {28, "7"}}},
        {"[WINGMAN]", 27, {{0, "30"}, {1, "T"}, {2, "Cato Reyne"}, {21, "T"}, {23, "601"}, {24, "250"}, {26, "1800"}}},
        {"[BACKPACK]", 6, {{0, "20"}, {5, "1"}}},
        {"[LOCKER]", 3, {{2, "4"}}},
        {"[PLAYER'S CHARACTERS]",
         30,
         {{2, "Ann"},
          {10, "0-0-0-0-52-6-0-0-0-0-0-0-0-0-7-30"},
          {11, "90-80-100-70-100-100-100"},
          {12, "T-T-T-F-T-T-T-T-T-T"},
          {13, "T-F"},
          {14, "F-T"},
          {17, "61-72-55"},
          {19, "250"},
          {20, "1-2-3-4-5-0-0-0-0-0-0-0-0-0"},
          {21, "9-0-1-250"},
          {29, ""}}},
        {"[CHARACTERS]", 66, {{2, "4"}, {3, "Mirela"}, {20, "100"}, {22, "9-0-1-250"}, {23, "F"}, {24, "T"}, {25, "65500"}, {30, "TT"}, {32, "31"}, {33 + 25, "0"}}},
        {"[BOARDED SHIPS]", 47, {{0, "3"}, {39, "120"}, {40, "T"}, {41, "F"}, {42, "T"}, {44, "8"}, {45, "14"}}},
        {"[SYSTEM CONTROL]", 192, {{0, "1"}, {3, "1"}, {6 * 6 + 4, "2"}, {6 * 6 + 5, "120"}}},
        // Three fleets: two of 20 lines and their ships (13, then 13 and two damages), one free.
        {"[FLEETS]", 1 + 50 + 20 + 50, {{0, "3"}, {5, "T"}, {15, "2"}, {21, "F"}, {34 + 3, "Ashen Veil II"}, {34 + 9, "300"}, {34 + 11, "2"}, {47, "2"}, {48, "40"}, {51, "0"}}},
        {"[FLEET BATTLES]", 6, {{0, "1"}, {1, "5"}, {2, "3"}, {3, "2"}, {5, "2"}}},
        {"[FLEET CONSTRUCTIONS]", 3, {{0, "1"}, {1, "2"}, {2, "4"}}},
        {"[LOCATION]", 13, {{0, "20"}, {3, "X"}, {6, "-3"}, {8, "B"}, {9, "A"}, {10, "D"}, {11, "T"}, {12, "F"}}},
        {"[LANDING STRIPS]", 4, {{0, "2"}, {1, "0"}, {2, "82"}}},
        {"[OBJECTS ON THE GROUND]", 18, {{0, "52"}, {4, "65500"}, {6, "T"}, {7, ""}, {13, "0"}}},
        {"[BLOOD ON BASE]", 10, {{0, "20"}, {2, "65500"}, {7, "0"}}},
        {"[SMOKE]", 7, {{0, "150"}, {1, "7"}, {2, "24"}}},
        {"[BARTENDER SAID]", 15, {{1, "T"}, {8, "T"}, {9, "F"}, {14, "T"}}},
    };
    // The size is asserted before any line is indexed, so a short section stops the test instead
    // of reading past the vector.
    for (const Case& c : cases) {
        std::vector<std::string> section = SectionLinesOf(text, c.header);
        ASSERT_EQ(c.lines, section.size()) << c.header;
        // The line number in the message counts from 1, as a reader of the file would.
        for (const auto& [at, value] : c.values) EXPECT_EQ(value, section[at]) << c.header << " line " << at + 1;
    }
    // The world's sections stand between "[REPUTATION]" and "[COMMODITIES]" in the table's order.
    std::vector<int> order;
    // Collects the section number of every header line in the world's range. Expecting exactly one
    // of each, in ascending order, fails on a missing, repeated or swapped header.
    for (const std::string& line : LinesOf(text))
        if (int s = SaveSectionOfLine(line); s >= PassengersSection && s <= CommoditiesSection) order.push_back(s);
    std::vector<int> expected;
    for (int s = PassengersSection; s <= CommoditiesSection; s++) expected.push_back(s);
    EXPECT_EQ(expected, order);
}

// Entries that hold nothing are not written, so reading the text back loses them: an inactive
// passenger, an empty backpack item, an empty object on the ground, the added smoke, an empty
// wingman for hire and an empty fixer offer.
TEST(SaveWorldText, WhatIsNotInUseIsLeftOut) {
    SavedGameRecord g = KnownSavedGame();
    SavedWorldRecord& w = g.World;
    w.Passengers[0].Active = false;
    // The empty item goes between the known ones; reading back item 52 at index 1 shows the empty
    // one was skipped, not the last one dropped.
    w.Backpack.insert(w.Backpack.begin() + 1, BackpackItemRecord{0, 0, 5});
    w.Objects.push_back({});
    w.Smoke.push_back({30, 30, 7, 0, 65500, 250, true});
    w.WingmenForHire.insert(w.WingmenForHire.begin(), WingmanRecord{});
    w.FixerOffers.insert(w.FixerOffers.begin(), MissionRecord2{});
    SavedWorldRecord back = Parsed(SavedGameText(g)).World;
    ASSERT_EQ(1u, back.Passengers.size());
    EXPECT_EQ("Dov Keel", back.Passengers[0].Name);
    EXPECT_TRUE(back.Passengers[0].Active);
    ASSERT_EQ(2u, back.Backpack.size());
    EXPECT_EQ(52, back.Backpack[1].Item);
    EXPECT_EQ(2u, back.Objects.size());
    EXPECT_EQ(1u, back.Smoke.size());
    ASSERT_EQ(2u, back.WingmenForHire.size());
    EXPECT_EQ(501, back.WingmenForHire[0].Id);
    ASSERT_EQ(1u, back.FixerOffers.size());
    EXPECT_EQ(101, back.FixerOffers[0].Kind);
    // Blood stains are the one list here with nothing removed, so its count is unchanged.
    EXPECT_EQ(2u, back.Blood.size());  // every stain is written
}

// Writing the parsed record must reproduce the text byte for byte; the field checks then show that
// values such as negative amounts, fractional prices and equipment pairs survive the trip.
TEST(SaveWorldText, AReadWorldWritesTheSameText) {
    std::string text = SavedGameText(KnownSavedGame());
    SavedGameRecord back = Parsed(text);
    EXPECT_EQ(text, SavedGameText(back));
    const SavedWorldRecord& w = back.World;
    EXPECT_EQ(-5, w.MerchantOffers[1].Amounts[1]);
    EXPECT_DOUBLE_EQ(12.5, w.Cargo.PurchasePrice[1]);
    EXPECT_EQ(250, w.Player.Person.GuardedCharacter);
    EXPECT_EQ(100, w.Characters[0].Person.GuardedCharacter);
    EXPECT_EQ((EquipRecord{52, 6}), w.Characters[0].Person.Equipment[3]);
    EXPECT_EQ(300, w.Fleets[0].Ships[1].OrderTarget);
    EXPECT_EQ(2, w.Fleets[0].Ships[1].DamageCount);
    EXPECT_TRUE(w.Location.FightLeftOnBase);
    EXPECT_EQ('D', w.Location.NeighbourArea);
}

// Lines of one entry of "[CHARACTERS]" as an older program wrote them.
std::vector<std::string> OldPersonLines(bool affiliation, const std::string& presence, bool destination) {
    std::vector<std::string> l = {"6", "14"};
    if (affiliation) l.push_back("4");
    std::vector<std::string> rest = {"Mirela", "3", "12", "Varro", "5", "F", "21", "20",
                                     "0-0-0-0-52-6-0-0-0-0-0-0-0-0-7-30", "90-80-100-70-100-100-100",
                                     "T-T-T-F-T-T-T-T-T-T", "T-F", "F-T", "F", "F", "61-72-55", "3", "100",
                                     "1-2-3-4-5-0-0-0-0-0-0-0-0-0", "9-0-1-250", "F", "T", "250", "250", "T",
                                     "2", "4321", presence};
    l.insert(l.end(), rest.begin(), rest.end());
    if (destination) l.insert(l.end(), {"30", "31"});
    return l;
}

// Builds a 0.4.7 save by cutting the lines that version did not write from each section, then
// checks the fields those lines now feed read as zero, false or their defaults.
TEST(SaveWorldText, OlderLayoutsReadAsTheirProgramsWroteThem) {
    // A 0.4.7 mission has no identification line: 36 lines a slot, 24 an offer.
    std::vector<std::string> missions = SectionLinesOf(SavedGameText(KnownSavedGame()), "[PLAYER MISSIONS]");
    std::vector<std::string> old;
    // Each mission slot is 37 lines; dropping index 36 of every slot leaves the 36-line slots the
    // comment describes.
    for (std::size_t n = 0; n < missions.size(); n++)
        if (n % 37 != 36) old.push_back(missions[n]);
    std::vector<std::string> offer = SectionLinesOf(SavedGameText(KnownSavedGame()), "[FIXER MISSIONS]");
    // Dropping the fixer offer's last line gives the 24-line offer; its Id then reads 0.
    offer.pop_back();
    std::string text = KnownText("0.4.7", "[PLAYER MISSIONS]", JoinedLines(old));
    text = ReplaceSection(text, "[FIXER MISSIONS]", JoinedLines(offer));
    text = ReplaceSection(text, "[MERCENARIES' GUILD MISSIONS]", "");
    text = ReplaceSection(text, "[MERCHANTS' GUILD MISSIONS]", "");
    text = ReplaceSection(text, "[WINGMEN FOR HIRE]", "");
    // The wingman section keeps its first three lines and 20 "F" lines, 23 in all against the 27
    // written now.
    text = ReplaceSection(text, "[WINGMAN]", "30\nT\nCato Reyne\n" + JoinedLines(std::vector<std::string>(20, "F")));
    text = ReplaceSection(text, "[CHARACTERS]", JoinedLines(OldPersonLines(false, "T", false)));
    text = ReplaceSection(text, "[LOCATION]", "20\n20\n0\nX\n0\n0\n-3\n4\nB\n");
    text = ReplaceSection(text, "[BLOOD ON BASE]", "20\n21\n3\n3\n");
    text = ReplaceSection(text, "[SMOKE]", "150\n7\n24\n25\n");
    SavedWorldRecord w = Parsed(text).World;
    EXPECT_EQ(2, w.PlayerMissions[1].Kind);
    EXPECT_EQ(0, w.PlayerMissions[1].Id);
    EXPECT_EQ("Carry the crates to Basin before the fortieth day.", w.PlayerMissions[3].Text);
    ASSERT_EQ(1u, w.FixerOffers.size());
    EXPECT_EQ(0, w.FixerOffers[0].Id);
    EXPECT_FALSE(w.Wingman.Hired);  // no contract before 0.5.4
    ASSERT_EQ(1u, w.Characters.size());
    const CharacterRecord& c = w.Characters[0].Person;
    EXPECT_EQ(NoFaction, c.Affiliation);  // before 0.6.4
    EXPECT_EQ("Mirela", c.FirstName);
    EXPECT_EQ(65500, c.ShipIndex);  // 250 meant the base before 0.7
    EXPECT_TRUE(c.Present);
    EXPECT_FALSE(c.InCombat);
    EXPECT_EQ(0, c.DestinationX);
    EXPECT_FALSE(w.Location.AreasRead);
    EXPECT_EQ('B', w.Location.PreviousPlayerArea);
    EXPECT_FALSE(w.Location.FightLeftOnBase);
    ASSERT_EQ(2u, w.Blood.size());
    EXPECT_EQ(0, w.Blood[1].X);  // an old stain stays off every map
    EXPECT_EQ(3, w.Blood[1].Y);
    ASSERT_EQ(1u, w.Smoke.size());
    EXPECT_EQ(0, w.Smoke[0].X);
    EXPECT_EQ(150, w.Smoke[0].Density);
}

// Three versions between the old and current layouts: the roster entry grows from 28 to 29 lines
// at 0.5.4, the presence line gains a second letter at 0.5.3, and the character destination
// appears at 0.5.4.
TEST(SaveWorldText, WingmenAndPeopleOfTheMiddleVersions) {
    struct Case {
        const char* version;
        std::size_t wingmanLines;  // a roster entry
        bool presenceTwoLetters;
        bool destination;
        uint8_t hours;
        bool hired;
    };
    for (const Case& k : std::vector<Case>{{"0.5.2", 28, false, false, 10, false},
                                           {"0.5.3", 28, true, false, 10, false},
                                           {"0.5.4", 29, true, true, 7, true}}) {
        std::vector<std::string> roster = SectionLinesOf(SavedGameText(KnownSavedGame()), "[WINGMEN FOR HIRE]");
        // The first wingmanLines lines of the current roster make a single entry in that version's
        // width.
        std::vector<std::string> entry(roster.begin(), roster.begin() + static_cast<long>(k.wingmanLines));
        std::string text = KnownText(k.version, "[WINGMEN FOR HIRE]", JoinedLines(entry));
        std::vector<std::string> person = OldPersonLines(false, k.presenceTwoLetters ? "FT" : "F", k.destination);
        text = ReplaceSection(text, "[CHARACTERS]", JoinedLines(person));
        SavedWorldRecord w = Parsed(text).World;
        ASSERT_EQ(1u, w.WingmenForHire.size()) << k.version;
        EXPECT_EQ(k.hours, w.WingmenForHire[0].Hours) << k.version;
        EXPECT_EQ(501, w.WingmenForHire[0].Id) << k.version;
        EXPECT_EQ(k.hired, w.Wingman.Hired) << k.version;
        const CharacterRecord& c = w.Characters[0].Person;
        EXPECT_FALSE(c.Present) << k.version;
        // A second letter on the presence line is what sets InCombat; a single "F" leaves it
        // false.
        EXPECT_EQ(k.presenceTwoLetters, c.InCombat) << k.version;
        EXPECT_EQ(k.destination ? 30 : 0, c.DestinationX) << k.version;
    }
}

// Two characters in one section: one with lines holding fewer values than dashes expect, and one
// whose empty equipment line makes the reader skip the rest of its entry.
TEST(SaveWorldText, PeopleLinesReadAsTheyCome) {
    // Fewer dashes than values: the values before the last read 0, the last the rest.
    std::vector<std::string> person = OldPersonLines(true, "TF", true);
    // "55" with no dashes sets only the last value of the line, so Health and Torso read 0 and
    // RightLeg reads 55.
    person[12] = "55";  // line H
    person[15] = "T";   // line Y: the first and the third character
    std::vector<std::string> empty = person;
    // The second entry keeps the first 11 lines, then an empty line and 19 filler lines. The
    // bracketed filler is not a section header, so it is consumed with the entry and does not end
    // the list.
    empty.resize(11);
    empty.push_back("");                 // line E empty: 19 lines follow unread
    for (int k = 0; k < 19; k++) empty.push_back(k == 5 ? "[not a header]" : "x");
    std::vector<std::string> both = person;
    both.insert(both.end(), empty.begin(), empty.end());
    std::string text = KnownText("0.7.2", "[CHARACTERS]", JoinedLines(both));
    SavedWorldRecord w = Parsed(text).World;
    ASSERT_EQ(2u, w.Characters.size());
    const CharacterRecord& c = w.Characters[0].Person;
    EXPECT_EQ(0, c.Health);
    EXPECT_EQ(0, c.Torso);
    EXPECT_EQ(55, c.RightLeg);
    EXPECT_TRUE(c.Eyes[1]);
    EXPECT_FALSE(c.Eyes[2]);
    EXPECT_EQ(5, c.DefaultState);  // 12 in the file
    EXPECT_TRUE(w.Characters[0].BodyRead);
    EXPECT_FALSE(w.Characters[1].BodyRead);
    EXPECT_TRUE(w.Characters[1].Person.Present);
    EXPECT_EQ(65500, w.Characters[1].Person.ShipIndex);

    // Empty optional lines give their defaults; a DefaultState of 9 stays.
    std::vector<std::string> bare = OldPersonLines(true, "", false);
    bare[5] = "9";
    for (std::size_t n = 23; n < 30; n++) bare[n] = "";
    SavedWorldRecord b = Parsed(KnownText("0.7.2", "[CHARACTERS]", JoinedLines(bare))).World;
    const CharacterRecord& d = b.Characters[0].Person;
    EXPECT_EQ(9, d.DefaultState);
    EXPECT_TRUE(d.IsMale);
    EXPECT_FALSE(d.Hostile);
    EXPECT_EQ(65500, d.ShipIndex);
    EXPECT_EQ(250, d.ShipTag);
    EXPECT_TRUE(d.ShipInFighterTable);
    EXPECT_EQ(0, d.MissionSlot);
    EXPECT_TRUE(d.Present);
    EXPECT_FALSE(d.InCombat);
}

// The ship line of an object on the ground: before 0.7 both 250 and 251 read as 65500, from 0.7 on
// 250 stays, and an empty line reads 65500 in either version.
TEST(SaveWorldText, PlacesOfOldSavesAndEmptyLines) {
    struct Case {
        const char* version;
        const char* objectShip;
        uint16_t expected;
    };
    for (const Case& k : std::vector<Case>{{"0.6.5", "250", 65500}, {"0.6.5", "251", 65500}, {"0.7", "250", 250},
                                           {"0.7", "", 65500}}) {
        // One 9-line object: four values, the ship line, then four empty lines that leave ShipTag
        // at 250 and ShipInFighterTable true.
        std::string objects = std::string("52\n6\n23\n24\n") + k.objectShip + "\n\n\n\n\n";
        SavedWorldRecord w =
            Parsed(KnownText(k.version, "[OBJECTS ON THE GROUND]", objects)).World;
        ASSERT_EQ(1u, w.Objects.size());
        EXPECT_EQ(k.expected, w.Objects[0].ShipIndex) << k.version << " " << k.objectShip;
        EXPECT_EQ(250, w.Objects[0].ShipTag);
        EXPECT_TRUE(w.Objects[0].ShipInFighterTable);
    }
}

// A passenger entry is 22 lines: a name, a number and 20 empty lines.
TEST(SaveWorldText, ListsEndOnlyAtAHeaderAndKeepToTheirTables) {
    // A passenger whose name begins with "[" is one of the list (mended), and a
    // name too long for its field is cut to 40.
    std::string passengers = "[Kess] Arno\n3\n" + JoinedLines(std::vector<std::string>(20, "")) +
                             std::string(45, 'n') + "\n4\n" + JoinedLines(std::vector<std::string>(20, ""));
    // The name "[Kess] Arno" matches no header, so it stays in the list; the 45-letter name is
    // kept at its first 40 letters.
    SavedWorldRecord w = Parsed(KnownText("0.7.2", "[PASSENGERS]", passengers)).World;
    ASSERT_EQ(2u, w.Passengers.size());
    EXPECT_EQ("[Kess] Arno", w.Passengers[0].Name);
    EXPECT_EQ(std::string(40, 'n'), w.Passengers[1].Name);

    // Fifteen active missions and no counters: the next header follows.
    SavedWorldRecord a =
        Parsed(KnownText("0.7.2", "[ACTIVE MISSIONS]", JoinedLines(std::vector<std::string>(15, "1")))).World;
    EXPECT_FALSE(a.Active.CountersRead);
    EXPECT_EQ(1u, a.MercenaryOffers.size());

    // Surplus entries are dropped: 17 merchant offers, 13 wingmen, 8 strips, 33 systems.
    std::string text = SavedGameText(KnownSavedGame());
    std::vector<std::string> offer = SectionLinesOf(text, "[MERCHANTS' GUILD MISSIONS]");
    offer.resize(25);
    std::vector<std::string> roster = SectionLinesOf(text, "[WINGMEN FOR HIRE]");
    roster.resize(29);
    std::vector<std::string> system = SectionLinesOf(text, "[SYSTEM CONTROL]");
    system.resize(6);
    std::string many;
    for (int k = 0; k < 17; k++) many += JoinedLines(offer);
    std::string wingmen;
    for (int k = 0; k < 13; k++) wingmen += JoinedLines(roster);
    std::string systems;
    for (int k = 0; k < 33; k++) systems += JoinedLines(system);
    text = ReplaceSection(text, "[MERCHANTS' GUILD MISSIONS]", many);
    text = ReplaceSection(text, "[WINGMEN FOR HIRE]", wingmen);
    text = ReplaceSection(text, "[SYSTEM CONTROL]", systems);
    // A count of 1 followed by eight values; seven of the values are kept as parked strips.
    text = ReplaceSection(text, "[LANDING STRIPS]", "1\n1\n2\n3\n4\n5\n6\n7\n8\n");
    SavedWorldRecord s = Parsed(text).World;
    EXPECT_EQ(16u, s.MerchantOffers.size());
    EXPECT_EQ(12u, s.WingmenForHire.size());
    EXPECT_EQ(32u, s.Systems.size());
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7}), s.Strips.Parked);
}

// Every count that asks for more lines than the section holds, or an entry cut off by the next
// header, must make the parse fail rather than read into the next section.
TEST(SaveWorldText, CountsPastTheLinesLeftAreDamaged) {
    std::string good = SavedGameText(KnownSavedGame());
    std::vector<std::string> fleets = SectionLinesOf(good, "[FLEETS]");
    std::vector<std::string> manyShips = fleets;
    // 70000 is above 65535, the largest value of 16 bits, so this count does not act as a large
    // ship count.
    manyShips[15] = "70000";  // no word holds it: read as 0, the fleet has no ships
    std::vector<std::string> shipsPastLines = fleets;
    shipsPastLines[15] = "60000";
    std::vector<std::string> damagePastLines = fleets;
    damagePastLines[34 + 11] = "200";
    struct Case {
        const char* name;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{
             {"fleets past the lines", ReplaceSection(good, "[FLEETS]", "65000\n" + JoinedLines(std::vector<std::string>(fleets.begin() + 1, fleets.end())))},
             {"ships past the lines", ReplaceSection(good, "[FLEETS]", JoinedLines(shipsPastLines))},
             {"damage past the lines", ReplaceSection(good, "[FLEETS]", JoinedLines(damagePastLines))},
             {"a battle past the lines", ReplaceSection(good, "[FLEET BATTLES]", "1\n5\n3\n40000\n0\n")},
             {"constructions past the lines", ReplaceSection(good, "[FLEET CONSTRUCTIONS]", "9\n2\n4\n")},
             {"a fleet cut by a header", ReplaceSection(good, "[FLEETS]", "1\n5\n4000\n")},
             {"a character cut by a header", ReplaceSection(good, "[CHARACTERS]", "6\n14\n4\nMirela\n")},
         }) {
        SavedGameRecord game;
        EXPECT_FALSE(ParseSavedGame(c.text, game)) << c.name;
    }
    // 70000 is no word: the count reads 0 and sizes nothing; whatever the lines
    // after it make of the fleets, none has a ship it did not read.
    SavedGameRecord game;
    // Whether this parse succeeds is left open; only when it does, the first fleet must have no
    // ships.
    if (ParseSavedGame(ReplaceSection(good, "[FLEETS]", JoinedLines(manyShips)), game)) {
        EXPECT_TRUE(game.World.Fleets[0].Ships.empty());
    }
}

}  // namespace
