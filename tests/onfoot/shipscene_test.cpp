// The player's ship as a place to walk: its layouts stamped onto the map (layers,
// the larger hold, cargo boxes, turret pods, marks), the scene built around it on a
// base and in flight, and the layouts the game ships checked in every form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mapfixture.h"
#include "onfoot/arrival.h"
#include "onfoot/basemap.h"
#include "onfoot/combat.h"
#include "onfoot/onfootworld.h"
#include "onfoot/shiplayoutcheck.h"
#include "onfoot/shipscene.h"
#include "onfoot/takeoff.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/scrambler.h"
#include "space/flightstate.h"
#include "testenv.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/shipclasses.h"
#include "world/ships.h"
#include "world/shiptypes.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

void ClearMap() {
    for (auto& column : WalkingMap)
        for (BaseFieldRecord& cell : column) cell = BaseFieldRecord{'X', ' ', 0};
}

// A player's ship of the type, nothing aboard, nothing fitted.
void OwnShip(uint8_t type, bool expansion = false) {
    PlayerShipType = type;
    CargoExpansion = expansion;
    TurretMounted.Fill(false);
    std::fill(std::begin(CargoUnits), std::end(CargoUnits), 0);
    RepairNanobots = 0;
    Fighters[0].GunType.Fill(0);
    for (int q = 1; q <= 4; q++) Capitals[0].GunType[q].Fill(0);
    SetShipInteriorGeometry(type, expansion);
}

std::vector<std::string> StoredLayout(int type) {
    return StoredMapLines("data/" + std::to_string(type) + ".shp", ShipLayoutKind);
}

const BaseFieldRecord& Cell(int x, int y) { return WalkingMap[x][y]; }

int CountGlyph(uint8_t glyph) {
    int n = 0;
    for (int x = 1; x <= WalkingMapWidth; x++)
        for (int y = 1; y <= WalkingMapHeight; y++) n += WalkingMap[x][y].Glyph == glyph;
    return n;
}

struct ShipScene : ::testing::Test {
    TestFolder Folder;
    CharacterRecord PlayerBefore;  // given back whole: a scene puts him aboard (ShipIndex 0)
    void SetUp() override {
        ClearMap();
        ResetCharactersToPlayer();
        PlayerBefore = Characters[0];
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        ClearOnFootLists();
        OwnShip(1);
        OnBase = true;
        CurrentBase = 4;
        PlayerSeat = 1;
        PilotAtFirstConsole = true;
        SteppedOffShip = false;
        FightLeftAboard = FightLeftOnBase = CombatMode = false;
        DockedShip = NoWalkedShip;
    }
    void TearDown() override {
        ResetCharactersToPlayer();
        Characters[0] = PlayerBefore;
        ClearOnFootLists();
        OwnShip(1);
        PlayerOnFoot = false;
        OnBase = false;
        WalkedShip = 0;  // as the program starts
        DockedShip = NoWalkedShip;
        SeedRandomFromClock();
    }
};

TEST_F(ShipScene, TheLayersKeepWhatTheirSpacesCover) {
    ClearMap();
    WalkingMap[13][11] = BaseFieldRecord{'A', 7, 14};  // a landing-field dot under the ship
    // Two rows a layer at origin (10, 10): glyphs, colours, kinds.
    ApplyInteriorLayoutLines({"ab c", " d", "qr e", " a", "BC D", " "}, 2, 10, 10);
    EXPECT_EQ('a', Cell(11, 11).Glyph);
    EXPECT_EQ(16, Cell(11, 11).Colour) << "q is black on blue";
    EXPECT_EQ(120, Cell(12, 11).Colour) << "r is the consoles' colour";
    EXPECT_EQ(7, Cell(13, 11).Glyph) << "a glyph space keeps the dot";
    EXPECT_EQ(14, Cell(13, 11).Colour) << "a colour space keeps its colour";
    EXPECT_EQ(' ', Cell(13, 11).Kind) << "a kind space is the kind ' '";
    EXPECT_EQ('d', Cell(12, 12).Glyph);
    EXPECT_EQ(' ', Cell(11, 12).Kind);
    EXPECT_EQ('X', Cell(12, 12).Kind) << "past the end of a kind line nothing changes";
    // A short file: the missing lines change nothing; a layout off the map's edge writes only the map.
    ClearMap();
    ApplyInteriorLayoutLines({"zz"}, 2, 87, 83);
    EXPECT_EQ('z', Cell(88, 84).Glyph);
    EXPECT_EQ('X', Cell(88, 84).Kind);
    EXPECT_EQ(' ', Cell(89, 84).Glyph) << "column 89 is off the map";
    ApplyInteriorLayoutLines({}, 2, 0, 0);
}

