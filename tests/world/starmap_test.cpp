/*
 * Checks the star map lookup, which answers through shared Universe globals rather than a return
 * value. LookUpUniverse(system, nav) sets the system's name, map place and nav count. For a nav
 * from 1 to that count it also sets the position, base, jump target and asteroid field.
 * MarkAnswers fills every answer with a marker, so a test can tell which globals a call wrote.
 * Other tests walk the whole table for consistency, and cover the nav point builders, the base
 * name helpers, lookup by name and the quest marker list.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/random.h"
#include "world/bases.h"
#include "world/records.h"
#include "world/starmap.h"

namespace {
// Fills every answer variable with a marker value.
void MarkAnswers() {
    UniverseSystemName = "marker";
    UniverseMapColumn = UniverseMapRow = UniverseQuadrant = UniverseNavCount = 99;
    UniverseNavX = UniverseNavY = 12345;
    UniverseBaseName = "marker";
    UniverseBaseNumber = UniverseBaseKind = UniverseJumpTarget = UniverseAsteroidInnerRadius = 99;
    UniverseAsteroidSize = 999;
}

// Asserts the five nav answers a lookup clears when it reports no nav point; base kind is not
// among them.
void ExpectFiveCleared() {
    EXPECT_EQ("", UniverseBaseName);
    EXPECT_EQ(0, UniverseBaseNumber);
    EXPECT_EQ(0, UniverseJumpTarget);
    EXPECT_EQ(0, UniverseAsteroidSize);
    EXPECT_EQ(0, UniverseAsteroidInnerRadius);
}
}  // namespace

TEST(StarMap, NavPointAnswers) {
    struct Case {
        uint8_t system, nav;
        uint16_t x, y;
        const char* baseName;
        uint8_t baseNumber, kind, jump;
        uint16_t fieldSize;
        uint8_t clearZone;
    } cases[] = {
        {2, 4, 23000, 23400, "Port Newton", 46, 16, 0, 0, 0},
        {30, 2, 22950, 23450, "", 0, 0, 0, 220, 0},
        {5, 1, 23200, 24200, "Munroe", 11, 5, 0, 200, 13},
        {5, 4, 22450, 21550, "", 0, 0, 13, 200, 18},
        {1, 9, 23650, 21450, "", 0, 0, 10, 0, 0},
        {28, 6, 21750, 21450, "Nuk's End", 41, 1, 0, 0, 0},
        {14, 8, 22950, 21950, "", 0, 0, 0, 0, 0},
        {32, 3, 24350, 23550, "", 0, 0, 19, 0, 0},
    };
    for (const Case& c : cases) {
        MarkAnswers();
        // Starting each case from the markers keeps a value left over from an earlier case from
        // passing as an answer.
        LookUpUniverse(c.system, c.nav);
        std::string where = std::to_string(c.system) + "/" + std::to_string(c.nav);
        EXPECT_EQ(c.x, UniverseNavX) << where;
        EXPECT_EQ(c.y, UniverseNavY) << where;
        EXPECT_EQ(c.baseName, UniverseBaseName) << where;
        EXPECT_EQ(c.baseNumber, UniverseBaseNumber) << where;
        // Base kind is checked only when there is a base, since a lookup without one leaves the
        // kind from an earlier call.
        if (c.baseNumber) {
            EXPECT_EQ(c.kind, UniverseBaseKind) << where;
        }
        EXPECT_EQ(c.jump, UniverseJumpTarget) << where;
        // System 5 nav 4, for instance, is a jump point to 13 and also holds a size-200 field with
        // inner radius 18.
        EXPECT_EQ(c.fieldSize, UniverseAsteroidSize) << where;
        EXPECT_EQ(c.clearZone, UniverseAsteroidInnerRadius) << where;
    }
}

TEST(StarMap, SystemAnswers) {
    struct Case {
        uint8_t system;
        const char* name;
        uint8_t column, row, quadrant, navs;
    } cases[] = {{1, "New Beijing", 14, 14, 1, 9}, {11, "Porte", 5, 29, 1, 2},    {17, "Belle", 5, 31, 2, 6},
                 {20, "Plexus Minor", 9, 22, 4, 6}, {32, "MacAlister", 7, 28, 3, 3}, {31, "Sturm", 40, 34, 2, 4}};
    for (const Case& c : cases) {
        MarkAnswers();
        // Nav 0 asks for the system alone, so the position keeps its marker while the five nav
        // answers are cleared.
        LookUpUniverse(c.system, 0);
        EXPECT_EQ(c.name, UniverseSystemName);
        EXPECT_EQ(c.column, UniverseMapColumn) << c.name;
        EXPECT_EQ(c.row, UniverseMapRow) << c.name;
        EXPECT_EQ(c.quadrant, UniverseQuadrant) << c.name;
        EXPECT_EQ(c.navs, UniverseNavCount) << c.name;
        EXPECT_EQ(12345, UniverseNavX) << c.name;  // nav 0 asks for the system alone
        ExpectFiveCleared();
    }
}

TEST(StarMap, WhatALookupLeavesUntouched) {
    // Nav 4 of system 2 has a base of kind 16; nav 1 is a jump point, which clears the base name
    // but leaves the kind at 16.
    LookUpUniverse(2, 4);
    LookUpUniverse(2, 1);
    EXPECT_EQ(15, UniverseJumpTarget);
    EXPECT_EQ("", UniverseBaseName);
    EXPECT_EQ(16, UniverseBaseKind);  // kept from the base of the call before

    // Systems 0, 33 and 255 lie outside 1..SystemCount. The five nav answers are cleared, but
    // name, count, quadrant, position and kind keep their markers.
    for (uint8_t system : {0, 33, 255}) {
        MarkAnswers();
        LookUpUniverse(system, 1);
        ExpectFiveCleared();
        EXPECT_EQ("marker", UniverseSystemName);
        EXPECT_EQ(99, UniverseNavCount);
        EXPECT_EQ(99, UniverseQuadrant);
        EXPECT_EQ(12345, UniverseNavX);
        EXPECT_EQ(99, UniverseBaseKind);
    }

    MarkAnswers();
    LookUpUniverse(11, 3);  // Porte has two nav points
    // The system answers are still written, but nav 3 is past the count of 2, so the position
    // keeps its marker and the five are cleared.
    EXPECT_EQ("Porte", UniverseSystemName);
    EXPECT_EQ(2, UniverseNavCount);
    EXPECT_EQ(12345, UniverseNavX);
    EXPECT_EQ(12345, UniverseNavY);
    ExpectFiveCleared();
}

TEST(StarMap, TableHoldsTogether) {
    int navs = 0, jumps = 0, fields = 0;
    std::set<int> baseNumbers, systemsWithBases;
    std::set<std::pair<int, int>> links;
    // For each nav of each system, the walk checks that positions lie within 21350..25000, and
    // that each base number appears once and maps back to its system. It also checks that no nav
    // is both base and jump point, and that each inner radius is below its field's size.
    for (uint8_t s = 1; s <= SystemCount; s++) {
        // Nav 1 is looked up only to learn the system's nav count for the inner loop.
        LookUpUniverse(s, 1);
        uint8_t count = UniverseNavCount;
        ASSERT_GE(count, 2);
        ASSERT_LE(count, MaxNavPoints);
        int bases = 0;
        for (uint8_t k = 1; k <= count; k++) {
            LookUpUniverse(s, k);
            navs++;
            EXPECT_GE(UniverseNavX, 21350);
            EXPECT_LE(UniverseNavX, 25000);
            EXPECT_GE(UniverseNavY, 21350);
            EXPECT_LE(UniverseNavY, 25000);
            if (!UniverseBaseName.empty()) {
                bases++;
                systemsWithBases.insert(s);
                EXPECT_TRUE(baseNumbers.insert(UniverseBaseNumber).second) << int(UniverseBaseNumber);
                EXPECT_EQ(s, SystemOfBase(UniverseBaseNumber)) << UniverseBaseName;
                EXPECT_EQ(0, UniverseJumpTarget) << "base and jump point at " << int(s) << "/" << int(k);
            }
            if (UniverseJumpTarget) {
                jumps++;
                EXPECT_NE(s, UniverseJumpTarget);
                links.insert({s, UniverseJumpTarget});
            }
            if (UniverseAsteroidSize) {
                fields++;
                EXPECT_LT(UniverseAsteroidInnerRadius, UniverseAsteroidSize);
            }
        }
        EXPECT_LE(bases, MaxSystemBases) << int(s);
    }
    // These totals cover the whole table, so any edit to the map data shows up here.
    EXPECT_EQ(172, navs);
    EXPECT_EQ(100, jumps);
    EXPECT_EQ(35, fields);
    EXPECT_EQ(46u, baseNumbers.size());
    EXPECT_EQ(27u, systemsWithBases.size());
    // Every jump link must have its reverse, so the map holds no one-way jumps.
    for (auto [from, to] : links) EXPECT_TRUE(links.count({to, from})) << from << " -> " << to << " has no way back";
}

TEST(StarMap, NavPointBuildersWriteOnlyTheirFields) {
    // Each entry first gets values the builders must not touch, so the checks show which fields
    // AddNavPoint and AddJumpPoint actually write.
    for (auto& n : NavPoints) {
        n = {};
        n.EncounterDone = true;
        n.JumpFlash = 7;
        n.MissionTriggered = true;
        n.HasBase = true;
        n.Target = 3;
    }
    NavPointCount = 0;
    AddNavPoint(22000, 23000);
    AddJumpPoint(12, 24000, 21000);
    EXPECT_EQ(2, NavPointCount);
    EXPECT_EQ(22000, NavPoints[1].X);
    EXPECT_EQ(23000, NavPoints[1].Y);
    EXPECT_FALSE(NavPoints[1].IsJumpPoint);
    // AddNavPoint leaves the target at the marker 3 instead of clearing it.
    EXPECT_EQ(3, NavPoints[1].Target);
    EXPECT_TRUE(NavPoints[2].IsJumpPoint);
    EXPECT_EQ(12, NavPoints[2].Target);
    EXPECT_EQ(24000, NavPoints[2].X);
    for (int i : {1, 2}) {
        EXPECT_TRUE(NavPoints[i].EncounterDone);
        EXPECT_TRUE(NavPoints[i].HasBase);
        EXPECT_TRUE(NavPoints[i].MissionTriggered);
        EXPECT_EQ(7, NavPoints[i].JumpFlash);
    }
    // A full table takes no more.
    for (int i = 0; i < 10; i++) AddJumpPoint(1, 1, 1);
    // Ten more jump points overflow the table, and the count stops at MaxNavPoints.
    EXPECT_EQ(MaxNavPoints, NavPointCount);
    // Resetting the count keeps later tests from meeting a full table.
    NavPointCount = 0;
}

TEST(StarMap, RandomBaseNamesCoverEveryBase) {
    std::set<std::string> names;
    for (uint8_t s = 1; s <= SystemCount; s++) {
        LookUpUniverse(s, 1);
        for (uint8_t k = 1, n = UniverseNavCount; k <= n; k++) {
            LookUpUniverse(s, k);
            if (!UniverseBaseName.empty()) names.insert(UniverseBaseName);
        }
    }
    ASSERT_EQ(46u, names.size());
    SeedRandom(5);
    std::map<std::string, int> drawn;
    // With seed 5 and 6000 draws, every base on the map must appear, and only names the map holds.
    for (int i = 0; i < 6000; i++) {
        std::string name = PickRandomBaseName();
        ASSERT_TRUE(names.count(name)) << name;
        drawn[name]++;
    }
    EXPECT_EQ(names.size(), drawn.size());
    // Trou is the one base of Bastille; Guamao one of four in New Beijing.
    EXPECT_GT(drawn["Trou"], 3 * drawn["Guamao"]);
}

TEST(StarMap, CurrentBaseName) {
    struct Case {
        uint8_t system, base;
        const char* expected;
    } cases[] = {
        {2, 46, "Port Newton"}, {1, 8, "Xidan"}, {28, 41, "Nuk's End"},
        {2, 5, "unchanged"},  // base 5 lies in system 1
        {8, 1, "unchanged"},  // Astra has no base
        {0, 1, "unchanged"},  {33, 1, "unchanged"}, {2, 0, "unchanged"},
    };
    // FindCurrentBaseName writes a name only when CurrentBase lies in CurrentSystem; otherwise,
    // including systems 0 and 33 and base 0, the old name stays.
    for (const Case& c : cases) {
        CurrentSystem = c.system;
        CurrentBase = c.base;
        CurrentBaseName = "unchanged";
        FindCurrentBaseName();
        EXPECT_EQ(c.expected, CurrentBaseName) << int(c.system) << "/" << int(c.base);
    }
}

TEST(StarMap, SystemByName) {
    struct Case {
        const char* name;
        uint8_t system;
    } cases[] = {{"MACALISTER", 32}, {"MacAlister", 0}, {"NEW BEIJING", 1}, {"TC-101", 5},
                 {"KR-417", 13},     {"PORTE", 11},     {"", 0},             {"GUAMAO", 0}};
    // Matching is exact and case sensitive against upper-case system names: mixed case, a base
    // name and the empty string all give 0.
    for (const Case& c : cases) EXPECT_EQ(c.system, FindSystemByName(c.name)) << c.name;
}

TEST(QuestNavMarkers, FreeEntriesAreReusedBeforeTheListGrows) {
    QuestNavMarkers.clear();
    // FindFreeQuestNavMarker returns 0 when there is no free entry, and a 1-based position
    // otherwise.
    EXPECT_EQ(0u, FindFreeQuestNavMarker());
    // AddQuestNavMarker returns the 1-based position of the entry it filled.
    EXPECT_EQ(1u, AddQuestNavMarker(2, 4));
    EXPECT_EQ(2u, AddQuestNavMarker(2, 4));  // the same nav point twice holds two entries
    EXPECT_EQ(3u, AddQuestNavMarker(9, 1));
    EXPECT_EQ(0u, FindFreeQuestNavMarker());
    // System 0 marks an entry free; the second entry is index 1 of the vector.
    QuestNavMarkers[1].System = 0;
    EXPECT_EQ(2u, FindFreeQuestNavMarker());
    // The freed entry is reused in place, so the list stays at three entries.
    EXPECT_EQ(2u, AddQuestNavMarker(30, 5));
    EXPECT_EQ(3u, QuestNavMarkers.size());
    EXPECT_EQ(30, QuestNavMarkers[1].System);
    EXPECT_EQ(5, QuestNavMarkers[1].NavPoint);
    while (QuestNavMarkers.size() < MaxQuestNavMarkers) AddQuestNavMarker(1, 1);
    // A full list refuses with 0 and does not grow.
    EXPECT_EQ(0u, AddQuestNavMarker(1, 2));
    EXPECT_EQ(MaxQuestNavMarkers, QuestNavMarkers.size());
    // ClearSharedLists also empties the quest marker list, so later tests start without entries.
    ClearSharedLists();
    EXPECT_TRUE(QuestNavMarkers.empty());
}
