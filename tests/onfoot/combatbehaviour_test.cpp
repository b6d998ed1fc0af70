// How the people on foot fight, state by state, on a fixture room with the draws forced.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mapfixture.h"

#include "fightfixture.h"
#include "onfoot/characterattacks.h"
#include "onfoot/charactermessage.h"
#include "onfoot/combat.h"
#include "onfoot/combatbehaviour.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "shell/gamereset.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/walkingmap.h"

namespace {

// Rook Dane at 10,10 faces Ona Vey four rows south at 10,14, in state 11 with 2000 to spend.
// Across these tests 11 stays with the gun, 12 goes in to strike and 13 runs.
struct BehaviourFightTest : FightTest {
    uint8_t Fighter = 0, Foe = 0;
    void SetUp() override {
        FightTest::SetUp();
        Fighter = Person("Rook", 10, 10, "Dane");
        Foe = Person("Ona", 10, 14, "Vey");
        CharacterRecord& c = Characters[Fighter];
        c.State = 11;
        c.Target = Foe;
        c.TimeBudget = 2000;
    }
    void TearDown() override {
        PlayerOnFoot = false;
        FightTest::TearDown();
    }
    // Runs one step of the hostile behaviour and returns the direction it picked, 0 when none.
    // step collects what the step asks of SettleHostileStep, such as a weapon search or a lost
    // target.
    uint8_t Run(uint8_t state, HostileStepRecord& step) {
        uint8_t dir = 0;
        RunHostileBehaviour(Fighter, state, 5, dir, step);
        return dir;
    }
    uint8_t Run(uint8_t state) {
        HostileStepRecord step;
        return Run(state, step);
    }
    // Everyone aboard the player's own ship, walked in flight.
    void Aboard() {
        PlayerOnFoot = true;
        OnBase = false;
        // Every record, in use or not, is put on the player's ship.
        for (CharacterRecord& c : Characters) c.ShipIndex = PlayerShipPlace;
    }
};

TEST_F(BehaviourFightTest, ReloadsFromACarriedClip) {
    LightUp();
    CharacterRecord& c = Characters[Fighter];
    c.Equipment[RightHandSlot] = {Pistol, 0};
    // The clip in slot 5 fits the pistol; the rifle clip in slot 4 must be left alone.
    c.Equipment[5] = {Pistol + ClipOffset, 8};
    c.Equipment[4] = {AssaultRifle + ClipOffset, 30};  // fits another gun
    // The reload's cost, worked out before the step, is exactly what leaves the budget.
    uint16_t cost = ActionTime(320, c.Speed, Fighter);
    Run(11);
    EXPECT_EQ(c.Equipment[RightHandSlot].Load, 8);
    EXPECT_EQ(c.Equipment[5].Item, NoItem);
    EXPECT_EQ(c.Equipment[4].Item, AssaultRifle + ClipOffset);
    EXPECT_EQ(c.TimeBudget, 2000 - cost);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0], "Rook Dane|reloads|C-244 Pistol");
    // Without the time he waits.
    SetUp();
    Characters[Fighter].Equipment[RightHandSlot] = {Pistol, 0};
    Characters[Fighter].Equipment[5] = {Pistol + ClipOffset, 8};
    // A budget of 10 is below the reload's cost, so nothing is loaded and state 11 stays.
    Characters[Fighter].TimeBudget = 10;
    Run(11);
    EXPECT_EQ(Characters[Fighter].Equipment[RightHandSlot].Load, 0);
    EXPECT_EQ(Characters[Fighter].State, 11);
}