TEST_F(ShipScene, CargoBoxesFillTheHoldRowByRowInColoursTheLoadFixes) {
    struct Case {
        uint8_t type;
        uint16_t units;
        int boxes;
    } cases[] = {{1, 10, 1}, {1, 11, 2}, {1, 100, 10}, {201, 11, 3}, {202, 1350, 270}};
    for (const Case& c : cases) {
        OwnShip(c.type);
        CargoUnits[1] = c.units;
        ClearMap();
        StampInteriorLayoutLines({}, 0, 0, 0, 0, false);
        EXPECT_EQ(c.boxes, CountGlyph(254)) << "type " << int(c.type) << ", " << c.units << " units";
    }
    // Type 1's hold: rows of five from (6, 18) upward, the same colours every time.
    OwnShip(1);
    CargoUnits[1] = 70;
    ClearMap();
    StampInteriorLayoutLines({}, 0, 0, 0, 0, false);
    uint8_t first[7];
    for (int i = 0; i < 7; i++) first[i] = Cell(6 + i % 5, 18 - i / 5).Colour;
    EXPECT_EQ(254, Cell(7, 17).Glyph);
    EXPECT_EQ(' ', Cell(8, 17).Glyph);
    ClearMap();
    StampInteriorLayoutLines({}, 0, 0, 0, 0, false);
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(first[i], Cell(6 + i % 5, 18 - i / 5).Colour);
        EXPECT_TRUE(first[i] >= 1 && first[i] <= 7);
    }
}

TEST_F(ShipScene, ABrokenHoldShowsNoBoxOffTheMapOrOnAConsole) {
    // A damaged save: cargo aboard a type whose hold has no row.
    OwnShip(41);
    CargoUnits[1] = 50;
    ClearMap();
    StampInteriorLayoutLines({}, 0, 0, 0, 0, false);
    EXPECT_EQ(0, CountGlyph(254));
    // An overfull hold stacks up to the map's top row and no further.
    OwnShip(1);
    CargoUnits[1] = 2000;
    ClearMap();
    StampInteriorLayoutLines({}, 0, 0, 0, 0, false);
    EXPECT_EQ(5 * 18, CountGlyph(254)) << "rows 18 up to 1 of columns 6..10";
    // Type 21's larger hold has its console among the box cells.
    BoardedShips.assign(1, BoardedShipRecord{});
    BoardedShips[0].CargoExpansion = true;
    BoardedShips[0].Cargo[1] = 90;
    SetShipInteriorGeometry(21, true);
    ClearMap();
    StampInteriorLayoutLines({}, 21, 0, 0, 0, false);
    EXPECT_EQ(22, Cell(11, 14).Glyph) << "the console stays";
    EXPECT_EQ(8, CountGlyph(254));
}

