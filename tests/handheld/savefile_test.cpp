// The saved game's text: value forms, the sections of the pilot and his ship, and
// the files the reader refuses as damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fleets/fleetcreation.h"
#include "handheld/savefile.h"
#include "platform/folders.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/marketfile.h"
#include "world/questrecords.h"
#include "world/ships.h"
#include "savetextfixtures.h"

namespace {

// Parses the text and records a non-fatal failure, with the first 400 characters of the text, when
// the reader refuses it; the record is returned either way so the calling test can go on checking.
SavedGameRecord Parsed(const std::string& text) {
    SavedGameRecord game;
    EXPECT_TRUE(ParseSavedGame(text, game)) << text.substr(0, 400);
    return game;
}

// Writes the known game and checks the text line by line: the header, the order of the sections,
// the lack of a final line end, and the lengths of the larger sections.
TEST(SaveFileText, AKnownGameIsWrittenLineForLine) {
    SavedGameRecord game = KnownSavedGame();
    std::string text = SavedGameText(game);
    std::vector<std::string> lines = LinesOf(text);
    // The header is the first ten lines; the clock sits at index 6, which the clock tests below
    // replace.
    std::vector<std::string> header(lines.begin(), lines.begin() + 10);
    EXPECT_EQ((std::vector<std::string>{"Before the big run", "Ann", "Lee", "2", "4", "12345.50", "2671.011.10:25:37",
                                        "1", "[GAME VERSION]", "0.7.2"}),
              header);
    // The carried sections, in the writer's order.
    std::vector<int> order;
    // SaveSectionOfLine gives a nonzero section number only for a section header line, so this
    // collects the headers in the order they stand in the text.
    for (const std::string& line : lines)
        if (int s = SaveSectionOfLine(line)) order.push_back(s);
    std::vector<int> expected;
    // The expected list is 1, 2, … OtherStuffSection, so every section must appear exactly once
    // and in rising number, with [OTHER STUFF] last.
    for (int s = 1; s <= OtherStuffSection; s++) expected.push_back(s);
    EXPECT_EQ(expected, order);
    // The last value is written without a line end, so the text's final character is the value's
    // own.
    EXPECT_NE('\n', text.back());  // the last value has no line end
    EXPECT_EQ("T", lines.back());
    // Each ban is one line of two numbers joined by a dash; the known game's ban 12-30 comes back
    // in the game test as 30 days for base 12.
    EXPECT_EQ((std::vector<std::string>{"12-30", "40-1"}), SectionLinesOf(text, "[BANNED]"));
    // Only wounds that hurt, in slot order.
    EXPECT_EQ((std::vector<std::string>{"T", "*", "14", "3", "4", "2", "F", "+", "30", "5", "6", "6"}),
              SectionLinesOf(text, "[PLAYER WOUNDS]"));
    // The known game's ship is a fighter, whose section is its type line and 107 more; the capital
    // ship below takes 204.
    EXPECT_EQ(108u, SectionLinesOf(text, "[PLAYER SHIP]").size());  // the type and 107 lines
    EXPECT_EQ(1880u, SectionLinesOf(text, "[COMMODITIES]").size());
}

TEST(SaveFileText, ShipLinesOfAFighterAndACapitalShip) {
    SavedGameRecord game = KnownSavedGame();
    std::vector<std::string> fighter = SectionLinesOf(SavedGameText(game), "[PLAYER SHIP]");
    ASSERT_EQ(108u, fighter.size());
    EXPECT_EQ("3", fighter[0]);
    EXPECT_EQ("-50", fighter[8]);    // Attitude, signed
    EXPECT_EQ("A", fighter[9]);      // the glyph
    // Level rows: ECM level 0 writes three "F", faction 3 the third of seven.
    EXPECT_EQ((std::vector<std::string>(fighter.begin() + 31, fighter.begin() + 34)),
              (std::vector<std::string>{"F", "F", "F"}));
    EXPECT_EQ((std::vector<std::string>(fighter.begin() + 35, fighter.begin() + 42)),
              (std::vector<std::string>{"F", "F", "T", "F", "F", "F", "F"}));
    EXPECT_EQ("Starfall", fighter[80]);
    EXPECT_EQ("-7", fighter[93]);    // Spin

    // Type 202 switches the section to the capital layout, so the same section grows from 108 to
    // 204 lines.
    game.Ship.Type = 202;
    game.Ship.Capital.Order = 77;
    game.Ship.Capital.Name = "Long Haul";
    game.Ship.Capital.TurretFacing[3] = 22;
    std::vector<std::string> capital = SectionLinesOf(SavedGameText(game), "[PLAYER SHIP]");
    ASSERT_EQ(204u, capital.size());
    EXPECT_EQ("202", capital[0]);
    EXPECT_EQ("Long Haul", capital[174]);
    EXPECT_EQ("77", capital[175]);
    EXPECT_EQ("22", capital[195]);
    // The capital's order and a turret's facing read back from the written text, not only sit in
    // it.
    SavedGameRecord back = Parsed(SavedGameText(game));
    EXPECT_EQ(77, back.Ship.Capital.Order);
    EXPECT_EQ(22, back.Ship.Capital.TurretFacing[3]);
}

// A line of a section changed in the text of the known game.
std::string WithLine(const std::string& header, std::size_t line, const std::string& value) {
    // Each call starts again from the known game's text, so edits never pile up between cases.
    std::vector<std::string> lines = LinesOf(SavedGameText(KnownSavedGame()));
    // Every line equal to the header has the line `line` places after it replaced; index 0 would
    // be the header itself.
    for (std::size_t n = 0; n < lines.size(); n++)
        if (lines[n] == header) lines[n + line] = value;
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    // Drops the line feed added after the last line, so the text ends like the writer's.
    text.pop_back();
    return text;
}

// A value out of its field's range, or malformed, reads as 0 and does not make the reader refuse
// the file.
TEST(SaveFileText, ValueFormsReadAsTheirFieldsAllow) {
    // One edit: the section header, the line after it, the text put there, and the value the field
    // must then hold.
    struct Case {
        const char* header;
        std::size_t line;
        const char* value;
        int expected;
        int (*field)(const SavedGameRecord&);
    };
    // Each accessor widens its field to int, so one function-pointer type serves fields of every
    // width; a lambda without captures converts to such a pointer.
    auto minutes = [](const SavedGameRecord& g) { return int{g.PlayerValues.MinutesAwake}; };
    auto attitude = [](const SavedGameRecord& g) { return int{g.Ship.Fighter.Attitude}; };
    auto armour = [](const SavedGameRecord& g) { return int{g.Fittings.ArmourMaterial[1]}; };
    auto standing = [](const SavedGameRecord& g) { return int{g.Records.Standings[1]}; };
    auto fines = [](const SavedGameRecord& g) { return g.Records.OutstandingFines; };
    auto merchants = [](const SavedGameRecord& g) { return int{g.PlayerValues.MerchantsGuildMember}; };
    auto ecm = [](const SavedGameRecord& g) { return int{g.Ship.Fighter.EcmLevel}; };
    // Ranges shown by the cases: a word takes 0 to 65535 with no sign, a shortint takes -128 and
    // refuses -129, 256 is beyond the armour field, fines take the 32-bit signed range, and a flag
    // is true only for an exact "T". The ECM case sets the second flag of the row, which reads as
    // level 2.
    const Case cases[] = {
        {"[PLAYER VALUES]", 1, "65535", 65535, minutes},
        {"[PLAYER VALUES]", 1, "65536", 0, minutes},      // beyond a word
        {"[PLAYER VALUES]", 1, "12x", 0, minutes},        // malformed
        {"[PLAYER VALUES]", 1, "-1", 0, minutes},         // no sign on a word
        {"[PLAYER VALUES]", 1, "99999999999999999999", 0, minutes},
        {"[PLAYER VALUES]", 2, "T", 1, merchants},
        {"[PLAYER VALUES]", 2, "t", 0, merchants},        // only an exact T
        {"[PLAYER VALUES]", 2, "TRUE", 0, merchants},
        {"[PLAYER SHIP]", 9, "-128", -128, attitude},
        {"[PLAYER SHIP]", 9, "-129", 0, attitude},        // beyond a shortint
        {"[OTHER PLAYER SHIP VALUES]", 1, "256", 0, armour},
        {"[FACTION STANDINGS]", 1, "-100", -100, standing},
        {"[OUTSTANDING FINES]", 1, "-2147483648", INT32_MIN, fines},
        {"[OUTSTANDING FINES]", 1, "2147483648", 0, fines},
        {"[PLAYER SHIP]", 33, "T", 2, ecm},
    };
    // Each case edits a fresh copy of the known text, so no case sees another's change.
    for (const Case& c : cases) {
        std::string text = WithLine(c.header, c.line, c.value);
        SavedGameRecord game;
        // ASSERT stops the loop at the first refusal, since every case here must still parse.
        ASSERT_TRUE(ParseSavedGame(text, game)) << c.header << " " << c.value;
        EXPECT_EQ(c.expected, c.field(game)) << c.header << " line " << c.line << " \"" << c.value << "\"";
    }
}

// The clock line is read by position as year.day.hour:minute:second; the seconds come back as
// ticks a hundred times larger (37 reads as 3700).
TEST(SaveFileText, TheClockIsTakenByItsPositions) {
    struct Case {
        const char* clock;
        int year, day, hour, minute, ticks;
    };
    // Values past the clock's limits are held to them: day 400 reads 365, hour 99 reads 23, minute
    // and second 99 read 59 and 5900 ticks. The last case, broken after the day, still parses,
    // with the day as 1 and the fields after it as 0.
    const Case cases[] = {
        {"2671.011.10:25:37", 2671, 11, 10, 25, 3700},
        {"2671.365.23:59:59", 2671, 365, 23, 59, 5900},
        {"2671.400.99:99:99", 2671, 365, 23, 59, 5900},  // kept within the clock
        {"1000.001.00:00:00", 1000, 1, 0, 0, 0},
        {"9999.0x1.1:", 9999, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = LinesOf(SavedGameText(KnownSavedGame()));
        // Index 6 is the clock line of the header.
        lines[6] = c.clock;
        std::string text;
        for (const std::string& l : lines) text += l + "\n";
        text.pop_back();
        // Parsed flags a refusal, so each clock here must still be read.
        SavedHeaderRecord h = Parsed(text).Header;
        EXPECT_EQ(c.year, h.Year) << c.clock;
        EXPECT_EQ(c.day, h.Day) << c.clock;
        EXPECT_EQ(c.hour, h.Hour) << c.clock;
        EXPECT_EQ(c.minute, h.Minute) << c.clock;
        EXPECT_EQ(c.ticks, h.Ticks) << c.clock;
    }
}

// The year has four places and the writer writes it as a plain number, so only a
// year of four digits reads back as it was written; the game starts in 2671 and
// its clock can never run to 10000. A year that is no such number was written by
// no game: read, it would put another clock into play, written again, another day
// and hour.
TEST(SaveFileText, AClockWhoseYearIsNoFourDigitNumberIsRefused) {
    std::vector<std::string> lines = LinesOf(SavedGameText(KnownSavedGame()));
    // The lambda shares `lines`, so each call overwrites the same clock line before joining;
    // pop_back strips the last character so the text ends as the writer's does.
    auto withClock = [&lines](const char* clock) {
        lines[6] = clock;
        std::string text = JoinedLines(lines);
        text.pop_back();
        return text;
    };
    // 1000 is the smallest year of four digits and must be read.
    Parsed(withClock("1000.011.10:25:37"));
    // Refused: a non-digit, an empty or blank year, a sign, a leading zero, five digits, a bare
    // year with no day or time, an empty line, and junk.
    for (const char* clock : {"267/.011.10:25:37", ".011.10:25:37", "    .011.10:25:37", "-001.011.10:25:37",
                              "+267.011.10:25:37", "0999.011.10:25:37", "0000.011.10:25:37", "65535.011.10:25:37",
                              "26710.011.10:25:37", "2671", "", "junk"}) {
        SavedGameRecord game;
        EXPECT_FALSE(ParseSavedGame(withClock(clock), game)) << '"' << clock << '"';
    }
}

// Written, read, and written again, the text must be byte for byte the same as the first write.
TEST(SaveFileText, TheWrittenTextReadsBackToTheSameRecordAndBytes) {
    SavedGameRecord game = KnownSavedGame();
    std::string text = SavedGameText(game);
    SavedGameRecord back = Parsed(text);
    EXPECT_EQ(text, SavedGameText(back));
    EXPECT_EQ(game.Header.Ticks, back.Header.Ticks);
    EXPECT_EQ(game.Wounds.size(), back.Wounds.size());
    EXPECT_EQ(game.Course.Systems, back.Course.Systems);
    EXPECT_EQ(3, back.PlayerValues.Additions);
    EXPECT_EQ(3, back.Fittings.Additions);
    EXPECT_EQ(6, back.OtherStuff.Additions);
    // Carriage returns before the line feeds change nothing.
    std::string dos;
    // Every line feed becomes a carriage return and a line feed; the reader must ignore the
    // carriage returns.
    for (char c : text) dos += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(text, SavedGameText(Parsed(dos)));
}

// Every text the game makes as long as its maker lets it be comes back whole: the
// reader keeps the limits of the loaders and the makers, so a limit changed where
// the text is made still reads back from the game's own saves.
TEST(SaveFileText, EveryTextAsLongAsItsMakerAllowsReadsBackWhole) {
    using G = SavedGameRecord;
    struct Case {
        const char* text;
        std::string* (*field)(G&);
        std::size_t longest;
    };
    const Case cases[] = {
        {"quest character's first name", [](G& g) { return &g.Quest.Tables.Characters[2].FirstName; }, CharacterNameLength},
        {"quest character's last name", [](G& g) { return &g.Quest.Tables.Characters[2].LastName; }, CharacterNameLength},
        {"quest character's home", [](G& g) { return &g.Quest.Tables.Characters[2].HomeName; }, HomeNameLength},
        {"speaker of a dialogue", [](G& g) { return &g.Quest.Tables.Dialogues[2].CharacterName; }, QuestWordLength},
        {"quest mission's name", [](G& g) { return &g.Quest.Tables.Missions[2].Name; }, MissionNameLength},
        {"quest mission's expiry", [](G& g) { return &g.Quest.Tables.Missions[2].ExpiryDate; }, DeadlineLength},
        {"quest objective", [](G& g) { return &g.Quest.Tables.Missions[2].Objectives[3]; }, ObjectiveLength},
        {"quest ship's class", [](G& g) { return &g.Quest.Tables.Ships[2].ClassName; }, ShipClassLength},
        {"quest ship's name", [](G& g) { return &g.Quest.Tables.Ships[2].ShipName; }, ShipNameLength},
        {"quest ship's order target", [](G& g) { return &g.Quest.Tables.Ships[2].OrderTarget; }, ShipNameLength},
        {"ship of a ship dialogue", [](G& g) { return &g.Quest.Tables.ShipDialogues[2].ShipName; }, ShipNameLength},
        {"quest variable", [](G& g) { return &g.Quest.Tables.Variables[2].Name; }, QuestVariableNameLength},
        {"trigger event's name", [](G& g) { return &g.Quest.Tables.Triggers[2].Events[1].Name; }, QuestWordLength},
        {"trigger result's name", [](G& g) { return &g.Quest.Tables.Triggers[2].Results[1].Name; }, QuestWordLength},
        {"trigger result's text", [](G& g) { return &g.Quest.Tables.Triggers[2].Results[1].Text; }, QuestWordLength},
        {"quest item", [](G& g) { return &g.Quest.Tables.Items[2].Name; }, QuestItemNameLength},
        {"quest item's place", [](G& g) { return &g.Quest.Tables.Items[2].LocationName; }, QuestWordLength},
        {"fleet ship's name", [](G& g) { return &g.World.Fleets[0].Ships[0].Name; }, MaxFleetShipNameLength},
        {"fleet ship's first name", [](G& g) { return &g.World.Fleets[0].Ships[0].OriginalName; }, MaxFleetShipNameLength},
        {"mission's deadline", [](G& g) { return &g.World.PlayerMissions[1].Deadline; }, DeadlineLength},
        {"offer's deadline", [](G& g) { return &g.World.FixerOffers[0].Deadline; }, DeadlineLength},
    };
    SavedGameRecord game = KnownSavedGame();
    // The cases index the first fleet, its first ship and the first offer, so the known game must
    // hold them before any pointer is taken.
    ASSERT_FALSE(game.World.Fleets.empty() || game.World.Fleets[0].Ships.empty() || game.World.FixerOffers.empty());
    // Each field gets its own letter, A for the first case and so on, so a value read into the
    // wrong field shows up as a mismatch.
    char letter = 'A';
    for (const Case& c : cases) *c.field(game) = std::string(c.longest, letter++);
    std::string text = SavedGameText(game);
    SavedGameRecord back = Parsed(text);
    // Each field must come back at its full length, and the whole text must write out the same
    // again.
    for (const Case& c : cases) EXPECT_EQ(*c.field(game), *c.field(back)) << c.text;
    EXPECT_EQ(text, SavedGameText(back));
}

// Checks one old layout, picked by its name. The fields that layout lacks must take their
// defaults, and the lines after them must still be read in step.
void CheckOldLayout(const OldLayoutRecord& layout, const SavedGameRecord& g) {
    const std::string& n = layout.Name;
    SCOPED_TRACE(n + " " + layout.Version);
    if (n == "five player values") {
        EXPECT_EQ(0, g.PlayerValues.Additions);
        EXPECT_EQ(0, g.PlayerValues.Quickness);
        EXPECT_EQ(0, g.PlayerValues.ZephraneLevel);
        EXPECT_EQ(412, g.PlayerValues.MinutesAwake);
    }
    if (n == "four missiles") {
        // With four missile slots, slots 5 and 6 stay 0, and the fittings after them still land in
        // the right fields.
        EXPECT_EQ(1, g.Fittings.Missiles[4]);
        EXPECT_EQ(0, g.Fittings.Missiles[5]);
        EXPECT_EQ(0, g.Fittings.Missiles[6]);
        EXPECT_TRUE(g.Fittings.CargoExpansion);  // the lines after them still in step
        EXPECT_EQ(35, g.Fittings.RepairNanobots);
    }
    if (n == "six offences") {
        EXPECT_EQ(0, g.Records.OffenceAdditions);
        EXPECT_EQ(7, g.Records.Offences[6]);
    }
    if (n == "ten offences") {
        EXPECT_EQ(1, g.Records.OffenceAdditions);
        EXPECT_EQ(11, g.Records.Offences[10]);
    }
    if (n == "turrets without additions") {
        EXPECT_EQ(0, g.Fittings.Additions);
        EXPECT_TRUE(g.Fittings.TurretMounted[3]);
    }
    if (n == "walking ship 250") {
        // In version 0.6.5 the walking lines are not read, so both ships stay NoWalkedShip; later
        // versions read 250 and 251.
        bool old = layout.Version == "0.6.5";
        EXPECT_EQ(old ? NoWalkedShip : 250, g.Walking.WalkedShip);
        EXPECT_EQ(old ? NoWalkedShip : 251, g.Walking.DockedShip);
    }
    if (n == "four other values") {
        EXPECT_EQ(0, g.OtherStuff.Additions);
        EXPECT_EQ(5, g.OtherStuff.MarketHoursPending);
        EXPECT_TRUE(g.OtherStuff.CasinoShipAfloat);
        EXPECT_EQ(65500, g.OtherStuff.SelectedFleetMarker);
    }
    if (n == "course before 0.7") {
        EXPECT_FALSE(g.Course.FleetIsNavTarget);
        EXPECT_EQ((std::vector<uint16_t>{2, 7}), g.Course.Systems);
    }
}

TEST(SaveFileText, OldLayoutsLeaveTheLaterLinesToTheirDefaults) {
    for (const OldLayoutRecord& layout : OldLayouts()) {
        SavedGameRecord game;
        ASSERT_TRUE(ParseSavedGame(OldLayoutText(layout), game)) << layout.Name << " " << layout.Version;
        CheckOldLayout(layout, game);
    }
}

// Any older layout, once read and written, carries the current VersionText and writes the same
// bytes again.
TEST(SaveFileText, AGameReadFromAnOlderFileIsWrittenInThisVersionsLayoutAndSaysSo) {
    for (const OldLayoutRecord& layout : OldLayouts()) {
        SCOPED_TRACE(layout.Name + " " + layout.Version);
        SavedGameRecord old;
        ASSERT_TRUE(ParseSavedGame(OldLayoutText(layout), old));
        std::string text = SavedGameText(old);
        SavedGameRecord again;
        ASSERT_TRUE(ParseSavedGame(text, again));
        EXPECT_EQ(VersionText, again.Version);
        EXPECT_EQ(text, SavedGameText(again));
        // The sections whose layout changed with the versions keep their values.
        EXPECT_EQ(old.Walking.WalkedShip, again.Walking.WalkedShip);
        EXPECT_EQ(old.Walking.DockedShip, again.Walking.DockedShip);
        EXPECT_EQ(old.Course.Systems, again.Course.Systems);
        EXPECT_EQ(old.Fittings.Missiles, again.Fittings.Missiles);
        EXPECT_EQ(old.PlayerValues.MinutesAwake, again.PlayerValues.MinutesAwake);
    }
}

// Runs longer than their tables are cut, and entries that index nothing are dropped. 25 wounds
// keep 20, 8 skills keep 5, 50 visited flags keep 46, bans for bases 0 and 47 go, and 300 days
// read as 0.
TEST(SaveFileText, RunsAreCutToTheirTablesAndIndexesThatNameNothingAreNone) {
    std::string text = SavedGameText(KnownSavedGame());
    std::string wounds, skills, visited, bans = "0-5\n47-3\n12-300\n3-9\n";
    // Six lines make one wound, the same layout the writer uses.
    for (int w = 0; w < 25; w++) wounds += "F\n*\n5\n1\n1\n1\n";
    // Writes the skills -3 to 4; only the first five, -3 to 1, stay.
    for (int k = 0; k < 8; k++) skills += std::to_string(k - 3) + "\n";
    for (int b = 0; b < 50; b++) visited += "T\n";
    text = ReplaceSection(text, "[PLAYER WOUNDS]", wounds);
    text = ReplaceSection(text, "[PLAYER PROFICIENCIES]", skills);
    text = ReplaceSection(text, "[BASE VISITED]", visited);
    text = ReplaceSection(text, "[BANNED]", bans);
    // The course names system 33, which is not on the map, so the systems come back empty while
    // the leading "T" flag is still read.
    text = ReplaceSection(text, "[CHARTED COURSE]", "T\n3\n33\n5\n");
    SavedGameRecord game = Parsed(text);
    EXPECT_EQ(20u, game.Wounds.size());
    EXPECT_EQ((std::vector<int16_t>{-3, -2, -1, 0, 1}), game.Skills);
    EXPECT_EQ(46u, game.BasesVisited.size());
    ASSERT_EQ(2u, game.Bans.size());  // bases 0 and 47 dropped; 300 days read 0
    EXPECT_EQ(12, game.Bans[0].Base);
    EXPECT_EQ(0, game.Bans[0].Days);
    EXPECT_EQ(3, game.Bans[1].Base);
    EXPECT_TRUE(game.Course.Systems.empty());  // system 33 is not on the map
    EXPECT_TRUE(game.Course.FleetIsNavTarget);
}

// The sections are shuffled with seed 7; the record read back writes the sections in the writer's
// order, the same text as before.
TEST(SaveFileText, SectionsInAnyOrderAndStrangeBracketLinesAreRead) {
    std::string text = SavedGameText(KnownSavedGame());
    std::string shuffled = ShuffledSections(text, 7);
    SavedGameRecord game = Parsed(shuffled);
    EXPECT_EQ(text, SavedGameText(game));
}

TEST(SaveFileText, EveryDamagedFileIsRefused) {
    // DamagedSaveTexts supplies each damaged text with a name, which is printed when a text is
    // wrongly accepted.
    for (const DamagedCaseRecord& c : DamagedSaveTexts()) {
        SavedGameRecord game;
        EXPECT_FALSE(ParseSavedGame(c.Text, game)) << c.Name;
    }
}

// A load keeps nothing of the ship it replaces, so a file must bring the ship
// and its fittings along; where the sections stand does not matter.
TEST(SaveFileText, AFileWithoutThePlayersShipOrItsFittingsIsRefused) {
    // Each required section is cut out once, so the file is refused; then it is put back just
    // before [OTHER STUFF].
    std::string good = SavedGameText(KnownSavedGame());
    for (const char* header : {"[PLAYER SHIP]\n", "[OTHER PLAYER SHIP VALUES]\n"}) {
        SCOPED_TRACE(header);
        std::size_t from = good.find(header);
        // `to` is the '[' that starts the next section, so the cut takes the header and all of its
        // lines.
        std::size_t to = good.find("\n[", from) + 1;
        std::string section = good.substr(from, to - from);
        std::string without = good.substr(0, from) + good.substr(to);
        SavedGameRecord game;
        EXPECT_FALSE(ParseSavedGame(without, game));
        std::size_t other = without.find("[OTHER STUFF]");
        // [OTHER STUFF] is the last section, so the moved section stands out of the writer's
        // order; the write-out must still equal the original.
        std::string moved = without.substr(0, other) + section + without.substr(other);
        EXPECT_EQ(good, SavedGameText(Parsed(moved)));
    }
}

// The market's lines are read as many as a market holds; the lines past them,
// which the market's reader drops, are passed over.
TEST(SaveFileText, TheMarketSizeTellsOfASmallerUniverse) {
    struct Case {
        int lines;
        bool fromSmaller;
    };
    // Counts below, at and above MarketLineCount (1880 lines in the known game); every count
    // parses.
    for (const Case c : {Case{1640, true}, Case{1880, false}, Case{80, true}, Case{79, false}, Case{0, false},
                         Case{1920, false}, Case{100000, false}}) {
        std::string market;
        for (int n = 0; n < c.lines; n++) market += "1\n";
        SavedGameRecord game = Parsed(ReplaceSection(SavedGameText(KnownSavedGame()), "[COMMODITIES]", market));
        // The reader keeps at most MarketLineCount lines and skips any past that; fewer lines are
        // kept as they are.
        EXPECT_EQ(static_cast<std::size_t>(std::min(c.lines, MarketLineCount)), game.MarketLines.size()) << c.lines;
    }
}

}  // namespace