TEST_F(BehaviourFightTest, OutOfRoundsWithoutAClip) {
    struct Case {
        const char* name;
        const char* role;
        uint8_t health;
        bool knife, aboard;
        int fleeDraw;  // random(50), -1 not drawn
        uint8_t state;
    } cases[] = {
        {"a blade: in he goes", "Thug", 100, true, false, -1, 12},
        {"nothing to strike with: away", "Thug", 100, false, false, -1, 13},
        {"a bodyguard stays", "Bodyguard", 100, false, false, -1, 11},
        {"wounded aboard, the flee draw wins", "Thug", 30, false, true, 40, 23},
        {"wounded aboard, the draw fails: in", "Thug", 30, false, true, 10, 22},
        {"a police officer never retreats", "Police Officer", 30, false, true, -1, 22},
    };
    // Each fighter holds an empty pistol and no clip. A blade in the other hand sends him in (12),
    // nothing sends him off (13), and a bodyguard keeps 11. Aboard, a wounded fighter in state 21
    // draws over 50, where 40 gives 23 and 10 gives 22; a police officer goes to 22.
    for (const Case& k : cases) {
        SetUp();
        CharacterRecord& c = Characters[Fighter];
        c.FirstName = k.role;
        c.Health = k.health;
        c.Equipment[RightHandSlot] = {Pistol, 0};
        if (k.knife) c.Equipment[LeftHandSlot] = {Knife, 0};
        uint8_t state = 11;
        if (k.aboard) {
            Aboard();
            c.State = state = 21;
        }
        if (k.fleeDraw >= 0) ForceDraws({{50, k.fleeDraw}});
        Run(state);
        EXPECT_EQ(c.State, k.state) << k.name;
    }
}

TEST_F(BehaviourFightTest, WithoutAGunByWhatEachSideHolds) {
    struct Case {
        const char* name;
        uint8_t mine, theirs;
        std::vector<std::pair<int, int>> draws;
        uint8_t state;
        bool search;
    } cases[] = {
        {"blade against gun, the charge", Knife, Pistol, {{100, 99}, {3, 0}, {4, 1}}, 12, true},
        {"blade against gun, the run", Knife, Pistol, {{100, 10}, {4, 0}}, 13, false},
        {"blade against fists", Knife, NoItem, {{100, 10}, {2, 1}}, 12, true},
        {"fists against a gun, the nerve fails", NoItem, Pistol, {{100, 99}, {6, 5}}, 13, true},
        {"fists against a blade, the charge", NoItem, Knife, {{100, 99}, {2, 0}, {3, 0}}, 12, false},
        {"fists against fists", NoItem, NoItem, {{100, 10}, {4, 3}}, 12, true},
        {"fists against fists, the run", NoItem, NoItem, {{100, 90}, {4, 2}}, 13, false},
    };
    // The fighter has 60 health, and the case sets each side's right hand. A blade against a gun
    // charges on a draw of 99 over 100 and runs on 10, and fists against fists run on 90. The case
    // also says whether the step asks for a weapon search.
    for (const Case& k : cases) {
        SetUp();
        CharacterRecord& c = Characters[Fighter];
        c.Health = 60;
        c.Equipment[RightHandSlot] = {k.mine, 0};
        Characters[Foe].Equipment[RightHandSlot] = {k.theirs, 5};
        ForceDraws(k.draws);
        HostileStepRecord step;
        Run(11, step);
        EXPECT_EQ(c.State, k.state) << k.name;
        EXPECT_EQ(step.SeekWeapon, k.search) << k.name;
    }
    // At full health a man with bare hands never charges a gunman on a base.
    for (uint32_t seed = 1; seed <= 200; seed++) {
        SetUp();
        Characters[Foe].Equipment[RightHandSlot] = {Pistol, 5};
        // Seeded directly, with nothing forced: every one of 200 seeds must end in 13 at the
        // fixture's health.
        SeedRandom(seed);
        Run(11);
        ASSERT_EQ(Characters[Fighter].State, 13) << seed;
    }
}