TEST_F(ShipScene, TurretPodsByDirectionAndLength) {
    struct Case {
        uint8_t direction, length;
        bool gun;
        int chairX, chairY, barrelX, barrelY, hullX, hullY;
        int floorCells;
    } cases[] = {
        {2, 3, true, 40, 39, 40, 42, 39, 39, 0},   // down: hull row b - 1, chair in it
        {2, 5, false, 40, 39, 40, 42, 39, 37, 2},  // no gun, two floor cells
        {3, 2, true, 39, 40, 42, 40, 40, 39, 0},   // right: console in the hull column
        {4, 5, true, 41, 40, 38, 40, 43, 39, 2},   // left
    };
    for (const Case& c : cases) {
        ClearMap();
        for (int x = 30; x <= 50; x++)
            for (int y = 30; y <= 50; y++) WalkingMap[x][y].Kind = 'E';  // the ship's inside
        DrawTurretPod(40, 40, c.direction, c.length, c.gun);
        std::string name = "direction " + std::to_string(c.direction) + " length " + std::to_string(c.length);
        EXPECT_EQ(22, Cell(40, 40).Glyph) << name;
        EXPECT_EQ(120, Cell(40, 40).Colour) << name;
        EXPECT_EQ(6, Cell(c.chairX, c.chairY).Colour) << name << ": the chair";
        EXPECT_EQ('E', Cell(c.chairX, c.chairY).Kind) << name;
        EXPECT_EQ(c.gun ? 'X' : 'E', Cell(c.barrelX, c.barrelY).Kind) << name << ": the barrel";
        EXPECT_EQ('Y', Cell(c.hullX, c.hullY).Kind) << name << ": the wall at the hull";
        EXPECT_EQ(c.floorCells, CountGlyph(250)) << name;
    }
    ClearMap();
    DrawTurretPod(40, 40, 1, 5, true);
    EXPECT_EQ(0, CountGlyph(22)) << "no such direction";
    DrawTurretPod(1, 1, 4, 3, true);  // cells off the map are skipped
}

TEST_F(ShipScene, FittingsMarksAndThePassageOf205) {
    // An own fighter's pod shows its barrel only with a gun in the second slot.
    OwnShip(3);
    TurretMounted[3] = true;
    ClearMap();
    StampInteriorLayoutLines(StoredLayout(3), 0, 0, 0, 0, true);
    EXPECT_EQ(22, Cell(17, 22).Glyph) << "any turret fitted draws the fighter's one pod";
    EXPECT_EQ('X', Cell(17, 24).Kind);
    EXPECT_NE(179, Cell(17, 24).Glyph);
    EXPECT_EQ(22, Cell(17, 18).Glyph) << "the locker's mark";
    EXPECT_EQ('D', Cell(17, 18).Kind);
    Fighters[0].GunType[2] = 3;
    ClearMap();
    StampInteriorLayoutLines(StoredLayout(3), 0, 0, 0, 0, false);
    EXPECT_EQ(179, Cell(17, 24).Glyph);
    EXPECT_NE(22, Cell(17, 18).Glyph) << "no mark without the flag";
    // 205's pod below the hull opens the passage to it.
    OwnShip(205);
    ClearMap();
    StampInteriorLayoutLines(StoredLayout(205), 0, 0, 0, 0, true);
    EXPECT_NE(250, Cell(20, 29).Glyph);
    TurretMounted[2] = true;
    ClearMap();
    StampInteriorLayoutLines(StoredLayout(205), 0, 0, 0, 0, true);
    for (int c = 19; c <= 21; c++) EXPECT_EQ('A', Cell(c, 29).Kind);
    EXPECT_EQ(250, Cell(20, 29).Glyph);
    // The casino ship takes its layers only.
    SetShipInteriorGeometry(210, false);
    BoardedShips.assign(1, BoardedShipRecord{});
    BoardedShips[0].Cargo[1] = 100;
    BoardedShips[0].TurretFitted[2] = true;
    ClearMap();
    StampInteriorLayoutLines({}, 210, 0, 0, 0, true);
    EXPECT_EQ(0, CountGlyph(254) + CountGlyph(22));
}

TEST_F(ShipScene, TheCargoExpansionEnlargesEachHold) {
    // The cell each type's larger hold changes, before and after.
    struct Case {
        uint8_t type;
        int x, y;
        uint8_t plain, expanded;
    } cases[] = {
        {1, 6, 15, 205, 22},     // the console moves up a row into the old wall
        {3, 13, 16, 250, '-'},   // the hold's door a row higher
        {4, 14, 24, 250, 'O'},   // the mess keeps a table
        {5, 13, 26, 203, 202},   // the hold's walls reach the deck below
        {201, 21, 28, '#', 250}, // the machinery gives way to floor
        {202, 20, 25, 250, 250}, // the bunks become hold
        {205, 26, 14, '-', '-'}, // the hold's door moves down to the corridor
    };
    for (const Case& c : cases) {
        for (bool expansion : {false, true}) {
            OwnShip(c.type, expansion);
            ClearMap();
            StampInteriorLayoutLines(StoredLayout(c.type), 0, 0, 0, 0, false);
            EXPECT_EQ(expansion ? c.expanded : c.plain, Cell(c.x, c.y).Glyph)
                << "type " << int(c.type) << (expansion ? " expanded" : " plain");
        }
    }
    OwnShip(202, true);
    ClearMap();
    StampInteriorLayoutLines(StoredLayout(202), 0, 0, 0, 0, false);
    EXPECT_EQ('C', Cell(20, 25).Kind);
    EXPECT_EQ('O', Cell(32, 28).Glyph);
}

