// The player's guns and launchers: readiness, range, energy, the shot or
// missile put one cell ahead, locks, stocks and the full missile table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/input.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/playerfire.h"
#include "spacefixture.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/spaceweapons.h"

namespace {

// Every (effect, loudness) pair the fire code plays lands here in order; SetUp empties it, and the
// tests compare the whole vector, so one extra or missing sound fails them.
std::vector<std::pair<int, int>> Sounds;
void HearSound(uint8_t effect, uint8_t loudness) { Sounds.emplace_back(effect, loudness); }

// TEST_F runs SetUp once per test, so the table-driven tests call SetUp again at the top of each
// case to drop the previous case's shots, missiles, charges and sounds.
class PlayerFire : public ::testing::Test {
protected:
    void SetUp() override {
        // Every expected position below is an offset from 20000, 20000, where the player starts.
        ResetSpaceScene(20000, 20000);
        InitSpaceWeaponTables();
        // A fixed seed makes any random draw in the fire code repeat from run to run.
        SeedRandom(9);
        Sounds.clear();
        // Installing the hook is what routes each played sound into Sounds.
        SoundTraceHook = HearSound;
        FighterRecord& p = Fighters[0];
        p.GunType[1] = GunLas;  // refire 15, range 24, cost 200
        p.GunCharge[1] = 100;
        // Only selected slots fire, and slot 3 of seat 1 is the one the fighter tests rely on.
        SeatGunSelected[1][3] = true;
        p.MissileType = 2;  // the missile launcher
        // A reload of 250 lets the launcher fire: a launch drops it to 0, and a refused launch
        // leaves it at 250, as the missile tests check.
        p.LauncherReload = 250;
    }
    // Dropping the hook keeps HearSound from being called once the fixture is gone.
    void TearDown() override { SoundTraceHook = nullptr; }

    // One FirePlayerWeapons pass per call; since that pass clears both commands, each call acts as
    // one press.
    static void Fire(bool guns, bool missile) {
        FlightCommands[CmdFireGuns] = guns;
        FlightCommands[CmdFireMissile] = missile;
        FirePlayerWeapons();
    }
};

}  // namespace

// The charge needed is the refire delay, shortened by the cooler, plus a third of the damage:
// plasma with no cooler needs 37 + 99/3 = 70, so 70 fires and 69 does not. Gun type 0 never fires,
// even at 200.
TEST_F(PlayerFire, AGunFiresWhenItsChargeReachesTheCooledDelayPlusAThirdOfItsDamage) {
    struct Case { uint8_t gun, cooler, damage, charge; bool fires; } cases[] = {
        {GunLas, 0, 0, 15, true}, {GunLas, 0, 0, 14, false},
        {GunLas, 1, 0, 12, true}, {GunLas, 1, 0, 11, false},   // 15 / 5 x 4
        {GunLas, 2, 30, 20, true}, {GunLas, 2, 30, 19, false}, // 15 / 10 x 7 + 10
        {GunLas, 3, 0, 9, true}, {GunLas, 3, 0, 8, false},     // 15 / 5 x 3
        {GunPla, 0, 99, 70, true}, {GunPla, 0, 99, 69, false},  // 37 + 33
        {0, 0, 0, 200, false},
    };
    for (const Case& k : cases) {
        SetUp();
        FighterRecord& p = Fighters[0];
        p.GunType[1] = k.gun;
        p.GunCooler[1] = k.cooler;
        p.GunDamage[1] = k.damage;
        p.GunCharge[1] = k.charge;
        Fire(true, false);
        std::string name = std::to_string(k.gun) + "/" + std::to_string(k.cooler) + "/" + std::to_string(k.damage) + "/" +
                           std::to_string(k.charge);
        EXPECT_EQ(k.fires ? 1 : 0, ActiveShots()) << name;
        // A gun that fires has its charge emptied to 0; a gun that stays silent keeps its charge
        // untouched.
        EXPECT_EQ(k.fires ? 0 : k.charge, p.GunCharge[1]) << name;
    }
}

