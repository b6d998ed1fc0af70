// Hits and damage: shields, armour and destruction at their boundaries, the
// component and weapon rolls, disablers, and what a hit does to the player's
// records.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/music.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "quests/questengine.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/hits.h"
#include "spacefixture.h"
#include "world/fleetrecords.h"
#include "world/playerstate.h"
#include "world/shipclasses.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

// Holds each sound passed to the trace hook as an (effect, loudness) pair, in the order played.
// SetUp empties it, so a test that calls SetUp again in its loop sees only the sounds of the
// current case.
std::vector<std::pair<int, int>> Heard;
void Listen(uint8_t effect, uint8_t loudness) { Heard.emplace_back(effect, loudness); }

// Written as a template so the same call fills a FighterRecord or a CapitalRecord. It sets every
// side's shield, armour and armour maximum to one value, while the maximum shield is a single
// number.
template <typename Ship>
void Protect(Ship& s, uint16_t shield, uint16_t armour) {
    s.Shield.Fill(shield);
    s.Armour.Fill(armour);
    s.MaxArmour.Fill(armour);
    s.MaxShield = shield;
}

class Hits : public ::testing::Test {
protected:
    // Each case starts with the player at (20000, 20000), the generator seeded with 19 so
    // component and weapon rolls repeat, and every player record a hit can change (goodwill,
    // fines, offences, kills, standings) at zero. The player's ship gets no shield and 100 armour
    // on each side, with armour material 1 everywhere. Several tests call SetUp again mid-test to
    // return to exactly this state.
    void SetUp() override {
        ResetSpaceScene(20000, 20000);
        Heard.clear();
        SoundTraceHook = Listen;
        SeedRandom(19);
        SideHitFrames.Fill(0);
        PatrolGoodwill.Fill(0);
        HitFlashFrames = 0;
        TargetLocked = false;
        TargetPanelShowsTarget = false;
        TargetIsContainer = TargetIsPilot = false;
        ArmourMaterial.Fill(1);
        FactionKills.Fill(0);
        CriminalOffences.Fill(0);
        OutstandingFines = 0;
        FactionStanding.Fill(0);
        QuestRunning = false;
        MusicVolume = 0;
        ClearFleetTables();
        Protect(Fighters[0], 0, 100);
    }
    // Unhooks the listener and reseeds from the clock, so later tests neither record into Heard
    // nor inherit seed 19.
    void TearDown() override {
        SoundTraceHook = nullptr;
        QuestRunning = false;
        ClearFleetTables();
        SeedRandomFromClock();
    }
    // Builds a faction 1 fighter named "Red Jack", dx cells east of the player. The default of 10
    // cells is the distance behind the loudness of 40 expected in the boundary cases.
    uint16_t Enemy(uint16_t shield, uint16_t armour, uint16_t dx = 10) {
        uint16_t s = AddFighter(static_cast<uint16_t>(20000 + dx), 20000);
        Protect(Fighters[s], shield, armour);
        Fighters[s].Faction = 1;
        Fighters[s].Name = "Red Jack";
        return s;
    }
};

