// Shots and missiles in flight: their steps, scatter, range and pace, what they
// pass and what they strike, homing, countermeasures, locks and the radar's reach.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "dialogue/messageline.h"
#include "onfoot/combat.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "space/flightstate.h"
#include "space/shotflight.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "space/weapons.h"
#include "spacefixture.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/spaceweapons.h"

namespace {

// Drives the shot and missile flight routines one frame at a time and checks where each projectile
// goes, when it ends, whom it passes or strikes and what follows, from gun scatter to homing,
// countermeasures, lock building and radar reach. The ShotFlight fixture resets the scene, seeds
// the random source with a fixed value so the counted outcomes repeat from run to run, and routes
// every sound into Heard as (effect, loudness) pairs. Its Shot and Missile helpers always rebuild
// slot 1 of the shot and missile tables, so each call replaces the projectile the previous call
// made. Tests set globals directly and then call one routine, such as MoveShots, ResolveShotHits,
// MoveMissiles, SteerMissiles, ResolveMissileHits, UpdateMissileLocks or DropTargetBeyondRadar.
std::vector<std::pair<int, int>> Heard;
// Installed as SoundTraceHook in SetUp, so every sound call appends a pair here and a test
// compares the sequence with exact effect and loudness values.
void Listen(uint8_t effect, uint8_t loudness) { Heard.emplace_back(effect, loudness); }

// Adds the six per-step offsets of each heading and compares the sum with the table, which is
// indexed by heading so that entry 0 is never read by the loop.
TEST(HeadingSteps, EachHeadingOverSixSteps) {
    // The total of steps p = 1..6: one axis always, the other on 0, 2, 3, 4 or 6 of them.
    const std::pair<int, int> totals[33] = {
        {0, 0},   {0, -6},  {2, -6},  {3, -6},  {4, -6},  {6, -6}, {6, -4}, {6, -3}, {6, -2}, {6, 0},  {6, 2},
        {6, 3},   {6, 4},   {6, 6},   {4, 6},   {3, 6},   {2, 6},  {0, 6},  {-2, 6}, {-3, 6}, {-4, 6}, {-6, 6},
        {-6, 4},  {-6, 3},  {-6, 2},  {-6, 0},  {-6, -2}, {-6, -3}, {-6, -4}, {-6, -6}, {-4, -6}, {-3, -6}, {-2, -6}};
    // Headings run 1 to 32 clockwise from straight up: heading 1 totals (0, -6), heading 9 totals
    // (6, 0), heading 17 totals (0, 6) and heading 25 totals (-6, 0).
    for (int h = 1; h <= 32; h++) {
        int x = 0, y = 0;
        for (int p = 1; p <= 6; p++) {
            int dx, dy;
            // The step index p selects whether this step moves the minor axis. For heading 2 the
            // total (2, -6) means x moves on only two of the six steps.
            ShotStepAlongHeading(static_cast<uint8_t>(h), static_cast<uint16_t>(p), dx, dy);
            x += dx;
            y += dy;
        }
        // Streaming the heading into the failure message shows which of the 32 headings broke.
        EXPECT_EQ(std::make_pair(x, y), totals[h]) << "heading " << h;
    }
    // Which steps take the second axis: heading 2 on every third, 4 on all but (p - 1) mod 3 = 0.
    int dx, dy;
    ShotStepAlongHeading(2, 3, dx, dy);
    EXPECT_EQ(dx, 1);
    ShotStepAlongHeading(2, 4, dx, dy);
    EXPECT_EQ(dx, 0);
    ShotStepAlongHeading(4, 4, dx, dy);
    EXPECT_EQ(dx, 0);
    ShotStepAlongHeading(4, 5, dx, dy);
    EXPECT_EQ(dx, 1);
    // Heading 0 lies outside 1..32 and yields no movement at all.
    ShotStepAlongHeading(0, 1, dx, dy);
    EXPECT_EQ(std::make_pair(dx, dy), std::make_pair(0, 0));
}

// Fixture that clears the global flight, targeting, mission and standing state that the tests
// below read or write, so one test's leftovers cannot change another's outcome.
class ShotFlight : public ::testing::Test {
protected:
    // ResetSpaceScene(20000, 20000) places the player there. Sound loudness and radar distances in
    // the tests are measured from that point.
    void SetUp() override {
        ResetSpaceScene(20000, 20000);
        Heard.clear();
        SoundTraceHook = Listen;
        SeedRandom(1919);
        MissileEcmTick = 0;
        TargetLocked = TargetPanelShowsTarget = false;
        TargetIsContainer = TargetIsPilot = false;
        SelectedMissile = 0;
        PlayerMissiles.Fill(0);
        RadarStaticShown = false;
        PlayerUnderFire = false;
        FactionStanding.Fill(0);
        CharacterKills.Fill(0);
        MessageTypedChars = 0;
        // Fighter slot 0 is the player. Shielding it puts it on the same footing as the computer
        // ships made by Ship.
        Shield(Fighters[0], 100, 100);
    }
    // Unhooks the sound trace and reseeds from the clock, so the fixed seed and the hook never
    // outlive the fixture.
    void TearDown() override {
        SoundTraceHook = nullptr;
        SeedRandomFromClock();
    }
    // Fills every side of shield and armour and the matching maximums. Tests then read one side
    // index to see which side took a blow.
    template <typename Ship>
    static void Shield(Ship& s, uint16_t shield, uint16_t armour) {
        s.Shield.Fill(shield);
        s.MaxShield = shield;
        s.Armour.Fill(armour);
        s.MaxArmour.Fill(armour);
    }
    // A computer fighter at peace with everyone, shielded so a blow shows.
    static uint16_t Ship(uint16_t x, uint16_t y, uint8_t faction = 4) {
        uint16_t s = AddFighter(x, y);
        Fighters[s].Faction = faction;
        Fighters[s].PeacefulTo.Fill(true);
        Shield(Fighters[s], 100, 100);
        return s;
    }
    // Always overwrites Shots[1], so a reference kept from an earlier call sees the new shot. Age
    // 1, gun type 1 and range 100 are the defaults the hit tests rely on for GunHitDamage[1].
    static ShotRecord& Shot(uint16_t x, uint16_t y, uint16_t owner, bool ownerIsFighter, uint8_t direction = 1) {
        ShotRecord& s = Shots[1];
        s = ShotRecord{};
        s.Active = true;
        s.Direction = direction;
        s.Age = 1;
        s.GunType = 1;
        s.Range = 100;
        s.Owner = owner;
        s.OwnerIsFighter = ownerIsFighter;
        s.OriginX = s.X = x;
        s.OriginY = s.Y = y;
        return s;
    }
    // Always overwrites Missiles[1] in the same way. Phase 1 and Lifetime 1 make it a freshly
    // launched missile, and the owner is marked as a fighter.
    static MissileRecord& Missile(uint16_t x, uint16_t y, uint8_t type, uint16_t owner, uint8_t direction = 1) {
        MissileRecord& m = Missiles[1];
        m = MissileRecord{};
        m.Active = true;
        m.Direction = direction;
        m.Type = type;
        m.Phase = 1;
        m.Lifetime = 1;
        m.Owner = owner;
        m.OwnerIsFighter = true;
        m.X = x;
        m.Y = y;
        return m;
    }
};

// Heading 9 moves one cell along +x each frame, so after 24 moves the shot sits 24 cells from its
// origin and its age has gone from 1 to 25.
TEST_F(ShotFlight, AShotFliesToItsRangeAndNoFurther) {
    ShotRecord& s = Shot(100, 100, 0, true, 9);
    s.Range = 24;
    // Marks the shot as already scattered, so no sideways cell spoils the exact position check.
    s.Straight = true;
    for (int i = 0; i < 24; i++) MoveShots();
    EXPECT_TRUE(s.Active);
    EXPECT_EQ(s.X, 124);
    EXPECT_EQ(s.Y, 100);
    EXPECT_EQ(s.Age, 25);
    // The 25th move finds the range used up and ends the shot instead of moving it.
    MoveShots();
    EXPECT_FALSE(s.Active);
}

// Replays each heading's steps by hand and compares them after every frame. When Straight first
// turns true the shot has taken its single one-cell sideways jog, and the expected track is moved
// by that jog from then on.
TEST_F(ShotFlight, AShotScattersOnceSidewaysAndOnlyAfterItsFifthCell) {
    for (uint8_t direction : {1, 9, 21, 26}) {
        ShotRecord& s = Shot(1000, 1000, 0, true, direction);
        s.Range = 250;
        int dx, dy;
        ShotStepAlongHeading(direction, 1, dx, dy);
        // The sideways axis is the one the heading moves least. Heading 1 never moves x, so the
        // jog is in x. Headings 9 and 26 move x on their first step, so the jog is in y. Heading
        // 21 moves y on every step, so its jog is in x whatever its first step gives.
        bool sidewaysX = dx == 0 || direction == 21;
        int expectedX = 1000, expectedY = 1000;
        bool scattered = false;
        for (int i = 0; i < 200 && s.Active; i++) {
            uint8_t age = s.Age;
            bool wasStraight = s.Straight;
            // The step is taken with the shot's age before the move, which is the step index
            // MoveShots itself uses.
            ShotStepAlongHeading(direction, age, dx, dy);
            expectedX += dx;
            expectedY += dy;
            MoveShots();
            if (s.Straight && !wasStraight) {
                EXPECT_GT(age, 5);
                int off = sidewaysX ? s.X - expectedX : s.Y - expectedY;
                EXPECT_EQ(std::abs(off), 1);
                (sidewaysX ? expectedX : expectedY) += off;
                scattered = true;
            }
            EXPECT_EQ(s.X, expectedX);
            EXPECT_EQ(s.Y, expectedY);
        }
        EXPECT_TRUE(scattered) << int(direction);
    }
}

// The three shots share slot 1. Each one is checked before the next call replaces it.
TEST_F(ShotFlight, ShotsEndAtTheWorldsEdgeAndOnABadDirection) {
    // At x 46000 a step along +x leaves the world, and the shot ends.
    ShotRecord& s = Shot(46000, 100, 0, true, 9);
    MoveShots();
    EXPECT_FALSE(s.Active);
    ShotRecord& t = Shot(1, 100, 0, true, 25);
    MoveShots();
    EXPECT_FALSE(t.Active);
    // Direction 33 is past the 32 headings, so the shot ends on its first move.
    ShotRecord& u = Shot(100, 100, 0, true, 33);
    MoveShots();
    EXPECT_FALSE(u.Active);
}

// For each of the six missile types this checks the launch pause, the four-frame dash and the
// type's cells-per-frame pace. Lifetime counts cells moved: 1 at launch, plus 4 for the dash and 3
// more gives 8.
TEST_F(ShotFlight, EachMissileTypesDashPaceAndLife) {
    for (uint8_t type = 1; type <= 6; type++) {
        SCOPED_TRACE(int(type));
        MissileRecord& m = Missile(1000, 1000, type, 0, 9);
        int frames = MissileFramesPerCell(type);
        MoveMissiles();
        EXPECT_EQ(m.X, 1000);  // a fresh missile waits one frame
        for (int i = 0; i < 4; i++) MoveMissiles();
        EXPECT_EQ(m.X, 1004);  // then dashes four cells in four frames
        for (int cell = 1; cell <= 3; cell++) {
            for (int i = 0; i < frames; i++) MoveMissiles();
            EXPECT_EQ(m.X, 1004 + cell);
        }
        EXPECT_EQ(m.Lifetime, 8);
        // At the end of its life it blows up, quietly far from the player.
        m.Lifetime = MissileLife(type);
        // Setting Phase to the frames per cell and Lifetime to the type's life makes the very next
        // move its last, so it explodes at once.
        m.Phase = static_cast<uint8_t>(frames);
        // Ten cells from the player at (20000, 20000) the blast is heard as effect 17 at loudness
        // 14.
        m.X = 20010;
        m.Y = 20000;
        Heard.clear();
        MoveMissiles();
        EXPECT_EQ(m.ExplosionStage, 1);
        EXPECT_EQ(Heard, (std::vector<std::pair<int, int>>{{17, 14}}));
        MissileRecord& far = Missile(1000, 1000, type, 0, 9);
        far.Lifetime = MissileLife(type);
        far.Phase = static_cast<uint8_t>(frames);
        Heard.clear();
        MoveMissiles();
        // Nineteen thousand cells away the same effect still plays, but at loudness 0.
        EXPECT_EQ(Heard, (std::vector<std::pair<int, int>>{{17, 0}}));
    }
    // Heading 17 moves +y from y 46000. Phase 3 lets the missile step on this frame, and the step
    // leaves the world and ends it.
    MissileRecord& edge = Missile(100, 46000, 2, 0, 17);
    edge.Phase = 3;
    MoveMissiles();
    EXPECT_FALSE(edge.Active);
}

// Each trial puts a fresh locked type 3 missile on a target whose countermeasure level is 0 to 3.
// With the tick at 75, one MoveMissiles call makes the check and resets the tick. Out of 400
// trials, about 100 per level are broken (about 100, 200 and 300), and level 0 breaks none.
TEST_F(ShotFlight, CountermeasuresTestOneMissileStepInSeventySix) {
    uint16_t target = Ship(1000, 900);
    int broken[4] = {};
    for (uint8_t level = 0; level <= 3; level++) {
        Fighters[target].EcmLevel = level;
        for (int trial = 0; trial < 400; trial++) {
            MissileRecord& m = Missile(1000, 1000, 3, 5);
            m.Locked = true;
            m.Target = target;
            m.TargetIsFighter = true;
            // The tick runs 0 to 75 and the check happens only on the call that finds 75, which is
            // one call in seventy-six.
            MissileEcmTick = 75;
            MoveMissiles();
            EXPECT_EQ(MissileEcmTick, 0);
            if (!m.Locked) broken[level]++;
        }
    }
    EXPECT_EQ(broken[0], 0);
    EXPECT_NEAR(broken[1], 100, 35);
    EXPECT_NEAR(broken[2], 200, 40);
    EXPECT_NEAR(broken[3], 300, 35);
    // Below 75 the tick only counts.
    MissileRecord& m = Missile(1000, 1000, 3, 5);
    m.Locked = true;
    m.Target = target;
    m.TargetIsFighter = true;
    MissileEcmTick = 10;
    MoveMissiles();
    EXPECT_EQ(MissileEcmTick, 11);
    EXPECT_TRUE(m.Locked);
}

// A missile locked on fighter 0 raises PlayerUnderFire while it flies.
TEST_F(ShotFlight, AMissileLockedOnThePlayerWarnsHim) {
    MissileRecord& m = Missile(1000, 1000, 3, 5);
    m.Locked = true;
    m.Target = 0;
    m.TargetIsFighter = true;
    MoveMissiles();
    EXPECT_TRUE(PlayerUnderFire);
}

// A target number past FighterCount has no ship behind it. Moving, steering and hit resolution
// each drop such a lock by themselves.
TEST_F(ShotFlight, ALockOnAShipOutsideItsTableIsLost) {
    for (int step = 0; step < 3; step++) {
        MissileRecord& m = Missile(1000, 1000, 3, 5);
        m.Locked = true;
        // FighterCount + 3 lies beyond the last fighter in use.
        m.Target = static_cast<uint16_t>(FighterCount + 3);
        m.TargetIsFighter = true;
        MissileEcmTick = 75;
        if (step == 0) MoveMissiles();
        if (step == 1) SteerMissiles();
        if (step == 2) ResolveMissileHits();
        EXPECT_FALSE(m.Locked) << step;
    }
}

// Who a shot passes and who it strikes.
TEST_F(ShotFlight, ShotsPassFriendsAndStrikeEnemies) {
    // One case per row. The victim sits on the shot's cell, and struck says whether the shot ends
    // there and takes GunHitDamage[1] off the victim's rear shield.
    struct Case {
        const char* what;
        bool computerFirer;
        bool hostile;       // the ship on the shot's cell is the firer's enemy
        bool turret;
        bool capitalVictim;
        bool struck;
    };
    const Case cases[] = {
        {"computer shot over a neutral fighter", true, false, false, false, false},
        {"computer shot over an enemy fighter", true, true, false, false, true},
        {"player's shot over a neutral fighter", false, false, false, false, true},
        {"player's turret shot over a neutral fighter", false, false, true, false, false},
        {"player's turret shot over a hostile fighter", false, true, true, false, true},
        {"computer shot over a neutral capital ship", true, false, false, true, false},
        {"computer shot over an enemy capital ship", true, true, false, true, true},
        {"player's shot over a neutral capital ship", false, false, false, true, true},
    };
    // Calling SetUp at the start of each case clears the previous case's ships, shot and globals.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Owner 0 marks the player's shot. A computer firer is a faction 1 ship far from the
        // victim.
        uint16_t firer = c.computerFirer ? Ship(19000, 19000, 1) : 0;
        uint16_t victim;
        uint16_t* shield;
        if (c.capitalVictim) {
            victim = AddCapital(21000, 21000);
            Capitals[victim].Faction = 4;
            Capitals[victim].PeacefulTo.Fill(true);
            Shield(Capitals[victim], 100, 100);
            // Hostility comes from no longer being peaceful to faction 1, with a negative attitude
            // as well.
            if (c.hostile) Capitals[victim].PeacefulTo[1] = false;
            if (c.hostile) Capitals[victim].Attitude = -50;
            shield = &Capitals[victim].Shield[3];
        } else {
            victim = Ship(21000, 21000);
            if (c.hostile) Fighters[victim].PeacefulTo[1] = false;
            if (c.hostile) Fighters[victim].Attitude = -50;
            shield = &Fighters[victim].Shield[3];
        }
        ShotRecord& s = Shot(21000, 21000, firer, true, 1);
        // Turret shots ignore objects. They pass neutrals even when the player fires them, yet
        // they still strike hostiles.
        s.IgnoresObjects = c.turret;
        ResolveShotHits();
        EXPECT_EQ(!s.Active, c.struck);
        // Flying up into a ship that flies up strikes its rear.
        EXPECT_EQ(*shield, c.struck ? 100 - GunHitDamage[1] : 100);
    }
}

