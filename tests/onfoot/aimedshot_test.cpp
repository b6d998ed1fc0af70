// The aimed-shot screen: how still the aim stays, the range's paper targets scored
// ring by ring as the screen shows them, and shots at a person driven in SDL's
// offscreen window: bursts, the knock-away and the time of a trigger pull.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "inputscript.h"
#include "testenv.h"
#include "onfoot/aimedshot.h"
#include "onfoot/aimloop.h"
#include "onfoot/bodyhit.h"
#include "onfoot/charactermessage.h"
#include "onfoot/combat.h"
#include "onfoot/lines.h"
#include "onfoot/resultboxes.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "testwindow.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/onfootobjects.h"

namespace {

// Indexes into PlayerProficiencies for the two shooting skills; the tests set them directly to
// control steadiness and to read back range training.
constexpr uint8_t GunShooting = 3, RifleShooting = 4;

// Assigned to ResultBoxWait in SetUp so result boxes do not pause the tests; TearDown restores
// WaitFrames.
void NoResultWait(uint16_t, uint16_t) {}

// Each case starts with character 0 as the only character, present, with every proficiency at
// zero, no range holes or score, and no time used; TearDown also zeroes CarriedWeight and
// PlayerOnFoot so later suites start from a player off foot who carries nothing.
struct AimedShot : ::testing::Test {
    void SetUp() override {
        ResetCharactersToPlayer();
        // Reset after ResetCharactersToPlayer so that an arm, a blindness or an equipment slot
        // from an earlier case cannot carry into this one.
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        PlayerProficiencies.Fill(0);
        RangeHoles.fill(RangeHoleRecord{});
        RangeScore = 0;
        ResultBoxWait = NoResultWait;
        TimeUsed = 0;
        PlayerOnFoot = true;
    }
    void TearDown() override {
        ResultBoxWait = WaitFrames;
        PlayerOnFoot = false;
        TimeUsed = 0;
        CarriedWeight = 0;
        PlayerProficiencies.Fill(0);
        ResetCharactersToPlayer();
    }
};

// Each row differs from the skilled 8-cell pistol in one thing. Distance 2 gives 43 (three
// steadier) and 16 gives 36 (four less), and 1 cell gives the same 43 as 2. A rifle with the left
// hand empty reaches 100, while a knife in the left hand drops it to 6.
TEST_F(AimedShot, SteadinessBySkillWeaponDistanceArmAndSight) {
    struct {
        const char* name;
        uint8_t item;
        bool bothHands;
        int16_t gun, rifle;
        uint16_t s;
        uint8_t arm, blinded;
        uint8_t steadiness;
    } cases[] = {
        {"an unskilled pistol shot, the arm at 60", Pistol, false, 0, 0, 8, 60, 0, 0},
        {"a skilled pistol at 8 cells", Pistol, false, 3000, 0, 8, 100, 0, 40},
        {"at 2 cells three steadier", Pistol, false, 3000, 0, 2, 100, 0, 43},
        {"at 16 cells four less", Pistol, false, 3000, 0, 16, 100, 0, 36},
        {"at 1 cell", Pistol, false, 3000, 0, 1, 100, 0, 43},
        {"the machine pistol", MachinePistol, false, 3000, 0, 8, 100, 0, 24},
        {"a rifle in one hand, capped", AssaultRifle, false, 0, 3000, 8, 100, 0, 100},
        {"a rifle with both hands full", AssaultRifle, true, 0, 3000, 8, 100, 0, 6},
        {"half blind", Pistol, false, 3000, 0, 8, 100, 20, 30},
    };
    for (const auto& c : cases) {
        CharacterRecord& p = Characters[0];
        p.Equipment[RightHandSlot] = EquipRecord{c.item, 10};
        // Every row sets the left hand, either to a knife or to empty, so a knife from the
        // both-hands row is not left over for the half-blind row after it.
        p.Equipment[LeftHandSlot] = c.bothHands ? EquipRecord{Knife, 0} : EquipRecord{};
        p.RightArm = c.arm;
        p.Blinded = c.blinded;
        PlayerProficiencies[GunShooting] = c.gun;
        PlayerProficiencies[RifleShooting] = c.rifle;
        // The first argument is false in every row; the row's distance goes in as the second.
        EXPECT_EQ(ShotSteadiness(false, c.s), c.steadiness) << c.name;
    }
}

// Scores are read from what DrawRangeTarget put on screen, so each row clears the screen first. On
// the far target, column 39 scores 10, 38 scores 9 and 37 scores 8, down to 30 scoring 1 and 29
// scoring 0. The near target scores 9 at both 38 and 37, so its rings are two cells wide.
TEST_F(AimedShot, TheRangeScoresRingByRingTowardTheCentre) {
    struct {
        uint8_t target;
        int x, y;
        uint8_t score;
    } cases[] = {
        {FarRangeTarget, 39, 25, 10}, {FarRangeTarget, 38, 25, 9},  {FarRangeTarget, 37, 25, 8},
        {FarRangeTarget, 30, 25, 1},  {FarRangeTarget, 29, 25, 0},  {FarRangeTarget, 39, 40, 0},
        {FarRangeTarget, 39, 24, 9},  {FarRangeTarget, 10, 10, 0},  {NearRangeTarget, 39, 25, 10},
        {NearRangeTarget, 38, 25, 9}, {NearRangeTarget, 37, 25, 9}, {NearRangeTarget, 36, 25, 8},
        {NearRangeTarget, 35, 25, 8}, {NearRangeTarget, 20, 25, 0}, {NearRangeTarget, 39, 47, 0},
    };
    for (const auto& c : cases) {
        ClearScreen();
        DrawRangeTarget(c.target);
        EXPECT_EQ(ShotScore(c.x, c.y), c.score) << int(c.target) << " at " << c.x << "," << c.y;
        // ShotScore leaves its score in HitOutcome.HitDamage as well as returning it.
        EXPECT_EQ(HitOutcome.HitDamage, c.score);
    }
    // A hole drawn on a ring still counts as the ring.
    ClearScreen();
    // The hole at 37,25 recolours that cell to 120, yet the cell beside it at 36,25 still scores
    // 7, one less than 37's 8.
    RangeHoles[0] = RangeHoleRecord{37, 25};
    DrawRangeTarget(FarRangeTarget);
    EXPECT_EQ(ScreenBuffer[37][25].Colour, 120);
    EXPECT_EQ(ShotScore(36, 25), 7);
    // The score line on row 2 shows RangeScore, which SetUp zeroed.
    EXPECT_NE(ScreenRowText(2).find("SCORE : 0"), std::string::npos) << "the score line";
}

TEST_F(AimedShot, ARangeShotMakesAHoleAndTrainsOnlyWhenItScores) {
    Characters[0].Equipment[RightHandSlot] = EquipRecord{Pistol, 10};
    // A shot that scores 0 leaves RangeHoles[0] at its cleared X of 0, adds nothing to the score
    // and gives no training.
    ResolveAimedShot(NearRangeTarget, 0, 38, 47, false);  // the pole
    EXPECT_EQ(RangeHoles[0].X, 0);
    EXPECT_EQ(RangeScore, 0);
    EXPECT_EQ(PlayerProficiencies[GunShooting], 0);
    ResolveAimedShot(NearRangeTarget, 0, 39, 25, false);
    EXPECT_EQ(RangeHoles[0].X, 39);
    EXPECT_EQ(RangeScore, 10);
    // The first hit trains the gun skill by its score, 10, starting from 0.
    EXPECT_EQ(PlayerProficiencies[GunShooting], 10);
    ResolveAimedShot(FarRangeTarget, 0, 39, 25, false);
    EXPECT_EQ(RangeScore, 20);
    // The working: 1.5 times (1 - 10/3000) is about 1.495, and times 10 that is 14.95. The
    // expected gain is 14, so the fraction is dropped.
    EXPECT_EQ(PlayerProficiencies[GunShooting], 10 + 14) << "1.5 x (1 - 10 / 3000) x 10";
    EXPECT_EQ(TimeUsed, 0) << "the range costs no time";
}

// The window opens before the base SetUp, so a failed open stops the case before any global state
// changes. The player is put at 30,30, and the victim Ann two cells east at 32,30 with health,
// head and torso at 100.
class AimedShotScreen : public AimedShot {
protected:
    TestFolder Folder;
    uint8_t Victim = 0;
    void SetUp() override {
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        AimedShot::SetUp();
        Characters[0].X = 30;
        Characters[0].Y = 30;
        // AllocCharacter returns the victim's index, which is kept for RunAimedShotScreen and for
        // the checks.
        Victim = AllocCharacter();
        CharacterRecord& v = Characters[Victim];
        v.Present = true;
        v.FirstName = "Ann";
        v.X = 32;
        v.Y = 30;
        v.Health = v.Head = v.Torso = 100;
        GameRunning = true;
    }
    void TearDown() override {
        // The script is stopped first, and the window is closed only after the base TearDown has
        // restored its globals.
        StopInputScript();
        GameRunning = false;
        AimedShot::TearDown();
        CloseOffscreenTestWindow();
    }
    // Enter held on the victim's torso until the screen closes.
    void FireAtTorso() {
        // The step waits until row 3 shows Ann, then moves the mouse to cell 39,20 and presses
        // Enter; no key-up is sent.
        StartInputScript({
            {"the figure drawn", ScreenShows(3, "Ann"), {MotionToCellEvent(39, 20), KeyDownEvent(SDLK_RETURN)}},
        });
    }
};

// One pull costs one action time for the weapon, whatever the burst. The load falls by the shots
// fired, and the machine pistol's burst is cut to the two rounds it holds. Item 99's load is not
// checked.
TEST_F(AimedShotScreen, BurstsByWeaponAndTimeOncePerPull) {
    struct {
        const char* name;
        uint8_t item, load;
        int shots;
    } cases[] = {
        {"a pistol fires once", Pistol, 10, 1},
        {"the machine pistol with two rounds fires two", MachinePistol, 2, 2},
        {"the laser gun fires three", 99, 10, 3},
    };
    for (const auto& c : cases) {
        Characters[0].Equipment[RightHandSlot] = EquipRecord{c.item, c.load};
        // The victim is restored between rows, so every burst meets a living target at full
        // strength.
        Characters[Victim].Health = Characters[Victim].Head = Characters[Victim].Torso = 100;
        Characters[Victim].Dead = false;
        PlayerProficiencies[GunShooting] = 3000;
        TimeUsed = 0;
        FireAtTorso();
        EXPECT_TRUE(RunAimedShotScreen(Victim, 0, false)) << c.name;
        // The expected cost is ActionTime of the item's use time at the player's speed, with 0 as
        // its third argument.
        EXPECT_EQ(TimeUsed, ActionTime(ItemUseTime(c.item), Characters[0].Speed, 0)) << c.name;
        if (c.item != 99) {
            EXPECT_EQ(Characters[0].Equipment[RightHandSlot].Load, c.load - c.shots) << c.name;
        }
        // Stopped here so that the next row's FireAtTorso starts a fresh script.
        StopInputScript();
    }
}

// The victim at 31,30, one cell from the player, with speed 200 and arm 100, knocks the gun away:
// health stays at 100, yet time is still spent. At two cells, the same pull leaves
// WeaponKnockedAway false.
TEST_F(AimedShotScreen, AQuickStrongVictimKnocksTheGunAwayOnlyAtArmsLength) {
    Characters[0].Equipment[RightHandSlot] = EquipRecord{Pistol, 10};
    CharacterRecord& v = Characters[Victim];
    v.Speed = 200;
    v.RightArm = 100;
    v.X = 31;
    FireAtTorso();
    EXPECT_TRUE(RunAimedShotScreen(Victim, 0, false));
    EXPECT_TRUE(WeaponKnockedAway);
    EXPECT_EQ(v.Health, 100) << "not shot";
    EXPECT_GT(TimeUsed, 0);
    v.X = 32;
    FireAtTorso();
    EXPECT_TRUE(RunAimedShotScreen(Victim, 0, false));
    EXPECT_FALSE(WeaponKnockedAway);
}

// Esc on the first screen makes RunAimedShotScreen return false, spends no time and leaves the
// load of 10.
TEST_F(AimedShotScreen, EscLeavesWithoutAShot) {
    Characters[0].Equipment[RightHandSlot] = EquipRecord{Pistol, 10};
    StartInputScript({{"the figure drawn", ScreenShows(3, "Ann"), {KeyDownEvent(SDLK_ESCAPE)}}});
    EXPECT_FALSE(RunAimedShotScreen(Victim, 0, false));
    EXPECT_EQ(TimeUsed, 0);
    EXPECT_EQ(Characters[0].Equipment[RightHandSlot].Load, 10);
}

TEST_F(AimedShotScreen, TenRangeShotsFillACardAndAnEmptyClipEndsTheVisit) {
    // A steady rifle; an aim that starts on the bottom row, below the card, is put
    // back on it as a player would.
    Characters[0].Equipment[RightHandSlot] = EquipRecord{AssaultRifle, 12};
    PlayerProficiencies[RifleShooting] = 3000;
    // A known CarriedWeight lets the final check measure the drop once the clip is empty.
    CarriedWeight = 5000;
    // Wraps a readiness check: each time the script polls it, an aim below ShotAreaBottom is first
    // warped to 39,25, and then the wrapped check decides.
    auto onCard = [](std::function<bool()> ready) {
        return [ready] {
            if (MouseY > ShotAreaBottom) WarpMouseToCell(39, 25);
            return ready();
        };
    };
    // Enter stays down through the first ten shots until the card is full. Space resets the card,
    // Enter fires the rest of the 12 rounds, and Esc leaves once OUT OF AMMO shows.
    StartInputScript({
        {"the target drawn", ScreenShows(2, "SCORE : "), {KeyDownEvent(SDLK_RETURN)}},
        {"the card full", onCard(ScreenShows(4, "TEN SHOTS FIRED - PRESS 'SPACE' TO RESET TARGET")), {KeyUpEvent(SDLK_RETURN), KeyDownEvent(SDLK_SPACE)}},
        {"a new card", ScreenShows(2, "SCORE : 0"), {KeyUpEvent(SDLK_SPACE), KeyDownEvent(SDLK_RETURN)}},
        {"out of ammunition", onCard(ScreenShows(4, "OUT OF AMMO")), {KeyUpEvent(SDLK_RETURN), KeyDownEvent(SDLK_ESCAPE)}},
    }, 4000);
    // This returns true even though it ends with Esc, whereas EscLeavesWithoutAShot, which fires
    // no shot, gets false.
    EXPECT_TRUE(RunAimedShotScreen(NearRangeTarget, 0, false));
    EXPECT_EQ(Characters[0].Equipment[RightHandSlot].Load, 0);
    // The weight falls by what ItemWeight gives for AssaultRifle + 100, not by the weight of
    // AssaultRifle itself.
    EXPECT_EQ(CarriedWeight, 5000 - ItemWeight(AssaultRifle + 100));
    // The message is still on row 4 after the screen has returned.
    EXPECT_TRUE(ScreenShows(4, "OUT OF AMMO")());
}

}  // namespace
