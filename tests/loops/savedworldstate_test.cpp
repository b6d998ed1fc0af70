// A loaded world put back on its base: the rented room's door, the areas of old
// saves, the parked ships and the player's own, people and the player moved off
// cells they cannot stand on, the seats, and indexes that name nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dialogue/wingmen.h"
#include "handheld/savefile.h"
#include "loops/savedgamestate.h"
#include "mapfixture.h"
#include "onfoot/arrival.h"
#include "onfoot/landmark.h"
#include "onfoot/onfootworld.h"
#include "onfoot/walkstep.h"
#include "platform/folders.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "savefixtures.h"
#include "savetextfixtures.h"
#include "testenv.h"
#include "world/baseprofiles.h"
#include "world/characters.h"
#include "world/bases.h"
#include "world/fleetrecords.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace fs = std::filesystem;

namespace {

// Base 4's field with a hotel: a lobby 'G' with a room 'H' above its door at
// (11, 19) and a room 'I' right of its door at (17, 22), two seats in the lobby,
// an automatic door, and an area 'C' beside the field.
MapFixture HotelField() {
    // Base4Field is built on here, and every later Room, Set and Fill call writes over the cells
    // it names, so the order of these calls decides what each cell ends up as.
    MapFixture map = Base4Field();
    map.Room(10, 20, 16, 24, 'G');
    map.Room(10, 15, 12, 18, 'H');
    map.Room(18, 21, 20, 23, 'I');
    // Both room doors start as closed '+' cells. The rented-room test expects the load to redraw
    // only the rented one, as '-' for room 1 and '|' for room 2, and to leave the other one '+'
    // and not walkable.
    map.Set(11, 19, '+', 'h', 'Y');
    map.Set(17, 22, '+', 'h', 'Y');
    map.Set(12, 22, '-', 'g', 'G');
    map.Set(14, 22, '|', 'g', 'G');
    map.Set(13, 25, '-', 'p', 'G');  // an automatic door out of the lobby
    // Area 'C' covers x 60 to 69 on rows 50 to 52, so a player saved at (70, 51) stands right
    // beside it and gets 'C' as his neighbour area in the old-save test.
    map.Fill(60, 50, 69, 52, 250, 'i', 'C');
    // These three wall cells at x 40 to 42 on row 40 are where the on-foot test puts people and
    // the player who must be moved off.
    map.Fill(40, 40, 42, 40, '#', 'h', 'Y');
    return map;
}

// Each test stores base 4's map, seeds the generator and resets the game before it loads anything.
// A test that loads twice calls ResetGameToLoadInto again between the loads, so the first load
// leaves nothing behind for the second.
struct SavedPlace : ::testing::Test {
    TestFolder Folder{false};
    void SetUp() override {
        fs::create_directory("data");
        // Each asset data file is linked into a local "data" folder except the ".bas" files; base
        // 4's map comes from StoreMap instead.
        for (const auto& entry : fs::directory_iterator(fs::path(QV_ASSETS_DIR) / "data"))
            if (entry.path().extension() != ".bas") fs::create_symlink(entry.path(), fs::path("data") / entry.path().filename());
        StoreMap(4, HotelField());
        CreateUserFolders();
        // A fixed seed makes every random choice the load makes the same on each run, such as
        // where a misplaced person is moved to.
        SeedRandom(2671);
        ResetGameToLoadInto();
    }
    // Clock seeding is put back so that later tests do not inherit this fixed sequence.
    void TearDown() override { SeedRandomFromClock(); }

