// Death on foot and bleeding: what a fall leaves on the floor, who counts it, what
// it settles, and the wounds that drain the player and the others by the clock.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogue/wingmen.h"
#include "mapfixture.h"
#include "onfoot/bodyhit.h"
#include "onfoot/charactermessage.h"
#include "onfoot/combat.h"
#include "onfoot/death.h"
#include "onfoot/onfootworld.h"
#include "onfoot/sight.h"
#include "onfoot/ticks.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/sound.h"
#include "quests/questengine.h"
#include "seedfinder.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

// Every sound played during a test, as (effect, loudness) pairs. HearSound adds to it once SetUp
// sets it as SoundTraceHook, and each SetUp empties it, so a test sees only its own sounds.
std::vector<std::pair<uint8_t, uint8_t>> Sounds;
void HearSound(uint8_t effect, uint8_t loudness) { Sounds.emplace_back(effect, loudness); }
// The total of wait cycles requested through WaitAnnouncement. CountAnnouncement adds to it
// instead of pausing, so the bleeding test can check that an announcement appeared and how long it
// asked to wait.
int AnnouncedCycles = 0;
void CountAnnouncement(uint16_t cycles) { AnnouncedCycles += cycles; }

// Builds a 30 by 30 room of 'A' from (1, 1), with the player at (10, 10) and one person at (13,
// 14). Tests call SetUp again between cases, which reloads the map and allocates a new Victim, so
// each case starts from the same board.
struct DeathTest : ::testing::Test {
    uint8_t Victim = 0;
    void SetUp() override {
        MapFixture map;
        map.Room(1, 1, 30, 30, 'A');
        map.Load();
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        Characters[0].X = PlayerX = 10;
        Characters[0].Y = PlayerY = 10;
        // Occupant 0 marks the player's own cell on the map.
        WalkingMap[10][10].Occupant = 0;
        Victim = Person("Ona", "Vey", 13, 14);
        ClearOnFootLists();
        OnBase = true;
        PlayerOnFoot = false;
        GameOver = EndBaseLoop = CombatMode = false;
        // The kill counts and standings start at zero, so a case can compare against a known value
        // and spot any change in standing.
        CharacterKills.Fill(0);
        FactionStanding.Fill(0);
        PlayerMissions.Fill(PlayerMissionRecord{});
        QuestRunning = false;
        Sounds.clear();
        SoundTraceHook = HearSound;
        AnnouncedCycles = 0;
        // Announcements are counted, not waited out.
        WaitAnnouncement = CountAnnouncement;
        // A known starting load, so the drop case can check exactly how much weight the player's
        // fallen pistol removes.
        CarriedWeight = 50000;
        ViewOriginX = ViewOriginY = 0;
    }
    // Restores the real hooks and reseeds from the clock, so a seed forced by SeedForDraws in one
    // test does not carry into the next.
    void TearDown() override {
        CarriedWeight = 0;
        SoundTraceHook = nullptr;
        WaitAnnouncement = WaitAnnouncementCycles;
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        ClearOnFootLists();
        PlayerMissions.Fill(PlayerMissionRecord{});
        GameOver = EndBaseLoop = CombatMode = false;
        QuestRunning = false;
        PlayerWounds.Fill(WoundRecord{});
        SeedRandomFromClock();
    }
    // Unlike the player, the person's cell is marked not walkable. The first test checks that a
    // death clears both Occupant and that flag.
    static uint8_t Person(const std::string& first, const std::string& last, int x, int y) {
        uint8_t i = AllocCharacter();
        CharacterRecord& c = Characters[i];
        c.FirstName = first;
        c.LastName = last;
        c.X = static_cast<uint8_t>(x);
        c.Y = static_cast<uint8_t>(y);
        WalkingMap[x][y].Occupant = i;
        WalkingMap[x][y].Walkable = false;
        return i;
    }
};

