// The arrival on a base: the walking map LoadBaseMap builds (strips, parked ships,
// chairs, hotel doors), the new game's ship on strip 3, and the landing's fly-in
// with its waits recorded instead of taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "inputscript.h"
#include "mapfixture.h"
#include "onfoot/arrival.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "platform/input.h"
#include "platform/options.h"
#include "platform/random.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "world/shipclasses.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

// Floor of area 'A' everywhere: every strip of every base fits on it.
MapFixture OpenField() {
    // Every cell from 1,1 to 88,84 gets glyph 250, colour letter 'i' and area 'A'; the chair and
    // door cases draw rooms over it.
    MapFixture map;
    map.Fill(1, 1, 88, 84, 250, 'i', 'A');
    return map;
}

struct ArrivalTest : ::testing::Test {
    // A live player lands: an earlier case may have left him dead, whom the map
    // would not stand on his cell.
    void SetUp() override {
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
    }
    // Restores ship type 1 and reseeds from the clock, undoing the fixed seeds that the cases set.
    void TearDown() override {
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        ClearOnFootLists();
        PlayerShipType = 1;
        SeedRandomFromClock();
    }
    // CurrentBase and PlayerShipType are set before ResetOnFootState and LoadBaseMap, which build
    // the map, strips and parked ships from them. Each call rebuilds everything, so the loops can
    // land again for every seed.
    void Land(int base, uint8_t shipType) {
        CurrentBase = static_cast<uint8_t>(base);
        PlayerShipType = shipType;
        ResetOnFootState();
        LoadBaseMap();
    }
};

// Uses the default TestFolder; the fixture-map suites pass false and make their own data folder.
struct ArrivalOnBase4 : ArrivalTest {
    TestFolder Folder;
};

TEST_F(ArrivalOnBase4, TheMapCarriesItsMarkingsDoorsAndAShipOfTheRightSize) {
    Land(4, 1);
    // Expected direction, capital flag and cell for strips 1 to 5. Strip 5 is all zero, so base 4
    // uses four strips.
    struct { uint8_t direction; bool capital; uint8_t x, y; } strips[] = {
        {2, true, 78, 58}, {2, true, 78, 67}, {3, false, 80, 76}, {3, false, 76, 76}, {0, false, 0, 0}};
    for (int s = 1; s <= 5; s++) {
        EXPECT_EQ(strips[s - 1].direction, LandingStrips[s].Direction) << "strip " << s;
        EXPECT_EQ(strips[s - 1].capital, LandingStrips[s].ForCapitalShip) << "strip " << s;
        EXPECT_EQ(strips[s - 1].x, LandingStrips[s].X) << "strip " << s;
        EXPECT_EQ(strips[s - 1].y, LandingStrips[s].Y) << "strip " << s;
    }
    EXPECT_EQ(14, WalkingMap[81][58].Colour);  // the run of strip 1 is lit
    EXPECT_EQ(14, WalkingMap[75][55].Colour);  // and its ring
    EXPECT_EQ(10, ViewOriginX);
    EXPECT_EQ(36, ViewOriginY);
    EXPECT_EQ(3u, AutomaticDoors.size());
    EXPECT_EQ(3, HotelRoomDoorCount);
    EXPECT_EQ('A', PlayerArea);
    EXPECT_EQ(0, ClerkCounter);
    // Forty seeds, with ship type 1 on odd seeds and 202 on even ones. The player's strip must be
    // a capital strip exactly when the ship is not a fighter, and it always stays empty.
    for (int seed = 1; seed <= 40; seed++) {
        SeedRandom(static_cast<uint32_t>(seed));
        Land(4, seed % 2 ? 1 : 202);
        const LandingStripRecord& mine = LandingStrips[PlayerLandingStrip];
        EXPECT_EQ(!PlayerShipIsFighter(), mine.ForCapitalShip) << "seed " << seed;
        EXPECT_EQ(0, mine.ParkedClass);
        for (int s = 1; s <= 4; s++) {
            const LandingStripRecord& strip = LandingStrips[s];
            // An empty fighter strip keeps glyph 250 on its cell; empty capital strips are not
            // checked.
            if (strip.ParkedClass == 0) {
                if (!strip.ForCapitalShip) {
                    EXPECT_EQ(250, WalkingMap[strip.X][strip.Y].Glyph);
                }
                continue;
            }
            // A parked hull matches the kind of its strip, and its cell is colour 7 and not
            // walkable.
            EXPECT_EQ(strip.ForCapitalShip, !IsFighterHull(strip.ParkedClass)) << "seed " << seed << " strip " << s;
            EXPECT_EQ(7, WalkingMap[strip.X][strip.Y].Colour);
            EXPECT_FALSE(WalkingMap[strip.X][strip.Y].Walkable);
        }
    }
}