TEST_F(Hits, ShieldThenArmourThenDestructionAtTheBoundaries) {
    struct Case {
        uint16_t shield, armour, damage;
        bool survives;
        uint16_t shieldAfter, armourAfter;
        int sound;
    };
    // Traced for shield 10, armour 10 and blow 19: the shield absorbs 10 and drops to 0, the other
    // 9 reach the armour and leave 1, and sound 12 plays for a hull hit. With blow 9 only the
    // shield is touched, leaving 1, and sound 13 plays. With blow 20 the overflow of 10 equals the
    // armour, so the ship is destroyed and no sound is heard.
    const Case cases[] = {
        {10, 10, 10, true, 0, 10, 13},   // a shield equal to the blow takes it all
        {10, 10, 9, true, 1, 10, 13},
        {10, 10, 19, true, 0, 1, 12},    // overflow 9 into armour 10
        {10, 10, 20, false, 10, 10, 0},  // overflow equal to the armour destroys; the shield keeps its value
        {0, 10, 9, true, 0, 1, 12},
        {0, 10, 10, false, 0, 10, 0},    // armour equal to the blow
    };
    // The same table is run against a fighter and a capital ship, so both hit routines must keep
    // the same boundaries.
    for (bool capital : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << capital << " " << c.shield << "/" << c.armour << " " << c.damage);
            // Restores a fresh scene, an empty Heard and the generator seeded with 19 for every
            // case.
            SetUp();
            // Hull blows this small never take a component or weapon to its end.
            bool survives;
            uint8_t stage;
            uint16_t shield, armour;
            if (capital) {
                uint16_t s = AddCapital(20010, 20000);
                Protect(Capitals[s], c.shield, c.armour);
                survives = ApplyHitToCapital(s, c.damage, 2, NoShip, true, false, false, true);
                stage = Capitals[s].ExplosionStage;
                shield = Capitals[s].Shield[2];
                armour = Capitals[s].Armour[2];
            } else {
                uint16_t s = Enemy(c.shield, c.armour);
                survives = ApplyHitToFighter(s, c.damage, 2, NoShip, true, false, false, true);
                stage = Fighters[s].ExplosionStage;
                shield = Fighters[s].Shield[2];
                armour = Fighters[s].Armour[2];
            }
            EXPECT_EQ(survives, c.survives);
            // Destruction leaves the record in place and sets its explosion stage to 1.
            EXPECT_EQ(stage, c.survives ? 0 : 1);
            EXPECT_EQ(shield, c.shieldAfter);
            EXPECT_EQ(armour, c.armourAfter);
            // A sound of 0 in the table means the case must play nothing at all.
            if (c.sound != 0) {
                ASSERT_EQ(Heard.size(), 1u);
                EXPECT_EQ(Heard[0], std::make_pair(c.sound, 40));  // 10 cells from the player
            } else {
                EXPECT_TRUE(Heard.empty());
            }
        }
    }
}

// The near ship lies 50 cells north of the player and the far one 60 cells east. Hits on either
// are heard at loudness 0, while hits on the player himself are heard at 100.
TEST_F(Hits, TheLoudnessFallsWithDistanceAndTheAutopilotSilences) {
    uint16_t near = Enemy(50, 50, 0);
    Fighters[near].Y = 20050;
    uint16_t far = Enemy(50, 50, 60);
    ApplyHitToFighter(near, 1, 1, NoShip, true, false, false, true);
    ApplyHitToFighter(far, 1, 1, NoShip, true, false, false, true);
    // The player has no shield yet, so this blow reaches his hull and plays sound 12. After
    // Protect gives him a shield of 50, the same blow stays in the shield and plays 13.
    ApplyHitToFighter(0, 1, 1, near, true, false, false, true);
    Protect(Fighters[0], 50, 50);
    ApplyHitToFighter(0, 1, 1, near, true, false, false, true);
    AutopilotEngaged = true;
    // With the autopilot engaged this hit plays nothing, so five hits produce four entries.
    ApplyHitToFighter(near, 1, 1, NoShip, true, false, false, true);
    std::vector<std::pair<int, int>> expected = {{13, 0}, {13, 0}, {12, 100}, {13, 100}};
    EXPECT_EQ(Heard, expected);
}

TEST_F(Hits, ThePlayersShipWithoutArmourOnTheSideDiesOfAnyBlowThroughTheShield) {
    Protect(Fighters[0], 5, 500);
    ArmourMaterial[3] = 0;
    uint16_t attacker = Enemy(10, 10);
    // The shield of 5 absorbs the whole blow of 5. Side 3 flashes for 41 frames, but the cockpit
    // does not flash because the hull was untouched.
    EXPECT_TRUE(ApplyHitToFighter(0, 5, 3, attacker, true, true, false, true));  // the shield takes it
    EXPECT_EQ(SideHitFrames[3], 41);
    EXPECT_EQ(HitFlashFrames, 0);
    // Side 3's shield is now 0, so even a blow of 1 reaches the hull. With material 0 on that
    // side, its 500 armour does not save the ship.
    EXPECT_FALSE(ApplyHitToFighter(0, 1, 3, attacker, true, true, false, true));
    EXPECT_EQ(Fighters[0].ExplosionStage, 1);

    // With plating the same blow is a hull hit: the cockpit flashes.
    SetUp();
    Protect(Fighters[0], 0, 500);
    EXPECT_TRUE(ApplyHitToFighter(0, 1, 2, Enemy(10, 10), true, true, false, true));
    EXPECT_EQ(Fighters[0].Armour[2], 499);
    EXPECT_EQ(HitFlashFrames, 11);
    EXPECT_EQ(SideHitFrames[2], 41);
}

