// Through the space frame, as the player at the keys sees it: Space fires a
// shot that crosses the view to the gun's range, and shots at a computer ship
// strike its shield, then its hull, make it his target, turn it hostile and
// destroy it until it is gone.
#include <gtest/gtest.h>

#include <vector>

#include "heldkeys.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/spaceframe.h"
#include "spacefixture.h"
#include "testenv.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/spaceweapons.h"

namespace {

class ShotsInFlight : public ::testing::Test {
protected:
    TestFolder Folder;  // a stranger who gets out of a wreck takes his name from data/
    void SetUp() override {
        StartFramesInScene(23);
        FighterRecord& p = Fighters[0];
        p.Heading = p.Course = 9;
        p.GunType[1] = GunLas;
        SeatGunSelected[1][3] = true;
        EnergyStore.Fill(100000);
        TargetLocked = TargetPanelShowsTarget = false;
    }
    void TearDown() override {
        SoundTraceHook = nullptr;
        ReleaseHeldKeys();
    }
    static int Heard(int effect) {
        int n = 0;
        for (auto [e, loudness] : HeardSounds) n += e == effect ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(ShotsInFlight, AShotFromSpaceCrossesTheViewToItsGunsRange) {
    for (int i = 0; i < 20; i++) SpaceFrame();  // the keys have been up, and the laser charges
    HoldKeys({KeySpace});
    SpaceFrame();
    HoldKeys({});
    ShotRecord& s = Shots[1];
    ASSERT_TRUE(s.Active);
    uint16_t origin = s.OriginX;
    int frames = 0;
    uint16_t last = s.X;
    while (s.Active && frames < 100) {
        last = s.X;
        SpaceFrame();
        frames++;
        if (s.Active) {
            EXPECT_EQ(s.X, last + 1);
        }
    }
    EXPECT_EQ(last, origin + GunRange[GunLas]);
    EXPECT_EQ(frames, GunRange[GunLas] + 1);
}

TEST_F(ShotsInFlight, ThePlayersShotsTurnAShipHostileAndDestroyIt) {
    uint16_t f = AddFighter(20006, 20000);
    FighterRecord& ship = Fighters[f];
    ship.Faction = 1;
    ship.PeacefulTo.Fill(true);
    ship.Name = "Black Gull";
    ship.MaxShield = 40;  // two laser shots of 20
    ship.Shield.Fill(40);
    ship.MaxArmour.Fill(50);
    ship.Armour.Fill(50);
    const uint16_t killsBefore = FactionKills[1];
    for (int i = 0; i < 20; i++) SpaceFrame();
    HoldKeys({KeySpace});
    bool shieldFirst = false;
    int frames = 0;
    while (ship.ExplosionStage == 0 && frames < 2000) {
        SpaceFrame();
        frames++;
        if (Heard(13) > 0 && Heard(12) == 0) shieldFirst = true;
    }
    HoldKeys({});
    ASSERT_NE(ship.ExplosionStage, 0) << "not destroyed within " << frames << " frames";
    EXPECT_TRUE(shieldFirst);  // "sounds/shield.wav" while the shield held
    EXPECT_GT(Heard(12), 0);   // then "sounds/armor.wav" on the hull
    EXPECT_EQ("sounds/shield.wav", SoundFileName(13));
    EXPECT_EQ("sounds/armor.wav", SoundFileName(12));
    EXPECT_LT(ship.Attitude, -19);
    EXPECT_EQ(killsBefore + 1, FactionKills[1]);
    // It was his target while it lived; destroyed, it explodes and leaves space.
    EXPECT_EQ(Fighters[0].Target, f);
    for (int i = 0; i < 12; i++) SpaceFrame();
    EXPECT_FALSE(ship.Active);
    EXPECT_EQ(GridEntriesOf(f, true), 0);
    EXPECT_EQ(Fighters[0].Target, NoShip);
}