// A shot never strikes the ship that fired it, whether that is a computer ship on its own cell or
// the player at (20000, 20000).
TEST_F(ShotFlight, AShotOnItsFirersCellFliesOn) {
    uint16_t firer = Ship(21000, 21000, 1);
    ShotRecord& s = Shot(21000, 21000, firer, true, 1);
    ResolveShotHits();
    EXPECT_TRUE(s.Active);
    EXPECT_EQ(Fighters[firer].Shield[3], 100);
    ShotRecord& p = Shot(20000, 20000, 0, true, 1);
    ResolveShotHits();
    EXPECT_TRUE(p.Active);
}

// Whether the victim turns on its firer is decided by chance on each hit, so the loops fire up to
// a few hundred shots. The 60000 shield keeps the victim alive through all of them.
TEST_F(ShotFlight, AFighterShotByAnotherMayTurnOnIt) {
    uint16_t firer = Ship(19000, 19000, 1);
    uint16_t victim = Ship(21000, 21000);
    Shield(Fighters[victim], 60000, 100);
    Fighters[victim].PeacefulTo[1] = false;
    Fighters[victim].Order = FreeFlightOrder;
    int shots = 0;
    // The loop stops as soon as the standing order changes. The victim then expects order 3 aimed
    // at the firer.
    while (Fighters[victim].Order == 1 && shots < 500) {
        Shot(21000, 21000, firer, true, 1);
        ResolveShotHits();
        shots++;
    }
    EXPECT_EQ(Fighters[victim].Order, 3);
    EXPECT_EQ(Fighters[victim].Target, firer);
    EXPECT_TRUE(Fighters[victim].TargetIsFighter);
    // On another standing order it answers with a tactical one; landing, never.
    Fighters[victim].Order = MoveToOrder;
    for (int i = 0; i < 500 && Fighters[victim].TacticalOrder == 0; i++) {
        Shot(21000, 21000, firer, true, 1);
        ResolveShotHits();
    }
    EXPECT_EQ(Fighters[victim].TacticalOrder, 3);
    EXPECT_EQ(Fighters[victim].TacticalTarget, firer);
    Fighters[victim].TacticalOrder = NoTacticalOrder;
    // While landing, 300 more hits never give it a tactical order.
    Fighters[victim].Landing = true;
    for (int i = 0; i < 300; i++) {
        Shot(21000, 21000, firer, true, 1);
        ResolveShotHits();
    }
    EXPECT_EQ(Fighters[victim].TacticalOrder, 0);
}

