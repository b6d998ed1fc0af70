/*
 * Sets up the scene the flight benchmarks run in. FillShipTables empties the proximity grid, seeds
 * the generator, and fills every fighter and capital slot from 1 upward with a live ship scattered
 * around a point. PutPlayerInSpace puts the player's fighter in slot 0, and PrepareBenchFrame
 * swaps presentation for a no-op. FillShipTables clears the grid, so PutPlayerInSpace must come
 * after it or the player's registration is lost.
 */
#include "spacebench.h"

#include "platform/options.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "space/flightstate.h"
#include "space/proximitygrid.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "world/credits.h"
#include "world/playerstate.h"
#include "world/ships.h"

namespace {

// Stands in for frame presentation, so a timed frame does only its own work.
void NoPresent() {}

template <typename Ship>
void MakeLive(Ship& s, uint16_t slot, bool isFighter, uint16_t x, uint16_t y) {
    // Starts from a default record, so nothing from an earlier fill survives.
    s = Ship{};
    s.Active = true;
    s.PilotAboard = true;
    s.X = x;
    s.Y = y;
    s.Heading = s.Course = static_cast<uint8_t>(Random(32) + 1);
    s.Spin = -100;
    s.Speed = s.SetSpeed = static_cast<uint8_t>(Random(60));
    s.Attitude = static_cast<int8_t>(Random(60) - 30);
    s.Faction = static_cast<uint8_t>(Random(7) + 1);
    s.Target = s.TacticalTarget = NoShip;
    s.GridX = GridSquareOf(x);
    s.GridY = GridSquareOf(y);
    AddToProximityGrid(slot, s.GridX, s.GridY, isFighter);
}

}  // namespace

void FillShipTables(uint16_t cx, uint16_t cy, int spread) {
    ClearProximityGrid();
    SeedRandom(11);
    // Offsets each coordinate by a seeded random amount around c; the cast to uint16_t wraps if c
    // is below spread.
    auto near = [spread](uint16_t c) { return static_cast<uint16_t>(c - spread + Random(2 * spread + 1)); };
    // Slot 0 is left for the player's fighter.
    for (uint16_t i = 1; i < FighterSlots; i++) MakeLive(Fighters[i], i, true, near(cx), near(cy));
    for (uint16_t i = 1; i < CapitalSlots; i++) {
        MakeLive(Capitals[i], i, false, near(cx), near(cy));
        Capitals[i].Shape[2] = " (8) ";
        Capitals[i].Shape[3] = " 8X8 ";
        Capitals[i].Shape[4] = " (8) ";
    }
    // The counts cover every slot, slot 0 included.
    FighterCount = FighterSlots;
    CapitalCount = CapitalSlots;
}

void PutPlayerInSpace(uint16_t x, uint16_t y) {
    PlayerShipType = 1;
    PlayerSpaceX = x;
    PlayerSpaceY = y;
    CentreViewOnPlayer();
    FighterRecord& p = Fighters[0];
    p = FighterRecord{};
    p.Active = true;
    p.PilotAboard = true;
    p.X = x;
    p.Y = y;
    p.Heading = p.Course = 9;
    p.Spin = -100;
    p.MaxSpeed = p.Speed = p.SetSpeed = 50;
    p.AfterburnerSpeed = 80;
    p.TurnDelay = 3;
    p.AccelerationDelay = 2;
    p.Target = NoShip;
    p.GridX = GridSquareOf(x);
    p.GridY = GridSquareOf(y);
    AddToProximityGrid(0, p.GridX, p.GridY, true);
    ThrottleSetting = 50;
}

void PrepareBenchFrame() {
    PresentSpaceFrame = NoPresent;
    GameSpeed = 0;
    QuitRequested = false;
    RadarModel = 3;
    RadarRange = 1500;
}