TEST_F(BehaviourFightTest, AFailingArmHandsTheGunOverOrGivesUp) {
    struct Case {
        const char* name;
        uint8_t rightItem, rightArm;
        uint8_t state, state2;
    } cases[] = {
        {"the right hand is free and sound", NoItem, 80, 11, 15},
        {"the right hand holds a blade", Knife, 80, 12, 0},
        {"the right arm is weak", NoItem, 40, 13, 0},
    };
    // The pistol is in the left hand, that arm is at 20, and the draw over 50 is forced to 45. A
    // free, sound right hand gets the switch queued as State2 15 while State stays 11. A blade in
    // the right hand sends him in (12), and a right arm of 40 sends him off (13).
    for (const Case& k : cases) {
        SetUp();
        LightUp();
        CharacterRecord& c = Characters[Fighter];
        c.Equipment[LeftHandSlot] = {Pistol, 5};
        c.Equipment[RightHandSlot] = {k.rightItem, 0};
        c.LeftArm = 20;
        c.RightArm = k.rightArm;
        ForceDraws({{50, 45}});
        Run(11);
        EXPECT_EQ(c.State, k.state) << k.name;
        EXPECT_EQ(c.State2, k.state2) << k.name;
        EXPECT_TRUE(Sounds.empty()) << k.name << ": nothing more this step";
    }
    // The switch itself.
    SetUp();
    LightUp();
    CharacterRecord& c = Characters[Fighter];
    c.Equipment[LeftHandSlot] = {Pistol, 5};
    c.State2 = 15;
    // The queued switch moves the pistol and its 5 rounds to the right hand and clears State2.
    Run(15);
    EXPECT_EQ(c.Equipment[RightHandSlot], (EquipRecord{Pistol, 5}));
    EXPECT_EQ(c.Equipment[LeftHandSlot].Item, NoItem);
    EXPECT_EQ(c.State2, 0);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0], "Rook Dane|switches C-244 Pistol|to right hand");
    // A sound arm never fails.
    SetUp();
    Characters[Fighter].Equipment[LeftHandSlot] = {Pistol, 5};
    Characters[Fighter].LeftArm = 49;
    // With the left arm at 49 and the budget reset to 0 each round, no switch is queued for any of
    // 100 seeds.
    for (uint32_t seed = 1; seed <= 100; seed++) {
        SeedRandom(seed);
        Characters[Fighter].TimeBudget = 0;
        Run(11);
        ASSERT_EQ(Characters[Fighter].State2, 0);
    }
}

TEST_F(BehaviourFightTest, FiresCloseInOrSideStepsIntoSight) {
    LightUp();
    CharacterRecord& c = Characters[Fighter];
    c.Equipment[RightHandSlot] = {Pistol, 5};
    // Precision 10 with the foe four rows away: one shot, sound 24.
    c.Precision = 10;
    // Near: fires.
    Run(11);
    EXPECT_EQ(std::count(Sounds.begin(), Sounds.end(), 24), 1);
    // Far beyond his skill: walks nearer.
    SetUp();
    CharacterRecord& far = Characters[Fighter];
    far.Equipment[RightHandSlot] = {Pistol, 5};
    far.Precision = 10;
    // Moving the foe means clearing his old cell's occupant and setting the new one; the map is
    // indexed by x, then y.
    WalkingMap[10][14].Occupant = NoOccupant;
    Characters[Foe].Y = 30;
    WalkingMap[10][30].Occupant = Foe;
    uint8_t dir = Run(11);
    EXPECT_TRUE(Sounds.empty());
    EXPECT_EQ(dir, 3) << "south toward him";
    // A pillar between them: one step east brings him into sight.
    SetUp();
    Characters[Fighter].Equipment[RightHandSlot] = {Pistol, 5};
    WalkingMap[10][14].Occupant = NoOccupant;
    Characters[Foe].Y = 20;
    WalkingMap[10][20].Occupant = Foe;
    // The cell between them blocks sight and walking, and 10,11 blocks the step south, so sight is
    // reached by going east: direction 2.
    WalkingMap[10][12].SeeThrough = false;
    WalkingMap[10][12].Walkable = false;
    WalkingMap[10][11].Walkable = false;  // not south
    EXPECT_EQ(Run(11), 2);
    EXPECT_TRUE(Sounds.empty());
}