TEST_F(ShipScene, EveryShippedLayoutKeepsTheRulesInEveryForm) {
    for (uint8_t type : OwnShipLayoutTypes) {
        auto faults = CheckShipLayout(type, StoredLayout(type));
        EXPECT_TRUE(faults.empty()) << "type " << int(type) << ": " << (faults.empty() ? "" : DescribeFault(faults[0]));
    }
}

TEST_F(ShipScene, ABrokenLayoutIsRefusedNamingItsCell) {
    std::vector<std::string> good = StoredLayout(1);
    struct Case {
        const char* name;
        int line, column;
        char put;
        int x, y;
    } cases[] = {
        {"an airlock walled up in grey", 12 + 23, 5, 'h', 5, 12},
        {"the hold cut off by a wall for its door", 15, 8, '\xCD', 8, 16},
        {"a console of no use in the bridge", 3, 8, 22, 8, 3},
        {"the tube's cells inside", 11 + 46, 3, 'A', 3, 11},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = good;
        std::string& line = lines[static_cast<size_t>(c.line - 1)];
        if (line.size() < static_cast<size_t>(c.column)) line.resize(static_cast<size_t>(c.column), ' ');
        line[static_cast<size_t>(c.column - 1)] = c.put;
        if (c.put == 22) lines[static_cast<size_t>(c.line - 1 + 23)][static_cast<size_t>(c.column - 1)] = 'r';
        auto faults = CheckShipLayout(1, lines);
        bool named = std::any_of(faults.begin(), faults.end(), [&](const BaseMapFaultRecord& f) { return f.X == c.x && f.Y == c.y; });
        EXPECT_TRUE(named) << c.name << ": " << (faults.empty() ? "passed" : DescribeFault(faults[0]));
    }
    std::vector<std::string> shortFile(good.begin(), good.begin() + 40);
    EXPECT_FALSE(CheckShipLayout(1, shortFile).empty());
}

// --- the scene ---

struct Landed : ShipScene {
    void SetUp() override {
        ShipScene::SetUp();
        RebuildBaseAroundShip();  // base 4's strips: strip 3's pad at (80, 76)
        PlayerLandingStrip = 3;
    }
    int X0() const { return (88 - LayoutWidth) / 2; }
    int Y0() const { return (84 - LayoutHeight) / 2; }
};

TEST_F(Landed, TheLandingFieldLiesAroundTheShip) {
    struct Case {
        uint8_t base, type;
        int dotX, dotY;
        uint8_t dot, dotColour, outline;
        int outlineX, outlineY;
        bool padFilled;
    } cases[] = {{4, 1, 5, 3, 7, 8, 14, 23, 21, false},
                 {17, 1, 5, 3, 7, 14, 6, 23, 21, true},
                 {17, 201, 11, 9, '*', 6, 6, 5, 3, true},
                 {4, 202, 11, 9, 7, 8, 14, 83, 81, false}};
    for (const Case& c : cases) {
        CurrentBase = c.base;
        OwnShip(c.type);
        BuildScene(0, OwnShipAlone, 0, 0, 0);
        std::string name = "base " + std::to_string(c.base) + " type " + std::to_string(c.type);
        EXPECT_EQ(c.dot, Cell(c.dotX, c.dotY).Glyph) << name;
        EXPECT_EQ(c.dotColour, Cell(c.dotX, c.dotY).Colour) << name;
        EXPECT_EQ('*', Cell(c.outlineX, c.outlineY).Glyph) << name;
        EXPECT_EQ(c.outline, Cell(c.outlineX, c.outlineY).Colour) << name;
        int inX = IsFighterHull(c.type) ? 29 : 11, inY = IsFighterHull(c.type) ? 27 : 9;
        EXPECT_EQ(c.padFilled, Cell(inX, inY).Glyph == '*') << name;
        EXPECT_TRUE(PlayerOnFoot);
    }
}

