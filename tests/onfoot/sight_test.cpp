// Sight, doors and the on-foot view, on small fixture maps read back from ScreenBuffer.
#include <gtest/gtest.h>

#include "casino/casinoship.h"
#include "mapfixture.h"
#include "onfoot/onfootworld.h"
#include "onfoot/sight.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

// Rooms A (2..10, 2..10) and B (12..20, 2..10) with a door between them at (11, 5)
// and a doorway at (11, 8); room C (2..10, 12..16) below A behind a door at (5, 11);
// open ground Z to the right of B.
MapFixture Rooms() {
    MapFixture map;
    map.Room(2, 2, 10, 10, 'A');
    map.Room(12, 2, 20, 10, 'B');
    map.Room(2, 12, 10, 16, 'C');
    map.Set(11, 5, '|', 'p', 'Y');
    map.Set(11, 8, 250, 'i', 'Y');
    map.Set(5, 11, '-', 'p', 'Y');
    map.Fill(22, 2, 30, 10, 250, 'i', 'Z');
    return map;
}

struct SightTest : ::testing::Test {
    void SetUp() override { Load(Rooms()); }
    void Load(const MapFixture& map) {
        map.Load();
        ResetCharactersToPlayer();
        Characters[0].Present = true;
        PlaceAt(0, 5, 5);
        ViewOriginX = ViewOriginY = 0;
        ClearScreen();
    }
    void TearDown() override {
        PlayerOnFoot = false;
        OnBase = false;
        WalkedShip = 0;
        WalkedShipIsFighter = false;
        DockedShip = NoWalkedShip;
        CurrentSystem = 1;
        CarriesArmsOnCasino = false;
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        Blood.clear();
        BloodCount = 0;
        VisibleAreas.clear();
        AutomaticDoors.clear();
    }
    static void PlaceAt(uint8_t i, uint8_t x, uint8_t y) {
        Characters[i].X = x;
        Characters[i].Y = y;
        if (i == 0) {
            PlayerX = x;
            PlayerY = y;
        }
    }
    static uint8_t Add(uint8_t x, uint8_t y) {
        uint8_t i = AllocCharacter();
        Characters[i].ShipIndex = PlayerOnFoot ? 0 : OnTheBase;
        PlaceAt(i, x, y);
        return i;
    }
    static bool DoorOpen(int x, int y) { return WalkingMap[x][y].Glyph == 250 && WalkingMap[x][y].Walkable; }
};

TEST_F(SightTest, ThePlayerSeesHisAreaItsWallsAndTheGroundWithAreaA) {
    UpdateSightAndDoors();
    ASSERT_EQ(1u, VisibleAreas.size());
    EXPECT_EQ('A', VisibleAreas[0].Area);
    EXPECT_TRUE(IsCellRevealed(3, 9));
    EXPECT_TRUE(IsCellRevealed(1, 1));     // the wall's corner beside A
    EXPECT_TRUE(IsCellRevealed(11, 3));    // the wall between A and B
    EXPECT_FALSE(IsCellRevealed(15, 5));   // B lies behind the wall
    EXPECT_FALSE(IsCellRevealed(21, 5));   // its far wall too
    EXPECT_TRUE(IsCellRevealed(28, 8));    // the open ground comes with A on a base
    EXPECT_TRUE(IsCellRevealed(60, 60));   // the outside is always seen
    EXPECT_FALSE(IsCellRevealed(0, 5));
    EXPECT_FALSE(IsCellRevealed(89, 5));
    PlayerOnFoot = true;  // aboard a ship 'Z' is an area like any other
    EXPECT_FALSE(IsCellRevealed(28, 8));
}

TEST_F(SightTest, FromADoorwayThePlayerSeesBothRooms) {
    PlaceAt(0, 11, 8);
    UpdateSightAndDoors();
    EXPECT_TRUE(IsCellRevealed(3, 3));
    EXPECT_TRUE(IsCellRevealed(19, 3));
    EXPECT_TRUE(IsCellRevealed(11, 8));  // his own cell, a wall beside seen areas
    EXPECT_FALSE(IsCellRevealed(5, 14));
}

TEST_F(SightTest, DoorsOpenForWhoeverStandsAlongTheirCrossing) {
    struct { uint8_t x, y; bool opens; } cases[] = {
        {10, 5, true}, {11, 5, true}, {12, 5, true}, {11, 4, false}, {11, 6, false}, {9, 5, false}, {10, 4, false}};
    PlaceAt(0, 3, 3);
    for (auto c : cases) {
        ResetCharactersToPlayer();
        Characters[0].Present = true;
        Add(c.x, c.y);
        UpdateSightAndDoors();
        EXPECT_EQ(c.opens, DoorOpen(11, 5)) << int(c.x) << "," << int(c.y);
        EXPECT_FALSE(DoorOpen(5, 11));
    }
    // The horizontal door opens only from above and below.
    ResetCharactersToPlayer();
    Characters[0].Present = true;
    Add(4, 10);
    uint8_t below = Add(5, 12);
    UpdateSightAndDoors();
    EXPECT_TRUE(DoorOpen(5, 11));
    Characters[below].X = 6;
    UpdateSightAndDoors();
    EXPECT_FALSE(DoorOpen(5, 11));
}

