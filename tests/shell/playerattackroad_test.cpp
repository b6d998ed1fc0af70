// A new pilot fights by hand in combat mode. On base 4, with a pistol in the right
// hand and a hand grenade in the left: he aims at a patron six cells east (his name
// and the shot's time under the cursor) and shoots him on the aimed-shot screen;
// he strikes a stunned patron beside him on the head with the pistol, every zone
// at 100%; he throws the grenade, and waits till it bursts in rings of '*'. On
// base 1 he shoots ten shots at each paper target of its range.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "inputscript.h"
#include "onfoot/aimedshot.h"
#include "onfoot/aimloop.h"
#include "onfoot/charactermessage.h"
#include "onfoot/combat.h"
#include "onfoot/grenades.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/resultboxes.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "space/flightstate.h"
#include "space/proximitygrid.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "testenv.h"
#include "world/bases.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/geometry.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace {

using PlayerAttackRoad = ShellScreenTest;

void NoWait(uint16_t, uint16_t) {}
void NoCycles(uint16_t) {}

// The rings of a blast: a '*' in red or yellow on the view while it waits.
bool RingsSeen = false;
void WatchBlast(uint16_t) {
    for (int x = 1; x <= 78 && !RingsSeen; x++)
        for (int y = 1; y <= 48 && !RingsSeen; y++) {
            const ScreenBufferRecord& cell = ScreenBuffer[x][y];
            RingsSeen = cell.Glyph == '*' && (cell.Colour == 12 || cell.Colour == 14);
        }
}

// A key held down and not let go: combat mode clears the keys once it acts.
bool Hold(SDL_Keycode key) {
    SDL_Event down = KeyDownEvent(key);
    SDL_PushEvent(&down);
    return true;
}
void Tap(SDL_Keycode key) {
    SDL_Event down = KeyDownEvent(key), up = KeyUpEvent(key);
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
}

// The mouse cell on the map cell (x, y); true once the game has read it there.
bool AimAt(int x, int y) {
    int column = x - ViewOriginX, row = y - ViewOriginY;
    if (MouseX == column && MouseY == row && ScreenBuffer[column][row].Glyph == 'X') return true;
    WarpMouseToCell(static_cast<uint8_t>(column), static_cast<uint8_t>(row));
    return false;
}

bool Open(int x, int y) {
    return TileEnterable(x, y) && WalkingMap[x][y].Kind != 'X' && WalkingMap[x][y].Occupant == NoOccupant &&
           WalkingMap[x][y].SeeThrough;
}

// A floor cell with open floor seven cells to either side, a row above and below.
bool FindOpenHall(int& x, int& y) {
    for (x = 12; x <= 76; x++)
        for (y = 12; y <= 72; y++) {
            bool open = true;
            for (int dx = -7; dx <= 7 && open; dx++)
                for (int dy = -1; dy <= 1 && open; dy++) open = Open(x + dx, y + dy);
            if (open) return true;
        }
    return false;
}

uint8_t FindPatron(uint8_t other) {
    for (uint8_t i = 1; i < CharacterCount; i++) {
        const CharacterRecord& c = Characters[i];
        if (i != other && c.Present && !c.Dead && IsCharacterHere(i) && c.Stance != CaptiveStance &&
            c.FirstName != "Police Officer")
            return i;
    }
    return NoCharacter;
}

// What the player holds: his hands set, his weight counted again.
void Arm(EquipRecord left, EquipRecord right) {
    Characters[0].Equipment[LeftHandSlot] = left;
    Characters[0].Equipment[RightHandSlot] = right;
    CarriedWeight = static_cast<int32_t>(ComputeCarriedWeight());
}

// He picks the hand: the left hand's item and the right one's on row 1, and the
// Enter he holds to attack taken (the choice clears the keys; the status line,
// which shows the hands too, leaves it held).
bool HandChoiceShows() {
    std::string row = ScreenRowText(1);
    return row.find("Grenade") != std::string::npos && row.find("Pistol") != std::string::npos && !KeyHeld[KeyEnter];
}

// The frame of the aimed-shot screen (and of the range's) with its close box.
bool ShotScreenShows() { return ScreenBuffer[77][0].Glyph == 194 && ScreenBuffer[78][1].Glyph == 'X'; }