TEST_F(Hits, ComponentsAndWeaponsTakeDamageUpToTheirCaps) {
    uint16_t s = Enemy(0, 100);
    FighterRecord& f = Fighters[s];
    f.GunType[1] = 1;
    f.GunType[2] = 2;
    f.MissileType = 3;
    f.MissileLocked = true;
    f.LockProgress = 30;
    // A side with all its armour passes only the second draw: below the blow's strength.
    for (int i = 0; i < 30; i++) {
        ComponentBytes before = f.ComponentDamage;
        DamageFighterComponents(s, 10, 1);
        // With the side fully armoured and a blow of 10, no component rises by more than 9 in a
        // single call.
        for (int k = 1; k <= 8; k++) EXPECT_LE(f.ComponentDamage[k] - before[k], 9) << k;
    }
    EXPECT_GT(f.ComponentDamage[1], 0);
    EXPECT_EQ(f.GunType[2], 2);  // the front never reaches the turret gun
    // Unprotected, the hits run everything to its end.
    f.ComponentDamage.Fill(0);
    f.Armour[1] = 0;
    f.Shield.Fill(40);
    // The front side now has no armour and its shields have taken damage, so 400 heavy blows push
    // every component to its cap.
    for (int i = 0; i < 400; i++) DamageFighterComponents(s, 200, 1);
    // Components 3, 4 and 8 stop at 99, while the rest reach 100. Component 6 reaching 100 goes
    // together with every side's shield falling to 0.
    for (int k : {3, 4, 8}) EXPECT_EQ(f.ComponentDamage[k], 99) << k;
    for (int k : {1, 2, 5, 6, 7}) EXPECT_EQ(f.ComponentDamage[k], 100) << k;
    EXPECT_EQ(f.Shield, (SideWords{{0, 0, 0, 0}}));
    // Losing the missile launcher clears the lock and its progress along with the missile itself.
    // The destroyed forward gun leaves GunType 0 and GunDamage 100.
    EXPECT_FALSE(f.MissileLocked);
    EXPECT_EQ(f.LockProgress, 0);
    EXPECT_EQ(f.GunType[1], 0);
    EXPECT_EQ(f.GunDamage[1], 100);
    EXPECT_EQ(f.MissileType, 0);
    EXPECT_EQ(f.LauncherDamage, 100);
    EXPECT_EQ(f.GunType[2], 2);
    // Hits on side 3 reach gun 2, which front hits never touch.
    for (int i = 0; i < 400; i++) DamageFighterComponents(s, 200, 3);
    EXPECT_EQ(f.GunType[2], 0);
}

TEST_F(Hits, ACapitalShipLosesTheGunsOfTheMountFacingTheSide) {
    uint16_t s = AddCapital(20010, 20000);
    CapitalRecord& c = Capitals[s];
    // With no shield and no armour, every blow reaches the mounts and launchers. Any gun left in
    // place is therefore one that the side's hits cannot reach.
    Protect(c, 0, 0);
    for (int m = 1; m <= 4; m++)
        for (int slot = 1; slot <= 5; slot++) c.GunType[m][slot] = 3;
    c.MissileType[1] = 1;
    c.MissileType[2] = 3;
    for (int i = 0; i < 300; i++) DamageCapitalComponents(s, 300, 2);  // right: turret mount 3, launcher 2
    for (int slot = 1; slot <= 5; slot++) {
        EXPECT_EQ(c.GunType[3][slot], 0);
        EXPECT_EQ(c.GunType[1][slot], 3);
        EXPECT_EQ(c.GunType[2][slot], 3);
    }
    EXPECT_EQ(c.MissileType[1], 1);
    EXPECT_EQ(c.MissileType[2], 0);
    for (int i = 0; i < 300; i++) DamageCapitalComponents(s, 300, 3);  // rear: mount 2, no launcher
    EXPECT_EQ(c.GunType[2][1], 0);
    EXPECT_EQ(c.MissileType[1], 1);
}