TEST_F(SightTest, AnOpenDoorShowsTheAreaBeyondAndShutsWhenLeft) {
    PlaceAt(0, 10, 5);
    uint8_t other = Add(12, 5);
    UpdateSightAndDoors();
    EXPECT_TRUE(DoorOpen(11, 5));
    EXPECT_TRUE(IsCellRevealed(18, 9));
    EXPECT_EQ(3u, VisibleAreas.size());  // A, then B once for each of the two at the door
    ClearScreen();
    UpdateSightAndDoors();
    EXPECT_EQ(250, ScreenBuffer[11][5].Glyph);  // the door copied to the screen as it stands
    EXPECT_EQ(8, ScreenBuffer[11][5].Colour);
    PlaceAt(0, 5, 5);
    Characters[other].X = 15;
    UpdateSightAndDoors();
    EXPECT_FALSE(DoorOpen(11, 5));
    EXPECT_FALSE(WalkingMap[11][5].SeeThrough);
    EXPECT_EQ('|', ScreenBuffer[11][5].Glyph);
    EXPECT_EQ(15, ScreenBuffer[11][5].Colour);
    EXPECT_FALSE(IsCellRevealed(18, 9));
}

TEST_F(SightTest, TheFallenAndThoseOfOtherPlacesHoldNoDoor) {
    struct { uint8_t unconscious; bool dead; uint16_t ship; bool opens; } cases[] = {
        {50, false, OnTheBase, true}, {51, false, OnTheBase, false}, {0, true, OnTheBase, false}, {0, false, 0, false}};
    PlaceAt(0, 3, 3);
    for (auto c : cases) {
        ResetCharactersToPlayer();
        Characters[0].Present = true;
        uint8_t i = Add(10, 5);
        Characters[i].Unconscious = c.unconscious;
        Characters[i].Dead = c.dead;
        Characters[i].ShipIndex = c.ship;
        UpdateSightAndDoors();
        EXPECT_EQ(c.opens, DoorOpen(11, 5)) << int(c.unconscious) << " " << c.dead << " " << c.ship;
    }
}

TEST_F(SightTest, AboardHisShipTheCrewLeaveTheDoorsUnderTheBridgeShut) {
    MapFixture map = Rooms();
    map.Fill(2, 2, 10, 10, 250, 'i', 'B');  // the bridge above the door at (5, 11)
    Load(map);
    PlayerOnFoot = true;
    PlaceAt(0, 3, 3);
    Add(5, 12);
    UpdateSightAndDoors();
    EXPECT_FALSE(DoorOpen(5, 11));
    PlaceAt(0, 5, 10);
    UpdateSightAndDoors();
    EXPECT_TRUE(DoorOpen(5, 11));
}

TEST_F(SightTest, TheCasinoKeepsItsDoorsShut) {
    MapFixture map;
    map.Room(10, 15, 30, 45, 'E');
    map.Set(20, 19, '-', 'p', 'Y');
    map.Set(16, 42, '|', 'p', 'Y');
    map.Set(24, 30, '|', 'p', 'Y');
    map.Fill(12, 25, 14, 27, 250, 'i', 'Q');
    Load(map);
    PlayerOnFoot = true;
    OnBase = false;
    WalkedShip = 1;
    WalkedShipIsFighter = false;
    CurrentSystem = 24;
    CasinoShipAfloat = true;
    PlaceAt(0, 13, 26);
    Characters[0].ShipIndex = 1;
    for (auto [x, y] : {std::pair{20, 18}, {15, 42}, {23, 30}}) Add(static_cast<uint8_t>(x), static_cast<uint8_t>(y));
    auto run = [] {
        UpdateSightAndDoors();
        return std::tuple{DoorOpen(20, 19), DoorOpen(16, 42), DoorOpen(24, 30)};
    };
    EXPECT_EQ(std::tuple(false, true, true), run());   // the office door never opens
    CarriesArmsOnCasino = true;
    EXPECT_EQ(std::tuple(false, false, true), run());  // armed among the tables
    PlaceAt(0, 20, 30);
    EXPECT_EQ(std::tuple(false, true, true), run());   // armed elsewhere aboard
    CurrentSystem = 23;
    PlaceAt(0, 13, 26);
    EXPECT_EQ(std::tuple(true, true, true), run());    // another ship
}