// Mission slots 1 and 2 are kind 10, and slot 2 is already completed. Each container names its
// slot through MissionSlot, which decides which mission a destroyed container affects.
TEST_F(ShotFlight, ContainersAndPilotsStopOnlyThePlayersAimedShots) {
    PlayerMissions.Fill({});
    PlayerMissions[1].Kind = 10;
    PlayerMissions[2].Kind = 10;
    PlayerMissions[2].Completed = true;
    for (int i = 1; i <= 2; i++) {
        CargoContainers[i] = CargoContainerRecord{};
        CargoContainers[i].Active = true;
        // Containers 1 and 2 sit at x 22001 and 22002, one cell apart, so each shot below picks
        // out exactly one of them.
        CargoContainers[i].MissionSlot = static_cast<uint8_t>(i);
        CargoContainers[i].X = static_cast<uint16_t>(22000 + i);
        CargoContainers[i].Y = 22000;
    }
    // A turret's shot and a computer ship's shot fly past.
    ShotRecord& turret = Shot(22001, 22000, 0, true);
    turret.IgnoresObjects = true;
    ResolveShotHits();
    EXPECT_TRUE(turret.Active);
    ShotRecord& computer = Shot(22001, 22000, Ship(100, 100), true);
    ResolveShotHits();
    EXPECT_TRUE(computer.Active);
    EXPECT_FALSE(CargoContainers[1].Gone);
    // The player's shot destroys the container and fails a running mission, not a finished one.
    ShotRecord& s = Shot(22001, 22000, 0, true);
    ResolveShotHits();
    EXPECT_FALSE(s.Active);
    EXPECT_TRUE(CargoContainers[1].Gone);
    EXPECT_TRUE(PlayerMissions[1].Failed);
    Shot(22002, 22000, 0, true);
    ResolveShotHits();
    EXPECT_TRUE(CargoContainers[2].Gone);
    EXPECT_FALSE(PlayerMissions[2].Failed);
    EXPECT_TRUE(PlayerMissions[2].Completed);

    // Pilots: a kill of his faction, and bounties dead or alive.
    PlayerMissions[3].Kind = 57;
    // Pilots 1 and 2 are tied to mission slots 3 (kind 57) and 4 (kind 58). Pilot 3 has no
    // mission.
    PlayerMissions[4].Kind = 58;
    for (int i = 1; i <= 3; i++) {
        EjectedPilots[i] = EjectedPilotRecord{};
        EjectedPilots[i].Active = true;
        EjectedPilots[i].Faction = 1;
        // All three pilots are faction 1, so each of the player's kills counts against that
        // faction.
        EjectedPilots[i].MissionSlot = static_cast<uint8_t>(i == 3 ? 0 : i + 2);
        EjectedPilots[i].X = static_cast<uint16_t>(23000 + i);
        EjectedPilots[i].Y = 23000;
    }
    for (int i = 1; i <= 3; i++) {
        Shot(static_cast<uint16_t>(23000 + i), 23000, 0, true);
        ResolveShotHits();
        EXPECT_TRUE(EjectedPilots[i].Gone);
    }
    EXPECT_TRUE(PlayerMissions[3].Completed);
    EXPECT_TRUE(PlayerMissions[4].Failed);
    // Three kills give CharacterKills[1] 3, and the faction standing drops from 0 to -15.
    EXPECT_EQ(CharacterKills[1], 3);
    EXPECT_EQ(FactionStanding[1], -15);
    // Empties the mission table again, since SetUp does not reset it.
    PlayerMissions.Fill({});
}