TEST_F(ArrivalOnBase4, ANewGameClearsStrip3AndStandsBesideItsShip) {
    // Seeds until a ship is parked on strip 3, which the new game must not keep.
    bool parkedSeen = false;
    // Stops at the first seed that parks a ship on strip 3; the test fails if none of the 60 seeds
    // does.
    for (int seed = 1; seed <= 60 && !parkedSeen; seed++) {
        SeedRandom(static_cast<uint32_t>(seed));
        Land(4, 1);
        if (LandingStrips[3].ParkedClass == 0) continue;
        parkedSeen = true;
        // With true, the player is moved to strip 3, the parked ship is removed, and the player's
        // ship is drawn at 80,76. The player stands one cell east at 81,76, whose occupant is 0,
        // the player's own index.
        PlacePlayerBesideShip(true);
        EXPECT_EQ(3, PlayerLandingStrip);
        EXPECT_EQ(0, LandingStrips[3].ParkedClass);
        EXPECT_EQ(81, PlayerX);
        EXPECT_EQ(76, PlayerY);
        EXPECT_EQ('#', WalkingMap[80][76].Glyph);
        EXPECT_EQ('Z', WalkingMap[80][76].Kind);
        EXPECT_EQ(2, WalkingMap[80][76].Colour);
        EXPECT_EQ(0, WalkingMap[81][76].Occupant);
        EXPECT_TRUE(PlayerMarkerShown);
    }
    EXPECT_TRUE(parkedSeen);
}

// A play folder whose base 4 has lost its map: the box names the file, the log
// keeps the line, and the base is built on a map all outside, every time the
// map is read.
struct ArrivalWithoutAMap : ArrivalTest {
    TestFolder Folder;
    void SetUp() override {
        ArrivalTest::SetUp();
        // Replaces the folder's data entry with links to every shipped data file except 4.bas.
        std::filesystem::remove("data");
        std::filesystem::create_directory("data");
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QV_ASSETS_DIR) / "data"))
            if (entry.path().filename() != "4.bas")
                std::filesystem::create_symlink(entry.path(), "data" / entry.path().filename());
        // The log is emptied so that the test can compare its whole text.
        WriteWholeFile("log.txt", "");
    }
};

TEST_F(ArrivalWithoutAMap, TheBoxNamesTheMissingMapAndTheLogKeepsIt) {
    const struct {
        const char* What;
        void (*Read)();
    } reads[] = {{"landing", [] { LoadBaseMap(); }}, {"ship bought", [] { RebuildBaseAroundShip(); }}};
    for (const auto& read : reads) {
        SCOPED_TRACE(read.What);
        WriteWholeFile("log.txt", "");
        CurrentBase = 4;
        PlayerShipType = 1;
        ResetOnFootState();
        // The error box's text goes to stderr and is captured here to be checked.
        testing::internal::CaptureStderr();
        read.Read();
        std::string box = testing::internal::GetCapturedStderr();
        EXPECT_NE(std::string::npos, box.find("Error: data/4.bas: File not found")) << box;
        // Exactly one line, because the log is emptied before each read.
        EXPECT_EQ("Error: Unable to load base map data/4.bas!\n", ReadWholeFile("log.txt"));
        // The base's halls and rooms are not there: only what the base draws itself.
        for (int x = 1; x <= 30; x++) {
            EXPECT_EQ('X', WalkingMap[x][20].Kind) << x;
            EXPECT_EQ(' ', WalkingMap[x][20].Glyph) << x;
        }
    }
}