TEST_F(SightTest, TwoShipsKeepTheirAreasApart) {
    MapFixture map;
    map.Room(10, 10, 20, 20, 'C');
    map.Room(50, 10, 60, 20, 'C');
    map.Fill(30, 30, 35, 35, 250, 'i', 'Z');
    map.Fill(46, 30, 48, 35, 250, 'i', 'Z');
    Load(map);
    PlayerOnFoot = true;
    WalkedShip = 3;
    PlaceAt(0, 55, 15);
    UpdateSightAndDoors();
    EXPECT_TRUE(IsCellRevealed(52, 12));
    EXPECT_FALSE(IsCellRevealed(12, 12));
    EXPECT_FALSE(IsCellRevealed(32, 32));
    VisibleAreas.push_back({'Z', false});  // 'Z' seen on one side counts on both
    EXPECT_TRUE(IsCellRevealed(32, 32));
    EXPECT_TRUE(IsCellRevealed(47, 32));
}

// The drawn view shows a map cell exactly where the cell is revealed: aboard two
// docked ships, with walls on both sides of the seam and at the view's edges.
TEST_F(SightTest, TheDrawnViewShowsTheRevealedCellsOfBothDockedShips) {
    MapFixture map;
    map.Room(30, 10, 43, 20, 'C');
    map.Room(44, 10, 60, 20, 'C');
    map.Room(2, 22, 20, 30, 'D');
    Load(map);
    PlayerOnFoot = true;
    WalkedShip = 3;
    for (int origin : {-3, 0, 29, 43}) {
        for (uint8_t px : {35, 50}) {
            PlaceAt(0, px, 15);
            ViewOriginX = origin;
            UpdateSightAndDoors();
            DrawWalkingMap();
            for (int c = 1; c <= 78; c++)
                for (int r = 1; r <= 48; r++) {
                    int x = origin + c, y = r;
                    if (!IsOnWalkingMap(x, y)) continue;
                    bool shown = ScreenBuffer[c][r].Glyph == WalkingMap[x][y].Glyph &&
                                 ScreenBuffer[c][r].Colour == WalkingMap[x][y].Colour;
                    ASSERT_EQ(IsCellRevealed(x, y), shown) << "view from " << origin << ", player at " << int(px)
                                                           << ", cell " << x << "," << y;
                }
        }
    }
}

TEST_F(SightTest, TheViewShowsTheSeenMapTheFogAndNothingBeyondTheMap) {
    ViewOriginX = -2;
    ViewOriginY = 0;
    UpdateSightAndDoors();
    DrawWalkingMap();
    EXPECT_EQ(' ', ScreenBuffer[1][5].Glyph);      // column -1 of the map
    EXPECT_EQ(0, ScreenBuffer[1][5].Colour);
    EXPECT_EQ(250, ScreenBuffer[7][5].Glyph);      // map cell (5, 5) in A
    EXPECT_EQ(8, ScreenBuffer[7][5].Colour);
    EXPECT_EQ(48, ScreenBuffer[17][5].Glyph);      // B in the fog of a base
    EXPECT_EQ(7, ScreenBuffer[17][5].Colour);
    EXPECT_EQ('|', ScreenBuffer[13][5].Glyph);     // the shut door in A's wall
    PlayerOnFoot = true;
    DrawWalkingMap();
    EXPECT_EQ(77, ScreenBuffer[17][5].Glyph);      // aboard a ship the fog is another
    EXPECT_EQ(8, ScreenBuffer[17][5].Colour);
}

TEST_F(SightTest, CharactersCorpsesBloodAndSmokeAreDrawnInTheirOrder) {
    uint8_t standing = Add(4, 4);
    Characters[standing].Colour = 12;
    uint8_t corpse = Add(6, 6);
    Characters[corpse].Dead = true;
    uint8_t sleeper = Add(7, 7);
    Characters[sleeper].Unconscious = 60;
    uint8_t onCorpse = Add(6, 6);
    Characters[onCorpse].Colour = 11;
    uint8_t hidden = Add(15, 5);  // in B, unseen
    Characters[hidden].Colour = 13;
    Blood = {{7, 7, OnTheBase, 0, false}};
    BloodCount = 1;
    UpdateSightAndDoors();
    DrawCharacters(false);
    EXPECT_EQ(7, ScreenBuffer[4][4].Glyph);
    EXPECT_EQ(12, ScreenBuffer[4][4].Colour);
    EXPECT_EQ(7, ScreenBuffer[6][6].Glyph);  // the living hide the dead
    EXPECT_EQ(11, ScreenBuffer[6][6].Colour);
    EXPECT_EQ('%', ScreenBuffer[7][7].Glyph);  // lying in blood: red
    EXPECT_EQ(4, ScreenBuffer[7][7].Colour);
    EXPECT_NE(13, ScreenBuffer[15][5].Colour);
    Characters[standing].Target = 250;
    Characters[standing].State = 11;
    DrawCharacters(true);
    EXPECT_EQ(8, ScreenBuffer[4][4].Colour);
    Characters[standing].Target = 3;
    DrawCharacters(true);
    EXPECT_EQ(12, ScreenBuffer[4][4].Colour);
}