TEST_F(Hits, ThePlayersOwnComponentsAndWeapons) {
    FighterRecord& p = Fighters[0];
    // Component 5 is marked as not fitted, and it must stay at 0 damage however hard the ship is
    // hit.
    ComponentFitted.Fill(true);
    ComponentFitted[5] = false;  // no scoop: nothing to damage
    p.GunType[1] = p.GunType[2] = 1;
    p.MissileType = 2;
    // The first index is the seat. The forward gun's loss must clear seat 1's selection and leave
    // seat 2's selection as it was.
    SeatGunSelected[1][3] = SeatGunSelected[2][3] = true;
    LauncherArmed[1] = true;
    RadarModel = 3;
    // He sits in the turret: the forward gun's loss clears its own seat, not his.
    PlayerSeat = 2;
    for (int i = 0; i < 400; i++) DamageFighterComponents(0, 300, 1);
    EXPECT_EQ(p.ComponentDamage[5], 0);
    EXPECT_EQ(p.GunType[1], 0);
    EXPECT_FALSE(SeatGunSelected[1][3]);
    EXPECT_TRUE(SeatGunSelected[2][3]);
    EXPECT_FALSE(LauncherArmed[1]);
    // Losing the radar resets the player's radar model to 0, and losing the launcher disarms it.
    EXPECT_EQ(RadarModel, 0);
}

TEST_F(Hits, TheShieldGeneratorIsLostOnceAndNeverBelowTheClassShield) {
    uint16_t classShield = FighterClassOf(1)->Shield;
    FighterRecord& p = Fighters[0];
    // Sets component 6 one short of its end and hits until it is lost, giving up after 200 tries.
    // The ASSERT inside the lambda only returns from the lambda, so the test itself goes on
    // running.
    auto destroyShields = [&] {
        p.ComponentDamage[6] = 99;
        for (int i = 0; i < 200 && p.ComponentDamage[6] < 100; i++) DamageFighterComponents(0, 300, 1);
        ASSERT_EQ(p.ComponentDamage[6], 100);
    };
    ShieldGeneratorLevel = 4;
    p.MaxShield = static_cast<uint16_t>(classShield + 300);
    destroyShields();
    // A generator at level 4 on a ship 300 above its class shield leaves the ship at exactly the
    // class shield, and the generator level at 0.
    EXPECT_EQ(p.MaxShield, classShield);
    EXPECT_EQ(ShieldGeneratorLevel, 0);
    // Repaired, and lost again: the generator has nothing left to take, and MaxShield does not wrap.
    destroyShields();
    EXPECT_EQ(p.MaxShield, classShield);
    // A generator worth more than the ship's shield above its class takes it down to the class.
    ShieldGeneratorLevel = 4;
    p.MaxShield = static_cast<uint16_t>(classShield + 100);
    destroyShields();
    EXPECT_EQ(p.MaxShield, classShield);
}

TEST_F(Hits, DisablersDrainByWhatTheSideLetsThrough) {
    uint16_t s = Enemy(100, 100);
    FighterRecord& f = Fighters[s];
    struct Case { uint16_t shield, armour; uint8_t type; int drain; };
    // A full side lets nothing through, so both types drain 0. A bare side makes type 5 drain 100
    // and type 6 drain 500. Half a shield over full armour makes type 6 drain 125. Types 1 and 2
    // drain nothing even on a bare side.
    const Case cases[] = {{100, 100, 5, 0}, {100, 100, 6, 0}, {0, 0, 5, 100}, {0, 0, 6, 500},
                          {50, 100, 6, 125}, {0, 0, 2, 0}, {0, 0, 1, 0}};
    for (const Case& c : cases) {
        f.Shield[4] = c.shield;
        f.Armour[4] = c.armour;
        // The timer is set back to 1000 before each case, so the drain reads as 1000 minus the
        // timer.
        f.DisabledTimer = 1000;
        ApplyDisablerToFighter(s, 4, c.type);
        EXPECT_EQ(f.DisabledTimer, 1000 - c.drain) << int(c.type) << " " << c.shield;
        EXPECT_FALSE(f.Disabled);
    }
    // A drain of 500 against 300 stops the timer at 0 instead of wrapping, and only this case
    // marks the ship disabled.
    f.DisabledTimer = 300;
    ApplyDisablerToFighter(s, 4, 6);
    EXPECT_EQ(f.DisabledTimer, 0);
    EXPECT_TRUE(f.Disabled);
    // A side with a maximum of 0 counts as nothing left.
    uint16_t c = AddCapital(21000, 21000);
    Capitals[c].DisabledTimer = 600;
    ApplyDisablerToCapital(c, 1, 6);
    // This capital's side counts as bare, so type 6 drains the full 500 and leaves 600 - 500 =
    // 100.
    EXPECT_EQ(Capitals[c].DisabledTimer, 100);
}