// An asteroid with one more strength point than a gun hit survives the first shot with strength 1
// and is destroyed by the second, which starts its explosion at stage 1.
TEST_F(ShotFlight, EveryShotWearsDownTheAsteroidsOfTheSwarm) {
    Asteroids[1] = AsteroidRecord{};
    Asteroids[1].Active = true;
    Asteroids[1].Strength = static_cast<uint8_t>(GunHitDamage[1] + 1);
    Asteroids[1].X = 22000;
    Asteroids[1].Y = 22000;
    ShotRecord& outside = Shot(22000, 22000, 0, true);
    ResolveShotHits();
    EXPECT_TRUE(outside.Active);  // not while the player is outside the swarm
    CurrentAsteroidSwarm = 1;
    ShotRecord& s = Shot(22000, 22000, Ship(100, 100), true);
    // Inside the swarm even a computer ship's turret shot is stopped and wears the asteroid down.
    s.IgnoresObjects = true;
    ResolveShotHits();
    EXPECT_FALSE(s.Active);
    EXPECT_EQ(Asteroids[1].Strength, 1);
    Shot(22000, 22000, 0, true);
    ResolveShotHits();
    EXPECT_FALSE(Asteroids[1].Active);
    EXPECT_EQ(Asteroids[1].ExplosionStage, 1);
    // Clears the asteroid slot so no other test finds it.
    Asteroids[1] = AsteroidRecord{};
}

