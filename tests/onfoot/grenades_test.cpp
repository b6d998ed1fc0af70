// Grenades and smoke on a fixture room: the throw's flight and scatter, the fuse
// steps wherever a grenade lies, the blast's distance classes, its shrapnel and whose
// deed a death is, and the smoke a smoke grenade puffs, ages and hides behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "mapfixture.h"
#include "onfoot/charactermessage.h"
#include "onfoot/combat.h"
#include "onfoot/grenades.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "onfoot/resultboxes.h"
#include "onfoot/sceneplace.h"
#include "onfoot/sight.h"
#include "onfoot/smoke.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "seedfinder.h"
#include "world/baseprofiles.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/walkingmap.h"

namespace {

// No-op waits, so throws, result boxes and announcements run without pausing.
void NoGrenadeWait(uint16_t) {}
void NoResultWait(uint16_t, uint16_t) {}
void NoAnnouncementWait(uint16_t) {}

class Grenades : public ::testing::Test {
protected:
    // The room spans (2, 2) to (86, 82), with a three-cell wall in column 50 from row 10 to row
    // 20. The player stands at (30, 30). GameTicks 200 is a tick on which TickGrenades steps
    // fuses; FuseStepsByPlace shows that 300 is not.
    void SetUp() override {
        MapFixture map;
        map.Room(2, 2, 86, 82, 'A');
        map.Fill(50, 10, 50, 20, 219, 'h', 'Y');  // a wall across the room's east
        map.Load();
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        Place(0, 30, 30);
        ViewOriginX = 0;
        ViewOriginY = 0;
        OnBase = true;
        PlayerOnFoot = false;
        // BaseClass 1 is the class under which killing a police officer below draws a fine and an
        // offence.
        BaseClass = 1;
        GameTicks = 200;
        GroundObjects.clear();
        Backpack.clear();
        Locker.clear();
        Smoke.clear();
        SmokeCount = 0;
        CharacterKills.Fill(0);
        CriminalOffences.Fill(0);
        OutstandingFines = 0;
        PlayerProficiencies.Fill(0);
        CarriedWeight = 50000;
        GrenadeWait = NoGrenadeWait;
        ResultBoxWait = NoResultWait;
        WaitAnnouncement = NoAnnouncementWait;
        // Sight is computed from the player's place, so later blasts count as seen or unseen from
        // (30, 30).
        UpdateSightAndDoors();
    }
    void TearDown() override {
        GrenadeWait = WaitGrenadeFrame;
        ResultBoxWait = WaitFrames;
        WaitAnnouncement = WaitAnnouncementCycles;
        GroundObjects.clear();
        Backpack.clear();
        Locker.clear();
        Smoke.clear();
        SmokeCount = 0;
        OnBase = false;
        GameOver = false;
        EndBaseLoop = false;
        CombatMode = false;
        TimeUsed = 0;
        CarriedWeight = 0;
        ResetCharactersToPlayer();
    }
    // An X of 0 means the character is not yet on the map, so there is no old cell to clear. For
    // index 0 the player's coordinates follow too.
    static void Place(uint8_t i, int x, int y) {
        if (Characters[i].X > 0) WalkingMap[Characters[i].X][Characters[i].Y].Occupant = NoOccupant;
        Characters[i].X = static_cast<uint8_t>(x);
        Characters[i].Y = static_cast<uint8_t>(y);
        WalkingMap[x][y].Occupant = i;
        if (i == 0) {
            PlayerX = static_cast<uint16_t>(x);
            PlayerY = static_cast<uint16_t>(y);
        }
    }
    static uint8_t Person(int x, int y, uint8_t affiliation = 3) {
        uint8_t i = AllocCharacter();
        CharacterRecord& c = Characters[i];
        c.Present = true;
        c.FirstName = "Tom";
        c.ShipIndex = OnTheBase;
        c.Affiliation = affiliation;
        Place(i, x, y);
        return i;
    }
    // Lays an object whose Load is its fuse in the given place, and returns its index for later
    // checks.
    static size_t Ground(uint8_t item, uint8_t fuse, int x, int y, uint16_t place = OnTheBase) {
        GroundObjects.push_back(ObjectRecord{item, fuse, static_cast<uint8_t>(x), static_cast<uint8_t>(y), place, NoShipTag, false});
        return GroundObjects.size() - 1;
    }
    // Faded cells stay in the table with density 0, so only cells above 0 are counted.
    static int LiveSmoke() {
        int n = 0;
        for (const SmokeRecord& s : Smoke) n += s.Density > 0;
        return n;
    }
};

// The class grows with the offset: 1 straight, 2 diagonal, 3 at two cells. From three cells out,
// these cases give twice the offset ((10, 0) gives 20) up to 25 cells, and 26 cells gives 100.
TEST(BlastDistance, ClassesByOffset) {
    struct {
        int dx, dy;
        uint8_t distanceClass;
    } cases[] = {{0, 0, 0},  {1, 0, 1},  {0, -1, 1}, {1, 1, 2},  {-1, 1, 2}, {2, 0, 3},   {2, 1, 3},
                 {-1, 2, 3}, {2, 2, 4},  {3, 0, 6},  {0, 3, 6},  {10, 0, 20}, {25, 0, 50}, {26, 0, 100}};
    for (const auto& c : cases) EXPECT_EQ(BlastDistance(40, 40, 40 + c.dx, 40 + c.dy), c.distanceClass) << c.dx << "," << c.dy;
}

// Each TickGrenades call is one fuse step. The same load goes off after a different number of
// steps depending on where the grenade is: on the ground, in the hand or in the backpack.
TEST_F(Grenades, FuseStepsByPlace) {
    // How many fuse steps until a hand grenade goes off; -1 never (within five).
    auto stepsUntilGone = [](const std::function<bool()>& gone) {
        for (int step = 1; step <= 5; step++) {
            TickGrenades();
            if (gone()) return step;
        }
        return -1;
    };
    size_t g = Ground(HandGrenade, 103, 60, 60);
    EXPECT_EQ(stepsUntilGone([g] { return GroundObjects[g].Item == NoItem; }), 3) << "thrown with delay 0";
    g = Ground(HandGrenade, 101, 60, 60);
    EXPECT_EQ(stepsUntilGone([g] { return GroundObjects[g].Item == NoItem; }), 1) << "on the ground at 101";
    g = Ground(HandGrenade, 100, 60, 60);
    EXPECT_EQ(stepsUntilGone([g] { return GroundObjects[g].Item == NoItem; }), 1) << "put down at 100";
    Characters[0].Equipment[RightHandSlot] = EquipRecord{HandGrenade, 101};
    EXPECT_EQ(stepsUntilGone([] { return Characters[0].Equipment[RightHandSlot].Item == NoItem; }), 2) << "in the hand";
    // A stack in the backpack shares its fuse: one goes off per step.
    Backpack.push_back(BackpackItemRecord{HandGrenade, 100, 2});
    TickGrenades();
    ASSERT_EQ(Backpack.size(), 1u);
    EXPECT_EQ(Backpack[0].Count, 1);
    TickGrenades();
    EXPECT_TRUE(Backpack.empty());
    // Frozen: the locker on a base, a grenade of another place, a tick off the period.
    Locker.push_back(BackpackItemRecord{HandGrenade, 150, 1});
    g = Ground(HandGrenade, 150, 60, 60, PlayerShipPlace);
    TickGrenades();
    EXPECT_EQ(Locker[0].Load, 150);
    EXPECT_EQ(GroundObjects[g].Load, 150);
    GameTicks = 300;
    Characters[0].Equipment[LeftHandSlot] = EquipRecord{HandGrenade, 150};
    TickGrenades();
    EXPECT_EQ(Characters[0].Equipment[LeftHandSlot].Load, 150);
}

// After the burnt-out smoke grenade's entry is removed, the hand grenade that moves up into its
// place still steps from 150 to 149 on the same call.
TEST_F(Grenades, AStackThatLeavesLetsTheNextCountOnTheSameStep) {
    // The smoke grenade burns out on this step and its entry goes.
    Backpack.push_back(BackpackItemRecord{SmokeGrenade, 96, 1});
    Backpack.push_back(BackpackItemRecord{HandGrenade, 150, 1});
    TickGrenades();
    ASSERT_EQ(Backpack.size(), 1u);
    EXPECT_EQ(Backpack[0].Load, 149);
}

// The grenade lies still on the first step, then puffs five times as its cloud grows to 21 live
// cells within three cells of it, and is gone. The cloud blocks sight and shots along row 40 but
// not along row 45.
TEST_F(Grenades, ASmokeGrenadePuffsFiveTimesAndIsGone) {
    size_t g = Ground(SmokeGrenade, 101, 30, 40);
    std::vector<int> cells;
    for (int step = 0; step < 6; step++) {
        TickGrenades();
        cells.push_back(LiveSmoke());
    }
    EXPECT_EQ(cells, (std::vector<int>{0, 1, 5, 9, 13, 21}));
    EXPECT_EQ(GroundObjects[g].Item, NoItem);
    for (const SmokeRecord& s : Smoke) EXPECT_LE(std::abs(s.X - 30) + std::abs(s.Y - 40), 3);
    EXPECT_TRUE(SmokeAt(30, 40));
    EXPECT_FALSE(CanSee(28, 40, 32, 40)) << "sight through the cloud";
    EXPECT_FALSE(IsShotLineClear(27, 40, 33, 40)) << "fire through the cloud";
    EXPECT_TRUE(IsShotLineClear(27, 45, 33, 45));
}

TEST_F(Grenades, SmokeStaysOffWallsAndWhatTheyHide) {
    // The wall at column 50; the grenade just west of it.
    size_t g = Ground(SmokeGrenade, 96, 49, 15);
    TickGrenades();
    EXPECT_EQ(GroundObjects[g].Item, NoItem);
    for (const SmokeRecord& s : Smoke) EXPECT_LT(s.X, 50) << s.X << "," << s.Y;
    EXPECT_EQ(LiveSmoke(), 13) << "21 cells less the wall's three and the five behind it";
}

// AddSmokeCell reuses the faded base cell at (10, 10), giving it density of at least 150 and the
// new colour. The ship's cell at (11, 10) belongs to another place and is not reused, so a third
// entry is added.
TEST_F(Grenades, SmokeCellsReuseOnlyTheirPlaceAndAgeOnlyHere) {
    Smoke.push_back(SmokeRecord{10, 10, 7, 0, OnTheBase, NoShipTag, true});         // faded
    Smoke.push_back(SmokeRecord{11, 10, 7, 80, PlayerShipPlace, NoShipTag, true});  // aboard the ship
    AddSmokeCell(10, 10, 15);
    AddSmokeCell(11, 10, 15);
    ASSERT_EQ(Smoke.size(), 3u);
    EXPECT_GE(Smoke[0].Density, 150);
    EXPECT_EQ(Smoke[0].Colour, 15);
    EXPECT_EQ(Smoke[1].Density, 80) << "the ship's smoke stays aboard";
    EXPECT_EQ(Smoke[2].X, 11);
    EXPECT_TRUE(SmokeAt(11, 10));
    uint8_t here = Smoke[0].Density;
    // TickSmoke ages cells at tick 100 but not at 150, and only the cells of the current place:
    // the ship's 80 stays.
    GameTicks = 150;
    TickSmoke();
    EXPECT_EQ(Smoke[0].Density, here);
    GameTicks = 100;
    TickSmoke();
    EXPECT_EQ(Smoke[0].Density, here - 1);
    EXPECT_EQ(Smoke[1].Density, 80);
    // A cell that fades lets sight through again.
    Smoke[2].Density = 1;
    RebuildSmokeCells();
    TickSmoke();
    EXPECT_FALSE(SmokeAt(11, 10));
    // A full table lays nothing on a new cell.
    Smoke.assign(MaxSmokeCells, SmokeRecord{1, 1, 7, 100, OnTheBase, NoShipTag, true});
    AddSmokeCell(2, 2, 7);
    EXPECT_FALSE(SmokeAt(2, 2));
    EXPECT_EQ(Smoke.size(), MaxSmokeCells);
}

TEST_F(Grenades, ShrapnelByDistanceAndWhoseDeedItIs) {
    // Fragile people: any piece that lands kills.
    auto fragile = [](uint8_t i) {
        Characters[i].Health = Characters[i].Head = Characters[i].Torso = 1;
    };
    // The near man stands on the blast cell and the far one 26 cells west, which is class 100. He
    // takes nothing, and his Health stays 1.
    uint8_t near = Person(60, 60, 2), far = Person(34, 60);  // 26 cells west of the blast
    fragile(near);
    fragile(far);
    Ground(HandGrenade, 101, 60, 60);
    TickGrenades();
    EXPECT_TRUE(Characters[near].Dead) << "six pieces on the centre cell";
    EXPECT_FALSE(Characters[far].Dead);
    EXPECT_EQ(Characters[far].Health, 1);
    EXPECT_EQ(CharacterKills[2], 1) << "an unseen blast counts its kind's dead";
    EXPECT_EQ(OutstandingFines, 0);
    // A seen blast that kills a police officer on a civil base.
    uint8_t officer = Person(61, 60);
    Characters[officer].FirstName = "Police Officer";
    fragile(officer);
    Ground(HandGrenade, 201, 61, 61);
    TickGrenades();
    EXPECT_TRUE(Characters[officer].Dead);
    EXPECT_EQ(OutstandingFines, 50000);
    EXPECT_EQ(CriminalOffences[PoliceKillingOffence], 1);
    // The player's own death by his own grenade counts nothing.
    CharacterKills.Fill(0);
    // The grenade on the player's own cell kills him, yet no affiliation's count moves, his own
    // included.
    fragile(0);
    Characters[0].Affiliation = 1;
    Ground(HandGrenade, 201, 30, 30);
    TickGrenades();
    EXPECT_TRUE(Characters[0].Dead);
    for (int k = 1; k <= 9; k++) EXPECT_EQ(CharacterKills[k], 0) << k;
}

// On foot aboard his own ship, a locker grenade is used up even when nothing explodes. Once (70,
// 41) is made a cell of Kind 'D' and glyph 22, the blast goes off there, next to the crew member
// at (70, 40).
TEST_F(Grenades, ALockerGrenadeGoesOffAtTheOwnShipsConsoleOrNowhere) {
    PlayerOnFoot = true;
    Characters[0].ShipIndex = PlayerShipPlace;
    uint8_t crew = Person(70, 40);
    Characters[crew].ShipIndex = PlayerShipPlace;
    Characters[crew].Health = Characters[crew].Head = Characters[crew].Torso = 1;
    Locker.push_back(BackpackItemRecord{HandGrenade, 100, 1});
    TickGrenades();
    EXPECT_TRUE(Locker.empty()) << "spent";
    EXPECT_FALSE(Characters[crew].Dead) << "no console: no blast";
    WalkingMap[70][41].Kind = 'D';
    WalkingMap[70][41].Glyph = 22;
    Locker.push_back(BackpackItemRecord{HandGrenade, 100, 1});
    TickGrenades();
    EXPECT_TRUE(Characters[crew].Dead);
}

TEST_F(Grenades, AThrowFliesToTheTargetStopsBeforeAPersonAndIsLostInAChasm) {
    // Proficiency 3000 allows a single scatter step. The two draws of at least 20 leave the target
    // where it is, and a skill this high gains nothing from the throw.
    PlayerProficiencies[5] = 3000;
    // One scatter step; both of its draws leave the target where it is.
    auto throwAt = [](int x, int y, uint8_t fuse) {
        Characters[0].Equipment[RightHandSlot] = EquipRecord{HandGrenade, fuse};
        ASSERT_NE(SeedForDraws([] { return Random(100) >= 20 && Random(100) >= 20; }), 0u);
        EXPECT_TRUE(ThrowGrenade(static_cast<uint8_t>(x), static_cast<uint8_t>(y), false));
        EXPECT_EQ(Characters[0].Equipment[RightHandSlot].Item, NoItem);
    };
    throwAt(36, 30, 150);
    ASSERT_EQ(GroundObjects.size(), 1u);
    EXPECT_EQ(GroundObjects[0].X, 36);
    EXPECT_EQ(GroundObjects[0].Load, 150) << "an armed grenade keeps its fuse";
    EXPECT_EQ(PlayerProficiencies[5], 3000);
    // A person at (33, 30) stands on the line to (36, 30), so the grenade drops at 32, the cell
    // before him.
    Person(33, 30);
    throwAt(36, 30, 150);
    ASSERT_EQ(GroundObjects.size(), 2u);
    EXPECT_EQ(GroundObjects[1].X, 32) << "down before the person";
    // Glyph 247 at the target cell swallows the grenade: no ground object is added, but the throw
    // still costs time.
    WalkingMap[30][34].Glyph = 247;
    throwAt(30, 34, 150);
    EXPECT_EQ(GroundObjects.size(), 2u) << "lost";
    EXPECT_GT(TimeUsed, 0);
    TimeUsed = 0;
}

TEST_F(Grenades, ThrowingTrainsByDistanceAndScattersTheUnskilled) {
    // Skill 0, ten cells: a gain of 10 and nine scatter steps, each moving the
    // target at most one column and one row.
    Characters[0].Equipment[RightHandSlot] = EquipRecord{HandGrenade, 150};
    // A fixed seed gives a fixed flight. At skill 0, a throw of ten cells (from 30 to 40) gains
    // 10. Each of its nine scatter steps moves the target at most one cell per axis, so it lands
    // within 9 of the target.
    SeedRandom(7);
    ThrowGrenade(40, 30, false);
    EXPECT_EQ(PlayerProficiencies[5], 10);
    ASSERT_EQ(GroundObjects.size(), 1u);
    EXPECT_LE(std::abs(GroundObjects[0].X - 40), 9);
    EXPECT_LE(std::abs(GroundObjects[0].Y - 30), 9);
}

}  // namespace