TEST_F(Hits, ThePlayersHitTargetsTurnsAndEarnsGoodwill) {
    // Nav point 1 lies about 300 cells from the enemy and nav point 2 much farther away. Only
    // patrol 1's goodwill moves, which ties the goodwill to the nearer nav point.
    NavPointCount = 2;
    NavPoints[1].X = 20300;
    NavPoints[1].Y = 20000;
    NavPoints[2].X = 25000;
    NavPoints[2].Y = 20000;
    PatrolGoodwill[1] = 252;
    QuestRunning = true;
    uint16_t s = Enemy(50, 50);
    Fighters[s].Attitude = 0;
    EXPECT_TRUE(ApplyHitToFighter(s, 10, 1, 0, true, true, false, true));
    // The gain is capped at 255, so 252 ends at 255.
    EXPECT_EQ(PatrolGoodwill[1], 255);
    EXPECT_EQ(PatrolGoodwill[2], 0);
    EXPECT_EQ(QuestEventShipHitByPlayer, LastQuestEvent.Kind);
    EXPECT_EQ(LastQuestEvent.Number, 1);
    // The event carries the ship's name upper-cased from "Red Jack".
    EXPECT_EQ(LastQuestEvent.Name, "RED JACK");
    // The gun hit takes the attitude from 0 to -11. The same hit also makes the struck ship the
    // player's target and shows it on the target panel.
    EXPECT_EQ(Fighters[s].Attitude, -11);
    EXPECT_EQ(Fighters[0].Target, s);
    EXPECT_TRUE(Fighters[0].TargetIsFighter);
    EXPECT_TRUE(TargetPanelShowsTarget);

    // A missile's blow drops the attitude by 50.
    EXPECT_TRUE(ApplyHitToFighter(s, 10, 1, 0, true, false, false, true));
    EXPECT_EQ(Fighters[s].Attitude, -61);

    // No auto-target for a ram, nor while a target is held, nor without radar.
    uint16_t other = Enemy(50, 50, 20);
    ApplyHitToFighter(other, 1, 1, 0, true, true, true, true);
    EXPECT_EQ(Fighters[0].Target, s);
    TargetLocked = true;
    ApplyHitToFighter(other, 1, 1, 0, true, true, false, true);
    EXPECT_EQ(Fighters[0].Target, s);
    TargetLocked = false;
    RadarModel = 0;
    ApplyHitToFighter(other, 1, 1, 0, true, true, false, true);
    EXPECT_EQ(Fighters[0].Target, s);
    RadarModel = 1;
    // Holding a container as the target does not block auto-targeting, and the flag is cleared
    // once the new target is taken.
    TargetIsContainer = true;
    ApplyHitToFighter(other, 1, 1, 0, true, true, false, true);
    EXPECT_EQ(Fighters[0].Target, other);
    EXPECT_FALSE(TargetIsContainer);

    // The kill: no new target, goodwill, the event, the count and the standings.
    uint16_t victim = Enemy(0, 5, 30);
    PatrolGoodwill[1] = 200;
    // A blow of 5 on bare armour of 5 destroys the ship. Goodwill then goes from 200 to 233.
    EXPECT_FALSE(ApplyHitToFighter(victim, 5, 1, 0, true, true, false, true));
    EXPECT_EQ(Fighters[0].Target, other);
    EXPECT_EQ(PatrolGoodwill[1], 233);
    // The kill's event, then one for each standing a pirate's death moves, the merchants' last.
    EXPECT_EQ(QuestEventFactionAttitude, LastQuestEvent.Kind);
    EXPECT_EQ(MerchantFaction, LastQuestEvent.Number);
    EXPECT_EQ(FactionKills[1], 1);
    // The pirate kill lowers faction 1's standing by 5 and brings no fine.
    EXPECT_EQ(FactionStanding[1], -5);
    EXPECT_EQ(OutstandingFines, 0);
}