// The 32 headings round to the eight neighbouring cells: heading 4 puts the shot at (+1, -1), 11
// still at (+1, 0), and 12 already at (+1, +1). Boost levels 0 to 3 give ranges 24, 31, 38 and 48.
TEST_F(PlayerFire, TheShotStartsOneCellAheadWithTheRangeOfItsBooster) {
    struct Case { uint8_t heading; int dx, dy; uint8_t boost, range; } cases[] = {
        {1, 0, -1, 0, 24}, {3, 0, -1, 1, 31}, {4, 1, -1, 2, 38}, {7, 1, 0, 3, 48}, {11, 1, 0, 0, 24},
        {12, 1, 1, 0, 24}, {15, 0, 1, 0, 24}, {19, 0, 1, 0, 24}, {20, -1, 1, 0, 24}, {23, -1, 0, 0, 24},
        {27, -1, 0, 0, 24}, {28, -1, -1, 0, 24}, {30, -1, -1, 0, 24}, {31, 0, -1, 0, 24},
    };
    for (const Case& k : cases) {
        SetUp();
        Fighters[0].Heading = k.heading;
        Fighters[0].GunBoost[1] = k.boost;
        Fire(true, false);
        // Shot slots count from 1, so the first shot fired lands in Shots[1].
        const ShotRecord& s = Shots[1];
        ASSERT_TRUE(s.Active) << int(k.heading);
        EXPECT_EQ(k.heading, s.Direction);
        EXPECT_EQ(20000 + k.dx, s.X) << int(k.heading);
        EXPECT_EQ(20000 + k.dy, s.Y) << int(k.heading);
        // The origin is the starting cell, one ahead of the fighter, not the fighter's own cell.
        EXPECT_EQ(s.X, s.OriginX);
        EXPECT_EQ(s.Y, s.OriginY);
        EXPECT_EQ(k.range, s.Range) << int(k.heading);
        EXPECT_EQ(GunLas, s.GunType);
        EXPECT_EQ(1, s.Age);
        // Owner 0 together with OwnerIsFighter marks the player's fighter as the shooter.
        EXPECT_EQ(0, s.Owner);
        EXPECT_TRUE(s.OwnerIsFighter);
        EXPECT_FALSE(s.Straight);
        EXPECT_FALSE(s.IgnoresObjects);
        // The sound effect is the gun type plus one, played at loudness 100.
        EXPECT_EQ((std::vector<std::pair<int, int>>{{GunLas + 1, 100}}), Sounds);
    }
}

// A laser costs 200: a store of 200 pays and ends at 0, while 199 refuses. Plasma costs more than
// the store holds, so it fires only from a full store of 1000, leaving it at -400. In every case
// the charge is spent, whether or not a shot flies.
TEST_F(PlayerFire, ShotsDrawOnTheirSeatsStoreAndAFullStorePaysForAnyGun) {
    struct Case {
        uint8_t seat, gun;
        bool capacitor;
        double pilot, turret;
        bool fires;
        double pilotAfter, turretAfter;
    } cases[] = {
        {1, GunLas, false, 200, 1000, true, 0, 1000},
        {1, GunLas, false, 199, 1000, false, 199, 1000},  // short: the charge is spent all the same
        {1, GunPla, false, 1000, 1000, true, -400, 1000}, // dearer than the store: fires from a full one
        {1, GunPla, false, 999, 1000, false, 999, 1000},
        {2, GunLas, false, 500, 0, true, 300, 0},         // a turret without capacitor: the pilot's store
        {2, GunLas, true, 500, 250, true, 500, 50},       // with one: its own
        {2, GunLas, true, 500, 100, false, 500, 100},
    };
    for (const Case& k : cases) {
        SetUp();
        FighterRecord& p = Fighters[0];
        PlayerSeat = k.seat;
        p.GunType[k.seat] = k.gun;
        p.GunCharge[k.seat] = 100;
        SeatGunSelected[k.seat][3] = true;
        // The capacitor decides which store seat 2 draws on: without one it spends the pilot's
        // store (500 to 300), with one its own (250 to 50).
        TurretCapacitor[2] = k.capacitor;
        EnergyStore[1] = k.pilot;
        EnergyStore[2] = k.turret;
        Fire(true, false);
        std::string name = std::to_string(k.seat) + "/" + std::to_string(k.gun) + "/" + std::to_string(k.pilot);
        EXPECT_EQ(k.fires ? 1 : 0, ActiveShots()) << name;
        // This holds for every case, including the refused ones.
        EXPECT_EQ(0, p.GunCharge[k.seat]) << name;
        EXPECT_DOUBLE_EQ(k.pilotAfter, EnergyStore[1]) << name;
        EXPECT_DOUBLE_EQ(k.turretAfter, EnergyStore[2]) << name;
    }
}