// The loop uses a pointer to member to zero Health, Head and Torso in turn on a fresh SetUp. Any
// one of them at zero makes KillCharacter act, while a living man is left alone even with the
// player named as killer.
TEST_F(DeathTest, OnlyTheFallenDieAndOnlyOnce) {
    KillCharacter(Victim, 0);
    EXPECT_FALSE(Characters[Victim].Dead) << "a living man";
    EXPECT_TRUE(Sounds.empty());
    for (auto part : {&CharacterRecord::Health, &CharacterRecord::Head, &CharacterRecord::Torso}) {
        SetUp();
        Characters[Victim].*part = 0;
        KillCharacter(Victim, NoKiller);
        EXPECT_TRUE(Characters[Victim].Dead);
    }
    SetUp();
    Characters[Victim].Health = 0;
    KillCharacter(Victim, 0);
    // The second call on an already dead man has no effect: there is one scream, and the count
    // rises once.
    KillCharacter(Victim, 0);
    EXPECT_EQ(Sounds.size(), 1u) << "one scream";
    // Person leaves Affiliation unset, and the kill is counted in slot 9, the same slot the
    // civilian case below uses.
    EXPECT_EQ(CharacterKills[9], 1);
    EXPECT_EQ(WalkingMap[13][14].Occupant, NoOccupant);
    EXPECT_TRUE(WalkingMap[13][14].Walkable) << "a corpse does not block";
    ASSERT_EQ(Sounds[0].first, DeathScreamSound);
    EXPECT_EQ(Sounds[0].second, 100 - 5) << "three cells across and four down: 5 away";
}

TEST_F(DeathTest, KillsAreCountedAndStandingsMovedByTheKind) {
    // Only a kill with the player (0) as killer is counted. Standings move only for the pirate and
    // Kelvite affiliations in this table. A count already at 65500 stays there.
    struct Case {
        const char* name;
        uint8_t affiliation, killer;
        uint16_t before, after;
        bool standings;
    } cases[] = {
        {"a pirate by the player", 1, 0, 0, 1, true},
        {"a Kelvite by the player", 5, 0, 7, 8, true},
        {"a policeman", 8, 0, 0, 1, false},
        {"a civilian", 9, 0, 0, 1, false},
        {"the count stops at 65500", 9, 0, 65500, 65500, false},
        {"bled to death", 1, NoKiller, 0, 0, false},
        {"killed by another", 1, 3, 0, 0, false},
    };
    for (const Case& k : cases) {
        SetUp();
        Characters[Victim].Affiliation = k.affiliation;
        Characters[Victim].Health = 0;
        CharacterKills[k.affiliation] = k.before;
        KillCharacter(Victim, k.killer);
        EXPECT_EQ(CharacterKills[k.affiliation], k.after) << k.name;
        // This is true if any faction's standing moved from the zeros set in SetUp.
        bool moved = false;
        for (int8_t s : FactionStanding) moved = moved || s != 0;
        EXPECT_EQ(moved, k.standings) << k.name;
    }
}

// A player's kill offers two quest events; the last one carries the victim's first and last name
// joined by a space and upper-cased. A death with NoKiller offers a single CharacterKilled event.
TEST_F(DeathTest, TheQuestHearsOfTheKill) {
    QuestRunning = true;
    uint32_t offered = QuestEventsOffered;
    Characters[Victim].Health = 0;
    KillCharacter(Victim, 0);
    EXPECT_EQ(QuestEventsOffered, offered + 2);
    EXPECT_EQ(LastQuestEvent.Kind, QuestEventCharacterKilledByPlayer);
    EXPECT_EQ(LastQuestEvent.Name, "ONA VEY");
    uint8_t other = Person("Bo", "", 20, 20);
    Characters[other].Health = 0;
    KillCharacter(other, NoKiller);
    EXPECT_EQ(QuestEventsOffered, offered + 3);
    EXPECT_EQ(LastQuestEvent.Kind, QuestEventCharacterKilled);
}

// The victim's slots land on his cell in the order listed. The knife's load of 9 reaches the
// ground as 0, the helmet keeps its 40, and because he was held captive a pair of ElectroCuffs is
// added last.
TEST_F(DeathTest, WhatHeCarriedFallsAndHisSlotsEmpty) {
    CharacterRecord& v = Characters[Victim];
    v.Equipment[3] = EquipRecord{Pistol, 7};
    v.Equipment[5] = EquipRecord{CreditsItem, 12};
    v.Equipment[LeftHandSlot] = EquipRecord{Knife, 9};
    v.Equipment[HeadSlot] = EquipRecord{PlasteelHelmet, 40};
    v.Equipment[BodySlot] = EquipRecord{AramidVest, 0};
    v.Stance = CaptiveStance;
    v.Health = 0;
    KillCharacter(Victim, 0);
    std::vector<EquipRecord> expected = {
        {Pistol, 7}, {CreditsItem, 12}, {Knife, 0}, {PlasteelHelmet, 40}, {AramidVest, 0}, {ElectroCuffs, 0}};
    ASSERT_EQ(GroundObjects.size(), expected.size());
    for (size_t k = 0; k < expected.size(); k++) {
        EXPECT_EQ(GroundObjects[k].Item, expected[k].Item) << k;
        EXPECT_EQ(GroundObjects[k].Load, expected[k].Load) << k;
        EXPECT_EQ(GroundObjects[k].X, 13);
        EXPECT_EQ(GroundObjects[k].ShipIndex, OnTheBase);
    }
    for (const EquipRecord& slot : v.Equipment) EXPECT_EQ(slot.Item, NoItem) << "nothing is left to drop twice";
    // The player's own things leave his load as they fall.
    SetUp();
    CharacterRecord& p = Characters[0];
    p.Equipment[RightHandSlot] = EquipRecord{Pistol, 4};
    p.Health = 0;
    KillCharacter(0, NoKiller);
    EXPECT_EQ(CarriedWeight, 50000 - ItemWeightLoaded(Pistol, 4));
    EXPECT_TRUE(GameOver);
    EXPECT_TRUE(EndBaseLoop);
    EXPECT_FALSE(CombatMode);
}

