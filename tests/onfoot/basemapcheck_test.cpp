// The rules of a base map, each shown breaking on a small fixture, and every shipped
// map keeping them all.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "mapfixture.h"
#include "onfoot/basemap.h"
#include "onfoot/basemapcheck.h"
#include "platform/scrambler.h"
#include "testenv.h"

namespace {

bool HasFault(const std::vector<BaseMapFaultRecord>& faults, int rule, int x, int y) {
    for (const BaseMapFaultRecord& f : faults)
        if (f.Rule == rule && f.X == x && f.Y == y) return true;
    return false;
}

std::string Listed(const std::vector<BaseMapFaultRecord>& faults) {
    std::string text;
    for (size_t i = 0; i < faults.size() && i < 10; i++) text += DescribeFault(faults[i]) + "\n";
    return text;
}

TEST(BaseMapCheck, TheBareFieldOfBase4Passes) {
    auto faults = CheckBaseMapLayout(4, Base4Field().Lines());
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

struct BrokenMapCase {
    const char* What;
    std::function<void(MapFixture&)> Break;
    int Rule, X, Y;
};

// Each case breaks one rule on base 4's field and names the cell.
TEST(BaseMapCheck, EachRuleNamesTheCellThatBreaksIt) {
    BrokenMapCase cases[] = {
        {"a glyph that cannot be drawn", [](MapFixture& m) { m.Set(5, 5, 26, 'a', 'X'); }, 1, 5, 5},
        {"a colour letter past r", [](MapFixture& m) { m.Colour[6][5] = 's'; }, 1, 6, 5},
        {"a kind that is no letter", [](MapFixture& m) { m.Kind[7][5] = '?'; }, 1, 7, 5},
        {"a walkable cell drawn empty", [](MapFixture& m) { m.Set(72, 60, ' ', 'a', 'A'); }, 2, 72, 60},
        {"white single line on a wall",
         [](MapFixture& m) {
             m.Fill(69, 60, 69, 62, '#', 'h', 'Y');
             m.Set(69, 61, 179, 'p', 'Y');
         },
         2, 69, 61},
        {"kind Z", [](MapFixture& m) { m.Set(72, 52, 250, 'i', 'Z'); }, 2, 72, 52},
        {"green that is no ship", [](MapFixture& m) { m.Set(72, 52, 250, 'c', 'A'); }, 2, 72, 52},
        {"glyph 22 outside a console", [](MapFixture& m) { m.Set(72, 52, 22, 'r', 'A'); }, 2, 72, 52},
        {"two areas touching at a corner",
         [](MapFixture& m) {
             m.Room(61, 51, 68, 59, 'B');
             m.Set(69, 50, 250, 'i', 'A');
             m.Set(68, 51, 250, 'i', 'B');
             m.Set(69, 51, '#', 'h', 'Y');
         },
         3, 69, 50},
        {"a door of another kind than Y",
         [](MapFixture& m) {
             m.Room(61, 51, 68, 59, 'B');
             m.Set(69, 55, '|', 'p', 'B');
         },
         3, 69, 55},
        {"a door with a wall on its crossing",
         [](MapFixture& m) {
             m.Room(61, 51, 68, 59, 'B');
             m.Set(69, 55, '-', 'p', 'Y');
         },
         3, 69, 55},
        {"a room cut off",
         [](MapFixture& m) {
             m.Room(61, 51, 68, 59, 'B');
         },
         4, 61, 51},
        {"a console walled in",
         [](MapFixture& m) {
             m.Fill(71, 51, 73, 53, '#', 'h', 'Y');
             m.Set(72, 52, 22, 'r', 'B');
         },
         4, 72, 52},
        {"a ship for sale walled in",
         [](MapFixture& m) {
             m.Fill(71, 51, 73, 53, '#', 'h', 'Y');
             m.Set(72, 52, 'M', 'c', 'B');
         },
         4, 72, 52},
        {"a counter nobody reaches",
         [](MapFixture& m) {
             m.Fill(71, 51, 73, 53, '#', 'h', 'Y');
             m.Set(72, 52, 205, 'h', 'D');
         },
         4, 72, 52},
        {"a pad in the wrong colour", [](MapFixture& m) { m.Colour[80][76] = 'o'; }, 5, 80, 76},
        {"a pad of another kind", [](MapFixture& m) { m.Kind[78][58] = 'B'; }, 5, 78, 58},
        {"a ring across a wall", [](MapFixture& m) { m.Set(75, 76, '#', 'h', 'Y'); }, 5, 75, 76},
        {"a strip run outside", [](MapFixture& m) { m.Set(81, 58, '"', 'k', 'X'); }, 5, 81, 58},
        {"a reserved mark off the map", [](MapFixture&) {}, 6, 89, 84},
    };
    for (const BrokenMapCase& c : cases) {
        MapFixture map = Base4Field();
        c.Break(map);
        auto lines = map.Lines();
        if (c.Rule == 6) lines.back() += "X";
        auto faults = CheckBaseMapLayout(4, lines);
        EXPECT_TRUE(HasFault(faults, c.Rule, c.X, c.Y)) << c.What << "\n" << Listed(faults);
    }
}

TEST(BaseMapCheck, RoomsBehindDoorsAndHotelDoorsAreReachedStraightOnly) {
    MapFixture map = Base4Field();
    map.Room(61, 51, 68, 56, 'B');
    map.Set(69, 54, '|', 'p', 'Y');  // a door into the field
    map.Room(61, 59, 68, 60, 'G');   // a hotel lobby with its door
    map.Set(69, 60, '|', 'p', 'Y');
    map.Room(61, 62, 68, 65, 'K');   // a room below the lobby, behind its '+'
    map.Set(64, 61, '+', 'o', 'Y');
    map.Set(61, 65, 177, 'l', 'K');
    auto faults = CheckBaseMapLayout(4, map.Lines());
    EXPECT_TRUE(faults.empty()) << Listed(faults);
    // A door is not crossed on the slant: a door in the room's corner leads nowhere.
    map.Set(69, 54, '#', 'h', 'Y');
    map.Set(69, 57, '|', 'p', 'Y');
    faults = CheckBaseMapLayout(4, map.Lines());
    EXPECT_TRUE(HasFault(faults, 4, 61, 51)) << Listed(faults);
}

TEST(BaseMapCheck, TheFileMustHoldFourLayersOf84Lines) {
    auto lines = Base4Field().Lines();
    lines.pop_back();
    auto faults = CheckBaseMapLayout(4, lines);
    ASSERT_EQ(1u, faults.size());
    EXPECT_EQ("line 335: rule 1: the file has 335 lines, not 336", DescribeFault(faults[0]));
    lines = Base4Field().Lines();
    lines[200] += "X";
    EXPECT_TRUE(HasFault(CheckBaseMapLayout(4, lines), 1, 0, 201));
}

// Base 3, a mining base: its pads on a field, rock to the north.
MapFixture MiningField() {
    MapFixture map;
    map.Fill(38, 58, 70, 70, 250, 'i', 'A');
    return map;
}

TEST(BaseMapCheck, AMiningBaseNeedsRoomForALandmarkThatCutsNothingOff) {
    MapFixture map = MiningField();
    EXPECT_TRUE(HasFault(CheckBaseMapLayout(3, map.Lines()), 6, 1, 1));
    map.Fill(40, 40, 60, 57, 250, 'e', 'A');  // open red ground: any spot will do
    auto faults = CheckBaseMapLayout(3, map.Lines());
    EXPECT_TRUE(faults.empty()) << Listed(faults);
    // Rock with a narrow path to a room: a landmark on the path shuts the room off.
    map.Fill(40, 40, 60, 57, '^', 'e', 'A');
    map.Fill(50, 40, 51, 57, 250, 'e', 'A');
    map.Room(48, 35, 53, 38, 'C');
    map.Set(50, 39, 250, 'i', 'Y');
    faults = CheckBaseMapLayout(3, map.Lines());
    bool cut = false;
    for (const BaseMapFaultRecord& f : faults) cut = cut || (f.Rule == 6 && f.X >= 48 && f.X <= 51);
    EXPECT_TRUE(cut) << Listed(faults);
}

// Every base ships its map and it keeps every rule, the content rules included; a test per base.
struct ShippedBaseMap : ::testing::TestWithParam<int> {};

std::vector<std::string> ShippedLines(int base) {
    std::filesystem::path path = std::filesystem::path(QV_ASSETS_DIR) / "data" / (std::to_string(base) + ".bas");
    if (!std::filesystem::exists(path)) return {};
    return StoredMapLines(path, BaseLayoutKind);
}

TEST_P(ShippedBaseMap, PassesTheChecker) {
    int base = GetParam();
    auto lines = ShippedLines(base);
    ASSERT_FALSE(lines.empty()) << "base " << base << " has no map";
    auto faults = CheckBaseMap(base, lines);
    EXPECT_TRUE(faults.empty()) << "base " << base << "\n" << Listed(faults);
}

INSTANTIATE_TEST_SUITE_P(Bases, ShippedBaseMap, ::testing::Range(1, 47),
                         [](const ::testing::TestParamInfo<int>& info) { return "Base" + std::to_string(info.param); });

TEST(ShippedBaseMaps, Base4IsShipped) { EXPECT_FALSE(ShippedLines(4).empty()); }

bool HasFault(const std::vector<BaseMapFaultRecord>& faults, uint8_t rule, int x = 0, int y = 0) {
    for (const BaseMapFaultRecord& f : faults)
        if (f.Rule == rule && (x == 0 || (f.X == x && f.Y == y))) return true;
    return false;
}

// The content rules, each broken on base 4's own map.
TEST(BaseMapContent, EachRuleNamesWhatIsMissing) {
    auto lines = ShippedLines(4);
    ASSERT_FALSE(lines.empty());
    ASSERT_TRUE(CheckBaseMap(4, lines).empty());
    auto glyphs = [&](int x, int y) -> char& { return lines[static_cast<size_t>(y - 1)][static_cast<size_t>(x - 1)]; };
    auto kinds = [&](int x, int y) -> char& { return lines[static_cast<size_t>(2 * 84 + y - 1)][static_cast<size_t>(x - 1)]; };
    auto marks = [&](int x, int y) -> char& {
        std::string& line = lines[static_cast<size_t>(3 * 84 + y - 1)];
        if (line.size() < static_cast<size_t>(x)) line.resize(static_cast<size_t>(x), ' ');
        return line[static_cast<size_t>(x - 1)];
    };
    {
        auto broken = lines;
        std::swap(lines, broken);
        marks(81, 58) = ' ';  // the start of strip 1's run
        EXPECT_TRUE(HasFault(CheckBaseMap(4, lines), 7, 81, 58)) << Listed(CheckBaseMap(4, lines));
        std::swap(lines, broken);
    }
    {
        auto kept = lines;
        // The bartender at 83,39 loses his counter.
        for (int x = 82; x <= 84; x++)
            for (int y = 38; y <= 40; y++)
                if (static_cast<uint8_t>(glyphs(x, y)) == 205 || static_cast<uint8_t>(glyphs(x, y)) == 186) glyphs(x, y) = 'o';
        EXPECT_TRUE(HasFault(CheckBaseMap(4, lines), 8, 83, 39)) << Listed(CheckBaseMap(4, lines));
        lines = kept;
        kinds(63, 74) = 'A';  // the ship dealer out of the shipyard
        EXPECT_TRUE(HasFault(CheckBaseMap(4, lines), 8, 63, 74));
        lines = kept;
    }
    {
        auto kept = lines;
        for (int x = 1; x <= 88; x++)
            for (int y = 1; y <= 84; y++) {
                if (x > static_cast<int>(lines[static_cast<size_t>(y - 1)].size())) continue;
                char& g = glyphs(x, y);
                if ((g == '-' || g == '|') && kinds(x, y) == 'D') g = ',';
                if (static_cast<uint8_t>(g) == 22 && kinds(x, y) == 'H') g = '0';
            }
        auto faults = CheckBaseMap(4, lines);
        EXPECT_TRUE(HasFault(faults, 9)) << Listed(faults);
        bool chairs = false, autodoc = false;
        for (const auto& f : faults) {
            chairs = chairs || f.Text.find("chairs") != std::string::npos;
            autodoc = autodoc || f.Text.find("autodoc") != std::string::npos;
        }
        EXPECT_TRUE(chairs && autodoc) << Listed(faults);
        lines = kept;
    }
    // Base 4's map under the numbers of bases it does not fit.
    EXPECT_TRUE(HasFault(CheckBaseMap(39, lines), 10));  // no shooting range
    EXPECT_TRUE(HasFault(CheckBaseMap(20, lines), 10));  // a bar in the prison
    EXPECT_TRUE(HasFault(CheckBaseMap(46, lines), 10, 35, 47));  // no government counters
}

}  // namespace

namespace {

// The door list holds 255: the 256th door is named.
TEST(BaseMapCheck, AtMost255Doors) {
    MapFixture map = Base4Field();
    int doors = 0;
    for (int x = 2; x <= 60 && doors < 256; x += 2)
        for (int y = 2; y <= 40 && doors < 256; y += 2, doors++) map.Set(x, y, '-', 'p', 'Y');
    auto faults = CheckBaseMapLayout(4, map.Lines());
    // Door 256 is the 16th of the 13th column of doors (20 to a column): (26, 32).
    EXPECT_TRUE(HasFault(faults, 3, 26, 32)) << Listed(faults);
    int counted = 0;
    for (const BaseMapFaultRecord& f : faults) counted += f.Text == "more than 255 doors";
    EXPECT_EQ(1, counted);
}

}  // namespace
