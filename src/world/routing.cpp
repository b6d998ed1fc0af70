#include "world/routing.h"

#include <array>

#include "world/starmap.h"

std::vector<uint16_t> ChartedCourse;
uint16_t ChartedCourseLength = 0;

namespace {

struct SystemPair {
    uint8_t A, B;
};

// The 50 jump links of the star map, each a pair of jump points.
constexpr SystemPair JumpLinks[] = {
    {1, 3},   {1, 4},   {1, 10},  {2, 3},   {2, 4},   {2, 9},   {2, 10},  {2, 15},  {3, 4},   {3, 5},
    {3, 6},   {3, 8},   {3, 9},   {3, 20},  {4, 11},  {4, 14},  {5, 13},  {6, 7},   {6, 13},  {7, 8},
    {7, 20},  {9, 10},  {9, 16},  {10, 15}, {10, 18}, {11, 12}, {14, 15}, {15, 17}, {16, 19}, {17, 18},
    {17, 22}, {18, 22}, {19, 23}, {19, 25}, {19, 28}, {19, 29}, {19, 32}, {20, 21}, {20, 27}, {22, 23},
    {22, 28}, {23, 26}, {23, 30}, {24, 25}, {24, 26}, {25, 26}, {25, 31}, {28, 29}, {29, 30}, {31, 32},
};

// Pairs whose count is larger than their fewest jumps; the routes the game has
// always charted depend on them.
struct LongerCount {
    uint8_t A, B, Count;
};
constexpr LongerCount LongerCounts[] = {
    {2, 17, 3}, {3, 15, 3}, {7, 27, 4}, {13, 15, 5}, {17, 19, 5}, {17, 32, 5}, {18, 19, 4}, {18, 32, 5},
};

using JumpTable = std::array<std::array<uint8_t, SystemCount + 1>, SystemCount + 1>;

// The systems one jump from each system, over the links.
struct NeighbourList {
    uint8_t Count = 0;
    std::array<uint8_t, SystemCount> Systems{};
};
using NeighbourTable = std::array<NeighbourList, SystemCount + 1>;

constexpr NeighbourTable BuildNeighbours() {
    NeighbourTable neighbours{};
    for (const SystemPair& link : JumpLinks) {
        neighbours[link.A].Systems[neighbours[link.A].Count++] = link.B;
        neighbours[link.B].Systems[neighbours[link.B].Count++] = link.A;
    }
    return neighbours;
}

// Fewest jumps between every pair over the links, then the eight longer counts;
// worked out by the compiler, so a lookup is one table read. A search outward
// from each system reaches every other once, which keeps the work small enough
// for any compiler's limit on evaluation.
constexpr JumpTable BuildJumpTable() {
    constexpr uint8_t Unreached = 255;
    constexpr NeighbourTable neighbours = BuildNeighbours();
    JumpTable table{};
    for (int from = 1; from <= SystemCount; from++) {
        std::array<uint8_t, SystemCount + 1>& counts = table[from];
        for (int to = 1; to <= SystemCount; to++) counts[to] = Unreached;
        std::array<uint8_t, SystemCount> queue{};
        int head = 0, tail = 0;
        counts[from] = 0;
        queue[tail++] = static_cast<uint8_t>(from);
        while (head < tail) {
            uint8_t here = queue[head++];
            for (int k = 0; k < neighbours[here].Count; k++) {
                uint8_t next = neighbours[here].Systems[k];
                if (counts[next] != Unreached) continue;
                counts[next] = static_cast<uint8_t>(counts[here] + 1);
                queue[tail++] = next;
            }
        }
    }
    for (const LongerCount& pair : LongerCounts) table[pair.A][pair.B] = table[pair.B][pair.A] = pair.Count;
    return table;
}

constexpr JumpTable JumpCounts = BuildJumpTable();

// The neighbour of `from` whose count toward `to` is smallest, the first such
// in nav-point order; 0 when `from` has no jump point.
uint8_t BestNeighbour(uint8_t from, uint8_t to) {
    uint8_t next = 0, best = 255;
    for (uint8_t k = 1; k <= MaxNavPoints; k++) {
        uint8_t target = JumpTargetOf(from, k);
        if (target == 0 || target == from) continue;
        uint8_t count = JumpCount(target, to);
        if (count < best) {
            next = target;
            best = count;
        }
    }
    return next;
}

}  // namespace

uint8_t JumpCount(uint8_t a, uint8_t b) {
    if (!IsSystemCode(a) || !IsSystemCode(b)) return 0;
    return JumpCounts[a][b];
}

uint8_t NextJumpPoint(uint8_t from, uint8_t to) {
    if (!IsSystemCode(from) || !IsSystemCode(to)) return 0;
    uint8_t result = 0, best = 255;
    for (uint8_t k = 1; k <= MaxNavPoints; k++) {
        uint8_t target = JumpTargetOf(from, k);
        if (target == 0) continue;
        if (target == to) return k;
        uint8_t count = JumpCount(target, to);
        if (count < best) {
            result = k;
            best = count;
        }
    }
    return result;
}

void PlotCourse(uint8_t from, uint8_t to, bool extend) {
    if (!IsSystemCode(from) || !IsSystemCode(to)) return;
    if (!extend) ChartedCourse.assign(1, from);
    uint8_t current = from;
    // Every course of the table ends within eight jumps; the bound only guards
    // against a table that would not.
    for (int step = 0; current != to && step < SystemCount; step++) {
        uint8_t next = BestNeighbour(current, to);
        if (next == 0) break;
        ChartedCourse.push_back(next);
        current = next;
    }
    ChartedCourseLength = static_cast<uint16_t>(ChartedCourse.size());
}

void ClearCourse() {
    ChartedCourse.clear();
    ChartedCourseLength = 0;
}
