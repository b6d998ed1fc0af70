#include "world/spaceweapons.h"

#include <algorithm>
#include <array>

#include "world/shipclasses.h"
#include "world/spaceobjects.h"

IndexedArray<std::string, 0, GunKinds> GunCodeName;
IndexedArray<uint8_t, 0, GunKinds> GunHitDamage;
IndexedArray<uint8_t, 0, GunKinds> GunRange;
IndexedArray<uint16_t, 0, GunKinds> GunEnergyCost;
IndexedArray<uint8_t, 0, GunKinds> GunRefireDelay;
IndexedArray<uint8_t, 0, GunKinds> GunShotColour;
IndexedArray<std::string, 0, MissileKinds> MissileCodeName;
IndexedArray<uint8_t, 0, MissileKinds> MissileHitDamage;
IndexedArray<Modifiers, 1, 11> CapitalMountOffsets;

namespace {

struct GunRow {
    const char* Name;
    uint8_t HitDamage;
    uint8_t Range;
    uint16_t EnergyCost;
    uint8_t RefireDelay;
    uint8_t ShotColour;
};

constexpr GunRow GunRows[GunKinds + 1] = {
    {"", 0, 0, 0, 0, 0},
    {"LAS", 20, 24, 200, 15, 12},
    {"MAS", 26, 18, 250, 17, 7},
    {"MES", 32, 22, 400, 20, 6},
    {"NEU", 62, 16, 800, 32, 3},
    {"PAR", 43, 17, 550, 25, 12},
    {"ION", 54, 20, 750, 30, 5},
    {"TAC", 50, 21, 800, 20, 14},
    {"PLA", 72, 16, 1400, 37, 13},
    {"FUS", 66, 23, 1600, 25, 11},
};

struct MissileRow {
    const char* Name;
    uint8_t HitDamage;
};

constexpr MissileRow MissileRows[MissileKinds + 1] = {
    {"", 0}, {"TORP", 200}, {"DUMB", 130}, {"HEAT", 160}, {"FORF", 170}, {"DISA", 20}, {"EMPT", 35},
};

// The tables are in place before any code runs, and InitSpaceWeaponTables
// stores them again at start-up.
[[maybe_unused]] const bool TablesFilled = (InitSpaceWeaponTables(), true);

// Muzzle offsets of the capital classes firing up; "not set" positions are absent.
struct UpOffsets {
    bool HasMuzzle5;
    Modifiers Position[6];  // 1..5 (index 0 unused)
    Modifiers Side[3];      // 9, 10, 11
};

const UpOffsets* UpOffsetsOf(uint8_t capitalClass) {
    static constexpr UpOffsets Class201 = {false, {{}, {0, 0}, {-1, -1}, {0, -2}, {1, -1}, {}},
                                           {{-2, 0}, {-2, 0}, {-2, 0}}};
    static constexpr UpOffsets Class202 = {false, {{}, {0, 0}, {-1, -2}, {0, -2}, {1, -2}, {}},
                                           {{-2, -2}, {-2, -1}, {-2, 0}}};
    static constexpr UpOffsets Class203 = {true, {{}, {-2, -2}, {-1, -3}, {0, -3}, {1, -3}, {2, -2}},
                                           {{-3, -1}, {-3, 0}, {-3, 1}}};
    static constexpr UpOffsets Class204 = {true, {{}, {-2, -1}, {-1, -2}, {0, -3}, {1, -2}, {2, -1}},
                                           {{-3, 0}, {-2, 1}, {-1, 2}}};
    switch (capitalClass) {
    case 201: return &Class201;
    case 202:
    case 205: return &Class202;
    case 203: return &Class203;
    case 204: return &Class204;
    default: return nullptr;
    }
}

bool SameOffset(const Modifiers& a, const Modifiers& b) { return a.X == b.X && a.Y == b.Y; }

enum class Band { Up, Right, Down, Left };

Band HeadingBand(uint8_t heading) {
    if ((heading >= 1 && heading <= 3) || (heading >= 28 && heading <= 32)) return Band::Up;
    if (heading >= 12 && heading <= 19) return Band::Down;
    if (heading >= 20 && heading <= 27) return Band::Left;
    return Band::Right;
}

// Turns an up-band offset by quarter turns clockwise into the band.
Modifiers Turned(Modifiers up, Band band) {
    switch (band) {
    case Band::Right: return {static_cast<int16_t>(-up.Y), up.X};
    case Band::Down: return {static_cast<int16_t>(-up.X), static_cast<int16_t>(-up.Y)};
    case Band::Left: return {up.Y, static_cast<int16_t>(-up.X)};
    default: return up;
    }
}

// The offsets of classes 201..205 turned into each band, worked out once: the
// capital ships of a battle lay them out thousands of times a frame.
struct TurnedOffsetsRecord {
    Modifiers Position[6];  // 1..5 (index 0 unused)
    Modifiers Side[3];      // 9, 10, 11
};
using TurnedOffsetsTable = std::array<std::array<TurnedOffsetsRecord, 4>, 5>;

TurnedOffsetsTable TurnAllOffsets() {
    TurnedOffsetsTable table{};
    for (int c = 0; c < 5; c++) {
        const UpOffsets* up = UpOffsetsOf(static_cast<uint8_t>(FirstCapitalClass + c));
        for (int b = 0; b < 4; b++) {
            auto band = static_cast<Band>(b);
            for (int m = 1; m <= 5; m++) table[c][b].Position[m] = Turned(up->Position[m], band);
            for (int s = 0; s < 3; s++) table[c][b].Side[s] = Turned(up->Side[s], band);
        }
    }
    return table;
}
const TurnedOffsetsTable TurnedOffsets = TurnAllOffsets();

// The position of CapitalMountOffsets a muzzle fires from. The offsets come in
// four directions only; on the first three headings of a band the muzzles shift
// back along the row 11, 10, 9, 1 (large hulls only), 2, 3, 4, 5, which turns
// the pattern toward the previous band.
int LaunchPositionIndex(bool largeHull, uint8_t heading, int m) {
    int shift = 0;  // headings 4, 12, 20, 28 shift three places; 5, 13, 21, 29 two; 6, 14, 22, 30 one
    switch (heading % 8) {
    case 4: shift = 3; break;
    case 5: shift = 2; break;
    case 6: shift = 1; break;
    default: return m;
    }
    const IndexedArray<Modifiers, 1, 11>& p = CapitalMountOffsets;
    if (largeHull) return m > shift ? m - shift : 9 + shift - m;
    if (shift == 1) return m == 2 ? 9 : m - 1;
    if (shift == 2) {
        if (m == 2) return 10;
        int v = SameOffset(p[10], p[9]) ? 1 : 2;
        return m - v < 2 ? 9 : m - v;
    }
    if (m == 2) return 11;
    int v = 1 + (SameOffset(p[10], p[9]) ? 0 : 1) + (SameOffset(p[11], p[10]) ? 0 : 1);
    int r = m - 1 - v;
    return r < 1 ? 9 - r : m - v;
}

}  // namespace

