// Through the space frame, as a player at the keys sees it: computer ships
// cross the view, the player's ship rams them and asteroids, and Space fires
// the laser.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "heldkeys.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/playermotion.h"
#include "space/shipbuilding.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "spacefixture.h"
#include "world/geometry.h"
#include "world/playerstate.h"
#include "world/spaceobjects.h"
#include "world/spaceweapons.h"

namespace {

class FlightCombat : public ::testing::Test {
protected:
    void SetUp() override {
        StartFramesInScene(21);
        FighterRecord& p = Fighters[0];
        p.MaxShield = 200;
        for (int side = 1; side <= 4; side++) {
            p.Shield[side] = 200;
            p.MaxArmour[side] = p.Armour[side] = 100;
        }
    }
    void TearDown() override {
        SoundTraceHook = nullptr;
        ReleaseHeldKeys();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; i++) SpaceFrame();
    }
};

}  // namespace

TEST_F(FlightCombat, ComputerShipsCrossTheViewAtASteadySpeed) {
    // Both fly at full speed toward a far waypoint along their heading, wide
    // enough of the player's ship that their pilots need not steer clear of it.
    uint16_t f = AddFighter(19980, 19980);
    Fighters[f].Heading = Fighters[f].Course = 9;
    Fighters[f].Speed = Fighters[f].SetSpeed = 30;  // a cell every 22 frames
    Fighters[f].MaxSpeed = 30;
    Fighters[f].Order = MoveToOrder;
    Fighters[f].WaypointX = 25000;
    Fighters[f].WaypointY = 19980;
    Fighters[f].PeacefulTo.Fill(true);  // no fight between them
    uint16_t c = AddCapital(20030, 20010);
    Capitals[c].Heading = Capitals[c].Course = 25;
    Capitals[c].Speed = Capitals[c].SetSpeed = 60;  // every 12 frames
    Capitals[c].MaxSpeed = 60;
    Capitals[c].Order = MoveToOrder;
    Capitals[c].WaypointX = 15000;
    Capitals[c].WaypointY = 20010;
    Capitals[c].PeacefulTo.Fill(true);
    Frames(22 * 10);
    EXPECT_NEAR(19990, Fighters[f].X, 1);
    EXPECT_EQ(19980, Fighters[f].Y);
    EXPECT_NEAR(20030 - 22 * 10 / 12, Capitals[c].X, 1);
    EXPECT_EQ(1, GridEntriesOf(f, true));
    EXPECT_EQ(1, GridEntriesOf(c, false));
}

TEST_F(FlightCombat, FlyingIntoAShipKnocksBothOffCourseAndCutsTheSpeedToAThird) {
    FighterRecord& p = Fighters[0];
    p.Heading = p.Course = 9;
    p.Speed = p.SetSpeed = 45;
    ThrottleSetting = 45;
    p.MoveCounter = static_cast<uint8_t>(StepInterval(45));
    uint16_t f = AddFighter(20001, 20000);
    Fighters[f].Heading = Fighters[f].Course = 1;
    Fighters[f].Faction = 4;
    Fighters[f].MaxShield = 200;
    for (int side = 1; side <= 4; side++) Fighters[f].Shield[side] = 200;
    Frames(1);
    EXPECT_EQ(20000, PlayerSpaceX);  // it stays where it was
    EXPECT_EQ(15 - 1, p.Speed);      // a third of 45, less the first turn of the spin
    EXPECT_NE(9, p.Course);
    EXPECT_NE(1, Fighters[f].Course);
    EXPECT_LT(Fighters[f].Shield[1] + Fighters[f].Shield[2] + Fighters[f].Shield[3] + Fighters[f].Shield[4], 800);
    EXPECT_TRUE(p.Spin >= -9 && p.Spin <= 9);
}

TEST_F(FlightCombat, RammingAnAsteroidBreaksItWithASoundAndHalvesTheSpeed) {
    AsteroidSwarms[1] = {true, 0, true, 300, 20000, 20000};
    FighterRecord& p = Fighters[0];
    p.Heading = p.Course = 1;
    p.Speed = p.SetSpeed = 40;
    ThrottleSetting = 40;
    p.MoveCounter = static_cast<uint8_t>(StepInterval(40));
    uint8_t a = AddAsteroid(20000, 19999);
    Frames(1);
    EXPECT_FALSE(Asteroids[a].Active);
    EXPECT_EQ(20 - 1, p.Speed);  // half of 40, less the first turn of the spin
    EXPECT_EQ(20000, PlayerSpaceY);
    bool heard = false;
    for (auto [effect, loudness] : HeardSounds) heard = heard || (effect == AsteroidHitSound && loudness == 100);
    EXPECT_TRUE(heard);
    EXPECT_EQ("sounds/asthit.wav", SoundFileName(AsteroidHitSound));
}