TEST_F(SightTest, BloodUnderAShutDoorIsHidden) {
    Blood = {{11, 5, OnTheBase, 0, false}, {3, 3, OnTheBase, 0, false}, {4, 4, 0, 0, false}};
    BloodCount = 3;
    PlaceAt(0, 5, 5);
    UpdateSightAndDoors();
    DrawWalkingMap();
    DrawBlood();
    EXPECT_EQ(15, ScreenBuffer[11][5].Colour);
    EXPECT_EQ(4, ScreenBuffer[3][3].Colour);
    EXPECT_EQ(250, ScreenBuffer[3][3].Glyph);  // the stain tints what lies there
    EXPECT_EQ(8, ScreenBuffer[4][4].Colour);   // a stain aboard the ship is not here
    PlaceAt(0, 10, 5);
    UpdateSightAndDoors();
    DrawWalkingMap();
    DrawBlood();
    EXPECT_EQ(4, ScreenBuffer[11][5].Colour);
}

TEST_F(SightTest, GroundObjectsAndSmokeShowOnSeenCells) {
    GroundObjects = {{101, 0, 3, 4, OnTheBase, 0, false}, {101, 0, 15, 4, OnTheBase, 0, false}};
    GroundObjectCount = 2;
    Smoke = {{4, 8, 7, 100, OnTheBase, 0, false}, {15, 8, 7, 100, OnTheBase, 0, false}};
    SmokeCount = 2;
    UpdateSightAndDoors();
    DrawWalkingMap();
    DrawGroundObjects();
    DrawSmoke();
    EXPECT_EQ(236, ScreenBuffer[3][4].Glyph);
    EXPECT_EQ(8, ScreenBuffer[3][4].Colour);
    EXPECT_EQ(48, ScreenBuffer[15][4].Glyph);
    EXPECT_EQ('*', ScreenBuffer[4][8].Glyph);
    EXPECT_EQ(7, ScreenBuffer[4][8].Colour);
    EXPECT_EQ(48, ScreenBuffer[15][8].Glyph);
    GroundObjects.clear();
    GroundObjectCount = 0;
    Smoke.clear();
    SmokeCount = 0;
}

// 254 of the map, so that the door of a rented room still fits in a byte's count.
TEST_F(SightTest, TheDoorListHoldsAtMost254MapDoors) {
    MapFixture map;
    int placed = 0;
    for (int x = 1; x <= 88 && placed < 300; x += 2)
        for (int y = 1; y <= 84 && placed < 300; y += 2, placed++) map.Set(x, y, '-', 'p', 'Y');
    Load(map);
    EXPECT_EQ(254u, AutomaticDoors.size());
    EXPECT_EQ(1, AutomaticDoors[0].X);
    EXPECT_EQ(3, AutomaticDoors[1].Y);
    EXPECT_FALSE(AutomaticDoors[0].Vertical);
}

TEST_F(SightTest, AirlockDoorsLeadOutOfDockingCells) {
    MapFixture map;
    map.Room(10, 40, 30, 44, 'D');
    map.Room(50, 40, 60, 44, 'D');
    map.Set(31, 42, '|', 'p', 'Y');
    map.Set(20, 39, '-', 'p', 'Y');
    map.Set(55, 39, '-', 'p', 'Y');
    map.Set(55, 45, '|', 'p', 'Y');
    Load(map);
    EXPECT_FALSE(IsAirlockDoor(31, 42));  // never on a base
    PlayerOnFoot = true;
    DockedShip = 2;
    EXPECT_TRUE(IsAirlockDoor(31, 42));
    EXPECT_TRUE(IsAirlockDoor(20, 39));
    EXPECT_FALSE(IsAirlockDoor(55, 39));  // on the player's own side
    EXPECT_FALSE(IsAirlockDoor(55, 45));  // nothing of kind D beside its crossing
    EXPECT_FALSE(IsAirlockDoor(21, 39));
    DockedShip = 0;
    EXPECT_FALSE(IsAirlockDoor(20, 39));
    EXPECT_TRUE(IsAirlockDoor(31, 42));
}

}  // namespace