// Seat 2 fires only its own mount's selected slots and never launches missiles.
TEST_F(PlayerFire, TheTurretFiresAlongItsFacingAndOnlyTheSelectedGunOfTheSeat) {
    FighterRecord& p = Fighters[0];
    p.GunType[2] = GunMas;
    p.GunCharge[2] = 100;
    p.Heading = 9;
    // From heading 9, facing 17 sends the shot along direction 25, which lands at x 19999 like
    // headings 23 to 27 above.
    p.TurretFacing = 17;  // facing the rear
    PlayerSeat = 2;
    // Slot 3 of seat 2 is not yet selected, so this first pass fires nothing.
    Fire(true, true);
    ASSERT_EQ(0, ActiveShots());  // the turret's gun is not selected
    EXPECT_EQ(0, ActiveMissiles());  // and missiles fly only from the pilot's seat
    SeatGunSelected[2][3] = true;
    Fire(true, false);
    ASSERT_EQ(1, ActiveShots());
    EXPECT_EQ(25, Shots[1].Direction);
    EXPECT_EQ(19999, Shots[1].X);
    EXPECT_EQ(GunMas, Shots[1].GunType);
    EXPECT_EQ(100, p.GunCharge[1]);  // the pilot's gun stays charged
}

// A gun with no charge and a launcher at reload 0 both stay idle, yet both command flags still
// come back false.
TEST_F(PlayerFire, TheFireCommandsAreConsumedEvenWhenNothingFires) {
    Fighters[0].GunCharge[1] = 0;
    Fighters[0].LauncherReload = 0;
    SelectedMissile = MissileHeat;
    PlayerMissiles[MissileHeat] = 3;
    Fire(true, true);
    EXPECT_FALSE(FlightCommands[CmdFireGuns]);
    EXPECT_FALSE(FlightCommands[CmdFireMissile]);
    EXPECT_EQ(0, ActiveShots());
    EXPECT_EQ(0, ActiveMissiles());
    // The stock is untouched because no launch took place.
    EXPECT_EQ(3, PlayerMissiles[MissileHeat]);
}

