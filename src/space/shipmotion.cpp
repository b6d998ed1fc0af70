#include "space/shipmotion.h"

#include "platform/random.h"
#include "space/collisions.h"
#include "space/playermotion.h"
#include "space/proximitygrid.h"
#include "space/spacescene.h"
#include "world/geometry.h"
#include "world/ships.h"

namespace {

enum Rate : uint8_t { Never, OneOfThree, OneOfTwo, TwoOfThree };

struct MotionStepRecord {
    int8_t X, Y;            // moved on every step
    int8_t SideX, SideY;    // moved on some steps
    Rate SideRate;
};

// Headings 1..32 (entry 0 unused).
constexpr MotionStepRecord Steps[33] = {
    {0, 0, 0, 0, Never},
    {0, -1, 0, 0, Never},  {0, -1, 1, 0, OneOfThree},  {0, -1, 1, 0, OneOfTwo},  {0, -1, 1, 0, TwoOfThree},
    {1, -1, 0, 0, Never},  {1, 0, 0, -1, TwoOfThree},  {1, 0, 0, -1, OneOfTwo},  {1, 0, 0, -1, OneOfThree},
    {1, 0, 0, 0, Never},   {1, 0, 0, 1, OneOfThree},   {1, 0, 0, 1, OneOfTwo},   {1, 0, 0, 1, TwoOfThree},
    {1, 1, 0, 0, Never},   {0, 1, 1, 0, TwoOfThree},   {0, 1, 1, 0, OneOfTwo},   {0, 1, 1, 0, OneOfThree},
    {0, 1, 0, 0, Never},   {0, 1, -1, 0, OneOfThree},  {0, 1, -1, 0, OneOfTwo},  {0, 1, -1, 0, TwoOfThree},
    {-1, 1, 0, 0, Never},  {-1, 0, 0, 1, TwoOfThree},  {-1, 0, 0, 1, OneOfTwo},  {-1, 0, 0, 1, OneOfThree},
    {-1, 0, 0, 0, Never},  {-1, 0, 0, -1, OneOfThree}, {-1, 0, 0, -1, OneOfTwo}, {-1, 0, 0, -1, TwoOfThree},
    {-1, -1, 0, 0, Never}, {0, -1, -1, 0, TwoOfThree}, {0, -1, -1, 0, OneOfTwo}, {0, -1, -1, 0, OneOfThree},
};

// Whether the secondary axis moves on this step; the phase moves on.
bool SideMoves(Rate rate, uint8_t& phase) {
    uint8_t was = phase;
    if (rate == OneOfTwo) {
        phase = was == 1 ? 2 : 1;
        return was == 2;
    }
    phase = (was >= 1 && was < 3) ? static_cast<uint8_t>(was + 1) : 1;
    return rate == TwoOfThree ? (was == 2 || was == 3) : was == 3;
}

constexpr int FirstComputerCell = 6;     // computer ships never step below this row or column

// What stands on a cell of a capital ship's footprint, besides the ship itself.
enum FootprintCell { OwnCell, FreeCell, ObstacleCell };

// Needs the ships around the footprint collected (CollectShipsAroundCell).
FootprintCell ClassifyCell(const CapitalRecord& ship, uint16_t x, uint16_t y) {
    if (CapitalOccupiesCell(ship, x, y)) return OwnCell;
    return IsCollectedCellFree(x, y) ? FreeCell : ObstacleCell;
}

// True when the footprint has at least one obstacle cell and `holds` finds its
// kind of object on every one.
template <typename Holds>
bool FootprintHasOnly(uint16_t slot, uint16_t x, uint16_t y, Holds holds) {
    if (!Capitals.Holds(slot)) return false;
    const CapitalRecord& ship = Capitals[slot];
    CollectShipsAroundCell(x, y);
    bool any = false;
    bool only = ForEachShapeCell(ship, x, y, [&](uint16_t cx, uint16_t cy) {
        if (ClassifyCell(ship, cx, cy) != ObstacleCell) return true;
        any = true;
        return holds(cx, cy);
    });
    return only && any;
}

// One step of a computer ship toward (nx, ny): the grid registration first
// catches up with the cell it is leaving, then each axis moves one cell within
// the computer ships' part of the world.
template <typename Ship>
void StepComputerShip(Ship& ship, uint16_t slot, bool isFighter, int nx, int ny) {
    if (ship.X == nx && ship.Y == ny) return;
    MoveInProximityGrid(slot, isFighter, ship.X, ship.Y, ship.GridX, ship.GridY);
    if (ny < ship.Y && ship.Y > FirstComputerCell) ship.Y--;
    else if (ny > ship.Y && ship.Y < LastShipCell) ship.Y++;
    if (nx < ship.X && ship.X > FirstComputerCell) ship.X--;
    else if (nx > ship.X && ship.X < LastShipCell) ship.X++;
}

// The cadence of a ship's steps; true on the frames it steps.
template <typename Ship>
bool StepDue(Ship& ship) {
    if (!ship.Active || ship.Speed == 0) return false;
    if (ship.MoveCounter < StepInterval(ship.Speed)) {
        ship.MoveCounter++;
        return false;
    }
    ship.MoveCounter = 1;
    return true;
}

}  // namespace