TEST_F(BehaviourFightTest, HandToHandStrikesWhenNextToHimAndNotInSmoke) {
    CharacterRecord& c = Characters[Fighter];
    // The foe is moved next to him at 10,11. With a knife in state 12 the step sets InCombat, the
    // sign of a blow.
    WalkingMap[10][14].Occupant = NoOccupant;
    Characters[Foe].Y = 11;
    WalkingMap[10][11].Occupant = Foe;
    c.State = 12;
    c.Equipment[RightHandSlot] = {Knife, 0};
    Run(12);
    EXPECT_TRUE(c.InCombat) << "a blow";
    // In smoke nobody strikes.
    SetUp();
    WalkingMap[10][14].Occupant = NoOccupant;
    Characters[Foe].Y = 11;
    WalkingMap[10][11].Occupant = Foe;
    Characters[Fighter].State = 12;
    SmokeRecord s;
    s.X = 10;
    s.Y = 11;
    // Smoke of density 5 lies on the foe's own cell, on the base.
    s.Density = 5;
    s.ShipIndex = OnTheBase;
    Smoke.push_back(s);
    SmokeCount = 1;
    Run(12);
    EXPECT_FALSE(Characters[Fighter].InCombat);
    // A gun in hand sends him back to range; the errand of 12 strikes only with State 12.
    SetUp();
    Characters[Fighter].State = 12;
    Characters[Fighter].Equipment[LeftHandSlot] = {Pistol, 5};
    Run(12);
    EXPECT_EQ(Characters[Fighter].State, 11);
}

TEST_F(BehaviourFightTest, FleesToAnotherRoomAndABodyguardNever) {
    MapFixture map;
    // Two rooms lie side by side, marked A and B, with one cell set between them at 21,10; the
    // fighter and foe stand in A, and the player stands far off at 2,2.
    map.Room(1, 1, 20, 20, 'A');
    map.Room(22, 1, 40, 20, 'B');
    map.Set(21, 10, 250, 'i', 'Y');
    map.Load();
    ClearOnFootLists();
    Fighter = Person("Rook", 10, 10);
    Foe = Person("Ona", 12, 12);
    PlacePlayer(2, 2);
    CharacterRecord& c = Characters[Fighter];
    c.State = 13;
    c.Target = Foe;
    c.TimeBudget = 500;
    uint8_t dir = Run(13);
    // Fleeing in state 13 picks a destination whose cell is not of room A and takes a first step
    // toward it.
    EXPECT_NE(WalkingMap[c.DestinationX][c.DestinationY].Kind, 'A') << "another room than his";
    EXPECT_NE(dir, 0);
    // A lost target ends the flight.
    Characters[Foe].Dead = true;
    Run(13);
    EXPECT_EQ(c.State, 0);
}

TEST_F(BehaviourFightTest, PicksUpWhatHeWentFor) {
    struct Case {
        const char* name;
        uint8_t item, load;
        uint8_t hand;  // what his right hand holds
        bool stale;    // the record now holds something else
        bool pastList;
        uint8_t state, rightAfter, rightLoad;
        bool emptied;
    } cases[] = {
        {"a pistol", Pistol, 5, NoItem, false, false, 11, Pistol, 5, true},
        {"a knife", Knife, 0, NoItem, false, false, 12, Knife, 0, true},
        {"a clip for the gun in hand", Pistol + ClipOffset, 8, Pistol, false, false, 11, Pistol, 8, true},
        {"a clip that fits no gun he holds", AssaultRifle + ClipOffset, 8, Pistol, false, false, 11, Pistol, 0, false},
        {"the record now holds something else", Pistol, 5, NoItem, true, false, 11, NoItem, 0, false},
        {"the record is past the list", Pistol, 5, NoItem, false, true, 11, NoItem, 0, false},
    };
    // Each case drops one object on the fighter's own cell and sends him for it. He takes it only
    // when the record still holds the item and lies within the list, and a clip only into a gun it
    // fits, which it loads. The pistol ends in 11, the knife in 12, and State2 is cleared in every
    // case.
    for (const Case& k : cases) {
        SetUp();
        CharacterRecord& c = Characters[Fighter];
        c.Equipment[RightHandSlot] = {k.hand, 0};
        c.Equipment[LeftHandSlot] = {Knife, 0};
        c.RightArm = 90;  // the stronger arm's hand takes it when free
        c.LeftArm = 80;
        // The tests use n - 1 as the index of the record just allocated.
        uint16_t n = AllocGroundObject();
        GroundObjects[n - 1] = ObjectRecord{k.item, k.load, 10, 10, OnTheBase, NoShipTag, false};
        // Index 7 lies past the records allocated here.
        SendForGroundObject(Fighter, static_cast<uint16_t>(k.pastList ? 7 : n - 1));
        if (k.stale) GroundObjects[n - 1].Item = AssaultRifle;
        Run(10);
        EXPECT_EQ(c.State, k.state) << k.name;
        EXPECT_EQ(c.State2, 0) << k.name;
        EXPECT_EQ(c.Equipment[RightHandSlot].Item, k.rightAfter) << k.name;
        EXPECT_EQ(c.Equipment[RightHandSlot].Load, k.rightLoad) << k.name;
        EXPECT_EQ(GroundObjects[n - 1].Item == NoItem, k.emptied) << k.name;
    }
    // Off the object's cell he walks to it.
    SetUp();
    uint16_t n = AllocGroundObject();
    GroundObjects[n - 1] = ObjectRecord{Pistol, 5, 20, 10, OnTheBase, NoShipTag, false};
    SendForGroundObject(Fighter, static_cast<uint16_t>(n - 1));
    // The object lies ten columns east, so he walks east (direction 2) with the errand kept as
    // State2 10.
    EXPECT_EQ(Run(10), 2);
    EXPECT_EQ(Characters[Fighter].State2, 10);
}