struct ArrivalOnFixture : ArrivalTest {
    // Passes false; SetUp then makes an empty data folder, which StoreMap fills with fixture maps.
    TestFolder Folder{false};
    void SetUp() override {
        ArrivalTest::SetUp();
        std::filesystem::create_directory("data");
    }
};

TEST_F(ArrivalOnFixture, ParkedShipsByTheBasesSecurity) {
    struct Case {
        int base;
        std::set<int> fighters, capitals;  // 0: the capital strip may stay empty
    } cases[] = {
        {4, {81, 82, 83, 121, 122, 123, 141, 142}, {201, 202}},
        {1, {61, 62, 63, 81, 82, 83, 141, 142}, {0, 202, 203}},
        {11, {21}, {0}},
    };
    // For each base, 120 seeds are landed. Every strip in use other than the player's adds its
    // parked class to the fighter set or the capital set.
    for (const Case& c : cases) {
        StoreMap(c.base, OpenField());
        std::set<int> fightersSeen, capitalsSeen;
        for (int seed = 1; seed <= 120; seed++) {
            SeedRandom(static_cast<uint32_t>(seed));
            Land(c.base, 1);
            for (int s = 1; s <= 7; s++) {
                const LandingStripRecord& strip = LandingStrips[s];
                if (strip.Direction == 0 || s == PlayerLandingStrip) continue;
                (strip.ForCapitalShip ? capitalsSeen : fightersSeen).insert(strip.ParkedClass);
            }
        }
        fightersSeen.erase(0);  // every strip stays empty half of the time
        // Where the case lists no 0, empty capital strips are ignored. Where it lists 0, as for
        // bases 1 and 11, an empty capital strip must turn up for some seed.
        if (c.capitals.count(0) == 0) capitalsSeen.erase(0);
        EXPECT_EQ(c.fighters, fightersSeen) << "base " << c.base;
        EXPECT_EQ(c.capitals, capitalsSeen) << "base " << c.base;
    }
}

TEST_F(ArrivalOnFixture, ChairsAndHotelDoors) {
    MapFixture map = OpenField();
    map.Room(10, 10, 30, 20, 'D');
    map.Set(12, 12, '-', 'g', 'D');   // a chair
    map.Set(12, 14, '|', 'g', 'D');   // a chair
    map.Set(14, 12, '-', 'h', 'D');   // another colour: no chair
    map.Room(40, 10, 60, 20, 'C');
    map.Set(42, 12, '-', 'g', 'C');   // another area: no chair
    map.Room(40, 30, 60, 40, 'G');
    map.Set(45, 30, '+', 'i', 'Y');   // above the lobby: a door
    map.Set(39, 29, '+', 'i', 'A');   // only diagonally beside it: none
    map.Set(61, 35, '+', 'i', 'Y');   // right of the lobby wall: beside kind 'Y' only
    for (int k = 0; k < 12; k++) map.Set(42 + k, 41, '+', 'i', 'Y');  // twelve below: ten fit
    StoreMap(4, map);
    Land(4, 1);
    // Only the two 'g' chairs in area 'D' count, and Chairs is indexed from 1.
    ASSERT_EQ(2, ChairCount);
    EXPECT_EQ(12, Chairs[1].X);
    EXPECT_EQ(12, Chairs[1].Y);
    EXPECT_EQ(14, Chairs[2].Y);
    EXPECT_FALSE(Chairs[2].Taken);
    // Chairs[3] is past ChairCount and reads as taken, while the counted chairs start free.
    EXPECT_TRUE(Chairs[3].Taken);
    // Ten doors are kept, and 39,29, which touches the lobby only diagonally, is not a door. In
    // the order seen here, 42,41 comes first and 45,30 comes fourth, ahead of 45,41, so column
    // comes before row.
    ASSERT_EQ(10, HotelRoomDoorCount);
    EXPECT_EQ(42, HotelRoomDoors[1].X);
    EXPECT_EQ(41, HotelRoomDoors[1].Y);
    EXPECT_EQ(45, HotelRoomDoors[4].X);
    EXPECT_EQ(30, HotelRoomDoors[4].Y);
}