TEST_F(Hits, KillsOfLawfulShipsAreFinedWhenWitnessed) {
    struct Case {
        uint8_t faction;
        bool witness;           // a militia fighter within 500 cells of the victim
        bool witnessExploding;
        int32_t fines;
        uint8_t offence;
    };
    // Faction 4 is fined 10000, with offence 2, only when a militia fighter is nearby and not
    // exploding. Factions 3 and 7 are fined 20000, with offence 4, even without a witness. Faction
    // 1 is never fined.
    const Case cases[] = {{4, false, false, 0, 0},    {4, true, false, 10000, 2}, {4, true, true, 0, 0},
                          {3, false, false, 20000, 4}, {7, false, false, 20000, 4}, {1, true, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.faction) << c.witness << c.witnessExploding);
        SetUp();
        uint16_t victim = Enemy(0, 5);
        Fighters[victim].Faction = c.faction;
        if (c.witness) {
            uint16_t w = AddFighter(20300, 20200);
            Fighters[w].Faction = 7;
            // Stage 3 is enough for the witness to be ignored.
            Fighters[w].ExplosionStage = c.witnessExploding ? 3 : 0;
        }
        // Starting the fines at 5 shows that a kill adds to them rather than replacing them.
        OutstandingFines = 5;
        EXPECT_FALSE(ApplyHitToFighter(victim, 5, 1, 0, true, true, false, true));
        EXPECT_EQ(OutstandingFines, 5 + c.fines);
        if (c.offence != 0) {
            EXPECT_EQ(CriminalOffences[c.offence], 1);
        }
        EXPECT_EQ(FactionKills[c.faction], 1);
    }
    // The fines and the counts saturate.
    SetUp();
    uint16_t victim = Enemy(0, 5);
    Fighters[victim].Faction = 3;
    // 2147480000 + 20000 would pass the int32 maximum, so the fines stop at 2147483647. Offences
    // held at 250 and kills held at 65535 stay where they are.
    OutstandingFines = 2147480000;
    CriminalOffences[4] = 250;
    FactionKills[3] = 65535;
    ApplyHitToFighter(victim, 5, 1, 0, true, true, false, true);
    EXPECT_EQ(OutstandingFines, 2147483647);
    EXPECT_EQ(CriminalOffences[4], 250);
    EXPECT_EQ(FactionKills[3], 65535);
}

TEST_F(Hits, TheLastHostileShipOnTheRadarBringsTheVictoryTrack) {
    MusicVolume = 5;
    // The second hostile ship lies 900 cells away, inside this range, so the combat music keeps
    // playing until it is gone too.
    RadarRange = 1000;
    uint16_t victim = Enemy(0, 5);
    Fighters[victim].Attitude = -50;
    uint16_t other = Enemy(0, 5, 900);
    Fighters[other].Attitude = -50;
    ClearMusicState();
    MusicState[CombatMusicFlag] = true;
    ApplyHitToFighter(victim, 5, 1, 0, true, true, false, true);
    EXPECT_TRUE(MusicState[CombatMusicFlag]);  // one is left within the radar's range
    ApplyHitToFighter(other, 5, 1, 0, true, true, false, true);
    EXPECT_FALSE(MusicState[CombatMusicFlag]);
    EXPECT_TRUE(MusicState[FlyingMusicFlag]);
    ClearMusicState();
}

TEST_F(Hits, UnderTheAutopilotADestroyedShipLeavesAtOnceAfterItsFleetIsTold) {
    Fleets.resize(1);
    FleetCount = 1;
    Fleets[0].Ships.resize(2);
    Fleets[0].ShipCount = 2;
    Fleets[0].Ships[1].Exists = true;
    uint16_t s = Enemy(0, 5);
    Fighters[s].FleetIndex = 0;
    Fighters[s].FleetShipIndex = 1;
    Fighters[0].Target = s;
    Fighters[0].TargetIsFighter = true;
    TargetPanelShowsTarget = true;
    AutopilotEngaged = true;
    // A blow of 9 on 5 armour destroys the ship. Under the autopilot it is taken out at once: its
    // fleet entry is cleared, no explosion stage is set, its grid entries are removed, the
    // player's target is reset to NoShip and no sound plays.
    EXPECT_FALSE(ApplyHitToFighter(s, 9, 1, NoShip, true, false, false, true));
    EXPECT_FALSE(Fleets[0].Ships[1].Exists);
    EXPECT_EQ(Fighters[s].ExplosionStage, 0);
    EXPECT_FALSE(Fighters[s].Active);
    EXPECT_EQ(GridEntriesOf(s, true), 0);
    EXPECT_EQ(Fighters[0].Target, NoShip);
    EXPECT_TRUE(Heard.empty());
}

