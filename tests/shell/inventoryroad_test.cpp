// A new pilot on base 4 manages what he carries by hand: the test gives him an
// empty pistol, clips, an ampule and ElectroCuffs and lays a stunned patron
// beside him. On 'i' he reloads the pistol from a clip, puts it on the ground and
// takes all back; on 'b' he drops two of a stack of clips and then all the rest;
// he injects a dose; he walks into the patron, captures him, lets him go and
// takes his knife; aboard his ship he fills his locker and empties it again.
#include <gtest/gtest.h>

#include <SDL.h>

#include "inputscript.h"
#include "onfoot/interaction.h"
#include "onfoot/inventoryscreen.h"
#include "onfoot/onfootworld.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace {

using InventoryRoad = ShellScreenTest;

constexpr uint8_t PistolClip = 152, Cuffs = 206;

uint8_t Patron = 0;

// The player on a free floor cell with a free one right of him, where the patron lies.
bool SetTheSceneUp() {
    for (int x = 10; x <= 70; x++)
        for (int y = 10; y <= 70; y++) {
            if (!TileEnterable(x, y) || !TileEnterable(x + 1, y) || WalkingMap[x][y].Kind == 'X' ||
                WalkingMap[x + 1][y].Kind == 'X')
                continue;
            PutPlayerAt(x, y);
            EquipmentSlots& e = Characters[0].Equipment;
            e[8] = {Pistol, 0};
            e[5] = {PistolClip, 10};
            e[3] = {LumericAmpule, 3};
            e[4] = {Cuffs, 0};
            Backpack = {{PistolClip, 10, 3}, {Knife, 0, 1}};
            BackpackCount = 2;
            CarriedWeight = static_cast<int32_t>(ComputeCarriedWeight());
            Patron = AllocCharacter();
            CharacterRecord& c = Characters[Patron];
            c.FirstName = "Rin";
            c.LastName = "Vey";
            c.X = static_cast<uint8_t>(x + 1);
            c.Y = static_cast<uint8_t>(y);
            c.ShipIndex = OnTheBase;
            c.Stunned = 95;
            c.Equipment[8] = {Knife, 0};
            WalkingMap[x + 1][y].Occupant = Patron;
            CursorLabelPlacement = 0;
            return true;
        }
    return false;
}

int GroundCount(uint8_t item) {
    int n = 0;
    for (const ObjectRecord& o : GroundObjects)
        if (o.Item == item && o.X == PlayerX && o.Y == PlayerY) n++;
    return n;
}

TEST_F(InventoryRoad, EquipDropTakeInjectCaptureAndTheLocker) {
    bool set = false, reloaded = false, onGround = false, takenBack = false, twoDown = false, allDown = false,
         injected = false, captured = false, released = false, knife = false, ship = false, locker = false,
         lockerFull = false, lockerEmptied = false;
    StartInputScript(
        NewPilotAlBo() +
        std::vector<ScriptStepRecord>{
            CloseWelcomePage(),
            {"the test lays the things out", [&] { return BaseLoopShows()() && (set = SetTheSceneUp()); }, {}},
            // The inventory key latches once its guard has filled.
            TapKey(SDLK_i, AfterPolls(20)),
            ClickAt(12, 20, ScreenShows(20, "Clip (10)")),
            ClickAt(62, 24),
            ClickAt(62, 24, [&] { return (reloaded = Characters[0].Equipment[8].Load == 10); }),
            ClickAt(40, 44),
            ClickAt(70, 40, [&] { return (onGround = GroundCount(Pistol) == 1); }),
            TapKey(SDLK_ESCAPE, ScreenShows(44, "nothing on the ground")),
            TapKey(SDLK_b, [&] {
                takenBack = Characters[0].Equipment[8].Item == 0 && Backpack.size() == 3;
                return BaseLoopShows()();
            }),
            ClickAt(20, 10, ScreenShows(10, "C-244 Clip")),
            ClickAt(40, 44),
            ClickAt(19, 24, ScreenHolds("How many?")),
            ClickAt(38, 27),
            ClickAt(10, 37, [&] { return (twoDown = GroundCount(PistolClip) == 2); }),
            ClickAt(78, 16, [&] { return (allDown = Backpack.empty()); }),
            ClickAt(13, 8, ScreenShows(8, "Ampule (3)")),
            ClickAt(10, 3, ScreenShows(3, "INJEC")),
            TapKey(SDLK_ESCAPE, [&] {
                injected = Characters[0].Equipment[3].Load == 2 && Characters[0].Health < 124;
                return injected;
            }),
            {"walk into the patron",
             [] {
                 if (!BaseLoopShows()()) return false;
                 Characters[Patron].Stunned = 95;
                 return true;
             },
             {KeyDownEvent(SDLK_RIGHT)}},
            {"let go at his screen", ScreenShows(33, "CAPTURE"), {KeyUpEvent(SDLK_RIGHT)}},
            ClickAt(11, 33),
            ClickAt(11, 33, [&] { return (captured = Characters[Patron].Stance == CaptiveStance) && ScreenShows(33, "RELEAS")(); }),
            ClickAt(52, 24, [&] { return (released = Characters[Patron].Stance != CaptiveStance) && ScreenShows(24, "Knif")(); }),
            TapKey(SDLK_ESCAPE, [&] {
                knife = Characters[Patron].Equipment[8].Item == 0 && !Backpack.empty() && Backpack[0].Item == Knife;
                return knife;
            })} +
        WalkInto("his ship", IsOwnParkedShip, 21, "Enter your ship?", ship) +
        WalkInto("the locker", [](int x, int y) { return PlayerOnFoot && WalkingMap[x][y].Glyph == 22 && WalkingMap[x][y].Kind == 'D'; },
                 21, "Access your locker?", locker) +
        std::vector<ScriptStepRecord>{
            ClickAt(78, 24, ScreenShows(8, "Item")),
            ClickAt(36, 37, ScreenShows(37, "MOVE ALL TO LOCKE")),
            ClickAt(78, 33, [&] { return (lockerFull = Backpack.empty() && !Locker.empty()); }),
            ClickAt(15, 45, ScreenShows(45, "TAKE AL")),
            TapKey(SDLK_ESCAPE, [&] { return (lockerEmptied = Locker.empty() && !Backpack.empty()); })} +
        QuitThroughGameMenu(BaseLoopShows()) +
        std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}},
        3000);
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(set);
    EXPECT_TRUE(reloaded);
    EXPECT_TRUE(onGround);
    EXPECT_TRUE(takenBack);
    EXPECT_TRUE(twoDown);
    EXPECT_TRUE(allDown);
    EXPECT_TRUE(injected);
    EXPECT_TRUE(captured);
    EXPECT_TRUE(released);
    EXPECT_TRUE(knife);
    EXPECT_TRUE(ship);
    EXPECT_TRUE(locker);
    EXPECT_TRUE(lockerFull);
    EXPECT_TRUE(lockerEmptied);
}

}  // namespace