// Fourteen columns of three make 42 chairs, and forty are kept by column then row. Thirteen
// columns give 39, so the fortieth is column 38's top chair at row 12, and the last two are
// dropped.
TEST_F(ArrivalOnFixture, ManyChairsKeepTheFirstFortyByColumn) {
    MapFixture map = OpenField();
    map.Room(10, 10, 40, 30, 'G');
    for (int x = 12; x <= 38; x += 2)
        for (int y = 12; y <= 16; y += 2) map.Set(x, y, '|', 'g', 'G');  // 14 columns of 3
    StoreMap(4, map);
    Land(4, 1);
    ASSERT_EQ(40, ChairCount);
    EXPECT_EQ(12, Chairs[1].X);
    EXPECT_EQ(14, Chairs[2].Y);
    EXPECT_EQ(38, Chairs[40].X);
    EXPECT_EQ(12, Chairs[40].Y);
}

// The landing in a window, with every wait recorded and taking no time.
struct FlyInTest : ArrivalTest {
    TestFolder Folder{false};
    // Static, so that RecordWait, a plain function used as AnimationWait, can push to it.
    static inline std::vector<uint16_t> Waits;
    static void RecordWait(uint16_t ms) { Waits.push_back(ms); }
    void SetUp() override {
        ArrivalTest::SetUp();
        // The window's font, but a data folder of the test's own.
        std::filesystem::create_directory_symlink(std::filesystem::path(QV_ASSETS_DIR) / "graphics", "graphics");
        ASSERT_TRUE(OpenTestWindow(640, 400));
        // Events and keys are cleared so that nothing pressed earlier reaches the fly-in.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        ClearKeys();
        std::filesystem::create_directory("data");
        StoreMap(4, OpenField());
        Waits.clear();
        AnimationWait = RecordWait;
        // Speed 9 gives the 70 ms step delay listed in TheDelayFollowsTheGameSpeed.
        GameSpeed = 9;
    }
    void TearDown() override {
        StopInputScript();
        CloseTestWindow();
        ArrivalTest::TearDown();
    }
    // The strip's waits of 70 ms (the steps with the ship in view, and the first frame).
    static int StepWaits() {
        int n = 0;
        for (uint16_t w : Waits) n += w == 70;
        return n;
    }
    // Counts the 100 ms waits; each full landing here is expected to make ten of them.
    static int PauseWaits() {
        int n = 0;
        for (uint16_t w : Waits) n += w == 100;
        return n;
    }
};

