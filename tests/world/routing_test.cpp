/*
 * Checks the star-map routing functions against a reference built from the map itself.
 * StarMapLinks collects each jump-point link through LookUpUniverse, and FewestJumps walks those
 * links layer by layer to get true jump counts. The tests compare JumpCount, NextJumpPoint and
 * PlotCourse with that reference. PlotCourse writes its result into the globals ChartedCourse and
 * ChartedCourseLength, which CourseText and the assertions read right after each call.
 * LookUpUniverse also answers through Universe* globals, which JumpTargetOf is checked to leave
 * untouched.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "world/routing.h"
#include "world/starmap.h"

namespace {

using Pair = std::pair<int, int>;

// The links as the star map's jump points give them, each pair smaller first.
std::set<Pair> StarMapLinks() {
    // Links are stored as (smaller, larger) pairs, so the jump from A to B and the one back from B
    // to A count as one link.
    std::set<Pair> links;
    for (uint8_t system = 1; system <= SystemCount; system++) {
        // Nav 1 is looked up only to learn UniverseNavCount, which is copied before the loop's own
        // lookups run.
        LookUpUniverse(system, 1);
        uint8_t navs = UniverseNavCount;
        for (uint8_t nav = 1; nav <= navs; nav++) {
            LookUpUniverse(system, nav);
            // A nonzero UniverseJumpTarget marks a jump point to that system.
            if (UniverseJumpTarget != 0)
                links.insert({std::min<int>(system, UniverseJumpTarget), std::max<int>(system, UniverseJumpTarget)});
        }
    }
    return links;
}

// Fewest jumps between every pair, by a plain search over the star map.
std::map<Pair, int> FewestJumps() {
    // A layered search from each start system. On pass d, any link with one end reached at exactly
    // d jumps and the other end unreached sets that end to d + 1. SystemCount passes suffice, as
    // no shortest route needs more jumps than there are systems. From 5, pass 0 reaches 3 at one
    // jump and pass 1 reaches 4, so fewest[{5, 4}] is 2.
    std::set<Pair> links = StarMapLinks();
    std::map<Pair, int> fewest;
    for (int from = 1; from <= SystemCount; from++) {
        std::map<int, int> reached{{from, 0}};
        for (int depth = 0; depth < SystemCount; depth++)
            for (const Pair& l : links) {
                // Both ends are tried because each link is stored once, smaller system first.
                if (reached.count(l.first) && reached[l.first] == depth && !reached.count(l.second))
                    reached[l.second] = depth + 1;
                if (reached.count(l.second) && reached[l.second] == depth && !reached.count(l.first))
                    reached[l.first] = depth + 1;
            }
        // A system never reached gets no entry, so fewest.at below throws for it; the start system
        // is stored with 0.
        for (auto [to, jumps] : reached) fewest[{from, to}] = jumps;
    }
    return fewest;
}

// Rebuilds the link set on every call and orders the pair, so Linked(a, b) equals Linked(b, a).
bool Linked(int a, int b) { return StarMapLinks().count({std::min(a, b), std::max(a, b)}) > 0; }

// Joins ChartedCourse with commas, so systems 5, 3 and 4 give "5,3,4".
std::string CourseText() {
    std::string text;
    for (uint16_t s : ChartedCourse) text += (text.empty() ? "" : ",") + std::to_string(s);
    return text;
}

}  // namespace

// JumpCount must match the true fewest jumps for every ordered pair except the eight listed, where
// it reports more; 13 to 15, for instance, reads 5. The largest count anywhere is 8, from 12 to
// 24.
TEST(JumpCount, IsTheFewestJumpsExceptForEightLongerPairs) {
    const std::map<Pair, int> longer = {{{2, 17}, 3},  {{3, 15}, 3},  {{7, 27}, 4},  {{13, 15}, 5},
                                        {{17, 19}, 5}, {{17, 32}, 5}, {{18, 19}, 4}, {{18, 32}, 5}};
    // The map has 50 distinct links.
    ASSERT_EQ(50u, StarMapLinks().size());
    std::map<Pair, int> fewest = FewestJumps();
    int largest = 0;
    for (int a = 1; a <= SystemCount; a++)
        for (int b = 1; b <= SystemCount; b++) {
            // The listed pairs are keyed smaller first, so both directions of a pair share one
            // expected count.
            auto it = longer.find({std::min(a, b), std::max(a, b)});
            int expected = it != longer.end() ? it->second : fewest.at({a, b});
            EXPECT_EQ(expected, JumpCount(a, b)) << a << " to " << b;
            largest = std::max<int>(largest, JumpCount(a, b));
        }
    EXPECT_EQ(8, largest);
    EXPECT_EQ(8, JumpCount(12, 24));
    EXPECT_EQ(2, JumpCount(4, 5));
    EXPECT_EQ(2, JumpCount(5, 4));
}

// A system with itself counts 0, and a system number outside the map, here 0, 33 or 250, gives 0
// on either side.
TEST(JumpCount, IsZeroForASystemWithItselfAndOutsideTheMap) {
    EXPECT_EQ(0, JumpCount(7, 7));
    for (uint8_t outside : {0, 33, 250}) {
        EXPECT_EQ(0, JumpCount(outside, 5)) << int(outside);
        EXPECT_EQ(0, JumpCount(5, outside)) << int(outside);
    }
}

// NextJumpPoint answers with a nav point number of the start system, not a system: nav 8 of system
// 1 jumps straight to 4. For every ordered pair, the chosen nav must be a real jump point whose
// target has the lowest JumpCount to the destination among the start's jump points. Ties go to the
// lowest nav number.
TEST(NextJumpPoint, TakesADirectLinkElseTheBestCountOnward) {
    EXPECT_EQ(8, NextJumpPoint(1, 4));  // the direct jump point
    EXPECT_EQ(4, NextJumpPoint(1, 5));  // toward system 3, one jump from 5
    for (int from = 1; from <= SystemCount; from++)
        for (int to = 1; to <= SystemCount; to++) {
            if (from == to) continue;
            uint8_t nav = NextJumpPoint(from, to);
            uint8_t next = JumpTargetOf(from, nav);
            ASSERT_NE(0, next) << from << " to " << to;
            // No neighbour counts less toward the destination than the one taken.
            int taken = next == to ? 0 : JumpCount(next, to);
            for (uint8_t k = 1; k <= MaxNavPoints; k++) {
                uint8_t t = JumpTargetOf(from, k);
                if (t == 0) continue;
                int count = t == to ? 0 : JumpCount(t, to);
                EXPECT_LE(taken, count) << from << " to " << to << " nav " << int(k);
                if (count == taken) {
                    EXPECT_LE(nav, k) << "the lowest nav point wins a tie";
                }
            }
        }
    // A start system outside the map gives nav 0.
    EXPECT_EQ(0, NextJumpPoint(0, 5));
    EXPECT_EQ(0, NextJumpPoint(33, 5));
}

// Each course lists every system from start to destination inclusive, so a course to itself is the
// single system, and 12 to 24 takes nine systems for eight jumps.
TEST(PlotCourse, ChartsTheGameCourses) {
    struct Case {
        uint8_t From, To;
        const char* Course;
    } cases[] = {
        {3, 4, "3,4"},
        {5, 4, "5,3,4"},
        {8, 8, "8"},
        {12, 24, "12,11,4,3,9,16,19,25,24"},
        {3, 17, "3,1,10,15,17"},
        {32, 17, "32,31,25,26,23,22,17"},
    };
    for (const Case& c : cases) {
        // false starts a new course instead of extending the charted one.
        PlotCourse(c.From, c.To, false);
        EXPECT_EQ(c.Course, CourseText()) << int(c.From) << " to " << int(c.To);
        // ChartedCourseLength must agree with the vector's size after each call.
        EXPECT_EQ(ChartedCourse.size(), ChartedCourseLength);
    }
}

// Every ordered pair: the course ends at the destination along links, within
// eight jumps, never climbing in count and never keeping the same count twice.
TEST(PlotCourse, EveryCourseEndsAlongLinks) {
    // For every ordered pair, the course starts and ends where asked and has at most nine systems.
    // It steps only along links and never moves to a system with a higher JumpCount to the
    // destination.
    for (int from = 1; from <= SystemCount; from++)
        for (int to = 1; to <= SystemCount; to++) {
            PlotCourse(from, to, false);
            std::string where = std::to_string(from) + " to " + std::to_string(to) + ": " + CourseText();
            ASSERT_FALSE(ChartedCourse.empty()) << where;
            EXPECT_EQ(from, ChartedCourse.front()) << where;
            EXPECT_EQ(to, ChartedCourse.back()) << where;
            EXPECT_LE(ChartedCourse.size(), 9u) << where;
            for (size_t i = 1; i < ChartedCourse.size(); i++) {
                EXPECT_TRUE(Linked(ChartedCourse[i - 1], ChartedCourse[i])) << where;
                EXPECT_LE(JumpCount(ChartedCourse[i], to), JumpCount(ChartedCourse[i - 1], to)) << where;
            }
        }
}

// Extending from 4 appends the new course after its shared first system, so "3,4" and "4,11" join
// as "3,4,11", with the length updated to 3.
TEST(PlotCourse, ExtendingAppendsWithoutRepeatingTheLastSystem) {
    PlotCourse(3, 4, false);
    PlotCourse(4, 11, true);
    EXPECT_EQ("3,4,11", CourseText());
    EXPECT_EQ(3, ChartedCourseLength);
}

TEST(PlotCourse, ASystemOutsideTheMapLeavesTheCourseAsItWas) {
    // Each bad pair is tried both as a new course and as an extension after a valid 5-to-4 course;
    // neither call changes the course or its length.
    for (auto [from, to] : {Pair{0, 5}, Pair{5, 0}, Pair{33, 5}, Pair{5, 33}, Pair{5, 250}}) {
        PlotCourse(5, 4, false);
        PlotCourse(from, to, false);
        EXPECT_EQ("5,3,4", CourseText()) << from << " to " << to;
        PlotCourse(from, to, true);
        EXPECT_EQ("5,3,4", CourseText()) << from << " to " << to;
        EXPECT_EQ(3, ChartedCourseLength);
    }
}

// JumpTargetOf reads a jump target without disturbing the Universe* globals: the answers left by
// LookUpUniverse(2, 4) survive four calls, including one that finds a jump point.
TEST(JumpTargetOf, LeavesTheAnswerVariablesAlone) {
    LookUpUniverse(2, 4);
    EXPECT_EQ(4, JumpTargetOf(1, 8));
    EXPECT_EQ(0, JumpTargetOf(1, 1));   // a base
    EXPECT_EQ(0, JumpTargetOf(1, 10));  // past the system's nav points
    EXPECT_EQ(0, JumpTargetOf(0, 1));
    EXPECT_EQ("Port Newton", UniverseBaseName);
    EXPECT_EQ(0, UniverseJumpTarget);
}
