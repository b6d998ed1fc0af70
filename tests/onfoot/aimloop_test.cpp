// The aim loop on a fixture room: who a fire key aims at (the range's near and far
// target, nobody in the dark or in smoke), the name and time labels, the aim line
// read back from the screen, the weapon knocked away, and the loop itself driven in
// SDL's offscreen window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "inputscript.h"
#include "mapfixture.h"
#include "onfoot/aimedshot.h"
#include "onfoot/aimloop.h"
#include "onfoot/charactermessage.h"
#include "onfoot/combat.h"
#include "onfoot/combatmode.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "onfoot/sight.h"
#include "onfoot/smoke.h"
#include "onfoot/walkkeys.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/walkingmap.h"

namespace {

void NoAnnouncementWait(uint16_t) {}

class AimLoop : public ::testing::Test {
protected:
    uint8_t Ann = 0;
    void SetUp() override {
        MapFixture map;
        map.Room(2, 2, 86, 82, 'A');
        map.Load();
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        PlayerX = Characters[0].X = 30;
        PlayerY = Characters[0].Y = 30;
        WalkingMap[30][30].Occupant = 0;
        ViewOriginX = 10;
        ViewOriginY = 10;
        OnBase = true;
        PlayerOnFoot = false;
        Ann = AllocCharacter();
        CharacterRecord& c = Characters[Ann];
        c.Present = true;
        c.FirstName = "Ann";
        c.LastName = "Lee";
        c.Colour = 11;
        c.X = 34;
        c.Y = 30;
        c.ShipIndex = OnTheBase;
        WalkingMap[34][30].Occupant = Ann;
        // The range's paper target twelve cells east of the player.
        BaseFieldRecord& target = WalkingMap[42][30];
        target.Kind = 'I';
        target.Glyph = '-';
        target.Colour = 15;
        Smoke.clear();
        GroundObjects.clear();
        WaitAnnouncement = NoAnnouncementWait;
        UpdateSightAndDoors();
        VisibleAreas.push_back({'I', false});  // the range, in the player's sight
    }
    void TearDown() override {
        WaitAnnouncement = WaitAnnouncementCycles;
        Smoke.clear();
        SmokeCount = 0;
        GroundObjects.clear();
        OnBase = false;
        CarriedWeight = 0;
        ResetCharactersToPlayer();
    }
    static void AimAt(int mapX, int mapY) {
        MouseX = mapX - ViewOriginX;
        MouseY = mapY - ViewOriginY;
    }
};

TEST_F(AimLoop, WhomAFireKeyAimsAt) {
    EXPECT_EQ(AimTargetAt(34, 30, true), Ann);
    EXPECT_EQ(AimTargetAt(33, 30, true), 0) << "an empty cell";
    EXPECT_EQ(AimTargetAt(42, 30, false), 0) << "the target only with a fire key";
    EXPECT_EQ(AimTargetAt(42, 30, true), NearRangeTarget) << "12 cells";
    WalkingMap[42][30].Kind = 'A';
    WalkingMap[43][30] = WalkingMap[42][30];
    WalkingMap[43][30].Kind = 'I';
    EXPECT_EQ(AimTargetAt(43, 30, true), FarRangeTarget) << "13 cells";
    WalkingMap[34][30].Dark = true;
    EXPECT_EQ(AimTargetAt(34, 30, true), 0) << "in the dark";
    WalkingMap[34][30].Dark = false;
    AddSmokeCell(34, 30, 7);
    EXPECT_EQ(AimTargetAt(34, 30, true), 0) << "in smoke";
    EXPECT_EQ(AimTargetAt(0, 30, true), 0) << "off the map";
}

TEST_F(AimLoop, TheNameLabelAndTheTimeLabelBesideIt) {
    Characters[Ann].Stance = CaptiveStance;
    ClearScreen();
    AimAt(34, 30);
    DescribeCellUnderCursor();
    EXPECT_EQ(CursorDescribedCharacter, Ann);
    EXPECT_NE(ScreenRowText(23).find("Ann Lee (Captive)"), std::string::npos);
    EXPECT_EQ(CursorLabelPlacement, 3) << "below";
    EXPECT_EQ(CursorLabelWidth, 19);
    // The time label goes below too: three rows further down, clear of the name.
    PutCell(MouseX, MouseY, 11, 'A');
    DrawTimeCostLabel(Pistol, true);
    EXPECT_NE(ScreenRowText(26).find("TIME 250"), std::string::npos);
    // The shooting target names itself; the player's own cell nothing.
    ClearScreen();
    AimAt(42, 30);
    DescribeCellUnderCursor();
    EXPECT_EQ(CursorDescribedCharacter, ShootingTargetDescribed);
    EXPECT_NE(ScreenRowText(23).find("Shooting Target"), std::string::npos);
    AimAt(30, 30);
    DescribeCellUnderCursor();
    EXPECT_EQ(CursorDescribedCharacter, 0);
    EXPECT_EQ(CursorLabelPlacement, 0);
    // Beside the cursor at the right edge: the time label left of the name label.
    ClearScreen();
    ViewOriginX = -40;
    AimAt(34, 30);  // screen column 74
    DescribeCellUnderCursor();
    ASSERT_EQ(CursorLabelPlacement, 4);
    PutCell(MouseX, MouseY, 11, 'A');
    DrawTimeCostLabel(Pistol, true);
    int nameAt = static_cast<int>(ScreenRowText(20).find("Ann Lee"));
    int timeAt = static_cast<int>(ScreenRowText(20).find("TIME 250"));
    EXPECT_LT(timeAt + 8, nameAt);
    // No cost where nobody stands for a gun.
    ClearScreen();
    ViewOriginX = 10;
    AimAt(33, 30);
    DescribeCellUnderCursor();
    PutCell(MouseX, MouseY, 7, Dot);
    DrawTimeCostLabel(Pistol, true);
    EXPECT_EQ(ScreenRowText(23).find("TIME"), std::string::npos);
}

TEST_F(AimLoop, TheAimLineShowsTheOpenPartOfTheLineOfFire) {
    ClearScreen();
    DrawAimLine(30, 30, 34, 30, 15, '+');
    for (int x = 30; x <= 34; x++) EXPECT_EQ(ScreenBuffer[x - 10][20].Glyph, '+') << x;
    EXPECT_EQ(ScreenBuffer[24][20].Colour, 15);
    // Past Ann the line is closed.
    ClearScreen();
    DrawAimLine(30, 30, 38, 30, 12, '+');
    EXPECT_EQ(ScreenBuffer[23][20].Glyph, '+');
    EXPECT_NE(ScreenBuffer[24][20].Glyph, '+');
    EXPECT_FALSE(IsShotLineClear(30, 30, 38, 30));
    // Two walls meeting at a corner close a diagonal; one alone does not.
    WalkingMap[30][29].SeeThrough = false;
    EXPECT_TRUE(IsShotLineClear(30, 30, 32, 28));
    WalkingMap[31][30].SeeThrough = false;
    ClearScreen();
    DrawAimLine(30, 30, 32, 28, 12, '+');
    EXPECT_FALSE(IsShotLineClear(30, 30, 32, 28));
    EXPECT_EQ(ScreenBuffer[20][20].Glyph, '+');
    EXPECT_NE(ScreenBuffer[21][19].Glyph, '+');
}

TEST_F(AimLoop, AKnockedWeaponLandsBesideThePlayer) {
    Characters[0].Equipment[RightHandSlot] = EquipRecord{Pistol, 5};
    CarriedWeight = 5000;
    KnockWeaponAway(RightHandSlot, Ann);
    EXPECT_EQ(Characters[0].Equipment[RightHandSlot].Item, NoItem);
    ASSERT_EQ(GroundObjects.size(), 1u);
    const ObjectRecord& o = GroundObjects[0];
    EXPECT_EQ(o.Item, Pistol);
    EXPECT_EQ(o.Load, 4) << "the shot it fired";
    EXPECT_LE(std::abs(o.X - 30), 1);
    EXPECT_LE(std::abs(o.Y - 30), 1);
    EXPECT_FALSE(o.X == 30 && o.Y == 30);
    EXPECT_EQ(CarriedWeight, 5000 - ItemWeightLoaded(Pistol, 4));
    EXPECT_NE(MessageBoxLines[1].Text.find("Ann Lee knocks"), std::string::npos);
    // Hemmed in, it falls on his own cell; with the ground full it stays in the hand.
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if (dx || dy) WalkingMap[30 + dx][30 + dy].Walkable = false;
    Characters[0].Equipment[RightHandSlot] = EquipRecord{Pistol, 5};
    KnockWeaponAway(RightHandSlot, Ann);
    ASSERT_EQ(GroundObjects.size(), 2u);
    EXPECT_EQ(GroundObjects[1].X, 30);
    EXPECT_EQ(GroundObjects[1].Y, 30);
    GroundObjects.assign(MaxGroundObjects, ObjectRecord{Knife, 0, 5, 5, OnTheBase, NoShipTag, false});
    Characters[0].Equipment[RightHandSlot] = EquipRecord{Pistol, 5};
    KnockWeaponAway(RightHandSlot, Ann);
    EXPECT_EQ(Characters[0].Equipment[RightHandSlot].Item, Pistol);
}

class AimLoopWindow : public AimLoop {
protected:
    TestFolder Folder;
    void SetUp() override {
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        AimLoop::SetUp();
        GameRunning = true;
        TimeUsed = 0;  // what an earlier blow or shot spent is not this loop's
        ResetWalkCommands();
        ClearKeys();
    }
    void TearDown() override {
        StopInputScript();
        GameRunning = false;
        EndBaseLoop = false;
        ResetWalkCommands();
        AimLoop::TearDown();
        CloseOffscreenTestWindow();
    }
};

TEST_F(AimLoopWindow, AltXWhileAimingLeavesTheGameRunningAndEscEndsTheLoop) {
    Characters[0].Equipment[RightHandSlot] = EquipRecord{Pistol, 5};
    LastAimTarget = Ann;
    bool onAnn = false;
    StartInputScript({
        {"on Ann", [&] { return onAnn = MouseOn(24, 20)() && ScreenShows(23, "Ann Lee")(); },
         {KeyDownEvent(SDLK_LALT), KeyDownEvent(SDLK_x)}},
        {"latched", [] { return !GameRunning; }, {KeyUpEvent(SDLK_x), KeyUpEvent(SDLK_LALT), KeyDownEvent(SDLK_ESCAPE)}},
    });
    PlayerAttackAtCursor(RightHandSlot);
    EXPECT_TRUE(onAnn) << "the cursor starts on the last target";
    EXPECT_TRUE(GameRunning);
    EXPECT_FALSE(EndBaseLoop);
    EXPECT_EQ(TimeUsed, 0);
}

}  // namespace