// Who a missile passes and who it strikes, and how.
TEST_F(ShotFlight, MissilesStrikeTheirTargetsAndTheEnemiesOfTheirFirers) {
    // The enemy and the neutral sit 100 cells apart on y 22000, and the firer is at (19000,
    // 19000). A missile's x decides which ship's cell it is on.
    uint16_t enemy = Ship(22000, 22000);
    uint16_t neutral = Ship(22100, 22000);
    uint16_t firer = Ship(19000, 19000, 1);
    Fighters[enemy].PeacefulTo[1] = false;
    // Places a missile in slot 1, clears the sound log and resolves hits once. The reference it
    // returns is replaced by the next call.
    auto fire = [&](uint16_t x, uint8_t type, uint16_t owner, bool locked, uint16_t target) -> MissileRecord& {
        MissileRecord& m = Missile(x, 22000, type, owner);
        m.Locked = locked;
        m.Target = target;
        m.TargetIsFighter = true;
        Heard.clear();
        ResolveMissileHits();
        return m;
    };
    // A computer ship's missile passes a ship that is not its firer's enemy.
    EXPECT_EQ(fire(22100, 2, firer, false, 0).ExplosionStage, 0);
    // A locked missile passes every ship but its target.
    EXPECT_EQ(fire(22100, 3, 0, true, enemy).ExplosionStage, 0);
    // The computer ship's missile on an enemy.
    MissileRecord& hit = fire(22000, 2, firer, false, 0);
    // A hit sets ExplosionStage to 100, where a missile that dies at the end of its life starts at
    // 1.
    EXPECT_EQ(hit.ExplosionStage, 100);
    EXPECT_LT(Fighters[enemy].Shield[3], 100);
    // The blast is 2000 cells or more from the player and is heard at loudness 0.
    EXPECT_EQ(Heard.back(), std::make_pair(17, 0));
    // The player's missile strikes any ship and turns it hostile.
    Fighters[neutral].Attitude = 30;
    fire(22100, 2, 0, false, 0);
    // The player's hit drives the neutral's attitude from 30 to -20 or below.
    EXPECT_LE(Fighters[neutral].Attitude, -20);
    EXPECT_LT(Fighters[neutral].Shield[3], 100);
    // A missile on its firer's own cell flies on.
    EXPECT_EQ(fire(19000, 2, firer, false, 0).ExplosionStage, 0);
    // Missiles strike nothing but ships.
    CargoContainers[1] = CargoContainerRecord{};
    CargoContainers[1].Active = true;
    CargoContainers[1].X = 22500;
    CargoContainers[1].Y = 22000;
    // A missile over a container flies on and leaves the container in place.
    EXPECT_EQ(fire(22500, 2, 0, false, 0).ExplosionStage, 0);
    EXPECT_FALSE(CargoContainers[1].Gone);
    CargoContainers[1] = CargoContainerRecord{};
    // A capital ship, struck by the player's missile, is loud near him.
    uint16_t capital = AddCapital(20020, 20000);
    Shield(Capitals[capital], 100, 100);
    MissileRecord& m = Missile(20020, 20000, 3, 0);
    m.Locked = true;
    m.Target = capital;
    m.TargetIsFighter = false;
    Heard.clear();
    ResolveMissileHits();
    EXPECT_EQ(m.ExplosionStage, 100);
    EXPECT_LT(Capitals[capital].Shield[3], 100);
    // Twenty cells from the player the blast is heard at loudness 30.
    EXPECT_EQ(Heard.back(), std::make_pair(17, 30));
}