// Torpedoes and the Empt type launch only from launcher 1, Disa only from launcher 2. A missile
// comes out locked only if its kind locks, the player holds a lock, and the target lies ahead, so
// a heat missile aimed aside or without a lock flies unlocked.
TEST_F(PlayerFire, EachMissileTypeLaunchesFromItsLauncherAndLocksByItsKind) {
    // The target lies straight ahead (in the arc) or off to the side.
    const uint16_t ahead = 1, aside = 2;
    struct Case {
        uint8_t type, launcher;
        uint16_t target;
        bool locked, launches, lockedMissile;
    } cases[] = {
        {MissileTorp, 1, ahead, true, true, true},   {MissileTorp, 2, ahead, true, false, false},
        {MissileDumb, 2, ahead, true, true, false},  // dumb-fire never locks
        {MissileHeat, 2, ahead, true, true, true},   {MissileHeat, 2, aside, true, true, false},
        {MissileHeat, 2, ahead, false, true, false}, {MissileForf, 2, ahead, true, true, true},
        {MissileDisa, 2, ahead, true, true, true},   {MissileEmpt, 1, ahead, true, true, true},
        {MissileEmpt, 2, ahead, true, false, false}, {MissileDisa, 1, ahead, true, false, false},
    };
    for (const Case& k : cases) {
        SetUp();
        // AddFighter hands out indices 1 and 2 in order: one fighter 20 cells straight ahead on
        // the y axis, one 20 cells off to the side.
        ASSERT_EQ(ahead, AddFighter(20000, 19980));
        ASSERT_EQ(aside, AddFighter(20020, 20000));
        FighterRecord& p = Fighters[0];
        p.MissileType = k.launcher;
        p.Target = k.target;
        p.TargetIsFighter = true;
        p.MissileLocked = k.locked;
        SelectedMissile = k.type;
        PlayerMissiles[k.type] = 2;
        LauncherArmed[1] = true;
        Fire(false, true);
        std::string name = std::to_string(k.type) + " from " + std::to_string(k.launcher) + " at " +
                           std::to_string(k.target) + (k.locked ? " locked" : "");
        ASSERT_EQ(k.launches ? 1 : 0, ActiveMissiles()) << name;
        // A launch takes one missile from the stock of 2; a refusal leaves both the stock and the
        // reload untouched.
        EXPECT_EQ(k.launches ? 1 : 2, PlayerMissiles[k.type]) << name;
        EXPECT_EQ(k.launches ? 0 : 250, p.LauncherReload) << name;
        if (!k.launches) continue;
        const MissileRecord& m = Missiles[1];
        EXPECT_EQ(k.type, m.Type) << name;
        EXPECT_EQ(k.lockedMissile, m.Locked) << name;
        if (k.lockedMissile) {
            EXPECT_EQ(k.target, m.Target) << name;
            EXPECT_TRUE(m.TargetIsFighter) << name;
        }
        EXPECT_EQ(1, m.Direction);
        EXPECT_EQ(20000, m.X);
        // The missile starts one cell ahead along heading 1, the same cell a shot would take.
        EXPECT_EQ(19999, m.Y);
        EXPECT_EQ(0, m.Owner);
        EXPECT_TRUE(m.OwnerIsFighter);
        EXPECT_EQ(1, m.Phase);
        EXPECT_EQ(1, m.Lifetime);
        EXPECT_EQ(0, m.ExplosionStage);
        EXPECT_EQ((std::vector<std::pair<int, int>>{{MissileLaunchSound, 100}}), Sounds) << name;
        // One missile is still aboard, so the selection stands.
        EXPECT_EQ(k.type, SelectedMissile) << name;  // one left
    }
}

// Even with a locked fighter straight ahead, TargetIsContainer makes the heat missile launch
// unlocked.
TEST_F(PlayerFire, NoLockOnAContainerOrPilotTheTargetNames) {
    uint16_t ahead = AddFighter(20000, 19980);
    FighterRecord& p = Fighters[0];
    p.Target = ahead;
    p.TargetIsFighter = true;
    p.MissileLocked = true;
    TargetIsContainer = true;
    SelectedMissile = MissileHeat;
    PlayerMissiles[MissileHeat] = 2;
    Fire(false, true);
    ASSERT_EQ(1, ActiveMissiles());
    EXPECT_FALSE(Missiles[1].Locked);
}