TEST_F(Landed, FromASeatOntoItsChairAndFromTheBaseThroughTheNearerAirlock) {
    struct Case {
        const char* name;
        uint8_t type, seat;
        bool first, stepped;
        int fromX, fromY;
        int dx, dy;  // the player's cell from the origin
        int viewY;
    } cases[] = {
        {"pilot's first console", 1, 1, true, false, 0, 0, 6, 5, 18},
        {"the second console", 1, 1, false, false, 0, 0, 10, 5, 18},
        {"turret 2", 202, 2, true, false, 0, 0, 20, 65, -1},
        {"turret 3", 202, 3, true, false, 0, 0, 37, 42, -1},
        {"turret 4", 202, 4, true, false, 0, 0, 3, 42, -1},
        {"202 from the controls sees its bridge", 202, 1, true, false, 0, 0, 20, 12, 0},
        {"left of the pad", 1, 1, true, true, 79, 76, 6, 12, 18},
        {"in the pad's column below it: left", 1, 1, true, true, 80, 77, 6, 12, 18},
        {"in the pad's column above it: right", 1, 1, true, true, 80, 75, 10, 12, 18},
        {"202 from the base", 202, 1, true, true, 82, 76, 34, 38, 18},
    };
    for (const Case& c : cases) {
        OwnShip(c.type);
        PlayerSeat = c.seat;
        PilotAtFirstConsole = c.first;
        SteppedOffShip = c.stepped;
        PlayerX = static_cast<uint8_t>(c.fromX);
        PlayerY = static_cast<uint8_t>(c.fromY);
        ViewOriginY = -1;
        Fighters[0].MissileLocked = Capitals[0].MissileLocked = true;
        BuildScene(0, OwnShipAlone, 0, 0, 0);
        EXPECT_EQ(X0() + c.dx, PlayerX) << c.name;
        EXPECT_EQ(Y0() + c.dy, PlayerY) << c.name;
        EXPECT_EQ(PlayerX, Characters[0].X) << c.name;
        EXPECT_EQ(c.viewY, ViewOriginY) << c.name;
        EXPECT_EQ(1, PlayerSeat) << c.name;
        EXPECT_FALSE(SteppedOffShip) << c.name;
        EXPECT_EQ(c.stepped, IsFighterHull(c.type) ? Fighters[0].MissileLocked : Capitals[0].MissileLocked) << c.name;
        EXPECT_TRUE(WalkingMap[PlayerX][PlayerY].Walkable || c.seat > 1) << c.name;
    }
}