// The aimed-shot screen ready to fire: the aim in the target area, where the
// player moves it when the screen put it below.
bool ShotScreenReady() {
    if (!ShotScreenShows()) return false;
    if (MouseX >= ShotAreaLeft && MouseX <= ShotAreaRight && MouseY >= ShotAreaTop && MouseY <= ShotAreaBottom)
        return true;
    WarpMouseToCell(39, 20);
    return false;
}

int CountOnScreen(const std::string& text) {
    int n = 0;
    for (int row = 0; row < 50; row++) {
        std::string shown = ScreenRowText(row);
        for (size_t at = shown.find(text); at != std::string::npos; at = shown.find(text, at + 1)) n++;
    }
    return n;
}

TEST_F(PlayerAttackRoad, AShotAtAPatronABlowOnAStunnedOneAndAGrenadeThatBursts) {
    ResultBoxWait = NoWait;
    WaitAnnouncement = NoCycles;
    GrenadeWait = WatchBlast;
    RingsSeen = false;
    uint8_t far = NoCharacter, stunned = NoCharacter;
    int px = 0, py = 0;
    CharacterRecord before;
    bool labelled = false, shot = false, helpless = false, struck = false, delayAsked = false;
    StartInputScript(
        NewPilotAlBo() +
        std::vector<ScriptStepRecord>{
            CloseWelcomePage(),
            {"a patron six cells east and a stunned one below the player, armed; Enter",
             [&] {
                 if (!BaseLoopShows()() || !FindOpenHall(px, py)) return false;
                 PutPlayerAt(px, py);
                 far = FindPatron(NoCharacter);
                 stunned = FindPatron(far);
                 if (far == NoCharacter || stunned == NoCharacter) return false;
                 PlaceCharacterAt(far, px + 6, py);
                 PlaceCharacterAt(stunned, px, py + 1);
                 Characters[stunned].Stunned = 95;
                 Arm(EquipRecord{HandGrenade, 0}, EquipRecord{Pistol, 10});
                 SeedRandom(57);
                 return true;
             },
             {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            {"combat mode: Enter", [&, s = Settled(CombatFrameShows(0))] { return s() && Hold(SDLK_RETURN); }, {}},
            {"both hands ready: Right, Enter", HandChoiceShows,
             {KeyUpEvent(SDLK_RETURN), KeyDownEvent(SDLK_RIGHT), KeyUpEvent(SDLK_RIGHT)}},
            {"", AfterPolls(2), {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            {"the cursor on the far patron: his name and the time of the shot; fire",
             [&] {
                 const CharacterRecord& c = Characters[far];
                 if (!AimAt(c.X, c.Y)) return false;
                 labelled = ScreenHolds(CharacterDisplayName(far))() && ScreenHolds("TIME 250")();
                 return labelled;
             },
             {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            {"the aimed-shot screen: fire", ShotScreenReady, {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            {"shot and paid out: a step into the stunned patron",
             [&, s = Settled(CombatFrameShows(0))] {
                 if (!s()) return false;
                 shot = Characters[0].Equipment[RightHandSlot].Load < 10;
                 // The far patron has played his part; the other lies stunned beside the player still.
                 if (Characters[far].Present) RemoveCharacter(far);
                 PlaceCharacterAt(stunned, px, py + 1);
                 Characters[stunned].Stunned = 95;
                 return Hold(SDLK_DOWN);
             },
             {}},
            {"Attack",
             ScreenShows(21, "Attack or manage this character?"),
             {KeyUpEvent(SDLK_DOWN), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            ClickAt(70, 37, ScreenShows(43, "KICK")),
            {"a clean blow sure on all six zones",
             [&] {
                 helpless = CountOnScreen("100%") == 6;
                 before = Characters[stunned];
                 return helpless;
             },
             {}},
            ClickAt(39, 12),
            {"struck and paid out: Enter",
             [&, s = Settled(CombatFrameShows(0))] {
                 if (!s()) return false;
                 const CharacterRecord& c = Characters[stunned];
                 struck = c.Dead || c.Head < before.Head || c.Health < before.Health || c.Stunned > before.Stunned;
                 return Hold(SDLK_RETURN);
             },
             {}},
            {"both hands ready: Left, Enter", HandChoiceShows,
             {KeyUpEvent(SDLK_RETURN), KeyDownEvent(SDLK_LEFT), KeyUpEvent(SDLK_LEFT)}},
            {"", AfterPolls(2), {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            {"the cursor six cells west: Enter", [&] { return AimAt(px - 6, py); },
             {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            {"the delay: Enter",
             [&] {
                 delayAsked = ScreenShows(13, "Select delay:")();
                 return delayAsked;
             },
             {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            {"w till the rings",
             [&, s = Settled(CombatFrameShows(0))] {
                 if (RingsSeen) return true;
                 if (!s()) return false;
                 // Let go and press again: each press is one wait.
                 SDL_Event up = KeyUpEvent(SDLK_w);
                 SDL_PushEvent(&up);
                 Hold(SDLK_w);
                 return false;
             },
             {KeyUpEvent(SDLK_w)}},
            // Held, not tapped: a tap in the frame's first poll is let go before the walking keys read it.
            {"Esc", Settled(CombatFrameShows(0)), {KeyDownEvent(SDLK_ESCAPE)}},
        } +
        QuitThroughGameMenu(Both(BaseLoopShows(), [] { return !CombatMode; })) +
        std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    ResultBoxWait = WaitFrames;
    WaitAnnouncement = WaitAnnouncementCycles;
    GrenadeWait = WaitGrenadeFrame;
    EXPECT_TRUE(labelled) << "the far patron's name and TIME 250 beside the cursor";
    EXPECT_TRUE(shot) << "a round of the pistol spent on him";
    EXPECT_TRUE(helpless);
    EXPECT_TRUE(struck);
    EXPECT_TRUE(delayAsked);
    EXPECT_TRUE(RingsSeen);
}

bool InFlight() { return !OnBase && GameRunning && SpaceViewActive && Fighters[0].Active; }

// The new pilot's ship stands centred on the map: its layout cell (c, r) is map
// cell (36 + c, 30 + r); the right airlock is beside (10, 12).
constexpr int ShipX0 = 36, ShipY0 = 30;

// The range's paper target on the walking map.
bool FindShootingTarget(int& tx, int& ty) {
    for (tx = 1; tx <= 88; tx++)
        for (ty = 1; ty <= 84; ty++)
            if (IsShootingTargetCell(tx, ty)) return true;
    return false;
}

// A free floor cell on the target's row, `ideal` cells from it or the nearest one
// farther up to `most`, with open floor between: the range is aimed at along its row.
bool FindFiringPoint(int tx, int ty, int ideal, int most, int& x, int& y) {
    for (int d = ideal; d <= most; d++)
        for (int side : {-1, 1}) {
            x = tx + side * d;
            y = ty;
            // The player's own cell is open to him: he moves on from it.
            auto open = [](int cx, int cy) { return Open(cx, cy) || (cx == PlayerX && cy == PlayerY); };
            bool clear = open(x, y);
            for (int k = 1; k < d && clear; k++) clear = open(tx + side * k, ty);
            if (clear) return true;
        }
    return false;
}

// In combat mode nobody moves until the player acts: a patron who stood on the
// range's row when it began would block the lane for good, so he is sent away.
void ClearTheLane(int tx, int ty, int most) {
    for (int d = 1; d <= most; d++)
        for (int side : {-1, 1}) {
            int x = tx + side * d;
            if (!IsOnWalkingMap(x, ty)) continue;
            uint8_t who = WalkingMap[x][ty].Occupant;
            if (who != 0 && who != NoOccupant) RemoveCharacter(who);
        }
}

// In combat mode: the player stands at the firing point, Enter opens the aim loop
// (only the right hand is ready), the cursor goes on the target, Enter fires; on
// the range every ready frame fires until the tenth shot's prompt, which `leave`
// answers.
std::vector<ScriptStepRecord> TenShotsAt(int ideal, int most, bool& shown, const std::string& targetRow, int row,
                                         SDL_Keycode leave) {
    auto target = std::make_shared<std::pair<int, int>>();
    return {
        {"at the firing point, loaded: Enter",
         [=, &shown, s = Settled(CombatFrameShows(0))] {
             if (!s()) return false;
             int x = 0, y = 0;
             if (!FindShootingTarget(target->first, target->second)) return false;
             if (!FindFiringPoint(target->first, target->second, ideal, most, x, y)) {
                 ClearTheLane(target->first, target->second, most);
                 return false;
             }
             PutPlayerAt(x, y);
             Arm(EquipRecord{}, EquipRecord{Pistol, 20});
             shown = false;
             return Hold(SDLK_RETURN);
         },
         {}},
        {"the cursor on the target: Shooting Target; Enter",
         [=] { return AimAt(target->first, target->second) && ScreenHolds("Shooting Target")(); },
         {KeyUpEvent(SDLK_RETURN), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
        {"fire at every ready frame till the tenth shot",
         [=, &shown] {
             if (ScreenShows(4, "TEN SHOTS FIRED - PRESS 'SPACE' TO RESET TARGET")()) return true;
             shown = shown || (ScreenShows(2, "SCORE : ")() && ScreenShows(row, targetRow)());
             if (ShotScreenReady()) Tap(SDLK_RETURN);
             return false;
         },
         {KeyDownEvent(leave), KeyUpEvent(leave)}},
    };
}

TEST_F(PlayerAttackRoad, TenShotsAtEachTargetOfTheRangeOfBase1) {
    ResultBoxWait = NoWait;
    bool landed = false, out = false, nearShown = false, farShown = false, reset = false;
    StartInputScript(
        NewPilotAlBo() +
            std::vector<ScriptStepRecord>{
                CloseWelcomePage(),
                {"hold Left into the ship", BaseLoopShows(), {KeyDownEvent(SDLK_LEFT)}},
                {"Yes", ScreenShows(21, "Enter your ship?"),
                 {KeyUpEvent(SDLK_LEFT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
                TakeTheControlsAboard(),
                {"launched: on to base 1",
                 [] {
                     if (!InFlight()) return false;
                     for (int b = 1; b <= BaseCount; b++)
                         if (Bases[b].Exists && Bases[b].BaseNumber == 1)
                             PutShipAt(static_cast<uint16_t>(Bases[b].X + 10), Bases[b].Y);
                     return NearbyBase() != 0;
                 },
                 {}},
            } +
            RequestLandingOverTheRadio(AfterPolls(100)) +
            std::vector<ScriptStepRecord>{
                {"landed on base 1: hold Right into the airlock",
                 [&] {
                     if (!OnBase || !PlayerOnFoot || !BaseLoopShows()()) return false;
                     landed = CurrentBase == 1;
                     PutPlayerAt(ShipX0 + 10, ShipY0 + 12);
                     return Hold(SDLK_RIGHT);
                 },
                 {}},
                {"Yes, out", ScreenShows(21, "Leave your ship?"),
                 {KeyUpEvent(SDLK_RIGHT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
                {"on the base: Enter",
                 [&] {
                     if (PlayerOnFoot || !BaseLoopShows()()) return false;
                     out = OnBase && CurrentBase == 1;
                     SeedRandom(1);
                     return true;
                 },
                 {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            } +
            TenShotsAt(8, 12, nearShown, ".------------------.", 6, SDLK_SPACE) +
            std::vector<ScriptStepRecord>{
                {"the card cleared: Esc",
                 [&] {
                     reset = ShotScreenShows() && ScreenShows(2, "SCORE : 0")();
                     return reset;
                 },
                 {KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}},
            } +
            TenShotsAt(13, 30, farShown, ".---------.", 15, SDLK_ESCAPE) +
            std::vector<ScriptStepRecord>{
                {"Esc", Settled(CombatFrameShows(0)), {KeyDownEvent(SDLK_ESCAPE)}},
            } +
            QuitThroughGameMenu(Both(BaseLoopShows(), [] { return !CombatMode; })) +
            std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}},
        6000);
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    ResultBoxWait = WaitFrames;
    EXPECT_TRUE(landed);
    EXPECT_TRUE(out);
    EXPECT_TRUE(nearShown) << "the near target within 12 cells";
    EXPECT_TRUE(reset) << "Space clears the card";
    EXPECT_TRUE(farShown) << "the far target beyond 12 cells";
}

}  // namespace