    // The known game, standing at (75, 60) on the field.
    static SavedGameRecord Game() {
        SavedGameRecord g = KnownSavedGame();
        // The location's player cell and the player's own person record are both set to (75, 60),
        // so the two agree before a test changes either one.
        g.World.Location.PlayerX = 75;
        g.World.Location.PlayerY = 60;
        g.World.Player.Person.X = 75;
        g.World.Player.Person.Y = 60;
        return g;
    }
};

TEST_F(SavedPlace, TheRentedRoomsDoorOpensTowardsItsRoom) {
    struct Case {
        uint8_t room;
        uint8_t x, y;
        uint8_t glyph;
        char area;
        bool vertical;
    };
    // Room 1's door at (11, 19) is expected to open horizontally into area 'H', and room 2's door
    // at (17, 22) vertically into area 'I'.
    for (const Case& c : std::vector<Case>{{1, 11, 19, '-', 'H', false}, {2, 17, 22, '|', 'I', true}}) {
        SavedGameRecord g = Game();
        g.World.Location.RentedRoom = c.room;
        // The saved area 'Q' does not match the map. The expected area comes from the room behind
        // the door, so a load that kept the saved value would fail here.
        g.World.Location.RentedRoomArea = 'Q';  // worked out again from the map
        ResetGameToLoadInto();
        ApplySavedGame(g);
        ASSERT_EQ(2, HotelRoomDoorCount);
        EXPECT_EQ(c.room, RentedRoom);
        EXPECT_EQ(c.area, RentedRoomArea) << int(c.room);
        const BaseFieldRecord& door = WalkingMap[c.x][c.y];
        EXPECT_EQ(c.glyph, door.Glyph) << int(c.room);
        EXPECT_TRUE(door.Walkable);
        EXPECT_TRUE(door.IsDoor);
        bool listed = false;
        // The opened door must also be among the automatic doors, with the orientation that
        // matches its glyph.
        for (const AutomaticDoorRecord& d : AutomaticDoors)
            listed |= d.X == c.x && d.Y == c.y && d.Vertical == c.vertical;
        EXPECT_TRUE(listed) << int(c.room);
        // The door of the room that was not rented stays closed and blocks the way.
        const BaseFieldRecord& other = c.room == 1 ? WalkingMap[17][22] : WalkingMap[11][19];
        EXPECT_EQ('+', other.Glyph);
        EXPECT_FALSE(other.Walkable);
    }
    // A room past the hotel's doors names none.
    SavedGameRecord g = Game();
    // The hotel has only two room doors, so room 3 is out of range; the load clears it to 0 and
    // sets the area to 'X'.
    g.World.Location.RentedRoom = 3;
    ResetGameToLoadInto();
    ApplySavedGame(g);
    EXPECT_EQ(0, RentedRoom);
    EXPECT_EQ('X', RentedRoomArea);
}

TEST_F(SavedPlace, AnOldSaveTakesItsAreasFromThePlayersCell) {
    SavedGameRecord g = Game();
    SavedLocationRecord& l = g.World.Location;
    // AreasRead false marks a save that stored no areas. The player and neighbour areas are then
    // taken from the map at the player's cell ('A', with 'C' beside it), while the previous area
    // 'B' is kept.
    l.AreasRead = false;
    l.PreviousPlayerArea = 'B';
    l.PlayerArea = l.NeighbourArea = 'Q';
    l.PlayerX = 70;  // the field's left edge, area 'C' beyond it
    l.PlayerY = 51;
    ApplySavedGame(g);
    EXPECT_EQ('A', PlayerArea);
    EXPECT_EQ('C', NeighbourArea);
    EXPECT_EQ('B', PreviousPlayerArea);
    // Once the areas count as read, the saved 'Q' values are kept even though the map says
    // otherwise.
    g.World.Location.AreasRead = true;
    ResetGameToLoadInto();
    ApplySavedGame(g);
    EXPECT_EQ('Q', PlayerArea);
    EXPECT_EQ('Q', NeighbourArea);
}

TEST_F(SavedPlace, ParkedShipsInGreyAndThePlayersLastInGreen) {
    SavedGameRecord g = Game();
    // The player's strip is 3, and the list gives the parked class of strips 1 to 3; a class of 0
    // leaves strip 2 empty.
    g.World.Strips = {3, {201, 0, 82}};
    ApplySavedGame(g);
    ASSERT_EQ(4, StripsInUse());
    EXPECT_EQ(201, LandingStrips[1].ParkedClass);
    EXPECT_EQ(0, LandingStrips[2].ParkedClass);
    EXPECT_EQ(82, LandingStrips[3].ParkedClass);
    EXPECT_EQ(3, PlayerLandingStrip);
    const LandingStripRecord& own = LandingStrips[3];
    // Colour 2 marks the player's own ship and colour 7 a parked one. Both kinds of cell block
    // walking.
    EXPECT_EQ(2, WalkingMap[own.X][own.Y].Colour);  // the player's ship over the one parked there
    EXPECT_FALSE(WalkingMap[own.X][own.Y].Walkable);
    const LandingStripRecord& capital = LandingStrips[1];
    EXPECT_EQ(7, WalkingMap[capital.X][capital.Y].Colour);
    EXPECT_FALSE(WalkingMap[capital.X][capital.Y].Walkable);

    // A strip that names none: the one a landing would choose, a fighter's pad.
    for (uint8_t strip : {uint8_t{0}, uint8_t{9}}) {
        g.World.Strips = {strip, {}};
        ResetGameToLoadInto();
        ApplySavedGame(g);
        EXPECT_TRUE(PlayerLandingStrip == 3 || PlayerLandingStrip == 4) << int(strip);
        const LandingStripRecord& pad = LandingStrips[PlayerLandingStrip];
        EXPECT_EQ(2, WalkingMap[pad.X][pad.Y].Colour);
    }
}

TEST_F(SavedPlace, PeopleAndThePlayerLeaveCellsTheyCannotStandOn) {
    struct Case {
        const char* name;
        uint8_t x, y;
        uint16_t shipIndex;
        bool moved;
    };
    // "aboard" uses the same wall cell as "a wall" but a ship index of 0 instead of OnTheBase, so
    // it shows that only people on the base are checked against the walking map.
    const std::vector<Case> people = {
        {"a wall", 40, 40, OnTheBase, true},
        {"off the map", 200, 3, OnTheBase, true},
        {"a closed door", 13, 25, OnTheBase, false},
        {"a hotel room's door", 11, 19, OnTheBase, true},
        {"a seat", 12, 22, OnTheBase, false},
        {"the floor", 80, 80, OnTheBase, false},
        {"aboard", 40, 40, 0, false},
    };
    SavedGameRecord g = Game();
    g.World.Characters.clear();
    for (const Case& c : people) {
        SavedCharacterRecord person = KnownSavedGame().World.Characters[0];
        person.Person.X = c.x;
        person.Person.Y = c.y;
        person.Person.ShipIndex = c.shipIndex;
        g.World.Characters.push_back(person);
    }
    g.World.Location.PlayerX = 41;  // in the wall too
    g.World.Location.PlayerY = 40;
    ApplySavedGame(g);
    // Index 0 holds the player, so the person loaded from saved entry k is found at Characters[k +
    // 1].
    ASSERT_EQ(people.size() + 1, Characters.size());
    for (std::size_t k = 0; k < people.size(); k++) {
        const CharacterRecord& c = Characters[k + 1];
        bool moved = c.X != people[k].x || c.Y != people[k].y;
        EXPECT_EQ(people[k].moved, moved) << people[k].name;
        if (!people[k].moved) continue;
        ASSERT_TRUE(IsOnWalkingMap(c.X, c.Y)) << people[k].name;
        const BaseFieldRecord& cell = WalkingMap[c.X][c.Y];
        EXPECT_TRUE(cell.Walkable) << people[k].name;
        // A moved person must land on a walkable cell whose kind is 'A' to 'V' or 'Y'.
        EXPECT_TRUE((cell.Kind >= 'A' && cell.Kind <= 'V') || cell.Kind == 'Y') << people[k].name;
    }
    ASSERT_TRUE(IsOnWalkingMap(PlayerX, PlayerY));
    // The player, saved inside the wall, must end on a walkable cell of kind 'A', and his
    // character record at index 0 must follow him there.
    EXPECT_EQ('A', WalkingMap[PlayerX][PlayerY].Kind);
    EXPECT_TRUE(WalkingMap[PlayerX][PlayerY].Walkable);
    EXPECT_EQ(PlayerX, Characters[0].X);

    // Walking his ship, the player keeps his cell.
    g.World.Characters.clear();
    g.Walking.OnFoot = true;
    ResetGameToLoadInto();
    ApplySavedGame(g);
    EXPECT_EQ(41, PlayerX);
    EXPECT_EQ(40, PlayerY);
}

TEST_F(SavedPlace, OnAMapWithNoFreeCellThePlayerStaysWhereHeWasSaved) {
    MapFixture walls;
    // Walls cover every cell from (1, 1) to (88, 84), so a search for a free cell finds nothing;
    // both the player and the person stay where they were saved.
    walls.Fill(1, 1, 88, 84, '#', 'h', 'Y');
    StoreMap(4, walls);
    SavedGameRecord g = Game();
    g.World.Location.PlayerX = 41;
    g.World.Location.PlayerY = 40;
    g.World.Characters.resize(1);
    g.World.Characters[0].Person.X = 50;
    g.World.Characters[0].Person.Y = 50;
    ApplySavedGame(g);
    EXPECT_EQ(41, PlayerX);
    EXPECT_EQ(40, PlayerY);
    EXPECT_EQ(50, Characters[1].X);
}

TEST_F(SavedPlace, SeatsUnderLoadedPeopleAreTaken) {
    SavedGameRecord g = Game();
    g.World.Characters.resize(1);
    // (12, 22) is the lobby's first seat. Chairs counts from 1, so Chairs[1] is taken and the seat
    // at (14, 22) stays free.
    g.World.Characters[0].Person.X = 12;
    g.World.Characters[0].Person.Y = 22;
    ApplySavedGame(g);
    ASSERT_EQ(2, ChairCount);
    EXPECT_TRUE(Chairs[1].Taken);
    EXPECT_FALSE(Chairs[2].Taken);
}

TEST_F(SavedPlace, WhatLiesOffTheMapAndIndexesThatNameNothingAreDropped) {
    SavedGameRecord g = Game();
    SavedWorldRecord& w = g.World;
    w.Objects.push_back({9, 0, 89, 5, OnTheBase, 250, true});
    w.Blood.push_back({5, 85, OnTheBase, 250, true});
    // Of the blood and smoke entries added here, the test expects the ones off the map to be
    // dropped, while the stain at x 0 is kept and ends up last of three.
    w.Blood.push_back({0, 12, OnTheBase, 250, true});  // an old save's stain
    w.Smoke.push_back({0, 7, 7, 100, OnTheBase, 250, true});
    // Target 40 names no character and is set to 250, while Target2 2 is kept. The saved character
    // indices here are one lower than the loaded ones, because the player takes slot 0.
    w.Characters[0].Person.Target = 40;
    w.Characters[0].Person.Target2 = 2;
    w.Characters[1].Person.GuardedCharacter = 7;
    w.Fleets[0].RepairSlots[2] = 5;
    w.Fleets[0].RebuildShip = 2;
    w.Battles[0].Fleets = {0, 9};
    // Only fleets 0 to 2 are loaded, so the construction naming fleet 2 keeps it and the one
    // naming fleet 3 gets NoFleet.
    w.Constructions = {{2, 1}, {3, 1}};
    ApplySavedGame(g);
    EXPECT_EQ(2u, GroundObjects.size());
    ASSERT_EQ(3u, Blood.size());
    EXPECT_EQ(0, Blood[2].X);
    EXPECT_EQ(1u, Smoke.size());
    EXPECT_EQ(250, Characters[1].Target);
    EXPECT_EQ(2, Characters[1].Target2);
    EXPECT_EQ(100, Characters[1].GuardedCharacter);  // a group code stays
    EXPECT_EQ(250, Characters[2].GuardedCharacter);
    EXPECT_EQ(NoFleet, Fleets[0].RepairSlots[2]);
    EXPECT_EQ(NoFleet, Fleets[0].RebuildShip);
    EXPECT_EQ(1, Fleets[0].RepairSlots[1]);
    EXPECT_EQ((std::vector<uint16_t>{0, NoFleet}), FleetBattles[0].Fleets);
    EXPECT_EQ(2, FleetConstructions[0].Fleet);  // fleets 0..2 are loaded
    EXPECT_EQ(NoFleet, FleetConstructions[1].Fleet);
}

TEST_F(SavedPlace, TheLandmarkOfAMiningBaseStaysWhereItStood) {
    uint8_t mining = 0;
    // The loop stops at the first base whose profile has BaseClass 1; the test needs at least one
    // such base to exist.
    for (uint8_t b = 1; b <= SavedBaseCount && mining == 0; b++) {
        LoadBaseProfile(b);
        if (BaseClass == 1) mining = b;
    }
    ASSERT_NE(0, mining);
    MapFixture ground = HotelField();
    // Open ground from (20, 60) to (40, 75) gives the saved landmark position (30, 65) a place to
    // be drawn.
    ground.Fill(20, 60, 40, 75, 250, 'e', 'Z');  // open rock floor for the landmark
    StoreMap(mining, ground);
    SavedGameRecord g = Game();
    g.Header.Base = mining;
    g.Header.System = SystemOfBase(mining);
    g.World.Location.SurfaceFeatureX = 30;
    g.World.Location.SurfaceFeatureY = 65;
    ApplySavedGame(g);
    EXPECT_EQ(30, SurfaceFeatureX);
    EXPECT_EQ(65, SurfaceFeatureY);
    bool drawn = false;
    // The landmark counts as drawn if any cell in the four by five block from (30, 65) has colour
    // 7.
    for (int x = 30; x < 34; x++)
        for (int y = 65; y < 70; y++) drawn |= WalkingMap[x][y].Colour == 7;
    EXPECT_TRUE(drawn);
}

TEST_F(SavedPlace, BoardsAndTheRosterFillFromTheirFirstSlots) {
    ApplySavedGame(Game());
    // Only guild offer slot 16 is filled, and wingman slot 9 gets a copy of slot 1. This shows
    // that a loaded game packs its entries from slot 1 and clears the slots after them, leftovers
    // of the game before the load included.
    MercenaryOffers.Fill({});
    MercenaryOffers[16].Kind = 53;
    MercenaryOffers[16].Name1 = "Last";
    WingmenForHire[9] = WingmenForHire[1];  // a candidate of the game before the load
    SavedGameRecord g;
    CaptureSavedGame(g);
    // Only one wingman is kept before the save is turned into text and read back, so after the
    // load slots 2 onward, slot 9 among them, must be empty.
    g.World.WingmenForHire.resize(1);
    SavedGameRecord read;
    ASSERT_TRUE(ParseSavedGame(SavedGameText(g), read));
    ApplySavedGame(read);
    EXPECT_EQ(53, MercenaryOffers[1].Kind);
    EXPECT_EQ("Last", MercenaryOffers[1].Name1);
    for (int k = 2; k <= GuildOfferSlots; k++) EXPECT_EQ(0, MercenaryOffers[k].Kind) << k;
    EXPECT_EQ(4, WingmenForHire[1].Base);
    for (int k = 2; k <= WingmanSlots; k++) EXPECT_EQ(0, WingmenForHire[k].Base) << k;
}

}  // namespace