void InitSpaceWeaponTables() {
    for (int gun = 0; gun <= GunKinds; gun++) {
        const GunRow& row = GunRows[gun];
        GunCodeName[gun] = row.Name;
        GunHitDamage[gun] = row.HitDamage;
        GunRange[gun] = row.Range;
        GunEnergyCost[gun] = row.EnergyCost;
        GunRefireDelay[gun] = row.RefireDelay;
        GunShotColour[gun] = row.ShotColour;
    }
    for (int missile = 0; missile <= MissileKinds; missile++) {
        MissileCodeName[missile] = MissileRows[missile].Name;
        MissileHitDamage[missile] = MissileRows[missile].HitDamage;
    }
}

uint8_t ShotGlyph(uint8_t gun, uint8_t heading) {
    if (gun >= 4 && gun <= 6) return 7;  // the bullet dot, whatever the heading
    bool light = gun >= 1 && gun <= 3;
    bool heavy = gun >= 7 && gun <= 9;
    if ((!light && !heavy) || heading < 1 || heading > 32) return 0;
    int h = heading > 16 ? heading - 16 : heading;  // the two halves of the circle draw alike
    if (h <= 3 || h == 15 || h == 16) return light ? 179 : 186;
    if (h <= 6) return light ? 47 : 169;
    if (h <= 11) return light ? 196 : 205;
    return light ? 92 : 170;
}

void SetCapitalMountOffsets(uint8_t capitalClass, uint8_t heading) {
    CapitalMountOffsets[1] = {0, 0};
    const UpOffsets* up = UpOffsetsOf(capitalClass);
    if (up == nullptr) return;
    const TurnedOffsetsRecord& turned = TurnedOffsets[capitalClass - FirstCapitalClass][static_cast<int>(HeadingBand(heading))];
    int lastMuzzle = up->HasMuzzle5 ? 5 : 4;
    for (int m = 1; m <= lastMuzzle; m++) CapitalMountOffsets[m] = turned.Position[m];
    for (int s = 0; s < 3; s++) CapitalMountOffsets[9 + s] = turned.Side[s];
}

void SetLaunchPosition(bool isShot, bool largeHull, uint8_t heading, uint8_t muzzle, int index,
                       uint16_t x, uint16_t y) {
    uint16_t* targetX = nullptr;
    uint16_t* targetY = nullptr;
    if (isShot && Shots.Holds(index)) {
        targetX = &Shots[index].X;
        targetY = &Shots[index].Y;
    }
    if (!isShot && Missiles.Holds(index)) {
        targetX = &Missiles[index].X;
        targetY = &Missiles[index].Y;
    }
    if (targetX == nullptr) return;
    if (heading < 1 || heading > 32) {
        *targetX = 0;
        *targetY = 0;
        return;
    }
    int k = LaunchPositionIndex(largeHull, heading, muzzle);
    // A muzzle the ship does not have (outside 1..5, or 1 on a small hull
    // shifted off the row) fires from the centre position.
    if (!CapitalMountOffsets.Holds(k) || muzzle < 1 || muzzle > 5) k = 1;
    const Modifiers& offset = CapitalMountOffsets[k];
    *targetX = static_cast<uint16_t>(std::clamp(x + offset.X, 0, 65535));
    *targetY = static_cast<uint16_t>(std::clamp(y + offset.Y, 0, 65535));
}
