// The result boxes read from the screen: the labels beside each part, the '+' and
// its armour colour, the miss and blocked boxes, the health drain point by point,
// and a hand letting go of what it holds.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "onfoot/bodyhit.h"
#include "onfoot/charactermessage.h"
#include "onfoot/closeblow.h"
#include "onfoot/resultboxes.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "quests/questengine.h"
#include "seedfinder.h"
#include "world/characters.h"
#include "world/items.h"
#include "world/onfootobjects.h"

namespace {

// Stands in for ResultBoxWait: each pause is recorded as (frames, milliseconds) instead of waited,
// so the tests count pauses without time passing.
std::vector<std::pair<uint16_t, uint16_t>> Waits;
void CountWait(uint16_t frames, uint16_t ms) { Waits.emplace_back(frames, ms); }

// The player is index 0 and Victim the one person made after him; SetUp swaps in CountWait and
// TearDown puts WaitFrames back, along with people, ground objects, carried weight and the quest
// flag.
struct ResultBoxTest : ::testing::Test {
    uint8_t Victim = 0;
    void SetUp() override {
        ClearScreen();
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        Victim = AllocCharacter();
        Characters[Victim].FirstName = "Ona";
        Characters[Victim].LastName = "Vey";
        Waits.clear();
        ResultBoxWait = CountWait;
        GroundObjects.clear();
        GroundObjectCount = 0;
        // The load starts at 50000 so the player's drop can be read as a fall from it.
        CarriedWeight = 50000;
    }
    void TearDown() override {
        CarriedWeight = 0;
        ResultBoxWait = WaitFrames;
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        GroundObjects.clear();
        GroundObjectCount = 0;
        QuestRunning = false;
    }
    static void Outcome(const char* text, uint8_t region, uint8_t damage, bool bleeds = false) {
        // HitOutcome is reset whole first, so no field of an earlier case leaks into the next.
        HitOutcome = HitOutcomeRecord{};
        HitOutcome.HitText = text;
        HitOutcome.HitRegion = region;
        HitOutcome.HitDamage = damage;
        HitOutcome.HitBleeds = bleeds;
    }
    static uint8_t G(int x, int y) { return ScreenBuffer[x][y].Glyph; }
    static uint8_t C(int x, int y) { return ScreenBuffer[x][y].Colour; }
    // Reads n glyphs rightward from (x, y) as chars, so bytes above 127 compare with the escaped
    // strings.
    static std::string Row(int x, int y, size_t n) {
        std::string s;
        for (size_t k = 0; k < n; k++) s += static_cast<char>(G(x + static_cast<int>(k), y));
        return s;
    }
    // Pauses are told apart by their length in ms and their frames summed: 20 frames of 60 ms read
    // as 20 however they were split.
    int WaitedFrames(uint16_t ms) const {
        int n = 0;
        for (auto [frames, each] : Waits)
            if (each == ms) n += frames;
        return n;
    }
};

TEST_F(ResultBoxTest, TheLabelStandsBesideThePartItStruck) {
    // Each case gives where the three letters start, the far side's upright on the text row, its
    // top corner, and the corner on the side near the figure; the head's and right side's corners
    // mirror the left side's.
    struct Case {
        const char* name;
        uint8_t region;
        int textX, textY;  // "ABC"
        int barX;          // the far side's upright
        int cornerX, cornerY;
        uint8_t corner;  // the top corner of the far side
        int nearX, nearY;
        uint8_t near;
    } cases[] = {
        {"head", 1, 45, 12, 48, 48, 11, 191, 44, 11, 218},
        {"torso", 2, 29, 13, 28, 28, 12, 218, 32, 12, 191},
        {"left arm", 3, 23, 24, 22, 22, 23, 218, 26, 23, 191},
        {"right arm", 4, 53, 24, 56, 56, 23, 191, 52, 23, 218},
        {"left leg", 5, 28, 39, 27, 27, 38, 218, 31, 38, 191},
        {"right leg", 6, 48, 39, 51, 51, 38, 191, 47, 38, 218},
    };
    for (const Case& k : cases) {
        ClearScreen();
        Outcome("ABC", k.region, 0);
        // Attacker 0 is the player; the last argument true draws the box.
        ShowRangedHitBox(0, Victim, 20, 20, true);
        EXPECT_EQ(Row(k.textX, k.textY, 3), "ABC") << k.name;
        EXPECT_EQ(C(k.textX, k.textY), 4) << k.name;
        EXPECT_EQ(G(k.barX, k.textY), 179) << k.name;
        EXPECT_EQ(G(k.cornerX, k.cornerY), k.corner) << k.name;
        // The top edge runs above the middle letter.
        EXPECT_EQ(G(k.textX + 1, k.textY - 1), 196) << k.name;
        EXPECT_EQ(G(k.nearX, k.nearY), k.near) << k.name;
    }
    // The torso's near side runs to the figure: "├──┐" and "┘  │".
    ClearScreen();
    Outcome("ABC", TorsoRegion, 0);
    ShowRangedHitBox(0, Victim, 20, 20, true);
    EXPECT_EQ(Row(32, 13, 4), "\xC3\xC4\xC4\xBF");
    EXPECT_EQ(G(32, 14), 217);
    EXPECT_EQ(G(35, 14), 179);
    // The frame and the player's close mark.
    EXPECT_EQ(G(10, 0), 196);
    EXPECT_EQ(G(0, 10), 179);
    EXPECT_EQ(Row(77, 1, 2), "\xB3X");
}

TEST_F(ResultBoxTest, ThePlusIsDarkRedOnBlueWhereArmourTookTheShot) {
    // The third and fourth arguments are where the '+' goes; only the vest in the body slot
    // changes its colour from 4 to 20.
    Outcome("Aramid Vest hit", TorsoRegion, 0);
    Characters[Victim].Equipment[BodySlot] = EquipRecord{AramidVest, 50};
    ShowRangedHitBox(0, Victim, 38, 26, true);
    EXPECT_EQ(G(38, 26), '+');
    EXPECT_EQ(C(38, 26), 20);
    ClearScreen();
    Characters[Victim].Equipment[BodySlot] = EquipRecord{};
    Outcome("Shot in the gut", TorsoRegion, 0);
    ShowRangedHitBox(0, Victim, 38, 26, true);
    EXPECT_EQ(G(38, 26), '+');
    EXPECT_EQ(C(38, 26), 4);
}

TEST_F(ResultBoxTest, AMissShowsItsBoxAndWithoutDrawingChangesNothing) {
    // A miss deals nothing although the outcome carries 30 damage.
    Outcome("", NoRegion, 30);
    ShowRangedHitBox(0, Victim, 20, 20, true);
    // The miss box runs from (26, 19) to (52, 27) in colour 9, with M I S S on its middle row.
    EXPECT_EQ(G(26, 19), 218);
    EXPECT_EQ(G(52, 27), 217);
    EXPECT_EQ(C(26, 19), 9);
    EXPECT_EQ(Row(36, 23, 7), "M I S S");
    EXPECT_EQ(G(30, 22), ' ') << "its inside blank";
    EXPECT_EQ(Characters[Victim].Health, UnhurtHealth);
    ClearScreen();
    Waits.clear();
    Outcome("", NoRegion, 30);
    // Drawn as false, by attacker 1, no box appears and not one pause is made.
    ShowRangedHitBox(1, Victim, 20, 20, false);
    EXPECT_NE(Row(36, 23, 7), "M I S S");
    EXPECT_TRUE(Waits.empty());
    EXPECT_EQ(Characters[Victim].Health, UnhurtHealth);
}

TEST_F(ResultBoxTest, RangedHealthRunsDownPointByPoint) {
    QuestRunning = true;
    // With QuestRunning set, the shot is offered to the quest engine exactly once.
    uint32_t offered = QuestEventsOffered;
    Outcome("Shot in the forehead", HeadRegion, 10, true);
    ShowRangedHitBox(0, Victim, 39, 10, true);
    EXPECT_EQ(Row(45, 12, 24), "Shot in the forehead (!)");
    const CharacterRecord& v = Characters[Victim];
    // A ranged head shot of 10 costs the head and Health 20 each, twice the damage.
    EXPECT_EQ(v.Head, 80);
    EXPECT_EQ(v.Health, UnhurtHealth - 20);
    EXPECT_EQ(WaitedFrames(60), 20) << "a frame of 60 ms a point";
    // A drain of 20 points: 20 frames at 60 ms, then 5 at 50 and 50 at 40 ms, the last being the
    // message's two seconds.
    EXPECT_EQ(WaitedFrames(50), 5);
    EXPECT_EQ(WaitedFrames(40), 50) << "then two seconds";
    EXPECT_EQ(QuestEventsOffered, offered + 1);
    EXPECT_EQ(LastQuestEvent.Kind, QuestEventCharacterShotByPlayer);
    EXPECT_EQ(LastQuestEvent.Name, "ONA VEY");
    // A limb takes half as much again; a flesh wound of 3 becomes 4.
    Outcome("Flesh wound", LeftLegRegion, 3);
    ShowRangedHitBox(2, Victim, 34, 40, false);
    EXPECT_EQ(v.LeftLeg, 96);
    // The raised damage is written back into HitOutcome, and leg and Health both fall by 4 (100 to
    // 96, -20 to -24).
    EXPECT_EQ(HitOutcome.HitDamage, 4);
    EXPECT_EQ(v.Health, UnhurtHealth - 24);
    // A dead head takes no more Health.
    Characters[Victim].Head = 0;
    Outcome("Shot in the gut", TorsoRegion, 10);
    ShowRangedHitBox(2, Victim, 38, 26, false);
    // The torso still loses the plain 10 while Health stays at -24.
    EXPECT_EQ(v.Torso, 90);
    EXPECT_EQ(v.Health, UnhurtHealth - 24);
}

TEST_F(ResultBoxTest, MeleeBoxesApplyAndDrain) {
    const CharacterRecord& v = Characters[Victim];
    Outcome("punched in the face", HeadRegion, 10);
    ShowMeleeHitBox(0, Victim, HeadZone, true);
    EXPECT_EQ(Row(45, 12, 19), "Punched in the face") << "a capital first";
    // A melee head blow of 10 costs 12, not the ranged 20, and its drain makes 12 frames at 60 ms
    // but 10 at 50 ms.
    EXPECT_EQ(v.Head, 88);
    EXPECT_EQ(v.Health, UnhurtHealth - 12);
    EXPECT_EQ(WaitedFrames(60), 12);
    EXPECT_EQ(WaitedFrames(50), 10);
    EXPECT_EQ(WaitedFrames(40), 50);
    Outcome("kicked in the gut", TorsoRegion, 10, true);
    ShowMeleeHitBox(0, Victim, TorsoZone, true);
    EXPECT_EQ(Row(11, 13, 21), "Kicked in the gut (!)");
    EXPECT_EQ(v.Torso, 90);
    EXPECT_EQ(v.Bleeding, 1) << "the player's bleeding blow opens a wound";
    Outcome("hit on the left arm", LeftArmRegion, 10, true);
    // Attacker 1, with drawing off, still applies the blow: the arm takes the plain 10.
    ShowMeleeHitBox(1, Victim, LeftArmZone, false);
    EXPECT_EQ(v.LeftArm, 90);
    EXPECT_EQ(v.Bleeding, 1) << "another's blow is counted by its attack code";
}

TEST_F(ResultBoxTest, BlockedAndMissBoxesOfABlow) {
    struct Case {
        uint8_t zone;
        int x, y;      // the box's top-left corner
        bool upright;
    } cases[] = {{HeadZone, 35, 11, false}, {TorsoZone, 35, 22, false}, {LeftArmZone, 29, 19, true},
                 {RightArmZone, 47, 19, true}, {LeftLegZone, 35, 35, true}, {RightLegZone, 41, 35, true}};
    // Head and torso blocks are flat boxes read across; arm and leg ones stand upright, BLOCKED
    // reading down from (x + 1, y + 1) to (x + 1, y + 7) with the bottom corner at (x + 2, y + 8).
    for (const Case& k : cases) {
        ClearScreen();
        Outcome("BLOCKED", NoRegion, 0);
        ShowMeleeHitBox(0, Victim, k.zone, true);
        EXPECT_EQ(G(k.x, k.y), 218) << int(k.zone);
        EXPECT_EQ(C(k.x, k.y), 9) << int(k.zone);
        if (k.upright) {
            EXPECT_EQ(G(k.x + 1, k.y + 1), 'B') << int(k.zone);
            EXPECT_EQ(G(k.x + 1, k.y + 7), 'D') << int(k.zone);
            EXPECT_EQ(G(k.x + 2, k.y + 8), 217) << int(k.zone);
        } else {
            EXPECT_EQ(Row(k.x, k.y + 1, 9), "\xB3" "BLOCKED" "\xB3") << int(k.zone);
        }
    }
    ClearScreen();
    // A melee MISS shows the same M I S S row as a ranged miss and takes no Health.
    Outcome("MISS", NoRegion, 0);
    ShowMeleeHitBox(0, Victim, HeadZone, true);
    EXPECT_EQ(Row(36, 23, 7), "M I S S");
    EXPECT_EQ(Characters[Victim].Health, UnhurtHealth);
}

TEST_F(ResultBoxTest, AHandLetsGoByTheArmsCondition) {
    CharacterRecord& v = Characters[Victim];
    v.X = 10;
    v.Y = 12;
    v.Equipment[LeftHandSlot] = EquipRecord{Knife, 0};
    v.LeftArm = 100;
    // Fifty hits on a whole arm, under whatever seed the run is on, must all leave the knife held.
    for (int k = 0; k < 50; k++) DropHeldItemOnArmHit(0, Victim, LeftArmRegion, false);
    EXPECT_EQ(v.Equipment[LeftHandSlot].Item, Knife) << "a whole arm holds on";
    v.LeftArm = 0;
    // With the arm at 0 one hit is enough: the hand empties and the knife lies at the victim's
    // cell.
    DropHeldItemOnArmHit(0, Victim, LeftArmRegion, false);
    EXPECT_EQ(v.Equipment[LeftHandSlot].Item, 0);
    ASSERT_EQ(GroundObjects.size(), 1u);
    EXPECT_EQ(GroundObjects[0].Item, Knife);
    EXPECT_EQ(GroundObjects[0].X, 10);
    EXPECT_EQ(GroundObjects[0].Y, 12);
    EXPECT_EQ(WaitedFrames(35), 16) << "the label slides down in 16 steps";
    EXPECT_EQ(MessageBoxLines[2].Text, "drops Knife");
    // The player's pistol leaves his load, its clip with it; its label slides on the right.
    Waits.clear();
    CharacterRecord& p = Characters[0];
    p.RightArm = 0;
    p.Equipment[RightHandSlot] = EquipRecord{Pistol, 4};
    // Now the player is the one struck, by Victim.
    DropHeldItemOnArmHit(Victim, 0, RightArmRegion, false);
    // His load falls by the pistol's weight with its 4 loaded, as ItemWeightLoaded gives it.
    EXPECT_EQ(CarriedWeight, 50000 - ItemWeightLoaded(Pistol, 4));
    EXPECT_EQ(G(46, 45), 218) << "the bracket's last step";
    EXPECT_EQ(WaitedFrames(35), 16);
    // A hit elsewhere, or an empty hand, drops nothing.
    p.Equipment[RightHandSlot] = EquipRecord{Pistol, 4};
    DropHeldItemOnArmHit(Victim, 0, TorsoRegion, false);
    EXPECT_EQ(p.Equipment[RightHandSlot].Item, Pistol);
}

}  // namespace