TEST_F(FlightCombat, SpaceFiresTheLaserOneCellAheadOfTheNose) {
    FighterRecord& p = Fighters[0];
    p.Heading = p.Course = 9;
    p.GunType[1] = GunLas;
    SeatGunSelected[1][3] = true;
    Frames(20);  // the keys have been up, and the laser charges
    HoldKeys({KeySpace});
    Frames(1);
    ASSERT_TRUE(Shots[1].Active);
    EXPECT_EQ(20001, Shots[1].X);
    EXPECT_EQ(20000, Shots[1].Y);
    EXPECT_EQ(9, Shots[1].Direction);
    bool heard = false;
    for (auto [effect, loudness] : HeardSounds) heard = heard || effect == GunLas + 1;
    EXPECT_TRUE(heard);
    EXPECT_EQ("sounds/gun1.wav", SoundFileName(GunLas + 1));
    EXPECT_LT(EnergyStore[1], 1000);
    // Held, it fires again only when the gun has charged once more.
    Frames(5);
    int shots = 0;
    for (const ShotRecord& s : Shots) shots += s.Active ? 1 : 0;
    EXPECT_EQ(1, shots);
}

// A pirate beside the player's ship picks him as its target, turns on him and
// fires; the player fires back, the hurt pirate veers off and returns, and is
// destroyed with the explosion's sound and gone from space.
TEST_F(FlightCombat, AHostileFighterAttacksIsShotBreaksOffAndIsDestroyed) {
    FighterRecord& p = Fighters[0];
    p.GunType[1] = GunLas;
    SeatGunSelected[1][3] = true;
    uint16_t e = AddFighter(20014, 20003);
    FighterRecord& pirate = Fighters[e];
    pirate.Faction = 1;
    pirate.Attitude = -60;
    pirate.GunType[1] = GunLas;
    pirate.MaxShield = 30;
    pirate.Shield.Fill(30);
    pirate.MaxArmour.Fill(80);
    pirate.Armour.Fill(80);
    pirate.MaxSpeed = 30;
    pirate.AfterburnerSpeed = 45;
    pirate.TurnDelay = 2;
    pirate.AccelerationDelay = 1;
    pirate.AiLevel = 3;
    pirate.AiStyle = 1;
    pirate.Order = FreeFlightOrder;
    pirate.WaypointX = pirate.X;
    pirate.WaypointY = pirate.Y;
    pirate.GuardRadius = 65500;
    pirate.Heading = pirate.Course = 25;
    pirate.Speed = 10;
    Frames(20);  // the keys have been up, and the laser charges
    HoldKeys({KeySpace});
    bool attacked = false, brokeOff = false, returned = false, hitOnShield = false;
    int frame = 0;
    for (; frame < 4000 && pirate.Active; frame++) {
        // The player keeps his nose on the pirate.
        uint8_t aim = HeadingTowards(p.X, p.Y, pirate.X, pirate.Y);
        if (aim != 0) p.Heading = p.Course = aim;
        Frames(1);
        attacked = attacked || (OrderCode(pirate.Order) == 3 && pirate.Target == 0 && pirate.TargetIsFighter);
        if (OrderCode(pirate.Order) == 15) brokeOff = true;
        if (brokeOff && OrderCode(pirate.Order) == 3) returned = true;
        p.Shield.Fill(200);  // the player outlasts the fight
        p.Armour.Fill(100);
    }
    for (auto [effect, loudness] : HeardSounds) hitOnShield = hitOnShield || (effect == 13 && loudness == 100);
    EXPECT_TRUE(attacked);
    EXPECT_TRUE(hitOnShield);
    EXPECT_TRUE(brokeOff);
    EXPECT_TRUE(returned);
    EXPECT_FALSE(pirate.Active) << frame << " frames";
    EXPECT_EQ(0, GridEntriesOf(e, true));
    bool exploded = false;
    for (auto [effect, loudness] : HeardSounds) exploded = exploded || effect == FighterExplosionSound;
    EXPECT_TRUE(exploded);
    EXPECT_EQ("sounds/shield.wav", SoundFileName(13));
    EXPECT_EQ("sounds/fexplode.wav", SoundFileName(FighterExplosionSound));
}

// As a new pilot meets them: pirates, aliens and zealots built from their
// classes turn on his ship, close in and fire.
TEST_F(FlightCombat, OutlawsBuiltFromTheirClassesTurnOnANewPilotAndFire) {
    const int8_t newPilot[] = {-50, -50, 0, 0, -120, 0, 0};
    for (int f = 1; f <= 7; f++) FactionStanding[f] = newPilot[f - 1];
    for (uint8_t cls : {21, 41, 101}) {
        StartFramesInScene(21);
        FighterRecord& p = Fighters[0];
        p.MaxShield = 200;
        p.Shield.Fill(200);
        p.MaxArmour.Fill(100);
        p.Armour.Fill(100);
        uint16_t e = AllocFighterSlot();
        ASSERT_TRUE(BuildFighter(e, cls, 20060, 20040));
        const FighterRecord& outlaw = Fighters[e];
        bool attacked = false;
        int closest = 1000;
        for (int frame = 0; frame < 3000; frame++) {
            Frames(1);
            attacked = attacked || (OrderCode(outlaw.Order) == 3 && outlaw.Target == 0);
            closest = std::min<int>(closest, CellDistance(p.X, outlaw.X, p.Y, outlaw.Y));
            p.Shield.Fill(200);
            p.Armour.Fill(100);
        }
        bool hit = false;
        for (auto [effect, loudness] : HeardSounds) hit = hit || (effect == 13 && loudness == 100);
        EXPECT_TRUE(attacked) << int(cls);
        EXPECT_LT(closest, 20) << int(cls);
        EXPECT_TRUE(hit) << int(cls);
    }
    FactionStanding.Fill(0);
}