// Launching the last missile empties the stock and clears the selection, the lock and the armed
// flag of launcher 1.
TEST_F(PlayerFire, TheLastMissileClearsTheChoiceAndAnEmptyStockLaunchesNothing) {
    FighterRecord& p = Fighters[0];
    p.MissileLocked = true;
    p.LockProgress = 30;
    SelectedMissile = MissileHeat;
    PlayerMissiles[MissileHeat] = 1;
    LauncherArmed[1] = true;
    Fire(false, true);
    EXPECT_EQ(1, ActiveMissiles());
    EXPECT_EQ(0, PlayerMissiles[MissileHeat]);
    EXPECT_EQ(0, SelectedMissile);
    EXPECT_FALSE(p.MissileLocked);
    EXPECT_FALSE(LauncherArmed[1]);
    // A selection left standing with none aboard launches nothing and never wraps the stock.
    p.LauncherReload = 250;
    SelectedMissile = MissileHeat;
    Fire(false, true);
    EXPECT_EQ(1, ActiveMissiles());
    EXPECT_EQ(0, PlayerMissiles[MissileHeat]);
    // The reload stays at 250 because nothing launched.
    EXPECT_EQ(250, p.LauncherReload);
}

// A launch refused because all 30 missiles fly touches none of them: an
// explosion that runs goes on, a missile in flight flies on.
TEST_F(PlayerFire, WithEveryMissileInFlightNothingLaunchesAndNoMissileIsTouched) {
    // Every missile slot is marked active, so there is no free slot for a new one.
    for (MissileRecord& m : Missiles) m.Active = true;
    Missiles[1].ExplosionStage = 5;
    SelectedMissile = MissileHeat;
    PlayerMissiles[MissileHeat] = 4;
    Fire(false, true);
    EXPECT_EQ(5, int(Missiles[1].ExplosionStage));
    // Slots count from 1 to MaxMissiles, and none of the idle ones gets an explosion stage.
    for (int i = 2; i <= MaxMissiles; i++) EXPECT_EQ(0, int(Missiles[i].ExplosionStage)) << i;
    EXPECT_EQ(4, PlayerMissiles[MissileHeat]);
    EXPECT_EQ(250, Fighters[0].LauncherReload);
    EXPECT_TRUE(Sounds.empty());
}

namespace {

// The player's capital ship of class 201 with lasers in every slot of every mount.
void ArmCapital() {
    // Four mounts of five slots, all lasers at charge 100; launcher 1 holds type 1 and launcher 2
    // type 2, both at reload 250.
    MakePlayerCapital();
    CapitalRecord& c = Capitals[0];
    c.ShipClass = 201;
    // With heading and course both 1, capital shots fly along direction 1.
    c.Heading = c.Course = 1;
    for (int m = 1; m <= 4; m++)
        for (int j = 1; j <= 5; j++) {
            c.GunType[m][j] = GunLas;
            c.GunCharge[m][j] = 100;
        }
    c.MissileType[1] = 1;
    c.MissileType[2] = 2;
    c.LauncherReload[1] = c.LauncherReload[2] = 250;
}

}  // namespace