// ShipIndex 3 differs from the base the player stands on. So the man is marked Dead, but there is
// no scream, nothing falls, no blood is laid, and his slots stay filled.
TEST_F(DeathTest, SomebodyElsewhereFallsWithoutATrace) {
    CharacterRecord& v = Characters[Victim];
    v.ShipIndex = 3;  // aboard a ship while the player is on the base
    v.Equipment[LeftHandSlot] = EquipRecord{Knife, 0};
    v.Health = 0;
    KillCharacter(Victim, NoKiller);
    EXPECT_TRUE(v.Dead);
    EXPECT_TRUE(Sounds.empty());
    EXPECT_TRUE(GroundObjects.empty());
    EXPECT_TRUE(Blood.empty());
    EXPECT_EQ(v.Equipment[LeftHandSlot].Item, Knife);
}

TEST_F(DeathTest, BloodOnlyOnFloorInsideTheMapAndAtMost250) {
    // In the room's corner (2, 2): walls above and to the left; a console below right.
    CharacterRecord& v = Characters[Victim];
    // The victim is moved by hand instead of through Person, so his old cell is cleared first.
    WalkingMap[13][14].Occupant = NoOccupant;
    v.X = 2;
    v.Y = 2;
    WalkingMap[3][3].Glyph = 'C';
    // Wall glyphs on row 1 and column 1 from 1 to 3 close in the corner cell at (2, 2).
    for (int k = 1; k <= 3; k++) WalkingMap[k][1].Glyph = WalkingMap[1][k].Glyph = '#';
    // SeedForDraws looks for a seed under which this run of Random calls gives the listed values.
    // KillCharacter then makes the same calls in the same order, and the stains come out as
    // expected: his own cell plus the two floor neighbours, and none on a wall or the console.
    uint32_t seed = SeedForDraws([] {
        if (Random(2) != 0 || Random(2) != 1) return false;  // a stain where he fell; n 3
        for (int k = 0; k < 8; k++)
            if (Random(3) != 0) return false;
        return true;
    });
    // A seed of 0 means no seed was found.
    ASSERT_NE(seed, 0u);
    v.Health = 0;
    KillCharacter(Victim, 0);
    std::vector<std::pair<int, int>> stains;
    for (const BloodRecord& b : Blood) stains.emplace_back(b.X, b.Y);
    std::vector<std::pair<int, int>> expected = {{2, 2}, {3, 2}, {2, 3}};
    EXPECT_EQ(stains, expected);
    // At the edge of the map nothing falls outside it.
    SetUp();
    // The corner is all floor here, so only the map edge limits the stains. With every draw forced
    // to 0, the expected four fit his own cell at (1, 1) plus the three neighbours that are inside
    // the map.
    for (int x = 1; x <= 3; x++)
        for (int y = 1; y <= 3; y++) WalkingMap[x][y].Glyph = FloorGlyph;
    Characters[Victim].X = Characters[Victim].Y = 1;
    SeedForDraws([] {
        if (Random(2) != 0 || Random(2) != 0) return false;
        for (int k = 0; k < 8; k++)
            if (Random(2) != 0) return false;
        return true;
    });
    Characters[Victim].Health = 0;
    KillCharacter(Victim, 0);
    for (const BloodRecord& b : Blood) EXPECT_TRUE(IsOnWalkingMap(b.X, b.Y)) << int(b.X) << "," << int(b.Y);
    EXPECT_EQ(Blood.size(), 4u);
    // With 249 stains one more is the last.
    SetUp();
    // 249 stains already lie at (60, 60). One forced draw of 0 adds a stain, and the table stops
    // at exactly 250.
    Blood.assign(249, BloodRecord{60, 60, OnTheBase, NoShipTag, true});
    Characters[Victim].Health = 0;
    SeedForDraws([] { return Random(2) == 0; });
    KillCharacter(Victim, 0);
    EXPECT_EQ(Blood.size(), 250u);
}