// Five bases, with every strip in use landed on by a ship of its kind. The expected 70 ms waits
// come from walking the ship's path in from the edge of the map.
TEST_F(FlyInTest, TheShipComesInAlongItsStripAndWaitsOnlyInView) {
    int stepsOutOfView = 0;
    for (int base : {4, 1, 39, 6, 28}) {
        StoreMap(base, OpenField());
        Land(base, 1);
        for (int s = 1; s <= 7 && LandingStrips[s].Direction != 0; s++) {
            Land(base, LandingStrips[s].ForCapitalShip ? 203 : 1);
            Waits.clear();
            PlayerLandingStrip = static_cast<uint8_t>(s);
            PlacePlayerAtEntrance();
            const LandingStripRecord& strip = LandingStrips[s];
            int x = strip.X, y = strip.Y, steps = 0, dx = 0, dy = 0;
            // The path starts at the edge the direction names. Direction 2 starts at column 89 and
            // steps west, so a strip at column 78 takes 11 steps, ending on the strip. Each step
            // tests IsCellOnScreen on the cell after the move.
            switch (strip.Direction) {
                case 1: y = 0, steps = strip.Y, dy = 1; break;
                case 2: x = 89, steps = 89 - strip.X, dx = -1; break;
                case 3: y = 85, steps = 85 - strip.Y, dy = -1; break;
                case 4: x = 0, steps = strip.X, dx = 1; break;
            }
            int inView = 0;
            for (int k = 0; k < steps; k++) inView += IsCellOnScreen(x += dx, y += dy);
            stepsOutOfView += steps - inView;
            // One 70 ms wait for the first frame, plus one for each step in view; steps out of
            // view wait nothing.
            EXPECT_EQ(1 + inView, StepWaits()) << "base " << base << " strip " << s;
            EXPECT_EQ(10, PauseWaits());
            // After the landing the player stands one cell east of the strip.
            EXPECT_EQ(strip.X + 1, PlayerX);
            EXPECT_EQ(strip.Y, PlayerY);
            EXPECT_EQ('Z', WalkingMap[strip.X][strip.Y].Kind);
            EXPECT_EQ(2, WalkingMap[strip.X][strip.Y].Colour);
            EXPECT_TRUE(PlayerMarkerShown);
        }
    }
    EXPECT_GT(stepsOutOfView, 0) << "some strips start outside the view";
}

TEST_F(FlyInTest, ThePlayerStandsBesideTheWiderShips) {
    struct Case {
        uint8_t strip, shipType;
        int playerX, playerY;
    } cases[] = {{3, 1, 81, 76}, {1, 201, 79, 59}, {2, 202, 80, 67}, {2, 205, 80, 67}, {1, 203, 79, 58}};
    for (const Case& c : cases) {
        Land(4, c.shipType);
        PlayerLandingStrip = c.strip;
        PlacePlayerAtEntrance();
        EXPECT_EQ(c.playerX, PlayerX) << "type " << int(c.shipType);
        EXPECT_EQ(c.playerY, PlayerY) << "type " << int(c.shipType);
    }
}

TEST_F(FlyInTest, EscapeEndsItAtOnceButTheShipStillSetsDown) {
    Land(4, 1);
    PlayerLandingStrip = 4;
    // Esc is pressed once three waits have been recorded.
    StartInputScript({{"Esc after the first steps", [] { return Waits.size() >= 3; }, {KeyDownEvent(SDLK_ESCAPE)}}});
    PlacePlayerAtEntrance();
    EXPECT_TRUE(InputScriptFinished());
    // No fourth wait comes: Esc skips the remaining steps and all ten pauses.
    EXPECT_EQ(3u, Waits.size()) << "no more waits, no pause";
    EXPECT_EQ('#', WalkingMap[76][76].Glyph);
    EXPECT_EQ('Z', WalkingMap[76][76].Kind);
    // The ship still sets down at strip 4's 76,76, and the player stands one cell east at 77,76.
    EXPECT_EQ(77, PlayerX);
    EXPECT_EQ(76, PlayerY);
    EXPECT_FALSE(KeyHeld[KeyEsc]) << "the keys are cleared";
}

TEST_F(FlyInTest, TheDelayFollowsTheGameSpeed) {
    // Speeds 1 to 9 give delays falling from 140 to 70, and speeds 0 and 10 give 0.
    const uint16_t expected[] = {0, 140, 130, 120, 115, 110, 105, 90, 80, 70, 0};
    for (int speed = 0; speed <= 10; speed++) {
        GameSpeed = static_cast<uint8_t>(speed);
        EXPECT_EQ(expected[speed], LandingStepDelay()) << "speed " << speed;
    }
}

}  // namespace