TEST_F(Landed, ThingsAboardKeepTheirPlacesThroughBothExits) {
    uint8_t mate = AllocCharacter();
    Characters[mate].ShipIndex = 0;
    Characters[mate].X = 6;  // interior coordinates: layout cell (7, 9), the airlock room
    Characters[mate].Y = 8;
    GroundObjects.push_back({101, 0, 5, 9, 0, NoShipTag, false});
    GroundObjects.push_back({101, 0, 30, 30, OnTheBase, NoShipTag, false});  // on the base: untouched
    Blood.push_back({6, 9, 0, NoShipTag, false});
    BuildScene(0, OwnShipAlone, 0, 0, 0);
    int x0 = X0(), y0 = Y0();
    EXPECT_EQ(x0 + 7, Characters[mate].X);
    EXPECT_EQ(y0 + 9, Characters[mate].Y);
    EXPECT_EQ(mate, WalkingMap[x0 + 7][y0 + 9].Occupant);
    EXPECT_EQ(x0 + 6, GroundObjects[0].X);
    EXPECT_EQ(30, GroundObjects[1].X);
    // Out through the right airlock, then in again: the same cells.
    StepShipToBase(static_cast<uint8_t>(x0 + 11), static_cast<uint8_t>(y0 + 12));
    EXPECT_EQ(6, Characters[mate].X);
    EXPECT_EQ(5, GroundObjects[0].X);
    EXPECT_EQ(6, Blood[0].X);
    EXPECT_EQ(81, PlayerX) << "the airlock opens to the right: one column right of the pad";
    EXPECT_EQ(76, PlayerY);
    EXPECT_TRUE(SteppedOffShip);
    EXPECT_FALSE(PlayerOnFoot);
    BuildScene(0, OwnShipAlone, 0, 0, 0);
    EXPECT_EQ(x0 + 7, Characters[mate].X);
    EXPECT_EQ(x0 + 10, PlayerX) << "in by the right airlock";
    // Taking the controls in flight files them back as well, and builds nothing.
    StepShipToBase(static_cast<uint8_t>(x0 + 11), static_cast<uint8_t>(y0 + 12));
    OnBase = false;
    BuildScene(0, OwnShipAlone, 0, 0, 0);
    EXPECT_EQ(x0 + 7, Characters[mate].X);
    TakeShipControls();
    EXPECT_EQ(6, Characters[mate].X);
    EXPECT_FALSE(PlayerOnFoot);
    EXPECT_FALSE(OnBase);
    EXPECT_EQ(OnTheBase, Characters[0].ShipIndex);
    // Out by the left airlock of a capital ship: two columns left of the pad.
    OnBase = true;
    OwnShip(202);
    BuildScene(0, OwnShipAlone, 0, 0, 0);
    StepShipToBase(static_cast<uint8_t>(X0() + 5), static_cast<uint8_t>(Y0() + 38));
    EXPECT_EQ(78, PlayerX);
}

TEST_F(Landed, StraysGoToFloorAndMisplacedPeopleToTheNearestFreeCell) {
    // Type 2: an object on a wall goes to its fixed cell; type 5 to the locker room's floor.
    OwnShip(2);
    GroundObjects.push_back({101, 0, 0, 0, 0, NoShipTag, false});
    BuildScene(0, OwnShipAlone, 0, 0, 0);
    EXPECT_EQ(X0() + 15, GroundObjects[0].X);
    EXPECT_EQ(Y0() + 20, GroundObjects[0].Y);
    TakeShipControls();
    OwnShip(5);
    GroundObjects[0].X = GroundObjects[0].Y = 0;
    OnBase = true;
    BuildScene(0, OwnShipAlone, 0, 0, 0);
    const BaseFieldRecord& lying = Cell(GroundObjects[0].X, GroundObjects[0].Y);
    EXPECT_EQ('D', lying.Kind);
    EXPECT_EQ(250, lying.Glyph);
    // A crewman inside a wall steps out by the ring search, onto floor off the bridge.
    TakeShipControls();
    OwnShip(1);
    uint8_t mate = AllocCharacter();
    Characters[mate].ShipIndex = 0;
    Characters[mate].X = 4;  // layout (5, 9): the hull
    Characters[mate].Y = 8;
    OnBase = true;
    BuildScene(0, OwnShipAlone, 0, 0, 0);
    EXPECT_EQ(X0() + 6, Characters[mate].X);
    EXPECT_EQ(Y0() + 8, Characters[mate].Y);
    EXPECT_EQ(mate, Cell(Characters[mate].X, Characters[mate].Y).Occupant);
    // Keep positions takes them as they stand.
    Characters[mate].X = 3;
    Characters[mate].Y = 3;
    BuildScene(0, OwnShipAlone, 0, 0, 1);
    EXPECT_EQ(3, Characters[mate].X);
    EXPECT_TRUE(PlayerOnFoot);
}

TEST_F(Landed, ALayoutWithoutLockerFloorTakesStraysInsideTheLeftAirlock) {
    TestFolder bare(false);  // no layout files: the ship stamps as nothing
    OwnShip(3);
    GroundObjects.push_back({101, 0, 0, 0, 0, NoShipTag, false});
    BuildScene(0, OwnShipAlone, 0, 0, 0);
    EXPECT_EQ(X0() + 16, GroundObjects[0].X);
    EXPECT_EQ(Y0() + 12, GroundObjects[0].Y);
}

}  // namespace