// Missions name a person as "first/last/0" in Name2. A guarded kill whose Name2 matches is
// completed. The passenger job in the victim's own MissionSlot fails. A bounty in another slot is
// untouched.
TEST_F(DeathTest, MissionsOffersWingmenAndQuestPeopleAreSettled) {
    CharacterRecord& v = Characters[Victim];
    CurrentBase = 4;
    auto mission = [](int m, uint8_t kind, const std::string& name2) {
        PlayerMissionRecord& r = PlayerMissions[m];
        r.Kind = kind;
        r.Name2 = name2;
        // A deadline far ahead, so no mission runs out during the test.
        r.Deadline = "2999.100.10";
    };
    mission(1, GuardedKillKind, "Ona/Vey/0");
    mission(2, GuardedKillKind, "Al/Bo/0");
    mission(3, PassengerJobKind, "");
    mission(4, BountyDeadKind, "");
    v.MissionSlot = 3;
    WingmenForHire.Fill(WingmanRecord{});
    // A wingman for hire with the victim's name, base and colour is taken off the base (Base
    // becomes 0). Because he is also the hired wingman, WingmanHired is cleared.
    WingmenForHire[2].Name = "Ona/Vey/0";
    WingmenForHire[2].Base = 4;
    WingmenForHire[2].Colour = v.Colour;
    HiredWingmanName = "Ona/Vey/0";
    WingmanHired = true;
    // Quest people are matched on first and last name without regard to case ("ONA"/"vey"
    // matches). The entry with only "Ona" and no last name stays active.
    QuestCharacters[1] = QuestCharacterRecord{};
    QuestCharacters[1].Active = true;
    QuestCharacters[1].FirstName = "ONA";
    QuestCharacters[1].LastName = "vey";
    QuestCharacters[2] = QuestCharacterRecord{};
    QuestCharacters[2].Active = true;
    QuestCharacters[2].FirstName = "Ona";
    v.Health = 0;
    KillCharacter(Victim, 0);
    EXPECT_TRUE(PlayerMissions[1].Completed) << "the guarded man is dead";
    EXPECT_FALSE(PlayerMissions[2].Completed) << "somebody else's mark";
    EXPECT_TRUE(PlayerMissions[3].Failed) << "the passenger of his own mission";
    EXPECT_FALSE(PlayerMissions[4].Completed) << "not his mission";
    EXPECT_EQ(WingmenForHire[2].Base, 0);
    EXPECT_FALSE(WingmanHired);
    EXPECT_FALSE(QuestCharacters[1].Active);
    EXPECT_TRUE(QuestCharacters[2].Active);
    // SetUp does not reset wingmen or quest characters, so they are cleared by hand before the
    // next case.
    WingmenForHire.Fill(WingmanRecord{});
    HiredWingmanName.clear();
    WingmanHired = false;
    QuestCharacters[1] = QuestCharacterRecord{};
    QuestCharacters[2] = QuestCharacterRecord{};
    // A bounty on him, dead: done.
    SetUp();
    mission(4, BountyDeadKind, "");
    Characters[Victim].MissionSlot = 4;
    Characters[Victim].Health = 0;
    KillCharacter(Victim, 0);
    EXPECT_TRUE(PlayerMissions[4].Completed);
}

// At sets the clock to a minute and tick. Wound fills a PlayerWounds slot with its bleeding flag
// and body region; its other fields are fixed.
struct BleedingTest : DeathTest {
    static void At(uint8_t minute, uint16_t ticks) {
        GameMinute = minute;
        GameTicks = ticks;
    }
    static void Wound(int slot, uint8_t region, bool bleeding) {
        PlayerWounds[slot] = WoundRecord{bleeding, 'o', 10, 36, 40, region};
    }
};