// Ship and torpedo both head up. Because the ship runs faster, it overtakes the torpedo and takes
// it on its front shield, index 1, while the rear, index 3, stays full.
TEST_F(ShotFlight, AFastShipRunningIntoATorpedoFromBehindTakesItOnTheFrontForNobody) {
    uint16_t ship = Ship(22000, 22000, 1);
    Shield(Fighters[ship], 1000, 1000);
    Fighters[ship].Heading = Fighters[ship].Course = 1;
    Fighters[ship].Speed = 80;  // five frames a cell, below the torpedo's seven
    MissileRecord& m = Missile(22000, 22000, 1, 0, 1);
    ResolveMissileHits();
    EXPECT_EQ(m.ExplosionStage, 100);
    // The hit still turns the ship hostile, yet TargetPanelShowsTarget stays false, so the
    // player's panel does not count it.
    EXPECT_LT(Fighters[ship].Shield[1], 1000);
    EXPECT_EQ(Fighters[ship].Shield[3], 1000);
    EXPECT_LE(Fighters[ship].Attitude, -20);  // the player's torpedo all the same
    EXPECT_FALSE(TargetPanelShowsTarget);             // but it was nobody's hit
    // A slow ship is struck where the torpedo meets it, by the player.
    uint16_t slow = Ship(22100, 22000, 1);
    Shield(Fighters[slow], 1000, 1000);
    // At speed 60 the ship is slower than the torpedo and is struck from behind, and this time the
    // hit counts for the player.
    Fighters[slow].Speed = 60;
    Missile(22100, 22000, 1, 0, 1);
    ResolveMissileHits();
    EXPECT_LT(Fighters[slow].Shield[3], 1000);
    EXPECT_TRUE(TargetPanelShowsTarget);
}