// What a fighter was sent for belongs to the game that sent him: after its end,
// a fighter of the next scene on a pick-up errand (one from a saved game, which
// names no item) takes any weapon there, as in a fresh start of the program.
TEST_F(BehaviourFightTest, AnErrandOfAnEarlierGameEndsWithIt) {
    // The first errand names an assault rifle ten columns east; ResetGameState ends that game
    // before the fixture is set up again.
    uint16_t n = AllocGroundObject();
    GroundObjects[n - 1] = ObjectRecord{AssaultRifle, 30, 20, 10, OnTheBase, NoShipTag, false};
    SendForGroundObject(Fighter, static_cast<uint16_t>(n - 1));
    ResetGameState();
    SetUp();
    n = AllocGroundObject();
    GroundObjects[n - 1] = ObjectRecord{Pistol, 5, 10, 10, OnTheBase, NoShipTag, false};
    CharacterRecord& c = Characters[Fighter];
    c.Equipment[RightHandSlot] = {NoItem, 0};
    c.Equipment[LeftHandSlot] = {Knife, 0};
    c.RightArm = 90;  // the stronger arm's hand takes it when free
    c.LeftArm = 80;
    // An errand as loaded from a save holds only the state and the record's index, not the item.
    c.State2 = PickUpState;
    c.Target2 = static_cast<uint16_t>(n - 1);
    Run(PickUpState);
    EXPECT_EQ(c.Equipment[RightHandSlot].Item, Pistol);
    EXPECT_EQ(GroundObjects[n - 1].Item, NoItem);
}

TEST_F(BehaviourFightTest, TheGroundSearchTakesTheNearestSeenAndPrefersAClip) {
    CharacterRecord& c = Characters[Fighter];
    c.Equipment[RightHandSlot] = {Pistol, 0};
    auto put = [](uint8_t item, uint8_t x, uint8_t y) {
        uint16_t n = AllocGroundObject();
        GroundObjects[n - 1] = ObjectRecord{item, 5, x, y, OnTheBase, NoShipTag, false};
        return static_cast<uint16_t>(n - 1);
    };
    // Three knives: one ten rows south, one two rows north behind the opaque cell 10,9, and one
    // two columns east, as near as the hidden one but in sight.
    put(Knife, 10, 20);
    uint16_t hidden = put(Knife, 10, 8);
    uint16_t nearKnife = put(Knife, 12, 10);
    WalkingMap[10][9].SeeThrough = false;
    HostileStepRecord seek;
    seek.SeekWeapon = true;
    // Empty hands make any weapon a candidate.
    c.Equipment[RightHandSlot] = {NoItem, 0};
    SettleHostileStep(Fighter, seek);
    EXPECT_EQ(c.State2, 10);
    EXPECT_EQ(c.Target2, nearKnife) << "not the hidden one " << hidden;
    // An empty gun: a clip that fits wins over a nearer blade.
    c.State2 = 0;
    c.Equipment[RightHandSlot] = {Pistol, 0};
    // With an empty pistol in hand, the pistol clip six columns east wins over the nearer knife
    // and the still nearer rifle clip that fits nothing he holds.
    put(AssaultRifle + ClipOffset, 11, 10);
    uint16_t clip = put(Pistol + ClipOffset, 16, 10);
    SettleHostileStep(Fighter, seek);
    EXPECT_EQ(c.Target2, clip);
}