// The player bleeds only on tick 0 of a minute divisible by 10. Over 60 minutes that is six
// bleeds, each taking 1 from Health and 1 from the wounded part: LeftLeg goes from 100 to 94.
TEST_F(BleedingTest, ThePlayersWoundsBleedEveryTenMinutes) {
    PlayerWounds.Fill(WoundRecord{});
    Wound(1, LeftLegRegion, true);
    Wound(2, 1, false);
    const CharacterRecord& p = Characters[0];
    int expected = UnhurtHealth;
    for (int minute = 0; minute < 60; minute++)
        for (uint16_t tick : {0, 1, 3000}) {
            At(static_cast<uint8_t>(minute), tick);
            BleedPlayer(1);
            if (tick == 0 && minute % 10 == 0) expected--;
            ASSERT_EQ(p.Health, expected) << minute << ":" << tick;
        }
    EXPECT_EQ(p.LeftLeg, 94);
    EXPECT_EQ(p.Head, 100) << "a wound that does not bleed costs nothing";
    // Region 4 bleeds into RightArm, which goes to 99. Minute 20 at tick 0 is again a bleeding
    // moment.
    Wound(3, 4, true);
    Wound(4, 7, true);
    At(20, 0);
    BleedPlayer(0);
    EXPECT_EQ(p.Health, expected - 3) << "three bleeding wounds, one of them of no part";
    EXPECT_EQ(p.RightArm, 99);
}

// The bleed in slot 1 brings Head from 1 to 0. That kills the player and sets GameOver before slot
// 2 is reached. After death, BleedPlayer takes nothing more.
TEST_F(BleedingTest, AHeadWoundEndsThePlayerAndTheRound) {
    PlayerWounds.Fill(WoundRecord{});
    CharacterRecord& p = Characters[0];
    p.Head = 1;
    Wound(1, 1, true);
    Wound(2, LeftLegRegion, true);
    At(30, 0);
    BleedPlayer(1);
    EXPECT_EQ(p.Head, 0);
    EXPECT_EQ(p.Health, UnhurtHealth - 1);
    EXPECT_EQ(p.LeftLeg, 100) << "the rest of the round is skipped";
    EXPECT_TRUE(p.Dead);
    EXPECT_TRUE(GameOver);
    At(40, 0);
    BleedPlayer(1);
    EXPECT_EQ(p.Health, UnhurtHealth - 1) << "a dead player bleeds no more";
}

// Others lose their Bleeding amount on tick 0 of every minute, and tick 1 costs nothing. Health 5
// with Bleeding 2 goes 3, 1, then 0 at minute three, clamped there. He is in view, so his death is
// announced and leaves blood, drops or a scream.
TEST_F(BleedingTest, OthersBleedEveryMinuteAndAreToldOfInView) {
    UpdateSightAndDoors();
    ASSERT_TRUE(IsCellVisible(13, 14));
    CharacterRecord& v = Characters[Victim];
    v.Bleeding = 2;
    v.Health = 5;
    for (uint8_t minute = 1; minute <= 3; minute++) {
        At(minute, 1);
        BleedPlayer(1);
        At(minute, 0);
        BleedPlayer(1);
    }
    EXPECT_EQ(v.Health, 0);
    EXPECT_TRUE(v.Dead) << "at the third minute";
    EXPECT_EQ(AnnouncedCycles, 50);
    EXPECT_EQ(MessageBoxLines[2].Text, "has bled to death");
    EXPECT_FALSE(Blood.empty() && GroundObjects.empty() && Sounds.empty());
    // Without messages, or out of sight, nothing is told.
    struct Case {
        const char* name;
        uint8_t show;
        int x, y;
    } cases[] = {{"messages off", 0, 13, 14}, {"beyond the wall", 1, 50, 50}};
    for (const Case& k : cases) {
        SetUp();
        UpdateSightAndDoors();
        uint8_t i = Person("Cy", "", k.x, k.y);
        Characters[i].Bleeding = 1;
        Characters[i].Health = 1;
        At(5, 0);
        BleedPlayer(k.show);
        EXPECT_TRUE(Characters[i].Dead) << k.name;
        EXPECT_EQ(AnnouncedCycles, 0) << k.name;
    }
}

// A man already at Health 0 who still bleeds stays at 0 and is killed, rather than going below
// zero. Setting GameOver shows that the others bleed on after the player is dead.
TEST_F(BleedingTest, OneAlreadyAtZeroIsEndedNotWrapped) {
    CharacterRecord& v = Characters[Victim];
    v.Bleeding = 1;
    v.Health = 0;
    GameOver = true;  // the others bleed on after the player's death
    At(7, 0);
    BleedPlayer(0);
    EXPECT_EQ(v.Health, 0);
    EXPECT_TRUE(v.Dead);
}

}  // namespace
