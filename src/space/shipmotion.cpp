#include "space/shipmotion.h"

#include "world/ships.h"
#include "space/spacescene.h"

namespace {

enum Rate : uint8_t { Never, OneOfThree, OneOfTwo, TwoOfThree };

struct StepRecord {
    int8_t X, Y;            // moved on every step
    int8_t SideX, SideY;    // moved on some steps
    Rate SideRate;
};

// Headings 1..32 (entry 0 unused).
constexpr StepRecord Steps[33] = {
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

// Every non-blank cell of the ship's picture placed at (x, y) that is not one of
// its own cells passes the test.
template <typename Test>
bool FootprintAll(uint16_t slot, uint16_t x, uint16_t y, Test test) {
    if (!Capitals.Holds(slot)) return false;
    const CapitalRecord& ship = Capitals[slot];
    for (int r = 1; r <= 5; r++)
        for (int c = 1; c <= 5; c++) {
            const std::string& line = ship.Shape[r];
            if (static_cast<int>(line.size()) < c || line[static_cast<size_t>(c - 1)] == ' ') continue;
            int cx = x + c - 3, cy = y + r - 3;
            if (cx < 1 || cy < 1) return false;
            if (CapitalOccupiesCell(ship, cx, cy)) continue;
            if (!test(static_cast<uint16_t>(cx), static_cast<uint16_t>(cy))) return false;
        }
    return true;
}

}  // namespace

void StepAlongHeading(uint8_t h, int x, int y, uint8_t& phase, int& nx, int& ny) {
    nx = x;
    ny = y;
    if (h < 1 || h > 32) return;
    const StepRecord& step = Steps[h];
    nx += step.X;
    ny += step.Y;
    if (step.SideRate != Never && SideMoves(step.SideRate, phase)) {
        nx += step.SideX;
        ny += step.SideY;
    }
}

// interim: the shape test without the asteroids' and other ships' footprints,
// which come with the motion of computer ships.
bool CapitalFootprintFree(uint16_t slot, uint16_t x, uint16_t y) {
    return FootprintAll(slot, x, y, [slot](uint16_t cx, uint16_t cy) {
        uint16_t other = CapitalShipAt(cx, cy);
        return (other == NoShip || other == slot) && FighterAt(cx, cy) == NoShip && AsteroidAt(cx, cy) == 0 &&
               CargoContainerAt(cx, cy) == 0 && EjectedPilotAt(cx, cy) == 0;
    });
}

// interim: see CapitalFootprintFree.
bool FootprintHasOnlyContainers(uint16_t slot, uint16_t x, uint16_t y) {
    return FootprintAll(slot, x, y, [](uint16_t cx, uint16_t cy) {
        return IsSpaceCellFree(cx, cy) || CargoContainerAt(cx, cy) > 0;
    });
}

// interim: see CapitalFootprintFree.
bool FootprintHasOnlyPilots(uint16_t slot, uint16_t x, uint16_t y) {
    return FootprintAll(slot, x, y, [](uint16_t cx, uint16_t cy) {
        return IsSpaceCellFree(cx, cy) || EjectedPilotAt(cx, cy) > 0;
    });
}
