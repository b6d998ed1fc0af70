// One frame of the inventory screen, each page, with an item on the cursor and
// the time preview beside it (combat mode): 65000 ground objects of which 90 lie
// on the player's cell, 1000 stacks in the backpack and 1000 in the locker. A
// frame must stay under 1 ms, a sixth of the 6 ms on-foot frame at game speed 9.
#include <benchmark/benchmark.h>

#include "onfoot/combat.h"
#include "onfoot/groundobjects.h"
#include "onfoot/inventoryscreen.h"
#include "onfoot/onfootworld.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/onfootobjects.h"

namespace {

void FillStores() {
    ClearOnFootLists();
    ResetCharactersToPlayer();
    Characters[0] = CharacterRecord{};
    Characters[0].Present = true;
    PlayerX = Characters[0].X = 20;
    PlayerY = Characters[0].Y = 20;
    PlayerOnFoot = false;
    OnBase = true;
    for (int slot = 3; slot <= 8; slot++) Characters[0].Equipment[slot] = {MachinePistol, 12};
    Characters[0].Equipment[2] = {AramidVest, 80};
    GroundObjects.assign(MaxGroundObjects, ObjectRecord{Knife, 0, 60, 60, OnTheBase, NoShipTag, false});
    for (int i = 0; i < 90; i++) GroundObjects[i * 700] = {static_cast<uint8_t>(i % 2 ? 153 : Pistol), 5, 20, 20,
                                                           OnTheBase, NoShipTag, false};
    GroundObjectCount = MaxGroundObjects;
    Backpack.clear();
    for (int i = 0; i < 1000; i++) Backpack.push_back({static_cast<uint8_t>(i % 2 ? 153 : 204), static_cast<uint8_t>(i % 3), 7});
    Locker = Backpack;
    BackpackCount = LockerCount = 1000;
    CarriedWeight = static_cast<int32_t>(ComputeCarriedWeight());
    CombatMode = true;
}

void InventoryFrame(benchmark::State& state) {
    FillStores();
    uint8_t page = static_cast<uint8_t>(state.range(0));
    InventoryScreenRecord s = OpenInventoryScreen(0, page, true);
    // Page 1 carries a pistol over the ground box, page 2 a stack over a row,
    // page 3 a locker stack over the BACKPACK tab.
    s.Selection = page == EquippedPage ? 8 : 500;
    s.Source = page == EquippedPage ? SlotOrGroundSource : page == BackpackPage ? InventoryBackpackSource : InventoryLockerSource;
    BackpackListTop = LockerListTop = 500;
    MouseX = page == LockerPage ? 78 : 40;
    MouseY = page == EquippedPage ? 44 : page == BackpackPage ? 20 : 25;
    for (auto _ : state) {
        s.Hover = InventoryHoverCode(s);
        DrawInventoryFrame(s);
        benchmark::DoNotOptimize(s.Hover);
    }
    CombatMode = false;
    ClearOnFootLists();
}
BENCHMARK(InventoryFrame)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