// The struck rear side has no shield and 600 of 60000 armour left. The type 6 torpedo cuts
// DisabledTimer from 800 to 300 and plays effect 35.
TEST_F(ShotFlight, AnEmpTorpedoDrainsAShipWithNothingLeftOnTheSide) {
    uint16_t ship = Ship(22000, 22000);
    Fighters[ship].Shield[3] = 0;
    Fighters[ship].Armour[3] = 0;
    Fighters[ship].MaxArmour.Fill(60000);
    Fighters[ship].Armour[3] = 600;  // 1 % of its armour left
    Fighters[ship].DisabledTimer = 800;
    Missile(22000, 22000, 6, 0);
    ResolveMissileHits();
    // 300 is the value the timer takes here, below the 800 it had before.
    EXPECT_EQ(Fighters[ship].DisabledTimer, 300);
    EXPECT_EQ(Heard.back().first, 35);
}

// Type 4 turns one heading step every fourth SteerMissiles call, and SteerCounter goes back to 0
// after each turn.
TEST_F(ShotFlight, LockedMissilesTurnTowardTheirTargetAtTheirTypesPace) {
    uint16_t right = Ship(1100, 1000);
    MissileRecord& m = Missile(1000, 1000, 4, 0, 1);
    m.Locked = true;
    m.Target = right;
    m.TargetIsFighter = true;
    for (int i = 0; i < 3; i++) SteerMissiles();
    EXPECT_EQ(m.Direction, 1);
    SteerMissiles();
    // From heading 1 (up) a target due east is reached sooner clockwise, so the heading goes to 2.
    EXPECT_EQ(m.Direction, 2);  // clockwise, the shorter way to the right
    EXPECT_EQ(m.SteerCounter, 0);
    uint16_t left = Ship(900, 1000);
    m.Target = left;
    m.Direction = 1;
    for (int i = 0; i < 4; i++) SteerMissiles();
    // A target due west turns the missile counterclockwise, and heading 1 wraps to 32.
    EXPECT_EQ(m.Direction, 32);
    // Once the target is inactive, the next steer drops the lock.
    Fighters[left].Active = false;
    SteerMissiles();
    EXPECT_FALSE(m.Locked);
    MissileRecord& dumb = Missile(1000, 1000, 2, 0, 1);
    dumb.Locked = true;
    dumb.Target = right;
    dumb.TargetIsFighter = true;
    // A type 2 missile keeps its heading through ten steer calls even while locked.
    for (int i = 0; i < 10; i++) SteerMissiles();
    EXPECT_EQ(dumb.Direction, 1);
}

// The hunter faces +x with the target 50 cells ahead. With the damaged component the lock
// completes on the 226th call: progress reads 225 after 225 calls, and completing the lock resets
// it to 0.
TEST_F(ShotFlight, AnAttackerBuildsItsLockInItsArcWithinEightyCells) {
    uint16_t target = Ship(5050, 5000);
    uint16_t hunter = Ship(5000, 5000, 1);
    FighterRecord& h = Fighters[hunter];
    h.Heading = 9;
    h.Order = AttackOrder;
    h.Target = target;
    h.TargetIsFighter = true;
    h.MissileType = 3;
    h.MissileCount = 2;
    h.ComponentDamage[7] = 10;  // 50 frames longer
    for (int i = 0; i < 225; i++) UpdateMissileLocks();
    EXPECT_FALSE(h.MissileLocked);
    EXPECT_EQ(h.LockProgress, 225);
    UpdateMissileLocks();
    EXPECT_TRUE(h.MissileLocked);
    EXPECT_EQ(h.LockProgress, 0);
    // A complete lock holds below 80 cells and goes at 80.
    Fighters[target].X = 5079;
    // At 79 cells the complete lock holds, and at 80 it is lost.
    UpdateMissileLocks();
    EXPECT_TRUE(h.MissileLocked);
    Fighters[target].X = 5080;
    UpdateMissileLocks();
    EXPECT_FALSE(h.MissileLocked);
    // Building one resets outside the arc and at 80 cells.
    UpdateMissileLocks();
    EXPECT_EQ(h.LockProgress, 0);
    Fighters[target].X = 5050;
    UpdateMissileLocks();
    EXPECT_EQ(h.LockProgress, 1);
    // Moving the target 30 cells off the hunter's line takes it out of the arc, and the progress
    // built so far returns to 0.
    Fighters[target].Y = 5030;
    UpdateMissileLocks();
    EXPECT_EQ(h.LockProgress, 0);
    // A complete lock goes once the ship has no attack to lock on.
    h.MissileLocked = true;
    h.Order = FreeFlightOrder;
    UpdateMissileLocks();
    EXPECT_FALSE(h.MissileLocked);
    // No locking missile, no lock.
    h.Order = AttackOrder;
    Fighters[target].Y = 5000;
    // Type 2 cannot lock, so progress stays at 0 even under an attack order.
    h.MissileType = 2;
    UpdateMissileLocks();
    EXPECT_EQ(h.LockProgress, 0);
}