TEST_F(BehaviourFightTest, LostTargetsAndLooting) {
    // The target out of the fight: the fighter looks for another attacker.
    Characters[Foe].Dead = true;
    HostileStepRecord step;
    // A dead target makes the step report the loss, and settling it drops him to state 0.
    Run(11, step);
    EXPECT_TRUE(step.TargetLost);
    SettleHostileStep(Fighter, step);
    EXPECT_EQ(Characters[Fighter].State, 0);
    // A helpless target is looted by the police: arms first, then the boot.
    SetUp();
    // The player lies stunned next to the officer, with a loaded pistol, a pistol clip in slot 4
    // and a grenade in slot 6.
    PlacePlayer(10, 11);
    CharacterRecord& p = Characters[0];
    p.Stunned = 95;
    p.Equipment[RightHandSlot] = {Pistol, 5};
    p.Equipment[4] = {Pistol + ClipOffset, 8};
    p.Equipment[6] = {HandGrenade, 0};
    CarriedWeight = 10000;
    int32_t weight = CarriedWeight;
    CharacterRecord& officer = Characters[Fighter];
    officer.FirstName = "Police Officer";
    officer.Target = 0;
    HostileStepRecord lost;
    lost.TargetLost = true;
    // Settling the loss of a helpless target sends a police officer to loot, in state 17.
    SettleHostileStep(Fighter, lost);
    ASSERT_EQ(officer.State, 17);
    // Each step takes one thing, the gun first and then the clip. The third step finds only the
    // grenade and moves on to 18, with the loot in the officer's hands.
    Run(17);
    EXPECT_EQ(p.Equipment[RightHandSlot].Item, NoItem);
    EXPECT_EQ(CarriedWeight, weight - ItemWeightLoaded(Pistol, 5)) << "what is taken leaves his load";
    Run(17);
    EXPECT_EQ(p.Equipment[4].Item, NoItem);
    Run(17);
    EXPECT_EQ(p.Equipment[6].Item, HandGrenade) << "the police take arms and clips only";
    EXPECT_EQ(officer.State, 18);
    EXPECT_EQ(officer.Equipment[RightHandSlot].Item, Pistol);
    EXPECT_EQ(officer.Equipment[LeftHandSlot].Item, Pistol + ClipOffset);
    // A looter whose target comes round drops him.
    SetUp();
    Characters[Fighter].State = 17;
    Characters[Fighter].Target = Foe;
    // A stun of 40 counts as having come round.
    Characters[Foe].Stunned = 40;
    Run(17);
    EXPECT_EQ(Characters[Fighter].State, 0);
    // With every slot full an officer boots the player at once.
    SetUp();
    PlacePlayer(10, 11);
    Characters[0].Stunned = 95;
    CharacterRecord& full = Characters[Fighter];
    full.FirstName = "Police Officer";
    full.Target = 0;
    // Slots 3 to 8 all hold knives, leaving no room for loot.
    for (uint8_t s = 3; s <= 8; s++) full.Equipment[s] = {Knife, 0};
    full.State = 17;
    Run(17);
    EXPECT_EQ(full.State, 18);
}

TEST_F(BehaviourFightTest, TheEvictionsWordsByBanAndPlace) {
    struct Case {
        uint8_t kind, ban;
        const char* lines;
    } cases[] = {
        {2, 0, "\"I'm booting you off this planet!|\"We don't want troublemakers here!\"|"},
        {16, 1, "\"I'm booting you off this planet!|I don't want to see you back here|for the rest of the day!\""},
        {13, 7, "\"I'm booting you off this rock!|I don't want to see you here|again for 7 days!\""},
        {3, 0, "\"I'm booting you off this base!|\"We don't want troublemakers here!\"|"},
    };
    for (const Case& k : cases) {
        SetEvictionLines(k.kind, k.ban);
        std::string got = MessageBoxLines[1].Text + "|" + MessageBoxLines[2].Text + "|" + MessageBoxLines[3].Text;
        EXPECT_EQ(got, k.lines) << int(k.kind) << " " << int(k.ban);
    }
}

}  // namespace