// Seat 1 fires only mount 1. Slots 1, 3 and 5 are ready and selected, slot 2 is selected but short
// of charge, and slot 4 is ready but not selected, so three shots fly.
TEST_F(PlayerFire, EverySelectedReadyGunOfTheSeatsMountFiresInOneFrame) {
    ArmCapital();
    CapitalRecord& c = Capitals[0];
    for (int j : {1, 2, 3, 5}) SeatGunSelected[1][j] = true;  // every slot, 1 and 5 too
    c.GunCharge[1][2] = 3;  // not ready
    Fire(true, false);
    EXPECT_EQ(3, ActiveShots());
    // Three lasers at 200 each take the store from 1000 down to 400.
    EXPECT_EQ(400, EnergyStore[1]);  // three lasers from the full store
    EXPECT_EQ(0, c.GunCharge[1][1]);
    EXPECT_EQ(3, c.GunCharge[1][2]);
    EXPECT_EQ(100, c.GunCharge[1][4]);
    EXPECT_EQ(100, c.GunCharge[2][1]);  // other mounts wait for their seats
    for (int i = 1; i <= 3; i++) {
        const ShotRecord& s = Shots[i];
        // Capital shots fly straight, are not owned by a fighter, and start within three cells of
        // the ship rather than exactly one cell ahead.
        EXPECT_TRUE(s.Straight);
        EXPECT_FALSE(s.OwnerIsFighter);
        EXPECT_EQ(1, s.Direction);
        EXPECT_LE(std::abs(s.X - 20000), 3);
        EXPECT_LE(std::abs(s.Y - 20000), 3);
        EXPECT_EQ(s.X, s.OriginX);
        EXPECT_EQ(s.Y, s.OriginY);
    }
    // One sound is played per shot.
    EXPECT_EQ(3u, Sounds.size());
    // The starboard seat fires mount 3 along its turret's facing.
    Shots.Fill({});
    PlayerSeat = 3;
    SeatGunSelected[3][4] = true;
    Fire(true, true);
    ASSERT_EQ(1, ActiveShots());
    // Direction 8 is mount 3's turret facing seen from heading 1; seat 3, like seat 2, launches no
    // missiles.
    EXPECT_EQ(8, Shots[1].Direction);
    EXPECT_EQ(0, c.GunCharge[3][4]);
    EXPECT_EQ(0, ActiveMissiles());
}

// Heat missiles do not fit launcher 1 (type 1), so launcher 2 fires. Its reload drops to 0 while
// launcher 1 keeps 250, and the last missile clears the selection and launcher 2's armed flag.
TEST_F(PlayerFire, ACapitalShipLaunchesFromTheFirstLauncherThatFits) {
    ArmCapital();
    CapitalRecord& c = Capitals[0];
    SelectedMissile = MissileHeat;
    PlayerMissiles[MissileHeat] = 1;
    LauncherArmed[2] = true;
    KeyHeld[KeyEnter] = true;
    Fire(false, true);
    ASSERT_EQ(1, ActiveMissiles());
    EXPECT_FALSE(Missiles[1].OwnerIsFighter);
    EXPECT_EQ(250, c.LauncherReload[1]);
    EXPECT_EQ(0, c.LauncherReload[2]);
    EXPECT_EQ(0, SelectedMissile);
    EXPECT_FALSE(LauncherArmed[2]);
    EXPECT_TRUE(KeyHeld[KeyEnter]);  // launchers of two kinds leave the key alone

    // Twin missile launchers: one launch a press, and the key is let go.
    Missiles.Fill({});
    // With both launchers of type 2, only the first one fires, and the Enter key is released so
    // the next launch needs a new press.
    c.MissileType[1] = 2;
    c.LauncherReload[2] = 250;
    SelectedMissile = MissileDumb;
    PlayerMissiles[MissileDumb] = 5;
    LauncherArmed[1] = LauncherArmed[2] = true;
    Fire(false, true);
    EXPECT_EQ(1, ActiveMissiles());
    EXPECT_EQ(0, c.LauncherReload[1]);
    EXPECT_EQ(250, c.LauncherReload[2]);
    EXPECT_FALSE(KeyHeld[KeyEnter]);
    EXPECT_EQ(4, PlayerMissiles[MissileDumb]);

    // With every missile in flight neither launcher launches or touches a missile.
    for (MissileRecord& m : Missiles) m.Active = true;
    // Launcher 1 is reloaded so that only the full missile table can stop this launch.
    c.LauncherReload[1] = 250;
    Fire(false, true);
    for (int i = 1; i <= MaxMissiles; i++) EXPECT_EQ(0, int(Missiles[i].ExplosionStage)) << i;
    EXPECT_EQ(4, PlayerMissiles[MissileDumb]);
    // Puts the Enter key back to released at the end of the test.
    KeyHeld[KeyEnter] = false;
}