// The capital ship's only locking type is in launcher slot 2. A complete lock within 101 calls
// shows it locks at that launcher's pace.
TEST_F(ShotFlight, ACapitalShipLockingThroughItsSecondLauncherTakesThatLaunchersTime) {
    uint16_t target = Ship(5050, 5000);
    uint16_t c = AddCapital(5000, 5000);
    CapitalRecord& s = Capitals[c];
    s.Heading = 9;
    s.TacticalOrder = BreakOffOrder;
    s.TacticalTarget = target;
    s.TacticalTargetIsFighter = true;
    s.MissileType[1] = 2;
    s.MissileType[2] = 4;
    s.MissileCount = 1;
    // The capital ship locks through its break-off tactical target, since it has no attack order
    // here.
    for (int i = 0; i < 101; i++) UpdateMissileLocks();
    EXPECT_TRUE(s.MissileLocked);
}

// The player needs TargetLocked, a ship target, no radar static, and the selected missile both
// carried and matched by the fitted launcher. Each missing condition keeps progress from
// advancing.
TEST_F(ShotFlight, ThePlayersLockNeedsAHeldShipTargetAMissileAndItsLauncher) {
    uint16_t target = Ship(20000, 19950);  // 50 cells ahead of the player's nose
    FighterRecord& p = Fighters[0];
    p.Target = target;
    p.TargetIsFighter = true;
    p.MissileType = 2;  // a missile launcher
    // Slot 3 is the missile the type 2 launcher can fire.
    SelectedMissile = 3;
    PlayerMissiles[3] = 1;
    UpdateMissileLocks();
    EXPECT_EQ(p.LockProgress, 0);  // no target lock held
    TargetLocked = true;
    UpdateMissileLocks();
    EXPECT_EQ(p.LockProgress, 1);
    RadarStaticShown = true;
    UpdateMissileLocks();
    EXPECT_EQ(p.LockProgress, 1);
    RadarStaticShown = false;
    // A torpedo needs the torpedo launcher.
    SelectedMissile = 1;
    PlayerMissiles[1] = 1;
    // Torpedo slot 1 is selected while a missile launcher is fitted, so progress stays at 1.
    UpdateMissileLocks();
    EXPECT_EQ(p.LockProgress, 1);
    SelectedMissile = 3;
    // A target that names a container (whose number is also a ship's slot) gives no lock.
    TargetIsContainer = true;
    // A container target holds progress where it is, without resetting it, and drops a complete
    // lock.
    p.LockProgress = 5;
    UpdateMissileLocks();
    EXPECT_EQ(p.LockProgress, 5);
    p.MissileLocked = true;
    UpdateMissileLocks();
    EXPECT_FALSE(p.MissileLocked);
    TargetIsContainer = false;
    // From progress 5, at most 180 calls complete the lock once the target is a ship again.
    for (int i = 0; i < 180; i++) UpdateMissileLocks();
    EXPECT_TRUE(p.MissileLocked);
}

// With RadarRange 300 a ship exactly 300 cells from the player stays targeted. At 301 the target
// becomes NoShip, and the missile lock, the panel and the target lock all clear.
TEST_F(ShotFlight, TheTargetIsDroppedBeyondTheRadarsReach) {
    RadarRange = 300;
    uint16_t s = Ship(20300, 20000);
    FighterRecord& p = Fighters[0];
    p.Target = s;
    p.TargetIsFighter = true;
    p.MissileLocked = true;
    TargetPanelShowsTarget = TargetLocked = true;
    DropTargetBeyondRadar();
    EXPECT_EQ(p.Target, s);
    Fighters[s].X = 20301;
    DropTargetBeyondRadar();
    EXPECT_EQ(p.Target, NoShip);
    EXPECT_FALSE(p.MissileLocked);
    EXPECT_FALSE(TargetPanelShowsTarget);
    EXPECT_FALSE(TargetLocked);
    // A container gone from space is out of reach at once.
    p.Target = 3;
    TargetIsContainer = true;
    CargoContainers[3] = CargoContainerRecord{};
    CargoContainers[3].Active = true;
    CargoContainers[3].X = 20100;
    CargoContainers[3].Y = 20000;
    DropTargetBeyondRadar();
    EXPECT_EQ(p.Target, 3);
    // A container that is no longer active is dropped even though it is only 100 cells away.
    CargoContainers[3].Active = false;
    DropTargetBeyondRadar();
    EXPECT_EQ(p.Target, NoShip);
    TargetIsContainer = false;
}

}  // namespace