// Every call here passes false as its last argument.
TEST_F(Hits, AHitOnAWarSimulationRecordIsNeitherShownNorTold) {
    Fleets.resize(1);
    FleetCount = 1;
    Fleets[0].Ships.resize(1);
    Fleets[0].ShipCount = 1;
    Fleets[0].Ships[0].Exists = true;
    uint16_t s = Enemy(20, 30);
    Fighters[s].FleetIndex = 0;
    Fighters[s].FleetShipIndex = 0;
    // A blow of 25 on shield 20 and armour 30 empties the shield and leaves 25 armour, as an
    // ordinary hit would.
    EXPECT_TRUE(ApplyHitToFighter(s, 25, 2, NoShip, true, true, false, false));
    EXPECT_EQ(Fighters[s].Shield[2], 0);
    EXPECT_EQ(Fighters[s].Armour[2], 25);
    // Even though the attacker is the player, the kill clears the fleet entry and nothing else: no
    // sound, no target, no kill count and no flash.
    EXPECT_FALSE(ApplyHitToFighter(s, 40, 2, 0, true, true, false, false));
    EXPECT_FALSE(Fleets[0].Ships[0].Exists);
    EXPECT_TRUE(Heard.empty());
    EXPECT_EQ(Fighters[0].Target, NoShip);
    EXPECT_EQ(FactionKills[1], 0);
    EXPECT_EQ(HitFlashFrames, 0);
}

TEST_F(Hits, AShipAlreadyExplodingOrGoneTakesNoFurtherHit) {
    Fleets.resize(1);
    FleetCount = 1;
    Fleets[0].Ships.resize(1);
    Fleets[0].ShipCount = 1;
    uint16_t s = Enemy(10, 10);
    Fighters[s].FleetIndex = 0;
    Fighters[s].FleetShipIndex = 0;
    Fighters[s].ExplosionStage = 4;
    Fleets[0].Ships[0].Exists = true;  // as if the first loss had already been told and the entry reused
    // The call reports that the ship survives and changes nothing. The shield stays at 10 and the
    // fleet entry is not cleared a second time.
    EXPECT_TRUE(ApplyHitToFighter(s, 100, 1, 0, true, true, false, true));
    EXPECT_EQ(Fighters[s].ExplosionStage, 4);
    EXPECT_EQ(Fighters[s].Shield[1], 10);
    EXPECT_TRUE(Fleets[0].Ships[0].Exists);
    EXPECT_EQ(FactionKills[1], 0);
    Fighters[s].ExplosionStage = 0;
    // An inactive record is ignored in the same way.
    Fighters[s].Active = false;
    EXPECT_TRUE(ApplyHitToFighter(s, 100, 1, 0, true, true, false, true));
    EXPECT_EQ(Fighters[s].Shield[1], 10);
    // Indexes outside the tables change nothing.
    EXPECT_TRUE(ApplyHitToFighter(FighterCount, 100, 1, 0, true, true, false, true));
    EXPECT_TRUE(ApplyHitToCapital(600, 100, 1, 0, true, true, false, true));
    EXPECT_TRUE(ApplyHitToFighter(s, 100, 5, 0, true, true, false, true));
}

TEST_F(Hits, TheWingmanMarksOnlyAnAttackerOfTheTables) {
    uint16_t enemy = Enemy(50, 50);
    uint16_t attacker = Enemy(50, 50, 20);
    uint16_t wingman = AddFighter(20030, 20000);
    // The wingman, on an escort order, is already targeting the enemy the attacker strikes. The
    // faction standing of -40 and the attitude of -30 are set before the hit.
    WingmanHired = true;
    WingmanShip = wingman;
    Fighters[wingman].Order = EscortSouthEastOrder;
    Fighters[wingman].Target = enemy;
    Fighters[wingman].TargetIsFighter = true;
    FactionStanding[1] = -40;
    Fighters[attacker].Attitude = -30;
    ApplyHitToFighter(enemy, 1, 1, attacker, true, true, false, true);
    EXPECT_TRUE(Fighters[attacker].Fanatic);
    // A slot beyond the ships in use, as a fleet battle's attacker would read.
    FighterRecord& stale = Fighters[FighterCount];
    stale = Fighters[attacker];
    stale.Fanatic = false;
    ApplyHitToFighter(enemy, 1, 1, FighterCount, true, true, false, true);
    EXPECT_FALSE(stale.Fanatic);
    // A fleet battle's hit in space (attacker 65500) marks nobody.
    ApplyHitToFighter(enemy, 1, 1, NoShip, true, true, false, true);
    // Clears the copied slot, so later tests do not find a stale ship past FighterCount.
    stale = FighterRecord{};
}

}  // namespace