void StepAlongHeading(uint8_t h, int x, int y, uint8_t& phase, int& nx, int& ny) {
    nx = x;
    ny = y;
    if (h < 1 || h > 32) return;
    const MotionStepRecord& step = Steps[h];
    nx += step.X;
    ny += step.Y;
    if (step.SideRate != Never && SideMoves(step.SideRate, phase)) {
        nx += step.SideX;
        ny += step.SideY;
    }
}

void MoveComputerShips() {
    for (uint16_t i = 1; i < FighterCount && i < FighterSlots; i++) MoveFighter(i);
    for (uint16_t i = 1; i < CapitalCount && i < CapitalSlots; i++) MoveCapitalShip(i);
}

void MoveFighter(uint16_t slot) {
    if (!Fighters.Holds(slot)) return;
    FighterRecord& ship = Fighters[slot];
    if (!StepDue(ship)) return;
    int nx, ny;
    StepAlongHeading(ship.Heading, ship.X, ship.Y, ship.StepPhase, nx, ny);
    // A ship without a heading has nowhere to go (and would meet itself).
    if (nx == ship.X && ny == ship.Y) return;
    uint16_t x = static_cast<uint16_t>(nx), y = static_cast<uint16_t>(ny);
    bool object = CargoContainerAt(x, y) > 0 || EjectedPilotAt(x, y) > 0;
    // A fighter slips past an asteroid 24 times in 25.
    bool enter = object || IsSpaceCellFree(x, y) || (AsteroidAt(x, y) > 0 && Random(25) > 0);
    if (!enter || object) EnterCell(x, y, ship.Heading, slot, true);
    if (enter) StepComputerShip(ship, slot, true, nx, ny);
}

void MoveCapitalShip(uint16_t slot) {
    if (!Capitals.Holds(slot)) return;
    CapitalRecord& ship = Capitals[slot];
    if (!StepDue(ship)) return;
    int nx, ny;
    StepAlongHeading(ship.Heading, ship.X, ship.Y, ship.StepPhase, nx, ny);
    if (nx == ship.X && ny == ship.Y) return;
    uint16_t x = static_cast<uint16_t>(nx), y = static_cast<uint16_t>(ny);
    bool free = CapitalFootprintFree(slot, x, y);
    bool objects = !free && (FootprintHasOnlyContainers(slot, x, y) || FootprintHasOnlyPilots(slot, x, y));
    bool enter = free || objects || (FootprintHasOnlyAsteroids(slot, x, y) && Random(10) > 0);
    if (!enter || objects) CapitalFootprintCollisions(slot, ship.Heading, x, y);
    if (enter) StepComputerShip(ship, slot, false, nx, ny);
}

bool CapitalFootprintFree(uint16_t slot, uint16_t x, uint16_t y) {
    if (!Capitals.Holds(slot)) return false;
    const CapitalRecord& ship = Capitals[slot];
    CollectShipsAroundCell(x, y);
    return ForEachShapeCell(ship, x, y, [&](uint16_t cx, uint16_t cy) {
        if (ClassifyCell(ship, cx, cy) != ObstacleCell) return true;
        // The player's capital ship is blocked by every obstacle; a computer
        // one treats each asteroid cell as free half the time.
        return slot != 0 && AsteroidAt(cx, cy) > 0 && Random(2) != 0;
    });
}

bool FootprintHasOnlyContainers(uint16_t slot, uint16_t x, uint16_t y) {
    return FootprintHasOnly(slot, x, y, [](uint16_t cx, uint16_t cy) { return CargoContainerAt(cx, cy) > 0; });
}

bool FootprintHasOnlyAsteroids(uint16_t slot, uint16_t x, uint16_t y) {
    return FootprintHasOnly(slot, x, y, [](uint16_t cx, uint16_t cy) { return AsteroidAt(cx, cy) > 0; });
}

bool FootprintHasOnlyPilots(uint16_t slot, uint16_t x, uint16_t y) {
    return FootprintHasOnly(slot, x, y, [](uint16_t cx, uint16_t cy) { return EjectedPilotAt(cx, cy) > 0; });
}
